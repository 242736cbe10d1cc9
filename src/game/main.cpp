// Vellorin: the game in a window.
#include <cstdio>

#include "Main.hpp"

// Exits with 2 when the command line is rejected, 1 when no platform could be made, and 0 once the
// loop returns.
int main(int argc, char** argv) {
    std::string error;
    const auto options = vellorin::parseCommandLine(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    vel::SdlOptions window;
    window.window = options->screen;
    window.fullscreen = options->fullscreen;
    auto platform = vel::makeSdlPlatform(window);
    if (!platform) return 1;
    {
        // Built on the platform, so declared after it and destroyed before it, here at the block's
        // end.
        vellorin::Main app(*platform, options->media, options->data);
        app.engine().runLoop();
    }
    return 0;
}
