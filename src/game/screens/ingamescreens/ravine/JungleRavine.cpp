/*
 * Shows the far side of the ravine as a set of small pictures whose visibility follows the records
 * of other rooms, and sends taps on to those rooms. The records are read once, in onLoadAssets, so
 * the view is up to date each time the room is loaded and does not change while it is open. onTap
 * changes no picture: it either leaves for one of four rooms or speaks one of three lines.
 */
#include "screens/ingamescreens/ravine/JungleRavine.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
constexpr const char* kPlantLine = "The leaves of a plant stretch out of the shade.";
constexpr const char* kSkyLine = "Hills shimmer far away.";
constexpr const char* kJungleRavineGroundLine = "A little grass grows in patches in the muddy soil.";
constexpr double kJungleRavineCrowsAfter = 0.7, kJungleRavineSongAfter = 0.5;
}  // namespace

const MediaPlan JungleRavine::plan = [] {
    MediaPlan p;
    p.name = "JungleRavine";
    p.title = "The ravine below the mountain";
    p.files = roomFiles("JungleRavine", "jungleRavine",
                        {"jungleRavine_bg.jpg", "JungleRavine_Sprite.png", "JungleRavine_Sprite.xml"});
    const std::string s = "JungleRavine_Sprite";
    // Each small picture lies inside the outline of the place it belongs to, so a tap on it leads
    // there. The skull, for example, covers (330, 280) to (370, 306), within the hit_RavineDig box
    // of (300, 250) to (440, 340). Keep to this when moving either.
    p.pictures = {
        {"jungleRavine_bg", {0, 0}, {800, 512}, "",
         "across the ravine: a crashed spacecraft, a dig, a plane wreck, the hillside houses far off"},
        {"ship_door_open", {150, 120}, {50, 60}, s, "craft's door open"},
        // The dig's two finds, seen from afar, each just large enough for its name.
        {"dig_skull", {330, 280}, {40, 26}, s, "skull"},
        {"dig_hand", {372, 290}, {40, 26}, s, "hand"},
        {"mountain_dig_hominid", {560, 150}, {26, 20}, s, "find"},
        {"mountain_dig_dragonball", {592, 152}, {20, 20}, s, "ball"},
        {"plane_left_off", {100, 380}, {90, 40}, s, "left panel off"},
        {"plane_right_off", {100, 380}, {90, 40}, s, "right panel off"},
        {"plane_both_off", {100, 380}, {90, 40}, s, "both panels off"},
        {"house_door", {660, 150}, {20, 32}, s, "house door, shut"},
        {"house_roof_sat", {670, 110}, {24, 20}, s, "dish on the roof"},
        {"house_ladder", {700, 120}, {12, 50}, s, "ladder"},
    };
    // The outlines do not overlap, so the order of the tests in onTap does not affect the result.
    // An outline that reached into another would make it matter.
    p.hotspots = {
        {"hit_JungleHouses", "", {{540, 90}, {780, 90}, {780, 200}, {540, 200}}, "the house in the ravine and the dig"},
        {"hit_RavineDig", "", boxOutline(300, 250, 440, 340), "the dig"},
        {"hit_RavineSpaceShip", "", {{60, 70}, {280, 60}, {290, 230}, {70, 240}}, "crashed spacecraft"},
        {"hit_Plane", "", boxOutline(60, 340, 260, 450), "plane wreck"},
        {"hit_plant", "", {{640, 260}, {790, 240}, {790, 440}, {650, 450}}, "plant"},
        {"hit_sky", "", {{300, 0}, {680, 0}, {680, 70}, {300, 80}}, "distant hills"},
        // The ground lies under the open inventory bar: its words stand above it, right of the dig.
        wordsBeside({"hit_ground", "", {{280, 460}, {620, 455}, {630, 512}, {270, 512}}, "muddy ground"},
                    {450, 300, 180, 36}),
    };
    return p;
}();
// Needs the plan above to be initialised already, which the order of definition within this file
// guarantees.
static const bool kJungleRavinePlan = PlanRegistry::add(JungleRavine::plan);

void JungleRavine::onLoadAssets() {
    setBackground("jungleRavine_bg");
    const Save& s = game().SavedGame;
    const PlaneView plane = PlaneView::read(s);
    const HousesView houses = HousesView::read(s);
    // The background carries the closed state; the picture of the open door is laid over it once
    // the spacecraft's own record says so.
    picture("ship_door_open", recordIs("RavineSpaceShipDoor", "Door", "Open"));
    picture("dig_skull", !recordIs("RavineDig", "Skull", "PickedUp"));
    picture("dig_hand", !recordIs("RavineDig", "Hand", "PickedUp"));
    picture("mountain_dig_hominid", !recordIs("MountainDigExcavate", "Hominid", "PickedUp"));
    picture("mountain_dig_dragonball", !recordIs("MountainDigExcavate", "DragonBall", "PickedUp"));
    // One image serves all three states of the plane's panels, which is why their three plan
    // entries share the same place and size. It starts hidden, with the both-off picture as a
    // placeholder.
    auto panels = picture("plane_both_off", false);
    // A null key means there is no panel picture to show, and the image stays hidden. Otherwise
    // the key must be one of the plan's picture names, since it selects what the image displays.
    if (const char* key = plane.panelsPicture()) {
        showPicture(*panels, key);
        panels->visible = true;
    }
    // The sense is the reverse of the JungleHouses room: this picture is the shut door, so it
    // disappears when the door is open.
    picture("house_door", !houses.doorOpen);
    picture("house_roof_sat", RoofView::read(s).dish);
    picture("house_ladder", houses.ladderUp);

    hit_JungleHouses = CreateHit("hit_JungleHouses");
    hit_RavineDig = CreateHit("hit_RavineDig");
    hit_RavineSpaceShip = CreateHit("hit_RavineSpaceShip");
    hit_Plane = CreateHit("hit_Plane");
    hit_plant = CreateHit("hit_plant");
    hit_sky = CreateHit("hit_sky");
    hit_ground = CreateHit("hit_ground");
    addBackButton();

    ambient().LoadBirdsOne(true, 999);
    // The crows follow after 0.7 s, and currentAmbient is set only then, together with them. The
    // callback holds the ambient player, not the room.
    delayedCall(kJungleRavineCrowsAfter, [&a = ambient()] {
        a.LoadCrows(true, 999);
        a.currentAmbient = "Crows";
    });
    // The song is set for 0.5 s, a little ahead of the crows at 0.7 s.
    firstVisitMusic(kJungleRavineSongAfter, [&m = music()] { m.LoadTenseOut(true, 1); });
}

void JungleRavine::onTap(vel::Point p) {
    if (hits(hit_JungleHouses, p)) FadeOut("JungleHouses", true);
    else if (hits(hit_RavineDig, p)) FadeOut("RavineDig", true);
    else if (hits(hit_RavineSpaceShip, p)) FadeOut("RavineSpaceShip", true);
    else if (hits(hit_Plane, p)) FadeOut("RavinePlane", true);
    else if (hits(hit_plant, p)) say(kPlantLine);
    else if (hits(hit_sky, p)) say(kSkyLine);
    else if (hits(hit_ground, p)) say(kJungleRavineGroundLine);
}

VELLORIN_SCENE(JungleRavine);

}  // namespace vellorin
