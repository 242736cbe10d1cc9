#pragma once
// Float-to-pixel conversions that are defined for every float, however large or NaN.
#include <cmath>

namespace vel::mediagen {

// floor(v) clamped to [lo, hi]; NaN gives lo.
inline int floorClamped(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(std::floor(v));
}

// ceil(v) clamped to [lo, hi]; NaN gives lo.
inline int ceilClamped(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(std::ceil(v));
}

}  // namespace vel::mediagen
