// The program as a player meets it, on the generated media: launch, the main menu, a new game
// through the opening to the first room, leaving play and resuming, quitting at odd moments, bad
// stores and going to the background.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Image.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/MainMenu.hpp"
#include "screens/Scene.hpp"
#include "screens/sounds/Music.hpp"
#include "support/ScratchFolder.hpp"

namespace vellorin {
namespace {

namespace fs = std::filesystem;

class Flow : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace(testing::ScratchFolder::forTest("flow"));
        data = scratch->path();
        game = std::make_unique<testkit::HeadlessGame>(testkit::Options{data, testkit::defaultMedia(), {800, 512}});
    }
    void TearDown() override {
        game.reset();
        scratch.reset();
    }

    std::string texture(const std::string& objectName) {
        auto* img = dynamic_cast<vel::Image*>(game->find(objectName));
        return img && img->texture() ? img->texture()->name() : std::string();
    }
    std::string scene() { return game->scene() ? game->scene()->className() : std::string(); }
    vel::Value stored(const std::string& key) { return game->game().SavedGame.game(key); }

    // From a fresh launch to the menu page.
    void toMenuPage() {
        game->launch();
        game->wait(8.5);
        ASSERT_TRUE(game->find("MainMenu")) << "no main menu 8.5 s after launch";
        game->tap({400, 256});
        game->wait(8);
    }
    // From the menu page through start to the opening's first page, ready for taps.
    void startNewGame() {
        game->tap({200, 100});
        // 2 s roll, 1 s to black, the loads, 2 s from black, 1 + 2 + 1 s for the screen, 1 s, the page.
        game->wait(12);
        ASSERT_EQ(scene(), "IntroSequence");
    }

    std::optional<testing::ScratchFolder> scratch;
    fs::path data;
    std::unique_ptr<testkit::HeadlessGame> game;
};

TEST_F(Flow, AFreshLaunchShowsThePlateTheLoadBarThenTheTitleAndTheMenuPage) {
    game->launch();
    game->wait(1);
    EXPECT_TRUE(game->find("StartUpScreen"));
    // The bar appears once the plate is in and grows with every sheet the holders load.
    std::set<float> widths;
    for (int i = 0; i < 240; ++i) {
        game->frame();
        if (auto* bar = game->find("LoadBar")) widths.insert(bar->width());
    }
    EXPECT_EQ(*widths.begin(), 10.0f);
    EXPECT_EQ(*widths.rbegin(), 410.0f);
    EXPECT_GE(widths.size(), 10u);
    game->wait(4);
    EXPECT_FALSE(game->find("StartUpScreen"));
    ASSERT_TRUE(game->find("MainMenu"));
    game->tap({400, 256});
    game->wait(8);
    EXPECT_EQ(texture("startButton"), "NewGame");
    ASSERT_FALSE(game->sounds().empty());
    EXPECT_EQ(game->sounds().back()["id"], "MainTheme");
}

TEST_F(Flow, ANewGamePlaysTheOpeningAndDeclaresTheSaveInTheFirstRoom) {
    toMenuPage();
    startNewGame();
    EXPECT_FALSE(game->game().screenGamePlayHandler->InventoryObj);  // no heads-up layers yet
    for (int page = 0; page < 3; ++page) {
        game->tap({400, 256});
        game->wait(1.2);
    }
    EXPECT_EQ(texture("email_text"), "eng_text_03");
    EXPECT_TRUE(vel::strictEquals(stored("DeclareSave"), vel::Value(false)));
    game->tap({400, 256});  // the last page: to the storm
    game->wait(3);
    EXPECT_EQ(scene(), "IntroSequencePartTwo");
    game->wait(14);
    EXPECT_EQ(scene(), "Raft");
    auto& m = *game->game().screenGamePlayHandler;
    EXPECT_TRUE(m.InventoryObj && m.MenuButtonObj && m.ReadOutObj);
    EXPECT_TRUE(vel::strictEquals(stored("DeclareSave"), vel::Value(true)));
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "Raft");
}

TEST_F(Flow, QuittingDuringTheOpeningWipesTheGameAtTheNextLaunch) {
    toMenuPage();
    startNewGame();
    game->tap({400, 256});
    game->wait(1.2);
    game->quit();
    game->launch();
    EXPECT_EQ(game->store(), (nlohmann::json{{"DeclareSave", false}}));
}

TEST_F(Flow, TheMenuButtonLeadsBackToTheMenuAndResumeRebuildsTheRoomUnderAFadeFromBlack) {
    {
        vel::LocalStore s(data, Save::kGameStore);
        (*s.data())["DeclareSave"] = vel::Value(true);
        (*s.data())["CurrentRoomClass"] = vel::Value("RaftBox");
        s.flush();
    }
    toMenuPage();
    EXPECT_EQ(texture("startButton"), "Resume");
    game->tap({200, 100});
    game->wait(1.6);
    ASSERT_EQ(scene(), "RaftBox");
    auto* black = game->game().BlackOutRect.get();
    EXPECT_EQ(black->parent(), game->game().screenGamePlayHandler.get());
    game->wait(1.2);
    EXPECT_EQ(black->parent(), nullptr);
    // The menu button reacts as the finger goes down.
    game->touchBegin({740, 450});
    game->frame();
    game->wait(1.1);
    EXPECT_FALSE(game->game().screenGamePlayHandler);
    ASSERT_TRUE(game->find("MainMenu"));
    game->wait(4.5);
    EXPECT_EQ(texture("startButton"), "Resume");
    game->touchEnd({740, 450});
    game->tap({200, 100});
    game->wait(2.6);
    EXPECT_EQ(scene(), "RaftBox");
}

TEST_F(Flow, AnUnreadableGameStoreIsKeptAsideAndTheGameStartsFresh) {
    const std::string garbage = "{\"DeclareSave\": tru";
    std::ofstream(data / "Vellorin_Save.json") << garbage;
    vel::LogCapture log;
    game->launch();
    EXPECT_EQ(game->store(), (nlohmann::json{{"DeclareSave", false}}));
    EXPECT_TRUE(log.contains("Vellorin_Save"));
    bool kept = false;
    for (const auto& e : fs::directory_iterator(data)) {
        if (!e.path().filename().string().starts_with("Vellorin_Save.json.")) continue;
        std::ifstream in(e.path());
        std::string content((std::istreambuf_iterator<char>(in)), {});
        kept = kept || content == garbage;
    }
    EXPECT_TRUE(kept);
}

TEST_F(Flow, GoingToTheBackgroundStopsTheSongAndComingBackResumesIt) {
    toMenuPage();
    auto& music = *game->game().MusicObj;
    ASSERT_TRUE(music.soundManager.soundIsPlaying("MainTheme"));
    // Coming back without having left changes nothing.
    game->activate();
    EXPECT_TRUE(music.soundManager.soundIsPlaying("MainTheme"));
    game->deactivate();
    EXPECT_FALSE(music.soundManager.soundIsPlaying("MainTheme"));
    game->deactivate();  // a second notice is not listened for
    game->wait(1);
    game->activate();
    EXPECT_TRUE(music.soundManager.soundIsPlaying("MainTheme"));
}

}  // namespace
}  // namespace vellorin
