/*
 * Lays out a room as a static plan of pictures and hotspots, then drives it from two sets of saved
 * records: the room's own and those other rooms wrote. Loading puts up the dark backdrop and picks
 * one of three starts from the power and the "Lights" record. The change to light runs through a
 * delayed call, with the room held busy until it fires. Taps change no record here: they lead to
 * another room or say a line.
 */
#include "screens/ingamescreens/submarine/SubmarineLowerLevel.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kRoofLine = "Broken pipes and wires cover the ceiling.";
constexpr const char* kLoaderLine = "An old torpedo loader.";
constexpr const char* kLadderLine = "The ladder up to the bridge is broken.";
// The hum's wait is counted from the lights coming on, not from entry, so it starts at 2 + 1 = 3
// after loading. The song's wait is counted from loading.
constexpr double kLightsAfter = 2, kSubmarineLowerLevelHumAfter = 1, kSubmarineLowerLevelSongAfter = 0.5;
}  // namespace

const MediaPlan SubmarineLowerLevel::plan = [] {
    MediaPlan p;
    p.name = "SubmarineLowerLevel";
    p.title = "The submarine's lower deck";
    p.files = roomFiles("SubmarineLowerLevel", "submarineLowerLevel",
                        {"SubmarineLowerLevel_Sprite_02.jpg", "SubmarineLowerLevel_Sprite_02.xml",
                         "SubmarineLowerLevel_Sprite.atf", "SubmarineLowerLevel_Sprite.xml"});
    const std::string backs = "SubmarineLowerLevel_Sprite_02", props = "SubmarineLowerLevel_Sprite";
    // A side's two signs lie at different places, on the left CLOSED at (237, 120) and OPEN at
    // (242, 155), so each is an image of its own and showTubes switches both.
    p.pictures = {
        {"submarineLowerLevel_bg", {0, 0}, {800, 512}, backs,
         "the lower deck in the dark: the rope up, a broken ladder, the torpedo room, the power main"},
        {"submarineLowerLevel_lit_bg", {0, 0}, {800, 512}, backs, "the lower deck, lit"},
        {"torpedo_bay_one_door", {125, 188}, {120, 150}, props, "left tube door, shut"},
        {"torpedo_bay_two_door", {358, 141}, {120, 150}, props, "right tube door, shut"},
        {"torpedo_closed_left", {237, 120}, {50, 40}, props, "sign: CLOSED"},
        {"torpedo_open_left", {242, 155}, {50, 40}, props, "sign: OPEN"},
        {"torpedo_closed_right", {333, 105}, {50, 40}, props, "sign: CLOSED"},
        {"torpedo_open_right", {338, 140}, {50, 40}, props, "sign: OPEN"},
    };
    // The room named in each wayOut is written again in onTap's FadeOut for the same hotspot, so
    // change the two together.
    p.hotspots = {
        wayOut({"hit_SubmarineInterior", "",
                {{0, 0}, {146, 0}, {148, 68}, {92, 86}, {88, 254}, {94, 382}, {58, 384}, {35, 257}, {30, 90}, {0, 90}},
                "up to"}, "SubmarineInterior"),
        wayOut({"hit_Torpedos", "",
                {{115, 216}, {143, 178}, {233, 118}, {375, 97}, {510, 154}, {525, 275}, {403, 326}, {320, 350}, {158, 354}},
                "into"}, "SubmarineTorpedos"),
        wayOut({"hit_PowerMain", "",
                {{561, 142}, {585, 92}, {671, 72}, {675, 88}, {678, 133}, {695, 165}, {703, 174}, {714, 274}, {596, 261}}},
                "SubmarinePowerMain"),
        {"hit_roof", "", {{155, 0}, {670, 0}, {661, 65}, {573, 91}, {540, 133}, {370, 86}, {223, 110}, {173, 140}},
         "ceiling"},
        {"hit_loader", "", {{341, 346}, {500, 307}, {614, 358}, {616, 422}, {409, 481}}, "torpedo loader"},
        // The ladder lies mostly under the open inventory bar: its words stand above it, on bare floor.
        {"hit_ladder", "", {{8, 319}, {141, 419}, {295, 412}, {335, 451}, {184, 512}, {0, 512}}, "ladder"},
    };
    return p;
}();
// Statics in one source file are set up from top to bottom, so this must stay below the plan it
// registers.
static const bool kSubmarineLowerLevelPlan = PlanRegistry::add(SubmarineLowerLevel::plan);

void SubmarineLowerLevel::onLoadAssets() {
    // The dark backdrop goes up in every case, because both ways to the lit room swap the picture
    // on this background.
    setBackground("submarineLowerLevel_bg");
    // All six tube pictures start hidden and stay so in the dark; showTubes is what brings them
    // out.
    torpedo_left_door = picture("torpedo_bay_one_door", false);
    torpedo_right_door = picture("torpedo_bay_two_door", false);
    torpedo_left_closed_sign = picture("torpedo_closed_left", false);
    torpedo_left_open_sign = picture("torpedo_open_left", false);
    torpedo_right_closed_sign = picture("torpedo_closed_right", false);
    torpedo_right_open_sign = picture("torpedo_open_right", false);
    unsmoothed({torpedo_left_door.get(), torpedo_right_door.get(), torpedo_left_closed_sign.get(),
                torpedo_left_open_sign.get(), torpedo_right_closed_sign.get(), torpedo_right_open_sign.get()});

    // Without power the room stays dark. With power and the "Lights" record it is lit at once;
    // with power alone this is the entry that turns the lights on.
    if (SubmarinePower::read(game().SavedGame).lightsOn) {
        if (is("Lights", "On")) {
            showPicture(*background(), "submarineLowerLevel_lit_bg");
            // The doors' state belongs to the torpedo room and is read afresh on each lit entry; a
            // door not recorded as "open" shows shut.
            showTubes(recordIs("SubmarineTorpedos", "DoorLeft", "open"),
                      recordIs("SubmarineTorpedos", "DoorRight", "open"));
        } else {
            // Written before the wait, so a game left meanwhile comes back lit.
            setBusy(true);
            save("Lights", "On");
            // The sounds in TurnLightsOn belong to this entry alone, since a later one takes the
            // branch above.
            delayedCall(kLightsAfter, [this] { TurnLightsOn(); });
        }
    }

    hit_ladder = CreateHit("hit_ladder");
    hit_loader = CreateHit("hit_loader");
    hit_roof = CreateHit("hit_roof");
    hit_PowerMain = CreateHit("hit_PowerMain");
    hit_Torpedos = CreateHit("hit_Torpedos");
    hit_SubmarineInterior = CreateHit("hit_SubmarineInterior");
    firstVisitSong(kSubmarineLowerLevelSongAfter, [&m = music()] { m.LoadSubBop(true, 2); });
}

// With left open and right shut, the left door and its CLOSED sign hide and OPEN shows, while the
// right side keeps its door and CLOSED.
void SubmarineLowerLevel::showTubes(bool leftOpen, bool rightOpen) {
    torpedo_left_door->visible = torpedo_left_closed_sign->visible = !leftOpen;
    torpedo_left_open_sign->visible = leftOpen;
    torpedo_right_door->visible = torpedo_right_closed_sign->visible = !rightOpen;
    torpedo_right_open_sign->visible = rightOpen;
}

// The tube doors open only with the power on, so both are shut at this moment.
void SubmarineLowerLevel::TurnLightsOn() {
    sfx().PlaySFX_BigLights();
    // Ends the hold set before the wait.
    setBusy(false);
    showPicture(*background(), "submarineLowerLevel_lit_bg");
    showTubes(false, false);
    ambient().LoadShipGroansOne(true, 2);
    delayedCall(kSubmarineLowerLevelHumAfter, [&a = ambient()] {
        a.LoadElectricHum(true, 0);
        // Set after the hum is loaded, so the groans remain the current ambient by name while both
        // have been started.
        a.currentAmbient = "ShipGroansOne";
    });
}

void SubmarineLowerLevel::onTap(vel::Point p) {
    // The order of these tests matters: the rope's outline overlaps the ladder's, and a tap at
    // (65, 375) lies in both. Tested first, the rope wins.
    if (hits(hit_SubmarineInterior, p)) {
        sfx().PlaySFX_RopeClimb();
        FadeOut("SubmarineInterior", true);
    } else if (hits(hit_Torpedos, p)) {
        FadeOut("SubmarineTorpedos", true);
    } else if (hits(hit_PowerMain, p)) {
        FadeOut("SubmarinePowerMain", true);
    } else if (hits(hit_roof, p)) {
        say(kRoofLine);
    } else if (hits(hit_loader, p)) {
        say(kLoaderLine);
    } else if (hits(hit_ladder, p)) {
        say(kLadderLine);
    }
}

VELLORIN_SCENE(SubmarineLowerLevel);

}  // namespace vellorin
