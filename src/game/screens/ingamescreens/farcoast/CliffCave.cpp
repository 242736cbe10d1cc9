#include "screens/ingamescreens/farcoast/CliffCave.hpp"

#include "Game.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kWaterUpLine = "The water runs out of a narrow channel in the rock.";
constexpr const char* kCaveWallLine = "The stream has carved this rock over a very long time.";
constexpr const char* kRockLine = "The rocks are slick with water.";
constexpr const char* kRockTwoLine = "Water runs down the walls.";
constexpr const char* kWaterLine = "The water here is fresh, and it runs quickly.";
constexpr double kDoorOpensAfter = 2, kWaterfallAfter = 0.7;
constexpr const char* kSheet = "cliffCave_Sprite";
}  // namespace

const MediaPlan CliffCave::plan = [] {
    MediaPlan p;
    p.name = "CliffCave";
    p.title = "The cave behind the waterfall";
    p.files = roomFiles("CliffCave", "cliffCave", {"cliffCave_bg.jpg", "cliffCave_Sprite.atf", "cliffCave_Sprite.xml"});
    p.pictures = {
        {"cliffCave_bg", {0, 0}, {800, 512}, "", "a cave behind the waterfall: a stream, a sealed stone door at the back"},
        // Set in the door only while it is shut.
        wordsNaming({"door_seal", {540, 138}, {60, 60}, kSheet, "the bronze seal in the door"}, {"hit_door", "closed"}),
        // The door swung open, and the doorway it leaves, on to the cave beyond.
        {"door_open", {279, 22}, {310, 260}, kSheet, "the stone door, open", "", {{"hit_door", "open"}, {"hit_cave"}}},
    };
    p.clips = {{"waterflow_top_", 4, {210, 190}, kSheet, "water coming in"},
               {"waterflow_bottom_", 4, {460, 200}, kSheet, "the stream"}};
    p.hotspots = {
        // The shut door's words lie where the open door is drawn over them, so they go with it; the
        // swung leaf keeps clear of the shut door's place, so that no tap there answers both.
        {"hit_door", "closed", {{460, 19}, {600, 25}, {615, 140}, {605, 271}, {450, 265}, {441, 120}}, "stone door", "",
         {"door_open"}},
        {"hit_door", "open", {{321, 40}, {440, 32}, {436, 282}, {330, 270}}, "the stone door, open"},
        // The running water is drawn over the stream and the inflow, and their names read through it.
        {"hit_water", "", {{152, 330}, {400, 289}, {604, 320}, {590, 460}, {400, 507}, {180, 470}}, "the stream"},
        {"hit_waterUp", "", {{33, 110}, {150, 80}, {255, 200}, {230, 298}, {60, 260}}, "water coming in"},
        {"hit_caveWall", "", {{200, 40}, {330, 11}, {428, 30}, {420, 261}, {230, 250}}, "rock wall"},
        {"hit_rock", "", {{0, 171}, {150, 200}, {417, 300}, {380, 512}, {0, 512}}, "rocks"},
        {"hit_rockTwo", "", {{570, 39}, {786, 60}, {780, 375}, {600, 360}, {564, 200}}, "rock face"},
        {"hit_cave", "", {{470, 53}, {583, 60}, {575, 273}, {460, 265}}, "the open doorway into the monster's cave"},
    };
    return p;
}();
static const bool kCliffCavePlan = PlanRegistry::add(CliffCave::plan);

void CliffCave::onLoadAssets() {
    setBackground("cliffCave_bg");
    seal = picture("door_seal", false);
    door = picture("door_open", false);
    waterFlowTop_mc = clip("waterflow_top_", 3, true);
    waterFlowTop_mc->x = 47;
    waterFlowTop_mc->y = 116;
    waterFlowBottom_mc = clip("waterflow_bottom_", 3, true);
    waterFlowBottom_mc->x = 137;
    waterFlowBottom_mc->y = 307;
    unsmoothed({seal.get(), door.get(), waterFlowTop_mc.get(), waterFlowBottom_mc.get()});

    // Unsolved, the seal shows once it is set; solved, the door stands as the room last left it. The
    // first visit after the solve writes the door open at once and opens it two seconds later.
    bool opening = false;
    if (record() || game().SavedGame.record("CliffCavePuzzle")) {
        doorSolve = recordIs("CliffCavePuzzle", "Solved", "Yes");
        if (!doorSolve) {
            seal->visible = recordIs("CliffCavePuzzle", "Seal", "Attached");
        } else if (is("Door", "open")) {
            doorOpen = true;
            door->visible = true;
        } else {
            seal->visible = true;
            opening = !is("Door", "closed");
        }
    }
    if (doorOpen) hit_cave = CreateHit("hit_cave");

    hit_caveWall = CreateHit("hit_caveWall");
    hit_rockTwo = CreateHit("hit_rockTwo");
    hit_rock = CreateHit("hit_rock");
    hit_waterUp = CreateHit("hit_waterUp");
    hit_water = CreateHit("hit_water");
    hit_door = CreateHit("hit_door", doorOpen ? "open" : "closed");
    addBackButton();
    if (opening) {
        setBusy(true);
        save("Door", "open");
        delayedCall(kDoorOpensAfter, [this] { OpenDoor(); });
    }

    fadeOutBeds({"BirdsOne", "CaveDripsStream"});
    delayedCall(kWaterfallAfter, [&a = ambient()] {
        a.LoadWaterfall(true, 999);
        a.soundManager.tweenVolume("Waterfall", a.globalVol, 1);
    });
}

void CliffCave::OpenDoor() {
    sfx().PlaySFX_HeavyStoneDrag();
    setBusy(false);
    showDoor(true);
}

void CliffCave::showDoor(bool open) {
    doorOpen = open;
    door->visible = open;
    seal->visible = !open;
    layCover(hit_door, "hit_door", open, &hit_cave, "hit_cave", "open", "closed");
}

void CliffCave::onTap(vel::Point p) {
    if (hits(hit_door, p)) DoorHandler();
    else if (hits(hit_water, p)) WaterHandler();
    else if (hits(hit_waterUp, p)) say(kWaterUpLine);
    else if (hits(hit_caveWall, p)) say(kCaveWallLine);
    else if (hits(hit_rock, p)) say(kRockLine);
    else if (hits(hit_rockTwo, p)) say(kRockTwoLine);
    else if (doorOpen && hits(hit_cave, p)) FadeOut("CliffMonsterCave", true);
}

void CliffCave::DoorHandler() {
    if (!doorSolve) {
        FadeOut("CliffCavePuzzle", true);
    } else if (!doorOpen) {
        sfx().PlaySFX_HeavyStoneDrag();
        showDoor(true);
        save("Door", "open");
    } else {
        sfx().PlaySFX_StoneDrag();
        showDoor(false);
        save("Door", "closed");
    }
}

void CliffCave::WaterHandler() {
    if (!armed("item_Gourd")) {
        say(kWaterLine);
        return;
    }
    sfx().PlaySFX_SplashOut();
    inventory()->ChangeInventoryItem("item_GourdWater", "item_GourdWater", "inven_gourdWater_sm", "item_Gourd", "item_Gourd");
    save("Gourd", "Filled");
}

VELLORIN_SCENE(CliffCave);

}  // namespace vellorin
