// The submarine captain's cabin: the bunk and the desk drawn from their close-ups, the book opened over
// the room with its three preloaded pages turned both ways (and restored open at its page), the book's
// close dropping only the room's own pending steps, the look lines, the beds, the song and the ways out.
#include "../RoomFixture.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/hud/ReadOut.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Plays the captain's cabin: what it mirrors from the bed and desk records, the book that opens
// over it, its spoken lines, sounds and exits. page() finds the book page that is up, and book()
// takes that page's parent, on which fading and layering are checked. Opening and closing each
// keep the room busy for about half a second, so openTheBook() waits that out before a test turns
// pages. FirstTime is seeded by enterQuietly() to keep the song away from tests that are not about
// it.
class SubCabin : public testing::RoomPlay {
protected:
    // The flag is set before a test body runs, and so before the cabin is entered; the sheet test
    // needs the holder to be there by then.
    SubCabin() { preloadSheets = true; }
    void enterQuietly(Record r = {}) {
        r.emplace_back("FirstTime", "Yes");
        seedRecord("SubmarineCaptains", r);
        enter("SubmarineCaptains");
    }
    std::string page() {
        for (const char* p : {"chinese_page_01", "chinese_page_02", "chinese_page_03"})
            if (pictureOf(p)) return p;
        return "";
    }
    // Null while no page is up, so the tests assert on it before they read its alpha or child
    // index.
    vel::DisplayObject* book() { return page().empty() ? nullptr : pictureNamed(page()).parent(); }
    void openTheBook() {
        tapFirst("hit_book", {"hit_bed"});
        // Just past the half-second fade; taps on the pages are not meant to count before the room
        // stops being busy.
        game->wait(0.55);
        ASSERT_FALSE(busy());
    }
};

struct CabinCase {
    const char* what;
    // Records of the two close-up rooms, not of the cabin; the cabin has to work out its small
    // pictures from them.
    std::vector<std::pair<const char*, const char*>> bed, desk;
    // The pictures expected to show, in the order they are checked; cutters stands for the picture
    // named bed_wires.
    bool pillow, coin, lid, cutters, floppy, screen;
};
void PrintTo(const CabinCase& c, std::ostream* os) { *os << c.what; }

class SubCabinMirrors : public SubCabin, public ::testing::WithParamInterface<CabinCase> {};

TEST_P(SubCabinMirrors, TheBunkAndTheDesk) {
    const CabinCase& c = GetParam();
    seedRecord("SubmarineCaptainsBed", c.bed);
    seedRecord("SubmarineCaptainsTable", c.desk);
    enterQuietly();
    EXPECT_EQ(shows("bed_pillow"), c.pillow);
    EXPECT_EQ(shows("bed_coin"), c.coin);
    EXPECT_EQ(shows("bed_lid"), c.lid);
    EXPECT_EQ(shows("bed_wires"), c.cutters);
    EXPECT_EQ(shows("table_floppy"), c.floppy);
    EXPECT_EQ(shows("table_screen"), c.screen);
}

// The coin shows only with the pillow off and the coin not yet taken, and the cutters follow the
// lid in the same way: Lid "Off" shows them, and adding WireCutters "PickedUp" hides them again.
// The screen needs the exact word "yes", so "Yes" leaves it dark.
INSTANTIATE_TEST_SUITE_P(
    Records, SubCabinMirrors,
    ::testing::Values(
        CabinCase{"untouched", {}, {}, true, false, true, false, true, false},
        CabinCase{"pillow_off", {{"Pillow", "Off"}}, {}, false, true, true, false, true, false},
        CabinCase{"pillow_back_on", {{"Pillow", "On"}, {"Lid", "On"}}, {}, true, false, true, false, true, false},
        CabinCase{"coin_taken", {{"Pillow", "Off"}, {"Coin", "PickedUp"}}, {}, false, false, true, false, true, false},
        CabinCase{"lid_off", {{"Lid", "Off"}}, {}, true, false, false, true, true, false},
        CabinCase{"cutters_taken", {{"Lid", "Off"}, {"WireCutters", "PickedUp"}}, {}, true, false, false, false, true,
                  false},
        CabinCase{"desk_used", {}, {{"Floppy", "PickedUp"}, {"ScreenOn", "yes"}}, true, false, true, false, false, true},
        CabinCase{"screen_word_in_another_case", {}, {{"ScreenOn", "Yes"}}, true, false, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SubCabin, ThePagesComeFromThePreloadedSheet) {
    enterQuietly();
    openTheBook();
    auto* holder = game->game().SubmarineCaptainsImages.get();
    ASSERT_TRUE(holder);
    // Comparing the textures themselves ties the page to the preloaded sheet; a matching picture
    // name alone would not.
    EXPECT_EQ(static_cast<vel::Image*>(pictureOf("chinese_page_01"))->texture(),
              holder->assets.getTexture("chinese_page_01"));
}

TEST_F(SubCabin, TheBookFadesInDeafAndTurnsBothWaysRoundItsThreePages) {
    enterQuietly();
    tapFirst("hit_book", {"hit_bed"});
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Book"), "open");
    EXPECT_TRUE(busy());
    ASSERT_EQ(page(), "chinese_page_01");
    ASSERT_TRUE(book());
    // Read right after the tap, when the fade has barely begun; the picture is already there
    // although it can hardly be seen.
    EXPECT_LT(book()->alpha, 0.2f);
    game->wait(0.55);
    EXPECT_FALSE(busy());
    ASSERT_TRUE(room());
    // The arrow has to stay above the book, because it is what closes the book while it is open.
    EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(book()));
    // Going back from the first page wraps to the last. The stored number counts from zero, so
    // page_03 is saved as 2.
    tapFirst("hit_openBookBack", {"hit_openBookNext"});
    EXPECT_EQ(page(), "chinese_page_03");
    ASSERT_TRUE(recordOf("SubmarineCaptains"));
    EXPECT_TRUE(strictEquals(recordOf("SubmarineCaptains")->at("BookCurrentPage"), vel::Value(2)));
    // Forward from the last page wraps to the first, and one more turn gives page_02, saved as 1.
    tapOn("hit_openBookNext");
    EXPECT_EQ(page(), "chinese_page_01");
    tapOn("hit_openBookNext");
    EXPECT_EQ(page(), "chinese_page_02");
    ASSERT_TRUE(recordOf("SubmarineCaptains"));
    EXPECT_TRUE(strictEquals(recordOf("SubmarineCaptains")->at("BookCurrentPage"), vel::Value(1)));
    EXPECT_FALSE(busy());
}

TEST_F(SubCabin, WhileTheBookIsOpenOnlyItsPagesAndTheArrowAnswer) {
    enterQuietly();
    // Looked up while the book is still shut, because afterwards the page lies over the shelf.
    const vel::Point shelf = at("hit_books");
    openTheBook();
    game->tap(shelf);  // a page lies there: it turns, no line
    EXPECT_EQ(line(), "");
    EXPECT_EQ(sceneName(), "SubmarineCaptains");
    // With the book open the arrow closes it instead of leaving: the page sound is heard, and the
    // scene is still the cabin when the fade is over.
    tapBack();
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_FALSE(sounds("sfx", "Powm"));
    EXPECT_EQ(text("Book"), "closed");
    EXPECT_TRUE(busy());
    game->wait(0.55);
    EXPECT_EQ(page(), "");
    EXPECT_FALSE(live("hit_openBookNext"));
    EXPECT_EQ(sceneName(), "SubmarineCaptains");
}

TEST_F(SubCabin, ReopenedInTheSameVisitTheBookShowsItsLastPageOnALaterVisitPageOne) {
    enterQuietly();
    openTheBook();
    tapOn("hit_openBookNext");
    tapOn("hit_openBookNext");
    closeTheBook();
    openTheBook();
    // Two turns from page_01 lead to page_03, and closing the book does not lose the place within
    // one visit.
    EXPECT_EQ(page(), "chinese_page_03");
    closeTheBook();
    game->quit();
    enter("SubmarineCaptains");
    openTheBook();
    EXPECT_EQ(page(), "chinese_page_01");
    tapOn("hit_openBookNext");
    ASSERT_TRUE(recordOf("SubmarineCaptains"));
    // One turn saves 1, so the count really began again at 0; had it gone on from 2, it would have
    // wrapped to 0.
    EXPECT_TRUE(strictEquals(recordOf("SubmarineCaptains")->at("BookCurrentPage"), vel::Value(1)));
}

struct OpenCase {
    const char* what;
    Record cabin;
    const char* page;
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.what; }

class SubCabinOpenBook : public SubCabin, public ::testing::WithParamInterface<OpenCase> {};

// A book stored as open is part of the room from the start, so there is no fade to wait for,
// unlike after a tap.
TEST_P(SubCabinOpenBook, IsShownAtOnceAtItsStoredPage) {
    enterQuietly(GetParam().cabin);
    EXPECT_EQ(page(), GetParam().page);
    ASSERT_TRUE(book());
    EXPECT_FLOAT_EQ(book()->alpha, 1);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(live("hit_openBookNext"));
    ASSERT_TRUE(room());
    EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(book()));
}

// A number stored as text still counts, so "1" opens page_02. A missing number and 5, which lies
// past the last index of 2, both open page_01.
INSTANTIATE_TEST_SUITE_P(
    Records, SubCabinOpenBook,
    ::testing::Values(OpenCase{"no_page", {{"Book", "open"}}, "chinese_page_01"},
                      OpenCase{"page_three", {{"Book", "open"}, {"BookCurrentPage", 2}}, "chinese_page_03"},
                      OpenCase{"page_as_text", {{"Book", "open"}, {"BookCurrentPage", "1"}}, "chinese_page_02"},
                      OpenCase{"odd_page", {{"Book", "open"}, {"BookCurrentPage", 5}}, "chinese_page_01"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SubCabin, ClosingTheBookDropsOnlyTheRoomsOwnPendingSteps) {
    enterQuietly();
    tapOn("hit_books");
    ASSERT_NE(line(), "");  // the narration bar's own wait is not the room's
    openTheBook();
    closeTheBook();
    // The line must outlive the closing and then go by itself. If closing dropped every pending
    // step, the bar's own wait would be lost and the line would stay up.
    EXPECT_TRUE(manager().ReadOutObj->shown());
    game->wait(3);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(sceneName(), "SubmarineCaptains");
}

TEST_F(SubCabin, TheShelfAndTheModelsAndTheBunkEachHaveALine) {
    enterQuietly();
    std::vector<std::string> lines;
    for (const char* h : {"hit_books", "hit_boat", "hit_carrier", "hit_bedspread"}) {
        tapFirst(h, {"hit_bed", "hit_table", "hit_book", "hit_books", "hit_boat", "hit_carrier"});
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << h;
        hushLine();
    }
    // Starting j after i compares each pair once, so two things sharing one line would fail
    // wherever they stand in the list.
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]);
}

TEST_F(SubCabin, TheDripsFadeOutTheGroansPlayTwiceAndTheSongComesOnTheFirstQuietVisit) {
    enter("SubmarinePowerMain");
    ASSERT_TRUE(sounds("ambient", "CaveDrips"));
    game->quit();
    // Play is started straight in the cabin, so the test can put the drips on before the room is
    // built.
    seed("CurrentRoomClass", vel::Value("SubmarineCaptains"));
    startPlay();
    // The cabin needs a running drip bed to fade out, so the test starts one by hand.
    ambient().LoadCaveDrips(true, 999);
    untilBuilt("submarineCaptains_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    // The song is due about half a second after the build: not yet at 0.45, there at 0.55. By 0.75
    // the drips must be gone.
    game->wait(0.45);
    EXPECT_FALSE(music().currentSong);
    game->wait(0.1);
    EXPECT_EQ(music().currentSong.value_or(""), "SunShine");
    EXPECT_TRUE(sounds("ambient", "ShipGroansOne"));
    game->wait(0.2);
    EXPECT_FALSE(sounds("ambient", "CaveDrips"));
    EXPECT_EQ(passesOf("SunShine"), 2);
}

TEST_F(SubCabin, AVisitWhileASongPlaysWritesNothingAndTheWaysOutAreSilentCrossFades) {
    seedRecord("SubmarineCaptains", {{"FirstTime", "Yes"}});
    const std::pair<const char*, const char*> ways[] = {{"hit_bed", "SubmarineCaptainsBed"},
                                                        {"hit_table", "SubmarineCaptainsTable"}};
    expectSilentWaysOut("SubmarineCaptains", ways);
    enter("SubmarineCaptains");
    expectBackArrowTo("SubmarineInterior");
    game->quit();

    // Wiping the saved data makes this a first visit again, so only the song already playing can
    // keep FirstTime from being written.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    seed("CurrentRoomClass", vel::Value("SubmarineCaptains"));
    startPlay();
    music().LoadPianoOne(true, 1);  // its file is in before the room's
    untilBuilt("submarineCaptains_bg");
    ASSERT_EQ(music().currentSong.value_or(""), "PianoOne");
    game->wait(1);
    EXPECT_EQ(text("FirstTime"), "");
    // Had the room asked for its song in spite of the other one, a second of waiting would have
    // been enough to hear it.
    EXPECT_FALSE(sounds("music", "SunShine"));
}

}  // namespace
}  // namespace vellorin
