#include "screens/ingamescreens/ravine/JungleHouses.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/CarriedLadder.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleHousesRoofLine = "How could I get up onto the roof?";
constexpr const char* kSpaceLine = "There's a small free space next to the house.";
constexpr const char* kHouseLine = "The house is new, put up from unseasoned wood.";
constexpr const char* kBurntTreeLine = "Charred trees stand scattered over the slope.";
constexpr const char* kGroundLine = "The slope has been washing away lately.";
constexpr const char* kMountainLine = "The cliff rises high above.";
constexpr const char* kTreeLine = "The jungle close by is loud with life.";
constexpr double kCrowsAfter = 0.7;
}  // namespace

const MediaPlan JungleHouses::plan = [] {
    MediaPlan p;
    p.name = "JungleHouses";
    p.title = "The house in the ravine";
    p.files = roomFiles("JungleHouses", "jungleHouses",
                        {"jungleHouses_bg.jpg", "JungleHouse_Sprite.png", "JungleHouse_Sprite.xml"});
    const std::string s = "JungleHouse_Sprite";
    p.pictures = {
        {"jungleHouses_bg", {0, 0}, {800, 512}, "",
         "a timber house on the hillside, its door shut; the dig site, the temple up the slope, burnt trees"},
        leadingTo({"door", {380, 250}, {80, 150}, s, "the open door"}, "Lab"),
        // The standing ladder's words stand on its lower part, where a tap takes it down (its top, on
        // the roof's edge, leads up), above where the free space is named while no ladder stands there.
        [&s] {
            PlanPicture ladder = wordsNaming({"ladder", {540, 130}, {60, 290}, s, "the ladder: take it down"}, {"hit_Ladder"});
            ladder.wordsIn = {0, 90, 60, 70};
            return ladder;
        }(),
        // What still lies at the excavation site, by the words the hints use for it.
        {"mountain_digsite_hominid", {90, 330}, {50, 36}, s, "a skull at the dig"},
        {"mountain_digsite_dragonball", {150, 336}, {56, 36}, s, "stone ball"},
        // The dish on the roof reaches down below the narration bar, where its words stand.
        {"roof_sat", {420, 70}, {70, 90}, s, "dish on the roof"},
    };
    p.hotspots = {
        wayOut({"hit_Lab", "", boxOutline(380, 250, 460, 400, 0.05f)}, "Lab"),
        wayOut({"hit_Dig", "", {{60, 300}, {220, 290}, {230, 390}, {70, 400}}}, "MountainDig"),
        wayOut({"hit_Roof", "", {{290, 120}, {530, 110}, {560, 180}, {280, 190}}}, "RavineRoof"),
        {"hit_Ladder", "", boxOutline(540, 200, 610, 420, 0.05f), "free space beside the house", "", {"ladder"}},
        wayOut({"hit_Temple", "", boxOutline(230, 20, 360, 100), "the temple entrance"}, "MountainTemple"),
        {"hit_house", "", {{280, 195}, {530, 190}, {530, 420}, {290, 420}}, "the house"},
        {"hit_burntTree", "", {{0, 100}, {200, 110}, {200, 280}, {0, 290}}, "burnt trees"},
        // The ground lies under the open inventory bar: its words stand above it, left of the dig.
        wordsBeside({"hit_ground", "", boxOutline(0, 410, 260, 510), "bare ground"}, {0, 336, 58, 50}),
        {"hit_mountain", "", {{70, 0}, {220, 0}, {210, 90}, {70, 90}}, "precipice"},
        {"hit_tree", "", {{630, 120}, {790, 110}, {790, 500}, {640, 500}}, "jungle"},
    };
    return p;
}();
// Has to stay below the plan: statics of one source file are initialised from top to bottom, and
// the registry needs the finished plan.
static const bool kJungleHousesPlan = PlanRegistry::add(JungleHouses::plan);

void JungleHouses::onLoadAssets() {
    setBackground("jungleHouses_bg");
    const HousesView houses = HousesView::read(game().SavedGame);
    LadderAttached = houses.ladderUp;
    door = picture("door", houses.doorOpen);
    ladder = picture("ladder", LadderAttached);
    // The finds are only shown here. Both pictures lie inside the hit_Dig outline, so a tap on one
    // walks to the dig, whose excavation record decides whether they still appear.
    picture("mountain_digsite_hominid", !recordIs("MountainDigExcavate", "Hominid", "PickedUp"));
    picture("mountain_digsite_dragonball", !recordIs("MountainDigExcavate", "DragonBall", "PickedUp"));
    picture("roof_sat", RoofView::read(game().SavedGame).dish);

    hit_Lab = CreateHit("hit_Lab");
    hit_Dig = CreateHit("hit_Dig");
    hit_Roof = CreateHit("hit_Roof");
    hit_Ladder = CreateHit("hit_Ladder");
    hit_Temple = CreateHit("hit_Temple");
    hit_house = CreateHit("hit_house");
    hit_burntTree = CreateHit("hit_burntTree");
    hit_ground = CreateHit("hit_ground");
    hit_mountain = CreateHit("hit_mountain");
    hit_tree = CreateHit("hit_tree");
    addBackButton();

    fadeOutBeds({"ElectricHum", "WindOne", "Crickets_01"});
    ambient().LoadBirdsOne(true, 999);
    // The crows join the birds 0.7 s later. The callback captures the ambient player alone and
    // touches nothing of the room.
    delayedCall(kCrowsAfter, [&a = ambient()] {
        a.LoadCrows(true, 999);
        a.currentAmbient = "BirdsOne";
    });
}

void JungleHouses::onTap(vel::Point p) {
    // The door must be tested before the house, because its box lies within the house's outline: a
    // tap at (420, 300) is in both, and with the order reversed it would only speak the line about
    // the house.
    if (hits(hit_Lab, p)) LabDoorHandler();
    else if (hits(hit_Dig, p)) FadeOut("MountainDig", true);
    else if (hits(hit_Roof, p)) {
        // Climbing needs the ladder in place. Without it the roof counts as a spot to set the
        // ladder up, and the tap that does so does not climb; the next one does.
        if (LadderAttached) {
            sfx().PlaySFX_Ladder();
            FadeOut("RavineRoof", true);
        } else {
            LadderHandler(true);
        }
    } else if (hits(hit_Ladder, p)) LadderHandler(false);
    else if (hits(hit_Temple, p)) FadeOut("MountainTemple", true);
    else if (hits(hit_house, p)) say(kHouseLine);
    else if (hits(hit_burntTree, p)) say(kBurntTreeLine);
    else if (hits(hit_ground, p)) say(kGroundLine);
    else if (hits(hit_mountain, p)) say(kMountainLine);
    else if (hits(hit_tree, p)) say(kTreeLine);
}

// The first tap opens the door for good; from then on it leads into the laboratory.
void JungleHouses::LabDoorHandler() {
    if (is("Door", "Open")) {
        sfx().PlaySFX_Steps();
        FadeOut("Lab", true);
        return;
    }
    sfx().PlaySFX_Knot();
    // The picture shows the open door, so revealing it is what opens the door on screen; the
    // record makes the next tap walk in.
    door->visible = true;
    save("Door", "Open");
}

// The one ladder moves between the places it serves; the record is written before the bag changes.
void JungleHouses::LadderHandler(bool fromTheRoof) {
    // An armed ladder is set up whichever spot was tapped; fromTheRoof matters only without one.
    // The roof then gets its hint, while the free space gets its line if empty or gives the ladder
    // back if it stands there.
    if (armed("item_Ladder")) {
        sfx().PlaySFX_Thump();
        LadderAttached = true;
        ladder->visible = true;
        // Saving first means that a stop between these two steps cannot leave the ladder missing
        // from both the wall and the bag.
        save("Ladder", "Attached");
        inventory()->removeItemFromInventory("item_Ladder", "item_Ladder");
    } else if (fromTheRoof) {
        say(kJungleHousesRoofLine);
    } else if (!LadderAttached) {
        say(kSpaceLine);
    } else {
        // The flag is private to this room, so it must be cleared here; left set, the next tap on
        // the roof would still climb.
        LadderAttached = false;
        CarriedLadder::take(*this, *ladder, "NotAttached");
    }
}

VELLORIN_SCENE(JungleHouses);

}  // namespace vellorin
