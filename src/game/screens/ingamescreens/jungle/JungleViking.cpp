/*
 * Shows the longboat from outside and turns a tap into either a move to another room or a spoken
 * line. The plan is built once, before main runs, and names the tap regions; onLoadAssets turns
 * those names into polygons, and onTap tests them in a fixed order. The room saves nothing and
 * keeps no state between taps, so its polygons are all that onTap depends on.
 */
#include "screens/ingamescreens/jungle/JungleViking.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleVikingSailLine = "The sail is torn and rotting away.";
constexpr const char* kJungleVikingHullLine = "The hull is built of curved pieces of wood.";
constexpr const char* kJungleVikingGroundLine = "The forest floor is slick underfoot.";
constexpr const char* kMistLine = "Water vapour fills the air.";
constexpr const char* kJungleVikingTreesLine = "The jungle is alive.";
}  // namespace

const MediaPlan JungleViking::plan = [] {
    MediaPlan p;
    p.name = "JungleViking";
    p.title = "The longboat";
    p.names = {"Viking longboat", "Viking ship"};
    p.files = roomFiles("JungleViking", "jungleViking", {"jungleViking_bg.jpg"});
    p.pictures = {{"jungleViking_bg", {0, 0}, {800, 512}, "",
                   "a Viking longboat among the trees: its sail, its hull, a carved figurehead; a slope on the right"}};
    // The branches strip runs across the top and overlaps the figurehead, sail and slope, so these
    // outlines do not decide a tap by themselves: the order of tests in onTap does.
    p.hotspots = {
        {"hit_JungleVikingDeck", "", {{0, 200}, {330, 180}, {380, 300}, {320, 420}, {0, 430}}, "onto the deck"},
        {"hit_MountainSide", "", {{560, 60}, {680, 80}, {720, 300}, {600, 420}, {520, 330}}, "along the slope to the junk"},
        {"hit_JungleVikingHead", "", {{400, 40}, {470, 30}, {500, 120}, {450, 170}, {400, 140}}, "the figurehead"},
        {"hit_sail", "", {{80, 50}, {330, 40}, {340, 180}, {90, 190}}, "sail"},
        {"hit_hull", "", {{330, 180}, {460, 170}, {520, 330}, {380, 400}}, "hull"},
        {"hit_ground", "", {{0, 430}, {800, 400}, {800, 512}, {0, 512}}, "forest floor"},
        {"hit_mist", "", {{720, 100}, {800, 100}, {800, 400}, {720, 300}}, "haze"},
        {"hit_trees", "", {{0, 0}, {640, 0}, {640, 90}, {0, 90}}, "branches"},
    };
    return p;
}();
// Must stay below the plan: statics in one file are initialised in order of definition, so above
// it the registry would be handed a plan not yet filled.
static const bool kJungleVikingPlan = PlanRegistry::add(JungleViking::plan);

void JungleViking::onLoadAssets() {
    setBackground("jungleViking_bg");
    // The names tie these polygons to the plan's hotspots, so rename both together.
    hit_JungleVikingDeck = CreateHit("hit_JungleVikingDeck");
    hit_MountainSide = CreateHit("hit_MountainSide");
    hit_JungleVikingHead = CreateHit("hit_JungleVikingHead");
    hit_sail = CreateHit("hit_sail");
    hit_hull = CreateHit("hit_hull");
    hit_ground = CreateHit("hit_ground");
    hit_mist = CreateHit("hit_mist");
    hit_trees = CreateHit("hit_trees");
    addBackButton();

    // The deck loads the ship creaks, so a player stepping back off it would bring them along.
    fadeOutBeds({"ShipCreaks"});
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 2, NameJungleBed::AtOnce);
}

// The first match wins. A tap at (450, 60) lies in both the figurehead and the branches, and goes
// to the figurehead because it is tested earlier.
void JungleViking::onTap(vel::Point p) {
    if (hits(hit_JungleVikingDeck, p)) FadeOut("JungleVikingDeck", true);
    else if (hits(hit_MountainSide, p)) FadeOut("JungleJunk", true);
    else if (hits(hit_JungleVikingHead, p)) FadeOut("JungleVikingHead", true);
    else if (hits(hit_sail, p)) say(kJungleVikingSailLine);
    else if (hits(hit_hull, p)) say(kJungleVikingHullLine);
    else if (hits(hit_ground, p)) say(kJungleVikingGroundLine);
    else if (hits(hit_mist, p)) say(kMistLine);
    else if (hits(hit_trees, p)) say(kJungleVikingTreesLine);
}

VELLORIN_SCENE(JungleViking);

}  // namespace vellorin
