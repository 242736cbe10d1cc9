// The whole game, from a new game through the closing sequence to the main menu, as the walkthrough
// scenario (tests/scripts/walkthrough.vscript) plays it: replayed headless on the generated media,
// on the virtual clock, with the quits and launches it makes on the way.
// - BM_Walkthrough: its wall time, and the game time it covers against that wall time; goal: the
//   whole game in under 60 s of wall time.
// - BM_WalkthroughResidentSize: the resident size of the process in every area of the game beside
//   the size once the first room is up; goal: within 16 MB of it in every area (whatever a room
//   loads goes with its Exit). The size is sampled at every wait of the scenario; the counters give,
//   per area, the largest excess over the first room's size as play left the area (the last sample
//   in it before a room of another area), and the largest excess at any sample. Beside the resident
//   size, the allocator's bytes in use (heap and mapped blocks): the allocator keeps freed pages of
//   its heap resident, and once large pictures have been freed it serves the next ones from that
//   heap, so the resident size alone also counts memory the game has let go.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "HeadlessGame.hpp"
#include "ScriptCommands.hpp"
#include "engine/app/Engine.hpp"
#include "screens/ingamescreens/RoomView.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using vellorin::testkit::HeadlessGame;
using vellorin::testkit::ScriptFailure;
using vellorin::testkit::ScriptRunner;

// The saved game lies on a RAM disk where there is one, as in the other game benchmarks: every room
// entry saves the current room.
fs::path scratch() {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("vellorin-bench-walkthrough-" + std::to_string(::getpid()));
}

// The area each room class belongs to: the folder of the game's sources its class lives in ("opening"
// for the scenes outside the areas' folders).
const std::map<std::string, std::string>& areaOfRoom() {
    static const std::map<std::string, std::string> areas = [] {
        std::map<std::string, std::string> m;
        const fs::path root = fs::path(VELLORIN_SOURCE_DIR) / "src/game/screens/ingamescreens";
        for (const auto& dir : fs::directory_iterator(root))
            if (dir.is_directory())
                for (const auto& f : fs::directory_iterator(dir.path()))
                    if (f.path().extension() == ".cpp") m[f.path().stem().string()] = dir.path().filename().string();
        return m;
    }();
    return areas;
}

std::string areaOf(const std::string& room) {
    const auto it = areaOfRoom().find(room);
    return it == areaOfRoom().end() ? "opening" : it->second;
}

double residentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A stream that drops what the scenario prints.
struct Discard : std::streambuf {
    int overflow(int c) override { return c; }
};

// Plays the scenario; `afterLine` runs after every line of it.
template <class F>
bool play(HeadlessGame& game, benchmark::State& state, F afterLine) {
    Discard sink;
    std::ostream out(&sink);
    ScriptRunner runner(game, out, fs::path(VELLORIN_WALKTHROUGH).parent_path());
    runner.afterLine = afterLine;
    try {
        runner.file(VELLORIN_WALKTHROUGH);
    } catch (const ScriptFailure& f) {
        state.SkipWithError(f.line.c_str());
        return false;
    }
    return true;
}

struct Fresh {
    fs::path data = scratch();
    Fresh() {
        fs::remove_all(data);
        fs::create_directories(data);
    }
    ~Fresh() { fs::remove_all(data); }
};

void BM_Walkthrough(benchmark::State& state) {
    double wallSeconds = 0, gameSeconds = 0;
    for (auto _ : state) {
        Fresh folder;
        HeadlessGame game({folder.data, vellorin::testkit::defaultMedia(), {800, 512}});
        const auto t0 = Clock::now();
        if (!play(game, state, [](const std::string&) {})) return;
        game.quit();
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(wall);
        wallSeconds += wall;
        gameSeconds += static_cast<double>(game.framesRun()) * vel::Engine::kFrame;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds / n;
    state.counters["wall_s"] = wallSeconds / n;
    state.counters["game_per_wall"] = gameSeconds / wallSeconds;
}

// The sizes of one sample, in MB.
struct Sizes {
    double resident = 0, inUse = 0;
    Sizes operator-(const Sizes& o) const { return {resident - o.resident, inUse - o.inUse}; }
};

Sizes sizesNow() {
    const auto m = ::mallinfo2();
    return {residentMB(), static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0)};
}

void BM_WalkthroughResidentSize(benchmark::State& state) {
    for (auto _ : state) {
        Fresh folder;
        HeadlessGame game({folder.data, vellorin::testkit::defaultMedia(), {800, 512}});
        bool first = true;
        Sizes firstRoom, last, peak{-1e9, -1e9};
        std::string area;                    // the area of the last sample
        std::map<std::string, Sizes> after;  // per area, the largest excesses as play left it
        auto leave = [&] {
            if (area.empty()) return;
            const Sizes d = last - firstRoom;
            auto [it, fresh] = after.try_emplace(area, d);
            it->second = {std::max(it->second.resident, d.resident), std::max(it->second.inUse, d.inUse)};
        };
        const bool ok = play(game, state, [&](const std::string& line) {
            if (line.rfind("wait", 0) != 0 || !game.running() || !game.room()) return;
            const std::string now = areaOf(vellorin::roomview::className(*game.room()));
            if (now == "opening") return;
            const Sizes s = sizesNow();
            if (first) firstRoom = s, first = false;
            if (now != area) {
                leave();
                area = now;
            }
            last = s;
            peak = {std::max(peak.resident, (s - firstRoom).resident), std::max(peak.inUse, (s - firstRoom).inUse)};
        });
        if (!ok) return;
        leave();
        state.counters["first_room_MB"] = firstRoom.resident;
        state.counters["first_room_in_use_MB"] = firstRoom.inUse;
        Sizes worst{-1e9, -1e9};
        for (const auto& [name, d] : after) {
            state.counters["after_" + name + "_MB"] = d.resident;
            worst = {std::max(worst.resident, d.resident), std::max(worst.inUse, d.inUse)};
        }
        state.counters["after_worst_MB"] = worst.resident;
        state.counters["after_worst_in_use_MB"] = worst.inUse;
        state.counters["peak_over_first_MB"] = peak.resident;
        state.counters["peak_over_first_in_use_MB"] = peak.inUse;
    }
}
// First, so that its sizes are those of a process that has played nothing before.
BENCHMARK(BM_WalkthroughResidentSize)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Walkthrough)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
