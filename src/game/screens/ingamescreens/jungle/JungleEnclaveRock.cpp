/*
 * Runs the rock's lid and the seal behind it. A tap on the lid goes through LidTap, which decides
 * whether the lid may move, and then LidHandler, which moves it; SealHandler is reached only while
 * the lid is off. LidOpen and Unlocked are loaded from the saved game on entry, and each change to
 * them is saved at once, so the fields and the record stay in step.
 */
#include "screens/ingamescreens/jungle/JungleEnclaveRock.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kHammerLine = "The hammer's edge is too thick for that narrow crease.";
constexpr const char* kCreaseLine = "A narrow crease runs around the rock. There seems to be a hollow behind it.";
constexpr const char* kRecessLine = "Stone doesn't form like this. Someone chiselled out this recess.";
constexpr const char* kRockLine = "What an unusual rock.";
constexpr const char* kEmptyLine = "There's nothing else in there.";
constexpr double kJungleEnclaveRockSongAfter = 1;
}  // namespace

const MediaPlan JungleEnclaveRock::plan = [] {
    MediaPlan p;
    p.name = "JungleEnclaveRock";
    p.title = "The hollow rock";
    p.files = roomFiles("JungleEnclaveRock", "jungleEnclaveRock",
                        {"jungleEnclaveRock_bg.jpg", "jungleEnclaveRock_Sprite.atf", "jungleEnclaveRock_Sprite.xml"});
    p.pictures = {
        {"jungleEnclaveRock_bg", {0, 0}, {800, 512}, "", "a large rock with a chiselled hollow in its face"},
        {"lid_on", {250, 122}, {304, 256}, "jungleEnclaveRock_Sprite", "the stone lid, shut in the rock's face"},
        // Lying flat on the ground, the lid shows low: its middle stays above the armed-item box.
        {"lid_off", {516, 334}, {268, 90}, "jungleEnclaveRock_Sprite", "the stone lid, off, on the ground"},
        {"seal", {350, 210}, {90, 80}, "jungleEnclaveRock_Sprite", "a bronze seal"},
    };
    p.hotspots = {
        {"hit_lid", "closed", {{260, 130}, {540, 130}, {550, 370}, {250, 370}}, "stone lid"},
        {"hit_lid", "open", {{520, 340}, {780, 340}, {780, 490}, {520, 490}}, "stone lid, aside"},
        {"hit_seal", "", {{350, 210}, {440, 210}, {440, 290}, {350, 290}}, "seal"},
        {"hit_rock", "", {{150, 60}, {640, 60}, {700, 330}, {500, 470}, {120, 430}}, "the rock"},
    };
    return p;
}();
static const bool kJungleEnclaveRockPlan = PlanRegistry::add(JungleEnclaveRock::plan);

void JungleEnclaveRock::onLoadAssets() {
    setBackground("jungleEnclaveRock_bg");
    const EnclaveView v = EnclaveView::read(game().SavedGame);
    Unlocked = v.unlocked;
    LidOpen = v.lidOpen;
    lid_on = picture("lid_on", !LidOpen);
    lid_off = picture("lid_off", LidOpen);
    seal = picture("seal", v.sealShows);
    unsmoothed({lid_on.get(), lid_off.get(), seal.get()});
    CreateLidHit();
    // With the lid on, hit_seal is left unset, and onTap checks LidOpen before testing it.
    // LidHandler keeps the same pairing when the lid moves.
    if (LidOpen) hit_seal = CreateHit("hit_seal");
    hit_rock = CreateHit("hit_rock");
    addBackButton();
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 0, NameJungleBed::WithTheLayer);
}

// Picks the lid's outline from LidOpen, so the flag must be up to date before the call. No second
// area is handed over (nullptr), because this room creates and clears hit_seal itself.
void JungleEnclaveRock::CreateLidHit() {
    layCover(hit_lid, "hit_lid", LidOpen, nullptr, {}, "open", "closed");
}

// The rock's outline surrounds the seal's and overlaps both of the lid's, so it is tested last. A
// tap at (400, 250) reaches LidTap while the lid is on; with the lid off, its outline has moved to
// the lower right and the same tap reaches SealHandler.
void JungleEnclaveRock::onTap(vel::Point p) {
    if (hits(hit_lid, p)) LidTap();
    else if (LidOpen && hits(hit_seal, p)) SealHandler();
    else if (hits(hit_rock, p)) say(LidOpen ? kRecessLine : kRockLine);
}

// The tool in hand is looked at before Unlocked: an armed hammer gets its refusal even after the
// lid has been pried, and an armed screwdriver moves the lid either way. Unlocked is saved because
// the screwdriver may leave the inventory here, and later taps must work without it.
void JungleEnclaveRock::LidTap() {
    if (armed("item_Screwdriver")) {
        sfx().PlaySFX_RemoveNail();
        Unlocked = true;
        save("Unlocked", "Yes");
        // The second of the screwdriver's two uses takes it: the console's panel already unscrewed.
        if (recordIs("SubmarineConsole", "PanelUnlocked", "yes"))
            inventory()->removeItemFromInventory("item_Screwdriver", "item_Screwdriver");
        // Whether a song is playing is checked at the tap, not when the delayed call runs. The
        // lambda holds only the music object, not this room.
        if (!music().currentSong) delayedCall(kJungleEnclaveRockSongAfter, [&m = music()] { m.LoadBeatNowOne(true, 2); });
        LidHandler();
    } else if (armed("item_Hammer")) {
        say(kHammerLine);
    } else if (Unlocked) {
        LidHandler();
    } else {
        say(kCreaseLine);
    }
}

// Flips the lid either way, so prying and plain taps share it. LidOpen changes first because the
// pictures, the outline and the saved value all follow from it.
void JungleEnclaveRock::LidHandler() {
    sfx().PlaySFX_StoneDrag();
    LidOpen = !LidOpen;
    lid_on->visible = !LidOpen;
    lid_off->visible = LidOpen;
    if (LidOpen) {
        // Asks the record rather than simply showing the picture, so a seal already taken doesn't
        // reappear when the lid is opened again.
        seal->visible = !is("Seal", "PickedUp");
        CreateLidHit();
        hit_seal = CreateHit("hit_seal");
        save("Lid", "Open");
    } else {
        seal->visible = false;
        clearHit(hit_seal);
        CreateLidHit();
        save("Lid", "Closed");
    }
}

// The seal's area outlives the seal while the lid is off, so this check keeps a second tap from
// giving the seal again.
void JungleEnclaveRock::SealHandler() {
    if (is("Seal", "PickedUp")) {
        say(kEmptyLine);
        return;
    }
    sfx().PlaySFX_Thump();
    pickUp(seal.get(), "Seal", "item_Seal", "inven_seal_sm");
}

VELLORIN_SCENE(JungleEnclaveRock);

}  // namespace vellorin
