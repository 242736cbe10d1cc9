// The green wing: the living metal set on the carved stone, lit or in the dark, the tree growing, the
// blue crystals growing out of the wall once, the crystal taken, the song and the look lines.
#include "ChambersFixture.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Plays the stone's close-up ChamberGreenTree and the chamber ChamberGreen from seeded records,
// and checks pictures, sounds, stored rows and timing. The stone's record links them: Plasma marks
// the metal as set and Solved the tree as grown, and the chamber reads both to draw its small copy
// and to start the growth of the blue crystals, which it then marks in its own record. Light
// decides whether the metal grows into the tree, while the crystals also grow in the dark. Records
// and light have to be seeded before the entry that should show them.
class GreenWing : public testing::ChamberPlay {};

// `tree` is the stone's stored record. The flags after it say which pictures must show, the tube
// and the tree being looked up under the key that suits the light.
struct TreeCase {
    const char* what;
    bool lit;
    Record tree;
    bool tube, treeShown, sparks;
};
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.what; }

class TreeRestores : public GreenWing, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreeRestores, FromItsRecord) {
    const TreeCase& c = GetParam();
    if (c.lit) seedLit(Colour::Green);
    seedRecord("ChamberGreenTree", c.tree);
    enter("ChamberGreenTree");
    EXPECT_EQ(showsKey(c.lit ? "tube_green" : "tube_white"), c.tube);
    EXPECT_EQ(showsKey(c.lit ? "blue_tree_lit" : "blue_tree"), c.treeShown);
    EXPECT_EQ(showsKey("sparks"), c.sparks);
    EXPECT_FALSE(busy());
}

// Metal in the light without Solved is left out, as that state starts the growth on entry and is
// no restore. The two solved cases differ in the sparks alone, which need the light.
INSTANTIATE_TEST_SUITE_P(Records, TreeRestores,
                         ::testing::Values(TreeCase{"bare", true, {}, false, false, false},
                                           TreeCase{"metal_in_the_dark", false, {{"Plasma", "Attached"}}, true, false, false},
                                           TreeCase{"solved_lit", true, {{"Plasma", "Attached"}, {"Solved", "Yes"}}, true, true,
                                                    true},
                                           TreeCase{"solved_dark", false, {{"Plasma", "Attached"}, {"Solved", "Yes"}}, true, true,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(GreenWing, TheMetalSetInTheDarkStaysInItsTube) {
    // The shell is a second item that must stay, so the test sees that setting the metal takes
    // just the metal out of the bag.
    seedItems({"item_Plasma", "item_Shell"});
    enter("ChamberGreenTree");
    arm("item_Plasma");
    tapFirst("hit_tree");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(holds("item_Plasma"));
    EXPECT_TRUE(holds("item_Shell"));
    EXPECT_TRUE(showsKey("tube_white"));
    EXPECT_TRUE(recorded("ChamberGreenTree", "Plasma", "Attached"));
    ASSERT_TRUE(recordOf("ChamberGreenTree"));
    EXPECT_FALSE(recordOf("ChamberGreenTree")->count("Solved"));
    // The creature line in the visit of placing, the pattern line on a later one.
    const std::string creature = "The metal creature is drawn to the stone, but it will not leave its tube.";
    EXPECT_EQ(line(), creature);
    EXPECT_FALSE(busy());
    hushLine();
    EXPECT_EQ(lineOf("hit_tree"), creature);
    enter("ChamberGreenTree");
    EXPECT_EQ(lineOf("hit_tree"), "A tree-like pattern is etched into the stone.");
}

// Counted from the tap on the stone, DeepSpace sounds by 0.2 s, WaterBoil and the sparks have come
// by 1.3 s and OhmTwo by 2.9 s. The room is still there at 6.3 s and gone at 6.6 s, which brackets
// the six and a half seconds.
TEST_F(GreenWing, TheMetalSetInGreenLightGrowsTheTreeAndLeadsBackAfterSixAndAHalfSeconds) {
    seedLit(Colour::Green);
    seedItems({"item_Plasma"});
    enter("ChamberGreenTree");
    arm("item_Plasma");
    // Starts another song first, because DeepSpace must take over from whatever plays, unlike the
    // songs that stay away when one is sounding.
    music().LoadPainPitch(true, 1);
    tapFirst("hit_tree");
    EXPECT_TRUE(recorded("ChamberGreenTree", "Solved", "Yes"));
    EXPECT_TRUE(recorded("ChamberGreenTree", "Plasma", "Attached"));
    EXPECT_TRUE(busy());
    // Falls into the busy time and must be ignored; otherwise the stone would be left long before
    // the 6.3 s check.
    tapBack();
    game->wait(0.2);
    EXPECT_TRUE(sounds("music", "DeepSpace"));  // whatever played
    game->wait(1.1);
    EXPECT_TRUE(sounds("sfx", "WaterBoil"));
    EXPECT_TRUE(showsKey("sparks"));
    game->wait(1.6);
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    game->wait(3.4);
    EXPECT_EQ(sceneName(), "ChamberGreenTree");
    game->wait(0.3);
    EXPECT_EQ(sceneName(), "ChamberGreen");
}

// Here the entry starts the growth, not a tap. The sparks come between 1.9 and 2.1 s, later than
// the 1.3 s allowed after setting the metal by hand, and by 7.4 s the room has led back. Solved is
// stored on arrival, before anything is seen to grow.
TEST_F(GreenWing, MetalLeftInTheDarkGrowsByItselfOnTheFirstLitVisitWithoutMusic) {
    seedLit(Colour::Green);
    seedRecord("ChamberGreenTree", {{"Plasma", "Attached"}});
    walkInto("ChamberGreen", "chamberGreenTree_bg_lit", "hit_tree");
    EXPECT_TRUE(recorded("ChamberGreenTree", "Solved", "Yes"));
    EXPECT_TRUE(busy());
    game->wait(1.9);
    EXPECT_FALSE(showsKey("sparks"));
    game->wait(0.2);
    EXPECT_TRUE(showsKey("sparks"));
    game->wait(5.3);
    EXPECT_EQ(sceneName(), "ChamberGreen");
    EXPECT_FALSE(sounds("music", "DeepSpace"));
}

TEST_F(GreenWing, ASolvedStoneGlowsInTheLightAndIsAnOutlineInTheDark) {
    seedRecord("ChamberGreenTree", {{"Plasma", "Attached"}, {"Solved", "Yes"}});
    seedItems({"item_Shell"});
    enter("ChamberGreenTree");
    arm("item_Shell");
    const std::string dark = lineOf("hit_tree");
    // The stone answers with its line and does not take the shell, which stays armed.
    EXPECT_EQ(armedItem(), "item_Shell");
    seedLit(Colour::Green);
    enter("ChamberGreenTree");
    EXPECT_NE(lineOf("hit_tree"), dark);
}

// `tree` seeds the stone's record and `own` the chamber's: tube and sparks follow from the first,
// the cluster and its crystal from the second.
struct ChamberCase {
    const char* what;
    bool lit;
    Record tree, own;
    bool tube, sparks, cluster, crystal;
};
void PrintTo(const ChamberCase& c, std::ostream* os) { *os << c.what; }

class GreenChamberRestores : public GreenWing, public ::testing::WithParamInterface<ChamberCase> {};

TEST_P(GreenChamberRestores, FromTheStonesRecordAndItsOwn) {
    const ChamberCase& c = GetParam();
    if (c.lit) seedLit(Colour::Green);
    seedRecord("ChamberGreenTree", c.tree);
    seedRecord("ChamberGreen", c.own);
    enter("ChamberGreen");
    EXPECT_EQ(showsKey(c.lit ? "tree_tube_green" : "tree_tube_white"), c.tube);
    EXPECT_EQ(showsKey("tree_sparks"), c.sparks);
    EXPECT_EQ(showsKey(c.lit ? "blue_green" : "blue_white"), c.cluster);
    EXPECT_EQ(showsKey("crystal"), c.crystal);
    EXPECT_FALSE(busy());
}

const Record kSolvedTree = {{"Plasma", "Attached"}, {"Solved", "Yes"}};

// The solved cases also seed Blue as Showing, since a solved stone without it makes the entry grow
// the crystals and turns the room busy. In "crystal_taken" the cluster stays and just the crystal
// is gone.
INSTANTIATE_TEST_SUITE_P(
    Records, GreenChamberRestores,
    ::testing::Values(ChamberCase{"untouched", true, {}, {}, false, false, false, false},
                      ChamberCase{"metal_placed", false, {{"Plasma", "Attached"}}, {}, true, false, false, false},
                      ChamberCase{"grown_lit", true, kSolvedTree, {{"Blue", "Showing"}}, true, true, true, true},
                      ChamberCase{"grown_dark", false, kSolvedTree, {{"Blue", "Showing"}}, true, false, true, true},
                      ChamberCase{"crystal_taken", true, kSolvedTree, {{"Blue", "Showing"}, {"Crystal", "PickedUp"}}, true,
                                  true, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

// No light is seeded, so the growth is shown not to need it. From the entry, the cluster shows by
// 2.1 s, CrystalWave sounds by 4.6 s while the room is still deaf, and by 6.6 s SuccessLow has
// come and taps count again.
TEST_F(GreenWing, TheFirstVisitAfterTheTreeGrowsTheCrystalsOnceWhileDeaf) {
    seedRecord("ChamberGreenTree", kSolvedTree);
    walkInto("Chamber", "chamberGreen_bg", "hit_Green");
    EXPECT_TRUE(recorded("ChamberGreen", "Blue", "Showing"));
    EXPECT_TRUE(busy());
    EXPECT_FALSE(showsKey("blue_white"));
    tapBack();
    game->wait(2.1);
    EXPECT_TRUE(sounds("sfx", "Ohm"));
    EXPECT_TRUE(sounds("sfx", "EnergyPulse"));
    EXPECT_TRUE(showsKey("blue_white"));
    game->wait(2.5);
    EXPECT_TRUE(sounds("sfx", "CrystalWave"));
    EXPECT_TRUE(busy());
    game->wait(2.0);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(sceneName(), "ChamberGreen");
    // A game quit during the growth shows it grown at once.
    game->quit();
    enter("ChamberGreen");
    EXPECT_TRUE(showsKey("blue_white"));
    EXPECT_TRUE(showsKey("crystal"));
    EXPECT_FALSE(busy());
}

TEST_F(GreenWing, TheBlueCrystalIsTakenOnceAndTheWallSaysSoAfterwards) {
    seedRecord("ChamberGreenTree", kSolvedTree);
    seedRecord("ChamberGreen", {{"Blue", "Showing"}});
    enter("ChamberGreen");
    tapFirst("hit_crystals");
    EXPECT_TRUE(sounds("sfx", "CrystalPing"));
    EXPECT_TRUE(holds("item_CrystalBlue"));
    EXPECT_EQ(armedItem(), "item_CrystalBlue");
    EXPECT_FALSE(showsKey("crystal"));
    EXPECT_TRUE(showsKey("blue_white"));
    EXPECT_TRUE(recorded("ChamberGreen", "Crystal", "PickedUp"));
    closeCloseUp();
    hushLine();
    tapFirst("hit_crystals");
    EXPECT_NE(line(), "");
    // Still one entry after the second tap: a crystal handed out again would make it two.
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(GreenWing, BeforeTheTreeTheWallIsSmoothAndTheStoneAlwaysLeadsToItsCloseUp) {
    seedItems({"item_Plasma"});
    enter("ChamberGreen");
    EXPECT_NE(lineOf("hit_crystals"), "");
    // Armed so that the tap could be mistaken for using the metal here; the stone must lead to its
    // close-up all the same, where the metal is set.
    arm("item_Plasma");
    expectWayOut(first("hit_tree"), "ChamberGreenTree");
    EXPECT_FALSE(sounds("sfx", "Powm"));
}

// With one counter for both places the taps run 0, 1, 0, 1: the floor is asked at 0 both times and
// the walls at 1, so each repeats its line. With a counter each, the floor's second tap would be
// at 1 and give its other line.
TEST_F(GreenWing, FloorAndWallsShareOneCounterOfTwo) {
    enter("ChamberGreen");
    const std::string floor0 = lineOf("hit_growth");
    const std::string walls1 = lineOf("hit_room");
    const std::string floor0again = lineOf("hit_growth");
    EXPECT_EQ(floor0, floor0again);
    const std::string walls1again = lineOf("hit_room");
    EXPECT_EQ(walls1, walls1again);
    EXPECT_NE(floor0, walls1);
}

TEST_F(GreenWing, OnlyTheFirstLitVisitWithoutASongStartsSubBop) {
    enter("ChamberGreen");
    // Waits past the 1.6 s by which the song comes on a lit visit. The dark visit must store
    // nothing, or the lit one below would no longer be the first.
    game->wait(2);
    EXPECT_FALSE(recordOf("ChamberGreen"));
    seedLit(Colour::Green);
    walkInto("Chamber", "chamberGreen_bg_lit", "hit_Green");
    EXPECT_TRUE(recorded("ChamberGreen", "FirstTime", "Yes"));
    // Together with the next wait this brackets the song's start: silent at 1.4 s, sounding at 1.6
    // s.
    game->wait(1.4);
    EXPECT_FALSE(sounds("music", "SubBop"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("music", "SubBop"));
}

TEST_F(GreenWing, TheArrowsLeadBack) {
    enter("ChamberGreen");
    expectBackArrowTo("Chamber");
    // Entered afresh instead of walked to, because the arrow before has already led out of the
    // chamber.
    enter("ChamberGreenTree");
    expectBackArrowTo("ChamberGreen");
}

}  // namespace
}  // namespace vellorin
