/*
 * Runs the close-up where the two stones go into the statue's eyes. A tap reaches EyeHandler with
 * a side; it places a stone or speaks a line, then passes to Solve, which leaves for CoastMoai
 * once both eyes are filled. The state lives in the room's record under "left_eye" and
 * "right_eye", and loading redraws the stones from it. Which items fit, and the word for them,
 * come from the shared table in CoastShared.
 */
#include "screens/ingamescreens/coast/CoastMoaiEyes.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kTryOtherLine = "There is already a stone in that eye. I should try the other one.";
constexpr const char* kStoneThereLine = "A stone already sits snugly in this carved eye.";
constexpr const char* kNoSenseLine = "That makes no sense here.";
constexpr const char* kNoFitLine = "That doesn't fit.";
constexpr const char* kMissingPupilsLine = "The pupils of the statue's eyes seem to be missing.";
constexpr const char* kHolesLine = "Circular holes have been cut into the statue's eyes.";
constexpr const char* kNeedsPupilLine = "This eye still needs a pupil. Or an iris.";
constexpr const char* kOneEyeLine = "It looks odd with just one eye.";
constexpr const char* kSnugLine = "The red stone fits snugly into each eye.";
constexpr const char* kMysteryLine = "Statues like these are still a mystery to scholars. What are these ones doing here?";
constexpr double kBackToStatueAfter = 2;
}  // namespace

const MediaPlan CoastMoaiEyes::plan = [] {
    MediaPlan p;
    p.name = "CoastMoaiEyes";
    p.title = "The Moai's eyes";
    p.files = roomFiles("CoastMoaiEyes", "coastMoaiEyes",
                        {"coastMoaiEyes_bg.jpg", "CoastMoaiEyes_Sprite.png", "CoastMoaiEyes_Sprite.xml"});
    p.pictures = {
        {"coastMoaiEyes_bg", {0, 0}, {800, 512}, "", "two carved stone eyes with round sockets"},
        {"left_eye", {185, 217}, {110, 110}, "CoastMoaiEyes_Sprite", "red stone"},
        {"right_eye", {570, 160}, {66, 66}, "CoastMoaiEyes_Sprite", "red stone"},
    };
    p.hotspots = {
        {"hit_leftEye", "",
         {{99, 309}, {113, 213}, {258, 162}, {351, 210}, {361, 275}, {325, 341}, {190, 386}, {132, 371}},
         "left eye socket"},
        {"hit_rightEye", "",
         {{518, 145}, {564, 133}, {615, 143}, {648, 172}, {663, 221}, {643, 261}, {600, 267}, {555, 247}, {525, 215}},
         "right eye socket"},
    };
    // The clue's text is composed once, while the plan is being built; the puzzle entry below
    // composes it afresh each time its lambda is called.
    p.clues = {statueEyesClue()};
    return p;
}();
// Has to stand below the plan: objects at namespace scope in one file are initialised in the order
// they are defined, and this one reads the plan.
static const bool kCoastMoaiEyesPlan = PlanRegistry::add(CoastMoaiEyes::plan);
static const bool kCoastMoaiEyesClues = PuzzleRegistry::add({
    "the statue's eyes",
    "CoastMoaiEyes",
    [] {
        const EyeStones& s = statueEyeStones();
        return "a " + s.word + " in each eye (" + s.items[0] + ", " + s.items[1] + ")";
    },
    {{"CoastMoaiEyes", ClueOn::PaintedLines, "", "", [] { return statueEyesClue(); }}},
    [] { return holding<ClueOverride<EyeStones>>(statueEyeStonesTable(), EyeStones{{"item_Flint", "item_Marcasite"}, "flint"}); },
});

void CoastMoaiEyes::onLoadAssets() {
    setBackground("coastMoaiEyes_bg");
    left_eye = picture("left_eye", is("left_eye", "Attached"));
    right_eye = picture("right_eye", is("right_eye", "Attached"));
    hit_rightEye = CreateHit("hit_rightEye");
    hit_leftEye = CreateHit("hit_leftEye");
    addBackButton();
    ambient().LoadWaves_01(true, 999);
}

void CoastMoaiEyes::onTap(vel::Point p) {
    if (hits(hit_leftEye, p)) EyeHandler("left");
    else if (hits(hit_rightEye, p)) EyeHandler("right");
}

void CoastMoaiEyes::EyeHandler(const std::string& side) {
    const std::string key = side + "_eye";
    // A side other than "left" counts as the right eye, here and in stonePicture(), so callers
    // must pass exactly "left" or "right".
    const std::string otherKey = side == "left" ? "right_eye" : "left_eye";
    const bool hasRecord = record() != nullptr;
    // Both flags describe the eyes before this tap changes anything. Solve() asks the record
    // again, so it does see a stone set below.
    const bool thisSet = is(key, "Attached"), otherSet = is(otherKey, "Attached");
    const Inventory* inv = inventory();
    // Without an inventory the name stays empty and the tap is treated as a plain look. A name
    // that is not empty therefore proves there is an inventory, which the removal below relies on.
    const std::string armedItem = inv ? inv->armedItemName() : std::string();

    const auto& stones = statueEyeStones().items;
    // Either stone goes into either eye. The record keeps only "Attached", not which stone it was.
    if (!armedItem.empty() && (armedItem == stones[0] || armedItem == stones[1])) {
        sfx().PlaySFX_Thump();
        // A filled eye refuses the second stone, which stays in the inventory.
        if (thisSet) {
            say(kTryOtherLine);
        } else {
            inventory()->removeItemFromInventory(armedItem, armedItem);
            stonePicture(side).visible = true;
            save(key, "Attached");
        }
    } else if (!armedItem.empty()) {
        say(!hasRecord ? kNoFitLine : thisSet ? kStoneThereLine : kNoSenseLine);
    } else if (!hasRecord) {
        say(side == "left" ? kMissingPupilsLine : kHolesLine);
    } else if (!thisSet) {
        say(kNeedsPupilLine);
    } else if (!otherSet) {
        say(kOneEyeLine);
    } else {
        say(side == "left" ? kSnugLine : kMysteryLine);
    }
    // Called after every branch, even a plain look, so Solve() itself must test whether both eyes
    // are filled. With only the left stone set it returns at once.
    Solve();
}

// The test does not look at "Solved": once both stones are in, every tap on an eye plays the success
// again and returns to the statue (which opens its mouth only once).
void CoastMoaiEyes::Solve() {
    if (!is("left_eye", "Attached") || !is("right_eye", "Attached")) return;
    setBusy(true);
    sfx().PlaySFX_SuccessLow();
    // StatueView::read() takes this as eyesSolved. It is saved before the delay, so the record is
    // already there when CoastMoai is entered.
    save("Solved", "Yes");
    delayedCall(kBackToStatueAfter, [this] {
        // Busy must be cleared here, since it was set for the wait and nothing else in this class
        // clears it.
        setBusy(false);
        FadeOut("CoastMoai", true);
    });
}

VELLORIN_SCENE(CoastMoaiEyes);

}  // namespace vellorin
