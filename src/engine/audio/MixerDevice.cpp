// The real output through SDL_mixer.
//
// SDL_mixer calls back on its audio thread, so the only state shared with that thread is a few
// atomics per mixer channel: which play occupies it (a generation number, written on the main
// thread only while the channel is free) and which play last ended there (written by the
// channel-finished callback). update() compares the two to find finished plays and delivers their
// completions on the main thread. A stop() halts the channel after detaching its play, so the
// callback that the halt fires is never mistaken for a completion, and a later play on the same
// channel has a new generation, so it cannot inherit the old play's ending.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <deque>
#include <string>
#include <utility>

#include "engine/audio/Audio.hpp"
#include "engine/audio/Detail.hpp"
#include "engine/core/Log.hpp"

namespace vel::audio {
namespace {

constexpr int kRate = 44100;
constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kOutChannels = 2;
constexpr std::uint32_t kFrameBytes = 2 * kOutChannels;
constexpr int kBufferFrames = 512;  // 11.6 ms: quick touch feedback without starving the device
constexpr int kChannels = 64;

struct Slot {
    std::atomic<std::uint32_t> gen{0};       // the play on this mixer channel
    std::atomic<std::uint32_t> endedGen{0};  // the latest play that ended here
    std::atomic<std::uint64_t> endedSeq{0};  // when it ended, in the order of all endings
};

// Everything the audio thread writes.
struct Shared {
    std::array<Slot, kChannels> slots;
    std::atomic<std::uint64_t> framesMixed{0};  // the audio clock
    std::atomic<std::uint64_t> endings{0};
};

// SDL_mixer's finished callback takes no user data, hence one global; only one device holds the
// output at a time.
std::atomic<Shared*> g_shared{nullptr};
std::atomic<bool> g_outputTaken{false};

// Audio thread (or inside Mix_HaltChannel): only record the ending.
void SDLCALL channelEnded(int channel) {
    Shared* shared = g_shared.load(std::memory_order_acquire);
    if (!shared || channel < 0 || channel >= kChannels) return;
    Slot& slot = shared->slots[static_cast<std::size_t>(channel)];
    slot.endedSeq.store(shared->endings.fetch_add(1, std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    slot.endedGen.store(slot.gen.load(std::memory_order_relaxed), std::memory_order_release);
}

// A post-mix effect on the audio thread: counts the frames mixed, which is what positions are
// measured against.
void SDLCALL countMixed(int, void*, int len, void* udata) {
    static_cast<Shared*>(udata)->framesMixed.fetch_add(static_cast<std::uint64_t>(len) / kFrameBytes,
                                                      std::memory_order_relaxed);
}

// Owns its samples (in the output format), so it may outlive the device: Mix_FreeChunk is safe
// with the mixer closed.
class MixerSound final : public Sound {
public:
    MixerSound(std::string name, Mix_Chunk* chunk)
        : Sound(std::move(name), static_cast<double>(chunk->alen / kFrameBytes) * 1000.0 / kRate),
          chunk_(chunk),
          frames_(chunk->alen / kFrameBytes) {}
    ~MixerSound() override { Mix_FreeChunk(chunk_); }

    Uint8* samples() const { return chunk_->abuf; }
    std::uint32_t frames() const { return frames_; }

private:
    Mix_Chunk* chunk_;
    std::uint32_t frames_;
};

class MixerDevice;

class MixerChannel final : public detail::Play<MixerDevice> {
public:
    MixerChannel(MixerDevice& device, const SoundPtr& sound, const MixerSound& samples, double startMs, int loops,
                 double volume, double pan, std::uint64_t order)
        : Play(device, sound, startMs, loops, volume, pan, order) {
        firstFrame_ = std::min(samples.frames(), static_cast<std::uint32_t>(std::llround(this->startMs() * kRate / 1000.0)));
        passFrames_ = samples.frames() - firstFrame_;
        // A view into the sound's samples: every play shares the one decoded buffer.
        view_.allocated = 0;
        view_.abuf = samples.samples() + std::size_t{firstFrame_} * kFrameBytes;
        view_.alen = passFrames_ * kFrameBytes;
        view_.volume = MIX_MAX_VOLUME;
    }

    double positionMs() const override;
    bool playing() const override;
    void stop() override;

    Mix_Chunk* view() { return &view_; }
    std::uint32_t passFrames() const { return passFrames_; }
    void started(int slot, std::uint32_t gen, std::uint64_t clock) {
        slot_ = slot;
        gen_ = gen;
        startClock_ = clock;
    }
    // Mix_PlayChannel's loop count: repeats after the first pass, -1 for endless.
    int mixerLoops() const { return passes() == 0 ? -1 : passes() - 1; }

private:
    void applyMix() override;

    Mix_Chunk view_{};
    std::uint32_t firstFrame_ = 0;
    std::uint32_t passFrames_ = 0;
    int slot_ = -1;
    std::uint32_t gen_ = 0;
    std::uint64_t startClock_ = 0;
};

// Balance rather than constant power: centred sounds play at full level on both sides.
void applyMixTo(int slot, double volume, double pan) {
    Mix_Volume(slot, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    const double left = pan > 0.0 ? 1.0 - pan : 1.0;
    const double right = pan < 0.0 ? 1.0 + pan : 1.0;
    Mix_SetPanning(slot, static_cast<Uint8>(std::lround(left * 255)), static_cast<Uint8>(std::lround(right * 255)));
}

class MixerDevice final : public Device {
public:
    explicit MixerDevice(int channelCount)
        : shared_(std::make_unique<Shared>()), channelCount_(std::clamp(channelCount, 0, kChannels)) {
        g_shared.store(shared_.get(), std::memory_order_release);
        Mix_ChannelFinished(channelEnded);
        Mix_RegisterEffect(MIX_CHANNEL_POST, countMixed, nullptr, shared_.get());
    }
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    ~MixerDevice() override {
        for (auto& c : current_)
            if (c && c->live()) c->halt();
        for (auto& e : ended_) e.channel->onComplete = nullptr;
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_shared.store(nullptr, std::memory_order_release);
        g_outputTaken.store(false);
    }

    SoundPtr decode(std::span<const std::uint8_t> bytes, const std::string& name) override {
        if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
            logLine("audio: cannot decode '" + name + (bytes.empty() ? "': the file is empty" : "': the file is too large"));
            return nullptr;
        }
        // The MP3 decoder inside SDL_mixer writes its own notes to stderr about broken streams;
        // the header check catches those first and says so in one line.
        if (detail::looksLikeMp3(bytes)) {
            const detail::Probe probe = detail::probeLength(bytes);
            if (!probe.problem.empty()) {
                logLine("audio: cannot decode '" + name + "': " + probe.problem);
                return nullptr;
            }
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            logLine("audio: cannot decode '" + name + "': " + Mix_GetError());
            return nullptr;
        }
        return std::make_shared<MixerSound>(name, chunk);
    }

    ChannelPtr play(const SoundPtr& sound, double startMs, int loops, double volume, double pan) override {
        if (!sound) return nullptr;
        const auto* samples = dynamic_cast<const MixerSound*>(sound.get());
        if (!samples) {
            logLine("audio: cannot play '" + sound->name() + "': it was not decoded by the mixer device");
            return nullptr;
        }
        auto c = std::make_shared<MixerChannel>(*this, sound, *samples, startMs, loops, volume, pan, ++plays_);
        if (c->passFrames() == 0) {
            // Nothing reaches the mixer; the play still completes, at the next update.
            detail::reportEmptyPass(*sound, startMs);
            c->finish();
            ended_.push_back({shared_->endings.fetch_add(1, std::memory_order_relaxed) + 1, c});
            return c;
        }
        const int slot = claimFreeSlot();
        if (slot < 0) {
            logLine("audio: all " + std::to_string(channelCount_) + " channels are busy; not playing '" + sound->name() + "'");
            return nullptr;
        }
        Slot& s = slotAt(slot);
        const std::uint32_t gen = s.gen.load(std::memory_order_relaxed) + 1;
        s.gen.store(gen, std::memory_order_relaxed);  // the channel is free: the audio thread is not reading it
        applyMixTo(slot, c->volume(), c->pan());
        if (Mix_PlayChannel(slot, c->view(), c->mixerLoops()) < 0) {
            Mix_UnregisterAllEffects(slot);
            s.endedGen.store(gen, std::memory_order_release);  // it never started, so the channel stays free
            logLine("audio: cannot play '" + sound->name() + "': " + Mix_GetError());
            return nullptr;
        }
        c->started(slot, gen, shared_->framesMixed.load(std::memory_order_relaxed));
        current_[static_cast<std::size_t>(slot)] = c;
        return c;
    }

    void update(double) override {
        for (int i = 0; i < channelCount_; ++i)
            if (current_[static_cast<std::size_t>(i)] && isFree(i)) sweep(i);
        std::stable_sort(ended_.begin(), ended_.end(), [](const Ended& a, const Ended& b) { return a.seq < b.seq; });
        // One at a time off the queue: a callback may play, stop or update again, and one that
        // throws leaves the rest for the next update.
        while (!ended_.empty()) {
            auto c = std::move(ended_.front().channel);
            ended_.pop_front();
            if (auto complete = std::exchange(c->onComplete, nullptr)) complete();
        }
    }

    std::vector<ChannelPtr> channels() const override {
        std::vector<std::shared_ptr<MixerChannel>> playing;
        for (const auto& c : current_)
            if (c && c->playing()) playing.push_back(c);
        std::sort(playing.begin(), playing.end(), [](const auto& a, const auto& b) { return a->order() < b->order(); });
        return {playing.begin(), playing.end()};
    }

    void stopAll() override {
        for (auto c : current_)
            if (c) c->stop();
    }

    bool ended(int slot, std::uint32_t gen) const {
        return slotAt(slot).endedGen.load(std::memory_order_acquire) == gen;
    }
    std::uint64_t clock() const { return shared_->framesMixed.load(std::memory_order_relaxed); }

private:
    struct Ended {
        std::uint64_t seq;
        std::shared_ptr<MixerChannel> channel;
    };

    Slot& slotAt(int i) const { return shared_->slots[static_cast<std::size_t>(i)]; }
    bool isFree(int i) const { return ended(i, slotAt(i).gen.load(std::memory_order_relaxed)); }

    int claimFreeSlot() {
        for (int i = 0; i < channelCount_; ++i) {
            if (!isFree(i)) continue;
            if (current_[static_cast<std::size_t>(i)]) sweep(i);
            return i;
        }
        return -1;
    }

    // The play on a free channel is over: a stopped one is just dropped, one that ran out queues
    // its completion.
    void sweep(int i) {
        auto c = std::move(current_[static_cast<std::size_t>(i)]);
        if (!c->live()) return;
        c->finish();
        ended_.push_back({slotAt(i).endedSeq.load(std::memory_order_relaxed), std::move(c)});
    }

    std::unique_ptr<Shared> shared_;
    int channelCount_;
    std::array<std::shared_ptr<MixerChannel>, kChannels> current_;  // the play each channel holds
    std::deque<Ended> ended_;                                       // completions to deliver
    std::uint64_t plays_ = 0;
};

double MixerChannel::positionMs() const {
    if (!device_) return endedAt_;
    if (device_->ended(slot_, gen_)) return sound()->lengthMs();
    const std::uint64_t elapsed = device_->clock() - startClock_;
    if (passes() != 0 && elapsed >= std::uint64_t{passFrames_} * static_cast<std::uint64_t>(passes()))
        return sound()->lengthMs();
    return static_cast<double>(firstFrame_ + elapsed % passFrames_) * 1000.0 / kRate;
}

bool MixerChannel::playing() const { return device_ && !device_->ended(slot_, gen_); }

void MixerChannel::stop() {
    if (!playing()) return;  // ended by itself: its completion still stands
    const ChannelPtr self = shared_from_this();
    halt();
    // Fires channelEnded for this generation; the channel is detached, so it is not a completion.
    Mix_HaltChannel(slot_);
}

void MixerChannel::applyMix() {
    if (playing()) applyMixTo(slot_, volume(), pan());
}

// No output to be had: sounds still decode to their lengths, and nothing plays.
class SilentDevice final : public Device {
public:
    SoundPtr decode(std::span<const std::uint8_t> bytes, const std::string& name) override {
        return detail::decodeLengthOnly(bytes, name);
    }
    ChannelPtr play(const SoundPtr&, double, int, double, double) override { return nullptr; }
    void update(double) override {}
    std::vector<ChannelPtr> channels() const override { return {}; }
    void stopAll() override {}
};

}  // namespace

std::unique_ptr<Device> makeMixerDevice() {
    if (g_outputTaken.exchange(true)) {
        logLine("audio: the sound output is already in use; this device plays nothing");
        return std::make_unique<SilentDevice>();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("audio: no sound output (") + SDL_GetError() + "); playing nothing");
        g_outputTaken.store(false);
        return std::make_unique<SilentDevice>();
    }
    if (Mix_OpenAudioDevice(kRate, kFormat, kOutChannels, kBufferFrames, nullptr, 0) != 0) {
        logLine(std::string("audio: no sound output (") + Mix_GetError() + "); playing nothing");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_outputTaken.store(false);
        return std::make_unique<SilentDevice>();
    }
    return std::make_unique<MixerDevice>(Mix_AllocateChannels(kChannels));
}

}  // namespace vel::audio
