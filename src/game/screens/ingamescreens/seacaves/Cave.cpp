/*
 * Serves as a crossing between the bone alcove, the painting and the corridor, and shows from afar
 * what has changed in two of them. BonesView and CorridorView are read while loading and decide
 * which small pictures appear; the torch's state also decides the flame and the order of the
 * sounds. Taps lead onward or go to the handlers for the trench and the roof opening. The room's
 * only own record is the filled gourd.
 */
#include "screens/ingamescreens/seacaves/Cave.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSpringLine = "A spring of fresh mineral water runs along the floor.";
constexpr const char* kBottomlessLine = "The trench looks bottomless.";
constexpr const char* kHoleLine = "Water and a little light drip through a small opening in the roof.";
constexpr const char* kLadderLine = "The ladder would fall well short of that opening.";
constexpr const char* kRopeLine = "There is nowhere up there to fix the rope.";
constexpr double kStreamAfter = 1;
}  // namespace

const MediaPlan Cave::plan = [] {
    MediaPlan p;
    p.name = "Cave";
    p.title = "The cave behind the stone door";
    p.files = roomFiles("Cave", "cave", {"cave_bg.jpg", "Cave_Sprite.png", "Cave_Sprite.xml"});
    p.pictures = {
        {"cave_bg", {0, 0}, {800, 512}, "",
         "a cave: bones on the left, a painted wall, a dark corridor on the right, a trench of water"},
        {"bones_flint", {240, 250}, {40, 30}, "Cave_Sprite", "flint"},
        {"bones_jaw", {150, 262}, {60, 30}, "Cave_Sprite", "jaw bone"},
        {"corridor_burningTorch", {640, 200}, {30, 60}, "Cave_Sprite", "torch on its bracket"},
        {"corridor_marcasite", {545, 320}, {40, 30}, "Cave_Sprite", "marcasite"},
    };
    p.clips = {{"corridor_fire_", 4, {36, 44}, "Cave_Sprite", "flame"}};
    p.hotspots = {
        wayOut({"hit_CaveCorridor", "", boxOutline(516, 160, 766, 366), "into"}, "CaveCorridor"),
        wayOut({"hit_CaveBones", "", boxOutline(0, 99, 364, 334)}, "CaveBones"),
        wayOut({"hit_painting", "", boxOutline(382, 90, 581, 276)}, "CavePainting"),
        {"hit_pool", "", boxOutline(156, 348, 693, 476), "trench of water"},
        {"hit_hole", "", boxOutline(135, 1, 264, 56), "hole in the roof"},
    };
    return p;
}();
static const bool kCavePlan = PlanRegistry::add(Cave::plan);

void Cave::onLoadAssets() {
    setBackground("cave_bg");
    const BonesView bones = BonesView::read(game().SavedGame);
    const CorridorView corridor = CorridorView::read(game().SavedGame);
    // These pictures are scenery, so the returned pointers are not kept. Each lies inside the
    // outline of the way to its own room: the marcasite, x 545 to 585 and y 320 to 350, is within
    // the corridor's box, so tapping it leads there.
    picture("bones_flint", !bones.flintTaken);
    picture("bones_jaw", !bones.jawTaken);
    picture("corridor_burningTorch", corridor.torchLit);
    picture("corridor_marcasite", !corridor.marcasiteTaken);
    auto flame = clip("corridor_fire_", 6, true, corridor.torchLit);
    // The flame is placed from the torch's spot in the plan, so moving the torch moves both. At
    // (640, 200) the flame lands at (637, 160): 36 wide over a torch 30 wide, it is centred on x
    // 655, and its 44 of height reach 4 below the torch's top. The pointer is used unchecked, so
    // the picture's name must stay in the plan.
    const PlanPicture* torch = plan.picture("corridor_burningTorch");
    flame->x = torch->pos.x - 3;
    flame->y = torch->pos.y - 40;
    flame->visible = corridor.torchLit;

    hit_CaveCorridor = CreateHit("hit_CaveCorridor");
    hit_CaveBones = CreateHit("hit_CaveBones");
    hit_painting = CreateHit("hit_painting");
    hit_pool = CreateHit("hit_pool");
    hit_hole = CreateHit("hit_hole");
    addBackButton();

    fadeOutBeds({"CaveDrips", "Waves_01"});
    // With the torch burning, the fire is heard first and the stream joins after a delay.
    // Otherwise the stream starts at once and a fire still sounding from elsewhere is faded out.
    if (corridor.torchLit) {
        ambient().LoadBurningFireOne(true, 999);
        afterRoom(kStreamAfter, [&a = ambient()] { a.LoadCaveDripsStream(true, 999); });
    } else {
        ambient().LoadCaveDripsStream(true, 999);
        fadeOutBeds({"BurningFireOne"});
    }
}

void Cave::onTap(vel::Point p) {
    // The corridor must be tested first because its box overlaps two others. A tap at (550, 200)
    // is also inside the painting's box, and one at (600, 355) inside the trench's; both go to the
    // corridor.
    if (hits(hit_CaveCorridor, p)) FadeOut("CaveCorridor", true);
    else if (hits(hit_CaveBones, p)) FadeOut("CaveBones", true);
    else if (hits(hit_painting, p)) FadeOut("CavePainting", true);
    else if (hits(hit_pool, p)) PoolHandler();
    else if (hits(hit_hole, p)) HoleHandler();
}

void Cave::PoolHandler() {
    // Filling swaps the empty gourd for the full one and returns before the toggle, so it does not
    // disturb the alternating lines below.
    if (armed("item_Gourd")) {
        sfx().PlaySFX_SplashOut();
        inventory()->ChangeInventoryItem("item_GourdWater", "item_GourdWater", "inven_gourdWater_sm", "item_Gourd",
                                         "item_Gourd");
        save("Gourd", "Filled");
        return;
    }
    // The flag starts false and is flipped before use, so the first tap speaks of the spring, the
    // second of the depth. It is not saved.
    poolBool = !poolBool;
    say(poolBool ? kSpringLine : kBottomlessLine);
}

// Neither the ladder nor the rope is used up; each only gets its own refusal.
void Cave::HoleHandler() {
    if (armed("item_Ladder")) say(kLadderLine);
    else if (armed("item_Rope")) say(kRopeLine);
    else say(kHoleLine);
}

VELLORIN_SCENE(Cave);

}  // namespace vellorin
