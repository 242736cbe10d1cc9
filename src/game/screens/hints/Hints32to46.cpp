// The hint chain, milestones 32 to 46: the brass pointers and the ball for the trireme's device and its
// setting, the four beast discs and their places on the junk's dial, the galleon's cabin door and the
// dial's answer.
#include "screens/hints/HintTables.hpp"
#include "screens/ingamescreens/junk/JunkShared.hpp"

namespace vellorin::hints {

using namespace build;
using rooms::kVikingDeck;
using rooms::kVikingOutside;

namespace {
const std::vector<std::string> kCaptainsCabin = {"SubmarineCaptains", "SubmarineCaptainsBed", "SubmarineCaptainsTable",
                                                 "SubmarineCaptainsComputer"};
}  // namespace

// Tells whether the disc with this beast lies in some section of the dial, by joining one test per
// section with any. A wrong section counts as much as the right one; the arrangement is judged by
// Solved in milestone 46.
Test discPlaced(const std::string& beast) {
    std::vector<Test> slots;
    // The count and the key endings come from the dial's shared definitions, so this search
    // follows a change there. The list noneRight in milestone 46 writes its four slots out and has
    // to be changed by hand.
    for (int s = 0; s < kDialSections; ++s) slots.push_back(eq("JunkPuzzle", "Coin_Pos_" + dialSection(s), beast));
    return any(std::move(slots));
}

// Adds milestones 32 to 46 in number order, 41 to 44 of them from a loop. Milestone 46 is the
// widest: it walks through the clues for the dial and passes each missing one to a helper table
// added after it. Its own handover goes to 47, which addHints47to61 supplies.
void addHints32to46(Chain& c) {
    const Test key = eq("FarCoastHelmet", "Key", "PickedUp");
    // Row 2 stands above the rows with the key because the key may still count as PickedUp after
    // use; they would then ask for a trunk to be unlocked that is open already. It tests no room,
    // so it answers wherever the player is.
    c.step({32, "VikingTrunkHint", {
        {1, {eq("JungleVikingTrunk", "Handle", "PickedUp")}, go(33)},
        {2, {eq("JungleVikingTrunk", "Unlocked", "Yes")}, "Pick up the brass pointer from inside the trunk on the longboat."},
        {3, {key, room({"JungleVikingTrunk"})}, "Unlock the trunk with the key found on the coast."},
        {4, {key, room({"JungleVikingDeck", "JungleVikingTV", "JungleVikingSheild"})}, "Something can be done in here."},
        {5, {key, room(kVikingOutside)}, "Something can be done on the longboat: climb aboard."},
        {6, {key}, "A key in the inventory can be used."},
        {7, {}, "Search the shore for useful items."},
    }});

    // JungleEnclaveWall holds two items under separate keys. Arm ends this milestone, and the
    // stone ball from the same wall is asked for in milestone 48.
    c.step({33, "JungleEnclaveWallHint", {
        {1, {eq("JungleEnclaveWall", "Arm", "PickedUp")}, go(34)},
        {2, {room({"JungleEnclaveWall"})}, "Pick up the brass pointer."},
        {3, {room({"JungleEnclave", "JungleEnclaveRock", "JungleEnclaveMessage"})}, "There is an item here."},
        {4, {room({"JungleJunk", "JungleOracle"})}, "A good area to look for items."},
        {5, {}, "Search the deep jungle near the junk merchant ship."},
    }});

    // This tests Ball under JungleVikingTV, where it is picked up. Milestone 35 tests a key of the
    // same name under TriremeDevice, where it is attached.
    c.step({34, "VikingBallHint", {
        {1, {eq("JungleVikingTV", "Ball", "PickedUp")}, go(35)},
        {2, {room({"JungleVikingTV"})}, "Pick up the black-and-white ball from the TV."},
        {3, {room(kVikingDeck)}, "An item can be picked up here."},
        {4, {room(kVikingOutside)}, "An item on the longboat: climb aboard."},
        {5, {}, "There are still items to pick up."},
    }});

    // Ball, Mars and Sun must all be Attached. With Ball and Mars in place but not Sun, row 1
    // fails and row 2 still asks for the pointers; without the ball, row 3 asks for that first.
    // Row 3 tests no room, so rows 4 to 6 are reached just when TriremeDevice is not present.
    c.step({35, "TriremeDeviceHintOne", {
        {1, {eq("TriremeDevice", "Ball", "Attached"), eq("TriremeDevice", "Mars", "Attached"), eq("TriremeDevice", "Sun", "Attached")},
         go(36)},
        {2, {eq("TriremeDevice", "Ball", "Attached")}, "Attach the brass pointers to the device inside the trireme."},
        {3, {present("TriremeDevice")}, "Attach the black-and-white ball to the device in the trireme."},
        {4, {room({"TriremeInterior", "TriremeDeck"})}, "Look closer at the ancient device on this ship."},
        {5, {room({"TriremeDevice"})}, "Try attaching an item to the device."},
        {6, {}, "Go to the old trireme by the waterfall: something can be done there."},
    }});

    // Having the parts attached is not enough: Solved is recorded apart from them, so fitting the
    // device and setting it are separate milestones.
    c.step({36, "TriremeDeviceHintTwo", {
        {1, {eq("TriremeDevice", "Solved", "Yes")}, go(37)},
        {2, {}, "Compare the old pages on the trireme's deck with the images on the submarine's sonar screen."},
    }});

    // Several scenes use the key Coin, among them this one, CavePirateDitch, JunkTopDeck and
    // TriremeDevice. The scene name is what tells the discs apart, so both must be copied
    // together.
    c.step({37, "SubCaptainsCoinHint", {
        {1, {eq("SubmarineCaptainsBed", "Coin", "PickedUp")}, go(38)},
        {2, {room(kCaptainsCabin)}, "An item in this room can be picked up."},
        {3, {room({"SubmarineInterior", "SubmarineConsole", "SubmarineLowerLevel", "SubmarineTorpedos", "SubmarinePowerMain"})},
         "An item nearby can be picked up."},
        {4, {}, "There are still items to pick up: keep searching."},
    }});

    const Test shovel = eq("HeroBoat", "Shovel", "PickedUp");
    // Row 2 tests no room and has to precede row 3, which would otherwise tell a player at an open
    // hole to look closely at the sand. A player without the shovel gets row 6, even when standing
    // in the cave.
    c.step({38, "PirateCaveCoinHint", {
        {1, {eq("CavePirateDitch", "Coin", "PickedUp")}, go(39)},
        {2, {shovel, eq("CavePirateDitch", "Hole", "open")}, "Pick up the disc from the hole in the sand near the pirate ship."},
        {3, {shovel, room({"CavePirateDitch"})}, "Look closely at the sand."},
        {4, {shovel, room({"CavePirate", "CavePirateEnclave", "CavePirateChest"})}, "There is a place around here to use the shovel."},
        {5, {shovel}, "Something can be done in the cave with the pirate ship."},
        {6, {}, "Something in the boat near the Moai can be picked up."},
    }});

    c.step({39, "CoinJunkHint", {
        {1, {eq("JunkTopDeck", "Coin", "PickedUp")}, go(40)},
        {2, {room({"JunkTopDeck"})}, "Something here can be picked up."},
        {3, {room({"JunkDeck", "JunkInterior", "JungleJunk"})}, "A good area to look for items."},
        {4, {}, "An item somewhere in the jungle can be picked up."},
    }});

    // Milestone 36 hands over only when the device is Solved, so row 2 can speak of the disc
    // inside it without testing that again.
    c.step({40, "TriemeCoinHint", {
        {1, {eq("TriremeDevice", "Coin", "PickedUp")}, go(41)},
        {2, {room({"TriremeDevice"})}, "Pick up the disc with the turtle from inside the device."},
        {3, {room({"TriremeDeck", "TriremeInterior", "FarCoastCorner"})}, "A good area to look for items."},
        {4, {}, "An item somewhere near the waterfall can be picked up."},
    }});

    // Milestones 41 to 44 share one table; the beast and the next milestone differ.
    struct Disc {
        // Used twice, as the number of the step and, plus one, as the target of its go row. The
        // four entries must therefore follow each other without a gap.
        int milestone;
        const char* step;
        // Serves both as the value looked for in the dial's slots and as the word shown in the
        // hint, so it must match what the dial stores and also read well in a sentence.
        const char* beast;
    };
    // The first entry adds step 41 for the tiger and hands over to 42; the last adds step 44 for
    // the turtle and hands over to 45, the step written out after the loop.
    for (const Disc d : {Disc{41, "ChinesePuzzleTigerHint", "tiger"}, Disc{42, "PlaceDragonCoinHint", "dragon"},
                         Disc{43, "PlacePhoenixCoinHint", "phoenix"}, Disc{44, "PlaceTurtleCoinHint", "turtle"}}) {
        // The copy into a std::string is needed because the hint texts are joined with +, which
        // does not work between two plain character pointers.
        const std::string beast = d.beast;
        // Since discPlaced accepts any section, a disc in the wrong place still completes its
        // milestone. The player can put all four down first and sort out their places in milestone
        // 46.
        c.step({d.milestone, d.step, {
            {1, {discPlaced(beast)}, go(d.milestone + 1)},
            {2, {room({"JunkPuzzle"})}, "Place the disc with the " + beast + " on the device."},
            {3, {room({"JungleJunk", "JunkDeck", "JunkTopDeck"})}, "Something nearby can be done with the disc with the " + beast + "."},
            {4, {room({"JunkInterior"})}, "Look closer at the chest."},
            {5, {}, "Look around the boats in the jungle: something can be done there."},
        }});
    }

    const Test droneKey = eq("RavineDrone", "Key", "PickedUp");
    // The key from beside the drone has its own record under RavineDrone, apart from the key in
    // FarCoastHelmet that milestone 32 tests. Rows 5 to 7 are reached just without it, and widen
    // from the drone to the canyon.
    c.step({45, "OpenPirateDoorHint", {
        {1, {eq("CavePirateTopDeck", "DoorUnlocked", "Yes")}, go(46)},
        {2, {droneKey, room({"CavePirateTopDeck"})}, "Try unlocking the door with a key."},
        {3, {droneKey, room({"CavePirate", "CavePirateDeck", "CavePirateJunk", "CavePirateEnclave", "CavePirateChest", "CavePirateDitch",
                             "CavePirateCannon"})},
         "Something can be done on the upper level of the pirate ship."},
        {4, {droneKey}, "Find a place to use the slender key from beside the drone."},
        {5, {room({"RavineDrone"})}, "Pick up the key to the left of the drone."},
        {6, {room({"RavineCanyonRear"})}, "An item nearby can be picked up."},
        {7, {}, "Look around the canyon behind the freighter."},
    }});

    // Row 8: no slot holds the beast this hint names for it (its own words, not the dial's answer).
    const std::vector<Test> noneRight = {ne("JunkPuzzle", "Coin_Pos_00", "phoenix"), ne("JunkPuzzle", "Coin_Pos_01", "dragon"),
                                         ne("JunkPuzzle", "Coin_Pos_02", "turtle"), ne("JunkPuzzle", "Coin_Pos_03", "tiger")};
    // Rows 2 to 7 form a checklist, and the first clue not yet seen picks the helper. If the
    // oracle has been seen and Book is set but Letter is not, row 4 answers with ChineseText03,
    // even if the canoe and the scroll are also outstanding. Row 8 needs all four of its tests: a
    // dragon in Coin_Pos_01 is enough to make it fail and leave row 9. The helpers' numbers do not
    // follow the order of the rows.
    c.step({46, "ChinesePuzzleSolveHint", {
        {1, {eq("JunkPuzzle", "Solved", "Yes")}, go(47)},
        {2, {ne("JungleOracle", "SeenIt", "Yes")}, as("ChineseText06")},
        {3, {notSet("SubmarineCaptains", "Book")}, as("ChineseText05")},
        {4, {notSet("PirateCaptainsPainting", "Letter")}, as("ChineseText03")},
        {5, {ne("JungleVikingSheild", "SeenIt", "Yes")}, as("ChineseText02")},
        {6, {ne("RavineCanoe", "SeenIt", "Yes")}, as("ChineseText01")},
        {7, {notSet("JunkTopDeck", "Scroll")}, as("ChineseText04")},
        {8, noneRight, "The four beasts pictured about the island each have a colour of their own."},
        {9, {}, "Compare the captain's book on Chinese characters with the engravings on the stone beside the junk."},
    }});
    // Reached while JungleOracle has not been seen. Players inside the ship get a row of their own
    // because the clue is outside it.
    c.helper({46, "ChineseText06", {
        {1, {room({"JungleJunk", "JunkTopDeck", "JunkDeck"})}, "A clue nearby helps with the puzzle on this ship's lower level."},
        {2, {room({"JunkInterior", "JunkPuzzle"})}, "Look around the outside of the ship for clues to the cabinet."},
        {3, {}, "There is a clue around the junk merchant ship."},
    }});
    // SubmarineCaptains is kept apart from the other three places in the cabin, since the book can
    // be pointed out directly from there.
    c.helper({46, "ChineseText05", {
        {1, {room({"SubmarineCaptains"})}, "Look at the book lying on the bed."},
        {2, {room({"SubmarineCaptainsBed", "SubmarineCaptainsTable", "SubmarineCaptainsComputer"})},
         "Clues in this room help with the cabinet in the merchant ship in the deep jungle."},
        {3, {room({"SubmarineInterior", "SubmarineConsole", "SubmarineSonar"})}, "A clue nearby helps with the cabinet in the merchant ship."},
        {4, {}, "Look around the submarine's upper decks for clues to the cabinet in the merchant ship."},
    }});
    c.helper({46, "ChineseText03", {
        {1, {room({"PirateCaptainsPainting"})}, "A clue here helps with the cabinet in the merchant ship."},
        {2, {room({"PirateCaptainsCouch", "PirateCaptains", "PirateCaptainsTable"})}, "A clue nearby helps with the cabinet in the merchant ship."},
        {3, {}, "Look around the pirate captain's quarters for a clue to the cabinet."},
    }});
    c.helper({46, "ChineseText02", {
        {1, {room({"JungleVikingDeck", "JungleVikingTV", "JungleVikingTVStatic", "JungleViking"})},
         "A clue nearby helps with the cabinet in the merchant ship."},
        {2, {}, "Look around the Viking ship for a clue to the cabinet."},
    }});
    c.helper({46, "ChineseText01", {
        {1, {room({"RavineFreighter", "CoastJungle", "RavineCanyon"})}, "A clue nearby helps with the cabinet in the merchant ship."},
        {2, {}, "A clue near the canyon close to the coast helps with the cabinet."},
    }});
    // The last clue on the checklist, reached when the other five are done. The three room lists
    // do not overlap, so their order is free, but the row without conditions has to stay at the
    // end.
    c.helper({46, "ChineseText04", {
        {1, {room({"JunkTopDeck"})}, "Look at the scroll resting on the ship's old rudder mount."},
        {2, {room({"JunkDeck", "JungleJunk"})}, "A clue on this ship helps with the cabinet on its lower deck."},
        {3, {room({"JunkInterior", "JunkPuzzle"})}, "Look on the upper deck for clues to the cabinet."},
        {4, {}, "Look around the decks of the merchant ship for a clue to the cabinet."},
    }});
}

}  // namespace vellorin::hints
