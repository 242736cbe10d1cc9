/*
 * Shows the pit from its bank and joins the ways to the pool's close-up, the painted wall and the
 * clearing. The stick and the planks are drawn from the saved game through TarPitView and are not
 * changed here, while the strip of canvas has a record of its own and is picked up by
 * RibbonHandler. The way to the clearing asks the saved game again at the tap and does not rely on
 * what was drawn.
 */
#include "screens/ingamescreens/jungle/JungleTarPit.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kOutOfReachLine = "The other side is out of reach.";
constexpr const char* kWallOneLine = "The pit wall is slick with tar and decaying leaves.";
constexpr const char* kWallTwoLine = "The pit wall is steep. There's nothing to grip.";
}  // namespace

const MediaPlan JungleTarPit::plan = [] {
    MediaPlan p;
    p.name = "JungleTarPit";
    p.title = "The tar pit's bank";
    // The tags keep the class name as it is, capital J.
    p.files = roomFiles("JungleTarPit", "JungleTarPit",
                        {"jungleTarPit_bg.jpg", "JungleTarPit_Sprite.png", "JungleTarPit_Sprite.xml"});
    // The canvas hangs over the top of its place: the foot of the place, seen whether the canvas is
    // there or taken, names the place (its hotspot answers in both).
    PlanPicture bg{"jungleTarPit_bg", {0, 0}, {800, 512}, "",
                   "a black tar pit with steep walls; canvas hanging from a tree, a painted wall, the far side beyond"};
    // The canvas is drawn from y 112 to 260, and its tap shape runs down to 300. A mark at (96,
    // 280) is therefore clear of the picture but still on the spot that answers.
    bg.marks = {{"the canvas's place", {96, 280}, 9, 0x1A1A1A}};
    p.pictures = {
        bg,
        {"ribbon", {58, 112}, {70, 148}, "JungleTarPit_Sprite", "a strip of canvas"},
        {"pit_stick", {420, 306}, {70, 22}, "JungleTarPit_Sprite", "stick"},
        {"pit_plank_front", {330, 300}, {120, 90}, "JungleTarPit_Sprite", "near plank"},
        {"pit_plank_back", {410, 220}, {70, 80}, "JungleTarPit_Sprite", "far plank"},
    };
    p.hotspots = {
        wayOut({"hit_Jungle", "", {{300, 130}, {520, 130}, {540, 205}, {280, 205}}, "the far side"}, "Jungle"),
        wayOut({"hit_Pit", "", {{250, 225}, {560, 225}, {615, 320}, {520, 420}, {280, 420}, {205, 330}}},
                "JungleTarPitPit"),
        wayOut({"hit_Wall", "", {{640, 110}, {780, 96}, {792, 320}, {650, 312}}}, "JungleTarPitWall"),
        {"hit_Ribbon", "", {{40, 104}, {140, 104}, {146, 300}, {48, 300}}, "canvas"},
        {"hit_WallOne", "", {{0, 200}, {228, 222}, {196, 430}, {0, 450}}, "pit wall"},
        {"hit_WallTwo", "", {{606, 336}, {800, 344}, {800, 480}, {560, 452}}, "pit wall"},
    };
    return p;
}();
static const bool kJungleTarPitPlan = PlanRegistry::add(JungleTarPit::plan);

void JungleTarPit::onLoadAssets() {
    setBackground("jungleTarPit_bg");
    // This view serves the drawing alone and ends with the function.
    const TarPitView pit = TarPitView::read(game().SavedGame);
    // The canvas hangs unless its record says it was picked up, so a game without that record
    // shows it.
    ribbon = picture("ribbon", !is("Ribbon", "PickedUp"));
    stick = picture("pit_stick", !pit.stickTaken);
    // The planks and the stick have no tap shape of their own in this room. The stick and the near
    // plank lie within hit_Pit, so tapping them opens the close-up.
    plank_front = picture("pit_plank_front", pit.nearPlank);
    plank_back = picture("pit_plank_back", pit.farPlank);

    hit_Jungle = CreateHit("hit_Jungle");
    hit_Pit = CreateHit("hit_Pit");
    hit_Wall = CreateHit("hit_Wall");
    // Made whether or not the canvas still hangs. It overlaps the left pit wall, (96, 280) being
    // in both, and onTap asks it before the wall.
    hit_Ribbon = CreateHit("hit_Ribbon");
    hit_WallOne = CreateHit("hit_WallOne");
    hit_WallTwo = CreateHit("hit_WallTwo");
    addBackButton();

    fadeOutBeds({"Crickets_01"});
    ambient().LoadJungle_01(true, 999);
}

void JungleTarPit::onTap(vel::Point p) {
    if (hits(hit_Jungle, p)) JungleHandler();
    else if (hits(hit_Pit, p)) FadeOut("JungleTarPitPit", true);
    else if (hits(hit_Wall, p)) FadeOut("JungleTarPitWall", true);
    else if (hits(hit_Ribbon, p)) RibbonHandler();
    else if (hits(hit_WallOne, p)) say(kWallOneLine);
    else if (hits(hit_WallTwo, p)) say(kWallTwoLine);
}

// The crossing is decided by the pit's record as it stands at the tap.
void JungleTarPit::JungleHandler() {
    if (TarPitView::read(game().SavedGame).crossing) FadeOut("Jungle", true);
    else say(kOutOfReachLine);
}

void JungleTarPit::RibbonHandler() {
    // "Ribbon" is also the key onLoadAssets tests to decide whether the canvas is drawn, so the
    // two must change together.
    pickUp(ribbon.get(), "Ribbon", "item_Ribbon", "inven_ribbon_sm");
}

VELLORIN_SCENE(JungleTarPit);

}  // namespace vellorin
