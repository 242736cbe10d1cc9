#include "screens/ingamescreens/ravine/FreighterLower.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/CarriedLadder.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kTooHighLine = "The ledge is too high to climb up to.";
constexpr const char* kEngineLine = "The ship's power generator. Silent for good.";
constexpr const char* kPumpLine = "Some kind of pump, or a filter.";
constexpr const char* kRoofLine = "Bits of rust and mould flake off the ceiling.";
constexpr const char* kTanksLine = "Tanks of some kind. Empty.";
constexpr double kSongAfter = 0.4;
}  // namespace

// Where they overlap, the way up wins over the tanks, the ladder's spot over the generator and the
// ledge over the ceiling (earlier tests win).
const MediaPlan FreighterLower::plan = [] {
    MediaPlan p;
    p.name = "FreighterLower";
    p.title = "The freighter's lower level";
    p.names = {"freighter's lower level", "freighter's lower deck"};
    p.files = roomFiles("FreighterLower", "freighterLower",
                        {"freighterLower_bg.jpg", "FreighterLower_Sprite.png", "FreighterLower_Sprite.xml"});
    const std::string s = "FreighterLower_Sprite";
    p.pictures = {
        {"freighterLower_bg", {0, 0}, {800, 512}, "",
         "the lower deck: tanks, a pump, the generator, a ledge with drums up at the right, a corroded hull wall"},
        // The ladder's words stand on its lower half, where a tap takes it down, above where the foot
        // of the ledge is named while no ladder stands there.
        [&s] {
            PlanPicture ladder = wordsNaming({"ladder", {560, 190}, {90, 250}, s, "the ladder: take it down"}, {"hit_Ladder"});
            ladder.wordsIn = {0, 112, 90, 52};
            return ladder;
        }(),
        // The drum with its cap off names itself below the narration bar.
        [&s] {
            PlanPicture cap{"oil_cap", {650, 96}, {50, 50}, s, "drum, cap off"};
            cap.wordsIn = {0, 20, 50, 30};
            return cap;
        }(),
        {"wall_open", {330, 150}, {170, 250}, s, "the hull cut open: out to the canyon behind the freighter"},
    };
    p.hotspots = {
        {"hit_RavineFreighterDeck", "", {{70, 0}, {250, 0}, {250, 130}, {70, 140}}, "the way up to the hatch"},
        {"hit_FreighterWall", "", boxOutline(330, 150, 500, 400), "corroded hull wall"},
        // Under the ladder's place: the standing ladder hides these words and names the spot itself.
        {"hit_Ladder", "", boxOutline(560, 300, 660, 460), "foot of the ledge", "", {"ladder"}},
        {"hit_Oil", "", {{560, 60}, {790, 50}, {790, 190}, {560, 200}}, "ledge with drums"},
        // The generator lies under the open inventory bar: its words stand above it, below the tanks.
        wordsBeside({"hit_engine", "", {{120, 420}, {620, 420}, {640, 512}, {110, 512}}, "generator"},
                    {120, 384, 200, 32}),
        {"hit_thing", "", boxOutline(0, 160, 70, 400), "pump"},
        {"hit_roof", "", {{260, 0}, {680, 0}, {680, 80}, {260, 110}}, "ceiling"},
        {"hit_tanks", "", boxOutline(90, 110, 300, 380), "tanks"},
    };
    return p;
}();
static const bool kFreighterLowerPlan = PlanRegistry::add(FreighterLower::plan);

void FreighterLower::onLoadAssets() {
    setBackground("freighterLower_bg");
    const HullView hull = HullView::read(game().SavedGame);
    LadderAttached = is("Ladder", "Attached");
    ladder = picture("ladder", LadderAttached);
    picture("oil_cap", hull.capOff);
    picture("wall_open", hull.wallOpen);
    hit_RavineFreighterDeck = CreateHit("hit_RavineFreighterDeck");
    hit_FreighterWall = CreateHit("hit_FreighterWall");
    hit_Ladder = CreateHit("hit_Ladder");
    hit_Oil = CreateHit("hit_Oil");
    hit_engine = CreateHit("hit_engine");
    hit_thing = CreateHit("hit_thing");
    hit_roof = CreateHit("hit_roof");
    hit_tanks = CreateHit("hit_tanks");

    fadeOutBeds({"BirdsOne"});
    ambient().LoadShipGroansOne(true, 1);
    firstVisitMusic(kSongAfter, [&m = music()] { m.LoadDoom(true, 1); });
}

void FreighterLower::onTap(vel::Point p) {
    if (hits(hit_RavineFreighterDeck, p)) {
        sfx().PlaySFX_MetalSteps();
        FadeOut("RavineFreighterHatch");
    } else if (hits(hit_FreighterWall, p)) {
        FadeOut(HullView::read(game().SavedGame).wallOpen ? "RavineCanyonRear" : "FreighterWall", true);
    } else if (hits(hit_Ladder, p)) {
        LadderHandler();
    } else if (hits(hit_Oil, p)) {
        if (LadderAttached) {
            sfx().PlaySFX_Ladder();
            FadeOut("FreighterOil", true);
        } else if (armed("item_Ladder")) {
            placeLadder();
        } else {
            say(kTooHighLine);
        }
    } else if (hits(hit_engine, p)) say(kEngineLine);
    else if (hits(hit_thing, p)) say(kPumpLine);
    else if (hits(hit_roof, p)) say(kRoofLine);
    else if (hits(hit_tanks, p)) say(kTanksLine);
}

// The one ladder moves between the places it serves; each stores its own state.
void FreighterLower::LadderHandler() {
    if (LadderAttached) {
        LadderAttached = false;
        CarriedLadder::take(*this, *ladder);
    } else if (armed("item_Ladder")) {
        placeLadder();
    }
}

void FreighterLower::placeLadder() {
    LadderAttached = true;
    CarriedLadder::setUp(*this, *ladder);
}

VELLORIN_SCENE(FreighterLower);

}  // namespace vellorin
