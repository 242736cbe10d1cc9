#pragma once
// What the rooms inside the submarine read of one another's records, and the facts of two of its
// screens: the wiring behind the console's panel and the sonar's discs.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Save.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

// The submarine's power as the power main, the wire puzzle and the console left it. Each stage counts
// only on top of the one before it where the control room says so (screens need the wires).
struct SubmarinePower {
    bool lightsOn = false;     // the main power levers stand right
    bool wiresSolved = false;  // the console's wiring is mended: full power
    bool screensOn = false;    // full power, and the console's screens switched on
    bool panelOpen = false;    // the console's instrument panel stands open

    static SubmarinePower read(const Save& save);
};

// --- the wiring behind the console's panel
// Four short wire ends hang from the top edge and slide sideways; four contacts along the top take
// them. Beneath each contact the painting shows the lower wire of the colour that belongs there.
struct WireEnd {
    const char* colour;  // "red", "yellow", "green", "blue"
    double startX;       // where the wire hangs before it was ever moved
};
// Red, yellow, green, blue: the order in which a touch looks for a wire (red lies on top).
const std::array<WireEnd, 4>& wireEnds();
// The place of `colour` in wireEnds(), or -1.
int wireIndex(std::string_view colour);

struct WireContact {
    double above, below;  // a wire whose x lies strictly between them is on the contact
    double snapX;         // where a wire released there clicks in
    double sparkX;        // where the sparks crackle while a held wire is on it
    const char* colour;   // the wire that belongs there
};
// The contacts from left to right: red, yellow, green, blue.
ClueTable<std::array<WireContact, 4>>& wireContactsTable();
inline const std::array<WireContact, 4>& wireContacts() { return wireContactsTable()(); }
// The contact a wire at `x` is on, or -1.
int contactAt(double x);

// --- the sonar screen
// Two discs turn over the screen: one of symbols, one of constellations. At rest (as on entry) each
// of the six symbols stands at the hour of a clock face where the arm of the trireme's pointer device
// that stands for its body must point.
struct SonarMark {
    std::string body;  // the arm's heavenly body
    int hour;          // 1 to 12, twelve at the top
    int degrees;       // the same in the device's measure: 0 straight down, growing clockwise on screen
};
std::vector<SonarMark> sonarMarks();

}  // namespace vellorin
