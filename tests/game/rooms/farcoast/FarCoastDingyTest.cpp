// The fishing boat: the book of four pages from the start-up sheet, turned at a tap and closed by the
// back button, kept open across a relaunch; the helmet drawn as its close-up left it; the boat's lines
// in turn; and the song of the first silent visit.
#include "../RoomFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;
// The index here is the number the room stores as BookCurrentPage, so the order matters: the tests
// set a stored 3 against kPages[3].
const char* const kPages[] = {"TwentyThousand_page_00", "TwentyThousand_page_01", "TwentyThousand_page_02",
                              "TwentyThousand_page_03"};

// Fixture for the boat. Its helpers settle the start (no first-visit song), read the book's state
// from the pictures on screen and get past the opening fade, so that a test only states what it
// taps and expects.
class Boat : public testing::RoomPlay {
protected:
    // The book's pages come from the start-up preload holder, loaded as after the load bar.
    Boat() { preloadSheets = true; }
    // Marks the visit as not the first, so the room neither starts its song nor writes FirstTime
    // by itself. The list is taken by value because the entry is added to this copy and not to the
    // caller's record.
    void enterQuietly(Record kv = {}) {
        kv.emplace_back("FirstTime", "Yes");
        seedRecord("FarCoastDingy", kv);
        enter("FarCoastDingy");
    }
    std::string page() {
        for (const char* p : kPages)
            if (pictureOf(p)) return p;
        // An empty name stands for "no page on screen"; the tests read it as the book being gone,
        // which comes only after the fade-out has ended.
        return "";
    }
    // Waits just over half a second, so the opening fade is over before the test goes on. Tests
    // about the fade itself tap hit_book directly instead.
    void openTheBook() {
        tapFirst("hit_book", {});
        game->wait(0.55);
    }
};

// One page holding the hatch word is enough, whichever of the four it is. The word is made upper
// case first because the search is case-sensitive.
TEST_F(Boat, ThePagesAreTheStartUpSheetsAndNameTheSubmarineByTheHatchWord) {
    enterQuietly();
    openTheBook();
    std::string upper = hatchWord();
    // std::toupper is undefined for negative values, which a plain char can hold; hence the step
    // through unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool named = false;
    for (const char* p : kPages) {
        const PlanPicture* art = FarCoastDingyEmbedded::kPlan.picture(p);
        ASSERT_TRUE(art) << p;
        named = named || art->text.find(upper) != std::string::npos;
    }
    EXPECT_TRUE(named);
    const auto* shown = dynamic_cast<vel::Image*>(pictureOf(kPages[0]));
    ASSERT_TRUE(shown);
    // Compares texture pointers, not contents, so an equal-looking copy from elsewhere would fail.
    EXPECT_EQ(shown->texture(), game->game().assets->getTexture(kPages[0])) << "the holder's, not a stand-in";
}

// Walks the whole ring, 0 to 1 to 2 to 3 and back to 0, and checks the hotspot's form with it:
// "page" at the title page, "pages" once a double page is open.
TEST_F(Boat, TheBookOpensTurnsRoundItsFourPagesAndStoresEachAsANumber) {
    enterQuietly();
    tapFirst("hit_book", {});
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Book"), "open");
    EXPECT_EQ(page(), kPages[0]);
    EXPECT_EQ(form("hit_OpenBook"), "page");
    game->wait(0.55);
    game->tap({150, 250});  // beside the single title page: nothing
    EXPECT_EQ(page(), kPages[0]);
    tapOn("hit_OpenBook");
    EXPECT_EQ(page(), kPages[1]);
    EXPECT_EQ(form("hit_OpenBook"), "pages");
    ASSERT_TRUE(recordOf("FarCoastDingy"));
    // The type counts as well as the value: a page stored as a word is not accepted on restoring,
    // as the "open_at_a_page_word" case below shows.
    EXPECT_TRUE(strictEquals(recordOf("FarCoastDingy")->at("BookCurrentPage"), vel::Value(1)));
    game->tap({150, 250});  // the double page reaches there
    EXPECT_EQ(page(), kPages[2]);
    tapOn("hit_OpenBook");
    EXPECT_EQ(page(), kPages[3]);
    tapOn("hit_OpenBook");
    EXPECT_EQ(page(), kPages[0]) << "from the last page back to the first";
    EXPECT_EQ(form("hit_OpenBook"), "page");
    ASSERT_TRUE(recordOf("FarCoastDingy"));
    EXPECT_TRUE(strictEquals(recordOf("FarCoastDingy")->at("BookCurrentPage"), vel::Value(0)));
}

// The tap on the helmet's place would change the scene if it got past the open book. The page is
// turned first so that the reopening at the end can tell a remembered page 1 from a fresh start at
// page 0.
TEST_F(Boat, WhileOpenNothingOfTheBoatAnswersAndTheBackButtonClosesTheBook) {
    enterQuietly();
    openTheBook();
    tapOn("hit_OpenBook");
    game->tap({740, 300});  // the helmet, beside the pages
    EXPECT_EQ(sceneName(), "FarCoastDingy");
    tapBack();
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Book"), "closed");
    EXPECT_TRUE(busy()) << "deaf while it fades out";
    game->wait(0.55);
    EXPECT_EQ(page(), "");
    EXPECT_FALSE(live("hit_OpenBook"));
    tapFirst("hit_book", {});
    EXPECT_EQ(page(), kPages[1]) << "opens at the page this visit showed last";
}

// Catches the fade-in part of the way and closes there. The bounds on the alpha only make sure the
// book is really half shown, without tying the test to an exact frame.
TEST_F(Boat, ClosedDuringItsFadeInTheBookFadesOutFromWhereItStood) {
    enterQuietly();
    tapFirst("hit_book", {});
    game->wait(0.2);
    EXPECT_FALSE(busy()) << "the page answers while it fades in";
    ASSERT_TRUE(pictureOf("document"));
    const float reached = pictureOf("document")->alpha;
    ASSERT_GT(reached, 0.2f);
    ASSERT_LT(reached, 0.6f);
    tapBack();
    // One frame lets the fade-out start. A fade that began again from full alpha would show here
    // as a value above the one reached.
    game->frame();
    ASSERT_TRUE(pictureOf("document"));
    EXPECT_LE(pictureOf("document")->alpha, reached);
    game->wait(0.3);
    EXPECT_LT(pictureOf("document")->alpha, reached);
    game->wait(0.3);
    EXPECT_EQ(page(), "");
}

// The close drops only the book's own fade: a line shown before still hides on time.
TEST_F(Boat, ALineShownBeforeTheBookClosesStillHidesOnTime) {
    enterQuietly();
    tapOn("hit_boat");
    ASSERT_NE(line(), "");
    tapFirst("hit_book", {});
    game->wait(0.6);
    tapBack();
    // With the 0.6 seconds above, about 3.9 seconds have passed since the line appeared. If
    // closing the book dropped the line's timer too, the line would still stand here.
    game->wait(3.3);
    EXPECT_EQ(line(), "");
}

// One saved state and the page expected on entering; an empty page means that no book may be on
// screen.
struct Restore {
    const char* what;
    Record record;
    const char* page;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

// Boat already brings the test base class, so only the parameter interface is added here.
class BoatRestores : public Boat, public ::testing::WithParamInterface<Restore> {};

TEST_P(BoatRestores, TheBookAsItWasLeft) {
    const Restore& c = GetParam();
    enterQuietly(c.record);
    EXPECT_EQ(page(), c.page);
    // True when the expected name is not empty, so the checks on an open book are skipped for the
    // closed cases.
    if (*c.page) {
        ASSERT_TRUE(pictureOf("document"));
        // Full alpha straight on entering, and no page sound below: a restored book is simply
        // there, without the opening's fade or noise.
        EXPECT_FLOAT_EQ(pictureOf("document")->alpha, 1);
        ASSERT_TRUE(room());
        EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(pictureOf("document")));
        EXPECT_FALSE(sounds("sfx", "PageTurn"));
    }
}

// Pages run from 0 to 3, so 7 is out of range, and "2" is a string and not a number. Both fall
// back to the first page while the book stays open. The last argument turns each case's name into
// a test name, so the names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Records, BoatRestores,
    ::testing::Values(Restore{"never_opened", {}, ""}, Restore{"closed_at_page_2", {{"Book", "closed"}, {"BookCurrentPage", 2}}, ""},
                      Restore{"open_at_page_3", {{"Book", "open"}, {"BookCurrentPage", 3}}, kPages[3]},
                      Restore{"open_at_a_page_out_of_the_book", {{"Book", "open"}, {"BookCurrentPage", 7}}, kPages[0]},
                      Restore{"open_at_a_page_word", {{"Book", "open"}, {"BookCurrentPage", "2"}}, kPages[0]}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Boat, TheHelmetIsDrawnOpenOnlyWhileItsLidIsOpen) {
    for (const char* lid : {"Open", "Closed", "open"}) {
        SCOPED_TRACE(lid);
        // Each word needs a room built after its record was seeded, so the game is left before the
        // next round.
        game->quit();
        seedRecord("FarCoastHelmet", {{"Lid", lid}});
        enterQuietly();
        EXPECT_EQ(shows("helmet_lid_open"), std::string(lid) == "Open");
    }
}

TEST_F(Boat, TheBoatsFourLinesComeInTurnFromTheFirstOnEveryVisit) {
    enterQuietly();
    std::vector<std::string> lines;
    // Five taps on four lines: the fifth has to repeat the first, and the loops below compare each
    // pair of the first four.
    for (int i = 0; i < 5; ++i) {
        tapOn("hit_boat");
        lines.push_back(line());
        hushLine();
    }
    EXPECT_EQ(lines[4], lines[0]);
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lines[i], lines[j]);
    game->quit();
    enter("FarCoastDingy");
    tapOn("hit_boat");
    // After five taps the next line in turn would be lines[1]. Getting lines[0] shows that the
    // count does not outlast the visit.
    EXPECT_EQ(line(), lines[0]);
}

TEST_F(Boat, TheHelmetAndTheBackButtonLeadOn) {
    enterQuietly();
    expectWayOut(atFirst("hit_helmet", {}), "FarCoastHelmet");
    EXPECT_TRUE(sounding("sfx").empty());
    enterQuietly();  // the helmet may have led away
    expectBackArrowTo("FarCoast");
}

// Uses enter and not enterQuietly, since the missing FirstTime is what makes this a first visit.
TEST_F(Boat, AFirstSilentVisitPlaysTheSongTwiceAndOneOverASongWritesNothing) {
    enter("FarCoastDingy");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
    EXPECT_EQ(music().currentSong.value_or(""), "SunShine");
    EXPECT_EQ(passesOf("SunShine"), 2);

    // The first half has stored FirstTime, so the second half needs a game without it to be a
    // first visit again.
    freshGame();
    seed("CurrentRoomClass", vel::Value("FarCoastDingy"));
    startPlay();
    // Must come before the room is built, so that the room finds a song already on and leaves its
    // own, and its record, alone.
    music().currentSong = "Doom";
    untilBuilt("farCoastDingy_bg");
    game->wait(1);
    EXPECT_FALSE(recordOf("FarCoastDingy"));
}

}  // namespace
}  // namespace vellorin
