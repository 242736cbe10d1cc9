/*
 * Shows the wall with its two finds and answers taps on them or on the layers around them. Each
 * find moves one way through its record: no word while embedded, "Opened" once freed, "PickedUp"
 * once taken. The plan supplies pictures and tap areas, loading rebuilds the view from the record,
 * and a tap goes to a find's handler, which passes to its item handler only while the find is
 * still embedded. Freeing and taking are thus separate taps, and a reload between them shows the
 * find freed.
 */
#include "screens/ingamescreens/mountain/MountainDigExcavate.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
// Row numbers into kLookLines, so the skull's lines must stay first and the sphere's second.
constexpr int kSkull = 0, kSphere = 1;
constexpr const char* kLookLines[2][3] = {
    {"A skull. It seems to belong to an early forebear of humankind.",
     "Or perhaps a distant cousin on the family tree, rather than a forebear.",
     "What thoughts once passed behind those eyes?"},
    {"A stone sphere, half buried in the wall.", "The sphere sits fast in the rock. Freeing it will take great force.",
     "The sphere bears five smooth patches."},
};
constexpr const char* kShellsOneLine = "Many seashells lie in these layers of sediment.";
constexpr const char* kShellsTwoLine = "Fossils of every kind lie in this rock.";
constexpr const char* kSedimentLine = "These bones may not have seen daylight for millions of years.";
constexpr const char* kSkullHoleLine = "This is the hole where the skull lay.";
constexpr const char* kSphereHoleLine = "This is the patch of sediment where the sphere lay.";
constexpr const char* kTrowelOnSkullLine = "The fossil is too fragile even for the trowel. Only the gentlest tools will do.";
constexpr const char* kPickOnSkullLine = "The pick-axe would shatter the fragile skull.";
constexpr const char* kTooWeakLine = "The rock packed around the sphere needs a far stronger tool.";
constexpr double kSongAfter = 1.5, kCrowsAfter = 0.5;
constexpr const char* kSheet = "MountainDigExcavate_Sprite";
}  // namespace

const MediaPlan MountainDigExcavate::plan = [] {
    MediaPlan p;
    p.name = "MountainDigExcavate";
    p.title = "The excavation wall";
    p.files = roomFiles("MountainDigExcavate", "mountainDigExcavate",
                        {"mountainDigExcavate_bg.jpg", "MountainDigExcavate_Sprite.atf", "MountainDigExcavate_Sprite.xml"});
    // The wall itself answers wherever nothing else does: named where only it does.
    PlanPicture bg{"mountainDigExcavate_bg", {0, 0}, {800, 512}, "", "layers of sediment full of shells and fossils"};
    // Each find is drawn over the upper part of its place: the foot of the place, seen whether the
    // find is there or taken, names the place (its hotspot answers in both).
    bg.marks = {{"the wall", {700, 345}, 12, 0x1A1A1A},
                {"the skull's place", {185, 254}, 11, 0x1A1A1A},
                {"the ball's place", {522, 410}, 11, 0x1A1A1A}};
    // Both pictures of a find share one position and size, so the swap on freeing doesn't shift
    // it. The marks stay clear below them: the skull's picture ends at y = 1 + 230 = 231 with its
    // mark at 254, the sphere's at 209 + 180 = 389 with its mark at 410.
    constexpr vel::Point skull{250, 230}, sphere{230, 180};
    // The skull and the sphere, embedded or freed, answer as themselves.
    p.pictures = {
        bg,
        wordsNaming({"hominid_full", {56, 1}, skull, kSheet, "a skull embedded in the rock"}, {"hit_hominid"}),
        wordsNaming({"hominid_half", {56, 1}, skull, kSheet, "the skull, freed"}, {"hit_hominid"}),
        wordsNaming({"dragonball_full", {410, 209}, sphere, kSheet, "a stone ball embedded in the rock"},
                    {"hit_dragonBall"}),
        wordsNaming({"dragonball_half", {410, 209}, sphere, kSheet, "the stone ball, freed: five smooth patches"},
                    {"hit_dragonBall"}),
    };
    // These names must match the strings given to CreateHit and wordsNaming letter for letter,
    // "hit_sedminet" included.
    p.hotspots = {
        {"hit_dragonBall", "", {{460, 220}, {580, 225}, {636, 320}, {590, 430}, {470, 440}, {395, 330}}, "the stone ball"},
        {"hit_hominid", "", {{130, 17}, {260, 25}, {294, 140}, {250, 280}, {120, 270}, {97, 140}}, "the skull"},
        {"hit_shellsOne", "", {{157, 300}, {400, 277}, {608, 310}, {590, 512}, {170, 512}}, "shell layers"},
        {"hit_shellsTwo", "", {{370, 80}, {600, 52}, {750, 100}, {740, 290}, {400, 280}}, "fossil layers"},
        {"hit_sedminet", "", {{9, 3}, {795, 3}, {795, 508}, {9, 508}}, "the wall"},
    };
    return p;
}();
// Runs at start-up for its effect. It must stay below the plan's definition: statics in one source
// file are initialised in order, so placed above it would register a plan not yet filled.
static const bool kMountainDigExcavatePlan = PlanRegistry::add(MountainDigExcavate::plan);

void MountainDigExcavate::onLoadAssets() {
    setBackground("mountainDigExcavate_bg");
    // A taken skull isn't "Opened", so the full picture is chosen for it, but the second argument
    // keeps it hidden. The sphere works the same way.
    hominid = picture(is("Hominid", "Opened") ? "hominid_half" : "hominid_full", !is("Hominid", "PickedUp"));
    dragonBall = picture(is("DragonBall", "Opened") ? "dragonball_half" : "dragonball_full", !is("DragonBall", "PickedUp"));
    unsmoothed({hominid.get(), dragonBall.get()});
    hit_sedminet = CreateHit("hit_sedminet");
    hit_shellsTwo = CreateHit("hit_shellsTwo");
    hit_shellsOne = CreateHit("hit_shellsOne");
    hit_dragonBall = CreateHit("hit_dragonBall");
    hit_hominid = CreateHit("hit_hominid");
    addBackButton();

    ambient().LoadWindOne(true, 999);
    delayedCall(kCrowsAfter, [&a = ambient()] { a.LoadCrows(true, 999); });
}

// The areas overlap, so the first match wins and the order matters. A tap at (500, 350) lies in
// the sphere, the lower shells and the wall; tested later, the sphere couldn't be reached there.
// The wall spans nearly the whole picture and must come last.
void MountainDigExcavate::onTap(vel::Point p) {
    if (hits(hit_dragonBall, p)) DragonBallHandler();
    else if (hits(hit_hominid, p)) HominidHandler();
    else if (hits(hit_shellsOne, p)) say(kShellsOneLine);
    else if (hits(hit_shellsTwo, p)) say(kShellsTwoLine);
    else if (hits(hit_sedminet, p)) say(kSedimentLine);
}

void MountainDigExcavate::HominidHandler() {
    if (is("Hominid", "PickedUp")) {
        say(kSkullHoleLine);
    } else if (is("Hominid", "Opened")) {
        pickUp(hominid.get(), "Hominid", "item_Hominid", "inven_hominid_sm");
    } else {
        HominidItemHandler();
    }
}

// The sculpting tools leave the bag as soon as they free the skull, with no other room's record
// consulted, unlike the pick-axe below.
void MountainDigExcavate::HominidItemHandler() {
    if (armed("item_SculptTools")) {
        sfx().PlaySFX_ShovelTwo();
        showPicture(*hominid, "hominid_half");
        save("Hominid", "Opened");
        inventory()->removeItemFromInventory("item_SculptTools", "item_SculptTools");
        // A song already current at the tap is left alone.
        if (!music().currentSong) delayedCall(kSongAfter, [&m = music()] { m.LoadBeatUpOne(true, 1); });
    } else if (armed("item_Trowel")) {
        say(kTrowelOnSkullLine);
    } else if (armed("item_PickAxe")) {
        say(kPickOnSkullLine);
    } else {
        lookLine(kSkull);
    }
}

void MountainDigExcavate::DragonBallHandler() {
    if (is("DragonBall", "PickedUp")) {
        say(kSphereHoleLine);
    } else if (is("DragonBall", "Opened")) {
        sfx().PlaySFX_Thump();
        pickUp(dragonBall.get(), "DragonBall", "item_DragonBallFive", "inven_dragonBallFive_sm");
    } else {
        DragonBallItemHandler();
    }
}

// The pick-axe stays for the red crystal in the monster's cave unless that is taken already.
void MountainDigExcavate::DragonBallItemHandler() {
    if (armed("item_PickAxe")) {
        sfx().PlaySFX_Thump();
        sfx().PlaySFX_ClinkOne();
        showPicture(*dragonBall, "dragonball_half");
        // recordIs names another room's record, where is() reads this room's own.
        if (recordIs("CliffMonsterCave", "Crystal", "PickedUp"))
            inventory()->removeItemFromInventory("item_PickAxe", "item_PickAxe");
        save("DragonBall", "Opened");
    } else if (armed("item_Trowel") || armed("item_SculptTools")) {
        say(kTooWeakLine);
    } else {
        lookLine(kSphere);
    }
}

// One counter serves both finds: skull, sphere, skull gives the skull's first line, the sphere's
// second, the skull's third, then wraps to 0. It isn't saved, so a newly made room starts at the
// first line. The 3 must equal the lines per row in kLookLines.
void MountainDigExcavate::lookLine(int find) {
    say(kLookLines[find][PhraseCounter]);
    PhraseCounter = (PhraseCounter + 1) % 3;
}

VELLORIN_SCENE(MountainDigExcavate);

}  // namespace vellorin
