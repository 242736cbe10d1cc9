// The hole and its book of sea flags: the cover pushed aside and back (mirrored by the jungle's edge),
// the book opening over the room and turning its three pages, an open book restored on resume, the
// back button closing it first, and the pages drawn from the sea-flag table of the flag lock's chain.
#include "JunglePlay.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/hud/ReadOut.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// The order matters: a page's index here is the number saved as "BookCurrentPage", so a saved 2
// must show buc_page_two.
constexpr const char* kPages[] = {"buc_page_zero", "buc_page_one", "buc_page_two"};

class Hole : public testing::JunglePlay {
protected:
    // Gives the name of the page now in the room, or an empty string when the book is shut. The
    // tests use that empty string as the sign of a closed book.
    std::string page() {
        for (const char* p : kPages)
            if (pictureOf(p)) return p;
        return "";
    }
    // The pages hang under a common parent, which stands for the open book as a whole. The page is
    // looked up first, so a shut book gives null and no missing picture is asked for.
    vel::DisplayObject* book() { return page().empty() ? nullptr : pictureNamed(page()).parent(); }
    void enterWith(const Record& kv) {
        seedRecord("JungleHole", kv);
        enter("JungleHole");
    }
    // Waits out the fade and checks that input is free again. A failed assertion in here ends only
    // this helper and not the test that called it.
    void openTheBook() {
        tapOn("hit_book");
        game->wait(0.55);
        ASSERT_FALSE(busy());
    }
};

// One saved state with the names of the cover picture and the page it must bring back. An empty
// page means that no book is open.
struct HoleCase {
    const char* what;
    Record record;
    const char* cover;
    const char* page;
};
void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.what; }

class HoleRestores : public Hole, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(HoleRestores, TheCoverAndTheBookAsLeft) {
    const HoleCase& c = GetParam();
    enterWith(c.record);
    EXPECT_TRUE(shows(c.cover));
    // Everything about the cover follows from this one flag: the form of its tap area, its
    // position, and whether the book beneath can be seen and tapped.
    const bool off = std::string(c.cover) == "cover_off";
    EXPECT_EQ(form("hit_cover"), off ? "off" : "on");
    EXPECT_EQ(live("hit_book"), off);
    EXPECT_EQ(shows("book"), off) << "the cover hides the book";
    ASSERT_TRUE(pictureOf(c.cover));
    // Pushed aside, the cover stands at (0, 129); over the hole it stands at (196, 14).
    EXPECT_EQ(pictureOf(c.cover)->x, off ? 0 : 196);
    EXPECT_EQ(pictureOf(c.cover)->y, off ? 129 : 14);
    EXPECT_EQ(page(), c.page);
    if (*c.page) {
        ASSERT_TRUE(book());
        // A restored book is there at once: fully opaque and with no fade to keep the room busy.
        EXPECT_FLOAT_EQ(book()->alpha, 1.0f);
        EXPECT_FALSE(busy());
        ASSERT_TRUE(room());
        // The back arrow must lie above the open book in the drawing order, since it is the button
        // that closes it.
        EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(book()));
        EXPECT_EQ(form("hit_OpenBook"), std::string(c.page) == "buc_page_zero" ? "single" : "spread");
    }
}

// A saved page outside 0 to 2, such as 7, falls back to the first. A book saved as "closed" stays
// shut although a page number is still in the record.
INSTANTIATE_TEST_SUITE_P(
    Records, HoleRestores,
    ::testing::Values(HoleCase{"nothing_yet", {}, "cover_on", ""},
                      HoleCase{"cover_off", {{"Cover", "open"}}, "cover_off", ""},
                      HoleCase{"cover_put_back", {{"Cover", "close"}}, "cover_on", ""},
                      HoleCase{"book_open", {{"Cover", "open"}, {"Book", "open"}}, "cover_off", "buc_page_zero"},
                      HoleCase{"book_open_at_page_2",
                               {{"Cover", "open"}, {"Book", "open"}, {"BookCurrentPage", 2}},
                               "cover_off", "buc_page_two"},
                      HoleCase{"book_open_at_an_odd_page",
                               {{"Cover", "open"}, {"Book", "open"}, {"BookCurrentPage", 7}},
                               "cover_off", "buc_page_zero"},
                      HoleCase{"book_closed", {{"Cover", "open"}, {"Book", "closed"}, {"BookCurrentPage", 1}},
                               "cover_off", ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Hole, TheCoverGoesAsideAndBackWithAThumpAndTheEdgeMirrorsIt) {
    enter("JungleHole");
    tapOn("hit_cover");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(shows("cover_off"));
    ASSERT_TRUE(pictureOf("cover_off"));
    EXPECT_EQ(pictureOf("cover_off")->x, 0);
    EXPECT_EQ(text("Cover"), "open");
    EXPECT_TRUE(live("hit_book"));
    EXPECT_TRUE(shows("book"));
    game->wait(1);
    tapOn("hit_cover");
    EXPECT_TRUE(shows("cover_on"));
    ASSERT_TRUE(pictureOf("cover_on"));
    EXPECT_EQ(pictureOf("cover_on")->x, 196);
    // The cover saves "close" where the book saves "closed", and the edge's pictures depend on the
    // cover's words.
    EXPECT_EQ(text("Cover"), "close");
    EXPECT_FALSE(live("hit_book"));
    EXPECT_FALSE(shows("book"));
    expectBackArrowTo("JungleEdge");
    game->wait(1.6);
    // This picture belongs to the edge, so it shows that the edge follows the cover after it was
    // put back.
    EXPECT_TRUE(shows("hole_cover_on"));
}

TEST_F(Hole, TheBookFadesInBusyIsSavedOpenAtOnceAndTurnsThroughThreePages) {
    enterWith({{"Cover", "open"}});
    tapOn("hit_book");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    // The open book is saved at the tap and not at the end of the fade. The page number is written
    // only once a page is turned, so its key must be missing here.
    EXPECT_EQ(text("Book"), "open");
    ASSERT_TRUE(recordOf("JungleHole"));
    EXPECT_FALSE(recordOf("JungleHole")->count("BookCurrentPage"));
    EXPECT_TRUE(busy());
    tapBack();  // ignored during the fade
    game->wait(0.55);
    EXPECT_EQ(page(), "buc_page_zero");
    EXPECT_FALSE(busy());
    // Each turn moves one page on and wraps after the last: from 0 to 1, to 2, and back to 0. The
    // single page returns with the wrap.
    for (int next : {1, 2, 0}) {
        tapOn("hit_OpenBook");
        EXPECT_EQ(page(), kPages[next]);
        ASSERT_TRUE(recordOf("JungleHole"));
        // The page is compared strictly with a number value, so a loose match would not do.
        EXPECT_TRUE(strictEquals(recordOf("JungleHole")->at("BookCurrentPage"), vel::Value(next)));
        EXPECT_EQ(form("hit_OpenBook"), next == 0 ? "single" : "spread");
    }
    game->tap({60, 250});  // beside the single page: nothing
    EXPECT_EQ(page(), "buc_page_zero");
}

TEST_F(Hole, ClosedAndReopenedInOneVisitTheBookShowsTheLastPageOnALaterVisitTheFirst) {
    enterWith({{"Cover", "open"}});
    openTheBook();
    tapOn("hit_OpenBook");
    tapOn("hit_OpenBook");
    closeTheBook();
    EXPECT_EQ(text("Book"), "closed");
    openTheBook();
    // Two turns led from page 0 to page 2, and closing the book does not reset that within the
    // visit.
    EXPECT_EQ(page(), "buc_page_two");
    closeTheBook();
    game->quit();
    enter("JungleHole");
    openTheBook();
    // The record still says page 2 from the first visit, but a shut book opened on a new visit
    // starts at page 0.
    EXPECT_EQ(page(), "buc_page_zero");
    tapOn("hit_OpenBook");
    ASSERT_TRUE(recordOf("JungleHole"));
    // The turn counts from the page shown: it saves 1, where counting on from the old 2 would have
    // wrapped to 0.
    EXPECT_TRUE(strictEquals(recordOf("JungleHole")->at("BookCurrentPage"), vel::Value(1)));
}

TEST_F(Hole, ResumedOpenTheFirstBackTapClosesTheBookTheSecondLeaves) {
    enterWith({{"Cover", "open"}, {"Book", "open"}, {"BookCurrentPage", 1}});
    tapBack();
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    // The first back tap is used up by the book, so it makes the page's sound and not this other
    // one, and the room stays.
    EXPECT_FALSE(sounds("sfx", "Powm"));
    EXPECT_EQ(text("Book"), "closed");
    EXPECT_TRUE(busy());
    game->wait(0.55);
    EXPECT_EQ(page(), "");
    // After the fade the open book's tap area must be gone too, or it would still catch taps meant
    // for the room.
    EXPECT_FALSE(live("hit_OpenBook"));
    EXPECT_EQ(sceneName(), "JungleHole");
    expectBackArrowTo("JungleEdge");
}

// Closing the book drops only what the room itself has pending: the narration bar still leaves in its
// own time, and a bed's fade elsewhere goes on.
TEST_F(Hole, ClosingTheBookLeavesTheRestOfTheGameRunning) {
    enterWith({{"Cover", "open"}});
    // The line and the waves are started outside the room's own code, as two things that closing
    // the book must not touch.
    manager().ReadOutObj->ToggleReadOut("A line shown before the book closes.");
    ambient().LoadWaves_01(true, 999);
    game->wait(0.3);
    ASSERT_TRUE(sounds("ambient", "Waves_01"));
    openTheBook();
    // This half-second fade is begun before the book closes. If closing dropped it, the waves
    // would still be sounding at the check below.
    ambient().soundManager.tweenVolumeComplex("Waves_01", 0, 0.5, "stop");
    closeTheBook();
    EXPECT_FALSE(sounds("ambient", "Waves_01"));
    game->wait(2.5);
    EXPECT_EQ(line(), "");
}

TEST_F(Hole, TheCricketsPlayAndNoMusicStarts) {
    enter("JungleHole");
    game->wait(1);
    // The whole list is compared, so a second bed playing beside the crickets would fail as well.
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"Crickets_01"});
    EXPECT_TRUE(sounding("music").empty());
}

// The book's pages carry every buccaneer of the sea-flag table with his flag; the three whose flags
// open the lock are among them, each under the numeral the queens' book gives the ring's queen.
TEST(SeaFlagBook, ItsPagesAreTheTableOfTheFlagLocksChain) {
    const MediaPlan* plan = PlanRegistry::find("JungleHole");
    ASSERT_TRUE(plan);
    std::string all;
    for (const char* p : kPages) {
        const PlanPicture* pic = plan->picture(p);
        ASSERT_TRUE(pic) << p;
        // The added line break lets an entry at the very end of a page match the searches below,
        // which expect one after the flag.
        all += pic->text + "\n";
    }
    // Each entry must stand in the pages in exactly this layout, so numeral, name and flag are
    // checked together and not merely somewhere in the book.
    for (const auto& e : seaFlagBook())
        EXPECT_NE(all.find(e.numeral + "   " + e.name + "\n      flag: " + e.flag + "\n"), std::string::npos) << e.numeral;
    const auto& rings = caveLockRings();
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // The index in "opens" picks, from the ring's own flags, the one that opens it.
        const std::string& flag = rings[r].flags[static_cast<std::size_t>(rings[r].opens)];
        EXPECT_NE(all.find(lockNumerals()[r] + "   "), std::string::npos);
        // The closing line break makes the flag match to its end, so a longer flag text that only
        // begins the same way does not count.
        EXPECT_NE(all.find("flag: " + flag + "\n"), std::string::npos) << flag;
    }
}

}  // namespace
}  // namespace vellorin
