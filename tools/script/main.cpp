// vellorin-script: runs the whole game headless from a text script and prints one JSON line per
// `print`. The commands are listed in the README; `#` starts a comment.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "HeadlessGame.hpp"
#include "Main.hpp"
#include "SaveRecorder.hpp"
#include "ScriptCommands.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/LocalStore.hpp"

namespace {

using vellorin::testkit::HeadlessGame;

int usage() {
    std::fprintf(stderr, "usage: vellorin-script [--data DIR] [--media DIR] [--screen WxH] [SCRIPT]\n");
    return 2;
}

int refuse(const std::string& line) {
    std::fprintf(stderr, "vellorin-script: %s\n", line.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vellorin::testkit::Options opts;
    opts.dataDir = vel::LocalStore::defaultDataFolder();
    opts.mediaDir = vellorin::testkit::defaultMedia();
    std::string script;
    bool dataGiven = false, mediaGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool takesValue = a == "--data" || a == "--media" || a == "--screen";
        if (takesValue && i + 1 >= argc) return refuse(a + " needs a value");
        if (a == "--data") {
            opts.dataDir = argv[++i];
            dataGiven = true;
        } else if (a == "--media") {
            opts.mediaDir = argv[++i];
            mediaGiven = true;
        } else if (a == "--screen") {
            const std::string v = argv[++i];
            const auto size = vellorin::parseScreenSize(v);
            if (!size)
                return refuse("--screen " + vel::quote(v) + " is not WIDTHxHEIGHT with each side 1 to " +
                              std::to_string(vellorin::kMaxScreenSide));
            opts.screen = *size;
        } else if (!a.empty() && a[0] != '-' && script.empty()) {
            script = a;
        } else {
            return usage();
        }
    }
    if (const std::string line = mediaGiven ? vellorin::refuseMedia(opts.mediaDir) : ""; !line.empty())
        return refuse(line);
    if (const std::string why = vellorin::prepareDataFolder(opts.dataDir); !why.empty())
        return refuse(std::string(dataGiven ? "--data " : "the data folder ") + vel::quote(opts.dataDir.string()) +
                      " cannot hold the saved game: " + why);
    std::ifstream file;
    if (!script.empty()) {
        // Only a regular file: a folder would open and read as empty, a pipe could block for good.
        std::error_code ec;
        const auto st = std::filesystem::status(script, ec);
        if (ec || !std::filesystem::is_regular_file(st))
            return refuse("the script " + vel::quote(script) + " is not a readable file" +
                          (ec ? " (" + ec.message() + ")" : std::filesystem::is_directory(st) ? " (a folder)" : ""));
        file.open(script);
        if (!file) return refuse("cannot read the script " + vel::quote(script));
    }
    std::istream& in = script.empty() ? std::cin : file;

    // A crash on purpose, for the tests of what a killed game leaves: $VELLORIN_KILL_AT_SAVE=N stops
    // the process dead (SIGKILL) as the Nth save of any store has landed on the device,
    // $VELLORIN_KILL_BEFORE_SAVE=N as it is about to (written and synced, not yet in place).
    std::shared_ptr<vellorin::testkit::SaveRecorder> recorder;
    for (const char* var : {"VELLORIN_KILL_AT_SAVE", "VELLORIN_KILL_BEFORE_SAVE"}) {
        const char* n = std::getenv(var);
        if (!n || !*n) continue;
        char* end = nullptr;
        const unsigned long long at = std::strtoull(n, &end, 10);
        if (*end || at == 0 || n[0] == '-' || n[0] == '+')
            return refuse(std::string(var) + " " + vel::quote(n) + " is not a whole number from 1");
        if (!recorder) recorder = std::make_shared<vellorin::testkit::SaveRecorder>(false);
        if (std::string(var) == "VELLORIN_KILL_AT_SAVE")
            recorder->onSave = [at](const auto&, std::size_t count) {
                if (count == at) std::raise(SIGKILL);
            };
        else
            recorder->beforeSave = [at](std::size_t count) {
                if (count == at) std::raise(SIGKILL);
            };
        opts.storeFiles = recorder;
    }

    HeadlessGame game(opts);
    vellorin::testkit::ScriptRunner runner(game, std::cout, std::filesystem::path(script).parent_path());
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        try {
            runner.line(line);
        } catch (const vellorin::testkit::ScriptFailure& f) {
            std::fprintf(stderr, "line %d: %s\n", lineNo, f.line.c_str());
            return 2;
        }
    }
    if (in.bad()) return refuse("cannot read the script " + vel::quote(script.empty() ? "-" : script));
    return 0;
}
