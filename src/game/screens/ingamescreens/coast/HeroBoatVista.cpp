/*
 * Shows a still view whose bands each answer a tap with the next line from their own tracker,
 * saving nothing to a record and leaving by the back button.
 */
#include "screens/ingamescreens/coast/HeroBoatVista.hpp"

#include "screens/sounds/Ambient.hpp"

namespace vellorin {

const MediaPlan HeroBoatVista::plan = [] {
    MediaPlan p;
    p.name = "HeroBoatVista";
    p.title = "The sea from the yacht";
    p.files = roomFiles("HeroBoatVista", "heroBoatVista", {"heroBoatVista_bg.jpg"});
    p.pictures = {{"heroBoatVista_bg", {0, 0}, {800, 512}, "", "open sea through the cabin doorway"}};
    // The bands meet without overlapping: the sky ends at y 167, the sea runs from 168 to 296 and
    // the nearer sea starts at 297. The order of the tests in onTap therefore decides nothing.
    p.hotspots = {
        {"hit_sea", "", {{0, 168}, {800, 168}, {800, 296}, {0, 296}}, "sea"},
        {"hit_seaTwo", "", {{0, 297}, {800, 297}, {800, 512}, {0, 512}}, "nearer sea"},
        {"hit_sky", "", {{0, 0}, {800, 0}, {800, 167}, {0, 167}}, "sky"},
    };
    return p;
}();
static const bool kHeroBoatVistaPlan = PlanRegistry::add(HeroBoatVista::plan);

void HeroBoatVista::onLoadAssets() {
    setBackground("heroBoatVista_bg");
    hit_sky = CreateHit("hit_sky");
    hit_sea = CreateHit("hit_sea");
    hit_seaTwo = CreateHit("hit_seaTwo");
    addBackButton();
    ambient().LoadWaves_01(true, 999);
}

void HeroBoatVista::onTap(vel::Point p) {
    if (hits(hit_sea, p)) say(SeaPhraseTracker.next());
    else if (hits(hit_seaTwo, p)) say(SeaTwoPhraseTracker.next());
    else if (hits(hit_sky, p)) say(SkyPhraseTracker.next());
}

VELLORIN_SCENE(HeroBoatVista);

}  // namespace vellorin
