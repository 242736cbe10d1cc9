/*
 * Lays out a saved game as a two-level value, records by name and keys within each record, and
 * asks both hint chains about it. A table of writes feeds a chainable builder: tests fill the
 * earlier milestones first, then set a room and bend single keys, and read an answer at the end.
 * Writes land in call order and the last one on a key wins, so adjustments belong after the bulk
 * fill. The builder caches no answer; a chain is run over the store as it stands at each question.
 */
#pragma once
// Game stores for the hint chains: for each milestone, the record writes that complete it (as the rooms
// write them), so that a store in which milestones 01 to N-1 are done and N is not can be laid out.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/store/Value.hpp"
#include "screens/hints/HintChain.hpp"

namespace vellorin::testing {

// One write into a game store: the record's name, the key inside it and the value to leave there.
// A milestone's writes are a list of these, applied front to back.
struct Put {
    // Spelled exactly as the chains' tests look them up. A misspelt name creates a record or key
    // of its own, and the milestone it was meant to complete stays open.
    std::string record, key;
    // Both the type and the letter case count. The mirror's position 2 as a number lights the red
    // crystal's row, while the string "2" does not; the hatch puzzle's Solved counts as "yes" but
    // not as "Yes".
    vel::Value value;
};

// Milestone n's writes are kDone[n - 1]. Milestone 90 is never done.
inline const std::vector<std::vector<Put>>& milestoneWrites() {
    // The lists build on each other, so their order is part of the data. Some keys are written
    // again by later milestones: ChamberPrism's MirrorPos is 0 after 65, 1 after 70, 0 after 86, 3
    // after 88 and 2 after 89, and the cave's Fire goes from "LogsAndSticks" at 9 to "Lit" at 11.
    // A new entry must complete its own milestone in both chains without undoing an earlier one,
    // or the test that expects milestone n after n - 1 fills fails. The empty last entry keeps the
    // list at 90, so that index 89 exists.
    static const std::vector<std::vector<Put>> w = {
        /*01*/ {{"RaftBox", "Handle", "PickedUp"}, {"Raft", "Handle", "Attached"}, {"Raft", "Door", "open"}},
        /*02*/ {{"FreighterTable", "Puller", "PickedUp"}, {"FreighterWheel", "Puller", "Attached"}},
        /*03*/ {{"JungleTarPitWall", "SeenIt", "Yes"}, {"FreighterWheel", "Solved", "Yes"}, {"FreighterSafe", "PirateTube", "PickedUp"}},
        /*04*/ {{"FreighterLocker", "DoorOne", "open"}, {"FreighterLocker", "CelticTriangle", "PickedUp"}, {"CoastCaveBox", "Celtic", "Attached"},
                {"CoastCaveBox", "Lid", "open"}, {"CoastCaveBox", "Stone", "PickedUp"}},
        /*05*/ {{"CoastBuoy", "Stone", "PickedUp"}, {"CoastMoaiEyes", "Solved", "Yes"}},
        /*06*/ {{"CoastMoai", "WoodCircle", "PickedUp"}, {"JungleStumpPuzzle", "WoodCircle", "Attached"}, {"JungleStumpPuzzle", "Solved", "Yes"},
                {"JungleStumpPuzzle", "PirateDisc", "PickedUp"}},
        /*07*/ {{"CoastCaveDoor", "ComboLock", "Attached"}, {"CoastCaveCombo", "Third", "Attached"}},
        /*08*/ {{"JungleHole", "Book", "closed"}, {"FreighterLocker", "Book", "closed"}, {"RavineCanyonMessage", "SeenIt", "Yes"},
                {"CoastCaveCombo", "Solved", "Yes"}},
        /*09*/ {{"CoastMoai", "Logs", "PickedUp"}, {"RavineFreighter", "Sticks", "PickedUp"}, {"CoastCave", "Fire", "LogsAndSticks"}},
        /*10*/ {{"CaveBones", "Flint", "PickedUp"}, {"CaveCorridor", "Marcasite", "PickedUp"}, {"InvenPuzzle", "flintAndMarcasite", "yes"}},
        /*11*/ {{"CoastCave", "Fire", "Lit"}},
        /*12*/ {{"JungleTarPitPit", "TorchStick", "PickedUp"}, {"JungleTarPit", "Ribbon", "PickedUp"}, {"InvenPuzzle", "torch", "yes"},
                {"JungleTarPitPit", "TarTorch", "Yes"}},
        /*13*/ {{"CoastCave", "TorchTar", "Yes"}, {"CaveCorridor", "Torch", "Attached"}},
        /*14*/ {{"CavePirate", "SeenIt", "Yes"}, {"CavePirateDitch", "Plank", "PickedUp"}, {"CavePirateEnclave", "Plank", "PickedUp"},
                {"JungleTarPitPit", "PlankClose", "Attached"}, {"JungleTarPitPit", "PlankFar", "Attached"}},
        /*15*/ {{"TriremeInterior", "Ladder", "PickedUp"}, {"FarCoastCliff", "Card", "PickedUp"}, {"JungleSubmarine", "Ladder", "Attached"},
                {"SubmarineHatchPuzzle", "Card", "Attached"}},
        /*16*/ {{"FarCoastDingy", "Book", "closed"}, {"SubmarineHatchPuzzle", "Solved", "yes"}},
        /*17*/ {{"SubmarineInterior", "Hatch", "Open"}, {"TriremeInterior", "Rope", "PickedUp"}, {"SubmarineInterior", "Rope", "Attached"}},
        /*18*/ {{"JunkTopDeck", "Lever", "PickedUp"}, {"SubmarinePowerMain", "SeenIt", "Yes"}, {"SubmarinePowerMain", "Lever", "Attached"},
                {"JungleEnclaveMessage", "SeenIt", "Yes"}, {"SubmarinePowerMain", "Solved", "Yes"}},
        /*19*/ {{"CavePirateJunk", "Barrel", "Open"}, {"CavePirateJunk", "BlackPowder", "PickedUp"}, {"CavePirateCannon", "Powder", "Added"}},
        /*20*/ {{"CavePirateJunk", "Torch", "PickedUp"}, {"CaveCorridor", "CannonTorch", "Yes"}},
        /*21*/ {{"CavePirateCannon", "Powder", "Spent"}, {"CavePirateCannon", "K2SO", "PickedUp"}},
        /*22*/ {{"CavePirateDitch", "Jug", "PickedUp"}, {"InvenPuzzle", "causticJug", "yes"}, {"RavineFreighterHatch", "Hatch", "Unlocked"}},
        /*23*/ {{"SubmarineTorpedos", "DoorLeft", "open"}, {"SubmarineTorpedos", "Blowtorch", "PickedUp"}, {"FreighterLower", "Ladder", "Attached"},
                {"FreighterOil", "BlowTorchLit", "Yes"}},
        /*24*/ {{"FreighterWall", "BlowTorch", "Used"}, {"FreighterWall", "Door", "open"}},
        /*25*/ {{"HeroBoatSteering", "Screwdriver", "PickedUp"}, {"SubmarineConsole", "PanelUnlocked", "yes"}},
        /*26*/ {{"Lab", "SeenIt", "Yes"}, {"LabDeskDetail", "Solder", "PickedUp"}, {"SubmarineWirePuzzle", "solder_blue", "Attached"},
                {"SubmarineWirePuzzle", "solder_green", "Attached"}, {"SubmarineWirePuzzle", "solder_red", "Attached"},
                {"SubmarineWirePuzzle", "solder_yellow", "Attached"}},
        /*27*/ {{"SubmarineWirePuzzle", "Solved", "Yes"}},
        /*28*/ {{"SubmarineConsole", "ScreensOn", "yes"}, {"SubmarineInterior", "Door", "open"}},
        /*29*/ {{"SubmarineTorpedos", "Wrench", "PickedUp"}, {"CoastBuoy", "SolarPanels", "PickedUp"}},
        /*30*/ {{"SubmarineCaptainsBed", "WireCutters", "PickedUp"}, {"CoastBuoy", "Wires", "PickedUp"}},
        /*31*/ {{"JunkInterior", "Potatoes", "PickedUp"}, {"JungleVikingTV", "Potatoes", "Attached"}, {"JungleVikingTV", "Wires", "Attached"}},
        /*32*/ {{"FarCoastHelmet", "Key", "PickedUp"}, {"JungleVikingTrunk", "Unlocked", "Yes"}, {"JungleVikingTrunk", "Handle", "PickedUp"}},
        /*33*/ {{"JungleEnclaveWall", "Arm", "PickedUp"}},
        /*34*/ {{"JungleVikingTV", "Ball", "PickedUp"}},
        /*35*/ {{"TriremeDevice", "Ball", "Attached"}, {"TriremeDevice", "Mars", "Attached"}, {"TriremeDevice", "Sun", "Attached"}},
        /*36*/ {{"TriremeDevice", "Solved", "Yes"}},
        /*37*/ {{"SubmarineCaptainsBed", "Coin", "PickedUp"}},
        /*38*/ {{"HeroBoat", "Shovel", "PickedUp"}, {"CavePirateDitch", "Hole", "open"}, {"CavePirateDitch", "Coin", "PickedUp"}},
        /*39*/ {{"JunkTopDeck", "Coin", "PickedUp"}},
        /*40*/ {{"TriremeDevice", "Coin", "PickedUp"}},
        /*41*/ {{"JunkPuzzle", "Coin_Pos_02", "tiger"}},
        /*42*/ {{"JunkPuzzle", "Coin_Pos_00", "dragon"}},
        /*43*/ {{"JunkPuzzle", "Coin_Pos_03", "phoenix"}},
        /*44*/ {{"JunkPuzzle", "Coin_Pos_01", "turtle"}},
        /*45*/ {{"RavineDrone", "Key", "PickedUp"}, {"CavePirateTopDeck", "DoorUnlocked", "Yes"}},
        /*46*/ {{"JungleOracle", "SeenIt", "Yes"}, {"SubmarineCaptains", "Book", "closed"}, {"PirateCaptainsPainting", "Letter", "closed"},
                {"JungleVikingSheild", "SeenIt", "Yes"}, {"RavineCanoe", "SeenIt", "Yes"}, {"JunkTopDeck", "Scroll", "closed"},
                {"JunkPuzzle", "Solved", "Yes"}},
        /*47*/ {{"PirateCaptainsCouch", "PickAxe", "PickedUp"}, {"MountainDigExcavate", "DragonBall", "PickedUp"}},
        /*48*/ {{"JungleEnclaveWall", "Dragonball", "PickedUp"}},
        /*49*/ {{"JunkInterior", "DragonBall", "PickedUp"}},
        /*50*/ {{"MountainLedge", "DragonBall", "PickedUp"}},
        /*51*/ {{"PirateCaptains", "Poker", "PickedUp"}, {"JungleBananas", "Bananas", "PickedUp"}},
        /*52*/ {{"FreighterTable", "Needle", "PickedUp"}, {"CavePirateBirdCage", "Unlocked", "Yes"}, {"CavePirateBirdCage", "Lid", "Open"},
                {"CavePirateBirdCage", "Coin", "PickedUp"}},
        /*53*/ {{"PirateCaptainsCouch", "Coin", "PickedUp"}},
        /*54*/ {{"CavePirateChest", "CoinRight", "Attached"}, {"CavePirateChest", "CoinLeft", "Attached"}, {"CavePirateChest", "Unlocked", "Yes"},
                {"CavePirateChest", "Hammer", "PickedUp"}},
        /*55*/ {{"CavePirateBarrels", "RightUnlocked", "Yes"}, {"CavePirateBarrels", "Apple", "PickedUp"}},
        /*56*/ {{"TriremeDeck", "Fish", "PickedUp"}},
        /*57*/ {{"CaveBones", "Jaw", "PickedUp"}, {"FarCoastCliff", "TrunkState", "4"}},
        /*58*/ {{"JungleEnclaveRock", "Unlocked", "Yes"}, {"JungleEnclaveRock", "Seal", "PickedUp"}, {"CliffCavePuzzle", "Seal", "Attached"},
                {"CavePainting", "SeenIt", "Yes"}, {"CliffCavePuzzle", "Solved", "Yes"}},
        /*59*/ {{"CliffMonsterMonster", "Bananas", "Attached"}, {"CliffMonsterMonster", "Fish", "Attached"}, {"CliffMonsterMonster", "Apple", "Attached"},
                {"CliffMonsterMonster", "Solved", "Yes"}, {"CliffMonsterMonster", "DragonBall", "PickedUp"}},
        /*60*/ {{"TempleTunnelLeft", "BallOne", "Attached"}, {"TempleTunnelLeft", "BallTwo", "Attached"}, {"TempleTunnelLeft", "BallThree", "Attached"}},
        /*61*/ {{"TempleTunnelRight", "BallFive", "Attached"}, {"TempleTunnelRight", "BallSeven", "Attached"}},
        /*62*/ {{"CavePirateJunk", "Rope", "PickedUp"}, {"JungleTarPitPit", "BucketTar", "PickedUp"}, {"JungleHouses", "Ladder", "Attached"},
                {"RavineRoof", "Tar", "Attached"}},
        /*63*/ {{"RavineRoof", "SolarPanels", "Attached"}},
        /*64*/ {{"LabDesk", "Computer", "On"}, {"LabComputer", "PascalSeen", "SeenIt"}, {"MountainDigSupply", "Book", "closed"},
                {"TemplePascal", "Solved", "Yes"}},
        /*65*/ {{"CliffMonsterCave", "Mirror", "PickedUp"}, {"ChamberPrism", "Mirror", "Attached"}, {"ChamberPrism", "MirrorPos", 0}},
        /*66*/ {{"PirateCaptainsTable", "SculptTools", "PickedUp"}, {"MountainDigExcavate", "Hominid", "PickedUp"}},
        /*67*/ {{"PirateCaptainsTable", "Skull", "PickedUp"}},
        /*68*/ {{"MountainDigSupply", "Trowel", "PickedUp"}, {"RavineDig", "Skull", "PickedUp"}},
        /*69*/ {{"CliffMonsterCave", "Crystal", "PickedUp"}, {"ChamberPrism", "Red", "Attached"}},
        /*70*/ {{"ChamberPrism", "MirrorPos", 1}, {"ChamberRedTriangle", "SeenIt", "Yes"}, {"ChamberRedSkulls", "Solved", "Yes"}},
        /*71*/ {{"ChamberRedSkulls", "Slimed", "Yes"}, {"ChamberRedSkulls", "Slime", "PickedUp"}, {"FreighterUpper", "Glass", "PickedUp"},
                {"InvenPuzzle", "SlideMade", "yes"}},
        /*72*/ {{"LabEquipment", "MachineOn", "Yes"}, {"LabEquipment", "Slide", "Attached"}, {"LabMicroscope", "Analyzed", "Yes"}},
        /*73*/ {{"RavineDrone", "Satellite", "PickedUp"}, {"RavineRoof", "SatDish", "Attached"}},
        /*74*/ {{"SubmarineCaptainsTable", "Floppy", "PickedUp"}, {"LabDesk", "Disk", "PickedUp"}, {"LabComputer", "Files", "Written"},
                {"LabEquipment", "Disk", "Attached"}},
        /*75*/ {{"RavinePlane", "Hose", "PickedUp"}, {"LabDesk", "Alcohol", "PickedUp"}, {"InvenPuzzle", "HoseCleaned", "yes"}},
        /*76*/ {{"LabEquipment", "Hose", "Attached"}},
        /*77*/ {{"MountainDigSupply", "LidUnlocked", "Yes"}, {"MountainDigSupply", "Marble", "PickedUp"}, {"LabPrinter", "Stone", "Attached"}},
        /*78*/ {{"Jungle", "Flower", "PickedUp"}, {"JungleStump", "Mushroom", "PickedUp"}, {"RavineCanoe", "Gourd", "PickedUp"},
                {"RavineCanoe", "Motor", "PickedUp"}, {"CliffCave", "Gourd", "Filled"}, {"LabDeskDetail", "BowlState", "mixed"},
                {"LabDeskDetail", "Mortar", "PickedUp"}},
        /*79*/ {{"LabPrinter", "Goo", "Attached"}},
        /*80*/ {{"LabEquipment", "Crystal", "Printed"}, {"LabPrinter", "Crystal", "PickedUp"}},
        /*81*/ {{"RavineDig", "Tricorder", "PickedUp"}, {"RavineDig", "Hand", "PickedUp"}, {"RavineRockFace", "MessageOpen", "Yes"},
                {"JungleVikingTVStatic", "currentPage", "curPageIs_01"}, {"SpaceShipDoorPuzzle", "HandAttached", "Yes"},
                {"SpaceShipDoorPuzzle", "Solved", "Yes"}},
        /*82*/ {{"SpaceShipConsole", "Tricorder", "Attached"}},
        /*83*/ {{"SpaceShipPuzzle", "Solved", "Yes"}},
        /*84*/ {{"SpaceShipPuzzle", "Unlocked", "Yes"}},
        /*85*/ {{"CavePirateChest", "Iridium", "PickedUp"}, {"SpaceShipOven", "Bar", "Processed"}, {"SpaceShipOven", "Plasma", "PickedUp"}},
        /*86*/ {{"ChamberPrism", "Green", "Attached"}, {"ChamberPrism", "MirrorPos", 0}, {"ChamberGreenTree", "Plasma", "Attached"},
                {"ChamberGreenTree", "Solved", "Yes"}, {"ChamberGreen", "Blue", "Showing"}, {"ChamberGreen", "Crystal", "PickedUp"}},
        /*87*/ {{"CoastSkeleton", "Shell", "PickedUp"}, {"ChamberBlueNautilus", "Shell", "Attached"}},
        /*88*/ {{"ChamberPrism", "Blue", "Attached"}, {"ChamberPrism", "MirrorPos", 3}, {"ChamberBlueNautilus", "Solved", "Yes"}},
        /*89*/ {{"ChamberBlue", "White", "Showing"}, {"ChamberBlue", "Crystal", "PickedUp"}, {"ChamberPrism", "White", "Attached"},
                {"ChamberPrism", "MirrorPos", 2}},
        /*90*/ {},
    };
    // The table is built on the first call and lives until the program ends, so callers may hold
    // on to the reference and to the lists inside it.
    return w;
}

// A game store being laid out: records by name, the current room.
class StoreBuilder {
public:
    // Starts as an empty map, not a null value, because the methods below write into and erase
    // from the store's map without checking for one. With no room set, both chains give their
    // fixed text.
    StoreBuilder() : store_(vel::Value::newMap()) {}
    // Starts from a copy of another store, so that a trial can be altered while the original stays
    // as it was. Copying a StoreBuilder directly does not come through here: that copies only the
    // Value, so use StoreBuilder(other.store()) where the two must part ways.
    explicit StoreBuilder(vel::Value base) : store_(vel::Value::newMap()) {
        // A base that is not a map gives an empty store. Records are rebuilt one by one, since
        // sharing them would let a put here show up in the base; plain entries such as the current
        // room are carried over as they are.
        if (base.isMap())
            for (const auto& [k, v] : *base.map()) store_.set(k, v.isMap() ? copyMap(v) : v);
    }

    // Sets one key and leaves the record's other keys alone, creating the record when needed.
    // After put("Raft", "Handle", "Attached") and put("Raft", "Door", "open"), Raft holds both
    // keys.
    StoreBuilder& put(const std::string& record, const std::string& key, vel::Value v) {
        vel::Value r = store_.get(record);
        // True for a name not in the store and also for one that holds a plain value, which is
        // then replaced by a record.
        if (!r.isMap()) {
            r = vel::Value::newMap();
            // The new map must be entered in the store here, because r is not written back after
            // the key is set.
            store_.set(record, r);
        }
        // Reaches the store only because copies of a map Value share one map. If Value were
        // changed to copy deeply, this write and the erase in drop would be lost without an error.
        r.set(key, std::move(v));
        return *this;
    }
    // Applies the writes in list order, so a key named twice ends with its later value.
    StoreBuilder& put(const std::vector<Put>& puts) {
        for (const auto& p : puts) put(p.record, p.key, p.value);
        return *this;
    }
    // Removes one key but keeps the record, even when that leaves it empty. The chains tell an
    // empty record from a missing one, so use dropRecord when the record itself has to go.
    StoreBuilder& drop(const std::string& record, const std::string& key) {
        vel::Value r = store_.get(record);
        // A missing record stays missing: dropping a key must not create the record, or a test for
        // its absence would change its outcome.
        if (r.isMap()) r.map()->erase(key);
        return *this;
    }
    // Takes out the whole entry with all its keys, as if the room had not yet written anything.
    StoreBuilder& dropRecord(const std::string& record) {
        store_.map()->erase(record);
        return *this;
    }
    // Makes the record exist without giving it any key, for rows that ask only whether it is
    // there. The cannon's solution, for one, changes its wording once an empty CavePirateCannon
    // exists.
    StoreBuilder& ensure(const std::string& record) {
        // An existing record is kept with its keys; replacing it would undo milestones already
        // laid out.
        if (!store_.get(record).isMap()) store_.set(record, vel::Value::newMap());
        return *this;
    }
    // Sets where the player stands. Calling it again replaces the room, so one store can be asked
    // about several rooms in turn.
    StoreBuilder& room(const std::string& r) {
        // The room is a plain string at the top level, beside the records and not inside one,
        // which is why the copying and overlaying code must handle entries that are not maps.
        store_.set("CurrentRoomClass", r);
        return *this;
    }
    // Milestones 01 to n done (those in `skip` left out).
    StoreBuilder& doneThrough(int n, const std::set<int>& skip = {}) {
        // Milestones count from 1 and the table from 0, hence m - 1. With n = 2 the five writes of
        // 01 and 02 fill four records; with n = 0 nothing is written, which is how a test of
        // milestone 01 starts. n must not pass 90, as the index is not checked. Skipping a
        // milestone omits only its own list: with 65 skipped and n = 70, MirrorPos is still set,
        // to 1, though no Mirror is attached.
        for (int m = 1; m <= n; ++m)
            if (!skip.count(m)) put(milestoneWrites()[static_cast<std::size_t>(m - 1)]);
        // Nothing is cleared and no room is set: keys put earlier survive unless a milestone
        // writes them too.
        return *this;
    }
    // Every record of `other` laid over this store, key by key.
    StoreBuilder& overlay(const vel::Value& other) {
        // Anything but a map has no entries to lay over, so the store is left unchanged.
        if (!other.isMap()) return *this;
        for (const auto& [k, v] : *other.map()) {
            // Records are merged through put, not set whole, which would discard the keys already
            // here and share the other store's map. Raft with Handle, overlaid by Raft with Door,
            // ends with both; where both have a key, the other's value wins.
            if (v.isMap())
                for (const auto& [kk, vv] : *v.map()) put(k, kk, vv);
            else
                store_.set(k, v);
        }
        return *this;
    }

    // Gives the live store, not a snapshot. A Value copied from it shares its map, so setting an
    // entry on that copy changes this builder as well.
    const vel::Value& store() const { return store_; }
    // Worked out afresh at each call, so a put between two calls shows in the second answer.
    hints::Answer hint() const { return hints::hintFor(store_); }
    // Reads the same store as hint() but may stop elsewhere: with 01 to 15 done and the hatch
    // puzzle's Card then set to "PickedUp", the hint is at milestone 16 and the solution at 15.
    hints::Answer solution() const { return hints::solutionFor(store_); }

private:
    // Copies one level, which is enough for records whose values are strings and numbers, as in
    // the table above. A map held inside a record would still be shared. The caller must have
    // checked that v is a map.
    static vel::Value copyMap(const vel::Value& v) {
        vel::Value m = vel::Value::newMap();
        for (const auto& [k, x] : *v.map()) m.set(k, x);
        return m;
    }
    // A map from construction on: record names lead to maps, and CurrentRoomClass to a string.
    vel::Value store_;
};

// A room no table names.
inline constexpr const char* kNowhere = "HeroBoatStairs";

}  // namespace vellorin::testing
