// The supply crate: the trowel, the nailed lid opened with the hammer (which leaves the bag only at
// its last of three uses), the marble inside, the lid's toggling, the doctor's diary with its two
// pages and its purge of the room's own pending work, a menu return during the unlocking, the way back.
#include "../RoomFixture.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/RoomView.hpp"
#include "screens/ingamescreens/mountain/MountainShared.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// The room is built from stored records, so each test seeds these first and then acts by taps.
class Crate : public testing::RoomPlay {
protected:
    // Both records and the items have to be in place before the room is entered. The barrels'
    // record belongs to another room and matters here because it tells how often the hammer has
    // been used.
    void enterWith(const Record& r, std::initializer_list<std::string_view> items = {}, const Record& barrels = {}) {
        reseed("MountainDigSupply", r);
        reseed("CavePirateBarrels", barrels);
        if (items.size()) seedItems(items);
        enter("MountainDigSupply");
    }
    // The lid's spot shares its area with the two crates behind and with the marble, so the point
    // is chosen with those overlaps named.
    void tapLid() { game->tap(atOver("hit_lid", {"hit_boxOne", "hit_boxTwo", "hit_marble"})); }
    // Goes by whether a page's picture exists, not by its alpha: a page that is still fading in
    // already counts, and the empty string means that neither page is there.
    std::string page() {
        for (const char* p : {"doctor_book_page_00", "doctor_book_page_01"})
            if (pictureOf(p)) return p;
        return "";
    }
};

// The nails are out but there is no "Lid" word, so the lid starts on and a plain tap takes it off.
const Record kUnlocked = {{"LidUnlocked", "Yes"}};

struct View {
    const char* what;
    Record record;
    // The marble's picture and its spot are separate columns because they part once it is taken:
    // in "open_marble_taken" the picture is gone while the spot stays live.
    bool trowel, lid, marble, marbleHit;
    const char* page;
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class CrateRestores : public Crate, public ::testing::WithParamInterface<View> {};

// Nothing is tapped here, the record alone decides. The lid is off only when both words agree:
// "Lid" as "Open" without "LidUnlocked" still shows it on. In the same way a stored page number
// shows no page unless "Book" is "open".
TEST_P(CrateRestores, TheTrowelTheLidTheMarbleAndTheDiaryAsLeft) {
    const View& c = GetParam();
    enterWith(c.record);
    EXPECT_EQ(shows("trowel"), c.trowel);
    EXPECT_EQ(shows("lid"), c.lid);
    EXPECT_EQ(shows("marble"), c.marble);
    EXPECT_EQ(live("hit_marble"), c.marbleHit);
    EXPECT_EQ(form("hit_lid"), c.lid ? "closed" : "open");
    EXPECT_EQ(page(), c.page);
    // A diary restored open is there at once; opening it by a tap keeps the room busy for the
    // fade.
    EXPECT_FALSE(busy());
}

INSTANTIATE_TEST_SUITE_P(
    Records, CrateRestores,
    ::testing::Values(
        View{"fresh", {}, true, true, false, false, ""},
        View{"trowel_taken", {{"Trowel", "PickedUp"}}, false, true, false, false, ""},
        View{"open_word_while_still_nailed", {{"Lid", "Open"}}, true, true, false, false, ""},
        View{"unlocked_lid_still_on", {{"LidUnlocked", "Yes"}}, true, true, false, false, ""},
        View{"unlocked_and_open", {{"LidUnlocked", "Yes"}, {"Lid", "Open"}}, true, false, true, true, ""},
        View{"open_marble_taken", {{"LidUnlocked", "Yes"}, {"Lid", "Open"}, {"Marble", "PickedUp"}}, true, false, false, true, ""},
        View{"shut_again", {{"LidUnlocked", "Yes"}, {"Lid", "Closed"}}, true, true, false, false, ""},
        View{"diary_open", {{"Book", "open"}}, true, true, false, false, "doctor_book_page_00"},
        View{"diary_open_at_page_1", {{"Book", "open"}, {"BookCurrentPage", 1}}, true, true, false, false, "doctor_book_page_01"},
        View{"diary_shut_at_page_1", {{"Book", "closed"}, {"BookCurrentPage", 1}}, true, true, false, false, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Crate, TheTrowelIsTakenOnceWithTheInventorysOwnEffect) {
    enterWith({});
    tapOn("hit_trowel");
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    EXPECT_FALSE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Trowel"), "PickedUp");
    EXPECT_TRUE(holds("item_Trowel"));
    closeCloseUp();
    hushLine();
    tapOn("hit_trowel");
    EXPECT_EQ(line(), "");
    // One entry after two taps: the second neither adds a trowel nor gives a line.
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Crate, TheNailedLidRefusesAnythingButTheHammer) {
    enterWith({}, {"item_Trowel"});
    tapLid();
    // The first refusal is kept as the reference, so the test does not depend on its wording.
    const std::string nailed = line();
    EXPECT_NE(nailed, "");
    hushLine();
    arm("item_Trowel");
    tapLid();
    EXPECT_EQ(line(), nailed);
    EXPECT_FALSE(recordOf("MountainDigSupply"));
    EXPECT_EQ(armedItem(), "item_Trowel");
}

// The hammer's other two uses are the left and the right barrel. With one barrel open the lid is
// the second use and the hammer stays; with both open it is the third and the hammer goes.
struct Barrels {
    const char* what;
    Record barrels;
    bool hammerStays;
};
void PrintTo(const Barrels& c, std::ostream* os) { *os << c.what; }

class CrateHammer : public Crate, public ::testing::WithParamInterface<Barrels> {};

TEST_P(CrateHammer, PullsTheNailsAndLeavesTheBagOnlyAtItsLastUse) {
    const Barrels& c = GetParam();
    enterWith({}, {"item_Hammer"}, c.barrels);
    arm("item_Hammer");
    tapLid();
    EXPECT_NE(line(), "");
    EXPECT_TRUE(sounds("sfx", "RemoveNail3x"));
    EXPECT_TRUE(busy());
    // The unlocking is stored at the tap, while the lid is still on and the room busy; "Lid" is
    // written when the lid comes off.
    EXPECT_EQ(text("LidUnlocked"), "Yes");
    EXPECT_EQ(holds("item_Hammer"), c.hammerStays);
    if (c.hammerStays) { EXPECT_EQ(armedItem(), "item_Hammer"); }
    EXPECT_TRUE(shows("lid"));
    // The two waits bracket the three-second mark: at 2.9 s nothing has happened yet, at 3.1 s the
    // sounds, the lid, its word and the end of the busy time have all come.
    game->wait(2.9);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(shows("lid"));
    EXPECT_TRUE(shows("marble"));
    EXPECT_EQ(text("Lid"), "Open");
    EXPECT_TRUE(live("hit_marble"));
}

INSTANTIATE_TEST_SUITE_P(
    Uses, CrateHammer,
    ::testing::Values(Barrels{"no_barrel_open", {}, true}, Barrels{"left_open", {{"LeftUnlocked", "Yes"}}, true},
                      Barrels{"right_open", {{"RightUnlocked", "Yes"}}, true},
                      Barrels{"both_open", {{"LeftUnlocked", "Yes"}, {"RightUnlocked", "Yes"}}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Crate, TheUnlockedLidComesOffAndGoesBackOnWithAThumpAndTheMarbleIsTakenOnce) {
    enterWith(kUnlocked);
    tapLid();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Lid"), "Open");
    EXPECT_EQ(form("hit_lid"), "open");
    // While the lid is off the crates behind say nothing.
    hushLine();
    // Both points lie on the crates behind. The first is tapped again at the end, with the lid
    // back on, and must then give a line, which shows that the silence here comes from the open
    // lid.
    game->tap({300, 60});
    game->tap({500, 80});
    EXPECT_EQ(line(), "");
    game->tap(atOver("hit_marble", {}));
    EXPECT_EQ(text("Marble"), "PickedUp");
    EXPECT_TRUE(holds("item_Marble"));
    EXPECT_FALSE(shows("marble"));
    closeCloseUp();
    hushLine();
    game->tap(atOver("hit_marble", {}));
    EXPECT_NE(line(), "") << "the box is empty";
    // Gives the thump of the opening time to end, so that the one checked below belongs to the
    // closing.
    game->wait(1.3);
    tapLid();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Lid"), "Closed");
    EXPECT_TRUE(shows("lid"));
    EXPECT_FALSE(live("hit_marble"));
    hushLine();
    game->tap({300, 60});
    EXPECT_NE(line(), "") << "the crate behind answers again";
}

TEST_F(Crate, TheDiaryFadesInBusyTurnsItsPagesAndTheBackButtonShutsItWithThePageSound) {
    enterWith({});
    tapOn("hit_diary");
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Book"), "open");
    EXPECT_EQ(page(), "doctor_book_page_00");
    EXPECT_TRUE(busy());
    game->wait(0.55);
    EXPECT_FALSE(busy());
    tapOn("hit_openBookNext");
    EXPECT_EQ(page(), "doctor_book_page_01");
    ASSERT_TRUE(recordOf("MountainDigSupply"));
    // The comparison is strict: the page has to be stored as the number 1, not as text.
    EXPECT_TRUE(strictEquals(recordOf("MountainDigSupply")->at("BookCurrentPage"), vel::Value(1)));
    tapOn("hit_openBookBack");
    EXPECT_EQ(page(), "doctor_book_page_00");
    // Going back from the first page wraps round to the last: the pages run 00, 01, 00, 01, which
    // is why the diary reopens at page 01 below.
    tapOn("hit_openBookBack");
    game->wait(1.3);
    tapBack();
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    // The back button is spent on shutting the diary, so the room itself is not left.
    EXPECT_FALSE(sounds("sfx", "Powm"));
    EXPECT_EQ(text("Book"), "closed");
    EXPECT_TRUE(busy());
    game->wait(0.55);
    EXPECT_EQ(page(), "");
    EXPECT_EQ(sceneName(), "MountainDigSupply");
    tapOn("hit_diary");
    EXPECT_EQ(page(), "doctor_book_page_01") << "the page last shown in this visit";
}

TEST_F(Crate, WhileTheDiaryIsOpenOnlyItsPagesAnswer) {
    enterWith({{"Book", "open"}});
    hushLine();
    game->tap({300, 60});
    tapLid();
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(shows("trowel"));
    ASSERT_TRUE(recordOf("MountainDigSupply"));
    EXPECT_FALSE(recordOf("MountainDigSupply")->count("Trowel"));
}

TEST_F(Crate, ShuttingTheDiaryDropsWhatTheRoomStillHasPendingAndNothingElse) {
    enterWith({{"Book", "open"}});
    ASSERT_FALSE(busy());
    bool roomCall = false, rootCall = false;
    ASSERT_TRUE(room());
    // Two calls with the same delay, one on the room's juggler and one on the game's, differ only
    // in their owner. The wait of 1.5 s outlasts both, so a flag still false means that its call
    // was dropped.
    roomview::asScene(theRoom()).juggler().delayedCall(1, [&roomCall] { roomCall = true; });  // as the crows' request would be
    game->game().juggler().delayedCall(1, [&rootCall] { rootCall = true; });
    tapBack();
    game->wait(1.5);
    EXPECT_FALSE(roomCall) << "the room's own pending call is dropped";
    EXPECT_TRUE(rootCall) << "what others scheduled goes on";
    EXPECT_EQ(page(), "") << "the diary's own fade still ran";
    EXPECT_TRUE(sounds("ambient", "WindOne"));
}

TEST_F(Crate, WithoutTheDiaryTheCrowsComeHalfASecondAfterTheBuild) {
    enterWith({});
    // With no diary to shut, nothing purges the room's pending calls, so the crows' request gets
    // to run.
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "Crows"));
}

TEST_F(Crate, AMenuReturnDuringTheUnlockingLeavesTheCrateUnlockedWithTheLidOn) {
    enterWith({}, {"item_Hammer"});
    arm("item_Hammer");
    tapLid();
    // One second into the three of the unlocking. The opening still pending must go with the room:
    // four seconds later there is no success sound and no "Lid" word.
    game->wait(1);
    tapMenuButton();
    game->wait(4);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    // The room is named because the menu return has left it.
    EXPECT_EQ(text("LidUnlocked", "MountainDigSupply"), "Yes");
    EXPECT_EQ(text("Lid", "MountainDigSupply"), "");
    enter("MountainDigSupply");
    EXPECT_TRUE(shows("lid"));
    tapLid();
    EXPECT_FALSE(shows("lid")) << "unlocked: a tap takes the lid off";
}

TEST_F(Crate, TheCratesBehindHaveTheirLinesAndTheArrowLeadsToTheDig) {
    enterWith({});
    const auto lines = linesOf({"hit_boxOne", "hit_boxTwo"});
    EXPECT_NE(lines[0], lines[1]);
    expectBackArrowTo("MountainDig");
}

TEST_F(Crate, TheDiaryPagesArePaintedFromTheWallsTables) {
    // Compared with the shared table rather than with copied text, so rewording a page there does
    // not break the test.
    EXPECT_EQ(testing::planOf("MountainDigSupply").picture("doctor_book_page_00")->text, temple::diaryPages()[0]);
    EXPECT_EQ(testing::planOf("MountainDigSupply").picture("doctor_book_page_01")->text, temple::diaryPages()[1]);
}

}  // namespace
}  // namespace vellorin
