/*
 * Shows the shelf and lets its two things be taken, one tap each. Both go through take, which
 * differs only in the names passed to it, while the other outlines lead to the symbols' close-up
 * or speak a line. The saved record under each thing's key decides on entry whether its picture
 * shows.
 */
#include "screens/ingamescreens/jungle/JungleEnclaveWall.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleEnclaveWallRootsLine = "Thin roots dangle from above.";
constexpr const char* kShelfLine = "The rock forms a natural shelf.";
}  // namespace

const MediaPlan JungleEnclaveWall::plan = [] {
    MediaPlan p;
    p.name = "JungleEnclaveWall";
    p.title = "The rock shelf";
    p.files = roomFiles("JungleEnclaveWall", "jungleEnclaveWall",
                        {"jungleEnclaveWall_bg.jpg", "jungleEnclaveWall_Sprite.png", "jungleEnclaveWall_Sprite.xml"});
    p.pictures = {
        {"jungleEnclaveWall_bg", {0, 0}, {800, 512}, "",
         "a natural stone shelf under dangling roots; the corner of the etched wall at the top left"},
        {"dragonball", {200, 196}, {90, 90}, "jungleEnclaveWall_Sprite", "a dragon ball"},
        // Called as the hints call it: the brass pointer.
        {"arms", {470, 250}, {190, 50}, "jungleEnclaveWall_Sprite", "a brass pointer"},
    };
    p.hotspots = {
        {"hit_message", "", {{0, 0}, {170, 0}, {150, 120}, {0, 140}}, "the etched wall"},
        {"hit_dragonball", "", {{190, 180}, {300, 180}, {300, 330}, {190, 330}}, "dragon ball"},
        {"hit_arm", "", {{460, 230}, {670, 230}, {670, 310}, {460, 310}}, "brass pointer"},
        {"hit_roots", "", {{180, 0}, {800, 0}, {800, 120}, {160, 140}}, "roots"},
        {"hit_shelf", "", {{100, 260}, {720, 260}, {740, 380}, {80, 380}}, "the shelf"},
    };
    return p;
}();
static const bool kJungleEnclaveWallPlan = PlanRegistry::add(JungleEnclaveWall::plan);

void JungleEnclaveWall::onLoadAssets() {
    setBackground("jungleEnclaveWall_bg");
    // Both pictures are made even when the things are gone, and are then merely hidden: onTap
    // dereferences the two pointers whatever the record says. The hit areas are likewise made
    // every time, so a tap on an emptied place still reaches take.
    dragonball = picture("dragonball", !is("Dragonball", "PickedUp"));
    arm = picture("arms", !is("Arm", "PickedUp"));
    hit_roots = CreateHit("hit_roots");
    hit_shelf = CreateHit("hit_shelf");
    hit_arm = CreateHit("hit_arm");
    hit_dragonball = CreateHit("hit_dragonball");
    hit_message = CreateHit("hit_message");
    addBackButton();
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 0, NameJungleBed::WithTheLayer);
}

// The ball's and the pointer's outlines reach into the shelf's, so they must be tested before it.
// At (240, 300) both the ball and the shelf are hit; with the shelf first, the tap would only
// speak its line.
void JungleEnclaveWall::onTap(vel::Point p) {
    if (hits(hit_message, p)) FadeOut("JungleEnclaveMessage", true);
    else if (hits(hit_dragonball, p)) take("Dragonball", *dragonball, "item_DragonBallOne", "inven_dragonBallOne_sm", p);
    else if (hits(hit_arm, p)) take("Arm", *arm, "item_ArmMars", "inven_armMars_sm", p);
    else if (hits(hit_roots, p)) say(kJungleEnclaveWallRootsLine);
    else if (hits(hit_shelf, p)) say(kShelfLine);
}

// The key must be the one onLoadAssets checks, or a taken thing would show again on the next
// visit. Inside this method the name picture means the parameter, not the helper that onLoadAssets
// calls.
void JungleEnclaveWall::take(const char* key, vel::Image& picture, const char* item, const char* barKey, vel::Point p) {
    // Ends the tap once the thing is gone, so it can't be given twice. With the ball taken, (240,
    // 300) lies on the shelf and gets the shelf's line, while (240, 200) lies above its outline.
    if (handedOver(key, p, {{hit_shelf, kShelfLine}})) return;
    sfx().PlaySFX_Thump();
    pickUp(&picture, key, item, barKey);
}

VELLORIN_SCENE(JungleEnclaveWall);

}  // namespace vellorin
