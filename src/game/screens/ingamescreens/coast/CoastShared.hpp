#pragma once
// What the coast's rooms read of one another's records. The statue and its eyes puzzle keep the
// statue's records, and the buoy's close-up keeps the buoy's; the rooms that see them from afar
// draw them from the same reading, so every view of the statue and of the buoy agrees.
#include <array>
#include <string>
#include <vector>

#include "Save.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

// The statue as its eyes puzzle ("CoastMoaiEyes") and its own room ("CoastMoai") left it.
struct StatueView {
    bool leftEye = false;      // a red stone sits in the left eye
    bool rightEye = false;     // and in the right one
    bool eyesSolved = false;   // both stones set: the mouth may open
    bool mouthPopped = false;  // the mouth has sprung open once (its own record says so)
    bool mouthOpen = false;    // eyes solved, popped and standing open now
    bool discInMouth = false;  // open, with the wooden disc not yet taken

    static StatueView read(const Save& save);
};

// The statue's eyes each take a stone: the two that fit (either in either eye), and the words the
// eyes' clue calls them by.
struct EyeStones {
    std::array<std::string, 2> items;
    std::string word;  // "red stone"
};
ClueTable<EyeStones>& statueEyeStonesTable();
inline const EyeStones& statueEyeStones() { return statueEyeStonesTable()(); }
// The eyes' clue, as the stones spell it.
std::string statueEyesClue();

// The raft's door latch takes the handle from the raft's box; the sea cave's box takes the medallion
// in the round impression of its lid.
ClueTable<ItemFit>& raftLatchFitTable();
inline const ItemFit& raftLatchFit() { return raftLatchFitTable()(); }
// The handle's words in the raft's box, by the latch's word for it.
std::string raftBoxHandleWords();
ClueTable<ItemFit>& caveBoxFitTable();
inline const ItemFit& caveBoxFit() { return caveBoxFitTable()(); }

// The weather buoy as its close-up ("CoastBuoy") left it. Its stages never go back: panels on,
// panels off with the wires bared, wires taken; the stone is taken on its own.
struct BuoyView {
    bool stoneTaken = false;
    bool panelsOff = false;
    bool wiresTaken = false;  // counts only once the panels are off

    bool wiresShow() const { return panelsOff && !wiresTaken; }
    static BuoyView read(const Save& save);
};

// The sea cave as its rooms left it: the fire in its pit ("CoastCave"), and the cylinder lock in the
// stone door, put in at the door's slot ("CoastCaveDoor") and worked in its close-up ("CoastCaveCombo").
// The cave and its three close-ups read them alike, so every view of the cave agrees.
struct CaveView {
    bool fireLit = false;
    bool cylinderIn = false;  // a cylinder sits in the door's slot
    bool thirdRing = false;   // the lock holds all three rings
    bool lockSolved = false;

    static CaveView read(const Save& save);
};

}  // namespace vellorin
