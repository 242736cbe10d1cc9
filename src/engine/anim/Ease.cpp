/*
 * Maps normalised time to an eased value through one formula per curve, with the two-part curves
 * built by joining two others at the midpoint.
 */
#include "engine/anim/Ease.hpp"

namespace vel {
namespace {
double easeIn(double t) { return t * t * t; }
double easeOut(double t) {
    const double u = t - 1;
    return u * u * u + 1;
}
// Four parabolas of equal steepness meet at height 1: at t = 1/2.75 the first reaches 7.5625 /
// 7.5625 = 1 and the second starts at 0.25 + 0.75 = 1, so the value never jumps.
double bounceOut(double t) {
    constexpr double s = 7.5625, p = 2.75;
    if (t < 1 / p) return s * t * t;
    if (t < 2 / p) {
        t -= 1.5 / p;
        return s * t * t + 0.75;
    }
    if (t < 2.5 / p) {
        t -= 2.25 / p;
        return s * t * t + 0.9375;
    }
    t -= 2.625 / p;
    return s * t * t + 0.984375;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
// Each half runs a whole curve at half height: with easeIn first, t = 0.25 gives 0.5 * 0.125 =
// 0.0625.
template <class In, class Out>
double combine(double t, In in, Out out) {
    return t < 0.5 ? 0.5 * in(t * 2) : 0.5 * out(t * 2 - 1) + 0.5;
}
}  // namespace

double applyEase(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseIn: return easeIn(t);
        case Ease::EaseOut: return easeOut(t);
        case Ease::EaseInOut: return combine(t, easeIn, easeOut);
        case Ease::EaseOutIn: return combine(t, easeOut, easeIn);
        case Ease::EaseInBack: {
            constexpr double s = 1.70158;
            // Goes below 0 first: t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::EaseOutBack: {
            constexpr double s = 1.70158;
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::Bounce: return bounceOut(t);
        case Ease::EaseInBounce: return bounceIn(t);
        case Ease::InOutBounce: return combine(t, bounceIn, bounceOut);
        case Ease::OutInBounce: return combine(t, bounceOut, bounceIn);
    }
    return t;
}

}  // namespace vel
