/*
 * Translates save records into plain structs of flags and starts the looping sea and creak sounds.
 * A read function compares stored words under one room's name and returns a snapshot, so a caller
 * that saves a change must update its own copy or read again. The sound functions start one bed at
 * once and leave the other to the game's juggler.
 */
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"

#include "Game.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
// kDimTo is an amount taken off the music volume, not a level to reach.
constexpr double kSeaCavesSharedCreaksAfter = 1, kDimTo = 0.3, kDimOver = 1;
}  // namespace

// The table is built on the first call and shared by later ones. Being local to the function, it
// is ready even if another file asks for it during static initialisation.
ClueTable<ItemFit>& cannonChargeTable() {
    static ClueTable<ItemFit> fit{{"item_BlackPowder", "black powder"}};
    return fit;
}

ClueTable<ItemFit>& barrelNailsFitTable() {
    static ClueTable<ItemFit> fit{{"item_Hammer", "claw hammer"}};
    return fit;
}

// The values fill the struct in the order its fields are declared. They are all bools, so a
// swapped pair would still compile and report the torch as the marcasite.
CorridorView CorridorView::read(const Save& s) {
    return {s.recordIs("CaveCorridor", "Torch", "Attached"), s.recordIs("CaveCorridor", "Marcasite", "PickedUp")};
}

BonesView BonesView::read(const Save& s) {
    return {s.recordIs("CaveBones", "Flint", "PickedUp"), s.recordIs("CaveBones", "Jaw", "PickedUp")};
}

DitchView DitchView::read(const Save& s) {
    // The hole is stored as lower-case "open", as is the cannon's lid, while barrels, chest and
    // doors use "Open"; keep each spelling as its record has it.
    return {s.recordIs("CavePirateDitch", "Hole", "open"), s.recordIs("CavePirateDitch", "Plank", "PickedUp"),
            s.recordIs("CavePirateDitch", "Jug", "PickedUp"), s.recordIs("CavePirateDitch", "Coin", "PickedUp")};
}

DebrisView DebrisView::read(const Save& s) {
    return {s.recordIs("CavePirateJunk", "Barrel", "Open"), s.recordIs("CavePirateJunk", "Torch", "PickedUp"),
            s.recordIs("CavePirateJunk", "Rope", "PickedUp")};
}

BarrelsView BarrelsView::read(const Save& s) {
    BarrelsView v;
    v.leftUnlocked = s.recordIs("CavePirateBarrels", "LeftUnlocked", "Yes");
    v.rightUnlocked = s.recordIs("CavePirateBarrels", "RightUnlocked", "Yes");
    v.leftLidOff = s.recordIs("CavePirateBarrels", "Left", "Open");
    v.rightLidOff = s.recordIs("CavePirateBarrels", "Right", "Open");
    v.appleTaken = s.recordIs("CavePirateBarrels", "Apple", "PickedUp");
    return v;
}

ChestView ChestView::read(const Save& s) {
    ChestView v;
    v.unlocked = s.recordIs("CavePirateChest", "Unlocked", "Yes");
    v.lidOpen = s.recordIs("CavePirateChest", "Lid", "Open");
    v.coinRight = s.recordIs("CavePirateChest", "CoinRight", "Attached");
    v.coinLeft = s.recordIs("CavePirateChest", "CoinLeft", "Attached");
    v.hammerTaken = s.recordIs("CavePirateChest", "Hammer", "PickedUp");
    v.iridiumTaken = s.recordIs("CavePirateChest", "Iridium", "PickedUp");
    return v;
}

TopDeckView TopDeckView::read(const Save& s) {
    TopDeckView v;
    v.cageDown = s.recordIs("CavePirateTopDeck", "Cage", "Down");
    v.doorUnlocked = s.recordIs("CavePirateTopDeck", "DoorUnlocked", "Yes");
    v.doorOpen = v.doorUnlocked && s.recordIs("CavePirateTopDeck", "Door", "Open");
    return v;
}

CannonView CannonView::read(const Save& s) {
    CannonView v;
    v.breechOpen = s.recordIs("CavePirateCannon", "Lid", "open");
    v.powderSpent = s.recordIs("CavePirateCannon", "Powder", "Spent");
    // "Spent" and "Added" are words for the same key, so a fired charge no longer reads as
    // "Added"; powderSpent must be set first to cover it.
    v.powderAdded = v.powderSpent || s.recordIs("CavePirateCannon", "Powder", "Added");
    return v;
}

CouchView CouchView::read(const Save& s) {
    CouchView v;
    // Returns with every flag false, so a stored RightOpen of "Yes" has no effect without the
    // pick-axe.
    if (!s.recordIs("PirateCaptainsCouch", "PickAxe", "PickedUp")) return v;
    v.pickAxeTaken = true;
    v.leftOpen = s.recordIs("PirateCaptainsCouch", "LeftOpen", "Yes");
    v.centerOpen = s.recordIs("PirateCaptainsCouch", "CenterOpen", "Yes");
    v.rightOpen = s.recordIs("PirateCaptainsCouch", "RightOpen", "Yes");
    v.ryOnCenter = s.recordIs("PirateCaptainsCouch", "RYisCenter", "Yes");
    v.gbOnCenter = s.recordIs("PirateCaptainsCouch", "GBisCenter", "Yes");
    v.coinTaken = s.recordIs("PirateCaptainsCouch", "Coin", "PickedUp");
    return v;
}

CaptainsDeskView CaptainsDeskView::read(const Save& s) {
    return {s.recordIs("PirateCaptainsTable", "Skull", "PickedUp"),
            s.recordIs("PirateCaptainsTable", "SculptTools", "PickedUp")};
}

TriptychView TriptychView::read(const Save& s) {
    return {s.recordIs("PirateCaptainsPainting", "Left", "Open"), s.recordIs("PirateCaptainsPainting", "Right", "Open")};
}

void galleonBeds(Game& game) {
    Ambient& a = *game.AmbientObj;
    a.LoadWaves_02(true, 999);
    // The delay runs on the game's juggler and captures the ambient object, not a room, which is
    // why leaving the room does not stop it.
    game.juggler().delayedCall(kSeaCavesSharedCreaksAfter, [&a] { a.LoadShipCreaks(true, 999); });
}

void cabinBeds(Game& game, bool seaFirst, double after, bool nameSea) {
    // Called twice with opposite flags, so both beds get the same treatment. The load comes before
    // the tween because a bed that is not playing would not be turned down.
    auto bed = [&game](bool sea) {
        Ambient& a = *game.AmbientObj;
        if (sea) a.LoadWaves_02(true, 999);
        else a.LoadShipCreaks(true, 999);
        // The target is worked out when the bed starts, so the later bed follows a volume changed
        // in between. A music volume of 0.8 gives 0.5; 0.2 gives -0.1, which the sound service
        // holds at 0.
        a.soundManager.tweenVolume(sea ? "Waves_02" : "ShipCreaks", game.MusicObj->globalVol - kDimTo, kDimOver);
    };
    bed(seaFirst);
    // `bed` is copied because the local is gone when the delay ends; the game is held by reference
    // and must outlive the delay.
    game.juggler().delayedCall(after, [bed, seaFirst, nameSea, &game] {
        bed(!seaFirst);
        // Set after the second bed has started, so the sea ends up as the current ambience even
        // when the creaks came last.
        if (nameSea) game.AmbientObj->currentAmbient = "Waves_02";
    });
}

}  // namespace vellorin
