#pragma once
// Sound playback. A Device decodes sounds and plays them on channels. Everything here is for the
// main thread: the game calls Device::update() once a frame, and that is where completions arrive.
//
// Lifetimes: a Sound owns its samples outright, so it may outlive the device that decoded it and be
// destroyed at any time. A Channel keeps its Sound alive while it plays, and stays safe to call
// after its play has ended or its device is gone (it then reports not playing, and stop() does
// nothing). A device that is destroyed ends its plays without reporting completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vel::audio {

// Play counts at or above this loop until stopped.
inline constexpr int kLoopForever = 999;

// A decoded, immutable sound. A back end derives from it to attach its samples; a bare Sound
// knows only its length, which is all the headless device needs.
class Sound {
public:
    Sound(std::string name, double lengthMs);
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& name() const noexcept { return name_; }
    double lengthMs() const noexcept { return lengthMs_; }

private:
    std::string name_;
    double lengthMs_;
};
using SoundPtr = std::shared_ptr<Sound>;

// One play of a sound. Devices always hand them out as shared pointers.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    virtual ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    const SoundPtr& sound() const noexcept { return sound_; }
    // Where every pass begins, clamped to the sound.
    double startMs() const noexcept { return startMs_; }
    // The play count: 1 for a single pass (0 is taken as 1), kLoopForever or more for endless.
    int loops() const noexcept { return loops_; }

    double volume() const noexcept { return volume_; }
    void setVolume(double volume);  // clamped to 0..1, NaN -> 0
    double pan() const noexcept { return pan_; }
    void setPan(double pan);  // -1 (left) .. 1 (right), clamped, NaN -> 0

    // Where in the sound this play is now, within the current pass. Once the play has ended it
    // stays where it stopped, or at the sound's end after the last pass.
    virtual double positionMs() const = 0;
    virtual bool playing() const = 0;
    // Ends the play without reporting completion, and drops onComplete. Does nothing once the play
    // has ended, even if its completion is still to be delivered.
    virtual void stop() = 0;

    // Runs once, from Device::update(), after the last pass; it is released once it has run, so
    // it may safely capture its own channel.
    std::function<void()> onComplete;

protected:
    Channel(SoundPtr sound, double startMs, int loops, double volume, double pan);
    // The volume or pan changed while playing.
    virtual void applyMix() = 0;
    // Passes to play, 0 for endless.
    int passes() const noexcept { return loops_ >= kLoopForever ? 0 : loops_; }
    double passMs() const noexcept { return sound_->lengthMs() - startMs_; }

private:
    SoundPtr sound_;
    double startMs_;
    int loops_;
    double volume_;
    double pan_;
};
using ChannelPtr = std::shared_ptr<Channel>;

class Device {
public:
    virtual ~Device();
    // Decodes MP3 (and WAV/OGG where the back end can) from memory. On failure prints one line
    // naming `name` and returns nullptr.
    virtual SoundPtr decode(std::span<const std::uint8_t> bytes, const std::string& name) = 0;
    // Plays from startMs with a play count: 0 and 1 play once, N plays N passes, kLoopForever or
    // more loops until stopped; every pass starts again at startMs. A start at or past the end
    // gives a channel that completes at the next update(). Returns nullptr when no channel can be
    // had (no output, all channels busy, a null sound).
    virtual ChannelPtr play(const SoundPtr& sound, double startMs, int loops, double volume,
                            double pan) = 0;
    // Once per frame: advances the headless clock by dt and delivers completions in the order the
    // channels finished.
    virtual void update(double dtSeconds) = 0;
    // Channels still playing, oldest first (for diagnostics).
    virtual std::vector<ChannelPtr> channels() const = 0;
    // Stops every channel; none of them reports completion.
    virtual void stopAll() = 0;
};

// The real output through SDL_mixer. Only one can hold the output at a time; without a sound
// device (or while another holds it) this prints one line and returns a device that still decodes,
// so sounds have lengths, but plays nothing (play returns nullptr).
std::unique_ptr<Device> makeMixerDevice();

// Plays nothing and opens no audio device: it reads MP3 and WAV headers for lengths and keeps
// every channel's state on a virtual clock driven by update(dt).
std::unique_ptr<Device> makeHeadlessDevice();

}  // namespace vel::audio
