/*
 * Runs a wall of three niches that take and return skulls, and the triangle and slime that follow
 * once the skulls match. On entry build reads the saved game into Pos, Solved and Slimed and draws
 * from them; later changes go to both these fields and the record, so the two must move together.
 * A tap goes to the niches first and reaches the triangle only when the wall is solved. Placing a
 * skull leads through Solve to the triangle's fade; pressing the triangle then leads to the
 * slime's fade, and a further press to the pickup.
 */
#include "screens/ingamescreens/chambers/ChamberRedSkulls.hpp"

#include "Game.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
// Indexed by niche number, like the other niche tables here: 0 is the lower left, 1 the top, 2 the
// lower right. Reordering one table means reordering them all.
constexpr const char* kNicheLines[] = {
    "Were these crevices cut by intelligent beings, or by nature?",
    "An alcove in the shape of a triangle.",
    "A shallow ledge cut into the wall.",
};
constexpr const char* kStayLines[] = {
    "That skull belongs where it is now.",
    "The skull is locked in its alcove. Best leave it there.",
    "This one has found its place on the ledge.",
};
constexpr const char* kOccupiedLine = "There is a skull here already. I would have to take it out first.";
constexpr const char* kAnotherTriangleLine = "Another triangle has appeared on the wall.";
constexpr const char* kEnoughSlimeLine = "I have enough slime for today.";

constexpr vel::Point kNichePos[] = {{124, 293}, {347, 57}, {465, 295}};
constexpr vel::Point kNicheSize[] = {{160, 150}, {150, 130}, {160, 150}};
// The niches by their places on the wall, as the hints name them.
constexpr const char* kNicheNames[] = {"lower left niche", "top niche", "lower right niche"};
constexpr double kTriangleAfter = 1, kTriangleFade = 3, kSlimeFade = 3, kChamberRedSkullsSongAfter = 1.5;

// Gives the picture key for a niche, a skull word and the light: niche 0 with "alien" in red light
// is "pos_01_alien_red". The plan and the drawing code both build their keys here, so the two
// cannot drift apart.
std::string nicheKey(int niche, const std::string& skull, bool red) {
    return "pos_0" + std::to_string(niche + 1) + "_" + skull + (red ? "_red" : "_white");
}
}  // namespace

const MediaPlan ChamberRedSkulls::plan = [] {
    MediaPlan p;
    p.name = "ChamberRedSkulls";
    p.title = "The skull wall";
    p.files = roomFiles("ChamberRedSkulls", "chamberRedSkulls",
                        {"ChamberRedSkulls_Sprite_01.jpg", "ChamberRedSkulls_Sprite_01.xml",
                         "ChamberRedSkulls_Sprite_02.png", "ChamberRedSkulls_Sprite_02.xml"});
    const std::string s1 = "ChamberRedSkulls_Sprite_01", s2 = "ChamberRedSkulls_Sprite_02";
    // The triangle, before any picture of it shows. The niches' own words stand above the open
    // inventory bar, once each.
    const std::vector<PlanMark> wallMarks{{"the triangle", {382, 300}, 13, 0x1A1A1A}};
    PlanPicture dark{"chamberRedSkulls_bg", {0, 0}, {800, 512}, s1, "three triangular alcoves in the rock, unlit"};
    PlanPicture lit{"chamberRedSkulls_bg_lit", {0, 0}, {800, 512}, s1, "three triangular alcoves in the rock, in red light"};
    dark.marks = lit.marks = wallMarks;
    p.pictures = {
        dark,
        lit,
        // The triangle's pictures, and the slime over it, answer as the triangle.
        wordsNaming({"triangle_red", {306, 190}, {180, 150}, s2, "glowing green triangle"}, {"hit_triangle"}),
        wordsNaming({"triangle_white", {306, 190}, {180, 150}, s2, "a triangle on the wall"}, {"hit_triangle"}),
        wordsNaming({"slime_red", {306, 185}, {180, 170}, s2, "green slime"}, {"hit_triangle"}),
        wordsNaming({"slime_white", {306, 185}, {180, 170}, s2, "green slime"}, {"hit_triangle"}),
    };
    // Each niche gets a picture of each skull, not just the matching one, because NicheHandler
    // lets any skull into any empty niche.
    for (int n = 0; n < 3; ++n)
        for (const auto& s : skulls())
            for (bool red : {true, false})
                // A skull set in a niche answers as the niche.
                p.pictures.push_back(wordsNaming({nicheKey(n, s.word, red), kNichePos[n], kNicheSize[n], s2,
                                                  std::string(s.word) + " skull in the " + kNicheNames[n] +
                                                      (red ? ", red" : "")},
                                                 {"hit_pos_0" + std::to_string(n + 1)}));
    // In the order a tap tests them.
    p.hotspots = {
        {"hit_pos_01", "", {{96, 471}, {207, 248}, {319, 471}}, kNicheNames[0]},
        {"hit_pos_02", "", {{263, 0}, {523, 0}, {393, 200}}, kNicheNames[1]},
        {"hit_pos_03", "", {{418, 475}, {548, 230}, {678, 475}}, kNicheNames[2]},
        {"hit_triangle", "", {{282, 343}, {382, 197}, {483, 343}}, "the triangle"},
    };
    return p;
}();
// Must stay below the plan: statics in one source file are initialised in the order they are
// written.
static const bool kChamberRedSkullsPlan = PlanRegistry::add(ChamberRedSkulls::plan);

void ChamberRedSkulls::build() {
    // The light is read once per entry; the background, the picture keys and the solve check all
    // rely on this one value.
    ItIsRed = light().lit(Colour::Red);
    setBackground(ItIsRed ? "chamberRedSkulls_bg_lit" : "chamberRedSkulls_bg");
    const SkullWallView wall = SkullWallView::read(game().SavedGame);
    Solved = wall.solved;
    Slimed = wall.slimed;
    triangle = picture(ItIsRed ? "triangle_red" : "triangle_white", Solved);
    slime = picture(ItIsRed ? "slime_red" : "slime_white", Slimed);
    for (int n = 0; n < 3; ++n) {
        Pos[n] = wall.niches[n];
        // Any skull's key would do to create the image, since it starts hidden and showNiche picks
        // the real picture from Pos.
        niches[n] = picture(nicheKey(n, "alien", ItIsRed), false);
        niches[n]->x = kNichePos[n].x;
        niches[n]->y = kNichePos[n].y;
        showNiche(n);
    }
    for (int n = 0; n < 3; ++n) hit_pos[n] = CreateHit("hit_pos_0" + std::to_string(n + 1));
    hit_triangle = CreateHit("hit_triangle");
    addBackButton();
}

// Call this after every change to Pos[n]. An empty word has no picture key, so an empty niche is
// only hidden.
void ChamberRedSkulls::showNiche(int n) {
    niches[n]->visible = !Pos[n].empty();
    if (!Pos[n].empty()) showPicture(*niches[n], nicheKey(n, Pos[n], ItIsRed));
}

void ChamberRedSkulls::onTap(vel::Point p) {
    for (int n = 0; n < 3; ++n)
        if (hits(hit_pos[n], p)) {
            if (Solved) say(kStayLines[n]);
            else NicheHandler(n);
            return;
        }
    if (Solved && hits(hit_triangle, p)) {
        // Slimed is tested before the light, so slime brought out in red light can still be taken
        // when the room is dark.
        if (Slimed) SlimePickerUpper();
        else if (ItIsRed) SlimeFadeIn();
        else say(kAnotherTriangleLine);
    }
}

void ChamberRedSkulls::NicheHandler(int n) {
    const Skull* armedSkull = nullptr;
    // The first armed skull in the order of skulls() is the one used.
    for (const auto& s : skulls())
        if (!armedSkull && armed(s.item)) armedSkull = &s;
    const char* key = skullNicheOrder()[n].key;
    if (armedSkull) {
        if (!Pos[n].empty()) {
            say(kOccupiedLine);
            return;
        }
        sfx().PlaySFX_Thump();
        Pos[n] = armedSkull->word;
        showNiche(n);
        save(key, armedSkull->word);
        inventory()->removeItemFromInventory(armedSkull->item, armedSkull->item);
        // Comes last because the check reads Pos, which must already hold the new skull. Taking a
        // skull out never runs it.
        Solve();
        return;
    }
    if (Pos[n].empty()) {
        say(kNicheLines[n]);
        return;
    }
    sfx().PlaySFX_Thump();
    // Looked up before Pos[n] is cleared, as the word is what identifies the item to give back.
    const Skull* back = skullByWord(Pos[n]);
    inventory()->AddItemToInventory(back->item, back->item, back->barKey);
    Pos[n].clear();
    showNiche(n);
    // An empty niche is "" in Pos but the word "empty" in the record.
    save(key, "empty");
}

// Compares niche by niche, so the right skulls in the wrong places fail: if the order is human,
// hominid, alien, a wall of human, alien, hominid stops at niche 1. An empty niche fails too.
void ChamberRedSkulls::Solve() {
    if (!ItIsRed) return;
    for (int n = 0; n < 3; ++n)
        if (Pos[n] != skullNicheOrder()[n].skull) return;
    setBusy(true);
    // Set before the delay, so from here on the niches answer with kStayLines and no skull can be
    // taken out.
    Solved = true;
    sfx().PlaySFX_SuccessLow();
    save("Solved", "Yes");
    delayedCall(kTriangleAfter, [this] {
        setBusy(false);
        TriangleFadeIn();
    });
}

// Taps are taken while the triangle fades in, so it can already be pressed.
void ChamberRedSkulls::TriangleFadeIn() {
    sfx().PlaySFX_Ohm();
    // Made transparent before it is made visible, so the triangle does not flash up at full
    // strength.
    triangle->alpha = 0;
    triangle->visible = true;
    // Its end frees the room, even while a slime pressed out during it still oozes.
    tween(*triangle, kTriangleFade).animate(triangle->propAlpha(), 1).onComplete([this] { setBusy(false); });
}

void ChamberRedSkulls::SlimeFadeIn() {
    sfx().PlaySFX_Gurgles();
    // Recorded as the fade starts, not when it ends, so the slime counts as out even if the fade
    // is cut short.
    save("Slimed", "Yes");
    Slimed = true;
    setBusy(true);
    slime->alpha = 0;
    slime->visible = true;
    tween(*slime, kSlimeFade).animate(slime->propAlpha(), 1).onComplete([this] { setBusy(false); });
}

void ChamberRedSkulls::SlimePickerUpper() {
    // Slimed stays true after the pickup, so later presses still arrive here; this check keeps the
    // slime to one helping.
    if (is("Slime", "PickedUp")) {
        say(kEnoughSlimeLine);
        return;
    }
    // Starts a song only when none is current. The callback captures the music object and not the
    // room, so it uses none of the room's state when it runs.
    if (!music().currentSong) songLater(kChamberRedSkullsSongAfter, [&m = music()] { m.LoadTenseOut(true, 1); });
    pickUp(nullptr, "Slime", "item_Slime", "inven_slime_sm");  // the slime stays on the wall
}

VELLORIN_SCENE(ChamberRedSkulls);

}  // namespace vellorin
