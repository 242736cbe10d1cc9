#pragma once
// What the rooms of the sea caves and the pirate galleon read of one another's records, and the sound
// beds they share. Each close-up keeps its own record; the hubs that show it from afar draw it from
// the same reading, so every view of the caves and the ship agrees.
#include <string>

#include "Save.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

class Game;

// The dark corridor ("CaveCorridor"): the burning torch on its bracket lights it for good.
struct CorridorView {
    bool torchLit = false;
    bool marcasiteTaken = false;

    static CorridorView read(const Save& save);
};

// The bones alcove ("CaveBones").
struct BonesView {
    bool flintTaken = false;
    bool jawTaken = false;

    static BonesView read(const Save& save);
};

// The ditch on the pirate cave's shore ("CavePirateDitch").
struct DitchView {
    bool holeDug = false;
    bool plankTaken = false;
    bool jugTaken = false;
    bool coinTaken = false;

    static DitchView read(const Save& save);
};

// The debris pile on the galleon's main deck ("CavePirateJunk"). The poured powder stays drawn after
// the black powder is taken.
struct DebrisView {
    bool barrelOpen = false;
    bool torchTaken = false;
    bool bucketTaken = false;  // stored under the rope's name

    static DebrisView read(const Save& save);
};

// The two nailed barrels ("CavePirateBarrels"). A lid counts as off from its own word; the barrels'
// room also needs its nails pulled.
struct BarrelsView {
    bool leftUnlocked = false;
    bool rightUnlocked = false;
    bool leftLidOff = false;   // `Left` = "Open"
    bool rightLidOff = false;  // `Right` = "Open"
    bool appleTaken = false;

    static BarrelsView read(const Save& save);
};

// The skull chest ("CavePirateChest").
struct ChestView {
    bool unlocked = false;
    bool lidOpen = false;
    bool coinRight = false;  // the first ancient coin in the chest's right socket
    bool coinLeft = false;   // the second in its left socket
    bool hammerTaken = false;
    bool iridiumTaken = false;

    static ChestView read(const Save& save);
};

// The galleon's upper deck ("CavePirateTopDeck"): the bird cage lowered by the wheel and the cabin door.
struct TopDeckView {
    bool cageDown = false;
    bool doorUnlocked = false;
    bool doorOpen = false;  // counts only once unlocked

    static TopDeckView read(const Save& save);
};

// The deck cannon ("CavePirateCannon"). The fired charge counts as loaded too.
struct CannonView {
    bool breechOpen = false;
    bool powderAdded = false;
    bool powderSpent = false;

    static CannonView read(const Save& save);
};

// The cannon's breech takes the black powder as its charge; the barrels' nails come out with the claw
// hammer from the skull chest.
ClueTable<ItemFit>& cannonChargeTable();
inline const ItemFit& cannonCharge() { return cannonChargeTable()(); }
ClueTable<ItemFit>& barrelNailsFitTable();
inline const ItemFit& barrelNailsFit() { return barrelNailsFitTable()(); }

// The couch in the captain's cabin ("PirateCaptainsCouch"): nothing on it moves until the pick-axe is
// taken, so a record without the pick-axe reads as the untouched couch. The RY pillow's home is the
// left seat, the GB pillow's the right one; either may lie on the centre seat.
struct CouchView {
    bool pickAxeTaken = false;
    bool leftOpen = false, centerOpen = false, rightOpen = false;
    bool ryOnCenter = false, gbOnCenter = false;
    bool coinTaken = false;

    // A pillow lies sunk into its seat while that seat is open.
    bool rySunk() const { return ryOnCenter ? centerOpen : leftOpen; }
    bool gbSunk() const { return gbOnCenter ? centerOpen : rightOpen; }
    // The coin under the right seat shows while that seat is open with the GB pillow off it.
    bool coinShows() const { return rightOpen && gbOnCenter && !coinTaken; }

    static CouchView read(const Save& save);
};

// The captain's desk ("PirateCaptainsTable").
struct CaptainsDeskView {
    bool skullTaken = false;
    bool toolsTaken = false;

    static CaptainsDeskView read(const Save& save);
};

// The triptych's two doors ("PirateCaptainsPainting").
struct TriptychView {
    bool leftOpen = false;
    bool rightOpen = false;

    static TriptychView read(const Save& save);
};

// --- beds

// The galleon's beds: the sea at once and the ship's creaks a second later (both endless). The
// second one starts even when the room is left before then.
void galleonBeds(Game& game);
// The captain's cabin and its close-ups: the galleon's two beds, each turned down as it is asked for to
// the music volume less 0.3 over a second (a bed that does not play yet is left alone, and the sound
// service keeps levels within 0..1). The sea comes first when `seaFirst`, else the creaks; the other
// follows `after` seconds later, even when the room is left before then, and with `nameSea` the sea is
// then named the current ambience.
void cabinBeds(Game& game, bool seaFirst, double after, bool nameSea = false);

}  // namespace vellorin
