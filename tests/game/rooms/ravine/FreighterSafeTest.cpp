// The bridge safe: locked until the helm is solved, then its door swinging shut and open and the
// cylinder taken once; the first mate's letter paged in a cycle of four and restored open; closing it
// leaves everything outside the room running.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class Safe : public testing::RavinePlay {
protected:
    // Seeds the state after the helm is solved and the door has opened. Both records are needed:
    // the safe's own Door word draws nothing while the FreighterWheel record lacks Solved. The
    // entries in more are appended to the safe's record.
    void solvedAndOpen(Record more = {}) {
        seedRecord("FreighterWheel", {{"Solved", "Yes"}});
        Record safe{{"Door", "open"}, {"SafePopped", "Yes"}};
        safe.insert(safe.end(), more.begin(), more.end());
        seedRecord("FreighterSafe", safe);
    }
};

// A pair of stored records and the expected look. The tube's picture and its hotspot are separate
// fields because they part once the cylinder is taken, and safeForm names the outline that
// hit_safe must have.
struct SafeCase {
    const char* what;
    Record wheel, safe;
    bool door, tube, tubeSpot;
    const char* safeForm;
};
void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.what; }

class SafeRestores : public Safe, public ::testing::WithParamInterface<SafeCase> {};

TEST_P(SafeRestores, FromItsRecordAndTheHelms) {
    seedRecord("FreighterWheel", GetParam().wheel);
    seedRecord("FreighterSafe", GetParam().safe);
    enter("FreighterSafe");
    EXPECT_EQ(shows("door"), GetParam().door);
    EXPECT_EQ(shows("pirateTube"), GetParam().tube);
    EXPECT_EQ(live("hit_pirateTube"), GetParam().tubeSpot);
    EXPECT_EQ(form("hit_safe"), GetParam().safeForm);
}

// The door shows when the helm is solved and Door is "open"; either word alone leaves the safe
// shut. In tube_taken the picture is gone but the spot stays live, because the empty place still
// has something to say.
INSTANTIATE_TEST_SUITE_P(
    Records, SafeRestores,
    ::testing::Values(
        SafeCase{"nothing", {}, {}, false, false, false, "shut"},
        SafeCase{"solved_but_no_safe_record", {{"Solved", "Yes"}}, {}, false, false, false, "shut"},
        SafeCase{"open_word_but_unsolved", {}, {{"Door", "open"}}, false, false, false, "shut"},
        SafeCase{"opened_by_the_bridge", {{"Solved", "Yes"}}, {{"Door", "open"}, {"SafePopped", "Yes"}}, true, true, true, "open"},
        SafeCase{"swung_shut", {{"Solved", "Yes"}}, {{"Door", "closed"}}, false, false, false, "shut"},
        SafeCase{"tube_taken", {{"Solved", "Yes"}}, {{"Door", "open"}, {"PirateTube", "PickedUp"}}, true, false, true, "open"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Safe, LockedItThumpsWithItsLineAndTheLetterStillReads) {
    enter("FreighterSafe");
    tapOn("hit_safe");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(line().empty());
    EXPECT_FALSE(shows("door"));
    // The letter does not depend on the helm, so it opens while the safe is locked.
    tapOn("hit_book");
    EXPECT_TRUE(shows("FirstMatesLetter_pageOne"));
}

TEST_F(Safe, TheDoorSwingsShutAndOpenAndTheBridgeDrawsItAsLeft) {
    solvedAndOpen();
    enter("FreighterSafe");
    tapOn("hit_safe");
    EXPECT_TRUE(sounds("sfx", "FridgeClose"));
    EXPECT_FALSE(shows("door"));
    EXPECT_FALSE(shows("pirateTube"));
    // With the door shut the tube's spot must go dead along with its picture, and hit_safe must
    // return to its shut outline.
    EXPECT_FALSE(live("hit_pirateTube"));
    EXPECT_EQ(form("hit_safe"), "shut");
    EXPECT_EQ(text("Door"), "closed");
    game->wait(1);
    tapOn("hit_safe");
    EXPECT_TRUE(sounds("sfx", "FridgeOpen"));
    EXPECT_TRUE(shows("door"));
    EXPECT_TRUE(shows("pirateTube"));
    EXPECT_EQ(text("Door"), "open");
    // This third tap shuts the door again, so the bridge is entered with Door "closed" and must
    // draw no open door.
    tapOn("hit_safe");
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "FreighterUpper");
    EXPECT_FALSE(shows("safe_door"));
}

TEST_F(Safe, TheCylinderIsTakenOnceAndTheEmptySafeThenSaysSo) {
    solvedAndOpen();
    enter("FreighterSafe");
    tapOn("hit_pirateTube");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("pirateTube"));
    EXPECT_EQ(armedItem(), "item_PirateTubeEmpty");
    EXPECT_EQ(text("PirateTube"), "PickedUp");
    closeCloseUp();
    // Tapped twice to show that the line of the empty place is repeated, with the old line cleared
    // before each tap.
    for (int i = 0; i < 2; ++i) {
        hushLine();
        tapOn("hit_pirateTube");
        EXPECT_FALSE(line().empty());
    }
    // The bag still holds one item, so the further taps gave no second cylinder.
    EXPECT_EQ(bag().entries().size(), 1u);
    // One tap shuts the door and the next opens it. Reopening draws the contents anew and must
    // respect the stored PirateTube word.
    tapOn("hit_safe");
    tapOn("hit_safe");
    EXPECT_FALSE(shows("pirateTube"));  // the door opens on an empty safe
}

TEST_F(Safe, TheLetterPagesInACycleOfFourAndTheBackButtonOnlyClosesIt) {
    enter("FreighterSafe");
    tapOn("hit_book");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Book"), "open");
    // Opening the letter stores that the book is open but no page. The page is written when it is
    // turned.
    EXPECT_TRUE(stored("FreighterSafe").get("BookCurrentPage").isNull());
    // Taps are ignored while the letter fades in, so the first page turn has to wait for the fade
    // to end.
    game->wait(0.6);
    // The list starts with page two because the letter opens on page one and the first tap already
    // turns it.
    const char* pages[] = {"FirstMatesLetter_pageTwo", "FirstMatesLetter_pageThree", "FirstMatesLetter_pageFour",
                           "FirstMatesLetter_pageOne"};
    for (int i = 0; i < 4; ++i) {
        tapOn("hit_OpenBook");
        EXPECT_TRUE(shows(pages[i])) << pages[i];
        // The stored page counts from 0. The first tap shows page two and stores 1, and the fourth
        // shows page one and stores 4 % 4 = 0.
        EXPECT_EQ(stored("FreighterSafe").get("BookCurrentPage").asNumber(), (i + 1) % 4);
    }
    // Turns once more to page two, so that reopening in the same visit can be told from starting
    // again at page one.
    tapOn("hit_OpenBook");
    tapBack();
    EXPECT_EQ(sceneName(), "FreighterSafe");
    EXPECT_EQ(text("Book"), "closed");
    game->wait(0.6);
    EXPECT_FALSE(game->find("document"));
    tapOn("hit_book");  // the same visit: the page last shown
    EXPECT_TRUE(shows("FirstMatesLetter_pageTwo"));
    game->wait(0.6);
    tapBack();
    game->wait(0.6);
    expectBackArrowTo("FreighterUpper");
}

TEST_F(Safe, ALetterLeftOpenComesBackOpenAtItsPageWithoutAFade) {
    // Page 3 counted from 0 is the fourth page, so the next tap wraps round to the first.
    seedRecord("FreighterSafe", {{"Book", "open"}, {"BookCurrentPage", 3}});
    enter("FreighterSafe");
    EXPECT_TRUE(shows("FirstMatesLetter_pageFour"));
    // A restored letter is there at once and the room is not deaf, which is why the tap below
    // needs no wait.
    EXPECT_FALSE(busy());
    tapOn("hit_OpenBook");
    EXPECT_TRUE(shows("FirstMatesLetter_pageOne"));
}

TEST_F(Safe, AStoredPageOutOfRangeOpensTheFirstPage) {
    // The valid pages are 0 to 3. A 7 is not wrapped, which would give 7 % 4 = 3 and page four,
    // but falls back to the first page.
    seedRecord("FreighterSafe", {{"Book", "open"}, {"BookCurrentPage", 7}});
    enter("FreighterSafe");
    EXPECT_TRUE(shows("FirstMatesLetter_pageOne"));
}

TEST_F(Safe, ANewVisitOpensTheLetterAtItsFirstPage) {
    // The stored page counts on entry only together with an open book. With Book "closed" the 2 is
    // disregarded and the letter starts at page one.
    seedRecord("FreighterSafe", {{"Book", "closed"}, {"BookCurrentPage", 2}});
    enter("FreighterSafe");
    tapOn("hit_book");
    EXPECT_TRUE(shows("FirstMatesLetter_pageOne"));
}

TEST_F(Safe, TapsDuringTheLettersFadesAreIgnored) {
    enter("FreighterSafe");
    tapOn("hit_book");
    // At 0.2 s the letter is still fading in and the back button does nothing. At 0.6 s it closes
    // the letter, and 0.2 s later, during the fade-out, it is ignored again. If that last tap were
    // taken, it would leave the room.
    game->wait(0.2);
    tapBack();
    EXPECT_EQ(text("Book"), "open");
    game->wait(0.4);
    tapBack();
    game->wait(0.2);
    tapBack();
    EXPECT_EQ(sceneName(), "FreighterSafe");
}

// Closing the letter drops only what the room itself has pending: a line shown before still hides
// on time, and calls outside the room still run.
TEST_F(Safe, ClosingTheLetterLeavesTheNarrationBarAndTheGameClockAlone) {
    enter("FreighterSafe");
    tapOn("hit_safe");
    ASSERT_FALSE(line().empty());
    tapOn("hit_book");
    // Due at 1.5 s, after the letter begins to close at 0.6 s. The check comes at 1.6 s, so a call
    // dropped by the closing would be noticed.
    auto ran = outsideCall(1.5);
    game->wait(0.6);
    tapBack();
    game->wait(1);
    EXPECT_TRUE(*ran);
    // By now 3.6 s have passed since the safe's line appeared, and its own pending hide must have
    // run.
    game->wait(2);
    EXPECT_TRUE(line().empty());
}

// Needs no fixture, since it reads the room's registered plan and plays nothing.
TEST(SafeArt, TheLettersFourPagesCarryTheirWords) {
    int pages = 0;
    ASSERT_TRUE(PlanRegistry::find("FreighterSafe"));
    // The pages are found by their key prefix and counted, so a missing or an extra page fails the
    // test as well as one with too little text.
    for (const auto& p : PlanRegistry::find("FreighterSafe")->pictures)
        if (p.key.starts_with("FirstMatesLetter_")) {
            ++pages;
            EXPECT_GT(p.text.size(), 100u) << p.key;
        }
    EXPECT_EQ(pages, 4);
}

}  // namespace
}  // namespace vellorin
