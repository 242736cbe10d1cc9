/*
 * Takes the hatch lid from rusted shut to clean, then lets it be opened, shut and climbed through.
 * The saved stage is read into flags on loading, and a tap on the lid goes by those flags. While
 * the lid is locked, the armed item decides whether the stage advances or a line is spoken. Every
 * route to a clean lid ends in unlock, which saves first and then fades the rust away; from then
 * on taps just raise and lower the lid.
 */
#include "screens/ingamescreens/ravine/RavineFreighterHatch.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kVinegarSpentLine = "The vinegar can't remove any more rust by itself.";
constexpr const char* kHalfNeedsAcidLine = "That doesn't help. I need an acid to remove the rest of the rust.";
constexpr const char* kHalfNothingLine = "It still won't open. The vinegar must be combined with something.";
constexpr const char* kWaterWashesLine = "Water would only wash the powder away.";
constexpr const char* kPowderNeedsAcidLine = "That doesn't help. A strong acid is needed.";
constexpr const char* kPowderNothingLine =
    "The powder has weakened the rust only slightly. Combined with something it could make a stronger solvent.";
constexpr const char* kWaterLine = "Water won't help remove the rust.";
constexpr const char* kDissolveLine = "That doesn't help. The rust has to be dissolved.";
constexpr const char* kRustedLine = "The hatch has rusted shut.";
constexpr const char* kHalfDoneLine = "The vinegar cleaned the hatch only slightly. It isn't strong enough.";
constexpr const char* kCleanLine = "The hatch is clean. Almost all the rust is gone.";
constexpr double kHalfFade = 2, kCleanFade = 3;
// Shared by the three lid pictures so that they cover one another exactly; fading one then
// uncovers the next without a jump.
constexpr vel::Point kLidPos{200, 118}, kLidSize{400, 334};
}  // namespace

const MediaPlan RavineFreighterHatch::plan = [] {
    MediaPlan p;
    p.name = "RavineFreighterHatch";
    p.title = "The deck hatch";
    p.files = roomFiles("RavineFreighterHatch", "ravineFreighterHatch",
                        {"ravineFreighterHatch_bg.jpg", "RavineFreighterHatch_Sprite.atf", "RavineFreighterHatch_Sprite.xml",
                         "RavineFreighterHatch_Sprite_02.png", "RavineFreighterHatch_Sprite_02.xml"});
    const std::string s = "RavineFreighterHatch_Sprite";
    p.pictures = {
        {"ravineFreighterHatch_bg", {0, 0}, {800, 512}, "", "the hatch from above, its lid raised over the open hatchway"},
        // The three lids lie one over the other (the clean one under the half-cleaned one under the
        // rusted one), each shown in the states it is true in: their words stand apart, and each stays
        // true while the ones over it show.
        {"lid_clean", kLidPos, kLidSize, s, "the hatch lid, shut"},
        {"lid_clean_rust", kLidPos, kLidSize, s, "rust on the lid", {}, {}, PlanArt::Blank, false,
         {{"rust on the lid", {200, 130}, 16}}},
        {"lid_rust", kLidPos, kLidSize, s, "rusted deck hatch, shut", {}, {}, PlanArt::Blank, false,
         {{"rusted deck hatch, shut", {200, 200}, 16}}},
        // Raised, the lid stands up beyond the hatchway, where it then answers.
        {"lid_open", {180, 20}, {440, 80}, s, "the lid, raised", "", {{"hit_hatch", "open"}}},
        // The powder lies on the lid while it is still shut: a tap on it reaches the lid.
        wordsNaming({"dust", {250, 170}, {300, 230}, s + "_02", "white powder spread on the lid"}, {"hit_hatch", "shut"}),
    };
    p.hotspots = {
        {"hit_hatch", "shut", boxOutline(200, 118, 600, 452, 0.08f), "hatch lid"},
        {"hit_hatch", "open", {{200, 100}, {600, 100}, {620, 20}, {180, 20}}, "the lid, raised"},
        // The hatchway comes only as the lid is raised: its words lie under the shut lid.
        {"hit_lowerlevel", "", boxOutline(230, 150, 570, 440, 0.08f), "down the hatch", "", {"lid_clean"}},
    };
    return p;
}();
static const bool kRavineFreighterHatchPlan = PlanRegistry::add(RavineFreighterHatch::plan);

void RavineFreighterHatch::onLoadAssets() {
    setBackground("ravineFreighterHatch_bg");
    const HatchView hatch = HatchView::read(game().SavedGame);
    HatchUnlocked = hatch.unlocked;
    // The lid counts as open only once it is unlocked. Likewise half and dust count only before
    // that: unlock rewrites the "Hatch" entry but leaves "Dust" as it was, so without the test old
    // powder would lie on a clean lid after loading.
    HatchOpen = hatch.unlocked && hatch.lidOpen;
    HalfCleaned = !hatch.unlocked && hatch.half;
    DustApplied = !hatch.unlocked && hatch.dust;
    // The clean lid is shown whenever the hatch is shut, since the rustier layers lie over it. A
    // rusted hatch shows all three lids, a half-cleaned one the lower two, an unlocked one the
    // clean lid alone.
    lid_clean = picture("lid_clean", !HatchOpen);
    lid_open = picture("lid_open", HatchOpen);
    lid_clean_rust = picture("lid_clean_rust", !HatchUnlocked);
    lid_rust = picture("lid_rust", !HatchUnlocked && !HalfCleaned);
    dust = picture("dust", DustApplied);
    unsmoothed({lid_clean.get(), lid_open.get(), lid_clean_rust.get(), lid_rust.get(), dust.get()});
    showLid(HatchOpen);
    addBackButton();

    ambient().LoadBirdsOne(true, 999);
    fadeOutBeds({"ShipGroansOne"});
}

void RavineFreighterHatch::onTap(vel::Point p) {
    if (hits(hit_hatch, p)) HatchHandler();
    else if (HatchOpen && hits(hit_lowerlevel, p)) {
        sfx().PlaySFX_MetalSteps();
        FadeOut("FreighterLower");
    }
}

// Leaves lid_clean alone, so a caller that moves the lid must switch that picture itself, as
// HatchHandler does.
void RavineFreighterHatch::showLid(bool open) {
    HatchOpen = open;
    lid_open->visible = open;
    layCover(hit_hatch, "hit_hatch", open, &hit_lowerlevel, "hit_lowerlevel");
}

void RavineFreighterHatch::HatchHandler() {
    // An open lid is always an unlocked one, because loading demands both and the only branch that
    // opens it requires HatchUnlocked. Nothing here locks it again.
    if (HatchOpen) {
        sfx().PlaySFX_MetalBoxClose();
        lid_clean->visible = true;
        showLid(false);
        save("Lid", "closed");
    } else if (HatchUnlocked) {
        sfx().PlaySFX_MetalBoxOpen();
        lid_clean->visible = false;
        showLid(true);
        save("Lid", "open");
    } else {
        lockedTap();
    }
}

// The record is written before a fade starts, so a game left during it resumes in the new state.
void RavineFreighterHatch::lockedTap() {
    if (armed("item_CausticJug")) {
        inventory()->removeItemFromInventory("item_CausticJug", "item_CausticJug");
        unlock();
    } else if (armed("item_Jug") && DustApplied) {
        inventory()->removeItemFromInventory("item_Jug", "item_Jug");
        sfx().PlaySFX_WaterPour();
        dust->visible = false;
        unlock();
    } else if (armed("item_Jug") && HalfCleaned) {
        sfx().PlaySFX_WaterPour();
        say(kVinegarSpentLine);
    } else if (armed("item_Jug")) {
        // The jug is not removed here, so it can still be poured on the powder later. The room
        // stays busy until cleaningFade finishes.
        sfx().PlaySFX_WaterPour();
        setBusy(true);
        HalfCleaned = true;
        save("Hatch", "Half");
        RustyToHalfCleanAnima();
    } else if (armed("item_K2SO")) {
        sfx().PlaySFX_GrainOne();
        inventory()->removeItemFromInventory("item_K2SO", "item_K2SO");
        DustApplied = true;
        dust->visible = true;
        save("Dust", "Applied");
    } else {
        sfx().PlaySFX_LockedDoorTwo();
        // Reached when the armed item does nothing here, or when none is armed. Water also counts
        // as something, so it has to be tested first or its own lines would never be spoken. The
        // half-cleaned stage has no water line: water there gets the one asking for an acid.
        const bool something = inventory() && !inventory()->armedItemName().empty();
        const bool water = armed("item_GourdWater");
        if (HalfCleaned) say(something ? kHalfNeedsAcidLine : kHalfNothingLine);
        else if (DustApplied) say(water ? kWaterWashesLine : something ? kPowderNeedsAcidLine : kPowderNothingLine);
        else say(water ? kWaterLine : something ? kDissolveLine : kRustedLine);
    }
}

void RavineFreighterHatch::unlock() {
    setBusy(true);
    HatchUnlocked = true;
    save("Hatch", "Unlocked");
    // HalfCleaned keeps its value through unlocking because it tells which layer is still on top
    // and has to fade. The lid itself stays shut; a later tap opens it.
    if (HalfCleaned) HalfToFullCleanAnima();
    else RustyToFullCleanAnima();
}

// Fades the layer to nothing, then frees the room and speaks. The busy state is set by the callers
// before they get here. The line is captured as a bare pointer, so it must outlive the fade, as
// the constants above do.
void RavineFreighterHatch::cleaningFade(vel::Image& layer, double seconds, const char* line) {
    tween(layer, seconds).animate(layer.propAlpha(), 0).onComplete([this, line] {
        setBusy(false);
        say(line);
    });
}

void RavineFreighterHatch::RustyToHalfCleanAnima() {
    lid_clean_rust->visible = true;
    cleaningFade(*lid_rust, kHalfFade, kHalfDoneLine);
}

void RavineFreighterHatch::RustyToFullCleanAnima() {
    sfx().PlaySFX_Sizzle();
    // Hiding the half-cleaned layer first makes the fading rust uncover the clean lid directly.
    lid_clean_rust->visible = false;
    lid_clean->visible = true;
    cleaningFade(*lid_rust, kCleanFade, kCleanLine);
}

// The rusted layer is already out of sight at this stage, either hidden on loading or faded out
// earlier, so the half-cleaned layer is the one to fade.
void RavineFreighterHatch::HalfToFullCleanAnima() {
    sfx().PlaySFX_MetalSteps();
    sfx().PlaySFX_Sizzle();
    lid_clean_rust->visible = true;
    lid_clean->visible = true;
    cleaningFade(*lid_clean_rust, kCleanFade, kCleanLine);
}

VELLORIN_SCENE(RavineFreighterHatch);

}  // namespace vellorin
