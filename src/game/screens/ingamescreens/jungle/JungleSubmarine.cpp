/*
 * Shows the buried tail in the state the saved game gives it and turns taps into spoken lines,
 * moves to other rooms, or the placing and taking of the ladder. onLoadAssets copies the ladder's
 * state into LadderAttached, and from then on that flag decides what HatchHandler and
 * LadderHandler do. Both can stand the ladder up through placeLadder, but only LadderHandler takes
 * it back. The hatch picture follows the saved game and is not changed by a tap here.
 */
#include "screens/ingamescreens/jungle/JungleSubmarine.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/CarriedLadder.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleSubmarineTooHighLine = "The hatch is too high to reach.";
constexpr const char* kBodyLine = "The submarine's tail rises straight out of the ground.";
constexpr const char* kJungleSubmarineRocksLine = "The rocks climb the slope.";
constexpr const char* kTreesLine = "The trees are full of birds.";
constexpr const char* kBaseLine = "The rest of the hull is buried in the ground.";
}  // namespace

// The lambda runs once, during static initialisation. The registration below comes later in the
// same file, so the plan is complete by then; moved above this definition, it would register a
// plan not yet built.
const MediaPlan JungleSubmarine::plan = [] {
    MediaPlan p;
    p.name = "JungleSubmarine";
    p.title = "The buried submarine";
    p.files = roomFiles("JungleSubmarine", "jungleSubmarine",
                        {"jungleSubmarine_bg.jpg", "JungleSubmarine_Sprite.png", "JungleSubmarine_Sprite.xml"});
    p.pictures = {
        {"jungleSubmarine_bg", {0, 0}, {800, 512}, "",
         "a submarine's tail standing out of the jungle floor, its hatch high up; rocks and trees"},
        {"ladder", {520, 248}, {80, 190}, "JungleSubmarine_Sprite", "the ladder against the tail"},
        {"sub_door", {480, 148}, {90, 80}, "JungleSubmarine_Sprite", "the hatch, open"},
    };
    p.hotspots = {
        {"hit_Ladder", "", {{506, 255}, {575, 259}, {609, 441}, {495, 433}}, "ladder spot"},
        wayOut({"hit_JungleSubmarineDoor", "", {{458, 105}, {488, 105}, {533, 118}, {633, 225}, {645, 274}, {462, 276}}},
                "JungleSubmarineDoor"),
        wayOut({"hit_FarCoast", "", {{510, 288}, {775, 279}, {782, 389}, {621, 411}, {545, 369}, {501, 358}}},
                "FarCoast"),
        {"hit_FarCoastRight", "", {{190, 270}, {265, 266}, {389, 282}, {380, 391}, {257, 416}, {182, 368}},
         "to the far coast"},
        {"hit_body", "", {{385, 371}, {410, 33}, {441, 5}, {513, 83}, {491, 394}}, "the tail"},
        {"hit_rocks", "", {{3, 160}, {141, 203}, {208, 261}, {173, 358}, {0, 311}}, "rocks"},
        {"hit_trees", "", {{0, 0}, {288, 0}, {328, 48}, {248, 147}, {240, 208}, {0, 135}}, "trees"},
        {"hit_base", "", {{221, 428}, {387, 384}, {486, 407}, {473, 467}, {323, 462}}, "buried hull"},
    };
    return p;
}();
static const bool kJungleSubmarinePlan = PlanRegistry::add(JungleSubmarine::plan);

void JungleSubmarine::onLoadAssets() {
    setBackground("jungleSubmarine_bg");
    const SubmarineView sub = SubmarineView::read(game().SavedGame);
    LadderAttached = sub.ladderStands;
    // The picture is made even when the ladder is not standing, because placeLadder dereferences
    // it later.
    ladder = picture("ladder", LadderAttached);
    sub_door = picture("sub_door", sub.hatchOpen);

    hit_Ladder = CreateHit("hit_Ladder");
    hit_JungleSubmarineDoor = CreateHit("hit_JungleSubmarineDoor");
    hit_FarCoast = CreateHit("hit_FarCoast");
    hit_FarCoastRight = CreateHit("hit_FarCoastRight");
    hit_body = CreateHit("hit_body");
    hit_rocks = CreateHit("hit_rocks");
    hit_trees = CreateHit("hit_trees");
    hit_base = CreateHit("hit_base");
    addBackButton();

    fadeOutBeds({"Jungle_01", "Waves_01", "WindOne"});
    ambient().LoadBirdsOne(true, 999);
}

void JungleSubmarine::onTap(vel::Point p) {
    // The ladder's spot is asked first because it overlaps two others. A tap at (540, 265) lies in
    // it and in the hatch, one at (540, 320) in it and in the far coast; asked later, it would
    // lose those parts to them.
    if (hits(hit_Ladder, p)) LadderHandler(p);
    else if (hits(hit_JungleSubmarineDoor, p)) HatchHandler();
    else if (hits(hit_FarCoast, p) || hits(hit_FarCoastRight, p)) FadeOut("FarCoast", true);
    else if (hits(hit_body, p)) say(kBodyLine);
    else if (hits(hit_rocks, p)) say(kJungleSubmarineRocksLine);
    else if (hits(hit_trees, p)) say(kTreesLine);
    else if (hits(hit_base, p)) say(kBaseLine);
}

void JungleSubmarine::HatchHandler() {
    if (LadderAttached) {
        sfx().PlaySFX_Ladder();
        FadeOut("JungleSubmarineDoor", true);
    } else if (armed("item_Ladder")) {
        // This tap only stands the ladder up. Climbing takes another tap, which finds
        // LadderAttached set.
        placeLadder();
    } else {
        say(kJungleSubmarineTooHighLine);
    }
}

// The ladder's spot takes the ladder back, or places it; with neither, the tap goes to what lies there.
void JungleSubmarine::LadderHandler(vel::Point p) {
    // A standing ladder is taken down by a tap on its own spot; climbing it is left to the hatch.
    if (LadderAttached) {
        LadderAttached = false;
        CarriedLadder::take(*this, *ladder);
    } else if (armed("item_Ladder")) {
        placeLadder();
    } else if (hits(hit_JungleSubmarineDoor, p)) {
        // With the ladder neither standing nor armed, a tap at (540, 265) ends here and one at
        // (540, 320) goes on to the far coast. One at (540, 400) lies in neither shape and gets no
        // answer.
        say(kJungleSubmarineTooHighLine);
    } else if (hits(hit_FarCoast, p)) {
        FadeOut("FarCoast", true);
    }
}

void JungleSubmarine::placeLadder() {
    LadderAttached = true;
    CarriedLadder::setUp(*this, *ladder);
}

VELLORIN_SCENE(JungleSubmarine);

}  // namespace vellorin
