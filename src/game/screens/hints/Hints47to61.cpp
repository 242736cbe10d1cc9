// The hint chain, milestones 47 to 61: the five stone spheres and the errands that lead to them (the
// pick axe, the bananas, the ancient coins and the chest's hammer, the apple, the fish, the fallen tree
// and the waterfall's door, the hungry monster), and the spheres set into the temple's side tunnels.
#include "screens/hints/HintTables.hpp"

namespace vellorin::hints {

using namespace build;

namespace {
const std::vector<std::string> kPirateCabin = {"PirateCaptains", "PirateCaptainsCouch", "PirateCaptainsTable", "PirateCaptainsPainting"};
}  // namespace

// Adds milestones 47 to 61 in number order. Things gathered along the way return later: the
// bananas, apple and fish of milestones 51, 55 and 56 are what milestone 59 feeds to the monster,
// and the stone balls go into the tunnels in 60 and 61. Some rows therefore name a tool without
// testing for it, because an earlier milestone does not hand over until it has been taken.
void addHints47to61(Chain& c) {
    const Test pickAxe = eq("PirateCaptainsCouch", "PickAxe", "PickedUp");
    // DragonBall is one key that changes from Opened to PickedUp, so rows 2 and 3 match just
    // between the two. They must stand above the pick axe rows, which would otherwise ask for a
    // ball to be struck that is already open. Row 6 gives RavineDig its own hint, since the player
    // there has a dig in view but the wrong one.
    c.step({47, "DigDragonBallHint", {
        {1, {eq("MountainDigExcavate", "DragonBall", "PickedUp")}, go(48)},
        {2, {eq("MountainDigExcavate", "DragonBall", "Opened"), room({"MountainDigExcavate"})}, "Pick up the ball out of the sediment."},
        {3, {eq("MountainDigExcavate", "DragonBall", "Opened")}, "Something can be picked up at the excavation site on the mountainside."},
        {4, {pickAxe, room({"MountainDigExcavate"})}, "Use the pick axe on the stone ball."},
        {5, {pickAxe, room({"MountainDig", "MountainDigSupply"})}, "There is a place at this site to use the pick axe."},
        {6, {pickAxe, room({"RavineDig"})}, "Look at the other excavation site, on the mountainside."},
        {7, {pickAxe}, "Look around for a place to use the pick axe."},
        {8, {room({"PirateCaptainsCouch"})}, "Grab the pick axe from the couch."},
        {9, {room({"PirateCaptainsPainting", "PirateCaptains", "PirateCaptainsTable"})}, "An item in this room can be picked up."},
        {10, {}, "Look around inside the pirate ship."},
    }});

    // The key is spelled Dragonball for this scene and DragonBall in milestones 47, 49, 50 and 59.
    // Use the spelling that goes with the scene when copying a row.
    c.step({48, "JungleEnclaveDragonBallHint", {
        {1, {eq("JungleEnclaveWall", "Dragonball", "PickedUp")}, go(49)},
        {2, {room({"JungleEnclaveWall"})}, "Pick up the spherical stone."},
        {3, {room({"JungleEnclave", "JungleEnclaveMessage", "JungleJunk"})}, "An item nearby can be picked up."},
        {4, {}, "Look around the jungle: there are still items to find."},
    }});

    c.step({49, "JunkDragonBallHit", {
        {1, {eq("JunkInterior", "DragonBall", "PickedUp")}, go(50)},
        {2, {}, "Pick up the stone sphere from the cabinet inside the merchant ship."},
    }});

    // Row 3 lists the rooms inside the cave, from which the ledge is near its entrance; from
    // anywhere else row 4 leads the player to the cave itself.
    c.step({50, "LedgeDragonBallHint", {
        {1, {eq("MountainLedge", "DragonBall", "PickedUp")}, go(51)},
        {2, {room({"MountainLedge"})}, "Pick up the spherical stone."},
        {3, {room({"MountainTemple", "TempleTunnel", "TemplePascal", "TempleTunnelRight", "TempleTunnelLeft"})},
         "An item near the entrance of the cave can be picked up."},
        {4, {}, "Investigate the cave on the mountainside: something can be picked up."},
    }});

    const Test poker = eq("PirateCaptains", "Poker", "PickedUp");
    // The item that the hints call a harpoon is stored under the key Poker. Row 4 tests no room,
    // so a player who has it gets sent to the jungle even from the pirate cabin, and row 5 is left
    // for those still looking for it.
    c.step({51, "BananaHint", {
        {1, {eq("JungleBananas", "Bananas", "PickedUp")}, go(52)},
        {2, {poker, room({"JungleBananas"})}, "Use the harpoon from the pirate ship to reach the bananas."},
        {3, {poker, room({"JungleDeep", "JungleViking"})}, "Look closer at the banana tree: the fruit can be reached."},
        {4, {poker}, "Something can be done in the jungle: look around."},
        {5, {room(kPirateCabin)}, "A good place to look for items."},
        {6, {}, "There are more items to find: keep looking."},
    }});

    const Test needle = eq("FreighterTable", "Needle", "PickedUp"), lid = set("CavePirateBirdCage", "Lid");
    // The rows go backwards through the task: cage open (2 and 3), needle in hand (4 to 6), needle
    // still in the compass (7 to 9). Rows 4 to 6 do not test the lid and count on row 3 to have
    // answered when it is set. FreighterTable has its own row and is missing from the list in row
    // 8, because the needle is on that table.
    c.step({52, "BirdCageHint", {
        {1, {eq("CavePirateBirdCage", "Coin", "PickedUp")}, go(53)},
        {2, {needle, lid, room({"CavePirateBirdCage"})}, "Pick up the coin from the bird cage."},
        {3, {needle, lid}, "There is an item in the bird cage on the pirate ship."},
        {4, {needle, room({"CavePirateBirdCage"})}, "Pick the lock with the compass needle."},
        {5, {needle, room({"CavePirateTopDeck", "CavePirateDeck", "CavePirateCannon", "CavePirateJunk"})},
         "Look closer at the bird cage on the top deck."},
        {6, {needle}, "Something can be opened on the upper level of the pirate ship."},
        {7, {room({"FreighterTable"})}, "Take the needle out of the compass on the table."},
        {8, {room({"FreighterInterior", "FreighterLocker", "FreighterUpper", "FreighterSafe", "FreighterWheel"})}, "A good place to look for items."},
        {9, {}, "There are items to be found: keep looking."},
    }});

    c.step({53, "CouchCoinHint", {
        {1, {eq("PirateCaptainsCouch", "Coin", "PickedUp")}, go(54)},
        {2, {room({"PirateCaptainsCouch"})}, "Look between the couch cushions."},
        {3, {room({"PirateCaptains", "PirateCaptainsTable", "PirateCaptainsPainting"})}, "A good place to look."},
        {4, {}, "There are items to be found: search the pirate ship in the cave."},
    }});

    // Row 4 uses any because the first coin may go into either eye: with CoinLeft Attached and
    // CoinRight empty it asks for the other one, and with both empty row 5 asks for the first.
    // Rows 2 and 3 have to stand above it, since coins that stay Attached in an unlocked chest
    // would match row 4 and hide the hammer.
    c.step({54, "PirateChestHint", {
        {1, {eq("CavePirateChest", "Hammer", "PickedUp")}, go(55)},
        {2, {eq("CavePirateChest", "Unlocked", "Yes"), room({"CavePirateChest"})}, "Pick up the hammer from the chest."},
        {3, {eq("CavePirateChest", "Unlocked", "Yes")}, "An item in the skull chest can be picked up."},
        {4, {any({eq("CavePirateChest", "CoinRight", "Attached"), eq("CavePirateChest", "CoinLeft", "Attached")}), room({"CavePirateChest"})},
         "Place the other ancient coin in the skull's other eye."},
        {5, {room({"CavePirateChest"})}, "Place one of the ancient coins in the skull's eyes."},
        {6, {room({"CavePirateEnclave", "CavePirateBarrels", "CavePirate"})}, "Look closer at the chest with the skull on it."},
        {7, {}, "Look around the cave with the pirate ship: something can be done there."},
    }});

    const Test right = eq("CavePirateBarrels", "RightUnlocked", "Yes");
    // CavePirateBarrels is not in this list because rows 2 and 5 give that room its own hints.
    const std::vector<std::string> nearBarrels = {"CavePirateEnclave", "CavePirateChest", "CavePirateDitch", "CavePirate"};
    // Row 5 names the hammer without testing for it, because milestone 54 does not hand over until
    // the hammer has been picked up.
    c.step({55, "AppleHint", {
        {1, {eq("CavePirateBarrels", "Apple", "PickedUp")}, go(56)},
        {2, {right, room({"CavePirateBarrels"})}, "Pick up the apple from inside the barrel."},
        {3, {right, room(nearBarrels)}, "There is an item inside the barrels."},
        {4, {right}, "There is an item in the cave with the pirate ship."},
        {5, {room({"CavePirateBarrels"})}, "Use the hammer to pull the nails out of the barrels."},
        {6, {room(nearBarrels)}, "Look closer at the barrels beside the chest."},
        {7, {}, "Something can be opened in the cave around the pirate ship."},
    }});

    c.step({56, "FishHint", {
        {1, {eq("TriremeDeck", "Fish", "PickedUp")}, go(57)},
        {2, {room({"TriremeDeck"})}, "Pick up the fish skeleton."},
        {3, {room({"TriremeInterior", "TriremeDevice", "FarCoastCorner"})}, "A good place to look for items."},
        {4, {}, "Search around the old trireme near the waterfall: something can be found."},
    }});

    const Test jaw = eq("CaveBones", "Jaw", "PickedUp");
    // TrunkState is compared as text, and just the value 4 ends the milestone. With any other
    // value the trunk counts as unfinished, so row 2 keeps telling the player at the cliff to go
    // on cutting.
    c.step({57, "CliffTreeHint", {
        {1, {eq("FarCoastCliff", "TrunkState", "4")}, go(58)},
        {2, {jaw, room({"FarCoastCliff"})}, "The jaw bone makes a good saw: cut the tree trunk a few times."},
        {3, {jaw, room({"FarCoastCorner", "JungleDeep"})}, "Go to the ledge overlooking the waterfall: something can be done there."},
        {4, {jaw}, "Look around for a place to use the jaw bone."},
        {5, {room({"CaveBones"})}, "Pick up the jaw bone."},
        {6, {room({"Cave", "CaveCorridor"})}, "An item in this cave can be picked up."},
        {7, {}, "There are more items to find: keep searching."},
    }});

    // The seal is recorded as PickedUp under the rock and as Attached under the door. Rows 2 and 3
    // ask for both, so placing the seal must leave the first record as it is.
    const Test seal = eq("JungleEnclaveRock", "Seal", "PickedUp"), inDoor = eq("CliffCavePuzzle", "Seal", "Attached");
    // Read from the top, the table goes from the last stage to the first: seal in the door with
    // the painting seen, seal in the door without it, seal in hand, rock open, rock shut. Row 4
    // does not say that the seal is unplaced; row 3 has already taken that case. Three stages
    // depend on the room and use a helper each.
    c.step({58, "SealHint", {
        {1, {eq("CliffCavePuzzle", "Solved", "Yes")}, go(59)},
        {2, {seal, inDoor, eq("CavePainting", "SeenIt", "Yes")},
         "Compare the painting on the walls of the cave near the coast with the pictures on the door above the waterfall."},
        {3, {seal, inDoor}, as("SealText01")},
        {4, {seal}, as("SealText02")},
        {5, {eq("JungleEnclaveRock", "Unlocked", "Yes")}, "Pick up the bronze seal from inside the rock in the jungle."},
        {6, {}, as("SealText03")},
    }});
    // Reached when the seal is in the door but CavePainting has not been seen, so it leads to the
    // clue and not to the door.
    c.helper({58, "SealText01", {
        {1, {room({"CaveBones", "Cave", "CaveCorridor"})}, "A clue in here helps with the door by the waterfall."},
        {2, {}, "Search for clues to the door above the waterfall."},
    }});
    c.helper({58, "SealText02", {
        {1, {room({"CliffCavePuzzle"})}, "Place the bronze seal in the alcove at the centre of the door."},
        {2, {room({"CliffCave"})}, "Look closer at the door."},
        {3, {}, "Look for a place to use the bronze seal from the rock in the deep jungle."},
    }});
    // Row 1 can mention the screwdriver without a test, because milestone 25 needs it to be
    // PickedUp before it hands over.
    c.helper({58, "SealText03", {
        {1, {room({"JungleEnclaveRock"})}, "Pry the front off the rock with the screwdriver."},
        {2, {room({"JungleEnclave", "JungleEnclaveWall", "JungleEnclaveMessage"})}, "Look closer at the rock nearby: it can be opened."},
        {3, {}, "Go up the hill beside the old merchant ship: something can be done there."},
    }});

    // These three test food that has been given to the monster, not food the player carries. A
    // player who holds the bananas but has not left them there still counts as not having fed it.
    const Test bananas = eq("CliffMonsterMonster", "Bananas", "Attached"), fish = eq("CliffMonsterMonster", "Fish", "Attached");
    const Test apple = eq("CliffMonsterMonster", "Apple", "Attached"), lair = present("CliffMonsterMonster");
    // Rows 4 to 6 ask for the food in a fixed order. With only the bananas given, a player at the
    // lair gets row 5 and the fish; with bananas and fish, row 4 and the apple. If the apple was
    // given before the fish, row 5 still asks for the fish. Row 3 fills the time after the last
    // food until DragonBall becomes Attached, when row 2 takes over. Rows 10 to 12 are for a
    // player without bananas given and with no lair record present.
    c.step({59, "FeedTheBeastHint", {
        {1, {eq("CliffMonsterMonster", "DragonBall", "PickedUp")}, go(60)},
        {2, {bananas, fish, apple, eq("CliffMonsterMonster", "DragonBall", "Attached")}, "Pick up the spherical stone that the friendly monster left."},
        {3, {bananas, fish, apple}, "No Hint at this time."},
        {4, {bananas, fish, room({"CliffMonsterMonster"})}, "Perhaps it would also like an apple."},
        {5, {bananas, room({"CliffMonsterMonster"})}, "Maybe it would like to chew on a fish skeleton."},
        {6, {lair, room({"CliffMonsterMonster"})}, "It likes bananas: leave some in front of its lair."},
        {7, {lair, room({"CliffMonsterCave"})}, "Maybe the monster is still hungry."},
        {8, {bananas}, "The monster in the cave above the waterfall is still hungry."},
        {9, {lair}, "The monster in the cave above the waterfall is hungry."},
        {10, {room({"CliffMonsterMonster"})}, "Maybe it likes bananas."},
        {11, {room({"CliffMonsterCave"})}, "Maybe the monster is hungry."},
        {12, {}, "Try getting along with the monster in the cave above the waterfall."},
    }});

    const Test one = eq("TempleTunnelLeft", "BallOne", "Attached"), two = eq("TempleTunnelLeft", "BallTwo", "Attached");
    // The keys belong to the balls and not to the holes, so the hints do not care which hole a
    // ball is in. Each row asks for the lowest ball missing: with BallOne and BallThree Attached,
    // row 2 fails on BallTwo and row 3 asks for the stone with two dots.
    c.step({60, "TempleTunnelLeftPlaceHint", {
        {1, {one, two, eq("TempleTunnelLeft", "BallThree", "Attached")}, go(61)},
        {2, {one, two, room({"TempleTunnelLeft"})}, "Place the spherical stone with three dots in one of the holes."},
        {3, {one, room({"TempleTunnelLeft"})}, "Place the spherical stone with two dots in one of the holes."},
        {4, {room({"TempleTunnelLeft"})}, "Place the spherical stone with one dot in one of the holes."},
        {5, {room({"TempleTunnel", "TempleTunnelRight", "TemplePascal"})},
         "Look closer at the three recesses on the left side of this cave near the entrance."},
        {6, {}, "Something can be done in the geometrically patterned cave on the mountainside."},
    }});

    const Test five = eq("TempleTunnelRight", "BallFive", "Attached");
    // Works like milestone 60 with two balls. If BallSeven is in place without BallFive, rows 1
    // and 2 both fail and row 3 asks for the five. The handover goes to milestone 62, beyond those
    // added here, so the chain needs that one from elsewhere.
    c.step({61, "TempleTunnelRightPlaceHint", {
        {1, {five, eq("TempleTunnelRight", "BallSeven", "Attached")}, go(62)},
        {2, {five, room({"TempleTunnelRight"})}, "Place the spherical stone with seven dots in one of the holes."},
        {3, {room({"TempleTunnelRight"})}, "Place the spherical stone with five dots in one of the holes."},
        {4, {room({"TempleTunnel", "TempleTunnelLeft", "TemplePascal"})},
         "Look closer at the two recesses on the right side of this cave near the entrance."},
        {5, {}, "Something can be done in the geometrically patterned cave on the mountainside."},
    }});
}

}  // namespace vellorin::hints
