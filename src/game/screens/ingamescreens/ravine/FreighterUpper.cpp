/*
 * Shows the freighter's bridge as the saved records of the wheel and the safe leave it, and leads
 * on to both close-ups and down to the cabin. The first entry after the wheel is solved plays the
 * safe's opening: onLoadAssets records it and holds the room busy, and OpenSafe shows it two
 * seconds later. Later entries take door and cylinder straight from the safe's record.
 */
#include "screens/ingamescreens/ravine/FreighterUpper.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kWindowLine = "A broken window. Its glass lies scattered over the floor.";
constexpr double kSafeOpensAfter = 2;
// Shared by the three lever pictures, so one image can change its picture without being moved.
constexpr vel::Point kLeverPos{352, 168}, kLeverSize{96, 110};
}  // namespace

const MediaPlan FreighterUpper::plan = [] {
    MediaPlan p;
    p.name = "FreighterUpper";
    p.title = "The freighter's upper level";
    p.names = {"freighter's bridge", "freighter's upper level"};
    p.files = roomFiles("FreighterUpper", "freighterUpper",
                        {"freighterUpper_bg.jpg", "FreighterUpper_Sprite.png", "FreighterUpper_Sprite.xml"});
    const std::string s = "FreighterUpper_Sprite";
    p.pictures = {
        {"freighterUpper_bg", {0, 0}, {800, 512}, "",
         "the bridge: wheel and throttle (no lever), a shut wall safe, a broken window, the way down"},
        {"FreighterWheel_pull_rev", kLeverPos, kLeverSize, s, "lever at 0, pointing right"},
        {"FreighterWheel_pull_mid", kLeverPos, kLeverSize, s, "lever upright (1 or 3)"},
        {"FreighterWheel_pull_fwd", kLeverPos, kLeverSize, s, "lever at 2, pointing left"},
        {"safe_door", {586, 170}, {190, 190}, s, "the safe standing open"},
        {"safe_pirateTube", {640, 222}, {70, 90}, s, "a cylinder in the safe"},
        // The glass lies low, under the open inventory bar; its place answers after it is taken: the
        // place's words stand above it, and the glass names itself while it lies there.
        wordsNaming(partOfThing({"glass", {56, 410}, {160, 28}, s, "broken glass"}), {"hit_glass"}),
    };
    p.hotspots = {
        wayOut({"hit_safe", "", boxOutline(590, 170, 770, 360)}, "FreighterSafe"),
        wayOut({"hit_wheel", "", {{230, 150}, {470, 120}, {520, 250}, {470, 390}, {260, 390}, {220, 300}}},
                "FreighterWheel"),
        wordsBeside({"hit_glass", "", boxOutline(40, 400, 230, 480), "the glass's place"}, {60, 336, 150, 40}),
        wayOut({"hit_lower", "", {{270, 398}, {560, 398}, {580, 512}, {250, 512}}, "way down to"}, "FreighterInterior"),
        {"hit_window", "", {{40, 90}, {200, 70}, {210, 300}, {50, 320}}, "broken window"},
    };
    return p;
}();
// Has to stay below the plan: statics in one file are initialised from top to bottom, so the plan
// is complete when it is handed over.
static const bool kFreighterUpperPlan = PlanRegistry::add(FreighterUpper::plan);

void FreighterUpper::onLoadAssets() {
    setBackground("freighterUpper_bg");
    // Lever, door and cylinder start hidden; without a wheel record they stay so.
    puller = picture("FreighterWheel_pull_rev", false);
    safe_door = picture("safe_door", false);
    safe_pirateTube = picture("safe_pirateTube", false);
    glass = picture("glass", !is("Glass", "PickedUp"));

    if (game().SavedGame.record("FreighterWheel")) {
        const WheelView wheel = WheelView::read(game().SavedGame);
        if (wheel.leverFitted) {
            showPicture(*puller, leverPicture(wheel.leverPosition));
            puller->visible = true;
        }
        if (wheel.solved) {
            const SafeView safe = SafeView::read(game().SavedGame);
            if (safe.popped) {
                safe_door->visible = safe.doorOpen;
                // The cylinder shows only behind an open door: a shut door hides it even while it
                // is untaken, and an open door with the tube taken shows an empty safe.
                safe_pirateTube->visible = safe.doorOpen && !safe.tubeTaken;
            } else {
                setBusy(true);
                // Saved before the delay, not after it, so the opening is on record even if
                // OpenSafe never runs. It goes into the safe's own record, which the close-up
                // shares.
                saveInto("FreighterSafe", {{"Door", "open"}, {"SafePopped", "Yes"}});
                delayedCall(kSafeOpensAfter, [this] { OpenSafe(); });
            }
        }
    }

    hit_safe = CreateHit("hit_safe");
    hit_wheel = CreateHit("hit_wheel");
    hit_glass = CreateHit("hit_glass");
    hit_lower = CreateHit("hit_lower");
    hit_window = CreateHit("hit_window");
    addBackButton();
}

// Shows the cylinder without asking whether it was taken: the safe was locked until this moment.
// It must also end the busy state set in onLoadAssets, as nothing else here does.
void FreighterUpper::OpenSafe() {
    sfx().PlaySFX_FridgeOpen();
    safe_door->visible = true;
    safe_pirateTube->visible = true;
    setBusy(false);
    // A song already playing is left alone.
    if (!music().currentSong) music().LoadMoonBeams(true, 2);
}

// The five outlines in the plan don't overlap, so the order of these tests decides nothing.
void FreighterUpper::onTap(vel::Point p) {
    if (hits(hit_safe, p)) FadeOut("FreighterSafe", true);
    else if (hits(hit_wheel, p)) FadeOut("FreighterWheel", true);
    else if (hits(hit_glass, p)) pickUp(glass.get(), "Glass", "item_Glass", "inven_glass_sm");
    else if (hits(hit_lower, p)) onBack();
    else if (hits(hit_window, p)) say(kWindowLine);
}

// Down the ladder to the cabin, by the arrow or by the way down.
std::string FreighterUpper::parentRoom() const { return "FreighterInterior"; }

void FreighterUpper::onBack() {
    sfx().PlaySFX_Ladder();
    FadeOut(parentRoom(), true);
}

VELLORIN_SCENE(FreighterUpper);

}  // namespace vellorin
