/*
 * Runs the spiral close-up, from restoring its saved state to the solved puzzle. Building reads
 * the light once and the shell and section indices from the save; a tap then goes either to the
 * hollow or to one section. The sections step only while the shell is attached and the light is
 * on, and each step is saved before the whole row is compared with the target. The fade-in and the
 * solved ending hold the room busy, so no tap can change the sections meanwhile.
 */
#include "screens/ingamescreens/chambers/ChamberBlueNautilus.hpp"

#include <algorithm>
#include <cmath>

#include "Game.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSectionLines[kSpiralSections] = {
    "The sections emerge very small from the centre.",
    "What does it all mean?",
    "This pattern is found everywhere in nature: trees, sea shells, even people.",
    "I feel a pull towards the centre, as if caught in a whirlpool.",
    "The surface is perfectly flat, without a bump or a ridge.",
    "Each section grows larger as it winds around the centre.",
};
constexpr const char* kLeaveItLine = "Better leave it alone for now.";
constexpr const char* kDarkShellLine = "The shell fits the groove, but nothing happens.";
constexpr const char* kBoundLine = "The shell is bound to the spiral. It will not come out.";
constexpr const char* kCentreLine = "The centre of the spiral is different from its outer rings.";
constexpr double kFadeAfter = 1.25, kSectionFade = 2.5, kChamberBlueNautilusSongAfter = 1.5, kLeaveAfter = 2;

// Names the picture of a section at a colour index: section 3 at index 2 is "pos3c2". The clues,
// the first build and each later step all go through this key.
std::string sectionKey(int pos, int index) { return "pos" + std::to_string(pos) + "c" + std::to_string(index); }

}  // namespace

const MediaPlan ChamberBlueNautilus::plan = [] {
    MediaPlan p;
    p.name = "ChamberBlueNautilus";
    p.title = "The shell spiral";
    p.files = roomFiles("ChamberBlueNautilus", "chamberBlueNautilus",
                        {"ChamberBlueNautilus_Sprite_03.jpg", "ChamberBlueNautilus_Sprite_03.xml",
                         "ChamberBlueNautilus_Sprite_02.png", "ChamberBlueNautilus_Sprite_02.xml"});
    const std::string s3 = "ChamberBlueNautilus_Sprite_03", s2 = "ChamberBlueNautilus_Sprite_02";
    PlanPicture dark{"chamberBlueNautilus_bg", {0, 0}, {800, 512}, s3, "a great spiral of grooves carved into the rock, a hollow at its heart"};
    PlanPicture lit{"chamberBlueNautilus_bg_lit", {0, 0}, {800, 512}, s3, "the spiral in blue light"};
    // The shell's words keep to the heart of the spiral, inside the inner edges of the sections
    // round it, which no section's band lies over once they show.
    PlanPicture shellWhite{"shell_white", {298, 186}, {90, 110}, s2, "nautilus shell in the hollow"};
    PlanPicture shellBlue{"shell_blue", {298, 186}, {90, 110}, s2, "nautilus shell in the hollow, blue light"};
    // The box is measured from the picture's own corner: with the shell at 298, 186 it starts at
    // 314, 198 on the stage.
    shellWhite.wordsIn = shellBlue.wordsIn = {16, 12, 44, 48};
    p.pictures = {dark, lit, shellWhite, shellBlue};
    // In the order a tap tests them: the hollow, then the sections from the centre outwards.
    p.hotspots = {{"hit_shell", "", boxOutline(290, 179, 390, 312, 0.25f), "the hollow"}};
    // These names must match the ones CreatePosHits puts together, "hit_pos0" onwards.
    for (int s = 0; s < kSpiralSections; ++s)
        p.hotspots.push_back({"hit_pos" + std::to_string(s), "", spiralSectionOutline(s), "section " + std::to_string(s)});
    return p;
}();
static const bool kChamberBlueNautilusPlan = PlanRegistry::add(ChamberBlueNautilus::plan);

namespace {
// Another slime: its molecules in the opposite order.
struct OtherSpiral {
    // The lambda reverses its own copy, so the colours it reads from are left as they were.
    ClueOverride<std::array<std::string, 6>> colours{spiralColoursTable(), [] {
        auto c = spiralColours();
        std::reverse(c.begin(), c.end());
        return c;
    }()};
};

// Each section's picture at its answer carries the colour the microscope gives it.
std::vector<PuzzleClue> spiralClues() {
    std::vector<PuzzleClue> clues;
    // The picture key is worked out once, as the list is built, while the words are worked out at
    // each call. The lambda takes s by value because it outlives the loop.
    for (int s = 0; s < kSpiralSections; ++s)
        clues.push_back({"ChamberBlueNautilusEmbedded", ClueOn::PictureLabel,
                         sectionKey(s, spiralTarget()[static_cast<std::size_t>(s)]), "",
                         [s] { return spiralSectionWords(s, spiralTarget()[static_cast<std::size_t>(s)]); }});
    return clues;
}
}  // namespace

static const bool kSpiralClues = PuzzleRegistry::add({
    "the shell spiral",
    "ChamberBlueNautilus",
    [] {
        std::string s;
        for (const auto& c : spiralColours()) s += (s.empty() ? "" : ", ") + c;
        return s;
    },
    spiralClues(),
    [] { return holding<OtherSpiral>(); },
});

const MediaPlan* ChamberBlueNautilus::preloaded() const { return &ChamberBlueNautilusEmbedded::kPlan; }

// MakePosSprite has to run before the saved state is restored, since showSection changes the
// images it creates. With a shell attached in the dark the sections stay hidden and their indices
// unread; the next lit visit shows them at once, without the fade.
void ChamberBlueNautilus::build() {
    ItIsLit = light().lit(Colour::Blue);
    setBackground(ItIsLit ? "chamberBlueNautilus_bg_lit" : "chamberBlueNautilus_bg");
    shell = picture(ItIsLit ? "shell_blue" : "shell_white", false);
    MakePosSprite();
    Solved = is("Solved", "Yes");
    if (is("Shell", "Attached")) {
        ShellAttached = true;
        shell->visible = true;
        if (ItIsLit) {
            sections->visible = true;
            for (int s = 0; s < kSpiralSections; ++s) {
                posColor[s] = spiralIndex(game().SavedGame, s);
                showSection(s);
            }
        }
    }
    CreateHitNautilus();
    CreatePosHits();
    addBackButton();
    // The song may start after this room is gone, so the lambda holds the music and not the room.
    firstVisitSong(kChamberBlueNautilusSongAfter, [&m = music()] { m.LoadSpeedDial(true, 2); });
}

// Builds all sections at index 0 inside one hidden container, so that a single visible flag and a
// single alpha serve the whole spiral.
void ChamberBlueNautilus::MakePosSprite() {
    sections = vel::make<vel::Container>();
    sections->name = "sections";
    sections->touchable = false;
    sections->visible = false;
    // The outer sections first, so that each inner one lies on the wider ones around it.
    for (int s = kSpiralSections - 1; s >= 0; --s) {
        const std::string key = sectionKey(s, 0);
        // A key the plan lacks gives null here, and the image is then placed at 0, 0.
        const PlanPicture* held = ChamberBlueNautilusEmbedded::kPlan.picture(key);
        section[s] = image(key, held ? held->pos.x : 0, held ? held->pos.y : 0);
        sections->addChild(section[s]);
    }
    addChild(sections);
}

void ChamberBlueNautilus::showSection(int s) { showPicture(*section[s], sectionKey(s, posColor[s])); }

void ChamberBlueNautilus::CreateHitNautilus() { hit_shell = CreateHit("hit_shell"); }

void ChamberBlueNautilus::CreatePosHits() {
    for (int s = 0; s < kSpiralSections; ++s) hit_pos[s] = CreateHit("hit_pos" + std::to_string(s));
}

void ChamberBlueNautilus::onTap(vel::Point p) {
    if (hits(hit_shell, p)) {
        ShellHandler();
        return;
    }
    for (int s = 0; s < kSpiralSections; ++s)
        if (hits(hit_pos[s], p)) {
            // Both conditions count: a shell seated in the dark still leaves the sections to their
            // spoken lines.
            if (ShellAttached && ItIsLit) SpiralHandler(s);
            else say(kSectionLines[s]);
            return;
        }
}

void ChamberBlueNautilus::ShellHandler() {
    if (ShellAttached) {
        say(kBoundLine);
        return;
    }
    if (!armed("item_Shell")) {
        say(kCentreLine);
        return;
    }
    // Attaching is recorded before the light is looked at, so a shell set in the dark also leaves
    // the inventory and stays for later visits.
    sfx().PlaySFX_Thump();
    shell->visible = true;
    ShellAttached = true;
    inventory()->removeItemFromInventory("item_Shell", "item_Shell");
    save("Shell", "Attached");
    if (!ItIsLit) {
        say(kDarkShellLine);
        return;
    }
    sfx().PlaySFX_OhmTwo();
    // Busy lasts through the delay and the fade, 1.25 + 2.5 seconds, until FadeInPos lifts it. The
    // sections appear at index 0, as posColor is loaded only when the shell was attached before
    // the visit.
    setBusy(true);
    delayedCall(kFadeAfter, [this] { FadeInPos(); });
    if (!music().currentSong) songLater(kChamberBlueNautilusSongAfter, [&m = music()] { m.LoadSubBop(true, 2); });
}

void ChamberBlueNautilus::FadeInPos() {
    sfx().PlaySFX_EnergyPulse();
    sections->alpha = 0;
    sections->visible = true;
    tween(*sections, kSectionFade).animate(sections->propAlpha(), 1).onComplete([this] {
        sfx().PlaySFX_Gurgles();
        setBusy(false);
    });
}

void ChamberBlueNautilus::SpiralHandler(int s) {
    if (Solved) {
        say(kLeaveItLine);
        return;
    }
    sfx().PlaySFX_Bung();
    // Steps in a ring: the last index, kSpiralIndices - 1, goes back to 0.
    posColor[s] = (posColor[s] + 1) % kSpiralIndices;
    showSection(s);
    save("pos" + std::to_string(s), posColor[s]);
    Solve();
}

// One section off its target ends the check, so the order in which they are set does not matter.
void ChamberBlueNautilus::Solve() {
    for (int s = 0; s < kSpiralSections; ++s)
        if (posColor[s] != spiralTarget()[s]) return;
    ambient().LoadSpaceHum(true, 0);
    sfx().PlaySFX_Ohm();
    // Nothing here lifts busy again, because the room is left after the delay. The solved mark is
    // saved before that wait, and build reads it on the next visit, when SpiralHandler refuses
    // further steps.
    setBusy(true);
    save("Solved", "Yes");
    delayedCall(kLeaveAfter, [this] {
        sfx().PlaySFX_OhmTwo();
        leaveFor("ChamberBlue");
    });
}

VELLORIN_SCENE(ChamberBlueNautilus);

}  // namespace vellorin
