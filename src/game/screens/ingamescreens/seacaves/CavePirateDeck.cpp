/*
 * Shows the galleon's main deck and sends each tap to another room or to a spoken line. The plan
 * is built during static initialisation and handed to Room by the constructor; onLoadAssets then
 * creates the pictures and tap areas under the same keys the plan uses, so a renamed key has to
 * change in both places. Which pieces of the debris pile show is read from the saved game at load,
 * and nothing here writes to it. The polygons made in onLoadAssets are what onTap tests.
 */
#include "screens/ingamescreens/seacaves/CavePirateDeck.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kWaterLine = "The ship is broken in half. Wreckage floats in the water below.";
constexpr const char* kOceanLine = "Wind blows in from outside the cave.";
constexpr const char* kGunwaleLine = "A gun port. This ship was armed for battle.";
constexpr const char* kCavePirateDeckMastLine = "The broken mast, propped up by old ropes.";
}  // namespace

// The mast leans from the upper right down to the left; the upper deck shows on both sides of it.
const MediaPlan CavePirateDeck::plan = [] {
    MediaPlan p;
    p.name = "CavePirateDeck";
    p.title = "The galleon's main deck";
    p.names = {"pirate ship's deck", "galleon's deck"};
    p.files = roomFiles("PirateDeck", "pirateDeck", {"pirateDeck_bg.jpg", "CavePirateDeck_Sprite.png", "CavePirateDeck_Sprite.xml"});
    const std::string s = "CavePirateDeck_Sprite";
    p.pictures = {
        {"pirateDeck_bg", {0, 0}, {800, 512}, "", "the galleon's main deck: a snapped mast, the upper deck, a debris pile"},
        {"junk_rope", {670, 200}, {50, 80}, s, "bucket on its rope"},
        {"junk_powder", {560, 300}, {90, 40}, s, "spilled powder"},
        // Too narrow for a caption: its name is a mark on the torch itself, so that it shows and goes
        // with it. A tap there opens the debris pile it lies in, whose close-up holds it.
        {"junk_torch", {520, 230}, {30, 70}, s, "cannon torch", "", {}, PlanArt::Auto, false, {{"torch", {15, 35}, 7}}},
    };
    // The mast's slanting outline fills the gap between the two upper deck areas. At y = 100 the
    // left deck area ends near x = 513 and the mast runs from there to about x = 548, so a tap at
    // (450, 100) leads up and one at (520, 100) gets the mast's line. Moving one slanted edge
    // means moving its neighbour too.
    p.hotspots = {
        wayOut({"hit_PirateTopDeckTwo", "", {{610, 0}, {676, 0}, {676, 122}, {567, 122}}, "up to"}, "CavePirateTopDeck"),
        wayOut({"hit_PirateTopDeck", "", {{283, 0}, {573, 0}, {419, 256}, {283, 256}}, "up to"}, "CavePirateTopDeck"),
        wayOut({"hit_PirateJunk", "", {{540, 156}, {757, 156}, {757, 387}, {488, 387}, {488, 210}}}, "CavePirateJunk"),
        {"hit_water", "",
         {{226, 300}, {300, 291}, {487, 300}, {487, 390}, {644, 390}, {644, 505}, {104, 505}, {104, 375}, {226, 370}},
         "water"},
        {"hit_ocean", "", {{0, 0}, {225, 0}, {225, 160}, {179, 170}, {179, 280}, {200, 369}, {0, 369}}, "the sea"},
        {"hit_gunwale", "", {{180, 170}, {281, 170}, {281, 277}, {180, 277}}, "gun port"},
        {"hit_mast", "", {{573, 0}, {607, 0}, {430, 298}, {394, 298}}, "snapped mast"},
    };
    return p;
}();
// Statics in one source file are initialised in the order they are defined, so this has to stay
// below plan: add then receives a finished plan.
static const bool kCavePirateDeckPlan = PlanRegistry::add(CavePirateDeck::plan);

void CavePirateDeck::onLoadAssets() {
    setBackground("pirateDeck_bg");
    const DebrisView v = DebrisView::read(game().SavedGame);
    picture("junk_rope", !v.bucketTaken);
    // The powder's condition runs the other way from its neighbours': it appears once the barrel
    // is holed, while the bucket and torch disappear once taken. It does not ask whether the
    // powder was collected, because the spill stays on the deck.
    picture("junk_powder", v.barrelOpen);
    picture("junk_torch", !v.torchTaken);
    hit_PirateTopDeckTwo = CreateHit("hit_PirateTopDeckTwo");
    hit_PirateTopDeck = CreateHit("hit_PirateTopDeck");
    hit_PirateJunk = CreateHit("hit_PirateJunk");
    hit_water = CreateHit("hit_water");
    hit_ocean = CreateHit("hit_ocean");
    hit_gunwale = CreateHit("hit_gunwale");
    hit_mast = CreateHit("hit_mast");
    addBackButton();
    galleonBeds(game());
}

void CavePirateDeck::onTap(vel::Point p) {
    if (hits(hit_PirateTopDeckTwo, p) || hits(hit_PirateTopDeck, p)) {
        sfx().PlaySFX_Steps();
        FadeOut("CavePirateTopDeck", true);
    } else if (hits(hit_PirateJunk, p)) {
        FadeOut("CavePirateJunk", true);
    } else if (hits(hit_water, p)) {
        say(kWaterLine);
    } else if (hits(hit_ocean, p)) {
        say(kOceanLine);
    } else if (hits(hit_gunwale, p)) {
        say(kGunwaleLine);
    } else if (hits(hit_mast, p)) {
        say(kCavePirateDeckMastLine);
    }
}

VELLORIN_SCENE(CavePirateDeck);

}  // namespace vellorin
