#include "screens/ingamescreens/jungle/JungleStumpPuzzle.hpp"

#include <cmath>
#include <numbers>

#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kIndentationLine = "There is a circular indentation in the face of the wood.";
constexpr const char* kRefusalLine = "That does nothing here.";
constexpr double kLidOpensAfter = 2;
constexpr double kPi = std::numbers::pi;
constexpr float kStumpLampsTop = 150;
std::string stumpLamp(int ring) { return "lamp_" + twoDigits(ring + 1); }
// Beside the rings on the right, where no hotspot lies (the strip on the left is the opened lid's).
std::vector<std::string> stumpClueLines() {
    return {"Drag a ring round the centre to turn it.", stumpNotchClue(),
            "Rings from the centre out: centre ring, ring 2, ring 3, ring 4."};
}

double radians(double degrees) { return degrees / 180 * kPi; }

double normalised(double a) {
    if (a > kPi) return a - 2 * kPi;
    if (a < -kPi) return a + 2 * kPi;
    return a;
}
}  // namespace

const MediaPlan JungleStumpPuzzle::plan = [] {
    MediaPlan p;
    p.name = "JungleStumpPuzzle";
    p.title = "The stump's rings";
    p.files = roomFiles("JungleStumpPuzzle", "jungleStumpPuzzle",
                        {"jungleStumpPuzzle_bg.jpg", "jungleStumpPuzzle_Sprite.png", "jungleStumpPuzzle_Sprite.xml",
                         "jungleStumpPuzzle_Sprite_02.atf", "jungleStumpPuzzle_Sprite_02.xml"});
    // The strip on the left is the opened lid's place, whose picture names it while it lies there; until
    // then it lists the rings lit as each comes into line. The mark beyond the outer rim is where every
    // notch must point.
    PlanPicture bg{"jungleStumpPuzzle_bg", {0, 0}, {800, 512}, "", "four wooden rings set in the stump's face"};
    bg.marks = {{stumpNotchMark(), stumpNotchMarkAt(), 18, 0x1A1A1A}};
    p.pictures = {
        bg,
        {"pirateDisc", {259, 153}, {290, 220}, "jungleStumpPuzzle_Sprite", "pirate disc"},
        // Each ring shows beyond the one inside it; its notch points right at a turn of nought.
        turning({"ringFour", {404.5f, 255}, {509, 509}, "jungleStumpPuzzle_Sprite_02", "ring 4", "", {}, PlanArt::Auto,
                 false, {{"ring 4", {28, 254.5f}, 14}}},
                197),
        turning({"ringThree", {405, 254}, {394, 394}, "jungleStumpPuzzle_Sprite_02", "ring 3", "", {}, PlanArt::Auto,
                 false, {{"ring 3", {32, 197}, 14}}},
                133.5f),
        turning({"ringTwo", {406.5f, 253.5f}, {267, 267}, "jungleStumpPuzzle_Sprite", "ring 2", "", {}, PlanArt::Auto,
                 false, {{"ring 2", {33, 133.5f}, 14}}},
                67),
        turning({"ringOne_empty", {407, 255}, {134, 134}, "jungleStumpPuzzle_Sprite", "centre: a round hollow", "", {},
                 PlanArt::Auto, false, {{"hollow", {67, 67}, 12}}},
                44, 0,
                {-1, -1}, 8),
        turning({"ringOne", {407, 255}, {134, 134}, "jungleStumpPuzzle_Sprite", "centre ring", "", {}, PlanArt::Auto,
                 false, {{"centre", {36, 67}, 12}}},
                0, 0, {-1, -1}, 8),
        // The opened lid answers only while it lies there.
        {"lid_open", {0, 0}, {148, 512}, "jungleStumpPuzzle_Sprite", "the lid, opened aside", "", {{"hit_openLid"}}},
        // Once the rings are set they are the shut lid, which a tap on them lifts: a plate over them
        // says so.
        [] {
            PlanPicture shut{"lid_shut", {340, 188}, {134, 134}, "jungleStumpPuzzle_Sprite", "the lid: lift it"};
            shut.art = PlanArt::Blank;
            shut.marks = {{"the lid:\nlift it", {67, 67}, 15, 0xE8ECF2}};
            return shut;
        }(),
    };
    // A lamp for each ring, lit while it stands in its window, under a heading that goes with the rings.
    PlanPicture lamps{"lamps", {8, kStumpLampsTop - 30}, {132, 26}, "jungleStumpPuzzle_Sprite", "rings in line"};
    lamps.art = PlanArt::Blank;
    lamps.marks = {{"rings in line:", {66, 13}, 12, 0xE8ECF2}};
    p.pictures.push_back(lamps);
    static const char* const kRingNames[] = {"centre ring", "ring 2", "ring 3", "ring 4"};
    for (int i = 0; i < 4; ++i) {
        PlanPicture lamp{stumpLamp(i), {8, kStumpLampsTop + 28.0f * static_cast<float>(i)}, {132, 26},
                         "jungleStumpPuzzle_Sprite", kRingNames[i]};
        lamp.art = PlanArt::Blank;
        lamp.marks = {{std::string("\u2713 ") + kRingNames[i], {66, 13}, 12, 0x60F060}};
        p.pictures.push_back(lamp);
    }
    // Once the rings are set, only the outer ring answers (it lifts the lid): the inner rings' names
    // stand in the clues, which name them from the centre out.
    p.hotspots = {
        answeringAtTimes({"hit_ring_01", "",
         {{340, 251}, {345, 226}, {360, 200}, {383, 190}, {406, 186}, {426, 190}, {446, 201}, {463, 220}, {470, 242},
          {470, 239}, {471, 261}, {464, 282}, {448, 304}, {427, 315}, {401, 320}, {381, 314}, {361, 302}, {346, 281},
          {339, 256}},
         "centre ring"}),
        answeringAtTimes({"hit_ring_02", "",
         {{272, 249}, {277, 213}, {296, 175}, {320, 150}, {352, 131}, {395, 119}, {432, 120}, {469, 133}, {498, 156},
          {520, 186}, {536, 222}, {537, 270}, {525, 309}, {504, 339}, {478, 362}, {442, 379}, {395, 384}, {338, 367},
          {294, 325}, {278, 291}, {278, 291}},
         "ring 2"}),
        answeringAtTimes({"hit_ring_03", "",
         {{205, 264}, {207, 222}, {223, 176}, {243, 140}, {272, 108}, {306, 81}, {345, 64}, {388, 56}, {425, 56},
          {468, 66}, {502, 81}, {535, 107}, {564, 136}, {585, 172}, {599, 213}, {601, 256}, {592, 310}, {577, 347},
          {553, 382}, {523, 409}, {488, 430}, {449, 444}, {405, 449}, {355, 443}, {311, 426}, {271, 398}, {240, 363},
          {223, 327}, {211, 286}},
         "ring 3"}),
        // The outer ring's own place lies under the ring pictures, which name it.
        answeringAtTimes({"hit_ring_04", "",
         {{130, 243}, {135, 186}, {148, 142}, {172, 93}, {210, 49}, {248, 19}, {284, 0}, {525, 0}, {553, 14}, {592, 42},
          {628, 79}, {661, 126}, {683, 188}, {688, 243}, {686, 294}, {676, 357}, {653, 402}, {582, 472}, {510, 512},
          {299, 512}, {246, 480}, {201, 444}, {164, 404}, {126, 353}},
         "ring 4"}),
        {"hit_openLid", "", {{0, 0}, {147, 0}, {147, 512}, {0, 512}}, "the opened lid"},
    };
    p.clues = stumpClueLines();
    p.clueBox = {692, 130, 106, 248};
    return p;
}();
static const bool kJungleStumpPuzzlePlan = PlanRegistry::add(JungleStumpPuzzle::plan);
// The rings' windows lie about one direction from the centre: the face's words and its mark beyond
// the outer rim say which, and the puzzle judges each ring by its window.
static const bool kJungleStumpPuzzleClues = PuzzleRegistry::add({
    "the stump's rings",
    "JungleStumpPuzzle",
    [] {
        return std::string("every ring's notch pointing ") + stumpNotchSide() + ", at the mark beside the outer rim";
    },
    {{"JungleStumpPuzzle", ClueOn::PaintedLines, "", "", [] { return lineByLine(stumpClueLines()); }},
     {"JungleStumpPuzzle", ClueOn::PictureMarksAt, "jungleStumpPuzzle_bg", "",
      [] { return marksAt({{stumpNotchMark(), stumpNotchMarkAt()}}); }}},
    [] {
        // Every window a quarter turn on: the notches must point down.
        auto turned = stumpRings();
        for (StumpRing& r : turned) {
            r.windowFromDeg += 90;
            r.windowToDeg += 90;
        }
        return holding<ClueOverride<std::array<StumpRing, 4>>>(stumpRingsTable(), turned);
    },
});

double JungleStumpPuzzle::touchAngle(vel::Point p) {
    return std::atan2(static_cast<double>(p.y) - kStumpCentre.y, static_cast<double>(p.x) - kStumpCentre.x) * 180 /
               kPi +
           180;
}

void JungleStumpPuzzle::onLoadAssets() {
    setBackground("jungleStumpPuzzle_bg");
    const bool stored = record() != nullptr;
    Ring01Attached = is("WoodCircle", "Attached");
    Solved = Ring01Attached && is("Solved", "Yes");

    pirateDisc = picture("pirateDisc", stored);
    pirateDisc->smoothing = false;
    const auto& rings = stumpRings();
    for (int i = 3; i >= 0; --i) {
        const StumpRing& r = rings[static_cast<std::size_t>(i)];
        ring[i] = picture(i == 0 && !Ring01Attached ? "ringOne_empty" : r.texture);
        ring[i]->x = r.pos.x;
        ring[i]->y = r.pos.y;
        ring[i]->pivotX = ring[i]->pivotY = r.pivot;
        const vel::Value saved = rec(std::string(r.field) + "_pos");
        angle[i] = saved.isNumber() ? saved.asNumber() : radians(r.defaultDeg);
        ring[i]->rotation = static_cast<float>(angle[i]);
    }
    lamps = picture("lamps");
    for (int i = 0; i < 4; ++i) lamp[static_cast<std::size_t>(i)] = picture(stumpLamp(i), false);
    lid_open = picture("lid_open", false);
    lid_shut = picture("lid_shut", false);

    for (int i = 3; i >= 0; --i) hit_ring[i] = CreateHit("hit_" + std::string(rings[static_cast<std::size_t>(i)].field));
    hit_openLid = CreateHit("hit_openLid");
    addBackButton();

    if (Solved && is("Lid", "open")) LindHandler(true, true);
    showLamps();
    ambient().LoadCrickets_01(true, 999);
}

// --- touches

// Solved with the lid open: the lid, then the disc on the second ring; solved and shut: the outer
// ring lifts the lid; else, from the centre outwards, the innermost ring under the finger; elsewhere
// a touch takes nothing.
const vel::Polygon* JungleStumpPuzzle::touchedAt(vel::Point p) const {
    auto in = [&](const std::shared_ptr<vel::Polygon>& h) { return h && h->containsGlobal(p) ? h.get() : nullptr; };
    auto orNothing = [](const vel::Polygon* h) { return h ? h : nothingHere(); };
    if (Solved) {
        if (!LidOpen) return orNothing(in(hit_ring[3]));
        if (const vel::Polygon* lid = in(hit_openLid)) return lid;
        return orNothing(in(hit_ring[1]));
    }
    for (const auto& ring : hit_ring)
        if (const vel::Polygon* h = in(ring)) return h;
    return nothingHere();
}

void JungleStumpPuzzle::onTouchBegan(const vel::Touch& t) {
    if (isBackTouch(t)) {
        sfx().PlaySFX_Powm();
        FadeOut("JungleStump", true);
        return;
    }
    const vel::Point p = t.global;
    const vel::Polygon* h = touchedAt(p);
    if (h == nothingHere()) return;
    if (Solved) {
        if (h == hit_openLid.get()) LindHandler(false, false);
        else if (h == hit_ring[1].get()) PirateDiscHandler();
        else LindHandler(true, false);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (h != hit_ring[i].get()) continue;
        MousePrevAngle = touchAngle(p);
        if (i == 0 && !Ring01Attached) CenterRingHandler();
        else RingFlag = i;
        return;
    }
}

void JungleStumpPuzzle::onTouchMoved(vel::Point p) {
    if (!Solved) DiscMover(p);
}

void JungleStumpPuzzle::onTouchEnded(vel::Point) {
    if (Solved) return;
    if (RingFlag >= 0) SaveRingPositions();
    WindUpPlaying = false;
    sfx().soundManager.stopSound("WindUp");
    RingFlag = -1;
    MousePrevAngle = MouseCurrentAngle = 180;
    Solve();
}

void JungleStumpPuzzle::CenterRingHandler() {
    if (armed("item_WoodCircle")) {
        sfx().PlaySFX_Thump();
        inventory()->removeItemFromInventory("item_WoodCircle", "item_WoodCircle");
        save("WoodCircle", "Attached");
        Ring01Attached = true;
        showPicture(*ring[0], stumpRings()[0].texture);
    } else if (!armedItem().empty()) {
        say(kRefusalLine);
    } else {
        say(kIndentationLine);
    }
}

// One move: a change past the ring's threshold since the last move turns it one step, the way the
// finger went. The change is not corrected across the ray on the left, where the angle jumps by 360.
void JungleStumpPuzzle::DiscMover(vel::Point p) {
    MouseCurrentAngle = touchAngle(p);
    if (RingFlag >= 0) {
        const StumpRing& r = stumpRings()[static_cast<std::size_t>(RingFlag)];
        if (std::abs(MouseCurrentAngle - MousePrevAngle) > r.thresholdDeg) {
            if (!WindUpPlaying) {
                sfx().PlaySFX_WindUp();
                WindUpPlaying = true;
            }
            if (MouseCurrentAngle < MousePrevAngle) angle[RingFlag] = normalised(angle[RingFlag] - radians(r.stepDeg));
            else if (MouseCurrentAngle > MousePrevAngle) angle[RingFlag] = normalised(angle[RingFlag] + radians(r.stepDeg));
            ring[RingFlag]->rotation = static_cast<float>(angle[RingFlag]);
            showLamps();
        }
    }
    MousePrevAngle = MouseCurrentAngle;
}

void JungleStumpPuzzle::SaveRingPositions() {
    save(std::string(stumpRings()[static_cast<std::size_t>(RingFlag)].field) + "_pos", angle[RingFlag]);
}

bool JungleStumpPuzzle::inLine(int i) const {
    const StumpRing& r = stumpRings()[static_cast<std::size_t>(i)];
    return angle[i] > radians(r.windowFromDeg) && angle[i] < radians(r.windowToDeg);
}

// A ring's lamp is lit while it stands in its window (the centre ring's once its disc is in) and the
// rings show; the shut lid's words show once the rings are set.
void JungleStumpPuzzle::showLamps() {
    for (int i = 0; i < 4; ++i)
        lamp[static_cast<std::size_t>(i)]->visible = !LidOpen && (i > 0 || Ring01Attached) && inLine(i);
    lamps->visible = !LidOpen;
    lid_shut->visible = Solved && !LidOpen;
}

// Rings 4 to 1; the first one outside its window ends the test.
void JungleStumpPuzzle::Solve() {
    for (int i = 3; i >= 0; --i)
        if (!inLine(i)) return;
    Solved = true;
    setBusy(true);
    showLamps();
    sfx().PlaySFX_SuccessLow();
    save("Solved", "Yes");
    delayedCall(kLidOpensAfter, [this] {
        setBusy(false);
        LindHandler(true, false);
        if (!music().currentSong) music().LoadBeatUpOne(true, 2);
    });
}

void JungleStumpPuzzle::showRings(bool shown) {
    for (auto& r : ring) r->visible = shown;
}

void JungleStumpPuzzle::LindHandler(bool open, bool fromSave) {
    if (open) {
        if (!fromSave) sfx().PlaySFX_ChestOpen();
        LidOpen = true;
        lid_open->visible = true;
        showRings(false);
        pirateDisc->visible = !is("PirateDisc", "PickedUp");
        showLamps();
        save("Lid", "open");
    } else {
        sfx().PlaySFX_BoxOpen();
        LidOpen = false;
        lid_open->visible = false;
        showRings(true);
        pirateDisc->visible = false;
        showLamps();
        save("Lid", "closed");
    }
}

void JungleStumpPuzzle::PirateDiscHandler() {
    pickUp(pirateDisc.get(), "PirateDisc", "item_PirateDisc", "inven_pirateTubeDisc_sm");
}

VELLORIN_SCENE(JungleStumpPuzzle);

}  // namespace vellorin
