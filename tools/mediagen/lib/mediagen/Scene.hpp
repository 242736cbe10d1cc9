#pragma once
// Painted placeholder scenes in flat colours, the same for the same seed every time: an outdoor
// view (sky, sun, layered hills, horizon, ground) or a room (wall, panels, skirting, floor).
// Colours stay mid-light and muted so that labels with an outline read on top of them.
#include <string_view>

#include "mediagen/Canvas.hpp"
#include "mediagen/Rng.hpp"

namespace vel::mediagen {

enum class SceneKind { Outdoor, Indoor };

struct SceneOptions {
    SceneKind kind = SceneKind::Outdoor;
    float horizon = 0.6f;  // where sky meets ground (or wall meets floor), as a fraction of the height
};

// Paints the whole canvas opaquely.
void paintScene(Canvas& canvas, std::string_view seed, const SceneOptions& options = {});

// A band of rolling hills whose crests wander around baseY - amplitude / 2, filled down to the
// bottom of the canvas.
void paintHills(Canvas& canvas, Rng& rng, float baseY, float amplitude, Color color);

}  // namespace vel::mediagen
