/*
 * Keeps areas as closed rings of integer points and does set arithmetic on them through Clipper.
 * Each operation copies the rings into Clipper's paths and stores the result as a new region, so
 * no region is changed in place. Clipper returns outer rings and holes with opposite orientation,
 * and the area and containment tests rely on that by adding signed values. The searches for the
 * deepest and the nearest point work on the rings' edges in floating point instead.
 */
#include "mediagen/Region.hpp"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace vel::mediagen {

namespace cl = ClipperLib;

namespace {
constexpr double kUnit = 16;  // sixteenths of a pixel

// Rounds to the nearest sixteenth: 10.03 becomes 160, which reads back as 10.0.
cl::cInt toUnit(float v) { return static_cast<cl::cInt>(std::llround(static_cast<double>(v) * kUnit)); }
float fromUnit(cl::cInt v) { return static_cast<float>(static_cast<double>(v) / kUnit); }
}  // namespace

// The friend through which Clipper's types reach the private paths, so that the header need not
// include Clipper.
struct RegionAccess {
    static cl::Paths paths(const Region& r) {
        cl::Paths out;
        out.reserve(r.paths_.size());
        for (const auto& p : r.paths_) {
            cl::Path path;
            path.reserve(p.xy.size() / 2);
            for (std::size_t i = 0; i + 1 < p.xy.size(); i += 2) path.push_back({p.xy[i], p.xy[i + 1]});
            out.push_back(std::move(path));
        }
        return out;
    }
    static Region region(const cl::Paths& paths) {
        Region r;
        for (const auto& path : paths) {
            // Fewer than three points enclose nothing; dropping them here lets `empty` look only
            // at whether there are paths.
            if (path.size() < 3) continue;
            Region::Path p;
            p.xy.reserve(path.size() * 2);
            for (const auto& q : path) p.xy.insert(p.xy.end(), {q.X, q.Y});
            r.paths_.push_back(std::move(p));
        }
        return r;
    }
    static Region clip(const Region& a, const Region& b, cl::ClipType type) {
        cl::Clipper c;
        c.AddPaths(paths(a), cl::ptSubject, true);
        c.AddPaths(paths(b), cl::ptClip, true);
        cl::Paths out;
        // Non-zero filling suits stored rings: inside a hole the outer ring's +1 and the hole's -1
        // cancel, so the hole stays out.
        c.Execute(type, out, cl::pftNonZero, cl::pftNonZero);
        return region(out);
    }
};

Region Region::of(std::span<const Point> outline) {
    if (outline.size() < 3) return {};
    cl::Path path;
    path.reserve(outline.size());
    for (const Point& p : outline) path.push_back({toUnit(p.x), toUnit(p.y)});
    cl::Paths out;
    cl::SimplifyPolygon(path, out, cl::pftEvenOdd);
    return RegionAccess::region(out);
}

Region Region::of(Rect r) {
    // Written as a negation so that a NaN size is turned away as well.
    if (!(r.w > 0) || !(r.h > 0)) return {};
    const Point pts[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    return of(pts);
}

Region Region::ofBoxes(std::span<const Rect> boxes) {
    cl::Paths in;
    in.reserve(boxes.size());
    for (const Rect& r : boxes) {
        if (!(r.w > 0) || !(r.h > 0)) continue;
        // All boxes run round in the same direction, so where two overlap the windings add up to 2
        // and the non-zero union keeps the overlap; even-odd would cut it out.
        in.push_back({{toUnit(r.x), toUnit(r.y)}, {toUnit(r.x + r.w), toUnit(r.y)}, {toUnit(r.x + r.w), toUnit(r.y + r.h)},
                      {toUnit(r.x), toUnit(r.y + r.h)}});
    }
    if (in.empty()) return {};
    cl::Clipper c;
    c.AddPaths(in, cl::ptSubject, true);
    cl::Paths out;
    c.Execute(cl::ctUnion, out, cl::pftNonZero, cl::pftNonZero);
    return RegionAccess::region(out);
}

Region Region::minus(const Region& o) const {
    if (empty() || o.empty()) return *this;
    return RegionAccess::clip(*this, o, cl::ctDifference);
}
Region Region::meet(const Region& o) const {
    if (empty() || o.empty()) return {};
    return RegionAccess::clip(*this, o, cl::ctIntersection);
}
Region Region::join(const Region& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    return RegionAccess::clip(*this, o, cl::ctUnion);
}

bool Region::empty() const { return paths_.empty(); }

double Region::area() const {
    double a = 0;
    // Holes count negative: a 40 by 40 square with a 10 by 10 hole gives 1600 - 100 = 1500.
    for (const auto& p : RegionAccess::paths(*this)) a += cl::Area(p);
    return std::abs(a) / (kUnit * kUnit);
}

bool Region::contains(Point p) const {
    const cl::IntPoint q{toUnit(p.x), toUnit(p.y)};
    int inside = 0;
    for (const auto& path : RegionAccess::paths(*this)) {
        const int r = cl::PointInPolygon(q, path);
        if (r < 0) return true;  // on an edge
        // An outer ring adds one and a hole takes one away, so a point in a hole sums to 0 and one
        // on an island within that hole to 1.
        if (r) inside += cl::Orientation(path) ? 1 : -1;
    }
    return inside > 0;
}

bool Region::holds(Rect r) const {
    if (empty()) return false;
    const Rect b = bounds();
    // A cheap rejection before the clipping below; the hundredth of a pixel absorbs float
    // rounding.
    if (r.x < b.x - 0.01f || r.y < b.y - 0.01f || r.x + r.w > b.x + b.w + 0.01f || r.y + r.h > b.y + b.h + 0.01f)
        return false;
    // A sliver of a sixteenth along a shared edge is rounding, not an overlap.
    return of(r).minus(*this).area() < 0.05;
}

Rect Region::bounds() const {
    if (empty()) return {};
    long long x0 = std::numeric_limits<long long>::max(), y0 = x0, x1 = std::numeric_limits<long long>::min(), y1 = x1;
    for (const auto& p : paths_)
        for (std::size_t i = 0; i + 1 < p.xy.size(); i += 2) {
            x0 = std::min(x0, p.xy[i]), x1 = std::max(x1, p.xy[i]);
            y0 = std::min(y0, p.xy[i + 1]), y1 = std::max(y1, p.xy[i + 1]);
        }
    return {fromUnit(x0), fromUnit(y0), fromUnit(x1 - x0), fromUnit(y1 - y0)};
}

std::vector<std::vector<Point>> Region::rings() const {
    std::vector<std::vector<Point>> out;
    for (const auto& p : paths_) {
        std::vector<Point> ring;
        for (std::size_t i = 0; i + 1 < p.xy.size(); i += 2) ring.push_back({fromUnit(p.xy[i]), fromUnit(p.xy[i + 1])});
        out.push_back(std::move(ring));
    }
    return out;
}

namespace {

struct Segment {
    double ax, ay, bx, by;
};

// Distance from (x, y) to the nearest segment, signed: positive inside (even-odd over all rings,
// which is what Clipper's outer rings and holes amount to).
double signedDistance(double x, double y, const std::vector<Segment>& segs, double xScale) {
    bool inside = false;
    double best = std::numeric_limits<double>::max();
    for (const Segment& s : segs) {
        // Counts the edges crossed to the right of the point. The half-open comparison counts a
        // corner shared by two edges once and skips level edges, so the division is never by zero.
        if ((s.ay > y) != (s.by > y) && x < (s.bx - s.ax) * (y - s.ay) / (s.by - s.ay) + s.ax) inside = !inside;
        const double ax = s.ax * xScale, bx = s.bx * xScale, px = x * xScale;
        const double dx = bx - ax, dy = s.by - s.ay, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((px - ax) * dx + (y - s.ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(px - (ax + t * dx), y - (s.ay + t * dy)));
    }
    return inside ? best : -best;
}

std::vector<Segment> segmentsOf(const std::vector<std::vector<Point>>& rings) {
    std::vector<Segment> segs;
    for (const auto& ring : rings)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            segs.push_back({ring[j].x, ring[j].y, ring[i].x, ring[i].y});
    return segs;
}

}  // namespace

// Covers the bounds with square cells and keeps splitting the most promising one into four until
// none can beat the best depth by more than `precision`. The returned depth is measured in the
// scaled space: with `xScale` 0.25, a depth of 10 means at least 40 pixels to an upright edge but
// 10 to a level one.
std::optional<Region::Pole> Region::pole(float precision, float xScale, bool centred) const {
    if (empty()) return std::nullopt;
    const std::vector<Segment> segs = segmentsOf(rings());
    const Rect b = bounds();
    const double k = std::clamp(static_cast<double>(xScale), 0.01, 100.0);
    // Cells in the scaled space (x times k), searched best first: a cell is split while its best
    // possible distance beats the best found by more than the precision.
    struct Cell {
        double x, y, half, d, max;  // centre in scaled space
    };
    auto cell = [&](double x, double y, double half) {
        const double d = signedDistance(x / k, y, segs, k);
        // Depth changes by at most one per pixel moved and a corner lies half * sqrt(2) from the
        // centre, so no point of the cell is deeper than this: half 8 and depth 3 give 14.3.
        return Cell{x, y, half, d, d + half * std::sqrt(2.0)};
    };
    auto worse = [](const Cell& a, const Cell& c) { return a.max < c.max; };
    std::priority_queue<Cell, std::vector<Cell>, decltype(worse)> queue(worse);
    const double w = b.w * k, h = b.h;
    const double size = std::min(w, h);
    if (size <= 0) return std::nullopt;
    const double x0 = b.x * k, y0 = b.y;
    // Cells are as wide as the shorter side: scaled bounds of 200 by 40 start with five cells of
    // 40.
    for (double x = x0; x < x0 + w; x += size)
        for (double y = y0; y < y0 + h; y += size) queue.push(cell(x + size / 2, y + size / 2, size / 2));
    Cell best = cell(x0 + w / 2, y0 + h / 2, 0);
    // The centre of the area as a start (often good for a shape with a round middle).
    std::vector<Cell> seen;
    while (!queue.empty()) {
        const Cell c = queue.top();
        queue.pop();
        seen.push_back(c);
        if (c.d > best.d) best = c;
        // Skips the cell rather than ending the loop, so the cells left in the queue still reach
        // `seen` for the centring pass below.
        if (c.max - best.d <= precision) continue;
        const double q = c.half / 2;
        for (const double dx : {-q, q})
            for (const double dy : {-q, q}) queue.push(cell(c.x + dx, c.y + dy, q));
    }
    if (best.d <= 0) return std::nullopt;
    // A long band has a ridge of points all about as deep: of those, the one nearest the middle of
    // the area, so that words stand centred in a wide button rather than at its left end.
    if (!centred) seen.clear();
    const double cx = x0 + w / 2, cy = y0 + h / 2;
    // Candidates are measured against this fixed depth; against the changing `best`, each step
    // could give away another `precision`.
    const Cell deepest = best;
    for (const Cell& c : seen)
        if (c.d >= deepest.d - precision &&
            std::hypot(c.x - cx, c.y - cy) < std::hypot(best.x - cx, best.y - cy))
            best = c;
    return Pole{{static_cast<float>(best.x / k), static_cast<float>(best.y)}, static_cast<float>(best.d)};
}

// An empty region has no nearest point and gives `p` back unchanged, just as for a point inside.
// Otherwise `p` is projected onto each edge, with t clamped to the edge's ends, and the closest
// projection wins.
Point Region::nearest(Point p) const {
    if (empty() || contains(p)) return p;
    Point out = p;
    double best = std::numeric_limits<double>::max();
    for (const Segment& s : segmentsOf(rings())) {
        const double dx = s.bx - s.ax, dy = s.by - s.ay, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((p.x - s.ax) * dx + (p.y - s.ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double x = s.ax + t * dx, y = s.ay + t * dy, d = std::hypot(p.x - x, p.y - y);
        if (d < best) best = d, out = {static_cast<float>(x), static_cast<float>(y)};
    }
    return out;
}

}  // namespace vel::mediagen
