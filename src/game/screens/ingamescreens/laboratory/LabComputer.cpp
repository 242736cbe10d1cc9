#include "screens/ingamescreens/laboratory/LabComputer.hpp"

#include <cctype>

#include "Game.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {

namespace {
constexpr const char* kPascalLine = "A page of information on the mathematician Pascal.";
constexpr const char* kGreenLine = "The scientist's notes on creating a green crystal.";
constexpr const char* kDiskEmptyLine = "The disk is empty.";
constexpr const char* kDiskFileLine = "The disk holds one file: the algorithm.";
constexpr const char* kFlatLineLine = "The wave display shows only a flat line.";
constexpr const char* kSignalLine = "The dish is picking up a signal.";
constexpr const char* kNoSignalLine = "The command line reports: NO SIGNAL.";
constexpr const char* kPrimesLine = "An unending string of prime numbers. Somebody out there is counting.";
constexpr const char* kInsertDiskLine = "A disk must be inserted before files can be written to it.";


constexpr const char* kDiscPage = "FLOPPY DISK (A:)\n\nName               Size";
// The floppy window's eject button, below its file list: where its word stands a tap reaches it, clear
// of the heads-up boxes in the lower right and of the open inventory bar.
constexpr vel::Rect kEjectButton{180, 370, 140, 46};
}  // namespace

// The print check's five steps, in the order the terminal checks them, each as what is to be done.
std::string LabComputer::crystalPage() {
    std::string page = "GREEN CRYSTAL";
    int n = 0;
    for (const PrintCheck& c : printChecks()) {
        std::string step = c.missing;
        step[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(step[0])));
        page += "\n" + std::to_string(++n) + ". " + step + ".";
    }
    return page + "\nThen run the print check at the terminal.";
}

namespace {

// What a write to the floppy needs, in the write panel below its outcome, clear of the heads-up boxes.
std::vector<PlanMark> writeNeedsMarks() {
    std::vector<PlanMark> marks;
    float y = 257;
    for (const std::string& l : needsLines(diskWriteNeeds())) marks.push_back({l, {470, y}, 11, 0x1A1A1A}), y += 14;
    return marks;
}

std::string writeNeedsWords() { return markLines(writeNeedsMarks()); }

// Pascal's triangle, rows 0 to 7: each number the sum of the two above it, the last row above the
// open inventory bar.
std::vector<PlanMark> pascalRows() {
    std::vector<PlanMark> rows;
    std::vector<long> row{1};
    for (int n = 0; n < 8; ++n) {
        std::string line;
        for (long v : row) line += (line.empty() ? "" : "   ") + std::to_string(v);
        rows.push_back({line, {315, 118 + 27.0f * static_cast<float>(n)}, 20});
        std::vector<long> next{1};
        for (std::size_t i = 1; i < row.size(); ++i) next.push_back(row[i - 1] + row[i]);
        next.push_back(1);
        row = next;
    }
    return rows;
}
}  // namespace

const MediaPlan LabComputer::plan = [] {
    MediaPlan p;
    p.name = "LabComputer";
    p.title = "The computer's desktop";
    p.files = roomFiles("LabComputer", "labComputer", {"labComputer_bg.jpg", "LabComputer_Sprite.png", "LabComputer_Sprite.xml"});
    const std::string s = "LabComputer_Sprite";
    PlanPicture pascal{"page_pascal", {150, 90}, {630, 390}, s, "Pascal", "PASCAL'S TRIANGLE\nEach number is the sum of the two numbers above it."};
    pascal.marks = pascalRows();
    // A window's title bar closes it; the notes' page answers a tap: each says so on the window, clear
    // of the heads-up boxes (the Pascal page's own page answers nothing: its marks are its rows and
    // its close box).
    const PlanMark close{"close \u2715", {560, 17}, 12, 0x1A1A1A}, page{"the page", {400, 270}, 12, 0x1A1A1A};
    pascal.marks.push_back(close);
    auto window = [&](const char* key, const char* words, const char* text, bool notes) {
        PlanPicture w{key, {150, 90}, {630, 390}, s, words, text};
        w.marks = {close};
        if (notes) w.marks.push_back(page);
        return w;
    };
    p.pictures = {
        {"labComputer_bg", {0, 0}, {800, 512}, "", "a desktop with four icons: satellite, Pascal, crystal, floppy"},
        // No words of its own: it stays on the desktop under an open window, which the room alone
        // answers then; its name stands beside it, with the other icons'.
        {"disk_icon", {25, 345}, {80, 60}, s, "floppy icon", "", {}, PlanArt::Blank},
        // The satellite window is a screen of three parts, each saying what it is: the signal display,
        // the terminal and the write panel, whose command and outcome stand in its part clear of the
        // heads-up boxes below and beside it.
        [&window] {
            PlanPicture iss = window("page_iss", "satellite window", "SATELLITE LINK", false);
            iss.marks.push_back({"WRITE TO DISK", {455, 172}, 13, 0x1A1A1A});
            for (const PlanMark& m : writeNeedsMarks()) iss.marks.push_back(m);
            return iss;
        }(),
        {"iss_signal", {165, 158}, {600, 80}, s, "received signal: a wave"},
        {"iss_primes", {165, 250}, {290, 210}, s, "primes without end: 2 3 5 7 11 13 17 19 23 29 31 37 41 43 47 53 59 61 and on"},
        {"iss_disk", {490, 280}, {100, 64}, s, "floppy in the drive"},
        wordsNaming({"iss_fail", {600, 280}, {130, 64}, s, "FAILED"}, {"hit_iss_disc"}),
        wordsNaming({"iss_success", {600, 280}, {130, 64}, s, "WRITTEN"}, {"hit_iss_disc"}),
        [&window] {
            PlanPicture disc = window("page_disc", "floppy window", kDiscPage, false);
            const vel::Point middle{kEjectButton.x + kEjectButton.w / 2, kEjectButton.y + kEjectButton.h / 2};
            disc.marks.push_back({"[ EJECT ]", {middle.x - disc.pos.x, middle.y - disc.pos.y}, 18, 0x1A1A1A});
            return disc;
        }(),
        {"sound_icon", {180, 200}, {230, 50}, s, "algorithm.dat  1.4 MB"},
        pascal,
        window("page_crystal", "crystal notes", crystalPage().c_str(), true),
    };
    // An open window is all the room answers, so the icons are named beside them, where a window
    // covers their names while it is open (and nothing answers while none is).
    p.hotspots = {
        wordsBeside({"hit_icon_iss", "", {{20, 100}, {110, 100}, {110, 170}, {20, 170}}, "satellite icon"}, {154, 112, 130, 46}),
        wordsBeside({"hit_icon_pascal", "", {{20, 180}, {110, 180}, {110, 250}, {20, 250}}, "Pascal icon"}, {154, 192, 130, 46}),
        wordsBeside({"hit_icon_green", "", {{20, 260}, {110, 260}, {110, 330}, {20, 330}}, "crystal icon"}, {154, 272, 130, 46}),
        wordsBeside({"hit_icon_disc", "", {{20, 340}, {110, 340}, {110, 410}, {20, 410}}, "floppy drive"}, {154, 384, 130, 38}),
        {"hit_menu", "", {{150, 90}, {780, 90}, {780, 125}, {150, 125}}, "title bar: close"},
        {"hit_notes", "", {{150, 125}, {780, 125}, {780, 480}, {150, 480}}, "page"},
        {"hit_disc_eject", "", planBox(kEjectButton), "eject"},
        {"hit_disc_files", "", {{160, 130}, {600, 130}, {600, 360}, {160, 360}}, "files"},
        {"hit_iss_signal", "", {{160, 130}, {770, 130}, {770, 240}, {160, 240}}, "signal display"},
        {"hit_iss_terminal", "", {{160, 245}, {460, 245}, {460, 470}, {160, 470}}, "terminal"},
        {"hit_iss_disc", "", {{470, 245}, {770, 245}, {770, 470}, {470, 470}}, "write to disk"},
    };
    return p;
}();
static const bool kLabComputerPlan = PlanRegistry::add(LabComputer::plan);

namespace {
// Another write: the roof's solar panels in place of its dish.
struct OtherWriteNeeds {
    ClueOverride<RunNeeds> needs{diskWriteNeedsTable(), [] {
        RunNeeds n = diskWriteNeeds();
        n[1] = {"RavineRoof", "SolarPanels", "Attached", "the roof's solar panels fitted"};
        return n;
    }()};
};
}  // namespace

// The write panel says what a write to the floppy needs.
static const bool kDiskWriteClues = PuzzleRegistry::add({
    "the computer's files",
    "LabComputer",
    [] { return needsThen(diskWriteNeeds(), "the write panel"); },
    {{"LabComputer", ClueOn::PictureMarks, "page_iss", "", [] { return "close \u2715\nWRITE TO DISK\n" + writeNeedsWords(); }}},
    [] { return holding<OtherWriteNeeds>(); },
});

void LabComputer::onLoadAssets() {
    setBackground("labComputer_bg");
    SatAttached = diskWriteNeeds()[1].met(game().SavedGame);
    DiscAttached = diskWriteNeeds()[0].met(game().SavedGame);
    WrittenToDisc = is("Files", "Written");
    disk_icon = picture("disk_icon", DiscAttached);

    issSprite = vel::make<vel::Container>();
    issSprite->name = "issSprite";
    issSprite->addChild(picture("page_iss"));
    iss_signal = picture("iss_signal", SatAttached);
    iss_primes = picture("iss_primes", SatAttached);
    iss_disk = picture("iss_disk", DiscAttached);
    iss_result = picture("iss_fail", false);
    for (auto& img : {iss_signal, iss_primes, iss_disk, iss_result}) issSprite->addChild(img);
    discSprite = vel::make<vel::Container>();
    discSprite->name = "discSprite";
    discSprite->addChild(picture("page_disc"));
    sound_icon = picture("sound_icon", WrittenToDisc);
    discSprite->addChild(sound_icon);
    page_pascal = picture("page_pascal", false);
    page_crystal = picture("page_crystal", false);
    for (auto& c : {issSprite, discSprite}) {
        c->visible = false;
        c->touchable = false;
        addChild(c);
    }

    hit_icon_iss = CreateHit("hit_icon_iss");
    hit_icon_pascal = CreateHit("hit_icon_pascal");
    hit_icon_green = CreateHit("hit_icon_green");
    hit_icon_disc = CreateHit("hit_icon_disc");
    addBackButton();

    const std::string stored = rec("Window").asString();
    if (stored == "ISS" || stored == "Pascal" || stored == "Green" || (stored == "Disc" && DiscAttached))
        OpenWindow(stored, false);
    labCrickets(ambient(), music(), 0.5);
}

void LabComputer::onTap(vel::Point p) {
    if (!WindowOpen) {
        const char* which = hits(hit_icon_iss, p)      ? "ISS"
                            : hits(hit_icon_pascal, p) ? "Pascal"
                            : hits(hit_icon_green, p)  ? "Green"
                            : DiscAttached && hits(hit_icon_disc, p) ? "Disc"
                                                       : nullptr;
        if (which) {
            sfx().PlaySFX_Click();
            OpenWindow(which, true);
        }
        return;
    }
    if (hits(hit_menu, p)) {
        sfx().PlaySFX_ClickTiny();
        CloseWindow();
        save("Window", vel::Value());
    } else if (WindowThatsOpen == "Pascal" || WindowThatsOpen == "Green") {
        if (hits(hit_notes, p)) say(WindowThatsOpen == "Pascal" ? kPascalLine : kGreenLine);
    } else if (WindowThatsOpen == "Disc") {
        if (hits(hit_disc_eject, p)) EjectDisc();
        else if (hits(hit_disc_files, p)) say(WrittenToDisc ? kDiskFileLine : kDiskEmptyLine);
    } else if (WindowThatsOpen == "ISS") {
        ISSHandler(p);
    }
}

void LabComputer::OpenWindow(const std::string& which, bool store) {
    WindowOpen = true;
    WindowThatsOpen = which;
    hit_menu = CreateHit("hit_menu");
    if (which == "ISS") {
        issSprite->visible = true;
        hit_iss_signal = CreateHit("hit_iss_signal");
        hit_iss_terminal = CreateHit("hit_iss_terminal");
        hit_iss_disc = CreateHit("hit_iss_disc");
    } else if (which == "Disc") {
        discSprite->visible = true;
        hit_disc_eject = CreateHit("hit_disc_eject");
        hit_disc_files = CreateHit("hit_disc_files");
    } else {
        (which == "Pascal" ? page_pascal : page_crystal)->visible = true;
        hit_notes = CreateHit("hit_notes");
    }
    if (!store) return;
    if (which == "Pascal") save({{"PascalSeen", "SeenIt"}, {"Window", "Pascal"}});
    else save("Window", which);
}

void LabComputer::CloseWindow() {
    WindowOpen = false;
    WindowThatsOpen.clear();
    issSprite->visible = discSprite->visible = false;
    iss_result->visible = false;
    page_pascal->visible = page_crystal->visible = false;
    for (auto* h : {&hit_menu, &hit_notes, &hit_disc_eject, &hit_disc_files, &hit_iss_signal, &hit_iss_terminal,
                    &hit_iss_disc})
        clearHit(*h);
}

void LabComputer::ISSHandler(vel::Point p) {
    if (hits(hit_iss_signal, p)) {
        if (SatAttached) {
            sfx().PlaySFX_ComputerBeeps();
            say(kSignalLine);
        } else {
            sfx().PlaySFX_Error();
            say(kFlatLineLine);
        }
    } else if (hits(hit_iss_terminal, p)) {
        say(SatAttached ? kPrimesLine : kNoSignalLine);
    } else if (hits(hit_iss_disc, p)) {
        ISSDiscHandler();
    }
}

void LabComputer::ISSDiscHandler() {
    if (!DiscAttached) {
        sfx().PlaySFX_Error();
        say(kInsertDiskLine);
    } else if (!SatAttached) {
        sfx().PlaySFX_Error();
        showPicture(*iss_result, "iss_fail");
        iss_result->visible = true;
    } else {
        sound_icon->visible = true;
        WrittenToDisc = true;
        showPicture(*iss_result, "iss_success");
        iss_result->visible = true;
        sfx().PlaySFX_ComputerBeepsTwo();
        save("Files", "Written");
    }
}

// The written mark stays with this room's record; the desk sees the disk standing out of its drive.
void LabComputer::EjectDisc() {
    sfx().PlaySFX_Click();
    sfx().PlaySFX_TVBlop();
    disk_icon->visible = false;
    iss_disk->visible = false;
    DiscAttached = false;
    CloseWindow();
    save("Window", vel::Value());
    saveInto("LabDesk", "Disk", "Out");
}

VELLORIN_SCENE(LabComputer);

}  // namespace vellorin
