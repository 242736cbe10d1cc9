#pragma once
// An RGBA8 image with anti-aliased vector drawing. Coordinates are pixels: pixel (x, y) covers
// [x, x+1) x [y, y+1), so a point the game hit-tests at (px, py) falls in pixel (floor px, floor py).
// Every drawing call blends "source over" and clips to the canvas; nothing here ever reads or
// writes outside the pixel buffer, whatever the coordinates (non-finite points are ignored).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "mediagen/Color.hpp"

namespace vel::mediagen {

enum class FillRule { EvenOdd, NonZero };

// Closed contours for fillPath. Even-odd fills holes wherever contours overlap; with NonZero the
// union of contours of the same orientation is filled and a reversed contour cuts a hole.
class Path {
public:
    void addContour(std::span<const Point> points);
    void addRect(Rect r);
    // A polygon close enough to a circle that no edge strays more than a few hundredths of a
    // pixel from it.
    void addCircle(Point centre, float radius);
    const std::vector<std::vector<Point>>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }

private:
    std::vector<std::vector<Point>> contours_;
};

class Canvas {
public:
    static constexpr int kMaxSide = 16384;

    Canvas() = default;
    // Sides outside [0, kMaxSide] are reported and clamped.
    Canvas(int width, int height, Color fill = colors::transparent);

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0 || h_ == 0; }
    // Row-major RGBA bytes, 4 * width() per row.
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(px_.data()); }
    std::span<const Color> pixels() const { return px_; }
    Color pixel(int x, int y) const;  // transparent outside
    void setPixel(int x, int y, Color c);

    // Replace every pixel.
    void fill(Color c);
    void fillGradient(Color top, Color bottom);  // vertical; top row `top`, bottom row `bottom`

    // Rectangles: fractional edges get partial coverage. strokeRect keeps its band inside `r`.
    void fillRect(Rect r, Color c);
    void strokeRect(Rect r, float lineWidth, Color c);

    // Filled polygon, any vertex count, even-odd rule, anti-aliased edges.
    void fillPolygon(std::span<const Point> points, Color c);
    void fillPath(const Path& path, Color c, FillRule rule = FillRule::EvenOdd);
    // Strokes centred on the edges with round joins (and round caps for open lines); overlapping
    // parts of one stroke blend once, so translucent outlines stay even.
    void strokePolygon(std::span<const Point> points, float lineWidth, Color c);
    void strokePolyline(std::span<const Point> points, float lineWidth, Color c);
    void drawLine(Point a, Point b, float lineWidth, Color c);

    void fillDisc(Point centre, float radius, Color c);
    void fillRing(Point centre, float outerRadius, float innerRadius, Color c);
    // A ring (or a disc when innerRadius <= 0) with a V notch cut into its rim and an arrow of
    // `mark` pointing at it, so any rotation of the sprite shows. The angle is in degrees
    // clockwise on screen from +x; 0 points right.
    void fillMarkedRing(Point centre, float outerRadius, float innerRadius, Color body, Color mark,
                        float angleDegrees = 0);

    // Alpha-blends `src` with its top-left corner at (x, y), scaled by `opacity`.
    void drawCanvas(const Canvas& src, int x, int y, float opacity = 1.0f);
    // Copies `src` over the pixels at (x, y) unchanged (no blending).
    void copyFrom(const Canvas& src, int x, int y);
    // Blends `c` through a coverage mask of maskWidth x maskHeight bytes (255 = full) placed
    // with its top-left corner at (x, y).
    void blendCoverage(int x, int y, int maskWidth, int maskHeight, std::span<const std::uint8_t> mask, Color c);

private:
    void blend(int x, int y, Color c, float coverage);
    void blendRow(int y, int x0, int x1, const float* coverage, Color c);

    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
};

}  // namespace vel::mediagen
