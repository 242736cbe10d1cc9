/*
 * Describes the deck as a table of pictures, clips and hotspots, registers that table during
 * static initialisation, and builds and runs the room from it. Loading draws the room from three
 * records: its own for the fish, the hold's for the ladder and the device's for the lid. A tap is
 * offered to the book first, then goes down a chain of hotspots where the first match wins and
 * leads to another room, a spoken line, the book or the fish.
 */
#include "screens/ingamescreens/farcoast/TriremeDeck.hpp"

#include "screens/ingamescreens/farcoast/TriremeShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

namespace {
constexpr const char* kVaseLine = "Shards of pottery. Whatever they held is long gone.";
constexpr const char* kShieldLine = "A shield painted with fish and a sailor.";
constexpr const char* kRopeLine = "A broken, rusty spear point and a length of rotting rope.";
constexpr double kWaterfallAfter = 1;
// The first sheet carries the room's small pictures and the falling water, the second the two book
// pages; both names must match the file stems listed in the plan.
constexpr const char* kSheetOne = "triremeDeck_Sprite_01";
constexpr const char* kSheetTwo = "triremeDeck_Sprite_02";
}  // namespace

const MediaPlan TriremeDeck::plan = [] {
    MediaPlan p;
    p.name = "TriremeDeck";
    p.title = "The trireme's deck";
    p.names = {"trireme's deck", "old Greek trireme", "old trireme", "old ship"};
    p.files = roomFiles("TriremeDeck", "triremeDeck",
                        {"triremeDeck_bg.jpg", "triremeDeck_Sprite_01.atf", "triremeDeck_Sprite_01.xml",
                         "triremeDeck_Sprite_02.png", "triremeDeck_Sprite_02.xml"});
    p.pictures = {
        {"triremeDeck_bg", {0, 0}, {800, 512}, "",
         "the deck under the waterfall: an opening down into the hold, an old book, pottery, a painted shield"},
        // Taken, the fish's place stays and answers nothing: it is named beside it, on the deck at the left.
        wordsNaming(partOfThing({"fish", {378, 314}, {395, 150}, kSheetOne, "a fish skeleton"}), {"hit_fish"}),
        {"interior_ladder", {434, 90}, {40, 120}, kSheetOne, "the hold's ladder"},
        {"interior_lid", {471, 95}, {90, 60}, kSheetOne, "the device's open lid"},
    };
    // Each page says at its foot which way a tap on either half turns the book.
    for (int i = 0; i < 2; ++i) {
        // The keys come out as page_00 and page_01, the two that the constructor hands to
        // setPages, and the same index picks the text from deckBookPages().
        PlanPicture page{"page_0" + std::to_string(i), {0, 0}, {730, 505}, kSheetTwo,
                         i == 0 ? "the old book, first page" : "the old book, second page",
                         trireme::deckBookPages()[static_cast<std::size_t>(i)]};
        // The mark at x 200 falls in hit_openBookBack, which ends at x 385, and the one at x 540
        // in hit_openBookNext, which starts at x 390.
        page.marks = {{"previous page", {200, 392}, 14}, {"next page", {540, 392}, 14}};
        p.pictures.push_back(page);
    }
    p.clips = {{"falling_water_", 6, {300, 186}, kSheetOne, "falling water"}};
    p.hotspots = {
        {"hit_FarCoastCorner", "", {{0, 0}, {296, 0}, {280, 120}, {200, 186}, {0, 170}}, "back to the corner"},
        {"hit_TriremeInterior", "", {{380, 48}, {700, 60}, {720, 200}, {650, 332}, {400, 320}, {360, 180}},
         "down into the hold"},
        wordsBeside({"hit_fish", "", {{345, 380}, {420, 297}, {700, 305}, {773, 360}, {720, 465}, {400, 455}},
                     "the fish's place"},
                    {2, 296, 52, 96}),
        {"hit_book", "", {{160, 190}, {300, 168}, {320, 330}, {180, 361}, {153, 260}}, "old book"},
        {"hit_vase", "", {{650, 178}, {780, 190}, {790, 290}, {640, 298}, {636, 230}}, "pots"},
        {"hit_sheild", "", {{120, 183}, {194, 230}, {180, 350}, {110, 369}, {50, 330}, {60, 220}}, "painted shield"},
        {"hit_rope", "", {{71, 400}, {200, 363}, {271, 420}, {250, 506}, {90, 500}}, "spear and rope"},
        {"hit_openBookBack", "", {{65, 15}, {287, 0}, {380, 7}, {385, 490}, {269, 493}, {50, 504}}, "left page"},
        {"hit_openBookNext", "", {{390, 5}, {667, 3}, {714, 384}, {395, 494}}, "right page"},
    };
    return p;
}();
// Must stay below the plan: statics in one source file are initialised from top to bottom, so the
// plan is built before it is registered.
static const bool kTriremeDeckPlan = PlanRegistry::add(TriremeDeck::plan);

void TriremeDeck::onLoadAssets() {
    setBackground("triremeDeck_bg");
    auto water = clip("falling_water_", 6, true);
    water->x = water->y = 1;
    water->alpha = 0.7f;
    fish = picture("fish", !is("Fish", "PickedUp"));
    ladder = picture("interior_ladder", !recordIs("TriremeInterior", "Ladder", "PickedUp"));
    // The device writes "Closed" when its lid is shut again, so the value is compared; that the
    // record exists would not be enough.
    lid = picture("interior_lid", recordIs("TriremeDevice", "Lid", "Open"));
    unsmoothed({water.get(), fish.get(), ladder.get(), lid.get()});

    hit_FarCoastCorner = CreateHit("hit_FarCoastCorner");
    hit_TriremeInterior = CreateHit("hit_TriremeInterior");
    hit_fish = CreateHit("hit_fish");
    hit_book = CreateHit("hit_book");
    hit_vase = CreateHit("hit_vase");
    hit_sheild = CreateHit("hit_sheild");
    hit_rope = CreateHit("hit_rope");

    bookPart().restore();

    // Coming from the corner the waterfall plays on and the creaks start; from the hold both play on.
    fadeOutBeds({"Waves_01"});
    // The callback holds a reference to the ambient player and nothing of this room.
    afterRoom(kWaterfallAfter, [&a = ambient()] { a.LoadWaterfall(true, 999); });
    ambient().LoadShipCreaks(true, 999);
    // Set at once, not in the delayed call: the hold and the device read this name as they load,
    // and on finding "Waterfall" they skip their own delay.
    ambient().currentAmbient = "Waterfall";
}

// The order of the tests settles overlaps. A tap at (680, 220) lies in both the hold's opening and
// the pots, and goes down into the hold because that is tested first.
void TriremeDeck::onTap(vel::Point p) {
    if (bookPart().tap(p)) return;
    if (hits(hit_FarCoastCorner, p)) {
        sfx().PlaySFX_SplashOut();
        FadeOut("FarCoastCorner", true);
    } else if (hits(hit_TriremeInterior, p)) {
        sfx().PlaySFX_Steps();
        FadeOut("TriremeInterior", true);
    } else if (hits(hit_fish, p)) {
        // The hotspot outlives the fish, so without this check a second tap would run the pickup
        // again.
        if (!is("Fish", "PickedUp")) FishHandler();
    } else if (hits(hit_book, p)) {
        bookPart().open();
    } else if (hits(hit_vase, p)) {
        say(kVaseLine);
    } else if (hits(hit_sheild, p)) {
        say(kShieldLine);
    } else if (hits(hit_rope, p)) {
        say(kRopeLine);
    }
}

// The back button shows only in the book, and closes it.
void TriremeDeck::onBack() { bookPart().close(); }

void TriremeDeck::FishHandler() {
    sfx().PlaySFX_Thump();
    // "Fish" is the record key that onLoadAssets and onTap test for "PickedUp"; the three must be
    // spelled alike.
    pickUp(fish.get(), "Fish", "item_Fish", "inven_fish_sm");
}

VELLORIN_SCENE(TriremeDeck);

}  // namespace vellorin
