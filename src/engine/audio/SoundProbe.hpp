#pragma once
// Finds a sound's playing time from its headers alone, for devices that never decode samples.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/Audio.hpp"

namespace vel::audio::detail {

struct Probe {
    double lengthMs = 0.0;
    std::string problem;  // empty when the length is known
};

// MP3 (MPEG-1/2/2.5 Layer III, optionally behind ID3v2 tags, using a Xing/Info frame count and
// the LAME encoder delay and padding when present) and WAV.
Probe probeLength(std::span<const std::uint8_t> bytes);

// A length-only Sound, or one line naming `name` and nullptr.
SoundPtr decodeLengthOnly(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace vel::audio::detail
