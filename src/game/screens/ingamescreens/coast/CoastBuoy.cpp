/*
 * Loading reads the saved game to choose which of the wires, panels and stone are shown, and which
 * of two overlapping outlines is live. Taps then leave the room, speak a line or go to a handler
 * that changes the scene. Each handler changes both the live scene and the saved record, because
 * the record is read for the pictures only on entry. Taking the panels off switches picture, flag
 * and outline together, so the wires can be worked in the same visit.
 */
#include "screens/ingamescreens/coast/CoastBuoy.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kFernLine = "A fern. A big one.";
constexpr const char* kPlantsLine = "I have never seen a plant like this before.";
constexpr const char* kPlantsTwoLine = "Insects are busy in the undergrowth.";
constexpr const char* kBuoyTopLine = "It seems to be a weather buoy. It has drifted a long way to end up here.";
constexpr const char* kScrewdriverLine = "A screwdriver won't do. Those are bolts: I need a wrench.";
constexpr const char* kPanelsLine = "The panels are bolted to the buoy. I need a tool for the bolts.";
constexpr const char* kWiresLine = "The wires run into the buoy. I need something to cut them loose.";
}  // namespace

const MediaPlan CoastBuoy::plan = [] {
    MediaPlan p;
    p.name = "CoastBuoy";
    p.title = "The buoy in the forest near the lifeboat";
    // The spelling "Bouy" is part of the keys: file, picture and setBackground use it alike, and
    // the outline hit_bouyTwo matches its CreateHit call. Correcting it in one place breaks the
    // match.
    p.files = roomFiles("CoastBuoy", "coastBouy",
                        {"coastBouy_bg.jpg", "CoastBuoy_Sprite.atf", "CoastBuoy_Sprite.xml"});
    // The wires and the panels share the corner (154, 197) and nearly the same area, so the two
    // pictures are meant to take turns, the wires appearing where the panels were.
    p.pictures = {
        {"coastBouy_bg", {0, 0}, {800, 512}, "", "a weather buoy among ferns and bushes, a path at the top"},
        {"wires", {154, 197}, {250, 195}, "CoastBuoy_Sprite", "bared wires running into the buoy"},
        {"solarPanels", {154, 197}, {260, 190}, "CoastBuoy_Sprite", "solar panels, held by four hex bolts"},
        {"redStone", {511, 225}, {110, 70}, "CoastBuoy_Sprite", "a red stone"},
    };
    p.hotspots = {
        wayOut({"hit_jungle", "", {{408, 0}, {659, 0}, {665, 100}, {512, 94}, {462, 36}}, "path to"}, "JungleEdge"),
        {"hit_fern", "", {{522, 323}, {644, 308}, {761, 337}, {785, 391}, {653, 447}, {522, 400}}, "fern"},
        {"hit_plants", "", {{0, 79}, {125, 65}, {179, 180}, {0, 252}}, "strange plant"},
        {"hit_plantsTwo", "", {{361, 165}, {372, 64}, {427, 78}, {538, 126}, {509, 186}, {479, 227}, {400, 230}},
         "undergrowth"},
        {"hit_bouyTwo", "", {{163, 47}, {215, 0}, {333, 0}, {366, 44}, {351, 168}, {266, 197}, {198, 170}},
         "top of the buoy"},
        {"hit_stone", "", {{489, 231}, {516, 194}, {589, 188}, {628, 216}, {636, 250}, {593, 288}, {534, 301}, {505, 281}},
         "red stone"},
        {"hit_solarPanels", "", {{201, 180}, {274, 207}, {355, 180}, {409, 256}, {392, 318}, {279, 375}, {170, 312}},
         "bolted solar panels"},
        {"hit_wires", "", {{213, 188}, {274, 211}, {358, 180}, {403, 302}, {379, 370}, {267, 391}, {188, 287}},
         "wires (behind the panels)"},
    };
    // The backdrop shows in every state: its words hold with the panels and the wires on or off (the
    // wires' picture names them while they show).
    p.clues = {"The buoy's solar panels fix on with four hex bolts."};
    return p;
}();
static const bool kCoastBuoyPlan = PlanRegistry::add(CoastBuoy::plan);

void CoastBuoy::onLoadAssets() {
    setBackground("coastBouy_bg");
    // A local snapshot: it does not follow later changes, so SolarPanelHandler has to update
    // SolarPanelsOff and the pictures itself.
    const BuoyView buoy = BuoyView::read(game().SavedGame);
    SolarPanelsOff = buoy.panelsOff;
    // All three pictures are made even when they start hidden, since the handlers later only flip
    // their visibility through these pointers.
    wires = picture("wires", buoy.wiresShow());
    solarPanels = picture("solarPanels", !SolarPanelsOff);
    stone = picture("redStone", !buoy.stoneTaken);
    unsmoothed({wires.get(), solarPanels.get(), stone.get()});
    // Only one of the two outlines is made here. The other pointer stays empty, which is why onTap
    // checks SolarPanelsOff before it tests either.
    if (SolarPanelsOff) hit_wires = CreateHit("hit_wires");
    else hit_solarPanels = CreateHit("hit_solarPanels");

    hit_stone = CreateHit("hit_stone");
    hit_fern = CreateHit("hit_fern");
    hit_plants = CreateHit("hit_plants");
    hit_bouyTwo = CreateHit("hit_bouyTwo");
    hit_jungle = CreateHit("hit_jungle");
    hit_plantsTwo = CreateHit("hit_plantsTwo");
    addBackButton();

    ambient().LoadCrickets_01(true, 999);
}

// In the plan only the panels' and the wires' outlines overlap, and the flag decides between them,
// so the order of the other tests does not change the result.
void CoastBuoy::onTap(vel::Point p) {
    if (hits(hit_jungle, p)) FadeOut("JungleEdge", true);
    else if (hits(hit_fern, p)) say(kFernLine);
    else if (hits(hit_plants, p)) say(kPlantsLine);
    else if (hits(hit_plantsTwo, p)) say(kPlantsTwoLine);
    else if (hits(hit_bouyTwo, p)) say(kBuoyTopLine);
    else if (hits(hit_stone, p)) StoneHandler();
    else if (!SolarPanelsOff && hits(hit_solarPanels, p)) SolarPanelHandler();
    else if (SolarPanelsOff && hits(hit_wires, p)) WiresHandler();
}

void CoastBuoy::StoneHandler() {
    pickUp(stone.get(), "Stone", "item_RedStoneTwo", "inven_redStoneTwo_sm");
}

void CoastBuoy::SolarPanelHandler() {
    // Before the stone is taken there is no record yet: the panels then come off without the bolts'
    // sound, and the screwdriver gets the general refusal.
    const bool hadRecord = record() != nullptr;
    if (armed("item_Wrench")) {
        if (hadRecord) sfx().PlaySFX_LockedDoorTwo();
        solarPanels->visible = false;
        wires->visible = true;
        // The flag, the cleared outline and the new one belong together. With the flag set alone,
        // onTap would turn to a wires outline that had not been made.
        SolarPanelsOff = true;
        clearHit(hit_solarPanels);
        hit_wires = CreateHit("hit_wires");
        inventory()->removeItemFromInventory("item_Wrench", "item_Wrench");
        pickUp(nullptr, "SolarPanels", "item_SolarPanels", "inven_solarPanals_sm");  // the panels are hidden above
    } else if (armed("item_Screwdriver") && hadRecord) {
        say(kScrewdriverLine);
    } else {
        say(kPanelsLine);
    }
}

void CoastBuoy::WiresHandler() {
    // The outline stays live after the wires are cut, and is made again on each later entry with
    // the panels off. This check keeps another tap from handing out a second set of wires.
    if (is("Wires", "PickedUp")) return;
    if (!armed("item_WireCutters")) {
        say(kWiresLine);
        return;
    }
    // Not pickUp: the record is written before the cutters leave the bar, and the wires come after.
    wires->visible = false;
    save("Wires", "PickedUp");
    inventory()->removeItemFromInventory("item_WireCutters", "item_WireCutters");
    inventory()->AddItemToInventory("item_Wires", "item_Wires", "inven_wires_sm");
}

VELLORIN_SCENE(CoastBuoy);

}  // namespace vellorin
