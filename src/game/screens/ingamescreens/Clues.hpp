#pragma once
// Facts that a puzzle in one area and its clue in another must agree on. The puzzle accepts what
// stands here, the clue's art is drawn from it and the hints spell it from it, so none of them can
// say something the others do not.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace vellorin {

// One such table. The game reads it as it stands; a test puts other contents in its place for the
// test's lifetime (ClueOverride), to show that a clue and its puzzle both follow the table.
template <class T>
class ClueTable {
public:
    explicit ClueTable(T value) : value_(std::move(value)) {}
    ClueTable(const ClueTable&) = delete;
    ClueTable& operator=(const ClueTable&) = delete;
    const T& operator()() const { return *current_; }
    // Counts the swaps, so that what is worked out from the table can tell when to work it out again.
    unsigned generation() const { return generation_; }

private:
    template <class>
    friend class ClueOverride;
    T value_;
    const T* current_ = &value_;
    unsigned generation_ = 0;
};

// For tests: `table` holds `value` while this lives.
template <class T>
class ClueOverride {
public:
    ClueOverride(ClueTable<T>& table, T value) : table_(table), value_(std::move(value)), previous_(table.current_) {
        table_.current_ = &value_;
        ++table_.generation_;
    }
    ~ClueOverride() {
        table_.current_ = previous_;
        ++table_.generation_;
    }
    ClueOverride(const ClueOverride&) = delete;
    ClueOverride& operator=(const ClueOverride&) = delete;

private:
    ClueTable<T>& table_;
    T value_;
    const T* previous_;
};

// --- A thing that takes one item of the story (the raft's latch its handle, the cannon's breech its
// charge): the item, and the word its clue calls it by, so that the clue names what the thing takes.
struct ItemFit {
    std::string item;
    std::string word;
};

// --- The flag lock in the sea cave's door
// The pirate flags etched on the lock's three rings, frame by frame, and the frame of each ring that
// opens it.
struct CaveLockRing {
    std::string prefix;              // the ring's frames: prefix and two digits, in frame order
    std::vector<std::string> flags;  // the flag facing out at each frame
    int opens = 0;                   // the frame that opens the lock
};
ClueTable<std::array<CaveLockRing, 3>>& caveLockRingsTable();
inline const std::array<CaveLockRing, 3>& caveLockRings() { return caveLockRingsTable()(); }

// A numbered entry of one of the two books of the lock's clue chain.
struct NumberedEntry {
    std::string numeral;  // roman numeral, as the book prints it
    std::string name;     // a queen, or a buccaneer
    std::string flag;     // the buccaneer's flag (the sea-flag book only)
};
// The chain: three queens' names are painted on the freighter's side; the book of great queens in its
// locker gives each queen a numeral; the book of sea flags in the jungle's hole shows, under the same
// numerals, three buccaneers whose flags, in the same order, open rings 1 to 3 of the lock.
const std::vector<NumberedEntry>& queensBook();   // I to XII, in order
const std::vector<NumberedEntry>& seaFlagBook();  // I to XII, in order; each flag read from the rings
// A page of the book of sea flags as the jungle's hole prints it (0 to 2): four buccaneers to a page
// under their numerals, each with his flag, the book's title over the first.
std::string seaFlagPage(int page);
// The three queens painted on the freighter's side, in ring order.
std::array<std::string, 3> freighterQueens();
// The numeral of each ring's queen, in ring order.
const std::array<std::string, 3>& lockNumerals();

// --- The freighter's helm: at each of the throttle lever's four positions the wheel is turned so many
// times to one side. The tar pit's wall paints the same table, read from right to left.
struct HelmStep {
    int leverPosition;  // 0 pointing right, 1 and 3 upright, 2 pointing left
    bool toTheLeft;     // the wheel's direction at that position
    int turns;
};
ClueTable<std::array<HelmStep, 4>>& helmSequenceTable();
inline const std::array<HelmStep, 4>& helmSequence() { return helmSequenceTable()(); }
// The throttle lever at a position as the wall paints it and the helm's stops show it: a tack, a line
// standing on its pivot and pointing the lever's way (right, up, left, up).
const char* helmLeverMark(int position);

// --- The submarine's main power: the six levers' positions (0 down, 1 middle, 2 up), top row left to
// right, then the bottom row. The jungle enclave's message shows them as six symbols.
ClueTable<std::array<int, 6>>& powerLeverSettingTable();
inline const std::array<int, 6>& powerLeverSetting() { return powerLeverSettingTable()(); }
// The symbol of a lever position, as the enclave etches it and the power main's levers show their
// settings: a triangle pointing down (0), a diamond (1), a triangle pointing up (2).
const char* powerLeverSymbol(int position);
// One row of the setting (0 the upper row) as its symbols, three spaces apart.
std::string powerLeverSymbolRow(int row);

// --- The submarine's hatch keypad: the word of eight lower-case letters, the name of the submarine in
// the novel found in the far coast's fishing boat.
ClueTable<std::string>& hatchWordTable();
inline const std::string& hatchWord() { return hatchWordTable()(); }

// --- The junk's coin dial: each section's colour and coin (where each section lies: dialSectionSide).
// Four pictures over the island pair each beast with its colour.
struct DialSection {
    const char* section;  // "00" to "03"
    const char* colour;   // "red", "green", "purple", "white"
    const char* coin;     // "tiger", "dragon", "phoenix", "turtle"
};
ClueTable<std::array<DialSection, 4>>& coinDialAnswerTable();
inline const std::array<DialSection, 4>& coinDialAnswer() { return coinDialAnswerTable()(); }
// The colour that belongs with a beast ("" for none).
std::string beastColour(const std::string& coin);
// The words of the pictures that pair a beast with its colour, as their rooms draw them: the painting
// in the junk's scroll (named on the unrolled scroll, and its own words shown whole), and the etching
// behind the captain's triptych (its picture's name, and its page's words).
std::string tigerPaintingName();
std::string tigerPaintingText();
std::string turtleEtchingName();
std::string turtlePageText();
// Where the sections lie on the dial (the stone beside the junk carves each beast at its section's
// side): "00" right, "01" bottom, "02" left, "03" top.
enum class DialSide { Right, Bottom, Left, Top };
DialSide dialSectionSide(int s);          // s 0 to 3
int dialSectionAt(DialSide side);         // 0 to 3
const char* dialSideName(DialSide side);  // "right", "bottom", "left", "top"
// The answer's section at a side of the dial.
const DialSection& dialAnswerAt(DialSide side);

// --- The sealed door behind the waterfall: the four discs' positions (fifths of a turn, outermost
// first) that line up, from bottom to top, the five pictures the sea caves' wall painting shows.
ClueTable<std::array<int, 4>>& sealDoorPositionsTable();
inline const std::array<int, 4>& sealDoorPositions() { return sealDoorPositionsTable()(); }
ClueTable<std::array<std::string, 5>>& sealDoorPicturesTable();
inline const std::array<std::string, 5>& sealDoorPictures() { return sealDoorPicturesTable()(); }
// The sea caves' wall painting that gives the door's order, line by line: its pictures from the
// bottom up and each disc's turn, outermost first.
std::vector<std::string> sealDoorPaintingLines();

// --- The trireme's pointer device: the window of each of its six arms, in whole degrees (both bounds
// included). Arm 6's window crosses the half turn: from `from` up to 180 and from -180 up to `to`.
struct ArmWindow {
    int from;
    int to;
};
ClueTable<std::array<ArmWindow, 6>>& pointerWindowsTable();
inline const std::array<ArmWindow, 6>& pointerWindows() { return pointerWindowsTable()(); }
// The heavenly body each arm stands for, arm 1 (the shortest) to 6, in the order of their spheres from
// the earth (the moon, nearest, is the ball at the device's centre): arm 3 is the Sun pointer, arm 4 the
// Mars pointer.
const std::array<std::string, 6>& pointerArmBodies();
// Where arm `arm` (0 to 5) points when the device is set, as the whole hour of a twelve-hour dial that
// lies in its window (twelve at the top, six straight down, the hours growing the way the arms turn).
// The submarine's sonar shows each body's symbol at its hour.
int pointerArmHour(int arm);

// --- The crashed craft's door: five symbols of straight lines and dots, each enclosing one letter of
// the strangers' alphabet. The rock face shows the symbols, the longboat's television the symbols with
// their letters, and each of the door's wheels stands in its window when its letter faces the mark.
struct DoorGlyph {
    std::string symbol;  // what the symbol looks like
    std::string letter;  // the letter it encloses (the strangers' letter, named)
    double windowFrom;   // the wheel's window in degrees, both bounds included
    double windowTo;
};
ClueTable<std::array<DoorGlyph, 5>>& craftDoorGlyphsTable();
inline const std::array<DoorGlyph, 5>& craftDoorGlyphs() { return craftDoorGlyphsTable()(); }

// --- The molecules under the laboratory's microscope, from the centre outwards: the colours the
// blue chamber's shell spiral must show.
ClueTable<std::array<std::string, 6>>& spiralColoursTable();
inline const std::array<std::string, 6>& spiralColours() { return spiralColoursTable()(); }

}  // namespace vellorin
