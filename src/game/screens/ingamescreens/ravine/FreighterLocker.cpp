#include "screens/ingamescreens/ravine/FreighterLocker.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"
#include "screens/ingamescreens/Letter.hpp"
#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {

namespace {
constexpr const char* kArticleLine = "An old newspaper article about using potatoes as batteries.";
constexpr const char* kDoorKeys[] = {"DoorOne", "DoorTwo", "DoorThree"};
constexpr const char* kDoorHits[] = {"hit_doorOne", "hit_doorTwo", "hit_doorThree"};
constexpr const char* kDoorPictures[] = {"door_one", "door_two", "door_three"};

constexpr const char* kNewspaper =
    "THE HARBOUR GAZETTE\n\n"
    "POTATO POWER!\n\n"
    "A schoolteacher lit a lamp for a whole evening with nothing but a sack of potatoes. Push a copper "
    "coin and a zinc nail into each potato, join the potatoes one to the next with wire, and together "
    "they make a battery. \"The more potatoes, the brighter the bulb,\" she told our reporter.";

// The lockers stand side by side; each door swings out to the right of its own locker, into the gap
// before the next.
constexpr float kLockerX[] = {40, 250, 460};
constexpr float kLockerW = 140, kLeafW = 62;
}  // namespace

const MediaPlan FreighterLocker::plan = [] {
    MediaPlan p;
    p.name = "FreighterLocker";
    p.title = "The freighter crew's lockers";
    p.files = roomFiles("FreighterLocker", "freighterLocker",
                        {"freighterLocker_bg.jpg", "FreighterLocker_Sprite.atf", "FreighterLocker_Sprite.xml",
                         "FreighterLocker_Sprite_02.png", "FreighterLocker_Sprite_02.xml"});
    p.pictures = {{"freighterLocker_bg", {0, 0}, {800, 512}, "", "three tall metal lockers, all shut"}};
    // A door picture shows its locker open: the leaf swung out (a tap there shuts it) and what lies
    // behind it: in the first the medallion's place (the medallion has a picture of its own, over it),
    // in the second the book on its shelf.
    for (int i = 0; i < 3; ++i) {
        std::vector<PlanHotspotRef> shows = {{kDoorHits[i], "open"}};
        if (i == 0) shows.push_back({"hit_celticTriangle"});
        if (i == 1) shows.push_back({"hit_book"});
        p.pictures.push_back({kDoorPictures[i], {kLockerX[i], 40}, {kLockerW + kLeafW + 8, 440},
                              i < 2 ? "FreighterLocker_Sprite" : "FreighterLocker_Sprite_02", "door leaf", "", shows});
    }
    p.pictures.push_back(
        wordsNaming({"celtic", {75, 205}, {70, 70}, "FreighterLocker_Sprite", "Celtic medallion"}, {"hit_celticTriangle"}));
    p.pictures.push_back(
        {"potatoPower", {0, 0}, {800, 512}, "FreighterLocker_Sprite_02", "the newspaper, potato power", kNewspaper});
    for (int i = 0; i < 3; ++i) {
        const float x0 = kLockerX[i], x1 = x0 + kLockerW;
        p.hotspots.push_back({kDoorHits[i], "shut", boxOutline(x0, 50, x1, 470, 0.05f), "locker door"});
        p.hotspots.push_back({kDoorHits[i], "open", {{x1 + 2, 45}, {x1 + kLeafW, 60}, {x1 + kLeafW, 455}, {x1 + 2, 475}},
                              "door leaf"});
    }
    p.hotspots.push_back({"hit_celticTriangle", "", boxOutline(65, 195, 160, 330), "the medallion's place"});
    p.hotspots.push_back({"hit_book", "", boxOutline(270, 80, 370, 160), "book"});
    p.hotspots.push_back({"hit_piggy", "", boxOutline(690, 200, 790, 330), "newspaper"});
    p.hotspots.push_back({"hit_openBookBack", "", boxOutline(40, 20, 395, 500, 0.03f), "left page"});
    p.hotspots.push_back({"hit_openBookNext", "", boxOutline(405, 90, 760, 500, 0.03f), "right page"});
    p.hotspots.push_back({"hit_openLetter", "", boxOutline(120, 80, 680, 480, 0.03f), "the article"});
    return p;
}();
static const bool kFreighterLockerPlan = PlanRegistry::add(FreighterLocker::plan);
// The newspaper in the crew's locker tells how potatoes, wired together, make the battery the
// longboat's television wants.
static const bool kFreighterLockerClues = PuzzleRegistry::add({
    "the longboat's television",
    "JungleVikingTV",
    [] { return std::string("the potatoes wired into a battery, set on the set's plug"); },
    {{"FreighterLocker", ClueOn::PictureText, "potatoPower", "", [] { return std::string(kNewspaper); }}},
});

// The book's pages are the preloaded regions of the queens' book holder; the room never loads them.
FreighterLocker::FreighterLocker(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {
    bookPart().setPages({"queens_page_one", "queens_page_two", "queens_page_three", "queens_page_four", "queens_page_five"},
                 {.savedPageIsNumber = true});
    letterPart().setPage("potatoPower", "NewsPaper");
}

void FreighterLocker::onLoadAssets() {
    setBackground("freighterLocker_bg");
    const LockerView locker = LockerView::read(game().SavedGame);
    doorOpen = locker.doorOpen;
    doorPictures[0] = picture(kDoorPictures[0], doorOpen[0]);
    celtic = picture("celtic", locker.celticShows());
    doorPictures[1] = picture(kDoorPictures[1], doorOpen[1]);
    doorPictures[2] = picture(kDoorPictures[2], doorOpen[2]);

    hit_piggy = CreateHit("hit_piggy");
    for (int i = 0; i < 3; ++i) layDoorHit(i, doorOpen[i]);
    addBackButton();

    bookPart().restore();
    letterPart().restore();
}

void FreighterLocker::onTap(vel::Point p) {
    if (bookPart().tap(p)) return;
    if (letterPart().tap(p, kArticleLine)) return;
    if (hits(hit_doors[0], p)) DoorTurn(0);
    else if (doorOpen[0] && hits(hit_celticTriangle, p)) CelticHandler();
    else if (hits(hit_doors[1], p)) DoorTurn(1);
    else if (doorOpen[1] && hits(hit_book, p)) bookPart().open();
    else if (hits(hit_doors[2], p)) DoorTurn(2);
    else if (hits(hit_piggy, p)) letterPart().open();
}

// With an overlay open the back button shuts it and the room stays. What this room still has pending
// is dropped before the book fades out (and nothing of anybody else's: the narration bar hides in its
// own time).
void FreighterLocker::onBack() {
    if (bookPart().isOpen()) {
        purge();
        bookPart().close();
    } else if (letterPart().isOpen()) {
        letterPart().close();
    } else {
        Room::onBack();
    }
}

// The stored key, not the room's flag, decides which way the door turns.
void FreighterLocker::DoorTurn(int door) {
    sfx().PlaySFX_DoorMetalRustyOpen();
    const bool open = !is(kDoorKeys[door], "open");
    doorOpen[door] = open;
    doorPictures[door]->visible = open;
    layDoorHit(door, open);
    if (door == 0) celtic->visible = open && !is("CelticTriangle", "PickedUp");
    save(kDoorKeys[door], open ? "open" : "close");
}

// Behind the first door lies the medallion's place, behind the second the book.
void FreighterLocker::layDoorHit(int door, bool open) {
    if (door == 0) layCover(hit_doors[0], kDoorHits[0], open, &hit_celticTriangle, "hit_celticTriangle");
    else if (door == 1) layCover(hit_doors[1], kDoorHits[1], open, &hit_book, "hit_book");
    else layCover(hit_doors[2], kDoorHits[2], open);
}

void FreighterLocker::CelticHandler() { pickUp(celtic.get(), "CelticTriangle", "item_Celtic", "inven_celtic_sm"); }

VELLORIN_SCENE(FreighterLocker);

}  // namespace vellorin
