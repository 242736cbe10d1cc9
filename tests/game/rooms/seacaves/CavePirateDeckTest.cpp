// The galleon's main deck and its debris pile: the pile's props drawn on the deck, the ways up on both
// sides of the mast, the barrel holed with its pouring powder and two and a half seconds of deafness,
// the powder, the torch and the bucket taken once, the look lines, and the beds.
#include "../RoomFixture.hpp"
#include "screens/ingamescreens/seacaves/CavePirateJunk.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// These tests cover two rooms that share one record, CavePirateJunk. The pile writes it, and the
// deck reads it to draw the same props from afar.
class Galleon : public testing::RoomPlay {
protected:
    void tapBarrel() { tapFirst("hit_barrel", {}); }
    void tapPowder() { tapFirst("hit_powder", {}); }
};

// The record seeded here is the pile's, while the flags say what the deck must draw from it.
struct DeckCase {
    const char* what;
    Record junk;
    bool rope, powder, torch;
};
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.what; }

class DeckMirrors : public Galleon, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(DeckMirrors, TheDebrisPile) {
    const DeckCase& c = GetParam();
    seedRecord("CavePirateJunk", c.junk);
    enter("CavePirateDeck");
    EXPECT_EQ(shows("junk_rope"), c.rope);
    EXPECT_EQ(shows("junk_powder"), c.powder);
    EXPECT_EQ(shows("junk_torch"), c.torch);
}

// The powder appears on the deck once the barrel is open and stays after some is taken. The rope
// and the torch vanish when picked up.
INSTANTIATE_TEST_SUITE_P(
    Records, DeckMirrors,
    ::testing::Values(DeckCase{"untouched", {}, true, false, true},
                      DeckCase{"barrel_open_nothing_taken", {{"Barrel", "Open"}}, true, true, true},
                      DeckCase{"everything_taken",
                               {{"Barrel", "Open"}, {"BlackPowder", "PickedUp"}, {"Torch", "PickedUp"}, {"Rope", "PickedUp"}},
                               false, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Galleon, TheDecksHotspotsDoNotOverlap) {
    enter("CavePirateDeck");
    ASSERT_TRUE(room());
    const auto hits = liveOutlines();
    ASSERT_EQ(hits.size(), 7u);
    // The grid takes every third pixel from 1, which makes 267 columns by 171 rows. A point inside
    // two outlines would leave it to their order which one answers a tap.
    for (float y = 1; y < 512; y += 3)
        for (float x = 1; x < 800; x += 3) {
            int in = 0;
            for (const auto& h : hits) in += h.shape->containsGlobal({x, y}) ? 1 : 0;
            // An assertion ends the scan at the first shared point, where an expectation would
            // report every one of them.
            ASSERT_LE(in, 1) << x << "," << y;
        }
}

TEST_F(Galleon, BothSidesOfTheMastLeadUpWithFootstepsAndThePileSilently) {
    for (const char* side : {"hit_PirateTopDeck", "hit_PirateTopDeckTwo"}) {
        // The way out leaves the deck, so each side needs a fresh entry.
        enter("CavePirateDeck");
        expectWayOut(at(side), "CavePirateTopDeck");
        EXPECT_TRUE(sounds("sfx", "Steps")) << side;
    }
    const std::pair<const char*, const char*> ways[] = {{"hit_PirateJunk", "CavePirateJunk"}};
    expectSilentWaysOut("CavePirateDeck", ways);
    enter("CavePirateDeck");
    expectBackArrowTo("CavePirate");
}

TEST_F(Galleon, TheDecksScenerySpeaks) {
    enter("CavePirateDeck");
    const auto lines = linesOf({"hit_water", "hit_ocean", "hit_gunwale", "hit_mast"});
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]);
    // None of the four taps may lead out of the room.
    EXPECT_EQ(sceneName(), "CavePirateDeck");
}

TEST_F(Galleon, OnDeckTheSeaStartsAtOnceAndTheCreaksASecondLater) {
    enter("CavePirateDeck");
    EXPECT_TRUE(sounds("ambient", "Waves_02"));
    // The creaks are stopped by hand before quitting, so none left over from this visit can be
    // taken for the second one's.
    ambient().soundManager.stopSound("ShipCreaks");
    game->quit();
    // The second visit is timed from the moment the background is built: no creaks after 0.2 s,
    // creaks after 1.2 s.
    play("CavePirateDeck");
    untilBuilt("pirateDeck_bg");
    game->wait(0.2);
    EXPECT_TRUE(sounds("ambient", "Waves_02"));
    EXPECT_FALSE(sounds("ambient", "ShipCreaks"));
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
}

// --- the debris pile

struct JunkCase {
    const char* what;
    Record junk;
    // The open flag stands for the hole, both powder pictures and the live powder hotspot, which
    // all come with the word "Open" under Barrel.
    bool open, rope, torch;
};
void PrintTo(const JunkCase& c, std::ostream* os) { *os << c.what; }

class JunkRestores : public Galleon, public ::testing::WithParamInterface<JunkCase> {};

TEST_P(JunkRestores, FromItsRecord) {
    const JunkCase& c = GetParam();
    seedRecord("CavePirateJunk", c.junk);
    enter("CavePirateJunk");
    for (const char* key : {"barrel_hole", "powder", "powder_corner"}) EXPECT_EQ(shows(key), c.open) << key;
    EXPECT_EQ(shows("rope"), c.rope);
    EXPECT_EQ(shows("cannon_torch"), c.torch);
    EXPECT_EQ(live("hit_powder"), c.open);
}

// The row with the powder taken still expects it drawn and its hotspot live. Taking it changes the
// bag and the record but not the view.
INSTANTIATE_TEST_SUITE_P(
    Records, JunkRestores,
    ::testing::Values(JunkCase{"untouched", {}, false, true, true},
                      JunkCase{"open_powder_taken", {{"Barrel", "Open"}, {"BlackPowder", "PickedUp"}}, true, true, true},
                      JunkCase{"torch_and_bucket_taken", {{"Torch", "PickedUp"}, {"Rope", "PickedUp"}}, false, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Galleon, TheBarrelHolesAtATapPoursForTwoAndAHalfSecondsDeafThenThePowderIsTakenOnceAndStaysDrawn) {
    // The shell shows that the barrel gives way whatever is in hand, and that the pouring leaves
    // that item armed.
    seedItems({"item_Shell"});
    enter("CavePirateJunk");
    arm("item_Shell");
    tapBarrel();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(shows("barrel_hole"));
    EXPECT_EQ(text("Barrel"), "Open");
    EXPECT_TRUE(busy());
    ASSERT_TRUE(pictureOf("powder"));
    // The powder is already counted as shown but nearly transparent. It fades in and reaches full
    // strength by the end of the pour.
    EXPECT_LT(pictureOf("powder")->alpha, 0.1f);
    // The grain must be silent at 0.9 s and heard at 1.05 s, so it starts about one second after
    // the tap.
    game->wait(0.9);
    EXPECT_FALSE(sounds("sfx", "GrainOne"));
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "GrainOne"));
    tapOn("hit_torch");  // ignored while it pours
    EXPECT_TRUE(shows("cannon_torch"));
    // This makes 2.40 s in all, still deaf, and the next wait makes 2.55 s, free again. These
    // waits are written out, so a changed pour time has to be changed here too.
    game->wait(1.35);
    EXPECT_TRUE(busy());
    game->wait(0.15);
    EXPECT_FALSE(busy());
    ASSERT_TRUE(pictureOf("powder"));
    EXPECT_FLOAT_EQ(pictureOf("powder")->alpha, 1.0f);
    ASSERT_TRUE(pictureOf("powder_corner"));
    EXPECT_FLOAT_EQ(pictureOf("powder_corner")->alpha, 1.0f);
    EXPECT_EQ(armedItem(), "item_Shell");

    tapPowder();
    EXPECT_EQ(armedItem(), "item_BlackPowder");
    EXPECT_EQ(bag().entries().back().key, "inven_blackPowder_sm");
    EXPECT_EQ(text("BlackPowder"), "PickedUp");
    EXPECT_TRUE(shows("powder"));
    closeCloseUp();
    hushLine();
    game->wait(1.5);
    tapPowder();
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(line(), "");
    // The two entries are the shell and one lot of powder.
    EXPECT_EQ(bag().entries().size(), 2u);
    tapFirst("hit_barrel", {"hit_powder"});  // the rest of the barrel now speaks
    EXPECT_NE(line(), "");
}

TEST_F(Galleon, AGameQuitWhileThePowderPoursResumesWithTheBarrelOpen) {
    enter("CavePirateJunk");
    tapBarrel();
    // One second is well inside the pour. The barrel was recorded as open at the tap, so the next
    // visit starts with the powder fully drawn and no deafness.
    game->wait(1);
    game->quit();
    enter("CavePirateJunk");
    EXPECT_FALSE(busy());
    ASSERT_TRUE(pictureOf("powder"));
    EXPECT_FLOAT_EQ(pictureOf("powder")->alpha, 1.0f);
    tapPowder();
    EXPECT_EQ(armedItem(), "item_BlackPowder");
}

TEST_F(Galleon, TheTorchAndTheBucketAreTakenOnceBeforeTheBarrelWhichStillOpensAsBefore) {
    enter("CavePirateJunk");
    tapOn("hit_torch");
    EXPECT_FALSE(shows("cannon_torch"));
    EXPECT_EQ(armedItem(), "item_CannonTorch");
    EXPECT_EQ(bag().entries().back().key, "inven_cannonTorch_sm");
    closeCloseUp();
    tapOn("hit_rope");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("rope"));
    // The hotspot, the picture and the record word are all called rope, but the item that reaches
    // the bag is the bucket.
    EXPECT_EQ(armedItem(), "item_Bucket");
    EXPECT_EQ(bag().entries().back().key, "inven_bucket_sm");
    EXPECT_EQ(text("Torch"), "PickedUp");
    EXPECT_EQ(text("Rope"), "PickedUp");
    closeCloseUp();
    hushLine();
    game->wait(1.5);
    tapOn("hit_torch");
    tapOn("hit_rope");
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 2u);
    tapBarrel();
    EXPECT_TRUE(busy());
    // The length comes from the room's own constant, with 0.1 s to spare, so this check follows if
    // the pour is made longer or shorter.
    game->wait(CavePirateJunk::kPourTakes + 0.1);
    EXPECT_FALSE(busy());

    tapBack();
    untilBuilt("pirateDeck_bg");
    // The deck must reflect what was just done at the pile in the same game, without a quit and
    // reload between.
    EXPECT_FALSE(shows("junk_torch"));
    EXPECT_FALSE(shows("junk_rope"));
    EXPECT_TRUE(shows("junk_powder"));
}

TEST_F(Galleon, TheBinAndTheCannonSpeakBeforeAndAfterTheBarrelOpens) {
    enter("CavePirateJunk");
    const auto before = linesOf({"hit_bin", "hit_cannon"});
    EXPECT_NE(before[0], before[1]);
    game->quit();
    seedRecord("CavePirateJunk", {{"Barrel", "Open"}});
    enter("CavePirateJunk");
    // The whole lists are compared, so each place must repeat its own line and not merely one of
    // the two.
    EXPECT_EQ(linesOf({"hit_bin", "hit_cannon"}), before);
    expectBackArrowTo("CavePirateDeck");
}

}  // namespace
}  // namespace vellorin
