/*
 * Runs the beach beside the galleon, where a plank, a jug and a buried coin can be taken.
 * onLoadAssets rebuilds the scene from the save, and onTap passes a tap to the handler of the
 * first hotspot it meets. The coin depends on the hole: HoleHandler needs the shovel armed, and
 * only after it has dug does CoinHandler get any taps. holeDug carries that state while the room
 * is open, and the save carries it between visits.
 */
#include "screens/ingamescreens/seacaves/CavePirateDitch.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kAnchorLine = "An old anchor. Far too heavy to move.";
constexpr const char* kCavePirateDitchStreamLine = "A stream of fresh water running out into the salt sea.";
constexpr const char* kShipLine = "The ship is very old. Its wood is stained with rot and mould.";
constexpr const char* kCavePirateDitchOceanLine = "Waves lap gently on the beach.";
constexpr const char* kCavePirateDitchSandLine = "Loose sand, with an X drawn faintly in it.";
constexpr const char* kHourglassLine = "Sand trickles into the hole, like the sand of an hourglass.";
constexpr const char* kDugLine = "The hole I dug. The tides will soon wash it away.";
}  // namespace

const MediaPlan CavePirateDitch::plan = [] {
    MediaPlan p;
    p.name = "CavePirateDitch";
    p.title = "The ditch by the galleon";
    p.files = roomFiles("CavePirateDitch", "cavePirateDitch",
                        {"cavePirateDitch_bg.jpg", "CavePirateDitch_Sprite.atf", "CavePirateDitch_Sprite.xml"});
    const std::string s = "CavePirateDitch_Sprite";
    p.pictures = {
        // Taken, the jug's place stays: it is marked beside the jug, in the stream.
        {"cavePirateDitch_bg", {0, 0}, {800, 512}, "", "a beach: a plank, a jug in a stream, an anchor, an X in the sand",
         {}, {}, PlanArt::Auto, false, {{"jug's", {569, 270}, 8}, {"place", {569, 290}, 8}}},
        // Taken, the plank's place stays: it is named beside it.
        wordsNaming(partOfThing({"plank", {95, 20}, {100, 250}, s, "a plank"}), {"hit_plank"}),
        // Taken, the coin's place in the hole stays: it is marked there.
        {"ditch", {130, 285}, {340, 125}, s, "the dug hole", {}, {}, PlanArt::Auto, false, {{"the coin's place", {169, 120}, 8}}},
        {"ditch_plank", {130, 272}, {70, 30}, s, "plank's end over the hole"},
        {"jug", {590, 230}, {90, 100}, s, "a jug"},
        {"coin", {262, 332}, {76, 70}, s, "the dragon coin"},
    };
    // Several boxes overlap, so the order of the tests in onTap matters. The jug's box (x 548 to
    // 725, y 221 to 340) lies wholly inside the stream's (540 to 795, 206 to 388), and the coin's
    // wholly inside the hole's; tested later, neither would ever answer.
    p.hotspots = {
        wordsBeside({"hit_plank", "", boxOutline(70, 5, 221, 274), "the plank's place"}, {2, 176, 64, 90}),
        {"hit_jug", "", boxOutline(548, 221, 725, 340), "jug"},
        {"hit_anchor", "", boxOutline(344, 65, 555, 273), "anchor"},
        {"hit_stream", "", boxOutline(540, 206, 795, 388), "stream"},
        {"hit_ship", "", boxOutline(272, 0, 791, 200), "the galleon's hull"},
        {"hit_ocean", "", boxOutline(0, 0, 281, 170), "the sea"},
        {"hit_coin", "", boxOutline(248, 322, 350, 412), "coin"},
        {"hit_hole", "", boxOutline(120, 272, 480, 417), "the spot marked X"},
    };
    return p;
}();
static const bool kCavePirateDitchPlan = PlanRegistry::add(CavePirateDitch::plan);

void CavePirateDitch::onLoadAssets() {
    setBackground("cavePirateDitch_bg");
    const DitchView v = DitchView::read(game().SavedGame);
    holeDug = v.holeDug;
    plank = picture("plank", !v.plankTaken);
    ditch = picture("ditch", holeDug);
    // The plank's end over the hole needs both conditions: the hole has been dug and the plank
    // still lies there.
    ditch_plank = picture("ditch_plank", holeDug && !v.plankTaken);
    jug = picture("jug", !v.jugTaken);
    coin = picture("coin", holeDug && !v.coinTaken);
    // Before the digging there is no coin outline; HoleHandler creates it when the hole is opened.
    if (holeDug) hit_coin = CreateHit("hit_coin");
    hit_plank = CreateHit("hit_plank");
    hit_jug = CreateHit("hit_jug");
    hit_anchor = CreateHit("hit_anchor");
    hit_stream = CreateHit("hit_stream");
    hit_ship = CreateHit("hit_ship");
    hit_ocean = CreateHit("hit_ocean");
    hit_hole = CreateHit("hit_hole");
    addBackButton();
    ambient().LoadWaves_02(true, 999);
}

// The same spot can answer differently as the hole changes: a tap at (300, 360) goes to
// HoleHandler while the sand is whole and to CoinHandler once it is dug.
void CavePirateDitch::onTap(vel::Point p) {
    if (hits(hit_plank, p)) PlankHandler(p);
    else if (hits(hit_jug, p)) JugHandler();
    else if (hits(hit_anchor, p)) say(kAnchorLine);
    else if (hits(hit_stream, p)) say(kCavePirateDitchStreamLine);
    else if (hits(hit_ship, p)) say(kShipLine);
    else if (hits(hit_ocean, p)) say(kCavePirateDitchOceanLine);
    else if (holeDug && hits(hit_coin, p)) CoinHandler();
    else if (hits(hit_hole, p)) HoleHandler();
}

// Once the plank is gone its place answers only where it lay over the sea.
void CavePirateDitch::PlankHandler(vel::Point p) {
    // This comes before the sound and the pickup, which run only when it returns false. The sea's
    // box ends at y 170 and the plank's at 274, so only the upper part of the plank's place has
    // the sea behind it.
    if (handedOver("Plank", p, {{hit_ocean, kCavePirateDitchOceanLine}})) return;
    sfx().PlaySFX_ShovelOne();
    // The end over the hole is a picture of its own and has to go with the plank. Before the
    // digging it is hidden anyway.
    ditch_plank->visible = false;
    pickUp(plank.get(), "Plank", "item_PlankOne", "inven_plankOne_sm");
}

void CavePirateDitch::JugHandler() {
    // Without the jug its box is just more stream, so it gives the stream's line. Checking first
    // also keeps the splash from sounding again.
    if (is("Jug", "PickedUp")) {
        say(kCavePirateDitchStreamLine);
        return;
    }
    sfx().PlaySFX_SplashOut();
    pickUp(jug.get(), "Jug", "item_Jug", "inven_jug_sm");
}

void CavePirateDitch::CoinHandler() {
    // The coin's outline outlasts the coin, so a later tap still lands here; pickUp then returns
    // false and the line is spoken instead.
    if (!pickUp(coin.get(), "Coin", "item_CoinDragon", "inven_coinDragon_sm")) say(kHourglassLine);
}

void CavePirateDitch::HoleHandler() {
    if (holeDug) {
        say(kDugLine);
        return;
    }
    if (!armed("item_Shovel")) {
        say(kCavePirateDitchSandLine);
        return;
    }
    sfx().PlaySFX_ShovelTwo();
    inventory()->removeItemFromInventory("item_Shovel", "item_Shovel");
    ditch->visible = true;
    // The coin can be shown without asking whether it was taken, because CoinHandler is out of
    // reach until holeDug is set. The plank can be taken before the digging, hence the check for
    // it below.
    coin->visible = true;
    holeDug = true;
    hit_coin = CreateHit("hit_coin");
    ditch_plank->visible = !is("Plank", "PickedUp");
    // The value is lower-case, unlike the "Open" saved for the barrel in the debris pile. Changing
    // it would break with games already saved.
    save("Hole", "open");
}

VELLORIN_SCENE(CavePirateDitch);

}  // namespace vellorin
