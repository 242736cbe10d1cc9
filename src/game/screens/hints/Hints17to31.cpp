// The hint chain, milestones 17 to 31: down the submarine's hatch and its power main, the pirate
// ship's cannon and its white powder, the freighter's rusted hatch, the blowtorch and the hull wall,
// the submarine's console, wires and bridge door, the buoy's panels and wires, and the potato battery.
#include "screens/hints/HintTables.hpp"

namespace vellorin::hints {

using namespace build;
using rooms::kVikingDeck;
using rooms::kVikingOutside;

namespace {
// The room lists here are shared by rows in several tables. They are built during static
// initialisation, so addHints17to31 must not be called from another file's static initialiser,
// where they might not exist yet.
const std::vector<std::string> kTrireme = {"TriremeDeck", "TriremeInterior", "TriremeDevice"};
const std::vector<std::string> kWaterfall = {"FarCoastCorner", "FarCoastCliff"};
// CavePirateJunk is left out on purpose of effect: milestones 19 and 20 answer for that room in a
// row of its own, directly above the row that uses this list. If the name were added, those closer
// hints would depend on that order.
const std::vector<std::string> kShipDecks = {"CavePirateTopDeck", "CavePirateCannon", "CavePirateDeck", "CavePirateBirdCage"};
// Places in the cave around the wreck rather than aboard it. CavePirateDitch belongs here because
// row 7 of milestone 22 uses this list for the jug, whose state is kept under that scene.
const std::vector<std::string> kPirateCave = {"CavePirateDitch", "CavePirate", "CavePirateEnclave", "CavePirateChest"};
}  // namespace

// Adds fifteen milestones in number order. A table row holds its number, its conditions, which
// must hold together, and its answer. Row order carries the meaning: narrow conditions stand
// first, and a row without conditions closes each table as the catch-all, so a broad row moved up
// would hide the ones below it. The opening row of a step tests whether the milestone is done and
// uses go to hand over to a later one. Where a row uses as, the answer comes from the helper table
// of that name.
void addHints17to31(Chain& c) {
    const Test hatch = set("SubmarineInterior", "Hatch");
    // The rope has two records: PickedUp under TriremeInterior and Attached under
    // SubmarineInterior. Rows 4 to 6 do not test the rope at all; they rely on rows 2 and 3 to
    // catch a player who carries it. With the hatch set, the rope PickedUp and the player in
    // TriremeDeck, row 2 fails on the room and row 3 sends the player back to the submarine, so
    // row 4 does not ask for an item already taken.
    c.step({17, "SubmarineHatchHint", {
        {1, {eq("SubmarineInterior", "Rope", "Attached")}, go(18)},
        {2, {hatch, eq("TriremeInterior", "Rope", "PickedUp"), room({"SubmarineInterior", "SubmarineConsole"})}, "Tie the rope to a pipe near the hatch."},
        {3, {hatch, eq("TriremeInterior", "Rope", "PickedUp")}, "Go back into the submarine: there is a way down the hatch."},
        {4, {hatch, present("TriremeInterior"), room(kTrireme)}, "Something on this boat can be picked up."},
        {5, {hatch, present("TriremeInterior"), room(kWaterfall)}, "Look in the old ship by the waterfall."},
        {6, {hatch, present("TriremeInterior")}, "Go back to the old Greek trireme by the waterfall: something is there."},
        {7, {hatch}, "No hint at this time."},
        {8, {room({"SubmarineInterior", "SubmarineConsole"})}, "Open the hatch in the floor."},
        {9, {}, "Look around the submarine's interior: there is a problem to find there."},
    }});

    // The lever is tracked twice, as PickedUp where it was found and as Attached where it is
    // fitted. Rows 2 to 5 below ask for both, so the PickedUp record has to survive the fitting.
    const Test lever = eq("JunkTopDeck", "Lever", "PickedUp"), fitted = eq("SubmarinePowerMain", "Lever", "Attached");
    // Here seen tells a player who still needs the clue from one who has found it but not used it,
    // while power asks about the whole SubmarinePowerMain scene and not about one key in it.
    const Test seen = eq("JungleEnclaveMessage", "SeenIt", "Yes"), power = present("SubmarinePowerMain");
    // The rows run backwards through the puzzle: lever fitted (2 to 5), lever carried (6 to 8),
    // lever still to be found (9 and 10). Rows 6 to 8 do not say that the lever is unfitted; row 5
    // has already answered for a fitted one in whatever room. Row 10 tests nothing but power, so
    // rows 11 to 14 are reached just when that test fails. A player in JungleEnclaveWall gets row
    // 4 before seeing the message and row 3 afterwards.
    c.step({18, "SubmarinePowerHints", {
        {1, {eq("SubmarinePowerMain", "Solved", "Yes")}, go(19)},
        {2, {lever, fitted, seen, room({"JungleJunk", "JungleEnclave", "JungleEnclaveRock", "JungleEnclaveMessage"})},
         "The markings on this wall look like the submarine's power controls."},
        {3, {lever, fitted, seen}, "Study the markings on the rock wall uphill from the old merchant ship."},
        {4, {lever, fitted, room({"JungleJunk", "JungleEnclave", "JungleEnclaveRock", "JungleEnclaveWall"})},
         "A clue to the submarine's power supply is here."},
        {5, {lever, fitted}, "Search the jungle for clues to the submarine's power supply."},
        {6, {power, lever, room({"SubmarineInterior", "SubmarineConsole", "SubmarineLowerLevel", "SubmarineTorpedos"})},
         "There is a place nearby to use the lever."},
        {7, {power, lever, room({"SubmarinePowerMain"})}, "Fit the lever here."},
        {8, {power, lever}, "Find a place for the red lever from the junk's deck."},
        {9, {power, room({"JunkTopDeck", "JunkInterior", "JunkDeck", "JungleJunk"})}, "There are things to find in this area."},
        {10, {power}, "Search the jungle for items and clues for the submarine's power supply."},
        {11, {room({"SubmarineInterior", "SubmarineConsole"})}, "Go to the lower level: there is a puzzle to find."},
        {12, {room({"SubmarineLowerLevel", "SubmarineTorpedos"})}, "Have a look at the power console."},
        {13, {room({"SubmarinePowerMain"})}, "Search the jungle for items and clues for the power console."},
        {14, {}, "Go to the submarine: there is a puzzle to find."},
    }});

    // Mind the names: powder means that the barrel is open, and taken means that the black powder
    // has been picked up. Rows with powder alone therefore describe a player who has not yet taken
    // any.
    const Test powder = eq("CavePirateJunk", "Barrel", "Open"), taken = eq("CavePirateJunk", "BlackPowder", "PickedUp");
    // One key, Powder, moves from Added to Spent, so row 1 stops matching once the charge is gone.
    // Rows 2 and 3 cover the time after that. Row 2 skips milestones 20 and 21, since picking up
    // K2SO shows that the torch and the firing are behind the player. It must stay above row 3,
    // which would otherwise go on asking for a residue already taken if Powder is still Spent.
    c.step({19, "CannonLoadHints", {
        {1, {eq("CavePirateCannon", "Powder", "Added")}, go(20)},
        {2, {eq("CavePirateCannon", "K2SO", "PickedUp")}, go(22)},
        {3, {eq("CavePirateCannon", "Powder", "Spent")}, "Take the powder left inside the cannon's breech."},
        {4, {powder, taken, room({"CavePirateCannon"})}, "Load the black powder into the cannon."},
        {5, {powder, taken, room({"CavePirateJunk", "CavePirateDeck", "CavePirateBirdCage"})}, "There is a place for the black powder nearby."},
        {6, {powder, taken, room({"CavePirateTopDeck"})}, "Something can be done here."},
        {7, {powder, taken}, "Look around the pirate ship: something can be done with black powder."},
        {8, {powder, room({"CavePirateJunk"})}, "Take some of the black powder."},
        {9, {powder, room(kShipDecks)}, "Something on this ship can be picked up."},
        {10, {powder}, "Go to the pirate ship in the cave: there is an item there."},
        {11, {room({"CavePirateJunk"})}, "Have a look at the overturned barrel."},
        {12, {room(kShipDecks)}, "Something on this ship waits to be found."},
        {13, {room(kPirateCave)}, "Look around aboard the wrecked pirate ship."},
        {14, {}, "Go to the pirate ship in the cave: there is something to do."},
    }});

    // The lit torch may be recorded by either of two scenes, so rows 1 and 2 lead to the same
    // milestone. Putting both tests into one row would demand both records at once. Rows 3 and 4
    // serve a player who holds the unlit torch, and they stand above rows 5 to 8, which would ask
    // for it again because they do not test whether it was taken.
    c.step({20, "SmallTorchHints", {
        {1, {eq("CaveCorridor", "CannonTorch", "Yes")}, go(21)},
        {2, {eq("CoastCave", "CannonTorch", "Yes")}, go(21)},
        {3, {eq("CavePirateJunk", "Torch", "PickedUp"), room({"CaveCorridor", "Cave", "CoastCave"})}, "Light the small torch on the flames, with care."},
        {4, {eq("CavePirateJunk", "Torch", "PickedUp")}, "Find a way to light the small torch from the pirate ship's deck."},
        {5, {present("CavePirateJunk"), room({"CavePirateJunk"})}, "An item here can be picked up."},
        {6, {present("CavePirateJunk"), room(kShipDecks)}, "Something on this ship waits to be found."},
        {7, {present("CavePirateJunk"), room(kPirateCave)}, "Look around aboard the wrecked pirate ship."},
        {8, {present("CavePirateJunk")}, "Go to the pirate ship in the cave: there is an item to pick up."},
        {9, {}, "No Hint at this time"},
    }});

    // Row 1 repeats the test from row 2 of milestone 19, so the chain moves on by the same event
    // whichever way it got here. No row tests the room, so the advice is the same everywhere.
    c.step({21, "LightCannonHints", {
        {1, {eq("CavePirateCannon", "K2SO", "PickedUp")}, go(22)},
        {2, {}, "Light the cannon's fuse with the small torch from the pirate ship's deck."},
    }});

    const Test jug = eq("CavePirateDitch", "Jug", "PickedUp");
    // Either record will do: the mixture made in InvenPuzzle, or dust already applied to the
    // hatch. The second keeps the cleaning hints going for a player who has put the dust on the
    // hatch without mixing the jug first.
    const Test acid = any({eq("InvenPuzzle", "causticJug", "yes"), eq("RavineFreighterHatch", "Dust", "Applied")});
    const Test inven = present("InvenPuzzle");
    // Rows 2 to 5 widen from the hatch to the deck, the freighter's rooms and then anywhere. With
    // the jug PickedUp but acid false, a player standing at the hatch fails all four and gets row
    // 6, which asks for the mixture. Row 8 spells out its rooms because they differ from
    // kShipDecks: CavePirateJunk is in and CavePirateCannon is out, so a player at the cannon
    // falls through to row 9.
    c.step({22, "FreighterHatchHints", {
        {1, {eq("RavineFreighterHatch", "Hatch", "Unlocked")}, go(23)},
        {2, {jug, inven, acid, room({"RavineFreighterHatch"})}, "Clean the hatch with the acid mixture of powder and vinegar."},
        {3, {jug, inven, acid, room({"RavineFreighterDeck", "RavineFreighter"})}, "Look around the deck: something can be done."},
        {4, {jug, inven, acid,
             room({"FreighterInterior", "FreighterTable", "FreighterLocker", "FreighterUpper", "FreighterSafe", "FreighterWheel"})},
         "Inspect the hatch on the outside deck."},
        {5, {jug, inven, acid}, "Go back to the freighter: there is something to do there."},
        {6, {jug}, "Combine the powder from the cannon's shot with the jug of vinegar from beside the pirate ship."},
        {7, {present("CavePirateDitch"), room(kPirateCave)}, "An item around here can be picked up."},
        {8, {present("CavePirateDitch"), room({"CavePirateTopDeck", "CavePirateDeck", "CavePirateJunk", "CavePirateBirdCage"})},
         "Look around the water by the ship."},
        {9, {present("CavePirateDitch")}, "An item in the cave of the pirate ship has not been picked up."},
        {10, {}, "No Hint at This Time"},
    }});

    const Test torchTaken = eq("SubmarineTorpedos", "Blowtorch", "PickedUp"), door = set("SubmarineTorpedos", "DoorLeft");
    // FreighterOil is not listed because it lies at the top of the ladder: row 2 answers there
    // once the ladder is Attached, and these rooms get the advice to climb or to place it.
    const std::vector<std::string> lower = {"FreighterLower", "FreighterWall"};
    const std::vector<std::string> subLower = {"SubmarineLowerLevel", "SubmarineTorpedos", "SubmarinePowerMain"};
    // Rows 3, 4 and 6 share the same rooms and are told apart by what comes before the room test:
    // ladder Attached, then FreighterLower present, then neither. Rows 5 and 7 make the same split
    // for a player elsewhere, and row 7 is the one that says to bring the ladder. Example:
    // blowtorch taken, FreighterLower not present, player in FreighterWall gives row 6. Rows 8 and
    // 9 mean the bay is open but the blowtorch is still inside, and row 10 that the bay has not
    // been opened.
    c.step({23, "BlowTorchHints", {
        {1, {eq("FreighterOil", "BlowTorchLit", "Yes")}, go(24)},
        {2, {door, torchTaken, eq("FreighterLower", "Ladder", "Attached"), room({"FreighterOil"})},
         "Take the cap off the gasoline barrel and fill the blowtorch."},
        {3, {door, torchTaken, eq("FreighterLower", "Ladder", "Attached"), room(lower)}, "Climb the ladder for a better look at the barrels."},
        {4, {door, torchTaken, present("FreighterLower"), room(lower)}, "Use the ladder to reach the oil barrels."},
        {5, {door, torchTaken, present("FreighterLower")}, "Go to the freighter's lower level: something can be done there."},
        {6, {door, torchTaken, room(lower)}, "Use the ladder to reach the oil barrels hanging from the ceiling."},
        {7, {door, torchTaken}, "Go down the hatch to the freighter's lower level, and take the ladder along."},
        {8, {door, room(subLower)}, "An item in here can be picked up."},
        {9, {door}, "An item in the submarine can be picked up."},
        {10, {room(subLower)}, "Look inside the torpedo bays."},
        {11, {}, "There is more to find in the submarine."},
    }});

    // FreighterWall appears in rows 2 and 4; row 2 must come first so that the advice changes from
    // cutting to pushing once the blowtorch is Used. Row 5 speaks of having a blowtorch without
    // testing for it, relying on milestone 23, which hands over only when BlowTorchLit is Yes.
    c.step({24, "FreighterWallHints", {
        {1, {eq("FreighterWall", "Door", "open")}, go(25)},
        {2, {eq("FreighterWall", "BlowTorch", "Used"), room({"FreighterWall", "FreighterLower", "FreighterOil"})},
         "Push on the wall where the blowtorch cut it."},
        {3, {eq("FreighterWall", "BlowTorch", "Used")}, "Go back to the freighter's lower level: there is something to do."},
        {4, {room({"FreighterWall"})}, "The blowtorch can cut through metal."},
        {5, {room({"FreighterLower", "FreighterOil"})}, "Look at the wall where the light shines through, now that you have a blowtorch."},
        {6, {}, "Go back to the freighter's lower level: there is something to do."},
    }});

    const Test screwdriver = eq("HeroBoatSteering", "Screwdriver", "PickedUp");
    // Row 1 wants the screwdriver as well as the unlocked panel, so the panel alone does not
    // finish the milestone. Rows 4 and 5 differ just in whether SubmarineConsole is present: the
    // hint mentions a repair if it is, and stays vaguer if not.
    c.step({25, "SubConsoleHint", {
        {1, {screwdriver, eq("SubmarineConsole", "PanelUnlocked", "yes")}, go(26)},
        {2, {screwdriver, room({"SubmarineConsole"})}, "Open the console with a tool."},
        {3, {screwdriver, room({"SubmarineInterior", "SubmarineLowerLevel", "SubmarinePowerMain", "SubmarineTorpedos"})},
         "There is a place near here to use the screwdriver."},
        {4, {screwdriver, present("SubmarineConsole")}, "Something inside the submarine can be repaired."},
        {5, {screwdriver}, "Something can be done inside the submarine."},
        {6, {room({"HeroBoat", "HeroBoatSteering", "HeroBoatVista"})}, "There is an item to pick up here."},
        {7, {}, "Go to the wrecked yacht near the Moai: an item there is still to be picked up."},
    }});

    const Test labSeen = eq("Lab", "SeenIt", "Yes"), iron = eq("LabDeskDetail", "Solder", "PickedUp");
    // SubmarineWirePuzzle is kept out of this list because row 2 gives that room its own, more
    // exact hint.
    const std::vector<std::string> subRooms = {"SubmarineInterior", "SubmarineConsole", "SubmarineLowerLevel", "SubmarinePowerMain",
                                               "SubmarineTorpedos"};
    // All four colours must be Attached to move on. With blue, green and red done and yellow
    // missing, row 1 fails and row 2 keeps asking for the repair. Whether the wires are in the
    // right order is left to milestone 27. Rows 2 to 4 need both the visit to the lab and the
    // iron; a player who has not seen the lab gets row 7 in any room.
    c.step({26, "SubmarineWiresHints", {
        {1, {eq("SubmarineWirePuzzle", "solder_blue", "Attached"), eq("SubmarineWirePuzzle", "solder_green", "Attached"),
             eq("SubmarineWirePuzzle", "solder_red", "Attached"), eq("SubmarineWirePuzzle", "solder_yellow", "Attached")},
         go(27)},
        {2, {labSeen, iron, room({"SubmarineWirePuzzle"})}, "Repair the broken wires with the soldering iron."},
        {3, {labSeen, iron, room(subRooms)}, "There is a place here to use the soldering iron."},
        {4, {labSeen, iron}, "Something inside the submarine can be repaired."},
        {5, {labSeen, room({"Lab", "LabEquipment", "LabMicroscope", "LabComputer", "LabMachine", "LabDesk", "LabDeskDetail", "LabPrinter"})},
         "Keep looking around the field laboratory: there are items to find."},
        {6, {labSeen}, "Look around inside the field laboratory."},
        {7, {}, "Explore the new area: there is much to discover, and useful items to find."},
    }});

    // Soldering the wires does not set this result: Solved is a key of its own beside the four
    // solder keys. That is why the repair and the ordering are two milestones.
    c.step({27, "ConsoleWiresHintSolve", {
        {1, {eq("SubmarineWirePuzzle", "Solved", "Yes")}, go(28)},
        {2, {room({"SubmarineWirePuzzle"})}, "Try other orders of the four wires hanging from the top."},
        {3, {}, "Fix the wiring of the submarine's navigation console: it can be solved."},
    }});

    const Test screens = eq("SubmarineConsole", "ScreensOn", "yes");
    const std::vector<std::string> below = {"SubmarineLowerLevel", "SubmarinePowerMain", "SubmarineTorpedos"};
    // ScreensOn divides the table: rows 2 to 4 point to the door, rows 5 to 7 to the switch that
    // brings the power back. The console and the interior each get a row of their own, since the
    // switch is at one and the door at the other.
    c.step({28, "SubmarineDoorHint", {
        {1, {set("SubmarineInterior", "Door")}, go(29)},
        {2, {screens, room({"SubmarineInterior"})}, "Open the door."},
        {3, {screens, room({"SubmarineConsole", "SubmarineLowerLevel", "SubmarinePowerMain", "SubmarineTorpedos"})},
         "Full power is back: try the door."},
        {4, {screens}, "There is another area to discover inside the submarine."},
        {5, {room({"SubmarineConsole"})}, "Flip the switch."},
        {6, {room({"SubmarineInterior", "SubmarineLowerLevel", "SubmarinePowerMain", "SubmarineTorpedos"})},
         "Something can be done here to restore full power."},
        {7, {}, "Look around the submarine: something can be done."},
    }});

    const Test wrench = eq("SubmarineTorpedos", "Wrench", "PickedUp"), buoy = present("CoastBuoy");
    // Rows 5 to 7 do not test that the wrench is missing. They depend on row 4, which answers for
    // a carried wrench in any remaining room. With the wrench PickedUp and the player in
    // SubmarineTorpedos, rows 2 and 3 fail on the room and row 4 sends the player to the forest,
    // so row 5 does not point at an empty floor. Row 8 is reached when the buoy test fails, even
    // with the wrench in hand.
    c.step({29, "WrenchHints", {
        {1, {eq("CoastBuoy", "SolarPanels", "PickedUp")}, go(30)},
        {2, {buoy, wrench, room({"CoastBuoy"})}, "Take the solar panels off the buoy with the wrench."},
        {3, {buoy, wrench, room({"CoastJungle"})}, "Look closer at the buoy."},
        {4, {buoy, wrench}, "There is something to do in the forest near the lifeboat."},
        {5, {buoy, present("SubmarineTorpedos"), room({"SubmarineTorpedos"})}, "There is a wrench on the floor straight ahead."},
        {6, {buoy, present("SubmarineTorpedos"),
             room({"SubmarineInterior", "SubmarineLowerLevel", "SubmarinePowerMain", "SubmarineConsole", "SubmarineSonar", "SubmarineCaptains",
                   "SubmarineCaptainsBed", "SubmarineCaptainsTable", "SubmarineCaptainsComputer"})},
         "There is an item nearby to pick up."},
        {7, {buoy, present("SubmarineTorpedos")}, "Search the submarine: there are items still to pick up."},
        {8, {}, "No Hint at this time"},
    }});

    const Test cutters = eq("SubmarineCaptainsBed", "WireCutters", "PickedUp");
    // Same buoy, other key: milestone 29 ends on SolarPanels and this one on Wires, so the two
    // items may be taken in either order without confusing the chain. Rows 5 and 6 have no room in
    // common and are reached just while the cutters are missing.
    c.step({30, "WireCuttersHint", {
        {1, {eq("CoastBuoy", "Wires", "PickedUp")}, go(31)},
        {2, {cutters, room({"CoastBuoy"})}, "Cut the wires off the buoy."},
        {3, {cutters, room({"CoastJungle"})}, "Look closer at the buoy."},
        {4, {cutters}, "Something can be done to the weather buoy."},
        {5, {room({"SubmarineCaptains", "SubmarineCaptainsBed", "SubmarineCaptainsTable", "SubmarineCaptainsComputer"})},
         "A good place to look for items."},
        {6, {room({"SubmarineInterior", "SubmarineLowerLevel", "SubmarinePowerMain", "SubmarineConsole", "SubmarineSonar"})},
         "There is an item in a room nearby."},
        {7, {}, "There are items to discover: keep searching."},
    }});

    const Test potatoes = eq("JungleVikingTV", "Potatoes", "Attached");
    // The battery can be made in two ways, by wiring the potatoes in InvenPuzzle or by attaching
    // potatoes and wires to the TV one after the other. Row 2 sends the first way to
    // JunkPotatoText01, and rows 3 to 6 guide the second when the potatoes are on the TV but the
    // wires are not. Row 7 covers a player who has done neither. The handover goes to milestone
    // 32, which addHints32to46 adds, so the same chain needs that call too.
    c.step({31, "JunkPotatoHint", {
        {1, {potatoes, eq("JungleVikingTV", "Wires", "Attached")}, go(32)},
        {2, {eq("InvenPuzzle", "PotatoesWired", "yes")}, as("JunkPotatoText01")},
        {3, {present("InvenPuzzle"), potatoes, room({"JungleVikingTV"})}, "Connect the potatoes to the TV with the wires from the buoy."},
        {4, {present("InvenPuzzle"), potatoes, room(kVikingDeck)}, "Look closer at the TV: another item can be added."},
        {5, {present("InvenPuzzle"), potatoes, room(kVikingOutside)}, "Something can be done on the Viking longboat: climb aboard."},
        {6, {present("InvenPuzzle"), potatoes}, "Search the jungle for a place to use the electrical wires."},
        {7, {}, as("JunkPotatoText02")},
    }});
    // A helper carries the number of its milestone but is reached through its name, so this string
    // must match the one in row 2 above. It has no go row: deciding that the milestone is done
    // stays with the step.
    c.helper({31, "JunkPotatoText01", {
        {1, {room({"JungleVikingTV"})}, "Connect the potato battery to the TV."},
        {2, {room(kVikingDeck)}, "Look closer at the TV: an item can be added."},
        {3, {room(kVikingOutside)}, "Something can be done on the Viking longboat: climb aboard."},
        {4, {}, "Search the jungle for a place to use the potato battery."},
    }});
    // Row 1 comes first and tests no room, so a player who already has the potatoes is told what
    // they are for instead of being sent to look for them. The other rows widen from the room with
    // the potatoes to the whole jungle.
    c.helper({31, "JunkPotatoText02", {
        {1, {eq("JunkInterior", "Potatoes", "PickedUp")}, "Potatoes with a few wires attached make a crude battery."},
        {2, {room({"JunkInterior"})}, "There is something to pick up in here."},
        {3, {room({"JunkPuzzle", "JunkDeck", "JunkTopDeck"})}, "A good place to look for items."},
        {4, {room({"JungleJunk"})}, "There is more to find on this ship."},
        {5, {}, "There is more to find in the jungle and its stranded vessels."},
    }});
}

}  // namespace vellorin::hints
