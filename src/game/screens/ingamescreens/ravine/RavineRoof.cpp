/*
 * Lets the player fix tar, solar panels and a dish to the roof and remembers the result. RoofView
 * fills three flags at load, and the tap handlers then go by those flags. A successful step sets
 * its flag, updates the picture, saves "Attached" (the word RoofView looks for) and removes the
 * used item. Panels need the tar first, while the dish can go on before or after either. Nothing
 * here takes a fitted thing off again.
 */
#include "screens/ingamescreens/ravine/RavineRoof.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kTarredLine = "The tar now covers a patch of the roof.";
constexpr const char* kPanelsNeedHoldLine = "The panels would need something to hold them in place first.";
constexpr const char* kTilesLine = "The roof is covered with wooden tiles.";
constexpr const char* kPanelsSetLine = "The panels are set in the tar, and joined to the wires.";
constexpr const char* kStickyLine = "A thin, sticky layer of tar lies on the roof.";
constexpr const char* kPanelsFastLine = "The panels sit fast on the roof.";
constexpr const char* kNoSignalLine = "The dish is in place, but it gets no signal without power.";
constexpr const char* kSignalLine = "The dish is in place, and it's picking up a signal.";
constexpr const char* kPipeLine = "A steel pipe rises from the roof, a tangle of coloured wires coming out of it.";
constexpr const char* kDishLine = "I wonder what the dish is picking up.";
constexpr const char* kBatteryLine = "The potato battery is far too weak to power anything here.";
constexpr const char* kPotatoesLine = "A few potatoes could never run the hut and its equipment.";
constexpr const char* kWiresLine = "A red wire and a black wire come up through two holes bored in the roof.";
constexpr const char* kWiresToPanelsLine = "The wires now run to the panels.";
constexpr const char* kRavineRoofGroundLine = "Careful. The ground is a long way down.";
constexpr const char* kRavineRoofTreeLine = "Small birds sing in the branches.";
// The tube's words: the hints send the dish to the wires that come out of it.
constexpr const char* kTubeWords = "steel tube, wires coming out of it";
constexpr double kWindAfter = 0.7, kRavineRoofSongAfter = 0.5, kFluteAfter = 0.5;
}  // namespace

const MediaPlan RavineRoof::plan = [] {
    MediaPlan p;
    p.name = "RavineRoof";
    p.title = "The roof of the house in the ravine";
    p.names = {"laboratory's roof", "hut's roof", "roof of the house"};
    p.files = roomFiles("RavineRoof", "ravineRoof", {"ravineRoof_bg.jpg", "RavineRoof_Sprite.atf", "RavineRoof_Sprite.xml"});
    const std::string s = "RavineRoof_Sprite";
    // The bare tiles say what would hold the panels, where the tar will cover the words.
    PlanPicture bg{"ravineRoof_bg", {0, 0}, {800, 512}, "",
                   "the roof: wooden tiles, a steel tube with coloured wires, a red and a black wire through two holes"};
    // The mark's point (380, 392) lies within the tar picture's rectangle, x 170 to 590 and y 270
    // to 470. Keep it there if either is moved, or the poured tar will no longer cover the words.
    bg.marks = {{roofHoldClue(), {380, 392}, 13, 0x1A1A1A}};
    p.pictures = {
        bg,
        {"tar", {170, 270}, {420, 200}, s, "a patch of tar"},
        {"solar_panels", {170, 270}, {420, 200}, s, "solar panels set in the tar"},
        // The dish reaches down the tube, clear of the narration bar.
        {"sat_dish", {360, 40}, {140, 160}, s, "satellite dish on the tube"},
    };
    p.hotspots = {
        {"hit_roof_area", "", {{100, 260}, {620, 250}, {640, 500}, {80, 505}}, "roof"},
        {"hit_sat_dish", "", boxOutline(380, 90, 470, 240), kTubeWords},
        {"hit_wires", "", boxOutline(660, 280, 780, 420), "red and black wires"},
        {"hit_ground", "", {{0, 40}, {180, 60}, {170, 240}, {0, 250}}, "the drop"},
        {"hit_tree", "", {{200, 0}, {680, 0}, {680, 70}, {480, 80}, {200, 70}}, "tree tops"},
    };
    return p;
}();
static const bool kRavineRoofPlan = PlanRegistry::add(RavineRoof::plan);
// Lists where the player can learn the solution: the writing on the background and the label of
// the dish's hotspot. Both entries take their text from the same sources as the plan above, so
// rewording a clue changes the screen and this list together.
static const bool kRavineRoofClues = PuzzleRegistry::add({
    "the roof's panels and dish",
    "RavineRoof",
    [] { return std::string("tar from the tar pit on the roof, the solar panels set in it; the dish on the steel tube"); },
    {{"RavineRoof", ClueOn::PictureMarks, "ravineRoof_bg", "", [] { return std::string(roofHoldClue()); }},
     {"RavineRoof", ClueOn::HotspotLabel, "hit_sat_dish", "", [] { return std::string(kTubeWords); }}},
});

void RavineRoof::onLoadAssets() {
    setBackground("ravineRoof_bg");
    const RoofView roof = RoofView::read(game().SavedGame);
    // RoofView reports panels only together with tar, so SolarPanelsAttached never comes out of
    // here true while TarAttached is false. The picture choice below relies on that.
    TarAttached = roof.tar;
    SolarPanelsAttached = roof.panels;
    SatDishAttached = roof.dish;
    // One image serves both stages. A bare roof gets "tar", hidden; a tarred one gets "tar",
    // shown; a finished one gets "solar_panels", shown. The hidden image has to exist already,
    // because RoofHandler only makes it visible.
    roof_area = picture(SolarPanelsAttached ? "solar_panels" : "tar", TarAttached);
    sat_dish = picture("sat_dish", SatDishAttached);
    unsmoothed({roof_area.get(), sat_dish.get()});
    hit_roof_area = CreateHit("hit_roof_area");
    hit_sat_dish = CreateHit("hit_sat_dish");
    hit_wires = CreateHit("hit_wires");
    hit_ground = CreateHit("hit_ground");
    hit_tree = CreateHit("hit_tree");
    addBackButton();

    fadeOutBeds({"Crows"});
    ambient().LoadBirdsOne(true, 999);
    // The wind joins the birds after a delay, and its callback holds on to the ambient object
    // alone, not the room.
    delayedCall(kWindAfter, [&a = ambient()] { a.LoadWindOne(true, 999); });
    firstVisitMusic(kRavineRoofSongAfter, [&m = music()] { m.LoadPainPitch(true, 2); });
}

void RavineRoof::onTap(vel::Point p) {
    // The five outlines do not overlap: the dish's box ends at y 240 and the roof begins at 250,
    // the tree tops end at 80 and the dish's box begins at 90. The order of these tests therefore
    // decides nothing as long as the outlines stay apart.
    if (hits(hit_roof_area, p)) RoofHandler();
    else if (hits(hit_sat_dish, p)) SatDishHandler();
    else if (hits(hit_wires, p)) WireHandler();
    else if (hits(hit_ground, p)) say(kRavineRoofGroundLine);
    else if (hits(hit_tree, p)) say(kRavineRoofTreeLine);
}

// Back down the ladder.
std::string RavineRoof::parentRoom() const { return "JungleHouses"; }

// Adds the ladder's sound to the way out. The target comes from parentRoom(), so the room's name
// is written in one place.
void RavineRoof::onBack() {
    sfx().PlaySFX_Ladder();
    FadeOut(parentRoom(), true);
}

// Moves the roof through three stages: bare, tarred, panels set. The branches exclude one another,
// so a tap advances it by one stage at most, and holding the wrong item changes nothing but the
// line spoken.
void RavineRoof::RoofHandler() {
    if (!TarAttached) {
        if (armed("item_BucketTar")) {
            sfx().PlaySFX_RemoveNail();
            sfx().PlaySFX_SplashTwo();
            sfx().PlaySFX_Gurgles();
            TarAttached = true;
            // Showing the image is enough: without tar, loading gave it the "tar" picture.
            roof_area->visible = true;
            save("Tar", "Attached");
            inventory()->removeItemFromInventory("item_BucketTar", "item_BucketTar");
            say(kTarredLine);
        } else {
            // Panels held over the bare tiles get a hint that something must hold them; anything
            // else gets the plain description.
            say(armed("item_SolarPanels") ? kPanelsNeedHoldLine : kTilesLine);
        }
    } else if (!SolarPanelsAttached) {
        // Leaves before any flag, record or item is touched, so the tar stays ready for a later
        // try.
        if (!armed("item_SolarPanels")) {
            say(kStickyLine);
            return;
        }
        sfx().PlaySFX_RemoveNail();
        sfx().PlaySFX_SuccessLow();
        SolarPanelsAttached = true;
        // The image is already visible, from loading or from the tar step, so only its picture has
        // to change.
        showPicture(*roof_area, "solar_panels");
        save("SolarPanels", "Attached");
        inventory()->removeItemFromInventory("item_SolarPanels", "item_SolarPanels");
        ambient().LoadElectricHum(true, 0);
        ambient().currentAmbient = "BirdsOne";
        say(kPanelsSetLine);
        songIfQuiet(kFluteAfter, [&m = music()] { m.LoadMountainFluteOne(true, 0); });
    } else {
        say(kPanelsFastLine);
    }
}

// Fits the dish once. An attached dish only gives its line, and without the dish in hand the tap
// describes the pipe. Neither path changes the save.
void RavineRoof::SatDishHandler() {
    if (SatDishAttached) {
        say(kDishLine);
        return;
    }
    if (!armed("item_Satellite")) {
        say(kPipeLine);
        return;
    }
    sfx().PlaySFX_BoxOpen();
    SatDishAttached = true;
    sat_dish->visible = true;
    save("SatDish", "Attached");
    inventory()->removeItemFromInventory("item_Satellite", "item_Satellite");
    // The panels affect only the sound and the line; the dish is attached and saved either way. If
    // it goes on first, the player hears that there is no signal, and fitting the panels later
    // speaks of the wires, not of the dish.
    if (SolarPanelsAttached) {
        sfx().PlaySFX_ComputerBeeps();
        say(kSignalLine);
    } else {
        say(kNoSignalLine);
    }
}

// Only talks. Fitted panels are tested first, so even with the potatoes in hand the answer is then
// that the wires run to the panels.
void RavineRoof::WireHandler() {
    if (SolarPanelsAttached) say(kWiresToPanelsLine);
    else if (armed("item_PotatoesWired")) say(kBatteryLine);
    else if (armed("item_Potatoes")) say(kPotatoesLine);
    else say(kWiresLine);
}

VELLORIN_SCENE(RavineRoof);

}  // namespace vellorin
