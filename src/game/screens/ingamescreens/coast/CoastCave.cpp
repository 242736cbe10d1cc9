/*
 * Rebuilds the cave from saved records on entry, then lets taps move two small state machines, the
 * door and the fire pit. The pit's state is the record "Fire": absent, then "Sticks" or "Logs",
 * then "LogsAndSticks", then "Lit"; FireHandler reads it afresh at each tap and fillPit and
 * LightFire write it. The door's state is the record "Door", mirrored in doorOpen, and counts only
 * once the lock is solved. Handlers change the pictures and save in the same step, so that the
 * restoring code shows the same scene on the next visit.
 */
#include "screens/ingamescreens/coast/CoastCave.hpp"

#include <utility>

#include "Game.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kRockLine = "The rock is cold and damp.";
constexpr const char* kLanternLine = "An old lantern, rusted far beyond use.";
constexpr const char* kEmptyPitLine = "A fire pit: a ring of rocks around old ashes.";
constexpr const char* kSticksAloneLine = "The sticks alone would flare up and burn out. I need something more substantial.";
constexpr const char* kSticksLine = "Kindling. Larger pieces would keep a fire going.";
constexpr const char* kLogsAloneLine = "The logs won't catch on their own. They need something small to take the sparks.";
constexpr const char* kLogsLine = "A few small sticks would help the logs catch.";
constexpr const char* kReadyLine = "Logs laid over kindling. All it needs now is a spark.";
constexpr const char* kBareTorchLine = "The bare cloth would just burn away. It needs something on it to hold a flame.";
constexpr const char* kFireLine = "The fire burns warm and steady.";

// The pit's states before it is lit, each with the pile it shows.
constexpr std::pair<const char*, const char*> kPiles[] = {
    {"Sticks", "sticks"}, {"Logs", "logs"}, {"LogsAndSticks", "sticks_and_logs"}};

// Maps a stored pit state to its picture, for instance "Logs" to "logs". Null means no pile to
// show: an empty pit, or "Lit", which has pictures of its own.
const char* pileOf(const vel::Value& fire) {
    for (const auto& [state, key] : kPiles)
        if (vel::looseEquals(fire, state)) return key;
    return nullptr;
}

constexpr vel::Point kFirePos{316, 242};
// Seconds, each counted from its own trigger. On the entry that opens the door, the door moves
// after 2 s and its song is asked for 1 s later, so 3 s after the room began the sequence.
constexpr double kDoorOpensAfter = 2, kDoorSongAfter = 1, kFireBallAfter = 0.5, kFireSongAfter = 1,
                 kWavesAfter = 0.5;
}  // namespace

const MediaPlan CoastCave::plan = [] {
    MediaPlan p;
    p.name = "CoastCave";
    p.title = "The coast cave";
    p.names = {"coast cave"};  // "the sea cave" stays on the way in and on the cave's mouth
    p.files = roomFiles("CoastCave", "coastCave",
                        {"coastCave_bg.jpg", "CoastCave_SpriteSheet.png", "CoastCave_SpriteSheet.xml",
                         "Fire_SpriteSheet.png", "Fire_SpriteSheet.xml"});
    // The three piles share one position and size, {309, 270} and {170, 105}, because a single
    // image object shows whichever of them the pit holds.
    p.pictures = {
        {"coastCave_bg", {0, 0}, {800, 512}, "",
         "the sea cave: a passage in the rock on the left, a fire pit, a small box, an old lantern"},
        {"door_door", {64, 44}, {232, 214}, "CoastCave_SpriteSheet", "the stone door, shut"},
        // The cylinder in the shut door is tapped as the door: its short name says so.
        wordsNaming({"door_comboLock_missingOne", {230, 106}, {52, 40}, "CoastCave_SpriteSheet", "lock"}, {"hit_door", "shut"}),
        wordsNaming({"door_comboLock", {230, 106}, {52, 40}, "CoastCave_SpriteSheet", "lock"}, {"hit_door", "shut"}),
        {"buring_logs", {142, 266}, {330, 165}, "CoastCave_SpriteSheet", "logs burning in the pit"},
        {"sticks", {309, 270}, {170, 105}, "CoastCave_SpriteSheet", "dry sticks in the pit"},
        {"logs", {309, 270}, {170, 105}, "CoastCave_SpriteSheet", "two logs in the pit"},
        {"sticks_and_logs", {309, 270}, {170, 105}, "CoastCave_SpriteSheet", "logs on kindling, ready to light"},
        {"box_open", {500, 223}, {126, 100}, "CoastCave_SpriteSheet", "the box, open"},
        {"box_celtic", {535, 249}, {48, 40}, "CoastCave_SpriteSheet", "medallion on the lid"},
    };
    p.clips = {{"fire_", 8, {150, 125}, "Fire_SpriteSheet", "flames"}};
    // "hit_door" stands here twice, as "shut" and as "open". The shut outline covers the passage
    // "hit_cave", while the open one is a narrow strip to its left, so the two can be tapped apart
    // once the door is open.
    p.hotspots = {
        wayOut({"hit_box", "", {{472, 302}, {469, 241}, {493, 214}, {610, 224}, {621, 246}, {626, 298}, {602, 319}, {531, 328}}},
                "CoastCaveBox"),
        {"hit_rock", "", {{354, 38}, {391, 3}, {595, 10}, {666, 138}, {596, 209}, {342, 178}}, "rock"},
        {"hit_lanter", "", {{561, 352}, {590, 320}, {633, 323}, {713, 360}, {675, 445}}, "lantern"},
        {"hit_fire", "", {{233, 336}, {324, 261}, {390, 254}, {521, 346}, {510, 419}, {470, 437}, {279, 423}},
         "the fire pit, a circle of rocks"},
        wayOut({"hit_door", "shut",
                {{78, 80}, {126, 35}, {276, 39}, {290, 225}, {270, 246}, {245, 254}, {100, 249}, {92, 227}}},
                "CoastCaveDoor"),
        // The background shows the door swung open against the rock, under the shut door's picture:
        // drawn and named there, seen once it opens.
        {"hit_door", "open", {{59, 70}, {85, 36}, {112, 38}, {139, 251}, {125, 277}, {106, 280}, {60, 144}},
         "open door", "", {"door_door"}},
        // Made once the door swings open: named under the shut door's picture.
        wayOut({"hit_cave", "", {{121, 78}, {243, 85}, {254, 227}, {141, 238}}, "", "",
                {"door_door"}}, "Cave"),
    };
    return p;
}();
// Registered after the plan's definition above, since statics of one source file are initialised
// in the order they are written.
static const bool kCoastCavePlan = PlanRegistry::add(CoastCave::plan);

void CoastCave::onLoadAssets() {
    setBackground("coastCave_bg");
    const CaveView cave = CaveView::read(game().SavedGame);

    door = picture("door_door");
    // The lock's picture depends on whether its third ring is there, and it starts out showing
    // only if the cylinder is in the door.
    door_cylander = picture(cave.thirdRing ? "door_comboLock" : "door_comboLock_missingOne", cave.cylinderIn);
    doorSolve = cave.lockSolved;
    // Solved but with no "Door" record yet means that the opening has still to be played. This
    // must be worked out before openDoorOnSolve saves that record, which makes the condition false
    // for later entries.
    const bool sequence = doorSolve && !present("Door");
    if (doorSolve && !sequence) {
        // Any stored value other than "open" leaves the door shut.
        doorOpen = is("Door", "open");
        door->visible = !doorOpen;
        door_cylander->visible = !doorOpen;
    }

    // The fire and box pictures start hidden; restoreFire and restoreBox then show only what the
    // records call for.
    burning_logs = picture("buring_logs", false);
    sticks_and_logs = picture("sticks", false);
    box_lid = picture("box_open", false);
    box_celtic = picture("box_celtic", false);
    fire_mc = clip("fire_", 6, true, false);
    fire_mc->x = kFirePos.x;
    fire_mc->y = kFirePos.y;
    fire_mc->visible = false;
    restoreFire();
    restoreBox();

    hit_box = CreateHit("hit_box");
    hit_rock = CreateHit("hit_rock");
    hit_lanter = CreateHit("hit_lanter");
    hit_fire = CreateHit("hit_fire");
    // Laid after doorOpen is settled, as that picks the outline. When the opening is about to
    // play, the door is still shut here and showDoor lays the outline again later.
    layCover(hit_door, "hit_door", doorOpen, &hit_cave, "hit_cave");
    addBackButton();
    if (sequence) openDoorOnSolve();

    fadeOutBeds({"CaveDripsStream"}, 0.7);
    if (cave.fireLit) {
        ambient().LoadBurningFireOne(true, 999);
        // The delayed call holds the ambient player and not the room, so it needs nothing of the
        // room when it runs.
        delayedCall(kWavesAfter, [&a = ambient()] { a.LoadWaves_01(true, 999); });
    } else {
        ambient().LoadWaves_01(true, 999);
    }
}

void CoastCave::restoreFire() {
    const vel::Value fire = rec("Fire");
    if (vel::looseEquals(fire, "Lit")) {
        burning_logs->visible = true;
        fire_mc->visible = true;
        fire_mc->play();
    } else if (const char* pile = pileOf(fire)) {
        // With no pile for the stored state, the pit stays as the background paints it.
        showPile(pile);
    }
}

void CoastCave::restoreBox() {
    // Reads the record of the box's close-up, not this room's. Until the medallion is attached
    // there, neither picture shows.
    if (!recordIs("CoastCaveBox", "Celtic", "Attached")) return;
    const bool open = recordIs("CoastCaveBox", "Lid", "open");
    // Exactly one of the two shows, since the medallion sits on the lid and the open box has its
    // own picture.
    box_lid->visible = open;
    box_celtic->visible = !open;
}

void CoastCave::openDoorOnSolve() {
    setBusy(true);
    // Saved before the wait, not after it: if the room is left or the game ends within the 2 s,
    // the next entry finds "open" and shows the door open without playing the sequence again.
    save("Door", "open");
    delayedCall(kDoorOpensAfter, [this] { OpenDoor(); });
}

void CoastCave::OpenDoor() {
    sfx().PlaySFX_LockedDoorTwo();
    sfx().PlaySFX_HeavyStoneDrag();
    // Ends the busy state set by openDoorOnSolve; without this the room would stay busy.
    setBusy(false);
    showDoor(true);
    // Whether a song is playing is checked now, not when the delay runs out.
    if (!music().currentSong) delayedCall(kDoorSongAfter, [&m = music()] { m.LoadBeatNowOne(true, 2); });
}

// The one place where an open or shut door is put on screen after loading: flag, door, lock and
// outlines change together. Showing the lock with every shut door is right only because callers
// get here with the lock solved.
void CoastCave::showDoor(bool open) {
    doorOpen = open;
    door->visible = !open;
    door_cylander->visible = !open;
    layCover(hit_door, "hit_door", open, &hit_cave, "hit_cave");
}

// What a tap at (180, 150) does depends on the door: shut, it falls in the door's outline and
// opens it; open, it falls in the passage and leads to "Cave". A tap at (100, 150) on the open
// door shuts it again.
void CoastCave::onTap(vel::Point p) {
    if (hits(hit_box, p)) FadeOut("CoastCaveBox", true);
    else if (hits(hit_rock, p)) say(kRockLine);
    else if (hits(hit_lanter, p)) say(kLanternLine);
    else if (hits(hit_fire, p)) FireHandler();
    else if (hits(hit_door, p)) DoorHandler();
    else if (doorOpen && hits(hit_cave, p)) FadeOut("Cave", true);
}

// Unsolved, the door leads to its slot; solved, a tap opens or shuts it, silently.
void CoastCave::DoorHandler() {
    if (!doorSolve) {
        FadeOut("CoastCaveDoor", true);
        return;
    }
    // showDoor flips doorOpen first, so the save below stores the new state: from open, the flag
    // becomes false and "closed" is written.
    showDoor(!doorOpen);
    save("Door", doorOpen ? "open" : "closed");
}

// The stored state is chosen first, the armed item second, so an item has an effect only in the
// states that name it. Sticks then logs runs empty, "Sticks", "LogsAndSticks"; logs then sticks
// runs empty, "Logs", "LogsAndSticks". The flint lights only the full pile and otherwise keeps its
// place in the inventory.
void CoastCave::FireHandler() {
    const vel::Value fire = rec("Fire");
    if (vel::looseEquals(fire, "Lit")) {
        // A lit fire is the last state: nothing here puts it out, so either torch can be lit at
        // any later time.
        if (armed("item_TorchTar")) lightTorch("item_TorchTar", "item_TorchBurning", "inven_torchBurning_sm", "TorchTar");
        else if (armed("item_Torch")) say(kBareTorchLine);
        else if (armed("item_CannonTorch"))
            lightTorch("item_CannonTorch", "item_CannonTorchBurning", "inven_cannonTorchBurning_sm", "CannonTorch");
        else say(kFireLine);
    } else if (vel::looseEquals(fire, "LogsAndSticks")) {
        if (armed("item_FlintAndMarcasite")) LightFire();
        else say(kReadyLine);
    } else if (vel::looseEquals(fire, "Sticks")) {
        if (armed("item_Logs")) fillPit("item_Logs", "LogsAndSticks");
        else if (armed("item_FlintAndMarcasite")) say(kSticksAloneLine);
        else say(kSticksLine);
    } else if (vel::looseEquals(fire, "Logs")) {
        if (armed("item_Sticks")) fillPit("item_Sticks", "LogsAndSticks");
        else if (armed("item_FlintAndMarcasite")) say(kLogsAloneLine);
        else say(kLogsLine);
    } else if (armed("item_Sticks")) {
        // Reached with nothing in the pit; the first item alone gives the state its name.
        fillPit("item_Sticks", "Sticks");
    } else if (armed("item_Logs")) {
        fillPit("item_Logs", "Logs");
    } else {
        say(kEmptyPitLine);
    }
}

// `fire` is the pit's state once the item lies in it.
void CoastCave::fillPit(const char* item, const char* fire) {
    // The state passed in has to be one of those in kPiles: pileOf would give null for another,
    // and showPile hands its key straight on to the picture.
    sfx().PlaySFX_Thump();
    inventory()->removeItemFromInventory(item, item);
    showPile(pileOf(fire));
    save("Fire", fire);
}

void CoastCave::LightFire() {
    sfx().PlaySFX_Match();
    // The flint is used up here, which is why the incomplete piles answer with a line before it
    // can be spent.
    inventory()->removeItemFromInventory("item_FlintAndMarcasite", "item_FlintAndMarcasite");
    burning_logs->visible = true;
    sticks_and_logs->visible = false;
    fire_mc->visible = true;
    fire_mc->play();
    delayedCall(kFireBallAfter, [&s = sfx()] { s.PlaySFX_FireBall(); });
    // "Lit" replaces "LogsAndSticks" in the same record, so restoreFire brings back the flames and
    // not the pile.
    save("Fire", "Lit");
    ambient().LoadBurningFireOne(true, 999);
    if (!music().currentSong) delayedCall(kFireSongAfter, [&m = music()] { m.LoadPianoOne(true, 2); });
}

// The torch takes the flame in its own slot of the bar, and stays armed.
void CoastCave::lightTorch(const char* item, const char* burning, const char* barKey, const char* key) {
    // The burning item takes the place of the unlit one, so the same torch cannot be lit twice;
    // the record saved below is separate from the fire's.
    inventory()->ChangeInventoryItem(burning, burning, barKey, item, item);
    sfx().PlaySFX_FireBall();
    save(key, "Yes");
}

void CoastCave::showPile(const char* key) {
    // Swaps the picture inside the one pile image, so logs added to sticks replace the earlier
    // picture instead of lying over it.
    showPicture(*sticks_and_logs, key);
    sticks_and_logs->visible = true;
}

VELLORIN_SCENE(CoastCave);

}  // namespace vellorin
