// The wall of paintings: the triptych's doors opened and shut over the pictures beside them, the turtle
// picture brought down and its purple page opened over the room (and restored open), the panels' shared
// lines, the first quiet visit's flute, and the turned-down beds.
#include "../RoomFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Reads the wall back through its pictures and live hotspots, and picks tap points clear of
// whatever else could answer there.
class Paintings : public testing::RoomPlay {
protected:
    // FirstTime is set so that the first visit's flute does not start and mix with the sounds and
    // state under test.
    void enterQuietly(Record r = {}) {
        r.emplace_back("FirstTime", "Yes");
        seedRecord("PirateCaptainsPainting", r);
        enter("PirateCaptainsPainting");
    }
    // The page picture sits in a container, and it is the container that fades and is ordered
    // against the back arrow. Null means that no page is on the wall, open or fading.
    vel::DisplayObject* page() { return pictureOf("page") ? pictureOf("page")->parent() : nullptr; }
    // Only one of the two turtle hotspots is live at a time, so the tap follows the picture to
    // where it now hangs.
    void tapTurtle() { tapFirst(live("hit_turtle_up") ? "hit_turtle_up" : "hit_turtle_down", {}); }
    void tapRightPanel() { tapFirst("hit_center_right", {"hit_left", "hit_right", "hit_turtle_up", "hit_turtle_down"}); }
    void tapLeftPanel() { tapFirst("hit_center_left", {"hit_left", "hit_right", "hit_smallPictureLower"}); }
    // An empty result means that the turtle is hidden, as it is behind the shut right door,
    // whether or not it has been brought down.
    std::string turtle() {
        if (shows("turtle_up")) return "up";
        if (shows("turtle_down")) return "down";
        return "";
    }
};

TEST_F(Paintings, TheTurtlesPageIsLegiblyWashedInTheTurtlesColour) {
    const PlanPicture* art = testing::planOf("PirateCaptainsPainting").picture("page");
    ASSERT_TRUE(art);
    // An empty colour would make the last check pass on any text, since find of an empty string
    // succeeds at once.
    ASSERT_FALSE(beastColour("turtle").empty());
    EXPECT_NE(art->text.find("turtle"), std::string::npos);
    EXPECT_NE(art->text.find(beastColour("turtle")), std::string::npos);
}

// left and right are true for an open door. turtle uses the words of turtle(), empty when the
// picture is hidden.
struct WallCase {
    const char* what;
    Record wall;
    bool left, right;
    const char* turtle;
    bool pageOpen;
};
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.what; }

class PaintingsRestore : public Paintings, public ::testing::WithParamInterface<WallCase> {};

TEST_P(PaintingsRestore, FromTheirRecord) {
    const WallCase& c = GetParam();
    enterQuietly(c.wall);
    // The "left" and "right" pictures are the shut doors, so they show exactly when the door is
    // not open.
    EXPECT_EQ(shows("left"), !c.left);
    EXPECT_EQ(shows("right"), !c.right);
    EXPECT_EQ(form("hit_left"), c.left ? "open" : "closed");
    EXPECT_EQ(form("hit_right"), c.right ? "open" : "closed");
    EXPECT_EQ(live("hit_center_left"), c.left);
    EXPECT_EQ(live("hit_center_right"), c.right);
    EXPECT_EQ(turtle(), c.turtle);
    EXPECT_EQ(live("hit_turtle_up"), std::string(c.turtle) == "up");
    EXPECT_EQ(live("hit_turtle_down"), std::string(c.turtle) == "down");
    EXPECT_EQ(page() != nullptr, c.pageOpen);
    EXPECT_EQ(live("hit_openLetter"), c.pageOpen);
    if (c.pageOpen) {
        ASSERT_TRUE(page());
        // A restored page is there at full strength with no fade to wait for. The arrow must lie
        // above it, since the arrow is the way to close it.
        EXPECT_FLOAT_EQ(page()->alpha, 1);
        EXPECT_FALSE(busy());
        ASSERT_TRUE(room());
        EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(page()));
    }
}

// The turtle depends on two keys: Right decides whether it can be seen and TurtleDown where it
// hangs. With TurtleDown "Yes" and Right "Closed" nothing shows, and with Right "Open" alone it is
// "up".
INSTANTIATE_TEST_SUITE_P(
    Records, PaintingsRestore,
    ::testing::Values(WallCase{"untouched", {}, false, false, "", false},
                      WallCase{"left_open", {{"Left", "Open"}}, true, false, "", false},
                      WallCase{"right_open", {{"Right", "Open"}}, false, true, "up", false},
                      WallCase{"turtle_down_behind_the_shut_door", {{"TurtleDown", "Yes"}, {"Right", "Closed"}}, false,
                               false, "", false},
                      WallCase{"turtle_down", {{"TurtleDown", "Yes"}, {"Right", "Open"}}, false, true, "down", false},
                      WallCase{"page_open", {{"TurtleDown", "Yes"}, {"Right", "Open"}, {"Letter", "open"}}, false, true,
                               "down", true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Paintings, TheDoorsOpenAndShutOverThePicturesBesideThem) {
    enterQuietly();
    tapFirst("hit_smallPictureUpper", {"hit_left", "hit_right"});
    const std::string small = line();
    EXPECT_NE(small, "");
    hushLine();
    tapFirst("hit_winterPicture", {"hit_left", "hit_right"});
    const std::string winter = line();
    EXPECT_NE(winter, "");
    hushLine();
    // The point is found while the doors are shut and kept for later. Once the left door swings
    // over it the same point belongs to the door, and the empty line further down shows that the
    // picture did not answer too.
    const vel::Point smallPicture = atFirst("hit_smallPictureUpper", {"hit_left", "hit_right"});

    tapFirst("hit_left", {});
    EXPECT_TRUE(sounds("sfx", "DrawerOpen"));
    EXPECT_FALSE(shows("left"));
    EXPECT_EQ(text("Left"), "Open");
    EXPECT_TRUE(live("hit_center_left"));
    game->tap(smallPicture);  // the open door lies over it: the door shuts
    EXPECT_TRUE(sounds("sfx", "DrawerClose"));
    EXPECT_TRUE(shows("left"));
    EXPECT_EQ(text("Left"), "Closed");
    EXPECT_FALSE(live("hit_center_left"));
    EXPECT_EQ(line(), "");

    tapFirst("hit_right", {"hit_left"});
    EXPECT_EQ(turtle(), "up");
    EXPECT_EQ(text("Right"), "Open");
    game->tap(atFirst("hit_right", {"hit_left", "hit_smallPictureLower", "hit_smallPictureUpper"}));
    EXPECT_EQ(turtle(), "");
    EXPECT_EQ(text("Right"), "Closed");
}

// The first tap only brings the picture down and must not open the page as well. The two door taps
// shut and reopen the right door, and the second visit reads the state back from the record.
TEST_F(Paintings, TheTurtleComesDownOnceAndStaysDownThroughTheDoorsAndVisits) {
    enterQuietly({{"Right", "Open"}});
    tapTurtle();
    EXPECT_TRUE(sounds("sfx", "PageUnroll"));
    EXPECT_EQ(turtle(), "down");
    EXPECT_TRUE(live("hit_turtle_down"));
    EXPECT_FALSE(live("hit_turtle_up"));
    EXPECT_EQ(text("TurtleDown"), "Yes");
    EXPECT_FALSE(page());
    tapFirst("hit_right", {"hit_left"});
    tapFirst("hit_right", {"hit_left"});
    EXPECT_EQ(turtle(), "down");
    game->quit();
    enter("PirateCaptainsPainting");
    EXPECT_EQ(turtle(), "down");
}

// The page has two fades, in and out, each over within 0.55 seconds, and the room is busy during
// both. The Letter key changes at the tap and not when the fade ends, so leaving in the middle
// keeps what the player chose.
TEST_F(Paintings, TheLoweredTurtleOpensItsPageDeafWhileItFadesAndTheArrowClosesItBeforeLeaving) {
    enterQuietly({{"Right", "Open"}, {"TurtleDown", "Yes"}});
    tapTurtle();
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Letter"), "open");
    ASSERT_TRUE(page());
    EXPECT_TRUE(busy());
    // If this tap were kept and acted on later, the page would be closing and hit_openLetter would
    // not be live after the wait.
    tapBack();  // ignored during the fade
    game->wait(0.55);
    EXPECT_FALSE(busy());
    ASSERT_TRUE(live("hit_openLetter"));
    tapFirst("hit_openLetter", {});
    const std::string look = line();
    EXPECT_NE(look.find(beastColour("turtle")), std::string::npos) << look;
    // Beside the page nothing answers, not even the door beneath.
    game->tap({720, 300});
    EXPECT_EQ(text("Right"), "Open");

    // With the page open the arrow closes it and stays in the room. Only the next tap on it, at
    // the end of the test, leads to the cabin.
    tapBack();
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_FALSE(sounds("sfx", "Powm"));
    EXPECT_EQ(text("Letter"), "closed");
    EXPECT_FALSE(live("hit_openLetter"));
    EXPECT_TRUE(busy());
    game->wait(0.55);
    EXPECT_FALSE(page());
    EXPECT_EQ(line(), "");
    EXPECT_EQ(sceneName(), "PirateCaptainsPainting");
    expectBackArrowTo("PirateCaptains");
}

// Play is left 0.1 seconds into the fade, before the page is fully in. On return it must stand
// open at once and still close as usual, with no half-finished fade carried over.
TEST_F(Paintings, APageLeftOpenWhenPlayIsLeftIsOpenOnResumeAtOnce) {
    enterQuietly({{"Right", "Open"}, {"TurtleDown", "Yes"}});
    tapTurtle();
    game->wait(0.1);
    tapMenuButton();  // during the fade-in
    game->wait(4);
    game->quit();
    enter("PirateCaptainsPainting");
    ASSERT_TRUE(page());
    EXPECT_FALSE(busy());
    tapBack();
    game->wait(0.55);
    EXPECT_FALSE(page());
}

// The counter runs 0, 1, 2 and back to 0, and either panel moves it on. Four right taps leave it
// at 1, so left[0] is the left panel's line for 1, left[1] its line for 2, and leftFirst its line
// for 0. After re-entry the taps meet 0, 1, 2, 0: right[0], left[0], right[2], leftFirst.
TEST_F(Paintings, ThePanelsShareOneCounterOfThreeLines) {
    enterQuietly({{"Right", "Open"}, {"Left", "Open"}});
    std::vector<std::string> right, left;
    for (int i = 0; i < 3; ++i) {
        tapRightPanel();
        right.push_back(line());
        hushLine();
    }
    tapRightPanel();
    EXPECT_EQ(line(), right[0]);
    hushLine();
    EXPECT_NE(right[0], right[1]);
    EXPECT_NE(right[1], right[2]);
    for (int i = 0; i < 2; ++i) {  // the counter stands at 1
        tapLeftPanel();
        left.push_back(line());
        hushLine();
    }
    tapLeftPanel();  // 0
    const std::string leftFirst = line();
    hushLine();
    EXPECT_NE(leftFirst, left[0]);
    EXPECT_NE(leftFirst, right[0]);

    game->quit();
    enter("PirateCaptainsPainting");  // the counter starts again at 0: right, left, right
    tapRightPanel();
    EXPECT_EQ(line(), right[0]);
    hushLine();
    tapLeftPanel();
    EXPECT_EQ(line(), left[0]);
    hushLine();
    tapRightPanel();
    EXPECT_EQ(line(), right[2]);
    hushLine();
    tapLeftPanel();
    EXPECT_EQ(line(), leftFirst);
}

TEST_F(Paintings, TheFirstQuietVisitStartsTheFluteAfterAMomentAndASongPlayingDefersIt) {
    seedRecord("PirateCaptains", {{"FirstTime", "Yes"}});
    enter("PirateCaptains");
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    expectWayOut(at("hit_paintings"), "PirateCaptainsPainting");
    game->wait(1);
    // While a song plays the visit does not count as the first: nothing is written, so the flute
    // is still to come on a later, quiet visit.
    EXPECT_FALSE(recordOf("PirateCaptainsPainting"));
    game->quit();

    enter("PirateCaptains");
    game->wait(1.5);
    ASSERT_TRUE(sounding("music").empty());
    tapOn("hit_paintings");
    untilBuilt("pirateCaptainsPainting_bg");
    EXPECT_EQ(text("FirstTime", "PirateCaptainsPainting"), "Yes");
    // The flute starts between 0.25 and 0.35 seconds after the room is built, while FirstTime is
    // written at once. The two waits bracket that moment, so changing the delay means changing
    // both.
    game->wait(0.25);
    EXPECT_FALSE(music().currentSong);
    game->wait(0.1);
    EXPECT_EQ(music().currentSong.value_or(""), "MountainFluteOne");
}

// The way in matters. Entered directly, the ambient sounds stand at their full globalVol. Coming
// from the cabin they are brought down, here to 0.3, half of the 0.6 set on music(). The waits let
// the volume changes finish before they are measured.
TEST_F(Paintings, FromTheCabinTheBedsAreTurnedDownAndResumedHereTheyStartUndimmed) {
    seedRecord("PirateCaptains", {{"FirstTime", "Yes"}});
    seedRecord("PirateCaptainsPainting", {{"FirstTime", "Yes"}});
    enter("PirateCaptainsPainting");
    game->wait(1.5);
    for (const auto& s : game->sounds())
        if (s["player"] == "ambient") { EXPECT_NEAR(s["volume"].get<double>(), ambient().globalVol, 0.01) << s["id"]; }

    music().globalVol = 0.6;
    tapBack();
    game->wait(2);
    expectWayOut(at("hit_paintings"), "PirateCaptainsPainting");
    game->wait(1.8);
    for (const auto& s : game->sounds())
        if (s["player"] == "ambient") { EXPECT_NEAR(s["volume"].get<double>(), 0.3, 0.01) << s["id"]; }
}

}  // namespace
}  // namespace vellorin
