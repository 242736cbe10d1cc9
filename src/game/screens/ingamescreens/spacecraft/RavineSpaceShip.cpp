/*
 * Acts as a junction between the rock face and the craft's hatch, with spoken lines for the rest
 * of the scenery. It makes no save calls of its own: on load it reads the records of the two
 * neighbouring rooms and shows their results as small pictures over the background. Taps then run
 * through the hit shapes in a fixed order, which settles who answers where two areas overlap.
 */
#include "screens/ingamescreens/spacecraft/RavineSpaceShip.hpp"

#include "Game.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kSkyLine = "Trees and hills stand out against an overcast sky.";
constexpr const char* kRootLine = "Roots cling to the ravine walls.";
constexpr const char* kGroundLine = "The floor is made of thousands of small stones.";
constexpr const char* kStoneLine = "It looks like an old river bed.";
}  // namespace

const MediaPlan RavineSpaceShip::plan = [] {
    MediaPlan p;
    p.name = "RavineSpaceShip";
    p.title = "The crash site";
    p.names = {"spacecraft"};
    p.files = roomFiles("RavineSpaceShip", "ravineSpaceShip",
                        {"ravineSpaceShip_bg.jpg", "RavineSpaceShip_Sprite.png", "RavineSpaceShip_Sprite.xml"});
    const std::string s = "RavineSpaceShip_Sprite";
    // The doorway leads to the hatch, shut or open: it says so on the hull and on the open door.
    PlanPicture bg{"ravineSpaceShip_bg", {0, 0}, {800, 512}, "", "a strange craft crashed on the ravine floor; a rock face right"};
    bg.marks = {{"to the hatch", {350, 290}, 12, 0x1A1A1A}};
    PlanPicture open = partOfThing({"spaceShip_door", {290, 210}, {120, 130}, s, "the craft's door, open"});
    // Relative to the door's picture at (290, 210), this comes to (350, 290), the very spot of the
    // background's mark, so the words stay put whether the door is shut or open.
    open.marks = {{"to the hatch", {60, 80}, 12, 0x1A1A1A}};
    p.pictures = {
        bg,
        {"rockFace_message", {615, 175}, {130, 60}, s, "five glowing symbols"},
        open,
    };
    // Each rectangle is used twice, as a hotspot and as the gap in the larger area around it, so
    // moving one here keeps both in step.
    constexpr vel::Rect rockFace{600, 150, 160, 180}, door{300, 220, 100, 110};
    p.hotspots = {
        {"hit_rockface", "", planBox(rockFace), "rock face"},
        {"hit_spaceshipDoor", "", planBox(door), "to the craft's hatch"},
        {"hit_ship", "", planBoxWithout({120, 160, 440, 220}, {door}), "the craft"},
        {"hit_sky", "", {{100, 0}, {680, 0}, {680, 110}, {100, 110}}, "sky"},
        {"hit_root", "", {{0, 100}, {100, 100}, {100, 390}, {0, 390}}, "roots"},
        {"hit_ground", "", {{100, 390}, {600, 390}, {600, 500}, {100, 500}}, "ravine floor"},
        {"hit_stone", "", planBoxWithout({560, 120, 240, 280}, {rockFace}), "rocky bank"},
    };
    return p;
}();
static const bool kRavineSpaceShipPlan = PlanRegistry::add(RavineSpaceShip::plan);

void RavineSpaceShip::onLoadAssets() {
    setBackground("ravineSpaceShip_bg");
    // Room, key and value must match what the rock face saves in Reveal. They are read only on
    // load, so a change shows at the next entry.
    picture("rockFace_message", recordIs("RavineRockFace", "MessageOpen", "Yes"));
    // The hatch room saves this value when it is first entered with the puzzle solved, not at the
    // moment of solving.
    picture("spaceShip_door", recordIs("RavineSpaceShipDoor", "Door", "Open"));
    hit_rockface = CreateHit("hit_rockface");
    hit_spaceshipDoor = CreateHit("hit_spaceshipDoor");
    hit_ship = CreateHit("hit_ship");
    hit_sky = CreateHit("hit_sky");
    hit_root = CreateHit("hit_root");
    hit_ground = CreateHit("hit_ground");
    hit_stone = CreateHit("hit_stone");
    addBackButton();
    ambient().LoadCrows(true, 999);
    // Birdsong may still be playing from elsewhere, as the dig starts it; here it gives way to the
    // crows.
    fadeOutBeds({"BirdsOne"});
}

void RavineSpaceShip::onTap(vel::Point p) {
    // The ground and the rocky bank overlap at x 560 to 600, y 390 to 400; the ground is tested
    // earlier and so answers there.
    if (hits(hit_rockface, p)) FadeOut("RavineRockFace", true);
    else if (hits(hit_spaceshipDoor, p)) FadeOut("RavineSpaceShipDoor", true);
    else if (hits(hit_ship, p))
        sayInTurn({"It looks like a spaceship. Not that I'm an expert.", "It has crash-landed.",
                   "It has lain here for hundreds of years."});
    else if (hits(hit_sky, p)) say(kSkyLine);
    else if (hits(hit_root, p)) say(kRootLine);
    else if (hits(hit_ground, p)) say(kGroundLine);
    else if (hits(hit_stone, p)) say(kStoneLine);
}

VELLORIN_SCENE(RavineSpaceShip);

}  // namespace vellorin
