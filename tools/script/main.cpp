// vellorin-script: runs the whole game headless from a text script and prints one JSON line per
// `print`. The commands are listed in the README; `#` starts a comment.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessGame.hpp"
#include "Main.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/Scene.hpp"

namespace {

using vellorin::testkit::HeadlessGame;

struct Failure {
    std::string line;
};

[[noreturn]] void fail(const std::string& why) { throw Failure{why}; }

double number(const std::string& s, const std::string& cmd) {
    try {
        std::size_t used = 0;
        const double v = std::stod(s, &used);
        if (used == s.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    fail(cmd + ": not a finite number: " + vel::quote(s));
}

// A stage coordinate: finite, and not so far off the stage that it leaves a float's range.
float coordinate(const std::string& s, const std::string& cmd) {
    constexpr double kFar = 1e6;
    const double v = number(s, cmd);
    if (std::abs(v) > kFar) fail(cmd + ": " + vel::quote(s) + " lies too far off the stage (at most 1000000 points)");
    return static_cast<float>(v);
}

constexpr double kMaxWait = 24 * 60 * 60;  // one day of game time
constexpr int kMaxDragSteps = 10000;

void need(const std::vector<std::string>& w, std::size_t min, std::size_t max, const std::string& usage) {
    if (w.size() < min || w.size() > max) fail("usage: " + usage);
}

void needRunning(HeadlessGame& g, const std::string& cmd) {
    if (!g.running()) fail(cmd + ": the game is not running (use launch)");
}

[[noreturn]] void notAvailable(const std::string& cmd) { fail(cmd + ": not available in this build yet"); }

void run(HeadlessGame& g, const std::vector<std::string>& w, const std::string& rest) {
    const std::string& c = w[0];
    if (c == "seed") {
        need(w, 3, 1000, "seed KEY JSON | seed items NAME...");
        if (g.running()) fail("seed: only before launch (or after quit)");
        if (w[1] == "items") {
            const std::vector<std::string> names(w.begin() + 2, w.end());
            for (std::size_t i = 0; i < names.size(); ++i)
                if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) != names.begin() + static_cast<std::ptrdiff_t>(i))
                    fail("seed items: " + vel::quote(names[i]) + " is given twice");
            std::string unknown;
            const auto items = vellorin::testkit::savedInventory(names, &unknown);
            if (!items) fail("seed items: no item named " + vel::quote(unknown));
            if (!g.seed("Inventory", *items)) fail("seed: cannot write the saved game");
            return;
        }
        // The JSON is the rest of the line after the key.
        const std::size_t at = rest.find(w[1], rest.find("seed") + 4) + w[1].size();
        nlohmann::json j = nlohmann::json::parse(rest.substr(at), nullptr, false);
        if (j.is_discarded()) fail("seed " + vel::quote(w[1]) + ": not JSON: " + vel::quote(rest.substr(at), 40));
        vel::Value v;
        try {
            v = vel::fromJson(j);
        } catch (const std::invalid_argument& e) {
            fail("seed " + vel::quote(w[1]) + ": " + e.what());
        }
        if (!g.seed(w[1], std::move(v))) fail("seed: cannot write the saved game");
    } else if (c == "launch") {
        need(w, 1, 1, "launch");
        g.launch();
    } else if (c == "wait") {
        need(w, 2, 2, "wait SECONDS");
        const double s = number(w[1], c);
        if (s < 0 || s > kMaxWait) fail("wait: " + vel::quote(w[1]) + " is not 0 to 86400 seconds (one day)");
        needRunning(g, c);
        g.wait(s);
    } else if (c == "tap") {
        need(w, 3, 3, "tap X Y");
        const vel::Point p{coordinate(w[1], c), coordinate(w[2], c)};
        needRunning(g, c);
        g.tap(p);
    } else if (c == "drag") {
        need(w, 5, 6, "drag X1 Y1 X2 Y2 [STEPS]");
        const vel::Point from{coordinate(w[1], c), coordinate(w[2], c)}, to{coordinate(w[3], c), coordinate(w[4], c)};
        int steps = 10;
        if (w.size() == 6) {
            const double n = number(w[5], c);
            if (n != std::floor(n) || n < 1 || n > kMaxDragSteps)
                fail("drag: " + vel::quote(w[5]) + " is not a whole number of steps from 1 to 10000");
            steps = static_cast<int>(n);
        }
        needRunning(g, c);
        g.drag(from, to, steps);
    } else if (c == "deactivate" || c == "activate") {
        need(w, 1, 1, c);
        needRunning(g, c);
        if (c == "deactivate") g.deactivate();
        else g.activate();
    } else if (c == "quit") {
        need(w, 1, 1, "quit");
        g.quit();
    } else if (c == "screenshot") {
        need(w, 2, 2, "screenshot FILE");
        needRunning(g, c);
        if (!g.screenshot(w[1])) fail("screenshot: cannot write " + vel::quote(w[1]));
    } else if (c == "hotspot") {
        need(w, 2, 2, "hotspot NAME");
        needRunning(g, c);
        const auto p = g.hotspotPoint(w[1]);
        if (!p) fail("hotspot: " + vel::quote(w[1]) + " is not a live hotspot of the room on screen");
        g.tap(*p);
    } else if (c == "back") {
        need(w, 1, 1, "back");
        needRunning(g, c);
        const auto p = g.backButtonPoint();
        if (!p) fail("back: no back button is shown");
        g.tap(*p);
    } else if (c == "item") {
        need(w, 2, 2, "item NAME");
        needRunning(g, c);
        if (!g.inventory()) notAvailable("item (no inventory outside play)");
        if (!g.tapItem(w[1])) fail("item: " + vel::quote(w[1]) + " is not held");
    } else if (c == "print") {
        need(w, 2, 3, "print room|record NAME|store|inventory|armed|readout|sounds|hotspots|tree");
        needRunning(g, c);
        const std::string& what = w[1];
        nlohmann::json out;
        if (what == "store") out = g.store("game");
        else if (what == "record") {
            need(w, 3, 3, "print record NAME");
            out = g.record(w[2]);
        } else if (what == "sounds") out = g.sounds();
        else if (what == "tree") out = g.tree();
        else if (what == "room") {
            auto* scene = g.scene();
            out = scene ? nlohmann::json(scene->className()) : nlohmann::json(nullptr);
        } else if (what == "hotspots") out = g.hotspots();
        else if (what == "readout") out = g.readout();
        else if (what == "inventory") out = g.inventoryEntries();
        else if (what == "armed") out = g.armed();
        else fail("print: unknown thing to print: " + vel::quote(what));
        std::cout << out.dump() << '\n' << std::flush;
    } else {
        fail("unknown command: " + vel::quote(c));
    }
}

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
    bool dataGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool takesValue = a == "--data" || a == "--media" || a == "--screen";
        if (takesValue && i + 1 >= argc) return refuse(a + " needs a value");
        if (a == "--data") {
            opts.dataDir = argv[++i];
            dataGiven = true;
        } else if (a == "--media") {
            opts.mediaDir = argv[++i];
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

    HeadlessGame game(opts);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty()) continue;
        try {
            run(game, w, line);
        } catch (const Failure& f) {
            std::fprintf(stderr, "line %d: %s\n", lineNo, f.line.c_str());
            return 2;
        }
    }
    if (in.bad()) return refuse("cannot read the script " + vel::quote(script.empty() ? "-" : script));
    return 0;
}
