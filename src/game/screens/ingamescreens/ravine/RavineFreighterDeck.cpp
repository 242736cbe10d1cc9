/*
 * Works two covers, the cabin door and the hatch lid, and the ways they uncover. A tap goes to a
 * Touch method, which works out the new state, saves it and has the matching show method bring
 * flag, pictures and outlines into line. Loading calls the same show methods with the saved state.
 * The door is recorded under this room, the lid under the hatch's close-up.
 */
#include "screens/ingamescreens/ravine/RavineFreighterDeck.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kRavineFreighterDeckPlantsLine = "The earth is slowly swallowing the ship.";
constexpr const char* kSecondLevelLine = "The ship has an upper level. Most likely the bridge.";
constexpr const char* kRopeLine = "The rope is far too short to reach the bottom.";
constexpr const char* kCanyonLine = "The canyon goes on beyond the ship, a long way down.";
constexpr const char* kClimbLine = "Climbing along those cliffs would be far too risky.";
}  // namespace

const MediaPlan RavineFreighterDeck::plan = [] {
    MediaPlan p;
    p.name = "RavineFreighterDeck";
    p.title = "The freighter's deck";
    p.names = {"outside deck"};
    p.files = roomFiles("RavineFreighterDeck", "ravineFreighterDeck",
                        {"ravineFreighterDeck_bg.jpg", "RavineFreighterDeck_Sprite.png", "RavineFreighterDeck_Sprite.xml"});
    const std::string s = "RavineFreighterDeck_Sprite";
    p.pictures = {
        {"ravineFreighterDeck_bg", {0, 0}, {800, 512}, "",
         "the deck: the cabin door and the deck hatch standing open, plants, the canyon beyond"},
        {"door", {200, 118}, {102, 216}, s, "the cabin door, shut"},
        {"hatch", {330, 356}, {232, 118}, s, "hatch"},
        // Open, the door's leaf and the hatch's raised lid stand beside their frames, where they answer.
        {"door_open", {120, 110}, {78, 236}, s, "cabin door, open", "", {{"hit_door", "open"}}},
        {"hatch_open", {330, 250}, {230, 102}, s, "hatch lid, raised", "", {{"hit_hatch", "open"}}},
    };
    // The door and the hatch each have a shut and an open outline, because leaf and lid leave
    // their frames when they move. The names must match those given to layCover. Each way through
    // lies wholly inside its shut cover: the hatchway spans x 335 to 555, the shut lid 330 to 560.
    p.hotspots = {
        {"hit_plants", "", {{600, 150}, {790, 130}, {790, 500}, {610, 505}}, "plants"},
        {"hit_secondLevel", "", {{200, 0}, {600, 0}, {600, 100}, {200, 100}}, "upper level"},
        {"hit_hatch", "shut", boxOutline(330, 360, 560, 470), "hatch lid"},
        {"hit_hatch", "open", {{330, 250}, {560, 250}, {560, 352}, {330, 352}}, "hatch lid, raised"},
        // The hatchway and the doorway come only as their covers go: their words lie under the covers.
        {"hit_FreighterLower", "", boxOutline(335, 362, 555, 468), "down the hatch", "", {"hatch"}},
        {"hit_door", "shut", boxOutline(200, 120, 300, 332, 0.05f), "cabin door"},
        {"hit_door", "open", {{120, 110}, {198, 120}, {198, 335}, {120, 345}}, "cabin door, open"},
        {"hit_FreighterInterior", "", boxOutline(202, 122, 298, 330, 0.05f), "into the cabin", "", {"door"}},
        {"hit_cliff", "", {{0, 80}, {160, 90}, {160, 420}, {0, 430}}, "the canyon beyond"},
    };
    return p;
}();
static const bool kRavineFreighterDeckPlan = PlanRegistry::add(RavineFreighterDeck::plan);

void RavineFreighterDeck::onLoadAssets() {
    setBackground("ravineFreighterDeck_bg");
    // All four pictures must exist before showDoor and showHatch run, as both set visibility
    // through these pointers. The outlines of the covers and the ways behind them get no CreateHit
    // call here, because the show methods hand them to layCover.
    door = picture("door");
    hatch = picture("hatch");
    door_open = picture("door_open", false);
    hatch_open = picture("hatch_open", false);
    showDoor(is("Door", "open"));
    showHatch(HatchView::read(game().SavedGame).lidOpen);
    hit_secondLevel = CreateHit("hit_secondLevel");
    hit_cliff = CreateHit("hit_cliff");
    hit_plants = CreateHit("hit_plants");
    addBackButton();

    fadeOutBeds({"ShipGroansOne"});
    ambient().LoadBirdsOne(true, 999);
}

// Two passes over the tap, whose areas do not overlap: the plants, the upper level and the hatch;
// then the door, the doorway and the cliff.
void RavineFreighterDeck::onTap(vel::Point p) {
    if (hits(hit_plants, p)) return say(kRavineFreighterDeckPlantsLine);
    if (hits(hit_secondLevel, p)) return say(kSecondLevelLine);
    if (hits(hit_hatch, p)) return HatchTouch();
    // The lid is tested first and the hatchway answers only while the lid is up. A tap at (450,
    // 400) thus lands on the shut lid and works it; with the lid raised to y 250 to 352, the same
    // tap misses it and leads through the hatchway.
    if (hatchOpen && hits(hit_FreighterLower, p)) return FadeOut("RavineFreighterHatch", true);

    // The door must come before the cliff: the open leaf starts at x 120 and the cliff reaches x
    // 160, so a tap at (140, 200) lies in both and should shut the door.
    if (hits(hit_door, p)) return DoorTouch();
    if (doorOpen && hits(hit_FreighterInterior, p)) return FadeOut("FreighterInterior");
    if (hits(hit_cliff, p)) CliffHandler(doorOpen);
}

void RavineFreighterDeck::DoorTouch() {
    sfx().PlaySFX_DoorMetalRustyOpenTwo();
    // Any recorded value other than "open" counts as shut, so the first tap on such a door opens
    // it.
    const bool open = !is("Door", "open");
    showDoor(open);
    save("Door", open ? "open" : "close");
}

// Saves nothing, which lets onLoadAssets use it to restore a state as well as DoorTouch to change
// one. Set doorOpen through here, or the pictures and outlines will disagree with it.
void RavineFreighterDeck::showDoor(bool open) {
    doorOpen = open;
    door->visible = !open;
    door_open->visible = open;
    layCover(hit_door, "hit_door", open, &hit_FreighterInterior, "hit_FreighterInterior");
}

// The lid is worked here only once its rust is gone; until then the hatch leads to its close-up.
// The lid is written into the close-up's record, in this room's words.
void RavineFreighterDeck::HatchTouch() {
    if (!HatchView::read(game().SavedGame).unlocked) {
        FadeOut("RavineFreighterHatch", true);
        return;
    }
    const bool open = !HatchView::read(game().SavedGame).lidOpen;
    if (open) sfx().PlaySFX_MetalBoxOpen();
    else sfx().PlaySFX_MetalBoxClose();
    showHatch(open);
    // The close-up writes "closed" for a shut lid where this writes "close". Only "open" is
    // spelled alike in both rooms, so test for that word.
    saveInto("RavineFreighterHatch", "Lid", open ? "open" : "close");
}

void RavineFreighterDeck::showHatch(bool open) {
    hatchOpen = open;
    hatch->visible = !open;
    hatch_open->visible = open;
    layCover(hit_hatch, "hit_hatch", open, &hit_FreighterLower, "hit_FreighterLower");
}

// An armed rope takes precedence whatever the door's state, and is not used up here. Otherwise the
// open door brings the line about climbing, the shut one the line about the canyon.
void RavineFreighterDeck::CliffHandler(bool doorIsOpen) {
    if (armed("item_Rope")) say(kRopeLine);
    else say(doorIsOpen ? kClimbLine : kCanyonLine);
}

VELLORIN_SCENE(RavineFreighterDeck);

}  // namespace vellorin
