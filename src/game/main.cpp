// Vellorin: the game in a window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Main.hpp"
#include "engine/store/LocalStore.hpp"

namespace {
void usage() {
    std::fprintf(stderr, "usage: vellorin [--media DIR] [--data DIR] [--screen WxH] [--fullscreen]\n");
}
}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path media = vellorin::defaultMediaDir(argv[0]);
    std::filesystem::path data = vel::LocalStore::defaultDataFolder();
    vel::SdlOptions opts;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--media" && i + 1 < argc) {
            media = argv[++i];
        } else if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (a == "--screen" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                usage();
                return 2;
            }
            opts.window = {w, h};
        } else if (a == "--fullscreen") {
            opts.fullscreen = true;
        } else {
            usage();
            return 2;
        }
    }
    auto platform = vel::makeSdlPlatform(opts);
    if (!platform) return 1;
    {
        vellorin::Main app(*platform, media, data);
        app.engine().runLoop();
    }
    return 0;
}
