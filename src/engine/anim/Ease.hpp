#pragma once
// Easing curves as pure functions of normalised time (0..1 -> 0..1 at the ends).

namespace vel {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, EaseOutIn, EaseInBack, EaseOutBack, Bounce, InOutBounce, EaseInBounce,
                  OutInBounce };  // the bounce-out curve over the first half, the bounce-in curve over the second

double applyEase(Ease ease, double t);

}  // namespace vel
