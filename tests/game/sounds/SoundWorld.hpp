#pragma once
// A headless engine over a media folder of its own, laid out like the install folder, with MP3s
// made on the spot, so each test knows exactly how long every sound is.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/platform/Platform.hpp"
#include "screens/sounds/SoundManager.hpp"

namespace vellorin::test {

// A quiet tone of `ms` milliseconds (mono, 22.05 kHz, with the encoder's Info frame).
std::vector<std::uint8_t> mp3Of(int ms);

// The level the manager tracks for an id, or -1 when the id does not play.
double trackedLevel(const SoundManager& sounds, std::string_view id);

class SoundWorld {
public:
    SoundWorld();
    ~SoundWorld();
    SoundWorld(const SoundWorld&) = delete;
    SoundWorld& operator=(const SoundWorld&) = delete;

    // Writes an MP3 of `ms` at `path` relative to the media folder ("audio/music/MoonBeams.mp3").
    void writeSound(const std::string& path, int ms);
    // A decoded sound that no file stands behind.
    vel::audio::SoundPtr sound(const std::string& name, int ms);

    void frames(int n);
    void seconds(double s);  // whole frames of 1/60 s
    // The plays the device has going, of sounds with this name (the file name without ".mp3").
    std::vector<vel::audio::ChannelPtr> channelsOf(const std::string& name);

private:
    std::filesystem::path root_;

public:
    vel::HeadlessPlatform platform;
    vel::Engine engine;
};

}  // namespace vellorin::test
