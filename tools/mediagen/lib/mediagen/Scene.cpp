/*
 * Paints a backdrop from a seed: the seed starts one random stream, the horizon fraction becomes a
 * pixel height, and the outdoor or indoor painter then layers shapes from back to front. Later
 * shapes cover earlier ones, so the painting order matters. Each painter takes its random values
 * from that one stream in a fixed sequence, so adding, removing or moving a draw changes what
 * existing seeds produce from that point on.
 */
#include "mediagen/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vel::mediagen {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

void paintOutdoor(Canvas& c, Rng& rng, float horizonY) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const bool dusk = rng.chance(0.25f);
    const float skyHue = dusk ? rng.range(10, 40) : rng.range(190, 225);
    const Color skyTop = Color::hsv(skyHue, dusk ? 0.45f : 0.5f, 0.85f);
    const Color skyLow = Color::hsv(skyHue + (dusk ? 20.0f : -10.0f), 0.25f, 0.97f);
    c.fillGradient(skyTop, skyLow);

    const Point sun{rng.range(0.1f, 0.9f) * w, rng.range(0.12f, 0.4f) * horizonY};
    const float sunR = rng.range(0.04f, 0.07f) * std::min(w, h);
    // The wider translucent disc goes down first and shows as a halo round the smaller one painted
    // over it.
    c.fillDisc(sun, sunR * 1.5f, Color::rgb(0xfff6d8, 70));
    c.fillDisc(sun, sunR, Color::hsv(dusk ? 30.0f : 50.0f, 0.35f, 1.0f));

    // Gives 2 to 4 clouds, since below(3) returns 0, 1 or 2.
    const int clouds = 2 + rng.below(3);
    for (int i = 0; i < clouds; ++i) {
        const Point at{rng.uniform() * w, rng.range(0.1f, 0.55f) * horizonY};
        const float r = rng.range(0.025f, 0.045f) * w;
        Path cloud;  // puffs filled as one shape, so their overlaps don't show through
        for (int k = -1; k <= 1; ++k)
            cloud.addCircle({at.x + static_cast<float>(k) * r * 1.1f, at.y + (k == 0 ? -r * 0.35f : 0.0f)}, r);
        c.fillPath(cloud, Color::rgb(0xffffff, 170), FillRule::NonZero);
    }

    const float hillHue = rng.range(70, 160);
    const float groundHue = rng.chance(0.5f) ? hillHue + rng.range(-15, 15) : rng.range(30, 50);
    // Mixing in the low sky colour makes the far ridge look hazy. It is painted before the near
    // ridge, which covers its lower part.
    const Color farHill = Color::hsv(hillHue + 40, 0.25f, 0.75f).mix(skyLow, 0.35f);
    const Color nearHill = Color::hsv(hillHue, 0.35f, 0.68f);
    paintHills(c, rng, horizonY, 0.22f * horizonY, farHill);
    paintHills(c, rng, horizonY + 0.02f * h, 0.12f * horizonY, nearHill);

    const Color groundTop = Color::hsv(groundHue, 0.35f, 0.72f);
    const Color groundLow = Color::hsv(groundHue, 0.4f, 0.55f);
    const float gy = horizonY + 0.02f * h;
    // Truncating gy rounds the row count up, so a fractional gy still reaches the bottom edge.
    // With a height of 300 and a horizon of 0.6, gy is 186 and 114 rows are painted.
    const int rows = std::max(1, c.height() - static_cast<int>(gy));
    for (int i = 0; i < rows; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rows);
        c.fillRect({0, gy + static_cast<float>(i), w, 1}, groundTop.mix(groundLow, t));
    }
    c.drawLine({0, gy}, {w, gy}, std::max(1.0f, h / 300), groundLow.darker(0.2f).withAlpha(120));

    // A path winding from the bottom edge towards the horizon.
    const float px = rng.range(0.3f, 0.7f) * w;
    const float vx = rng.range(0.35f, 0.65f) * w;
    // The path narrows from 0.24 of the width at the bottom to 0.02 at the ground line, or from
    // 120 to 10 pixels on a canvas 500 wide. Separate draws for px and vx make it lean.
    const Point path[] = {{px - 0.12f * w, h}, {px + 0.12f * w, h}, {vx + 0.01f * w, gy}, {vx - 0.01f * w, gy}};
    c.fillPolygon(path, Color::hsv(35, 0.25f, 0.8f).withAlpha(200));
}

void paintIndoor(Canvas& c, Rng& rng, float horizonY) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float wallHue = rng.range(0, 360);
    const Color wall = Color::hsv(wallHue, rng.range(0.15f, 0.3f), 0.78f);
    c.fillGradient(wall.lighter(0.12f), wall.darker(0.12f));

    // Vertical wallpaper stripes.
    const float stripe = rng.range(0.03f, 0.07f) * w;
    // Stepping by two stripe widths leaves a gap as wide as each stripe.
    for (float x = 0; x < w; x += 2 * stripe) c.fillRect({x, 0, stripe, horizonY}, wall.darker(0.25f).withAlpha(28));

    // No framed panels along the wall: on a placeholder they read as empty label plates.

    const Color floor = Color::hsv(rng.range(20, 40), rng.range(0.3f, 0.45f), 0.55f);
    c.fillRect({0, horizonY, w, h - horizonY}, floor);
    // Floorboards towards a vanishing point above the middle of the floor line.
    const Point vp{w * rng.range(0.4f, 0.6f), horizonY - 0.6f * h};
    // The bottom ends run from -w to 2w because the boards converge upwards; stopping at the
    // canvas edges would leave the floor's upper corners without boards.
    for (int i = -8; i <= 16; ++i) {
        const float bx = static_cast<float>(i) * w / 8;
        // The fraction of the way from the vanishing point to the bottom edge at which a board
        // meets the floor line. With a horizon of 0.6 the vanishing point is at y = 0, so t is
        // 0.6.
        const float t = (horizonY - vp.y) / (h - vp.y);
        c.drawLine({vp.x + (bx - vp.x) * t, horizonY}, {bx, h}, 1.5f, floor.darker(0.25f).withAlpha(110));
    }
    const float skirting = std::max(4.0f, 0.025f * h);
    c.fillRect({0, horizonY - skirting, w, skirting}, wall.darker(0.45f));
}

}  // namespace

// Adds three sine waves of weight 1, 1/2 and 1/4. Dividing by their total, 1.75, keeps the sum
// within -1 to 1, so the crest stays between baseY - amplitude and baseY.
void paintHills(Canvas& canvas, Rng& rng, float baseY, float amplitude, Color color) {
    const float w = static_cast<float>(canvas.width());
    if (w <= 0) return;
    struct Wave {
        float cycles, phase, weight;
    };
    Wave waves[3];
    float total = 0;
    for (int i = 0; i < 3; ++i) {
        // A braced list is evaluated left to right, so cycles is drawn before phase on any
        // compiler.
        waves[i] = {rng.range(0.5f, 1.5f) * static_cast<float>(1 << i), rng.range(0, kTwoPi), 1.0f / static_cast<float>(1 << i)};
        total += waves[i].weight;
    }
    std::vector<Point> outline;
    // About one segment per six pixels: a width of 600 gives 100 steps and 101 crest points.
    const int steps = std::max(8, canvas.width() / 6);
    for (int i = 0; i <= steps; ++i) {
        const float x = w * static_cast<float>(i) / static_cast<float>(steps);
        float s = 0;
        for (const Wave& wv : waves) s += wv.weight * std::sin(kTwoPi * wv.cycles * x / w + wv.phase);
        outline.push_back({x, baseY - amplitude * (0.5f + 0.5f * s / total)});
    }
    const float bottom = static_cast<float>(canvas.height());
    outline.push_back({w, bottom});
    outline.push_back({0, bottom});
    canvas.fillPolygon(outline, color);
}

void paintScene(Canvas& canvas, std::string_view seed, const SceneOptions& options) {
    if (canvas.empty()) return;
    Rng rng(seed);
    // The clamp leaves at least 5% of the height on either side of the horizon, even when the
    // option is 0 or 1.
    const float horizonY = std::clamp(options.horizon, 0.05f, 0.95f) * static_cast<float>(canvas.height());
    if (options.kind == SceneKind::Indoor) paintIndoor(canvas, rng, horizonY);
    else paintOutdoor(canvas, rng, horizonY);
}

}  // namespace vel::mediagen
