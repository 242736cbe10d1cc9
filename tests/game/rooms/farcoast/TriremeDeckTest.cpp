// The trireme's deck: the fish taken once, the views of the hold's ladder and the device's lid, the
// old book that answers while it fades (its back button closes it, its halves turn its two pages),
// an open book restored, the ways to the corner and the hold, and the beds.
#include "../RoomFixture.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/ingamescreens/farcoast/TriremeShared.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class Deck : public testing::RoomPlay {
protected:
    // The records of the deck, the hold and the device are written before the deck is entered,
    // because it is built from what they hold at that moment. A room left out gets an empty record
    // list.
    void enterWith(const Record& own, const Record& hold = {}, const Record& device = {}) {
        reseed("TriremeDeck", own);
        reseed("TriremeInterior", hold);
        reseed("TriremeDevice", device);
        enter("TriremeDeck");
    }
    // The page the open book shows ("" when no book is on the room).
    std::string page() {
        for (const char* p : {"page_00", "page_01"})
            if (pictureOf(p)) return p;
        return "";
    }
    // Goes up from the shown page to the container that fades, so its alpha is the whole book's.
    // Null when no page is on the room, so callers assert it before reading alpha.
    vel::DisplayObject* book() { return page().empty() ? nullptr : pictureNamed(page()).parent(); }
    // Counts the books themselves, since page() stops at the first page it finds and can't tell
    // one book from two while an old one fades out. A lost room throws, as returning 0 would pass
    // for a closed book.
    int books() {
        int n = 0;
        vel::Container* deck = roomView();
        if (!deck) throw std::runtime_error("no room on screen");
        for (const auto& c : deck->children())
            if (c->name == "document") ++n;
        return n;
    }
};

// One restore case: the records of the three rooms, then what the deck must show for them. An
// empty page means no open book.
struct View {
    const char* what;
    Record own, hold, device;
    bool fish, ladder, lid;
    const char* page;
};
// GoogleTest finds this by argument lookup and prints the label when a case fails, instead of the
// struct's raw bytes.
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class DeckRestores : public Deck, public ::testing::WithParamInterface<View> {};

TEST_P(DeckRestores, ItsFishBookAndViewsOfTheHold) {
    const View& c = GetParam();
    enterWith(c.own, c.hold, c.device);
    EXPECT_EQ(shows("fish"), c.fish);
    EXPECT_EQ(shows("interior_ladder"), c.ladder);
    EXPECT_EQ(shows("interior_lid"), c.lid);
    EXPECT_EQ(page(), c.page);
    // Tests the first character: "" gives false, "page_00" gives true. The arrow and the
    // page-turning hotspot must both agree with it.
    const bool open = *c.page != 0;
    EXPECT_EQ(game->backButtonPoint().has_value(), open) << "the arrow shows only in the book";
    EXPECT_EQ(live("hit_openBookNext"), open);
    if (open) {
        ASSERT_TRUE(book());
        // A restored book stands at full strength without a sound, unlike one opened by a tap,
        // which fades in with PageTurn.
        EXPECT_FLOAT_EQ(book()->alpha, 1.0f);
        EXPECT_FALSE(sounds("sfx", "PageTurn"));
    }
}

// Page 7 is out of range and falls back to page_00, while a closed book stays hidden whatever page
// is saved. The labels become test names, so they must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, DeckRestores,
    ::testing::Values(
        View{"nothing_yet", {}, {}, {}, true, true, false, ""},
        View{"fish_taken", {{"Fish", "PickedUp"}}, {}, {}, false, true, false, ""},
        View{"ladder_taken_in_the_hold", {}, {{"Ladder", "PickedUp"}}, {}, true, false, false, ""},
        View{"lid_open_in_the_device", {}, {}, {{"Lid", "Open"}}, true, true, true, ""},
        View{"lid_closed_again", {}, {}, {{"Lid", "Closed"}}, true, true, false, ""},
        View{"book_open", {{"Book", "open"}}, {}, {}, true, true, false, "page_00"},
        View{"book_open_at_page_1", {{"Book", "open"}, {"BookCurrentPage", 1}}, {}, {}, true, true, false, "page_01"},
        View{"book_open_at_an_odd_page", {{"Book", "open"}, {"BookCurrentPage", 7}}, {}, {}, true, true, false, "page_00"},
        View{"book_closed_at_page_1", {{"Book", "closed"}, {"BookCurrentPage", 1}}, {}, {}, true, true, false, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Deck, TheFishIsTakenOnceAndNothingIsWrittenBefore) {
    enterWith({});
    game->wait(1.2);
    EXPECT_FALSE(recordOf("TriremeDeck"));
    tapOn("hit_fish");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("fish"));
    EXPECT_EQ(text("Fish"), "PickedUp");
    EXPECT_TRUE(holds("item_Fish"));
    closeCloseUp();
    // Clears what the first tap may have said, so the empty line below proves that the second tap
    // got no answer.
    hushLine();
    tapOn("hit_fish");
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Deck, TheBookOpensTurnsAndReopensAtItsLastPageWithinTheVisit) {
    enterWith({});
    tapOn("hit_book");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Book"), "open");
    ASSERT_EQ(page(), "page_00");
    EXPECT_FALSE(busy());
    tapOn("hit_openBookNext");
    EXPECT_EQ(page(), "page_01") << "the page answers while the book fades in";
    ASSERT_TRUE(recordOf("TriremeDeck"));
    EXPECT_TRUE(strictEquals(recordOf("TriremeDeck")->at("BookCurrentPage"), vel::Value(1)));
    tapOn("hit_openBookBack");
    EXPECT_EQ(page(), "page_00");
    // With two pages, back from page_00 wraps round to page_01. That is also the page the book is
    // closed on, and the reopening at the end must find it.
    tapOn("hit_openBookBack");
    EXPECT_EQ(page(), "page_01");
    game->wait(0.6);
    tapBack();
    EXPECT_EQ(text("Book"), "closed");
    game->wait(0.6);
    EXPECT_EQ(page(), "");
    EXPECT_FALSE(game->backButtonPoint());
    tapOn("hit_book");
    EXPECT_EQ(page(), "page_01");
}

// A page saved with a shut book is not taken up on entry. Had the turn counted from the saved 1,
// it would have wrapped to 0; a written 1 shows that it counted from page_00.
TEST_F(Deck, ABookSavedShutOpensAtTheFirstPageAndItsFirstTurnWritesOne) {
    enterWith({{"Book", "closed"}, {"BookCurrentPage", 1}});
    tapOn("hit_book");
    EXPECT_EQ(page(), "page_00");
    tapOn("hit_openBookNext");
    ASSERT_TRUE(recordOf("TriremeDeck"));
    EXPECT_TRUE(strictEquals(recordOf("TriremeDeck")->at("BookCurrentPage"), vel::Value(1)));
}

TEST_F(Deck, WhileTheBookIsOpenTheDecksHotspotsAndWaysOutDoNotAnswer) {
    enterWith({});
    // Read before the book opens, so the taps below go to bare points on the screen rather than to
    // hotspots looked up by name.
    const vel::Point corner = at("hit_FarCoastCorner"), fish = at("hit_fish"), vase = at("hit_vase");
    tapOn("hit_book");
    game->wait(0.6);
    hushLine();
    for (vel::Point p : {corner, fish, vase}) game->tap(p);
    EXPECT_EQ(sceneName(), "TriremeDeck");
    EXPECT_TRUE(shows("fish"));
    EXPECT_EQ(line(), "");
}

TEST_F(Deck, ClosingMarksTheBookShutAtOnceSoTheDeckAnswersDuringTheFade) {
    enterWith({});
    const vel::Point vase = at("hit_vase");
    tapOn("hit_book");
    game->wait(0.6);
    tapBack();
    EXPECT_TRUE(book()) << "still fading out";
    ASSERT_TRUE(book());
    EXPECT_LT(book()->alpha, 1.0f);
    hushLine();
    game->tap(vase);
    EXPECT_NE(line(), "");
}

TEST_F(Deck, TheBackButtonDuringTheFadeInFadesTheBookOutFromWhereItStood) {
    enterWith({});
    tapOn("hit_book");
    game->wait(0.25);
    ASSERT_TRUE(book());
    // Caught part way up. A tenth of a second after the back button the alpha must be below this
    // value, so the fade-out can't begin by jumping to full.
    const float mid = book()->alpha;
    EXPECT_GT(mid, 0.2f);
    EXPECT_LT(mid, 0.8f);
    tapBack();
    EXPECT_EQ(text("Book"), "closed");
    game->wait(0.1);
    ASSERT_TRUE(book());
    EXPECT_LT(book()->alpha, mid);
    game->wait(0.5);
    EXPECT_EQ(books(), 0);
}

TEST_F(Deck, ABookOpenedAgainDuringTheFadeOutIsANewOneThatStays) {
    enterWith({});
    const vel::Point bookPlace = at("hit_book");
    tapOn("hit_book");
    game->wait(0.6);
    tapBack();
    game->wait(0.2);
    game->tap(bookPlace);
    EXPECT_EQ(books(), 2) << "the old book still fades out";
    // By now 0.9 s have passed since the first book was closed and 0.7 s since the second was
    // opened. The end of the old fade must remove its own book and leave the new one and its arrow
    // alone.
    game->wait(0.7);
    EXPECT_EQ(books(), 1);
    ASSERT_TRUE(book());
    EXPECT_FLOAT_EQ(book()->alpha, 1.0f);
    ASSERT_TRUE(game->backButtonPoint()) << "the new book keeps the arrow";
    ASSERT_TRUE(room());
    EXPECT_FLOAT_EQ(backArrow()->alpha, 1.0f);
    tapBack();
    game->wait(0.6);
    EXPECT_EQ(books(), 0);
}

TEST_F(Deck, AGameLeftWithTheBookOpenResumesWithItOpenAndLeavesOnlyOnceClosed) {
    enterWith({});
    tapOn("hit_book");
    tapOn("hit_openBookNext");
    game->quit();
    // Plain enter() keeps the record the first play left; enterWith() would write over it.
    enter("TriremeDeck");
    EXPECT_EQ(page(), "page_01");
    const vel::Point corner{100, 60};
    game->tap(corner);
    EXPECT_EQ(sceneName(), "TriremeDeck");
    tapBack();
    // Too short for the fade-out to end: the way out opens as soon as the record says closed.
    game->wait(0.1);
    expectWayOut(corner, "FarCoastCorner");
}

TEST_F(Deck, TheWaysOutSplashToTheCornerAndStepDownToTheHold) {
    const std::pair<const char*, const char*> ways[] = {{"hit_FarCoastCorner", "SplashOut"}, {"hit_TriremeInterior", "Steps"}};
    const char* targets[] = {"FarCoastCorner", "TriremeInterior"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(ways[i].first);
        // Entered afresh for each way, since the one before has left the deck.
        enterWith({});
        expectWayOut(at(ways[i].first), targets[i]);
        EXPECT_TRUE(sounds("sfx", ways[i].second));
    }
}

TEST_F(Deck, TheLookHotspotsHaveTheirLinesAndNoItemIsEverUsed) {
    seedItems({"item_Shell"});
    enterWith({});
    arm("item_Shell");
    const auto lines = linesOf({"hit_vase", "hit_sheild", "hit_rope"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_TRUE(holds("item_Shell"));
}

TEST_F(Deck, TheCreaksStartAtOnceAndTheWaterfallASecondAfterTheBuild) {
    // Started by hand so that the waits count from the build: 0.6 s falls before the waterfall's
    // one-second delay, 1.2 s after it.
    seed("CurrentRoomClass", vel::Value("TriremeDeck"));
    startPlay();
    untilBuilt("triremeDeck_bg");
    game->wait(0.6);
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    EXPECT_FALSE(sounds("ambient", "Waterfall"));
    game->wait(0.6);
    EXPECT_TRUE(sounds("ambient", "Waterfall"));
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Waterfall") << "the loop that started last";
}

// Ties the clue to the puzzle's own data: a planet added to the arms fails here until the first
// page names it. The plan's page texts must equal the shared ones, so the two can't drift apart.
TEST_F(Deck, TheBookPagesCarryTheWholeClue) {
    const auto& pages = trireme::deckBookPages();
    for (const auto& planet : trireme::armPlanets()) EXPECT_NE(pages[0].find(planet), std::string::npos) << planet;
    EXPECT_NE(pages[1].find("twelve"), std::string::npos);
    const MediaPlan* deck = PlanRegistry::find("TriremeDeck");
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->picture("page_00")->text, pages[0]);
    EXPECT_EQ(deck->picture("page_01")->text, pages[1]);
}

}  // namespace
}  // namespace vellorin
