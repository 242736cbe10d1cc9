#pragma once
// The entry object: decides the viewport on the device screen, starts the frame loop's engine with
// the root object, and fixes the logical stage at 800 by 512 points.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// --- option values, for the game and the script driver alike

// The largest window side `--screen` accepts.
inline constexpr int kMaxScreenSide = 16384;
// "WIDTHxHEIGHT" with each side a whole number from 1 to kMaxScreenSide and nothing else.
std::optional<vel::Size> parseScreenSize(std::string_view text);
// Makes `folder` for the stores if it is not there yet. "" when it is a folder now, else why not.
std::string prepareDataFolder(const std::filesystem::path& folder);
// "" when `folder` is a folder the media can be read from, else why not (it does not exist, is a
// file, ...).
std::string checkMediaFolder(const std::filesystem::path& folder);
// The one line refusing `--media folder`, or "" when it is a folder.
std::string refuseMedia(const std::filesystem::path& folder);

// The game's command line: --media DIR, --data DIR, --screen WxH, --fullscreen.
struct CommandLine {
    std::filesystem::path media, data;
    vel::Size screen{1000, 640};
    bool fullscreen = false;
};
// The options, or nullopt with `error` set to the one line to print before exiting with status 2.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error);

}  // namespace vellorin
