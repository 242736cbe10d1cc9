// What a frame of a room costs on the software renderer: a display tree of 60 sprites, a third of
// them turning, updated by the scheduler and drawn through the engine's batched renderer, beside a
// hand-written SDL loop drawing the same quads with one SDL_RenderCopyEx each into a software
// renderer of the same size. The goal: ours at most 1.25 times the hand-written loop.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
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

    EngineScene() {
        SDL_Surface* s = makeSheet();
        auto sheet = std::make_shared<vel::Texture>(platform.renderer().createTexture(s));
        SDL_FreeSurface(s);
        auto room = vel::make<vel::Container>();
        stage->addChild(room);
        for (int i = 0; i < kSprites; ++i) {
            const Placement p = placement(i);
            auto img = vel::make<vel::Image>(sheet->sub({static_cast<float>(p.cell % 4 * kCell),
                                                         static_cast<float>(p.cell / 4 * kCell), kCell, kCell}));
            img->pivotX = img->pivotY = kCell / 2.0f;
            img->x = p.x;
            img->y = p.y;
            room->addChild(img);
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

// The same quads by hand: SDL_RenderCopyEx per sprite into an 800 by 512 software renderer.
struct HandScene {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 512, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* sheet = nullptr;
    std::vector<float> angles = std::vector<float>(kSprites, 0.0f);

    HandScene() {
        SDL_Surface* s = makeSheet();
        sheet = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sheet, SDL_ScaleModeLinear);  // smoothed, as images are by default
    }
    ~HandScene() {
        SDL_DestroyTexture(sheet);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(target);
    }
    void frame() {
        for (int i = 0; i < kSprites; ++i)
            if (placement(i).turns) angles[static_cast<std::size_t>(i)] += kTurnPerSecond * static_cast<float>(kFrame);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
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

// Both in turn within each iteration, so that drift in the machine's speed hits them alike;
// reports the mean of each and engine_over_hand, the figure the 1.25x goal is about.
void BM_EngineBesideHandWritten(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    EngineScene engine;
    HandScene hand;
    Clock::duration engineTime{}, handTime{};
    for (auto _ : state) {
        auto t = Clock::now();
        engine.frame();
        engineTime += Clock::now() - t;
        t = Clock::now();
        hand.frame();
        handTime += Clock::now() - t;
    }
    const auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    state.counters["engine_us"] = benchmark::Counter(us(engineTime), benchmark::Counter::kAvgIterations);
    state.counters["hand_us"] = benchmark::Counter(us(handTime), benchmark::Counter::kAvgIterations);
    state.counters["engine_over_hand"] = handTime.count() ? us(engineTime) / us(handTime) : 0.0;
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandWrittenSdlFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineBesideHandWritten)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
