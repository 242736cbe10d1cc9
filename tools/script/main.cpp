// vellorin-script: runs the whole game headless from a text script and prints one JSON line per
// `print`. The commands are listed in the README; `#` starts a comment.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessGame.hpp"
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
        if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    fail(cmd + ": not a number: " + s);
}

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
            std::string unknown;
            const auto items = vellorin::testkit::savedInventory({w.begin() + 2, w.end()}, &unknown);
            if (!items) fail("seed items: no item named " + unknown);
            if (!g.seed("Inventory", *items)) fail("seed: cannot write the saved game");
            return;
        }
        // The JSON is the rest of the line after the key.
        const std::size_t at = rest.find(w[1], rest.find("seed") + 4) + w[1].size();
        nlohmann::json j = nlohmann::json::parse(rest.substr(at), nullptr, false);
        if (j.is_discarded()) fail("seed: not JSON: " + rest.substr(at, 40));
        if (!g.seed(w[1], vel::fromJson(j))) fail("seed: cannot write the saved game");
    } else if (c == "launch") {
        need(w, 1, 1, "launch");
        g.launch();
    } else if (c == "wait") {
        need(w, 2, 2, "wait SECONDS");
        needRunning(g, c);
        const double s = number(w[1], c);
        if (s < 0) fail("wait: negative time");
        g.wait(s);
    } else if (c == "tap") {
        need(w, 3, 3, "tap X Y");
        needRunning(g, c);
        g.tap({static_cast<float>(number(w[1], c)), static_cast<float>(number(w[2], c))});
    } else if (c == "drag") {
        need(w, 5, 6, "drag X1 Y1 X2 Y2 [STEPS]");
        needRunning(g, c);
        const int steps = w.size() == 6 ? static_cast<int>(number(w[5], c)) : 10;
        g.drag({static_cast<float>(number(w[1], c)), static_cast<float>(number(w[2], c))},
               {static_cast<float>(number(w[3], c)), static_cast<float>(number(w[4], c))}, steps);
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
        if (!g.screenshot(w[1])) fail("screenshot: cannot write " + w[1]);
    } else if (c == "hotspot") {
        need(w, 2, 2, "hotspot NAME");
        needRunning(g, c);
        const auto p = g.hotspotPoint(w[1]);
        if (!p) fail("hotspot: " + w[1] + " is not a live hotspot of the room on screen");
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
        if (!g.tapItem(w[1])) fail("item: " + w[1] + " is not held");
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
        else fail("print: unknown thing to print: " + what);
        std::cout << out.dump() << '\n' << std::flush;
    } else {
        fail("unknown command: " + c);
    }
}

int usage() {
    std::fprintf(stderr, "usage: vellorin-script [--data DIR] [--media DIR] [--screen WxH] [SCRIPT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vellorin::testkit::Options opts;
    opts.dataDir = vel::LocalStore::defaultDataFolder();
    opts.mediaDir = vellorin::testkit::defaultMedia();
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) opts.dataDir = argv[++i];
        else if (a == "--media" && i + 1 < argc) opts.mediaDir = argv[++i];
        else if (a == "--screen" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return usage();
            opts.screen = {w, h};
        } else if (!a.empty() && a[0] != '-' && script.empty()) script = a;
        else return usage();
    }
    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "cannot read script %s\n", script.c_str());
            return 2;
        }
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
    return 0;
}
