#include "screens/ingamescreens/submarine/SubmarineSonar.hpp"

#include <cctype>
#include <cmath>
#include <numbers>

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kMoonLine = "The circles in that row look like the phases of the moon.";
constexpr float kDegree = std::numbers::pi_v<float> / 180;
constexpr float kSymbolsStep = 2 * kDegree, kConstelsStep = 1 * kDegree;  // per displayed frame
constexpr vel::Point kDiscCentre{280, 255}, kDiscPivot{255, 255};
constexpr double kSonarAfter = 1.5;
// The discs' art: the symbols' names this far from the middle, the hours round the ring's rim, the
// ring's hole (through which the symbols show), and the bold mark of each between twelve and one.
constexpr float kSymbolsAt = 150, kHoursAt = 229, kRingHole = 205, kBetweenHours = -75;
// The disc of symbols is drawn as a band too: the screen's middle shows through it, and the screen's
// name stands there.
constexpr float kSymbolsHole = 100;
// The row of circles, clear of the armed item's box below it.
constexpr float kMoonX = 606, kMoonTop = 110, kMoonStep = 60;

// Turns on by `step`, kept within one turn.
void turn(vel::DisplayObject& disc, float step) {
    disc.rotation = std::remainder(disc.rotation + step, 2 * std::numbers::pi_v<float>);
}
}  // namespace

// Where on a disc the hour `hour` of a clock face with twelve at the top stands, `radius` from its
// middle, at rest.
vel::Point SubmarineSonar::atHour(int hour, float radius) {
    const float a = static_cast<float>(hour * 30 - 90) * kDegree;
    return {kDiscPivot.x + radius * std::cos(a), kDiscPivot.y + radius * std::sin(a)};
}

// Each body's symbol at its hour: the body's name there, at rest.
std::vector<PlanMark> SubmarineSonar::symbolMarks() {
    std::vector<PlanMark> marks;
    for (const SonarMark& m : sonarMarks()) {
        std::string body = m.body;
        body[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(body[0])));
        marks.push_back({body, atHour(m.hour, kSymbolsAt), 15, 0xFFE9A0});
    }
    return marks;
}

const MediaPlan SubmarineSonar::plan = [] {
    MediaPlan p;
    p.name = "SubmarineSonar";
    p.title = "The submarine's sonar screen";
    p.files = roomFiles("SubmarineSonar", "submarineSonar",
                        {"submarineSonar_bg.jpg", "SubmarineSonar_Sprite.png", "SubmarineSonar_Sprite.xml"});
    PlanPicture screen{"submarineSonar_bg", {0, 0}, {800, 512}, "", "a round sonar screen; to its right a column of circles"};
    // The row of circles, waxing from the top down, as the phases of the moon.
    const char* const kPhases[] = {"\u25CB", "\u25D4", "\u25D1", "\u25D5", "\u25CF"};
    for (int i = 0; i < 5; ++i) screen.marks.push_back({kPhases[i], {kMoonX, kMoonTop + kMoonStep * static_cast<float>(i)}, 22, 0xF2EED8});
    // Two round discs that turn over the screen, never beyond it: the symbols, each at the hour of a
    // clock face where it stands at rest, and over them a ring of constellations read as that clock's
    // face, its hours round the rim, which leaves the symbols seen through its middle.
    // Both are parts of the screen: its name is the backdrop's, in their holes.
    PlanPicture symbols = turning({"symbols", {kDiscCentre.x - kDiscPivot.x, 0}, {510, 510}, "SubmarineSonar_Sprite",
                                   "disc of symbols"},
                                  kSymbolsHole, kBetweenHours, kDiscPivot, 12);
    symbols.marks = symbolMarks();
    symbols.part = true;
    PlanPicture constels = turning({"constels", {kDiscCentre.x - kDiscPivot.x, 0}, {510, 510}, "SubmarineSonar_Sprite",
                                    "ring of constellations"},
                                   kRingHole, kBetweenHours, kDiscPivot, 12);
    constels.part = true;
    for (int hour = 1; hour <= 12; ++hour) constels.marks.push_back({std::to_string(hour), atHour(hour, kHoursAt), 14, 0xCFE8FF});
    p.pictures = {screen, symbols, constels};
    p.hotspots = {
        {"hit_sonar", "", {{0, 247}, {56, 68}, {225, 0}, {398, 0}, {538, 141}, {538, 385}, {389, 512}, {108, 512}},
         "sonar screen"},
        {"hit_moon", "", {{543, 61}, {655, 71}, {673, 400}, {583, 498}, {542, 490}}, "row of circles"},
    };
    return p;
}();
static const bool kSubmarineSonarPlan = PlanRegistry::add(SubmarineSonar::plan);
// The sonar is the pointer device's second clue beside the trireme's old pages: at rest each body's
// symbol stands at the hour of the ring where that body's pointer must point.
static const bool kSubmarineSonarClues = PuzzleRegistry::add({
    "the pointer device's hours on the sonar",
    "TriremeDevice",
    [] {
        std::string s;
        for (const SonarMark& m : sonarMarks()) s += (s.empty() ? "" : ", ") + m.body + " at " + std::to_string(m.hour);
        return s;
    },
    {{"SubmarineSonar", ClueOn::PictureMarksAt, "symbols", "", [] { return marksAt(SubmarineSonar::symbolMarks()); }}},
    [] {
        auto moved = pointerWindows();
        moved[0] = {25, 35};  // Mercury's pointer one hour on
        return holding<ClueOverride<std::array<ArmWindow, 6>>>(pointerWindowsTable(), moved);
    },
});

void SubmarineSonar::onLoadAssets() {
    setBackground("submarineSonar_bg");
    for (auto* disc : {&symbols_cir, &constels_cir}) {
        *disc = picture(disc == &symbols_cir ? "symbols" : "constels");
        (*disc)->pivotX = kDiscPivot.x;
        (*disc)->pivotY = kDiscPivot.y;
        (*disc)->x = kDiscCentre.x;
        (*disc)->y = kDiscCentre.y;
    }
    hit_sonar = CreateHit("hit_sonar");
    hit_moon = CreateHit("hit_moon");
    Spinning = !is("Spinning", "no");
    addBackButton();
    juggler().everyFrame([this](double) { OnFrameHandler(); });

    ambient().LoadCaveDrips(true, 999);
    delayedCall(kSonarAfter, [&a = ambient()] { a.LoadSonar(true, 999); });
    // From the console the drips play already and die away here; on a resume they start and stay.
    fadeOutBeds({"CaveDrips"});
}

void SubmarineSonar::OnFrameHandler() {
    if (!Spinning) return;
    turn(*symbols_cir, kSymbolsStep);
    turn(*constels_cir, kConstelsStep);
}

void SubmarineSonar::onTap(vel::Point p) {
    if (hits(hit_sonar, p)) {
        sfx().PlaySFX_ClickSciFiThree();
        Spinning = !Spinning;
        save("Spinning", Spinning ? "yes" : "no");
    } else if (hits(hit_moon, p)) {
        say(kMoonLine);
    }
}

VELLORIN_SCENE(SubmarineSonar);

}  // namespace vellorin
