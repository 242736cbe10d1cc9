#include "screens/ingamescreens/ravine/RavineDrone.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kRavineDroneEngineLine = "The drone had a jet engine.";
constexpr const char* kWingLine = "A broken wing.";
}  // namespace

const MediaPlan RavineDrone::plan = [] {
    MediaPlan p;
    p.name = "RavineDrone";
    p.title = "The crashed drone";
    p.names = {"drone crashed behind the freighter"};
    p.files = roomFiles("RavineDrone", "ravineDrone",
                        {"ravineDrone_bg.jpg", "RavineDrone_Sprite.atf", "RavineDrone_Sprite.xml"});
    const std::string s = "RavineDrone_Sprite";
    p.pictures = {
        {"ravineDrone_bg", {0, 0}, {800, 512}, "",
         "a crashed drone: a jet engine on top, a broken wing, a nose compartment with a lid"},
        {"satellite", {200, 300}, {120, 100}, s, "small satellite dish", "", {{"hit_satellite"}}},
        {"lid", {150, 290}, {210, 140}, s, "nose lid, shut"},
        // The lid swung open, where it then answers.
        {"lid_open", {372, 292}, {118, 148}, s, "nose lid, open", "", {{"hit_lid", "open"}}},
        // The key names itself while it lies there, clear of the hint button; its place, which answers
        // nothing once it is taken, is named beside it.
        wordsNaming(partOfThing({"key", {610, 306}, {124, 44}, s, "old slender key"}), {"hit_key"}),
    };
    // The body runs under the engine, whose line wins there. The engine, the wing and the body answer
    // only while the nose lid is shut, and the lid's own picture lies beside them: they are named
    // beside them, on open sky and ground, clear of the scene's own words under the back arrow and of
    // the open inventory bar.
    p.hotspots = {
        {"hit_lid", "shut", boxOutline(150, 290, 360, 430), "nose lid"},
        {"hit_lid", "open", {{370, 305}, {470, 292}, {490, 420}, {380, 440}}, "nose lid, open"},
        wordsBeside({"hit_key", "", boxOutline(600, 296, 760, 362), "the key's place"}, {668, 250, 128, 36}),
        {"hit_satellite", "", boxOutline(195, 295, 325, 405), "satellite dish"},
        wordsBeside({"hit_engine", "", boxOutline(380, 40, 620, 150), "jet engine"}, {236, 66, 120, 32}),
        wordsBeside({"hit_wing", "", {{0, 120}, {150, 150}, {140, 280}, {0, 300}}, "broken wing"}, {4, 306, 140, 34}),
        wordsBeside({"hit_body", "", {{150, 130}, {650, 120}, {660, 270}, {500, 280}, {160, 280}}, "fuselage"},
                    {498, 288, 96, 32}),
    };
    return p;
}();
static const bool kRavineDronePlan = PlanRegistry::add(RavineDrone::plan);

void RavineDrone::onLoadAssets() {
    setBackground("ravineDrone_bg");
    const DroneView drone = DroneView::read(game().SavedGame);
    LidOpen = drone.lidOpen;
    hit_engine = CreateHit("hit_engine");
    hit_wing = CreateHit("hit_wing");
    hit_body = CreateHit("hit_body");
    // The shut lid hides the dish: it shows only while the lid is open.
    satellite = picture("satellite", !drone.dishTaken && LidOpen);
    lid = picture("lid", !LidOpen);
    lid_open = picture("lid_open", LidOpen);
    key = picture("key", !drone.keyTaken);
    unsmoothed({satellite.get(), lid.get(), lid_open.get(), key.get()});
    addBackButton();
    hit_key = CreateHit("hit_key");
    showLid(LidOpen);
    ambient().LoadBirdsOne(true, 999);
}

// While the lid is open only the dish is tested after the lid and the key.
void RavineDrone::onTap(vel::Point p) {
    if (hits(hit_lid, p)) LidHanlder();
    else if (hits(hit_key, p)) pickUp(key.get(), "Key", "item_SlenderKey", "inven_slenderKey_sm");
    else if (LidOpen) {
        if (hits(hit_satellite, p)) SatHandler();
    } else if (hits(hit_engine, p)) say(kRavineDroneEngineLine);
    else if (hits(hit_wing, p)) say(kWingLine);
    else if (hits(hit_body, p)) say(bodyLines.next());
}

void RavineDrone::LidHanlder() {
    const bool open = !LidOpen;
    if (open) sfx().PlaySFX_BoxOpen();
    else sfx().PlaySFX_BoxClose();
    save("Lid", open ? "open" : "closed");
    showLid(open);
}

void RavineDrone::showLid(bool open) {
    LidOpen = open;
    lid->visible = !open;
    lid_open->visible = open;
    satellite->visible = open && !is("Satellite", "PickedUp");
    layCover(hit_lid, "hit_lid", open, &hit_satellite, "hit_satellite");
}

void RavineDrone::SatHandler() {
    if (is("Satellite", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    pickUp(satellite.get(), "Satellite", "item_Satellite", "inven_satellite_sm");
}

VELLORIN_SCENE(RavineDrone);

}  // namespace vellorin
