#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"

#include <string_view>
#include <vector>

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

LabRoof LabRoof::read(const Save& save) {
    LabRoof r;
    r.power = save.recordIs("RavineRoof", "SolarPanels", "Attached");
    r.dish = save.recordIs("RavineRoof", "SatDish", "Attached");
    return r;
}

FloppyPlace floppyPlace(const vel::Value& disk) {
    if (vel::looseEquals(disk, vel::Value("Attached"))) return FloppyPlace::Inside;
    if (vel::looseEquals(disk, vel::Value("Out"))) return FloppyPlace::Out;
    return FloppyPlace::Empty;
}

// Seven states for the non-empty combinations of three ingredients, plus the ground one. The first
// seven words must be spelled exactly as bowlWord builds them, or bowlState finds no picture for
// that bowl.
const std::array<BowlState, 8>& bowlStates() {
    static const std::array<BowlState, 8> s{{
        {"flower", "flowers", "detail_m_flowers"},
        {"mushroom", "mushroom", "detail_m_mushroom"},
        {"water", "water", "detail_m_water"},
        {"water_flower", "water_flower", "detail_m_water_flowers"},
        {"water_mushroom", "water_mushroom", "detail_m_water_mushroom"},
        {"flower_mushroom", "flowers_mushroom", "detail_m_flowers_mushroom"},
        {"water_flower_mushroom", "water_flower_mushroom", "detail_m_water_flowers_mushroom"},
        {"mixed", "mix", "detail_m_mix"},
    }};
    return s;
}

// The pointer leads into the static table, so it stays valid for the rest of the run and must not
// be deleted.
const BowlState* bowlState(const vel::Value& word) {
    for (const auto& s : bowlStates())
        if (vel::looseEquals(word, vel::Value(s.word))) return &s;
    return nullptr;
}

// The order is relied on: bowlWord matches its water, flower and mushroom arguments to these
// entries by index.
ClueTable<std::array<MortarIngredient, 3>>& mortarIngredientsTable() {
    static ClueTable<std::array<MortarIngredient, 3>> r{{{
        {"item_GourdWater", "water", "water"},
        {"item_Flower", "flower", "a flower"},
        {"item_Mushroom", "mushroom", "a mushroom"},
    }}};
    return r;
}

std::string bowlWords(const BowlState& state) {
    if (std::string_view(state.word) == kBowlGround) return "ground mixture";
    std::vector<std::string> parts;
    for (std::string_view w = state.word; !w.empty();) {
        const std::size_t cut = w.find('_');
        parts.emplace_back(w.substr(0, cut));
        // After the last part there is no underscore and `w` must become empty. Without that test
        // npos + 1 would wrap to 0, and the loop would take the same part for ever.
        w = cut == std::string_view::npos ? std::string_view() : w.substr(cut + 1);
    }
    std::string out;
    // The last part is joined by "and", those between by a comma: "water_flower" becomes "water
    // and flower", and a single part stands alone.
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return out;
}

std::string bowlWord(bool water, bool flower, bool mushroom) {
    std::string w;
    const bool parts[] = {water, flower, mushroom};
    for (std::size_t i = 0; i < 3; ++i)
        if (parts[i]) {
            // Only put between parts, never in front: no water, but flower and mushroom, gives
            // "flower_mushroom".
            if (!w.empty()) w += '_';
            w += mortarIngredients()[i].part;
        }
    return w;
}

ClueTable<std::array<PrintCheck, 5>>& printChecksTable() {
    static ClueTable<std::array<PrintCheck, 5>> c{{{
        {PrintNeed::MicroscopeData, "MICROSCOPE DATA", "analyse the slime slide under the microscope"},
        {PrintNeed::Algorithm, "ALGORITHM ON DISK", "write the satellite's file to the floppy and put it in the machine"},
        {PrintNeed::Hose, "HOSE CONNECTED", "connect a clean hose between the machine and the printer"},
        {PrintNeed::ObjectToCopy, "OBJECT TO COPY", "lay the petrified wood on the printer's copy surface"},
        {PrintNeed::Material, "PRINTING MATERIAL", "pour the ground mix from the mortar into the printer's bowl"},
    }}};
    return c;
}

// `n` counts from 0 while the screen counts from 1; at() throws if `n` is 5 or more.
std::string printCheckLine(std::size_t n) { return std::to_string(n + 1) + "  " + printChecks().at(n).title; }

// Searches the table instead of using the enum's value, so the answer follows the order of the
// checks in force. A need that is not listed gives 0, the same as the first check.
std::size_t printCheckOf(PrintNeed need) {
    const auto& c = printChecks();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i].need == need) return i;
    return 0;
}

// The positions matter: the microscope's room reads entry 0 on entry and entry 1 when the run
// ends, and its alternative puzzle replaces entry 1 alone.
ClueTable<RunNeeds>& analysisNeedsTable() {
    static ClueTable<RunNeeds> n{{{
        {"LabEquipment", "Slide", "Attached", "the slime slide on the microscope"},
        {"LabEquipment", "MachineOn", "Yes", "the bench's machine switched on"},
    }}};
    return n;
}

ClueTable<RunNeeds>& diskWriteNeedsTable() {
    static ClueTable<RunNeeds> n{{{
        {"LabDesk", "Disk", "Attached", "a floppy in the drive"},
        {"RavineRoof", "SatDish", "Attached", "the roof's dish connected"},
    }}};
    return n;
}

std::vector<std::string> needsLines(const RunNeeds& needs) {
    return {std::string("needs ") + needs[0].words, std::string("and ") + needs[1].words};
}

std::string needsThen(const RunNeeds& needs, std::string_view start) {
    return std::string(needs[0].words) + ", " + needs[1].words + ", then " + std::string(start);
}

// Two rooms use the key "Crystal": the bench writes "Printed" under its own record, the printer
// "PickedUp" under its own.
PrinterView PrinterView::read(const Save& save) {
    PrinterView v;
    v.goo = save.recordIs("LabPrinter", "Goo", "Attached");
    v.stone = save.recordIs("LabPrinter", "Stone", "Attached");
    v.printed = save.recordIs("LabEquipment", "Crystal", "Printed");
    v.taken = save.recordIs("LabPrinter", "Crystal", "PickedUp");
    return v;
}

void labCrickets(Ambient& ambient, const Music& music, double share) {
    ambient.LoadCrickets_01(true, 999);
    // The share scales the music level: at a level of 0.8, the microscope's 0.5 brings the
    // crickets to 0.4.
    ambient.soundManager.tweenVolume("Crickets_01", music.globalVol * share, 1);
}

void writeForLeftRoom(Save& save, const std::weak_ptr<void>& alive, const std::string& room, const std::string& key,
                      const char* word) {
    if (!alive.expired() || !save.declared()) return;  // the room writes it itself, or there is no game
    // The whole record is fetched and saved back with one key changed, so the room's other entries
    // survive. A room with nothing stored yet starts from an empty map.
    vel::MapPtr record = save.record(room);
    if (!record) record = std::make_shared<vel::ValueMap>();
    (*record)[key] = vel::Value(word);
    save.SaveRoomData(room, record);
}

}  // namespace vellorin
