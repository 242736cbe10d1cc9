// The crew's lockers: the three doors drawn and turned by their stored words, the medallion in the
// first, the book of great queens (the preloaded pages, turned either way in a cycle of five) in the
// second, the newspaper beside them; overlays restored open, and closing the book leaving everything
// outside the room running.
#include "RavineFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// The three door arrays are read by one index, so their order must stay the same: index 1 is
// hit_doorTwo, stored as DoorTwo and drawn as door_two.
constexpr const char* kDoorHits[] = {"hit_doorOne", "hit_doorTwo", "hit_doorThree"};
constexpr const char* kDoorKeys[] = {"DoorOne", "DoorTwo", "DoorThree"};
constexpr const char* kDoorPictures[] = {"door_one", "door_two", "door_three"};
// The position here is the number stored as BookCurrentPage, counted from 0: a stored 3 is
// queens_page_four.
constexpr const char* kPages[] = {"queens_page_one", "queens_page_two", "queens_page_three", "queens_page_four",
                                  "queens_page_five"};

class Lockers : public testing::RavinePlay {
protected:
    // Set in the constructor, which runs before any test body, so the flag is in place before a
    // test enters the room and asks for the preloaded pages.
    Lockers() { preloadSheets = true; }
    // The second locker has to be open first, as hit_book is live only then. The wait lets the
    // overlay finish fading in, so that its own places answer.
    void openBook() {
        tapOn("hit_book");
        game->wait(0.6);
    }
    // Gives the first page found showing, counted from 0, or -1 when none is, which no test
    // expects.
    int shownPage() {
        for (int i = 0; i < 5; ++i)
            if (shows(kPages[i])) return i;
        return -1;
    }
};

struct LockerCase {
    const char* what;
    Record locker;
    // True means that the picture of the open door is drawn and that its hit area has the "open"
    // form.
    std::array<bool, 3> open;
    bool celtic;
};
void PrintTo(const LockerCase& c, std::ostream* os) { *os << c.what; }

class LockersRestore : public Lockers, public ::testing::WithParamInterface<LockerCase> {};

TEST_P(LockersRestore, FromTheRecord) {
    const LockerCase& c = GetParam();
    seedRecord("FreighterLocker", c.locker);
    enter("FreighterLocker");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shows(kDoorPictures[i]), c.open[i]) << i;
        EXPECT_EQ(form(kDoorHits[i]), c.open[i] ? "open" : "shut") << i;
    }
    EXPECT_EQ(shows("celtic"), c.celtic);
    // The medallion's place follows the door alone and not the medallion: in
    // first_open_medallion_taken the picture is gone but the place is still live.
    EXPECT_EQ(live("hit_celticTriangle"), c.open[0]);
    EXPECT_EQ(live("hit_book"), c.open[1]);
    EXPECT_TRUE(live("hit_piggy"));
    // No row stores an open book or newspaper, so no overlay may be there on entry.
    EXPECT_FALSE(game->find("document"));
}

// Only the exact word "open" opens a door. "close", "Open" and no word at all leave it shut, and
// the medallion is drawn only behind an open first door.
INSTANTIATE_TEST_SUITE_P(
    Records, LockersRestore,
    ::testing::Values(LockerCase{"nothing", {}, {false, false, false}, false},
                      LockerCase{"first_open", {{"DoorOne", "open"}}, {true, false, false}, true},
                      LockerCase{"first_open_medallion_taken", {{"DoorOne", "open"}, {"CelticTriangle", "PickedUp"}},
                                 {true, false, false}, false},
                      LockerCase{"first_shut_again", {{"DoorOne", "close"}}, {false, false, false}, false},
                      LockerCase{"all_open", {{"DoorOne", "open"}, {"DoorTwo", "open"}, {"DoorThree", "open"}},
                                 {true, true, true}, true},
                      LockerCase{"word_in_another_case", {{"DoorTwo", "Open"}}, {false, false, false}, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The parameter is an index into the three door arrays, which also give the case its name.
class LockerDoors : public Lockers, public ::testing::WithParamInterface<int> {};

TEST_P(LockerDoors, TurnAtEachTapWithTheSameEffectAndStoreTheirWord) {
    const int d = GetParam();
    enter("FreighterLocker");
    tapOn(kDoorHits[d]);
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpen"));
    EXPECT_TRUE(shows(kDoorPictures[d]));
    EXPECT_EQ(form(kDoorHits[d]), "open");
    EXPECT_EQ(text(kDoorKeys[d]), "open");
    game->wait(1.5);
    tapOn(kDoorHits[d]);
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpen"));
    EXPECT_FALSE(shows(kDoorPictures[d]));
    EXPECT_EQ(form(kDoorHits[d]), "shut");
    // A door stores "close" when shut, whereas the book and the newspaper store "closed".
    EXPECT_EQ(text(kDoorKeys[d]), "close");
    // The doors never touched must have no word at all, not "close", so a tap writes only its own
    // door's key.
    for (int other = 0; other < 3; ++other)
        if (other != d) { EXPECT_TRUE(stored("FreighterLocker").get(kDoorKeys[other]).isNull()); }
}

INSTANTIATE_TEST_SUITE_P(Doors, LockerDoors, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kDoorKeys[info.param]); });

TEST_F(Lockers, TheMedallionShowsInTheOpenFirstLockerUntilTakenAndThenNeverAgain) {
    enter("FreighterLocker");
    tapOn("hit_doorOne");
    EXPECT_TRUE(shows("celtic"));
    tapOn("hit_doorOne");
    EXPECT_FALSE(shows("celtic"));
    EXPECT_FALSE(live("hit_celticTriangle"));
    tapOn("hit_doorOne");
    tapOn("hit_celticTriangle");
    EXPECT_FALSE(shows("celtic"));
    EXPECT_EQ(armedItem(), "item_Celtic");
    EXPECT_EQ(text("CelticTriangle"), "PickedUp");
    // The close-up is shut first, so that the next tap is meant for the locker.
    closeCloseUp();
    tapOn("hit_celticTriangle");
    // The place stays live after the taking, so a second tap must not put a second medallion in
    // the bag.
    EXPECT_EQ(bag().entries().size(), 1u);
    // Shut and opened again: the open door alone would bring the picture back, and PickedUp has to
    // keep it away.
    tapOn("hit_doorOne");
    tapOn("hit_doorOne");
    EXPECT_FALSE(shows("celtic"));
}

TEST_F(Lockers, TheBooksPagesAreThePreloadedOnesAndTurnBothWaysInACycleOfFive) {
    seedRecord("FreighterLocker", {{"DoorTwo", "open"}});
    enter("FreighterLocker");
    openBook();
    EXPECT_EQ(text("Book"), "open");
    EXPECT_EQ(shownPage(), 0);
    // Compares the texture's address, so a second copy of the same page would not pass: the room
    // has to use the preloaded one.
    EXPECT_EQ(textureOf("queens_page_one"), game->game().QueensBookImages->assets.getTexture("queens_page_one").get());
    tapOn("hit_openBookBack");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    // Turning back from page 0 wraps to 4, and turning on from 4 wraps to 0 below. The number is
    // stored at the turn, without waiting for the book to be shut.
    EXPECT_EQ(shownPage(), 4);
    EXPECT_EQ(stored("FreighterLocker").get("BookCurrentPage").asNumber(), 4);
    tapOn("hit_openBookNext");
    EXPECT_EQ(shownPage(), 0);
    for (int i = 1; i <= 3; ++i) tapOn("hit_openBookNext");
    EXPECT_EQ(shownPage(), 3);
    EXPECT_EQ(stored("FreighterLocker").get("BookCurrentPage").asNumber(), 3);
}

TEST_F(Lockers, TheBackButtonShutsTheBookAndAReopeningThisVisitShowsTheLastPage) {
    seedRecord("FreighterLocker", {{"DoorTwo", "open"}});
    enter("FreighterLocker");
    openBook();
    tapOn("hit_openBookNext");
    tapOn("hit_openBookNext");
    // With the book open the back button shuts it and stays in the room; \"Book\" is stored at
    // once, while the overlay needs the wait below to go.
    tapBack();
    EXPECT_EQ(sceneName(), "FreighterLocker");
    EXPECT_EQ(text("Book"), "closed");
    game->wait(0.6);
    EXPECT_FALSE(game->find("document"));
    openBook();
    EXPECT_EQ(shownPage(), 2);
    tapBack();
    game->wait(0.6);
    game->quit();
    enter("FreighterLocker");
    openBook();
    // The stored page counts only for a book stored as open. This one was shut, so it opens at 0,
    // and opening it leaves the stored 2 as it was until a page is turned.
    EXPECT_EQ(shownPage(), 0);  // a new visit starts at the first page
    EXPECT_EQ(stored("FreighterLocker").get("BookCurrentPage").asNumber(), 2);
}

TEST_F(Lockers, ABookLeftOpenComesBackAtItsPageWithoutAFadeAndAnswersAtOnce) {
    // The stored 3 must show the fourth page. There is no wait before the tap on the next page,
    // because a restored overlay comes without a fade.
    seedRecord("FreighterLocker", {{"DoorTwo", "open"}, {"Book", "open"}, {"BookCurrentPage", 3}});
    enter("FreighterLocker");
    EXPECT_EQ(shownPage(), 3);
    EXPECT_FALSE(busy());
    tapOn("hit_openBookNext");
    EXPECT_EQ(shownPage(), 4);
}

TEST_F(Lockers, AStoredPageOutsideTheBookOpensItAtTheFirstPage) {
    // The page is stored as a word instead of a number, and the book has to fall back to page 0
    // rather than show none.
    seedRecord("FreighterLocker", {{"DoorTwo", "open"}, {"Book", "open"}, {"BookCurrentPage", "four"}});
    enter("FreighterLocker");
    EXPECT_EQ(shownPage(), 0);
}

TEST_F(Lockers, TheNewspaperOpensBesideTheLockersAndItsArticleAnswersOnceFullyShown) {
    enter("FreighterLocker");
    tapOn("hit_piggy");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("NewsPaper"), "open");
    // The article is dead while the page fades in and live after the wait. On closing it is dead
    // again at once, before the overlay has gone.
    EXPECT_FALSE(live("hit_openLetter"));
    game->wait(0.6);
    tapOn("hit_openLetter");
    EXPECT_FALSE(line().empty());
    tapBack();
    EXPECT_EQ(text("NewsPaper"), "closed");
    EXPECT_FALSE(live("hit_openLetter"));
    game->wait(0.6);
    // With the newspaper gone the arrow leaves the room again, where the tap on it above only shut
    // the page.
    expectBackArrowTo("FreighterInterior");
}

TEST_F(Lockers, ANewspaperLeftOpenComesBackOpen) {
    seedRecord("FreighterLocker", {{"NewsPaper", "open"}});
    enter("FreighterLocker");
    EXPECT_TRUE(shows("potatoPower"));
    // Tapped without a wait: a restored page counts as fully shown from the start.
    tapOn("hit_openLetter");
    EXPECT_FALSE(line().empty());
}

TEST_F(Lockers, WithAnOverlayOpenTheLockersDoNotAnswer) {
    seedRecord("FreighterLocker", {{"NewsPaper", "open"}});
    enter("FreighterLocker");
    game->tap({110, 100});  // the first locker's door, under the page
    // No word stored means that the door under the page never turned, since each turn writes one.
    EXPECT_TRUE(stored("FreighterLocker").get("DoorOne").isNull());
}

TEST_F(Lockers, ClosingTheBookLeavesTheNarrationBarAndTheGameClockAlone) {
    seedRecord("FreighterLocker", {{"DoorTwo", "open"}, {"NewsPaper", "open"}});
    enter("FreighterLocker");
    // The newspaper comes first only to put a line in the narration bar, which then stays up while
    // the page is shut and the book opened.
    tapOn("hit_openLetter");
    ASSERT_FALSE(line().empty());
    tapBack();
    game->wait(0.6);
    openBook();
    // Set up before the book is shut, so that the closing falls in its waiting time. If closing
    // stopped more than the room's own running things, the call would not have come through 1.2 s
    // later.
    auto ran = outsideCall(1);
    tapBack();
    game->wait(1.2);
    EXPECT_TRUE(*ran);
    game->wait(1.5);
    // The line must also leave by itself, within about 3.9 s of its tap (0.6 + 0.6 + 1.2 + 1.5),
    // which it would not do if closing the book had stopped its clock.
    EXPECT_TRUE(line().empty());
}

// The names on the ship's side lead, through this book's numerals, to the lock.
TEST(QueensBook, ItsPagesGiveEachQueenOfTheShipsSideWithTheLocksNumeral) {
    // Needs no game, only the book's plan and the tables. The newline after each text keeps a
    // match from running over from one picture into the next.
    std::string pages;
    for (const auto& p : QueensBookEmbedded::kPlan.pictures) pages += p.text + "\n";
    const auto names = freighterQueens();
    // Numeral and name are paired by position, so the two lists must keep the same order, and the
    // pages must have them with exactly three spaces between. The last loop asks the same for
    // every queen in the book.
    for (std::size_t r = 0; r < names.size(); ++r)
        EXPECT_NE(pages.find(lockNumerals()[r] + "   " + names[r]), std::string::npos) << names[r];
    for (const auto& q : queensBook()) EXPECT_NE(pages.find(q.numeral + "   " + q.name), std::string::npos) << q.name;
}

}  // namespace
}  // namespace vellorin
