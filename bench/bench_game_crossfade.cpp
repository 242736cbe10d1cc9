// Room transitions and room entry on the game with the generated media, loading as the window does
// (the engine's worker pool, a few milliseconds of each frame for taking files in):
// - the worst frame of a cross-fade (its 1.5 s and the loading of the next room), each frame as the
//   window runs it (drawn only when its picture changed), beside a plain drawn frame of a room;
//   goal: at most 1.25x; for the raft and its box, for the freighter's wheel (a room drawn from
//   the preloaded sheets, on top of the heads-up layers' own) and its deck, and for the room with
//   the most bytes of files of its own and the raft. Each frame is timed twice: the wall time, and
//   the main thread's own CPU time (what the frame itself costs, whatever else the machine runs;
//   the decoding on the worker threads does not count, the uploads and the drawing do). A shared
//   machine lands its hiccups on random frames, so the worst frame of one transition says little:
//   each transition gives its worst frame over the median plain frame of the costlier of its two
//   rooms (both are on screen during the fade; the snapshot frame draws the one left), and the
//   figure is the median of those over the transitions in one direction, the worse direction's.
//   The smallest and the largest of them are printed too, as is the same figure for the plain frames themselves
//   (their own worst beside their median), which shows what the machine alone makes of a frame.
//   The frames that take the next room's files in (each as much as the loader's time budget
//   allows) are set apart too: the worst of the others is what the fade's own drawing costs;
// - a plain drawn frame of a room (the game's step and one drawing of the stage) beside one copy of
//   a full-stage opaque picture in the same renderer, the least a frame that shows a room can cost
//   there; goal: at most 3x, for the same three rooms;
// - entering a room from the tap to the room built, wall time, beside reading, decoding and
//   uploading the same files directly on the same worker threads; goal: at most 1.3x, for the raft
//   and for the heads-up layers.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/app/Engine.hpp"
#include "engine/core/WorkerPool.hpp"
#include "engine/display/Image.hpp"
#include "engine/render/ImageDecoder.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/PreLoader.hpp"
#include "screens/Scene.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/ingamescreens/RoomView.hpp"

// The test programs' kept pixels stand in for the decoder through the linker: the figures hold only
// for the game's own decoding, so a build that linked them is refused at start.
extern "C" vel::DecodedPicture __wrap__ZN3vel13decodePictureESt4spanIKhLm18446744073709551615EE(
    std::span<const std::uint8_t>) __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using vellorin::testkit::HeadlessGame;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The calling thread's CPU time so far, in milliseconds.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A frame's cost: wall time and the main thread's CPU time, in milliseconds.
struct FrameTime {
    double wall = 0, cpu = 0;
};

// Times `f` both ways.
template <class F>
FrameTime timed(F&& f) {
    const double c0 = threadCpuMs();
    const auto t0 = Clock::now();
    f();
    return {ms(Clock::now() - t0), threadCpuMs() - c0};
}

double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A frame as a window would run it at whatever rate the machine allows: game time moves on by the
// wall time since the last such frame, so that what the frame clock schedules (the cross-fade's
// snapshot at 0.5 s) comes when it would, not after a fixed count of frames run back to back.
double realTimeFrame(HeadlessGame& game) {
    static Clock::time_point last = Clock::now();
    const auto t0 = Clock::now();
    const double dt = std::clamp(std::chrono::duration<double>(t0 - last).count(), 1e-6, vel::Engine::kFrame);
    game.platform().advanceClock(dt);
    game.engine().step(dt);
    last = Clock::now();
    return ms(last - t0);
}

// The game in play in room `first`, loaded and past its fade from black; `screen`: frames are drawn
// when their picture changed, as in the window.
// The saved game lies on a RAM disk where there is one: every room entry saves the current room,
// and the durable write costs what the disk makes it cost (bench_store measures it), whatever the
// loading does.
fs::path scratch(const std::string& what) {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("vellorin-bench-" + what + "-" + std::to_string(::getpid()));
}

struct Play {
    fs::path data = scratch("crossfade");
    HeadlessGame game{{data, vellorin::testkit::defaultMedia(), {800, 512}}};

    explicit Play(const char* first, bool screen) {
        fs::remove_all(data);
        fs::create_directories(data);
        {
            vel::LocalStore s(data, vellorin::Save::kGameStore);
            (*s.data())["DeclareSave"] = vel::Value(true);
            (*s.data())["CurrentRoomClass"] = vel::Value(first);
            s.flush();
        }
        game.launchWith([](vel::Engine& e) { e.setLoadPolicy(vel::LoadPolicy::timed()); });
        game.platform().setHasScreen(screen);
        auto& g = game.game();
        if (g.screenStartUp) g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        settle();  // the effects the game loads at launch
        // The start-up's load bar fills the preload holders (the wheel's frames, the books' pages)
        // before play, as in the game.
        if (g.PreLoaderObj) g.removeChild(g.PreLoaderObj.get(), true);
        g.PreLoaderObj.reset();
        g.addPreLoader();
        for (int i = 0; i < 5000 && !g.ChamberBlueNautilusImages; ++i) {
            game.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!g.ChamberBlueNautilusImages) {
            std::fprintf(stderr, "the preloader did not finish\n");
            std::abort();
        }
        g.removeChild(g.PreLoaderObj.get(), true);
        g.PreLoaderObj.reset();
        settle();
        g.addGamePlay();
        settle();
        game.wait(1.2);  // past the fade from black
        settle();
    }
    ~Play() {
        game.quit();
        fs::remove_all(data);
    }
    vellorin::GamePlayHandler& manager() { return *game.game().screenGamePlayHandler; }
    // The room `room` is built: it is the room the manager shows or brings in, with every file in.
    // (It becomes the current room only once it takes the screen, half way through a cross-fade.)
    bool built(const std::string& room) {
        const vellorin::Scene* s = manager().loaded();
        return s && s->className() == room && !loading();
    }
    bool loading() {
        auto& g = game.game();
        return g.assets->loading() || (g.screenGamePlayHandler && !manager().loaded());
    }
    // Files decode on worker threads in real time while the virtual clock runs ahead: let frames
    // pass in real time until every loader is idle.
    void settle() {
        for (int i = 0; i < 5000 && loading(); ++i) {
            game.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.frame();
    }
    // One frame as the window runs it (drawn when its picture changed). `step`, when given, is
    // set to the part of it the game's step took (the rest is the drawing).
    FrameTime frame(FrameTime* step = nullptr) {
        return timed([&] {
            game.platform().setHasScreen(false);
            const FrameTime s = timed([&] { game.frame(); });
            if (step) *step = s;
            game.engine().renderIfChanged();
            game.platform().setHasScreen(true);
        });
    }
    // One frame that draws the stage whatever changed: what the window paid every frame before.
    FrameTime drawnFrame() {
        return timed([&] {
            game.frame();
            game.engine().render();
        });
    }
    // Taps `p`, then runs frames back to back until `room` is built.
    double enter(vel::Point p, const std::string& room) {
        const auto t0 = Clock::now();
        game.touchBegin(p);
        game.touchEnd(p);
        std::vector<double> profile;
        for (int i = 0; i < 100000 && (i == 0 || !built(room)); ++i) profile.push_back(realTimeFrame(game));
        if (std::getenv("VELLORIN_BENCH_PROFILE")) {
            std::fprintf(stderr, "entering %s:", room.c_str());
            for (double f : profile) std::fprintf(stderr, " %.2f", f);
            std::fprintf(stderr, "\n");
        }
        return ms(Clock::now() - t0);
    }
    // Leaves the room on screen for `to` by a cross-fade, as its FadeOut does.
    void crossFadeTo(const char* to) {
        vellorin::Scene* old = manager().loaded();
        if (!vellorin::roomview::asRoom(old)) {
            std::fprintf(stderr, "no room on screen\n");
            std::abort();
        }
        manager().LoadSceneAlphaFade(to, [old] { old->Exit(false); });
    }
};

// Reads, decodes and uploads `files` directly: files read and pictures decoded with SDL_image on
// `workers`, textures made and atlases parsed on this thread, in queue order.
double rawLoad(const std::vector<fs::path>& files, vel::WorkerPool& workers, SDL_Renderer* r) {
    struct Read {
        std::vector<char> bytes;
        SDL_Surface* picture = nullptr;
    };
    const auto t0 = Clock::now();
    std::vector<std::future<Read>> jobs;
    for (const auto& f : files)
        jobs.push_back(workers.submit([f] {
            Read out;
            std::ifstream in(f, std::ios::binary);
            out.bytes.assign(std::istreambuf_iterator<char>(in), {});
            if (f.extension() != ".xml")
                out.picture = IMG_Load_RW(SDL_RWFromConstMem(out.bytes.data(), static_cast<int>(out.bytes.size())), 1);
            return out;
        }));
    for (auto& j : jobs) {
        Read got = j.get();
        if (got.picture) {
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, got.picture);
            benchmark::DoNotOptimize(t);
            SDL_DestroyTexture(t);
            SDL_FreeSurface(got.picture);
        } else {
            pugi::xml_document doc;
            benchmark::DoNotOptimize(doc.load_buffer(got.bytes.data(), got.bytes.size()));
        }
    }
    return ms(Clock::now() - t0);
}

std::vector<fs::path> filesOf(const std::vector<vellorin::TaggedFile>& tagged) {
    std::vector<fs::path> out;
    const fs::path media = vellorin::testkit::defaultMedia();
    for (const auto& f : tagged) out.push_back(media / std::string(f.path).substr(std::string("./media/").size()));
    return out;
}

// The room whose own files (those its plan queues on entry) take the most bytes in the media.
std::string largestRoom() {
    std::string best;
    std::uintmax_t most = 0;
    const fs::path media = vellorin::testkit::defaultMedia();
    for (const vellorin::MediaPlan* plan : vellorin::PlanRegistry::all()) {
        if (!vellorin::SceneRegistry::instance().has(plan->name) || plan->name.starts_with("Intro")) continue;
        std::uintmax_t bytes = 0;
        for (const fs::path& f : filesOf(plan->files)) {
            std::error_code ec;
            const auto n = fs::file_size(f, ec);
            if (!ec) bytes += n;
        }
        if (bytes > most) {
            most = bytes;
            best = plan->name;
        }
    }
    return best;
}

void BM_PlainDrawnFrame(benchmark::State& state) {
    Play play("Raft", true);
    for (auto _ : state) state.SetIterationTime(play.drawnFrame().wall / 1000.0);
}
BENCHMARK(BM_PlainDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration: 31 plain drawn frames, then a whole cross-fade from one room of the pair to the
// other (1.5 s and the loading of the next room; the next iteration fades back), frames paced at 60
// a second as the window paces them, so that the workers have the time between frames they have
// there (only each frame's own work counts); after the last, plain frames of the room it brought in.
// Each transition gives its worst frame over the plain frames' median of the costlier of its two
// rooms, by wall time and by the main thread's CPU time (`_cpu_`). Figures, of the direction whose
// median is the larger: worst_min, worst_median, worst_max (and the same with `_cpu_`), the smallest,
// the median and the largest of those over its transitions (the machine's noise only adds to a
// frame: a frame heavy by itself shows in the smallest, one the machine made heavy mostly does not);
// typical_worst_cpu, frame by frame of the transition the median CPU time over the transitions of
// one direction, the worst such frame, over the costlier room's plain frame; fade_worst_cpu_min,
// _median and _max, the same as worst_cpu_* but of the frames that begin with no file waiting (the
// fade's own work: its pictures drawn ahead, the swap, the fade), of the direction where they are worse;
// loading_worst_cpu_ms, the median over the transitions of the CPU time of the worst frame that takes
// files in; start_cpu_ms, the median CPU time of LoadSceneAlphaFade itself (the next room made,
// its files queued); plain_worst and plain_worst_cpu, the median of the plain frames' own worst
// over their median. `second` empty: the largest room (largestRoom) and the raft.
void BM_CrossFadeWorstFrame(benchmark::State& state, std::string first, std::string second) {
    if (second.empty()) {
        second = largestRoom();
        std::swap(first, second);
    }
    state.SetLabel(first + " and " + second);
    Play play(first.c_str(), true);
    const std::string rooms[] = {second, first};
    constexpr int kFrames = 100;
    const bool profile = std::getenv("VELLORIN_BENCH_PROFILE") != nullptr;
    int next = 0;
    // The plain frames' medians before each transition and after the last (those of the room the
    // transition brought in are the next one's), and each transition's worst frame and direction.
    std::vector<FrameTime> plain, worst;
    // Each transition's worst frame that took no file in, the CPU time of its worst frame that did,
    // and the CPU time of the call that starts it (in the window, in the frame of the tap).
    std::vector<FrameTime> drawnWorst;
    std::vector<double> loadingWorst, startCpu;
    std::vector<int> direction;
    // Per direction, frame by frame of the transition, the CPU times over the transitions.
    std::vector<std::vector<double>> byFrame[2];
    std::vector<double> plainWallRatio, plainCpuRatio;
    const auto paced = [](Clock::time_point start, int i) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * (i + 1)));
    };
    const auto plainFrames = [&] {
        std::vector<double> wall, cpu;
        const auto start = Clock::now();
        for (int i = 0; i < 31; ++i) {
            const FrameTime t = play.drawnFrame();
            wall.push_back(t.wall);
            cpu.push_back(t.cpu);
            paced(start, i);
        }
        const FrameTime median{medianOf(wall), medianOf(cpu)};
        plainWallRatio.push_back(*std::max_element(wall.begin(), wall.end()) / median.wall);
        plainCpuRatio.push_back(*std::max_element(cpu.begin(), cpu.end()) / median.cpu);
        plain.push_back(median);
    };
    for (auto _ : state) {
        plainFrames();
        direction.push_back(next);
        startCpu.push_back(timed([&] { play.crossFadeTo(rooms[next].c_str()); }).cpu);
        next ^= 1;
        FrameTime w, drawn;
        double loadingCpu = 0;
        int wallAt = 0, cpuAt = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kFrames || play.loading(); ++i) {
            FrameTime step;
            const bool loading = play.loading();  // files wait: this frame takes what it can
            const FrameTime t = play.frame(&step);
            if (t.wall > w.wall) w.wall = t.wall, wallAt = i;
            if (t.cpu > w.cpu) w.cpu = t.cpu, cpuAt = i;
            if (loading) {
                loadingCpu = std::max(loadingCpu, t.cpu);
            } else {
                drawn.wall = std::max(drawn.wall, t.wall);
                drawn.cpu = std::max(drawn.cpu, t.cpu);
            }
            auto& frames = byFrame[direction.back()];
            if (frames.size() <= static_cast<std::size_t>(i)) frames.resize(static_cast<std::size_t>(i) + 1);
            frames[static_cast<std::size_t>(i)].push_back(t.cpu);
            if (profile)
                std::fprintf(stderr, "%d: %.2f ms, cpu %.2f ms (step %.2f, drawing %.2f)%s\n", i, t.wall, t.cpu, step.cpu,
                             t.cpu - step.cpu, loading ? ", taking files in" : "");
            paced(start, i);
        }
        if (profile)
            std::fprintf(stderr, "to %s: worst %.2f ms at frame %d, cpu %.2f ms at frame %d; plain before %.2f ms, cpu %.2f ms\n",
                         rooms[direction.back()].c_str(), w.wall, wallAt, w.cpu, cpuAt, plain.back().wall, plain.back().cpu);
        worst.push_back(w);
        drawnWorst.push_back(drawn);
        loadingWorst.push_back(loadingCpu);
        state.SetIterationTime(w.wall / 1000.0);
    }
    plainFrames();
    // A cross-fade shows both rooms: its frames are set beside the plain frames of the costlier one.
    std::vector<double> wallRatio[2], cpuRatio[2], drawnCpuRatio[2];
    for (std::size_t k = 0; k < worst.size(); ++k) {
        const auto d = static_cast<std::size_t>(direction[k]);
        wallRatio[d].push_back(worst[k].wall / std::max(plain[k].wall, plain[k + 1].wall));
        cpuRatio[d].push_back(worst[k].cpu / std::max(plain[k].cpu, plain[k + 1].cpu));
        drawnCpuRatio[d].push_back(drawnWorst[k].cpu / std::max(plain[k].cpu, plain[k + 1].cpu));
    }
    // Per pair: of the worse direction (the one whose median is the larger), the smallest, the
    // median and the largest worst-frame ratio over its transitions.
    struct Spread {
        double min = 0, median = 0, max = 0;
    };
    const auto spread = [](const std::vector<double> (&r)[2]) {
        Spread s;
        for (const auto& v : r) {
            if (v.empty() || medianOf(v) < s.median) continue;
            s = {*std::min_element(v.begin(), v.end()), medianOf(v), *std::max_element(v.begin(), v.end())};
        }
        return s;
    };
    std::vector<double> plainWall, plainCpu;
    for (const FrameTime& t : plain) plainWall.push_back(t.wall), plainCpu.push_back(t.cpu);
    // Frame by frame, the median over the transitions of one direction: a frame heavy by what it
    // does stays, the machine's bursts (a few frames in a row, at random) mostly go. Beside the
    // costlier room's median plain frame (the plain frames' medians alternate between the rooms).
    std::vector<double> roomCpu[2];
    for (std::size_t k = 0; k < plain.size(); ++k) roomCpu[k % 2].push_back(plain[k].cpu);
    const double costlier = std::max(medianOf(roomCpu[0]), medianOf(roomCpu[1]));
    double typical = 0;
    for (const auto& frames : byFrame)
        for (const auto& f : frames)
            if (f.size() * 2 > worst.size() / 2) typical = std::max(typical, medianOf(f));
    const Spread wall = spread(wallRatio), cpu = spread(cpuRatio), drawnCpu = spread(drawnCpuRatio);
    state.counters["plain_ms"] = medianOf(plainWall);
    state.counters["plain_cpu_ms"] = medianOf(plainCpu);
    state.counters["worst_min"] = wall.min;
    state.counters["worst_median"] = wall.median;
    state.counters["worst_max"] = wall.max;
    state.counters["worst_cpu_min"] = cpu.min;
    state.counters["worst_cpu_median"] = cpu.median;
    state.counters["worst_cpu_max"] = cpu.max;
    state.counters["fade_worst_cpu_min"] = drawnCpu.min;
    state.counters["fade_worst_cpu_median"] = drawnCpu.median;
    state.counters["fade_worst_cpu_max"] = drawnCpu.max;
    state.counters["loading_worst_cpu_ms"] = medianOf(loadingWorst);
    state.counters["start_cpu_ms"] = medianOf(startCpu);
    state.counters["typical_worst_cpu"] = costlier > 0 ? typical / costlier : 0;
    state.counters["plain_worst"] = medianOf(plainWallRatio);
    state.counters["plain_worst_cpu"] = medianOf(plainCpuRatio);
}
BENCHMARK_CAPTURE(BM_CrossFadeWorstFrame, raft, std::string("Raft"), std::string("RaftBox"))
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(16);
BENCHMARK_CAPTURE(BM_CrossFadeWorstFrame, preloaded_sheets, std::string("FreighterWheel"), std::string("FreighterUpper"))
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(16);
BENCHMARK_CAPTURE(BM_CrossFadeWorstFrame, largest_room, std::string("Raft"), std::string())
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(16);

// A plain drawn frame of `room` (its step and one drawing of the stage, as a window frame whose
// picture changed), beside one copy of a full-stage opaque picture without blending in the same
// renderer, in turn within each iteration: the picture has the format a backdrop decoded from a JPEG
// gets. Figures: the medians of each (`frame_ms`, `copy_ms`, and `_cpu_` by the main thread's CPU
// time) and `frame_over_copy`, `frame_over_copy_cpu`, the figures the 3x goal is about; of the
// frame, `step_cpu_ms` the game's step alone; `whole_cpu_ms` and `whole_over_copy_cpu`, the same
// frame with every picture blended whole (none drawn in parts by its alpha tiles), in turn with the
// others; what the frame sends to SDL: `draw_calls` batches,
// `copies` pictures copied whole, `in_parts` pictures drawn in parts by their alpha tiles. `room`
// empty: the largest room (largestRoom).
// The picture sources of the pictures in `o`'s tree, each once.
void sourcesIn(const vel::DisplayObject& o, std::vector<std::shared_ptr<vel::TextureSource>>& out) {
    if (const auto* image = dynamic_cast<const vel::Image*>(&o); image && image->texture() && image->texture()->source()) {
        const auto& src = image->texture()->source();
        if (std::find(out.begin(), out.end(), src) == out.end()) out.push_back(src);
    }
    if (const auto* box = dynamic_cast<const vel::Container*>(&o))
        for (const auto& c : box->children()) sourcesIn(*c, out);
}

// Each picture of a frame drawn alone over the frame, as the frame draws it and blended whole, beside
// one copy of the stage (printed with VELLORIN_BENCH_PROFILE): where a frame's time goes. By the
// main thread's CPU time, the median of 31 of each in turn. Drawn again and again, a picture's
// pixels stay in the caches, as they do not from one frame to the next: the frame costs more than
// its pictures' sum here.
void profilePictures(vel::Renderer& r, vel::DisplayObject& root, const std::function<FrameTime()>& copy) {
    struct Drawn {
        vel::Image* image;
        vel::Matrix parent;
        float alpha;
    };
    std::vector<Drawn> drawn;
    const std::function<void(vel::DisplayObject&, float)> visit = [&](vel::DisplayObject& o, float alpha) {
        if (!o.visible || alpha * o.alpha <= 0) return;
        if (auto* image = dynamic_cast<vel::Image*>(&o); image && image->texture())
            drawn.push_back({image, o.parent() ? o.parent()->globalMatrix() : vel::Matrix{}, alpha});
        if (auto* box = dynamic_cast<vel::Container*>(&o))
            for (const auto& c : box->children()) visit(*c, alpha * o.alpha);
    };
    visit(root, 1);
    std::vector<double> copies;
    for (int i = 0; i < 31; ++i) copies.push_back(copy().cpu);
    const double c = medianOf(copies);
    std::fprintf(stderr, "one copy of the stage: %.3f ms\n", c);
    for (const Drawn& d : drawn) {
        const auto& src = d.image->texture()->source();
        const auto tiles = src ? src->alphaTiles() : nullptr;
        std::vector<double> asDrawn, whole;
        int copied = 0, inParts = 0;
        for (int i = 0; i < 31; ++i) {
            for (int pass = 0; pass < 2; ++pass) {
                if (src) src->setAlphaTiles(pass == 0 ? tiles : nullptr);
                const int copiesBefore = r.copies(), partsBefore = r.inParts();
                const double t = timed([&] {
                                     d.image->render(r, d.parent, d.alpha);
                                     r.flush();
                                     SDL_RenderFlush(r.sdl());
                                 }).cpu;
                (pass == 0 ? asDrawn : whole).push_back(t);
                if (pass == 0) copied = r.copies() - copiesBefore, inParts = r.inParts() - partsBefore;
            }
        }
        if (src) src->setAlphaTiles(tiles);
        const vel::Rect b = d.image->boundsIn(nullptr);
        const double p = medianOf(asDrawn), w = medianOf(whole);
        std::fprintf(stderr, "  %-32s %4.0fx%-4.0f at %5.0f,%-5.0f %-8s %.3f ms (%.2f copies), blended whole %.3f ms (%.2f)\n",
                     d.image->texture()->name().empty() ? d.image->name.c_str() : d.image->texture()->name().c_str(), b.w,
                     b.h, b.x, b.y, copied ? "copied" : inParts ? "in parts" : "blended", p, c > 0 ? p / c : 0, w,
                     c > 0 ? w / c : 0);
    }
}

void BM_PlainFrameBesideStageCopy(benchmark::State& state, std::string room) {
    if (room.empty()) room = largestRoom();
    state.SetLabel(room);
    Play play(room.c_str(), false);
    vel::Renderer& renderer = play.game.engine().renderer();
    const vel::Rect stage = renderer.targetArea();
    const int w = static_cast<int>(stage.w), h = static_cast<int>(stage.h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x) static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x] = static_cast<std::uint8_t>(x ^ y);
    const auto picture = renderer.createTexture(s);
    SDL_FreeSurface(s);
    if (!picture) {
        state.SkipWithError("cannot make the stage's picture");
        return;
    }
    SDL_SetTextureBlendMode(picture->sdl(), SDL_BLENDMODE_NONE);
    // The same frame with every picture blended whole, as before pictures were drawn in parts by
    // their alpha tiles: their tiles are put aside for it, in turn with the others.
    std::vector<std::shared_ptr<vel::TextureSource>> sources;
    sourcesIn(play.game.engine().stage(), sources);
    std::vector<std::shared_ptr<const vel::AlphaTiles>> tiles;
    for (const auto& src : sources) tiles.push_back(src->alphaTiles());
    std::vector<double> frameWall, frameCpu, copyWall, copyCpu, stepCpu, wholeCpu;
    const std::function<FrameTime()> copy = [&] {
        return timed([&] {
            SDL_RenderCopy(renderer.sdl(), picture->sdl(), nullptr, nullptr);
            SDL_RenderFlush(renderer.sdl());
        });
    };
    for (auto _ : state) {
        // Each frame comes after a copy, as the copy leaves the caches.
        for (const auto& src : sources) src->setAlphaTiles(nullptr);
        wholeCpu.push_back(timed([&] {
                               play.game.frame();
                               play.game.engine().render();
                               SDL_RenderFlush(renderer.sdl());
                           }).cpu);
        for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->setAlphaTiles(tiles[i]);
        copy();
        double step = 0;
        const FrameTime f = timed([&] {
            const double c0 = threadCpuMs();
            play.game.frame();
            step = threadCpuMs() - c0;
            play.game.engine().render();
            SDL_RenderFlush(renderer.sdl());
        });
        stepCpu.push_back(step);
        const FrameTime c = copy();
        frameWall.push_back(f.wall);
        frameCpu.push_back(f.cpu);
        copyWall.push_back(c.wall);
        copyCpu.push_back(c.cpu);
        state.SetIterationTime(f.wall / 1000.0);
    }
    const double fw = medianOf(frameWall), fc = medianOf(frameCpu), cw = medianOf(copyWall), cc = medianOf(copyCpu);
    state.counters["frame_ms"] = fw;
    state.counters["frame_cpu_ms"] = fc;
    state.counters["copy_ms"] = cw;
    state.counters["copy_cpu_ms"] = cc;
    state.counters["frame_over_copy"] = cw > 0 ? fw / cw : 0;
    state.counters["frame_over_copy_cpu"] = cc > 0 ? fc / cc : 0;
    // Of the frame, the game's step alone (the rest is drawing the stage); the frame with every
    // picture blended whole.
    state.counters["step_cpu_ms"] = medianOf(stepCpu);
    state.counters["whole_cpu_ms"] = medianOf(wholeCpu);
    state.counters["whole_over_copy_cpu"] = cc > 0 ? medianOf(wholeCpu) / cc : 0;
    // What the room's frame sends to SDL: its batches and, of its pictures, those copied.
    play.game.frame();
    play.game.engine().render();
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["copies"] = renderer.copies();
    state.counters["in_parts"] = renderer.inParts();
    if (std::getenv("VELLORIN_BENCH_PROFILE")) {
        std::fprintf(stderr, "%s, picture by picture:\n", room.c_str());
        profilePictures(renderer, play.game.engine().stage(), copy);
    }
}
BENCHMARK_CAPTURE(BM_PlainFrameBesideStageCopy, raft, std::string("Raft"))
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_PlainFrameBesideStageCopy, preloaded_sheets, std::string("FreighterWheel"))
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_PlainFrameBesideStageCopy, largest_room, std::string())
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Entering the raft from its box's back button, until the raft is built and stored, beside loading
// the raft's own files directly on the same worker threads; in turn within each iteration.
void BM_EnterRaftBesideRaw(benchmark::State& state) {
    Play play("Raft", false);
    const auto files = filesOf(vellorin::PlanRegistry::find("Raft")->files);
    SDL_Renderer* r = play.game.engine().renderer().sdl();
    double game = 0, raw = 0;
    for (auto _ : state) {
        // To the box (not timed), until the raft has left and released its files.
        play.enter(*play.game.hotspotPoint("hit_box"), "RaftBox");
        play.game.wait(1.7);
        play.settle();
        const double g = play.enter(*play.game.backButtonPoint(), "Raft");
        const double w = rawLoad(files, play.game.engine().workers(), r);
        game += g;
        raw += w;
        state.SetIterationTime(g / 1000.0);
        play.game.wait(1.7);
        play.settle();
    }
    const double iters = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / iters;
    state.counters["raw_ms"] = raw / iters;
    state.counters["game_over_raw"] = raw > 0 ? game / raw : 0;
}
BENCHMARK(BM_EnterRaftBesideRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

// Starting play up to the heads-up layers built (the heads-up files loaded and the layers added),
// beside loading the same files directly on the same worker threads.
void BM_EnterHeadsUpBesideRaw(benchmark::State& state) {
    const auto files = filesOf(vellorin::GamePlayHandler::hudFiles());
    double game = 0, raw = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = scratch("hud");
        fs::remove_all(data);
        HeadlessGame hg({data, vellorin::testkit::defaultMedia(), {800, 512}});
        hg.seed("CurrentRoomClass", vel::Value("Raft"));
        hg.launchWith([](vel::Engine& e) { e.setLoadPolicy(vel::LoadPolicy::timed()); });
        auto& g = hg.game();
        g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        // The effects the game queues at launch come in first, as they have long before play starts.
        for (int i = 0; i < 300; ++i) {
            hg.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        state.ResumeTiming();
        realTimeFrame(hg);
        const auto t0 = Clock::now();
        g.addGamePlay();
        std::vector<double> profile;
        for (int i = 0; i < 100000 && !g.screenGamePlayHandler->InventoryObj; ++i) profile.push_back(realTimeFrame(hg));
        const double gm = ms(Clock::now() - t0);
        if (std::getenv("VELLORIN_BENCH_PROFILE")) {
            std::fprintf(stderr, "heads-up:");
            for (double f : profile) std::fprintf(stderr, " %.2f", f);
            std::fprintf(stderr, "\n");
        }
        const double w = rawLoad(files, hg.engine().workers(), hg.engine().renderer().sdl());
        game += gm;
        raw += w;
        state.SetIterationTime(gm / 1000.0);
        state.PauseTiming();
        hg.quit();
        fs::remove_all(data);
        state.ResumeTiming();
    }
    const double iters = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / iters;
    state.counters["raw_ms"] = raw / iters;
    state.counters["game_over_raw"] = raw > 0 ? game / raw : 0;
}
BENCHMARK(BM_EnterHeadsUpBesideRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    if (&__wrap__ZN3vel13decodePictureESt4spanIKhLm18446744073709551615EE != nullptr) {
        std::fprintf(stderr, "built with the test programs' kept pixels: the game's own decoding is not measured\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
