/*
 * Registers the room's media plan at start-up, then paints the room from the prism's light and the
 * saved game. build reads the red light once into ItIsRed, and that flag picks the background, the
 * picture keys and the spoken lines until the room is built again. The skull wall is only a view
 * here: SkullWallView gives its state, and no handler in this code changes it.
 */
#include "screens/ingamescreens/chambers/ChamberRed.hpp"

#include "Game.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
constexpr const char* kChamberRedDarkLines[] = {
    "The shape of this chamber makes my head spin.",
    "Geometric forms of every kind cover the walls.",
    "Pyramids, spheres and polyhedrons dance across the rock.",
};
constexpr const char* kChamberRedLitLines[] = {
    "The small chamber glows blood red.",
    "I can feel deep vibrations through my feet.",
    "These bizarre shapes seem always to have been part of the mountain.",
};
// Indexed by niche, as kSkullSize and wall.niches are, so the three must keep one order.
constexpr vel::Point kSkullPos[] = {{421, 217}, {522, 103}, {586, 223}};
constexpr vel::Point kSkullSize[] = {{70, 66}, {66, 60}, {70, 66}};
constexpr double kChamberRedSongAfter = 1.5;

// Turns the zero-based niche into a one-based key: niche 0 with "alien" in red light gives
// "skulls_pos_01_alien_red". The plan and build both call it, so a picture is fetched under the
// key it was listed with.
std::string skullKey(int niche, const std::string& skull, bool red) {
    return "skulls_pos_0" + std::to_string(niche + 1) + "_" + skull + (red ? "_red" : "_white");
}
}  // namespace

const MediaPlan ChamberRed::plan = [] {
    MediaPlan p;
    p.name = "ChamberRed";
    p.title = "The red chamber";
    p.names = {"red chamber", "red-lit wing", "red-lit sub-chamber", "skulls' sub-chamber", "skull chamber"};
    p.files = roomFiles("ChamberRed", "chamberRed",
                        {"ChamberRed_Sprite_01.jpg", "ChamberRed_Sprite_01.xml", "ChamberRed_Sprite.png",
                         "ChamberRed_Sprite.xml"});
    const std::string s1 = "ChamberRed_Sprite_01", s2 = "ChamberRed_Sprite";
    p.pictures = {
        {"chamberRed_bg", {0, 0}, {800, 512}, s1, "a small chamber of geometric forms: a triangle left, skull wall right"},
        {"chamberRed_bg_lit", {0, 0}, {800, 512}, s1, "the small chamber glowing blood red"},
        {"skulls_triangle_red", {496, 170}, {80, 70}, s2, "glowing green triangle"},
        {"skulls_triangle_white", {496, 170}, {80, 70}, s2, "triangle"},
        {"skulls_slime_red", {483, 170}, {90, 80}, s2, "green slime"},
        {"skulls_slime_white", {483, 170}, {90, 80}, s2, "green slime"},
    };
    // The slime runs over the triangle: the triangle's name keeps to its top, the slime's to its foot.
    for (auto& pic : p.pictures) {
        // The triangle keeps rows 0 to 42 of its picture, 170 to 212 in the room; the slime keeps
        // 54 to 80 of its own, 224 to 250, so the two names don't overlap.
        if (pic.key.starts_with("skulls_triangle_")) pic.wordsIn = {0, 0, 80, 42};
        if (pic.key.starts_with("skulls_slime_")) pic.wordsIn = {0, 54, 90, 26};
    }
    for (int n = 0; n < 3; ++n)
        for (const auto& s : skulls())
            for (bool red : {true, false})
                p.pictures.push_back({skullKey(n, s.word, red), kSkullPos[n], kSkullSize[n], s2,
                                      std::string(s.word) + " " + std::to_string(n + 1) + (red ? " red" : "")});
    // In the order a tap tests them; the walls take what the two close-ups leave.
    p.hotspots = {
        {"hit_skulls", "", {{363, 120}, {480, 65}, {640, 75}, {716, 200}, {680, 337}, {400, 330}}, "the skull wall"},
        {"hit_triangle", "", {{55, 344}, {150, 120}, {261, 344}}, "the triangle"},
        {"hit_room", "", box(0, 0, 800, 408), "the chamber"},
    };
    return p;
}();
// Must stay below plan: statics of one file are initialised in the order they are defined, and add
// needs the finished plan.
static const bool kChamberRedPlan = PlanRegistry::add(ChamberRed::plan);

void ChamberRed::build() {
    ItIsRed = light().lit(Colour::Red);
    setBackground(ItIsRed ? "chamberRed_bg_lit" : "chamberRed_bg");
    const SkullWallView wall = SkullWallView::read(game().SavedGame);
    skulls_triangle = picture(ItIsRed ? "skulls_triangle_red" : "skulls_triangle_white", wall.solved);
    skulls_slime = picture(ItIsRed ? "skulls_slime_red" : "skulls_slime_white", wall.slimed);
    for (int n = 0; n < 3; ++n) {
        const bool filled = !wall.niches[n].empty();
        // An empty niche has no skull word to build a key from, so "alien" stands in and filled
        // keeps that picture hidden.
        skulls_pos[n] = picture(skullKey(n, filled ? wall.niches[n] : "alien", ItIsRed), filled);
    }
    hit_room = CreateHit("hit_room");
    hit_skulls = CreateHit("hit_skulls");
    hit_triangle = CreateHit("hit_triangle");
    addBackButton();
    if (ItIsRed) firstVisitSong(kChamberRedSongAfter, [&m = music()] { m.LoadDeepSpace(true, 1); });
}

void ChamberRed::onTap(vel::Point p) {
    // The room's box spans both close-up shapes, so it has to be tested last or it would take
    // their taps.
    if (hits(hit_skulls, p)) leaveFor("ChamberRedSkulls");
    else if (hits(hit_triangle, p)) leaveFor("ChamberRedTriangle");
    else if (hits(hit_room, p)) say(PhraseCounter.next(ItIsRed ? kChamberRedLitLines : kChamberRedDarkLines));
}

VELLORIN_SCENE(ChamberRed);

}  // namespace vellorin
