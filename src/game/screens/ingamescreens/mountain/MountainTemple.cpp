/*
 * Runs a junction room: two of its hotspots lead on, to the tunnel and to the ledge, and the rest
 * only answer with lines. Nothing is taken or saved here; the one changeable picture follows a
 * record that belongs to the ledge room. onTap is a priority chain over overlapping outlines, and
 * the two rock areas share a line counter through rockLine.
 */
#include "screens/ingamescreens/mountain/MountainTemple.hpp"

#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
// The first index is the number onTap passes to rockLine: 0 for hit_rockOne, 1 for hit_rockTwo.
// The three lines per rock must match the modulus there.
constexpr const char* kRockLines[2][3] = {
    {"Geometric patterns run all around the opening.", "The patterns almost seem to be alive.",
     "Something about this cave makes me uneasy."},
    {"Round growths cover the rock around the cave.", "They're stone too, as hard as the rest.",
     "Where could growths like these have come from?"},
};
constexpr const char* kMountainTempleSkyLine = "The wind drives the clouds across the sky.";
constexpr const char* kGroundLine = "The ground is cracked, and scarred with burn marks.";
constexpr const char* kMountainTempleMountainLine = "The slope falls away into the distance.";
}  // namespace

const MediaPlan MountainTemple::plan = [] {
    MediaPlan p;
    p.name = "MountainTemple";
    p.title = "The geometrically patterned cave";
    p.names = {"mountain cave"};
    p.files = roomFiles("MountainTemple", "mountainTemple",
                        {"mountainTemple_bg.jpg", "MountainTemple_Sprite.png", "MountainTemple_Sprite.xml"});
    p.pictures = {
        {"mountainTemple_bg", {0, 0}, {800, 512}, "",
         "a cave opening in the mountain face, patterns and round growths around it, a ledge on the right"},
        {"ledge_dragonball", {668, 245}, {24, 24}, "MountainTemple_Sprite", "a ball on the ledge"},
    };
    p.hotspots = {
        {"hit_TempleTunnel", "", {{120, 150}, {250, 124}, {341, 200}, {320, 376}, {110, 370}, {87, 250}}, "the cave opening"},
        {"hit_Ledge", "", {{540, 240}, {700, 213}, {753, 300}, {720, 419}, {560, 400}, {515, 320}}, "the ledge"},
        {"hit_rockOne", "", {{0, 0}, {436, 0}, {420, 150}, {300, 273}, {0, 250}}, "rock above the opening"},
        {"hit_rockTwo", "", {{0, 240}, {200, 222}, {502, 260}, {480, 375}, {0, 360}}, "rock below the opening"},
        {"hit_sky", "", {{363, 0}, {800, 0}, {800, 271}, {500, 220}, {420, 150}}, "the sky"},
        {"hit_ground", "", {{88, 365}, {558, 360}, {540, 504}, {100, 500}}, "the ground"},
        {"hit_mountain", "", {{430, 200}, {500, 149}, {586, 220}, {560, 309}, {440, 300}}, "the far slope"},
    };
    return p;
}();
// Defined after the plan so that the plan is already built when it is registered.
static const bool kMountainTemplePlan = PlanRegistry::add(MountainTemple::plan);

void MountainTemple::onLoadAssets() {
    setBackground("mountainTemple_bg");
    // Mirrors the ledge's own record, so the ball disappears from this view once it is taken
    // there. It has no hotspot of its own: it lies inside hit_Ledge, so a tap on it leads to the
    // room where it can be picked up.
    dragonBall = picture("ledge_dragonball", !recordIs("MountainLedge", "DragonBall", "PickedUp"));
    hit_TempleTunnel = CreateHit("hit_TempleTunnel");
    hit_Ledge = CreateHit("hit_Ledge");
    hit_rockOne = CreateHit("hit_rockOne");
    hit_rockTwo = CreateHit("hit_rockTwo");
    hit_sky = CreateHit("hit_sky");
    hit_ground = CreateHit("hit_ground");
    hit_mountain = CreateHit("hit_mountain");
    addBackButton();

    // The named beds are faded before the wind is loaded; the dig's close-up rooms are among those
    // that start the crows.
    fadeOutBeds({"BirdsOne", "Crows"});
    ambient().LoadWindOne(true, 999);
}

// The two exits are tested first because other outlines cross them. A tap at (200, 240) lies in
// the tunnel's outline and in both rocks', and it must enter the tunnel.
void MountainTemple::onTap(vel::Point p) {
    if (hits(hit_TempleTunnel, p)) FadeOut("TempleTunnel", true);
    else if (hits(hit_Ledge, p)) FadeOut("MountainLedge", true);
    else if (hits(hit_rockOne, p)) rockLine(0);
    else if (hits(hit_rockTwo, p)) rockLine(1);
    else if (hits(hit_sky, p)) say(kMountainTempleSkyLine);
    else if (hits(hit_ground, p)) say(kGroundLine);
    else if (hits(hit_mountain, p)) say(kMountainTempleMountainLine);
}

// The counter belongs to the room object and not to a rock, so a tap on the lower rock after one
// on the upper gives the lower rock's second line. It is not saved, and a new room object starts
// again at 0.
void MountainTemple::rockLine(int rock) {
    say(kRockLines[rock][PhraseCounter]);
    PhraseCounter = (PhraseCounter + 1) % 3;
}

VELLORIN_SCENE(MountainTemple);

}  // namespace vellorin
