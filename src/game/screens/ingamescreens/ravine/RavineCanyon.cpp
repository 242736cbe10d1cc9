/*
 * Sets out the first view of the canyon and links it to the ship's writing, the freighter and the
 * canoe. Its single changing picture, the pestle, depends on the canoe's record, read when the
 * room loads. The remaining taps only speak a line.
 */
#include "screens/ingamescreens/ravine/RavineCanyon.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kBoatLine = "How did such a big boat end up in here?";
constexpr const char* kWallsLine = "I wonder what carved out this canyon.";
constexpr const char* kRootsLine = "Exposed tree roots.";

}  // namespace

const MediaPlan RavineCanyon::plan = [] {
    MediaPlan p;
    p.name = "RavineCanyon";
    p.title = "The ravine canyon";
    p.files = roomFiles("RavineCanyon", "ravineCanyon",
                        {"ravineCanyon_bg.jpg", "RavineCanyon_SpriteSheet.png", "RavineCanyon_SpriteSheet.xml"});
    // The pestle covers (520, 330) to (580, 364), inside the hit_Drone outline, so a tap on it
    // opens the canoe's close-up, where it can be taken.
    p.pictures = {
        {"ravineCanyon_bg", {0, 0}, {800, 512}, "",
         "a big ship stranded in the canyon, the canyon wall, roots, the way on, a wrecked canoe"},
        // The pestle by the canoe, seen from afar, inside the canoe's place and clear of the heads-up boxes.
        {"canoe_bowl", {520, 330}, {60, 34}, "RavineCanyon_SpriteSheet", "pestle by the canoe"},
    };
    // None of the six overlaps.
    p.hotspots = {
        {"hit_Ravine", "", {{110, 300}, {330, 290}, {340, 400}, {120, 420}}, "writing on the ship's side"},
        {"hit_JungleStump", "", boxOutline(360, 120, 440, 480), "the way on along the canyon"},
        {"hit_Drone", "", {{460, 120}, {790, 110}, {790, 500}, {470, 500}}, "the wrecked canoe"},
        {"hit_boat", "", {{80, 110}, {340, 90}, {340, 280}, {100, 290}}, "the stranded ship"},
        {"hit_walls", "", {{0, 60}, {70, 60}, {100, 500}, {0, 510}}, "canyon wall"},
        {"hit_roots", "", boxOutline(450, 10, 660, 100), "roots"},
    };
    return p;
}();
// Stays below the plan, which must be complete before it is registered.
static const bool kRavineCanyonPlan = PlanRegistry::add(RavineCanyon::plan);

void RavineCanyon::onLoadAssets() {
    setBackground("ravineCanyon_bg");
    // CanoeView is also what the close-up reads, so the pestle is gone from both views once it has
    // been taken.
    picture("canoe_bowl", !CanoeView::read(game().SavedGame).pestleTaken);
    hit_Ravine = CreateHit("hit_Ravine");
    hit_JungleStump = CreateHit("hit_JungleStump");
    hit_Drone = CreateHit("hit_Drone");
    hit_roots = CreateHit("hit_roots");
    hit_boat = CreateHit("hit_boat");
    hit_walls = CreateHit("hit_walls");
    addBackButton();
    // The crickets are faded before the birds are started, so that the bed from elsewhere gives
    // way to this room's own.
    fadeOutBeds({"Crickets_01"});
    ambient().LoadBirdsOne(true, 999);
}

void RavineCanyon::onTap(vel::Point p) {
    // Some outline names do not match their targets: hit_JungleStump is the way on to the
    // freighter and hit_Drone is the wrecked canoe. Go by the room named in FadeOut. As the
    // outlines do not overlap, the order of these tests is free.
    if (hits(hit_Ravine, p)) FadeOut("RavineCanyonMessage", true);
    else if (hits(hit_JungleStump, p)) FadeOut("RavineFreighter", true);
    else if (hits(hit_Drone, p)) FadeOut("RavineCanoe", true);
    else if (hits(hit_boat, p)) say(kBoatLine);
    else if (hits(hit_walls, p)) say(kWallsLine);
    else if (hits(hit_roots, p)) say(kRootsLine);
}

VELLORIN_SCENE(RavineCanyon);

}  // namespace vellorin
