#pragma once
// The entry object: decides the viewport on the device screen, starts the frame loop's engine with
// the root object, and fixes the logical stage at 800 by 512 points.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/Engine.hpp"
#include "engine/core/Geometry.hpp"

namespace vellorin {

class Game;

// The whole screen, except screens 1024 pixels wide (70 shorter, 35 from the top) and 2048 wide
// (140 shorter, 70 from the top).
vel::Rect viewportFor(vel::Size screen);

class Main {
public:
    static constexpr int STAGE_WIDTH = 800;
    static constexpr int STAGE_HEIGHT = 512;

    // `configure` may adjust the engine before the root object is made (tests and benchmarks).
    Main(vel::Platform& platform, const std::filesystem::path& mediaDir, const std::filesystem::path& dataDir,
         const std::function<void(vel::Engine&)>& configure = {});
    ~Main();

    int screenWidth = 0, screenHeight = 0;
    vel::Rect viewPort;

    vel::Engine& engine() { return *engine_; }
    Game& game() { return *game_; }

private:
    std::unique_ptr<vel::Engine> engine_;
    std::shared_ptr<Game> game_;
};

// Where the install folder's media lie: $VELLORIN_MEDIA, else "media" beside the program, else ./media.
std::filesystem::path defaultMediaDir(const char* argv0);

}  // namespace vellorin
