#pragma once
// Play on the headless game with the inventory's own pictures: a media folder written once per run
// from the inventory's tables (each sheet with its regions, at the sizes the art will have), a fresh
// data folder per test, and play resumed in a bare test room so the heads-up layers exist.
//
// The effects are registered as long silent sounds once the game's own effect loading is over, so
// that every play a test causes stays on the audio device and can be counted.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../shell/PlayFixture.hpp"
#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/app/Engine.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/display/Image.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/PreLoader.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/inventory/InventoryBar.hpp"
#include "screens/inventory/InventoryDetail.hpp"
#include "screens/inventory/ItemCatalogue.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin::test {

namespace fs = std::filesystem;

inline void writePng(const fs::path& file, int w, int h) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 140, 200, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Every sheet of `plan` with its regions packed in rows; the close-ups are drawn stretched, so they
// come small. A whole-file picture is written at its own size.
inline void writePlanMedia(const fs::path& media, const MediaPlan& plan, bool small) {
    for (const auto& f : plan.files) {
        const fs::path file = media / f.path.substr(std::string("./media/").size());
        if (file.extension() != ".png") continue;
        const std::string stem = file.stem().string();
        if (const PlanPicture* whole = plan.picture(stem); whole && whole->sheet.empty()) {
            writePng(file, static_cast<int>(whole->size.x), static_cast<int>(whole->size.y));
            continue;
        }
        fs::create_directories(file.parent_path());
        std::ofstream xml(fs::path(file).replace_extension(".xml"));
        xml << "<TextureAtlas imagePath=\"" << file.filename().string() << "\">\n";
        int x = 0, y = 0, rowH = 0, sheetW = 0;
        for (const auto& p : plan.pictures) {
            if (p.sheet != stem) continue;
            const int w = small ? 8 : static_cast<int>(p.size.x), h = small ? 8 : static_cast<int>(p.size.y);
            if (x + w > 1024) {
                x = 0;
                y += rowH;
                rowH = 0;
            }
            xml << "  <SubTexture name=\"" << p.key << "\" x=\"" << x << "\" y=\"" << y << "\" width=\"" << w
                << "\" height=\"" << h << "\"/>\n";
            x += w;
            rowH = std::max(rowH, h);
            sheetW = std::max(sheetW, x);
        }
        xml << "</TextureAtlas>\n";
        writePng(file, std::max(sheetW, 1), std::max(y + rowH, 1));
    }
}

// The media folder of this run, written on first use.
inline const fs::path& inventoryMedia() {
    struct Folder {
        fs::path path = fs::temp_directory_path() / ("vellorin-inventory-media-" + std::to_string(::getpid()));
        Folder() {
            fs::remove_all(path);
            writePlanMedia(path, Inventory::kPlan, false);
            writePlanMedia(path, InventoryDetail::kPlan, true);
            writePng(path / std::string(GoBackButton::kPath).substr(std::string("./media/").size()), 100, 90);
        }
        ~Folder() { fs::remove_all(path); }
    };
    static const Folder folder;
    return folder.path;
}

class InventoryFixture : public testing::PlayFixture {
protected:
    static constexpr const char* kEffects[] = {"ItemPickUp", "ClickTiny", "PowmTwo", "InvenOpen"};

    fs::path mediaFolder() override { return inventoryMedia(); }
    static vel::Value entry(const std::string& name, int slot, int page) {
        return vel::Value(
            std::make_shared<vel::ValueList>(vel::ValueList{name, std::string(findItem(name)->barKey), slot, page}));
    }
    static vel::Value list(std::initializer_list<vel::Value> entries) {
        return vel::Value(std::make_shared<vel::ValueList>(entries));
    }

    // Launches and resumes play in the test room, past the black fade and the effects' loading.
    void play() {
        seed("CurrentRoomClass", vel::Value("InventoryTestRoom"));
        startPlay();
        Game& g = game->game();
        game->wait(2.2);  // one effect file a frame, then every id is registered at once
        for (const char* id : kEffects)
            g.SoundFXObj->soundManager.addSound(id, std::make_shared<vel::audio::Sound>(id, 600000.0));
    }
    // Quits and plays again on the same stores.
    void replay() {
        game->quit();
        play();
    }

    Game& root() { return game->game(); }
    Inventory& inv() { return *manager().InventoryObj; }
    InventoryBar& bar() { return *inv().inventoryBarObj; }
    InventoryDetail& closeUp() { return *inv().DetailObj; }
    ReadOut& readOut() { return *manager().ReadOutObj; }
    // The test room (InventoryTestRoom.cpp, a room with nothing but a surface that counts the taps
    // that reach it): whether it sees `item` armed, and the taps that reached it.
    bool roomArmed(const std::string& item);
    int roomTaps();
    nlohmann::json storedJson(const std::string& key) { return game->record(key); }
    vel::TexturePtr tex(const std::string& key) { return root().assets->getTexture(key); }

    void pickUp(const std::string& name) { inv().AddItemToInventory(name, name, findItem(name)->barKey); }
    void remove(const std::string& name) { inv().removeItemFromInventory(name, name); }
    // Picks up each item and lets the bar and the close-up settle.
    void holding(std::initializer_list<const char*> names) {
        for (const char* n : names) pickUp(n);
        game->wait(0.6);
    }

    // Opens the bar and turns to the item's page as a player would.
    void reach(const std::string& name) {
        for (int step = 0; step < 8; ++step) {
            const auto p = inv().nextTapFor(name);
            ASSERT_TRUE(p) << name << " is not in the bar";
            if (*p == *inv().stagePointOf(name)) return;
            game->tap(*p);
            game->wait(0.3);
        }
        FAIL() << "could not reach " << name;
    }
    // Taps the item as a player would.
    void tapItem(const std::string& name) {
        reach(name);
        game->tap(*inv().stagePointOf(name));
        game->wait(0.3);
    }
    void tapArmedBox() { game->tap({660, 467}); }
    void tapRightArrow() { game->tap(bar().hit_RightArrow->localToGlobal({517, 53})); }
    void tapLeftArrow() { game->tap(bar().hit_LeftArrow->localToGlobal({37, 53})); }
    void tapToggle() { game->tap({32, 456}); }
    vel::Point backArrow() { return closeUp().goback->SourceImage->localToGlobal({50, 45}); }

    // Plays of each effect so far: every play stays on the device for ten minutes.
    std::map<std::string, int> plays() {
        std::map<std::string, int> n;
        for (const auto& c : game->engine().audio().channels()) ++n[c->sound()->name()];
        return n;
    }
    // The plays since `before`, by effect.
    std::map<std::string, int> playsSince(const std::map<std::string, int>& before) {
        std::map<std::string, int> out;
        for (const auto& [id, count] : plays())
            if (const int d = count - (before.count(id) ? before.at(id) : 0); d > 0) out[id] = d;
        return out;
    }

    // The items on page n, in the order they lie.
    std::vector<std::string> itemsOnPage(int n) {
        std::vector<std::string> out;
        for (const auto& c : bar().page(n).children())
            if (c.get() != inv().armedHighlight.get()) out.push_back(c->name);
        return out;
    }
    vel::Container* highlightPage() { return inv().armedHighlight->parent(); }
};

}  // namespace vellorin::test
