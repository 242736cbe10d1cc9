#include "screens/ingamescreens/spacecraft/RavineSpaceShipDoor.hpp"

#include "Game.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kRavineSpaceShipDoorRockLine = "Boulders lie beside the craft.";
constexpr const char* kRavineSpaceShipDoorStoneLine = "The ravine's walls close in around the craft.";
constexpr double kOpensAfter = 2, kSwingsAfter = 3, kRavineSpaceShipDoorSongAfter = 0.5;
}  // namespace

const MediaPlan RavineSpaceShipDoor::plan = [] {
    MediaPlan p;
    p.name = "RavineSpaceShipDoor";
    p.title = "The craft's hatch";
    p.files = roomFiles("RavineSpaceShipDoor", "ravineSpaceShipDoor",
                        {"ravineSpaceShipDoor_bg.jpg", "RavineSpaceShipDoor_Sprite.atf", "RavineSpaceShipDoor_Sprite.xml"});
    const std::string s = "RavineSpaceShipDoor_Sprite";
    p.pictures = {
        // The hull is named below the shut hatch, where the open hatch's picture covers the words once the
        // room no longer answers it.
        {"ravineSpaceShipDoor_bg", {0, 0}, {800, 512}, "", "the craft's hull with a shut hatch and a dark panel", {}, {},
         PlanArt::Auto, false, {{"hull", {335, 356}, 13}}},
        {"panel", {470, 200}, {70, 90}, s, "the hatch's panel, lit"},
    };
    // The open hatch leads into the craft; the walkway at its foot is named on it.
    PlanPicture open{"door_open", {300, 150}, {170, 270}, s, "the open hatch: into the craft"};
    open.marks = {{"walkway", {95, 232}, 14, 0x1A1A1A}};
    p.pictures.push_back(open);
    constexpr vel::Rect hatch{300, 150, 160, 180};
    // Once the hatch stands open the room answers only the hatch and the walkway: the hull is named
    // below the shut hatch, where the open hatch's picture covers it; no picture of the shut craft is
    // left to carry the rest: the boulders and the walls are named beside them, where a tap reaches
    // nothing in either state.
    p.hotspots = {
        {"hit_door", "", planBox(hatch), "hatch"},
        {"hit_plank", "", {{320, 330}, {470, 330}, {490, 420}, {300, 420}}, "walkway"},
        {"hit_ship", "", planBoxWithout({100, 80, 550, 300}, {hatch}), "hull", "", {"door_open"}},
        wordsBeside({"hit_rock", "", {{620, 250}, {790, 250}, {790, 400}, {620, 400}}, "boulders"}, {655, 204, 135, 42}),
        wordsBeside({"hit_stone", "", {{0, 60}, {95, 60}, {95, 400}, {0, 400}}, "ravine walls"}, {0, 12, 95, 46}),
    };
    return p;
}();
static const bool kRavineSpaceShipDoorPlan = PlanRegistry::add(RavineSpaceShipDoor::plan);

void RavineSpaceShipDoor::onLoadAssets() {
    setBackground("ravineSpaceShipDoor_bg");
    const bool solved = recordIs("SpaceShipDoorPuzzle", "Solved", "Yes");
    const bool handOn = recordIs("SpaceShipDoorPuzzle", "HandAttached", "Yes");
    const bool opening = solved && !is("Door", "Open");
    DoorOpen = solved;
    panel = picture("panel");
    door = picture("door_open");
    unsmoothed({panel.get(), door.get()});
    panel->alpha = (opening || (!solved && handOn)) ? 1 : 0;
    door->alpha = solved && !opening ? 1 : 0;
    if (solved) hit_plank = CreateHit("hit_plank");
    hit_door = CreateHit("hit_door");
    hit_ship = CreateHit("hit_ship");
    hit_rock = CreateHit("hit_rock");
    hit_stone = CreateHit("hit_stone");
    addBackButton();

    if (opening) {
        setBusy(true);
        save("Door", "Open");
        delayedCall(kOpensAfter, [this] { openDoor(); });
    }
    ambient().LoadCrows(true, 999);
    fadeOutBeds({"SpaceHum", "SpaceHumPower"});
    firstVisitMusic(kRavineSpaceShipDoorSongAfter, [&m = music()] { m.LoadSunShine(true, 1); });
}

void RavineSpaceShipDoor::openDoor() {
    sfx().PlaySFX_AirRelease();
    delayedCall(kSwingsAfter, [this] {
        fadeOutBeds({"Crows"}, 1);
        sfx().PlaySFX_CosmicDoor();
        sfx().PlaySFX_EnergyPulse();
        panel->alpha = 0;
        door->alpha = 1;
        setBusy(false);
    });
}

void RavineSpaceShipDoor::onTap(vel::Point p) {
    if (hits(hit_door, p)) {
        FadeOut(DoorOpen ? "SpaceShipInterior" : "SpaceShipDoorPuzzle", !DoorOpen);
    } else if (DoorOpen) {
        if (hits(hit_plank, p))
            sayInTurn({"The walkway leads up into the craft.", "Just like in the old films.",
                       "There's no telling how to close the hatch again."});
    } else if (hits(hit_ship, p)) {
        sayInTurn({"The hull is covered in countless micro-abrasions.", "Burn marks run along the hull.",
                   "It's a wonder the craft survived a fall from orbit."});
    } else if (hits(hit_rock, p)) {
        say(kRavineSpaceShipDoorRockLine);
    } else if (hits(hit_stone, p)) {
        say(kRavineSpaceShipDoorStoneLine);
    }
}

VELLORIN_SCENE(RavineSpaceShipDoor);

}  // namespace vellorin
