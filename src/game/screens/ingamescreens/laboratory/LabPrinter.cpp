/*
 * Runs the close-up of the printer, where two surfaces take items from the inventory and the glass
 * bowl gives up the finished crystal. On entry the save is read once, through PrinterView, into
 * four flags that decide which pictures show. After that a tap that places or takes something
 * changes flag, picture, inventory and record together, so the room agrees with the save without
 * reading it again. Printing is not started here: the crystal stands in the bowl only if the
 * bench's record says it was printed.
 */
#include "screens/ingamescreens/laboratory/LabPrinter.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kWoodStaysLine = "The petrified wood can stay where it is.";
constexpr const char* kWoodLine = "The petrified wood lies on one of the printer's surfaces.";
constexpr const char* kCopySurfaceLine = "A surface where an object is placed to be copied.";
constexpr const char* kPouredLine = "The mush is poured into the glass bowl.";
constexpr const char* kWaterLine = "Water would do nothing useful in this bowl.";
constexpr const char* kLeftoversLine = "What is left in the bowl is not appetising.";
constexpr const char* kBowlLine = "A glass bowl resting on one of the printer's two surfaces.";
constexpr const char* kNozzleLine = "The printer's material output nozzle.";
constexpr const char* kGridLine = "A grid that lets the machine see what is put on it.";
constexpr const char* kBodyLine = "The base is finished in a shiny blue enamel.";
}  // namespace

const MediaPlan LabPrinter::plan = [] {
    MediaPlan p;
    p.name = "LabPrinter";
    p.title = "The crystal printer";
    p.files = roomFiles("LabPrinter", "labPrinter", {"labPrinter_bg.jpg", "LabPrinter_Sprite.png", "LabPrinter_Sprite.xml"});
    const std::string s = "LabPrinter_Sprite";
    p.pictures = {
        {"labPrinter_bg", {0, 0}, {800, 512}, "", "the printer: a glass bowl left, a copy surface right"},
        {"goo", {150, 290}, {150, 60}, s, "goo in the bowl"},
        {"crystal", {180, 200}, {90, 100}, s, "green crystal"},
        {"stone", {510, 280}, {130, 70}, s, "petrified wood"},
    };
    // The five areas do not overlap, so the order of the tests in onTap makes no difference. The
    // crystal's picture, 180 to 270 across and 200 to 300 down, lies wholly within hit_left, so a
    // tap on it reaches LeftHandler.
    p.hotspots = {
        {"hit_right", "", {{450, 250}, {700, 250}, {700, 370}, {450, 370}}, "right copy surface"},
        {"hit_left", "", {{100, 190}, {350, 190}, {350, 370}, {100, 370}}, "glass bowl"},
        {"hit_nozzle", "", {{300, 60}, {480, 60}, {480, 180}, {300, 180}}, "nozzle"},
        {"hit_grid", "", {{500, 100}, {680, 100}, {680, 230}, {500, 230}}, "grid"},
        {"hit_body", "", {{80, 380}, {720, 380}, {720, 420}, {80, 420}}, "base"},
    };
    return p;
}();
// Has to stay below the definition of `plan`: statics of one source file are initialised in the
// order they are written, and the registry needs the plan already built.
static const bool kLabPrinterPlan = PlanRegistry::add(LabPrinter::plan);

void LabPrinter::onLoadAssets() {
    setBackground("labPrinter_bg");
    const PrinterView v = PrinterView::read(game().SavedGame);
    GooAttached = v.goo;
    StoneAttached = v.stone;
    // Available and picked up are never both true, and both are false until the bench has printed.
    CrystalAvailable = v.crystalShows();
    CrystalPickedUp = v.printed && v.taken;
    // The three pictures are created even when hidden, because the handlers later switch `visible`
    // through these pointers.
    goo = picture("goo", GooAttached);
    crystal = picture("crystal", CrystalAvailable);
    stone = picture("stone", StoneAttached);
    hit_right = CreateHit("hit_right");
    hit_left = CreateHit("hit_left");
    hit_nozzle = CreateHit("hit_nozzle");
    hit_grid = CreateHit("hit_grid");
    hit_body = CreateHit("hit_body");
    addBackButton();
    ambient().LoadCrickets_01(true, 999);
}

void LabPrinter::onTap(vel::Point p) {
    if (hits(hit_right, p)) RightHandler();
    else if (hits(hit_left, p)) LeftHandler();
    else if (hits(hit_nozzle, p)) say(kNozzleLine);
    else if (hits(hit_grid, p)) say(kGridLine);
    else if (hits(hit_body, p)) say(kBodyLine);
}

void LabPrinter::RightHandler() {
    if (armed("item_Marble")) {
        sfx().PlaySFX_Thump();
        stone->visible = true;
        StoneAttached = true;
        inventory()->removeItemFromInventory("item_Marble", "item_Marble");
        // The key and word must match what PrinterView::read looks for, or the wood would be gone
        // from the surface on the next entry.
        save("Stone", "Attached");
    } else if (StoneAttached) {
        say(CrystalPickedUp ? kWoodStaysLine : kWoodLine);
    } else {
        say(kCopySurfaceLine);
    }
}

void LabPrinter::LeftHandler() {
    if (armed("item_Motor")) {
        sfx().PlaySFX_SplashTwo();
        goo->visible = true;
        GooAttached = true;
        inventory()->removeItemFromInventory("item_Motor", "item_Motor");
        save("Goo", "Attached");
        say(kPouredLine);
    } else if (armed("item_GourdWater")) {
        say(kWaterLine);
    } else if (!GooAttached) {
        // Tested before the crystal, so the crystal can only be taken from a bowl that holds goo.
        say(kBowlLine);
    } else if (CrystalAvailable) {
        sfx().PlaySFX_SplashOut();
        CrystalAvailable = false;
        CrystalPickedUp = true;
        crystal->visible = false;
        // Not pickUp: the crystal joins the bar before its record is written.
        inventory()->AddItemToInventory("item_CrystalGreen", "item_CrystalGreen", "inven_crystalGreen_sm");
        // The bench's "Printed" word stays as it is; this second word is what makes crystalShows()
        // false from now on.
        save("Crystal", "PickedUp");
    } else {
        // The goo's picture remains after the crystal is taken, hence the line about leftovers;
        // before that, the bowl is still waiting for the print.
        say(CrystalPickedUp ? kLeftoversLine : kPouredLine);
    }
}

VELLORIN_SCENE(LabPrinter);

}  // namespace vellorin
