#pragma once
// Media and views for the start-up tests: a media folder of its own with the maker's plate and the
// holders' sheets written on the spot, and the game launched over it on the headless platform.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/PreLoader.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"

namespace vellorin::test::startup {

namespace fs = std::filesystem;

inline fs::path freshFolder(const std::string& what) {
    static int made = 0;
    auto p = fs::temp_directory_path() /
             ("vellorin-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    fs::remove_all(p);
    fs::create_directories(p / "media");
    fs::create_directories(p / "data");
    return p;
}

// A picture of w x h in one colour, written as PNG whatever the extension says (the game decodes
// pictures by their content, which is how the compressed sheets stand in here too).
inline void writePicture(const fs::path& file, int w, int h) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// A sheet: its picture and the atlas of the same name beside it, with a 4 x 4 region per name.
inline void writeSheet(const fs::path& picture, const std::vector<std::string>& regions) {
    writePicture(picture, 4 * static_cast<int>(regions.size()), 4);
    std::ofstream xml(fs::path(picture).replace_extension(".xml"));
    xml << "<TextureAtlas imagePath=\"" << picture.filename().string() << "\">\n";
    for (std::size_t i = 0; i < regions.size(); ++i)
        xml << "  <SubTexture name=\"" << regions[i] << "\" x=\"" << 4 * i << "\" y=\"0\" width=\"4\" height=\"4\"/>\n";
    xml << "</TextureAtlas>\n";
}

// The regions a plan puts on one sheet: its pictures, and its clips' frames.
inline std::vector<std::string> regionsOf(const MediaPlan& plan, const std::string& sheet) {
    std::vector<std::string> out;
    for (const auto& p : plan.pictures)
        if (p.sheet == sheet) out.push_back(p.key);
    for (const auto& c : plan.clips)
        if (c.sheet == sheet)
            for (int i = 0; i < c.frames; ++i) out.push_back(c.frame(i));
    return out;
}

inline std::vector<std::string> regionsOf(const MediaPlan& plan) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < plan.files.size(); i += 2)
        for (auto& r : regionsOf(plan, fs::path(plan.files[i].path).stem().string())) out.push_back(std::move(r));
    return out;
}

// A path the game queues ("./media/graphics/...") inside the media folder `media`.
inline fs::path inMedia(const fs::path& media, const std::string& path) {
    return media / path.substr(std::string("./media/").size());
}

// The eight holders' tables, in the order the chain creates them.
inline const std::vector<const MediaPlan*>& holderPlans() {
    static const std::vector<const MediaPlan*> plans{
        &QueensBookEmbedded::kPlan,        &FreightWheelEmbedded::kPlan,      &PirateTopDeckEmbedded::kPlan,
        &FarCoastDingyEmbedded::kPlan,     &TriremeDeviceEmbedded::kPlan,     &SubmarineCaptainsEmbedded::kPlan,
        &TemplePascalEmbedded::kPlan,      &ChamberBlueNautilusEmbedded::kPlan,
    };
    return plans;
}

// Writes every sheet of a holder's table, with the regions its table names.
inline void writeHolderMedia(const fs::path& media, const MediaPlan& plan) {
    for (std::size_t i = 0; i < plan.files.size(); i += 2) {
        const fs::path picture = inMedia(media, plan.files[i].path);
        writeSheet(picture, regionsOf(plan, picture.stem().string()));
    }
}

// The game launched over a media folder of the test's own.
class StartUp : public ::testing::Test {
protected:
    StartUp() : dir_(freshFolder("startup")), game_({dir_ / "data", dir_ / "media"}) {}
    ~StartUp() override {
        game_.quit();
        fs::remove_all(dir_);
    }

    fs::path media() const { return dir_ / "media"; }
    void writePlate() {
        const auto& f = StartUpScreen::kPlan.files.front();
        writePicture(inMedia(media(), f.path), 432, 262);
    }
    void writeAllMedia() {
        writePlate();
        for (const auto* plan : holderPlans()) writeHolderMedia(media(), *plan);
    }

    Game& game() { return game_.game(); }
    vel::AssetManager& assets() { return *game().assets; }
    StartUpScreen* plate() { return game().screenStartUp.get(); }
    PreLoader* preloader() { return game().PreLoaderObj.get(); }
    vel::Polygon* bar() { return preloader() ? preloader()->LoadBar.get() : nullptr; }
    float barWidth() { return bar() ? bar()->width() : -1.0f; }
    bool plateTextureLoaded() { return assets().getTexture(StartUpScreen::kPlate) != nullptr; }

    // The preloader's holder fields in chain order (empty until created).
    std::vector<PreloadHolder*> holders() {
        auto* p = preloader();
        if (!p) return {};
        return {p->QueensBookImages.get(),    p->FreighterWheelImages.get(),    p->PirateTopDeckImages.get(),
                p->FarCoastDingyImages.get(), p->TriremeDeviceImages.get(),     p->SubmarineCaptainsImages.get(),
                p->TemplePascalImages.get(),  p->ChamberBlueNautilusImages.get()};
    }
    // Whether sheet `stem` has come in whole: its picture and its atlas.
    bool sheetLoaded(const std::string& stem) {
        return assets().getTexture(stem) != nullptr && assets().getTextureAtlas(stem) != nullptr;
    }

    // Runs frames until `done` holds; the number of frames it took, or -1 after `limit` frames.
    int runUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            game_.frame();
        }
        return -1;
    }

    fs::path dir_;
    testkit::HeadlessGame game_;
};

}  // namespace vellorin::test::startup
