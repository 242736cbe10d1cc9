/*
 * Runs two barrels with the same small state machine: nailed, then unlocked, then lid off or on at
 * each tap. onTap picks the barrel and sends it to Unlocker while nailed and to its lid handler
 * afterwards; both lid handlers end in toggleLid. The four flags mirror the saved record and are
 * set from it on loading. Pictures, tap regions, flags and record have to change together, and
 * toggleLid is where that happens for a lid.
 */
#include "screens/ingamescreens/seacaves/CavePirateBarrels.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kNailsLine = "Out come the nails, one after the other...";
constexpr const char* kRightNailedLine = "The lid is nailed down. The nails must come out first.";
constexpr const char* kLeftNailedLine = "The lid won't move.";
constexpr const char* kSandLine = "Nothing inside but sand.";
constexpr double kPullTakes = 3;
}  // namespace

const MediaPlan CavePirateBarrels::plan = [] {
    MediaPlan p;
    p.name = "CavePirateBarrels";
    p.title = "Two barrels";
    p.files = roomFiles("CavePirateBarrels", "cavePirateBarrels",
                        {"cavePirateBarrels_bg.jpg", "CavePirateBarrels_Sprite.atf", "CavePirateBarrels_Sprite.xml"});
    const std::string s = "CavePirateBarrels_Sprite";
    p.pictures = {
        {"cavePirateBarrels_bg", {0, 0}, {800, 512}, "", "two wooden barrels"},
        {"apple", {500, 90}, {80, 80}, s, "an apple"},
        {"lid_left_off", {250, 345}, {235, 160}, s, "left lid on the ground"},
        {"lid_right_off", {635, 245}, {130, 215}, s, "right lid on the ground"},
        {"lid_left", {25, 108}, {311, 268}, s, "left lid, on its barrel"},
        {"lid_right", {374, 0}, {319, 250}, s, "right lid, on its barrel"},
    };
    // Each barrel's lid has two outlines under one name, "on" for the lid on its barrel and "off"
    // for the lid on the ground. CreateLeftHit and CreateRightHit choose between them.
    p.hotspots = {
        {"hit_left", "on", boxOutline(25, 108, 336, 376), "left barrel"},
        {"hit_left", "off", boxOutline(246, 338, 488, 508), "left lid"},
        {"hit_right", "on", boxOutline(374, 0, 693, 250), "right barrel"},
        {"hit_right", "off", boxOutline(631, 238, 769, 465), "right lid"},
        // The insides answer once their lids are off; the lids on their barrels cover them until then.
        {"hit_apple", "", boxOutline(420, 48, 650, 215), "inside the right barrel", "", {"lid_right"}},
        {"hit_leftOpen", "", boxOutline(47, 143, 303, 350), "inside the left barrel", "", {"lid_left"}},
    };
    return p;
}();
static const bool kCavePirateBarrelsPlan = PlanRegistry::add(CavePirateBarrels::plan);

void CavePirateBarrels::onLoadAssets() {
    setBackground("cavePirateBarrels_bg");
    const BarrelsView v = BarrelsView::read(game().SavedGame);
    LeftUnlocked = v.leftUnlocked;
    RightUnlocked = v.rightUnlocked;
    // A lid counts as off when its nails are out as well, so a record with the lid off but no
    // unlocking loads as a shut barrel.
    LeftOpen = LeftUnlocked && v.leftLidOff;
    RightOpen = RightUnlocked && v.rightLidOff;
    // All five pictures are created even when hidden, because toggleLid later switches them
    // through these pointers.
    apple = picture("apple", RightOpen && !v.appleTaken);
    lid_left_off = picture("lid_left_off", LeftOpen);
    lid_right_off = picture("lid_right_off", RightOpen);
    lid_left = picture("lid_left", !LeftOpen);
    lid_right = picture("lid_right", !RightOpen);
    unsmoothed({apple.get(), lid_left_off.get(), lid_right_off.get(), lid_left.get(), lid_right.get()});
    CreateLeftHit(LeftOpen);
    CreateRightHit(RightOpen);
    if (RightOpen) hit_apple = CreateHit("hit_apple");
    if (LeftOpen) hit_leftOpen = CreateHit("hit_leftOpen");
    addBackButton();
    ambient().LoadWaves_02(true, 999);
}

void CavePirateBarrels::onTap(vel::Point p) {
    // Lids go before insides. With the left lid on the ground, its box and the barrel's inside
    // overlap around 246 to 303 by 338 to 350, and a tap there puts the lid back.
    if (hits(hit_left, p)) {
        if (LeftUnlocked) LidLeftHandler();
        else Unlocker(false);
    } else if (hits(hit_right, p)) {
        if (RightUnlocked) LidRightHandler();
        else Unlocker(true);
    } else if (RightOpen && hits(hit_apple, p)) {
        AppleHandler();
    } else if (LeftOpen && hits(hit_leftOpen, p)) {
        say(kSandLine);
    }
}

void CavePirateBarrels::Unlocker(bool right) {
    // The tool's id comes from barrelNailsFit, so the armed test and the removal further down
    // agree on the item.
    const std::string& hammer = barrelNailsFit().item;
    if (!armed(hammer)) {
        say(right ? kRightNailedLine : kLeftNailedLine);
        return;
    }
    say(kNailsLine);
    sfx().PlaySFX_RemoveNail3x();
    // The room stays busy while the nails come out, and the delayed call clears that before it
    // lifts the lid. The unlocking is saved at once but the lid's state only by toggleLid, so in
    // between the record holds a barrel without nails and with its lid still on.
    setBusy(true);
    (right ? RightUnlocked : LeftUnlocked) = true;
    save(right ? "RightUnlocked" : "LeftUnlocked", "Yes");
    // The hammer goes at the last of its three nail pulls: the crate's, then both barrels'.
    const bool otherUnlocked = right ? LeftUnlocked : RightUnlocked;
    // The record is checked for existence before it is read. Example: crate done and right barrel
    // unlocked, then the left one is pulled: otherUnlocked is true and the hammer goes. With the
    // crate still nailed, the hammer stays in the bag after both barrels.
    if (game().SavedGame.record("MountainDigSupply") && recordIs("MountainDigSupply", "LidUnlocked", "Yes") &&
        otherUnlocked)
        inventory()->removeItemFromInventory(hammer, hammer);
    delayedCall(kPullTakes, [this, right] {
        sfx().PlaySFX_SuccessLow();
        setBusy(false);
        if (right) LidRightHandler();
        else LidLeftHandler();
    });
}

void CavePirateBarrels::LidRightHandler() { toggleLid(true); }
void CavePirateBarrels::LidLeftHandler() { toggleLid(false); }

void CavePirateBarrels::toggleLid(bool right) {
    sfx().PlaySFX_Thump();
    bool& open = right ? RightOpen : LeftOpen;
    open = !open;
    (right ? lid_right : lid_left)->visible = !open;
    (right ? lid_right_off : lid_left_off)->visible = open;
    // A reference to the member itself, so that creating or clearing the region below changes what
    // onTap tests.
    std::shared_ptr<vel::Polygon>& inside = right ? hit_apple : hit_leftOpen;
    if (open) {
        if (right) CreateRightHit(true);
        else CreateLeftHit(true);
        inside = CreateHit(right ? "hit_apple" : "hit_leftOpen");
        // A barrel that was shut on loading has its apple picture hidden, so opening must show it,
        // unless the apple was taken. Closing leaves it alone: the lid, spanning 374 to 693 by 0
        // to 250, covers the apple at 500 to 580 by 90 to 170.
        if (right) apple->visible = !is("Apple", "PickedUp");
    } else {
        clearHit(inside);
        if (right) CreateRightHit(false);
        else CreateLeftHit(false);
    }
    save(right ? "Right" : "Left", open ? "Open" : "Closed");
}

void CavePirateBarrels::CreateRightHit(bool open) {
    // The region of the former state is dropped first, so the lid answers at one place and not at
    // both.
    clearHit(hit_right);
    hit_right = CreateHit("hit_right", open ? "off" : "on");
}

void CavePirateBarrels::CreateLeftHit(bool open) {
    clearHit(hit_left);
    hit_left = CreateHit("hit_left", open ? "off" : "on");
}

void CavePirateBarrels::AppleHandler() { pickUp(apple.get(), "Apple", "item_Apple", "inven_apple_sm"); }

VELLORIN_SCENE(CavePirateBarrels);

}  // namespace vellorin
