#pragma once
// Areas of the plane for the label layout: a shape and the shapes cut out of it (what of a hotspot
// is left once the hotspots tested before it have taken their share), with the point deepest inside
// them. The set arithmetic is Clipper's; coordinates are kept to a sixteenth of a pixel.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace vel::mediagen {

class Region {
public:
    Region() = default;
    // The inside of `outline` under the even-odd rule (a plan's slit outlines leave their holes out).
    static Region of(std::span<const Point> outline);
    static Region of(Rect r);
    // The union of many boxes at once (a raster's runs, say).
    static Region ofBoxes(std::span<const Rect> boxes);

    Region minus(const Region& other) const;
    Region minus(Rect r) const { return minus(of(r)); }
    Region meet(const Region& other) const;
    Region meet(Rect r) const { return meet(of(r)); }
    Region join(const Region& other) const;

    bool empty() const;
    double area() const;
    bool contains(Point p) const;
    // Whether `r` lies wholly inside (nothing of it left over once the region is taken away).
    bool holds(Rect r) const;
    Rect bounds() const;
    // The rings (outer ones and holes), in pixels.
    std::vector<std::vector<Point>> rings() const;

    struct Pole {
        Point at;
        float depth = 0;  // distance from `at` to the nearest edge
    };
    // The pole of inaccessibility: the point inside that lies farthest from every edge, to within
    // `precision` pixels. With `xScale` (< 1 for a wide label) distances along x count that much
    // less, so that the point found leaves the most room for a box of that aspect.
    // `centred`: of the points about as deep as the deepest (within the precision), the one nearest
    // the middle of the area's bounds.
    std::optional<Pole> pole(float precision = 1, float xScale = 1, bool centred = false) const;
    // The point of the region nearest `p` (on an edge, or `p` itself when inside).
    Point nearest(Point p) const;

private:
    struct Path {
        std::vector<long long> xy;  // x0, y0, x1, y1, ... in sixteenths
    };
    std::vector<Path> paths_;
    friend struct RegionAccess;
};

}  // namespace vel::mediagen
