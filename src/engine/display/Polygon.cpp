/*
 * Draws a filled outline of one colour and tests points against its exact shape. Setting the
 * points cuts the outline into triangles by ear clipping, and these are kept as indices into the
 * points. Rendering only transforms the points and hands both lists to the renderer, so the two
 * must always change together. Hit tests use the outline itself, not the triangles.
 */
#include "engine/display/Polygon.hpp"

#include <algorithm>

#include "engine/render/Renderer.hpp"

namespace vel {

Polygon::Polygon(std::vector<Point> pts, std::uint32_t rgb) : color(rgb) { setPoints(std::move(pts)); }

void Polygon::setPoints(std::vector<Point> pts) {
    pts_ = std::move(pts);
    tris_ = triangulate(pts_);
}

void Polygon::clear() {
    pts_.clear();
    tris_.clear();
}

Rect Polygon::localBounds() const { return boundsOf(pts_); }

bool Polygon::contains(const std::vector<Point>& pts, Point p) {
    if (pts.size() < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Counts edges crossed to the right of p; an odd count means inside. The uneven comparison
        // counts a shared corner once and skips level edges, so the division below never meets
        // zero. For the edge (0,0) to (4,4) and p = (1,2), xCross is 2 and the result flips.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float xCross = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < xCross) inside = !inside;
        }
    }
    return inside;
}

bool Polygon::containsLocal(Point p) const { return contains(pts_, p); }

namespace {
float cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
bool inTriangle(Point p, Point a, Point b, Point c) {
    const float d1 = cross(p, a, b), d2 = cross(p, b, c), d3 = cross(p, c, a);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    // A point on an edge gives a zero, which is neither sign, so it counts as inside.
    return !(neg && pos);
}
}  // namespace

std::vector<int> Polygon::triangulate(const std::vector<Point>& pts) {
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    float area = 0;
    // Sums to twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 2 and keeps its
    // order, while a negative sum reverses it. The corner test below needs a positive turn to mean
    // convex.
    for (int i = 0, j = n - 1; i < n; j = i++) area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = area > 0 ? i : n - 1 - i;  // counter-clockwise
    int guard = 2 * n;
    while (v.size() > 2 && guard-- > 0) {
        bool clipped = false;
        const int m = static_cast<int>(v.size());
        for (int i = 0; i < m; ++i) {
            const int ia = v[static_cast<std::size_t>((i + m - 1) % m)], ib = v[static_cast<std::size_t>(i)],
                      ic = v[static_cast<std::size_t>((i + 1) % m)];
            const Point a = pts[static_cast<std::size_t>(ia)], b = pts[static_cast<std::size_t>(ib)],
                        c = pts[static_cast<std::size_t>(ic)];
            // Zero is skipped as well, so a corner on a straight line is not cut off as an ear.
            if (cross(a, b, c) <= 0) continue;  // reflex corner
            bool ear = true;
            for (int k : v) {
                if (k == ia || k == ib || k == ic) continue;
                if (inTriangle(pts[static_cast<std::size_t>(k)], a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            // The indices refer to pts, not v, so they stay valid as v shrinks.
            out.insert(out.end(), {ia, ib, ic});
            v.erase(v.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // A full run leaves two corners in v and skips this.
    if (v.size() > 2) {
        // Degenerate or self-crossing outline: cover what is left with a fan.
        for (std::size_t i = 1; i + 1 < v.size(); ++i) out.insert(out.end(), {v[0], v[i], v[i + 1]});
    }
    return out;
}

void Polygon::render(Renderer& r, const Matrix& parent, float parentAlpha) {
    if (tris_.empty()) return;
    const Matrix m = localMatrix().then(parent);
    std::vector<Point> t;
    t.reserve(pts_.size());
    for (const auto& p : pts_) t.push_back(m.apply(p));
    r.drawTriangles(t, tris_, Rgba::fromRgb(color, parentAlpha * alpha));
}

}  // namespace vel
