#include "screens/ingamescreens/seacaves/CavePirateEnclave.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kWallLine = "The rock wall is covered in moss and moisture.";
}  // namespace

const MediaPlan CavePirateEnclave::plan = [] {
    MediaPlan p;
    p.name = "CavePirateEnclave";
    p.title = "The rock niche";
    p.files = roomFiles("CavePirateEnclave", "cavePirateEnclave",
                        {"cavePirateEnclave_bg.jpg", "CavePirateEnclave_Sprite.atf", "CavePirateEnclave_Sprite.xml"});
    const std::string s = "CavePirateEnclave_Sprite";
    // The chest's own right socket is on the viewer's left.
    p.pictures = {
        // Taken, the plank's place stays: it is marked beside the plank.
        {"cavePirateEnclave_bg", {0, 0}, {800, 512}, "", "a rock niche: a skull chest, two barrels, a mossy wall", {}, {},
         PlanArt::Auto, false, {{"plank's", {566, 320}, 8}, {"place", {566, 340}, 8}}},
        // The plank stands for itself alone: the wall behind it keeps its own words.
        {"plank", {590, 110}, {100, 290}, s, "a plank", {}, {{"hit_plank"}}},
        // The chest stays and answers when its lid is up: the backdrop draws the chest.
        partOfThing({"skullChest_lid", {330, 140}, {210, 110}, s, "the chest's lid with its skull"}),
        {"barrel_left_lid", {30, 200}, {140, 60}, s, "left barrel, lid off"},
        {"barrel_right_open", {190, 200}, {140, 60}, s, "right barrel, open"},
        {"barrel_right_lid", {230, 380}, {110, 50}, s, "right barrel's lid on the ground"},
        {"chest_coin_left", {405, 180}, {25, 25}, s, "coin"},
        {"chest_coin_right", {445, 180}, {25, 25}, s, "coin"},
    };
    p.hotspots = {
        wayOut({"hit_chest", "", boxOutline(315, 133, 554, 293)}, "CavePirateChest"),
        wayOut({"hit_barrels", "", boxOutline(0, 181, 365, 464)}, "CavePirateBarrels"),
        {"hit_plank", "", boxOutline(553, 97, 723, 411), "plank"},
        {"hit_wall", "", boxOutline(552, 80, 795, 369), "mossy wall"},
    };
    return p;
}();
static const bool kCavePirateEnclavePlan = PlanRegistry::add(CavePirateEnclave::plan);

void CavePirateEnclave::onLoadAssets() {
    setBackground("cavePirateEnclave_bg");
    const Save& s = game().SavedGame;
    const ChestView chest = ChestView::read(s);
    const BarrelsView barrels = BarrelsView::read(s);
    const bool lidShut = !chest.lidOpen;
    plank = picture("plank", !is("Plank", "PickedUp"));
    picture("skullChest_lid", lidShut);
    picture("barrel_left_lid", barrels.leftLidOff);
    picture("barrel_right_open", barrels.rightLidOff);
    picture("barrel_right_lid", barrels.rightLidOff);
    // Each coin keeps its side: the chest's right socket shows on the viewer's left.
    picture("chest_coin_left", lidShut && chest.coinRight);
    picture("chest_coin_right", lidShut && chest.coinLeft);

    hit_wall = CreateHit("hit_wall");
    hit_plank = CreateHit("hit_plank");
    hit_chest = CreateHit("hit_chest");
    hit_barrels = CreateHit("hit_barrels");
    addBackButton();
    ambient().LoadWaves_02(true, 999);
}

void CavePirateEnclave::onTap(vel::Point p) {
    if (hits(hit_chest, p)) FadeOut("CavePirateChest", true);
    else if (hits(hit_barrels, p)) FadeOut("CavePirateBarrels", true);
    else if (hits(hit_plank, p)) PlankHandler(p);
    else if (hits(hit_wall, p)) say(kWallLine);
}

void CavePirateEnclave::PlankHandler(vel::Point p) {
    if (handedOver("Plank", p, {{hit_wall, kWallLine}})) return;
    sfx().PlaySFX_ShovelOne();
    pickUp(plank.get(), "Plank", "item_PlankTwo", "inven_plankTwo_sm");
}

VELLORIN_SCENE(CavePirateEnclave);

}  // namespace vellorin
