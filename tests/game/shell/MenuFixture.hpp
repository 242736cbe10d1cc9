#pragma once
// The whole game on the headless platform over a media folder of its own: the main menu's five
// sheets with every picture at its planned size (so hit rectangles that follow a picture's size
// are known), and the menu's sounds as long silent WAVs (so every play stays visible for a while).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/app/Engine.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/display/Image.hpp"
#include "screens/MainMenu.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/sounds/VolSlider.hpp"

namespace vellorin::test {

// Points inside each hit area, in stage points while its page is in view.
inline constexpr vel::Point kStart{200, 100};
inline constexpr vel::Point kOptions{200, 230};
inline constexpr vel::Point kOtherGames{190, 440};
inline constexpr vel::Point kReset{200, 350};
inline constexpr vel::Point kBackToMenu{200, 450};  // the "mainMenu" picture: (85,415), 230 by 76
inline constexpr vel::Point kHints{600, 400};
inline constexpr vel::Point kYes{250, 250};
inline constexpr vel::Point kNo{540, 250};
inline constexpr vel::Point kBackArrow{70, 435};  // the "back_arrow" picture: (20,390), 100 by 90

class MenuFixture : public ::testing::Test {
public:
    MenuFixture() : dir_(makeDir()), game_({dir_ / "data", dir_ / "media"}) {
        writeMedia();
        game_.launch();
        // The effects register together once the last of them is in.
        for (int i = 0; i < 600 && !game().SoundFXObj->soundManager.soundIsAdded("Gong"); ++i) game_.frame();
    }
    ~MenuFixture() override {
        game_.quit();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    testkit::HeadlessGame& hg() { return game_; }
    Game& game() { return game_.game(); }

    // Opens the menu as the root does and steps until its files are in and its backdrop is laid.
    void openMenu(bool fromGame) {
        game().addMainMenu(fromGame);
        for (int i = 0; i < 120 && !has("envCont"); ++i) game_.frame();
        ASSERT_TRUE(has("envCont")) << "the menu's files never finished loading";
    }
    // From play, up to the menu page taking input (4 s after the files are in).
    void openMenuPage() {
        openMenu(true);
        game_.wait(4.0);
    }
    // The menu page, then the options button and its 2 s slide.
    void openOptionsPage() {
        openMenuPage();
        game_.tap(kOptions);
        game_.wait(2.0);
        ASSERT_EQ(get("optionsSprite").y, 0);
    }
    void openOtherGamesPage() {
        openMenuPage();
        game_.tap(kOtherGames);
        game_.wait(2.0);
        ASSERT_EQ(get("QuorlanbySprite").x, 0);
    }
    // The options page, then the reset button and the dialogue's 1 s fade-in.
    void openResetDialogue() {
        openOptionsPage();
        game_.tap(kReset);
        game_.wait(1.0);
        ASSERT_EQ(get("ResetDialogue").alpha, 1);
    }

    // The object of that name on the stage; throws when there is none, which fails the test.
    vel::DisplayObject& get(const std::string& name) {
        vel::DisplayObject* o = game_.find(name);
        if (!o) throw std::runtime_error("nothing named " + name + " on the stage");
        return *o;
    }
    vel::Image& picture(const std::string& name) { return dynamic_cast<vel::Image&>(get(name)); }
    VolSlider& slider(const std::string& identity) { return dynamic_cast<VolSlider&>(get(identity + "VolSlider")); }
    bool has(const std::string& name) { return game_.find(name) != nullptr; }
    // Whether the picture of `name` shows the texture `key`.
    bool shows(const std::string& name, const std::string& key) {
        auto t = game().assets->getTexture(key);
        return t && picture(name).texture() == t;
    }

    // How many plays of the effect or track with this file stem the device has going.
    int plays(const std::string& stem) {
        int n = 0;
        for (const auto& c : game_.engine().audio().channels())
            if (c->sound() && c->sound()->name() == stem) ++n;
        return n;
    }
    int gongs() { return plays("gong_v001a001"); }
    int powms() { return plays("powmThree_v001a001"); }
    // The level the music player's manager holds for the theme, -1 when it does not play.
    double themeLevel() {
        for (const auto& s : game().MusicObj->soundManager.playing())
            if (s.id == "MainTheme") return s.volume;
        return -1;
    }

private:
    static std::filesystem::path makeDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vellorin-menu-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
        return tmpl;
    }

    // Silent 8-bit mono PCM at 1 kHz: the headless device reads its length from the header.
    static void writeWav(const std::filesystem::path& file, int ms) {
        const std::uint32_t n = static_cast<std::uint32_t>(ms);
        std::string b;
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            b.push_back(static_cast<char>(v & 0xFF));
            b.push_back(static_cast<char>(v >> 8));
        };
        b += "RIFF";
        u32(36 + n);
        b += "WAVEfmt ";
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(1000);
        u32(1000);
        u16(1);
        u16(8);
        b += "data";
        u32(n);
        b.append(n, static_cast<char>(128));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << b;
    }

    // Each sheet stacks its pictures in a column, each a flat grey at its planned size.
    void writeMedia() {
        const auto graphics = dir_ / "media/graphics/MainMenu/MainMenu";
        std::filesystem::create_directories(graphics);
        std::map<std::string, std::vector<const PlanPicture*>> sheets;
        for (const auto& p : mainMenuPlan().pictures)
            if (!p.sheet.empty()) sheets[p.sheet].push_back(&p);
        for (const auto& [sheet, pics] : sheets) {
            int w = 1, h = 0;
            std::string xml = "<TextureAtlas imagePath=\"" + sheet + ".png\">\n";
            for (const PlanPicture* p : pics) {
                xml += "  <SubTexture name=\"" + p->key + "\" x=\"0\" y=\"" + std::to_string(h) + "\" width=\"" +
                       std::to_string(static_cast<int>(p->size.x)) + "\" height=\"" +
                       std::to_string(static_cast<int>(p->size.y)) + "\"/>\n";
                w = std::max(w, static_cast<int>(p->size.x));
                h += static_cast<int>(p->size.y);
            }
            xml += "</TextureAtlas>\n";
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            ASSERT_NE(s, nullptr);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
            ASSERT_EQ(IMG_SavePNG(s, (graphics / (sheet + ".png")).c_str()), 0);
            SDL_FreeSurface(s);
            std::ofstream(graphics / (sheet + ".xml")) << xml;
        }
        writeWav(dir_ / "media/audio/music/MainTheme.mp3", 60'000);
        writeWav(dir_ / "media/audio/SoundFX/Gong/gong_v001a001.mp3", 20'000);
        writeWav(dir_ / "media/audio/SoundFX/Powm/powmThree_v001a001.mp3", 20'000);
    }

    std::filesystem::path dir_;
    testkit::HeadlessGame game_;
};

}  // namespace vellorin::test
