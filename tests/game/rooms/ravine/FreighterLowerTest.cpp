// The lower deck: the ladder set up below the ledge (from its foot or from the ledge), climbed and
// taken back; the drum's cap and the cut hull drawn from their rooms, the wall spot's target following
// the same word; overlaps in the room's order; the way up by a black cut; the song and the beds.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Adds nothing to RavinePlay. It gives the plain tests their suite name and is the common base of
// the parameterised suites below.
class LowerDeck : public testing::RavinePlay {};

// One stored state of the three rooms concerned and what the lower deck must draw from it. The
// opening flag is used twice: for the wall_open picture and for the scene behind the wall spot.
struct LowerCase {
    const char* what;
    Record own, oil, wall;
    bool ladder, cap, opening;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const LowerCase& c, std::ostream* os) { *os << c.what; }

class LowerRestores : public LowerDeck, public ::testing::WithParamInterface<LowerCase> {};

TEST_P(LowerRestores, FromItsOwnRecordTheDrumsAndTheWalls) {
    const LowerCase& c = GetParam();
    // The three records are seeded before the room is entered, because the pictures are read right
    // after entry with no tap in between.
    seedRecord("FreighterLower", c.own);
    seedRecord("FreighterOil", c.oil);
    seedRecord("FreighterWall", c.wall);
    enter("FreighterLower");
    EXPECT_EQ(shows("ladder"), c.ladder);
    EXPECT_EQ(shows("oil_cap"), c.cap);
    EXPECT_EQ(shows("wall_open"), c.opening);
    ASSERT_TRUE(room());
    // backArrow() may give null, so it is tested before parent(). The check passes both without an
    // arrow and with one that is attached to nothing.
    EXPECT_FALSE(backArrow() && backArrow()->parent());
    // The target must agree with the picture: where wall_open shows, the spot leads on to
    // RavineCanyonRear, otherwise to the wall's close-up.
    expectWayOut(at("hit_FreighterWall"), c.opening ? "RavineCanyonRear" : "FreighterWall");
}

// The last two cases differ by one word. BlowTorch "Used" alone leaves the wall standing, and
// adding Door "open" draws the opening and changes the target. The ladder shows for "Attached" but
// not for "PickedUp", so the mere presence of the key is not enough.
INSTANTIATE_TEST_SUITE_P(
    Records, LowerRestores,
    ::testing::Values(LowerCase{"nothing", {}, {}, {}, false, false, false},
                      LowerCase{"ladder_up", {{"Ladder", "Attached"}}, {}, {}, true, false, false},
                      LowerCase{"ladder_taken_back", {{"Ladder", "PickedUp"}}, {}, {}, false, false, false},
                      LowerCase{"cap_off", {}, {{"Cap", "off"}}, {}, false, true, false},
                      LowerCase{"wall_cut_but_standing", {}, {}, {{"BlowTorch", "Used"}}, false, false, false},
                      LowerCase{"wall_open", {}, {}, {{"BlowTorch", "Used"}, {"Door", "open"}}, false, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

// The parameter is the name of the hotspot that is tapped with the ladder armed.
class LadderSpots : public LowerDeck, public ::testing::WithParamInterface<const char*> {};

// Set up from either spot, it is climbed with the next tap on the ledge.
TEST_P(LadderSpots, SetUpTheArmedLadderWithoutClimbing) {
    seedItems({"item_Ladder"});
    enter("FreighterLower");
    arm("item_Ladder");
    tapOn(GetParam());
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(holds("item_Ladder"));
    EXPECT_TRUE(armedItem().empty());
    EXPECT_TRUE(shows("ladder"));
    EXPECT_EQ(text("Ladder"), "Attached");
    // The tap on the ledge that sets the ladder up must not also climb it, so the scene is still
    // the lower deck.
    EXPECT_EQ(sceneName(), "FreighterLower");
    game->wait(1);
    expectWayOut(at("hit_Oil"), "FreighterOil");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
}

// substr(4) drops the "hit_" prefix, so the two tests are named Ladder and Oil.
INSTANTIATE_TEST_SUITE_P(Spots, LadderSpots, ::testing::Values("hit_Ladder", "hit_Oil"),
                         [](const auto& info) { return std::string(info.param).substr(4); });

TEST_F(LowerDeck, TheStandingLadderIsTakenBackArmedAndTheLedgeIsThenTooHigh) {
    seedRecord("FreighterLower", {{"Ladder", "Attached"}});
    seedItems({"item_Glass"});
    enter("FreighterLower");
    // Another item is armed first, so the later check on armedItem() shows that taking the ladder
    // back replaces the armed item.
    arm("item_Glass");
    tapOn("hit_Ladder");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("ladder"));
    EXPECT_EQ(text("Ladder"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Ladder");
    closeCloseUp();
    // With the ladder still armed, a tap on the ledge would set it up again. Arming the glass
    // makes the tap test the bare ledge.
    arm("item_Glass");
    // Clears the narration first, so the line found below can only come from the tap on the ledge.
    hushLine();
    tapOn("hit_Oil");
    EXPECT_FALSE(line().empty());
    EXPECT_EQ(sceneName(), "FreighterLower");
    EXPECT_FALSE(shows("ladder"));
}

TEST_F(LowerDeck, WithoutTheLadderItsFootIsSilentAndTheLedgeTooHigh) {
    seedItems({"item_Glass"});
    enter("FreighterLower");
    arm("item_Glass");
    tapOn("hit_Ladder");
    EXPECT_TRUE(line().empty());
    EXPECT_FALSE(sounds("sfx", "Thump"));
    // The record exists although the ladder was not touched, since a silent first visit stores
    // FirstTime. The assertion also guards the dereference below, which checks that the silent tap
    // wrote no Ladder word.
    ASSERT_TRUE(recordOf("FreighterLower"));
    EXPECT_FALSE(recordOf("FreighterLower")->count("Ladder"));
    tapOn("hit_Oil");
    EXPECT_FALSE(line().empty());
    // The refusal leaves the armed item armed.
    EXPECT_EQ(armedItem(), "item_Glass");
}

// A point that lies in two hotspots at once, and the name of the one that must answer.
struct Overlap {
    const char* what;
    vel::Point p;
    const char* wins;
};
void PrintTo(const Overlap& c, std::ostream* os) { *os << c.what; }

class LowerOverlaps : public LowerDeck, public ::testing::WithParamInterface<Overlap> {};

TEST_P(LowerOverlaps, AreWonByTheEarlierTest) {
    // The standing ladder gives two of the candidates an effect that can be told apart: its foot
    // is taken back and the ledge is climbed.
    seedRecord("FreighterLower", {{"Ladder", "Attached"}});
    enter("FreighterLower");
    int inside = 0;
    ASSERT_TRUE(room());
    // Each containsGlobal result adds 0 or 1, so inside counts the live outlines under the point.
    // It must be exactly 2: if an outline moved away, the tap would no longer test an overlap, and
    // the case stops here instead of passing for the wrong reason.
    for (const auto& h : liveOutlines()) inside += h.shape->containsGlobal(GetParam().p);
    ASSERT_EQ(inside, 2);
    game->tap(GetParam().p);
    // Copied to a std::string so that the comparisons below compare text and not pointers.
    const std::string wins = GetParam().wins;
    // The winner is told from its effect: a new scene for the way up and the ledge, a changed
    // record for the ladder's foot.
    if (wins == "hit_RavineFreighterDeck") EXPECT_EQ(sceneName(), "RavineFreighterHatch");
    else if (wins == "hit_Ladder") EXPECT_EQ(text("Ladder", "FreighterLower"), "PickedUp");
    else EXPECT_EQ(sceneName(), "FreighterOil");
}

INSTANTIATE_TEST_SUITE_P(Points, LowerOverlaps,
                         ::testing::Values(Overlap{"way_up_over_the_tanks", {170, 125}, "hit_RavineFreighterDeck"},
                                           Overlap{"ladder_foot_over_the_generator", {600, 440}, "hit_Ladder"},
                                           Overlap{"ledge_over_the_ceiling", {620, 70}, "hit_Oil"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LowerDeck, TheLooksEachHaveTheirLine) {
    enter("FreighterLower");
    const auto lines = linesOf({"hit_engine", "hit_thing", "hit_roof", "hit_tanks"});
    expectDistinct(lines);
}

TEST_F(LowerDeck, TheWayUpIsABlackCutToTheHatchWithMetalSteps) {
    enter("FreighterLower");
    tapOn("hit_RavineFreighterDeck");
    EXPECT_TRUE(sounds("sfx", "MetalSteps"));
    EXPECT_EQ(sceneName(), "RavineFreighterHatch");
    // A cross-fade would leave its snapshot in the scene, so its absence tells the cut from a
    // fade.
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    // After 1.1 s the black rectangle must be detached from the display tree, not just
    // transparent.
    game->wait(1.1);
    EXPECT_FALSE(manager().BlackOutRect->parent());
}

TEST_F(LowerDeck, TheFirstSilentVisitStartsDoomOnceAndOverASongNothingIsWritten) {
    enter("FreighterLower");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_EQ(music().currentSong.value_or(""), "Doom");
    EXPECT_EQ(passesOf("Doom"), 1);
    // The second half needs a game without the FirstTime word and without the song started above.
    freshGame();
    enter("FreighterWall");
    // The song is started in the neighbouring room, so it is already playing when the lower deck
    // is entered. That visit must store nothing, which leaves the first-visit song for a later
    // silent entry.
    music().LoadPainPitch(true, 1);
    game->wait(0.2);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "FreighterLower");
    EXPECT_FALSE(recordOf("FreighterLower"));
    EXPECT_FALSE(sounds("music", "Doom"));
}

TEST_F(LowerDeck, TheBirdsFadeAndTheGroanStillPlayingFromTheHatchIsNotRestarted) {
    seedRecord("RavineFreighterHatch", {{"Hatch", "Unlocked"}, {"Lid", "open"}});
    enter("RavineFreighterHatch");
    ambient().LoadShipGroansOne(true, 1);
    game->wait(0.5);
    // The birds must be heard before leaving, or their absence afterwards would prove nothing.
    ASSERT_TRUE(sounds("ambient", "BirdsOne"));
    const double before = positionOf("ambient", "ShipGroansOne");
    ASSERT_GT(before, 0);
    tapOn("hit_lowerlevel");
    game->wait(1.2);
    ASSERT_EQ(sceneName(), "FreighterLower");
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    // The bed has to advance by more than 1000 during the 1.2 s wait. If the position stood near
    // 500 before the tap, a bed restarted on the way could reach about 1200 and would miss the
    // required 1500.
    EXPECT_GT(positionOf("ambient", "ShipGroansOne"), before + 1000);
}

}  // namespace
}  // namespace vellorin
