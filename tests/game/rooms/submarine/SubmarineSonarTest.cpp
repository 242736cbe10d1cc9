// The sonar screen: two discs turning at two and one degrees a frame, stopped and started at a tap
// with the choice kept, at rest on every entry; its beds; and the clue its discs carry for the
// trireme's pointer device.
#include <cmath>
#include <numbers>

#include "SubmarineFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"
#include "screens/ingamescreens/submarine/SubmarineSonar.hpp"

namespace vellorin {
namespace {

constexpr double kDeg = 180 / std::numbers::pi;

class Sonar : public testing::SubmarinePlay {
protected:
    double angle(const char* disc) { return pictureNamed(disc).rotation * kDeg; }
    // How far each disc turns over `frames` frames, in degrees.
    std::pair<double, double> turnOver(int frames) {
        const double s = angle("symbols"), c = angle("constels");
        for (int i = 0; i < frames; ++i) game->frame();
        return {std::remainder(angle("symbols") - s, 360), std::remainder(angle("constels") - c, 360)};
    }
};

TEST_F(Sonar, WithoutARecordTheDiscsTurnAboutTheScreensMiddleTheSymbolsTwiceAsFast) {
    enter("SubmarineSonar");
    ASSERT_TRUE(pictureOf("symbols"));
    const vel::DisplayObject& symbols = *pictureOf("symbols");
    EXPECT_FLOAT_EQ(symbols.x, 280);
    EXPECT_FLOAT_EQ(symbols.y, 255);
    EXPECT_FLOAT_EQ(symbols.pivotX, 255);
    ASSERT_TRUE(room());
    EXPECT_GT(roomView()->childIndex(pictureOf("constels")), roomView()->childIndex(pictureOf("symbols")));
    const auto [s, c] = turnOver(10);
    EXPECT_NEAR(s, 20, 1e-3);
    EXPECT_NEAR(c, 10, 1e-3);
    for (int i = 0; i < 600; ++i) game->frame();
    ASSERT_TRUE(pictureOf("symbols"));
    EXPECT_LE(std::abs(pictureOf("symbols")->rotation), std::numbers::pi_v<float> + 1e-4f) << "kept within a turn";
}

TEST_F(Sonar, EachTapStopsOrStartsThemWithTheSameClickAndIsSavedAtOnce) {
    enter("SubmarineSonar");
    tapOn("hit_sonar");
    EXPECT_TRUE(sounds("sfx", "ClickSciFiThree"));
    EXPECT_EQ(text("Spinning"), "no");
    EXPECT_EQ(turnOver(20), std::make_pair(0.0, 0.0));
    game->wait(1.5);
    tapOn("hit_sonar");
    EXPECT_TRUE(sounds("sfx", "ClickSciFiThree"));
    EXPECT_EQ(text("Spinning"), "yes");
    EXPECT_NEAR(turnOver(5).first, 10, 1e-3);
    tapOn("hit_sonar");
    EXPECT_EQ(text("Spinning"), "no");
}

TEST_F(Sonar, StoppedDiscsComeBackAtRestAndStartFromThere) {
    seedRecord("SubmarineSonar", {{"Spinning", "no"}});
    enter("SubmarineSonar");
    ASSERT_TRUE(pictureOf("symbols"));
    EXPECT_FLOAT_EQ(pictureOf("symbols")->rotation, 0);
    ASSERT_TRUE(pictureOf("constels"));
    EXPECT_FLOAT_EQ(pictureOf("constels")->rotation, 0);
    EXPECT_EQ(turnOver(30), std::make_pair(0.0, 0.0));
    tapOn("hit_sonar");
    EXPECT_EQ(text("Spinning"), "yes");
    EXPECT_NEAR(turnOver(3).second, 3, 1e-3);
}

TEST_F(Sonar, AnyOtherWordKeepsThemTurning) {
    seedRecord("SubmarineSonar", {{"Spinning", "No"}});
    enter("SubmarineSonar");
    EXPECT_NEAR(turnOver(2).first, 4, 1e-3);
}

TEST_F(Sonar, TheRowOfCirclesHasOneLine) {
    enter("SubmarineSonar");
    tapOn("hit_moon");
    const std::string l = line();
    EXPECT_NE(l, "");
    hushLine();
    tapOn("hit_moon");
    EXPECT_EQ(line(), l);
}

TEST_F(Sonar, ResumedHereTheDripsAndTheSonarPlayTogether) {
    enter("SubmarineSonar");
    game->wait(2);
    EXPECT_TRUE(sounds("ambient", "CaveDrips"));
    EXPECT_TRUE(sounds("ambient", "Sonar"));
}

TEST_F(Sonar, FromTheConsoleTheDripsDieAwayAndTheSonarPlaysOn) {
    seedPower(testing::Power::Screens, {{"Power", "On"}});
    enter("SubmarineConsole");
    game->wait(1.6);
    ASSERT_TRUE(sounds("ambient", "CaveDrips"));
    ASSERT_TRUE(sounds("ambient", "Sonar"));
    tapFirst("hit_screens", {});
    untilBuilt("submarineSonar_bg");
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "CaveDrips"));
    EXPECT_TRUE(sounds("ambient", "Sonar"));
}

TEST_F(Sonar, TheBackButtonLeadsToTheConsole) {
    enter("SubmarineSonar");
    expectBackArrowTo("SubmarineConsole");
}

// The clock hour a mark of a disc stands at, at rest: the direction from the disc's middle.
int hourOf(const PlanMark& m) {
    const vel::Point pivot = SubmarineSonar::atHour(12, 0);
    const double a = std::atan2(m.at.y - pivot.y, m.at.x - pivot.x) * kDeg + 90;  // 0 at the top
    const int hour = static_cast<int>(std::lround(std::fmod(a + 360, 360) / 30));
    EXPECT_NEAR(std::fmod(a + 360, 360), hour * 30, 1e-3) << m.text << " stands between two hours";
    return hour == 0 ? 12 : hour;
}

// At rest each symbol stands where its arm of the pointer device must point, and the disc of symbols
// draws its body's name at that hour of the clock face the ring of constellations carries.
TEST(SonarClue, EachMarkLiesInItsArmsWindowAndTheDiscsDrawItAtItsHour) {
    const auto marks = sonarMarks();
    ASSERT_EQ(marks.size(), pointerWindows().size());
    const MediaPlan& plan = testing::planOf("SubmarineSonar");
    const PlanPicture* symbols = plan.picture("symbols");
    const PlanPicture* ring = plan.picture("constels");
    ASSERT_TRUE(symbols && ring);
    ASSERT_EQ(symbols->marks.size(), marks.size());
    for (std::size_t arm = 0; arm < marks.size(); ++arm) {
        SCOPED_TRACE(marks[arm].body);
        const ArmWindow& w = pointerWindows()[arm];
        const int d = marks[arm].degrees;
        const bool inside = w.from <= w.to ? (d >= w.from && d <= w.to) : (d >= w.from || d <= w.to);
        EXPECT_TRUE(inside) << d;
        EXPECT_EQ(marks[arm].body, pointerArmBodies()[arm]);
        EXPECT_EQ(marks[arm].hour, pointerArmHour(static_cast<int>(arm)));
        const PlanMark& drawn = symbols->marks[arm];
        EXPECT_EQ(drawn.text.substr(1), marks[arm].body.substr(1));
        EXPECT_EQ(hourOf(drawn), marks[arm].hour);
    }
    ASSERT_EQ(ring->marks.size(), 12u);
    for (const PlanMark& hour : ring->marks) EXPECT_EQ(std::to_string(hourOf(hour)), hour.text);
    EXPECT_EQ(marks[2].body, "the Sun");
    EXPECT_EQ(marks[2].hour, 4) << "60 degrees to the right of straight down";
    EXPECT_EQ(marks[5].hour, 12) << "straight up";
}

// Both discs turn within the screen's circle, clear of the row of circles beside it, and the row
// shows its circles there, clear of the armed item's box.
TEST(SonarClue, TheDiscsLeaveTheRowOfCirclesClearWhichShowsItsCircles) {
    const MediaPlan& plan = testing::planOf("SubmarineSonar");
    const PlanHotspot* row = plan.hotspot("hit_moon");
    ASSERT_TRUE(row);
    float rowLeft = 800;
    for (const vel::Point q : row->outline) rowLeft = std::min(rowLeft, q.x);
    for (const char* disc : {"symbols", "constels"}) {
        const PlanPicture* p = plan.picture(disc);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->turn.turns) << disc << " is drawn round, so a turn sweeps no corner over the row";
        EXPECT_LT(280 + p->size.x / 2, rowLeft) << disc;
    }
    const PlanPicture* screen = plan.picture("submarineSonar_bg");
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->marks.size(), 5u);
    for (const PlanMark& circle : screen->marks) {
        EXPECT_TRUE(vel::Polygon::contains(row->outline, circle.at));
        EXPECT_LT(circle.at.y + circle.size, 382) << "above the armed item's box";
    }
}

}  // namespace
}  // namespace vellorin
