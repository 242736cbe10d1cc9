#include "screens/ingamescreens/laboratory/LabMachine.hpp"

#include <algorithm>

#include "Game.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/laboratory/LabComputer.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kLeaveDiskLine = "The disk is better left inside the machine now.";
constexpr const char* kLabMachineDoneLine = "I'm done here. No need to print again.";
constexpr const char* kScreenLines[] = {
    "The screen shows a picture of the printer.",
    "No data has been received from the microscope.",
    "A disk with the proper algorithm has to be loaded.",
    "A picture of the machine again. The two devices have to be connected.",
    "The printer needs a shape to copy.",
    "The default printing material cannot build what the data describes.",
    "The console is stuck in an endless loop.",
};
constexpr double kCheckEvery = 1.5, kBackAfter = 3;
constexpr int kAnimationFrames = 4;

std::string lineKey(int n, bool pass) { return "term_line_0" + std::to_string(n) + (pass ? "_success" : "_fail"); }
std::string screenKey(int n, bool pass) { return "screen_0" + std::to_string(n) + (pass ? "_success" : "_fail"); }
}  // namespace

// The terminal's words for check `n` as the table of checks has it: its numbered line, and its screen.
std::string LabMachine::checkLineWords(int n, bool pass) {
    return printCheckLine(static_cast<std::size_t>(n)) + (pass ? " ... OK" : " ... FAILED");
}
std::string LabMachine::checkScreenWords(int n, bool pass) {
    return std::string(printChecks().at(static_cast<std::size_t>(n)).title) + (pass ? ": OK" : ": MISSING");
}

const MediaPlan LabMachine::plan = [] {
    MediaPlan p;
    p.name = "LabMachine";
    p.title = "The machine's terminal";
    p.files = roomFiles("LabMachine", "labMachine", {"labMachine_bg.jpg", "LabMachine_Sprite.png", "LabMachine_Sprite.xml"});
    const std::string s = "LabMachine_Sprite";
    p.pictures = {
        {"labMachine_bg", {0, 0}, {800, 512}, "", "a terminal: result lines left, a screen right, two buttons"},
        {"print_off", {460, 335}, {110, 42}, s, "PRINT"},
        {"print_on", {460, 335}, {110, 42}, s, "PRINT (running)"},
        {"disk_but", {600, 335}, {90, 42}, s, "EJECT DISK"},
        {"term_initialize", {40, 60}, {380, 36}, s, "INITIALISING PRINT CHECK..."},
        {"term_printing_progress", {40, 320}, {380, 36}, s, "PRINTING... PLEASE WAIT"},
        {"term_printing_complete", {40, 320}, {380, 36}, s, "PRINTING COMPLETE"},
    };
    // Each face of the screen names the screen at its foot, which a tap there reaches.
    auto screen = [&s](std::string key, std::string words) {
        PlanPicture face{std::move(key), {450, 90}, {160, 120}, s, std::move(words)};
        face.marks = {{"screen", {80, 108}, 11, 0x1A1A1A}};
        return face;
    };
    p.pictures.push_back(screen("screen_default", "PRINTER READY"));
    for (int n = 0; n < 5; ++n) {
        const vel::Point at{40, 105 + 42.0f * static_cast<float>(n)};
        p.pictures.push_back({lineKey(n, true), at, {380, 36}, s, checkLineWords(n, true)});
        p.pictures.push_back({lineKey(n, false), at, {380, 36}, s, checkLineWords(n, false)});
        p.pictures.push_back(screen(screenKey(n, true), checkScreenWords(n, true)));
        p.pictures.push_back(screen(screenKey(n, false), checkScreenWords(n, false)));
    }
    p.clips = {{"screen_anima_", kAnimationFrames, {160, 120}, s, "PRINTING"}};
    p.hotspots = {
        {"hit_disk", "", {{600, 335}, {690, 335}, {690, 377}, {600, 377}}, "disk button"},
        {"hit_print", "", {{460, 335}, {570, 335}, {570, 377}, {460, 377}}, "print button"},
        {"hit_image", "", {{450, 90}, {770, 90}, {770, 330}, {450, 330}}, "screen"},
    };
    return p;
}();
static const bool kLabMachinePlan = PlanRegistry::add(LabMachine::plan);

namespace {
// Another order of the checks: the material first, the rest one place on.
struct OtherPrintOrder {
    ClueOverride<std::array<PrintCheck, 5>> checks{printChecksTable(), [] {
        auto c = printChecks();
        std::rotate(c.begin(), c.end() - 1, c.end());
        return c;
    }()};
};
std::shared_ptr<void> otherPrintOrder() { return holding<OtherPrintOrder>(); }

std::string stepOf(PrintNeed need) {
    const std::size_t n = printCheckOf(need);
    return "step " + std::to_string(n + 1) + ", " + printChecks()[n].missing;
}
}  // namespace

// The terminal runs its five checks in the table's order; the scientist's notes on the computer list
// them so, and each failed line on the terminal names its check by its place in the run.
static const bool kPrintCheckClues = PuzzleRegistry::add([] {
    Puzzle p{"the print check", "LabMachine",
             [] {
                 std::string s;
                 for (std::size_t n = 0; n < printChecks().size(); ++n) s += (n ? "; " : "") + printCheckLine(n);
                 return s;
             },
             {{"LabComputer", ClueOn::PictureText, "page_crystal", "", [] { return LabComputer::crystalPage(); }}},
             otherPrintOrder};
    for (int n = 0; n < 5; ++n)
        p.clues.push_back({"LabMachine", ClueOn::PictureLabel, lineKey(n, false), "", [n] { return LabMachine::checkLineWords(n, false); }});
    return p;
}());

// The printer's two surfaces: the petrified wood on the copy surface, the ground mix in the glass
// bowl, as the scientist's notes number the steps.
static const bool kPrinterClues = PuzzleRegistry::add({
    "the crystal printer",
    "LabPrinter",
    [] { return stepOf(PrintNeed::ObjectToCopy) + "; " + stepOf(PrintNeed::Material); },
    {{"LabComputer", ClueOn::PictureText, "page_crystal", "", [] { return LabComputer::crystalPage(); }}},
    otherPrintOrder,
});

void LabMachine::onLoadAssets() {
    setBackground("labMachine_bg");
    MircoscopeData = recordIs("LabMicroscope", "Analyzed", "Yes");
    DiscAttached = recordIs("LabEquipment", "Disk", "Attached");
    DiscHadAlgorithm = DiscAttached && recordIs("LabComputer", "Files", "Written");
    HoseAttached = recordIs("LabEquipment", "Hose", "Attached");
    PrinterStone = recordIs("LabPrinter", "Stone", "Attached");
    PrinterGoo = recordIs("LabPrinter", "Goo", "Attached");
    Solved = is("Solved", "Yes");
    TermState = Solved ? 6 : 0;

    printButton = picture("print_off");
    diskButton = picture("disk_but", DiscAttached);
    term_intialize = picture("term_initialize", Solved);
    for (int n = 0; n < 5; ++n) term_lines[n] = picture(lineKey(n, true), Solved);
    term_print = picture(Solved ? "term_printing_complete" : "term_printing_progress", Solved);
    screen = picture("screen_default", !Solved);
    screen->scaleX = screen->scaleY = 2;
    screen_mc = clip("screen_anima_", 4, true, false);
    screen_mc->x = screen->x;
    screen_mc->y = screen->y;
    screen_mc->scaleX = screen_mc->scaleY = 2;
    screen_mc->visible = false;
    if (Solved) showAnimation();

    hit_disk = CreateHit("hit_disk");
    hit_print = CreateHit("hit_print");
    hit_image = CreateHit("hit_image");
    addBackButton();
    labCrickets(ambient(), music(), 0.5);
}

void LabMachine::onTap(vel::Point p) {
    if (hits(hit_disk, p)) DiskHandler();
    else if (hits(hit_print, p)) PrintHandler();
    else if (hits(hit_image, p)) say(kScreenLines[TermState]);
}

void LabMachine::DiskHandler() {
    if (Solved) {
        say(kLeaveDiskLine);
        return;
    }
    if (!DiscAttached) return;
    sfx().PlaySFX_Click();
    sfx().PlaySFX_TVBlop();
    DiscAttached = false;
    diskButton->visible = false;
    saveInto("LabEquipment", "Disk", "Out");
}

void LabMachine::PrintHandler() {
    if (Solved) {
        say(kLabMachineDoneLine);
        return;
    }
    sfx().PlaySFX_ComputerBeepsTwo();
    sfx().PlaySFX_Click();
    showPicture(*screen, "screen_default");
    for (auto& l : term_lines) l->visible = false;
    setBusy(true);
    showPicture(*printButton, "print_on");
    term_intialize->visible = true;
    delayedCall(kCheckEvery, [this] { Check(0); });
    // The checks are decided by what the room read on entry, so the run's outcome is known now. Left
    // through the menu meanwhile, a run that passes still saves its solve when its last check falls
    // due, and the bench prints on the next entry.
    bool all = true;
    for (int n = 0; n < 5; ++n) all = all && passes(n);
    if (all)
        afterRoom(5 * kCheckEvery, [&save = game().SavedGame, alive = lifeToken()] {
            writeForLeftRoom(save, alive, "LabMachine", "Solved", "Yes");
        });
}

// The flags were read on entry; only the disk button changes one of them during the visit.
bool LabMachine::passes(int n) const {
    switch (printChecks().at(static_cast<std::size_t>(n)).need) {
        case PrintNeed::MicroscopeData: return MircoscopeData;
        case PrintNeed::Algorithm: return DiscAttached && DiscHadAlgorithm;
        case PrintNeed::Hose: return HoseAttached;
        case PrintNeed::ObjectToCopy: return PrinterStone;
        case PrintNeed::Material: return PrinterGoo;
    }
    return false;
}

void LabMachine::Check(int n) {
    const bool pass = passes(n);
    sfx().PlaySFX_Click();
    showPicture(*term_lines[n], lineKey(n, pass));
    term_lines[n]->visible = true;
    showPicture(*screen, screenKey(n, pass));
    if (!pass) {
        TermState = n + 1;
        sfx().PlaySFX_ErrorTwo();
        showPicture(*printButton, "print_off");
        setBusy(false);
        return;
    }
    const PrintNeed need = printChecks().at(static_cast<std::size_t>(n)).need;
    if (need == PrintNeed::Hose || need == PrintNeed::Material) sfx().PlaySFX_ComputerBeepsTwo();
    if (n == 4) PrintComplete();
    else delayedCall(kCheckEvery, [this, n] { Check(n + 1); });
}

// Busy from here on: the room returns to the bench by itself.
void LabMachine::PrintComplete() {
    TermState = 6;
    sfx().PlaySFX_SuccessLow();
    sfx().PlaySFX_Click();
    Solved = true;
    save("Solved", "Yes");
    showPicture(*printButton, "print_off");
    showPicture(*term_print, "term_printing_progress");
    term_print->visible = true;
    showAnimation();
    delayedCall(kBackAfter, [this] {
        sfx().PlaySFX_ComputerBeeps();
        FadeOut("LabEquipment", true);
    });
}

void LabMachine::showAnimation() {
    screen->visible = false;
    screen_mc->visible = true;
    screen_mc->play();
}

VELLORIN_SCENE(LabMachine);

}  // namespace vellorin
