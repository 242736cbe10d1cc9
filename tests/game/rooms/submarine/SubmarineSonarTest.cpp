// The sonar screen: two discs turning at two and one degrees a frame, stopped and started at a tap
// with the choice kept, at rest on every entry; its beds; and the clue its discs carry for the
// trireme's pointer device.
#include <cmath>
#include <numbers>

#include "SubmarineFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"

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

// At rest each symbol stands where its arm of the pointer device must point, and the art says so.
TEST(SonarClue, EachMarkLiesInItsArmsWindowAndTheDiscsSpellIt) {
    const auto marks = sonarMarks();
    ASSERT_EQ(marks.size(), pointerWindows().size());
    for (std::size_t arm = 0; arm < marks.size(); ++arm) {
        SCOPED_TRACE(marks[arm].body);
        const ArmWindow& w = pointerWindows()[arm];
        const int d = marks[arm].degrees;
        const bool inside = w.from <= w.to ? (d >= w.from && d <= w.to) : (d >= w.from || d <= w.to);
        EXPECT_TRUE(inside) << d;
        EXPECT_EQ(marks[arm].body, pointerArmBodies()[arm]);
        EXPECT_EQ(marks[arm].hour, pointerArmHour(static_cast<int>(arm)));
        const std::string line = std::to_string(marks[arm].hour) + " o'clock";
        for (const char* disc : {"symbols", "constels"}) {
            const std::string& art = testing::planOf("SubmarineSonar").picture(disc)->text;
            EXPECT_NE(art.find(marks[arm].body.substr(1) + ": " + line), std::string::npos) << disc;
        }
    }
    EXPECT_EQ(marks[2].body, "the Sun");
    EXPECT_EQ(marks[2].hour, 4) << "60 degrees to the right of straight down";
    EXPECT_EQ(marks[5].hour, 12) << "straight up";
}

}  // namespace
}  // namespace vellorin
