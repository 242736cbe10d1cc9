// The power levers: restored from their record, chosen as a touch begins and moved by where it ends,
// saved at every gesture, the missing lever fitted with the handle, the winning setting with its two
// deaf seconds, the solved panel, the bed and the way back.
#include "../RoomFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/submarine/SubmarinePowerMain.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

std::string lever(int l) { return "pos_0" + std::to_string(l); }

class PowerLevers : public testing::RoomPlay {
protected:
    // A gesture on lever `l`: it begins on the lever and ends `dy` points lower (higher when negative),
    // or over another lever.
    void swipe(int l, float dy) {
        const vel::Point p = at("hit_" + lever(l));
        game->touchBegin(p);
        game->frame();
        game->touchEnd({p.x, p.y + dy});
        game->frame();
    }
    void swipeFromTo(int from, int to) {
        const vel::Point a = at("hit_" + lever(from)), b = at("hit_" + lever(to));
        game->touchBegin(a);
        game->frame();
        game->touchMove(b);
        game->touchEnd(b);
        game->frame();
    }
    // The position lever `l` shows ("" when it has no picture).
    std::string shown(int l) {
        for (int q = 0; q < 3; ++q)
            if (shows(lever(l) + "_0" + std::to_string(q))) return std::to_string(q);
        return "";
    }
    // Swipes lever `l` one place towards position `to` (up is higher).
    void swipeTowards(int l, int to) { swipe(l, std::stoi(shown(l)) < to ? -20 : 20); }
    // Swipes every lever to the winning setting but the one given, which it leaves one short (unless
    // it is missing).
    void almostWin(int lastLever) {
        const auto& win = powerLeverSetting();
        const int w = win[lastLever], shortOf = w == 0 ? 1 : w - 1;
        if (!shown(lastLever).empty())
            while (shown(lastLever) != std::to_string(shortOf)) swipeTowards(lastLever, shortOf);
        for (int l = 0; l < 6; ++l) {
            if (l == lastLever) continue;
            while (shown(l) != std::to_string(win[l])) swipeTowards(l, win[l]);
        }
    }
};

TEST_F(PowerLevers, TheShippedWinningSettingIsDownMiddleUpUpUpDown) {
    EXPECT_EQ(powerLeverSetting(), (std::array<int, 6>{0, 1, 2, 2, 2, 0}));
}

// Each lever's picture draws its handle at the stop of its position, higher the higher the position,
// with the symbol the enclave etches for that position; the lit panel gives each lever the symbol of
// the winning setting's position, and follows another setting.
TEST(PowerLeverArt, EachLeverShowsItsSettingInTheEnclavesSymbolsAndTheLitPanelTheSetting) {
    const MediaPlan& plan = testing::planOf("SubmarinePowerMain");
    for (int l = 0; l < 6; ++l) {
        float above = 1e9f;
        for (int q = 0; q < 3; ++q) {
            SCOPED_TRACE(lever(l) + " at " + std::to_string(q));
            const PlanPicture* pic = plan.picture(lever(l) + "_0" + std::to_string(q));
            ASSERT_TRUE(pic);
            ASSERT_EQ(pic->marks.size(), 1u);
            EXPECT_EQ(pic->marks[0].text, powerLeverSymbol(q));
            EXPECT_LT(pic->marks[0].at.y, above) << "a higher position stands higher";
            above = pic->marks[0].at.y;
        }
    }
    const PlanPicture* lit = plan.picture("submarinePowerMain_bg_lit");
    ASSERT_TRUE(lit);
    ASSERT_EQ(lit->marks.size(), 6u);
    for (int l = 0; l < 6; ++l) {
        EXPECT_TRUE(lit->marks[static_cast<std::size_t>(l)].text.ends_with(powerLeverSymbol(powerLeverSetting()[l]))) << l;
        EXPECT_NE(lit->marks[static_cast<std::size_t>(l)].text.find(std::to_string(l + 1)), std::string::npos) << l;
    }
    ClueOverride<std::array<int, 6>> other(powerLeverSettingTable(), {2, 2, 1, 0, 0, 1});
    const auto marks = SubmarinePowerMain::litMarks();
    EXPECT_TRUE(marks[0].text.ends_with(powerLeverSymbol(2)));
    EXPECT_TRUE(marks[5].text.ends_with(powerLeverSymbol(1)));
}

struct PanelCase {
    const char* what;
    Record panel;
    const char* positions;  // what levers 0 to 5 show, '-' for no picture
    bool lit;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.what; }

class PowerLeversRestore : public PowerLevers, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PowerLeversRestore, FromTheirRecord) {
    const PanelCase& c = GetParam();
    seedRecord("SubmarinePowerMain", c.panel);
    enter("SubmarinePowerMain");
    std::string positions;
    for (int l = 0; l < 6; ++l) positions += shown(l).empty() ? "-" : shown(l);
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(shows("submarinePowerMain_bg_lit"), c.lit);
    EXPECT_EQ(shows("submarinePowerMain_bg"), !c.lit);
    EXPECT_EQ(text("SeenIt"), "Yes");
}

INSTANTIATE_TEST_SUITE_P(
    Records, PowerLeversRestore,
    ::testing::Values(
        PanelCase{"untouched", {}, "1111-1", false},
        PanelCase{"stored_positions", {{"pos_00", "0"}, {"pos_01", "2"}, {"pos_02", "7"}, {"pos_04", "2"}}, "0211-1",
                  false},
        PanelCase{"handle_fitted", {{"Lever", "Attached"}, {"pos_04", "2"}, {"pos_05", "0"}}, "111120", false},
        PanelCase{"solved", {{"Solved", "Yes"}, {"Lever", "Attached"}, {"pos_00", "0"}}, "------", true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PowerLevers, ASwipeMovesTheLeverOnePlaceHoweverShortAndEveryGestureIsSaved) {
    enter("SubmarinePowerMain");
    swipe(0, -1);
    EXPECT_TRUE(sounds("sfx", "DrawSlideOpen"));
    EXPECT_EQ(shown(0), "2");
    EXPECT_EQ(text("pos_00"), "2");
    game->wait(1.5);
    swipe(0, -40);  // already up: nothing, but saved
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(shown(0), "2");
    EXPECT_EQ(text("pos_00"), "2");
    swipe(1, 30);
    EXPECT_TRUE(sounds("sfx", "DrawSlideClosed"));
    EXPECT_EQ(shown(1), "0");
    game->wait(1.5);
    swipe(1, 30);
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(shown(1), "0");
    swipe(3, 0);  // a tap: unchanged, and saved
    EXPECT_EQ(text("pos_03"), "1");
    ASSERT_TRUE(recordOf("SubmarinePowerMain"));
    EXPECT_TRUE(strictEquals(recordOf("SubmarinePowerMain")->at("pos_03"), vel::Value("1")));
}

TEST_F(PowerLevers, AGestureEndingOverAnotherLeverMovesTheOneItBeganOn) {
    enter("SubmarinePowerMain");
    swipeFromTo(3, 0);  // ends higher, over lever 0
    EXPECT_EQ(shown(3), "2");
    EXPECT_EQ(shown(0), "1");
    EXPECT_EQ(text("pos_00"), "");
}

TEST_F(PowerLevers, TheMissingLeverOnlyTakesTheHandleWhichNeitherMovesItNorTriesTheSetting) {
    seedItems({"item_Lever", "item_Shell"});
    enter("SubmarinePowerMain");
    almostWin(4);
    hushLine();
    swipe(4, -30);
    EXPECT_NE(line(), "");
    EXPECT_EQ(shown(4), "");
    EXPECT_EQ(text("pos_04"), "");
    arm("item_Shell");
    hushLine();
    swipe(4, -30);
    EXPECT_NE(line(), "");
    EXPECT_EQ(armedItem(), "item_Shell");
    arm("item_Lever");
    hushLine();
    swipe(4, -30);
    EXPECT_TRUE(sounds("sfx", "GearsThree"));
    EXPECT_EQ(shown(4), "1");
    EXPECT_EQ(text("Lever"), "Attached");
    EXPECT_FALSE(holds("item_Lever"));
    EXPECT_EQ(text("pos_04"), "");
    EXPECT_FALSE(busy());
    EXPECT_EQ(text("Solved"), "");

    ASSERT_NE(powerLeverSetting()[4], 1) << "the handle comes in at the middle: one place short of the setting";
    swipe(4, powerLeverSetting()[4] > 1 ? -30 : 30);  // now it moves: and this completes the setting
    EXPECT_TRUE(sounds("sfx", "PowerUp"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(PowerLevers, TheWinningSwipeRestoresThePowerStaysDeafTwoSecondsThenLeavesForTheLowerLevel) {
    seedRecord("SubmarinePowerMain", {{"Lever", "Attached"}, {"pos_04", "2"}});
    enter("SubmarinePowerMain");
    ambient().LoadCaveDrips(true, 999);
    game->wait(0.3);
    almostWin(5);
    EXPECT_EQ(text("Solved"), "");
    vel::LogCapture log;
    const auto& win = powerLeverSetting();
    swipe(5, win[5] > std::stoi(shown(5)) ? -40 : 40);
    EXPECT_TRUE(sounds("sfx", "PowerUp"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(busy());
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_EQ(text("pos_05"), std::to_string(win[5]));
    swipe(0, win[0] == 2 ? 30 : -30);  // ignored
    tapBack();
    EXPECT_EQ(shown(0), std::to_string(win[0]));
    EXPECT_EQ(sceneName(), "SubmarinePowerMain");
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "CaveDrips"));
    EXPECT_FALSE(shows("submarinePowerMain_bg_lit"));  // the lit panel shows only on later visits
    game->wait(1.35);
    EXPECT_TRUE(sounds("sfx", "EnergyPulse"));
    if (GamePlayHandler::hasScene("SubmarineLowerLevel")) EXPECT_EQ(sceneName(), "SubmarineLowerLevel");
    else EXPECT_TRUE(log.contains("SubmarineLowerLevel"));
}

TEST_F(PowerLevers, TheSolvedPanelDeclinesEveryLeverAndStillLeadsBack) {
    seedRecord("SubmarinePowerMain", {{"Solved", "Yes"}});
    enter("SubmarinePowerMain");
    for (int l = 0; l < 6; ++l) {
        hushLine();
        swipe(l, -30);
        EXPECT_NE(line(), "") << l;
    }
    EXPECT_EQ(text("pos_00"), "");
    expectBackArrowTo("SubmarineLowerLevel");
}

TEST_F(PowerLevers, TheArrowActsAsTheTouchBeginsAndTheDripsPlayOnEveryEntry) {
    enter("SubmarinePowerMain");
    EXPECT_TRUE(sounds("ambient", "CaveDrips"));
    const auto back = game->backButtonPoint();
    ASSERT_TRUE(back);
    vel::LogCapture log;
    game->touchBegin(*back);
    game->frame();
    EXPECT_TRUE(sounds("sfx", "Powm"));
    if (!GamePlayHandler::hasScene("SubmarineLowerLevel")) { EXPECT_TRUE(log.contains("SubmarineLowerLevel")); }
    game->touchEnd(*back);
}

}  // namespace
}  // namespace vellorin
