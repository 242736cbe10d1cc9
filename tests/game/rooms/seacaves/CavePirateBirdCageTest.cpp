// The bird cage: restored from its record, the lock picked by the compass needle (with the flute when
// all is quiet) and refused by the keys and the cutters, the gate opened and shut with its creaks the
// other way round, the first ancient coin taken once, and the way back.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// The cage tests all work the same way: seed a record or the bag, enter the room, tap through
// these helpers, then read pictures, sounds, lines and record words. Seeding comes before entering
// because the room restores itself from the record as it is built.
class BirdCage : public testing::RoomPlay {
protected:
    void tapCoin() { tapFirst("hit_coin", {"hit_cage", "hit_lock"}); }
    void tapGate() { tapFirst("hit_lid", {"hit_cage", "hit_lock", "hit_coin"}); }
    void tapLock() { tapFirst("hit_lock", {"hit_cage"}); }
    // The coin's picture while it shows ("" when hidden).
    std::string coin() {
        // The open-cage key is asked first, so it wins if both pictures show. A shut cage that
        // also drew the uncovered coin would return "coin" and fail a case that expects
        // "coin_lid".
        for (const char* key : {"coin", "coin_lid"})
            if (shows(key)) return key;
        return "";
    }
};

// One row gives a seeded cage record and what the room must show for it. A gate of true means the
// lid picture shows, which is the shut state, and in the rows it goes with the form "closed". The
// coin field holds what coin() must return, so "" stands for a coin already taken.
struct CageCase {
    const char* what;
    Record cage;
    bool gate;
    const char* coin;
    const char* gateForm;
};
// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const CageCase& c, std::ostream* os) { *os << c.what; }

class BirdCageRestores : public BirdCage, public ::testing::WithParamInterface<CageCase> {};

TEST_P(BirdCageRestores, FromItsRecord) {
    const CageCase& c = GetParam();
    seedRecord("CavePirateBirdCage", c.cage);
    enter("CavePirateBirdCage");
    EXPECT_EQ(shows("lid"), c.gate);
    EXPECT_EQ(coin(), c.coin);
    EXPECT_EQ(form("hit_lid"), c.gateForm);
    // The picture must exist even in the rows where the gate is open and the lid hidden. The
    // assertion ends the test on null, since the next line dereferences the pointer.
    ASSERT_TRUE(pictureOf("lid"));
    EXPECT_FALSE(static_cast<vel::Image*>(pictureOf("lid"))->smoothing);
}

// The row names become test names, so they must be unique and keep to letters, digits and
// underscores. The word "Open" under Lid counts once Unlocked is "Yes": the row with Lid alone
// still expects the shut gate and the covered coin. PickedUp hides the coin in both gate
// positions.
INSTANTIATE_TEST_SUITE_P(
    Records, BirdCageRestores,
    ::testing::Values(CageCase{"locked", {}, true, "coin_lid", "closed"},
                      CageCase{"open", {{"Unlocked", "Yes"}, {"Lid", "Open"}}, false, "coin", "open"},
                      CageCase{"shut_again", {{"Unlocked", "Yes"}, {"Lid", "Closed"}}, true, "coin_lid", "closed"},
                      CageCase{"open_word_on_a_locked_cage", {{"Lid", "Open"}}, true, "coin_lid", "closed"},
                      CageCase{"coin_taken_open", {{"Unlocked", "Yes"}, {"Lid", "Open"}, {"Coin", "PickedUp"}}, false, "",
                               "open"},
                      CageCase{"coin_taken_shut", {{"Unlocked", "Yes"}, {"Lid", "Closed"}, {"Coin", "PickedUp"}}, true, "",
                               "closed"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BirdCage, TheNeedlePicksTheLockOpensTheGateAndStartsTheFluteWhenAllIsQuiet) {
    seedItems({"item_Compass"});
    enter("CavePirateBirdCage");
    arm("item_Compass");
    tapLock();
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    // Picking the lock opens the gate with the Open creak. A later tap that opens an unlocked gate
    // plays the Close creak instead, as the swapped-creaks test checks.
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpenTwo"));
    EXPECT_FALSE(shows("lid"));
    EXPECT_EQ(coin(), "coin");
    EXPECT_EQ(form("hit_lid"), "open");
    EXPECT_EQ(text("Unlocked"), "Yes");
    EXPECT_EQ(text("Lid"), "Open");
    EXPECT_FALSE(holds("item_Compass"));
    EXPECT_NE(line(), "");
    game->wait(0.3);
    // An absent song reads as "", so a silent room fails the comparison instead of reaching into
    // an empty optional.
    EXPECT_EQ(music().currentSong.value_or(""), "MountainFluteOne");
}

TEST_F(BirdCage, PickingTheLockOverASongStartsNoFlute) {
    seedItems({"item_Compass"});
    enter("CavePirateBirdCage");
    // The piano gets 0.3 s to be under way before the lock is picked, so the flute meets a song
    // already playing.
    music().LoadPianoOne(true, 1);
    game->wait(0.3);
    arm("item_Compass");
    tapLock();
    EXPECT_EQ(text("Unlocked"), "Yes");
    // This is longer than the 0.3 s within which the flute starts in the quiet room, so a flute
    // that came in late would still be caught.
    game->wait(0.5);
    EXPECT_EQ(music().currentSong.value_or(""), "PianoOne");
    EXPECT_FALSE(sounds("music", "MountainFluteOne"));
}

struct LockCase {
    const char* armed;  // nullptr: nothing
    int line;           // lines that must be alike share a number
};

TEST_F(BirdCage, TheLockRattlesAtEveryOtherItemWithTheLineForIt) {
    seedItems({"item_PirateKey", "item_SlenderKey", "item_WireCutters", "item_Shell"});
    // The nullptr row has to come first. An armed item stays armed after the rattle and the loop
    // does not disarm it, so a later "nothing" row would be tapped with the previous item still in
    // hand.
    const LockCase cases[] = {{nullptr, 0}, {"item_Shell", 0}, {"item_PirateKey", 1}, {"item_SlenderKey", 1},
                              {"item_WireCutters", 2}};
    // One slot is needed for each line number used in the cases, here 0 to 2. A case with a new
    // number needs a larger vector, or the index runs past its end.
    std::vector<std::string> lines(3);
    enter("CavePirateBirdCage");
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.armed ? c.armed : "nothing");
        if (c.armed) arm(c.armed);
        hushLine();
        // This lets the previous rattle end, so the rattle checked below belongs to this tap. The
        // gate test relies on the same 1.2 s to find RattleOne gone.
        game->wait(1.2);
        tapLock();
        EXPECT_TRUE(sounds("sfx", "RattleOne"));
        EXPECT_NE(line(), "");
        // The first case of a group stores its line and the later ones are held against it. The
        // shell, for example, must repeat what the lock said to an empty hand, and the slender key
        // what it said to the pirate key.
        if (lines[c.line].empty()) lines[c.line] = line();
        EXPECT_EQ(line(), lines[c.line]);
        if (c.armed) { EXPECT_EQ(armedItem(), c.armed); }
    }
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    // No record was seeded, so finding none here shows that the refused taps wrote nothing at all.
    EXPECT_FALSE(recordOf("CavePirateBirdCage"));
    EXPECT_TRUE(shows("lid"));
}

TEST_F(BirdCage, TheNeedleAtTheGateOnlyGivesALineTheLockedGateRattlesAndTheCoinIsOutOfReach) {
    seedItems({"item_Compass"});
    enter("CavePirateBirdCage");
    hushLine();
    tapGate();
    EXPECT_TRUE(sounds("sfx", "RattleOne"));
    // This is kept as the yardstick: both the coin behind the gate and the needle at the gate must
    // answer with something else.
    const std::string locked = line();
    hushLine();
    tapCoin();
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), locked);
    hushLine();
    // The rattle of the first gate tap has to be over before the needle is tried, or the check
    // that the needle causes no rattle would hear the old one.
    game->wait(1.2);
    arm("item_Compass");
    tapGate();
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), locked);
    EXPECT_FALSE(sounds("sfx", "RattleOne"));
    EXPECT_TRUE(holds("item_Compass"));
    EXPECT_TRUE(shows("lid"));
}

TEST_F(BirdCage, AnUnlockedGateOpensFromTheCoinTheLockOrItselfWithTheCreaksSwappedAndTheCoinIsTakenOnce) {
    seedRecord("CavePirateBirdCage", {{"Unlocked", "Yes"}, {"Lid", "Closed"}});
    enter("CavePirateBirdCage");
    tapCoin();  // opens the gate
    // The names run against the movement here: opening an unlocked gate plays the Close creak and
    // shutting it plays the Open one. Swapping them to match their names would break this test.
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyCloseTwo"));
    EXPECT_FALSE(sounds("sfx", "DoorMetalRustyOpenTwo"));
    EXPECT_FALSE(shows("lid"));
    EXPECT_EQ(coin(), "coin");
    EXPECT_EQ(text("Lid"), "Open");
    // The tap on the coin through the shut gate is spent on opening it. Taking the coin needs a
    // second tap.
    EXPECT_FALSE(holds("item_AncientCoinOne"));

    tapCoin();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(coin(), "");
    EXPECT_EQ(armedItem(), "item_AncientCoinOne");
    EXPECT_EQ(bag().entries().back().key, "inven_ancientCoinOne_sm");
    EXPECT_EQ(text("Coin"), "PickedUp");
    closeCloseUp();
    // The Thump of the taking must have died away, because the next check wants no effect sounding
    // at all after a third tap on the empty spot.
    game->wait(1.5);
    tapCoin();
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(bag().entries().size(), 1u);

    tapGate();  // shuts it
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpenTwo"));
    EXPECT_TRUE(shows("lid"));
    EXPECT_EQ(coin(), "");
    EXPECT_EQ(text("Lid"), "Closed");
    game->wait(1.5);
    tapLock();  // and opens it again
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyCloseTwo"));
    EXPECT_EQ(coin(), "");
    EXPECT_EQ(text("Lid"), "Open");
}

TEST_F(BirdCage, TheBrassSpeaksAndTheArrowLeadsToTheDeckWithTheCageLowered) {
    // The cage's height is kept in the top deck's record, not in the bird cage's, so that is the
    // record seeded here.
    seedRecord("CavePirateTopDeck", {{"Cage", "Down"}});
    preloadSheets = true;
    enter("CavePirateBirdCage");
    tapOn("hit_cage");
    EXPECT_NE(line(), "");
    hushLine();
    expectBackArrowTo("CavePirateTopDeck");
    untilBuilt("pirateTopDeck_bg");
    // By now the top deck is the current room, so this asks for the deck's own picture of the
    // cage.
    EXPECT_TRUE(shows("cage"));
}

}  // namespace
}  // namespace vellorin
