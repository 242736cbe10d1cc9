// Generation speed: a whole placeholder media tree (backgrounds, sprite sheets, sounds) through
// ParallelJobs, and the single jobs it is made of.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "mediagen/Atlas.hpp"
#include "mediagen/ImageFile.hpp"
#include "mediagen/Mp3.hpp"
#include "mediagen/ParallelJobs.hpp"
#include "mediagen/Scene.hpp"
#include "mediagen/Sound.hpp"
#include "mediagen/Text.hpp"

namespace fs = std::filesystem;
using namespace vel;
using namespace vel::mediagen;

namespace {

// Times placeholder media generation at two scales: a whole tree of rooms, sheets and sounds run
// as parallel jobs, and single steps such as painting, encoding, polygon filling and labelling.
// The background and atlas helpers serve both scales, so the small benchmarks measure the same
// code that the tree runs. Benchmarks that write files do so under a temporary directory that is
// created on construction and removed on destruction.
struct TempTree {
    // The process id keeps concurrent runs apart. Two of these alive in one process would share
    // the directory, and the first destroyed would delete the other's files.
    fs::path root = fs::temp_directory_path() / ("mediagen-bench-" + std::to_string(::getpid()));
    TempTree() { fs::create_directories(root); }
    ~TempTree() {
        // The error_code overload reports a failed removal without throwing a filesystem error,
        // which would end the program if it left a destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// A hotspot-like polygon: a wobbly ring of 5..12 vertices, concave now and then.
std::vector<Point> hotspot(Rng& rng, float w, float h) {
    const Point c{rng.range(0.1f, 0.9f) * w, rng.range(0.15f, 0.9f) * h};
    const float r = rng.range(30, 90);
    const int n = 5 + rng.below(8);
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) {
        const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        // Each vertex gets its own radius, which makes the ring wobble; the 0.7 factor below
        // flattens the shape vertically.
        const float rr = r * rng.range(0.55f, 1.0f);
        pts.push_back({c.x + rr * std::cos(t), c.y + rr * 0.7f * std::sin(t)});
    }
    return pts;
}

Rect bounds(const std::vector<Point>& pts) {
    // Starts inverted so that the first point sets all four sides. An empty list would give a
    // negative size; background() passes at least five points.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Point& p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A room background: painted scene, eight outlined and labelled hotspots, a title.
Canvas background(const std::string& room) {
    Canvas c(800, 512);
    // The name's length picks the kind: room_7 has six characters and is outdoor, room_10 has
    // seven and is indoor.
    paintScene(c, room, {room.size() % 2 ? SceneKind::Indoor : SceneKind::Outdoor, 0.62f});
    Rng rng(room + "/hotspots");
    TextStyle label;
    label.size = 18;
    label.face = FontFace::Bold;
    label.outline = colors::black;
    label.outlineWidth = 2;
    for (int i = 0; i < 8; ++i) {
        const auto poly = hotspot(rng, 800, 512);
        c.fillPolygon(poly, Color::hsv(rng.range(0, 360), 0.6f, 0.9f, 90));
        c.strokePolygon(poly, 3, Color{255, 255, 255, 220});
        drawLabel(c, "Hotspot " + std::to_string(i) + " of " + room, bounds(poly), label);
    }
    TextStyle title = label;
    title.size = 28;
    title.shadow = Color{0, 0, 0, 140};
    drawText(c, room, {10, 8, 780, 40}, title);
    return c;
}

bool atlasJob(const fs::path& dir, const std::string& name) {
    AtlasBuilder atlas(name);
    Rng rng(name);
    for (int i = 0; i < 5; ++i) {
        const Color body = Color::hsv(rng.range(0, 360), 0.5f, 0.85f);
        // Captured by value because the drawing runs later, inside atlas.write(), when body and i
        // of this pass are gone.
        atlas.add("item_" + std::to_string(i), 96, 96, [=](Canvas& c) {
            c.fillDisc({48, 48}, 44, body);
            c.strokePolygon(std::vector<Point>{{8, 8}, {88, 8}, {88, 88}, {8, 88}}, 2, colors::black);
            drawLabel(c, "Item " + std::to_string(i), {6, 30, 84, 36}, {.size = 16, .outline = colors::black, .outlineWidth = 1.5f});
        });
    }
    atlas.add("dial", 128, 128, [](Canvas& c) { c.fillMarkedRing({64, 64}, 60, 30, Color{200, 170, 60, 255}, colors::black); });
    atlas.add("button", 200, 60, [](Canvas& c) {
        c.fill(Color{40, 60, 90, 230});
        drawLabel(c, "Continue", {0, 0, 200, 60}, {.size = 24, .face = FontFace::Bold});
    });
    return atlas.write(dir / (name + ".png"), dir / (name + ".xml"));
}

bool soundJob(const fs::path& dir, int i) {
    // Out of every eight sounds one is music, one ambience and six effects, so 160 jobs give 20,
    // 20 and 120.
    const CueKind kind = i % 8 == 0 ? CueKind::Music : i % 8 == 1 ? CueKind::Ambience : CueKind::Effect;
    const float seconds = 1.0f + static_cast<float>(i % 3);  // 1 to 3 s
    return encodeMp3(makeCue("sound_" + std::to_string(i), kind, seconds), dir / ("sound_" + std::to_string(i) + ".mp3"),
                     kind == CueKind::Effect ? 96 : 128);
}

// 150 backgrounds (800x512 JPEG), 150 small sheets (PNG + XML) and 160 MP3s of 1-3 s, on the
// given number of threads (0: all hardware threads).
void BM_MediaTree(benchmark::State& state) {
    for (auto _ : state) {
        // Declared before jobs, so it is destroyed after them; the queued lambdas hold a reference
        // to it. Its creation and removal fall inside the timed loop.
        TempTree tree;
        ParallelJobs jobs(static_cast<unsigned>(state.range(0)));
        for (int i = 0; i < 150; ++i) {
            const std::string room = "room_" + std::to_string(i);
            // room is copied because it ends with this pass of the loop, while the job may run
            // later.
            jobs.add(room, [&tree, room] { return saveJpeg(background(room), tree.root / "rooms" / (room + ".jpg"), 85); });
            jobs.add("sheet_" + room, [&tree, room] { return atlasJob(tree.root / "sprites", "Sheet_" + room); });
        }
        for (int i = 0; i < 160; ++i) jobs.add("sound", [&tree, i] { return soundJob(tree.root / "sounds", i); });
        if (!jobs.wait().empty()) state.SkipWithError("a job failed");
        state.counters["threads"] = jobs.threads();
    }
}
// Real time is used because the CPU time of the main thread would miss work done on other threads.
BENCHMARK(BM_MediaTree)->Arg(8)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_Background(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(background("room_" + std::to_string(i++ % 16)));
}
BENCHMARK(BM_Background)->Unit(benchmark::kMillisecond);

void BM_BackgroundJpeg(benchmark::State& state) {
    TempTree tree;
    // Painted once outside the loop, so the timing covers only encoding and writing the file.
    const Canvas c = background("room_jpeg");
    for (auto _ : state) saveJpeg(c, tree.root / "bg.jpg", 85);
}
BENCHMARK(BM_BackgroundJpeg)->Unit(benchmark::kMillisecond);

void BM_Atlas(benchmark::State& state) {
    TempTree tree;
    int i = 0;
    for (auto _ : state) atlasJob(tree.root, "Sheet_" + std::to_string(i++ % 16));
}
BENCHMARK(BM_Atlas)->Unit(benchmark::kMillisecond);

void BM_FillPolygonFullScreen(benchmark::State& state) {
    Canvas c(800, 512, colors::white);
    // Vertices lie outside the canvas on all four sides, so clipping is exercised, and the
    // translucent colour forces blending.
    const std::vector<Point> poly{{-10, 20}, {790, -5}, {810, 500}, {400, 300}, {5, 515}};
    for (auto _ : state) c.fillPolygon(poly, Color{200, 20, 20, 100});
}
BENCHMARK(BM_FillPolygonFullScreen)->Unit(benchmark::kMicrosecond);

void BM_Label(benchmark::State& state) {
    Canvas c(800, 512, colors::white);
    TextStyle s;
    s.size = 24;
    s.outline = colors::black;
    s.outlineWidth = 2;
    for (auto _ : state) drawLabel(c, "The lighthouse keeper's brass telescope", {100, 100, 160, 60}, s);
}
BENCHMARK(BM_Label)->Unit(benchmark::kMicrosecond);

void BM_CueAndMp3(benchmark::State& state) {
    const auto kind = static_cast<CueKind>(state.range(0));
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(encodeMp3(makeCue("cue" + std::to_string(i++), kind, 2.0f), 128));
}
BENCHMARK(BM_CueAndMp3)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

// Stays outside the unnamed namespace because it defines main().
BENCHMARK_MAIN();
