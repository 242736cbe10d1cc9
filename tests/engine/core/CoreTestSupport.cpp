/*
 * Turns pixel functions into PNG and JPEG files for tests and turns drawn frames back into pixels
 * they can probe. Both directions go through SDL surfaces in RGBA32, whose bytes lie in r, g, b, a
 * order on any machine, so channels are read and written by plain index. A screenshot makes the
 * full trip: stage to renderer, to a PNG on disk, to a decoded Picture.
 */
#include "engine/core/CoreTestSupport.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>

#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"

namespace vel::test {

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

bool near(Color c, Color want, int tolerance) {
    // The bytes promote to int before subtracting, so 0 - 255 gives -255 and a distance of 255,
    // with no wrap-around.
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance && std::abs(c.a - want.a) <= tolerance;
}

namespace {
SDL_Surface* makeSurface(int w, int h, const PixelFn& px) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, in bytes, since SDL may pad them beyond w * 4.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = px(x, y);
            row[x * 4 + 0] = static_cast<std::uint8_t>(c >> 24);
            row[x * 4 + 1] = static_cast<std::uint8_t>(c >> 16);
            row[x * 4 + 2] = static_cast<std::uint8_t>(c >> 8);
            row[x * 4 + 3] = static_cast<std::uint8_t>(c);
        }
    }
    return s;
}
}  // namespace

bool savePng(const fs::path& file, int w, int h, const PixelFn& px) {
    SDL_Surface* s = makeSurface(w, h, px);
    const bool ok = s && IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool saveJpg(const fs::path& file, int w, int h, const PixelFn& px, int quality) {
    SDL_Surface* s = makeSurface(w, h, px);
    const bool ok = s && IMG_SaveJPG(s, file.string().c_str(), quality) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Picture::Picture(const fs::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return;
    // IMG_Load keeps the file's own layout, such as 24-bit for a JPEG; the loop below needs four
    // bytes a pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return;
    w_ = s->w;
    h_ = s->h;
    px_.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
    for (int y = 0; y < h_; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w_; ++x)
            px_[static_cast<std::size_t>(y * w_ + x)] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    SDL_FreeSurface(s);
}

Color Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) {
        // Records a failure but lets the test run on, with transparent black as the pixel.
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside a " << w_ << " by " << h_ << " picture";
        return {};
    }
    return px_[static_cast<std::size_t>(y * w_ + x)];
}

Picture screenshot(Stage& stage, Renderer& r, const TempDir& dir) {
    // Counts across all tests in the process, so successive shots into one folder never overwrite
    // each other.
    static int n = 0;
    const fs::path file = dir / ("shot" + std::to_string(++n) + ".png");
    stage.renderFrame(r);
    EXPECT_TRUE(r.writePng(file));
    return Picture(file);
}

}  // namespace vel::test
