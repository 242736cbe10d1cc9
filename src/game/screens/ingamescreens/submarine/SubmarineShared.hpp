#pragma once
// What the submarine's hatch keypad, power levers and captain's cabin share with each other and with
// the hints: the keypad's ring of symbols and its answer's check, the power's test, and the cabin's
// reading of its two close-ups.
#include <array>
#include <string>

#include "Save.hpp"

namespace vellorin {

// --- The hatch keypad: every wheel runs through the same ring of 37 symbols, the blank first, then the
// digits from 9 down to 0, then the letters a to z; a step forward follows this order, back the other
// way, both wrapping.
const std::array<std::string, 37>& hatchWheelRing();
// The symbol one step from `symbol` (forward or back); a symbol outside the ring stays.
std::string hatchWheelStep(const std::string& symbol, bool forward);
// The eight wheels spell the answer word.
bool hatchWordAccepted(const std::array<std::string, 8>& wheels);
// What the wheels show once the word is accepted.
inline constexpr const char* kHatchAccepted = "accepted";

// --- The main power is on (the power levers solved).
bool submarinePowerOn(const Save& save);

// --- The captain's cabin as its bunk ("SubmarineCaptainsBed") and desk ("SubmarineCaptainsTable")
// close-ups left it.
struct CaptainsCabinView {
    bool pillowOn = true;   // the pillow lies over the coin
    bool coinShows = false;
    bool lidOn = true;      // the compartment's lid is shut
    bool cuttersShow = false;
    bool floppyShows = true;
    bool screenOn = false;

    static CaptainsCabinView read(const Save& save);
};

}  // namespace vellorin
