/*
 * Shows a safe whose lock is decided elsewhere: loading reads from the saved game whether the helm
 * is solved, and no tap in this room changes that. A tap is offered to the letter's book first,
 * then to the letter on top, the safe and the cylinder. DoorIsOpen, the door and cylinder pictures
 * and the hotspot outlines have to agree. onLoadAssets sets them from the record, and showDoor
 * changes them together from then on.
 */
#include "screens/ingamescreens/ravine/FreighterSafe.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"
#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {

namespace {
constexpr const char* kLockedLine = "It's locked. No keyhole, and nowhere to enter a combination.";
constexpr const char* kEmptyLine = "There's nothing else in the safe.";
constexpr const char* kPages[] = {"FirstMatesLetter_pageOne", "FirstMatesLetter_pageTwo", "FirstMatesLetter_pageThree",
                                  "FirstMatesLetter_pageFour"};
// Must equal the length of kPages, whose size is deduced: the plan's loop stops at this count,
// while the constructor hands over the whole array. kLetter is sized by it, so one text too many
// does not compile, but one too few leaves a null pointer that still compiles.
constexpr int kPageCount = 4;

constexpr const char* kLetter[kPageCount] = {
    "To whoever finds this,\n\n"
    "I was first mate of this ship. The storm took us far off our course, and the sea threw us up "
    "here, into a ravine, where no sea should be. Most of the crew went ashore to look for help. "
    "None came back.",
    "The captain would not leave his ship. He locked the one thing he cared for in this safe: an old "
    "corroded cylinder, a lock of some kind, with two discs and a slot where a third belongs. He said "
    "it would open a door on the coast.",
    "He had the safe wired to the helm, the fool. No key, no dial: only his sequence of turns of the "
    "wheel, made as the throttle lever goes round, opens it. He painted it on a rock wall in the "
    "jungle, by the tar pit, so he would never forget it.",
    "I never learned the sequence. The captain went into the jungle one morning and did not return. "
    "If you can read the wall, the cylinder is yours. Use it better than we did.\n\n"
    "- the first mate",
};
}  // namespace

const MediaPlan FreighterSafe::plan = [] {
    MediaPlan p;
    p.name = "FreighterSafe";
    p.title = "The bridge safe";
    p.files = roomFiles("FreighterSafe", "freighterSafe",
                        {"freighterSafe_bg.jpg", "FreighterSafe_Sprite.atf", "FreighterSafe_Sprite.xml",
                         "FirstMatesLetter_Sprite.png", "FirstMatesLetter_Sprite.xml"});
    p.pictures = {
        {"freighterSafe_bg", {0, 0}, {800, 512}, "", "the wall safe, shut: no keyhole, no dial; a letter on top"},
        {"door", {150, 130}, {480, 350}, "FreighterSafe_Sprite", "the safe open, its door swung out to the left"},
        {"pirateTube", {420, 250}, {100, 120}, "FreighterSafe_Sprite", "a corroded cylinder"},
    };
    // Name, caption and text are paired by index alone: i = 2 gives FirstMatesLetter_pageThree,
    // the caption "page 3" and the text about the tar pit, which the clue below also takes by
    // index 2. Reordering one array means reordering the other and checking that clue.
    for (int i = 0; i < kPageCount; ++i)
        p.pictures.push_back({kPages[i], {150, 0}, {500, 512}, "FirstMatesLetter_Sprite",
                              "the first mate's letter, page " + std::to_string(i + 1), kLetter[i]});
    // hit_safe has two outlines, picked by state name. The shut one spans x 330 to 630 and so
    // covers the cylinder's place at 410 to 530. The open one follows the swung door and ends at x
    // 325, which leaves the cylinder free to take its own taps.
    p.hotspots = {
        {"hit_book", "", boxOutline(290, 20, 530, 115), "letter"},
        {"hit_safe", "shut", boxOutline(330, 135, 630, 470), "safe"},
        {"hit_safe", "open", {{150, 140}, {325, 135}, {325, 475}, {160, 460}}, "open safe door"},
        {"hit_pirateTube", "", boxOutline(410, 240, 530, 380), "cylinder"},
        {"hit_OpenBook", "", {{150, 0}, {650, 0}, {650, 512}, {150, 512}}, "letter page"},
    };
    return p;
}();
// The bool exists only so that add() runs at start-up. Statics in one source file are initialised
// in the order they are defined, so this has to stay below plan, or it would register a plan not
// yet built.
static const bool kFreighterSafePlan = PlanRegistry::add(FreighterSafe::plan);
// The safe opens to the helm: the first mate's letter sends the player to the wall that paints it.
static const bool kFreighterSafeClues = PuzzleRegistry::add({
    "the bridge safe",
    "FreighterWheel",
    [] { return std::string("the helm worked as the wall by the tar pit paints it"); },
    {{"FreighterSafe", ClueOn::PictureText, kPages[2], "", [] { return std::string(kLetter[2]); }}},
});

// The letter is a book whose one hotspot over the page turns it on.
FreighterSafe::FreighterSafe(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {
    bookPart().setPages({std::begin(kPages), std::end(kPages)}, {.turnedByPage = true, .savedPageIsNumber = true});
}

void FreighterSafe::onLoadAssets() {
    setBackground("freighterSafe_bg");
    // The backdrop already paints the safe shut, so there is no picture of a closed door: hiding
    // this one is what closes the safe.
    door = picture("door", false);
    pirateTube = picture("pirateTube", false);
    unsmoothed({door.get(), pirateTube.get()});
    // The door's record counts only once the helm is solved; until then both flags stay false and
    // the safe loads shut. The helm is read here and not again, so WheelSolved holds for the whole
    // visit.
    if (record() && WheelView::read(game().SavedGame).solved) {
        WheelSolved = true;
        if (is("Door", "open")) {
            DoorIsOpen = true;
            door->visible = true;
            pirateTube->visible = !is("PirateTube", "PickedUp");
            // Made even when the cylinder is gone, so that a tap on its empty place still gets an
            // answer.
            hit_pirateTube = CreateHit("hit_pirateTube");
        }
    }
    hit_book = CreateHit("hit_book");
    hit_safe = CreateHit("hit_safe", DoorIsOpen ? "open" : "shut");
    addBackButton();
    // Comes last, when the room's own pictures and hotspots exist, because it can bring the letter
    // back open over them.
    bookPart().restore();
}

void FreighterSafe::onTap(vel::Point p) {
    // A tap the book takes goes no further, so the safe behind an open page does not react to it.
    if (bookPart().tap(p)) return;
    if (hits(hit_book, p)) {
        bookPart().open();
    } else if (hits(hit_safe, p)) {
        DoorHandler();
    } else if (WheelSolved && DoorIsOpen && hits(hit_pirateTube, p)) {
        PirateTubeHandler();
    }
}

// While the letter is open the back button closes it and the room stays. What this room still has
// pending is dropped before the letter fades out (and nothing of anybody else's: the narration bar
// hides in its own time).
void FreighterSafe::onBack() {
    if (!bookPart().isOpen()) {
        Room::onBack();
        return;
    }
    purge();
    bookPart().close();
}

void FreighterSafe::DoorHandler() {
    if (!WheelSolved) {
        sfx().PlaySFX_Thump();
        say(kLockedLine);
        return;
    }
    const bool open = !DoorIsOpen;
    if (open) sfx().PlaySFX_FridgeOpen();
    else sfx().PlaySFX_FridgeClose();
    showDoor(open);
    // Loading compares this value with "open" only, so "closed" or a missing key both bring the
    // safe back shut. The hotspot's state for the same case is named "shut", not "closed".
    save("Door", open ? "open" : "closed");
}

void FreighterSafe::showDoor(bool open) {
    DoorIsOpen = open;
    door->visible = open;
    // Reopening the door must not bring back a cylinder already taken, hence the look at the
    // record each time.
    pirateTube->visible = open && !is("PirateTube", "PickedUp");
    layCover(hit_safe, "hit_safe", open, &hit_pirateTube, "hit_pirateTube");
}

void FreighterSafe::PirateTubeHandler() {
    // The outline outlives the cylinder, so this check keeps a second tap from handing out the
    // item again.
    if (is("PirateTube", "PickedUp")) {
        say(kEmptyLine);
        return;
    }
    sfx().PlaySFX_Thump();
    pickUp(pirateTube.get(), "PirateTube", "item_PirateTubeEmpty", "inven_pirateTubeEmpty_sm");
}

VELLORIN_SCENE(FreighterSafe);

}  // namespace vellorin
