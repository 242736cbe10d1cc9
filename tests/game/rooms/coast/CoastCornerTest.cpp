// The beach corner: the statue seen from afar as its two rooms left it, the look lines, the five
// ways out and the surf.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// One pair of seeded records and the four pictures that must come out of it. mouthShut is true
// when the picture of the shut mouth shows, so it is true for an untouched statue and false only
// in the two rows where the mouth is open and the eyes are solved.
struct StatueCase {
    const char* name;
    Record eyes, statue;  // the eyes puzzle's record and the statue's (empty: absent)
    bool left, right, mouthShut, disc;
};
void PrintTo(const StatueCase& c, std::ostream* os) { *os << c.name; }

class CoastCornerStatue : public testing::RoomPlay, public ::testing::WithParamInterface<StatueCase> {};

// Both records are seeded before the entry, as the corner builds its distant view from what the
// other two rooms stored. With the eyes solved, the mouth open and no WoodCircle key, the row
// expects the disc; adding WoodCircle as PickedUp changes only that one picture.
TEST_P(CoastCornerStatue, ShowsWhatTheStatuesRecordsHold) {
    const StatueCase& c = GetParam();
    seedRecord("CoastMoaiEyes", c.eyes);
    seedRecord("CoastMoai", c.statue);
    enter("CoastCorner");
    EXPECT_EQ(shows("moai_eye_eye_left"), c.left);
    EXPECT_EQ(shows("moai_eye_eye_right"), c.right);
    EXPECT_EQ(shows("moai_mouth"), c.mouthShut);
    EXPECT_EQ(shows("moai_disc"), c.disc);
    // Showing the statue from afar must not make a record for the corner itself.
    EXPECT_FALSE(recordOf("CoastCorner"));
}

// The Solved key is what counts, not the two stones: the last row has both attached and an open
// mouth stored, yet expects the mouth shut and no disc because Solved is absent.
const Record kSolved = {{"left_eye", "Attached"}, {"right_eye", "Attached"}, {"Solved", "Yes"}};
INSTANTIATE_TEST_SUITE_P(
    Records, CoastCornerStatue,
    ::testing::Values(
        StatueCase{"untouched", {}, {}, false, false, true, false},
        StatueCase{"left_stone_only", {{"left_eye", "Attached"}}, {}, true, false, true, false},
        StatueCase{"right_stone_only", {{"right_eye", "Attached"}}, {}, false, true, true, false},
        StatueCase{"stone_word_in_the_wrong_case", {{"left_eye", "attached"}}, {}, false, false, true, false},
        StatueCase{"solved_statue_not_visited", kSolved, {}, true, true, true, false},
        StatueCase{"solved_logs_taken_only", kSolved, {{"Logs", "PickedUp"}}, true, true, true, false},
        StatueCase{"mouth_open_disc_inside", kSolved, {{"MouthPopped", "Yes"}, {"Mouth", "open"}}, true, true, false,
                   true},
        StatueCase{"mouth_open_disc_taken", kSolved,
                   {{"MouthPopped", "Yes"}, {"Mouth", "open"}, {"WoodCircle", "PickedUp"}}, true, true, false, false},
        StatueCase{"mouth_shut_again", kSolved,
                   {{"MouthPopped", "Yes"}, {"Mouth", "closed"}, {"WoodCircle", "PickedUp"}}, true, true, true, false},
        StatueCase{"open_mouth_but_eyes_unsolved",
                   {{"left_eye", "Attached"}, {"right_eye", "Attached"}},
                   {{"MouthPopped", "Yes"}, {"Mouth", "open"}}, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

class CoastCornerPlay : public testing::RoomPlay {};

TEST_F(CoastCornerPlay, SandWaterAndSkyEachGiveTheirOwnLine) {
    enter("CoastCorner");
    // All three pairs are compared, since two unequal neighbours would still allow the first and
    // the last line to be the same.
    std::vector<std::string> lines = linesOf({"hit_sand", "hit_waves", "hit_Sky"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_NE(lines[0], lines[2]);
    // Fixed points check where the outlines lie: this one has to answer with the waves' line, the
    // next one with the sky's.
    game->tap({500, 450});
    EXPECT_EQ(line(), lines[1]);
    hushLine();
    game->tap({300, 60});
    EXPECT_EQ(line(), lines[2]);
    EXPECT_EQ(sceneName(), "CoastCorner");
}

TEST_F(CoastCornerPlay, TheHotspotWaysOutAreSilentCrossFades) {
    const std::pair<const char*, const char*> ways[] = {{"hit_CoastMoai", "CoastMoai"},
                                                         {"hit_CoastCaveExterior", "CoastCaveExterior"},
                                                         {"hit_CoastBoat", "HeroBoat"},
                                                         {"hit_Jungle", "CoastJungle"}};
    expectSilentWaysOut("CoastCorner", ways);
}

TEST_F(CoastCornerPlay, TheBackArrowLeadsToTheLandingBeachWithItsEffect) {
    enter("CoastCorner");
    expectBackArrowTo("Coast");
}

TEST_F(CoastCornerPlay, TheSurfStartsBesideWhateverBedPlaysAndLeavesItOn) {
    enter("CoastJungle");
    ASSERT_TRUE(sounds("ambient", "Crickets_01"));
    // None of the ways out tested for the jungle-side beach leads to the corner, so the scene is
    // loaded directly.
    ASSERT_TRUE(manager().LoadScene("CoastCorner"));  // arriving with the crickets on
    game->wait(1);
    EXPECT_EQ(sceneName(), "CoastCorner");
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
}

TEST_F(CoastCornerPlay, TheSurfFromTheBeachGoesOnUnbroken) {
    seedRecord("Coast", {{"FirstTime", "Yes"}});
    enter("Coast");
    game->wait(0.5);
    // The position tells a sound that goes on from one that was restarted. Started afresh at the
    // tap, the surf would stand near 500 after the second wait, while the last check asks for more
    // than before + 400, which is above 900.
    const double before = positionOf("ambient", "Waves_01");
    ASSERT_GT(before, 500);
    tapOn("hit_CoastCorner");
    game->wait(0.5);
    EXPECT_GT(positionOf("ambient", "Waves_01"), before + 400);
}

}  // namespace
}  // namespace vellorin
