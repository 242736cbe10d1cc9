/*
 * Stages the hatch door at the top of the ladder and remembers whether it stands open. On loading,
 * the keypad's record and the room's own Door record together choose between a shut door, an open
 * one, and one that swings open after a delay. doorOpen is the state the methods share: it picks
 * the door's tap shape and lets the hatchway answer. Picture, tap shapes and saved record are
 * separate steps, so a change of doorOpen has to be carried through to all of them.
 */
#include "screens/ingamescreens/jungle/JungleSubmarineDoor.hpp"

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleSubmarineDoorHullLine = "The hull is overgrown with grass and earth.";
constexpr const char* kSkyLine = "Those clouds are gathering fast.";
constexpr double kOpensAfter = 2, kBirdsAfter = 0.7, kJungleSubmarineDoorSongAfter = 0.3;
}  // namespace

const MediaPlan JungleSubmarineDoor::plan = [] {
    MediaPlan p;
    p.name = "JungleSubmarineDoor";
    p.title = "The submarine's hatch";
    p.files = roomFiles("JungleSubmarineDoor", "jungleSubmarineDoor",
                        {"jungleSubmarineDoor_bg.jpg", "JungleSubmarineDoor_Sprite.atf", "JungleSubmarineDoor_Sprite.xml"});
    p.pictures = {
        {"jungleSubmarineDoor_bg", {0, 0}, {800, 512}, "",
         "beside the hatch at the top of the ladder: the open hatchway, the hull below, the beach and the sky"},
        {"hatch_closed", {106.5f, 26.5f}, {150, 360}, "JungleSubmarineDoor_Sprite", "the hatch door, shut"},
        // Swung open, the door stands beside the hatchway, where it then answers.
        {"hatch_open", {236, 76}, {140, 264}, "JungleSubmarineDoor_Sprite", "the hatch door, open", "",
         {{"hit_Door", "open"}}},
    };
    p.hotspots = {
        {"hit_Door", "closed", {{95, 23}, {254, 65}, {248, 336}, {98, 386}}, "hatch door"},
        {"hit_Door", "open", {{240, 74}, {379, 91}, {361, 342}, {233, 332}}, "the hatch door, open"},
        {"hit_beach", "", {{406, 200}, {733, 203}, {716, 277}, {610, 288}, {475, 254}, {401, 250}}, "the beach"},
        {"hit_sub", "", {{403, 288}, {495, 261}, {560, 274}, {574, 445}, {390, 391}}, "hull"},
        {"hit_sky", "", {{418, 0}, {664, 0}, {725, 197}, {405, 197}}, "sky"},
        // The way in, made once the door stands open: named under the shut door.
        {"hit_interior", "", {{95, 23}, {254, 65}, {248, 336}, {98, 386}}, "down the hatchway into the submarine", {},
         {"hatch_closed"}},
    };
    return p;
}();
static const bool kJungleSubmarineDoorPlan = PlanRegistry::add(JungleSubmarineDoor::plan);

void JungleSubmarineDoor::onLoadAssets() {
    setBackground("jungleSubmarineDoor_bg");
    hatch_closed = picture("hatch_closed");
    hatch_open = picture("hatch_open", false);
    unsmoothed({hatch_closed.get(), hatch_open.get()});

    DoorSolved = recordIs("SubmarineHatchPuzzle", "Solved", "yes");
    // With the keypad solved and Door saved as neither "open" nor "closed", the door has not moved
    // yet, and it opens by itself. If "closed" is saved, neither branch below runs and the door
    // stays shut, as it was drawn above.
    const bool opening = DoorSolved && !is("Door", "open") && !is("Door", "closed");
    if (DoorSolved && is("Door", "open")) {
        doorOpen = true;
        drawDoor(true);
        CreateInteriorHit();
    } else if (opening) {
        // Set ahead of the picture, so that CreateHitDoorHit below already lays the open door's
        // shape and openDoor need not lay it again.
        doorOpen = true;
        setBusy(true);
        // Saved before the wait, not after it: if the room is left before the door has swung, the
        // next entry finds it open and takes the branch above.
        save("Door", "open");
        delayedCall(kOpensAfter, [this] { openDoor(); });
    }

    hit_sub = CreateHit("hit_sub");
    hit_beach = CreateHit("hit_beach");
    hit_sky = CreateHit("hit_sky");
    CreateHitDoorHit();
    addBackButton();

    fadeOutBeds({"CaveDrips", "ShipGroansOne"});
    ambient().LoadWindOne(true, 999);
    delayedCall(kBirdsAfter, [&a = ambient()] { a.LoadBirdsOne(true, 999); });
    firstVisitMusic(kJungleSubmarineDoorSongAfter, [&m = music()] { m.LoadMountainFluteOne(true, 0); });
}

void JungleSubmarineDoor::CreateHitDoorHit() {
    // The plan has two shapes named hit_Door, and doorOpen chooses between them. Set the flag
    // before calling this, and call it again after each change.
    layCover(hit_Door, "hit_Door", doorOpen, nullptr, {}, "open", "closed");
}

void JungleSubmarineDoor::CreateInteriorHit() { hit_interior = CreateHit("hit_interior"); }

// The end of the opening on entry.
// The door shut in its frame, or swung open beside the hatchway.
void JungleSubmarineDoor::drawDoor(bool open) {
    hatch_closed->visible = !open;
    hatch_open->visible = open;
}

void JungleSubmarineDoor::openDoor() {
    sfx().PlaySFX_MetalBoxOpen();
    sfx().PlaySFX_AirRelease();
    CreateInteriorHit();
    drawDoor(true);
    // Ends the busy state begun in onLoadAssets, once the open door and the way in are both in
    // place.
    setBusy(false);
}

std::string JungleSubmarineDoor::parentRoom() const { return "JungleSubmarine"; }

void JungleSubmarineDoor::onBack() {
    sfx().PlaySFX_Ladder();
    FadeOut(parentRoom(), true);
}

void JungleSubmarineDoor::onTap(vel::Point p) {
    // The open door overlaps the hatchway by a narrow strip. A tap at (245, 200) lies in both, and
    // since the door is asked first, it shuts instead of leading inside.
    if (hits(hit_Door, p)) DoorHandler();
    else if (hits(hit_beach, p)) FadeOut("FarCoast", true);
    else if (hits(hit_sub, p)) say(kJungleSubmarineDoorHullLine);
    else if (hits(hit_sky, p)) say(kSkyLine);
    else if (doorOpen && hits(hit_interior, p)) {
        sfx().PlaySFX_MetalSteps();
        FadeOut("SubmarineInterior", false);
    }
}

void JungleSubmarineDoor::DoorHandler() {
    if (!DoorSolved) {
        FadeOut("SubmarineHatchPuzzle", true);
        return;
    }
    if (!doorOpen) {
        sfx().PlaySFX_MetalBoxOpen();
        sfx().PlaySFX_AirRelease();
        doorOpen = true;
        drawDoor(true);
        CreateInteriorHit();
        CreateHitDoorHit();
        save("Door", "open");
    } else {
        sfx().PlaySFX_MetalBoxClose();
        doorOpen = false;
        drawDoor(false);
        // The way in has the same outline as the shut door, so it is removed when the door closes
        // and made anew when it opens.
        clearHit(hit_interior);
        CreateHitDoorHit();
        // The record becomes "closed" and is not simply dropped: without it the next entry would
        // take the door for one that had not moved and open it again by itself.
        save("Door", "closed");
    }
}

VELLORIN_SCENE(JungleSubmarineDoor);

}  // namespace vellorin
