#pragma once
// Helpers shared by the devices.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/Audio.hpp"

namespace vel::audio::detail {

// Finds a sound's playing time from its headers alone, for devices that never decode samples.
struct Probe {
    double lengthMs = 0.0;
    std::string problem;  // empty when the length is known
};

// MP3 (MPEG-1/2/2.5 Layer III, optionally behind ID3v2 tags, using a Xing/Info frame count and
// the LAME encoder delay and padding when present) and WAV.
Probe probeLength(std::span<const std::uint8_t> bytes);

// Starts with an ID3v2 tag or an MPEG frame sync: what the mixer hands to its MP3 decoder.
bool looksLikeMp3(std::span<const std::uint8_t> bytes);

// A length-only Sound, or one line naming `name` and nullptr.
SoundPtr decodeLengthOnly(std::span<const std::uint8_t> bytes, const std::string& name);

// One line for a play that has nothing to play: a start at or past the end, or an empty sound.
void reportEmptyPass(const Sound& sound, double requestedStartMs);

// What both back ends' plays share: the device they play on until they end, where they ended, and
// the order in which they began.
template <class DeviceT>
class Play : public Channel {
public:
    std::uint64_t order() const { return order_; }
    bool live() const { return device_ != nullptr; }
    // Ends the play where it is now, without completion.
    void halt() {
        endedAt_ = positionMs();
        device_ = nullptr;
        onComplete = nullptr;
    }
    // Ends the play after its last pass; onComplete stays for delivery.
    void finish() {
        endedAt_ = sound()->lengthMs();
        device_ = nullptr;
    }

protected:
    Play(DeviceT& device, const SoundPtr& sound, double startMs, int loops, double volume, double pan,
         std::uint64_t order)
        : Channel(sound, startMs, loops, volume, pan), device_(&device), order_(order) {}

    DeviceT* device_;  // null once the play has ended
    double endedAt_ = 0.0;
    std::uint64_t order_;
};

}  // namespace vel::audio::detail
