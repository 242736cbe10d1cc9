#include "screens/ingamescreens/submarine/SubmarinePowerMain.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/submarine/SubmarineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSolvedLine = "The power is on. Better not touch a working panel.";
constexpr const char* kMissingLine = "One of the levers is missing. Only its socket is left.";

struct LeverPlace {
    float x0, y0, x1, y1;  // the lever's hotspot
    vel::Point pos;        // where its picture lies
};
constexpr LeverPlace kPlaces[] = {
    {66, 40, 227, 243, {100, 60}},   {240, 30, 406, 251, {275, 55}},  {433, 13, 618, 254, {475, 40}},
    {69, 243, 228, 437, {100, 265}}, {243, 250, 406, 462, {275, 275}}, {438, 254, 612, 483, {475, 280}},
};

// A lever's picture: its slot, and its handle at the stop of its position (up at the top), marked
// with the symbol the enclave etches for that position.
constexpr vel::Point kLeverSize{100, 170};
constexpr float kStopY[] = {150, 85, 20};  // down, middle, up, in the picture
// The handle along the slot at the lever's left, leaving its right for its words.
constexpr float kHandleX = 22;
constexpr std::uint32_t kHandleInk = 0xF0C040;

std::string leverKey(int lever) { return "pos_0" + std::to_string(lever); }
std::string leverPicture(int lever, int position) { return leverKey(lever) + "_0" + std::to_string(position); }
}  // namespace

// The names the lit panel carries, where the dark panel's lever pictures lie (the first lever's in the
// strip at its left), clear of the narration bar above and the inventory bar below: each with the
// symbol of the position the winning setting puts it in.
std::vector<PlanMark> SubmarinePowerMain::litMarks() {
    static const vel::Point at[] = {{81, 165}, {325, 238}, {525, 232}, {150, 254}, {325, 262}, {525, 267}};
    static const float size[] = {10, 12, 13, 12, 12, 12};
    std::vector<PlanMark> marks;
    for (int l = 0; l < kLevers; ++l) {
        const std::string sym = powerLeverSymbol(powerLeverSetting()[static_cast<std::size_t>(l)]);
        marks.push_back({l == 0 ? "lever\n1 " + sym : "lever " + std::to_string(l + 1) + " " + sym, at[l], size[l]});
    }
    return marks;
}

const MediaPlan SubmarinePowerMain::plan = [] {
    MediaPlan p;
    p.name = "SubmarinePowerMain";
    p.title = "The submarine's power main";
    p.files = roomFiles("SubmarinePowerMain", "submarinePowerMain",
                        {"SubmarinePowerMain_Sprite_02.jpg", "SubmarinePowerMain_Sprite_02.xml",
                         "SubmarinePowerMain_Sprite.png", "SubmarinePowerMain_Sprite.xml"});
    const std::string dark = "SubmarinePowerMain_Sprite_02", levers = "SubmarinePowerMain_Sprite";
    // Lit (entered once the power is on), the panel shows no lever pictures: it names its six levers
    // itself, and not the empty slot of the dark panel, for the lever is in place by then. The names
    // stand beside where the dark panel's lever pictures lie (the first lever's in the strip at its
    // left), clear of the narration bar above and the inventory bar below.
    PlanPicture lit = backdropOfAnotherState({"submarinePowerMain_bg_lit", {0, 0}, {800, 512}, dark, "lit"});
    // Lit, the levers stand as the winning setting left them: each name with its position's symbol.
    lit.marks = SubmarinePowerMain::litMarks();
    p.pictures = {
        // The room keeps the dark panel up for the rest of a visit once it is lit: its words say nothing
        // of the power.
        {"submarinePowerMain_bg", {0, 0}, {800, 512}, dark, "six lever slots"},
        lit,
    };
    const char* const kPositions[] = {"down", "middle", "up"};
    for (int l = 0; l < kLevers; ++l)
        for (int q = 0; q < 3; ++q) {
            PlanPicture lever{leverPicture(l, q), kPlaces[l].pos, kLeverSize, levers,
                              "lever " + std::to_string(l + 1) + ": " + kPositions[q]};
            lever.marks = {{powerLeverSymbol(q), {kHandleX, kStopY[q]}, 20, kHandleInk}};
            p.pictures.push_back(lever);
        }
    // Each lever's picture names its hotspot. The missing one's slot has words of its own, standing
    // where the lever fitted there lies over them, so that they show only while the slot is empty.
    for (int l = 0; l < kLevers; ++l) {
        const LeverPlace& h = kPlaces[l];
        const std::string lever = "lever " + std::to_string(l + 1);
        PlanHotspot hit{"hit_" + leverKey(l), "", boxOutline(h.x0, h.y0, h.x1, h.y1), lever};
        if (l == kMissing) {
            hit.label = lever + "'s empty slot";
            for (int q = 0; q < 3; ++q) hit.inertUnder.push_back(leverPicture(l, q));
        }
        p.hotspots.push_back(hit);
    }
    return p;
}();
static const bool kSubmarinePowerMainPlan = PlanRegistry::add(SubmarinePowerMain::plan);
static const bool kSubmarinePowerMainClues = PuzzleRegistry::add({
    "the power main's levers",
    "SubmarinePowerMain",
    [] {
        std::string s;
        for (int p : powerLeverSetting()) s += (s.empty() ? "" : " ") + std::to_string(p);
        return s + " (0 down, 2 up; the upper row, then the lower)";
    },
    {
        // The enclave's wall etches the setting, a row at a time; the lit panel shows it reached.
        {"JungleEnclaveMessage", ClueOn::HotspotLabel, "hit_message", "",
         [] { return powerLeverSymbolRow(0) + "\n\n" + powerLeverSymbolRow(1); }},
        {"JungleEnclaveMessage", ClueOn::PaintedLines, "", "",
         [] { return "upper row:   " + powerLeverSymbolRow(0) + "\nlower row:   " + powerLeverSymbolRow(1); }},
        {"SubmarinePowerMain", ClueOn::PictureMarks, "submarinePowerMain_bg_lit", "",
         [] { return markLines(SubmarinePowerMain::litMarks()); }},
    },
    [] {
        return holding<ClueOverride<std::array<int, 6>>>(powerLeverSettingTable(), std::array<int, 6>{2, 2, 1, 0, 0, 1});
    },
});

void SubmarinePowerMain::onLoadAssets() {
    Solved = submarinePowerOn(game().SavedGame);
    setBackground(Solved ? "submarinePowerMain_bg_lit" : "submarinePowerMain_bg");
    if (!Solved) {
        LeverAttached = is("Lever", "Attached");
        for (int l = 0; l < kLevers; ++l) {
            pos[l] = is(leverKey(l), "2") ? 2 : is(leverKey(l), "0") ? 0 : 1;
            if (l == kMissing && !LeverAttached) pos[l] = 1;
            levers[l] = picture(leverPicture(l, pos[l]), l != kMissing || LeverAttached);
        }
    }
    for (int l = 0; l < kLevers; ++l) hit_pos[l] = CreateHit("hit_" + leverKey(l));
    addBackButton();
    ambient().LoadCaveDrips(true, 999);
    markSeen();
}

void SubmarinePowerMain::TouchHandler(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty() || busy()) return;
    const vel::Touch& t = touches.front();
    if (t.phase == vel::TouchPhase::Began) {
        began(t);
    } else if (t.phase == vel::TouchPhase::Ended && HandFlag >= 0) {
        if (!Solved) HandHandler(t.global.y);
        HandFlag = -1;
    }
}

void SubmarinePowerMain::began(const vel::Touch& t) {
    HandFlag = -1;
    if (isBackTouch(t)) {
        onBack();
        return;
    }
    for (int l = 0; l < kLevers; ++l) {
        if (!hits(hit_pos[l], t.global)) continue;
        if (Solved) say(kSolvedLine);
        else if (l == kMissing && !LeverAttached) LeverHandler();
        else {
            HandFlag = l;
            MousePrevAngle = t.global.y;
        }
        return;
    }
}

// Fitting the handle neither moves the lever nor tries the setting.
void SubmarinePowerMain::LeverHandler() {
    if (!armed("item_Lever")) {
        say(kMissingLine);
        return;
    }
    sfx().PlaySFX_GearsThree();
    LeverAttached = true;
    pos[kMissing] = 1;
    showLever(kMissing);
    levers[kMissing]->visible = true;
    save("Lever", "Attached");
    inventory()->removeItemFromInventory("item_Lever", "item_Lever");
}

// The lever goes one position towards where the touch ended, however short the swipe; at either end it
// stays, silently. Its position is saved whether it moved or not.
void SubmarinePowerMain::HandHandler(float endY) {
    const int l = HandFlag;
    if (endY < MousePrevAngle && pos[l] < 2) {
        ++pos[l];
        sfx().PlaySFX_DrawSlideOpen();
        showLever(l);
    } else if (endY > MousePrevAngle && pos[l] > 0) {
        --pos[l];
        sfx().PlaySFX_DrawSlideClosed();
        showLever(l);
    }
    save(leverKey(l), std::to_string(pos[l]));
    HandFlag = -1;
    Solve();
}

void SubmarinePowerMain::Solve() {
    const auto& setting = powerLeverSetting();
    for (int l = 0; l < kLevers; ++l)
        if (pos[l] != setting[l]) return;
    sfx().PlaySFX_PowerUp();
    setBusy(true);
    sfx().PlaySFX_SuccessLow();
    fadeOutBeds({"CaveDrips"});
    save("Solved", "Yes");
    delayedCall(kLeaveAfter, [this] {
        sfx().PlaySFX_EnergyPulse();
        setBusy(false);
        FadeOut("SubmarineLowerLevel", true);
    });
}

void SubmarinePowerMain::showLever(int lever) { showPicture(*levers[lever], leverPicture(lever, pos[lever])); }

VELLORIN_SCENE(SubmarinePowerMain);

}  // namespace vellorin
