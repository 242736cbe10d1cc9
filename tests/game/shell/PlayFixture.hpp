#pragma once
// Play on the headless game: a temp data folder, a seeded store, and the room manager started
// directly (the start-up screens and the main menu are skipped).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/Scene.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/PreLoader.hpp"

namespace vellorin::testing {

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("vellorin-play-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dataDir);
        game = std::make_unique<testkit::HeadlessGame>(testkit::Options{dataDir, testkit::defaultMedia(), {800, 512}});
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dataDir);
    }

    // Seeds the game store as a declared game (before launch).
    void seed(const std::string& key, vel::Value v) {
        vel::LocalStore s(dataDir, Save::kGameStore);
        (*s.data())["DeclareSave"] = vel::Value(true);
        (*s.data())[key] = std::move(v);
        s.flush();
    }
    void seedRecord(const std::string& room, std::initializer_list<std::pair<const char*, vel::Value>> kv) {
        auto m = std::make_shared<vel::ValueMap>();
        for (const auto& [k, v] : kv) (*m)[k] = v;
        seed(room, vel::Value(m));
    }

    // Launches and starts play at once, resuming in `room` (or the opening when empty).
    void play(const std::string& room) {
        if (!room.empty()) seed("CurrentRoomClass", vel::Value(room));
        game->launch();
        Game& g = game->game();
        if (g.screenStartUp) g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        if (g.PreLoaderObj) g.removeChild(g.PreLoaderObj.get(), true);
        g.PreLoaderObj.reset();
        g.addGamePlay();
        settle();
    }

    // Enough frames for the heads-up files and the room's own to load (one file a frame).
    void settle(double seconds = 0.6) { game->wait(seconds); }

    GamePlayHandler& manager() { return *game->game().screenGamePlayHandler; }
    Scene* scene() { return game->scene(); }
    std::string sceneName() { return scene() ? scene()->className() : std::string(); }
    vel::Value stored(const std::string& key) { return game->game().SavedGame.game(key); }

    std::filesystem::path dataDir;
    std::unique_ptr<testkit::HeadlessGame> game;
};

}  // namespace vellorin::testing
