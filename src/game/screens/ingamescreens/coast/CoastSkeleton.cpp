/*
 * Runs the shore scene with the shell to take and the book to read. The book gets the first chance
 * at each tap, and the room's own hotspots see only what it leaves; the back button likewise
 * closes an open book before it can leave the room. The constructor names the book's pages, so
 * they are known before loading restores a book that was left open.
 */
#include "screens/ingamescreens/coast/CoastSkeleton.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

namespace {
constexpr const char* kSkeletonLine = "A skeleton, picked clean. The tides have carried half of it away.";
constexpr const char* kShellGoneLine = "Whoever this was died clutching that shell.";
constexpr double kCoastSkeletonSongAfter = 1.5;

constexpr const char* kPageOne =
    "Day 12. The raft is gone. I have a fire, a cave to sleep in and this book.\n\n"
    "There are wrecks all along this coast, ships of every age, as if the island gathers them. "
    "I found the shell on the beach at low tide. It glows faintly in the dark. I keep it close.";
constexpr const char* kPageTwo =
    "Day 31. The cave has a stone door at its back, and the door a lock: three rings of pirate flags.\n\n"
    "Names are painted on the side of the wreck in the ravine. A book aboard her lists them. "
    "I am sure they lead to the flags, but I am too weak now to walk that far again.";
}  // namespace

const MediaPlan CoastSkeleton::plan = [] {
    MediaPlan p;
    p.name = "CoastSkeleton";
    p.title = "The skeleton";
    p.files = roomFiles("CoastSkeleton", "coastSkeleton",
                        {"coastSkeleton_bg.jpg", "CoastSkeleton_Sprite_01.png", "CoastSkeleton_Sprite_01.xml",
                         "CoastSkeleton_Sprite_02.png", "CoastSkeleton_Sprite_02.xml"});
    // "page_00" and "page_01" must match the names the constructor gives to setPages(). The two
    // share one position and size, so turning a page does not shift the book.
    p.pictures = {
        {"coastSkeleton_bg", {0, 0}, {800, 512}, "", "a skeleton on the shore, a shell against it, a book beside it"},
        {"shell", {101, 237}, {140, 100}, "CoastSkeleton_Sprite_01", "nautilus shell"},
        {"page_00", {0, 0}, {730, 505}, "CoastSkeleton_Sprite_02", "the book, first page", kPageOne},
        {"page_01", {0, 0}, {730, 505}, "CoastSkeleton_Sprite_02", "the book, second page", kPageTwo},
    };
    p.hotspots = {
        {"hit_shell", "", {{77, 292}, {175, 212}, {253, 231}, {267, 321}, {117, 362}}, "shell"},
        {"hit_skeleton", "", {{264, 227}, {313, 120}, {421, 1}, {566, 62}, {389, 359}, {285, 334}}, "skeleton"},
        {"hit_book", "", {{511, 260}, {627, 270}, {623, 415}, {494, 409}}, "book"},
        {"hit_openBookNext", "", {{390, 5}, {667, 3}, {714, 384}, {395, 494}}, "right page"},
        {"hit_openBookBack", "", {{65, 15}, {287, 0}, {380, 7}, {385, 490}, {269, 493}, {50, 504}}, "left page"},
    };
    return p;
}();
static const bool kCoastSkeletonPlan = PlanRegistry::add(CoastSkeleton::plan);

void CoastSkeleton::onLoadAssets() {
    setBackground("coastSkeleton_bg");
    shell = picture("shell", !is("Shell", "PickedUp"));
    // Made even when the shell is gone, because ShellHandler() still answers a tap on the place
    // where it lay.
    hit_shell = CreateHit("hit_shell");
    hit_skeleton = CreateHit("hit_skeleton");
    hit_book = CreateHit("hit_book");
    addBackButton();

    // Comes after addBackButton(), so a book restored on entry meets the same order as one opened
    // by a tap: the button first, then the book.
    bookPart().restore();

    ambient().LoadWaves_01(true, 999);
    // Twice over a record that already holds something, four times on a record made for the song.
    const int plays = record() ? 2 : 4;
    // The count is copied into the callback because the local is gone by the time a delayed call
    // runs; the player is held by reference.
    firstVisitMusic(kCoastSkeletonSongAfter, [&m = music(), plays] { m.LoadDoom(true, plays); });
}

void CoastSkeleton::onTap(vel::Point p) {
    // A tap the book has used must stop here, or it would also reach the shell, skeleton or book
    // hotspot lying under the pages.
    if (bookPart().tap(p)) return;
    if (hits(hit_shell, p)) {
        ShellHandler();
    } else if (hits(hit_skeleton, p)) {
        say(kSkeletonLine);
    } else if (hits(hit_book, p)) {
        bookPart().open();
    }
}

// While the book is open the back button closes it and the room stays (the back button was on the
// room before the book: it stays, for the way out). Closing it drops whatever this room still has
// pending.
void CoastSkeleton::onBack() {
    // Leaving with the book open thus takes two presses: the first closes the book, the second
    // finds it closed and goes to Room::onBack().
    if (!bookPart().isOpen()) {
        Room::onBack();
        return;
    }
    purge();
    bookPart().close();
}

void CoastSkeleton::ShellHandler() {
    // Tested first, so that a tap on the empty place gets a line and does not go on to pickUp().
    if (is("Shell", "PickedUp")) {
        say(kShellGoneLine);
        return;
    }
    pickUp(shell.get(), "Shell", "item_Shell", "inven_shell_sm");
}

VELLORIN_SCENE(CoastSkeleton);

}  // namespace vellorin
