/*
 * Answers questions about the hatch wheels, the power and the captain's cabin from its arguments
 * alone. The only thing kept between calls is the constant ring of symbols, and saved records are
 * read but never written.
 */
#include "screens/ingamescreens/submarine/SubmarineShared.hpp"

#include <algorithm>

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

const std::array<std::string, 37>& hatchWheelRing() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::array<std::string, 37> ring{"*", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "a", "b",
                                                  "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
                                                  "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    return ring;
}

std::string hatchWheelStep(const std::string& symbol, bool forward) {
    const auto& ring = hatchWheelRing();
    const auto it = std::find(ring.begin(), ring.end(), symbol);
    if (it == ring.end()) return symbol;
    const auto n = static_cast<std::ptrdiff_t>(ring.size());
    const auto i = it - ring.begin();
    // A step back adds n - 1 instead of subtracting 1, so the index never goes negative: from "*"
    // it is (0 + 36) % 37 = 36, "z", and forward from "z" it is 37 % 37 = 0, "*".
    return ring[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
}

// Wheel by wheel from the first; the first difference rejects the word.
bool hatchWordAccepted(const std::array<std::string, 8>& wheels) {
    const std::string_view word = hatchWord();
    // Equal lengths also keep every substr position below inside the word.
    if (word.size() != wheels.size()) return false;
    for (std::size_t i = 0; i < wheels.size(); ++i)
        if (wheels[i] != word.substr(i, 1)) return false;
    return true;
}

bool submarinePowerOn(const Save& save) { return save.recordIs("SubmarinePowerMain", "Solved", "Yes"); }

CaptainsCabinView CaptainsCabinView::read(const Save& s) {
    CaptainsCabinView v;
    v.pillowOn = !s.recordIs("SubmarineCaptainsBed", "Pillow", "Off");
    // Needs pillowOn worked out first, as cuttersShow needs lidOn. If no record matches, the
    // pillow, lid and floppy show, the coin and cutters stay hidden, and the screen is off.
    v.coinShows = !v.pillowOn && !s.recordIs("SubmarineCaptainsBed", "Coin", "PickedUp");
    v.lidOn = !s.recordIs("SubmarineCaptainsBed", "Lid", "Off");
    v.cuttersShow = !v.lidOn && !s.recordIs("SubmarineCaptainsBed", "WireCutters", "PickedUp");
    v.floppyShows = !s.recordIs("SubmarineCaptainsTable", "Floppy", "PickedUp");
    v.screenOn = s.recordIs("SubmarineCaptainsTable", "ScreenOn", "yes");
    return v;
}

}  // namespace vellorin
