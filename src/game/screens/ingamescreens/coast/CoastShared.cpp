/*
 * Turns saved records into small view structs and keeps the tables that say which item fits where.
 * Each read() takes a snapshot, so a view does not follow later saves and must be read again. Each
 * table is a single shared object, and the texts built here take their words from it at the time
 * of the call.
 */
#include "screens/ingamescreens/coast/CoastShared.hpp"

namespace vellorin {

StatueView StatueView::read(const Save& save) {
    StatueView v;
    v.leftEye = save.recordIs("CoastMoaiEyes", "left_eye", "Attached");
    v.rightEye = save.recordIs("CoastMoaiEyes", "right_eye", "Attached");
    v.eyesSolved = save.recordIs("CoastMoaiEyes", "Solved", "Yes");
    v.mouthPopped = save.recordIs("CoastMoai", "MouthPopped", "Yes");
    // Needs the two flags above it. If "Mouth" says "open" but "Solved" is not "Yes", the mouth
    // counts as shut, and so discInMouth is false too.
    v.mouthOpen = v.eyesSolved && v.mouthPopped && save.recordIs("CoastMoai", "Mouth", "open");
    v.discInMouth = v.mouthOpen && !save.recordIs("CoastMoai", "WoodCircle", "PickedUp");
    return v;
}

ClueTable<EyeStones>& statueEyeStonesTable() {
    // Built on the first call, so the plan in CoastMoaiEyes.cpp can use it during start-up,
    // whatever order the files are initialised in.
    static ClueTable<EyeStones> stones{{{"item_RedStoneOne", "item_RedStoneTwo"}, "red stone"}};
    return stones;
}

ClueTable<ItemFit>& raftLatchFitTable() {
    static ClueTable<ItemFit> fit{{"item_Handle", "handle"}};
    return fit;
}

// The handle in the box is what the raft's door latch takes, by the latch's own word for it.
std::string raftBoxHandleWords() { return "a white plastic " + raftLatchFit().word; }

ClueTable<ItemFit>& caveBoxFitTable() {
    static ClueTable<ItemFit> fit{{"item_Celtic", "medallion"}};
    return fit;
}

std::string statueEyesClue() {
    return "Each eye has a round socket where the pupil should be, just the size of a small " + statueEyeStones().word + ".";
}

BuoyView BuoyView::read(const Save& save) {
    BuoyView v;
    v.stoneTaken = save.recordIs("CoastBuoy", "Stone", "PickedUp");
    v.panelsOff = save.recordIs("CoastBuoy", "SolarPanels", "PickedUp");
    v.wiresTaken = v.panelsOff && save.recordIs("CoastBuoy", "Wires", "PickedUp");
    return v;
}

CaveView CaveView::read(const Save& save) {
    CaveView v;
    v.fireLit = save.recordIs("CoastCave", "Fire", "Lit");
    v.cylinderIn = save.recordIs("CoastCaveDoor", "ComboLock", "Attached");
    v.thirdRing = save.recordIs("CoastCaveCombo", "Third", "Attached");
    v.lockSolved = save.recordIs("CoastCaveCombo", "Solved", "Yes");
    return v;
}

}  // namespace vellorin
