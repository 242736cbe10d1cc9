#include "screens/ingamescreens/ravine/RavineCanyonRear.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
constexpr const char* kPanelLine = "The piece of the hull I cut away with the blowtorch.";
constexpr const char* kCliffOneLine = "The canyon walls rise almost straight up.";
constexpr const char* kCliffTwoLine = "Trees and plants grow right on the vertical rock face.";
constexpr const char* kPlantsLine = "A hardy, tough plant.";
constexpr const char* kRavineCanyonRearSkyLine = "A thin sliver of sky shows between the canyon walls.";
constexpr double kRavineCanyonRearSongAfter = 1.5;
}  // namespace

// Earlier tests win where outlines overlap: the opening over the ship's side, the canyon floor and
// the drone over the rock face, the walls over the strip of sky.
const MediaPlan RavineCanyonRear::plan = [] {
    MediaPlan p;
    p.name = "RavineCanyonRear";
    p.title = "Behind the freighter";
    p.files = roomFiles("RavineCanyonRear", "RavineCanyonRear",
                        {"ravineCanyonRear_bg.jpg", "RavineCanyonRear_Sprite.png", "RavineCanyonRear_Sprite.xml"});
    const std::string s = "RavineCanyonRear_Sprite";
    p.pictures = {
        {"ravineCanyonRear_bg", {0, 0}, {800, 512}, "",
         "the canyon behind the freighter: its side cut open, the panel on the ground, a crashed drone"},
        // The dish and the shut lid over it never show together; each keeps its words to a part of
        // itself, the lid's along its top.
        [&s] {
            PlanPicture dish{"drone_satellite", {384, 318}, {40, 30}, s, "dish"};
            dish.wordsIn = {0, 13, 40, 17};
            return dish;
        }(),
        [&s] {
            PlanPicture lid{"drone_lid", {374, 312}, {60, 40}, s, "drone's lid"};
            lid.wordsIn = {0, 0, 60, 19};
            return lid;
        }(),
        // The lid swung open beside the nose, as the drone's close-up draws it.
        {"drone_lid_open", {436, 306}, {36, 48}, s, "lid, open"},
    };
    p.hotspots = {
        {"hit_FreighterLowerLevel", "", boxOutline(600, 160, 720, 390), "the cut opening"},
        {"hit_ravine", "", {{120, 300}, {300, 260}, {330, 330}, {150, 420}}, "on to the ravine below the mountain"},
        {"hit_drone", "", {{340, 280}, {500, 270}, {510, 360}, {350, 370}}, "the drone crashed behind the freighter"},
        // The panel lies under the open inventory bar: its words stand above it, between the drone and
        // the freighter's side.
        wordsBeside({"hit_door", "", {{200, 440}, {700, 430}, {720, 505}, {180, 508}}, "the cut-out panel"},
                    {511, 300, 48, 124}),
        {"hit_ship", "", {{560, 60}, {790, 80}, {790, 420}, {560, 420}}, "the freighter's side"},
        {"hit_cliffOne", "", {{0, 40}, {110, 30}, {120, 420}, {0, 430}}, "canyon wall"},
        {"hit_cliffTwo", "", {{220, 60}, {540, 60}, {540, 300}, {220, 300}}, "overgrown rock face"},
        {"hit_plants", "", boxOutline(0, 440, 160, 510), "plants"},
        {"hit_sky", "", {{80, 0}, {560, 0}, {560, 50}, {80, 50}}, "strip of sky"},
    };
    return p;
}();
static const bool kRavineCanyonRearPlan = PlanRegistry::add(RavineCanyonRear::plan);

void RavineCanyonRear::onLoadAssets() {
    setBackground("ravineCanyonRear_bg");
    const DroneView drone = DroneView::read(game().SavedGame);
    // The shut lid hides the dish.
    picture("drone_satellite", !drone.dishTaken && drone.lidOpen);
    picture("drone_lid", !drone.lidOpen);
    picture("drone_lid_open", drone.lidOpen);
    hit_FreighterLowerLevel = CreateHit("hit_FreighterLowerLevel");
    hit_ravine = CreateHit("hit_ravine");
    hit_drone = CreateHit("hit_drone");
    hit_door = CreateHit("hit_door");
    hit_ship = CreateHit("hit_ship");
    hit_cliffOne = CreateHit("hit_cliffOne");
    hit_cliffTwo = CreateHit("hit_cliffTwo");
    hit_plants = CreateHit("hit_plants");
    hit_sky = CreateHit("hit_sky");

    fadeOutBeds({"Crows", "ShipGroansOne"});
    ambient().LoadBirdsOne(true, 999);
    firstVisitMusic(kRavineCanyonRearSongAfter, [&m = music()] { m.LoadPainPitch(true, 2); });
}

void RavineCanyonRear::onTap(vel::Point p) {
    if (hits(hit_FreighterLowerLevel, p)) FadeOut("FreighterLower");
    else if (hits(hit_ravine, p)) FadeOut("JungleRavine", true);
    else if (hits(hit_drone, p)) FadeOut("RavineDrone", true);
    else if (hits(hit_door, p)) say(kPanelLine);
    else if (hits(hit_ship, p)) say(shipLines.next());
    else if (hits(hit_cliffOne, p)) say(kCliffOneLine);
    else if (hits(hit_cliffTwo, p)) say(kCliffTwoLine);
    else if (hits(hit_plants, p)) say(kPlantsLine);
    else if (hits(hit_sky, p)) say(kRavineCanyonRearSkyLine);
}

VELLORIN_SCENE(RavineCanyonRear);

}  // namespace vellorin
