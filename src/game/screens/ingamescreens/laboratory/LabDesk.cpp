/*
 * Builds the desk scene from a static plan, restores it from saved records on entry and turns taps
 * into changes of those records. onLoadAssets fills the flags that the handlers branch on; a
 * handler that changes a flag also brings its picture and its record into line, so that coming
 * back shows the same desk. The computer is a chain: power read from the roof, then the start-up,
 * then the floppy and the desktop. The iron, the mortar and its contents are only shown here, from
 * LabDeskDetail's record, while LabComputer writes this room's Disk mark when it ejects.
 */
#include "screens/ingamescreens/laboratory/LabDesk.hpp"

#include <algorithm>

#include "Game.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kDrawingLine = "An old frame holds a drawing of a spiralling shape, repeating itself smaller and smaller.";
constexpr const char* kFlaskLine = "Flasks, test tubes and a chalice. A chemist's kit.";
constexpr const char* kRootsLine = "Roots hung up to dry. They smell of earth and pepper.";
constexpr const char* kFirstAidLine = "Medicines, bandages and other first-aid things. Nothing I need.";
constexpr const char* kNoPowerLine = "The computer has no power.";
constexpr const char* kNoPowerFloppyLine = "There is no power. The computer has to be on before the floppy can go in.";
constexpr const char* kDriveLine = "The computer has a floppy disk drive.";
constexpr const char* kInsertedLine = "The floppy disk is in the drive.";
constexpr double kStartUp = 4;
}  // namespace

const MediaPlan LabDesk::plan = [] {
    MediaPlan p;
    p.name = "LabDesk";
    p.title = "The laboratory desk";
    p.files = roomFiles("LabDesk", "labDesk", {"labDesk_bg.jpg", "LabDesk_Sprite.png", "LabDesk_Sprite.xml"});
    const std::string s = "LabDesk_Sprite";
    // What the mortar holds is drawn over its bowl: its own name stands on its foot, which stays clear.
    PlanPicture mortar{"detail_mortar", {180, 360}, {90, 55}, s, "mortar"};
    // Marks count from their picture's own corner, so this one stands at y 360 + 48 = 408. The
    // contents drawn over the bowl end at 362 + 36 = 398 and leave it readable; moving either
    // picture means checking both sums.
    mortar.marks = {{"mortar bowl", {45, 48}, 10, 0x1A1A1A}};
    p.pictures = {
        {"labDesk_bg", {0, 0}, {800, 512}, "", "the desk: computer tower, monitor, keyboard, a wall cabinet"},
        {"detail_solder", {330, 385}, {130, 25}, s, "soldering iron"},
        mortar,
        // The open cabinet: its door standing open and its inside, whose shelf answers under the bottle
        // (and, once the bottle is taken, in its place).
        {"cabinet_open", {470, 95}, {230, 165}, s, "cabinet door, open", "", {{"hit_cabinet", "open"}, {"hit_alcohol"}}},
        {"bottle_cover", {515, 150}, {50, 90}, s, "alcohol (behind the door)"},
        {"bottle_open", {515, 150}, {50, 90}, s, "bottle of alcohol"},
        {"screen_blue", {205, 105}, {210, 170}, s, "starting up..."},
        {"screen_ubuntu", {205, 105}, {210, 170}, s, "desktop running"},
        {"disk", {60, 212}, {80, 28}, s, "floppy"},
        // The floppy pushed in: only its edge shows in the slot, drawn while it is inside.
        {"disk_in", {60, 244}, {80, 26}, s, "floppy inside"},
    };
    // What the mortar holds, over its bowl and above the mortar's own name on its foot.
    for (const auto& b : bowlStates()) p.pictures.push_back({b.desk, {185, 362}, {110, 36}, s, bowlWords(b)});
    // Some outlines overlap on purpose and onTap's order settles them. The shut cabinet (x 470 to
    // 610) encloses the whole shelf (510 to 570), and the open door (to x 700, y 260) reaches over
    // the roots, which begin at 640, 230.
    p.hotspots = {
        {"hit_detail", "", {{150, 350}, {480, 350}, {480, 420}, {150, 420}}, "front of the desk"},
        // Open, the cabinet answers only at its door and its bottle: the shut cabinet's name lies under
        // the open door's picture, so that it goes with the closed cabinet.
        {"hit_cabinet", "closed", {{470, 95}, {610, 95}, {610, 260}, {470, 260}}, "wall cabinet"},
        {"hit_cabinet", "open", {{610, 100}, {700, 100}, {700, 260}, {610, 260}}, "open cabinet door"},
        {"hit_computer", "", {{40, 150}, {150, 150}, {150, 340}, {40, 340}}, "computer tower"},
        {"hit_screen", "", {{200, 100}, {420, 100}, {420, 280}, {200, 280}}, "monitor"},
        {"hit_keyboard", "", {{200, 290}, {420, 290}, {430, 340}, {190, 340}}, "keyboard"},
        {"hit_drawing", "", {{710, 100}, {790, 100}, {790, 200}, {710, 200}}, "drawing"},
        {"hit_flask", "", {{470, 280}, {620, 280}, {620, 340}, {470, 340}}, "glassware"},
        {"hit_roots", "", {{640, 230}, {780, 230}, {780, 350}, {640, 350}}, "roots"},
        {"hit_alcohol", "", {{510, 145}, {570, 145}, {570, 245}, {510, 245}}, "shelf"},
    };
    return p;
}();
// Has to stand below the plan: statics of one source file are built from top to bottom, so above
// it this would register a plan that is not yet filled.
static const bool kLabDeskPlan = PlanRegistry::add(LabDesk::plan);

void LabDesk::onLoadAssets() {
    setBackground("labDesk_bg");
    ThereIsPower = LabRoof::read(game().SavedGame).power;
    ComputerOn = is("Computer", "On");
    CabinetOpen = is("Cabinet", "Open");
    const FloppyPlace floppy = floppyPlace(rec("Disk"));
    // Two flags carry three places: both false is an empty drive, DiscAttached alone is a disk
    // pushed in, both true is a disk standing out. DiscState must not be true by itself, since
    // ComputerHandler tests DiscAttached first.
    DiscAttached = floppy != FloppyPlace::Empty;
    DiscState = floppy == FloppyPlace::Out;

    const bool mortarThere = !recordIs("LabDeskDetail", "Mortar", "PickedUp");
    solder = picture("detail_solder", !recordIs("LabDeskDetail", "Solder", "PickedUp"));
    mortar = picture("detail_mortar", mortarThere);
    // The contents go with the mortar, so they are drawn only while it is still here. With an
    // empty bowl or the mortar taken, mix stays null; check it before any new use.
    if (const BowlState* b = bowlState(recordOf("LabDeskDetail", "BowlState")); b && mortarThere) mix = picture(b->desk);
    cabinet = picture("cabinet_open", CabinetOpen);
    alcohol = picture(CabinetOpen ? "bottle_open" : "bottle_cover", !is("Alcohol", "PickedUp"));
    screen = picture(ComputerOn ? "screen_ubuntu" : "screen_blue", ComputerOn);
    disk = picture("disk", DiscState);
    disk_in = picture("disk_in", DiscAttached && !DiscState);

    hit_detail = CreateHit("hit_detail");
    CreateCabinetHit();
    hit_computer = CreateHit("hit_computer");
    hit_screen = CreateHit("hit_screen");
    hit_keyboard = CreateHit("hit_keyboard");
    hit_drawing = CreateHit("hit_drawing");
    hit_flask = CreateHit("hit_flask");
    hit_roots = CreateHit("hit_roots");
    if (CabinetOpen) hit_alcohol = CreateHit("hit_alcohol");
    addBackButton();

    labCrickets(ambient(), music(), 1);
}

// Lays the outline that fits CabinetOpen, so the flag must be set before the call. If the closed
// outline stayed after opening, a tap on the bottle at (540, 200) would fall inside it and shut
// the cabinet instead of reaching the shelf.
void LabDesk::CreateCabinetHit() {
    layCover(hit_cabinet, "hit_cabinet", CabinetOpen, nullptr, {}, "open", "closed");
}

// The first matching outline wins. With the cabinet open, a tap at (660, 245) lies on both the
// door and the roots and shuts the cabinet; with it closed, the same tap reaches the roots.
void LabDesk::onTap(vel::Point p) {
    if (hits(hit_detail, p)) FadeOut("LabDeskDetail", true);
    else if (hits(hit_cabinet, p)) CabinetHandler();
    else if (hits(hit_computer, p)) ComputerHandler();
    else if (hits(hit_screen, p) || hits(hit_keyboard, p)) ScreenHandler();
    else if (hits(hit_drawing, p)) say(kDrawingLine);
    else if (hits(hit_flask, p)) say(kFlaskLine);
    else if (hits(hit_roots, p)) say(kRootsLine);
    else if (CabinetOpen && hits(hit_alcohol, p)) AlcoholHandler();
}

// The bottle keeps its visibility either way: once taken it stays hidden.
void LabDesk::CabinetHandler() {
    sfx().PlaySFX_Thump();
    CabinetOpen = !CabinetOpen;
    save("Cabinet", CabinetOpen ? "Open" : "Closed");
    if (CabinetOpen) hit_alcohol = CreateHit("hit_alcohol");
    else clearHit(hit_alcohol);
    CreateCabinetHit();
    showPicture(*alcohol, CabinetOpen ? "bottle_open" : "bottle_cover");
    cabinet->visible = CabinetOpen;
}

void LabDesk::AlcoholHandler() {
    // The shelf outline outlives the bottle, so this check keeps the alcohol from being picked up
    // a second time.
    if (is("Alcohol", "PickedUp")) {
        say(kFirstAidLine);
        return;
    }
    sfx().PlaySFX_Thump();
    pickUp(alcohol.get(), "Alcohol", "item_Alcohol", "inven_alcohol_sm");
}

// One tap does one step, and the order of the tests is the order of the steps. An armed floppy
// tapped on a computer that is off only starts it and stays in the inventory; the next tap pushes
// it in. From there one tap ejects it and another takes it. The drive has no outline of its own:
// both floppy pictures lie within the tower's.
void LabDesk::ComputerHandler() {
    const bool floppyArmed = armed("item_Floppy");
    if (!ThereIsPower) {
        say(floppyArmed ? kNoPowerFloppyLine : kNoPowerLine);
    } else if (!ComputerOn) {
        TurnOnComputer();
    } else if (DiscAttached && !DiscState) {
        sfx().PlaySFX_TVBlip();
        disk->visible = true;
        disk_in->visible = false;
        DiscState = true;
        save("Disk", "Out");
    } else if (DiscAttached) {
        sfx().PlaySFX_Thump();
        // Both flags drop together, back to the empty drive, so that the next tap can insert the
        // floppy again or describe the drive.
        DiscAttached = DiscState = false;
        pickUp(disk.get(), "Disk", "item_Floppy", "inven_floppy_sm");
    } else if (floppyArmed) {
        sfx().PlaySFX_TVBlip();
        DiscAttached = true;
        DiscState = false;
        disk_in->visible = true;
        inventory()->removeItemFromInventory("item_Floppy", "item_Floppy");
        save("Disk", "Attached");
        say(kInsertedLine);
    } else {
        say(kDriveLine);
    }
}

void LabDesk::ScreenHandler() {
    if (!ThereIsPower) say(kNoPowerLine);
    else if (!ComputerOn) TurnOnComputer();
    else FadeOut("LabComputer", true);
}

// Marked on at once, so the start-up never runs twice; the computer is never switched off.
void LabDesk::TurnOnComputer() {
    // Fades the blue screen in from nothing over kStartUp, then swaps in the running desktop at
    // full strength. The room is busy until the tween completes, and only its callback clears
    // that, so an early return added there would leave the room locked. As the record is saved
    // before the fade, a later entry shows the running desktop straight away.
    sfx().PlaySFX_BootUp();
    setBusy(true);
    ComputerOn = true;
    save("Computer", "On");
    showPicture(*screen, "screen_blue");
    screen->visible = true;
    screen->alpha = 0;
    tween(*screen, kStartUp).animate(screen->propAlpha(), 1).onComplete([this] {
        sfx().PlaySFX_Click();
        sfx().PlaySFX_SuccessLow();
        sfx().PlaySFX_ComputerBeepsTwo();
        showPicture(*screen, "screen_ubuntu");
        setBusy(false);
    });
}

VELLORIN_SCENE(LabDesk);

}  // namespace vellorin
