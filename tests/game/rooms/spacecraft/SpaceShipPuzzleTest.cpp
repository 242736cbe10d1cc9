// The console screen: six coupled discs turned one degree a move round their centres through the
// coupling table, solved at a touch end with all six in their windows (4 s, busy), then the control
// screen's two pages, its three marks and the switch that unlocks the oven.
#include <cmath>
#include <numbers>

#include "CraftPlay.hpp"
#include "screens/ingamescreens/spacecraft/SpaceShipPuzzle.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Shared steps of the console tests. Angles are handled in whole degrees here, while the stored
// record holds radians.
class Screen : public testing::CraftPlay {
protected:
    // Throws when another scene is up, so that a test that has strayed fails with a clear message
    // instead of using a null pointer.
    SpaceShipPuzzle& puzzle() {
        if (auto* p = dynamic_cast<SpaceShipPuzzle*>(room())) return *p;
        throw std::runtime_error("the console screen is not on screen");
    }
    // A snapshot by value, so that a test can keep the angles from before a move and compare them
    // with those after it.
    std::array<int, 6> angles() {
        std::array<int, 6> a{};
        for (std::size_t i = 0; i < 6; ++i) a[i] = puzzle().discAngle(i);
        return a;
    }
    // Circles the finger round the disc's own centre, one degree a move. A negative number turns
    // the disc back.
    void turnDisc(std::size_t disc, int degrees) { circleDisc(craftDiscs()[disc].centre, degrees); }
    // Turns the stored radians back into degrees, for example -π/2 into -90. The checks allow 1e-9
    // for the rounding on the way.
    double storedDegrees(const char* key) {
        return recordNamed("SpaceShipPuzzle")->at(key).asNumber() * 180 / std::numbers::pi;
    }
    // Marks the first visit as done before entering, so the screen opens as on a later visit. A
    // test of the first visit's song has to call enter directly instead.
    void enterQuietly(Record r = {}) {
        game->quit();
        r.emplace_back("FirstTime", "Yes");
        seedRecord("SpaceShipPuzzle", r);
        enter("SpaceShipPuzzle");
    }
    // Builds a record as the screen stores it, in radians under each disc's id: 180 degrees for
    // disc 03 becomes π under "03".
    Record anglesRecord(std::array<int, 6> deg) {
        Record r;
        for (std::size_t i = 0; i < 6; ++i) r.emplace_back(craftDiscs()[i].id, deg[i] * std::numbers::pi / 180);
        return r;
    }
    // Asks for a page that is practically opaque. One that is missing or still fading counts as
    // not shown.
    bool pageShows(const char* name) {
        const vel::DisplayObject* p = game->find(name);
        return p && p->alpha > 0.99f;
    }
    // Opens the control screen directly on the given page, with the puzzle already solved. Marks
    // or the unlock are passed in extra.
    void solvedOn(const char* page, Record extra = {}) {
        extra.emplace_back("Solved", "Yes");
        extra.emplace_back("CurrentPage", page);
        enterQuietly(extra);
    }
};

TEST_F(Screen, AFreshScreenStandsAtItsStartAnglesAndItsFirstTouchEndWritesThem) {
    enter("SpaceShipPuzzle");
    EXPECT_EQ(angles(), (std::array<int, 6>{45, 90, 135, 180, -135, -90}));
    ASSERT_TRUE(pictureOf("disc_04"));
    EXPECT_FLOAT_EQ(pictureOf("disc_04")->rotation, static_cast<float>(-135 * std::numbers::pi / 180));
    ASSERT_TRUE(pictureOf("disc_00"));
    EXPECT_FLOAT_EQ(pictureOf("disc_00")->alpha, 0.7f);
    // The tap turns no disc, but its touch end still writes all the angles, including those never
    // touched.
    game->tap({760, 250});  // beside the dials
    ASSERT_TRUE(recordOf("SpaceShipPuzzle"));
    EXPECT_NEAR(storedDegrees("05"), -90, 1e-9);
    EXPECT_EQ(text("Solved"), "");
    EXPECT_TRUE(sounds("music", "SpeedDial")) << "the first visit's song";
}

// Grabbing each disc and turning it one degree moves its row of the coupling table.
class ScreenCoupling : public Screen, public ::testing::WithParamInterface<int> {};

TEST_P(ScreenCoupling, OneMoveTurnsTheGrabbedDiscsRow) {
    const auto grabbed = static_cast<std::size_t>(GetParam());
    enterQuietly();
    const auto before = angles();
    turnDisc(grabbed, 1);
    const auto after = angles();
    // The difference is wrapped because an angle can cross the half turn: disc 03 going from 180
    // to -179 differs by -359, which wraps to 1.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(wrapDegrees(after[i] - before[i]), discCoupling()[grabbed][i]) << "disc " << i;
    EXPECT_EQ(discCoupling()[grabbed][grabbed], 1);
    // Turning back by one degree must undo the whole row. The comparison is made modulo 360, so
    // that 180 and -180 count as the same position.
    turnDisc(grabbed, -1);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ((angles()[i] - before[i]) % 360, 0) << "disc " << i << " back";
}

// The parameter is the disc's index, 0 to 5, and also gives the test its name, such as disc_03.
INSTANTIATE_TEST_SUITE_P(Discs, ScreenCoupling, ::testing::Range(0, 6),
                         [](const auto& info) { return "disc_0" + std::to_string(info.param); });

TEST_F(Screen, EachMoveIsOneDegreeHoweverFarTheFingerGoes) {
    enterQuietly();
    const vel::Point c = craftDiscs()[0].centre;
    game->touchBegin({c.x + 40, c.y});
    game->frame();
    EXPECT_TRUE(sounds("sfx", "CosmicWindUp"));
    // The finger covers 90 degrees in a single move, and the disc must still go from 45 to 46
    // only.
    game->touchMove({c.x, c.y + 40});  // a quarter turn in one move
    game->frame();
    game->touchMove({c.x, c.y + 40});  // no change: nothing turns
    game->frame();
    game->touchEnd({c.x, c.y + 40});
    game->frame();
    EXPECT_EQ(puzzle().discAngle(0), 46);
    // The winding sound belongs to the touch: it starts with the grab and has stopped once the
    // finger is lifted.
    EXPECT_FALSE(sounds("sfx", "CosmicWindUp"));
}

TEST_F(Screen, ADialTurnedClockwisePastAHalfTurnReadsNegative) {
    enterQuietly();
    turnDisc(3, 1);  // disc 03 starts at 180; its row moves 00 and 02 too
    // One degree past 180 is kept as -179, not 181, and is stored the same way.
    EXPECT_EQ(puzzle().discAngle(3), -179);
    EXPECT_NEAR(storedDegrees("03"), -179, 1e-9);
}

TEST_F(Screen, TheSolutionSetsEachDiscWithoutDisturbingTheOthersAndSolvesAtTheLastTouchEnd) {
    enterQuietly();
    // Each turn is one whole touch. The puzzle must still be unsolved before every turn, the last
    // one included, so only the final touch end solves it.
    for (const DiscTurn& t : discSolution()) {
        EXPECT_EQ(text("Solved"), "");
        turnDisc(static_cast<std::size_t>(t.disc), t.degrees);
    }
    // Discs 02 and 05 end at -5 and 5 because 0 lies outside their windows. The other four end at
    // 0.
    EXPECT_EQ(angles(), (std::array<int, 6>{0, 0, -5, 0, 0, 5}));
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_EQ(text("CurrentPage"), "One");
    EXPECT_NEAR(storedDegrees("02"), -5, 1e-9) << "the angles are written after the test";
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(sounds("sfx", "CosmicProcess"));
    EXPECT_TRUE(busy());
    // Together the waits reach 0.6 s, 3.9 s and 4.2 s after the solving touch. The dials' layer is
    // gone by 3.9 s, while the screen stays busy until 4 s.
    game->wait(0.6);
    EXPECT_TRUE(sounds("music", "XFiles"));
    tapBack();
    EXPECT_EQ(sceneName(), "SpaceShipPuzzle");
    game->wait(3.3);
    EXPECT_TRUE(busy());
    EXPECT_FALSE(game->find("puzzleSprite"));
    game->wait(0.3);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounds("sfx", "ClickSciFiThree"));
    EXPECT_TRUE(pageShows("pageOneSprite"));
    EXPECT_FALSE(pageShows("pageTwoSprite"));
    // The dials' touch spots must go along with their layer, and page one's switch takes over.
    EXPECT_FALSE(live("hit_00"));
    EXPECT_TRUE(live("hit_pageOne_switch"));
}

TEST_F(Screen, DraggingThroughTheSolutionWithinOneTouchDoesNotSolve) {
    // Disc 00 starts at -45, below its window of -6 to 8, while the other five start inside
    // theirs.
    enterQuietly(anglesRecord({-45, 0, -5, 0, 0, 5}));
    const vel::Point c = craftDiscs()[0].centre;
    // A point on a circle of radius 40 round disc 00, at the given angle in degrees.
    auto at = [&](double deg) {
        const double a = deg * std::numbers::pi / 180;
        return vel::Point{c.x + 40 * static_cast<float>(std::cos(a)), c.y + 40 * static_cast<float>(std::sin(a))};
    };
    game->touchBegin(at(0));
    game->frame();
    for (int i = 1; i <= 60; ++i) {
        // Each step moves the finger by half a degree but the disc by a full one, so sixty moves
        // take it from -45 to 15. It crosses its window on the way and is beyond it when the
        // finger lifts, and the windows are tested at that moment.
        game->touchMove(at(0.5 * i));
        game->frame();
    }
    game->touchEnd(at(30));
    game->frame();
    EXPECT_EQ(puzzle().discAngle(0), 15);
    EXPECT_EQ(text("Solved"), "");
}

// Six seeded angles in degrees, discs 00 to 05 in order, and whether a touch end must solve the
// puzzle with them.
struct WindowCase {
    const char* name;
    std::array<int, 6> angles;
    bool solves;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ScreenWindows : public Screen, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ScreenWindows, BothBoundsIncluded) {
    enterQuietly(anglesRecord(GetParam().angles));
    // A tap beside the dials turns nothing, so its touch end tests exactly the seeded angles.
    game->tap({760, 250});
    EXPECT_EQ(text("Solved") == "Yes", GetParam().solves);
}

// The first two rows stand on every bound at once: -6 to 8, -1 to 15, -10 to -2, -5 to 5, -10 to 5
// and 2 to 10 for discs 00 to 05. Each failing row moves one disc outside and keeps the rest
// inside: -7 is one degree below disc 00's window, and 9 is one above it.
INSTANTIATE_TEST_SUITE_P(
    Angles, ScreenWindows,
    ::testing::Values(WindowCase{"all_lowest", {-6, -1, -10, -5, -10, 2}, true},
                      WindowCase{"all_highest", {8, 15, -2, 5, 5, 10}, true},
                      WindowCase{"disc_00_at_minus_5", {-5, 0, -5, 0, 0, 5}, true},
                      WindowCase{"disc_00_at_7", {7, 0, -5, 0, 0, 5}, true},
                      WindowCase{"disc_00_at_minus_7", {-7, 0, -5, 0, 0, 5}, false},
                      WindowCase{"disc_00_at_9", {9, 0, -5, 0, 0, 5}, false},
                      WindowCase{"disc_02_at_0", {0, 0, 0, 0, 0, 5}, false},
                      WindowCase{"disc_05_at_1", {0, 0, -5, 0, 0, 1}, false},
                      WindowCase{"disc_04_at_6", {0, 0, -5, 0, 6, 5}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each dial carries an open circle off its notch, and beneath it on the puzzle's layer a circle for it
// to cover: turned into its window, every dial's open circle lies on its circle (within the window's
// reach of its middle), and outside the window off it; the instruction drawn says so, in the hint's
// words. The circles go with the dials: the solved screen shows none.
TEST_F(Screen, EachDialsOpenCircleCoversItsWindowsCircleExactlyWithinItsWindow) {
    const MediaPlan& plan = testing::planOf("SpaceShipPuzzle");
    EXPECT_TRUE(plan.picture("spaceShipPuzzle_bg")->marks.empty()) << "the painting stays when the dials go";
    const PlanPicture* help = plan.picture("dial_help");
    ASSERT_TRUE(help);
    EXPECT_NE(help->text.find(kDialsGoal), std::string::npos) << help->text;
    EXPECT_EQ(help->text.find("right"), std::string::npos) << "no way of the notch is the answer of every dial";
    struct Set {
        std::array<int, 6> angles;
        bool on;
    };
    // The windows' lower bounds, their upper ones, and each dial four degrees beyond a bound.
    for (const Set& set : {Set{{-6, -1, -10, -5, -10, 2}, true}, Set{{8, 15, -2, 5, 5, 10}, true},
                           Set{{-10, -5, -14, -9, -14, -2}, false}, Set{{12, 19, 2, 9, 9, 14}, false}}) {
        enterQuietly(anglesRecord(set.angles));
        const vel::DisplayObject* layer = game->find("puzzleSprite");
        ASSERT_TRUE(layer);
        for (std::size_t i = 0; i < 6; ++i) {
            const CraftDisc& d = craftDiscs()[i];
            SCOPED_TRACE(d.id);
            const PlanPicture* dial = plan.picture(d.dial);
            ASSERT_TRUE(dial && !dial->marks.empty());
            EXPECT_EQ(dial->marks[0].text, "\u25CB");
            const vel::Point mid{dial->size.x / 2, dial->size.y / 2};
            // The drawn angle comes from atan2, which stays between -180 and 180, so the plan's
            // angle is folded into that range before comparing: 270 would become -90.
            EXPECT_NEAR(std::atan2(dial->marks[0].at.y - mid.y, dial->marks[0].at.x - mid.x) * 180 / std::numbers::pi,
                        std::remainder(dial->turn.markDeg, 360), 1e-3)
                << "the open circle stands off the notch";
            // The conversion to global coordinates carries the dial's current turn, so this is
            // where the circle is seen after the seeded angle.
            const vel::Point open = pictureNamed("disc_0" + std::to_string(i)).localToGlobal(dial->marks[0].at);
            const std::string windowKey = "dial_window_0" + std::to_string(i);
            const PlanPicture* window = plan.picture(windowKey);
            ASSERT_TRUE(window && window->marks.size() == 1);
            const vel::DisplayObject& shown = pictureNamed(windowKey);
            EXPECT_EQ(shown.parent(), layer) << "the window's circle lies on the dials' layer";
            const vel::Point target = shown.localToGlobal(window->marks[0].at);
            const float radius = std::hypot(target.x - d.centre.x, target.y - d.centre.y);
            // Half the window's width as an arc at the circle's distance: disc 00's 14 degrees
            // give 7 to either side, about 0.122 of the radius. The straight distance measured
            // below is never longer than its arc, so a dial exactly on a bound still passes.
            const float reach = radius * static_cast<float>((d.to - d.from) / 2.0 * std::numbers::pi / 180);
            const float off = std::hypot(open.x - target.x, open.y - target.y);
            // Half a unit is allowed for rounding inside the window. Outside it the circles must
            // be at least two units beyond reach, so that the miss can be seen.
            if (set.on) EXPECT_LE(off, reach + 0.5f);
            else EXPECT_GT(off, reach + 2);
        }
    }
    solvedOn("One");
    for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(pictureOf("dial_window_0" + std::to_string(i)));
}

TEST_F(Screen, ThePagesChangeAtTheTabWithTwoDeafSeconds) {
    solvedOn("One");
    EXPECT_TRUE(pageShows("pageOneSprite"));
    tapOn("hit_ChangePage");
    EXPECT_TRUE(sounds("sfx", "ClickSciFiTwo"));
    // The new page is recorded at the tap, before the two seconds of changing have passed.
    EXPECT_EQ(text("CurrentPage"), "Two");
    EXPECT_TRUE(busy());
    game->wait(1.9);
    EXPECT_TRUE(busy());
    game->wait(0.2);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(pageShows("pageTwoSprite"));
    EXPECT_FALSE(pageShows("pageOneSprite"));
    // The touch spots change with the pages: a page that is not shown must not answer.
    EXPECT_TRUE(live("hit_pageTwo_one"));
    EXPECT_FALSE(live("hit_pageOne_switch"));
    tapOn("hit_ChangePage");
    game->wait(2.1);
    EXPECT_EQ(text("CurrentPage"), "One");
    EXPECT_TRUE(pageShows("pageOneSprite"));
}

TEST_F(Screen, TheMarksToggleAndTheSwitchWantsAllThree) {
    solvedOn("Two");
    EXPECT_TRUE(pageShows("pageTwoSprite"));
    const char* marks[] = {"hit_pageTwo_one", "hit_pageTwo_two", "hit_pageTwo_three"};
    const char* keys[] = {"pageTwoA", "pageTwoB", "pageTwoC"};
    tapOn(marks[0]);
    EXPECT_TRUE(sounds("sfx", "ClickSciFi"));
    EXPECT_EQ(text(keys[0]), "yes");
    EXPECT_TRUE(shows("mark_A"));
    // A second tap writes "no" instead of removing the key, which leaves A off while B and C go on
    // below.
    tapOn(marks[0]);
    EXPECT_EQ(text(keys[0]), "no");
    tapOn(marks[1]);
    tapOn(marks[2]);
    hushLine();
    tapOn("hit_ship");
    EXPECT_NE(line(), "");
    // The switch is on page one and the marks are on page two, so each attempt needs a page change
    // and its wait.
    tapOn("hit_ChangePage");
    game->wait(2.1);
    hushLine();
    // Two marks of three are on. The refusal must leave Unlocked unwritten.
    tapOn("hit_pageOne_switch");
    EXPECT_TRUE(sounds("sfx", "ErrorTwo"));
    EXPECT_NE(line(), "");
    EXPECT_EQ(text("Unlocked"), "");
    hushLine();
    tapOn("hit_oven");
    EXPECT_NE(line(), "");

    tapOn("hit_ChangePage");
    game->wait(2.1);
    tapOn(marks[0]);
    tapOn("hit_ChangePage");
    game->wait(2.1);
    tapOn("hit_pageOne_switch");
    // The unlock is recorded at the tap. The screen then stays for two seconds, deaf to the back
    // button, before it leaves for the craft's inside by itself.
    EXPECT_EQ(text("Unlocked"), "Yes");
    EXPECT_TRUE(shows("switch_closed"));
    EXPECT_TRUE(busy());
    tapBack();
    EXPECT_EQ(sceneName(), "SpaceShipPuzzle");
    game->wait(1.9);
    EXPECT_EQ(sceneName(), "SpaceShipPuzzle");
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "CosmicWaffle"));
    EXPECT_EQ(sceneName(), "SpaceShipInterior");
    // The snapshot of the old screen is still there, so the change is a cross-fade in progress.
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
}

TEST_F(Screen, AfterTheUnlockTheMarksStillToggleAndTheSwitchOnlySpeaks) {
    solvedOn("One", {{"Unlocked", "Yes"}, {"pageTwoA", "yes"}, {"pageTwoB", "yes"}, {"pageTwoC", "yes"}});
    EXPECT_TRUE(shows("switch_closed"));
    std::string before;
    tapOn("hit_oven");
    before = line();
    hushLine();
    tapOn("hit_pageOne_switch");
    EXPECT_NE(line(), "");
    EXPECT_FALSE(busy());
    tapOn("hit_ChangePage");
    game->wait(2.1);
    tapOn("hit_pageTwo_two");
    EXPECT_EQ(text("pageTwoB"), "no");
    // The unlock stands on its own once written: clearing a mark afterwards does not take it back.
    EXPECT_EQ(text("Unlocked"), "Yes");
}

TEST_F(Screen, AResumedScreenOpensOnItsStoredPageWithTheMarksAsStored) {
    solvedOn("Two", {{"pageTwoA", "yes"}, {"pageTwoC", "no"}});
    EXPECT_TRUE(pageShows("pageTwoSprite"));
    EXPECT_FALSE(pageShows("pageOneSprite"));
    const auto* markA = dynamic_cast<vel::Image*>(pictureOf("mark_A"));
    ASSERT_TRUE(markA);
    // The texture carries the mark's state: yellow for "yes" and red for "no".
    EXPECT_EQ(markA->texture(), game->game().assets->getTexture("yellow_Mark"));
    EXPECT_EQ(dynamic_cast<vel::Image*>(pictureOf("mark_C"))->texture(), game->game().assets->getTexture("red_Mark"));
    EXPECT_FALSE(busy());

    // A stored page that is neither One nor Two opens page two.
    solvedOn("Nonsense");
    EXPECT_TRUE(pageShows("pageTwoSprite"));
}

TEST_F(Screen, AGameQuitDuringTheSolvingOpensOnPageOne) {
    enterQuietly(anglesRecord({0, 0, -5, 0, 0, 4}));
    game->tap({760, 250});  // disc 05 at 4: already in its window
    ASSERT_EQ(text("Solved"), "Yes");
    // The quit comes 1.5 s into the 4 s of solving. Solved and the page were written at the touch
    // end, so the next entry skips the dials and the rest of the wait.
    game->wait(1.5);
    game->quit();
    enter("SpaceShipPuzzle");
    EXPECT_TRUE(pageShows("pageOneSprite"));
    EXPECT_FALSE(game->find("puzzleSprite"));
}

TEST_F(Screen, TheBackButtonLeadsToTheConsoleWhenTheTouchBegins) {
    enterQuietly();
    const auto p = game->backButtonPoint();
    ASSERT_TRUE(p);
    game->touchBegin(*p);
    // The scene has changed before the finger lifts. The touch then ends on the console, which
    // closes the gesture for the test.
    game->frame();
    EXPECT_TRUE(sounds("sfx", "Powm"));
    EXPECT_EQ(sceneName(), "SpaceShipConsole");
    game->touchEnd(*p);
    game->frame();
}

TEST_F(Screen, TheRingsAndDeepDiscsTurnEveryFrame) {
    enterQuietly();
    ASSERT_TRUE(pictureOf("textdisc_00"));
    ASSERT_TRUE(pictureOf("deep_02"));
    const float ring = pictureOf("textdisc_00")->rotation, deep = pictureOf("deep_02")->rotation;
    game->wait(0.5);
    EXPECT_NE(pictureOf("textdisc_00")->rotation, ring);
    EXPECT_NE(pictureOf("deep_02")->rotation, deep);
    // The decoration turns with time alone, so waiting must not shift the puzzle's own angles.
    EXPECT_EQ(angles()[0], 45) << "the dials themselves stand still";
}

}  // namespace
}  // namespace vellorin
