// The hint chain, milestones 77 to 90: the second half of the laboratory (the petrified wood on the
// printer, the ground mixture, the printed green crystal), the crashed craft (its door, console,
// control system and oven), the green chamber's tree and the blue crystal, the shell spiral, the white
// crystal and full light, and the final hint.
#include "screens/hints/HintTables.hpp"
#include "screens/ingamescreens/chambers/ChambersShared.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"

namespace vellorin::hints {

using namespace build;
using rooms::kChambers;
using rooms::labBut;

namespace {
// RavineDig is left out because the tables using this list answer it in a row above, where the
// text can name the item.
const std::vector<std::string> kRavineNearDig = {"RavineSpaceShip", "RavineSpaceShipDoor", "JungleHouses"};
// Shared by the pestle's and the gourd's hints, as both items are taken at RavineCanoe.
const std::vector<std::string> kByTheCanoe = {"RavineCanyon", "RavineFreighter", "CoastJungle"};
// The craft's rooms without SpaceShipPuzzle, which milestones 83 and 84 answer first in a row
// about the puzzle itself. Milestone 85 needs another grouping and builds its own list.
const std::vector<std::string> kCraft = {"SpaceShipConsole", "SpaceShipInterior", "SpaceShipOven"};
// The chamber rooms but the green wing's, and the prism room.
const std::vector<std::string> kOutsideGreen = rooms::but(kChambers, {"ChamberGreen", "ChamberGreenTree"}, {"ChamberPrism"});
}  // namespace

// Continues the chain from the go(77) that ends addHints62to76 and is read the same way: top down,
// first matching row. Steps 77 to 89 each have one row that passes to the next number, and 90 has
// none, so the chain ends there. That row is usually first; 78 and 89 put another test above it,
// and those tests can hold the player back.
void addHints77to90(Chain& c) {
    const Test box = eq("MountainDigSupply", "LidUnlocked", "Yes"), marble = eq("MountainDigSupply", "Marble", "PickedUp");
    // The box must be open before its content can be taken, so the rows test box and marble, then
    // box alone, then neither. Row 8 takes every room left while the box is open; from row 9 on it
    // is still locked. RavineDig has its own row because it is the other dig site.
    c.step({77, "MarbleHint", {
        {1, {eq("LabPrinter", "Stone", "Attached")}, go(78)},
        {2, {absent("MountainDigSupply")}, "No hint at this time."},
        {3, {box, marble, room({"LabPrinter"})}, "Set the five-sided petrified wood on a surface of the printer."},
        {4, {box, marble, room(labBut({"LabPrinter"}))}, "There is something to do at the 3D printer in here."},
        {5, {box, marble}, "There is something to do in the laboratory."},
        {6, {box, room({"MountainDigSupply"})}, "Take the object in the wooden box."},
        {7, {box, room({"MountainDigExcavate", "MountainDig"})}, "There is an item to take here."},
        {8, {box}, "There is an item to take at the dig site on the mountain."},
        {9, {room({"MountainDigSupply"})}, "Open the box with the hammer."},
        {10, {room({"MountainDigExcavate", "MountainDig"})}, "Look closer at the small wooden box."},
        {11, {room({"RavineDig"})}, "Search the other dig site, higher up the slope."},
        {12, {}, "There is something to do at the dig sites."},
    }});

    // The bowl's content is a single string with the ingredients in a fixed order, and this test
    // accepts only that one value. A bowl with just two of the three, or the same three written in
    // another order, doesn't count as full.
    const Test full = eq("LabDeskDetail", "BowlState", "water_flower_mushroom"), pestle = eq("RavineCanoe", "Motor", "PickedUp");
    // Row 3 must stay above the ingredient rows: a mixed bowl is no longer "full", so with
    // everything gathered row 13 would tell the player to add the items again. Rows 9 to 11 report
    // one lack at a time, so someone without flower and gourd hears about the flower first. Row 12
    // needs all three water places unrecorded. If CliffCave is recorded and no gourd is filled,
    // rows 12 and 13 fail and row 14 sends the player for water.
    c.step({78, "AddMushroomHint", {
        {1, {absent("LabDeskDetail")}, "No hint at this time."},
        {2, {eq("LabDeskDetail", "Mortar", "PickedUp")}, go(79)},
        {3, {eq("LabDeskDetail", "BowlState", "mixed")}, "Take the bowl on the laboratory's table."},
        {4, {full, pestle, room({"LabDeskDetail"})}, "Grind what is in the bowl with the pestle."},
        {5, {full, pestle, room({"LabDesk"})}, "Look closer at the bowl on the table."},
        {6, {full, pestle, room({"Lab", "LabMachine", "LabPrinter", "LabMicroscope", "LabEquipment", "LabComputer"})},
         "There is something to do in this room."},
        {7, {full, pestle}, "There is something to do in the laboratory."},
        {8, {full}, as("AddMushroomText01")},
        {9, {ne("Jungle", "Flower", "PickedUp")}, as("AddMushroomText02")},
        {10, {ne("JungleStump", "Mushroom", "PickedUp")}, as("AddMushroomText03")},
        {11, {ne("RavineCanoe", "Gourd", "PickedUp")}, as("AddMushroomText05")},
        {12, {absent("CliffCave"), absent("Cave"), absent("CliffMonsterCave")}, "No hint at this time."},
        {13, {any({eq("CliffCave", "Gourd", "Filled"), eq("Cave", "Gourd", "Filled"), eq("CliffMonsterCave", "Gourd", "Filled")})},
         as("AddMushroomText04")},
        {14, {}, "Find fresh water somewhere on the island for the hollow gourd."},
    }});
    // Reached with a full bowl and no pestle. The pestle is not asked for before that, so its
    // absence doesn't hold up the hints about the ingredients.
    c.helper({78, "AddMushroomText01", {
        {1, {room({"RavineCanoe"})}, "Take the pestle by the canoe."},
        {2, {room(kByTheCanoe)}, "There is an item to take around here."},
        {3, {}, "There are other items to take on the island."},
    }});
    c.helper({78, "AddMushroomText05", {
        {1, {room({"RavineCanoe"})}, "Take the dried gourd by the canoe."},
        {2, {room(kByTheCanoe)}, "There is an item to take around here."},
        {3, {}, "There are other items to take on the island."},
    }});
    c.helper({78, "AddMushroomText02", {
        {1, {room({"Jungle"})}, "Pick one of the purple flowers."},
        {2, {room({"JungleDeep", "JungleSubmarine"})}, "There is a natural item around here."},
        {3, {}, "There are natural items to find in the jungle and the forest."},
    }});
    c.helper({78, "AddMushroomText03", {
        {1, {room({"JungleStump"})}, "Got fungi?"},
        {2, {room({"JungleStumpPuzzle", "JungleEdge", "JungleHole", "RavineFreighter"})}, "There is a natural item around here."},
        {3, {}, "There are natural items to find in the jungle and the forest."},
    }});
    // Flower, mushroom and filled gourd are all gathered, but the bowl doesn't hold the three
    // together yet. That includes a bowl with one or two of them already in it.
    c.helper({78, "AddMushroomText04", {
        {1, {room({"LabDeskDetail"})}, "Add the different items to the bowl on the table."},
        {2, {room({"LabDesk"})}, "Look closer at the bowl on the table."},
        {3, {room({"Lab", "LabMachine", "LabPrinter", "LabMicroscope", "LabEquipment", "LabComputer"})}, "There is something to do in this room."},
        {4, {}, "There is something to do in the laboratory."},
    }});

    // The chain gets here once the bowl has been taken from LabDeskDetail, so the rows need only
    // lead to the printer and don't test for the mush.
    c.step({79, "PourGooHint", {
        {1, {eq("LabPrinter", "Goo", "Attached")}, go(80)},
        {2, {room({"LabPrinter"})}, "Pour the pink mush into the glass bowl."},
        {3, {room(labBut({"LabPrinter"}))}, "There is something to do at the 3D printer in here."},
        {4, {}, "There is something to do in the laboratory."},
    }});

    // The printed state is kept by LabEquipment, while the crystal is taken from LabPrinter. The
    // step below reads both rooms for one object.
    const Test printed = eq("LabEquipment", "Crystal", "Printed");
    // Row 4 closes the printed case for every room, so rows 5 to 8 mean that the print has not
    // been made. LabMachine and LabEquipment get different texts there, and row 7 leaves both out.
    c.step({80, "PrintHint", {
        {1, {eq("LabPrinter", "Crystal", "PickedUp")}, go(81)},
        {2, {printed, room({"LabPrinter", "LabEquipment"})}, "Take the green crystal."},
        {3, {printed, room(labBut({"LabPrinter", "LabEquipment"}))}, "There is something to take on the printer."},
        {4, {printed}, "There is something to take in the laboratory."},
        {5, {room({"LabMachine"})}, "Now is the time to print."},
        {6, {room({"LabEquipment"})}, "Use the corner machine's interface."},
        {7, {room(labBut({"LabMachine", "LabEquipment"}))}, "There is something to do at the corner machine."},
        {8, {}, "There is something to do in the laboratory."},
    }});

    c.step({81, "OpenSpaceDoorHint", {
        {1, {eq("SpaceShipDoorPuzzle", "Solved", "Yes")}, go(82)},
        {2, {}, as("SpaceDoorMaster")},
    }});
    // Hand goes from unopened through Opened to PickedUp in one entry, so this test holds just
    // between clearing the bones and taking them.
    const Test hand = eq("RavineDig", "Hand", "Opened");
    // Walks through the door's needs in order: device, hand, rock face message, TV pattern, hand
    // on the door, then the puzzle. Row 5 asks whether the hand is not PickedUp, which is also
    // true while it is Opened; rows 2 to 4 have to come first, or a player with the bones already
    // cleared would be told to clear them. Rows 9 to 11 are reached only when every clue has been
    // gathered and the hand is attached.
    c.helper({81, "SpaceDoorMaster", {
        {1, {ne("RavineDig", "Tricorder", "PickedUp")}, as("SpaceDoorPart01")},
        {2, {hand, room({"RavineDig"})}, "Take the hand now."},
        {3, {hand, room(kRavineNearDig)}, "There is an item to take around here."},
        {4, {hand}, "There is something to take in the ravine."},
        {5, {ne("RavineDig", "Hand", "PickedUp")}, as("SpaceDoorPart03")},
        {6, {ne("RavineRockFace", "MessageOpen", "Yes")}, as("SpaceDoorPart02")},
        {7, {notSet("JungleVikingTVStatic", "currentPage")}, as("SpaceDoorPart04")},
        {8, {ne("SpaceShipDoorPuzzle", "HandAttached", "Yes")}, as("SpaceDoorPart05")},
        {9, {room({"SpaceShipDoorPuzzle"})}, "This panel's symbols match those on the Viking ship's TV, in another order."},
        {10, {room({"RavineRockFace"})}, "These symbols also show on the longboat's TV."},
        {11, {}, "Compare the rock face's symbols with the TV's pattern for the door's puzzle."},
    }});
    c.helper({81, "SpaceDoorPart01", {
        {1, {room({"RavineDig"})}, "Take the device buried in the sand."},
        {2, {room(kRavineNearDig)}, "There is an item to take around here."},
        {3, {}, "There is a useful item in the ravine."},
    }});
    // Only the uncleared hand comes here, because the cleared one is answered by rows 2 to 4 of
    // SpaceDoorMaster. Its room list adds JungleRavine to the rooms of kRavineNearDig.
    c.helper({81, "SpaceDoorPart03", {
        {1, {room({"RavineDig"})}, "Clear the sediment off the hand bones with the trowel."},
        {2, {room({"RavineSpaceShip", "RavineSpaceShipDoor", "JungleHouses", "JungleRavine"})}, "There is an item to take around here."},
        {3, {}, "There is something to take in the ravine."},
    }});
    // Row 1 can rely on the player having the device, since SpaceDoorMaster asks for it in its
    // first row.
    c.helper({81, "SpaceDoorPart02", {
        {1, {room({"RavineRockFace"})}, "Use the futuristic device on the symbol."},
        {2, {room({"RavineSpaceShip", "RavineSpaceShipDoor", "SpaceShipPuzzle", "RavineDig", "RavinePlane", "JungleRavine", "JungleHouses"})},
         "There is a strange marking around here to analyse."},
        {3, {}, "Look for clues to the spacecraft's door."},
    }});
    // Used until JungleVikingTVStatic has a currentPage. The room list covers the longboat's rooms
    // and JungleDeep; elsewhere the hint gives no direction.
    c.helper({81, "SpaceDoorPart04", {
        {1, {room({"JungleViking", "JungleVikingDeck", "JungleVikingTrunk", "JungleVikingHead", "JungleVikingTV", "JungleDeep"})},
         "There are clues and information here."},
        {2, {}, "There are clues to find on the island."},
    }});
    c.helper({81, "SpaceDoorPart05", {
        {1, {room({"SpaceShipDoorPuzzle"})}, "Use the hand bones from the dig on the door."},
        {2, {room({"RavineSpaceShip", "RavineSpaceShipDoor", "JungleRavine"})}, "Look closer at the spacecraft."},
        {3, {}, "There is somewhere to use the hand bones from the dig."},
    }});

    // Rows 5 and 7 have no subject of their own: the milestone's general hint.
    const char* const consoleGeneral = "The device buried at the dig in the ravine belongs in the spacecraft's console.";
    // The device is tested again because milestone 81 ends on the solved door alone. A player
    // without it still reaches this step and gets rows 5 to 7.
    const Test device = eq("RavineDig", "Tricorder", "PickedUp");
    c.step({82, "SpaceShipConsolHint", {
        {1, {eq("SpaceShipConsole", "Tricorder", "Attached")}, go(83)},
        {2, {device, room({"SpaceShipConsole"})}, "The console's hole matches the futuristic sensor device in size."},
        {3, {device, room({"SpaceShipInterior", "SpaceShipOven"})}, "There is somewhere to use the futuristic device from the dig."},
        {4, {device}, "There is something to do aboard the spaceship."},
        {5, {room({"SpaceShipConsole"})}, consoleGeneral},
        {6, {room({"RavineSpaceShip", "RavineSpaceShipDoor", "JungleRavine"})}, "Look closer at the spacecraft."},
        {7, {}, consoleGeneral},
    }});

    // Row 2's text is put together from kDialsGoal, which must read as the end of the sentence and
    // carry no full stop of its own. The std::string around the first piece is what lets + join it
    // to the rest.
    c.step({83, "SpaceShipPuzzleHint", {
        {1, {eq("SpaceShipPuzzle", "Solved", "Yes")}, go(84)},
        {2, {room({"SpaceShipPuzzle"})}, std::string("Turn the dials ") + kDialsGoal + "."},
        {3, {room(kCraft)}, "Unlock the ship's control system."},
        {4, {}, "There is something to do inside the spaceship."},
    }});

    // Works on the same room as milestone 83 but on another flag: Solved belongs to the dials and
    // Unlocked to the buttons that follow. Setting one doesn't finish the other's step.
    c.step({84, "SpaceShipOvenOnHint", {
        {1, {eq("SpaceShipPuzzle", "Unlocked", "Yes")}, go(85)},
        {2, {room({"SpaceShipPuzzle"})}, "Press the buttons, and avoid the anti-matter containment protocols."},
        {3, {room(kCraft)}, "There is more to do in the ship's control system."},
        {4, {}, "There is something to do aboard the spaceship."},
    }});

    // The bar's entry in the oven changes from Attached to Processed, so barIn no longer holds
    // once the metal is transformed.
    const Test iridium = eq("CavePirateChest", "Iridium", "PickedUp"), barIn = eq("SpaceShipOven", "Bar", "Attached");
    const std::vector<std::string> craftFront = {"SpaceShipConsole", "SpaceShipInterior", "SpaceShipPuzzle"};
    // Row 5 must stand before row 6. With the bar Processed, rows 2 to 4 fail, and without row 5 a
    // player at the oven would be told to put the bar in again. Row 8 ends the cases with iridium,
    // so rows 9 to 11 look for the bar around the pirate ship.
    c.step({85, "UseSpaceShipOvenHint", {
        {1, {eq("SpaceShipOven", "Plasma", "PickedUp")}, go(86)},
        {2, {iridium, barIn, room({"SpaceShipOven"})}, "Work the machine's controls and shut its door to start it."},
        {3, {iridium, barIn, room(craftFront)}, "Look closer at the device at the rear of the craft."},
        {4, {iridium, barIn}, "There is something to do aboard the spaceship."},
        {5, {iridium, eq("SpaceShipOven", "Bar", "Processed")}, "Take the transformed metal out of the spaceship's machine."},
        {6, {iridium, room({"SpaceShipOven"})}, "Put the iridium bar into this machine."},
        {7, {iridium, room(craftFront)}, "Look closer at the device at the rear of the craft."},
        {8, {iridium}, "There is something to do aboard the spaceship."},
        {9, {room({"CavePirateChest"})}, "Take the shiny bar inside the chest."},
        {10, {room({"CavePirateEnclave", "CavePirateBarrels", "CavePirate", "CavePirateDitch"})}, "There is something to take in this area."},
        {11, {}, "An item is still to be taken in the cave around the pirate ship."},
    }});

    // Row 2 settles that the green crystal is in its hole before row 4 reads the mirror, since
    // lit() knows only the position. Row 3 stands above the light test, so once the blue crystal
    // is showing the hint to take it doesn't depend on where the mirror points.
    c.step({86, "GreenChamberHint", {
        {1, {eq("ChamberGreen", "Crystal", "PickedUp")}, go(87)},
        {2, {ne("ChamberPrism", "Green", "Attached")}, as("ChamberGreenText01")},
        {3, {eq("ChamberGreen", "Blue", "Showing")}, "Take the blue crystal on the green chamber's wall."},
        {4, {lit(Colour::Green)}, as("ChamberGreenText02")},
        {5, {room({"ChamberPrism"})}, "Try the mirror's positions until a beam hits the green crystal."},
        {6, {room(kChambers)}, "There is something to do at the central pedestal of the chamber."},
        {7, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});
    c.helper({86, "ChamberGreenText01", {
        {1, {room({"ChamberPrism"})}, "Set the green crystal into a hole in the rock."},
        {2, {room(kChambers)}, "There is something amazing to do at the central pedestal of the chamber."},
        {3, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});
    const Test plasma = eq("ChamberGreenTree", "Plasma", "Attached"), tree = eq("ChamberGreenTree", "Solved", "Yes");
    // Reached with green lit and the blue crystal not showing. Rows 1 to 4 need the metal placed
    // and the tree solved. Row 5 then takes the metal placed with the tree unsolved, and gives no
    // hint in any room. Rows 6 to 9 follow only while the metal has not been placed.
    c.helper({86, "ChamberGreenText02", {
        {1, {plasma, tree, room({"ChamberGreen"})}, "Take the blue crystal out of the wall."},
        {2, {plasma, tree, room({"ChamberGreenTree"})}, "There is something in this chamber to take."},
        {3, {plasma, tree, room(kOutsideGreen)}, "There is something to do in the chamber with the tree etching."},
        {4, {plasma, tree}, "There is something to do in the geometric chamber inside the mountain."},
        {5, {plasma}, "No hint at this time."},
        {6, {room({"ChamberGreenTree"})}, "Place the animated metal on the stone."},
        {7, {room({"ChamberGreen"})}, "Look closer at the large dodecahedron rising from the floor."},
        {8, {room(kOutsideGreen)}, "There is something in the green wing with the tree etching."},
        {9, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});

    const Test shell = eq("CoastSkeleton", "Shell", "PickedUp");
    // Row 4 spells out its chamber rooms because the blue wing must stay out of it: ChamberBlue
    // and ChamberBlueNautilus have closer hints in rows 2 and 3. Row 5 ends the cases with the
    // shell in hand.
    c.step({87, "NautilusAttachHint", {
        {1, {eq("ChamberBlueNautilus", "Shell", "Attached")}, go(88)},
        {2, {shell, room({"ChamberBlueNautilus"})}, "The grooves here look like a shell."},
        {3, {shell, room({"ChamberBlue"})}, "Look closer at the centre of this chamber's spiral."},
        {4, {shell, room({"Chamber", "ChamberPrism", "ChamberGreen", "ChamberGreenTree", "ChamberRed", "ChamberRedSkulls", "ChamberRedTriangle"})},
         "There is something to do in the topmost chamber of the cavern."},
        {5, {shell}, "There is something to do in the geometric chamber inside the mountain."},
        {6, {room({"CoastSkeleton"})}, "Take the nautilus shell."},
        {7, {room({"CoastCaveExterior", "CoastCave", "CoastCaveBox", "CoastMoai", "CoastMoaiEyes", "CoastCorner"})}, "There is an item to take nearby."},
        {8, {}, "There is another item still to find."},
    }});

    // Both tests in row 2 are needed, as the mirror can stand at a blue position while the hole is
    // still empty. Crystal in and lit leads to the spiral, crystal in but unlit to the mirror, and
    // no crystal in place to setting it.
    c.step({88, "ChamberBlueHint", {
        {1, {eq("ChamberBlueNautilus", "Solved", "Yes")}, go(89)},
        {2, {eq("ChamberPrism", "Blue", "Attached"), lit(Colour::Blue)}, as("ChamberBlueText03")},
        {3, {eq("ChamberPrism", "Blue", "Attached")}, as("ChamberBlueText02")},
        {4, {}, as("ChamberBlueText01")},
    }});
    // The pattern was seen at the microscope, so LabMicroscope has a row that describes it to a
    // player who went back to look. Any other room gets the general direction.
    c.helper({88, "ChamberBlueText03", {
        {1, {room({"ChamberBlueNautilus"})}, "A similar pattern came up during the laboratory's research."},
        {2, {room({"LabMicroscope"})}, "The molecules here form a spiral of many colours."},
        {3, {}, "Work on the spiral form in the blue chamber."},
    }});
    c.helper({88, "ChamberBlueText02", {
        {1, {room({"ChamberPrism"})}, "Turn the mirror so that the blue crystal is lit."},
        {2, {room(kChambers)}, "There is something to do at the central pedestal of the chamber."},
        {3, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});
    c.helper({88, "ChamberBlueText01", {
        {1, {room({"ChamberPrism"})}, "Set the blue crystal into a hole in the rock."},
        {2, {room(kChambers)}, "There is something to do at the central pedestal of the chamber."},
        {3, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});

    const Test white = eq("ChamberPrism", "White", "Attached");
    // Row 1 tests that the crystal is not yet taken, so the rows below can assume it was. Row 2
    // needs the mirror at the one full light position at that moment: turn it away and rows 3 to 5
    // answer again instead of the final hint. Rows 6 to 8 are for the crystal taken but not yet
    // set.
    c.step({89, "WhiteCrystalHint", {
        {1, {ne("ChamberBlue", "Crystal", "PickedUp")}, "Take the white crystal in the topmost chamber."},
        {2, {white, num("ChamberPrism", "MirrorPos", {kFullLightPosition})}, go(90)},
        {3, {white, room({"ChamberPrism"})}, "Turn the mirror so that all the crystals are lit."},
        {4, {white, room(kChambers)}, "There is something to do at the central pedestal of the chamber."},
        {5, {white}, "There is something to do in the geometric chamber inside the mountain."},
        {6, {room({"ChamberPrism"})}, "Set the white crystal into the last free hole in the rock."},
        {7, {room(kChambers)}, "Climb up to the pedestal in the middle of the great chamber."},
        {8, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});

    // A single row without tests, so it answers in any room and any state, and with no go() it
    // ends the chain.
    c.step({90, "FinalHint", {
        {1, {}, "The portal..."},
    }});
}

}  // namespace vellorin::hints
