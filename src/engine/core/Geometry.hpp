#pragma once
// Plain 2D geometry in stage points: origin top left, x right, y down.
#include <algorithm>
#include <cmath>
#include <span>

namespace vel {

struct Point {
    float x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int w = 0, h = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The smallest rectangle holding every point (empty for no points).
inline Rect boundsOf(std::span<const Point> pts) {
    if (pts.empty()) return {};
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// An angle in radians brought back within -pi to pi after a change: above pi it loses whole turns,
// below -pi it gains them (pi and -pi themselves stay as they are).
inline double wrapAngle(double radians) {
    constexpr double kPi = 3.14159265358979323846, kTurn = 2 * kPi;
    if (!std::isfinite(radians)) return 0;
    while (radians > kPi) radians -= kTurn;
    while (radians < -kPi) radians += kTurn;
    return radians;
}

// Affine 2D transform: [a c tx; b d ty].
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this followed by m (m applied after this).
    Matrix then(const Matrix& m) const {
        return {a * m.a + b * m.c,        a * m.b + b * m.d,        c * m.a + d * m.c,
                c * m.b + d * m.d,        tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }

    Matrix inverted() const {
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace vel
