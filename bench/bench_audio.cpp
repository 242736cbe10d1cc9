// What the game costs inside one audio callback while a busy scene plays: 16 effects, one music
// track and two ambience beds, all at once, through the mixer device, beside SDL_mixer playing the
// same chunks with the same volumes and pans directly.
//
// How it is measured: SDL_mixer mixes on its own audio thread, which the dummy driver calls at a
// sound card's pace, so the cost is timed from inside the callback itself. Mix_HookMusic's hook
// runs first in every callback, before any channel is mixed, and the post-mix hook runs last,
// after every channel, its panning and every post effect (the device's audio clock is one). The
// time between the two is the whole of one callback's channel mixing. Neither hook is used by the
// device. Each iteration is one callback, timed that way (manual time); the first callbacks after
// the scene starts are skipped.
//
// Run with SDL_AUDIODRIVER=dummy (the default here) so no sound card is needed; the last lines
// give the device-to-direct ratio and each figure's share of the callback period.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"

namespace {

constexpr double kRate = 44100.0;
constexpr int kBufferFrames = 512;  // as the device opens it
constexpr double kPeriodUs = kBufferFrames / kRate * 1e6;
constexpr int kWarmupCallbacks = 20;

struct Voice {
    std::vector<std::uint8_t> wav;
    double volume;
    double pan;
};

// 16-bit stereo at the output rate, so neither path converts at decode time; the content is a
// detuned pair of tones with some grit, so the mixer clamps now and then as it would on real audio.
std::vector<std::uint8_t> makeWav(double seconds, double hz) {
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::vector<std::uint8_t> b;
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put(36 + frames * 4, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4), put(1, 2), put(2, 2), put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(frames * 4, 4);
    std::uint32_t noise = 12345;
    for (std::uint32_t i = 0; i < frames; ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double t = i / kRate;
        const double grit = static_cast<double>(noise >> 20) / 4096.0 - 0.5;
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * std::sin(6.2832 * hz * t) + 2000 * grit)), 2);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * std::sin(6.2832 * hz * 1.01 * t) + 2000 * grit)), 2);
    }
    return b;
}

const std::vector<Voice>& scene() {
    static const std::vector<Voice> voices = [] {
        std::vector<Voice> v;
        for (int i = 0; i < 16; ++i)  // effects: short, spread across the stereo field
            v.push_back({makeWav(0.3 + 0.15 * i, 300.0 + 40.0 * i), 0.4 + 0.035 * i, -0.8 + 0.1 * i});
        v.push_back({makeWav(60.0, 220.0), 0.7, 0.0});   // music
        v.push_back({makeWav(20.0, 90.0), 0.5, -0.4});   // ambience beds
        v.push_back({makeWav(17.0, 110.0), 0.5, 0.4});
        return v;
    }();
    return voices;
}

// The device's balance law, so the direct path pans the same way.
void panDirect(int channel, double pan) {
    const double left = pan > 0.0 ? 1.0 - pan : 1.0;
    const double right = pan < 0.0 ? 1.0 + pan : 1.0;
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(left * 255)), static_cast<Uint8>(std::lround(right * 255)));
}

// ---- timing from inside the callback --------------------------------------------------------

std::atomic<std::int64_t> g_mixBegan{0};
std::atomic<std::int64_t> g_lastMixNs{0};
std::atomic<std::uint32_t> g_callbacks{0};

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SDLCALL beforeChannels(void*, Uint8*, int) { g_mixBegan.store(nowNs(), std::memory_order_relaxed); }

void SDLCALL afterEverything(void*, Uint8*, int) {
    g_lastMixNs.store(nowNs() - g_mixBegan.load(std::memory_order_relaxed), std::memory_order_relaxed);
    g_callbacks.fetch_add(1, std::memory_order_release);
    g_callbacks.notify_one();
}

std::int64_t nextCallbackNs() {
    const std::uint32_t seen = g_callbacks.load(std::memory_order_acquire);
    g_callbacks.wait(seen, std::memory_order_acquire);
    return g_lastMixNs.load(std::memory_order_relaxed);
}

std::map<std::string, double> g_meanUs;

// Times callbacks until the benchmark is done; the scene must already be playing.
void timeCallbacks(benchmark::State& state, const char* label) {
    Mix_HookMusic(beforeChannels, nullptr);
    Mix_SetPostMix(afterEverything, nullptr);
    for (int i = 0; i < kWarmupCallbacks; ++i) nextCallbackNs();
    std::vector<double> us;
    for (auto _ : state) {
        const std::int64_t ns = nextCallbackNs();
        us.push_back(static_cast<double>(ns) / 1000.0);
        state.SetIterationTime(static_cast<double>(ns) * 1e-9);
    }
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusic(nullptr, nullptr);
    if (us.empty()) return;
    double sum = 0.0;
    for (double u : us) sum += u;
    const double mean = sum / static_cast<double>(us.size());
    std::nth_element(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(us.size() / 2), us.end());
    state.counters["mean_us"] = mean;
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["period_share_%"] = 100.0 * mean / kPeriodUs;
    g_meanUs[label] = mean;
}

void BM_CallbackDirectSdlMixer(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Mix_AllocateChannels(64);
    std::vector<Mix_Chunk*> chunks;
    for (const Voice& v : scene()) {
        Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(v.wav.data(), static_cast<int>(v.wav.size())), 1);
        if (!c) {
            state.SkipWithError(Mix_GetError());
            break;
        }
        chunks.push_back(c);
        const int channel = static_cast<int>(chunks.size()) - 1;
        Mix_Volume(channel, static_cast<int>(std::lround(v.volume * MIX_MAX_VOLUME)));
        panDirect(channel, v.pan);
        Mix_PlayChannel(channel, c, -1);
    }
    if (chunks.size() == scene().size()) timeCallbacks(state, "direct");
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void BM_CallbackMixerDevice(benchmark::State& state) {
    auto device = vel::audio::makeMixerDevice();
    std::vector<vel::audio::ChannelPtr> playing;
    for (const Voice& v : scene()) {
        auto sound = device->decode(v.wav, "bench");
        auto channel = sound ? device->play(sound, 0.0, vel::audio::kLoopForever, v.volume, v.pan) : nullptr;
        if (!channel) {
            state.SkipWithError("the mixer device gave no channel");
            return;
        }
        playing.push_back(channel);
    }
    timeCallbacks(state, "device");
}

// The main thread's share: one update() a frame with the scene playing.
void BM_UpdateWithSceneMixerDevice(benchmark::State& state) {
    auto device = vel::audio::makeMixerDevice();
    std::vector<vel::audio::ChannelPtr> playing;
    for (const Voice& v : scene()) {
        auto sound = device->decode(v.wav, "bench");
        if (auto c = sound ? device->play(sound, 0.0, vel::audio::kLoopForever, v.volume, v.pan) : nullptr) {
            playing.push_back(c);
        }
    }
    if (playing.size() != scene().size()) {
        state.SkipWithError("the mixer device gave no channel");
        return;
    }
    for (auto _ : state) {
        device->update(1.0 / 60.0);
        benchmark::DoNotOptimize(playing.front()->positionMs());
    }
}

BENCHMARK(BM_CallbackDirectSdlMixer)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CallbackMixerDevice)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateWithSceneMixerDevice)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_meanUs.count("direct") && g_meanUs.count("device")) {
        const double direct = g_meanUs["direct"], device = g_meanUs["device"];
        std::printf("callback mixing, mean: direct SDL_mixer %.2f us, mixer device %.2f us, ratio %.3f\n", direct,
                    device, device / direct);
        std::printf("share of the %.0f us callback period: direct %.3f%%, device %.3f%%\n", kPeriodUs,
                    100.0 * direct / kPeriodUs, 100.0 * device / kPeriodUs);
    }
    return 0;
}
