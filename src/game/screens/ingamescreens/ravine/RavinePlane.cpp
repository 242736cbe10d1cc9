#include "screens/ingamescreens/ravine/RavinePlane.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kPropellerOneLine = "One of the plane's propeller blades.";
constexpr const char* kPropellerTwoLine = "The propeller is badly rusted.";
constexpr const char* kCapLine = "The front cap of a single-engine plane.";
constexpr const char* kRavinePlanePlantLine = "Tiny aphids crawl over the plant's leaves.";
constexpr const char* kRustLine = "The engine has weathered into a solid mass of rust and dirt.";
constexpr double kRavinePlaneCrowsAfter = 0.7;
}  // namespace

// The hose is tested last, so where it lies under the nose cap the cap's line wins.
const MediaPlan RavinePlane::plan = [] {
    MediaPlan p;
    p.name = "RavinePlane";
    p.title = "The plane wreck";
    p.files = roomFiles("RavinePlane", "ravinePlane",
                        {"ravinePlane_bg.jpg", "RavinePlane_Sprite.atf", "RavinePlane_Sprite.xml"});
    const std::string s = "RavinePlane_Sprite";
    p.pictures = {
        {"ravinePlane_bg", {0, 0}, {800, 512}, "", "a crashed propeller plane, its engine behind the nose cap"},
        {"right_off", {400, 395}, {190, 90}, s, "right panel, on the ground"},
        {"right_on", {450, 200}, {170, 170}, s, "right engine panel"},
        // The nose cap, tested first, takes the top of the hose: its words stand where a tap reaches it.
        // The engine behind it still answers once the hose is taken: the backdrop names it there.
        wordsNaming(partOfThing({"hose", {240, 180}, {200, 165}, s, "dirty rubber hose"}), {"hit_hose"}),
        {"left_off", {60, 400}, {200, 48}, s, "left panel, on the ground"},
        {"left_on", {220, 200}, {230, 170}, s, "left engine panel"},
    };
    p.hotspots = {
        {"hit_left", "on", boxOutline(220, 200, 445, 370), "left panel"},
        {"hit_left", "off", boxOutline(60, 400, 260, 490), "left panel, off"},
        {"hit_right", "on", boxOutline(450, 200, 620, 370), "right panel"},
        {"hit_right", "off", boxOutline(400, 395, 590, 485), "right panel, off"},
        {"hit_propellerOne", "", {{120, 20}, {330, 40}, {300, 110}, {110, 90}}, "propeller blade"},
        {"hit_propellerTwo", "", {{640, 150}, {760, 200}, {740, 300}, {630, 260}}, "propeller blade"},
        {"hit_cap", "", {{345, 110}, {455, 110}, {462, 195}, {338, 195}}, "nose cap"},
        {"hit_plant", "", boxOutline(0, 140, 55, 400), "plant"},
        wayOut({"hit_dirt", "", {{650, 80}, {790, 80}, {790, 140}, {650, 140}}, "the way back to"}, "JungleRavine"),
        // Behind the panel, which hides it until the panel comes off: named there, under the panel.
        {"hit_hose", "", boxOutline(240, 180, 440, 345), "engine, rusted solid", "", {"left_on"}},
    };
    return p;
}();
// Initialisers in one source file run from top to bottom, so this must stay below the plan it
// registers.
static const bool kRavinePlanePlan = PlanRegistry::add(RavinePlane::plan);

void RavinePlane::onLoadAssets() {
    setBackground("ravinePlane_bg");
    const PlaneView plane = PlaneView::read(game().SavedGame);
    right_off = picture("right_off");
    right_on = picture("right_on");
    hose = picture("hose");
    left_off = picture("left_off");
    left_on = picture("left_on");
    unsmoothed({right_off.get(), right_on.get(), hose.get(), left_off.get(), left_on.get()});
    hit_dirt = CreateHit("hit_dirt");
    hit_cap = CreateHit("hit_cap");
    hit_plant = CreateHit("hit_plant");
    hit_propellerOne = CreateHit("hit_propellerOne");
    hit_propellerTwo = CreateHit("hit_propellerTwo");
    // These come after the pictures because both methods set `visible` on them. No CreateHit is
    // called above for hit_left, hit_right or hit_hose; they are handed to layCover inside these
    // two calls instead.
    showRight(plane.rightOff);
    showLeft(plane.leftOff);
    addBackButton();

    ambient().LoadBirdsOne(true, 999);
    // The callback captures the ambient object and not the room, so it uses no member of the room
    // when it runs. The bed's name is set together with its sound, not before the delay is over.
    delayedCall(kRavinePlaneCrowsAfter, [&a = ambient()] {
        a.LoadCrows(true, 999);
        a.currentAmbient = "Crows";
    });
}

void RavinePlane::onTap(vel::Point p) {
    // The panels go first, so a fitted left panel takes the taps on the hose area it covers. The
    // LeftOpen test at the end is still needed: the hose box starts at y 180 and the panel's at
    // 200, so a tap at (300, 190) misses the panel but would reach the hidden hose.
    if (hits(hit_left, p)) LeftHandler();
    else if (hits(hit_right, p)) RightHandler();
    else if (hits(hit_propellerOne, p)) say(kPropellerOneLine);
    else if (hits(hit_propellerTwo, p)) say(kPropellerTwoLine);
    else if (hits(hit_cap, p)) say(kCapLine);
    else if (hits(hit_plant, p)) say(kRavinePlanePlantLine);
    else if (hits(hit_dirt, p)) FadeOut("JungleRavine", true);
    else if (LeftOpen && hits(hit_hose, p)) HoseHandler();
}

// `off` is the state being entered, not the present one. With the panel fitted, LeftOpen is false,
// so `off` is true: the opening sound plays, the panel moves to the ground and "Open" is saved.
void RavinePlane::LeftHandler() {
    const bool off = !LeftOpen;
    if (off) sfx().PlaySFX_MetalBoxOpen();
    else sfx().PlaySFX_MetalBoxClose();
    showLeft(off);
    save("Left", off ? "Open" : "Closed");
}

void RavinePlane::RightHandler() {
    const bool off = !RightOpen;
    if (off) sfx().PlaySFX_MetalBoxOpen();
    else sfx().PlaySFX_MetalBoxClose();
    showRight(off);
    save("Right", off ? "Open" : "Closed");
}

// The hose shows, and can be reached, only behind the panel taken off.
void RavinePlane::showLeft(bool off) {
    LeftOpen = off;
    left_on->visible = !off;
    left_off->visible = off;
    // The record is asked again at every swap, so taking the panel off once more does not bring
    // back a hose already picked up.
    hose->visible = off && !is("Hose", "PickedUp");
    layCover(hit_left, "hit_left", off, &hit_hose, "hit_hose", "off", "on");
}

void RavinePlane::showRight(bool off) {
    RightOpen = off;
    right_on->visible = !off;
    right_off->visible = off;
    // Nothing lies behind this panel, hence the null pointer and empty name where showLeft passes
    // the hose.
    layCover(hit_right, "hit_right", off, nullptr, {}, "off", "on");
}

void RavinePlane::HoseHandler() {
    // With the hose gone, a tap on the same spot speaks of the engine and leaves before the
    // pickup, so no second hose is given.
    if (is("Hose", "PickedUp")) {
        say(kRustLine);
        return;
    }
    sfx().PlaySFX_Thump();
    pickUp(hose.get(), "Hose", "item_Hose", "inven_hose_sm");
}

VELLORIN_SCENE(RavinePlane);

}  // namespace vellorin
