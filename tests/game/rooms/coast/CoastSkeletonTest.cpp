// The skeleton on the shore: the shell taken once, the book that opens over the room and turns its two
// pages, an open book restored on entry, and the song of the first visit made in silence.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Helpers shared by the tests of this room. Its records hold vel::Value and not plain text,
// because BookCurrentPage is a number while the other keys are words.
class Skeleton : public testing::RoomPlay {
protected:
    void seedSkeleton(const Record& kv) { seedRecord("CoastSkeleton", kv); }
    // Enters with the song already marked as played, unless the test is about it.
    void enterQuietly(Record kv = {}) {
        // kv is a copy, so the added key does not reach the caller's record. It has to be seeded
        // before the entry, because the room decides on its song as it comes in.
        kv.emplace_back("FirstTime", "Yes");
        seedSkeleton(kv);
        enter("CoastSkeleton");
    }
    // The page the open book shows ("" when the book is closed).
    std::string page() {
        for (const char* p : {"page_00", "page_01"})
            if (pictureOf(p)) return p;
        return "";
    }
    // The parent of the page's picture carries the alpha of the fade and the place among the
    // room's layers. A closed book has no page to ask for a parent, so the result is null and the
    // tests check it before use.
    vel::DisplayObject* book() { return page().empty() ? nullptr : pictureNamed(page()).parent(); }
    void openTheBook() {
        tapOn("hit_book");
        // Outlasts the fade, which is over after 0.5 s; taps made earlier would be ignored.
        game->wait(0.55);
        ASSERT_FALSE(busy());
    }
    // From the cove, until the close-up has just been built.
    void walkIn() {
        enter("CoastCaveExterior");
        tapOn("hit_CoastSkeleton");
        untilBuilt("coastSkeleton_bg");
    }
};

// One seeded record and what the entry must show; an empty page stands for a closed book.
struct Restore {
    const char* what;
    Record record;
    bool shell;
    const char* page;
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class SkeletonRestores : public Skeleton, public ::testing::WithParamInterface<Restore> {};

TEST_P(SkeletonRestores, TheShellAndTheBookAsLeft) {
    const Restore& c = GetParam();
    enterQuietly(c.record);
    EXPECT_EQ(shows("shell"), c.shell);
    EXPECT_EQ(page(), c.page);
    // An empty page name begins with its terminating zero, so looking at the first character is
    // enough to tell open from closed.
    const bool open = *c.page != 0;
    EXPECT_EQ(live("hit_openBookNext"), open);
    EXPECT_EQ(live("hit_openBookBack"), open);
    // The room's own hotspots stay live under an open book, so the halves of the book have to take
    // the taps before them.
    EXPECT_TRUE(live("hit_shell") && live("hit_skeleton") && live("hit_book"));
    ASSERT_TRUE(game->backButtonPoint());
    if (open) {
        // At once: full alpha, not busy, and the back arrow above the book.
        ASSERT_TRUE(book());
        EXPECT_FLOAT_EQ(book()->alpha, 1.0f);
        EXPECT_FALSE(busy());
        ASSERT_TRUE(room());
        EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(book()));
        EXPECT_FLOAT_EQ(backArrow()->alpha, 1.0f);
        // Restoring is not opening, so no page is heard to turn.
        EXPECT_FALSE(sounds("sfx", "PageTurn"));
    }
}

// Only the exact word open opens the book, and the stored page counts only then: 1 gives page_01,
// while 0, 2 or no number at all give page_00.
INSTANTIATE_TEST_SUITE_P(
    Records, SkeletonRestores,
    ::testing::Values(Restore{"nothing_yet", {}, true, ""}, Restore{"shell_taken", {{"Shell", "PickedUp"}}, false, ""},
                      Restore{"book_open", {{"Book", "open"}}, true, "page_00"},
                      Restore{"book_open_at_page_1", {{"Book", "open"}, {"BookCurrentPage", 1}}, true, "page_01"},
                      Restore{"book_open_at_page_0", {{"Book", "open"}, {"BookCurrentPage", 0}}, true, "page_00"},
                      Restore{"book_open_at_an_odd_page", {{"Book", "open"}, {"BookCurrentPage", 2}}, true, "page_00"},
                      Restore{"book_closed_at_page_1", {{"Book", "closed"}, {"BookCurrentPage", 1}}, true, ""},
                      Restore{"book_word_in_another_case", {{"Book", "Open"}}, true, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Skeleton, TheShellIsTakenOnceAndThenOnlyRemembered) {
    enterQuietly();
    tapOn("hit_shell");
    EXPECT_FALSE(shows("shell"));
    EXPECT_EQ(text("Shell"), "PickedUp");
    EXPECT_TRUE(holds("item_Shell"));
    EXPECT_EQ(armedItem(), "item_Shell");
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    closeCloseUp();
    hushLine();
    tapOn("hit_shell");
    // The second tap still answers with a line, but adds no second shell to the bag.
    EXPECT_NE(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Skeleton, TheSkeletonHasALineAndTakesNothing) {
    enterQuietly();
    tapOn("hit_skeleton");
    EXPECT_NE(line(), "");
    EXPECT_TRUE(shows("shell"));
    EXPECT_EQ(page(), "");
}

TEST_F(Skeleton, TheBookFadesInBusyAndIsSavedOpenAtOnce) {
    enterQuietly();
    tapOn("hit_book");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    // Stored with the tap itself, ahead of the fade, so the record already says open while the
    // book can hardly be seen.
    EXPECT_EQ(text("Book"), "open");
    ASSERT_EQ(page(), "page_00");
    EXPECT_TRUE(busy());
    ASSERT_TRUE(book());
    EXPECT_LT(book()->alpha, 0.2f);
    const vel::Point right = at("hit_openBookNext");
    game->tap(right);  // ignored while it fades in
    EXPECT_EQ(page(), "page_00");
    // The arrow is ignored as well; had it worked, the book would be on its way out and closed
    // would be stored.
    tapBack();
    EXPECT_EQ(page(), "page_00");
    EXPECT_EQ(text("Book"), "open");
    game->wait(0.5);
    EXPECT_FALSE(busy());
    ASSERT_TRUE(book());
    EXPECT_FLOAT_EQ(book()->alpha, 1.0f);
    ASSERT_TRUE(room());
    EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(book()));
}

// With two pages both halves do the same: next goes from page_01 round to page_00, and back goes
// from page_00 round to page_01.
TEST_F(Skeleton, EitherHalfTurnsThePageBackAndForthAndStoresItAsANumber) {
    enterQuietly();
    openTheBook();
    tapOn("hit_openBookNext");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(page(), "page_01");
    ASSERT_TRUE(recordOf("CoastSkeleton"));
    // The strict comparison is with the number 1, so a page stored as text would not pass.
    EXPECT_TRUE(strictEquals(recordOf("CoastSkeleton")->at("BookCurrentPage"), vel::Value(1)));
    tapOn("hit_openBookNext");
    EXPECT_EQ(page(), "page_00");
    ASSERT_TRUE(recordOf("CoastSkeleton"));
    EXPECT_TRUE(strictEquals(recordOf("CoastSkeleton")->at("BookCurrentPage"), vel::Value(0)));
    tapOn("hit_openBookBack");
    EXPECT_EQ(page(), "page_01");
    tapOn("hit_openBookBack");
    EXPECT_EQ(page(), "page_00");
    EXPECT_FALSE(busy());  // a turn is instant
}

TEST_F(Skeleton, WhileTheBookIsOpenTheShellSkeletonAndBookOnlyTurnPages) {
    enterQuietly();
    // The three places are read before the book opens and then tapped as bare points, so the taps
    // land exactly where the things lie in the room.
    const vel::Point shell = at("hit_shell"), skeleton = at("hit_skeleton"), bookPlace = at("hit_book");
    openTheBook();
    // Three turns from page_00 give page_01, page_00 and page_01, which is why the tap beside the
    // pages must still find page_01.
    for (vel::Point p : {shell, skeleton, bookPlace}) {
        const std::string before = page();
        game->tap(p);
        EXPECT_NE(page(), before);
    }
    EXPECT_TRUE(shows("shell"));
    EXPECT_FALSE(holds("item_Shell"));
    EXPECT_EQ(line(), "");
    game->tap({780, 480});  // beside the pages: nothing
    EXPECT_EQ(page(), "page_01");
}

TEST_F(Skeleton, TheBackButtonClosesTheBookAndOnlyThenLeaves) {
    enterQuietly();
    openTheBook();
    tapBack();
    // The sounds tell closing from leaving: the first press of the button turns a page, and Powm
    // is heard only when the second press leads out to the cove.
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_FALSE(sounds("sfx", "Powm"));
    EXPECT_EQ(text("Book"), "closed");
    EXPECT_TRUE(busy());
    tapOn("hit_skeleton");  // ignored while it fades out
    EXPECT_EQ(line(), "");
    game->wait(0.55);
    EXPECT_EQ(page(), "");
    EXPECT_FALSE(live("hit_openBookNext"));
    EXPECT_EQ(sceneName(), "CoastSkeleton");
    ASSERT_TRUE(game->backButtonPoint());
    tapOn("hit_skeleton");
    EXPECT_NE(line(), "");
    hushLine();
    expectWayOut(*game->backButtonPoint(), "CoastCaveExterior");
    EXPECT_TRUE(sounds("sfx", "Powm"));
}

TEST_F(Skeleton, ReopenedInTheSameVisitTheBookShowsTheLastPageOnALaterVisitTheFirst) {
    enterQuietly();
    openTheBook();
    tapOn("hit_openBookNext");
    closeTheBook();
    openTheBook();
    EXPECT_EQ(page(), "page_01");
    closeTheBook();

    // After this the book is closed and the visit is new, so it opens on page_00 although the last
    // visit ended on page_01. The back half then turns from the page shown, round to page_01, and
    // stores 1.
    game->quit();
    enter("CoastSkeleton");
    EXPECT_EQ(page(), "");
    openTheBook();
    EXPECT_EQ(page(), "page_00");
    tapOn("hit_openBookBack");
    ASSERT_TRUE(recordOf("CoastSkeleton"));
    EXPECT_TRUE(strictEquals(recordOf("CoastSkeleton")->at("BookCurrentPage"), vel::Value(1)));
}

TEST_F(Skeleton, ABookLeftOpenAtPageOneIsOpenThereOnResumeAndTheBackButtonClosesIt) {
    enterQuietly();
    openTheBook();
    tapOn("hit_openBookNext");
    // The game is quit with the book still open, and that is what makes the stored page count on
    // the next entry.
    game->quit();
    enter("CoastSkeleton");
    EXPECT_EQ(page(), "page_01");
    EXPECT_FALSE(busy());
    closeTheBook();
    EXPECT_EQ(sceneName(), "CoastSkeleton");
    EXPECT_EQ(text("Book"), "closed");
}

// Closing the book drops only what the room itself has pending: a line shown before still leaves.
TEST_F(Skeleton, ALineShownBeforeClosingTheBookStillGoesAfterItsTime) {
    enterQuietly();
    tapOn("hit_skeleton");
    ASSERT_NE(line(), "");
    openTheBook();
    closeTheBook();
    // By now the line has been up for at least 0.55 + 2.9 = 3.45 s, counting the wait for the book
    // to open. If closing had dropped the line's own timer, it would still be there.
    game->wait(2.9);
    EXPECT_EQ(line(), "");
}

// --- the first visit's song

TEST_F(Skeleton, AFirstVisitInSilenceMakesTheRecordAtOnceAndPlaysTheSongFourTimes) {
    walkIn();
    ASSERT_TRUE(recordOf("CoastSkeleton"));
    // FirstTime must be the only key, and it is there as soon as the room is built, well before
    // the song starts.
    EXPECT_EQ(recordOf("CoastSkeleton")->size(), 1u);
    EXPECT_EQ(text("FirstTime"), "Yes");
    // Brackets the start of the song: none is set at 1.3 s, and Doom is at 1.3 + 0.4 = 1.7 s.
    game->wait(1.3);
    EXPECT_FALSE(music().currentSong);
    game->wait(0.4);
    ASSERT_EQ(music().currentSong.value_or(""), "Doom");
    EXPECT_EQ(passesOf("Doom"), 4);
}

TEST_F(Skeleton, AFirstSilentVisitAfterTheShellWasTakenPlaysTheSongTwice) {
    // A record without FirstTime still counts as a first visit, but the shell in it brings the
    // passes down from four to two.
    seedSkeleton({{"Shell", "PickedUp"}});
    enter("CoastSkeleton");
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(1.7);
    ASSERT_EQ(music().currentSong.value_or(""), "Doom");
    EXPECT_EQ(passesOf("Doom"), 2);
}

TEST_F(Skeleton, AVisitWhileASongPlaysMarksNothingAndTheNextSilentOneStartsTheSong) {
    enter("CoastCaveExterior");
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    ASSERT_TRUE(music().currentSong);
    // Walks over by the way out, so that the song is still playing on arrival.
    expectWayOut(at("hit_CoastSkeleton"), "CoastSkeleton");
    game->wait(2);
    // The visit must leave no record, because a FirstTime stored now would keep the song from the
    // silent visit that follows.
    EXPECT_FALSE(recordOf("CoastSkeleton"));
    EXPECT_FALSE(sounds("music", "Doom"));

    game->quit();
    enter("CoastSkeleton");
    game->wait(1.7);
    EXPECT_EQ(music().currentSong.value_or(""), "Doom");
}

TEST_F(Skeleton, ALaterVisitAsksForNoSong) {
    enterQuietly();
    game->wait(2);
    EXPECT_TRUE(sounding("music").empty());
    // The whole list is compared, so a second bed beside the surf would fail as well.
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"Waves_01"});
}

}  // namespace
}  // namespace vellorin
