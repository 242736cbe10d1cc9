#pragma once
// Helpers for the engine core tests: scratch folders, pictures made with SDL, screenshots read back.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/ScratchFolder.hpp"

namespace vel {
class Renderer;
class Stage;
}  // namespace vel

namespace vel::test {

namespace fs = std::filesystem;

// A fresh folder under the system's temp folder, removed with everything in it.
class TempDir : public vellorin::testing::ScratchFolder {
public:
    TempDir() : ScratchFolder("core") {}
    fs::path operator/(std::string_view name) const { return path() / name; }
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
std::ostream& operator<<(std::ostream& os, const Color& c);

// Whether each channel of `c` lies within `tolerance` of `want`.
bool near(Color c, Color want, int tolerance = 8);

// The colour of pixel (x, y) as 0xRRGGBBAA.
using PixelFn = std::function<std::uint32_t(int x, int y)>;
inline PixelFn solid(std::uint32_t rgba) {
    return [rgba](int, int) { return rgba; };
}
// Pictures written through SDL_image; false when SDL refuses.
bool savePng(const fs::path& file, int w, int h, const PixelFn& px);
bool saveJpg(const fs::path& file, int w, int h, const PixelFn& px, int quality = 90);
void writeFile(const fs::path& file, std::string_view bytes);

// A picture decoded back from a file (an empty one, 0 by 0, when unreadable).
class Picture {
public:
    explicit Picture(const fs::path& file);
    int width() const { return w_; }
    int height() const { return h_; }
    Color at(int x, int y) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
};

// Draws the stage, writes the frame as a PNG into `dir` and reads it back.
Picture screenshot(Stage& stage, Renderer& r, const TempDir& dir);

}  // namespace vel::test
