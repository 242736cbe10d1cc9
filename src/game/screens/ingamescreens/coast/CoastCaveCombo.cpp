#include "screens/ingamescreens/coast/CoastCaveCombo.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "Game.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kEmptyPlaceLine = "There's an empty slot here for another rotating ring.";
constexpr const char* kKeys[] = {"Sec0", "Sec1", "Sec2"};
constexpr int kStartFrames[] = {8, 6, 4};
constexpr int kDiscFrame = 4;
constexpr double kLeaveAfter = 2;
constexpr vel::Point kRingPos[] = {{86, 64}, {313, 102}, {525, 133}};
constexpr vel::Point kFrameSize[] = {{180, 290}, {180, 270}, {180, 250}};
constexpr vel::Point kUpMark[] = {{180, 118}, {410, 150}, {622, 146}};  // on each ring's upper face
constexpr vel::Point kDownMark[] = {{180, 318}, {400, 342}, {610, 362}};  // and on its lower face, below the flag's name
}  // namespace

// Each flag of a ring is a frame of its clip, drawn as a picture of its own so that it carries its flag.
// A ring's face turns it on above its middle and back below it: the flag's name stands below, where a
// tap turns the ring back. The third ring's words on the backdrop show only while its slot stands empty
// (its flag covers them once it is in), and its caption stays true either way.
const MediaPlan CoastCaveCombo::plan = [] {
    MediaPlan p;
    p.name = "CoastCaveCombo";
    p.title = "The lock of flags";
    p.files = roomFiles("CoastCaveCombo", "coastCaveCombo",
                        {"coastCaveCombo_bg.jpg", "CoastCaveCombo_Sprite.png", "CoastCaveCombo_Sprite.xml"});
    p.pictures = {{"coastCaveCombo_bg", {0, 0}, {800, 512}, "",
                   "the cylinder lock: three rings of pirate flags; the third place may be empty"}};
    const auto& rings = caveLockRings();
    // Each half of a flag carries the words of the turn a tap there makes.
    for (std::size_t r = 0; r < rings.size(); ++r)
        for (std::size_t i = 0; i < rings[r].flags.size(); ++i) {
            const std::string ring = "ring " + std::to_string(r + 1);
            PlanPicture flag = wordsNaming({clipFrameName(rings[r].prefix, i), kRingPos[r], kFrameSize[r],
                                            "CoastCaveCombo_Sprite", ring + ": " + rings[r].flags[i]},
                                           {"hit_" + std::string(kKeys[r]) + "_down"});
            flag.marks = {{ring + " on", {kUpMark[r].x - kRingPos[r].x, kUpMark[r].y - kRingPos[r].y}, 15},
                          {ring + " back", {kDownMark[r].x - kRingPos[r].x, kDownMark[r].y - kRingPos[r].y}, 12}};
            p.pictures.push_back(flag);
        }
    p.hotspots = {
        {"hit_Sec0_up", "", {{116, 40}, {280, 65}, {254, 202}, {77, 177}}, "ring 1 on"},
        {"hit_Sec0_down", "", {{77, 177}, {254, 202}, {242, 345}, {73, 328}}, "ring 1 back"},
        {"hit_Sec1_up", "", {{337, 74}, {498, 101}, {490, 236}, {308, 208}}, "ring 2 on"},
        {"hit_Sec1_down", "", {{308, 208}, {490, 236}, {461, 371}, {288, 347}}, "ring 2 back"},
        {"hit_Sec2_up", "", {{542, 106}, {705, 127}, {708, 269}, {534, 246}}, "the empty slot for ring 3"},
        {"hit_Sec2_down", "", {{534, 246}, {708, 269}, {668, 397}, {506, 376}}, "ring 3 back, once in"},
    };
    return p;
}();
static const bool kCoastCaveComboPlan = PlanRegistry::add(CoastCaveCombo::plan);
// The queens painted on the freighter carry numerals in the book of queens; the buccaneers of the
// same numerals in the book of sea flags fly the flags that open the rings.
static const bool kCoastCaveComboClues = PuzzleRegistry::add({
    "the lock of flags",
    "CoastCaveCombo",
    [] {
        std::string s;
        for (const auto& r : caveLockRings()) s += (s.empty() ? "" : ", ") + r.flags[static_cast<std::size_t>(r.opens)];
        return s;
    },
    {{"JungleHole", ClueOn::PictureText, "buc_page_zero", "", [] { return seaFlagPage(0); }},
     {"JungleHole", ClueOn::PictureText, "buc_page_one", "", [] { return seaFlagPage(1); }}},
    [] {
        auto rings = caveLockRings();
        for (auto& r : rings) r.opens = (r.opens + 1) % static_cast<int>(r.flags.size());
        return holding<ClueOverride<std::array<CaveLockRing, 3>>>(caveLockRingsTable(), rings);
    },
});

void CoastCaveCombo::onLoadAssets() {
    setBackground("coastCaveCombo_bg");
    const bool stored = record() != nullptr;
    ThirdAttached = is("Third", "Attached");
    for (int r = 0; r < 3; ++r) {
        auto& ring = Sec[r];
        ring = clip(caveLockRings()[r].prefix, 6, true, false);
        ring->x = kRingPos[r].x;
        ring->y = kRingPos[r].y;
        const vel::Value saved = rec(kKeys[r]);
        int frame = saved.isNumber() ? static_cast<int>(saved.asNumber()) : kStartFrames[r];
        // A third ring not yet in place stands at 0 (it never stands at its opening frame).
        if (r == 2 && stored && !ThirdAttached) frame = 0;
        ring->setCurrentFrame(frame);
    }
    Sec[2]->visible = ThirdAttached;

    hit_Sec0_up = CreateHit("hit_Sec0_up");
    hit_Sec0_down = CreateHit("hit_Sec0_down");
    hit_Sec1_up = CreateHit("hit_Sec1_up");
    hit_Sec1_down = CreateHit("hit_Sec1_down");
    hit_Sec2_up = CreateHit("hit_Sec2_up");
    hit_Sec2_down = CreateHit("hit_Sec2_down");
    addBackButton();

    if (CaveView::read(game().SavedGame).fireLit) ambient().LoadBurningFireOne(true, 999);
    else ambient().LoadWaves_01(true, 999);
}

void CoastCaveCombo::onTap(vel::Point p) {
    if (hits(hit_Sec0_up, p)) SectionHandler(0, true);
    else if (hits(hit_Sec0_down, p)) SectionHandler(0, false);
    else if (hits(hit_Sec1_up, p)) SectionHandler(1, true);
    else if (hits(hit_Sec1_down, p)) SectionHandler(1, false);
    else if (hits(hit_Sec2_up, p) || hits(hit_Sec2_down, p)) {
        if (!ThirdAttached) ThirdHandler();
        else SectionHandler(2, hits(hit_Sec2_up, p));
    }
}

void CoastCaveCombo::SectionHandler(int ring, bool up) {
    sfx().PlaySFX_Click();
    vel::MovieClip& c = *Sec[ring];
    const int last = c.numFrames() - 1;
    const int now = c.currentFrame();
    c.setCurrentFrame(up ? (now == last ? 0 : now + 1) : (now == 0 ? last : now - 1));
    save(kKeys[ring], c.currentFrame());
    Solve();
}

void CoastCaveCombo::ThirdHandler() {
    if (!armed("item_PirateDisc")) {
        say(kEmptyPlaceLine);
        return;
    }
    inventory()->removeItemFromInventory("item_PirateDisc", "item_PirateDisc");
    sfx().PlaySFX_GearsThree();
    ThirdAttached = true;
    Sec[2]->visible = true;
    Sec[2]->setCurrentFrame(kDiscFrame);
    save("Third", "Attached");
    Solve();
}

// The rings are tested in order, and the first one off its flag ends the test in silence.
void CoastCaveCombo::Solve() {
    const auto& rings = caveLockRings();
    for (int r = 0; r < 3; ++r)
        if (Sec[r]->currentFrame() != rings[r].opens) return;
    setBusy(true);
    sfx().PlaySFX_SuccessLow();
    save("Solved", "Yes");
    delayedCall(kLeaveAfter, [this] {
        sfx().PlaySFX_GearsThree();
        setBusy(false);
        FadeOut("CoastCave", true);
    });
}

VELLORIN_SCENE(CoastCaveCombo);

}  // namespace vellorin
