// What a frame of a room costs on the software renderer, through the engine beside hand-written SDL
// loops drawing the same pictures into a software renderer of the same size:
// - BM_EngineBesideHandWritten: a display tree of 60 sprites, a third of them turning, updated by
//   the scheduler and drawn through the engine's batched renderer, beside one SDL_RenderCopyEx per
//   sprite. Goal: ours at most 1.25 times the hand-written loop.
// - BM_RoomBesideCarefulHand: a room as rooms are drawn, an opaque backdrop under opaque plates and
//   the same 60 sprites, beside two loops: one that blends every picture (as the first), and the
//   loop a careful programmer writes, which turns blending off for the opaque pictures (SDL's
//   software renderer blends a picture pixel by pixel even where every pixel is opaque, at many
//   times the cost of a copy). Goal: ours at most 1.1 times the careful loop.
// Each is timed by the wall clock and by the thread's CPU time (`_cpu`), which the machine's other
// work hardly moves.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/Scheduler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"

namespace {

constexpr int kSprites = 60;
constexpr int kCell = 96;       // sprite size in the sheet and on the stage
constexpr int kSheet = 4 * kCell;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kTurnPerSecond = 1.5f;  // radians
constexpr int kStageW = 800, kStageH = 512;
constexpr int kPlateW = 160, kPlateH = 100;  // the opaque plates: cells of a 2 by 2 sheet
constexpr int kPlates = 6;

// A sheet of 4 by 4 round sprites with soft edges on a transparent ground, as sprites in rooms are.
SDL_Surface* makeSheet() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSheet, kSheet, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kSheet; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kSheet; ++x) {
            const int cx = x % kCell - kCell / 2, cy = y % kCell - kCell / 2;
            const float d = std::sqrt(static_cast<float>(cx * cx + cy * cy)) / (kCell / 2.0f);
            const int cell = (y / kCell) * 4 + x / kCell;
            row[x * 4 + 0] = static_cast<std::uint8_t>(60 + cell * 12);
            row[x * 4 + 1] = static_cast<std::uint8_t>(x * 255 / kSheet);
            row[x * 4 + 2] = static_cast<std::uint8_t>(y * 255 / kSheet);
            row[x * 4 + 3] = static_cast<std::uint8_t>(d >= 1 ? 0 : d > 0.8f ? (1 - d) * 5 * 255 : 255);
        }
    }
    return s;
}

// An opaque picture without an alpha channel (as a JPEG decodes): a backdrop or a sheet of plates.
SDL_Surface* makeOpaque(int w, int h, int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            row[x * 3 + 0] = static_cast<std::uint8_t>(x * 255 / w);
            row[x * 3 + 1] = static_cast<std::uint8_t>((x ^ y) + seed);
            row[x * 3 + 2] = static_cast<std::uint8_t>(y * 255 / h);
        }
    }
    return s;
}

// Where plate i stands and which cell of its sheet it shows.
SDL_Rect plateCell(int i) { return {i % 2 * kPlateW, i / 2 % 2 * kPlateH, kPlateW, kPlateH}; }
SDL_FRect platePlace(int i) {
    return {static_cast<float>(30 + i % 3 * 250), static_cast<float>(60 + i / 3 * 240), kPlateW, kPlateH};
}

// The calling thread's CPU time so far.
std::chrono::nanoseconds threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Where sprite i stands, which cell of the sheet it shows, and whether it turns.
struct Placement {
    float x, y;
    int cell;
    bool turns;
};
Placement placement(int i) {
    return {static_cast<float>(40 + (i % 10) * 76), static_cast<float>(40 + (i / 10) * 80), i % 16, i % 3 == 0};
}

// The engine: a stage of images on the headless platform's renderer, turned by a scheduler.
struct EngineScene {
    vel::HeadlessPlatform platform;
    std::shared_ptr<vel::Stage> stage = vel::make<vel::Stage>(800, 512);
    vel::Scheduler scheduler;

    // `room`: the sprites over an opaque backdrop and opaque plates.
    explicit EngineScene(bool room = false) {
        SDL_Surface* s = makeSheet();
        auto sheet = std::make_shared<vel::Texture>(platform.renderer().createTexture(s));
        SDL_FreeSurface(s);
        auto scene = vel::make<vel::Container>();
        stage->addChild(scene);
        if (room) {
            s = makeOpaque(kStageW, kStageH, 0);
            scene->addChild(vel::make<vel::Image>(std::make_shared<vel::Texture>(platform.renderer().createTexture(s))));
            SDL_FreeSurface(s);
            s = makeOpaque(2 * kPlateW, 2 * kPlateH, 90);
            auto plates = std::make_shared<vel::Texture>(platform.renderer().createTexture(s));
            SDL_FreeSurface(s);
            for (int i = 0; i < kPlates; ++i) {
                const SDL_Rect c = plateCell(i);
                const SDL_FRect at = platePlace(i);
                auto plate = vel::make<vel::Image>(plates->sub({static_cast<float>(c.x), static_cast<float>(c.y),
                                                                static_cast<float>(c.w), static_cast<float>(c.h)}));
                plate->x = at.x;
                plate->y = at.y;
                scene->addChild(plate);
            }
        }
        for (int i = 0; i < kSprites; ++i) {
            const Placement p = placement(i);
            auto img = vel::make<vel::Image>(sheet->sub({static_cast<float>(p.cell % 4 * kCell),
                                                         static_cast<float>(p.cell / 4 * kCell), kCell, kCell}));
            img->pivotX = img->pivotY = kCell / 2.0f;
            img->x = p.x;
            img->y = p.y;
            scene->addChild(img);
            if (p.turns) {
                vel::Image* raw = img.get();
                scheduler.everyFrame([raw](double dt) { raw->rotation += kTurnPerSecond * static_cast<float>(dt); });
            }
        }
    }
    void frame() {
        scheduler.advance(kFrame);
        stage->renderFrame(platform.renderer());
        SDL_RenderFlush(platform.renderer().sdl());  // make SDL draw what it queued
    }
};

// How a hand-written loop draws the room's opaque pictures.
enum class Opaque {
    None,     // there are none: the sprites alone
    Blended,  // blended like every other picture
    Copied,   // with blending off: the careful programmer's loop
};

// The same quads by hand: one SDL_RenderCopy per opaque picture and one SDL_RenderCopyEx per sprite
// into an 800 by 512 software renderer.
struct HandScene {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kStageW, kStageH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* sheet = nullptr;
    SDL_Texture* backdrop = nullptr;
    SDL_Texture* plates = nullptr;
    std::vector<float> angles = std::vector<float>(kSprites, 0.0f);

    explicit HandScene(Opaque opaque = Opaque::None) {
        SDL_Surface* s = makeSheet();
        sheet = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sheet, SDL_ScaleModeLinear);  // smoothed, as images are by default
        if (opaque == Opaque::None) return;
        s = makeOpaque(kStageW, kStageH, 0);
        backdrop = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        s = makeOpaque(2 * kPlateW, 2 * kPlateH, 90);
        plates = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        for (SDL_Texture* t : {backdrop, plates}) {
            SDL_SetTextureBlendMode(t, opaque == Opaque::Copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
    }
    ~HandScene() {
        for (SDL_Texture* t : {sheet, backdrop, plates})
            if (t) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(target);
    }
    void frame() {
        for (int i = 0; i < kSprites; ++i)
            if (placement(i).turns) angles[static_cast<std::size_t>(i)] += kTurnPerSecond * static_cast<float>(kFrame);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (backdrop) SDL_RenderCopy(r, backdrop, nullptr, nullptr);
        if (plates)
            for (int i = 0; i < kPlates; ++i) {
                const SDL_Rect src = plateCell(i);
                const SDL_FRect dst = platePlace(i);
                SDL_RenderCopyF(r, plates, &src, &dst);
            }
        for (int i = 0; i < kSprites; ++i) {
            const Placement p = placement(i);
            const SDL_Rect src{p.cell % 4 * kCell, p.cell / 4 * kCell, kCell, kCell};
            const SDL_FRect dst{p.x - kCell / 2.0f, p.y - kCell / 2.0f, kCell, kCell};
            const double degrees = angles[static_cast<std::size_t>(i)] * 180.0 / std::numbers::pi;
            SDL_RenderCopyExF(r, sheet, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(r);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state) scene.frame();
    state.counters["draw_calls"] = scene.platform.renderer().drawCalls();
}

void BM_HandWrittenSdlFrame(benchmark::State& state) {
    HandScene scene;
    for (auto _ : state) scene.frame();
}

// A frame's cost, summed over the iterations: wall time and the thread's CPU time.
struct Spent {
    std::chrono::nanoseconds wall{}, cpu{};
    template <class F>
    void add(F&& frame) {
        const auto c = threadCpu();
        const auto t = std::chrono::steady_clock::now();
        frame();
        wall += std::chrono::steady_clock::now() - t;
        cpu += threadCpu() - c;
    }
};

double us(std::chrono::nanoseconds d) { return std::chrono::duration<double, std::micro>(d).count(); }

// `name`_us and `name`_cpu_us: the mean of a frame.
void report(benchmark::State& state, const std::string& name, const Spent& s) {
    state.counters[name + "_us"] = benchmark::Counter(us(s.wall), benchmark::Counter::kAvgIterations);
    state.counters[name + "_cpu_us"] = benchmark::Counter(us(s.cpu), benchmark::Counter::kAvgIterations);
}
// `over`_`under` and `over`_over_`under`_cpu: the one beside the other.
void ratio(benchmark::State& state, const std::string& over, const Spent& a, const std::string& under, const Spent& b) {
    state.counters[over + "_over_" + under] = b.wall.count() ? us(a.wall) / us(b.wall) : 0.0;
    state.counters[over + "_over_" + under + "_cpu"] = b.cpu.count() ? us(a.cpu) / us(b.cpu) : 0.0;
}

// Both in turn within each iteration, so that drift in the machine's speed hits them alike;
// reports the mean of each and engine_over_hand, the figure the 1.25x goal is about.
void BM_EngineBesideHandWritten(benchmark::State& state) {
    EngineScene engine;
    HandScene hand;
    Spent e, h;
    for (auto _ : state) {
        e.add([&] { engine.frame(); });
        h.add([&] { hand.frame(); });
    }
    report(state, "engine", e);
    report(state, "hand", h);
    ratio(state, "engine", e, "hand", h);
}

// The room through the engine, the loop that blends everything and the careful loop, in turn within
// each iteration: engine_over_careful is the figure the 1.1x goal is about; engine_over_hand sets
// the engine beside the loop that blends every picture.
void BM_RoomBesideCarefulHand(benchmark::State& state) {
    EngineScene engine(true);
    HandScene hand(Opaque::Blended), careful(Opaque::Copied);
    Spent e, h, c;
    for (auto _ : state) {
        e.add([&] { engine.frame(); });
        h.add([&] { hand.frame(); });
        c.add([&] { careful.frame(); });
    }
    report(state, "engine", e);
    report(state, "hand", h);
    report(state, "careful", c);
    ratio(state, "engine", e, "hand", h);
    ratio(state, "engine", e, "careful", c);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandWrittenSdlFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineBesideHandWritten)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoomBesideCarefulHand)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
