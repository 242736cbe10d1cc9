#pragma once
// Plain shapes for placeholder props and effects: rounded boxes, dashed outlines, and the few
// stand-in forms that say what an effect is without words (a bolt, a flame, a streak, a spark).
#include <span>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "mediagen/Canvas.hpp"

namespace vel::mediagen {

// The outline of `r` with corners rounded by `radius` (clamped to half the shorter side).
std::vector<Point> roundedRect(Rect r, float radius);
// An ellipse inscribed in `r`.
std::vector<Point> ellipse(Rect r);

// A closed outline drawn in dashes of `dash` with gaps of `gap` (pixels along the outline).
void strokeDashed(Canvas& canvas, std::span<const Point> outline, float lineWidth, float dash, float gap, Color c);

// Effect forms, each filling most of `r`; `phase` in [0, 1) varies them from frame to frame.
std::vector<Point> boltShape(Rect r, float phase = 0);
std::vector<Point> flameShape(Rect r, float phase = 0);
std::vector<Point> sparkShape(Rect r, float phase = 0);
// A thin streak down the middle of `r`, brightest at its head (the bottom), fading to nothing at
// its tail: a rain drop texture that any scale leaves a streak.
void drawStreak(Canvas& canvas, Rect r, Color c);
// A soft round glow, full at its centre and fading to nothing at the rim of `r`.
void drawGlow(Canvas& canvas, Rect r, Color c);

}  // namespace vel::mediagen
