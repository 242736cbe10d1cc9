// The junk's upper deck: the tiger coin and the lever taken once, the scroll unrolled and rolled up,
// its painting opened over the room as the white tiger that is the dial's clue, and the back button
// that closes the picture before it leads down.
#include "../RoomFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Common ground for the plain tests and for the restore cases below. A test seeds the room's
// stored record, enters, taps, and then compares three views of the same state: the stored word,
// the pictures shown and the sounds played.
class TopDeck : public testing::RoomPlay {
protected:
    // The record goes in before the room is entered, since the room sets itself up from it on
    // entry. Called with no argument it seeds an empty record, the state of a first visit.
    void enterWith(Record kv = {}) {
        seedRecord("JunkTopDeck", kv);
        enter("JunkTopDeck");
    }
    // Judged by the art being present and not by the stored "Letter" word, so a test can catch the
    // two disagreeing.
    bool overlay() { return pictureOf("tigerScroll") != nullptr; }
};

// One stored record and what the room must show on entry. The name in `what` also becomes the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct Restore {
    const char* what;
    Record record;
    bool coin, lever, scroll, picture;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Restore;
// a failure then prints the case's name and not the bytes of the struct.
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class TopDeckRestores : public TopDeck, public ::testing::WithParamInterface<Restore> {};

TEST_P(TopDeckRestores, FromTheRecord) {
    const Restore& c = GetParam();
    enterWith(c.record);
    EXPECT_EQ(shows("tiger_coin"), c.coin);
    EXPECT_EQ(shows("lever"), c.lever);
    EXPECT_EQ(shows("scroll_open"), c.scroll);
    EXPECT_EQ(form("hit_scroll"), c.scroll ? "unrolled" : "rolled");
    // The painting can be tapped exactly when the scroll is unrolled, while the hotspots of the
    // picture need the picture itself.
    EXPECT_EQ(live("hit_painting"), c.scroll);
    EXPECT_EQ(overlay(), c.picture);
    EXPECT_EQ(live("hit_letter"), c.picture);
    // A restored state must come up already settled: the fade and the unrolling sound belong to a
    // tap, not to entry.
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "PageUnroll"));
    if (c.picture) {
        ASSERT_TRUE(pictureOf("document"));
        EXPECT_FLOAT_EQ(pictureOf("document")->alpha, 1);
        ASSERT_TRUE(room());
        // The arrow has to come after the document among the room's children, so that it lies over
        // the picture it closes.
        EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(pictureOf("document")));
    }
}

// The last row holds two words that disagree: the picture is stored as open but the scroll as
// closed. The scroll decides, so neither of them shows.
INSTANTIATE_TEST_SUITE_P(
    Records, TopDeckRestores,
    ::testing::Values(Restore{"untouched", {}, true, true, false, false},
                      Restore{"coin_and_lever_taken", {{"Coin", "PickedUp"}, {"Lever", "PickedUp"}}, false, false, false,
                              false},
                      Restore{"scroll_unrolled", {{"Scroll", "open"}, {"Letter", "closed"}}, true, true, true, false},
                      Restore{"picture_open", {{"Scroll", "open"}, {"Letter", "open"}}, true, true, true, true},
                      Restore{"picture_word_without_the_scroll", {{"Scroll", "closed"}, {"Letter", "open"}}, true, true,
                              false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TopDeck, TheScrollSavedUnrolledIsSavedAgainOnEntry) {
    enterWith({{"Scroll", "open"}});
    EXPECT_EQ(text("Scroll"), "open");
    ASSERT_TRUE(recordOf("JunkTopDeck"));
    // A size of one proves that entry adds no other key, such as "Letter", to a record that held
    // just the scroll.
    EXPECT_EQ(recordOf("JunkTopDeck")->size(), 1u);
}

TEST_F(TopDeck, TheCoinIsTakenSilentlyOnceAndItsPlaceThenAnswersNothing) {
    enterWith();
    tapOn("hit_tiger_coin");
    EXPECT_FALSE(shows("tiger_coin"));
    EXPECT_EQ(text("Coin"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_CoinTiger");
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    EXPECT_FALSE(sounds("sfx", "Thump")) << "no effect of the room's own";
    // The close-up and the line of the pick-up are cleared first, so that the empty line checked
    // below can come from the next tap alone.
    closeCloseUp();
    hushLine();
    game->tap({560, 140});  // the coin's place over the mast
    EXPECT_EQ(line(), "");
    // Still one entry after the second tap, so the coin was not handed out twice.
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(TopDeck, TheLeverIsTakenOnceAndItsPlaceIsThenTheRuddersWhereTheyMeet) {
    enterWith();
    tapFirst("hit_lever", {});
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("lever"));
    EXPECT_EQ(text("Lever"), "PickedUp");
    closeCloseUp();
    hushLine();
    // With the lever gone, a point shared with the rudder must speak the rudder's line. That line
    // is kept and compared with a direct tap on the rudder, so the test holds whatever the wording
    // is.
    game->tap({180, 315});  // lever and rudder
    const std::string rudder = line();
    EXPECT_NE(rudder, "");
    hushLine();
    tapOn("hit_steering");
    EXPECT_EQ(line(), rudder);
    hushLine();
    // The floor has a line of its own, as the last test here shows, yet the lever's old place
    // stays silent over it. Only the rudder is let through.
    game->tap({200, 370});  // lever and floor only
    EXPECT_EQ(line(), "");
}

TEST_F(TopDeck, TheScrollUnrollsAndRollsUpAnyNumberOfTimes) {
    enterWith();
    // Starting from a rolled scroll, the words alternate, so each pass begins in the state the one
    // before left. Unrolling taps the roll, and rolling up taps the upper part.
    for (const char* word : {"open", "closed", "open", "closed"}) {
        if (std::string(word) == "open") tapFirst("hit_scroll", {});
        else tapFirst("hit_scroll_upper", {});
        EXPECT_TRUE(sounds("sfx", "PageUnroll"));
        EXPECT_EQ(text("Scroll"), word);
        EXPECT_EQ(shows("scroll_open"), std::string(word) == "open");
        // The stored word changes at the tap itself; the wait lets the movement end before the
        // next tap.
        game->wait(1.2);
    }
    tapFirst("hit_scroll", {});
    game->wait(1.2);
    tapFirst("hit_scroll", {});  // the bottom roll rolls it up too
    EXPECT_EQ(text("Scroll"), "closed");
}

TEST_F(TopDeck, ThePaintingOpensOverTheRoomAndOnlyItAndTheBackButtonAnswer) {
    enterWith({{"Scroll", "open"}});
    tapFirst("hit_painting", {});
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Letter"), "open");
    EXPECT_TRUE(overlay());
    EXPECT_TRUE(busy());
    game->wait(0.55);
    EXPECT_FALSE(busy());
    hushLine();
    // The coin still lies in the room below, so this tap would take it if the picture let taps
    // through.
    tapFirst("hit_tiger_coin", {});
    EXPECT_TRUE(shows("tiger_coin")) << "the room answers nothing under the picture";
    std::vector<std::string> lines;
    for (const char* h : {"hit_letter_tigerHead", "hit_letter_tigerBody", "hit_letter_cubs"}) {
        tapFirst(h, {});
        lines.push_back(line());
        hushLine();
    }
    game->tap({60, 100});  // the silk alone
    lines.push_back(line());
    // Four lines are compared in pairs, each with those before it: the first has none to meet, the
    // last has three, six comparisons in all.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i], "") << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lines[i], lines[j]);
    }
}

TEST_F(TopDeck, TheBackButtonFirstClosesThePictureThenLeadsDownWithSteps) {
    enterWith({{"Scroll", "open"}, {"Letter", "open"}});
    tapFirst("hit_letter_cubs", {});
    ASSERT_NE(line(), "");
    tapBack();
    EXPECT_EQ(line(), "") << "the narration goes with the picture";
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Letter"), "closed");
    EXPECT_TRUE(busy());
    // The first press is spent on the picture, so the scene must not have changed yet.
    EXPECT_EQ(sceneName(), "JunkTopDeck");
    game->wait(0.55);
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(live("hit_letter"));
    expectWayOut(*game->backButtonPoint(), "JunkDeck");
    EXPECT_TRUE(sounds("sfx", "Steps"));
    EXPECT_FALSE(sounds("sfx", "Powm"));
}

TEST_F(TopDeck, ThePictureIsTheTigerInTheColourTheDialPairsWithIt) {
    const PlanPicture* art = testing::planOf("JunkTopDeck").picture("tigerScroll");
    ASSERT_TRUE(art);
    // The colour is asked of the dial's own pairing and then looked for in the text of the art, so
    // changing one without the other fails here.
    EXPECT_NE(art->text.find(beastColour("tiger") + " tiger"), std::string::npos) << art->text;
}

TEST_F(TopDeck, TheLooksAndTheBeds) {
    enterWith();
    // Four look lines, which must all differ, so that no two hotspots share one by mistake.
    const auto lines = linesOf({"hit_forest", "hit_bollards", "hit_mast", "hit_floor"});
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lines[i], lines[j]);
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
}

}  // namespace
}  // namespace vellorin
