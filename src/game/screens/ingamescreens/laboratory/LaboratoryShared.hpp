#pragma once
// What the laboratory's rooms read of one another's records, and the facts of its own puzzles: the
// roof that powers the hut, where each drive's floppy is, the mortar's recipe and bowl states, the
// five checks of the print-check terminal, and what stands at the printer. The rooms that show the
// same thing from different places draw it from the same reading, so every view agrees.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Save.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

class Ambient;
class Music;

// The roof of the hut ("RavineRoof"): its solar panels power the laboratory, its dish brings the signal.
struct LabRoof {
    bool power = false;
    bool dish = false;

    static LabRoof read(const Save& save);
};

// Where a drive's floppy is, by the drive's "Disk" word. The desk's computer and the bench's machine
// use the same words: "Attached" inside, "Out" ejected and standing out, "PickedUp" (or nothing) empty.
enum class FloppyPlace { Empty, Inside, Out };
FloppyPlace floppyPlace(const vel::Value& disk);

// --- The mortar on the desk. Its state's word names what lies in the bowl in the order water, flower,
// mushroom, whatever the order they went in; ground, it is "mixed".
struct BowlState {
    const char* word;
    const char* closeUp;  // the contents' picture in the desk close-up
    const char* desk;     // and on the desk
};
const std::array<BowlState, 8>& bowlStates();
const BowlState* bowlState(const vel::Value& word);  // nullptr for no (or an unknown) state

struct MortarIngredient {
    const char* item;
    const char* part;   // its part of a state's word
    const char* words;  // as the desk's book names it: "a flower"
};
// What goes into the bowl (each in any order: water, then the two the water is poured over), and
// what grinds it once all three are in.
ClueTable<std::array<MortarIngredient, 3>>& mortarIngredientsTable();
inline const std::array<MortarIngredient, 3>& mortarIngredients() { return mortarIngredientsTable()(); }
inline constexpr const char* kMortarGrinder = "item_Pestle";
inline constexpr const char* kBowlFull = "water_flower_mushroom";
inline constexpr const char* kBowlGround = "mixed";
// The word for a bowl holding these ingredients ("" for an empty one).
std::string bowlWord(bool water, bool flower, bool mushroom);
// What a state's bowl holds, in words: "water, flower and mushroom"; ground, "ground mixture".
std::string bowlWords(const BowlState& state);

// --- The print-check terminal's five checks, in the order it runs them.
enum class PrintNeed { MicroscopeData, Algorithm, Hose, ObjectToCopy, Material };
struct PrintCheck {
    PrintNeed need;      // what the terminal tests for it
    const char* title;   // the terminal's line for it, after its number
    const char* missing; // what the player has still to do when it fails
};
ClueTable<std::array<PrintCheck, 5>>& printChecksTable();
inline const std::array<PrintCheck, 5>& printChecks() { return printChecksTable()(); }
// Check `n`'s line on the terminal, numbered by its place in the run: "4  OBJECT TO COPY".
std::string printCheckLine(std::size_t n);
// The check for `need`, and its place in the run.
std::size_t printCheckOf(PrintNeed need);

// --- What a run of one of the laboratory's machines asks of the game: `key` = `word` in `room`'s
// record, and that thing in words, as the machine's screen says it needs it.
struct RecordNeed {
    const char* room;
    const char* key;
    const char* word;
    const char* words;
    bool met(const Save& save) const { return save.recordIs(room, key, word); }
};
using RunNeeds = std::array<RecordNeed, 2>;
// The microscope's analysis: the slime slide laid on it (read on entry), then the bench's machine
// switched on (read as the run ends).
ClueTable<RunNeeds>& analysisNeedsTable();
inline const RunNeeds& analysisNeeds() { return analysisNeedsTable()(); }
// The satellite window's write to the floppy: a floppy in the desk computer's drive, then the
// roof's dish connected (which also brings the signal and the primes).
ClueTable<RunNeeds>& diskWriteNeedsTable();
inline const RunNeeds& diskWriteNeeds() { return diskWriteNeedsTable()(); }
// The needs in words, one a line: "needs the slime slide on the microscope", "and the bench's machine on".
std::vector<std::string> needsLines(const RunNeeds& needs);
// The run's answer in words, its needs in order and then what starts it: "…, …, then the analyse button".
std::string needsThen(const RunNeeds& needs, std::string_view start);

// --- What stands at the printer: the printer's own record ("LabPrinter") and the bench's ("LabEquipment").
struct PrinterView {
    bool goo = false;
    bool stone = false;
    bool printed = false;  // the bench has printed the crystal
    bool taken = false;    // and it has been taken from the printer
    bool crystalShows() const { return printed && !taken; }

    static PrinterView read(const Save& save);
};

// The outcome of a run a room times (the microscope's analysis, the terminal's print check) that the
// room no longer writes itself, play having been left through the menu while it ran (the room then
// goes, and its steps with it): `key` = `word` in `room`'s record, by the read-modify-write idiom,
// once `alive` (the room's life) has ended, and only into the game the run was started in (after a
// reset in the menu there is none). The room schedules it to fall due with its own step.
void writeForLeftRoom(Save& save, const std::weak_ptr<void>& alive, const std::string& room, const std::string& key,
                      const char* word);

// Every laboratory room asks for the crickets and brings them to `share` of the music level over 1 s
// (a loop that is still loading starts at the ambience level instead).
void labCrickets(Ambient& ambient, const Music& music, double share);

}  // namespace vellorin
