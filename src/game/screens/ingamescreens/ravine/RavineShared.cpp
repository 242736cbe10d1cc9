#include "screens/ingamescreens/ravine/RavineShared.hpp"

namespace vellorin {

namespace {
bool storedIs(const Save& save, const char* room, const char* key, const vel::Value& word) {
    return vel::looseEquals(save.game(room).get(key), word);
}
}  // namespace

CanoeView CanoeView::read(const Save& save) {
    CanoeView v;
    v.gourdTaken = storedIs(save, "RavineCanoe", "Gourd", "PickedUp");
    v.pestleTaken = storedIs(save, "RavineCanoe", "Motor", "PickedUp");
    return v;
}

HatchView HatchView::read(const Save& save) {
    HatchView v;
    v.unlocked = storedIs(save, "RavineFreighterHatch", "Hatch", "Unlocked");
    v.half = storedIs(save, "RavineFreighterHatch", "Hatch", "Half");
    v.dust = storedIs(save, "RavineFreighterHatch", "Dust", "Applied");
    v.lidOpen = storedIs(save, "RavineFreighterHatch", "Lid", "open");
    return v;
}

bool cabinDoorOpen(const Save& save) { return storedIs(save, "RavineFreighterDeck", "Door", "open"); }

WheelView WheelView::read(const Save& save) {
    WheelView v;
    v.leverFitted = storedIs(save, "FreighterWheel", "Puller", "Attached");
    const vel::Value pos = save.game("FreighterWheel").get("PullerPos");
    if (pos.isNumber()) v.leverPosition = static_cast<int>(pos.asNumber());
    v.solved = storedIs(save, "FreighterWheel", "Solved", "Yes");
    return v;
}

const char* leverPicture(int position) {
    switch (position) {
        case 1:
        case 3: return "FreighterWheel_pull_mid";
        case 2: return "FreighterWheel_pull_fwd";
        default: return "FreighterWheel_pull_rev";
    }
}

SafeView SafeView::read(const Save& save) {
    SafeView v;
    v.popped = storedIs(save, "FreighterSafe", "SafePopped", "Yes");
    v.doorOpen = storedIs(save, "FreighterSafe", "Door", "open");
    v.tubeTaken = storedIs(save, "FreighterSafe", "PirateTube", "PickedUp");
    return v;
}

LockerView LockerView::read(const Save& save) {
    LockerView v;
    const char* const doors[] = {"DoorOne", "DoorTwo", "DoorThree"};
    for (std::size_t i = 0; i < 3; ++i) v.doorOpen[i] = storedIs(save, "FreighterLocker", doors[i], "open");
    v.celticTaken = storedIs(save, "FreighterLocker", "CelticTriangle", "PickedUp");
    return v;
}

HullView HullView::read(const Save& save) {
    HullView v;
    v.capOff = storedIs(save, "FreighterOil", "Cap", "off");
    v.wallCut = storedIs(save, "FreighterWall", "BlowTorch", "Used");
    v.wallOpen = storedIs(save, "FreighterWall", "Door", "open");
    return v;
}

DroneView DroneView::read(const Save& save) {
    DroneView v;
    v.lidOpen = storedIs(save, "RavineDrone", "Lid", "open");
    v.dishTaken = storedIs(save, "RavineDrone", "Satellite", "PickedUp");
    v.keyTaken = storedIs(save, "RavineDrone", "Key", "PickedUp");
    return v;
}

const char* PlaneView::panelsPicture() const {
    if (leftOff) return rightOff ? "plane_both_off" : "plane_left_off";
    return rightOff ? "plane_right_off" : nullptr;
}

PlaneView PlaneView::read(const Save& save) {
    PlaneView v;
    v.leftOff = storedIs(save, "RavinePlane", "Left", "Open");
    v.rightOff = storedIs(save, "RavinePlane", "Right", "Open");
    v.hoseTaken = storedIs(save, "RavinePlane", "Hose", "PickedUp");
    return v;
}

RoofView RoofView::read(const Save& save) {
    RoofView v;
    v.tar = storedIs(save, "RavineRoof", "Tar", "Attached");
    v.panels = v.tar && storedIs(save, "RavineRoof", "SolarPanels", "Attached");
    v.dish = storedIs(save, "RavineRoof", "SatDish", "Attached");
    return v;
}

HousesView HousesView::read(const Save& save) {
    HousesView v;
    v.doorOpen = storedIs(save, "JungleHouses", "Door", "Open");
    v.ladderUp = storedIs(save, "JungleHouses", "Ladder", "Attached");
    return v;
}

int storedPage(const vel::Value& stored, int pages) {
    if (stored.isNumber())
        for (int i = 0; i < pages; ++i)
            if (stored.asNumber() == i) return i;
    return 0;
}

}  // namespace vellorin
