#include "screens/ingamescreens/ravine/FreighterWall.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kHoleOneLine = "Part of the hull has corroded away.";
constexpr const char* kHoleTwoLine = "Daylight shows through the hole from outside.";
constexpr const char* kDoorLine = "The metal of this part of the hull is badly deteriorated.";
constexpr double kLightDropAfter = 1.5;

// The five pieces of the cut along the panel's outline, in the order the torch cuts them.
struct CutPiece {
    const char* key;
    vel::Point pos, size;
    double fadeIn;
};
constexpr CutPiece kCut[] = {
    {"fire_00", {521, 204}, {34, 280}, 0.75},  // right side
    {"fire_01", {429, 34}, {126, 176}, 1.5},   // top right
    {"fire_02", {302, 23}, {132, 40}, 1.5},    // top left
    {"fire_03", {272, 113}, {40, 196}, 1.5},   // left side, upper part
    {"fire_04", {258, 305}, {42, 190}, 1.5},   // left side, lower part
};
}  // namespace

const MediaPlan FreighterWall::plan = [] {
    MediaPlan p;
    p.name = "FreighterWall";
    p.title = "The corroded hull";
    p.files = roomFiles("FreighterWall", "freighterWall",
                        {"freighterWall_bg.jpg", "FreighterWall_Sprite_01.png", "FreighterWall_Sprite_01.xml",
                         "FreighterWall_Sprite_02.atf", "FreighterWall_Sprite_02.xml"});
    p.pictures = {
        {"freighterWall_bg", {0, 0}, {800, 512}, "", "a rusted hull plate, two holes eaten through it on the right"},
        // The gap is drawn over the panel's left part, clear of the high hole's words beside it, and
        // names the way out it opens.
        wordsNaming(leadingTo({"wallOpen", {250, 18}, {212, 476}, "FreighterWall_Sprite_01", "the panel gone: out"},
                              "RavineCanyonRear"),
                    {"hit_door"}),
    };
    // The cut glows along the panel's outline: light, with no words of its own, over the panel's.
    for (const auto& c : kCut)
        p.pictures.push_back({c.key, c.pos, c.size, "FreighterWall_Sprite_02", "glowing cut", "", {}, PlanArt::Effect});
    p.hotspots = {
        {"hit_hole_one", "", boxOutline(470, 70, 600, 190), "hole, high"},
        {"hit_hole_two", "", boxOutline(480, 330, 620, 460), "hole, low, daylight"},
        // The panel's words stand under the gap, which hides them once the panel is gone.
        {"hit_door", "", {{300, 24}, {545, 30}, {555, 490}, {258, 492}, {262, 120}}, "the corroded hull panel", "", {"wallOpen"}},
    };
    return p;
}();
static const bool kFreighterWallPlan = PlanRegistry::add(FreighterWall::plan);

void FreighterWall::onLoadAssets() {
    setBackground("freighterWall_bg");
    const HullView hull = HullView::read(game().SavedGame);
    BlowtorchUsed = hull.wallCut;
    DoorOpen = hull.wallCut && hull.wallOpen;
    wallOpen = picture("wallOpen", DoorOpen);
    wallOpen->smoothing = false;
    for (std::size_t i = 0; i < fire.size(); ++i) fire[i] = picture(kCut[i].key, BlowtorchUsed && !DoorOpen);
    hit_door = CreateHit("hit_door");
    hit_hole_one = CreateHit("hit_hole_one");
    hit_hole_two = CreateHit("hit_hole_two");
    addBackButton();
}

void FreighterWall::onTap(vel::Point p) {
    if (hits(hit_hole_one, p)) holeTap(p, kHoleOneLine);
    else if (hits(hit_hole_two, p)) holeTap(p, kHoleTwoLine);
    else if (hits(hit_door, p)) doorTap(kDoorLine);
}

// Before the cut a hole answers as a spot of its own; once the panel is cut, only the part of it
// inside the panel's outline counts, as the outline.
void FreighterWall::holeTap(vel::Point p, const char* lookLine) {
    if (!BlowtorchUsed) doorTap(lookLine);
    else if (hits(hit_door, p)) doorTap(kDoorLine);
}

void FreighterWall::doorTap(const char* lookLine) {
    if (!BlowtorchUsed) {
        if (armed("item_BlowTorchLit")) TorchHandler();
        else say(lookLine);
    } else if (!DoorOpen) {
        DoorHandler();
    } else {
        FadeOut("RavineCanyonRear", true);
    }
}

void FreighterWall::TorchHandler() {
    setBusy(true);
    BlowtorchUsed = true;
    save("BlowTorch", "Used");
    inventory()->removeItemFromInventory("item_BlowTorchLit", "item_BlowTorchLit");
    sfx().PlaySFX_FireBall();
    sfx().PlaySFX_BlowTorch();
    FireTween(0);
}

// Each piece glows in when the one before it has; the last drops whatever this room still has
// pending (and nothing of anybody else's) and frees the room.
void FreighterWall::FireTween(std::size_t piece) {
    if (piece == 3) sfx().PlaySFX_BlowTorch();
    vel::Image& f = *fire[piece];
    f.alpha = 0;
    f.visible = true;
    tween(f, kCut[piece].fadeIn).animate(f.propAlpha(), 1).onComplete([this, piece] {
        if (piece + 1 < fire.size()) {
            FireTween(piece + 1);
            return;
        }
        purge();
        setBusy(false);
    });
}

void FreighterWall::DoorHandler() {
    sfx().PlaySFX_MetalDropHeavy();
    wallOpen->visible = true;
    DoorOpen = true;
    delayedCall(kLightDropAfter, [&s = sfx()] { s.PlaySFX_MetalDropLight(); });
    save("Door", "open");
}

VELLORIN_SCENE(FreighterWall);

}  // namespace vellorin
