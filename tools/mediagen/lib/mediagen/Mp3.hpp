#pragma once
// MP3 encoding with LAME: constant bit rate, no ID3 tag.
//
// Encoder delay and loops: an MP3 decodes to the encoder's start-up delay (576 samples here) plus
// the signal plus padding up to a whole frame, which would put a gap of up to ~50 ms into every
// loop. The first frame of each file is therefore LAME's "Info" frame (a valid, silent MPEG
// frame) recording the exact delay and padding; decoders that read it (mpg123, which SDL_mixer
// uses, does) trim both and return exactly the frames that were encoded, so a bed rendered as a
// seamless loop also loops seamlessly as MP3. Decoders that ignore it only hear one silent frame.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "mediagen/Sound.hpp"

namespace vel::mediagen {

// The encoded file; empty (after one reported line) when the PCM or the bit rate is unusable.
// kbps is rounded by LAME to the nearest MPEG bit rate (32 .. 320 for 44.1 kHz).
std::vector<std::uint8_t> encodeMp3(const Pcm& pcm, int kbps = 128);
// Encodes and writes atomically, creating the parent folders.
bool encodeMp3(const Pcm& pcm, const std::filesystem::path& path, int kbps = 128);

}  // namespace vel::mediagen
