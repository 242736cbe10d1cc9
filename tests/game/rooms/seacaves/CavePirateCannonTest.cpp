// The deck cannon: restored from its record, the breech opened and shut, the powder packed, the fuse's
// answers in every state, the firing sequence with its timings, its deafness and its drums, the residue
// taken once, the first opening after the shot, and the way back.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// The cannon tests drive one room whose record holds Lid, Powder, K2SO and FirstChange. The firing
// tests count game time with waits that add up, so changing one wait moves every check after it.
class Cannon : public testing::RoomPlay {
protected:
    void tapWick() { tapFirst("hit_wick", {"hit_lid"}); }
    // Loaded and shut, the burning hand torch armed.
    void readyToFire() {
        // The cannon writes its lid words in lower case, "open" and "close", unlike the cage and
        // the chest with "Open" and "Closed".
        seedRecord("CavePirateCannon", {{"Lid", "close"}, {"Powder", "Added"}});
        seedItems({"item_CannonTorchBurning"});
        enter("CavePirateCannon");
        arm("item_CannonTorchBurning");
        // Clearing the line here lets the firing test claim that nothing is said before the cough.
        hushLine();
    }
};

// Here a shown lid means an open breech, the reverse of the bird cage and the chest, where the lid
// picture shows when shut. The powder and spent flags are about what can be seen, so both are
// false behind a shut breech whatever the record holds.
struct CannonCase {
    const char* what;
    Record cannon;
    bool lid, powder, spent, wick;
    const char* lidForm;
};
void PrintTo(const CannonCase& c, std::ostream* os) { *os << c.what; }

class CannonRestores : public Cannon, public ::testing::WithParamInterface<CannonCase> {};

TEST_P(CannonRestores, FromItsRecord) {
    const CannonCase& c = GetParam();
    seedRecord("CavePirateCannon", c.cannon);
    enter("CavePirateCannon");
    EXPECT_EQ(shows("lid"), c.lid);
    EXPECT_EQ(shows("packed_powder"), c.powder);
    EXPECT_EQ(shows("packed_spent"), c.spent);
    EXPECT_EQ(shows("wick"), c.wick);
    EXPECT_EQ(form("hit_lid"), c.lidForm);
    // The chamber can be touched exactly while the breech stands open, so the lid flag serves for
    // both checks.
    EXPECT_EQ(live("hit_chamber"), c.lid);
    // These belong to the firing sequence. They must stay hidden in the fired rows too, since
    // entering a room with a spent charge does not replay the shot.
    for (const char* key : {"spark", "smoke_barrel", "mist", "smoke_string"}) EXPECT_FALSE(shows(key)) << key;
}

// Without a Lid word the breech is shut, as "shut_fired" shows. The match is case-sensitive, so
// "Open" leaves it shut as well. The wick goes with the word "Spent", while powder marked "Added"
// keeps it and shows up only through an open breech.
INSTANTIATE_TEST_SUITE_P(
    Records, CannonRestores,
    ::testing::Values(CannonCase{"untouched", {}, false, false, false, true, "closed"},
                      CannonCase{"open_empty", {{"Lid", "open"}}, true, false, false, true, "open"},
                      CannonCase{"open_loaded", {{"Lid", "open"}, {"Powder", "Added"}}, true, true, false, true, "open"},
                      CannonCase{"shut_loaded", {{"Lid", "close"}, {"Powder", "Added"}}, false, false, false, true,
                                 "closed"},
                      CannonCase{"open_fired", {{"Lid", "open"}, {"Powder", "Spent"}}, true, false, true, false, "open"},
                      CannonCase{"shut_fired", {{"Powder", "Spent"}}, false, false, false, false, "closed"},
                      CannonCase{"open_word_in_another_case", {{"Lid", "Open"}}, false, false, false, true, "closed"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Cannon, TheBreechOpensAndShutsWithItsSoundsAndTheChamberTakesThePowder) {
    seedItems({"item_BlackPowder"});
    enter("CavePirateCannon");
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpen"));
    EXPECT_TRUE(shows("lid"));
    EXPECT_EQ(text("Lid"), "open");
    hushLine();
    tapOn("hit_chamber");
    EXPECT_NE(line(), "");  // the empty breech
    EXPECT_FALSE(shows("packed_powder"));
    arm("item_BlackPowder");
    hushLine();
    tapOn("hit_chamber");
    EXPECT_TRUE(shows("packed_powder"));
    EXPECT_FALSE(holds("item_BlackPowder"));
    EXPECT_EQ(text("Powder"), "Added");
    EXPECT_NE(line(), "");
    game->wait(1.2);
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyClose"));
    EXPECT_FALSE(shows("lid"));
    // Shutting the breech hides the packed powder without losing it: the record keeps "Added", and
    // the second opening below brings the picture back.
    EXPECT_FALSE(shows("packed_powder"));
    EXPECT_FALSE(live("hit_chamber"));
    EXPECT_EQ(text("Lid"), "close");
    tapOn("hit_lid");
    EXPECT_TRUE(shows("packed_powder"));
}

struct FuseCase {
    const char* what;
    Record cannon;
    // True means the torch is armed. It lies in the bag in every case, so the rows differ in what
    // is in hand and not in what is owned.
    bool torch;
    int line;  // alike lines share a number
};

TEST_F(Cannon, TheFuseAnswersEveryStateAndKeepsTheTorchUntilItCanFire) {
    // Without the torch in hand, an empty cannon and a loaded open one give the same answer,
    // number 1. Loaded and shut with the torch is left to the firing tests, because that
    // combination lights the fuse.
    const FuseCase cases[] = {
        {"empty_with_the_torch", {}, true, 0},
        {"empty_without", {}, false, 1},
        {"loaded_open_with_the_torch", {{"Lid", "open"}, {"Powder", "Added"}}, true, 2},
        {"loaded_open_without", {{"Lid", "open"}, {"Powder", "Added"}}, false, 1},
        {"loaded_shut_without", {{"Lid", "close"}, {"Powder", "Added"}}, false, 3},
    };
    std::vector<std::string> lines(4);
    for (const FuseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass seeds the record and the bag again and ends by quitting the game, so no state
        // carries over from one case to the next.
        seedRecord("CavePirateCannon", c.cannon);
        seedItems({"item_CannonTorchBurning"});
        enter("CavePirateCannon");
        if (c.torch) arm("item_CannonTorchBurning");
        hushLine();
        tapWick();
        EXPECT_NE(line(), "");
        if (lines[c.line].empty()) lines[c.line] = line();
        EXPECT_EQ(line(), lines[c.line]);
        // No refusal may use up the torch, start the sequence or mark the charge as spent. The
        // torch goes at the moment the fuse is lit.
        EXPECT_TRUE(holds("item_CannonTorchBurning"));
        EXPECT_FALSE(busy());
        EXPECT_NE(text("Powder"), "Spent");
        game->quit();
    }
    // All six pairs of the four lines are compared, so no two groups may share a wording.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(lines[i], lines[j]);
}

TEST_F(Cannon, TheTorchAtTheLoadedChamberOnlyWarns) {
    seedRecord("CavePirateCannon", {{"Lid", "open"}, {"Powder", "Added"}});
    seedItems({"item_CannonTorchBurning"});
    enter("CavePirateCannon");
    tapOn("hit_chamber");
    // The loaded chamber's answer to an empty hand is kept, because the torch must draw a
    // different line there.
    const std::string danger = line();
    hushLine();
    arm("item_CannonTorchBurning");
    tapOn("hit_chamber");
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), danger);
    EXPECT_TRUE(holds("item_CannonTorchBurning"));
}

TEST_F(Cannon, FiringRunsItsSequenceDeafUntilTheHazeIsGoneAndTheDrumsComeAtItsEnd) {
    readyToFire();
    tapWick();
    EXPECT_TRUE(sounds("sfx", "Match"));
    EXPECT_FALSE(holds("item_CannonTorchBurning"));
    // The charge is marked spent as soon as the fuse is lit, two seconds before the bang. This is
    // what lets an interrupted firing resume as fired.
    EXPECT_EQ(text("Powder"), "Spent");
    EXPECT_TRUE(busy());
    EXPECT_TRUE(shows("spark"));
    ASSERT_TRUE(pictureOf("spark"));
    const vel::DisplayObject& spark = *pictureOf("spark");
    EXPECT_NEAR(spark.x, 470, 1);
    EXPECT_NEAR(spark.y, 100, 1);
    // At 1.9 s the wick must still be there. The next wait brings the total to 2.05 s, so the bang
    // and the loss of the wick are pinned to the gap between.
    game->wait(1.9);
    EXPECT_TRUE(shows("wick"));
    game->wait(0.15);  // 2 s
    EXPECT_TRUE(sounds("sfx", "FireBall"));
    EXPECT_FALSE(shows("spark"));
    EXPECT_FALSE(shows("wick"));
    // The room is deaf while the sequence runs. The proof comes later, when the scene is still the
    // cannon's.
    tapBack();  // ignored
    game->wait(1.0);  // 3 s: the string of smoke is in
    ASSERT_TRUE(pictureOf("smoke_string"));
    EXPECT_NEAR(pictureOf("smoke_string")->alpha, 1, 0.05);
    game->wait(1.05);  // 4 s: the barrel smoke is in
    ASSERT_TRUE(pictureOf("smoke_barrel"));
    EXPECT_NEAR(pictureOf("smoke_barrel")->alpha, 1, 0.05);
    // Nothing has been said up to here, so the line found after the next wait must be the cough.
    EXPECT_EQ(line(), "");
    game->wait(2.05);  // 6 s: the haze is in, and the cough
    ASSERT_TRUE(pictureOf("mist"));
    EXPECT_NEAR(pictureOf("mist")->alpha, 1, 0.05);
    EXPECT_NE(line(), "");
    // The haze has to fill the whole 800 by 512 picture, or it would leave clear edges.
    EXPECT_FLOAT_EQ(pictureOf("mist")->width(), 800);
    EXPECT_FLOAT_EQ(pictureOf("mist")->height(), 512);
    // The waits add up to 10.45 s here and to 10.70 s after the next one, so the deafness must end
    // between those two points.
    game->wait(4.3);  // 10.35 s
    EXPECT_TRUE(busy());
    EXPECT_EQ(sceneName(), "CavePirateCannon");
    game->wait(0.25);  // 10.6 s: the haze is gone
    EXPECT_FALSE(busy());
    EXPECT_NEAR(pictureOf("mist")->alpha, 0, 0.01);
    // The drums do not start with the end of the deafness: there is no song yet at 10.70 s, and
    // DeepDrums is playing one second later.
    EXPECT_FALSE(music().currentSong);
    game->wait(1);  // 11.6 s
    EXPECT_EQ(music().currentSong.value_or(""), "DeepDrums");
    EXPECT_NEAR(pictureOf("smoke_barrel")->alpha, 0, 0.01);
}

TEST_F(Cannon, TheDrumsStartOverNoSongAndStillStartWhenTheDeckIsReachedFirst) {
    readyToFire();
    tapWick();
    game->wait(10.65);
    ASSERT_FALSE(busy());
    // The piano begins in the gap after the room listens again and before the drums are due. With
    // 1.2 s more the clock stands at 11.85 s, past the 11.70 s at which the firing test already
    // hears the drums.
    music().LoadPianoOne(true, 1);
    game->wait(1.2);
    EXPECT_FALSE(sounds("music", "DeepDrums"));
    game->quit();

    // The first half spent the charge and the torch, so both are seeded again for a fresh shot.
    readyToFire();
    tapWick();
    game->wait(10.65);
    // Leaving in the same gap takes the player out of the cannon room before the drums come, so
    // they must not depend on that room staying open.
    tapBack();
    game->wait(1);
    EXPECT_EQ(music().currentSong.value_or(""), "DeepDrums");
}

TEST_F(Cannon, AFiringCutShortResumesAsFiredWithTheResidueToTakeOnceAndTheFirstOpeningCues) {
    readyToFire();
    tapWick();
    // This is after the bang at 2 s and well before the haze is gone, so the sequence is cut in
    // the middle.
    game->wait(3);
    tapMenuButton();
    game->wait(4);
    EXPECT_FALSE(sounds("music", "DeepDrums"));
    game->quit();
    // Nothing is seeded after the quit. The room comes back from what the shot itself saved, so
    // the wick is gone and the sequence does not take up again.
    enter("CavePirateCannon");
    EXPECT_FALSE(shows("wick"));
    EXPECT_FALSE(busy());
    tapOn("hit_lid");
    EXPECT_TRUE(shows("packed_spent"));
    // The first opening is noted at the tap, while its cue comes later: it is silent at once and
    // heard 1.05 s on.
    EXPECT_EQ(text("FirstChange"), "Yes");
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    game->wait(1.05);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    hushLine();
    tapOn("hit_chamber");
    EXPECT_EQ(armedItem(), "item_K2SO");
    EXPECT_EQ(bag().entries().back().key, "inven_k2so_sm");
    EXPECT_EQ(text("K2SO"), "PickedUp");
    // The residue stays drawn after it is taken, so the picture alone does not tell whether it can
    // still be had. The K2SO word does.
    EXPECT_TRUE(shows("packed_spent"));
    closeCloseUp();
    hushLine();
    tapOn("hit_chamber");
    EXPECT_NE(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
    tapWick();  // after the shot the fuse is deaf
    game->wait(2);

    tapOn("hit_lid");
    tapOn("hit_lid");
    // The first of the two taps shuts the breech and the second opens it again. The wait outlasts
    // the 1.05 s in which the first cue came, so a repeated cue would be heard.
    game->wait(1.1);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));  // only the first opening after the shot cues
}

TEST_F(Cannon, TheSkySpeaksAndTheArrowLeadsBackToTheDeckWhichShowsTheBreech) {
    // The deck draws the open breech from the cannon's own record, so this one word decides what
    // is checked after the way back.
    seedRecord("CavePirateCannon", {{"Lid", "open"}});
    preloadSheets = true;
    enter("CavePirateCannon");
    tapOn("hit_sky");
    EXPECT_NE(line(), "");
    hushLine();
    expectBackArrowTo("CavePirateTopDeck");
    untilBuilt("pirateTopDeck_bg");
    EXPECT_TRUE(shows("cannon_lid"));
}

}  // namespace
}  // namespace vellorin
