/*
 * Holds the tables and angle arithmetic behind two turning puzzles, and reads the craft's saved
 * progress into one snapshot. Angles are wrapped as whole numbers and then compared with a
 * window's bounds; radians are converted only for the wheels here. The tables are built on first
 * call, so static initialisers elsewhere, such as the control screen's plan, can use them.
 */
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"

#include <cmath>
#include <numbers>

#include "screens/ingamescreens/Clues.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr int kHalfTurnQuarters = 180 * kQuartersPerDegree;
}  // namespace

const std::array<DoorWheel, 5>& doorWheels() {
    static const std::array<DoorWheel, 5> w{{
        {"Disc_00", {432, 251}, 0},
        {"Disc_01", {532, 251}, 277},    // 69.25 degrees
        {"Disc_02", {632, 251}, 554},    // 138.5
        {"Disc_03", {732, 251}, -277},   // -69.25
        {"Disc_04", {832, 251}, -554},   // -138.5
    }};
    return w;
}

// Both ends stay as they are, so 720 and -720 are two values for one position; 722 becomes -718.
int wrapQuarters(int q) {
    while (q > kHalfTurnQuarters) q -= 2 * kHalfTurnQuarters;
    while (q < -kHalfTurnQuarters) q += 2 * kHalfTurnQuarters;
    return q;
}

double quartersToRadians(int q) { return static_cast<double>(q) * std::numbers::pi / kHalfTurnQuarters; }

int radiansToQuarters(double r) {
    // Rounding a NaN or an infinity gives no dependable integer, so such input becomes angle 0.
    if (!std::isfinite(r)) return 0;
    return wrapQuarters(static_cast<int>(std::lround(r * kHalfTurnQuarters / std::numbers::pi)));
}

bool wheelInWindow(std::size_t wheel, int q) {
    const DoorGlyph& g = craftDoorGlyphs()[wheel];
    return q >= std::lround(g.windowFrom * kQuartersPerDegree) && q <= std::lround(g.windowTo * kQuartersPerDegree);
}

// Callers get the live table, through which a clue override can shift the windows, so read bounds
// afresh rather than keeping copies.
ClueTable<std::array<CraftDisc, 6>>& craftDiscsTable() {
    static ClueTable<std::array<CraftDisc, 6>> d{{{
        {"00", {160, 121}, "00_dial", "00_tex", 45, -6, 8},
        {"01", {384, 160}, "01_dial", "01_tex", 90, -1, 15},
        {"02", {597, 136}, "02_dial", "02_tex", 135, -10, -2},
        {"03", {158, 346}, "03_dial", "01_tex", 180, -5, 5},
        {"04", {378, 285}, "04_dial", "04_tex", -135, -10, 5},
        {"05", {598, 364}, "05_dial", "05_tex", -90, 2, 10},
    }}};
    return d;
}

const std::array<std::array<int, 6>, 6>& discCoupling() {
    static const std::array<std::array<int, 6>, 6> c{{
        {1, 0, 0, 0, 0, 0},
        {1, 1, -1, -1, 1, 1},
        {0, 0, 1, 0, 0, 0},
        {1, 0, -1, 1, 0, 0},
        {-1, 0, -1, -1, 1, -1},
        {0, 0, -1, 0, 0, 1},
    }};
    return c;
}

// Traced from the start angles through the coupling rows with wrapping, these turns end at 0, 0,
// -5, 0, 0, 5. Disc 2 needs no grab of its own: turning disc 5 by 50 drags it from 45 to -5.
const std::array<DiscTurn, 5>& discSolution() {
    static const std::array<DiscTurn, 5> s{{{1, -90}, {4, -135}, {3, -45}, {5, 50}, {0, -45}}};
    return s;
}

int wrapDegrees(int d) {
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

// Expects a wrapped angle: 358 would fail where -2 passes.
bool discInWindow(std::size_t disc, int degrees) {
    const CraftDisc& d = craftDiscs()[disc];
    return degrees >= d.from && degrees <= d.to;
}

CraftView CraftView::read(const Save& save) {
    CraftView v;
    v.powered = save.recordIs("SpaceShipConsole", "Tricorder", "Attached");
    v.unlocked = save.recordIs("SpaceShipPuzzle", "Unlocked", "Yes");
    v.lidOpen = save.recordIs("SpaceShipOven", "Lid", "Open");
    v.barIn = save.recordIs("SpaceShipOven", "Bar", "Attached");
    // Tests the same Bar entry as barIn, against another value.
    v.processed = save.recordIs("SpaceShipOven", "Bar", "Processed");
    v.plasmaTaken = save.recordIs("SpaceShipOven", "Plasma", "PickedUp");
    return v;
}

void craftHum(Ambient& ambient, bool powered) {
    if (powered) ambient.LoadSpaceHumPower(true, 999);
    else ambient.LoadSpaceHum(true, 999);
}

}  // namespace vellorin
