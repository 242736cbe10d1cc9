// The bridge: the throttle lever drawn as the helm left it, the safe popped open once on the first
// entry after the helm is solved (deaf for 2 s, then the door and a song) and drawn as its close-up
// left it afterwards, the glass, and the ways down and across.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// A stored helm record and the lever picture it must give on the bridge.
struct LeverCase {
    const char* what;
    Record wheel;
    const char* picture;  // the lever's picture when it shows, else nullptr
};
void PrintTo(const LeverCase& c, std::ostream* os) { *os << c.what; }

class BridgeLever : public testing::RavinePlay, public ::testing::WithParamInterface<LeverCase> {};

TEST_P(BridgeLever, IsDrawnAtThePositionTheHelmStored) {
    seedRecord("FreighterWheel", GetParam().wheel);
    enter("FreighterUpper");
    const char* picture = GetParam().picture;
    // Without a fitted lever none of its three pictures may show, so each is checked and the test
    // ends there.
    if (!picture) {
        for (const char* k : {"FreighterWheel_pull_rev", "FreighterWheel_pull_mid", "FreighterWheel_pull_fwd"})
            EXPECT_FALSE(shows(k)) << k;
        return;
    }
    EXPECT_TRUE(shows(picture));
}

// The lever is drawn once Puller is "Attached"; a record of turns alone draws nothing. A missing
// PullerPos counts as 0. The positions 0, 1, 2, 3 give rev, mid, fwd, mid, so 1 and 3 share a
// picture, as on a way out and back.
INSTANTIATE_TEST_SUITE_P(
    Records, BridgeLever,
    ::testing::Values(LeverCase{"no_record", {}, nullptr},
                      LeverCase{"turned_before_the_lever", {{"Pos_0_Dir_LEFT", 1}}, nullptr},
                      LeverCase{"fitted_never_moved", {{"Puller", "Attached"}}, "FreighterWheel_pull_rev"},
                      LeverCase{"at_zero", {{"Puller", "Attached"}, {"PullerPos", 0}}, "FreighterWheel_pull_rev"},
                      LeverCase{"at_one", {{"Puller", "Attached"}, {"PullerPos", 1}}, "FreighterWheel_pull_mid"},
                      LeverCase{"at_two", {{"Puller", "Attached"}, {"PullerPos", 2}}, "FreighterWheel_pull_fwd"},
                      LeverCase{"at_three", {{"Puller", "Attached"}, {"PullerPos", 3}}, "FreighterWheel_pull_mid"}),
    [](const auto& info) { return std::string(info.param.what); });

// The helm's and the safe's records, with the pictures of door and tube the bridge must draw from
// them.
struct SafeCase {
    const char* what;
    Record wheel, safe;
    bool door, tube;
};
void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.what; }

class BridgeSafe : public testing::RavinePlay, public ::testing::WithParamInterface<SafeCase> {};

TEST_P(BridgeSafe, ShowsTheSafeAsItsCloseUpLeftIt) {
    seedRecord("FreighterWheel", GetParam().wheel);
    seedRecord("FreighterSafe", GetParam().safe);
    enter("FreighterUpper");
    // No case may start the two-second wait: either the helm is unsolved or SafePopped is already
    // stored.
    EXPECT_FALSE(busy());
    EXPECT_EQ(shows("safe_door"), GetParam().door);
    EXPECT_EQ(shows("safe_pirateTube"), GetParam().tube);
}

// The open door needs Solved in the helm's record, so an open word without it draws nothing. The
// tube shows behind an open door until it is taken.
INSTANTIATE_TEST_SUITE_P(
    Records, BridgeSafe,
    ::testing::Values(SafeCase{"unsolved", {}, {}, false, false},
                      SafeCase{"unsolved_with_an_open_word", {{"Puller", "Attached"}}, {{"Door", "open"}, {"SafePopped", "Yes"}},
                               false, false},
                      SafeCase{"popped_and_open", {{"Solved", "Yes"}}, {{"Door", "open"}, {"SafePopped", "Yes"}}, true, true},
                      SafeCase{"shut_again", {{"Solved", "Yes"}}, {{"Door", "closed"}, {"SafePopped", "Yes"}}, false, false},
                      SafeCase{"tube_taken",
                               {{"Solved", "Yes"}},
                               {{"Door", "open"}, {"SafePopped", "Yes"}, {"PirateTube", "PickedUp"}},
                               true, false}),
    [](const auto& info) { return std::string(info.param.what); });

class Bridge : public testing::RavinePlay {};

TEST_F(Bridge, TheFirstEntryAfterTheSolutionOpensTheSafeTwoSecondsLaterWithASong) {
    seedRecord("FreighterWheel", {{"Puller", "Attached"}, {"Solved", "Yes"}});
    play("FreighterUpper");
    untilTheBlackIsGone();
    // Both words are in the safe's record while the door is still drawn shut. Storing them at the
    // start of the wait means that leaving in the middle cannot lose the opening or run it twice.
    EXPECT_EQ(text("Door", "FreighterSafe"), "open");
    EXPECT_EQ(text("SafePopped", "FreighterSafe"), "Yes");
    EXPECT_TRUE(busy());
    // A tap during the wait must not lead to the close-up.
    tapOn("hit_safe");
    EXPECT_EQ(sceneName(), "FreighterUpper");
    EXPECT_FALSE(shows("safe_door"));
    untilFree(2.5);
    EXPECT_TRUE(sounds("sfx", "FridgeOpen"));
    EXPECT_TRUE(shows("safe_door"));
    EXPECT_TRUE(shows("safe_pirateTube"));
    EXPECT_FALSE(busy());
    // The song follows the door by up to half a second, and it is set to play for two passes.
    game->wait(0.5);
    EXPECT_EQ(music().currentSong.value_or(""), "MoonBeams");
    EXPECT_EQ(passesOf("MoonBeams"), 2);
}

TEST_F(Bridge, OverASongTheSafeOpensWithoutOne) {
    seedRecord("FreighterWheel", {{"Solved", "Yes"}});
    enter("FreighterUpper");
    // The song starts after the entry but before the door opens. MoonBeams must still give way to
    // it, so the room has to look for a playing song when the door opens and not just on arrival.
    music().LoadDoom(true, 1);
    game->wait(2.2);
    EXPECT_TRUE(shows("safe_door"));
    EXPECT_EQ(music().currentSong.value_or(""), "Doom");
    EXPECT_FALSE(sounds("music", "MoonBeams"));
}

TEST_F(Bridge, AGameLeftDuringTheWaitFindsTheSafeOpenAtOnceInSilence) {
    seedRecord("FreighterWheel", {{"Solved", "Yes"}});
    play("FreighterUpper");
    ASSERT_TRUE(busy());
    // The safe's words are already stored here, so the next entry finds it popped and does not
    // repeat the wait, the door's sound or the song.
    game->quit();
    enter("FreighterUpper");
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("safe_door"));
    // Longer than the two-second wait, so a repeated opening would have been heard by now.
    game->wait(2.5);
    EXPECT_FALSE(sounds("sfx", "FridgeOpen"));
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(Bridge, TheGlassIsTakenOnceAndItsPlaceThenStaysSilent) {
    enter("FreighterUpper");
    ASSERT_TRUE(shows("glass"));
    tapOn("hit_glass");
    EXPECT_FALSE(shows("glass"));
    EXPECT_TRUE(holds("item_Glass"));
    EXPECT_EQ(text("Glass"), "PickedUp");
    closeCloseUp();
    // The line from taking the glass must not be mistaken for an answer from its empty place.
    hushLine();
    tapOn("hit_glass");
    EXPECT_TRUE(line().empty());
    EXPECT_EQ(bag().entries().size(), 1u);
    // The second entry draws from the stored record, which shows that the taken glass stays away
    // after the game is left.
    game->quit();
    enter("FreighterUpper");
    EXPECT_FALSE(shows("glass"));
}

TEST_F(Bridge, TheWindowHasALineAndTheSafeAndTheWheelLeadToTheirCloseUpsSilently) {
    enter("FreighterUpper");
    tapOn("hit_window");
    EXPECT_FALSE(line().empty());
    // The two close-ups and the spots that lead to them, handed over as pairs and tried from the
    // same starting room.
    const std::pair<const char*, const char*> ways[] = {{"hit_safe", "FreighterSafe"}, {"hit_wheel", "FreighterWheel"}};
    expectSilentWaysOut("FreighterUpper", ways);
}

TEST_F(Bridge, TheArrowAndTheWayDownBothClimbDownToTheCabin) {
    enter("FreighterUpper");
    expectWayOut(*game->backButtonPoint(), "FreighterInterior");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
    // The climb is heard as Ladder alone. Powm must not be laid over it.
    EXPECT_FALSE(sounds("sfx", "Powm"));
    // The arrow has led to the cabin, so the bridge is entered again before the second way down is
    // tried.
    enter("FreighterUpper");
    expectWayOut(at("hit_lower"), "FreighterInterior");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
}

}  // namespace
}  // namespace vellorin
