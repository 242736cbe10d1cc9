#pragma once
// Play on the headless game: a temp data folder, a seeded store, and the room manager started
// directly (the start-up screens and the main menu are skipped).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/PreLoader.hpp"
#include "screens/Scene.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "support/ScratchFolder.hpp"

namespace vellorin::testing {

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace(ScratchFolder::forTest("play"));
        dataDir = scratch->path();
        game = std::make_unique<testkit::HeadlessGame>(testkit::Options{dataDir, mediaFolder(), {800, 512}, nullptr});
    }
    // The media folder the game reads.
    virtual std::filesystem::path mediaFolder() { return testkit::defaultMedia(); }
    void TearDown() override {
        game.reset();
        scratch.reset();
    }

    // Seeds the game store as a declared game for the next launch (a running game is quit first, as
    // the next launch would quit it).
    void seed(const std::string& key, vel::Value v) {
        if (game->running()) game->quit();
        ASSERT_TRUE(game->seed(key, std::move(v))) << key;
    }
    void seedRecord(const std::string& room, std::initializer_list<std::pair<const char*, vel::Value>> kv) {
        auto m = std::make_shared<vel::ValueMap>();
        for (const auto& [k, v] : kv) (*m)[k] = v;
        seed(room, vel::Value(m));
    }
    // Seeds the record of `room` from the rows of a table (before launch); no rows, no record.
    template <class V>
    void seedRecord(const std::string& room, const std::vector<std::pair<const char*, V>>& rows) {
        if (rows.empty()) return;
        auto m = std::make_shared<vel::ValueMap>();
        for (const auto& [k, v] : rows) (*m)[k] = vel::Value(v);
        seed(room, vel::Value(m));
    }

    // Launches and starts play at once, resuming in `room` (or the opening when empty). A game still
    // running is quit first, so that the room can be seeded.
    void play(const std::string& room) {
        game->quit();
        if (!room.empty()) seed("CurrentRoomClass", vel::Value(room));
        startPlay();
        settle();
    }
    // Launches and puts the room manager up straight away, without the start-up screens (with
    // `preloadSheets`, after the preloader's chain has loaded the holders' sheets, as the start-up does).
    void startPlay() {
        game->launch();
        Game& g = game->game();
        if (g.screenStartUp) g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        if (g.PreLoaderObj) g.removeChild(g.PreLoaderObj.get(), true);
        g.PreLoaderObj.reset();
        if (preloadSheets) preloadHolderSheets();
        g.addGamePlay();
    }
    // Runs the preloader's chain to its end, as the start-up load bar does, so that the preload
    // holders hold their sheets; then takes the bar away.
    void preloadHolderSheets() {
        Game& g = game->game();
        g.addPreLoader();
        for (int i = 0; i < 600 && !g.ChamberBlueNautilusImages; ++i) game->frame();
        ASSERT_TRUE(g.ChamberBlueNautilusImages) << "the preloader did not finish";
        g.removeChild(g.PreLoaderObj.get(), true);
        g.PreLoaderObj.reset();
    }

    // Enough frames for the heads-up files and the room's own to load (one file a frame).
    void settle(double seconds = 0.6) { game->wait(seconds); }

    GamePlayHandler& manager() { return *game->game().screenGamePlayHandler; }
    Scene* scene() { return game->scene(); }
    std::string sceneName() { return scene() ? scene()->className() : std::string(); }
    vel::Value stored(const std::string& key) { return game->game().SavedGame.game(key); }

    // How many effect files the game loads, one a frame.
    static constexpr int kEffectFiles = 0
#define VELLORIN_PLAY_COUNT_EFFECT(id, folder, file) +1
        VELLORIN_SOUND_FX(VELLORIN_PLAY_COUNT_EFFECT, VELLORIN_PLAY_COUNT_EFFECT);
#undef VELLORIN_PLAY_COUNT_EFFECT
    // Once the effect files are in, gives every effect a silent stand-in `ms` long, so a play shows
    // among the sounds whatever the media folder holds.
    void standInEffects(double ms = 50.0) {
        game->wait(kEffectFiles / 60.0 + 0.1);
        SoundManager& fx = game->game().SoundFXObj->soundManager;
#define VELLORIN_PLAY_STAND_IN(id, folder, file) fx.addSound(#id, std::make_shared<vel::audio::Sound>(#id, ms));
        VELLORIN_SOUND_FX(VELLORIN_PLAY_STAND_IN, VELLORIN_PLAY_STAND_IN)
#undef VELLORIN_PLAY_STAND_IN
    }

    Inventory& bag() { return *manager().InventoryObj; }
    // Puts away the close-up that a pick-up opens over the room (once it has faded in).
    void closeCloseUp() {
        game->wait(Inventory::kFade + 0.1);
        if (bag().closeUpOpen()) bag().ToggleCloseUp();
        game->wait(Inventory::kFade + 0.1);
        ASSERT_FALSE(bag().closeUpOpen());
    }
    // The line the narration bar shows, "" while it is hidden.
    std::string line();

    // The state of the plan whose outline the live hotspot `name` has; none when it is not live.
    std::optional<std::string> form(const std::string& name);

    // The display object named `name` at or below `o`.
    static vel::DisplayObject* findIn(vel::DisplayObject* o, const std::string& name) {
        if (o->name == name) return o;
        if (auto* c = dynamic_cast<vel::Container*>(o))
            for (const auto& ch : c->children())
                if (auto* f = findIn(ch.get(), name)) return f;
        return nullptr;
    }

    std::optional<ScratchFolder> scratch;
    std::filesystem::path dataDir;
    std::unique_ptr<testkit::HeadlessGame> game;
    // Play starts with the preload holders' sheets loaded (rooms that take pictures from a holder).
    bool preloadSheets = false;
};

}  // namespace vellorin::testing
