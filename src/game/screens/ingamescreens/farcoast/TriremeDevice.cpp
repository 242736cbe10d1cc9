#include "screens/ingamescreens/farcoast/TriremeDevice.hpp"

#include <cmath>
#include <numbers>

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

using namespace trireme;

namespace {
constexpr const char* kHoleLine = "A circular hole near the centre of the device. Something round would sit in it.";
constexpr vel::Point kPivot{353, 257};
constexpr vel::Point kArmPivot{30, 0};  // in each arm's holder
constexpr float kArm3X = 350;           // arm 3's holder stands a little to the left
constexpr int kMoonStartFrame = 55;
constexpr int kMoonFrames = 60;
constexpr double kLidOpensAfter = 2, kWaterfallAfter = 0.7;
// A dial step turns arm 1 the most and arm 6 the least (tenths of a degree).
constexpr int kDialStep[kArms] = {10, 8, 6, 4, 2, 1};
constexpr int kArmStep = 10;

std::string armKey(int i) { return "arm_" + twoDigits(i + 1); }
std::string hitKey(int i) { return "hit_arm_" + twoDigits(i + 1); }
std::string posKey(int i) { return "arm_" + twoDigits(i + 1) + "_pos"; }

// The angle of a stage point about the pivot, in degrees: about 0 (or 360) straight left of the pivot,
// 90 above, 180 right and 270 below; it rises as a finger goes round clockwise.
double touchAngle(vel::Point p) { return std::atan2(p.y - kPivot.y, p.x - kPivot.x) * 180 / std::numbers::pi + 180; }

struct Pivoted {
    const char* key;
    vel::Point pivot;
};
constexpr Pivoted kGears[] = {{"gear_one", {96, 100}}, {"gear_two", {97, 99}}, {"gear_three", {56, 56}}, {"gear_four", {121, 120}}};
}  // namespace

const MediaPlan TriremeDevice::plan = [] {
    MediaPlan p;
    p.name = "TriremeDevice";
    p.title = "The pointer device";
    p.files = roomFiles("TriremeDevice", "triremeDevice",
                        {"triremeDevice_bg.jpg", "TriremeDevice_Moon_Sprite.png", "TriremeDevice_Moon_Sprite.xml"});
    p.pictures = {{"triremeDevice_bg", {0, 0}, {800, 512}, "",
                   "the geared device: six pointers on one pin, a hole beside it, a dial at the right edge"}};
    p.clips = {{"anima_", kMoonFrames, {40, 40}, "TriremeDevice_Moon_Sprite", "moon"}};
    p.hotspots = {
        {"hit_face", "closed", {{140, 0}, {560, 0}, {628, 90}, {628, 430}, {560, 512}, {140, 512}, {75, 430}, {75, 90}},
         "device face"},
        {"hit_face", "open", {{0, 0}, {70, 0}, {73, 256}, {70, 512}, {0, 512}}, "open lid"},
        {"hit_moon", "", {{392, 224}, {424, 224}, {440, 240}, {440, 267}, {424, 283}, {392, 283}, {376, 267}, {376, 240}},
         "hole"},
        {"hit_dial", "", {{700, 104}, {770, 104}, {796, 150}, {796, 335}, {770, 381}, {700, 381}, {675, 335}, {675, 150}},
         "dial"},
        {"hit_coin", "", {{150, 5}, {284, 5}, {335, 56}, {335, 193}, {284, 244}, {150, 244}, {99, 193}, {99, 56}}, "coin"},
    };
    // Each arm's strip starts 32 below the pin and runs to the arm's tip, in its holder's own points.
    const std::vector<std::vector<vel::Point>> arms = {
        {{12, 32}, {48, 32}, {55, 103}, {29, 123}, {6, 103}},  {{12, 32}, {48, 32}, {57, 139}, {29, 146}, {2, 137}},
        {{12, 32}, {55, 32}, {60, 169}, {32, 175}, {4, 169}},  {{12, 32}, {48, 32}, {57, 192}, {29, 198}, {4, 192}},
        {{12, 32}, {48, 32}, {57, 221}, {29, 223}, {4, 221}},  {{12, 32}, {48, 32}, {57, 246}, {28, 246}, {1, 242}},
    };
    for (int i = 0; i < kArms; ++i)
        p.hotspots.push_back({hitKey(i), "", arms[static_cast<std::size_t>(i)], "arm " + std::to_string(i + 1),
                              armKey(i) + "_sprite"});
    return p;
}();
static const bool kTriremeDevicePlan = PlanRegistry::add(TriremeDevice::plan);

namespace {
// Another night: the shortest pointer's window lies about the seventh hour.
struct OtherWindows {
    ClueOverride<std::array<ArmWindow, 6>> windows{pointerWindowsTable(), [] {
        auto w = pointerWindows();
        w[0] = {25, 35};
        return w;
    }()};
};
}  // namespace

// The old book on the deck gives each pointer's wanderer and the hour it stood at (the submarine's
// sonar shows the same hours).
static const bool kPointerDeviceClues = PuzzleRegistry::add({
    "the pointer device",
    "TriremeDevice",
    [] {
        std::string s;
        for (int arm = 0; arm < kArms; ++arm)
            s += (s.empty() ? "" : ", ") + armPlanets()[static_cast<std::size_t>(arm)] + " at " + std::to_string(windowHour(arm));
        return s;
    },
    {{"TriremeDeck", ClueOn::PictureText, "page_01", "", [] { return deckBookPages()[1]; }}},
    [] { return holding<OtherWindows>(); },
});

const MediaPlan* TriremeDevice::preloaded() const { return &TriremeDeviceEmbedded::kPlan; }

void TriremeDevice::onLoadAssets() {
    setBackground("triremeDevice_bg");
    coin = heldPicture("trireme_device_coin");
    gear_one = heldPicture("gear_one");
    gear_two = heldPicture("gear_two");
    gear_three = heldPicture("gear_three");
    gear_four = heldPicture("gear_four");
    disc = heldPicture("trireme_device_disc");
    cross = heldPicture("cross");
    const std::shared_ptr<vel::Image>* gears[] = {&gear_one, &gear_two, &gear_three, &gear_four};
    for (int i = 0; i < 4; ++i) {
        (*gears[i])->pivotX = kGears[i].pivot.x;
        (*gears[i])->pivotY = kGears[i].pivot.y;
    }
    disc->pivotX = 215;
    disc->pivotY = 189;
    cross->pivotX = cross->pivotY = 215;
    lid = heldPicture("trireme_device_lid");
    moon_mc = clip("anima_", 12, false, false);
    moon_mc->x = 391;
    moon_mc->y = 234;
    moon_mc->setCurrentFrame(kMoonStartFrame);
    for (int i = kArms - 1; i >= 0; --i) {
        auto holder = vel::make<vel::Container>();
        holder->name = armKey(i) + "_sprite";
        holder->x = i == 2 ? kArm3X : kPivot.x;
        holder->y = kPivot.y;
        holder->pivotX = kArmPivot.x;
        holder->pivotY = kArmPivot.y;
        holder->touchable = false;
        arms[static_cast<std::size_t>(i)] = image(armKey(i));
        holder->addChild(arms[static_cast<std::size_t>(i)]);
        addChild(holder);
        armSprites[static_cast<std::size_t>(i)] = holder;
    }
    cap = heldPicture("trireme_device_cap");
    for (int i = 0; i < kArms; ++i) {
        auto& n = numbers[static_cast<std::size_t>(i)];
        n = heldPicture(armKey(i) + "_number");
        n->pivotX = n->localBounds().w / 2;
        n->pivotY = n->localBounds().h / 2;
    }
    lid_open = heldPicture("trireme_device_lid_open", false);

    // The parts, the arms' angles, the lid and the coin, as the record left them.
    BallAttached = is("Ball", "Attached");
    MarsAttached = is("Mars", "Attached");
    SunAttached = is("Sun", "Attached");
    Solved = is("Solved", "Yes");
    LidOpen = Solved && is("Lid", "Open");
    angles = startingAngles();
    if (present("arm_06_pos"))
        for (int i = 0; i < kArms; ++i)
            if (const vel::Value v = rec(posKey(i)); v.isNumber()) angles[static_cast<std::size_t>(i)] = tenthsOf(v.asNumber());
    for (int i = 0; i < kArms; ++i) setAngle(i, angles[static_cast<std::size_t>(i)]);
    showWorks(!LidOpen);
    coin->visible = !is("Coin", "PickedUp");

    addBackButton();
    CreateMoonHit();
    CreateFaceHit(LidOpen);
    CreateArmHits();
    CreateDialHit();
    if (LidOpen) CreateCoinHit();

    Ambient& a = ambient();
    if (a.currentAmbient == "Waterfall") a.LoadWaterfall(true, 999);
    else delayedCall(kWaterfallAfter, [&a] { a.LoadWaterfall(true, 999); });
    a.LoadShipCreaks(true, 999);
    a.currentAmbient = "Waterfall";
    a.soundManager.tweenVolume("Waterfall", music().globalVol / 2, 1);
}

// With the lid shut the works show (arms 3 and 4 and the moon only once attached); with it open only
// the open lid. The gears always show.
void TriremeDevice::showWorks(bool shown) {
    lid_open->visible = !shown;
    for (auto* o : {disc.get(), cross.get(), lid.get(), cap.get()}) o->visible = shown;
    moon_mc->visible = shown && BallAttached;
    for (int i = 0; i < kArms; ++i) arms[static_cast<std::size_t>(i)]->visible = shown;
    arms[2]->visible = shown && SunAttached;
    arms[3]->visible = shown && MarsAttached;
    showNumbers();
}

void TriremeDevice::showNumbers() {
    for (std::size_t i = 0; i < arms.size(); ++i) numbers[i]->visible = arms[i]->visible;
}

// An arm's number plate rides on the arm short of its tip, upright.
void TriremeDevice::setAngle(int arm, int tenths) {
    const auto i = static_cast<std::size_t>(arm);
    angles[i] = normalised(tenths);
    armSprites[i]->rotation = static_cast<float>(radians(angles[i]));
    if (!numbers[i]) return;
    const float along = TriremeDeviceEmbedded::kPlan.picture(armKey(arm))->size.y - 40, turn = armSprites[i]->rotation;
    numbers[i]->x = armSprites[i]->x - along * std::sin(turn);
    numbers[i]->y = armSprites[i]->y + along * std::cos(turn);
}

// --- touches: the device acts as a touch begins, moves and ends

void TriremeDevice::TouchHandler(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty() || busy()) return;
    const vel::Touch& t = touches.front();
    switch (t.phase) {
        case vel::TouchPhase::Began: began(t); break;
        case vel::TouchPhase::Moved: moved(t); break;
        case vel::TouchPhase::Ended: ended(); break;
    }
}

// What a touch beginning takes is decided once, by touchedAt; here is what each does.
void TriremeDevice::began(const vel::Touch& t) {
    if (isBackTouch(t)) {
        onBack();
        return;
    }
    const vel::Point p = t.global;
    const vel::Polygon* h = touchedAt(p);
    if (h == nothingHere()) return;
    if (h == hit_dial.get()) {
        MousePrevAngle = p.y;
        DialActive = true;
        return;
    }
    if (Solved) {
        if (h == hit_face.get()) LidHandler();
        else if (h == hit_coin.get()) CoinHandler();
        return;
    }
    if (h == hit_face.get()) {
        if (armed("item_Ball")) return BallHandler();
        if (armed("item_ArmMars")) return MarsHandler();
        if (armed("item_ArmSun")) return SunHandler();
        return;  // the face off its arms and its hole
    }
    if (h == hit_moon.get()) return say(kHoleLine);
    for (int i = 0; i < kArms; ++i)
        if (h == hit_arms[static_cast<std::size_t>(i)].get()) {
            MousePrevAngle = touchAngle(p);
            HandFlag = i;
            return;
        }
}

// The hotspot a touch beginning at `p` takes: the face first (an armed part is
// set into it; an arm or the empty hole on it), the dial beside it; once solved the face opens and
// shuts the lid and the coin lies under it. A touch on the face off the arms and the empty hole takes
// the face (it does nothing there); where the touch takes nothing at all (off the solved device's
// face, its dial and its coin: where its hidden arms lie), it says so.
const vel::Polygon* TriremeDevice::touchedAt(vel::Point p) const {
    auto in = [&](const std::shared_ptr<vel::Polygon>& h) { return h && h->containsGlobal(p); };
    if (!Solved) {
        if (in(hit_face)) {
            if (armed("item_Ball") || armed("item_ArmMars") || armed("item_ArmSun")) return hit_face.get();
            for (const auto& arm : hit_arms)
                if (in(arm)) return arm.get();
            if (!BallAttached && in(hit_moon)) return hit_moon.get();
            return hit_face.get();
        }
        return in(hit_dial) ? hit_dial.get() : nothingHere();
    }
    if (in(hit_face)) return hit_face.get();
    if (in(hit_dial)) return hit_dial.get();
    if (LidOpen && in(hit_coin)) return hit_coin.get();
    return nothingHere();
}

void TriremeDevice::moved(const vel::Touch& t) {
    if (!Solved && HandFlag >= 0) ArmHandler(t.global);
    else if (DialActive) DialHandler(t.global);
}

void TriremeDevice::ended() {
    WindUpPlaying = false;
    DialActive = false;
    MousePrevAngle = MouseCurrentAngle = 180;
    sfx().soundManager.stopSound("WindUp");
    if (!Solved) {
        HandFlag = -1;
        Solve();
    }
    saveAngles();
}

void TriremeDevice::saveAngles() {
    save({{"arm_01_pos", radians(angles[0])}, {"arm_02_pos", radians(angles[1])}, {"arm_03_pos", radians(angles[2])},
          {"arm_04_pos", radians(angles[3])}, {"arm_05_pos", radians(angles[4])}, {"arm_06_pos", radians(angles[5])}});
}

// One degree per move, whatever the distance; a move that leaves the touch angle as it was turns nothing.
void TriremeDevice::ArmHandler(vel::Point p) {
    if (!WindUpPlaying) {
        WindUpPlaying = true;
        sfx().PlaySFX_WindUp();
    }
    MouseCurrentAngle = touchAngle(p);
    const int sign = MousePrevAngle < MouseCurrentAngle ? 1 : MousePrevAngle > MouseCurrentAngle ? -1 : 0;
    if (sign != 0) {
        setAngle(HandFlag, angles[static_cast<std::size_t>(HandFlag)] + sign * kArmStep);
        turnWorks(sign, 0.25, 0.5);
    }
    MousePrevAngle = MouseCurrentAngle;
}

// A finger moving down the dial turns everything clockwise, up counter-clockwise; the hidden arms too.
void TriremeDevice::DialHandler(vel::Point p) {
    if (!WindUpPlaying) {
        WindUpPlaying = true;
        sfx().PlaySFX_WindUp();
    }
    MouseCurrentAngle = p.y;
    const int sign = MousePrevAngle < MouseCurrentAngle ? 1 : MousePrevAngle > MouseCurrentAngle ? -1 : 0;
    if (sign != 0) {
        for (int i = 0; i < kArms; ++i) setAngle(i, angles[static_cast<std::size_t>(i)] + sign * kDialStep[i]);
        turnWorks(sign, 0.5, 1);
    }
    MousePrevAngle = MouseCurrentAngle;
}

// Clockwise steps the moon back a frame, counter-clockwise on one; both wrap.
void TriremeDevice::turnWorks(int sign, double gearStep, double crossStep) {
    gearDegrees = std::remainder(gearDegrees + sign * gearStep, 360.0);
    discDegrees = std::remainder(discDegrees + sign * gearStep, 360.0);
    crossDegrees = std::remainder(crossDegrees + sign * crossStep, 360.0);
    const auto rad = [](double d) { return static_cast<float>(d * std::numbers::pi / 180); };
    for (auto* g : {gear_one.get(), gear_two.get(), gear_three.get(), gear_four.get()}) g->rotation = rad(gearDegrees);
    disc->rotation = rad(discDegrees);
    cross->rotation = rad(crossDegrees);
    const int last = moon_mc->numFrames() - 1, f = moon_mc->currentFrame();
    if (sign < 0) moon_mc->setCurrentFrame(f == last ? 0 : f + 1);
    else moon_mc->setCurrentFrame(f == 0 ? last : f - 1);
}

// --- the parts

void TriremeDevice::BallHandler() {
    moon_mc->visible = true;
    BallAttached = true;
    sfx().PlaySFX_Thump();
    save("Ball", "Attached");
    inventory()->removeItemFromInventory("item_Ball", "item_Ball");
}

void TriremeDevice::MarsHandler() {
    arms[3]->visible = true;
    showNumbers();
    MarsAttached = true;
    sfx().PlaySFX_GearsThree();
    save("Mars", "Attached");
    inventory()->removeItemFromInventory("item_ArmMars", "item_ArmMars");
}

void TriremeDevice::SunHandler() {
    arms[2]->visible = true;
    showNumbers();
    SunAttached = true;
    sfx().PlaySFX_GearsThree();
    save("Sun", "Attached");
    inventory()->removeItemFromInventory("item_ArmSun", "item_ArmSun");
}

void TriremeDevice::Solve() {
    if (!BallAttached || !MarsAttached || !SunAttached || !allInWindows(angles)) return;
    setBusy(true);
    Solved = true;
    sfx().PlaySFX_SuccessLow();
    save("Solved", "Yes");
    delayedCall(kLidOpensAfter, [this] {
        sfx().PlaySFX_DrawerOpen();
        sfx().PlaySFX_ClockChime();
        LidHandler();
        setBusy(false);
    });
}

void TriremeDevice::LidHandler() {
    if (!LidOpen) {
        sfx().PlaySFX_DrawerOpen();
        LidOpen = true;
        showWorks(false);
        CreateFaceHit(true);
        CreateCoinHit();
        save("Lid", "Open");
    } else {
        sfx().PlaySFX_DrawerClose();
        LidOpen = false;
        showWorks(true);
        clearHit(hit_coin);
        CreateFaceHit(false);
        save("Lid", "Closed");
    }
}

void TriremeDevice::CoinHandler() {
    if (is("Coin", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    pickUp(coin.get(), "Coin", "item_CoinTurtle", "inven_coinTurtle_sm");
}

// --- hotspots

// Shut, the face lies under a faint blue veil, above everything else.
void TriremeDevice::CreateFaceHit(bool lidOpen) {
    layCover(hit_face, "hit_face", lidOpen, nullptr, {}, "open", "closed");
    if (hit_face && !lidOpen) {
        hit_face->color = 0x0000FF;
        hit_face->alpha = 0.1f;
    }
}

void TriremeDevice::CreateMoonHit() { hit_moon = CreateHit("hit_moon"); }
void TriremeDevice::CreateDialHit() { hit_dial = CreateHit("hit_dial"); }

void TriremeDevice::CreateCoinHit() {
    clearHit(hit_coin);
    hit_coin = CreateHit("hit_coin");
}

void TriremeDevice::CreateArmHits() {
    for (int i = 0; i < kArms; ++i)
        hit_arms[static_cast<std::size_t>(i)] = CreateHitIn(*armSprites[static_cast<std::size_t>(i)], hitKey(i));
}

VELLORIN_SCENE(TriremeDevice);

}  // namespace vellorin
