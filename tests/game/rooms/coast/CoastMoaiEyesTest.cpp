// The statue's eyes: restoring the stones, setting a red stone (either one, in either eye), a stone
// on a filled eye, any other item, the bare-hand lines, and the solve with its return to the statue,
// replayed on every later tap.
#include <map>
#include <set>
#include <tuple>

#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Helpers that seed the eyes' record before an entry, read it back afterwards and turn the side
// words of the case tables into hotspot names.
class CoastMoaiEyesPlay : public testing::RoomPlay {
protected:
    void seedEyes(const Record& r) { seedRecord("CoastMoaiEyes", r); }
    vel::MapPtr eyes() { return recordOf("CoastMoaiEyes"); }
    // The exact word left gives the left hotspot and everything else the right one, so the tables
    // use just left and right.
    std::string eyeHotspot(const std::string& side) { return side == "left" ? "hit_leftEye" : "hit_rightEye"; }
};

TEST_F(CoastMoaiEyesPlay, RestoresEachStoneByItsOwnKey) {
    // The fourth row stores the right eye's word in lower case and expects that eye empty while
    // the left stone still shows: one unknown word does not spoil the other key.
    const std::tuple<Record, bool, bool> cases[] = {
        {{}, false, false},
        {{{"left_eye", "Attached"}}, true, false},
        {{{"right_eye", "Attached"}}, false, true},
        {{{"left_eye", "Attached"}, {"right_eye", "attached"}}, true, false},
        {{{"left_eye", "Attached"}, {"right_eye", "Attached"}, {"Solved", "Yes"}}, true, true},
    };
    for (const auto& [record, left, right] : cases) {
        // The game is quit before its data is deleted, so no running game loses its store, and the
        // directory is made again empty. Without this the record of one case would reach the next.
        game->quit();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        seedEyes(record);
        enter("CoastMoaiEyes");
        EXPECT_EQ(shows("left_eye"), left);
        EXPECT_EQ(shows("right_eye"), right);
        // Restoring must not solve: even the row with both stones and Solved stored comes in free,
        // without the success sound.
        EXPECT_FALSE(busy());
        EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    }
}

TEST_F(CoastMoaiEyesPlay, AStoneInAnEmptyEyeIsSetAndLeavesTheInventory) {
    seedItems({"item_RedStoneOne"});
    enter("CoastMoaiEyes");
    arm("item_RedStoneOne");
    tapOn("hit_leftEye");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(shows("left_eye"));
    EXPECT_FALSE(shows("right_eye"));
    EXPECT_FALSE(holds("item_RedStoneOne"));
    EXPECT_EQ(armedItem(), "");
    ASSERT_TRUE(eyes());
    // A first stone writes its own key and nothing else, so Solved must not be there yet.
    EXPECT_EQ(eyes()->size(), 1u);
    EXPECT_EQ(text("left_eye"), "Attached");
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
}

TEST_F(CoastMoaiEyesPlay, AStoneOnAFilledEyeStaysArmedAndIsToldToTryTheOther) {
    seedEyes({{"right_eye", "Attached"}});
    seedItems({"item_RedStoneTwo"});
    enter("CoastMoaiEyes");
    arm("item_RedStoneTwo");
    game->wait(1);
    tapOn("hit_rightEye");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(line().empty());
    // The refused stone is neither used up nor set in the free eye: it stays armed, the left eye
    // stays empty and the record keeps its one key.
    EXPECT_EQ(armedItem(), "item_RedStoneTwo");
    EXPECT_FALSE(shows("left_eye"));
    ASSERT_TRUE(eyes());
    EXPECT_EQ(eyes()->size(), 1u);
}

// Holds only the first move; the test works out the second stone and the second eye as the ones
// left over.
struct SolveCase {
    const char* name;
    const char* firstStone;
    const char* firstSide;
};
void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class CoastMoaiEyesSolve : public CoastMoaiEyesPlay, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(CoastMoaiEyesSolve, BothStonesInEitherOrderSolveAndReturnToTheStatue) {
    const SolveCase& c = GetParam();
    // firstStone is a char pointer, so it is wrapped in a std::string to compare the text and not
    // the address. For stone_two_left_first the second move becomes item_RedStoneOne on the right
    // eye.
    const std::string secondStone = std::string(c.firstStone) == "item_RedStoneOne" ? "item_RedStoneTwo" : "item_RedStoneOne";
    const std::string secondSide = std::string(c.firstSide) == "left" ? "right" : "left";
    seedItems({"item_RedStoneOne", "item_RedStoneTwo"});
    enter("CoastMoaiEyes");
    arm(c.firstStone);
    tapOn(eyeHotspot(c.firstSide));
    // One stone must leave the room free, or the tap with the second stone would be ignored.
    EXPECT_FALSE(busy());
    arm(secondStone);
    game->wait(1);
    tapOn(eyeHotspot(secondSide));
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(busy());
    // All three keys have to be stored by the tap that completes the pair, before the timed return
    // to the statue has run.
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_EQ(text("left_eye"), "Attached");
    EXPECT_EQ(text("right_eye"), "Attached");
    EXPECT_FALSE(holds("item_RedStoneOne") || holds("item_RedStoneTwo"));

    // The waits bracket the return: still in the room after 1 + 0.9 = 1.9 s, at the statue after
    // another 0.15 s, or 2.05 s. The delay must therefore be about 2 s.
    game->wait(1);
    tapBack();  // ignored while busy
    EXPECT_EQ(sceneName(), "CoastMoaiEyes");
    game->wait(0.9);
    EXPECT_EQ(sceneName(), "CoastMoaiEyes");
    game->wait(0.15);
    EXPECT_EQ(sceneName(), "CoastMoai");
    // The snapshot still being there shows that the statue comes in through a cross-fade and not a
    // cut.
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
}

// The first two rows differ only in the stone and the first and third only in the side, so each
// factor is varied by itself.
INSTANTIATE_TEST_SUITE_P(Orders, CoastMoaiEyesSolve,
                         ::testing::Values(SolveCase{"stone_one_left_first", "item_RedStoneOne", "left"},
                                           SolveCase{"stone_two_left_first", "item_RedStoneTwo", "left"},
                                           SolveCase{"stone_one_right_first", "item_RedStoneOne", "right"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any other item: only a line; the item stays armed and the record stays as it was.
TEST_F(CoastMoaiEyesPlay, AnyOtherItemIsRefusedWithALineThatFollowsTheEye) {
    // The rows tell apart an eye with no record at all, an empty eye while the other one is
    // filled, and a filled eye. Their order matters, as the lines are compared by index after the
    // loop.
    const std::tuple<const char*, Record, const char*> cases[] = {
        {"no_record", {}, "left"},
        {"empty_eye", {{"right_eye", "Attached"}}, "left"},
        {"filled_eye", {{"right_eye", "Attached"}}, "right"},
    };
    std::vector<std::string> lines;
    for (const auto& [name, record, side] : cases) {
        SCOPED_TRACE(name);
        game->quit();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        seedEyes(record);
        seedItems({"item_Logs"});
        enter("CoastMoaiEyes");
        arm("item_Logs");
        tapOn(eyeHotspot(side));
        lines.push_back(line());
        EXPECT_FALSE(lines.back().empty());
        EXPECT_EQ(armedItem(), "item_Logs");
        EXPECT_FALSE(sounds("sfx", "Thump"));
        // With nothing seeded, the refusal must not bring a record into being; with a record, an
        // added key would show in its size.
        if (record.empty()) {
            EXPECT_FALSE(eyes());
        } else {
            ASSERT_TRUE(eyes());
            EXPECT_EQ(eyes()->size(), record.size());
        }
    }
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_NE(lines[0], lines[2]);
}

// With nothing armed: lines of one group are the same words, lines of different groups differ.
TEST_F(CoastMoaiEyesPlay, TheBareHandLinesFollowWhatTheEyesHold) {
    const Record one = {{"left_eye", "Attached"}}, both = {{"left_eye", "Attached"}, {"right_eye", "Attached"}};
    // The first word names the group. With one stone set, the state of the tapped eye decides, so
    // left and right swap roles between the rows of a group; with none or both set, each side has
    // a line of its own.
    const std::tuple<const char*, Record, const char*> cases[] = {
        {"missing pupils", {}, "left"},   {"carved holes", {}, "right"},
        {"needs a pupil", one, "right"},  {"needs a pupil", {{"right_eye", "Attached"}}, "left"},
        {"just one eye", one, "left"},    {"just one eye", {{"right_eye", "Attached"}}, "right"},
        {"fits snugly", both, "left"},    {"a mystery", both, "right"},
    };
    std::map<std::string, std::string> byGroup;
    for (const auto& [group, record, side] : cases) {
        SCOPED_TRACE(std::string(group) + " " + side);
        game->quit();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        seedEyes(record);
        enter("CoastMoaiEyes");
        tapOn(eyeHotspot(side));
        const std::string l = line();
        EXPECT_FALSE(l.empty());
        // emplace inserts only a new group; otherwise it keeps the old entry and returns it with
        // fresh false. The second row of a group is thus compared with the words its first row
        // gave.
        auto [it, fresh] = byGroup.emplace(group, l);
        if (!fresh) {
            EXPECT_EQ(l, it->second);
        }
    }
    // The eight rows make six groups. If two groups shared their words, the set would hold only
    // five lines and the sizes would differ.
    std::set<std::string> distinct;
    for (const auto& [group, l] : byGroup) distinct.insert(l);
    EXPECT_EQ(distinct.size(), byGroup.size());
}

TEST_F(CoastMoaiEyesPlay, AfterTheSolveTheArrowReturnsQuietlyButEveryEyeTapSolvesAgain) {
    seedEyes({{"left_eye", "Attached"}, {"right_eye", "Attached"}, {"Solved", "Yes"}});
    enter("CoastMoaiEyes");
    EXPECT_TRUE(shows("left_eye"));
    EXPECT_TRUE(shows("right_eye"));
    // Solved is already stored, yet a tap with both eyes filled runs the whole solve again: the
    // line, the sound, the busy time and the return after about 2 s.
    tapOn("hit_rightEye");
    EXPECT_FALSE(line().empty());
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(busy());
    game->wait(2.1);
    EXPECT_EQ(sceneName(), "CoastMoai");

    // This entry is left without touching an eye, so it must stay free of the success sound and
    // let the arrow work.
    enter("CoastMoaiEyes");
    game->wait(1.5);
    expectBackArrowTo("CoastMoai");
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
}

TEST_F(CoastMoaiEyesPlay, QuittingRightAfterTheSecondStoneResumesSolvedWithBothStones) {
    seedEyes({{"left_eye", "Attached"}});
    seedItems({"item_RedStoneTwo"});
    enter("CoastMoaiEyes");
    arm("item_RedStoneTwo");
    tapOn("hit_rightEye");
    // There is no wait before quitting, so all that is expected on resume must have been stored by
    // the tap itself. The cut return is not taken up again either: the room comes back free.
    game->quit();
    enter("CoastMoaiEyes");
    EXPECT_TRUE(shows("left_eye"));
    EXPECT_TRUE(shows("right_eye"));
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_FALSE(holds("item_RedStoneTwo"));
    EXPECT_FALSE(busy());
}

TEST_F(CoastMoaiEyesPlay, LeavingPlayRightAfterTheSolveCutsTheReturnToTheStatue) {
    // Both stones are seeded without Solved, so the Yes read at the end can only come from the tap
    // below.
    seedEyes({{"left_eye", "Attached"}, {"right_eye", "Attached"}});
    enter("CoastMoaiEyes");
    tapOn("hit_leftEye");
    ASSERT_TRUE(busy());
    tapMenuButton();
    // Three seconds go well past the return's delay of about 2 s; a pending step that had outlived
    // play would have changed the current room by then.
    game->wait(3);
    EXPECT_FALSE(game->game().screenGamePlayHandler);
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "CoastMoaiEyes");
    EXPECT_EQ(text("Solved", "CoastMoaiEyes"), "Yes");
}

TEST_F(CoastMoaiEyesPlay, TheSurfPlaysHere) {
    enter("CoastMoaiEyes");
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
}

}  // namespace
}  // namespace vellorin
