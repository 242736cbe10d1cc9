#pragma once
// What the jungle's rooms share: the readings of records that several rooms draw (the stump's lid,
// the tar pit's planks, the submarine's ladder and hatch, the longboat's television, the enclave's
// rock and ledge), so that every view of a thing agrees with its own room; the ring puzzle's table;
// the clue texts drawn from the shared facts; and the jungle's beds.
#include <array>
#include <string>

#include "Save.hpp"
#include "engine/core/Geometry.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

class Screen;
class Ambient;

// --- readings of records

// The stump as its own room ("JungleStump") and its ring puzzle ("JungleStumpPuzzle") left it.
struct StumpView {
    bool mushroomTaken = false;
    bool lidOpen = false;  // only "open" opens it ("closed" and anything else read as shut)

    static StumpView read(const Save& save);
};

// The tar pit as its close-up ("JungleTarPitPit") left it.
struct TarPitView {
    bool stickTaken = false;
    bool nearPlank = false;
    bool farPlank = false;  // drawn only together with the near one
    bool crossing = false;  // the far plank lies: the far side can be reached

    static TarPitView read(const Save& save);
};

// The buried submarine's ladder ("JungleSubmarine") and its hatch door ("JungleSubmarineDoor").
struct SubmarineView {
    bool ladderStands = false;  // only "Attached" ("PickedUp" once taken back)
    bool hatchOpen = false;     // only "open"

    static SubmarineView read(const Save& save);
};

// The longboat's television as its close-up ("JungleVikingTV") left it.
struct VikingTVView {
    bool stored = false;    // the record exists
    bool potatoes = false;  // potatoes on the table, alone or wired
    bool powered = false;   // potatoes and wires: the set has power
    bool panelOpen = false; // powered and the front panel open
    bool ballTaken = false;

    static VikingTVView read(const Save& save);
};

// The enclave's rock ("JungleEnclaveRock") and ledge ("JungleEnclaveWall") as their close-ups left them.
struct EnclaveView {
    bool unlocked = false;   // the screwdriver has been used on the lid
    bool lidOpen = false;    // only "Open"
    bool sealTaken = false;
    bool sealShows = false;  // the lid open and the seal still in its hollow
    bool dragonballTaken = false;
    bool armTaken = false;

    static EnclaveView read(const Save& save);
};

// --- the stump's four rings: dragged about one centre, each into a narrow window about its
// unrotated place (where its notch meets the mark on the face). Index 0 is the centre ring.
struct StumpRing {
    const char* field;    // "ring_01" ... "ring_04"; the record keeps its angle under field + "_pos"
    const char* texture;  // the ring's picture (the centre ring's once the wooden disc is in)
    float pivot;          // the picture's centre, on both axes
    vel::Point pos;
    double defaultDeg, thresholdDeg, stepDeg, windowFromDeg, windowToDeg;
};
ClueTable<std::array<StumpRing, 4>>& stumpRingsTable();
inline const std::array<StumpRing, 4>& stumpRings() { return stumpRingsTable()(); }
inline constexpr vel::Point kStumpCentre{404, 252};
// Where the rings' notches stand when each is in its window: the middle of the outer ring's window
// (degrees clockwise from the right), the side of the face it points to ("right", "down", "left",
// "up", the nearest), the mark beside the outer rim there (an arrow pointing in at the rings), where
// it stands on the face, and the face's words for it.
double stumpNotchDeg();
const char* stumpNotchSide();
const char* stumpNotchMark();
vel::Point stumpNotchMarkAt();
std::string stumpNotchClue();

// --- clue texts drawn from the shared facts (Clues.hpp)

// The marks of one step of the freighter's helm, as painted on the tar pit's wall: they read from
// right to left (lever, the wheel's way, the turns, the wheel), so the painting shows them reversed.
std::string helmMarksPainted(int step);
// The same marks read aloud, in reading order.
std::string helmMarksRead(int step);

// The three pages of the hole's book of sea flags: buccaneers by numeral, each with his flag.
std::string seaFlagPage(int page);

// The enclave's six etched symbols, one per lever of the submarine's main power, a row at a time
// (0 the upper row); the same symbol wherever a position repeats.
std::string leverSymbolRow(int row);
// What the symbols say once the power is on: the six positions in words.
std::string leverPositionsInWords();

// The four message pages the longboat's television shows: the strangers' symbols, each with the
// letter it encloses.
std::string televisionPage(int page);

// --- beds

enum class NameJungleBed { AtOnce, WithTheLayer, Never };
// The jungle bed "Jungle_01", endless, at once; 0.7 s later the layer `layer`, endless, fading in over
// `layerFadeIn` seconds. "Jungle_01" is named the current ambience right after it is asked for, or
// in the same step as the layer, or never, as `name` says.
void jungleBedAndLayer(Screen& room, Ambient& ambient, void (Ambient::*layer)(bool, int, double), double layerFadeIn,
                       NameJungleBed name);

}  // namespace vellorin
