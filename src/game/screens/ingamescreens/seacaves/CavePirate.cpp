/*
 * Draws the great cave as a summary of what was done in the places around it, and sends taps on to
 * them. On loading, onLoadAssets reads the saved state of the ditch, debris pile, barrels and
 * upper deck through their view types and turns each fact into a picture shown or hidden. Nothing
 * in the scene changes after that, so taps either leave for another room or speak a line.
 */
#include "screens/ingamescreens/seacaves/CavePirate.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kMastLine = "The mast and the rigging have rotted to a ruin.";
constexpr const char* kStreamLine = "The stream runs off across the sand towards the sea.";
constexpr double kThemeAfter = 1.5;
}  // namespace

const MediaPlan CavePirate::plan = [] {
    MediaPlan p;
    p.name = "CavePirate";
    p.title = "The pirates' cave";
    p.names = {"cave of the pirate ship", "pirate cave"};
    p.files = roomFiles("CavePirate", "cavePirate", {"cavePirate_bg.jpg", "CavePirate_Sprite.png", "CavePirate_Sprite.xml"});
    const std::string s = "CavePirate_Sprite";
    p.pictures = {
        {"cavePirate_bg", {0, 0}, {800, 512}, "", "a great sea cave: a wrecked galleon, a ditch, a rock niche, a stream"},
        {"ditch_mound", {150, 300}, {90, 40}, s, "dug-up mound"},
        {"ditch_plank", {60, 280}, {90, 20}, s, "plank"},
        {"ditch_jug", {260, 290}, {25, 35}, s, "jug"},
        {"topdeck_door", {470, 80}, {30, 45}, s, "cabin door open"},
        {"deck_powder", {540, 200}, {40, 20}, s, "spilled powder"},
        {"deck_bucket", {590, 180}, {25, 30}, s, "bucket"},
        {"eclave_barrel_lid_left", {610, 270}, {35, 20}, s, "left barrel open"},
        {"eclave_barrel_lid_right", {650, 265}, {35, 20}, s, "right barrel open"},
    };
    // Some boxes overlap, and the order of tests in onTap decides who gets the shared part: deck
    // and mast share x 411 to 450, deck and niche x 584 to 646, ditch and stream a strip at y 373
    // to 389.
    p.hotspots = {
        {"hit_PirateDeck", "", boxOutline(411, 60, 646, 317), "aboard the wrecked pirate ship"},
        {"hit_Ditch", "", boxOutline(0, 215, 383, 389), "to the ditch by the galleon"},
        {"hit_Enclave", "", boxOutline(584, 150, 788, 358), "to the rock niche"},
        {"hit_mast", "", boxOutline(35, 0, 450, 211), "broken mast"},
        {"hit_stream", "", boxOutline(273, 373, 543, 508), "stream"},
    };
    return p;
}();
static const bool kCavePiratePlan = PlanRegistry::add(CavePirate::plan);

void CavePirate::onLoadAssets() {
    setBackground("cavePirate_bg");
    const Save& s = game().SavedGame;
    const DitchView ditch = DitchView::read(s);
    const DebrisView debris = DebrisView::read(s);
    const BarrelsView barrels = BarrelsView::read(s);
    // The returned pictures are not kept, since no later code here touches them; a change made in
    // a neighbouring room shows when this one is loaded again.
    picture("ditch_mound", ditch.holeDug);
    picture("ditch_plank", !ditch.plankTaken);
    picture("ditch_jug", !ditch.jugTaken);
    // The cabin door seen standing open from the shore.
    picture("topdeck_door", TopDeckView::read(s).doorOpen);
    picture("deck_powder", debris.barrelOpen);
    picture("deck_bucket", !debris.bucketTaken);
    picture("eclave_barrel_lid_left", barrels.leftLidOff);
    picture("eclave_barrel_lid_right", barrels.rightLidOff);

    hit_mast = CreateHit("hit_mast");
    hit_Enclave = CreateHit("hit_Enclave");
    hit_PirateDeck = CreateHit("hit_PirateDeck");
    hit_Ditch = CreateHit("hit_Ditch");
    hit_stream = CreateHit("hit_stream");
    addBackButton();

    fadeOutBeds({"CaveDripsStream", "BurningFireOne", "ShipCreaks"}, 0.7);
    ambient().LoadWaves_02(true, 999);
    // Called ahead of markSeen, so this visit is not yet marked when the first-visit music is
    // asked for. Keep the two in this order.
    firstVisitMusic(kThemeAfter, [&m = music()] { m.LoadTenseOut(true, 1); });
    markSeen();
}

void CavePirate::onTap(vel::Point p) {
    // The ways out are tested before the spoken lines. A tap at 430, 100 lies in both the deck and
    // the mast and goes aboard; one at 600, 200 also goes aboard, not to the niche.
    if (hits(hit_PirateDeck, p)) FadeOut("CavePirateDeck", true);
    else if (hits(hit_Ditch, p)) FadeOut("CavePirateDitch", true);
    else if (hits(hit_Enclave, p)) FadeOut("CavePirateEnclave", true);
    else if (hits(hit_mast, p)) say(kMastLine);
    else if (hits(hit_stream, p)) say(kStreamLine);
}

// Back into the corridor by a black cut.
std::string CavePirate::parentRoom() const { return "CaveCorridor"; }

void CavePirate::onBack() {
    sfx().PlaySFX_Powm();
    // Leaves out the second argument that the ways onward pass as true, which gives the black cut.
    FadeOut(parentRoom());
}

VELLORIN_SCENE(CavePirate);

}  // namespace vellorin
