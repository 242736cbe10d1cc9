/*
 * Draws the jungle's edge from the saved state of the stump and the hole, and sends taps on to
 * those rooms. This room only reads that state: one view of the stump and one entry of the
 * JungleHole record, both taken at load, decide which pictures appear. A change made in a close-up
 * therefore shows here when the room is next loaded.
 */
#include "screens/ingamescreens/jungle/JungleEdge.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleEdgeMountainLine = "From here the mountain looks unfriendly.";
constexpr const char* kJungleEdgeGroundLine = "The ground is wet and muddy.";
constexpr const char* kJungleEdgeForestLine = "The forest is dense and dark.";
}  // namespace

const MediaPlan JungleEdge::plan = [] {
    MediaPlan p;
    p.name = "JungleEdge";
    p.title = "Jungle's edge";
    p.files = roomFiles("JungleEdge", "jungleEdge",
                        {"jungleEdge_bg.jpg", "JungleEdge_SpriteSheet.png", "JungleEdge_SpriteSheet.xml"});
    // The closed cover spans x 427 to 527 and y 238 to 318, enclosing the book at 438 to 508 and
    // 256 to 301. Pushed aside it ends at x 432, 6 short of the book, so the two pictures do not
    // overlap.
    p.pictures = {
        {"jungleEdge_bg", {0, 0}, {800, 512}, "",
         "the jungle's edge: the stump on the left, a covered hole, a path into the trees on the right"},
        // The book shows only with the cover pushed aside: the cover over the hole hides it.
        {"hole_book", {438, 256}, {70, 45}, "JungleEdge_SpriteSheet", "a book in the hole"},
        {"hole_cover_off", {352, 261}, {80, 60}, "JungleEdge_SpriteSheet", "cover pushed aside"},
        {"hole_cover_on", {427, 238}, {100, 80}, "JungleEdge_SpriteSheet", "cover over the hole"},
        {"stump_mushroom", {269, 263}, {72, 50}, "JungleEdge_SpriteSheet", "mushroom"},
        {"stump_rings_open", {103, 208}, {150, 120}, "JungleEdge_SpriteSheet", "the stump's lid open"},
        {"stump_rings", {137, 211}, {110, 100}, "JungleEdge_SpriteSheet", "the stump's rings"},
    };
    p.hotspots = {
        {"hit_Jungle", "", {{612, 165}, {666, 131}, {800, 151}, {800, 323}, {691, 362}, {580, 327}}, "path to the tar pit"},
        {"hit_JungleStump", "",
         {{0, 146}, {94, 146}, {148, 119}, {208, 153}, {247, 238}, {337, 267}, {358, 294}, {355, 347}, {291, 362},
          {228, 357}, {168, 378}, {58, 359}, {0, 359}},
         "the stump"},
        {"hit_JungleHole", "", {{396, 224}, {456, 202}, {525, 210}, {553, 272}, {525, 343}, {423, 345}, {397, 317}},
         "the hole"},
        {"hit_mountain", "", {{268, 63}, {305, 0}, {371, 0}, {400, 77}, {325, 83}}, "mountain"},
        {"hit_ground", "", {{125, 393}, {387, 350}, {591, 346}, {699, 382}, {603, 504}, {141, 504}}, "ground"},
        {"hit_forest", "",
         {{255, 67}, {326, 91}, {466, 63}, {611, 126}, {570, 208}, {501, 190}, {411, 188}, {347, 240}, {251, 222}},
         "forest"},
    };
    return p;
}();
static const bool kJungleEdgePlan = PlanRegistry::add(JungleEdge::plan);

void JungleEdge::onLoadAssets() {
    setBackground("jungleEdge_bg");
    const StumpView stump = StumpView::read(game().SavedGame);
    // One flag drives both the book and the cover, which keeps them in step: the book cannot
    // appear with the closed cover.
    const bool coverOff = recordIs("JungleHole", "Cover", "open");
    book = picture("hole_book", coverOff);
    // A single member holds whichever cover picture applies, so code using it need not know which
    // one was loaded.
    cover = picture(coverOff ? "hole_cover_off" : "hole_cover_on");
    mushroom = picture("stump_mushroom", !stump.mushroomTaken);
    // The two lid pictures have opposite conditions, so exactly one of them is asked to show.
    rings_open = picture("stump_rings_open", stump.lidOpen);
    rings = picture("stump_rings", !stump.lidOpen);

    hit_Jungle = CreateHit("hit_Jungle");
    hit_JungleHole = CreateHit("hit_JungleHole");
    hit_JungleStump = CreateHit("hit_JungleStump");
    hit_mountain = CreateHit("hit_mountain");
    hit_ground = CreateHit("hit_ground");
    hit_forest = CreateHit("hit_forest");
    addBackButton();

    // Jungle_01 is the bed of the clearing further in. It is named for fading before the crickets
    // start, so that the two beds do not go on together.
    fadeOutBeds({"Jungle_01", "Waves_01"});
    ambient().LoadCrickets_01(true, 999);
}

// The small pictures have no areas of their own. The mushroom's middle, about (305, 288), lies in
// hit_JungleStump, and the book's, about (473, 278), in hit_JungleHole, so tapping either opens
// the close-up and takes nothing.
void JungleEdge::onTap(vel::Point p) {
    // Despite its name, hit_Jungle leads to the tar pit; the clearing called Jungle lies one room
    // beyond and has the tar pit as its parent.
    if (hits(hit_Jungle, p)) FadeOut("JungleTarPit", true);
    else if (hits(hit_JungleStump, p)) FadeOut("JungleStump", true);
    else if (hits(hit_JungleHole, p)) FadeOut("JungleHole", true);
    else if (hits(hit_mountain, p)) say(kJungleEdgeMountainLine);
    else if (hits(hit_ground, p)) say(kJungleEdgeGroundLine);
    else if (hits(hit_forest, p)) say(kJungleEdgeForestLine);
}

VELLORIN_SCENE(JungleEdge);

}  // namespace vellorin
