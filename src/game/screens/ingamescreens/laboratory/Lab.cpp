/*
 * Shows the laboratory as a whole and leads on to its desk and its equipment bench. The plan lists
 * pictures and hotspots by key, and onLoadAssets uses the same keys to put up the pictures and
 * create the tap areas that onTap later tests. What is visible comes from the records of LabDesk,
 * LabDeskDetail and LabEquipment and from the printer's view of the save, so a change to those
 * keys or values must be matched here.
 */
#include "screens/ingamescreens/laboratory/Lab.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
// Said by onTap for the places that only get a remark; the desk and the bench have no line because
// they change the room.
constexpr const char* kCarpetLine = "A threadbare carpet. Someone has paced up and down on it a great deal.";
constexpr const char* kBooksLine = "Books on physics, botany and chemistry, crammed along the rafters.";
constexpr const char* kStoolLine = "A wobbly stool. It has seen long nights at the desk.";
constexpr const char* kBarrelLine = "An old barrel, serving as a table.";
constexpr const char* kBoxLine = "The crates are empty.";
constexpr double kSongAfter = 0.4;
}  // namespace

const MediaPlan Lab::plan = [] {
    MediaPlan p;
    p.name = "Lab";
    p.title = "The field laboratory";
    p.names = {"field laboratory"};
    p.files = roomFiles("Lab", "lab", {"lab_bg.jpg", "Lab_Sprite.png", "Lab_Sprite.xml"});
    const std::string s = "Lab_Sprite";
    // The bottle in the cabinet is narrow: its name stands on it, as small as that needs.
    auto bottle = [&](const char* key) {
        // Both bottle pictures share this place and size, as only one of them is used at a time.
        // The mark at 15, 30 is half of 30 by 60, the middle of the bottle.
        PlanPicture b{key, {120, 100}, {30, 60}, s, "bottle"};
        b.marks = {{"bottle", {15, 30}, 6, 0x1A1A1A}};
        return b;
    };
    p.pictures = {
        {"lab_bg", {0, 0}, {800, 512}, "", "inside the laboratory hut: the desk and cabinet left, the bench right"},
        {"desk_lid", {70, 70}, {130, 110}, s, "cabinet door, shut"},
        bottle("desk_alcohol_closed"),
        bottle("desk_alcohol_open"),
        {"equipment_screen", {205, 170}, {90, 70}, s, "computer on"},
        {"desk_solder", {70, 300}, {100, 25}, s, "soldering iron"},
        {"desk_mortar", {200, 285}, {60, 45}, s, "mortar"},
        {"equipment_slide", {465, 250}, {60, 20}, s, "slide"},
        {"equipment_hose", {560, 300}, {130, 28}, s, "hose"},
        {"equipment_machine_machine_screen", {560, 160}, {90, 70}, s, "machine on"},
        {"equipment_printer_goo", {690, 265}, {45, 30}, s, "goo"},
        {"equipment_printer_crystal", {690, 225}, {45, 40}, s, "green crystal"},
        {"equipment_printer_stone", {740, 270}, {45, 30}, s, "wood"},
    };
    // None of these outlines overlap: the desk ends at 340 and the stool begins at 350, for
    // example. The order of the tests in onTap therefore doesn't matter until an overlapping one
    // is added.
    p.hotspots = {
        {"hit_desk", "", {{30, 60}, {330, 60}, {330, 340}, {30, 340}}, "desk"},
        {"hit_equipment", "", {{430, 130}, {790, 130}, {790, 330}, {430, 330}}, "equipment bench"},
        // The carpet reaches up past the barrel's foot, so that some of it lies above the open inventory bar.
        {"hit_carpet", "", {{215, 384}, {585, 384}, {605, 500}, {195, 500}}, "carpet"},
        {"hit_books", "", {{80, 5}, {650, 5}, {650, 50}, {80, 50}}, "books"},
        {"hit_stool", "", {{70, 350}, {170, 350}, {170, 410}, {70, 410}}, "stool"},
        {"hit_barrel", "", {{345, 250}, {420, 250}, {420, 380}, {345, 380}}, "barrel"},
        {"hit_box", "", {{620, 340}, {790, 340}, {790, 400}, {620, 400}}, "crates"},
    };
    return p;
}();
// Must stay below the plan: statics in one source file are initialised from top to bottom, so the
// plan is complete when it is registered.
static const bool kLabPlan = PlanRegistry::add(Lab::plan);

void Lab::onLoadAssets() {
    setBackground("lab_bg");
    const Save& s = game().SavedGame;
    const bool cabinetOpen = recordIs("LabDesk", "Cabinet", "Open");
    const PrinterView printer = PrinterView::read(s);
    picture("desk_lid", !cabinetOpen);
    // The bottle lies within the door's rectangle, so it has one picture for each state of the
    // door. Once it is taken, the chosen picture is passed as not visible, whichever it is.
    picture(cabinetOpen ? "desk_alcohol_open" : "desk_alcohol_closed", !recordIs("LabDesk", "Alcohol", "PickedUp"));
    picture("equipment_screen", recordIs("LabDesk", "Computer", "On"));
    // Things that can be taken show unless their record says PickedUp; things that are fitted or
    // switched on show only when their record holds the exact value.
    picture("desk_solder", !recordIs("LabDeskDetail", "Solder", "PickedUp"));
    picture("desk_mortar", !recordIs("LabDeskDetail", "Mortar", "PickedUp"));
    picture("equipment_slide", recordIs("LabEquipment", "Slide", "Attached"));
    picture("equipment_hose", recordIs("LabEquipment", "Hose", "Attached"));
    picture("equipment_machine_machine_screen", recordIs("LabEquipment", "MachineOn", "Yes"));
    picture("equipment_printer_goo", printer.goo);
    picture("equipment_printer_crystal", printer.crystalShows());
    picture("equipment_printer_stone", printer.stone);

    hit_desk = CreateHit("hit_desk");
    hit_equipment = CreateHit("hit_equipment");
    hit_carpet = CreateHit("hit_carpet");
    hit_books = CreateHit("hit_books");
    hit_stool = CreateHit("hit_stool");
    hit_barrel = CreateHit("hit_barrel");
    hit_box = CreateHit("hit_box");
    addBackButton();

    fadeOutBeds({"Crows", "BirdsOne"});
    ambient().LoadCrickets_01(true, 999);
    // The callback captures the music player and not the room, so it uses nothing of the room when
    // it runs later.
    firstVisitMusic(kSongAfter, [&m = music()] { m.LoadPianoOne(true, 2); });
    markSeen();
}

// The chain stops at the first match, so a tap gets one answer at most, and a tap outside every
// outline does nothing.
void Lab::onTap(vel::Point p) {
    if (hits(hit_desk, p)) FadeOut("LabDesk", true);
    else if (hits(hit_equipment, p)) FadeOut("LabEquipment", true);
    else if (hits(hit_carpet, p)) say(kCarpetLine);
    else if (hits(hit_books, p)) say(kBooksLine);
    else if (hits(hit_stool, p)) say(kStoolLine);
    else if (hits(hit_barrel, p)) say(kBarrelLine);
    else if (hits(hit_box, p)) say(kBoxLine);
}

std::string Lab::parentRoom() const { return "JungleHouses"; }

void Lab::onBack() {
    sfx().PlaySFX_Steps();
    FadeOut(parentRoom(), true);
}

VELLORIN_SCENE(Lab);

}  // namespace vellorin
