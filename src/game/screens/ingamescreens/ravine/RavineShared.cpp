/*
 * Turns the saved records of the ravine's rooms into small structs of flags. Each read starts from
 * the struct's defaults and returns a copy, so a view is a snapshot that does not follow later
 * saves. The words compared are part of the save format, down to their case: the plane's panels
 * use "Open", the hatch's lid "open". Nothing here writes to the save.
 */
#include "screens/ingamescreens/ravine/RavineShared.hpp"

namespace vellorin {

CanoeView CanoeView::read(const Save& save) {
    CanoeView v;
    v.gourdTaken = save.recordIs("RavineCanoe", "Gourd", "PickedUp");
    v.pestleTaken = save.recordIs("RavineCanoe", "Motor", "PickedUp");
    return v;
}

HatchView HatchView::read(const Save& save) {
    HatchView v;
    // "Unlocked" and "Half" are values of one entry, so these two flags are never both true. The
    // dust has its own entry and can stay set after the hatch is unlocked.
    v.unlocked = save.recordIs("RavineFreighterHatch", "Hatch", "Unlocked");
    v.half = save.recordIs("RavineFreighterHatch", "Hatch", "Half");
    v.dust = save.recordIs("RavineFreighterHatch", "Dust", "Applied");
    v.lidOpen = save.recordIs("RavineFreighterHatch", "Lid", "open");
    return v;
}

bool cabinDoorOpen(const Save& save) { return save.recordIs("RavineFreighterDeck", "Door", "open"); }

WheelView WheelView::read(const Save& save) {
    WheelView v;
    v.leverFitted = save.recordIs("FreighterWheel", "Puller", "Attached");
    const vel::Value pos = save.game("FreighterWheel").get("PullerPos");
    // Without a stored number the position stays 0. A fraction is cut off, so 2.9 becomes 2, and
    // the range is not checked here.
    if (pos.isNumber()) v.leverPosition = static_cast<int>(pos.asNumber());
    v.solved = save.recordIs("FreighterWheel", "Solved", "Yes");
    return v;
}

const char* leverPicture(int position) {
    switch (position) {
        case 1:
        case 3: return "FreighterWheel_pull_mid";
        case 2: return "FreighterWheel_pull_fwd";
        // Catches position 0 and every number outside 1 to 3, so the function always returns a
        // picture name.
        default: return "FreighterWheel_pull_rev";
    }
}

SafeView SafeView::read(const Save& save) {
    SafeView v;
    v.popped = save.recordIs("FreighterSafe", "SafePopped", "Yes");
    v.doorOpen = save.recordIs("FreighterSafe", "Door", "open");
    v.tubeTaken = save.recordIs("FreighterSafe", "PirateTube", "PickedUp");
    return v;
}

LockerView LockerView::read(const Save& save) {
    LockerView v;
    const char* const doors[] = {"DoorOne", "DoorTwo", "DoorThree"};
    // The order of the names fixes the indexes: celticShows() looks at doorOpen[0], which must
    // stay DoorOne.
    for (std::size_t i = 0; i < 3; ++i) v.doorOpen[i] = save.recordIs("FreighterLocker", doors[i], "open");
    v.celticTaken = save.recordIs("FreighterLocker", "CelticTriangle", "PickedUp");
    return v;
}

HullView HullView::read(const Save& save) {
    HullView v;
    v.capOff = save.recordIs("FreighterOil", "Cap", "off");
    v.wallCut = save.recordIs("FreighterWall", "BlowTorch", "Used");
    v.wallOpen = save.recordIs("FreighterWall", "Door", "open");
    return v;
}

DroneView DroneView::read(const Save& save) {
    DroneView v;
    v.lidOpen = save.recordIs("RavineDrone", "Lid", "open");
    v.dishTaken = save.recordIs("RavineDrone", "Satellite", "PickedUp");
    v.keyTaken = save.recordIs("RavineDrone", "Key", "PickedUp");
    return v;
}

// Both panels off have a picture of their own, so the two flags are tested together. With both
// fitted the result is nullptr, which callers must check for.
const char* PlaneView::panelsPicture() const {
    if (leftOff) return rightOff ? "plane_both_off" : "plane_left_off";
    return rightOff ? "plane_right_off" : nullptr;
}

PlaneView PlaneView::read(const Save& save) {
    PlaneView v;
    v.leftOff = save.recordIs("RavinePlane", "Left", "Open");
    v.rightOff = save.recordIs("RavinePlane", "Right", "Open");
    v.hoseTaken = save.recordIs("RavinePlane", "Hose", "PickedUp");
    return v;
}

RoofView RoofView::read(const Save& save) {
    RoofView v;
    v.tar = save.recordIs("RavineRoof", "Tar", "Attached");
    // A record of attached panels without one of the tar reads as no panels.
    v.panels = v.tar && save.recordIs("RavineRoof", "SolarPanels", "Attached");
    v.dish = save.recordIs("RavineRoof", "SatDish", "Attached");
    return v;
}

HousesView HousesView::read(const Save& save) {
    HousesView v;
    v.doorOpen = save.recordIs("JungleHouses", "Door", "Open");
    v.ladderUp = save.recordIs("JungleHouses", "Ladder", "Attached");
    return v;
}

}  // namespace vellorin
