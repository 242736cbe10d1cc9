#include "Main.hpp"

#include <cstdlib>

#include "Game.hpp"

namespace vellorin {

vel::Rect viewportFor(vel::Size screen) {
    vel::Rect vp{0, 0, static_cast<float>(screen.w), static_cast<float>(screen.h)};
    if (screen.w == 1024) {
        vp.h = static_cast<float>(screen.h - 70);
        vp.y = 35;
    } else if (screen.w == 2048) {
        vp.h = static_cast<float>(screen.h - 140);
        vp.y = 70;
    }
    return vp;
}

Main::Main(vel::Platform& platform, const std::filesystem::path& mediaDir, const std::filesystem::path& dataDir,
           const std::function<void(vel::Engine&)>& configure) {
    const vel::Size s = platform.screenSize();
    screenWidth = s.w;
    screenHeight = s.h;
    viewPort = viewportFor(s);
    platform.setMultiTouch(true);
    engine_ = std::make_unique<vel::Engine>(platform, mediaDir, vel::Size{STAGE_WIDTH, STAGE_HEIGHT});
    engine_->setViewport(viewPort);
    if (configure) configure(*engine_);
    game_ = vel::make<Game>(*engine_, dataDir);
    engine_->stage().addChild(game_);
}

Main::~Main() {
    // The root goes before the engine whose services it uses.
    if (game_) {
        game_->dispose();
        vel::releaseDeferred();
        game_.reset();
    }
    engine_.reset();
}

std::filesystem::path defaultMediaDir(const char* argv0) {
    if (const char* env = std::getenv("VELLORIN_MEDIA"); env && *env) return env;
    std::error_code ec;
    if (argv0) {
        auto beside = std::filesystem::absolute(argv0, ec).parent_path() / "media";
        if (!ec && std::filesystem::is_directory(beside, ec)) return beside;
    }
    return std::filesystem::current_path(ec) / "media";
}

}  // namespace vellorin
