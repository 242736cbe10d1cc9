// What saving the game costs: LocalStore::flush() of a full game store beside the floor any
// durable save has to pay, a raw write + fsync + rename + folder fsync of the same bytes.
// Real time is what counts here (fsync waits on the disk), so every benchmark uses it.
// Over the whole walkthrough (tests/scripts/walkthrough.vscript, replayed headless):
// - BM_WalkthroughSavesPerTouch: the saves handed to the stores' writer per touch the player makes
//   (every store; a frame's writes go out as one save per store), each kept as a save of its own;
// - BM_WalkthroughOnDiskOverMemory: the walkthrough's wall time with the save folder on the disk
//   (the system's temp folder, or $VELLORIN_BENCH_DISK) against a folder in memory (/dev/shm);
//   goal: disk_over_memory at most 1.15. The saves are written as in the game (a save still
//   waiting behind another of its store gives way to the newer one); disk_saves_per_touch is
//   what landed on the disk.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/store/LocalStore.hpp"

#ifdef VELLORIN_WALKTHROUGH
#include <streambuf>

#include "HeadlessGame.hpp"
#include "SaveRecorder.hpp"
#include "ScriptCommands.hpp"
#endif

namespace {

namespace fs = std::filesystem;
using vel::Value;

// 150 room records, each a few short strings, a couple of numbers, a bool and an inventory
// of 20 [name, key, slot, page] entries.
void fillGameStore(const vel::MapPtr& data) {
    Value root(data);
    for (int r = 0; r < 150; ++r) {
        Value room = Value::newMap();
        const std::string id = "room" + std::to_string(r);
        room.set("id", id);
        room.set("title", "Room " + std::to_string(r));
        room.set("music", "theme_" + std::to_string(r % 7));
        room.set("exit", "room" + std::to_string((r + 1) % 150));
        room.set("state", r % 3 ? "visited" : "new");
        room.set("hint", "look closer");
        room.set("visits", r * 3);
        room.set("progress", r / 150.0);
        room.set("solved", r % 2 == 0);
        Value inventory = Value::newList();
        for (int i = 0; i < 20; ++i) {
            Value entry = Value::newList();
            entry.push("item" + std::to_string(i));
            entry.push("key_" + std::to_string(r) + "_" + std::to_string(i));
            entry.push(i % 10);
            entry.push(i / 10);
            inventory.push(entry);
        }
        room.set("inventory", inventory);
        root.set(id, room);
    }
}

struct Bench {
    fs::path folder;
    std::unique_ptr<vel::LocalStore> store;
    std::string bytes;  // exactly what a flush writes

    Bench() {
        std::string pattern = (fs::temp_directory_path() / "vel-bench-store-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
        store = std::make_unique<vel::LocalStore>(folder, "game");
        fillGameStore(store->data());
        if (!store->flush()) throw std::runtime_error("flush failed");
        std::ifstream in(store->path(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~Bench() {
        store.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

void BM_StoreFlush(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state)
        if (!b.store->flush()) state.SkipWithError("flush failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.bytes.size()));
}

// The same durable-replace sequence flush() performs, minus turning values into text.
bool rawDurableWrite(const Bench& b) {
    const fs::path tmp = b.folder / "raw.json.tmp";
    const fs::path target = b.folder / "raw.json";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool ok = fd >= 0 && ::write(fd, b.bytes.data(), b.bytes.size()) == static_cast<ssize_t>(b.bytes.size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    const int dir = ::open(b.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    return ok;
}

void BM_RawDurableWrite(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state)
        if (!rawDurableWrite(b)) state.SkipWithError("raw write failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.bytes.size()));
}

// Both in turn within each iteration, so drift in disk latency hits them alike; reports the
// mean of each and flush_over_raw, the figure the 1.5x goal is about.
void BM_FlushBesideRawWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Bench& b = bench();
    Clock::duration flushTime{}, rawTime{};
    bool flushFirst = false;
    for (auto _ : state) {
        const auto timeFlush = [&] {
            const auto t = Clock::now();
            if (!b.store->flush()) state.SkipWithError("flush failed");
            flushTime += Clock::now() - t;
        };
        const auto timeRaw = [&] {
            const auto t = Clock::now();
            if (!rawDurableWrite(b)) state.SkipWithError("raw write failed");
            rawTime += Clock::now() - t;
        };
        // Alternate the order so neither always follows the other's journal commit.
        if (flushFirst) timeFlush();
        timeRaw();
        if (!flushFirst) timeFlush();
        flushFirst = !flushFirst;
    }
    const auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    state.counters["flush_us"] = benchmark::Counter(us(flushTime), benchmark::Counter::kAvgIterations);
    state.counters["raw_us"] = benchmark::Counter(us(rawTime), benchmark::Counter::kAvgIterations);
    state.counters["flush_over_raw"] = rawTime.count() ? us(flushTime) / us(rawTime) : 0.0;
}

// The part of a flush that is ours: values to text.
void BM_SerialiseStore(benchmark::State& state) {
    Bench& b = bench();
    const Value root(b.store->data());
    std::string text;  // reused: flush() makes each text in a buffer reserved at the last one's size
    for (auto _ : state) {
        text.clear();
        benchmark::DoNotOptimize(vel::appendJson(root, text, vel::JsonLayout::EntryPerLine));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.bytes.size()));
}

// For comparison: the same text through a JSON tree, which flush() avoids.
void BM_SerialiseThroughJsonTree(benchmark::State& state) {
    Bench& b = bench();
    const Value root(b.store->data());
    for (auto _ : state) {
        std::string text = vel::toJson(root).dump();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.bytes.size()));
}

#ifdef VELLORIN_WALKTHROUGH

// A stream that drops what the scenario prints.
struct Discard : std::streambuf {
    int overflow(int c) override { return c; }
};

struct Played {
    double seconds = 0;
    std::uint64_t touches = 0;
    std::size_t saves = 0, gameSaves = 0;
};

// A fresh folder under `base`, removed with everything in it.
struct Scratch {
    fs::path path;
    explicit Scratch(const fs::path& base) {
        std::string pattern = (base / "vel-bench-walkthrough-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed under " + base.string());
        path = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The walkthrough, played once with its save folder under `base`; `everySave`: no save gives way.
Played playWalkthrough(const fs::path& base, benchmark::State& state, bool everySave) {
    Scratch data(base);
    auto recorder = std::make_shared<vellorin::testkit::SaveRecorder>(false, everySave);
    vellorin::testkit::HeadlessGame game({data.path, vellorin::testkit::defaultMedia(), {800, 512}, recorder});
    Discard sink;
    std::ostream out(&sink);
    vellorin::testkit::ScriptRunner runner(game, out, fs::path(VELLORIN_WALKTHROUGH).parent_path());
    const auto t0 = std::chrono::steady_clock::now();
    try {
        runner.file(VELLORIN_WALKTHROUGH);
    } catch (const vellorin::testkit::ScriptFailure& f) {
        state.SkipWithError(f.line.c_str());
    }
    game.quit();
    Played p;
    p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    p.touches = game.touchesBegun();
    p.saves = recorder->count();
    for (const auto& s : recorder->saves()) p.gameSaves += s.store == "Vellorin_Save";
    return p;
}

fs::path memoryFolder() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

fs::path diskFolder() {
    if (const char* d = std::getenv("VELLORIN_BENCH_DISK"); d && *d) return d;
    return fs::temp_directory_path();
}

void BM_WalkthroughSavesPerTouch(benchmark::State& state) {
    Played p;
    for (auto _ : state) p = playWalkthrough(memoryFolder(), state, true);
    state.counters["touches"] = static_cast<double>(p.touches);
    state.counters["saves"] = static_cast<double>(p.saves);
    state.counters["game_saves"] = static_cast<double>(p.gameSaves);
    state.counters["saves_per_touch"] = p.touches ? static_cast<double>(p.saves) / static_cast<double>(p.touches) : 0.0;
}

// Disk and memory in turn within each iteration, so a drift in the machine's load hits both alike.
void BM_WalkthroughOnDiskOverMemory(benchmark::State& state) {
    double disk = 0, memory = 0, diskSaves = 0, touches = 0;
    bool diskFirst = true;
    const auto onDisk = [&] {
        const Played p = playWalkthrough(diskFolder(), state, false);
        disk += p.seconds;
        diskSaves += static_cast<double>(p.saves);
        touches += static_cast<double>(p.touches);
    };
    for (auto _ : state) {
        if (diskFirst) onDisk();
        memory += playWalkthrough(memoryFolder(), state, false).seconds;
        if (!diskFirst) onDisk();
        diskFirst = !diskFirst;
    }
    state.counters["disk_saves_per_touch"] = touches > 0 ? diskSaves / touches : 0.0;
    state.counters["disk_s"] = benchmark::Counter(disk, benchmark::Counter::kAvgIterations);
    state.counters["memory_s"] = benchmark::Counter(memory, benchmark::Counter::kAvgIterations);
    state.counters["disk_over_memory"] = memory > 0 ? disk / memory : 0.0;
}

BENCHMARK(BM_WalkthroughSavesPerTouch)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WalkthroughOnDiskOverMemory)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(2);

#endif

BENCHMARK(BM_StoreFlush)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawDurableWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushBesideRawWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerialiseStore)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerialiseThroughJsonTree)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
