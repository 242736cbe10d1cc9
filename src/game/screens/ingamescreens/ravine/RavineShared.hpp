#pragma once
// What the ravine's rooms read of one another's records, and the freighter's own facts. A thing seen
// in several rooms (the hatch from the deck and from outside, the drone from the rear canyon, the roof
// from the houses and across the ravine) is read the one way here, so every view of it agrees.
#include <array>

#include "Save.hpp"

namespace vellorin {

// The canoe's two finds, as its close-up ("RavineCanoe") left them; the pestle is stored as "Motor".
struct CanoeView {
    bool gourdTaken = false;
    bool pestleTaken = false;

    static CanoeView read(const Save& save);
};

// The deck hatch, as its close-up ("RavineFreighterHatch") and the deck left it. The close-up writes
// the lid "open" or "closed", the deck "open" or "close": only "open" counts.
struct HatchView {
    bool half = false;      // the vinegar alone has cleaned half the rust
    bool dust = false;      // the powder lies on the rust (shown only while the hatch is locked)
    bool unlocked = false;  // the rust is gone
    bool lidOpen = false;   // the lid stands open (the deck and the outside view go by this alone)

    static HatchView read(const Save& save);
};

// The freighter's cabin door, as the deck ("RavineFreighterDeck") left it ("open" or "close").
bool cabinDoorOpen(const Save& save);

// The helm close-up ("FreighterWheel"): the throttle lever fitted, where it was left, the puzzle solved.
struct WheelView {
    bool leverFitted = false;
    int leverPosition = 0;  // 0 pointing right, 1 and 3 upright, 2 pointing left
    bool solved = false;

    static WheelView read(const Save& save);
};
// The bridge's picture of the lever at a position.
const char* leverPicture(int position);
// The lever clip's frames: 24, resting at 0 (position 0), 11 (positions 1 and 3) and 23 (position 2).
inline constexpr int kLeverFrames = 24, kLeverUpright = 11, kLeverLast = 23;

// The bridge's wall safe ("FreighterSafe"): popped open once by the bridge after the helm is solved,
// then swung shut and open in its close-up.
struct SafeView {
    bool popped = false;
    bool doorOpen = false;
    bool tubeTaken = false;

    static SafeView read(const Save& save);
};

// The crew's three lockers ("FreighterLocker"): each door "open" or "close", and the medallion.
struct LockerView {
    std::array<bool, 3> doorOpen{};
    bool celticTaken = false;

    bool celticShows() const { return doorOpen[0] && !celticTaken; }
    static LockerView read(const Save& save);
};

// The lower deck's two works: the full drum's cap ("FreighterOil") and the hull wall ("FreighterWall"),
// cut with the burning blowtorch and then knocked down.
struct HullView {
    bool capOff = false;
    bool wallCut = false;
    bool wallOpen = false;  // the cut panel knocked down (the lower deck goes by this alone)

    static HullView read(const Save& save);
};

// The drone behind the freighter ("RavineDrone"): its nose lid "open" or "closed", the dish, the key.
struct DroneView {
    bool lidOpen = false;
    bool dishTaken = false;
    bool keyTaken = false;

    static DroneView read(const Save& save);
};

// The plane wreck ("RavinePlane"): each side panel "Open" (taken off) or "Closed", and the hose.
struct PlaneView {
    bool leftOff = false;
    bool rightOff = false;
    bool hoseTaken = false;

    // The view across the ravine's picture of the panels lying off, or nullptr for none.
    const char* panelsPicture() const;
    static PlaneView read(const Save& save);
};

// The roof of the hillside house ("RavineRoof"): tar, then the solar panels on it, and the dish.
struct RoofView {
    bool tar = false;
    bool panels = false;  // counts only on the tar
    bool dish = false;

    static RoofView read(const Save& save);
};

// What the bare roof says would hold the panels (the tar covers it once poured).
inline constexpr const char* roofHoldClue() {
    return "Nothing would stay put on these bare tiles.\nTar from the tar pit would hold things fast.";
}

// The hillside houses ("JungleHouses"): the laboratory's door, and the ladder up to the roof.
struct HousesView {
    bool doorOpen = false;
    bool ladderUp = false;

    static HousesView read(const Save& save);
};

// The gasoline brand on the label of the middle drum above the lower deck.
inline constexpr const char* kGasolineBrand = "KESTREL SUPREME";

}  // namespace vellorin
