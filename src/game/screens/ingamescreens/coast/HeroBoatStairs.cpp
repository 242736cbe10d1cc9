/*
 * Shows the flooded stairs as a dead end: loading lays one hotspot and the back button, a tap on
 * the water speaks a line, and a tap elsewhere does nothing in onTap.
 */
#include "screens/ingamescreens/coast/HeroBoatStairs.hpp"

#include "screens/sounds/Ambient.hpp"

namespace vellorin {

const MediaPlan HeroBoatStairs::plan = [] {
    MediaPlan p;
    p.name = "HeroBoatStairs";
    p.title = "The yacht's stairs";
    p.files = roomFiles("HeroBoatStairs", "heroBoatStairs", {"heroBoatStairs_bg.jpg"});
    p.pictures = {{"heroBoatStairs_bg", {0, 0}, {800, 512}, "", "stairs down into flooded cabins"}};
    p.hotspots = {{"hit_water", "",
                   {{165, 133}, {375, 96}, {453, 210}, {490, 334}, {483, 375}, {417, 369}, {223, 425}},
                   "flooded lower deck"}};
    return p;
}();
static const bool kHeroBoatStairsPlan = PlanRegistry::add(HeroBoatStairs::plan);

void HeroBoatStairs::onLoadAssets() {
    setBackground("heroBoatStairs_bg");
    // The name must match the hotspot in the plan above, which holds the outline of the water.
    hit_water = CreateHit("hit_water");
    addBackButton();
    ambient().LoadWaves_01(true, 999);
}

void HeroBoatStairs::onTap(vel::Point p) {
    if (hits(hit_water, p)) say("The whole lower deck is flooded. Nothing down there I can get to.");
}

VELLORIN_SCENE(HeroBoatStairs);

}  // namespace vellorin
