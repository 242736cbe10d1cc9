#include "screens/ingamescreens/spacecraft/SpaceShipConsole.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr double kHumAfter = 1.5, kLightsIn = 2, kBlueIn = 2.5, kSpaceShipConsoleSongAfter = 0.5, kPowerSongAfter = 3;
}  // namespace

const MediaPlan SpaceShipConsole::plan = [] {
    MediaPlan p;
    p.name = "SpaceShipConsole";
    p.title = "The craft's console";
    p.files = roomFiles("SpaceShipConsole", "spaceShipConsole",
                        {"SpaceShipConsole_Sprite.jpg", "SpaceShipConsole_Sprite.xml", "SpaceShipConsole_Sprite_02.png",
                         "SpaceShipConsole_Sprite_02.xml"});
    // The lights and the glow cover the whole console, which then answers only at its face (the slot
    // and the sensor in it included), leading to the control screen: that is named on them; the
    // keyboard is dead then, and its words go under them.
    PlanPicture lights = backdropOfAnotherState({"lights", {0, 0}, {800, 512}, "SpaceShipConsole_Sprite_02", "the console's lights"});
    lights.marks = {{"the station's face: to the control screen", {400, 130}, 15, 0x1A1A1A},
                    {"the sensor in the console's hole", {400, 280}, 10, 0x1A1A1A}};
    PlanPicture blue = backdropOfAnotherState({"blue", {0, 0}, {800, 512}, "SpaceShipConsole_Sprite_02", "the station's blue glow"});
    blue.marks = lights.marks;
    // The sensor fills the hole once it is in: the hole's words, which say where it leads with the
    // sensor in, lie under it, and its own words keep to its middle, clear of the lit console's.
    PlanPicture sensor{"tricorder", {345, 225}, {120, 62}, "SpaceShipConsole_Sprite_02", "the sensor in the hole"};
    sensor.wordsIn = {2, 22, 116, 20};
    p.pictures = {
        // The title says nothing of the power, which comes and goes on the pictures over it.
        {"spaceShipConsole_bg", {0, 0}, {800, 512}, "SpaceShipConsole_Sprite", "The craft's console"},
        sensor,
        lights,
        blue,
    };
    constexpr vel::Rect slot{330, 220, 140, 70};
    p.hotspots = {
        {"hit_blue", "", planBoxWithout({80, 100, 640, 250}, {slot}), "the station's face"},
        wayOut({"hit_tricorder", "", planBox(slot), "the console's hole, with the sensor in, to"}, "SpaceShipPuzzle"),
        {"hit_keyBoard", "", planBox({100, 360, 400, 60}), "keyboard"},
    };
    return p;
}();
static const bool kSpaceShipConsolePlan = PlanRegistry::add(SpaceShipConsole::plan);

void SpaceShipConsole::onLoadAssets() {
    setBackground("spaceShipConsole_bg");
    TricorderAttached = is("Tricorder", "Attached");
    tricorder = picture("tricorder");
    lights = picture("lights");
    blue = picture("blue");
    tricorder->alpha = blue->alpha = TricorderAttached ? 1 : 0;
    lights->alpha = 0;
    hit_keyBoard = CreateHit("hit_keyBoard");
    hit_tricorder = CreateHit("hit_tricorder");
    hit_blue = CreateHit("hit_blue");
    addBackButton();
    craftHum(ambient(), TricorderAttached);
    firstVisitMusic(kSpaceShipConsoleSongAfter, [&m = music()] { m.LoadXFiles(true, 1); });
}

// Powered, only the face answers, and wherever within it, the slot's place included.
void SpaceShipConsole::onTap(vel::Point p) {
    if (TricorderAttached) {
        if (hits(hit_blue, p) || hits(hit_tricorder, p)) FadeOut("SpaceShipPuzzle", true);
        return;
    }
    if (hits(hit_tricorder, p)) {
        if (armed("item_Tricorder")) {
            TricorderHandler();
        } else {
            const std::string third = recordIs("RavineDig", "Tricorder", "PickedUp")
                                          ? "It would fit the device I found by the skeleton."
                                          : "The hole waits in silence.";
            sayInTurn({"An oblong opening in the middle of the console.", "Darkness beyond its rim.", third.c_str()});
        }
    } else if (hits(hit_keyBoard, p)) {
        sfx().PlaySFX_ThakTwo();
        sayInTurn({"The keys do nothing.", "Circuits run between the keys.", "Unlabelled keys, all one dark grey."});
    } else if (hits(hit_blue, p)) {
        sayInTurn({"Pipes and circuits run into the bare metal.", "Buttons, but no display.", "It must be a control station."});
    }
}

// Stored at once: a game left during the power-up comes back powered.
void SpaceShipConsole::TricorderHandler() {
    sfx().PlaySFX_FridgeClose();
    setBusy(true);
    tricorder->alpha = 1;
    inventory()->removeItemFromInventory("item_Tricorder", "item_Tricorder");
    TricorderAttached = true;
    save("Tricorder", "Attached");
    delayedCall(kHumAfter, [this] { LightsAnimator(); });
}

void SpaceShipConsole::LightsAnimator() {
    fadeOutBeds({"SpaceHum"});
    ambient().LoadSpaceHumPower(true, 999);
    sfx().PlaySFX_PowerUp();
    tween(*lights, kLightsIn).animate(lights->propAlpha(), 1).onComplete([this] { BlueAnimator(); });
}

void SpaceShipConsole::BlueAnimator() {
    sfx().PlaySFX_CosmicWaffle();
    tween(*blue, kBlueIn).animate(blue->propAlpha(), 1).onComplete([this] {
        sfx().PlaySFX_CosmicProcess();
        setBusy(false);
        songIfQuiet(kPowerSongAfter, [&m = music()] { m.LoadSpeedDial(true, 1); });
    });
}

VELLORIN_SCENE(SpaceShipConsole);

}  // namespace vellorin
