/*
 * Builds the clearing from the saved game and turns taps into room changes, remarks or the picking
 * of the flower. The static plan holds the pictures and tap areas, and onLoadAssets calls them up
 * by name, so a name must be spelled alike in both places. Saved state is read while loading: the
 * flower from this room's own record, the hatch and ladder from the submarine's.
 */
#include "screens/ingamescreens/jungle/Jungle.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
constexpr const char* kTreeLine = "The trees form a dense canopy high above.";
constexpr const char* kGroundLine = "Drying mud curls around the stones and pebbles.";
constexpr const char* kForestLine = "The forest goes on as far as the eye can see.";
constexpr const char* kRootsLine = "The roots cling to the rocks. Life holds on.";
constexpr double kSongAfter = 0.5;
}  // namespace

const MediaPlan Jungle::plan = [] {
    MediaPlan p;
    p.name = "Jungle";
    p.title = "The jungle clearing";
    p.files = roomFiles("Jungle", "jungle", {"jungle_bg.jpg", "Jungle_Sprite.png", "Jungle_Sprite.xml"});
    p.pictures = {
        {"jungle_bg", {0, 0}, {800, 512}, "",
         "a clearing: tall trees, roots on rocks, a purple flower; the buried submarine in the distance"},
        {"flower", {548, 300}, {100, 100}, "Jungle_Sprite", "a purple flower"},
        {"f_sub_door", {338, 150}, {40, 36}, "Jungle_Sprite", "hatch open"},
        {"f_sub_ladder", {352, 186}, {28, 90}, "Jungle_Sprite", "ladder"},
    };
    p.hotspots = {
        wayOut({"hit_JungleDeep", "", {{0, 150}, {130, 170}, {190, 300}, {150, 420}, {0, 440}}, "into"}, "JungleDeep"),
        wayOut({"hit_JungleSubmarine", "", {{300, 120}, {360, 96}, {420, 120}, {430, 300}, {310, 306}}},
                "JungleSubmarine"),
        {"hit_JungleFlowers", "", {{530, 290}, {610, 276}, {668, 318}, {660, 412}, {560, 424}, {522, 360}}, "flower"},
        {"hit_tree", "", {{150, 0}, {640, 0}, {620, 110}, {440, 84}, {290, 92}, {190, 140}}, "tree canopy"},
        {"hit_ground", "", {{150, 420}, {300, 330}, {700, 390}, {780, 512}, {120, 512}}, "ground"},
        {"hit_forest", "", {{680, 60}, {800, 40}, {800, 430}, {720, 400}, {660, 300}}, "forest"},
        {"hit_roots", "", {{440, 300}, {540, 256}, {640, 270}, {620, 350}, {470, 370}}, "roots on the rocks"},
    };
    return p;
}();
// Has to stay below the plan. Statics in one source file are initialised in order, so registering
// first would hand over a plan not yet built.
static const bool kJunglePlan = PlanRegistry::add(Jungle::plan);

void Jungle::onLoadAssets() {
    setBackground("jungle_bg");
    const SubmarineView sub = SubmarineView::read(game().SavedGame);
    flower = picture("flower", !is("Flower", "PickedUp"));
    door = picture("f_sub_door", sub.hatchOpen);
    ladder = picture("f_sub_ladder", sub.ladderStands);

    hit_JungleDeep = CreateHit("hit_JungleDeep");
    hit_JungleSubmarine = CreateHit("hit_JungleSubmarine");
    hit_JungleFlowers = CreateHit("hit_JungleFlowers");
    hit_tree = CreateHit("hit_tree");
    hit_ground = CreateHit("hit_ground");
    hit_forest = CreateHit("hit_forest");
    hit_roots = CreateHit("hit_roots");
    addBackButton();

    // BirdsOne is the layer that the deeper jungle rooms ask for; this room names it for fading
    // before it starts its own bed.
    fadeOutBeds({"BirdsOne"});
    ambient().LoadJungle_01(true, 999);
    // The music object is looked up now and held by reference, while the song is loaded only when
    // the lambda is run. That object must therefore outlive the lambda.
    firstVisitMusic(kSongAfter, [&m = music()] { m.LoadMoonBeams(true, 2); });
}

// The first area hit wins, so the order matters where areas overlap. The point (580, 330) lies in
// both the flower's area and the roots', and (600, 400) in both the flower's and the ground's;
// testing the flower first keeps it within reach at both.
void Jungle::onTap(vel::Point p) {
    if (hits(hit_JungleDeep, p)) FadeOut("JungleDeep", true);
    else if (hits(hit_JungleSubmarine, p)) FadeOut("JungleSubmarine", true);
    else if (hits(hit_JungleFlowers, p)) FlowersHandler();
    else if (hits(hit_tree, p)) say(kTreeLine);
    else if (hits(hit_ground, p)) say(kGroundLine);
    else if (hits(hit_forest, p)) say(kForestLine);
    else if (hits(hit_roots, p)) say(kRootsLine);
}

// Once picked, the flower's place answers nothing (and passes nothing on).
void Jungle::FlowersHandler() {
    // "Flower" is also the name onLoadAssets tests to decide whether to show the picture, so the
    // two must be changed together.
    pickUp(flower.get(), "Flower", "item_Flower", "inven_flower_sm");
}

VELLORIN_SCENE(Jungle);

}  // namespace vellorin
