// The main menu at rest in the window's renderer (an SDL window when a display is there, as under
// Xvfb; else the software renderer of the headless platform): a frame of the unchanged menu, which
// draws nothing, beside a frame that draws it, in the process's CPU time. Goal: the idle frame
// costs at most 5% of a drawn one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "Main.hpp"
#include "engine/app/Engine.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"
#include "screens/MainMenu.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game on the window's platform, brought to the menu page and left there.
struct Menu {
    fs::path data = fs::temp_directory_path() / ("vellorin-bench-idle-" + std::to_string(::getpid()));
    std::unique_ptr<vel::Platform> platform;
    vel::HeadlessPlatform* headless = nullptr;
    std::unique_ptr<vellorin::Main> app;
    std::string renderer;

    Menu() {
        fs::remove_all(data);
        vel::SdlOptions window;
        window.window = {800, 512};
        platform = vel::makeSdlPlatform(window);
        if (!platform) {
            auto h = std::make_unique<vel::HeadlessPlatform>();
            h->setHasScreen(true);
            headless = h.get();
            platform = std::move(h);
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(platform->renderer().sdl(), &info);
        renderer = std::string(headless ? "headless " : "window ") + (info.name ? info.name : "?");
        app = std::make_unique<vellorin::Main>(*platform, vellorin::testkit::defaultMedia(), data);
        // The plate, the preloader and the title, then a tap and the menu page's 8 s, in real time
        // (the loaders work in it).
        const auto paced = [this](int frames) {
            const auto start = Clock::now();
            for (int i = 0; i < frames; ++i) {
                frame();
                std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * (i + 1)));
            }
        };
        for (int i = 0; i < 3600 && !app->game().mainMenu(); ++i) paced(1);
        paced(600);
        tap({400, 256});
        paced(600);
        // Until nothing moves.
        int i = 0;
        for (int quiet = 0; quiet < 120 && i < 5000; ++i) quiet = frame() ? 0 : quiet + 1;
        if (std::getenv("VELLORIN_BENCH_PROFILE"))
            std::fprintf(stderr, "menu %s, at rest after %d frames\n", app->game().mainMenu() ? "up" : "missing", i);
    }
    ~Menu() {
        app.reset();
        fs::remove_all(data);
    }
    // One frame as the window runs it; true when it drew.
    bool frame() {
        if (headless) headless->advanceClock(vel::Engine::kFrame);
        const auto before = app->engine().framesDrawn();
        app->engine().step();
        return app->engine().framesDrawn() != before;
    }
    void tap(vel::Point p) {
        if (headless) {
            headless->touch(vel::PlatformEventKind::TouchBegan, 1, p);
            headless->touch(vel::PlatformEventKind::TouchEnded, 1, p);
        } else {
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = static_cast<int>(p.x);
                e.button.y = static_cast<int>(p.y);
                SDL_PushEvent(&e);
            }
        }
        frame();
    }
};

Menu& menu() {
    static Menu m;
    return m;
}

// CPU time of the whole process (the GL driver draws on threads of its own).
double processCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_IdleMenuFrame(benchmark::State& state) {
    Menu& m = menu();
    for (auto _ : state)
        if (m.frame()) state.SkipWithError("the menu drew: it is not at rest");
    state.SetLabel(m.renderer);
}
BENCHMARK(BM_IdleMenuFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_DrawnMenuFrame(benchmark::State& state) {
    Menu& m = menu();
    for (auto _ : state) {
        m.frame();
        m.app->engine().render();
    }
    state.SetLabel(m.renderer);
}
BENCHMARK(BM_DrawnMenuFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// Both in turn within each iteration, by the process's CPU time (a drawn frame's wall time waits for
// the screen); idle_over_drawn is the figure the 5% goal is about.
void BM_IdleBesideDrawnMenuFrame(benchmark::State& state) {
    Menu& m = menu();
    double idle = 0, drawn = 0;
    for (auto _ : state) {
        double t = processCpuUs();
        if (m.frame()) state.SkipWithError("the menu drew: it is not at rest");
        const double u = processCpuUs();
        idle += u - t;
        m.frame();
        m.app->engine().render();
        drawn += processCpuUs() - u;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["idle_cpu_us"] = idle / n;
    state.counters["drawn_cpu_us"] = drawn / n;
    state.counters["idle_over_drawn"] = drawn > 0 ? idle / drawn : 0.0;
    state.SetLabel(m.renderer);
}
BENCHMARK(BM_IdleBesideDrawnMenuFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
