// The parts a room opts into: a book and a letter over the room (on the document overlay), songs and
// calls that outlive the room, and the ladder carried between rooms.
#include <gtest/gtest.h>

#include "PlayFixture.hpp"
#include "screens/ingamescreens/Book.hpp"
#include "screens/ingamescreens/CarriedLadder.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"
#include "screens/ingamescreens/Letter.hpp"
#include "screens/ingamescreens/Room.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

// A room with a book of two pages, a letter and a ladder, each behind a hotspot of its own.
class TestPartsRoom : public Room {
public:
    static const MediaPlan plan;
    // How the next room built lays its book and its documents.
    static inline BookForm form;
    static inline bool documentsBlock = true;

    TestPartsRoom(vel::AssetManager& a, Game& g) : Room(a, g, plan) {
        bookPart().setPages({"partsBook_page_00", "partsBook_page_01"}, form);
        letterPart().setPage("partsLetter");
        documentPart().blocks = documentsBlock;
    }

    Book& book() { return bookPart(); }
    Letter& letter() { return letterPart(); }
    DocumentOverlay& documents() { return documentPart(); }
    void ownBusy(bool b) { setBusy(b); }
    vel::Image& ladderPicture() { return *ladder; }
    void takeLadder(const char* word) { CarriedLadder::take(*this, *ladder, word); }
    void setUpLadder() { CarriedLadder::setUp(*this, *ladder); }
    void firstVisit(double delay, bool evenOverSong = false) {
        firstVisitMusic(delay, [n = songsStarted] { ++*n; }, evenOverSong);
    }
    void later(double delay) {
        songLater(delay, [n = songsStarted] { ++*n; });
    }
    void ifQuiet(double delay) {
        songIfQuiet(delay, [n = songsStarted] { ++*n; });
    }
    // A black cut into a new room of this class.
    void leave() { FadeOut("TestPartsRoom"); }
    void outlivingTheRoom(double delay) {
        afterRoom(delay, [n = songsStarted] { ++*n; });
    }
    // Counted beyond the room's life: the calls that outlive the room hold it too.
    std::shared_ptr<int> songsStarted = std::make_shared<int>(0);

protected:
    void onLoadAssets() override {
        setBackground("testPartsRoom_bg");
        hit_book = CreateHit("hit_book");
        hit_letter = CreateHit("hit_letter");
        ladder = picture("partsLadder", false);
        bookPart().restore();
        letterPart().restore();
    }
    void onTap(vel::Point p) override {
        if (bookPart().tap(p)) return;
        if (letterPart().tap(p, "A letter.")) return;
        if (hits(hit_book, p)) bookPart().open();
        else if (hits(hit_letter, p)) letterPart().open();
    }
    void onBack() override {
        if (bookPart().isOpen()) bookPart().close();
        else if (letterPart().isOpen()) letterPart().close();
    }

private:
    std::shared_ptr<vel::Polygon> hit_book, hit_letter;
    std::shared_ptr<vel::Image> ladder;
};

const MediaPlan TestPartsRoom::plan = [] {
    MediaPlan p;
    p.name = "TestPartsRoom";
    p.files = roomFiles("TestPartsRoom", "testPartsRoom", {"testPartsRoom_bg.jpg"});
    p.pictures = {{"partsBook_page_00", {100, 50}, {600, 400}},
                  {"partsBook_page_01", {120, 60}, {560, 380}},
                  {"partsLetter", {200, 20}, {400, 470}},
                  {"partsLadder", {600, 100}, {80, 300}}};
    p.hotspots = {{"hit_book", "", boxOutline(50, 300, 150, 400)},
                  {"hit_letter", "", boxOutline(250, 300, 350, 400)},
                  {"hit_openBookBack", "", boxOutline(100, 50, 400, 450)},
                  {"hit_openBookNext", "", boxOutline(400, 50, 700, 450)},
                  {"hit_OpenBook", "", boxOutline(100, 50, 700, 450)},
                  {"hit_OpenBook", "spread", boxOutline(120, 60, 680, 440)},
                  {"hit_openLetter", "", boxOutline(200, 20, 600, 490)}};
    return p;
}();

VELLORIN_SCENE(TestPartsRoom);

namespace {

using testing::PlayFixture;

constexpr vel::Point kBook{100, 350}, kLetter{300, 350}, kLeftPage{250, 250}, kRightPage{550, 250};

class RoomParts : public PlayFixture {
protected:
    void SetUp() override {
        TestPartsRoom::form = {};
        TestPartsRoom::documentsBlock = true;
        PlayFixture::SetUp();
    }
    void enter() {
        play("TestPartsRoom");
        game->wait(1);
        ASSERT_TRUE(room());
    }
    TestPartsRoom* room() { return dynamic_cast<TestPartsRoom*>(scene()); }
    vel::Value rec(const std::string& key) {
        const vel::MapPtr r = game->game().SavedGame.record("TestPartsRoom");
        if (!r) return {};
        const auto it = r->find(key);
        return it == r->end() ? vel::Value{} : it->second;
    }
    std::string shownPage() {
        const vel::Image* page = room() ? room()->documents().page() : nullptr;
        return page ? page->name : std::string();
    }
    void back() {
        const auto p = game->backButtonPoint();
        ASSERT_TRUE(p) << "no back button";
        game->tap(*p);
    }
};

TEST_F(RoomParts, ABookFadesInBusyAndTurnsRoundByItsHalvesSavingEachPage) {
    enter();
    game->tap(kBook);
    EXPECT_TRUE(room()->book().isOpen());
    EXPECT_TRUE(room()->busy()) << "the room is busy while the book fades in";
    EXPECT_EQ(rec("Book").asString(), "open");
    game->wait(0.55);
    EXPECT_FALSE(room()->busy());
    EXPECT_EQ(shownPage(), "partsBook_page_00");

    struct Turn {
        vel::Point at;
        const char* page;
        int saved;
    };
    const Turn turns[] = {{kRightPage, "partsBook_page_01", 1},
                          {kRightPage, "partsBook_page_00", 0},   // the last page leads round to the first
                          {kLeftPage, "partsBook_page_01", 1}};  // and the first back to the last
    for (const Turn& t : turns) {
        game->tap(t.at);
        EXPECT_EQ(shownPage(), t.page);
        EXPECT_EQ(rec("BookCurrentPage").asNumber(), t.saved);
        EXPECT_EQ(room()->book().page(), t.saved);
    }
    // Each page lies where the plan puts it.
    ASSERT_TRUE(room()->documents().page());
    EXPECT_EQ(room()->documents().page()->x, 120);
    // A tap on the room under the book is the book's, and does nothing.
    game->tap(kLetter);
    EXPECT_FALSE(room()->letter().isOpen());
}

TEST_F(RoomParts, ClosingABookTakesItsHotspotsAtOnceAndItsLayerAfterTheFade) {
    enter();
    game->tap(kBook);
    game->wait(0.55);
    EXPECT_TRUE(game->hotspotLive("hit_openBookNext"));
    back();
    EXPECT_FALSE(room()->book().isOpen());
    EXPECT_FALSE(game->hotspotLive("hit_openBookNext"));
    EXPECT_FALSE(game->hotspotLive("hit_openBookBack"));
    EXPECT_EQ(rec("Book").asString(), "closed");
    EXPECT_TRUE(room()->busy()) << "a blocking document is busy while it fades out";
    EXPECT_TRUE(room()->documents().isOpen());
    game->wait(0.55);
    EXPECT_FALSE(room()->documents().isOpen());
    EXPECT_FALSE(game->find("document"));
    EXPECT_FALSE(room()->busy());
}

// A book saved open comes back at once at its saved page, the first when the saved page is none of its
// pages; with `savedPageIsNumber` a page stored as text does not count.
TEST_F(RoomParts, ABookSavedOpenComesBackAtOnceAtTheSavedPageWhenItIsOneOfItsPages) {
    struct Case {
        vel::Value saved;
        bool numbersOnly;
        const char* page;
    };
    const Case cases[] = {{vel::Value(1), false, "partsBook_page_01"}, {vel::Value("1"), false, "partsBook_page_01"},
                          {vel::Value(5), false, "partsBook_page_00"}, {vel::Value(), false, "partsBook_page_00"},
                          {vel::Value("1"), true, "partsBook_page_00"}, {vel::Value(1), true, "partsBook_page_01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        TestPartsRoom::form = {.savedPageIsNumber = c.numbersOnly};
        if (c.saved.isNull()) seedRecord("TestPartsRoom", {{"Book", "open"}});
        else seedRecord("TestPartsRoom", {{"Book", "open"}, {"BookCurrentPage", c.saved}});
        play("TestPartsRoom");
        ASSERT_TRUE(room());
        EXPECT_TRUE(room()->book().isOpen());
        EXPECT_EQ(shownPage(), c.page);
        ASSERT_TRUE(room()->documents().layer());
        EXPECT_EQ(room()->documents().layer()->alpha, 1.0f) << "no fade";
    }
}

// Turned by the page: one hotspot over the page, in the outline of the page's state (the last state
// standing for every page after it).
TEST_F(RoomParts, ABookTurnedByThePageLaysOneHotspotInTheOutlineOfThePageShown) {
    TestPartsRoom::form = {.turnedByPage = true, .pageStates = {"", "spread"}};
    enter();
    game->tap(kBook);
    game->wait(0.55);
    EXPECT_EQ(form("hit_OpenBook"), std::optional<std::string>(""));
    EXPECT_FALSE(game->hotspotLive("hit_openBookNext"));
    game->tap(kLeftPage);
    EXPECT_EQ(shownPage(), "partsBook_page_01");
    EXPECT_EQ(form("hit_OpenBook"), std::optional<std::string>("spread"));
    game->tap(kLeftPage);
    EXPECT_EQ(shownPage(), "partsBook_page_00");
    EXPECT_EQ(form("hit_OpenBook"), std::optional<std::string>(""));
}

TEST_F(RoomParts, ALettersHotspotIsLaidOnceItIsShownAndItsTapSaysTheLine) {
    enter();
    game->tap(kLetter);
    EXPECT_TRUE(room()->letter().isOpen());
    EXPECT_EQ(rec("Letter").asString(), "open");
    EXPECT_FALSE(game->hotspotLive("hit_openLetter")) << "not while it fades in";
    game->wait(0.55);
    EXPECT_TRUE(game->hotspotLive("hit_openLetter"));
    game->tap({400, 250});
    EXPECT_EQ(line(), "A letter.");
    back();
    EXPECT_FALSE(room()->letter().isOpen());
    EXPECT_FALSE(game->hotspotLive("hit_openLetter"));
    EXPECT_EQ(rec("Letter").asString(), "closed");
    game->wait(0.55);
    EXPECT_FALSE(game->find("document"));
}

TEST_F(RoomParts, ALetterSavedOpenComesBackAtOnceWithItsHotspot) {
    seedRecord("TestPartsRoom", {{"Letter", "open"}});
    play("TestPartsRoom");
    ASSERT_TRUE(room());
    EXPECT_TRUE(room()->letter().isOpen());
    EXPECT_TRUE(game->hotspotLive("hit_openLetter"));
    ASSERT_TRUE(room()->documents().page());
    EXPECT_EQ(room()->documents().page()->x, 200);
}

// Documents that do not block: the room answers during their fades and a closing one counts as
// closed at once.
TEST_F(RoomParts, DocumentsThatDoNotBlockLeaveTheRoomFreeDuringTheirFades) {
    TestPartsRoom::documentsBlock = false;
    enter();
    game->tap(kLetter);
    EXPECT_FALSE(room()->busy());
    game->wait(0.55);
    back();
    EXPECT_FALSE(room()->busy());
    EXPECT_FALSE(room()->documents().isOpen());
    EXPECT_TRUE(game->find("document")) << "still fading out";
    game->wait(0.55);
    EXPECT_FALSE(game->find("document"));
}

// The room's own busy flag and a page's fade are held apart: neither clears the other's.
TEST_F(RoomParts, TheRoomsOwnBusyFlagAndAPagesFadeHoldTheRoomApart) {
    enter();
    game->tap(kLetter);
    ASSERT_TRUE(room()->busy()) << "the page fades in";
    room()->ownBusy(false);
    EXPECT_TRUE(room()->busy()) << "the room's own flag does not end the page's fade";
    room()->ownBusy(true);
    game->wait(0.55);
    EXPECT_TRUE(room()->busy()) << "the page is in, the room's own animation goes on";
    room()->ownBusy(false);
    EXPECT_FALSE(room()->busy());
    back();
    ASSERT_TRUE(room()->busy()) << "the page fades out";
    room()->ownBusy(false);
    EXPECT_TRUE(room()->busy());
    game->wait(0.55);
    EXPECT_FALSE(room()->busy());
}

TEST_F(RoomParts, AFirstVisitsSongIsMarkedAtOnceAndStartsLaterEvenAfterTheRoomIsGone) {
    enter();
    auto started = room()->songsStarted;
    room()->firstVisit(2);
    EXPECT_EQ(rec("FirstTime").asString(), "Yes");
    room()->firstVisit(0.5);  // the first visit is over
    game->wait(1);
    EXPECT_EQ(*started, 0);
    room()->leave();
    game->wait(1.2);
    ASSERT_TRUE(room());
    EXPECT_NE(room()->songsStarted, started) << "another room object";
    EXPECT_EQ(*started, 1);
}

TEST_F(RoomParts, AFirstVisitWaitsForQuietUnlessItGoesEvenOverASong) {
    enter();
    auto started = room()->songsStarted;
    game->game().MusicObj->currentSong = "a song";
    room()->firstVisit(0.1);
    EXPECT_TRUE(rec("FirstTime").isNull()) << "a song plays: the first visit is kept for later";
    room()->firstVisit(0.1, true);
    EXPECT_EQ(rec("FirstTime").asString(), "Yes");
    game->wait(0.2);
    EXPECT_EQ(*started, 1);
}

TEST_F(RoomParts, ALaterSongIsTestedWhenItFiresAndASongIfQuietWhenItIsAsked) {
    enter();
    auto started = room()->songsStarted;
    Music& music = *game->game().MusicObj;
    room()->later(0.5);
    music.currentSong = "a song";  // playing when the later song would start
    room()->ifQuiet(0.1);          // and when this one is asked for
    game->wait(0.6);
    EXPECT_EQ(*started, 0);
    music.currentSong.reset();
    room()->later(0.1);
    room()->ifQuiet(0.1);
    room()->outlivingTheRoom(0.1);
    game->wait(0.2);
    EXPECT_EQ(*started, 3);
}

TEST_F(RoomParts, TheCarriedLadderGoesToTheBagAndComesBackRecordedInTheRoom) {
    enter();
    standInEffects();
    room()->setUpLadder();
    EXPECT_TRUE(room()->ladderPicture().visible);
    EXPECT_EQ(rec("Ladder").asString(), "Attached");
    EXPECT_FALSE(bag().holds("item_Ladder"));
    room()->takeLadder("NotAttached");
    EXPECT_FALSE(room()->ladderPicture().visible);
    EXPECT_EQ(rec("Ladder").asString(), "NotAttached");
    EXPECT_TRUE(bag().holds("item_Ladder"));
}

}  // namespace
}  // namespace vellorin
