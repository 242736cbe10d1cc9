#include "screens/ingamescreens/spacecraft/SpaceShipDoorPuzzle.hpp"

#include <cmath>

#include "Game.hpp"
#include "engine/core/Log.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/spacecraft/RavineRockFace.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kWheelLines[] = {"No idea what this is.", "A control panel of the craft.",
                                       "A metal I've never seen before.", "A control panel of the craft.",
                                       "A metal I've never seen before."};
constexpr const char* kPanelLine = "A panel showing the projection of a long hand.";
constexpr const char* kHandLines[] = {"A force pulls the bones towards the panel.", "The hand can't be taken off.",
                                      "It's best left where it is."};
constexpr double kHaloIn = 2.2, kWheelIn = 1, kSpaceShipDoorPuzzleSongAfter = 0.5, kBackAfter = 2;
constexpr float kWheelRadius = 402, kLetterRadius = 360, kRimWidth = 100;

// Where on the wheel's picture the letter of a window sits: it faces the mark, at the wheel's left,
// when the wheel is turned to the middle of that window.
vel::Point letterAt(double turnedDegrees) {
    const double a = (180.0 - turnedDegrees) * 3.14159265358979323846 / 180.0;
    return {kWheelPivot.x + kLetterRadius * static_cast<float>(std::cos(a)),
            kWheelPivot.y + kLetterRadius * static_cast<float>(std::sin(a))};
}

// The strangers' alphabet round the wheel: the five letters of the glyphs where their windows bring
// them to the mark, and others between them.
std::vector<PlanMark> wheelLetters() {
    std::vector<PlanMark> marks;
    for (const auto& g : craftDoorGlyphs())
        marks.push_back({g.letter, letterAt((g.windowFrom + g.windowTo) / 2), 30, 0xFFF4B0});
    // At the mark at these turns, at least 20 degrees from any window.
    const std::pair<const char*, double> others[] = {{"lo", 180}, {"na", 150}, {"vu", 75},  {"ze", 30},
                                                     {"pi", 0},   {"qe", -30}, {"du", -90}, {"ha", -150}};
    for (const auto& [letter, turned] : others) marks.push_back({letter, letterAt(turned), 30, 0xB0C8FF});
    return marks;
}

// A wheel's visible rim: between its own left edge and the next wheel's, across the panel's height.
std::vector<vel::Point> rimOutline(const DoorWheel& w) {
    std::vector<vel::Point> left, right;
    for (int i = 0; i <= 10; ++i) {
        const float dy = -230 + 46.0f * static_cast<float>(i);
        const float dx = std::sqrt(kWheelRadius * kWheelRadius - dy * dy);
        left.push_back({w.centre.x - dx, w.centre.y + dy});
        right.push_back({w.centre.x + kRimWidth - dx, w.centre.y + dy});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<PlanMark> markPointers() {
    std::vector<PlanMark> m;
    for (const auto& w : doorWheels()) m.push_back({"▶", {w.centre.x - kWheelRadius + 12, w.centre.y}, 20, 0xFF3030});
    return m;
}
}  // namespace

const MediaPlan SpaceShipDoorPuzzle::plan = [] {
    MediaPlan p;
    p.name = "SpaceShipDoorPuzzle";
    p.title = "The hatch's panel";
    p.files = roomFiles("SpaceShipDoorPuzzle", "spaceShipDoorPuzzle",
                        {"deep_bg.jpg", "SpaceShipDoorPuzzle_Sprite.png", "SpaceShipDoorPuzzle_Sprite.xml",
                         "SpaceShipDoorPuzzle_Sprite_02.atf", "SpaceShipDoorPuzzle_Sprite_02.xml"});
    // Each wheel shows only its rim at the left, beyond the next wheel: its divisions and a bold mark
    // there, between the letters, show every turn. A wheel is a whole disc, so that the next one hides
    // all of it but that rim: no letter of a wheel shows through another.
    PlanPicture wheels = turning({"wheels", {0, 0}, {804, 804}, "SpaceShipDoorPuzzle_Sprite", "wheel"}, 0, 195,
                                 kWheelPivot, 24);
    wheels.marks = wheelLetters();
    PlanPicture hood{"spaceShipDoorPuzzle_bg", {0, 0}, {800, 512}, "SpaceShipDoorPuzzle_Sprite_02", "the panel's face"};
    hood.marks = markPointers();
    // The panel's face covers the whole scene: the hand-shaped panel is named on it until the bones lie there.
    hood.marks.push_back({"hand-shaped panel", {670, 265}, 12, 0x1A1A1A});
    hood.sheer = true;
    // The glow that wakes the wheels: plain light, with no words over the wheels it lies on.
    PlanPicture halo{"outline", {10, 10}, {560, 490}, "SpaceShipDoorPuzzle_Sprite", "glowing outline"};
    halo.art = PlanArt::Effect;
    p.pictures = {
        {"deep_bg", {0, 0}, {800, 512}, "", "the dark depth behind the panel"},
        wheels,
        halo,
        hood,
        {"hand", {590, 160}, {160, 210}, "SpaceShipDoorPuzzle_Sprite", "the strangers' hand bones"},
    };
    for (std::size_t n = 0; n < doorWheels().size(); ++n)
        p.hotspots.push_back({"hit_disc_0" + std::to_string(n), "", rimOutline(doorWheels()[n]),
                              "wheel " + std::to_string(n + 1)});
    p.hotspots.push_back({"hit_hand", "", planBox({580, 150, 180, 230}), "hand-shaped panel"});
    p.clues = {"Set each wheel's letter at its red mark."};
    return p;
}();
static const bool kSpaceShipDoorPuzzlePlan = PlanRegistry::add(SpaceShipDoorPuzzle::plan);
// The rock face's message gives the symbols in order, the longboat's television the letter each
// encloses, and each wheel carries its letter where its window brings it to the mark.
static const bool kSpaceShipDoorPuzzleClues = PuzzleRegistry::add({
    "the craft door's wheels",
    "SpaceShipDoorPuzzle",
    [] {
        std::string s;
        for (const DoorGlyph& g : craftDoorGlyphs())
            s += (s.empty() ? "" : "; ") + g.letter + " (" + g.symbol + ") from " + std::to_string(g.windowFrom) + " to " +
                 std::to_string(g.windowTo) + " degrees";
        return s;
    },
    {{"RavineRockFace", ClueOn::PictureMarks, "full_message", "", [] { return markLines(RavineRockFace::messageRows()); }},
     {"SpaceShipDoorPuzzle", ClueOn::PictureMarksAt, "wheels", "", [] { return marksAt(wheelLetters()); }}},
    [] {
        auto swapped = craftDoorGlyphs();
        std::swap(swapped[0], swapped[1]);
        return holding<ClueOverride<std::array<DoorGlyph, 5>>>(craftDoorGlyphsTable(), swapped);
    },
});

void SpaceShipDoorPuzzle::onLoadAssets() {
    setBackground("deep_bg");
    HandAttached = is("HandAttached", "Yes");
    for (std::size_t n = 0; n < disc.size(); ++n) {
        const DoorWheel& w = doorWheels()[n];
        const vel::Value stored = rec(w.key);
        disc[n] = picture("wheels");
        disc[n]->name = "disc_0" + std::to_string(n);
        disc[n]->pivotX = kWheelPivot.x;
        disc[n]->pivotY = kWheelPivot.y;
        disc[n]->x = w.centre.x;
        disc[n]->y = w.centre.y;
        disc[n]->alpha = HandAttached ? 1 : 0;
        turnTo(n, HandAttached && stored.isNumber() ? radiansToQuarters(stored.asNumber()) : w.start);
    }
    halo = picture("outline");
    hood = picture("spaceShipDoorPuzzle_bg");
    hand = picture("hand");
    halo->alpha = hand->alpha = HandAttached ? 1 : 0;
    for (std::size_t n = 0; n < hit_disc.size(); ++n) hit_disc[n] = CreateHit("hit_disc_0" + std::to_string(n));
    hit_hand = CreateHit("hit_hand");
    addBackButton();
    fadeOutBeds({"Crows"});
}

void SpaceShipDoorPuzzle::turnTo(std::size_t wheel, int quarters) {
    angles_[wheel] = wrapQuarters(quarters);
    disc[wheel]->rotation = static_cast<float>(quartersToRadians(angles_[wheel]));
}

int SpaceShipDoorPuzzle::wheelAt(vel::Point p) const {
    for (std::size_t n = 0; n < hit_disc.size(); ++n)
        if (hits(hit_disc[n], p)) return static_cast<int>(n);
    return -1;
}

// The dormant panel: every wheel's place answers with a line although the wheels are dark.
void SpaceShipDoorPuzzle::onTap(vel::Point p) {
    if (const int n = wheelAt(p); n >= 0) say(kWheelLines[n]);
    else if (hits(hit_hand, p)) HandHandler();
}

void SpaceShipDoorPuzzle::HandHandler() {
    if (!armed("item_AlienHand")) {
        say(kPanelLine);
        return;
    }
    sfx().PlaySFX_Thump();
    sfx().PlaySFX_CosmicWaffle();
    setBusy(true);
    hand->alpha = 1;
    save("HandAttached", "Yes");
    inventory()->removeItemFromInventory("item_AlienHand", "item_AlienHand");
    sfx().PlaySFX_OhmTwo();
    tween(*halo, kHaloIn).animate(halo->propAlpha(), 1).onComplete([this] { DiscAnimator(4); });
}

// Wheels 4 down to 0 come up one after another; then the panel is woken.
void SpaceShipDoorPuzzle::DiscAnimator(int wheel) {
    if (wheel < 0) {
        HandAttached = true;
        setBusy(false);
        songIfQuiet(kSpaceShipDoorPuzzleSongAfter, [&m = music()] { m.LoadSciFiWhistle(true, 1); });
        return;
    }
    sfx().PlaySFX_PowerUp();
    auto& w = *disc[static_cast<std::size_t>(wheel)];
    tween(w, kWheelIn).animate(w.propAlpha(), 1).onComplete([this, wheel] { DiscAnimator(wheel - 1); });
}

void SpaceShipDoorPuzzle::TouchHandler(vel::Event& e) {
    if (HandAttached) followTouch(e);
    else Room::TouchHandler(e);
}

// The woken panel writes each touch as it begins, the back button's too, which acts then.
void SpaceShipDoorPuzzle::onTouchBegan(const vel::Touch& t) {
    const vel::Point p = t.global;
    logTouch(p);
    if (isBackTouch(t)) {
        onBack();
        return;
    }
    if (const int n = wheelAt(p); n >= 0) {
        sfx().PlaySFX_CosmicWindUp();
        PrevMouseY = p.y;
        DiscFlag = n;
    } else if (hits(hit_hand, p) && handLines_ < 3) {
        say(kHandLines[handLines_++]);
    }
}

void SpaceShipDoorPuzzle::onTouchMoved(vel::Point p) {
    if (DiscFlag >= 0) DiscHandler(p.y);
}

// Half a degree a move, whatever the distance: the visible left rim follows the finger.
void SpaceShipDoorPuzzle::DiscHandler(float y) {
    CurrentMouseY = y;
    const auto n = static_cast<std::size_t>(DiscFlag);
    if (CurrentMouseY > PrevMouseY) turnTo(n, angles_[n] - kWheelMove);
    else if (CurrentMouseY < PrevMouseY) turnTo(n, angles_[n] + kWheelMove);
    PrevMouseY = CurrentMouseY;
}

// Every touch end stores the record again, changed or not, and runs the test.
void SpaceShipDoorPuzzle::onTouchEnded(vel::Point) {
    sfx().soundManager.stopSound("CosmicWindUp");
    if (DiscFlag >= 0) {
        const auto n = static_cast<std::size_t>(DiscFlag);
        vel::logLine("wheel " + std::to_string(n) + " at " +
                     std::to_string(static_cast<double>(angles_[n]) / kQuartersPerDegree) + " degrees");
        save(doorWheels()[n].key, quartersToRadians(angles_[n]));
    } else {
        save({});
    }
    DiscFlag = -1;
    Solve();
}

void SpaceShipDoorPuzzle::Solve() {
    for (std::size_t n = 0; n < angles_.size(); ++n)
        if (!wheelInWindow(n, angles_[n])) return;
    vel::logLine("solved");
    setBusy(true);
    sfx().PlaySFX_Click();
    sfx().PlaySFX_ComputerBeepsTwo();
    sfx().PlaySFX_CosmicWaffle();
    save("Solved", "Yes");
    delayedCall(kBackAfter, [this] { FadeOut("RavineSpaceShipDoor", true); });
}

VELLORIN_SCENE(SpaceShipDoorPuzzle);

}  // namespace vellorin
