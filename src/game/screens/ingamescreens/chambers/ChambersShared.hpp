#pragma once
// What the crystal chambers share. The prism room's record is the one channel by which every chamber
// learns which colours its beam reaches (the light), read here once for all of them; the puzzles'
// answers (the prism's, the skull niches' order, the spiral's target) stand here as tables that the
// rooms accept, the art draws and the hints can read; and look lines on one shared counter. The frame
// of the chamber rooms and of the closing sequence is ChamberRoom.hpp: what reads only the tables
// does not depend on the room base.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Save.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/store/Value.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

// --- The prism: a mirror with five positions steers one beam past three colour sockets; the white
// crystal seated with the mirror at the middle position gives full light, which solves the prism.
inline constexpr int kMirrorPositions = 5;
inline constexpr int kFullLightPosition = 2;
inline constexpr const char* kWhiteKey = "White";
inline constexpr const char* kWhiteCrystal = "item_CrystalWhite";

enum class Colour { Red, Green, Blue };

struct CrystalSocket {
    Colour colour;
    const char* key;   // the prism record's key, "Red", "Green", "Blue"
    const char* item;  // the crystal that fits it
    const char* barKey;
    std::array<bool, kMirrorPositions> litAt;  // the mirror positions at which the beam reaches it
};
// Red, green and blue, in that order.
const std::array<CrystalSocket, 3>& crystalSockets();
const CrystalSocket& socketOf(Colour c);
bool litAt(Colour c, int mirrorPos);

// A stored position or index as the rooms read it: a number (or a numeric text), rounded and clamped
// to 0..last; none when absent or not a number.
std::optional<int> storedIndex(const vel::Value& stored, int last);
// The mirror's stored position, 0 to 4.
inline std::optional<int> mirrorPosition(const vel::Value& stored) { return storedIndex(stored, kMirrorPositions - 1); }

// The light of the chambers, from the prism record alone (as it stood when the room was entered).
struct ChamberLight {
    bool recorded = false;                // the prism room has a record
    std::array<bool, 3> seated{};         // the red, green, blue crystal is seated
    bool white = false;                   // the white crystal is seated
    std::optional<int> mirrorPos;         // the stored mirror position

    bool fullLight() const { return recorded && white && mirrorPos == kFullLightPosition; }
    // The wings' rule: the colour's crystal is seated and the beam reaches it, or full light holds.
    bool lit(Colour c) const;
    // The hub's lights: by the beam alone, or all three in full light.
    bool hubShows(Colour c) const;

    static ChamberLight read(const Save& save);
};

// --- The skull wall of the red chamber: three niches, each taking one skull; the right skull in each
// niche under red light solves it. The triangle's close-up paints the order as three circles.
struct Skull {
    const char* word;    // as the niche's record key stores it: "alien", "human", "hominid"
    const char* item;
    const char* barKey;
    const char* circle;  // the circle that stands for it on the triangle
    float circleSize;    // how large the triangle draws that circle: the size of the skull's brain
};
const std::array<Skull, 3>& skulls();
const Skull* skullByWord(const std::string& word);
const Skull* skullByItem(const std::string& item);

struct SkullNiche {
    const char* key;    // "Pos01", "Pos02", "Pos03"
    const char* place;  // where the niche lies on the wall
    const char* skull;  // the skull that belongs there
};
// Niches 1 to 3: the answer.
ClueTable<std::array<SkullNiche, 3>>& skullNicheOrderTable();
inline const std::array<SkullNiche, 3>& skullNicheOrder() { return skullNicheOrderTable()(); }

// The skull wall as its close-up left it; the red chamber draws the same reading from afar.
struct SkullWallView {
    std::array<std::string, 3> niches;  // the skull word in each niche, "" when empty
    bool solved = false;
    bool slimed = false;

    static SkullWallView read(const Save& save);
};

// --- The shell spiral of the blue chamber: six sections, from the centre outwards, each stepped
// through seven pictures (index 0 the start, 1 to 6 the colours of the microscope's molecules, in their
// order). The answer: each section shows its own colour of that order.
inline constexpr int kSpiralSections = 6;
inline constexpr int kSpiralIndices = 7;
// The index each section must show, centre outwards.
const std::array<int, kSpiralSections>& spiralTarget();
// The index the spiral's record holds for section `s` (0 when absent).
int spiralIndex(const Save& save, int s);
// The colour the pictures of index `i` show ("unlit" for the start picture).
std::string spiralIndexColour(int i);

// --- Outlines for the plans.
std::vector<vel::Point> box(float x0, float y0, float x1, float y1);

// One look-line counter for several hotspots: each cycling line is the one at the counter, which then
// moves on; it starts at 0 on every entry.
class LookCounter {
public:
    explicit LookCounter(int lines) : n_(lines) {}
    const char* next(std::span<const char* const> lines);
    int value() const { return i_; }

private:
    int n_;
    int i_ = 0;
};

}  // namespace vellorin
