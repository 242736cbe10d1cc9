#include "screens/ingamescreens/ravine/FreighterWheel.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kThrottleLine = "The ship's throttle. It seems to be missing a part.";
constexpr double kLeaveAfter = 2;

// The step of the helm sequence that belongs to a lever position.
const HelmStep& stepAt(int position) {
    for (const auto& s : helmSequence())
        if (s.leverPosition == position) return s;
    return helmSequence()[0];
}
std::string countKey(int position) {
    return "Pos_" + std::to_string(position) + "_Dir_" + (stepAt(position).toTheLeft ? "LEFT" : "RIGHT");
}
std::string validKey(int position) { return "Pos_" + std::to_string(position) + "_Valid"; }
}  // namespace

const MediaPlan FreighterWheel::plan = [] {
    MediaPlan p;
    p.name = "FreighterWheel";
    p.title = "The freighter's helm";
    p.files = roomFiles("FreighterWheel", "freighterWheel", {"freighterWheel_bg.jpg"});
    p.pictures = {{"freighterWheel_bg", {0, 0}, {800, 512}, "",
                   "the helm: the ship's wheel on the left, the throttle on the right"}};
    // The wheel's frames cover all its side of the scene and say on each half which way a tap there
    // turns it (the backdrop beneath carries no words of its own). The fitted lever names the
    // throttle; until it is in, the throttle's own words stand where the lever will cover them.
    p.hotspots = {
        answeringAtTimes({"hit_wheelLeft", "", {{0, 40}, {268, 20}, {268, 500}, {0, 480}}, "wheel: turn LEFT"}),
        answeringAtTimes({"hit_wheelRight", "", {{268, 20}, {468, 80}, {468, 440}, {268, 500}}, "wheel: turn RIGHT"}),
        [] {
            PlanHotspot throttle{"hit_puller", "", boxOutline(540, 90, 730, 400), "throttle, its lever missing"};
            for (int f = 0; f < kLeverFrames; ++f) throttle.inertUnder.push_back(clipFrameName("puller_", static_cast<std::size_t>(f)));
            return throttle;
        }(),
    };
    return p;
}();
static const bool kFreighterWheelPlan = PlanRegistry::add(FreighterWheel::plan);

// The clips' frames are the regions of the wheel's preload holder, which keeps them in the shared
// manager for the whole run: the room never loads or releases them.
void FreighterWheel::onLoadAssets() {
    setBackground("freighterWheel_bg");
    wheel = clip("swheel_", 12, false, false);
    wheel->setCurrentFrame(0);
    wheel->setWidth(478);
    wheel->setHeight(512);
    puller = clip("puller_", 12, false, false);
    puller->setCurrentFrame(0);
    puller->x = 468;
    puller->y = 36;
    puller->setWidth(290);
    puller->setHeight(280);
    puller->alpha = 0;
    stops = heldPicture("helm_stops");
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            stopCover[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] = heldPicture(helmStopCover(i, c != 1, c != 0), false);
    if (record()) restorePuzzle();
    showStops();

    hit_puller = CreateHit("hit_puller");
    hit_wheelLeft = CreateHit("hit_wheelLeft");
    hit_wheelRight = CreateHit("hit_wheelRight");
    addBackButton();
}

const MediaPlan* FreighterWheel::preloaded() const { return &FreightWheelEmbedded::kPlan; }

// The stops plate follows the attempt: with the lever fitted, a pointer at the stop it rests at, and
// a lamp at each stop where the wheel has been turned as the answer asks (all four once it is solved).
void FreighterWheel::showStops() {
    const bool fitted = puller->alpha > 0;
    for (int i = 0; i < 4; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const bool here = fitted && PullerPos == i && !Solved && !busy();
        const bool right = fitted && (Solved || (valid[s] && counts[s] == stepAt(i).turns));
        stopCover[s][0]->visible = here && !right;
        stopCover[s][1]->visible = right && !here;
        stopCover[s][2]->visible = here && right;
    }
}

void FreighterWheel::restorePuzzle() {
    Solved = is("Solved", "Yes");
    if (!is("Puller", "Attached")) return;
    puller->alpha = 1;
    const vel::Value pos = rec("PullerPos");
    if (pos.isNumber()) {
        PullerPos = static_cast<int>(pos.asNumber());
        const vel::Value frame = rec("PullerFrame");
        puller->setCurrentFrame(frame.isNumber() ? static_cast<int>(frame.asNumber()) : 0);
    }
    const vel::Value reverse = rec("PullerReverseDirection");
    PullerReverseDirection = reverse.isBool() && reverse.asBool();
    for (int i = 0; i < 4; ++i) {
        const vel::Value count = rec(countKey(i));
        if (count.isNumber()) counts[i] = static_cast<int>(count.asNumber());
        const vel::Value flag = rec(validKey(i));
        valid[i] = flag.isBool() && flag.asBool();
    }
}

void FreighterWheel::onTap(vel::Point p) {
    if (hits(hit_wheelLeft, p)) turnWheel(false);
    else if (hits(hit_wheelRight, p)) turnWheel(true);
    else if (hits(hit_puller, p)) {
        if (is("Solved", "Yes")) return;
        if (is("Puller", "Attached")) stepPuller();
        else AttachPuller();
    }
}

// One turn plays the whole clip once, one frame per displayed frame: forwards to the left, backwards
// to the right, ending at frame 0.
void FreighterWheel::turnWheel(bool toTheRight) {
    setBusy(true);
    WheelReverseDirection = toTheRight;
    sfx().PlaySFX_StoneDrag();
    wheel->setCurrentFrame(toTheRight ? wheel->numFrames() - 1 : 1);
    frameStep = juggler().everyFrame([this](double) { onWheelFrame(); });
}

void FreighterWheel::onWheelFrame() {
    const int frame = wheel->currentFrame();
    if (frame == 0) {
        setBusy(false);
        stopFrameStep();
        countTurn(!WheelReverseDirection);
        SaveWheelInfo();
        showStops();
        return;
    }
    const int last = wheel->numFrames() - 1;
    if (WheelReverseDirection) wheel->setCurrentFrame(frame - 1);
    else wheel->setCurrentFrame(frame == last ? 0 : frame + 1);
}

// A turn to the position's own side counts (a position whose answer is one turn takes any number of
// them as one); a turn to the other side spoils the position for the rest of the attempt.
void FreighterWheel::countTurn(bool toTheLeft) {
    const HelmStep& step = stepAt(PullerPos);
    int& count = counts[PullerPos];
    if (toTheLeft == step.toTheLeft) {
        count = step.turns == 1 ? 1 : count + 1;
    } else {
        count = 0;
        valid[PullerPos] = false;
    }
}

void FreighterWheel::AttachPuller() {
    if (!armed("item_Puller")) {
        say(kThrottleLine);
        return;
    }
    sfx().PlaySFX_Thump();
    sfx().PlaySFX_SuccessLow();
    inventory()->removeItemFromInventory("item_Puller", "item_Puller");
    puller->alpha = 1;
    puller->setCurrentFrame(0);
    PullerPos = 0;
    PullerReverseDirection = false;
    counts = {};
    valid = {true, true, true, true};
    auto keys = wheelInfo();
    keys.emplace_back("Puller", "Attached");
    save(keys);
    showStops();
}

// The first frame moves at the tap; the lever then travels on until it rests at a mark.
void FreighterWheel::stepPuller() {
    setBusy(true);
    showStops();  // on its way: it rests at no stop
    const int frame = puller->currentFrame();
    if (frame == kLeverLast) puller->setCurrentFrame(kLeverLast - 1);
    else if (frame == kLeverUpright) puller->setCurrentFrame(PullerReverseDirection ? frame - 1 : frame + 1);
    else puller->setCurrentFrame(1);
    frameStep = juggler().everyFrame([this](double) { AnimatePuller(); });
}

void FreighterWheel::AnimatePuller() {
    const int frame = puller->currentFrame();
    if (frame == kLeverUpright || frame == kLeverLast || frame == 0) {
        if (frame == kLeverLast) PullerReverseDirection = true;
        if (frame == 0) PullerReverseDirection = false;
        PullerPos = frame == 0 ? 0 : frame == kLeverLast ? 2 : PullerReverseDirection ? 3 : 1;
        setBusy(false);
        stopFrameStep();
        SavePullerInfo();
        if (frame == 0) Solve();
        showStops();
        return;
    }
    puller->setCurrentFrame(frame + (PullerReverseDirection ? -1 : 1));
}

// Judged at every return of the lever to position 0.
void FreighterWheel::Solve() {
    if (Solved) return;
    for (int i = 0; i < 4; ++i)
        if (!valid[i] || counts[i] != stepAt(i).turns) {
            resetAttempt();
            return;
        }
    Solved = true;
    setBusy(true);
    sfx().PlaySFX_SuccessLow();
    save("Solved", "Yes");
    delayedcall = delayedCall(kLeaveAfter, [this] {
        setBusy(false);
        FadeOut("FreighterUpper", true);
    });
}

void FreighterWheel::resetAttempt() {
    counts = {};
    valid = {true, true, true, true};
    SaveWheelInfo();
}

std::vector<std::pair<std::string, vel::Value>> FreighterWheel::wheelInfo() const {
    std::vector<std::pair<std::string, vel::Value>> keys;
    for (int i = 0; i < 4; ++i) {
        keys.emplace_back(countKey(i), counts[i]);
        keys.emplace_back(validKey(i), valid[i]);
    }
    return keys;
}

void FreighterWheel::SaveWheelInfo() { save(wheelInfo()); }

void FreighterWheel::SavePullerInfo() {
    save({{"PullerPos", PullerPos},
          {"PullerFrame", puller->currentFrame()},
          {"PullerReverseDirection", PullerReverseDirection}});
}

void FreighterWheel::stopFrameStep() {
    if (frameStep) juggler().remove(frameStep);
    frameStep = 0;
}

VELLORIN_SCENE(FreighterWheel);

}  // namespace vellorin
