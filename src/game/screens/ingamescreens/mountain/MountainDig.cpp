/*
 * Shows the excavation from a distance and leads on to its two close-ups, the wall and the supply
 * crate. It stores nothing itself: on loading it reads the records of those two rooms to choose
 * which finds, lid and trowel to show. Taps on the sediment or the timber only bring a spoken
 * line.
 */
#include "screens/ingamescreens/mountain/MountainDig.hpp"

#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kSedimentLine = "Long planks hold the layers of sediment in place.";
constexpr const char* kTopWoodLine = "The wooden frame bears a huge load.";
constexpr double kCrowsAfter = 0.7;
constexpr const char* kSheet = "MountainDig_Sprite";
}  // namespace

const MediaPlan MountainDig::plan = [] {
    MediaPlan p;
    p.name = "MountainDig";
    p.title = "The excavation site";
    p.names = {"mountain excavation", "excavation site", "dig site on the mountain"};
    p.files = roomFiles("MountainDig", "mountainDig", {"mountainDig_bg.jpg", "MountainDig_Sprite.png", "MountainDig_Sprite.xml"});
    // The sphere and the skull each have two pictures at the same place and size, in the rock and
    // freed; onLoadAssets creates just one of each pair.
    p.pictures = {
        {"mountainDig_bg", {0, 0}, {800, 512}, "",
         "a dig in the slope: a timber frame overhead, the excavation wall left, a supply crate right"},
        {"supply_trowel", {485, 210}, {70, 40}, kSheet, "a trowel"},
        {"supply_boxLid", {351, 180}, {160, 70}, kSheet, "the crate's lid"},
        {"excavate_dragonball_full", {213, 149}, {50, 50}, kSheet, "a stone sphere in the rock"},
        {"excavate_dragonball_out", {213, 149}, {50, 50}, kSheet, "the sphere, freed"},
        {"excavate_hominid_full", {90, 63}, {70, 70}, kSheet, "a skull in the rock"},
        {"excavate_hominid_half", {90, 63}, {70, 70}, kSheet, "the skull, freed"},
    };
    p.hotspots = {
        {"hit_excavate", "", {{67, 40}, {300, 23}, {324, 150}, {300, 257}, {80, 250}}, "the excavation wall"},
        {"hit_supply", "", {{355, 120}, {500, 78}, {672, 110}, {660, 282}, {370, 270}}, "the supply crate"},
        {"hit_sediment", "", {{53, 260}, {300, 243}, {571, 290}, {560, 394}, {60, 380}}, "sediment layers"},
        {"hit_topWood", "", {{52, 0}, {683, 0}, {670, 103}, {60, 90}}, "timber frame"},
    };
    return p;
}();
static const bool kMountainDigPlan = PlanRegistry::add(MountainDig::plan);

void MountainDig::onLoadAssets() {
    setBackground("mountainDig_bg");
    picture("supply_trowel", !recordIs("MountainDigSupply", "Trowel", "PickedUp"));
    picture("supply_boxLid", !recordIs("MountainDigSupply", "Lid", "Open"));
    // One stored word settles both questions: "Opened" picks the freed picture, "PickedUp" hides
    // it. With "PickedUp" the first test fails, so the picture in the rock is named but not shown.
    picture(recordIs("MountainDigExcavate", "DragonBall", "Opened") ? "excavate_dragonball_out" : "excavate_dragonball_full",
            !recordIs("MountainDigExcavate", "DragonBall", "PickedUp"));
    picture(recordIs("MountainDigExcavate", "Hominid", "Opened") ? "excavate_hominid_half" : "excavate_hominid_full",
            !recordIs("MountainDigExcavate", "Hominid", "PickedUp"));
    hit_topWood = CreateHit("hit_topWood");
    hit_sediment = CreateHit("hit_sediment");
    hit_supply = CreateHit("hit_supply");
    hit_excavate = CreateHit("hit_excavate");
    addBackButton();

    fadeOutBeds({"BirdsOne"});
    ambient().LoadWindOne(true, 999);
    // The crows join 0.7 s after the wind is asked for. The step captures the ambience itself and
    // uses nothing of the room.
    delayedCall(kCrowsAfter, [&a = ambient()] { a.LoadCrows(true, 999); });
}

void MountainDig::onTap(vel::Point p) {
    // These areas overlap, so the order decides, and the two close-ups come first. The point (200,
    // 60) lies in both the wall and the timber frame and opens the wall; (290, 250) lies in both
    // the wall and the sediment and opens the wall too. Testing the frame or the sediment earlier
    // would cut strips off the ways in.
    if (hits(hit_excavate, p)) FadeOut("MountainDigExcavate", true);
    else if (hits(hit_supply, p)) FadeOut("MountainDigSupply", true);
    else if (hits(hit_sediment, p)) say(kSedimentLine);
    else if (hits(hit_topWood, p)) say(kTopWoodLine);
}

VELLORIN_SCENE(MountainDig);

}  // namespace vellorin
