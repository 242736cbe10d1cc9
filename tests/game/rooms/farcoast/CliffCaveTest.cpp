// The cave behind the waterfall: the seal and the door drawn from the seal-door puzzle's record and
// its own, the door opening by itself two seconds after the first build after the solve (saved open at
// once), shut and opened at a tap afterwards, the passage behind it, the gourd filled at the stream,
// and the way back to the cliff.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Both records go in before the room is entered, because the cave is drawn from the puzzle's
// record and its own together. Tests of the settled room use enterWith; tests that measure time or
// look at the first moment use buildWith.
class Cave : public testing::RoomPlay {
protected:
    void seedCave(const Record& puzzle, const Record& own) {
        reseed("CliffCavePuzzle", puzzle);
        reseed("CliffCave", own);
    }
    void enterWith(const Record& puzzle, const Record& own = {}) {
        seedCave(puzzle, own);
        enter("CliffCave");
    }
    // Resumed in the cave, until it has just been built (its timed steps start then).
    void buildWith(const Record& puzzle, const Record& own = {}) {
        seedCave(puzzle, own);
        // The resume point must be set before startPlay, which takes the game into that room.
        // Stopping as soon as the background is built leaves the whole two-second wait ahead of
        // the test.
        seed("CurrentRoomClass", vel::Value("CliffCave"));
        startPlay();
        untilBuilt("cliffCave_bg");
    }
};

// The word must match exactly: the row with "yes" in small letters expects a shut door even though
// its own record says "open".
const Record kSolved = {{"Seal", "Attached"}, {"Solved", "Yes"}};

// One row pairs the two records with what must hold right after the build: the pictures shown, the
// form of the door's tap area, whether the passage takes taps, and whether the room is holding
// input.
struct View {
    // Also the suffix of the test's name, so it must be unique and use only letters, digits and
    // underscores, as GoogleTest requires.
    const char* what;
    Record puzzle, own;
    bool seal, door;
    const char* doorForm;
    bool passage, busy;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside View; a failing
// row then prints its name.
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class CaveRestores : public Cave, public ::testing::WithParamInterface<View> {};

TEST_P(CaveRestores, TheSealAndTheDoorFromBothRecords) {
    const View& c = GetParam();
    buildWith(c.puzzle, c.own);
    EXPECT_EQ(shows("door_seal"), c.seal);
    EXPECT_EQ(shows("door_open"), c.door);
    EXPECT_EQ(form("hit_door"), c.doorForm);
    EXPECT_EQ(live("hit_cave"), c.passage);
    EXPECT_EQ(busy(), c.busy);
    EXPECT_TRUE(shows("waterflow_top_") && shows("waterflow_bottom_"));
}

// The solve outranks the door's own word: "open" counts only once the puzzle is solved. With the
// solve and no door word the room starts shut and busy, which is the opening still to come. An
// open door hides the seal even though the puzzle's record still has it attached.
INSTANTIATE_TEST_SUITE_P(
    Records, CaveRestores,
    ::testing::Values(View{"nothing_yet", {}, {}, false, false, "closed", false, false},
                      View{"seal_set_discs_wrong", {{"Seal", "Attached"}}, {}, true, false, "closed", false, false},
                      View{"puzzle_record_without_seal", {{"Disc1", "2"}}, {}, false, false, "closed", false, false},
                      View{"unsolved_door_word_ignored", {{"Seal", "Attached"}}, {{"Door", "open"}}, true, false, "closed",
                           false, false},
                      View{"solved_and_open", kSolved, {{"Door", "open"}}, false, true, "open", true, false},
                      View{"solved_and_shut", kSolved, {{"Door", "closed"}}, true, false, "closed", false, false},
                      View{"just_solved", kSolved, {}, true, false, "closed", false, true},
                      View{"solved_word_in_another_case", {{"Solved", "yes"}}, {{"Door", "open"}}, false, false, "closed",
                           false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Cave, TheFirstVisitAfterTheSolveSavesTheDoorOpenAtOnceAndOpensItTwoSecondsLaterDeafMeanwhile) {
    buildWith(kSolved);
    EXPECT_EQ(text("Door"), "open");
    untilTheBlackIsGone();
    game->tap({530, 150});  // the door
    tapBack();
    EXPECT_EQ(sceneName(), "CliffCave");
    EXPECT_FALSE(sounds("sfx", "HeavyStoneDrag"));
    // The two seconds run from the build, so 1.1 s is only the rest of them: the fade from black
    // must already have used about 0.9 s.
    game->wait(1.1);  // two seconds after the build
    EXPECT_TRUE(sounds("sfx", "HeavyStoneDrag"));
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("door_open"));
    EXPECT_FALSE(shows("door_seal"));
    EXPECT_EQ(form("hit_door"), "open");
    EXPECT_TRUE(live("hit_cave"));
}

TEST_F(Cave, AGameQuitDuringTheWaitFindsTheDoorOpenWithNoWait) {
    buildWith(kSolved);
    game->quit();
    enter("CliffCave");
    EXPECT_FALSE(busy());
    EXPECT_EQ(form("hit_door"), "open");
    // Longer than the two-second delay, so an opening wrongly started again would have been heard
    // by now.
    game->wait(2.5);
    EXPECT_FALSE(sounds("sfx", "HeavyStoneDrag"));
}

TEST_F(Cave, UnsolvedTheDoorLeadsToItsCloseUpWithOrWithoutTheSeal) {
    // Each round leaves the room through the door, so the records are written and the cave entered
    // afresh for the next one.
    for (const Record& puzzle : {Record{}, Record{{"Seal", "Attached"}}}) {
        enterWith(puzzle);
        expectWayOut(at("hit_door"), "CliffCavePuzzle");
        EXPECT_TRUE(sounding("sfx").empty());
    }
}

TEST_F(Cave, AfterTheSolveATapShutsOrOpensTheDoorAtOnceAndThePassageLeadsOnWhileOpen) {
    enterWith(kSolved, {{"Door", "closed"}});
    tapOn("hit_door");
    EXPECT_TRUE(sounds("sfx", "HeavyStoneDrag"));
    EXPECT_EQ(text("Door"), "open");
    EXPECT_TRUE(shows("door_open"));
    EXPECT_TRUE(live("hit_cave"));
    EXPECT_EQ(sceneName(), "CliffCave");
    game->wait(1);
    tapOn("hit_door");
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    EXPECT_EQ(text("Door"), "closed");
    EXPECT_TRUE(shows("door_seal"));
    EXPECT_FALSE(live("hit_cave"));
    EXPECT_EQ(form("hit_door"), "closed");
    // The third tap opens the door again (closed, open, closed, open), since the passage takes
    // taps only while it is open.
    tapOn("hit_door");
    expectWayOut(at("hit_cave"), "CliffMonsterCave");
}

TEST_F(Cave, WhereThePassageMeetsTheRockTheRockAnswers) {
    // The door has to be open, or the passage would not be live and the overlap would go untested.
    enterWith(kSolved, {{"Door", "open"}});
    game->tap({575, 150});  // in the passage and on the rock right of the door
    EXPECT_EQ(sceneName(), "CliffCave");
    EXPECT_NE(line(), "");
}

TEST_F(Cave, TheStreamFillsTheGourdOnceAndOtherwiseGivesItsLine) {
    seedItems({"item_Gourd"});
    enterWith({});
    arm("item_Gourd");
    tapOn("hit_water");
    EXPECT_TRUE(sounds("sfx", "SplashOut"));
    EXPECT_EQ(text("Gourd"), "Filled");
    EXPECT_FALSE(holds("item_Gourd"));
    EXPECT_TRUE(holds("item_GourdWater"));
    EXPECT_EQ(armedItem(), "item_GourdWater");
    closeCloseUp();
    // Clears any line still up, so the check below can only see the one given by the second tap,
    // made with the filled gourd.
    hushLine();
    tapOn("hit_water");
    EXPECT_NE(line(), "");
    EXPECT_TRUE(holds("item_GourdWater"));
}

TEST_F(Cave, TheRocksAndWaterHaveTheirLinesAndTheArrowLeadsToTheCliff) {
    enterWith({});
    auto lines = linesOf({"hit_waterUp", "hit_caveWall", "hit_rock", "hit_rockTwo", "hit_water"});
    // std::unique drops only neighbouring repeats, so the lines are sorted first; it returns the
    // end only if all five differ.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
    expectBackArrowTo("FarCoastCliff");
}

TEST_F(Cave, TheDripsFadeAndTheWaterfallComesInAfterAWhile) {
    buildWith({});
    // The two half-second waits bracket the start: silent at 0.5 s after the build, playing by 1
    // s.
    game->wait(0.5);
    EXPECT_FALSE(sounds("ambient", "Waterfall"));
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "Waterfall"));
}

}  // namespace
}  // namespace vellorin
