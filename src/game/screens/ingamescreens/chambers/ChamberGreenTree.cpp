/*
 * Runs the carved stone: metal laid on it grows into a blue tree when the green light is on. There
 * are two ways into the growth, TreeHandler when the metal is placed in the light and build when
 * it was left here in the dark. Both save the solution first and then start the same chain,
 * FadeInSparks, FadeInTree and ChangeRoom, each step begun by the end of the one before. The room
 * is busy from the start of the chain until it has asked to leave.
 */
#include "screens/ingamescreens/chambers/ChamberGreenTree.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kCreatureLine = "The metal creature is drawn to the stone, but it will not leave its tube.";
constexpr const char* kPatternLine = "A tree-like pattern is etched into the stone.";
constexpr const char* kGlowLine = "The tree glows an iridescent blue.";
constexpr const char* kOutlineLine = "A blue outline remains on the surface.";
// The plan's labels and the puzzle's clues share these two texts, so a change here reaches both
// and they cannot drift apart.
constexpr const char* kStoneWords = "a great stone with a tree carved into it";
constexpr const char* kLitStoneWords = "the carved stone in green light";
// Growth after placing takes 1.25 + 1.5 + 2.5 + 1.25 = 6.5 until the room is left. Growth on entry
// waits 2 at the start in place of 1.25, which makes 7.25.
constexpr double kGrowthAfterEntry = 2, kGrowthAfterPlacing = 1.25, kSparksFade = 1.5, kTreeFade = 2.5, kChamberGreenTreeLeaveAfter = 1.25;
}  // namespace

const MediaPlan ChamberGreenTree::plan = [] {
    MediaPlan p;
    p.name = "ChamberGreenTree";
    p.title = "The carved stone";
    p.files = roomFiles("ChamberGreenTree", "chamberGreenTree",
                        {"ChamberGreenTree_Sprite.jpg", "ChamberGreenTree_Sprite.xml", "ChamberGreenTree_Sprite_02.atf",
                         "ChamberGreenTree_Sprite_02.xml", "ChamberGreenTree_Sprite_03.png",
                         "ChamberGreenTree_Sprite_03.xml"});
    const std::string s1 = "ChamberGreenTree_Sprite", s2 = "ChamberGreenTree_Sprite_02", s3 = "ChamberGreenTree_Sprite_03";
    p.pictures = {
        {"chamberGreenTree_bg", {0, 0}, {800, 512}, s1, kStoneWords},
        {"chamberGreenTree_bg_lit", {0, 0}, {800, 512}, s1, kLitStoneWords},
        {"tube_green", {328, 222}, {110, 60}, s2, "a tube of living metal, green light"},
        {"tube_white", {328, 222}, {110, 60}, s2, "a tube of living metal"},
        {"blue_tree_lit", {153, 47}, {480, 360}, s2, "the carving glowing as a blue tree"},
        {"blue_tree", {153, 47}, {480, 360}, s2, "the carving traced in blue"},
        {"sparks", {77, 225}, {620, 200}, s3, "sparks"},
    };
    p.hotspots = {
        {"hit_tree", "", {{110, 300}, {200, 90}, {380, 37}, {560, 80}, {665, 260}, {600, 418}, {180, 418}}, "the stone"},
    };
    return p;
}();
static const bool kChamberGreenTreePlan = PlanRegistry::add(ChamberGreenTree::plan);

// The living metal spreads through the carving only in green light: the stone shows its tree, the
// prism's green crystal glows while the beam reaches it, and the stone says when the green light is on.
// The pictures fix it.
static const bool kTreeClues = PuzzleRegistry::add({
    "the carved stone",
    "ChamberGreenTree",
    [] { return std::string("the tube of living metal laid on the stone carved with the tree, in green light"); },
    {{"ChamberGreenTree", ClueOn::PictureLabel, "chamberGreenTree_bg", "", [] { return std::string(kStoneWords); }},
     {"ChamberGreenTree", ClueOn::PictureLabel, "chamberGreenTree_bg_lit", "", [] { return std::string(kLitStoneWords); }},
     {"ChamberPrism", ClueOn::PictureLabel, "green_on", "", [] { return std::string("green crystal glowing"); }}},
});

void ChamberGreenTree::build() {
    ItIsLit = light().lit(Colour::Green);
    setBackground(ItIsLit ? "chamberGreenTree_bg_lit" : "chamberGreenTree_bg");
    const bool plasma = is("Plasma", "Attached");
    // A solution counts only together with the metal: a record with Solved but no Plasma is
    // treated as unsolved, and neither tree nor sparks are shown.
    Solved = plasma && is("Solved", "Yes");
    // The second argument is the starting visibility, so a return visit shows the final state at
    // once, without the fades.
    tube = picture(ItIsLit ? "tube_green" : "tube_white", plasma);
    tree = picture(ItIsLit ? "blue_tree_lit" : "blue_tree", Solved);
    // In the dark a solved stone keeps its blue outline but gives off no sparks.
    sparks = picture("sparks", Solved && ItIsLit);
    unsmoothed({tube.get(), tree.get()});
    hit_tree = CreateHit("hit_tree");
    addBackButton();
    // Metal left here in the dark: the first lit visit grows the tree by itself.
    if (plasma && !Solved && ItIsLit) {
        setBusy(true);
        // Saved before the animation, so the result does not hang on the fades being seen to the
        // end, and the next entry finds the tree grown.
        save("Solved", "Yes");
        delayedCall(kGrowthAfterEntry, [this] { FadeInSparks(); });
    }
}

void ChamberGreenTree::onTap(vel::Point p) {
    if (hits(hit_tree, p)) TreeHandler();
}

void ChamberGreenTree::TreeHandler() {
    // The held metal is looked at first; without it a tap only describes the stone.
    if (armed("item_Plasma")) {
        sfx().PlaySFX_Thump();
        PlasmaAttached = true;
        setBusy(true);
        // The item leaves the inventory in either light, so both branches below must save Plasma,
        // or the metal would be lost to the record.
        inventory()->removeItemFromInventory("item_Plasma", "item_Plasma");
        tube->visible = true;
        if (ItIsLit) {
            // Both entries go in one call, so the record does not pass through a state with the
            // metal attached and the tree unsolved, which build takes as metal waiting for light.
            save({{"Plasma", "Attached"}, {"Solved", "Yes"}});
            delayedCall(kGrowthAfterPlacing, [this] { FadeInSparks(); });
            music().LoadDeepSpace(true, 1);
        } else {
            // Solved is left out on purpose of the rule in build: attached but unsolved metal is
            // what starts the growth on the next lit visit.
            save("Plasma", "Attached");
            // No animation follows in the dark, so the busy state ends at once; in the light it is
            // held until ChangeRoom.
            setBusy(false);
            say(kCreatureLine);
        }
        return;
    }
    if (!Solved) say(PlasmaAttached ? kCreatureLine : kPatternLine);
    else say(ItIsLit ? kGlowLine : kOutlineLine);
}

void ChamberGreenTree::FadeInSparks() {
    sfx().PlaySFX_Ohm();
    sfx().PlaySFX_WaterBoil();
    // Transparent first, then visible, so that the fade starts from nothing. FadeInTree keeps the
    // same order.
    sparks->alpha = 0;
    sparks->visible = true;
    // The tree waits for the sparks to reach full strength. The callback holds this room, so the
    // chain relies on the room living until it ends.
    tween(*sparks, kSparksFade).animate(sparks->propAlpha(), 1).onComplete([this] { FadeInTree(); });
}

void ChamberGreenTree::FadeInTree() {
    sfx().PlaySFX_OhmTwo();
    tree->alpha = 0;
    tree->visible = true;
    tween(*tree, kTreeFade).animate(tree->propAlpha(), 1).onComplete([this] {
        sfx().PlaySFX_WaterBoil();
        // A last pause lets the finished tree stand before the way leads back.
        delayedCall(kChamberGreenTreeLeaveAfter, [this] { ChangeRoom(); });
    });
}

void ChamberGreenTree::ChangeRoom() {
    // The green chamber reads the saved record when it is built, so the crystals can appear there.
    // Busy is cleared only after the change of room has been asked for.
    leaveFor("ChamberGreen");
    setBusy(false);
}

VELLORIN_SCENE(ChamberGreenTree);

}  // namespace vellorin
