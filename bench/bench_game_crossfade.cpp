// Room transitions on the headless game with the generated media: the work of each frame of a
// cross-fade between two full rooms (a background and two sheets each) beside a plain frame of one
// room, and the cost of entering a room beside the raw decode and upload of its files.
// Goals: no transition frame above 2x a plain frame; entering at most 1.3x the raw decode.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/app/Engine.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/Room.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using vellorin::testkit::HeadlessGame;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The game in play in room `first`, loaded and past its fade from black.
struct Play {
    fs::path data = fs::temp_directory_path() / "vellorin-bench-crossfade";
    HeadlessGame game{{data, vellorin::testkit::defaultMedia(), {800, 512}}};

    explicit Play(const char* first, bool background = true) {
        fs::remove_all(data);
        fs::create_directories(data);
        {
            vel::LocalStore s(data, vellorin::Save::kGameStore);
            (*s.data())["DeclareSave"] = vel::Value(true);
            (*s.data())["CurrentRoomClass"] = vel::Value(first);
            s.flush();
        }
        game.launchWith([background](vel::Engine& e) { e.setLoadPolicy(background ? vel::LoadPolicy::timed() : vel::LoadPolicy::exact()); });
        auto& g = game.game();
        if (g.screenStartUp) g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        g.addGamePlay();
        settle();
        game.wait(1.2);  // past the fade from black
    }
    ~Play() {
        game.quit();
        fs::remove_all(data);
    }
    vellorin::GamePlayHandler& manager() { return *game.game().screenGamePlayHandler; }
    // Files decode on worker threads in real time while the virtual clock runs ahead: let frames
    // pass in real time until every loader is idle.
    void settle() {
        auto& g = game.game();
        for (int i = 0; i < 5000 && (g.assets->loading() || !manager().loaded()); ++i) {
            game.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // One frame as the window would run it: the step and the drawing.
    double frame() {
        const auto t0 = Clock::now();
        game.platform().advanceClock(vel::Engine::kFrame);
        game.engine().step();
        game.engine().render();
        return ms(Clock::now() - t0);
    }
    // One frame's logic alone, without drawing.
    double step() {
        const auto t0 = Clock::now();
        game.platform().advanceClock(vel::Engine::kFrame);
        game.engine().step();
        return ms(Clock::now() - t0);
    }
    // Leaves the room on screen for `to` by a cross-fade, as its FadeOut does.
    void crossFadeTo(const char* to) {
        auto* old = dynamic_cast<vellorin::Room*>(manager().loaded());
        if (!old) {
            std::fprintf(stderr, "no room on screen (%s)\n", manager().loaded() ? manager().loaded()->className().c_str() : "none");
            std::abort();
        }
        manager().LoadSceneAlphaFade(to, [old] { old->Exit(false); });
    }
};

void BM_PlainFrame(benchmark::State& state) {
    Play play("Raft");
    for (auto _ : state) {
        const double t = play.frame();
        state.SetIterationTime(t / 1000.0);
    }
}
BENCHMARK(BM_PlainFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration: a plain frame's median, then the worst frame of a whole cross-fade (1.5 s and the
// loading of the next room), reported as counters and as their ratio.
void BM_CrossFadeWorstFrame(benchmark::State& state) {
    Play play("Raft");
    const char* rooms[] = {"CoastSkeleton", "Raft"};
    int next = 0;
    double worstRatio = 0;
    for (auto _ : state) {
        std::vector<double> plain;
        for (int i = 0; i < 30; ++i) plain.push_back(play.frame());
        std::nth_element(plain.begin(), plain.begin() + 15, plain.end());
        const double median = plain[15];
        play.crossFadeTo(rooms[next]);
        next ^= 1;
        double worst = 0;
        std::vector<double> profile;
        for (int i = 0; i < 100 || play.game.game().assets->loading(); ++i) {
            profile.push_back(play.frame());
            worst = std::max(worst, profile.back());
        }
        if (std::getenv("VELLORIN_BENCH_PROFILE"))
            for (std::size_t i = 0; i < profile.size(); ++i) std::fprintf(stderr, "%zu: %.2f\n", i, profile[i]);
        worstRatio = std::max(worstRatio, worst / median);
        state.SetIterationTime(worst / 1000.0);
        state.counters["plain_ms"] = median;
        state.counters["worst_ms"] = worst;
    }
    state.counters["worst_over_plain"] = worstRatio;
}
BENCHMARK(BM_CrossFadeWorstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// Entering a room, all of its work counted (files read and decoded in the frame, as the headless game
// does): the frames from its building until it is ready, less what those frames cost anyway,
// beside decoding and uploading its three pictures and parsing its two atlases directly.
void BM_EnterRoom(benchmark::State& state) {
    Play play("Raft", false);
    const char* rooms[] = {"CoastSkeleton", "Raft"};
    int next = 0;
    for (auto _ : state) {
        double plain = 0;
        for (int i = 0; i < 10; ++i) plain += play.step();
        plain /= 10;
        // A straight swap, as under the black of a cut: the new room builds, the old one leaves.
        auto* old = dynamic_cast<vellorin::Room*>(play.manager().loaded());
        play.manager().LoadScene(rooms[next]);
        next ^= 1;
        old->Exit(false);
        double spent = 0;
        for (int i = 0; i < 12; ++i) spent += play.step() - plain;
        state.SetIterationTime(std::max(0.0, spent) / 1000.0);
        play.game.wait(1);
    }
}
BENCHMARK(BM_EnterRoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RawDecodeOfTheRoomsFiles(benchmark::State& state) {
    const fs::path dir = vellorin::testkit::defaultMedia() / "graphics/InGame/Raft";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 512, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    std::vector<fs::path> pictures, atlases;
    for (const auto& e : fs::directory_iterator(dir))
        (e.path().extension() == ".xml" ? atlases : pictures).push_back(e.path());
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const auto& p : pictures) {
            SDL_Surface* s = IMG_Load(p.c_str());
            SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
            benchmark::DoNotOptimize(t);
            if (t) SDL_DestroyTexture(t);
            if (s) SDL_FreeSurface(s);
        }
        for (const auto& a : atlases) {
            pugi::xml_document doc;
            benchmark::DoNotOptimize(doc.load_file(a.c_str()));
        }
        state.SetIterationTime(ms(Clock::now() - t0) / 1000.0);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_RawDecodeOfTheRoomsFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
