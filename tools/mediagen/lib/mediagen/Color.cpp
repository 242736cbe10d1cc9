/*
 * Turns floating-point colour arithmetic into RGBA8 bytes and compares brightness. Results of both
 * hsv and mix pass through toByte, which does the rounding and range limiting. Brightness is
 * measured in two ways that must not be swapped: luminance weights the stored bytes directly and
 * feeds inkFor, while contrastRatio linearises the channels first.
 */
#include "mediagen/Color.hpp"

#include <algorithm>
#include <cmath>

namespace vel::mediagen {
namespace {
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

Color Color::hsv(float hueDegrees, float saturation, float value, std::uint8_t alpha) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line.
    float h = std::fmod(hueDegrees, 360.0f);
    if (h < 0) h += 360.0f;
    const float s = std::clamp(saturation, 0.0f, 1.0f), v = std::clamp(value, 0.0f, 1.0f);
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    // Each case covers 60 degrees. Hue 90 at full saturation and value gives c = 1, x = 0.5, case
    // 1, hence (128, 255, 0). The default also catches a tiny negative hue that rounds up to
    // exactly 360, where x is 0 and the result is red.
    switch (static_cast<int>(h / 60.0f)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {toByte((r + m) * 255), toByte((g + m) * 255), toByte((b + m) * 255), alpha};
}

Color Color::mix(Color o, float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](std::uint8_t p, std::uint8_t q) { return toByte(p + (q - p) * t); };
    return {lerp(r, o.r), lerp(g, o.g), lerp(b, o.b), lerp(a, o.a)};
}

float Color::luminance() const { return (0.2126f * r + 0.7152f * g + 0.0722f * b) / 255.0f; }

Color inkFor(Color background) { return background.luminance() > 0.55f ? colors::black : colors::white; }

namespace {
float linear(std::uint8_t v) {
    const float c = static_cast<float>(v) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float relativeLuminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }
}  // namespace

float contrastRatio(Color a, Color b) {
    const float la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace vel::mediagen
