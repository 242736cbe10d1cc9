/*
 * Runs the junk's deck, where the hatch is the one thing a tap changes. The plan gives the
 * pictures and outlines by name; onLoadAssets builds the room from them and restores the hatch
 * from its saved record. onTap sends a tap to the first outline that holds it: a line, an exit or
 * HatchTouch. showHatch needs the hatch picture to exist already, and HatchTouch saves the new
 * state after it for the next visit.
 */
#include "screens/ingamescreens/junk/JunkDeck.hpp"

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kCoverLine = "A bamboo awning. Most of it has rotted or blown away.";
constexpr const char* kStuffLine = "The gear they used to run the ship.";
constexpr const char* kRailingLine = "The gunwale, and bollards for the ropes.";
constexpr const char* kFloorLine = "The planks are worn smooth.";
constexpr double kCreaksAfter = 0.7, kSongAfter = 1.5;
}  // namespace

const MediaPlan JunkDeck::plan = [] {
    MediaPlan p;
    p.name = "JunkDeck";
    p.title = "The merchant ship";
    p.names = {"junk's deck"};
    p.files = roomFiles("JunkDeck", "junkDeck", {"junkDeck_bg.jpg", "junkDeck_spriteSheet.atf", "junkDeck_spriteSheet.xml"});
    p.pictures = {
        {"junkDeck_bg", {0, 0}, {800, 512}, "",
         "the junk's deck: awning, gear, gunwale, stairs up, a shut hatch, the jungle beyond"},
        // The open hatch shows its lid and the way down it uncovers.
        {"hatch_open", {126, 163}, {370, 270}, "junkDeck_spriteSheet", "the hatch standing open", "",
         {{"hit_hatch", "open"}, {"hit_junkInterior"}}},
    };
    p.hotspots = {
        {"hit_junkUpperDeck", "",
         {{430, 0}, {626, 0}, {643, 67}, {653, 192}, {631, 211}, {585, 293}, {531, 289}, {546, 121}, {488, 124},
          {418, 97}, {415, 72}},
         "up the stairs to the upper deck"},
        {"hit_hatch", "shut", {{192, 386}, {343, 307}, {487, 319}, {402, 417}}, "the hatch, shut"},
        {"hit_hatch", "open", {{133, 206}, {303, 172}, {334, 321}, {187, 396}}, "hatch lid"},
        {"hit_junkInterior", "", {{199, 396}, {339, 323}, {481, 332}, {395, 424}}, "down the hatch"},
        {"hit_cover", "", {{49, 57}, {295, 60}, {502, 128}, {497, 248}, {338, 202}, {78, 147}}, "awning"},
        {"hit_stuff", "", {{82, 297}, {286, 221}, {336, 232}, {325, 297}, {96, 401}}, "gear"},
        {"hit_railing", "", {{609, 243}, {708, 239}, {786, 386}, {593, 502}, {548, 432}}, "gunwale"},
        {"hit_floor", "", {{98, 376}, {319, 281}, {601, 301}, {535, 506}, {255, 505}, {98, 416}}, "planks"},
        {"hit_forest", "", {{643, 0}, {800, 0}, {800, 374}, {691, 224}, {673, 65}}, "the jungle"},
    };
    return p;
}();
// The bool is there for its initialiser, which registers the plan at start-up. It must stay below
// plan's definition: such statics in one file are initialised in the order they are defined, so
// higher up it would pass on a plan not yet built.
static const bool kJunkDeckPlan = PlanRegistry::add(JunkDeck::plan);

void JunkDeck::onLoadAssets() {
    setBackground("junkDeck_bg");
    hatch = picture("hatch_open");
    hatch->smoothing = false;
    showHatch(is("Hatch", "open"));
    hit_forest = CreateHit("hit_forest");
    hit_stuff = CreateHit("hit_stuff");
    hit_cover = CreateHit("hit_cover");
    hit_floor = CreateHit("hit_floor");
    hit_railing = CreateHit("hit_railing");
    hit_junkUpperDeck = CreateHit("hit_junkUpperDeck");
    addBackButton();

    fadeOutBeds({"Jungle_01"});
    ambient().LoadBirdsOne(true, 999);
    // Captures the ambient object, not the room. currentAmbient is set after the creaks start, so
    // that it ends up naming the birds.
    delayedCall(kCreaksAfter, [&a = ambient()] {
        a.LoadShipCreaks(true, 999);
        a.currentAmbient = "BirdsOne";
    });
    firstVisitSong(kSongAfter, [&m = music()] { m.LoadPianoOne(true, 1); });
}

// Sets the flag, the picture and the tap outlines in one place, so that they cannot disagree.
void JunkDeck::showHatch(bool open) {
    hatch_open = open;
    hatch->alpha = open ? 1 : 0;
    layCover(hit_hatch, "hit_hatch", open, &hit_junkInterior, "hit_junkInterior");
}

// The order settles overlaps. With the hatch open, a tap at (250, 270) lies in both the lid and
// the gear, and shuts the hatch; with it shut, the same tap gets the gear's line. The planks come
// after the hatch because their outline runs under it.
void JunkDeck::onTap(vel::Point p) {
    if (hits(hit_junkUpperDeck, p)) {
        sfx().PlaySFX_Steps();
        FadeOut("JunkTopDeck", true);
    } else if (hits(hit_hatch, p)) {
        HatchTouch();
    } else if (hatch_open && hits(hit_junkInterior, p)) {
        sfx().PlaySFX_Ladder();
        FadeOut("JunkInterior", false);
    } else if (hits(hit_cover, p)) {
        say(kCoverLine);
    } else if (hits(hit_stuff, p)) {
        say(kStuffLine);
    } else if (hits(hit_railing, p)) {
        say(kRailingLine);
    } else if (hits(hit_floor, p)) {
        say(kFloorLine);
    } else if (hits(hit_forest, p)) {
        FadeOut("JungleJunk", true);
    }
}

// Goes by the stored hatch, not by the flag: both say the same while the room is shown.
void JunkDeck::HatchTouch() {
    // Only the word "open" counts: no record, or "close", reads as shut, so the first tap opens
    // the hatch.
    const bool open = !is("Hatch", "open");
    if (open) {
        sfx().PlaySFX_Thump();
        sfx().PlaySFX_CreakyOpen();
    } else {
        sfx().PlaySFX_CreakyClose();
    }
    showHatch(open);
    save("Hatch", open ? "open" : "close");
}

VELLORIN_SCENE(JunkDeck);

}  // namespace vellorin
