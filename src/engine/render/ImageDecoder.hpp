#pragma once
// Decoding pictures from untrusted bytes: PNG and JPEG, told apart by their content. The size is
// checked from the header before anything is allocated for the pixels, and a file the decoder
// had to patch up (a truncated JPEG drawn half grey, a PNG that ends early) counts as broken.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace vel {

// The largest picture side that is decoded at all, in pixels.
inline constexpr int kMaxPictureSide = 8192;

struct DecodedPicture {
    // RGB24 for a picture without transparency, RGBA32 otherwise; null when broken.
    std::shared_ptr<SDL_Surface> surface;
    std::string problem;  // why it is broken, for the one line that says so
};

// Needs no renderer, so it may run on any thread.
DecodedPicture decodePicture(std::span<const std::uint8_t> bytes);

}  // namespace vel
