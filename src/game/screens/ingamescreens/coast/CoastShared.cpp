#include "screens/ingamescreens/coast/CoastShared.hpp"

namespace vellorin {

namespace {
bool storedIs(const Save& save, const char* room, const char* key, const char* word) {
    return vel::looseEquals(save.game(room).get(key), vel::Value(word));
}
}  // namespace

StatueView StatueView::read(const Save& save) {
    StatueView v;
    v.leftEye = storedIs(save, "CoastMoaiEyes", "left_eye", "Attached");
    v.rightEye = storedIs(save, "CoastMoaiEyes", "right_eye", "Attached");
    v.eyesSolved = storedIs(save, "CoastMoaiEyes", "Solved", "Yes");
    v.mouthPopped = storedIs(save, "CoastMoai", "MouthPopped", "Yes");
    v.mouthOpen = v.eyesSolved && v.mouthPopped && storedIs(save, "CoastMoai", "Mouth", "open");
    v.discInMouth = v.mouthOpen && !storedIs(save, "CoastMoai", "WoodCircle", "PickedUp");
    return v;
}

BuoyView BuoyView::read(const Save& save) {
    BuoyView v;
    v.stoneTaken = storedIs(save, "CoastBuoy", "Stone", "PickedUp");
    v.panelsOff = storedIs(save, "CoastBuoy", "SolarPanels", "PickedUp");
    v.wiresTaken = v.panelsOff && storedIs(save, "CoastBuoy", "Wires", "PickedUp");
    return v;
}

CaveView CaveView::read(const Save& save) {
    CaveView v;
    v.fireLit = storedIs(save, "CoastCave", "Fire", "Lit");
    v.cylinderIn = storedIs(save, "CoastCaveDoor", "ComboLock", "Attached");
    v.thirdRing = storedIs(save, "CoastCaveCombo", "Third", "Attached");
    v.lockSolved = storedIs(save, "CoastCaveCombo", "Solved", "Yes");
    return v;
}

}  // namespace vellorin
