#pragma once
// RGBA8 colours with straight (not premultiplied) alpha.
#include <cstdint>

namespace vel::mediagen {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    // 0xRRGGBB plus an alpha.
    static constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), alpha};
    }
    // Hue in degrees (any value, wraps), saturation and value in [0, 1].
    static Color hsv(float hueDegrees, float saturation, float value, std::uint8_t alpha = 255);

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Linear blend towards `other` (t = 0 gives this colour, t = 1 gives other), alpha included.
    Color mix(Color other, float t) const;
    Color lighter(float t) const { return mix(Color{255, 255, 255, a}, t); }
    Color darker(float t) const { return mix(Color{0, 0, 0, a}, t); }
    // Relative luminance in [0, 1] (Rec. 709 weights on the stored values).
    float luminance() const;

    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color transparent{0, 0, 0, 0};
inline constexpr Color black{0, 0, 0, 255};
inline constexpr Color white{255, 255, 255, 255};
}  // namespace colors

// Black or white, whichever reads better on `background`.
Color inkFor(Color background);

// The contrast ratio of two opaque colours as the web's accessibility guidelines define it, from 1
// (the same) to 21 (black on white): relative luminance of linearised sRGB, (L1 + 0.05) / (L2 + 0.05).
float contrastRatio(Color a, Color b);

}  // namespace vel::mediagen
