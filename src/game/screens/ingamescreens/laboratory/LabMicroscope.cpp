#include "screens/ingamescreens/laboratory/LabMicroscope.hpp"

#include <cmath>

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kAgainLine = "There is no need to analyse the slime a second time.";
constexpr double kRunStep = 3, kDnaFade = 3, kCueAfter = 1.5;
constexpr vel::Point kDnaSize{360, 340};

// The colours of the molecules as the art paints them.
std::uint32_t inkOf(const std::string& colour) {
    static const std::pair<const char*, std::uint32_t> inks[] = {
        {"violet", 0x8F3FFF}, {"magenta", 0xE020C8}, {"red", 0xE02020},
        {"yellow", 0xF0D000}, {"green", 0x20B040},   {"cyan", 0x10D0E0}};
    for (const auto& [name, rgb] : inks)
        if (colour == name) return rgb;
    return 0x1A1A1A;
}

// The groups of atoms along a spiral from the centre out, in the order the blue chamber's shell
// spiral must show.
std::vector<PlanMark> spiralMarks() {
    std::vector<PlanMark> marks;
    const auto& colours = spiralColours();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float t = static_cast<float>(i);
        const float r = 10 + 28 * t, a = 0.5f + 1.2f * t;
        marks.push_back({std::to_string(i + 1) + " ● " + colours[i],
                         {kDnaSize.x / 2 + r * std::cos(a), kDnaSize.y / 2 + 10 + r * std::sin(a)}, 17, inkOf(colours[i])});
    }
    return marks;
}

// What the analysis needs, on the control screen at rest and after a failed run, below the screen's
// own words and the narration bar's reach.
std::vector<PlanMark> needsMarks() {
    std::vector<PlanMark> marks;
    float y = 131;
    for (const std::string& l : needsLines(analysisNeeds())) marks.push_back({l, {120, y}, 10, 0x1A1A1A}), y += 18;
    return marks;
}
// The screen's own words, between the narration bar's reach and what the analysis needs.
constexpr vel::Rect kScreenWords{30, 95, 180, 26};

std::string needsWords() { return markLines(needsMarks()); }

std::string spiralLine() {
    std::string l = "Bonded groups of atoms spiral out from the centre:";
    const auto& colours = spiralColours();
    for (std::size_t i = 0; i < colours.size(); ++i) l += (i ? ", " : " ") + colours[i];
    return l + ".";
}
}  // namespace

const MediaPlan LabMicroscope::plan = [] {
    MediaPlan p;
    p.name = "LabMicroscope";
    p.title = "Under the microscope";
    p.files = roomFiles("LabMicroscope", "labMicroscope",
                        {"labMicroscope_bg.jpg", "LabMicroscope_Sprite.png", "LabMicroscope_Sprite.xml"});
    const std::string s = "LabMicroscope_Sprite";
    PlanPicture dna{"dna", {300, 110}, kDnaSize, s, "molecules, from the centre out"};
    dna.marks = spiralMarks();
    dna.sheer = true;
    p.pictures = {
        {"labMicroscope_bg", {0, 0}, {800, 512}, "", "the field of view; the control screen at the top left"},
        {"goo", {380, 200}, {200, 150}, s, "green slime"},
        dna,
        [&s] {
            PlanPicture rest{"screen_analyze", {20, 20}, {240, 160}, s, "[ ANALYSE ]"};
            rest.marks = needsMarks();
            rest.wordsIn = kScreenWords;
            return rest;
        }(),
        [&s] {
            PlanPicture failed{"screen_failed", {20, 20}, {240, 160}, s, "ANALYSIS FAILED"};
            failed.marks = needsMarks();
            failed.wordsIn = kScreenWords;
            return failed;
        }(),
        {"screen_working", {20, 20}, {240, 160}, s, "ANALYSING..."},
        {"screen_sending", {20, 20}, {240, 160}, s, "SENDING DATA..."},
        {"screen_success", {20, 20}, {240, 160}, s, "ANALYSIS COMPLETE"},
    };
    p.hotspots = {
        {"hit_screen", "", {{20, 20}, {260, 20}, {260, 180}, {20, 180}}, "control screen"},
        {"hit_goo", "", {{330, 90}, {630, 90}, {700, 280}, {630, 470}, {330, 470}, {270, 280}}, "field of view"},
    };
    return p;
}();
static const bool kLabMicroscopePlan = PlanRegistry::add(LabMicroscope::plan);

namespace {
// Another analysis: the hose connected in place of the machine switched on.
struct OtherAnalysisNeeds {
    ClueOverride<RunNeeds> needs{analysisNeedsTable(), [] {
        RunNeeds n = analysisNeeds();
        n[1] = {"LabEquipment", "Hose", "Attached", "the hose connected"};
        return n;
    }()};
};
}  // namespace

// The control screen says what the analysis needs, at rest and after a failed run.
static const bool kAnalysisClues = PuzzleRegistry::add({
    "the microscope's analysis",
    "LabMicroscope",
    [] { return needsThen(analysisNeeds(), "the analyse button"); },
    {{"LabMicroscope", ClueOn::PictureMarks, "screen_analyze", "", needsWords},
     {"LabMicroscope", ClueOn::PictureMarks, "screen_failed", "", needsWords}},
    [] { return holding<OtherAnalysisNeeds>(); },
});

void LabMicroscope::onLoadAssets() {
    setBackground("labMicroscope_bg");
    GooAttached = analysisNeeds()[0].met(game().SavedGame);
    Solved = is("Analyzed", "Yes");
    goo = picture("goo", GooAttached);
    dna = picture("dna", Solved);
    screen = picture(Solved ? "screen_success" : "screen_analyze");
    hit_screen = CreateHit("hit_screen");
    hit_goo = CreateHit("hit_goo");
    addBackButton();

    labCrickets(ambient(), music(), 0.5);
    // The cue comes on every quiet entry that finds the file in the machine and the slime analysed;
    // each time it fires it is marked.
    if (recordIs("LabEquipment", "Disk", "Attached") && recordIs("LabComputer", "Files", "Written") && GooAttached &&
        Solved && !music().currentSong) {
        save("MusicQue", "Yes");
        afterRoom(kCueAfter, [&m = music()] { m.LoadJamLoop(true, 3); });
    }
}

std::string LabMicroscope::parentRoom() const { return "LabEquipment"; }

void LabMicroscope::onBack() {
    sfx().PlaySFX_Powm();
    FadeOut(parentRoom(), false);
}

void LabMicroscope::onTap(vel::Point p) {
    if (hits(hit_screen, p)) {
        if (Solved) say(kAgainLine);
        else StartRun();
    } else if (hits(hit_goo, p)) {
        if (!GooAttached)
            sayInTurn({"Nothing to see under the microscope but dust.",
                       "Dust has got inside the lens. It would have to be taken apart to be cleaned."});
        else if (!Solved)
            sayInTurn({"The green slime from the red chamber, up close.",
                       "It doesn't look unusual. An analysis may show more."});
        else {
            const std::string second = spiralLine();
            sayInTurn({"The analysis has revealed the slime's molecular structure.", second.c_str()});
        }
    }
}

void LabMicroscope::StartRun() {
    sfx().PlaySFX_ComputerBeepsTwo();
    sfx().PlaySFX_Click();
    setBusy(true);
    showPicture(*screen, "screen_working");
    delayedCall(kRunStep, [this] { TestRun(); });
    // Left through the menu meanwhile, the analysis still passes its test: the room, gone, leaves
    // the stored result to this step. The slide cannot change while the run is on; the machine is
    // read at the test, as the room reads it.
    afterRoom(kRunStep, [&save = game().SavedGame, alive = lifeToken(), slide = GooAttached, machine = analysisNeeds()[1]] {
        if (slide && machine.met(save))
            writeForLeftRoom(save, alive, "LabMicroscope", "Analyzed", "Yes");
    });
}

// The machine is read when the run ends, as the bench stores it.
void LabMicroscope::TestRun() {
    if (GooAttached && analysisNeeds()[1].met(game().SavedGame)) Succeed();
    else Fail();
}

void LabMicroscope::Fail() {
    sfx().PlaySFX_Error();
    showPicture(*screen, "screen_failed");
    setBusy(false);
}

// Stored at once, so a game quit during the last 6 s comes back analysed.
void LabMicroscope::Succeed() {
    sfx().PlaySFX_Click();
    Solved = true;
    save("Analyzed", "Yes");
    sfx().PlaySFX_ComputerBeeps();
    showPicture(*screen, "screen_sending");
    delayedCall(kRunStep, [this] {
        sfx().PlaySFX_WaterBoil();
        dna->visible = true;
        dna->alpha = 0;
        tween(*dna, kDnaFade).animate(dna->propAlpha(), 1).onComplete([this] {
            sfx().PlaySFX_Click();
            sfx().PlaySFX_SuccessLow();
            showPicture(*screen, "screen_success");
            setBusy(false);
        });
    });
}

VELLORIN_SCENE(LabMicroscope);

}  // namespace vellorin
