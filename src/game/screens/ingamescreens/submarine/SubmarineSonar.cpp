#include "screens/ingamescreens/submarine/SubmarineSonar.hpp"

#include <cmath>
#include <numbers>

#include "Game.hpp"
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

// Turns on by `step`, kept within one turn.
void turn(vel::DisplayObject& disc, float step) {
    disc.rotation = std::remainder(disc.rotation + step, 2 * std::numbers::pi_v<float>);
}
}  // namespace

const MediaPlan SubmarineSonar::plan = [] {
    MediaPlan p;
    p.name = "SubmarineSonar";
    p.title = "The submarine's sonar screen";
    p.files = roomFiles("SubmarineSonar", "submarineSonar",
                        {"submarineSonar_bg.jpg", "SubmarineSonar_Sprite.png", "SubmarineSonar_Sprite.xml"});
    const std::string chart = sonarChart();
    p.pictures = {
        {"submarineSonar_bg", {0, 0}, {800, 512}, "", "a round sonar screen; to its right a column of circles"},
        // The art of each disc spells where its marks stand when it rests as it does on entry.
        {"symbols", {kDiscCentre.x - kDiscPivot.x, 0}, {510, 510}, "SubmarineSonar_Sprite", "disc of symbols",
         "SYMBOLS, at rest (12 at the top):\n" + chart},
        {"constels", {kDiscCentre.x - kDiscPivot.x, 0}, {510, 510}, "SubmarineSonar_Sprite", "disc of constellations",
         "CONSTELLATIONS over the symbols, at rest, read like a clock face with 12 at the top:\n" + chart},
    };
    p.hotspots = {
        {"hit_sonar", "", {{0, 247}, {56, 68}, {225, 0}, {398, 0}, {538, 141}, {538, 385}, {389, 512}, {108, 512}},
         "sonar screen"},
        {"hit_moon", "", {{543, 61}, {655, 71}, {673, 400}, {583, 498}, {542, 490}}, "row of circles"},
    };
    return p;
}();
static const bool kSubmarineSonarPlan = PlanRegistry::add(SubmarineSonar::plan);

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
