/*
 * Shows the bone alcove, where a jaw bone and a flint can be picked up and the other remains only
 * described. BonesView tells at load which of the two are gone, the same view the cave outside
 * uses, so both rooms agree. Taps run through one chain, small targets before the large area
 * around them.
 */
#include "screens/ingamescreens/seacaves/CaveBones.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kTrexLine = "An enormous dinosaur skull. Its teeth are as long as my hand.";
constexpr const char* kMammothLine = "The skulls of a mammoth and of a sabre-toothed cat, side by side.";
constexpr const char* kBonesLine = "The floor is strewn with the remains of animals long dead.";
}  // namespace

const MediaPlan CaveBones::plan = [] {
    MediaPlan p;
    p.name = "CaveBones";
    p.title = "The alcove of bones";
    p.files = roomFiles("CaveBones", "caveBones", {"caveBones_bg.jpg", "CaveBones_Sprite.png", "CaveBones_Sprite.xml"});
    p.pictures = {
        {"caveBones_bg", {0, 0}, {800, 512}, "", "bones: a dinosaur skull, a mammoth and a sabre-tooth, old bones"},
        {"jaw", {245, 290}, {175, 90}, "CaveBones_Sprite", "a jaw bone"},
        {"flint", {595, 240}, {80, 105}, "CaveBones_Sprite", "a flint"},
    };
    p.hotspots = {
        {"hit_flint", "", boxOutline(579, 222, 687, 362), "flint"},
        {"hit_jaw", "", boxOutline(228, 271, 438, 396), "jaw bone"},
        {"hit_trex", "", boxOutline(49, 151, 233, 313), "dinosaur skull"},
        {"hit_mammoth", "", boxOutline(247, 87, 514, 242), "mammoth and sabre-tooth"},
        {"hit_bones", "", boxOutline(26, 69, 515, 350), "bones"},
    };
    return p;
}();
static const bool kCaveBonesPlan = PlanRegistry::add(CaveBones::plan);

void CaveBones::onLoadAssets() {
    setBackground("caveBones_bg");
    const BonesView v = BonesView::read(game().SavedGame);
    // Both images are made even when already taken, only hidden, so onTap has an object to hand to
    // pickUp.
    jaw = picture("jaw", !v.jawTaken);
    flint = picture("flint", !v.flintTaken);
    hit_jaw = CreateHit("hit_jaw");
    hit_flint = CreateHit("hit_flint");
    hit_trex = CreateHit("hit_trex");
    hit_mammoth = CreateHit("hit_mammoth");
    hit_bones = CreateHit("hit_bones");
    addBackButton();

    // Silences the fire and the stream that the cave outside starts, and puts plain drips in their
    // place; the cave fades those drips out in turn.
    fadeOutBeds({"BurningFireOne", "CaveDripsStream"});
    ambient().LoadCaveDrips(true, 999);
}

void CaveBones::onTap(vel::Point p) {
    if (hits(hit_flint, p)) pickUp(flint.get(), "Flint", "item_Flint", "inven_flint_sm");
    else if (hits(hit_jaw, p)) pickUp(jaw.get(), "Jaw", "item_Jaw", "inven_jaw_sm");
    else if (hits(hit_trex, p)) say(kTrexLine);
    else if (hits(hit_mammoth, p)) say(kMammothLine);
    else if (hits(hit_bones, p)) say(kBonesLine);
}

VELLORIN_SCENE(CaveBones);

}  // namespace vellorin
