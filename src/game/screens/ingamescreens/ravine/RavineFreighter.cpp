/*
 * Registers the room's plan and, when its assets load, sets the pictures from the saved game. The
 * door and hatch are read through shared ravine helpers and never changed here, so the view
 * follows what was recorded elsewhere. A tap then either leaves for another room or picks up the
 * sticks.
 */
#include "screens/ingamescreens/ravine/RavineFreighter.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

const MediaPlan RavineFreighter::plan = [] {
    MediaPlan p;
    p.name = "RavineFreighter";
    p.title = "The wrecked freighter";
    p.files = roomFiles("RavineFreighter", "ravineFreighter",
                        {"ravineFreighter_bg.jpg", "RavineFreighter_SpriteSheet.atf", "RavineFreighter_SpriteSheet.xml"});
    const std::string s = "RavineFreighter_SpriteSheet";
    p.pictures = {
        {"ravineFreighter_bg", {0, 0}, {800, 512}, "",
         "the freighter stranded in the ravine, seen from the bank: cabin door and hatch shut"},
        {"deck_door", {430, 176}, {46, 78}, s, "door open"},
        {"deck_hatch", {300, 262}, {96, 34}, s, "hatch open"},
        // The sticks lie low, mostly under the open inventory bar; their place answers after they are
        // taken: the place's words stand beside it, and the sticks, drawn in the strip above the bar,
        // name themselves while they lie there.
        wordsNaming(partOfThing({"sticks", {436, 398}, {140, 25}, s, "a bundle of dry sticks"}), {"hit_Sticks"}),
    };
    p.hotspots = {
        {"hit_RavineCanyon", "", {{0, 360}, {150, 380}, {270, 470}, {280, 512}, {0, 512}}, "down into the canyon"},
        {"hit_RavineFreighterDeck", "", {{180, 150}, {660, 110}, {700, 300}, {560, 360}, {200, 350}}, "the freighter"},
        wordsBeside({"hit_Sticks", "", boxOutline(420, 388, 580, 480), "the sticks' place"}, {596, 340, 96, 40}),
    };
    return p;
}();
// The constant matters for its initializer, which hands the plan to the registry during static
// initialization. It has to stay below the plan, since objects in one source file are built in the
// order they are written.
static const bool kRavineFreighterPlan = PlanRegistry::add(RavineFreighter::plan);

void RavineFreighter::onLoadAssets() {
    setBackground("ravineFreighter_bg");
    // The background is painted with the door and hatch shut, so there are pictures for the open
    // state alone, and hiding them is enough to show either one shut.
    auto door = picture("deck_door", cabinDoorOpen(game().SavedGame));
    auto hatch = picture("deck_hatch", HatchView::read(game().SavedGame).lidOpen);
    sticks = picture("sticks", !is("Sticks", "PickedUp"));
    unsmoothed({door.get(), hatch.get(), sticks.get()});
    hit_RavineCanyon = CreateHit("hit_RavineCanyon");
    hit_RavineFreighterDeck = CreateHit("hit_RavineFreighterDeck");
    hit_Sticks = CreateHit("hit_Sticks");
    addBackButton();

    ambient().LoadBirdsOne(true, 999);
    fadeOutBeds({"Crickets_01", "ShipGroansOne"});
}

// The three outlines lie apart: the freighter's ends at y 360, the canyon's at x 280, and the
// sticks' starts at (420, 388). The order of the tests therefore decides nothing.
void RavineFreighter::onTap(vel::Point p) {
    if (hits(hit_RavineCanyon, p)) FadeOut("RavineCanyon", true);
    else if (hits(hit_RavineFreighterDeck, p)) FadeOut("RavineFreighterDeck", true);
    else if (hits(hit_Sticks, p)) pickUp(sticks.get(), "Sticks", "item_Sticks", "inven_sticks_sm");
}

VELLORIN_SCENE(RavineFreighter);

}  // namespace vellorin
