#pragma once
// Where a picture with an alpha channel is clear, opaque or in between, by tiles of a few pixels
// square, read once as it is decoded. SDL's software renderer blends every pixel of a blended
// picture, its opaque and its fully clear ones too: drawn straight at full alpha without a tint, a
// picture can be drawn in parts instead, copied where its tiles are opaque, left out where they are
// clear and blended only in between. Blending an opaque pixel gives the picture's pixel and a clear
// one leaves what lies beneath, so the parts show exactly what the whole blended picture would.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace vel {

class AlphaTiles {
public:
    static constexpr int kSize = 8;  // pixels on a tile's side
    enum Kind : std::uint8_t { Clear, Mixed, Opaque };

    // The tiles of a picture of 4-byte pixels with an alpha channel; nullptr for any other picture,
    // and for one whose tiles are all in between (drawn whole, as before). Any thread.
    static std::shared_ptr<const AlphaTiles> of(const SDL_Surface* surface);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Kind at(int column, int row) const { return static_cast<Kind>(kinds_[static_cast<std::size_t>(row) * columns_ + column]); }

    // A part of a region, in pixels from the region's top left corner.
    struct Part {
        int x, y, w, h;
        bool copy;  // copied; else blended
    };
    // How to draw the region (x, y, w, h) of the picture: `whole` when blending it whole costs
    // least; else the parts to draw, none where the region is all clear. The splits are chosen by
    // what SDL's software renderer pays per blit and per pixel blended or copied. Computed once per
    // region and kept (main thread only).
    struct Plan {
        bool whole = true;
        std::vector<Part> parts;
    };
    const Plan& plan(int x, int y, int w, int h) const;

    AlphaTiles(int width, int height, std::vector<std::uint8_t> kinds);

private:
    Plan makePlan(int x, int y, int w, int h) const;

    int width_, height_, columns_, rows_;
    std::vector<std::uint8_t> kinds_;  // row by row
    mutable std::unordered_map<std::uint64_t, Plan> plans_;
};

}  // namespace vel
