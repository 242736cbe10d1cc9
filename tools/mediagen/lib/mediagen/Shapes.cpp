/*
 * Builds outlines for placeholder props and effects, and draws dashes, streaks and glows straight
 * onto a canvas. The outline builders depend only on their arguments and return points without
 * repeating the first one at the end, so whoever fills or strokes them must join the last point to
 * the first, as strokeDashed does. The streak and the glow get their fade from many translucent
 * pieces rather than from a gradient.
 */
#include "mediagen/Shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vel::mediagen {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

std::vector<Point> roundedRect(Rect r, float radius) {
    // Without the limit of half the shorter side, opposite corner arcs would cross.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    std::vector<Point> pts;
    // A radius of 20 gives 10 steps, so 11 points per corner. A zero radius still takes one step,
    // which avoids dividing by zero and puts two equal points at each corner.
    const int steps = radius > 0 ? std::max(3, static_cast<int>(radius / 2)) : 1;
    const Point centres[] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int c = 0; c < 4; ++c) {
        // The arcs run clockwise on screen from the top right, each starting where the last one's
        // direction ended; the straight sides arise between neighbouring arcs.
        const float start = -kPi / 2 + static_cast<float>(c) * kPi / 2;
        for (int i = 0; i <= steps; ++i) {
            const float a = start + kPi / 2 * static_cast<float>(i) / static_cast<float>(steps);
            pts.push_back({centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
        }
    }
    return pts;
}

std::vector<Point> ellipse(Rect r) {
    std::vector<Point> pts;
    // Larger ellipses get more points: 100 by 80 gives 60.
    const int n = std::clamp(static_cast<int>((r.w + r.h) / 3), 16, 256);
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({r.x + r.w / 2 * (1 + std::cos(a)), r.y + r.h / 2 * (1 + std::sin(a))});
    }
    return pts;
}

void strokeDashed(Canvas& canvas, std::span<const Point> outline, float lineWidth, float dash, float gap, Color c) {
    // The negated comparisons also reject NaN. A gap of zero is allowed and gives an unbroken
    // line.
    if (outline.size() < 2 || !(dash > 0) || !(gap >= 0)) return;
    const float period = dash + gap;
    float along = 0;  // distance walked along the outline so far
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        // A repeated point has no direction and would cause a division by zero below, so such an
        // edge is skipped without moving the dash pattern on.
        if (!(len > 0) || !std::isfinite(len)) continue;
        float t = 0;
        while (t < len) {
            // Measuring from the start of the outline carries the pattern round corners. With dash
            // 6 and gap 4, position 13 is 3 into a period, so 3 pixels of dash remain.
            const float inPeriod = std::fmod(along + t, period);
            const float left = inPeriod < dash ? dash - inPeriod : period - inPeriod;
            // A dash that meets a corner is cut there and continues on the next edge as a second
            // line.
            const float step = std::min(left, len - t);
            if (inPeriod < dash) {
                const Point p{a.x + (b.x - a.x) * t / len, a.y + (b.y - a.y) * t / len};
                const Point q{a.x + (b.x - a.x) * (t + step) / len, a.y + (b.y - a.y) * (t + step) / len};
                canvas.drawLine(p, q, lineWidth, c);
            }
            // The minimum advance keeps the loop moving when rounding leaves a step of almost
            // nothing.
            t += std::max(step, 0.01f);
        }
        along += len;
    }
}

std::vector<Point> boltShape(Rect r, float phase) {
    // A zig-zag from the top edge to the bottom, thick enough to read as one stroke at any scale.
    const float j = (phase - 0.5f) * 0.2f * r.w;
    const float x = r.x, y = r.y, w = r.w, h = r.h;
    return {{x + w * 0.55f + j, y},         {x + w * 0.95f, y},
            {x + w * 0.62f + j, y + h * 0.40f}, {x + w * 0.88f, y + h * 0.40f},
            {x + w * 0.20f + j, y + h},         {x + w * 0.40f, y + h * 0.52f},
            {x + w * 0.12f + j, y + h * 0.52f}};
}

std::vector<Point> flameShape(Rect r, float phase) {
    // A teardrop whose tip sways from frame to frame.
    std::vector<Point> pts;
    // Phase 0 and 1 give the same sway, so a cycle of frames joins up. The lean is scaled by 1 -
    // py below and so is strongest at the tip.
    const float sway = std::sin(phase * 2 * kPi) * 0.12f * r.w;
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);  // 0 at the tip, round the body
        const float a = t * 2 * kPi;
        const float bulge = std::sin(a / 2);                             // 0 at the tip, 1 at the base
        const float px = std::sin(a) * 0.42f * r.w * std::pow(bulge, 0.6f);
        const float py = (1 - std::cos(a / 2)) / 2;                    // 0 at the tip, 1 at the base
        pts.push_back({r.x + r.w / 2 + px + sway * (1 - py), r.y + r.h * (0.02f + 0.96f * py)});
    }
    return pts;
}

std::vector<Point> sparkShape(Rect r, float phase) {
    std::vector<Point> pts;
    const Point c{r.x + r.w / 2, r.y + r.h / 2};
    const float turn = phase * kPi / 4;
    for (int i = 0; i < 8; ++i) {
        const float a = turn + static_cast<float>(i) * kPi / 4;
        // Even points reach the edge of the box and odd ones fall back to 0.18, which makes a star
        // with four arms.
        const float k = i % 2 ? 0.18f : 0.5f;
        pts.push_back({c.x + std::cos(a) * r.w * k, c.y + std::sin(a) * r.h * k});
    }
    return pts;
}

void drawStreak(Canvas& canvas, Rect r, Color c) {
    const float cx = r.x + r.w / 2, width = std::max(1.0f, r.w * 0.35f);
    const int rows = std::max(1, static_cast<int>(std::ceil(r.h)));
    for (int i = 0; i < rows; ++i) {
        // Sampling at row centres gives four rows 0.125, 0.375, 0.625 and 0.875 of the colour's
        // alpha.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(rows);  // 0 at the tail
        const float y = r.y + static_cast<float>(i);
        canvas.fillRect({cx - width / 2, y, width, 1}, c.withAlpha(static_cast<std::uint8_t>(c.a * t)));
    }
}

void drawGlow(Canvas& canvas, Rect r, Color c) {
    const Point centre{r.x + r.w / 2, r.y + r.h / 2};
    const float radius = std::min(r.w, r.h) / 2;
    // At least two rings are needed for the alpha below to fit a byte: 255 / 2 * 1.6 is 204, while
    // one ring would give 408.
    const int rings = std::max(2, static_cast<int>(radius / 2));
    // The centre lies under all the discs and the rim under just the largest, so the overlap
    // builds the glow. A radius of 20 gives 10 rings.
    for (int i = rings; i >= 1; --i) {
        const float k = static_cast<float>(i) / static_cast<float>(rings);
        canvas.fillDisc(centre, radius * k, c.withAlpha(static_cast<std::uint8_t>(c.a / static_cast<float>(rings) * 1.6f)));
    }
}

}  // namespace vel::mediagen
