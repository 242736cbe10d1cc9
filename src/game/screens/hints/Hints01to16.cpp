// The hint chain, milestones 01 to 16: the life raft, the freighter's wheel and safe, the Moai's eyes,
// the stump's rings, the coast cave's door and lock, its fire, the tar torch, the cave corridor, the
// planks over the tar pit and the submarine hatch's card and keypad.
#include "screens/hints/HintTables.hpp"

namespace vellorin::hints {

using namespace build;

// Rows are tried in the order they are written; the number in front is only reported with the
// answer. Many rows therefore rely on the ones above having failed, and moving a row can change
// its meaning. Each table ends in a row without tests, so the chain's fallback does not arise from
// a table here that runs out of rows.
void addHints01to16(Chain& c) {
    // The open door hands over to 3, since 2 exists only as a helper and not as a step. Rows 4 to
    // 6 are reached only while there is no Raft record, because row 3 takes any that rows 1 and 2
    // left. With a RaftBox that has a Lid value but no Handle, rows 4 and 5 fail and row 6
    // answers.
    c.step({1, "RaftHints", {
        {1, {set("Raft", "Door")}, go(3)},
        {2, {eq("Raft", "Handle", "Attached")}, "The handle is on. Turn it to open the raft's door."},
        {3, {present("Raft")}, "The handle fits the semicircular fitting beside the door."},
        {4, {present("RaftBox"), unset("RaftBox", "Lid")}, "Open the box marked with a tool."},
        {5, {eq("RaftBox", "Handle", "PickedUp")}, "The handle fits the semicircular fitting beside the door."},
        {6, {present("RaftBox")}, "Take the handle out of the box."},
        {7, {}, "Open the box marked with a tool."},
    }});

    // The throttle lever: a sub-step of the wheel's milestone, with a table of its own.
    c.helper({2, "FreighterPullerText", {
        {1, {eq("FreighterTable", "Puller", "PickedUp"), room({"FreighterWheel"})}, "Fit the brass lever on the throttle beside the wheel."},
        {2, {eq("FreighterTable", "Puller", "PickedUp")}, "The brass lever from the navigator's table belongs somewhere on the freighter's bridge."},
        {3, {room({"FreighterInterior"})}, "Have a look at the table."},
        {4, {room({"FreighterTable"})}, "Pick up the brass lever."},
        {5, {}, "Explore the island: there are items and puzzles to find."},
    }});

    // Row 4 also holds when there is no FreighterWheel record, so the lever is dealt with before
    // any wheel clue, and rows 5 to 8 can take it as attached. With the lever on, the wall seen
    // and the player at the wheel, row 5 fails on the room and row 6 answers. Row 3 covers a
    // solved wheel without a safe record; its text equals the chain's fallback, but it is reported
    // as row 3, not 0.
    c.step({3, "FreighterWheelHints", {
        {1, {eq("FreighterWheel", "Solved", "Yes"), eq("FreighterSafe", "PirateTube", "PickedUp")}, go(4)},
        {2, {eq("FreighterWheel", "Solved", "Yes"), present("FreighterSafe")}, "Take the cylinder out of the freighter's safe."},
        {3, {eq("FreighterWheel", "Solved", "Yes")}, "No hint at this time"},
        {4, {ne("FreighterWheel", "Puller", "Attached")}, as("FreighterPullerText")},
        {5, {eq("JungleTarPitWall", "SeenIt", "Yes"), room({"JungleTarPitWall"})},
         "These markings give the throttle and wheel positions. Read them from right to left."},
        {6, {eq("JungleTarPitWall", "SeenIt", "Yes"), room({"FreighterWheel"})},
         "Alternate: set the throttle, turn the wheel, then set the throttle again."},
        {7, {eq("JungleTarPitWall", "SeenIt", "Yes")}, "Work on the freighter's wheel."},
        {8, {}, "Look for clues to the freighter's wheel and throttle."},
    }});

    // The rows run backwards through the task: stone taken, box known, medallion taken, first
    // locker open, lockers known. Row 2 needs the box's record without a Lid, so row 3 means the
    // lid has a value and the stone is still inside. Rows 4 and 5 must stand before row 6, which
    // has the same tests without the room and would hide them.
    c.step({4, "CoastCaveBoxHints", {
        {1, {eq("CoastCaveBox", "Stone", "PickedUp")}, go(5)},
        {2, {present("CoastCaveBox"), unset("CoastCaveBox", "Lid")}, "Look into the box in the coast cave."},
        {3, {present("CoastCaveBox")}, "Take the red stone from the box in the coast cave."},
        {4, {set("FreighterLocker", "DoorOne"), eq("FreighterLocker", "CelticTriangle", "PickedUp"), room({"CoastCave"})},
         "Look closer at the small box."},
        {5, {set("FreighterLocker", "DoorOne"), eq("FreighterLocker", "CelticTriangle", "PickedUp"), room({"CoastCaveBox"})},
         "Set the medallion on the box."},
        {6, {set("FreighterLocker", "DoorOne"), eq("FreighterLocker", "CelticTriangle", "PickedUp")},
         "Find a place for the medallion from the lockers."},
        {7, {set("FreighterLocker", "DoorOne")}, "Take the medallion from the crew's lockers."},
        {8, {present("FreighterLocker")}, "Look inside every locker aboard the freighter."},
        {9, {room({"FreighterLocker"})}, "Have a look at the ship's lockers."},
        {10, {room({"FreighterInterior"})}, "Look inside the lockers."},
        {11, {}, "Keep searching: there are items to find."},
    }});

    // Table 4 hands over only once the stone from the cave's box is taken, so the buoy's stone is
    // the only one tested here. That is why row 2 can speak of stones in the plural.
    c.step({5, "MoaiHints", {
        {1, {eq("CoastMoaiEyes", "Solved", "Yes")}, go(6)},
        {2, {eq("CoastBuoy", "Stone", "PickedUp"), room({"CoastMoai", "CoastMoaiEyes"})}, "Put the red stones in the Moai's eyes."},
        {3, {eq("CoastBuoy", "Stone", "PickedUp")}, "Find a place for the red stone."},
        {4, {room({"CoastJungle"})}, "Have a look at the red stone out by the buoy."},
        {5, {room({"CoastBuoy"})}, "Pick up the red stone."},
        {6, {}, "Keep searching: there are new items to find."},
    }});

    // Row 2 is reached only while the disc is still in the stump, since row 1 takes the other
    // case. Row 6 passes to a helper that is also numbered 6, which is allowed because only
    // hand-overs to a milestone must move forward.
    c.step({6, "JungleStumpPuzzleHints", {
        {1, {eq("JungleStumpPuzzle", "PirateDisc", "PickedUp")}, go(7)},
        {2, {eq("JungleStumpPuzzle", "Solved", "Yes")}, "Take the disc from inside the stump."},
        {3, {eq("JungleStumpPuzzle", "WoodCircle", "Attached"), room({"JungleStumpPuzzle"})}, "Turn the rings into other positions."},
        {4, {eq("JungleStumpPuzzle", "WoodCircle", "Attached"), room({"JungleStump"})}, "Work on the tree's rings."},
        {5, {eq("JungleStumpPuzzle", "WoodCircle", "Attached")}, "Work on the tree stump in the jungle."},
        {6, {}, as("JungleStumpText")},
    }});
    // Row 1 asks for the CoastMoai record as well, because ne() alone would also hold without one
    // and send the player to the Moai too early. Once row 1 has failed, a present record means the
    // wooden disc is taken, so rows 2 to 4 need not test it again.
    c.helper({6, "JungleStumpText", {
        {1, {present("CoastMoai"), ne("CoastMoai", "WoodCircle", "PickedUp")}, "Take the wooden disc from the Moai's mouth."},
        {2, {present("CoastMoai"), room({"JungleStumpPuzzle"})}, "Put the wooden disc in the centre of the rings."},
        {3, {present("CoastMoai"), room({"JungleStump"})}, "Look closer at the tree's rings."},
        {4, {present("CoastMoai")}, "Find a place for the wooden disc from the Moai's mouth."},
        {5, {}, "No hint at this time."},
    }});

    // Rows 2 to 4 cover the time after the cylinder is attached to the door, rows 5 to 7 the time
    // before. The same room gets a different hint on each side: in CoastCave, row 2 answers with
    // the cylinder on and row 5 without it.
    c.step({7, "CoastCaveDoorHintsOne", {
        {1, {eq("CoastCaveCombo", "Third", "Attached")}, go(8)},
        {2, {eq("CoastCaveDoor", "ComboLock", "Attached"), room({"CoastCave", "CoastCaveDoor"})}, "Look closer at the combination lock on the door."},
        {3, {eq("CoastCaveDoor", "ComboLock", "Attached"), room({"CoastCaveCombo"})}, "Put the disc from the stump in the empty ring of the cylinder."},
        {4, {eq("CoastCaveDoor", "ComboLock", "Attached")}, "Find where the disc from the stump belongs."},
        {5, {room({"CoastCave"})}, "Look closer at the door."},
        {6, {room({"CoastCaveDoor"})}, "Something goes in the slot of the door."},
        {7, {}, "Find a place for the cylinder from the freighter's safe."},
    }});

    // Both books seen: the flags book in the jungle's hole and the queens' book in the lockers.
    const Test holeBook = set("JungleHole", "Book"), lockerBook = set("FreighterLocker", "Book");
    // Within each room the stricter row comes first: row 3 would also hold for an open book and so
    // must follow row 2. Row 10 stands before row 11, so the ship's side is pointed out only while
    // there is no RavineCanyonMessage record. With both books, the message seen and a room that
    // rows 2 to 8 do not name, row 9 answers. Row 15 takes every case without the hole's book,
    // even when the lockers' book is set.
    c.step({8, "CoastCaveDoorHintsTwo", {
        {1, {eq("CoastCaveCombo", "Solved", "Yes")}, go(9)},
        {2, {holeBook, lockerBook, eq("FreighterLocker", "Book", "open"), room({"FreighterLocker"})},
         "The queens in this book are numbered with Roman numerals, like the pirates in the book of flags."},
        {3, {holeBook, lockerBook, room({"FreighterLocker"})}, "Look closer at the book of great queens."},
        {4, {holeBook, lockerBook, eq("JungleHole", "Book", "open"), room({"JungleHole"})},
         "The pirates in this book are numbered with Roman numerals, like the queens in the other book."},
        {5, {holeBook, lockerBook, room({"JungleHole"})}, "Look closer at the book of buccaneer flags."},
        {6, {holeBook, lockerBook, room({"RavineCanyonMessage"})}, "Three names here, and three dials on the lock of the cave door."},
        {7, {holeBook, lockerBook, room({"CoastCaveCombo"}), eq("RavineCanyonMessage", "SeenIt", "Yes")},
         "Three dials on this lock, three names on the freighter's side."},
        {8, {holeBook, lockerBook, room({"CoastCaveCombo"})}, "Keep searching: information elsewhere helps here."},
        {9, {holeBook, lockerBook, eq("RavineCanyonMessage", "SeenIt", "Yes")}, "Compare the two books."},
        {10, {holeBook, lockerBook, present("RavineCanyonMessage")}, "There are clues still to discover."},
        {11, {holeBook, lockerBook, room({"RavineCanyon"})}, "There is a clue on the side of the ship."},
        {12, {holeBook, lockerBook}, "There are clues still to discover."},
        {13, {holeBook, present("FreighterLocker")}, "Look for more clues to the combination of the cave door."},
        {14, {holeBook}, "No hint at this time."},
        {15, {}, "There are clues still to discover."},
    }});

    const Test logs = eq("CoastMoai", "Logs", "PickedUp"), sticks = eq("RavineFreighter", "Sticks", "PickedUp");
    // A lit fire skips 10 and 11 and goes straight to 12. Rows 3 and 4 ask for the CoastCave
    // record because ne() would also hold without it. Rows 3 to 6 use up the cases with both logs
    // and sticks, so rows 7 and 8 mean the sticks are still missing. With Fire at "Logs", both
    // items taken and the player in CoastCave, rows 3 and 4 fail and row 5 answers.
    c.step({9, "CoastCaveFireHintsOne", {
        {1, {eq("CoastCave", "Fire", "LogsAndSticks")}, go(10)},
        {2, {eq("CoastCave", "Fire", "Lit")}, go(12)},
        {3, {present("CoastCave"), logs, sticks, ne("CoastCave", "Fire", "Logs"), room({"CoastCave"})}, "Lay the logs in the fire pit."},
        {4, {present("CoastCave"), logs, sticks, ne("CoastCave", "Fire", "Logs")}, "Find a place for the wooden logs."},
        {5, {logs, sticks, eq("CoastCave", "Fire", "Logs"), room({"CoastCave"})}, "Add the sticks to the fire pit."},
        {6, {logs, sticks, eq("CoastCave", "Fire", "Logs")}, "Find a place for the sticks."},
        {7, {present("CoastCave"), logs, room({"RavineFreighter"})}, "Pick up the sticks."},
        {8, {present("CoastCave"), logs}, "Look around: there are useful items to find."},
        {9, {present("CoastCave"), present("CoastMoai"), room({"CoastMoai"})}, "Pick up the logs."},
        {10, {present("CoastCave"), present("CoastMoai")}, "Keep searching: there are items to pick up."},
        {11, {}, "No hint at this time."},
    }});

    const Test flint = eq("CaveBones", "Flint", "PickedUp");
    // The combination is stored as lower-case "yes", while most other flags here use "Yes"; Equals
    // compares exactly, so the wrong case would keep the table from handing over. Rows 2 to 7
    // assume the flint is taken, rows 8 to 10 that it is not. Row 6 is reached only without a
    // CaveCorridor record, because row 5 takes the cases that have one.
    c.step({10, "CoastCaveFireHintsTwo", {
        {1, {eq("InvenPuzzle", "flintAndMarcasite", "yes")}, go(11)},
        {2, {flint, eq("CaveCorridor", "Marcasite", "PickedUp")}, "Combine the two stones found in the cave."},
        {3, {flint, room({"CaveCorridor"})}, "Pick up the unusual stone."},
        {4, {flint, present("CaveCorridor"), room({"Cave"})}, "There are items in this cave."},
        {5, {flint, present("CaveCorridor")}, "There is more to discover on the island."},
        {6, {flint, room({"Cave", "CaveBones"})}, "There are still more items in this cave."},
        {7, {flint}, "There is more to discover on the island."},
        {8, {room({"CaveBones"})}, "Pick up the black stone."},
        {9, {room({"Cave", "CaveCorridor"})}, "There are items to find in this cave."},
        {10, {}, "There is more to discover on the island."},
    }});

    // No row hands over from here. Once Fire becomes "Lit", row 2 of table 9 jumps to 12 and this
    // table is no longer reached.
    c.step({11, "FireHints", {
        {1, {room({"CoastCave"})}, "Light the logs and sticks with sparks from the flint and geode."},
        {2, {}, "There is a place to use the sparks of the flint and geode."},
    }});

    // The record names are easy to mix up: the stick is kept under JungleTarPitPit, the ribbon
    // under JungleTarPit.
    const Test stick = eq("JungleTarPitPit", "TorchStick", "PickedUp"), ribbon = eq("JungleTarPit", "Ribbon", "PickedUp");
    const Test torch = eq("InvenPuzzle", "torch", "yes");
    // The torch is "yes" in InvenPuzzle once made, but TarTorch is "Yes" once tarred, and the
    // spelling matters to Equals. Row 5 means both parts are taken and InvenPuzzle exists without
    // a finished torch; row 6 is the same without that record. From row 9 on the stick is missing,
    // and a ribbon already taken makes no difference to the hint.
    c.step({12, "TorchHints", {
        {1, {eq("JungleTarPitPit", "TarTorch", "Yes")}, go(13)},
        {2, {stick, ribbon, torch, room({"JungleTarPitPit"})}, "Add tar to the torch."},
        {3, {stick, ribbon, torch, room({"JungleTarPit"})}, "Look closer at the tar pit."},
        {4, {stick, ribbon, torch}, "The tar in the pit could be useful."},
        {5, {stick, ribbon, present("InvenPuzzle")}, "Wrap the canvas ribbon around the petrified stick."},
        {6, {stick, ribbon}, "No hint at this time."},
        {7, {stick, room({"JungleTarPit"})}, "Something hangs from the tree here."},
        {8, {stick}, "There are items to find: keep looking."},
        {9, {room({"JungleTarPitPit"})}, "Pick the stick out of the tar pit."},
        {10, {room({"JungleTarPit"})}, "Look closer at the tar pit."},
        {11, {}, "There are items to pick up: keep looking."},
    }});

    // Lighting the torch is recorded in CoastCave and placing it in CaveCorridor, so rows 2 and 3
    // read both records. Row 4 is reached when the corridor is known but TorchTar is not "Yes";
    // without a corridor record, row 5 answers even if the torch burns.
    c.step({13, "CaveCorridorHints", {
        {1, {eq("CaveCorridor", "Torch", "Attached")}, go(14)},
        {2, {present("CaveCorridor"), eq("CoastCave", "TorchTar", "Yes"), room({"CaveCorridor", "Cave"})}, "Light up the darkness with the torch."},
        {3, {present("CaveCorridor"), eq("CoastCave", "TorchTar", "Yes")}, "Find a place for the torch's light."},
        {4, {present("CaveCorridor")}, "Light the tar-covered torch on the fire in the coast cave."},
        {5, {}, "No hint at this time"},
    }});

    const Test plankOne = eq("CavePirateDitch", "Plank", "PickedUp"), plankTwo = eq("CavePirateEnclave", "Plank", "PickedUp");
    // Both planks must be laid before the chain moves on; with only one in place, rows 2 and 3
    // still apply, as they look at the pick-ups and not at the pit. Row 4 does not say which plank
    // is missing, so it also serves a player who has found one. With one plank, a room outside
    // these lists and CavePirate seen, row 5 answers.
    c.step({14, "TarPitPlanksHints", {
        {1, {eq("JungleTarPitPit", "PlankClose", "Attached"), eq("JungleTarPitPit", "PlankFar", "Attached")}, go(15)},
        {2, {plankOne, plankTwo, room({"JungleTarPit", "JungleTarPitPit", "JungleTarPitWall"})}, "Something can be done here to get across the pit."},
        {3, {plankOne, plankTwo}, "Go to the tar pit: something can be done there."},
        {4, {room({"CavePirate", "CavePirateDitch", "CavePirateEnclave", "CavePirateBarrels", "CavePirateChest"})},
         "There are items to pick up in this area."},
        {5, {eq("CavePirate", "SeenIt", "Yes")}, "Explore the cave around the pirate ship."},
        {6, {}, "Keep exploring: there is more to discover."},
    }});

    const Test ladder = eq("TriremeInterior", "Ladder", "PickedUp"), card = eq("FarCoastCliff", "Card", "PickedUp");
    // Any value under Card finishes this step, as row 1 uses set() and not eq(). Rows 2 and 3 need
    // the ladder attached, so a player with both items at JungleSubmarineDoor but no ladder up
    // falls through to row 5. Rows 6 and 7 mean the card is missing. Rows 8 to 10 mean the ladder
    // is, and they give the same hint whether or not the card has been found.
    c.step({15, "SubLadderHint", {
        {1, {set("SubmarineHatchPuzzle", "Card")}, go(16)},
        {2, {ladder, card, eq("JungleSubmarine", "Ladder", "Attached"), room({"JungleSubmarineDoor", "SubmarineHatchPuzzle"})},
         "Use the security card here."},
        {3, {ladder, card, eq("JungleSubmarine", "Ladder", "Attached")}, "Go to the submarine: something can be done there."},
        {4, {ladder, card, room({"JungleSubmarine", "Jungle", "FarCoast"})}, "Use the ladder to get onto the wing of the submarine's tower."},
        {5, {ladder, card}, "The ladder belongs at a place you have already seen."},
        {6, {ladder, room({"FarCoastCorner", "FarCoastCliff"})}, "A good place to search: look around the waterfall."},
        {7, {ladder}, "Find the waterfall: there are things to find there."},
        {8, {room({"TriremeDeck", "TriremeInterior", "TriremeDevice"})}, "Something on this boat can be picked up."},
        {9, {room({"FarCoastCorner", "FarCoastCliff"})}, "Look in the old ship by the waterfall."},
        {10, {}, "Find the waterfall: there are items to pick up."},
    }});

    const Test book = set("FarCoastDingy", "Book");
    // Each list serves two rows of the table below, one with the book and one without, so adding a
    // room changes both hints.
    const std::vector<std::string> beach = {"FarCoast", "FarCoastDingy", "FarCoastHelmet"};
    const std::vector<std::string> sub = {"SubmarineHatchPuzzle", "JungleSubmarineDoor", "JungleSubmarine"};
    // Solved is lower-case "yes" here, unlike the "Yes" of the wheel, the stump and the cave lock,
    // and Equals tells them apart. Any value under Book counts as having seen it. The book turns
    // the advice round: at the submarine, row 6 sends the player to the beach without it, and row
    // 3 recalls the book with it. Table 17 is not added by this function, so the full chain needs
    // the next stretch as well.
    c.step({16, "SubCodeHint", {
        {1, {eq("SubmarineHatchPuzzle", "Solved", "yes")}, go(17)},
        {2, {book, room(beach)}, "Study the book in the ruined rowing boat: it holds a clue to the submarine's code."},
        {3, {book, room(sub)}, "The book in the rowing boat was about a submarine."},
        {4, {book}, "Look near the submarine for clues to the door's code."},
        {5, {room(beach)}, "A good place to look for clues."},
        {6, {room(sub)}, "Go to the nearby beach."},
        {7, {}, "Look near the submarine for clues to the door's code."},
    }});
}

}  // namespace vellorin::hints
