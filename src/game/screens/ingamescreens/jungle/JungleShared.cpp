/*
 * Holds what the jungle's rooms share: readings of saved records as plain flags, the stump rings
 * with their notch clue, the wording of lever and helm clues, and the start of the sound beds.
 * Each read fills a snapshot, so a room must read again or keep its own flags after a change. The
 * clue texts are built from the answer tables at each call, which keeps hints and answers in step.
 */
#include "screens/ingamescreens/jungle/JungleShared.hpp"

#include <cmath>
#include <numbers>

#include "screens/Screen.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr double kLayerAfter = 0.7;
}  // namespace

StumpView StumpView::read(const Save& save) {
    StumpView v;
    v.mushroomTaken = save.recordIs("JungleStump", "Mushroom", "PickedUp");
    v.lidOpen = save.recordIs("JungleStumpPuzzle", "Lid", "open");
    return v;
}

// The far plank counts as farPlank only when the near one lies too, while crossing reports the far
// plank's record alone. With only PlankFar attached, crossing is true and farPlank false.
TarPitView TarPitView::read(const Save& save) {
    TarPitView v;
    v.stickTaken = save.recordIs("JungleTarPitPit", "TorchStick", "PickedUp");
    v.nearPlank = save.recordIs("JungleTarPitPit", "PlankClose", "Attached");
    v.crossing = save.recordIs("JungleTarPitPit", "PlankFar", "Attached");
    v.farPlank = v.nearPlank && v.crossing;
    return v;
}

SubmarineView SubmarineView::read(const Save& save) {
    SubmarineView v;
    v.ladderStands = save.recordIs("JungleSubmarine", "Ladder", "Attached");
    v.hatchOpen = save.recordIs("JungleSubmarineDoor", "Door", "open");
    return v;
}

// The flags build on each other: without potatoes there is no power, and without power the panel
// does not count as open, whatever Wires and Lid say. The ball's flag stands apart from that
// chain.
VikingTVView VikingTVView::read(const Save& save) {
    VikingTVView v;
    v.stored = save.record("JungleVikingTV") != nullptr;
    v.potatoes = save.recordIs("JungleVikingTV", "Potatoes", "Attached");
    v.powered = v.potatoes && save.recordIs("JungleVikingTV", "Wires", "Attached");
    v.panelOpen = v.powered && save.recordIs("JungleVikingTV", "Lid", "Open");
    v.ballTaken = save.recordIs("JungleVikingTV", "Ball", "PickedUp");
    return v;
}

EnclaveView EnclaveView::read(const Save& save) {
    EnclaveView v;
    v.unlocked = save.recordIs("JungleEnclaveRock", "Unlocked", "Yes");
    v.lidOpen = save.recordIs("JungleEnclaveRock", "Lid", "Open");
    v.sealTaken = save.recordIs("JungleEnclaveRock", "Seal", "PickedUp");
    // Derived here so that whoever draws the seal uses one rule: lid off and seal not yet taken.
    v.sealShows = v.lidOpen && !v.sealTaken;
    v.dragonballTaken = save.recordIs("JungleEnclaveWall", "Dragonball", "PickedUp");
    v.armTaken = save.recordIs("JungleEnclaveWall", "Arm", "PickedUp");
    return v;
}

// The table is made at the first call, so static initialisers in other files can use it whatever
// their order. The fourth ring must stay last, as the notch helpers below take index 3 for the
// outer one.
ClueTable<std::array<StumpRing, 4>>& stumpRingsTable() {
    static ClueTable<std::array<StumpRing, 4>> rings{{{
        {"ring_01", "ringOne", 67, {407, 255}, 80, 0.4, 1, -4.75, 2.25},
        {"ring_02", "ringTwo", 133.5f, {406.5f, 253.5f}, 180, 0.3, 0.75, -4.75, 2.25},
        {"ring_03", "ringThree", 197, {405, 254}, 100, 0.2, 0.5, -4.5, 2.5},
        {"ring_04", "ringFour", 254.5f, {404.5f, 255}, 20, 0.1, 0.25, -3.5, 3.5},
    }}};
    return rings;
}

namespace {
// The quarter of the face the notches point to: 0 right, 1 down, 2 left, 3 up.
int stumpNotchQuarter() {
    // Rounds to the nearest quarter turn. A remainder keeps its sign in C++, so -90 degrees gives
    // -1, which the next line lifts to 3, up.
    const long q = std::lround(stumpNotchDeg() / 90) % 4;
    return static_cast<int>(q < 0 ? q + 4 : q);
}
// The mark stands just beyond the outer ring's rim.
constexpr double kStumpMarkRadius = 269.5;
}  // namespace

// The middle of the outer ring's window. Both ends must be on one unbroken scale: -10 and 10 give
// 0, but 350 and 10 would give 180.
double stumpNotchDeg() {
    const StumpRing& outer = stumpRings()[3];
    return (outer.windowFromDeg + outer.windowToDeg) / 2;
}

const char* stumpNotchSide() {
    // Ordered by quarter number; the arrows in stumpNotchMark must keep the same order.
    static const char* const sides[] = {"right", "down", "left", "up"};
    return sides[stumpNotchQuarter()];
}

const char* stumpNotchMark() {
    // Each arrow points from beyond the rim in at the rings.
    static const char* const arrows[] = {"\u25C0", "\u25B2", "\u25B6", "\u25BC"};
    return arrows[stumpNotchQuarter()];
}

// Screen y grows downwards, so a positive angle moves the mark down, matching quarter 1. At angle
// 0, with the ring at (404.5, 255), the mark lands at (674, 255).
vel::Point stumpNotchMarkAt() {
    const StumpRing& outer = stumpRings()[3];
    const double a = stumpNotchDeg() / 180 * std::numbers::pi;
    return {static_cast<float>(std::round(outer.pos.x + kStumpMarkRadius * std::cos(a))),
            static_cast<float>(std::round(outer.pos.y + kStumpMarkRadius * std::sin(a)))};
}

std::string stumpNotchClue() {
    return std::string("Turn every notch to point ") + stumpNotchSide() + ", at " + stumpNotchMark() + ".";
}

// --- the helm's marks

namespace {
const char* leverWords(int position) {
    switch (position) {
        case 0: return "a line pointing right";
        case 2: return "a line pointing left";
        default: return "a line pointing up";
    }
}
const char* numberWord(int n) {
    static const char* const words[] = {"nought", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // Numbers outside 0 to 9 have no entry and must not index the array.
    return n >= 0 && n < 10 ? words[n] : "many";
}
}  // namespace

std::string helmMarksPainted(int step) {
    // A negative step turns into a huge index in the cast, so at() throws for it just as for one
    // past the end.
    const HelmStep& s = helmSequence().at(static_cast<std::size_t>(step));
    return std::string("\u263C   ") + std::to_string(s.turns) + "   " + (s.toTheLeft ? "\u2190" : "\u2192") + "   " +
           helmLeverMark(s.leverPosition);
}

std::string helmMarksRead(int step) {
    const HelmStep& s = helmSequence().at(static_cast<std::size_t>(step));
    // The words run in the opposite order to the painted marks: lever, arrow, number here, and
    // number, arrow, lever there.
    return std::string(leverWords(s.leverPosition)) + ", " +
           (s.toTheLeft ? "an arrow pointing left" : "an arrow pointing right") + ", a " + numberWord(s.turns);
}

// --- the enclave's message

namespace {
// This numbering is not that of leverWords: 0 means down here but a line pointing right there, so
// the two can't be merged.
const char* positionWord(int position) {
    switch (position) {
        case 0: return "down";
        case 1: return "middle";
        default: return "up";
    }
}
}  // namespace

std::string leverSymbolRow(int row) { return powerLeverSymbolRow(row); }

std::string leverPositionsInWords() {
    const auto& s = powerLeverSetting();
    std::string out = "upper row ";
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Index 3 starts the lower row. A setting of 0, 1, 2, 2, 1, 0 reads "upper row down,
        // middle, up; lower row up, middle, down".
        if (i == 3) out += "; lower row ";
        else if (i) out += ", ";
        out += positionWord(s[i]);
    }
    return out;
}

// --- the television's pages

std::string televisionPage(int page) {
    const auto& g = craftDoorGlyphs();
    auto line = [&](std::size_t i) { return g[i].symbol + "  =  " + g[i].letter + "\n"; };
    // Pages 0 to 2 share out five glyphs as two, two and one, so the table needs at least five
    // entries. Any other page number lists them all.
    switch (page) {
        case 0: return "SIGNAL RECEIVED\n\nOur letters are written inside signs:\n\n" + line(0) + line(1);
        case 1: return "...\n\n" + line(2) + line(3);
        case 2: return "...\n\n" + line(4) + "\nEND OF SIGNAL";
        default: {
            std::string all = "THE FIVE SIGNS\n\n";
            for (std::size_t i = 0; i < g.size(); ++i) all += line(i);
            return all;
        }
    }
}

// --- beds

void jungleBedAndLayer(Screen& room, Ambient& ambient, void (Ambient::*layer)(bool, int, double), double layerFadeIn,
                       NameJungleBed name) {
    ambient.LoadJungle_01(true, 999);
    if (name == NameJungleBed::AtOnce) ambient.currentAmbient = "Jungle_01";
    // The call outlives this function, so the layer, fade and naming choice are copied, while
    // Ambient is held by reference and must still exist after the delay.
    room.delayedCall(kLayerAfter, [&ambient, layer, layerFadeIn, name] {
        (ambient.*layer)(true, 999, layerFadeIn);
        // Set after the layer is asked for; until then this function leaves currentAmbient alone.
        if (name == NameJungleBed::WithTheLayer) ambient.currentAmbient = "Jungle_01";
    });
}

}  // namespace vellorin
