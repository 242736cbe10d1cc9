/*
 * Describes a room as data and runs it: a static plan lists its files, pictures and tap outlines,
 * and the methods look these up by name. On loading, the saved state decides which props are
 * drawn, and an outline is made for each thing that answers. A tap goes first to the book part,
 * then down a chain of outlines where the first hit wins, ending in a fade to a close-up, the open
 * book or a spoken line. The back button depends on the same book state.
 */
#include "screens/ingamescreens/submarine/SubmarineCaptains.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/submarine/SubmarineShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

namespace {
constexpr const char* kBooksLine = "The captain's reading: naval history, engineering, and a few old novels.";
constexpr const char* kBoatLine = "A model of an old sailing ship.";
constexpr const char* kCarrierLine = "A model of an aircraft carrier.";
constexpr const char* kBedspreadLine = "The bunk is made up very tidily.";
}  // namespace

const MediaPlan SubmarineCaptains::plan = [] {
    MediaPlan p;
    p.name = "SubmarineCaptains";
    p.title = "The submarine captain's cabin";
    p.files = roomFiles("SubmarineCaptains", "submarineCaptains",
                        {"submarineCaptains_bg.jpg", "SubmarineCaptains_Sprite_01.png", "SubmarineCaptains_Sprite_01.xml"});
    const std::string s = "SubmarineCaptains_Sprite_01";
    p.pictures = {
        {"submarineCaptains_bg", {0, 0}, {800, 512}, "", "a captain's cabin: a bunk, a desk, shelves, ship models, a book"},
        {"bed_coin", {300, 110}, {40, 40}, s, "a disc"},
        {"bed_wires", {330, 220}, {70, 40}, s, "wire cutters"},
        {"bed_pillow", {260, 90}, {130, 70}, s, "pillow"},
        {"bed_lid", {310, 200}, {130, 70}, s, "compartment lid"},
        {"table_floppy", {560, 240}, {50, 50}, s, "floppy disk"},
        {"table_screen", {600, 110}, {140, 100}, s, "the screen, lit"},
    };
    p.hotspots = {
        wayOut({"hit_bed", "", boxOutline(178, 41, 498, 298)}, "SubmarineCaptainsBed"),
        wayOut({"hit_table", "", boxOutline(473, 74, 791, 326)}, "SubmarineCaptainsTable"),
        {"hit_book", "", boxOutline(125, 273, 338, 366), "book"},
        {"hit_books", "", boxOutline(0, 133, 165, 211), "bookshelf"},
        {"hit_boat", "", boxOutline(73, 29, 153, 126), "sailing ship model"},
        {"hit_carrier", "", boxOutline(0, 209, 154, 303), "carrier model"},
        {"hit_bedspread", "", boxOutline(0, 277, 461, 504), "bedspread"},
        {"hit_openBookNext", "", boxOutline(390, 3, 714, 494), "next page"},
        {"hit_openBookBack", "", boxOutline(50, 0, 385, 504), "previous page"},
    };
    return p;
}();
// Must stay below the plan: statics in one source file are initialised in the order they are
// defined, so higher up this would register a plan not yet built.
static const bool kSubmarineCaptainsPlan = PlanRegistry::add(SubmarineCaptains::plan);

void SubmarineCaptains::onLoadAssets() {
    setBackground("submarineCaptains_bg");
    // Read once per load; nothing later in this class changes these pictures, so they show the
    // record as it stood on entry.
    const CaptainsCabinView v = CaptainsCabinView::read(game().SavedGame);
    bed_coin = picture("bed_coin", v.coinShows);
    bed_wire_cutters = picture("bed_wires", v.cuttersShow);
    bed_pillow = picture("bed_pillow", v.pillowOn);
    bed_lid = picture("bed_lid", v.lidOn);
    table_disc = picture("table_floppy", v.floppyShows);
    table_screen = picture("table_screen", v.screenOn);
    hit_bed = CreateHit("hit_bed");
    hit_table = CreateHit("hit_table");
    hit_book = CreateHit("hit_book");
    hit_books = CreateHit("hit_books");
    hit_boat = CreateHit("hit_boat");
    hit_carrier = CreateHit("hit_carrier");
    hit_bedspread = CreateHit("hit_bedspread");
    addBackButton();
    // The constructor has already set the pages, so the book part has them by now.
    bookPart().restore();

    fadeOutBeds({"CaveDrips"});
    ambient().LoadShipGroansOne(true, 2);
    // The capture binds the music object itself, not the room, so the callback does not reach
    // through this.
    firstVisitMusic(kSongAfter, [&m = music()] { m.LoadSunShine(true, 2); });
}

void SubmarineCaptains::onTap(vel::Point p) {
    // A tap the book takes must end here, since its pages lie over the room's outlines: (450, 200)
    // is on the next page area but also inside the bunk's box.
    if (bookPart().tap(p)) return;
    // The outlines overlap, so the order matters: (480, 200) lies in both the bunk's and the
    // desk's box and leads to the bunk. The bedspread comes last because its box surrounds the
    // book: (200, 320) is in both and opens the book.
    if (hits(hit_bed, p)) {
        FadeOut("SubmarineCaptainsBed", true);
    } else if (hits(hit_table, p)) {
        FadeOut("SubmarineCaptainsTable", true);
    } else if (hits(hit_book, p)) {
        bookPart().open();
    } else if (hits(hit_books, p)) {
        say(kBooksLine);
    } else if (hits(hit_boat, p)) {
        say(kBoatLine);
    } else if (hits(hit_carrier, p)) {
        say(kCarrierLine);
    } else if (hits(hit_bedspread, p)) {
        say(kBedspreadLine);
    }
}

// While the book is open the back button closes it and the room stays. Closing it drops whatever this
// room still has pending (and nothing of anybody else).
void SubmarineCaptains::onBack() {
    if (!bookPart().isOpen()) {
        Room::onBack();
        return;
    }
    // Purging comes before close(), so anything that close() itself schedules is not dropped with
    // the rest.
    purge();
    bookPart().close();
}

VELLORIN_SCENE(SubmarineCaptains);

}  // namespace vellorin
