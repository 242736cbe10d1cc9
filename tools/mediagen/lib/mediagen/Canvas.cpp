/*
 * Draws antialiased shapes into a row-major array of straight-alpha pixels. Lines, polygons, discs
 * and rings are turned into Path contours and go through fillPath(), which measures how much of
 * each pixel the shape covers and hands whole rows to blendRow(); fillRect() and the image and
 * mask functions work out their own pixels. Blending ends in over(), while setPixel(), fill(),
 * fillGradient() and copyFrom() replace pixels outright. The blending helpers do not check bounds,
 * so their callers clip to w_ and h_ first.
 */
#include "mediagen/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "mediagen/PixelMath.hpp"
#include "mediagen/Report.hpp"

namespace vel::mediagen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sub-scanlines per pixel row; coverage across a row is computed exactly.
constexpr int kSubRows = 16;

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Shoelace sum whose sign tells the direction. The unit square (0,0), (1,0), (1,1), (0,1) gives
// +1; the reverse order gives -1.
float signedArea(std::span<const Point> pts) {
    double a = 0;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        a += double(pts[j].x) * pts[i].y - double(pts[i].x) * pts[j].y;
    return static_cast<float>(a / 2);
}

// Stroke pieces are all given the same orientation, so that their union fills under NonZero.
void addOriented(Path& path, std::vector<Point>& pts) {
    if (signedArea(pts) > 0) std::reverse(pts.begin(), pts.end());
    path.addContour(pts);
}

// Picks enough sides, up to 720, that the middle of a chord strays about 0.03 pixels at most from
// the circle. step is half the angle of one side, so kPi / step sides go all the way round: radius
// 44 gives a step of about 0.0369 and 86 sides.
int circleSegments(float radius) {
    constexpr float tolerance = 0.03f;
    if (radius <= tolerance * 2) return 8;
    const float step = std::acos(1.0f - tolerance / radius);
    return static_cast<int>(std::clamp(std::ceil(kPi / step), 8.0f, 720.0f));  // NaN-free: step > 0 or kPi/0 = inf
}

Point polar(Point c, float r, float angle) { return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)}; }

// A non-horizontal contour edge stored top to bottom: x0 is its x at y0, dxdy its change in x per
// row, and dir is 1 or -1 for whether the contour ran down or up along it.
struct Edge {
    float x0, y0, y1, dxdy;
    int dir;
};

// Coverage of [lo, hi) by [a, b).
float overlap(float lo, float hi, float a, float b) { return std::max(0.0f, std::min(hi, b) - std::max(lo, a)); }

// "Source over" with straight alpha; `coverage` scales the source's alpha.
inline void over(Color& d, Color c, float coverage) {
    const float k = coverage > 0 ? std::min(coverage, 1.0f) : 0.0f;  // NaN gives 0
    const auto a = static_cast<unsigned>(static_cast<float>(c.a) * k + 0.5f);
    if (a == 0) return;
    if (a >= 255) {
        d = c;
        return;
    }
    if (d.a == 255) {  // the common case: an opaque background
        const unsigned keep = 255 - a;
        // Adding 127 rounds the division: 200 over 100 with a = 100 gives 35627 / 255 = 139.
        auto ch = [&](std::uint8_t s, std::uint8_t t) { return static_cast<std::uint8_t>((s * a + t * keep + 127) / 255); };
        d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), 255};
        return;
    }
    const float sa = static_cast<float>(a) * (1.0f / 255.0f);
    const float da = d.a * (1.0f / 255.0f) * (1 - sa);
    // Each layer is weighted by its share of the final alpha, and dividing by oa turns the sum
    // back into a straight colour. oa is above 0 because a is at least 1 here. Alpha 128 over 128
    // comes to 192.
    const float oa = sa + da;
    auto ch = [&](std::uint8_t s, std::uint8_t t) { return static_cast<std::uint8_t>((s * sa + t * da) / oa + 0.5f); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<std::uint8_t>(oa * 255 + 0.5f)};
}

}  // namespace

// Contours with under three points or with a NaN or infinite coordinate are dropped without a
// report; fillPath() relies on this when it takes size() - 1 and sorts coordinates.
void Path::addContour(std::span<const Point> points) {
    if (points.size() < 3) return;
    if (!std::all_of(points.begin(), points.end(), finite)) return;
    contours_.emplace_back(points.begin(), points.end());
}

void Path::addRect(Rect r) {
    const Point pts[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    addContour(pts);
}

void Path::addCircle(Point centre, float radius) {
    if (!(radius > 0) || !std::isfinite(radius)) return;
    const int n = circleSegments(radius);
    std::vector<Point> pts(n);
    for (int i = 0; i < n; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts[i] = polar(centre, radius, t);
    }
    addContour(pts);
}

Canvas::Canvas(int width, int height, Color fill) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        report("canvas " + std::to_string(width) + "x" + std::to_string(height) + " is out of range; clamped to 0.." +
               std::to_string(kMaxSide));
    }
    w_ = std::clamp(width, 0, kMaxSide);
    h_ = std::clamp(height, 0, kMaxSide);
    px_.assign(static_cast<std::size_t>(w_) * h_, fill);
}

Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return colors::transparent;
    return px_[static_cast<std::size_t>(y) * w_ + x];
}

void Canvas::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<std::size_t>(y) * w_ + x] = c;
}

void Canvas::fill(Color c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::fillGradient(Color top, Color bottom) {
    for (int y = 0; y < h_; ++y) {
        // Dividing by h_ - 1 gives the last row exactly the bottom end of the mix; a one-row
        // canvas uses 0 instead of dividing by zero.
        const Color c = top.mix(bottom, h_ > 1 ? static_cast<float>(y) / static_cast<float>(h_ - 1) : 0.0f);
        std::fill_n(px_.begin() + static_cast<std::ptrdiff_t>(y) * w_, w_, c);
    }
}

void Canvas::blend(int x, int y, Color c, float coverage) { over(px_[static_cast<std::size_t>(y) * w_ + x], c, coverage); }

// coverage is indexed by canvas column, not from x0.
void Canvas::blendRow(int y, int x0, int x1, const float* coverage, Color c) {
    Color* row = px_.data() + static_cast<std::size_t>(y) * w_;
    for (int x = x0; x < x1; ++x) over(row[x], c, coverage[x]);
}

void Canvas::fillRect(Rect r, Color c) {
    if (c.a == 0 || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return;
    if (r.w <= 0 || r.h <= 0) return;
    const float rx1 = r.x + r.w, ry1 = r.y + r.h;
    const int x0 = floorClamped(r.x, 0, w_), x1 = ceilClamped(rx1, 0, w_);
    const int y0 = floorClamped(r.y, 0, h_), y1 = ceilClamped(ry1, 0, h_);
    for (int y = y0; y < y1; ++y) {
        // For an axis-aligned rectangle a pixel's coverage is its row overlap times its column
        // overlap. From x = 1.25 to 2.75, columns 1 and 2 each get 0.75.
        const float cy = overlap(static_cast<float>(y), static_cast<float>(y + 1), r.y, ry1);
        for (int x = x0; x < x1; ++x) {
            const float cx = overlap(static_cast<float>(x), static_cast<float>(x + 1), r.x, rx1);
            blend(x, y, c, cx * cy);
        }
    }
}

void Canvas::strokeRect(Rect r, float lineWidth, Color c) {
    if (!(lineWidth > 0)) return;
    // The line lies inside r and is at most half the shorter side. A 10x4 rectangle with width 3
    // gets lw = 2, the inner rectangle has no height, and the result is solid.
    const float lw = std::min({lineWidth, r.w / 2, r.h / 2});
    Path p;
    p.addRect(r);
    p.addRect({r.x + lw, r.y + lw, r.w - 2 * lw, r.h - 2 * lw});
    fillPath(p, c, FillRule::EvenOdd);
}

void Canvas::fillPolygon(std::span<const Point> points, Color c) {
    Path p;
    p.addContour(points);
    fillPath(p, c, FillRule::EvenOdd);
}

// Scanline fill: each row is sampled along kSubRows lines, the crossings on each line are sorted
// into spans, and the spans' coverage is added up before the row is blended once. Overlaps within
// one path therefore do not darken a translucent colour.
void Canvas::fillPath(const Path& path, Color c, FillRule rule) {
    if (c.a == 0 || empty() || path.empty()) return;
    std::vector<Edge> edges;
    float ymin = INFINITY, ymax = -INFINITY;
    for (const auto& contour : path.contours()) {
        for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
            Point a = contour[j], b = contour[i];
            // A horizontal edge crosses no sample line and would divide by zero below.
            if (a.y == b.y) continue;
            int dir = 1;
            if (a.y > b.y) std::swap(a, b), dir = -1;
            edges.push_back({a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y), dir});
            ymin = std::min(ymin, a.y);
            ymax = std::max(ymax, b.y);
        }
    }
    if (edges.empty()) return;
    const int row0 = floorClamped(ymin, 0, h_), row1 = ceilClamped(ymax, 0, h_);
    if (row0 >= row1) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    // Per row: `area` holds coverage of the pixels where spans start or end, `cover` a running
    // difference that the prefix sum turns into full coverage of the pixels in between.
    std::vector<float> area(w_ + 2), cover(w_ + 2), row(w_ + 1);
    std::vector<int> active;
    std::vector<std::pair<float, int>> xs;
    std::size_t next = 0;
    constexpr float weight = 1.0f / kSubRows;
    const float width = static_cast<float>(w_);

    // Adds one sample line's span. For a = 1.25 and b = 3.5, pixel 1 gets 0.75 of weight in area,
    // pixel 3 gets 0.5, and cover rises at 2 and falls at 3, so the running sum fills pixel 2. A
    // span reaching the right border writes index w_, so the arrays must be longer than a row.
    auto addSpan = [&](float a, float b, int& lo, int& hi) {
        a = std::clamp(a, 0.0f, width);
        b = std::clamp(b, 0.0f, width);
        if (b <= a) return;
        const int ia = static_cast<int>(a), ib = static_cast<int>(b);
        lo = std::min(lo, ia);
        hi = std::max(hi, ib + 1);
        if (ia == ib) {
            area[ia] += weight * (b - a);
            return;
        }
        area[ia] += weight * (static_cast<float>(ia + 1) - a);
        cover[ia + 1] += weight;
        cover[ib] -= weight;
        area[ib] += weight * (b - static_cast<float>(ib));
    };

    for (int y = row0; y < row1; ++y) {
        int lo = w_, hi = 0;
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * weight;
            while (next < edges.size() && edges[next].y0 <= sy) active.push_back(static_cast<int>(next++));
            // Edges count from y0 up to but not including y1, so a vertex where the outline
            // carries on downwards is crossed once. Edges that end above the first visible row are
            // added and removed at once.
            std::erase_if(active, [&](int e) { return edges[e].y1 <= sy; });
            xs.clear();
            for (int e : active) {
                const Edge& ed = edges[e];
                const float x = ed.x0 + (sy - ed.y0) * ed.dxdy;  // NaN only for a near-flat edge at its start
                xs.emplace_back(std::isnan(x) ? ed.x0 : x, ed.dir);
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            if (rule == FillRule::EvenOdd) {
                for (std::size_t i = 0; i + 1 < xs.size(); i += 2) addSpan(xs[i].first, xs[i + 1].first, lo, hi);
            } else {
                // A span opens when the sum leaves 0 and closes when it returns. Crossings 1, 1,
                // -1, -1 from two overlapping pieces give one span from first to last, where
                // even-odd would leave the middle open.
                int winding = 0;
                float start = 0;
                for (const auto& [x, dir] : xs) {
                    const int before = winding;
                    winding += dir;
                    if (before == 0 && winding != 0) start = x;
                    else if (before != 0 && winding == 0) addSpan(start, x, lo, hi);
                }
            }
        }
        if (lo >= hi) continue;
        // hi is w_ + 1 when a span touches the right border; blending there would leave the row.
        hi = std::min(hi, w_);
        float run = 0;
        for (int x = lo; x < hi; ++x) {
            run += cover[x];
            row[x] = run + area[x];
        }
        blendRow(y, lo, hi, row.data(), c);
        // Only the touched part is cleared for the next row; the extra element covers index w_,
        // which addSpan() may have written.
        std::fill(area.begin() + lo, area.begin() + hi + 1, 0.0f);
        std::fill(cover.begin() + lo, cover.begin() + hi + 1, 0.0f);
    }
}

// Builds the stroke from one rectangle per segment plus a disc on every point, which gives round
// joins and ends and turns a single point into a dot. All pieces go into one path, so a
// translucent line is blended once.
void Canvas::strokePolyline(std::span<const Point> points, float lineWidth, Color c) {
    if (!(lineWidth > 0) || !std::isfinite(lineWidth) || points.empty()) return;
    if (!std::all_of(points.begin(), points.end(), finite)) return;
    const float hw = lineWidth / 2;
    Path path;
    std::vector<Point> quad(4);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point a = points[i], b = points[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points have no direction to build a rectangle from; their discs still cover
        // them.
        if (len <= 0) continue;
        // The segment's normal scaled to half the width: from (0,0) to (10,0) with width 4 it is
        // (0,2), so the rectangle spans y from -2 to 2.
        const float nx = -dy / len * hw, ny = dx / len * hw;
        quad = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        addOriented(path, quad);
    }
    const int n = circleSegments(hw);
    std::vector<Point> joint(n);
    for (const Point& p : points) {
        for (int k = 0; k < n; ++k) joint[k] = polar(p, hw, 2 * kPi * static_cast<float>(k) / static_cast<float>(n));
        addOriented(path, joint);
    }
    fillPath(path, c, FillRule::NonZero);
}

void Canvas::strokePolygon(std::span<const Point> points, float lineWidth, Color c) {
    if (points.size() < 2) return;
    std::vector<Point> closed(points.begin(), points.end());
    closed.push_back(points.front());
    strokePolyline(closed, lineWidth, c);
}

void Canvas::drawLine(Point a, Point b, float lineWidth, Color c) {
    const Point pts[] = {a, b};
    strokePolyline(pts, lineWidth, c);
}

void Canvas::fillDisc(Point centre, float radius, Color c) {
    Path p;
    p.addCircle(centre, radius);
    fillPath(p, c);
}

void Canvas::fillRing(Point centre, float outerRadius, float innerRadius, Color c) {
    if (!(outerRadius > 0) || !std::isfinite(outerRadius)) return;
    Path p;
    p.addCircle(centre, outerRadius);
    // Both circles run the same way round, so the hole depends on fillPath() using the even-odd
    // rule. An inner radius that is not between 0 and the outer one gives a full disc.
    if (innerRadius > 0 && innerRadius < outerRadius) p.addCircle(centre, innerRadius);
    fillPath(p, c);
}

// Draws a ring with a V cut into its rim at the given angle and an arrow pointing to it. Angle 0
// points to +x and larger angles turn towards +y. For radii 60 and 30 the notch is 12 deep, so its
// tip is at radius 48, and the arrow runs from 32.4 to 46.8.
void Canvas::fillMarkedRing(Point centre, float outerRadius, float innerRadius, Color body, Color mark,
                            float angleDegrees) {
    if (!(outerRadius > 0) || !std::isfinite(outerRadius) || !std::isfinite(angleDegrees)) return;
    const float inner = (innerRadius > 0 && innerRadius < outerRadius) ? innerRadius : 0.0f;
    const float band = outerRadius - inner;
    const float theta = angleDegrees * kPi / 180.0f;
    const float depth = band * 0.4f;
    // The lower limit keeps the notch open on thin rings, where depth is small against the radius.
    const float halfGap = std::clamp(depth / outerRadius, 0.05f, 0.6f);

    // Outer rim with the V notch: the arc runs from theta + halfGap round to theta - halfGap,
    // then dips to the notch's tip.
    const int n = circleSegments(outerRadius);
    std::vector<Point> rim;
    rim.reserve(n + 2);
    for (int k = 0; k <= n; ++k) {
        const float t = theta + halfGap + (2 * kPi - 2 * halfGap) * static_cast<float>(k) / static_cast<float>(n);
        rim.push_back(polar(centre, outerRadius, t));
    }
    rim.push_back(polar(centre, outerRadius - depth, theta));
    Path p;
    p.addContour(rim);
    if (inner > 0) p.addCircle(centre, inner);
    fillPath(p, body);

    // Arrow in the band, pointing outwards at the notch.
    const float base = inner + band * 0.08f;
    const float tip = outerRadius - depth - band * 0.04f;
    const float half = std::min(band * 0.32f, outerRadius * 0.3f);
    const Point along{std::cos(theta), std::sin(theta)}, across{-along.y, along.x};
    const Point arrow[] = {
        {centre.x + along.x * tip, centre.y + along.y * tip},
        {centre.x + along.x * base + across.x * half, centre.y + along.y * base + across.y * half},
        {centre.x + along.x * base - across.x * half, centre.y + along.y * base - across.y * half},
    };
    fillPolygon(arrow, mark);
}

void Canvas::drawCanvas(const Canvas& src, int x, int y, float opacity) {
    if (!(opacity > 0)) return;
    // Clipped to the canvas: with x = -3 the first column drawn is 0, read from source column 3.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(w_, x + src.w_), y1 = std::min(h_, y + src.h_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            const Color s = src.px_[static_cast<std::size_t>(yy - y) * src.w_ + (xx - x)];
            if (s.a) blend(xx, yy, s, opacity);
        }
}

// Replaces pixels, alpha included, so transparent source pixels erase what was there.
void Canvas::copyFrom(const Canvas& src, int x, int y) {
    const int x0 = std::max(0, x), x1 = std::min(w_, x + src.w_);
    // Without this a copy wholly off to one side would have a negative length.
    if (x0 >= x1) return;
    for (int yy = std::max(0, y); yy < std::min(h_, y + src.h_); ++yy) {
        const auto from = src.px_.begin() + static_cast<std::ptrdiff_t>(yy - y) * src.w_ + (x0 - x);
        std::copy(from, from + (x1 - x0), px_.begin() + static_cast<std::ptrdiff_t>(yy) * w_ + x0);
    }
}

void Canvas::blendCoverage(int x, int y, int maskWidth, int maskHeight, std::span<const std::uint8_t> mask, Color c) {
    if (c.a == 0 || maskWidth <= 0 || maskHeight <= 0) return;
    // The mask holds one byte per pixel with no gap between rows, so this size check is what keeps
    // the reads below inside it.
    if (mask.size() < static_cast<std::size_t>(maskWidth) * maskHeight) {
        report("coverage mask is smaller than " + std::to_string(maskWidth) + "x" + std::to_string(maskHeight));
        return;
    }
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(w_, x + maskWidth), y1 = std::min(h_, y + maskHeight);
    for (int yy = y0; yy < y1; ++yy) {
        // Shifted by x so that m can be indexed by canvas column.
        const std::uint8_t* m = mask.data() + static_cast<std::size_t>(yy - y) * maskWidth - x;
        for (int xx = x0; xx < x1; ++xx)
            if (m[xx]) blend(xx, yy, c, m[xx] * (1.0f / 255.0f));
    }
}

}  // namespace vel::mediagen
