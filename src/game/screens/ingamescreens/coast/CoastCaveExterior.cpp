/*
 * Lays out a cove scene from a static plan and answers taps on it: two outlines lead to other
 * rooms, the other four speak a line. onLoadAssets asks for the picture and the outlines under the
 * names the plan gives them, so a rename has to be made in both places. The one picture that can
 * be absent follows the record of CoastSkeleton; this room saves nothing itself.
 */
#include "screens/ingamescreens/coast/CoastCaveExterior.hpp"

#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kShoreLine = "The sand here is coarse, full of rocks and pebbles.";
constexpr const char* kRockCoastLine = "The rocks are steep and slick with spray. No way through there.";
constexpr const char* kTreeLine = "The forest carries on above the ledge.";
constexpr const char* kRockWallLine = "The wall is sheer. I'd never climb that.";
}  // namespace

const MediaPlan CoastCaveExterior::plan = [] {
    MediaPlan p;
    p.name = "CoastCaveExterior";
    p.title = "The mouth of the sea cave";
    p.files = roomFiles("CoastCaveExterior", "coastCaveExterior",
                        {"coastCaveExterior_bg.jpg", "CoastCaveExterior_Sprite.png", "CoastCaveExterior_Sprite.xml"});
    p.pictures = {
        {"coastCaveExterior_bg", {0, 0}, {800, 512}, "",
         "the cove: the cave's mouth, a skeleton on the sand, wet rocks, a rock wall under the forest"},
        {"skeleton_shell", {88, 299}, {52, 40}, "CoastCaveExterior_Sprite", "shell"},
    };
    // The shell has no outline of its own: its box, (88, 299) to (140, 339), lies wholly inside
    // hit_CoastSkeleton. The room given to wayOut has to agree with the FadeOut in onTap, which
    // makes the actual move.
    p.hotspots = {
        wayOut({"hit_CoastSkeleton", "", {{0, 244}, {32, 215}, {196, 219}, {232, 262}, {225, 344}, {131, 375}, {0, 314}}},
                "CoastSkeleton"),
        wayOut({"hit_CoastCave", "",
                {{256, 290}, {318, 152}, {443, 163}, {494, 265}, {510, 360}, {446, 382}, {330, 372}, {279, 343}},
                "into"}, "CoastCave"),
        {"hit_shore", "", {{268, 418}, {343, 389}, {628, 414}, {606, 510}, {370, 508}}, "shore"},
        {"hit_rockCoast", "", {{451, 162}, {552, 156}, {691, 279}, {741, 380}, {526, 391}, {506, 264}}, "wet rocks"},
        {"hit_tree", "", {{0, 0}, {415, 0}, {525, 72}, {488, 138}, {232, 76}, {0, 61}}, "forest"},
        {"hit_rockwall", "", {{0, 89}, {230, 89}, {311, 138}, {271, 212}, {0, 207}}, "rock wall"},
    };
    return p;
}();
// Static objects of one file are set up in the order they stand, so this has to stay below plan;
// above it, add would get a plan not yet filled.
static const bool kCoastCaveExteriorPlan = PlanRegistry::add(CoastCaveExterior::plan);

void CoastCaveExterior::onLoadAssets() {
    setBackground("coastCaveExterior_bg");
    shell = picture("skeleton_shell", !recordIs("CoastSkeleton", "Shell", "PickedUp"));

    hit_CoastSkeleton = CreateHit("hit_CoastSkeleton");
    hit_CoastCave = CreateHit("hit_CoastCave");
    hit_tree = CreateHit("hit_tree");
    hit_rockwall = CreateHit("hit_rockwall");
    hit_rockCoast = CreateHit("hit_rockCoast");
    hit_shore = CreateHit("hit_shore");
    addBackButton();

    ambient().LoadWaves_01(true, 999);
    // CoastCaveDoor and CoastCaveCombo start this bed once the cave's fire is lit, so it may still
    // be playing when the player comes out.
    fadeOutBeds({"BurningFireOne"});
}

// The shell lies within the skeleton's outline: a tap on it leads to the close-up too.
void CoastCaveExterior::onTap(vel::Point p) {
    if (hits(hit_CoastSkeleton, p)) FadeOut("CoastSkeleton", true);
    else if (hits(hit_CoastCave, p)) FadeOut("CoastCave", false);
    else if (hits(hit_shore, p)) say(kShoreLine);
    else if (hits(hit_rockCoast, p)) say(kRockCoastLine);
    else if (hits(hit_tree, p)) say(kTreeLine);
    else if (hits(hit_rockwall, p)) say(kRockWallLine);
}

VELLORIN_SCENE(CoastCaveExterior);

}  // namespace vellorin
