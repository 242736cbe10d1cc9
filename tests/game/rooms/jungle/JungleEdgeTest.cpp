// The jungle's edge and the stump: the hole's cover, the mushroom and the ring lid drawn from their
// rooms' records, the mushroom taken once, the ways out, the look lines and the beds.
#include <set>

#include "JunglePlay.hpp"

namespace vellorin {
namespace {

using Rows = std::vector<std::pair<const char*, const char*>>;

// One row of the restore table. The three lists are keys and values saved under three different
// rooms, so cover, mushroom and lid can be set apart from one another, and the flags say what the
// edge must then draw.
struct EdgeCase {
    const char* what;
    Rows hole, stump, puzzle;
    bool coverOff, mushroom, lidOpen;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.what; }

class EdgeRestores : public testing::JunglePlay, public ::testing::WithParamInterface<EdgeCase> {};

// All three records are seeded before the room is entered, because the edge takes its pictures
// from what the other rooms saved.
TEST_P(EdgeRestores, TheCoverTheMushroomAndTheLidAsTheirRoomsLeftThem) {
    const EdgeCase& c = GetParam();
    seedRecord("JungleHole", c.hole);
    seedRecord("JungleStump", c.stump);
    seedRecord("JungleStumpPuzzle", c.puzzle);
    enter("JungleEdge");
    // The book has no flag of its own in the table: it is visible exactly when the cover is off.
    EXPECT_EQ(shows("hole_book"), c.coverOff) << "the cover over the hole hides the book";
    EXPECT_EQ(shows("hole_cover_off"), c.coverOff);
    EXPECT_EQ(shows("hole_cover_on"), !c.coverOff);
    EXPECT_EQ(shows("stump_mushroom"), c.mushroom);
    EXPECT_EQ(shows("stump_rings_open"), c.lidOpen);
    EXPECT_EQ(shows("stump_rings"), !c.lidOpen);
    // The name is chosen by the expected state, and the assertion below it stops the test before a
    // null picture is dereferenced.
    const vel::DisplayObject* cover = pictureOf(c.coverOff ? "hole_cover_off" : "hole_cover_on");
    ASSERT_TRUE(cover);
    // The two cover pictures sit at different places. In the case cover_lifted the flag is true
    // and x must be 352; with nothing saved it must be 427.
    EXPECT_EQ(cover->x, c.coverOff ? 352 : 427);
    // Drawing the other rooms' state must not give the edge a record of its own.
    EXPECT_FALSE(recordOf("JungleEdge"));
}

// The words are matched exactly, case included: "Open" and "pickedup" in the last row give the
// same picture as no record at all. The cover's shut word is "close" while the lid's is "closed".
// The lambda turns each label into part of the test's name, so labels must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, EdgeRestores,
    ::testing::Values(EdgeCase{"nothing_yet", {}, {}, {}, false, true, false},
                      EdgeCase{"cover_lifted", {{"Cover", "open"}}, {}, {}, true, true, false},
                      EdgeCase{"cover_laid_back", {{"Cover", "close"}}, {}, {}, false, true, false},
                      EdgeCase{"mushroom_taken", {}, {{"Mushroom", "PickedUp"}}, {}, false, false, false},
                      EdgeCase{"lid_open", {}, {}, {{"Lid", "open"}}, false, true, true},
                      EdgeCase{"lid_closed_again", {}, {}, {{"Lid", "closed"}}, false, true, false},
                      EdgeCase{"all_three", {{"Cover", "open"}}, {{"Mushroom", "PickedUp"}}, {{"Lid", "open"}}, true,
                               false, true},
                      EdgeCase{"words_in_another_case", {{"Cover", "Open"}}, {{"Mushroom", "pickedup"}},
                               {{"Lid", "Open"}}, false, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

class Edge : public testing::JunglePlay {};

TEST_F(Edge, ThreePathsLeadOnInEveryStateSilently) {
    const std::pair<const char*, const char*> ways[] = {
        {"hit_Jungle", "JungleTarPit"}, {"hit_JungleStump", "JungleStump"}, {"hit_JungleHole", "JungleHole"}};
    // The helper takes the room's name and enters it itself, which is why no entry comes before
    // it.
    expectSilentWaysOut("JungleEdge", ways);
    // The second pass repeats the same three targets with the cover and the lid open, so neither
    // may change where a path leads or make it speak.
    seedRecord("JungleHole", {{"Cover", "open"}});
    seedRecord("JungleStumpPuzzle", {{"Lid", "open"}});
    expectSilentWaysOut("JungleEdge", ways);
}

TEST_F(Edge, TheBackArrowLeadsToTheBeach) {
    enter("JungleEdge");
    expectBackArrowTo("CoastJungle");
}

TEST_F(Edge, MountainGroundAndForestEachHaveTheirOwnFixedLine) {
    enter("JungleEdge");
    const auto first = linesOf({"hit_mountain", "hit_ground", "hit_forest"});
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    // Asking again must bring the same three lines, so none of these spots cycles through several.
    EXPECT_EQ(linesOf({"hit_mountain", "hit_ground", "hit_forest"}), first);
}

TEST_F(Edge, ATapAboveTheStumpDoesNothing) {
    enter("JungleEdge");
    // The tap goes to a bare point and not to a named area, since the point of the test is that
    // nothing there answers.
    game->tap({50, 100});
    EXPECT_EQ(line(), "");
    EXPECT_EQ(sceneName(), "JungleEdge");
}

TEST_F(Edge, TheCricketsStartAndTheJungleAndTheSurfFadeOut) {
    enter("JungleTarPit");
    // The surf is started by hand so that two beds are playing when the edge is entered, and both
    // have to go.
    ambient().LoadWaves_01(true, 999);
    game->wait(0.3);
    // Without this check the later test for silence could pass merely because the jungle bed had
    // never started.
    ASSERT_TRUE(sounds("ambient", "Jungle_01"));
    tapBack();
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
    // The crickets must be heard 0.3 seconds after the back tap, while the old beds have until 0.7
    // seconds to fade out.
    game->wait(0.4);
    EXPECT_FALSE(sounds("ambient", "Jungle_01"));
    EXPECT_FALSE(sounds("ambient", "Waves_01"));
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(Edge, TheBeachLeadsHere) {
    enter("CoastJungle");
    expectWayOut(at("hit_Jungle"), "JungleEdge");
}

// --- the stump

struct StumpCase {
    const char* what;
    // The mushroom comes from the stump's own record and the ring face from the puzzle's, so each
    // can change without the other.
    Rows stump, puzzle;
    bool mushroom, lidOpen;
};
void PrintTo(const StumpCase& c, std::ostream* os) { *os << c.what; }

class StumpRestores : public testing::JunglePlay, public ::testing::WithParamInterface<StumpCase> {};

TEST_P(StumpRestores, TheMushroomAndTheRingFace) {
    const StumpCase& c = GetParam();
    seedRecord("JungleStump", c.stump);
    seedRecord("JungleStumpPuzzle", c.puzzle);
    enter("JungleStump");
    EXPECT_EQ(shows("mushroom"), c.mushroom);
    EXPECT_EQ(shows("rings_open"), c.lidOpen);
    EXPECT_EQ(shows("rings"), !c.lidOpen);
}

// A lid saved as "closed" must look just like one never touched, which is why the rows nothing_yet
// and lid_closed expect the same flags.
INSTANTIATE_TEST_SUITE_P(Records, StumpRestores,
                         ::testing::Values(StumpCase{"nothing_yet", {}, {}, true, false},
                                           StumpCase{"mushroom_taken", {{"Mushroom", "PickedUp"}}, {}, false, false},
                                           StumpCase{"lid_open", {}, {{"Lid", "open"}}, true, true},
                                           StumpCase{"lid_closed", {}, {{"Lid", "closed"}}, true, false},
                                           StumpCase{"both", {{"Mushroom", "PickedUp"}}, {{"Lid", "open"}}, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

class Stump : public testing::JunglePlay {};

TEST_F(Stump, TheMushroomIsTakenOnceAndTheEdgeThenShowsTheStumpWithoutIt) {
    enter("JungleStump");
    tapOn("hit_Mushroom");
    EXPECT_FALSE(shows("mushroom"));
    EXPECT_EQ(text("Mushroom"), "PickedUp");
    // Taking the mushroom also arms it, with no further tap in the inventory.
    EXPECT_EQ(armedItem(), "item_Mushroom");
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    // The pick-up's close-up and line are cleared first, so that the empty line checked below can
    // only be the answer to the second tap.
    closeCloseUp();
    hushLine();
    tapOn("hit_Mushroom");
    EXPECT_EQ(line(), "");
    // One entry after two taps shows that the second did not add the mushroom again.
    EXPECT_EQ(bag().entries().size(), 1u);
    expectBackArrowTo("JungleEdge");
    game->wait(1.6);
    // This is the edge's own picture of the mushroom, not the stump's, so the pick-up must have
    // reached the saved record that the edge reads.
    EXPECT_FALSE(shows("stump_mushroom"));
}

TEST_F(Stump, TheRingFaceLeadsToThePuzzleOpenOrShut) {
    const std::pair<const char*, const char*> ways[] = {{"hit_StumpRings", "JungleStumpPuzzle"},
                                                         {"hit_RavineCanyon", "RavineFreighter"}};
    expectSilentWaysOut("JungleStump", ways);
    // Even with the puzzle solved and the lid open, the rings still lead to the puzzle room and
    // the ravine path is unchanged.
    seedRecord("JungleStumpPuzzle", {{"WoodCircle", "Attached"}, {"Solved", "Yes"}, {"Lid", "open"}});
    expectSilentWaysOut("JungleStump", ways);
}

TEST_F(Stump, FourLookLines) {
    enter("JungleStump");
    const auto lines = linesOf({"hit_forest", "hit_logHole", "hit_stumpBase", "hit_stumpTop"});
    // A set drops duplicates, so a size of four means that no two of the four spots share a line.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 4u);
}

TEST_F(Stump, TheBirdsOfTheRavineFadeOutAndTheCricketsComeBack) {
    enter("JungleEdge");
    ambient().LoadBirdsOne(true, 999);
    game->wait(0.2);
    ambient().soundManager.stopSound("Crickets_01");  // as the freighter's side leaves it
    // The crickets have to be silent here, or hearing them after the move would not show that the
    // stump starts them.
    ASSERT_FALSE(sounds("ambient", "Crickets_01"));
    tapOn("hit_JungleStump");
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
    game->wait(0.4);
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
}

}  // namespace
}  // namespace vellorin
