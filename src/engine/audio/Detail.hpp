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

}  // namespace vel::audio::detail
