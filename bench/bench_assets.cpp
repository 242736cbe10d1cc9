// What entering a room costs in pictures: an 800 by 512 JPEG background and a 1024 by 1024 PNG
// sheet with its XML atlas, loaded through the asset manager onto the headless platform's renderer,
// beside the floor any loader pays: IMG_Load and SDL_CreateTextureFromSurface of the same two
// pictures. The goal: the asset manager at most 1.3 times the raw decode and upload.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetManager.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kRegions = 16;  // a 16 by 16 grid of 64 px regions on the sheet

// A picture with the mix of smooth shading and fine detail that painted backgrounds have.
SDL_Surface* painting(int w, int h, bool alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28);
            row[x * 4 + 0] = static_cast<std::uint8_t>((x * 255 / w + grain) & 0xFF);
            row[x * 4 + 1] = static_cast<std::uint8_t>(128 + 100 * std::sin(x * 0.05) * std::cos(y * 0.03));
            row[x * 4 + 2] = static_cast<std::uint8_t>((y * 255 / h + grain) & 0xFF);
            const int cx = x % 64 - 32, cy = y % 64 - 32;
            row[x * 4 + 3] = alpha && cx * cx + cy * cy > 30 * 30 ? 0 : 255;
        }
    }
    return s;
}

struct Files {
    fs::path root, media;
    Files() {
        std::string tmpl = (fs::temp_directory_path() / "vel-bench-assets-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temp folder");
        root = tmpl;
        media = root / "media";
        fs::create_directories(media);
        SDL_Surface* back = painting(800, 512, false);
        SDL_Surface* sheet = painting(1024, 1024, true);
        const bool ok = IMG_SaveJPG(back, (media / "hall.jpg").c_str(), 85) == 0 &&
                        IMG_SavePNG(sheet, (media / "hall_sheet.png").c_str()) == 0;
        SDL_FreeSurface(back);
        SDL_FreeSurface(sheet);
        if (!ok) throw std::runtime_error(std::string("cannot write the pictures: ") + SDL_GetError());
        std::ofstream xml(media / "hall_sheet.xml");
        xml << "<TextureAtlas imagePath=\"hall_sheet.png\">\n";
        for (int i = 0; i < kRegions * kRegions; ++i)
            xml << "  <SubTexture name=\"prop_" << i << "\" x=\"" << i % kRegions * 64 << "\" y=\"" << i / kRegions * 64
                << "\" width=\"64\" height=\"64\"/>\n";
        xml << "</TextureAtlas>\n";
    }
    ~Files() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

struct Bench {
    Files files;
    vel::HeadlessPlatform platform;
};

Bench& bench() {
    static Bench b;
    return b;
}

// The room's way in: queue the three files, load them on the frame clock, done when progress is 1.
void loadThroughManager(Bench& b, benchmark::State& state) {
    vel::AssetManager am(vel::AssetContext{&b.platform.renderer(), nullptr, b.files.media, nullptr, vel::LoadPolicy::exact()}, "bench");
    am.enqueue("./media/hall.jpg");
    am.enqueue("./media/hall_sheet.xml");
    am.enqueue("./media/hall_sheet.png");
    bool done = false;
    am.loadQueue([&](double p) { done = p >= 1; });
    while (!done) am.step();
    if (!am.getTexture("hall") || !am.getTexture("prop_255") || am.getTexture("hall")->placeholder())
        state.SkipWithError("the pictures did not load");
    benchmark::DoNotOptimize(am.textureCount());
}

// The floor: decode each picture from its file and make a texture of it.
void loadRaw(Bench& b, benchmark::State& state) {
    SDL_Renderer* r = b.platform.renderer().sdl();
    for (const char* name : {"hall.jpg", "hall_sheet.png"}) {
        SDL_Surface* s = IMG_Load((b.files.media / name).c_str());
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
        if (!t) state.SkipWithError("raw load failed");
        benchmark::DoNotOptimize(t);
        SDL_FreeSurface(s);
        SDL_DestroyTexture(t);
    }
}

void BM_AssetManagerLoad(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) loadThroughManager(b, state);
}

void BM_RawDecodeAndUpload(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) loadRaw(b, state);
}

// Both in turn within each iteration, so that drift in the machine's speed hits them alike;
// reports the mean of each and manager_over_raw, the figure the 1.3x goal is about.
void BM_ManagerBesideRaw(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Bench& b = bench();
    Clock::duration managerTime{}, rawTime{};
    for (auto _ : state) {
        auto t = Clock::now();
        loadThroughManager(b, state);
        managerTime += Clock::now() - t;
        t = Clock::now();
        loadRaw(b, state);
        rawTime += Clock::now() - t;
    }
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    state.counters["manager_ms"] = benchmark::Counter(ms(managerTime), benchmark::Counter::kAvgIterations);
    state.counters["raw_ms"] = benchmark::Counter(ms(rawTime), benchmark::Counter::kAvgIterations);
    state.counters["manager_over_raw"] = rawTime.count() ? ms(managerTime) / ms(rawTime) : 0.0;
}

}  // namespace

BENCHMARK(BM_AssetManagerLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDecodeAndUpload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagerBesideRaw)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
