/*
 * Runs a viewpoint room with one item to take and several places that only answer with a line.
 * onLoadAssets shows or hides the ball from its saved record, and onTap sends a tap to the first
 * hotspot that contains it. The ball's handler either takes the ball or passes the tap on to
 * whatever lies behind it. The pedestal and the trees draw their lines through one shared counter.
 */
#include "screens/ingamescreens/mountain/MountainLedge.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr int kPedestal = 0, kTrees = 1;
constexpr const char* kCycleLines[2][3] = {
    {"The cliff tapers into a natural pedestal.", "The whole formation looks strangely organic.",
     "The round shapes remind me of bacteria, or fungi, grown huge."},
    {"The jungle below is teeming with life.", "The canopy moves in the wind like a green sea.",
     "Damp air rises from the jungle."},
};
constexpr const char* kMountainLine = "The mountainside drops steeply to the jungle.";
constexpr const char* kSkyLine = "A dull grey sky.";
constexpr const char* kOceanLine = "The sea reaches all the way to the clouds.";
constexpr double kSongAfter = 0.5;
}  // namespace

const MediaPlan MountainLedge::plan = [] {
    MediaPlan p;
    p.name = "MountainLedge";
    p.title = "The ledge";
    p.files = roomFiles("MountainLedge", "mountainLedge", {"mountainLedge_bg.jpg", "MountainLedge_Sprite.png", "MountainLedge_Sprite.xml"});
    p.pictures = {
        {"mountainLedge_bg", {0, 0}, {800, 512}, "", "a stone pedestal on a ledge, the jungle and the ocean far below"},
        {"dragonball", {375, 116}, {80, 80}, "MountainLedge_Sprite", "the two-dot dragon ball"},
    };
    p.hotspots = {
        {"hit_dragonBall", "", {{355, 97}, {473, 97}, {473, 205}, {355, 205}}, "the ball"},
        {"hit_pedestal", "", {{250, 190}, {400, 171}, {551, 200}, {500, 410}, {280, 400}, {221, 300}}, "the pedestal"},
        {"hit_mountain", "", {{0, 0}, {310, 0}, {280, 250}, {150, 382}, {0, 382}}, "the slope"},
        {"hit_sky", "", {{50, 0}, {800, 0}, {800, 249}, {300, 240}}, "the sky"},
        {"hit_tree", "", {{551, 320}, {700, 304}, {793, 330}, {780, 416}, {560, 410}}, "the tree tops"},
        {"hit_ocean", "", {{490, 260}, {800, 256}, {800, 315}, {500, 315}}, "the ocean"},
    };
    return p;
}();
static const bool kMountainLedgePlan = PlanRegistry::add(MountainLedge::plan);

void MountainLedge::onLoadAssets() {
    setBackground("mountainLedge_bg");
    // The record sets only the picture's visibility. The ball's hotspot is laid in both cases, so
    // DragonBallHandler has to test the record again. MountainTemple reads this same record to
    // draw its small ball, so a change of key must be made there as well.
    dragonBall = picture("dragonball", !is("DragonBall", "PickedUp"));
    hit_dragonBall = CreateHit("hit_dragonBall");
    hit_pedestal = CreateHit("hit_pedestal");
    hit_mountain = CreateHit("hit_mountain");
    hit_sky = CreateHit("hit_sky");
    hit_tree = CreateHit("hit_tree");
    hit_ocean = CreateHit("hit_ocean");
    addBackButton();

    ambient().LoadWindOne(true, 999);
    firstVisitMusic(kSongAfter, [&m = music()] { m.LoadXFiles(true, 1); });
}

// Overlapping outlines make the order matter. A tap at (200, 50) lies in both the slope and the
// sky, and the slope answers because it is tested first. The ball comes before the pedestal and
// the sky, which both reach into its place.
void MountainLedge::onTap(vel::Point p) {
    if (hits(hit_dragonBall, p)) DragonBallHandler(p);
    else if (hits(hit_pedestal, p)) cycleLine(kPedestal);
    else if (hits(hit_mountain, p)) say(kMountainLine);
    else if (hits(hit_sky, p)) say(kSkyLine);
    else if (hits(hit_tree, p)) cycleLine(kTrees);
    else if (hits(hit_ocean, p)) say(kOceanLine);
}

// Once the ball is gone, its place answers as the pedestal or the sky beneath it (not handedOver: the
// pedestal cycles its lines, and the rest of the place is sky).
void MountainLedge::DragonBallHandler(vel::Point p) {
    // For example, with the ball gone a tap at (400, 195) is inside the pedestal's outline and
    // cycles its lines, while (400, 120) is above the pedestal and gets the sky line.
    if (is("DragonBall", "PickedUp")) {
        if (hits(hit_pedestal, p)) cycleLine(kPedestal);
        else say(kSkyLine);
        return;
    }
    sfx().PlaySFX_StoneDrag();
    pickUp(dragonBall.get(), "DragonBall", "item_DragonBallTwo", "inven_dragonBallTwo_sm");
}

void MountainLedge::cycleLine(int hotspot) {
    say(kCycleLines[hotspot][PhraseCounter]);
    PhraseCounter = (PhraseCounter + 1) % 3;
}

VELLORIN_SCENE(MountainLedge);

}  // namespace vellorin
