// The closing sequence: the stars and the growing light, the surface, the crater's pages and questions,
// the title and the credits, and the return to a freshly started main menu with the saved game kept.
#include "ChambersFixture.hpp"
#include "screens/MainMenu.hpp"
#include "screens/hud/Menu.hpp"

namespace vellorin {
namespace {

class Ending : public testing::ChamberPlay {
protected:
    // Through the open portal of the hub, stopping at the frame that builds the stars.
    void throughThePortal() {
        seedFullLight();
        seedRecord("Chamber", {{"Portal", "Open"}});
        enter("Chamber");
        tapFirst("hit_ChamberPrism");
        ASSERT_EQ(sceneName(), "OuttroStars");
        untilBuilt("touchSurface");
    }
    bool headsUp(const char* name) { return game->find(name) != nullptr; }
    std::string fromCrater() { return text("FromCrater", "OuttroStars"); }
    float alphaOf(const std::string& key) { return pictureNamed(key).alpha; }
    // Taps the middle of the text area of the crater.
    void tapText() { game->tap({500, 200}); }
};

TEST_F(Ending, TheFirstVisitOfTheStarsTakesNoTapAndGivesWayToTheSurfaceOutOfTheWhite) {
    throughThePortal();
    EXPECT_FALSE(headsUp("Inventory"));
    EXPECT_TRUE(headsUp("Menu"));
    EXPECT_EQ(fromCrater(), "No");
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "Chamber");
    EXPECT_EQ(stored("CurrentRoomName").asString(), "ChamberObj");
    ASSERT_TRUE(room());
    EXPECT_FALSE(backArrow());
    ASSERT_TRUE(pictureOf("white"));
    EXPECT_FLOAT_EQ(pictureOf("white")->alpha, 1);
    game->wait(2.1);
    EXPECT_LT(pictureOf("white")->alpha, 1);
    game->tap({400, 256});
    game->wait(2.0);
    ASSERT_TRUE(pictureOf("white"));
    EXPECT_FLOAT_EQ(pictureOf("white")->alpha, 0);
    EXPECT_FLOAT_EQ(alphaOf("light"), 1);
    game->tap({400, 256});
    game->wait(4.5);
    ASSERT_TRUE(pictureOf("light"));
    EXPECT_GT(pictureOf("light")->width(), 1700);
    EXPECT_EQ(sceneName(), "OuttroStars");
    game->wait(1.7);  // 10.3 s
    EXPECT_EQ(sceneName(), "OuttroStars");
    game->wait(0.4);
    EXPECT_EQ(sceneName(), "OuttroSurface");
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
}

TEST_F(Ending, TheSurfaceStopsOnlyWhatPlaysAndTheFluteComesFiveSecondsAfterItEvenInTheCrater) {
    seedFullLight();
    seedRecord("Chamber", {{"Portal", "Open"}});
    enter("Chamber");
    ambient().LoadSpaceHumPower(true, 999);  // as the portal's opening left it
    game->wait(0.2);
    ASSERT_TRUE(sounds("ambient", "SpaceHumPower"));
    tapFirst("hit_ChamberPrism");
    untilBuilt("touchSurface");
    EXPECT_TRUE(sounds("ambient", "SpaceHumPower"));  // the portal leaves it on
    game->wait(10.7);
    ASSERT_EQ(sceneName(), "OuttroSurface");
    untilBuilt("outtroSurface_bg");
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_TRUE(sounds("ambient", "WindOne"));
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "Chamber");
    game->wait(1.6);  // the cross-fade is over
    EXPECT_FALSE(sounds("ambient", "SpaceHumPower"));
    game->tap({400, 256});
    EXPECT_EQ(sceneName(), "OuttroCrater");
    game->wait(3.0);
    EXPECT_FALSE(sounds("music", "MountainFluteOne"));
    game->wait(0.4);
    EXPECT_TRUE(sounds("music", "MountainFluteOne"));
    // Every effect is still there for the screens that follow.
    EXPECT_TRUE(game->game().SoundFXObj->soundManager.soundIsAdded("Click"));
    tapText();
    EXPECT_TRUE(sounds("sfx", "Click"));
}

class Crater : public Ending {
protected:
    void enterCrater() {
        enter("OuttroSurface");
        game->tap({400, 256});
        ASSERT_EQ(sceneName(), "OuttroCrater");
        untilBuilt("outtroCrater_bg");
    }
    bool pageShown(const std::string& name) { return pictureOf(name) && pictureOf(name)->alpha == 1; }
};

TEST_F(Crater, ItMarksTheSecondVisitAtOnceAndShowsItsFirstPageAfterThreeSeconds) {
    seedRecord("OuttroStars", {{"FromCrater", "No"}});
    enterCrater();
    EXPECT_EQ(fromCrater(), "Yes");
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "Chamber");
    EXPECT_TRUE(busy());
    game->wait(1.5);
    tapText();
    EXPECT_FALSE(sounds("sfx", "Click"));
    game->wait(1.8);
    EXPECT_TRUE(pageShown("dia_part_00"));
    EXPECT_FALSE(busy());
}

TEST_F(Crater, PagesGoOnByTapsOnTheTextAloneAndThenTheQuestions) {
    enterCrater();
    game->wait(3.3);
    game->tap({100, 100});  // outside the text
    EXPECT_FALSE(sounds("sfx", "Click"));
    EXPECT_TRUE(pageShown("dia_part_00"));
    for (int page = 1; page <= 3; ++page) {
        tapText();
        EXPECT_TRUE(sounds("sfx", "Click"));
        EXPECT_TRUE(busy());
        game->wait(1.0);
        tapText();  // during the change
        game->wait(1.6);
        EXPECT_TRUE(pageShown("dia_part_0" + std::to_string(page))) << page;
        EXPECT_FALSE(pageShown("dia_part_0" + std::to_string(page - 1))) << page;
    }
    tapText();
    game->wait(2.6);
    EXPECT_TRUE(pageShown("page_04"));
    EXPECT_TRUE(live("hit_part_04_yes"));
    hushLine();
    game->tap({500, 200});  // the text area counts no more
    EXPECT_FALSE(busy());
    EXPECT_TRUE(pageShown("page_04"));
}

class CraterAnswers : public Crater, public ::testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(CraterAnswers, TheFirstPicksTheReplyAndEitherSecondLeadsToTheStars) {
    const auto [first, second] = GetParam();
    enterCrater();
    game->wait(3.3);
    for (int i = 0; i < 4; ++i) {
        tapText();
        game->wait(2.6);
    }
    tapFirst(first ? "hit_part_04_yes" : "hit_part_04_no");
    EXPECT_TRUE(sounds("sfx", "Click"));
    EXPECT_FALSE(live("hit_part_04_yes"));
    game->wait(2.6);
    EXPECT_TRUE(pageShown("page_05"));
    ASSERT_TRUE(pictureOf("dia_part_05_1"));
    EXPECT_EQ(pictureOf("dia_part_05_1")->alpha == 1, first);
    ASSERT_TRUE(pictureOf("dia_part_05_0"));
    EXPECT_EQ(pictureOf("dia_part_05_0")->alpha == 1, !first);
    ASSERT_TRUE(pictureOf("dia_part_05_2"));
    EXPECT_FLOAT_EQ(pictureOf("dia_part_05_2")->alpha, 1);
    tapFirst(second ? "hit_part_05_yes" : "hit_part_05_no");
    EXPECT_EQ(sceneName(), "OuttroStars");
    game->wait(0.1);
    EXPECT_TRUE(sounds("music", "LightBeam"));
    ASSERT_TRUE(recordOf("OuttroStars"));
    EXPECT_EQ(recordOf("OuttroStars")->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, CraterAnswers,
                         ::testing::Values(std::pair{true, true}, std::pair{true, false}, std::pair{false, true},
                                           std::pair{false, false}),
                         [](const auto& info) {
                             return std::string(info.param.first ? "yes" : "no") + "_then_" +
                                    (info.param.second ? "yes" : "no");
                         });

// After the crater: the light, the title, the credits and the way out of play, the save kept.
TEST_F(Ending, TheSecondVisitShowsTheTitleAndTheCreditsAndReturnsToAColdMainMenu) {
    seedRecord("OuttroStars", {{"FromCrater", "Yes"}});
    throughThePortal();
    EXPECT_EQ(fromCrater(), "No");
    game->wait(9.45);
    EXPECT_TRUE(headsUp("Menu"));
    game->wait(0.1);
    EXPECT_FALSE(headsUp("Menu"));  // gone at the white peak
    EXPECT_FLOAT_EQ(alphaOf("Title_two"), 1);
    ASSERT_TRUE(pictureOf("light"));
    EXPECT_FALSE(pictureOf("light")->visible);
    game->wait(1.8);
    game->tap({400, 256});  // still deaf
    EXPECT_FLOAT_EQ(alphaOf("Title_two"), 1);
    game->wait(0.3);
    game->wait(0.1);
    EXPECT_TRUE(sounds("music", "JamLoop"));
    EXPECT_FALSE(sounds("music", "LightBeam"));
    game->tap({400, 256});
    game->wait(2.0);
    game->tap({400, 256});  // during the change
    game->wait(2.1);
    EXPECT_FLOAT_EQ(alphaOf("Title_two"), 0);
    EXPECT_FLOAT_EQ(alphaOf("credit"), 1);
    EXPECT_EQ(sceneName(), "OuttroStars");
    game->tap({400, 256});
    game->wait(2.05);
    EXPECT_FLOAT_EQ(alphaOf("credit"), 0);
    EXPECT_TRUE(game->game().BlackOutRect->parent());
    game->wait(2.0);
    EXPECT_FALSE(game->game().screenGamePlayHandler);
    ASSERT_TRUE(game->game().mainMenu());
    EXPECT_FALSE(sounds("music", "JamLoop"));
    EXPECT_FALSE(music().currentSong && *music().currentSong == "JamLoop");
    EXPECT_TRUE(sounding("ambient").empty());
    // The game stays saved, resuming in the hub with its portal open.
    EXPECT_TRUE(stored("DeclareSave").asBool());
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "Chamber");
    EXPECT_TRUE(recorded("ChamberPrism", "White", "Attached"));
    game->wait(3);
    EXPECT_TRUE(game->find("Title_three"));  // the cold way in: the title over black
}

TEST_F(Ending, AGameQuitAfterTheCraterResumesInTheHubAndThePortalGoesStraightToTheTitle) {
    seedFullLight();
    seedRecord("Chamber", {{"Portal", "Open"}});
    enter("OuttroSurface");
    game->tap({400, 256});
    untilBuilt("outtroCrater_bg");
    ASSERT_EQ(fromCrater(), "Yes");
    game->wait(1.5);  // the crater shows: its arrival is in the saved game
    game->quit();
    enter("");  // resumes where the saved game says
    EXPECT_EQ(sceneName(), "Chamber");
    EXPECT_TRUE(headsUp("Inventory"));
    tapFirst("hit_ChamberPrism");
    untilBuilt("touchSurface");
    game->wait(9.6);
    EXPECT_EQ(sceneName(), "OuttroStars");
    EXPECT_FLOAT_EQ(alphaOf("Title_two"), 1);
}

}  // namespace
}  // namespace vellorin
