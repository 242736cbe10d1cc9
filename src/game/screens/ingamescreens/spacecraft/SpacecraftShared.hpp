#pragma once
// What the crashed craft's rooms read of one another's records, and the facts of its two turning
// puzzles: the hatch panel's five wheels (their answer, the strangers' letters, is a shared clue) and
// the console screen's six coupled discs with their coupling table and a solution.
#include <array>

#include "Save.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "engine/core/Geometry.hpp"

namespace vellorin {

class Ambient;

// --- The hatch panel's wheels. Angles are held in quarter degrees, so that every start angle, every
// half-degree move and every window bound is a whole number and the tests are exact; the record and
// the display take radians, within -pi to pi.
inline constexpr int kQuartersPerDegree = 4;
inline constexpr int kWheelMove = 2;  // one move of the finger turns a wheel half a degree
inline constexpr vel::Point kWheelPivot{402, 402};  // in the wheel's picture
struct DoorWheel {
    const char* key;   // its record key, "Disc_00" to "Disc_04"
    vel::Point centre; // where its turning point stands on the stage
    int start;         // start angle, quarter degrees
};
const std::array<DoorWheel, 5>& doorWheels();
// Above a half turn a whole turn is taken off, below minus a half turn one is added.
int wrapQuarters(int quarters);
double quartersToRadians(int quarters);
int radiansToQuarters(double radians);  // the nearest quarter degree, wrapped
// The wheel stands within its window (both bounds included), the window of its glyph's letter.
bool wheelInWindow(std::size_t wheel, int quarters);

// --- The console screen's discs. Angles in whole degrees, positive clockwise, 0 as the dial is
// drawn; each window lies near 0 and includes both bounds.
struct CraftDisc {
    const char* id;      // "00" to "05", also its record key
    vel::Point centre;   // where its dial and ring turn, on the stage
    const char* dial;
    const char* ring;    // ring 03 shows ring 01's region: the sheet has no ring of its own for it
    int start;
    int from, to;
};
// The dials as the game ships them; their windows are the answer, and the screen's targets show them.
ClueTable<std::array<CraftDisc, 6>>& craftDiscsTable();
inline const std::array<CraftDisc, 6>& craftDiscs() { return craftDiscsTable()(); }
// Row: the disc grabbed; +1 turns with it, -1 against it, 0 stays.
const std::array<std::array<int, 6>, 6>& discCoupling();
// Turns that solve the puzzle from the start angles, in order, each setting one disc without
// disturbing those set before it.
struct DiscTurn {
    int disc;
    int degrees;
};
const std::array<DiscTurn, 5>& discSolution();
int wrapDegrees(int degrees);
bool discInWindow(std::size_t disc, int degrees);
// When the dials are set, in the words the screen's instruction and the hint both use: each dial's
// open circle then lies over the circle of its window.
inline constexpr const char* kDialsGoal = "until every open circle covers another circle";

// --- The craft's power and its oven, as the console ("SpaceShipConsole"), the control screen
// ("SpaceShipPuzzle") and the oven ("SpaceShipOven") left them.
struct CraftView {
    bool powered = false;   // the sensor sits in the console
    bool unlocked = false;  // the control screen's switch is thrown
    bool lidOpen = false;
    bool barIn = false;      // an unprocessed bar lies in the chamber
    bool processed = false;  // the bar has become plasma
    bool plasmaTaken = false;
    bool plasmaShows() const { return processed && !plasmaTaken; }

    static CraftView read(const Save& save);
};

// The craft's hum: the powered one once the sensor sits in the console.
void craftHum(Ambient& ambient, bool powered);

}  // namespace vellorin
