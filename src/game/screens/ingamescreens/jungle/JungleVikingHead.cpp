/*
 * Gives a close look at the figurehead, where each region answers a tap with a fixed line; nothing
 * is saved and the tap handler leads to no other room.
 */
#include "screens/ingamescreens/jungle/JungleVikingHead.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kHeadLine = "The head of a sea monster, carved from a single slab of wood.";
constexpr const char* kNeckLine = "The neck is inlaid with intricate patterns.";
constexpr const char* kJungleVikingHeadSailLine = "The sail is made of coarse canvas.";
constexpr const char* kAirLine = "The air is heavy with humidity.";
constexpr const char* kJungleVikingHeadTreeLine = "Small creatures watch me from the branches.";
}  // namespace

const MediaPlan JungleVikingHead::plan = [] {
    MediaPlan p;
    p.name = "JungleVikingHead";
    p.title = "The figurehead";
    p.files = roomFiles("JungleVikingHead", "jungleVikingHead", {"jungleVikingHead_bg.jpg"});
    p.pictures = {{"jungleVikingHead_bg", {0, 0}, {800, 512}, "",
                   "the carved head and neck of a sea monster; the sail below, open air, trees at the right"}};
    // The outlines overlap at their edges, so the order of tests in onTap matters.
    p.hotspots = {
        {"hit_head", "", {{300, 40}, {480, 30}, {560, 150}, {470, 230}, {330, 200}}, "carved head"},
        {"hit_neck", "", {{250, 200}, {420, 210}, {430, 420}, {260, 420}}, "neck"},
        {"hit_sail", "", {{0, 300}, {240, 280}, {260, 512}, {0, 512}}, "sail"},
        {"hit_air", "", {{0, 0}, {380, 0}, {330, 120}, {270, 260}, {0, 280}}, "open air"},
        {"hit_tree", "", {{520, 0}, {800, 0}, {800, 512}, {600, 512}, {500, 200}}, "trees"},
    };
    return p;
}();
// Relies on the plan above being initialised first.
static const bool kJungleVikingHeadPlan = PlanRegistry::add(JungleVikingHead::plan);

void JungleVikingHead::onLoadAssets() {
    setBackground("jungleVikingHead_bg");
    hit_head = CreateHit("hit_head");
    hit_neck = CreateHit("hit_neck");
    hit_sail = CreateHit("hit_sail");
    hit_air = CreateHit("hit_air");
    hit_tree = CreateHit("hit_tree");
    addBackButton();
    // These are the same arguments as in the parent room, JungleViking, so moving between the two
    // keeps the same sounds. If the layer here changes, the beds to fade out need thought on both
    // sides.
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 2, NameJungleBed::AtOnce);
}

// The head comes first because it shares ground with its neighbours: (330, 80) is also in the open
// air and (530, 130) also in the trees, and both taps describe the head.
void JungleVikingHead::onTap(vel::Point p) {
    if (hits(hit_head, p)) say(kHeadLine);
    else if (hits(hit_neck, p)) say(kNeckLine);
    else if (hits(hit_sail, p)) say(kJungleVikingHeadSailLine);
    else if (hits(hit_air, p)) say(kAirLine);
    else if (hits(hit_tree, p)) say(kJungleVikingHeadTreeLine);
}

VELLORIN_SCENE(JungleVikingHead);

}  // namespace vellorin
