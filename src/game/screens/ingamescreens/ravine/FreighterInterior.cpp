/*
 * Shows the cabin as a hub from which taps lead to the lockers, the table and the upper level,
 * while the stairway and the chair only give a line of text. onLoadAssets reads the saved state of
 * the lockers and the table and picks the pictures to match. onTap changes no picture and saves
 * nothing, so what the player does in the close-ups appears here when the room is loaded again.
 */
#include "screens/ingamescreens/ravine/FreighterInterior.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kStairsLine = "The stairway to the lower level is blocked by boulders.";
constexpr const char* kChairLine = "An overturned chair.";
}  // namespace

const MediaPlan FreighterInterior::plan = [] {
    MediaPlan p;
    p.name = "FreighterInterior";
    p.title = "The freighter's cabin";
    p.files = roomFiles("FreighterInterior", "freighterInterior",
                        {"freighterInterior_bg.jpg", "FreighterInterior_Sprite.png", "FreighterInterior_Sprite.xml"});
    const std::string s = "FreighterInterior_Sprite";
    p.pictures = {
        {"freighterInterior_bg", {0, 0}, {800, 512}, "",
         "the cabin: lockers open and empty, a chart table, a ladder up, a stairway down full of boulders"},
        {"locker_celtic", {104, 120}, {34, 34}, s, "medallion"},
        // The shut doors leave the strip along the lockers' foot, where the lockers' name stands.
        {"locker_door_one", {90, 60}, {52, 140}, s, "locker door, shut"},
        {"locker_door_two", {146, 60}, {52, 140}, s, "locker door, shut"},
        {"locker_door_three", {202, 60}, {52, 140}, s, "locker door, shut"},
        {"table_puller", {380, 300}, {80, 32}, s, "throttle lever"},
    };
    // None of these outlines overlap, so the order of the tests in onTap is free. The lockers'
    // box, x 80 to 265, takes in all three doors, which span x 90 to 254, so a tap on any door
    // leads to the same close-up.
    p.hotspots = {
        {"hit_FreighterLocker", "", boxOutline(80, 50, 265, 230), "lockers"},
        {"hit_FreighterTable", "", {{300, 280}, {530, 270}, {550, 400}, {290, 410}}, "the navigator's table"},
        {"hit_FreighterUpper", "", boxOutline(560, 60, 640, 380), "ladder up to the bridge"},
        {"hit_lowerlevel", "", {{660, 250}, {790, 240}, {790, 490}, {670, 480}}, "stairway down, blocked by boulders"},
        {"hit_Chair", "", boxOutline(40, 340, 220, 480), "chair"},
    };
    return p;
}();
static const bool kFreighterInteriorPlan = PlanRegistry::add(FreighterInterior::plan);

void FreighterInterior::onLoadAssets() {
    setBackground("freighterInterior_bg");
    // FreighterLocker reads its doors through the same LockerView, which keeps the two rooms in
    // agreement.
    const LockerView locker = LockerView::read(game().SavedGame);
    const char* const doors[] = {"locker_door_one", "locker_door_two", "locker_door_three"};
    // Hidden only when door one is open and the medallion is taken. With the door shut it can
    // stay, since the door picture created after it spans x 90 to 142 and y 60 to 200, around the
    // medallion's 104 to 138 and 120 to 154.
    picture("locker_celtic", !(locker.doorOpen[0] && locker.celticTaken));
    // These pictures show shut doors, so the test is the reverse of the one in FreighterLocker,
    // whose pictures show open ones. With only door one open, the pictures for two and three are
    // shown.
    for (int i = 0; i < 3; ++i) picture(doors[i], !locker.doorOpen[i]);
    // The lever's state is kept under FreighterTable, not under this room, so the three strings
    // must match what is saved there.
    picture("table_puller", !recordIs("FreighterTable", "Puller", "PickedUp"));

    hit_FreighterLocker = CreateHit("hit_FreighterLocker");
    hit_FreighterTable = CreateHit("hit_FreighterTable");
    hit_FreighterUpper = CreateHit("hit_FreighterUpper");
    hit_lowerlevel = CreateHit("hit_lowerlevel");
    hit_Chair = CreateHit("hit_Chair");
    addBackButton();

    fadeOutBeds({"BirdsOne"});
    ambient().LoadShipGroansOne(true, 3);
}

void FreighterInterior::onTap(vel::Point p) {
    if (hits(hit_FreighterLocker, p)) FadeOut("FreighterLocker", true);
    else if (hits(hit_FreighterTable, p)) FadeOut("FreighterTable", true);
    else if (hits(hit_FreighterUpper, p)) {
        // Started before the fade because this way out is a climb; the lockers and the table are
        // left without a sound of their own.
        sfx().PlaySFX_Ladder();
        FadeOut("FreighterUpper", true);
    } else if (hits(hit_lowerlevel, p)) say(kStairsLine);
    else if (hits(hit_Chair, p)) say(kChairLine);
}

VELLORIN_SCENE(FreighterInterior);

}  // namespace vellorin
