/*
 * Shows the stump from a plan of pictures and tap outlines, which is put in the registry during
 * static initialisation, before any room object needs it. Loading reads the saved record once and
 * picks the visible pictures from it. After that each tap is matched against the outlines in turn
 * and changes room, picks up the mushroom or speaks a line. The ring lid is only displayed here:
 * its state is written by the ring puzzle's room.
 */
#include "screens/ingamescreens/jungle/JungleStump.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleStumpForestLine = "The forest is eerie. It feels as if it is watching me.";
constexpr const char* kLogHoleLine = "Moss and lichen grow inside the hollow trunk.";
constexpr const char* kStumpBaseLine = "This tree must have been very old.";
constexpr const char* kStumpTopLine = "The trunk snapped. Lightning, maybe, or a great wind.";
}  // namespace

// The picture and outline names are looked up again as strings in onLoadAssets, so a rename has to
// be made in both places.
const MediaPlan JungleStump::plan = [] {
    MediaPlan p;
    p.name = "JungleStump";
    p.title = "The stump";
    p.files = roomFiles("JungleStump", "jungleStump",
                        {"jungleStump_bg.jpg", "JungleStump_SpriteSheet.png", "JungleStump_SpriteSheet.xml"});
    // The two ring pictures share their right edge (251 + 110 and 186 + 175 both give 361); the
    // open one reaches 65 pixels further left.
    p.pictures = {
        {"jungleStump_bg", {0, 0}, {800, 512}, "",
         "an old snapped stump with rings set into its cut, a fallen hollow trunk, a path across to the ravine"},
        {"mushroom", {505, 232}, {95, 80}, "JungleStump_SpriteSheet", "a strange mushroom"},
        {"rings", {251, 147}, {110, 120}, "JungleStump_SpriteSheet", "the ring face"},
        // Once open, the lid stands over the ring face, which still leads to the rings.
        wordsNaming({"rings_open", {186, 149}, {175, 120}, "JungleStump_SpriteSheet", "ring lid, open"},
                    {"hit_StumpRings"}),
    };
    // The rooms named by the ways out are repeated in onTap, and the two must agree.
    p.hotspots = {
        wayOut({"hit_RavineCanyon", "", {{0, 123}, {144, 149}, {180, 231}, {173, 389}, {80, 510}, {0, 505}}, "path to"},
                "RavineFreighter"),
        {"hit_Mushroom", "", {{456, 257}, {478, 220}, {543, 220}, {607, 242}, {606, 275}, {570, 288}, {483, 320}},
         "mushroom"},
        wayOut({"hit_StumpRings", "", {{230, 183}, {256, 135}, {315, 131}, {359, 169}, {355, 231}, {320, 266}, {257, 266}}},
                "JungleStumpPuzzle"),
        {"hit_forest", "", {{375, 0}, {653, 0}, {616, 167}, {447, 204}, {362, 197}}, "forest"},
        {"hit_logHole", "", {{477, 325}, {629, 270}, {686, 342}, {671, 438}, {490, 401}}, "hollow trunk"},
        {"hit_stumpBase", "", {{191, 350}, {234, 263}, {316, 271}, {363, 257}, {411, 371}, {357, 467}, {200, 435}},
         "stump base"},
        {"hit_stumpTop", "", {{242, 115}, {258, 0}, {296, 0}, {365, 81}, {358, 152}, {315, 122}}, "snapped top"},
    };
    return p;
}();
// Kept for the side effect of its initialiser; it must stand below the plan, since statics in one
// source file are initialised from top to bottom.
static const bool kJungleStumpPlan = PlanRegistry::add(JungleStump::plan);

void JungleStump::onLoadAssets() {
    setBackground("jungleStump_bg");
    const StumpView stump = StumpView::read(game().SavedGame);
    mushroom = picture("mushroom", !stump.mushroomTaken);
    // Opposite conditions on one reading, so exactly one of the two ring pictures starts visible.
    rings = picture("rings", !stump.lidOpen);
    rings_open = picture("rings_open", stump.lidOpen);

    hit_RavineCanyon = CreateHit("hit_RavineCanyon");
    hit_Mushroom = CreateHit("hit_Mushroom");
    hit_StumpRings = CreateHit("hit_StumpRings");
    hit_forest = CreateHit("hit_forest");
    hit_logHole = CreateHit("hit_logHole");
    hit_stumpBase = CreateHit("hit_stumpBase");
    hit_stumpTop = CreateHit("hit_stumpTop");
    addBackButton();

    ambient().LoadCrickets_01(true, 999);
    fadeOutBeds({"BirdsOne"});
}

// The first match wins, which matters where outlines meet: (258, 265.6) lies in both the rings and
// the stump base, and goes to the rings.
void JungleStump::onTap(vel::Point p) {
    if (hits(hit_RavineCanyon, p)) FadeOut("RavineFreighter", true);
    else if (hits(hit_Mushroom, p)) MushroomHandler();
    else if (hits(hit_StumpRings, p)) FadeOut("JungleStumpPuzzle", true);
    else if (hits(hit_forest, p)) say(kJungleStumpForestLine);
    else if (hits(hit_logHole, p)) say(kLogHoleLine);
    else if (hits(hit_stumpBase, p)) say(kStumpBaseLine);
    else if (hits(hit_stumpTop, p)) say(kStumpTopLine);
}

// Runs for a tap in the outline even once the mushroom is gone, so the repeat case is left to
// pickUp.
void JungleStump::MushroomHandler() {
    pickUp(mushroom.get(), "Mushroom", "item_Mushroom", "inven_mushroom_sm");
}

VELLORIN_SCENE(JungleStump);

}  // namespace vellorin
