// The hint chain, milestones 62 to 76: the ravine hut's roof (tar, then the solar panels that power the
// laboratory), the temple's number triangle, the prism's mirror and red crystal, the three skulls and
// the red chamber's niches, the slide of slime, and the first half of the laboratory (microscope,
// satellite dish, floppy disk, hose).
#include "screens/hints/HintTables.hpp"
#include "screens/ingamescreens/chambers/ChambersShared.hpp"

namespace vellorin::hints {

using namespace build;
using rooms::kChambers;
using rooms::labBut;

namespace {
// The cabin's rooms without PirateCaptainsTable. Both tables that use this list give the table a
// row of its own above it, because there the hint can name the item to take, while here it can
// only say that there is one.
const std::vector<std::string> kPirateCabin = {"PirateCaptains", "PirateCaptainsCouch", "PirateCaptainsPainting"};
// The chamber rooms but the red wing's, and the prism room.
const std::vector<std::string> kAboveRed = rooms::but(kChambers, {"ChamberRed", "ChamberRedSkulls", "ChamberRedTriangle"}, {"ChamberPrism"});
}  // namespace

// Builds a test that holds while the prism room's mirror stands at a position that lights the
// colour. It looks at the mirror alone, so whether the crystal sits in its hole must be settled
// separately, as milestones 86 and 88 do. It stays outside the unnamed namespace because
// addHints77to90, in another source file, calls it for green and blue.
Test lit(Colour c) {
    std::vector<double> at;
    // Positions count from 0, so the last one tried is kMirrorPositions - 1. If litAt held for 2
    // and 5 alone, the list would be {2, 5} and either position would satisfy the test. The list
    // is worked out while the tables are built, not when a hint is asked for.
    for (int p = 0; p < kMirrorPositions; ++p)
        if (litAt(c, p)) at.push_back(p);
    return num("ChamberPrism", "MirrorPos", at);
}

// Adds one step per milestone, with the helper tables its rows refer to. Rows are meant to be read
// from the top, and the first whose tests all hold decides: it gives a text, passes to a helper
// with as(), or moves to another milestone with go(). Later rows therefore lean on the failure of
// earlier ones, and reordering them changes the hints. Steps name helpers that are added after
// them, so each name must match its helper's exactly. A player who worked ahead is carried through
// the finished milestones by their go() rows.
void addHints62to76(Chain& c) {
    c.step({62, "TarRoofHint", {
        {1, {eq("RavineRoof", "Tar", "Attached")}, go(63)},
        {2, {}, as("RavineRoofText03")},
    }});
    // Both items are needed before the roof can be tarred. The helper below tests them from the
    // most advanced state backwards: bucket, tar and ladder, then bucket and tar, then the bucket
    // alone, then nothing.
    const Test bucket = eq("CavePirateJunk", "Rope", "PickedUp"), tar = eq("JungleTarPitPit", "BucketTar", "PickedUp");
    const Test ladder = eq("JungleHouses", "Ladder", "Attached");
    // Row 4 has no room test, so it takes every case with bucket, tar and ladder that rows 2 and 3
    // leave, and row 5 can take a missing ladder for granted. Without the bucket the rows narrow
    // by distance: on CavePirateDeck rows 2 to 7 fail and row 8 answers, while in an unrelated
    // room row 10 does.
    c.helper({62, "RavineRoofText03", {
        {1, {absent("CavePirateJunk")}, "No Hint at this time"},
        {2, {bucket, tar, ladder, room({"RavineRoof"})}, "Spread the tar over this roof."},
        {3, {bucket, tar, ladder, room({"JungleHouses", "JungleRavine"})}, "Climb up to the hut's roof: there is something to do there."},
        {4, {bucket, tar, ladder}, "Climb onto the roof of the house in the ravine."},
        {5, {bucket, tar}, as("RoofTarText02")},
        {6, {bucket}, as("RoofTarText01")},
        {7, {room({"CavePirateJunk"})}, "Take the bucket by the broken cannon."},
        {8, {room({"CavePirateCannon", "CavePirateDeck", "CavePirateTopDeck"})}, "This ship holds an item to take."},
        {9, {room({"CavePirate", "CavePirateEnclave", "CavePirateDitch", "CavePirateChest"})}, "An item waits on the ship's decks."},
        {10, {}, "Keep searching for items to take."},
    }});
    // Reached from row 5 of RavineRoofText03, with bucket and tar in hand but the ladder not yet
    // attached. It doesn't test these again, so calling it from elsewhere would need the same
    // conditions first.
    c.helper({62, "RoofTarText02", {
        {1, {room({"JungleHouses"})}, "Use the ladder to reach the hut's roof."},
        {2, {room({"JungleRavine"})}, "There is something to do in front of the house."},
        {3, {}, "There is something to do in front of the house in the ravine."},
    }});
    // Covers the bucket without tar. The nearer the player stands to the pit, the more the text
    // gives away; row 3 names neither the tar nor the place.
    c.helper({62, "RoofTarText01", {
        {1, {room({"JungleTarPitPit"})}, "Fill the wooden bucket with tar from the pit."},
        {2, {room({"JungleTarPit", "JungleTarPitWall"})}, "Look closer at the tar pit."},
        {3, {}, "Find something to fill the old bucket with."},
    }});

    // Milestone 62 passes on to here once the tar is Attached, which is why row 2 can speak of the
    // tar as already in place.
    c.step({63, "SolarRoofHint", {
        {1, {eq("RavineRoof", "SolarPanels", "Attached")}, go(64)},
        {2, {room({"RavineRoof"})}, "The tar up here will hold the solar panels."},
        {3, {room({"JungleHouses", "JungleRavine"})}, "There is more to do up on the roof."},
        {4, {}, "There is more to do on the roof of the house below the mountain."},
    }});

    c.step({64, "PascalHint", {
        {1, {eq("TemplePascal", "Solved", "Yes")}, go(65)},
        {2, {}, as("PascalText04")},
    }});
    // The two clues to the triangle wall and what must come before them. The computer has to be on
    // before its file can be seen, so the helper tests on, then file, then diary, and each missing
    // one leads to its own table.
    const Test on = eq("LabDesk", "Computer", "On"), file = eq("LabComputer", "PascalSeen", "SeenIt"), diary = set("MountainDigSupply", "Book");
    // With the computer on and the file seen but no notebook, rows 1 and 2 fail and row 3 passes
    // to PascalText01, which points to the notebook. Only with all three does the player hear how
    // the clues fit together, and the wall itself is explained just in front of it.
    c.helper({64, "PascalText04", {
        {1, {on, file, diary, room({"TemplePascal"})},
         "The wall's dots are numbers: primes on the left, combined on the right, like the diagram on the doctor's computer."},
        {2, {on, file, diary}, "Compare the doctor's journal notes with her computer's file on Pascal's triangle."},
        {3, {on, file}, as("PascalText01")},
        {4, {on}, as("PascalText02")},
        {5, {}, as("PascalText03")},
    }});
    // For a computer that is still off. Row 3 can say that the laboratory has power because
    // milestone 63 lets the chain through to 64 only after the solar panels are attached.
    c.helper({64, "PascalText03", {
        {1, {room({"LabDesk"})}, "Switch the computer on."},
        {2, {room({"LabPrinter", "LabDeskDetail", "Lab", "LabMachine", "LabEquipment", "LabMicroscope"})}, "Look closer at the desk's computer."},
        {3, {}, "The laboratory now has power: go and switch things on."},
    }});
    // The computer is on but its file is unseen. Row 1 speaks to a player already at the screen
    // and row 2 to one elsewhere in the laboratory.
    c.helper({64, "PascalText02", {
        {1, {room({"LabComputer"})}, "One of the computer's documents helps with the triangle wall."},
        {2, {room({"LabDesk", "LabDeskDetail", "Lab", "LabMachine", "LabEquipment", "LabMicroscope", "LabPrinter"})},
         "The computer's files help with the triangle wall."},
        {3, {}, "Clues to the triangle wall wait in the field laboratory."},
    }});
    // Only the notebook is lacking here, so the rows lead towards MountainDigSupply, where the
    // diary test looks for it.
    c.helper({64, "PascalText01", {
        {1, {room({"MountainDigSupply"})}, "The notebook holds information for the triangle wall."},
        {2, {room({"MountainDig", "MountainDigExcavate"})}, "There are clues nearby for the triangle wall."},
        {3, {}, "Search the mountain slopes: more clues to the triangle wall in the geometric cave wait there."},
    }});

    const Test mirror = eq("CliffMonsterCave", "Mirror", "PickedUp");
    // Rows 2 to 4 cover the mirror in hand and row 4 takes any room left over, so rows 5 to 7 are
    // reached only while it is still to be found. Those rows needn't test for its absence.
    c.step({65, "MirrorHint", {
        {1, {eq("ChamberPrism", "Mirror", "Attached")}, go(66)},
        {2, {mirror, room({"ChamberPrism"})}, "Set the broken mirror in the beam of light."},
        {3, {mirror, room(kChambers)}, "Look closer at the central pedestal of the chamber."},
        {4, {mirror}, "There is something to do in the geometric chamber."},
        {5, {room({"CliffMonsterCave"})}, "Take the mirror."},
        {6, {room({"CliffMonsterMonster"})}, "This cave holds an item to take."},
        {7, {}, "Keep searching for items to take."},
    }});

    // The skull's entry holds one value at a time: Opened once it is freed, then PickedUp. The
    // freed test therefore fails again after the skull is taken, and row 1 of the step must catch
    // that state first.
    const Test tools = eq("PirateCaptainsTable", "SculptTools", "PickedUp"), freed = eq("MountainDigExcavate", "Hominid", "Opened");
    // Without row 1 on top, a player who has the tools and the skull would match neither row 2, 3
    // nor 4 and would be told by HominidSkullText01 to free the skull again.
    c.step({66, "HominidSkullHint", {
        {1, {eq("MountainDigExcavate", "Hominid", "PickedUp")}, go(67)},
        {2, {tools, freed, room({"MountainDigExcavate"})}, "Take the skull out of the sediment."},
        {3, {tools, freed, room({"MountainDigSupply", "MountainDig"})}, "There is an item to take in here."},
        {4, {tools, freed}, "The dig on the mountain slope holds an item to take."},
        {5, {tools}, as("HominidSkullText01")},
        {6, {}, as("HominidSkullText02")},
    }});
    // The tools are in hand and the skull is still in the sediment. RavineDig gets its own row
    // because it is a dig too, but the wrong one for this skull.
    c.helper({66, "HominidSkullText01", {
        {1, {room({"MountainDigExcavate"})}, "Use the sculptor's tools to free the skull from the sediment."},
        {2, {room({"MountainDigSupply", "MountainDig"})}, "Look closer at the sediment wall that holds the skull."},
        {3, {room({"RavineDig"})}, "Try the other dig, higher up the slope."},
        {4, {}, "There is something to do at the archaeological digs."},
    }});
    c.helper({66, "HominidSkullText02", {
        {1, {room({"PirateCaptainsTable"})}, "Take the sculptor's tools from the table."},
        {2, {room(kPirateCabin)}, "There is an item to take in here."},
        {3, {}, "The pirate captain's cabin holds an item to take."},
    }});

    // Here the absent test stands above the finished test, unlike the other steps of this
    // function. While PirateCaptainsTable has no record, the chain stops at this milestone with no
    // hint. Milestone 66 already sends the player to that table for the sculptor's tools.
    c.step({67, "PirateSkullHint", {
        {1, {absent("PirateCaptainsTable")}, "No hint at this time."},
        {2, {eq("PirateCaptainsTable", "Skull", "PickedUp")}, go(68)},
        {3, {room({"PirateCaptainsTable"})}, "Take the skull on the table."},
        {4, {room(kPirateCabin)}, "There is an item to take in here."},
        {5, {}, "The pirate captain's cabin holds an item to take."},
    }});

    const Test trowel = eq("MountainDigSupply", "Trowel", "PickedUp"), opened = eq("RavineDig", "Skull", "Opened");
    // The same pattern as the first skull: trowel and cleared skull, then trowel alone, then no
    // trowel. Row 3 has no room test, so row 4 means that the soil is still on the skull.
    c.step({68, "AlienSkullHint", {
        {1, {eq("RavineDig", "Skull", "PickedUp")}, go(69)},
        {2, {trowel, opened, room({"RavineDig"})}, "Take the elongated skull."},
        {3, {trowel, opened}, "The dig below the mountain holds something to take."},
        {4, {trowel}, as("AlienSkullText01")},
        {5, {}, as("AlienSkullText02")},
    }});
    c.helper({68, "AlienSkullText01", {
        {1, {room({"RavineDig"})}, "Clear the soil off the elongated skull with the trowel."},
        {2, {room({"JungleRavine", "JungleHouses", "RavineSpaceShip", "RavineSpaceShipDoor", "RavinePlane"})},
         "There is somewhere nearby to use the trowel."},
        {3, {}, "There is something to do in the ravine below the mountain."},
    }});
    // The trowel lies in MountainDigSupply, the room that also holds the notebook of milestone 64.
    // Away from the mountain dig the text stays general and names no place.
    c.helper({68, "AlienSkullText02", {
        {1, {room({"MountainDigSupply"})}, "Take the trowel by the boxes."},
        {2, {room({"MountainDigExcavate", "MountainDig"})}, "There is an item to take here."},
        {3, {}, "Keep searching: items wait to be found."},
    }});

    const Test crystal = eq("CliffMonsterCave", "Crystal", "PickedUp");
    // The finished test comes before the absent test, so a crystal already in its hole lets the
    // chain go on whatever the record of CliffMonsterCave says. Rows 3 to 5 are for the crystal in
    // hand, rows 6 to 8 for the crystal still in the cave.
    c.step({69, "RedCrystalHint", {
        {1, {eq("ChamberPrism", "Red", "Attached")}, go(70)},
        {2, {absent("CliffMonsterCave")}, "No hint at this time."},
        {3, {crystal, room({"ChamberPrism"})}, "Set the red crystal into a hole in the stone."},
        {4, {crystal, room(kChambers)}, "Use the red crystal at the central pedestal of the chamber."},
        {5, {crystal}, "There is something to do in the geometric chamber."},
        {6, {room({"CliffMonsterCave"})}, "Chip the red crystal out of the cave wall with the pick-axe."},
        {7, {room({"CliffMonsterMonster"})}, "Look at the red crystal in this cave."},
        {8, {}, "There is something to do in the cave above the waterfall."},
    }});

    const Test triangleSeen = eq("ChamberRedTriangle", "SeenIt", "Yes");
    // The mirror's present position picks the helper. If the player lights the red crystal and
    // then turns the mirror away before solving the skulls, the hints go back to the pedestal.
    // Milestone 69 has already made sure that the crystal is attached.
    c.step({70, "RedSkullHint", {
        {1, {eq("ChamberRedSkulls", "Solved", "Yes")}, go(71)},
        {2, {lit(Colour::Red)}, as("RedSkullText02")},
        {3, {}, as("RedSkullText01")},
    }});
    // Rows 1 and 2 talk about solving the alcoves and need the triangle clue to have been seen. A
    // player in ChamberRedSkulls who hasn't seen it fails both and gets row 3, which points to the
    // clues instead.
    c.helper({70, "RedSkullText02", {
        {1, {room({"ChamberRedSkulls"}), triangleSeen}, "Try different orders of the three skulls in the alcoves."},
        {2, {room({"ChamberRed", "ChamberRedTriangle"}), triangleSeen}, "Look closer at the three triangular alcoves."},
        {3, {room({"ChamberRedSkulls", "ChamberRed", "ChamberRedTriangle"})}, "Clues in this red chamber explain the three alcoves."},
        {4, {room(kAboveRed)}, "Go down into the red-lit sub-chamber."},
        {5, {}, "There is something in the geometric chamber inside the mountain."},
    }});
    c.helper({70, "RedSkullText01", {
        {1, {room({"ChamberPrism"})}, "Try the mirror's positions until a beam hits the red crystal."},
        {2, {room(kChambers)}, "There is something amazing to do at the central pedestal of the chamber."},
        {3, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});

    // InvenPuzzle's flags are spelled with a small "yes", here and in milestone 75, while the
    // rooms' flags use "Yes". Keep each spelling as it is, since it must agree with the stored
    // value.
    c.step({71, "SlideHint", {
        {1, {eq("InvenPuzzle", "SlideMade", "yes")}, go(72)},
        {2, {}, as("SlimeText02")},
    }});
    // Two separate entries with similar names: Slimed is the state of the wall and Slime is the
    // item taken from it. Rows 3 to 6 below depend on the first being set while the second is not.
    const Test slimed = eq("ChamberRedSkulls", "Slimed", "Yes"), slime = eq("ChamberRedSkulls", "Slime", "PickedUp");
    // Rows 1 to 6 need the wall slimed and ignore the mirror, because by then the light has done
    // its work. Row 6 has no room test, so rows 7 to 10 apply only before the slime runs, when the
    // red beam is needed. Row 1 names no room, as the slide is made from inventory items. With the
    // wall slimed, nothing taken and the player in ChamberRed, row 4 answers.
    c.helper({71, "SlimeText02", {
        {1, {slimed, slime, eq("FreighterUpper", "Glass", "PickedUp")}, "Combine the slime with another inventory item to make a slide."},
        {2, {slimed, slime}, as("SlimeText01")},
        {3, {slimed, room({"ChamberRedSkulls"})}, "Grab some of the slime running down the wall."},
        {4, {slimed, room({"ChamberRed", "ChamberRedTriangle"})}, "There is something useful in this place."},
        {5, {slimed, room(kAboveRed)}, "There is something to take in the skulls' sub-chamber."},
        {6, {slimed}, "There is something in the geometric chamber inside the mountain."},
        {7, {lit(Colour::Red)}, as("SlimeText03")},
        {8, {room({"ChamberPrism"})}, "Turn the mirror to light the red crystal again."},
        {9, {room(kChambers)}, "There is something amazing to do at the central pedestal of the chamber again."},
        {10, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});
    c.helper({71, "SlimeText03", {
        {1, {room({"ChamberRedSkulls"})}, "Push the glowing triangle."},
        {2, {room({"ChamberRed", "ChamberRedTriangle"})}, "Look closer at the glowing green triangle."},
        {3, {room(kAboveRed)}, "There is something to do in the red-lit sub-chamber."},
        {4, {}, "There is something to do in the geometric chamber inside the mountain."},
    }});
    // The slime is taken but the glass from FreighterUpper is not. The hint narrows from the whole
    // freighter to its upper rooms and then to the corner where the glass lies.
    c.helper({71, "SlimeText01", {
        {1, {room({"FreighterUpper"})}, "Something shines in the corner."},
        {2, {room({"FreighterWheel", "FreighterSafe", "FreighterInterior", "FreighterLocker", "FreighterTable"})},
         "This room is worth searching for items."},
        {3, {room({"FreighterLower", "FreighterOil"})}, "Look around the ship's upper levels."},
        {4, {}, "An item is still to be found inside the freighter."},
    }});

    const Test machine = eq("LabEquipment", "MachineOn", "Yes"), slide = eq("LabEquipment", "Slide", "Attached");
    // Three stages: machine on with the slide in, machine on without the slide, machine off. The
    // machine is tested first throughout, so a slide put in while the machine is off still leads
    // to rows 8 to 10, about switching things on. Rows 4 and 7 close their stages for players
    // outside the laboratory.
    c.step({72, "SolveMicroscope", {
        {1, {eq("LabMicroscope", "Analyzed", "Yes")}, go(73)},
        {2, {machine, slide, room({"LabMicroscope"})}, "The equipment is ready: analyse the slime now."},
        {3, {machine, slide, room({"LabEquipment", "Lab", "LabMachine", "LabPrinter", "LabDesk", "LabDeskDetail", "LabComputer"})},
         "There is something to do at the microscope in this room."},
        {4, {machine, slide}, "Time for research in the field laboratory."},
        {5, {machine, room({"LabEquipment"})}, "Put the slide under the microscope."},
        {6, {machine, room({"LabComputer", "Lab", "LabMachine", "LabPrinter", "LabDesk", "LabDeskDetail"})}, "Look at the microscope again."},
        {7, {machine}, "Time for research in the field laboratory."},
        {8, {room({"LabEquipment"})}, "The machine in the corner is worth a look."},
        {9, {room({"LabComputer", "Lab", "LabPrinter", "LabDesk", "LabDeskDetail"})}, "There is much equipment here to switch on."},
        {10, {}, "Time for research in the field laboratory."},
    }});

    const Test dish = eq("RavineDrone", "Satellite", "PickedUp");
    // Row 5 takes every remaining case with the dish in hand, which leaves rows 6 to 8 to a player
    // who still has to take it from the drone.
    c.step({73, "AttachSatelliteHint", {
        {1, {eq("RavineRoof", "SatDish", "Attached")}, go(74)},
        {2, {absent("RavineDrone")}, "No hint at this time"},
        {3, {dish, room({"RavineRoof"})}, "Connect the satellite dish to the wires coming out of the tube."},
        {4, {dish, room({"JungleHouses", "JungleRavine"})}, "Climb up to the laboratory's roof: there is something to do."},
        {5, {dish}, "There is something to do on the roof of the house in the ravine."},
        {6, {room({"RavineDrone"})}, "Take the satellite dish out of the drone's nose."},
        {7, {room({"RavineCanyonRear"})}, "There is something here to take."},
        {8, {}, "Keep searching for more items."},
    }});

    const Test inMachine = eq("LabEquipment", "Disk", "Attached"), written = eq("LabComputer", "Files", "Written");
    // Finished means both: the floppy in the corner machine and the files written. A floppy
    // inserted too early matches row 2 and is sent to the writing hints, not to the hints about
    // inserting it.
    c.step({74, "UploadAlgoHint", {
        {1, {inMachine, written}, go(75)},
        {2, {inMachine}, as("AlgoText02")},
        {3, {}, as("AlgoText04")},
    }});
    // Each machine keeps its own Disk entry, so the floppy's progress is read from LabDesk and
    // LabEquipment together. Out is a state between Attached and PickedUp, with the floppy ejected
    // but not taken.
    const Test deskTaken = eq("LabDesk", "Disk", "PickedUp"), machineOut = eq("LabEquipment", "Disk", "Out");
    // Rows 1 to 3 settle what must come first: floppy found, files written, LabDesk recorded.
    // After them, rows 5 to 8 deal with a floppy ejected from the corner machine, rows 9 to 12
    // with one not yet put in, and rows 13 to 15 with one still at the desktop tower. For example,
    // a written floppy taken from the tower and Out in the corner machine gives row 6 in
    // LabMachine.
    c.helper({74, "AlgoText04", {
        {1, {ne("SubmarineCaptainsTable", "Floppy", "PickedUp")}, as("AlgoText03")},
        {2, {ne("LabComputer", "Files", "Written")}, as("AlgoText02")},
        {3, {absent("LabDesk")}, as("AlgoText02")},
        {4, {deskTaken, absent("LabEquipment")}, "No hint at this time."},
        {5, {deskTaken, machineOut, room({"LabEquipment"})}, "Take the floppy out of the corner machine and put it back."},
        {6, {deskTaken, machineOut, room({"LabMachine"})}, "Have a look at this machine's hardware."},
        {7, {deskTaken, machineOut, room(labBut({"LabEquipment", "LabMachine"}))}, "The floppy sits badly in the corner machine: look again."},
        {8, {deskTaken, machineOut}, "There is something to do in the laboratory."},
        {9, {deskTaken, room({"LabEquipment"})}, "Insert the floppy into the corner machine."},
        {10, {deskTaken, room({"LabMachine"})}, "Have a look at this machine's hardware."},
        {11, {deskTaken, room(labBut({"LabEquipment", "LabMachine"}))}, "There is something to do at the corner machine."},
        {12, {deskTaken}, "There is something to do in the laboratory."},
        {13, {room({"LabComputer", "LabDesk"})}, "Eject the floppy from the desktop tower, then take it."},
        {14, {room(labBut({"LabComputer", "LabDesk"}))}, "There is something else to do with the floppy in this room."},
        {15, {}, "There is something to do in the laboratory."},
    }});
    c.helper({74, "AlgoText03", {
        {1, {room({"SubmarineCaptainsTable"})}, "Take the floppy beside the model tank."},
        {2, {room({"SubmarineCaptains", "SubmarineCaptainsBed", "SubmarineCaptainsComputer"})}, "There is something in this room to take."},
        {3, {room({"SubmarineInterior", "SubmarineConsole", "SubmarineSonar", "SubmarineLowerLevel", "SubmarineTorpedos", "SubmarinePowerMain"})},
         "There is an item somewhere aboard this vessel."},
        {4, {}, "Keep searching for items."},
    }});
    const Test deskIn = eq("LabDesk", "Disk", "Attached"), deskOut = eq("LabDesk", "Disk", "Out");
    // Serves two tables, so it tests LabDesk itself before reading the floppy's state there. Rows
    // 2 to 4 have the floppy in the tower and rows 5 and 6 have it ejected; row 7 joins both
    // states for a player outside the laboratory. Past row 7 the floppy is in neither state, so
    // rows 8 to 10 are about inserting it.
    c.helper({74, "AlgoText02", {
        {1, {absent("LabDesk")}, "No hint at this time."},
        {2, {deskIn, room({"LabComputer"})}, "Write the satellite's signal to the floppy with one of the computer's programs."},
        {3, {deskIn, room({"LabDesk"})}, "Try the computer's programs."},
        {4, {deskIn, room(labBut({"LabComputer", "LabDesk"}))}, "There is something to do with one of the desktop computer's programs."},
        {5, {deskOut, room({"LabDesk"})}, "Take the floppy out of the tower and put it back in."},
        {6, {deskOut, room(labBut({"LabDesk"}))}, "Look closer at the desktop tower in here."},
        {7, {any({deskIn, deskOut})}, "There is something to do in the laboratory."},
        {8, {room({"LabDesk"})}, "Insert the floppy into the tower."},
        {9, {room(labBut({"LabDesk"}))}, "Look closer at the desktop tower in here."},
        {10, {}, "There is something to do in the laboratory."},
    }});

    const Test hose = eq("RavinePlane", "Hose", "PickedUp");
    // Row 2 stands before the rows that read the alcohol's state in LabDesk. Row 3 needs no room
    // because both items are carried, and rows 4 to 6 follow only while the alcohol is still in
    // the cabinet.
    c.step({75, "CleanHoseHint", {
        {1, {eq("InvenPuzzle", "HoseCleaned", "yes")}, go(76)},
        {2, {hose, absent("LabDesk")}, "No hint at this time."},
        {3, {hose, eq("LabDesk", "Alcohol", "PickedUp")}, "Clean the plane's dirty hose with the rubbing alcohol from the cabinet."},
        {4, {hose, room({"LabDesk"})}, "The medicine cabinet holds something."},
        {5, {hose, room(labBut({"LabDesk"}))}, "There is an item to take here."},
        {6, {hose}, "Keep looking for items."},
        {7, {room({"RavinePlane"})}, "Look closer at the plane's engine."},
        {8, {room({"JungleRavine", "RavineDig", "RavineSpaceShip", "RavineSpaceShipDoor"})}, "There is an item to find around here."},
        {9, {}, "Keep looking for items."},
    }});

    // No row tests for the hose itself, because the chain arrives here only after milestone 75 has
    // seen it cleaned. The finished row leads to 77, the first step of addHints77to90, so both
    // functions must fill the same chain.
    c.step({76, "AttachHoseHint", {
        {1, {eq("LabEquipment", "Hose", "Attached")}, go(77)},
        {2, {room({"LabEquipment"})}, "Connect the hose to the corner machine's output."},
        {3, {room({"LabMachine"})}, "Have a look at this machine's hardware."},
        {4, {room(labBut({"LabEquipment", "LabMachine"}))}, "There is something to do with the hose in this room."},
        {5, {}, "There is somewhere to use the hose."},
    }});
}

}  // namespace vellorin::hints
