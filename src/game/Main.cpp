/*
 * Turns the command line into checked settings, then assembles the engine and the root object from
 * them. Parsing starts from default folders, lets options override them and reports the first
 * problem as text instead of throwing it. The constructor works in a fixed order: viewport,
 * engine, caller's adjustments, root object, stage. The destructor takes the root down before the
 * engine.
 */
#include "Main.hpp"

#include <cstdlib>

#include "engine/core/Log.hpp"
#include "engine/store/LocalStore.hpp"

#include "Game.hpp"

namespace vellorin {

// The strip removed is split evenly above and below: a 1024 by 768 screen gives height 698 from y
// 35, leaving 35 at the bottom, and 2048 by 1536 gives 1396 from y 70.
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
    // Runs after the viewport is set, so it can override it, and before the root object exists, so
    // the root's constructor already sees the adjusted engine.
    if (configure) configure(*engine_);
    game_ = vel::make<Game>(*engine_, dataDir);
    // Must come last: being added to the stage is what makes the root open its first screen.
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

std::optional<vel::Size> parseScreenSize(std::string_view text) {
    const auto side = [](std::string_view digits) -> std::optional<int> {
        // Five digits at most keeps the sum below 100000, so it cannot overflow before the range
        // check. Leading zeros count: 00800 is 800, but 000800 is refused.
        if (digits.empty() || digits.size() > 5) return std::nullopt;
        int v = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        if (v < 1 || v > kMaxScreenSide) return std::nullopt;
        return v;
    };
    // Splits at the first x, so in 800x600x2 the right side is 600x2 and fails the digit test.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = side(text.substr(0, x)), h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return vel::Size{*w, *h};
}

std::string prepareDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return "no folder given";
    std::error_code ec;
    const auto st = std::filesystem::status(folder, ec);
    if (std::filesystem::exists(st) && !std::filesystem::is_directory(st)) return "it is not a folder";
    std::filesystem::create_directories(folder, ec);
    // The folder's presence decides, not the result of making it. A separate error code keeps the
    // reason from create_directories intact for the message.
    std::error_code probe;
    if (std::filesystem::is_directory(folder, probe)) return {};
    return "it cannot be made (" + (ec ? ec.message() : std::string("it vanished")) + ")";
}

std::string checkMediaFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return "no folder given";
    std::error_code ec;
    const auto st = std::filesystem::status(folder, ec);
    // Tested before ec, because a missing path may set the error code too and would then get the
    // system's wording.
    if (st.type() == std::filesystem::file_type::not_found) return "there is no such folder";
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(st)) return "it is not a folder";
    return {};
}

std::string refuseMedia(const std::filesystem::path& folder) {
    const std::string why = checkMediaFolder(folder);
    return why.empty() ? why : "--media " + vel::quote(folder.string()) + " cannot be read as the media folder: " + why;
}

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error) {
    CommandLine out;
    // Defaults go in first and options overwrite them, so when an option is repeated the last
    // value wins.
    out.media = defaultMediaDir(argc > 0 ? argv[0] : nullptr);
    out.data = vel::LocalStore::defaultDataFolder();
    const std::string usage = "usage: vellorin [--media DIR] [--data DIR] [--screen WxH] [--fullscreen]";
    bool dataGiven = false, mediaGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool takesValue = a == "--media" || a == "--data" || a == "--screen";
        // This one check is what lets the branches below read argv[++i] without running past the
        // end. The next argument is taken as it stands, even if it looks like an option.
        if (takesValue && i + 1 >= argc) {
            error = "vellorin: " + a + " needs a value (" + usage + ")";
            return std::nullopt;
        }
        if (a == "--media") {
            out.media = argv[++i];
            mediaGiven = true;
        } else if (a == "--data") {
            out.data = argv[++i];
            dataGiven = true;
        } else if (a == "--screen") {
            const std::string v = argv[++i];
            const auto size = parseScreenSize(v);
            if (!size) {
                error = "vellorin: --screen " + vel::quote(v) + " is not WIDTHxHEIGHT with each side 1 to " +
                        std::to_string(kMaxScreenSide);
                return std::nullopt;
            }
            out.screen = *size;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else {
            error = "vellorin: unknown option " + vel::quote(a) + " (" + usage + ")";
            return std::nullopt;
        }
    }
    // Only a folder named by the user is refused here; a default media folder that is missing does
    // not fail the parse.
    if (const std::string line = mediaGiven ? refuseMedia(out.media) : ""; !line.empty()) {
        error = "vellorin: " + line;
        return std::nullopt;
    }
    // Creates the folder if needed, the default one included. It comes last, so a command line
    // refused earlier leaves nothing on disk.
    if (const std::string why = prepareDataFolder(out.data); !why.empty()) {
        error = "vellorin: " + std::string(dataGiven ? "--data " : "the data folder ") + vel::quote(out.data.string()) +
                " cannot hold the saved game: " + why;
        return std::nullopt;
    }
    return out;
}

std::filesystem::path defaultMediaDir(const char* argv0) {
    // An empty variable counts as unset. A set one is returned without checking that the folder
    // exists.
    if (const char* env = std::getenv("VELLORIN_MEDIA"); env && *env) return env;
    std::error_code ec;
    if (argv0) {
        // A bare program name resolves against the current directory, so this then looks at the
        // same place as the fallback below.
        auto beside = std::filesystem::absolute(argv0, ec).parent_path() / "media";
        if (!ec && std::filesystem::is_directory(beside, ec)) return beside;
    }
    return std::filesystem::current_path(ec) / "media";
}

}  // namespace vellorin
