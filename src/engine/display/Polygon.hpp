#pragma once
#include <cstdint>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace vel {

// A filled outline with an exact point test (even-odd rule) in its own coordinates. The outline is
// the points in the order given, closed from the last back to the first; nothing else is implied.
class Polygon : public DisplayObject {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Point> pts, std::uint32_t rgb = 0xFFFFFF);
    void setPoints(std::vector<Point> pts);
    const std::vector<Point>& points() const { return pts_; }
    // A cleared polygon draws nothing and never hits.
    void clear();
    bool empty() const { return pts_.size() < 3; }
    std::uint32_t color = 0xFFFFFF;

    Rect localBounds() const override;
    bool containsLocal(Point p) const override;
    void render(Renderer& r, const Matrix& parent, float parentAlpha) override;
    const char* kind() const override { return "Polygon"; }

    // The even-odd test on a plain outline.
    static bool contains(const std::vector<Point>& pts, Point p);
    // Triangle indices covering the outline (ear clipping; a fan for outlines that cross themselves).
    static std::vector<int> triangulate(const std::vector<Point>& pts);

private:
    std::vector<Point> pts_;
    std::vector<int> tris_;
};

using PolygonPtr = std::shared_ptr<Polygon>;

}  // namespace vel
