// The tar pit: its close-up (the stick, the two planks in either order, the torch and the bucket in the
// tar, the far side), its bank (the ribbon, the pit drawn as its close-up left it, the crossing) and
// the painted wall (the helm's marks read aloud, the seen mark).
#include <set>

#include "JunglePlay.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"

namespace vellorin {
namespace {

using Rows = std::vector<std::pair<const char*, const char*>>;

// The pit's outlines overlap (the tar lies under nearly everything): points that the room's order
// decides. The near rock outside the near plank and the stick; the far rock above the tar; the stick's
// place below the rocks; the far plank below the far side.
constexpr vel::Point kNearRock{495, 205}, kFarRock{445, 98}, kStick{450, 300}, kFarPlank{440, 120};

// The three parameterised suites below derive from this fixture, so they share enterPit. A test
// that needs the pit without any record enters another way, because enterPit leaves at least one
// key in it.
class TarPit : public testing::JunglePlay {
protected:
    // Enters the close-up with its song already played, unless a test is about it.
    void enterPit(Rows kv = {}, std::initializer_list<std::string_view> items = {}) {
        // The key is added to the by-value copy, so a case's constant rows stay as they are. It
        // also means the pit's record exists in every test that enters here, even with no rows
        // given.
        kv.emplace_back("FirstTime", "Yes");
        seedRecord("JungleTarPitPit", kv);
        // Record and items go in before the room is entered, because the room draws itself from
        // them as it is built. An empty list leaves the bag alone.
        if (items.size()) seedItems(items);
        enter("JungleTarPitPit");
    }
    // The line shown, the bar then hushed for the next tap.
};

// --- the close-up

struct PitCase {
    // Doubles as the test's name suffix through the lambda at the instantiation, so it must be
    // unique in its suite and hold only letters, digits and underscores.
    const char* what;
    Rows record;
    bool stick, near, far;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
// otherwise it would dump the struct's bytes.
void PrintTo(const PitCase& c, std::ostream* os) { *os << c.what; }

class TarPitRestores : public TarPit, public ::testing::WithParamInterface<PitCase> {};

TEST_P(TarPitRestores, TheStickAndThePlanksAsLeft) {
    const PitCase& c = GetParam();
    enterPit(c.record);
    EXPECT_EQ(shows("stick"), c.stick);
    EXPECT_EQ(shows("front_plank"), c.near);
    EXPECT_EQ(shows("back_plank"), c.far);
    // A plank's hotspot is live exactly when its picture shows. Were it live earlier, it would
    // answer for a plank that is not there.
    EXPECT_EQ(live("hit_plankClose"), c.near);
    EXPECT_EQ(live("hit_plankFar"), c.far);
}

// Stick and planks are independent: both planks may lie while the stick is still in its place. The
// last case shows that the torch and bucket keys change no picture, so it expects the same view as
// nothing_yet.
INSTANTIATE_TEST_SUITE_P(
    Records, TarPitRestores,
    ::testing::Values(PitCase{"nothing_yet", {}, true, false, false},
                      PitCase{"stick_taken", {{"TorchStick", "PickedUp"}}, false, false, false},
                      PitCase{"near_plank", {{"PlankClose", "Attached"}}, true, true, false},
                      PitCase{"both_planks", {{"PlankClose", "Attached"}, {"PlankFar", "Attached"}}, true, true, true},
                      PitCase{"dipped_and_filled", {{"TarTorch", "Yes"}, {"BucketTar", "PickedUp"}}, true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Without planks the far side stays tappable but gives a line and keeps the player in the
// close-up.
TEST_F(TarPit, WithNoRecordTheFarSideIsOutOfReach) {
    enterPit();
    tapOn("hit_farside");
    EXPECT_NE(line(), "");
    EXPECT_EQ(sceneName(), "JungleTarPitPit");
}

// Taking the stick goes before laying a plank on the near rock. The armed plank is neither laid
// nor lost: it stays in the bag while the stick becomes the armed item, and the same tap must not
// draw front_plank.
TEST_F(TarPit, TheNearRockGivesTheStickWhateverIsArmed) {
    enterPit({}, {"item_PlankOne"});
    armQuietly("item_PlankOne");
    game->tap(kNearRock);
    EXPECT_FALSE(shows("stick"));
    EXPECT_EQ(text("TorchStick"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_TorchStick");
    EXPECT_TRUE(holds("item_PlankOne"));
    EXPECT_TRUE(sounds("sfx", "Gurgles"));
    EXPECT_FALSE(shows("front_plank"));
}

// PlankClose and PlankFar name places, not items. Here item_PlankTwo is laid first and so fills
// PlankClose. The far rock takes it while the stick is still there, since only the near rock gives
// the stick. SuccessLow must stay silent, because one plank does not complete the crossing.
TEST_F(TarPit, WithTheStickStillThereAPlankOnTheFarRockIsTheNearPlank) {
    enterPit({}, {"item_PlankTwo"});
    armQuietly("item_PlankTwo");
    game->tap(kFarRock);
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("PlankClose"), "Attached");
    EXPECT_EQ(text("PlankFar"), "");
    EXPECT_TRUE(shows("front_plank"));
    EXPECT_TRUE(shows("stick"));
    EXPECT_FALSE(holds("item_PlankTwo"));
    EXPECT_EQ(armedItem(), "");
    EXPECT_TRUE(live("hit_plankClose"));
    EXPECT_EQ(line(), "");
}

TEST_F(TarPit, TheSecondPlankOnTheNearRockOutsideTheFirstLaysTheFarOneAndOpensTheCrossing) {
    // The stick is recorded as taken because kNearRock would otherwise give the stick and leave
    // the plank in the bag.
    enterPit({{"PlankClose", "Attached"}, {"TorchStick", "PickedUp"}}, {"item_PlankOne"});
    armQuietly("item_PlankOne");
    game->tap(kNearRock);
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("PlankFar"), "Attached");
    EXPECT_TRUE(shows("back_plank"));
    // With both planks down they share one line, whichever is tapped. The far side then leaves for
    // Jungle instead of speaking.
    game->tap(kFarPlank);
    const std::string far = said();
    tapOn("hit_plankClose");
    EXPECT_EQ(said(), far);
    EXPECT_NE(far, "");
    expectWayOut(at("hit_farside"), "Jungle");
    EXPECT_FALSE(sounds("sfx", "Powm"));
}

TEST_F(TarPit, TheNearPlankOnlyReachesTheMiddleRock) {
    // With the near plank alone, the far side answers with a line of its own and the scene does
    // not change, so PlankClose by itself must not open the crossing.
    enterPit({{"PlankClose", "Attached"}});
    tapOn("hit_plankClose");
    const std::string near = said();
    EXPECT_NE(near, "");
    tapOn("hit_farside");
    EXPECT_NE(said(), near);
    EXPECT_EQ(sceneName(), "JungleTarPitPit");
}

struct RockCase {
    const char* what;
    const char* armed;  // "" for nothing
    bool refusal;
};
void PrintTo(const RockCase& c, std::ostream* os) { *os << c.what; }

class TarPitRocks : public TarPit, public ::testing::WithParamInterface<RockCase> {};

// Both rocks must give the same line within a case. The cases run as separate tests and cannot be
// compared with each other here, so the next test sets the two lines side by side.
TEST_P(TarPitRocks, AnythingButAPlankOnlyGivesALine) {
    const RockCase& c = GetParam();
    enterPit({{"TorchStick", "PickedUp"}}, {"item_Shell"});
    // An empty string starts with its terminating zero, so the test is false and nothing is armed.
    if (*c.armed) armQuietly(c.armed);
    game->tap(kFarRock);
    const std::string far = said();
    game->tap(kNearRock);
    EXPECT_EQ(said(), far);
    EXPECT_NE(far, "");
    EXPECT_EQ(text("PlankClose"), "");
    // The shell is seeded in both cases, so the one entry means it was neither used up nor joined
    // by anything else.
    EXPECT_EQ(bag().entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Items, TarPitRocks,
                         ::testing::Values(RockCase{"nothing", "", false}, RockCase{"a_shell", "item_Shell", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TarPit, TheRefusalAndTheLookLineOfTheRocksDiffer) {
    enterPit({{"TorchStick", "PickedUp"}}, {"item_Shell"});
    game->tap(kFarRock);
    const std::string look = said();
    armQuietly("item_Shell");
    game->tap(kFarRock);
    EXPECT_NE(said(), look);
}

TEST_F(TarPit, TheTorchIsTarredOnceTheStickIsGoneEvenThroughTheSticksPlace) {
    enterPit({{"TorchStick", "PickedUp"}}, {"item_Torch"});
    armQuietly("item_Torch");
    // Once taken, the stick must let taps through to the tar. If its outline still caught this
    // tap, the torch would stay as it was. The tarred torch replaces the plain one and comes up
    // armed.
    game->tap(kStick);
    EXPECT_TRUE(holds("item_TorchTar"));
    EXPECT_FALSE(holds("item_Torch"));
    EXPECT_EQ(armedItem(), "item_TorchTar");
    EXPECT_EQ(text("TarTorch"), "Yes");
}

TEST_F(TarPit, TheBucketIsFilledWithTar) {
    // The stick is still in place here, so filling the bucket does not depend on taking it first.
    // The record's value is PickedUp, unlike the torch's Yes.
    enterPit({}, {"item_Bucket"});
    armQuietly("item_Bucket");
    tapOn("hit_tar");
    EXPECT_TRUE(sounds("sfx", "WaterPour"));
    EXPECT_TRUE(sounds("sfx", "Gurgles"));
    EXPECT_TRUE(holds("item_BucketTar"));
    EXPECT_FALSE(holds("item_Bucket"));
    EXPECT_EQ(text("BucketTar"), "PickedUp");
}

// Three answers are told apart: nothing armed, a plank armed, and another item armed. None of them
// uses anything up, so both items are still in the bag at the end.
TEST_F(TarPit, APlankOverTheTarStaysArmedAndOtherThingsOnlyGetALine) {
    enterPit({}, {"item_PlankOne", "item_Shell"});
    tapOn("hit_tar");
    const std::string look = said();
    armQuietly("item_PlankOne");
    tapOn("hit_tar");
    const std::string balance = said();
    EXPECT_EQ(armedItem(), "item_PlankOne");
    armQuietly("item_Shell");
    tapOn("hit_tar");
    const std::string refusal = said();
    EXPECT_EQ(std::set<std::string>({look, balance, refusal}).size(), 3u);
    EXPECT_EQ(bag().entries().size(), 2u);
    // Asserted because the next line dereferences the record. enterPit's own key keeps it present,
    // and the count then shows that TarTorch was not written at all, not even as an empty value.
    ASSERT_TRUE(recordOf("JungleTarPitPit"));
    EXPECT_FALSE(recordOf("JungleTarPitPit")->count("TarTorch"));
}

TEST_F(TarPit, BonesMammothAndWallsHaveTheirLinesBeforeTheTarUnderThem) {
    enterPit();
    std::vector<std::string> lines = linesOf({"hit_mammoth", "hit_WallOne", "hit_WallTwo"});
    for (vel::Point bones : {vel::Point{60, 200}, vel::Point{680, 300}}) {  // both lie in the tar's outline
        game->tap(bones);
        lines.push_back(said());
    }
    game->tap({700, 450});
    lines.push_back(said());
    // Three named hotspots, two bones points and the last point make six taps. If any two got the
    // same answer, the set would hold five lines or fewer.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 6u);
}

TEST_F(TarPit, TheBackArrowReturnsToTheBank) {
    enterPit();
    expectBackArrowTo("JungleTarPit");
}

TEST_F(TarPit, AFirstVisitWhileASongPlaysWritesNothingTheNextSilentOneStartsTheSong) {
    // This goes through the wall and the bank, not through enterPit, which would write FirstTime
    // in advance and hide what is being tested.
    enter("JungleTarPitWall");
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    tapBack();
    game->wait(1.6);
    tapOn("hit_Pit");
    game->wait(2);
    EXPECT_EQ(sceneName(), "JungleTarPitPit");
    EXPECT_FALSE(recordOf("JungleTarPitPit"));

    // Play starts again straight in the pit. FirstTime is written by the time the background is
    // built, but the song follows later: still silent after 1.3 seconds, current after 1.3 + 0.5 =
    // 1.8.
    seed("CurrentRoomClass", "JungleTarPitPit");
    startPlay();
    untilBuilt("jungleTarPitPit_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(1.3);
    EXPECT_FALSE(sounds("music", "BeatUpOne"));
    game->wait(0.5);
    EXPECT_EQ(music().currentSong.value_or(""), "BeatUpOne");
    EXPECT_EQ(passesOf("BeatUpOne"), 3);
}

// --- the bank

struct BankCase {
    const char* what;
    // Two rooms' records meet here: pit belongs to the close-up and decides the stick, the planks
    // and the crossing, while bank holds only the ribbon.
    Rows pit, bank;
    bool ribbon, stick, near, far, crossing;
};
void PrintTo(const BankCase& c, std::ostream* os) { *os << c.what; }

class BankRestores : public TarPit, public ::testing::WithParamInterface<BankCase> {};

TEST_P(BankRestores, TheRibbonAndThePitAsLeft) {
    const BankCase& c = GetParam();
    seedRecord("JungleTarPitPit", c.pit);
    seedRecord("JungleTarPit", c.bank);
    enter("JungleTarPit");
    EXPECT_EQ(shows("ribbon"), c.ribbon);
    EXPECT_EQ(shows("pit_stick"), c.stick);
    EXPECT_EQ(shows("pit_plank_front"), c.near);
    EXPECT_EQ(shows("pit_plank_back"), c.far);
    // A closed crossing must both speak and stay. Checking the scene alone would let a dead
    // hotspot pass.
    if (c.crossing) {
        expectWayOut(at("hit_Jungle"), "Jungle");
    } else {
        tapOn("hit_Jungle");
        EXPECT_NE(line(), "");
        EXPECT_EQ(sceneName(), "JungleTarPit");
    }
}

// The crossing depends on the two planks alone: it is open in the third case although the stick is
// still there, and shut with one plank or none.
INSTANTIATE_TEST_SUITE_P(
    Records, BankRestores,
    ::testing::Values(
        BankCase{"nothing_yet", {}, {}, true, true, false, false, false},
        BankCase{"near_plank_only", {{"PlankClose", "Attached"}}, {}, true, true, true, false, false},
        BankCase{"both_planks_stick_still_there", {{"PlankClose", "Attached"}, {"PlankFar", "Attached"}}, {}, true, true,
                 true, true, true},
        BankCase{"stick_taken", {{"TorchStick", "PickedUp"}}, {}, true, false, false, false, false},
        BankCase{"ribbon_taken", {}, {{"Ribbon", "PickedUp"}}, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TarPit, TheRibbonIsTakenOnceAndItsPlaceThenPassesNothingOn) {
    enter("JungleTarPit");
    // Scans in steps of 4 from (50, 210) for a point inside both the ribbon's and the wall's
    // outlines, so that the second tap can show whether the wall answers once the ribbon is gone.
    const vel::Point both = [&] {
        // Where the ribbon hangs over the pit wall on the left.
        for (float y = 210; y < 300; y += 4)
            for (float x = 50; x < 140; x += 4) {
                const vel::Point p{x, y};
                bool ribbon = false, wall = false;
                for (const auto& h : liveOutlines()) {
                    if (h.name == "hit_Ribbon" && h.shape->containsGlobal(p)) ribbon = true;
                    if (h.name == "hit_WallOne" && h.shape->containsGlobal(p)) wall = true;
                }
                if (ribbon && wall && reachesRoom(p)) return p;
            }
        return vel::Point{};
    }();
    // A failed search returns the default point, whose x is 0. A found point has an x of at least
    // 50.
    ASSERT_GT(both.x, 0);
    game->tap(both);
    EXPECT_FALSE(shows("ribbon"));
    EXPECT_EQ(text("Ribbon"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Ribbon");
    // The close-up and its line are cleared first, so an empty line after the second tap is that
    // tap's own result. The wall lies under the same point and would speak if the ribbon's hotspot
    // let the tap through.
    closeCloseUp();
    hushLine();
    game->tap(both);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(TarPit, TheBankLeadsToThePitAndTheWallAndBackToTheEdge) {
    const std::pair<const char*, const char*> ways[] = {{"hit_Pit", "JungleTarPitPit"}, {"hit_Wall", "JungleTarPitWall"}};
    expectSilentWaysOut("JungleTarPit", ways);
    game->quit();
    enter("JungleTarPit");
    expectBackArrowTo("JungleEdge");
}

TEST_F(TarPit, TheBanksWallsHaveTwoLines) {
    enter("JungleTarPit");
    const auto lines = linesOf({"hit_WallOne", "hit_WallTwo"});
    EXPECT_NE(lines[0], lines[1]);
}

TEST_F(TarPit, TheCricketsOfTheEdgeFadeOutOnTheBank) {
    enter("JungleEdge");
    game->wait(0.3);
    ASSERT_TRUE(sounds("ambient", "Crickets_01"));
    tapOn("hit_Jungle");
    // The two beds overlap: the jungle already sounds 0.3 seconds after the tap, and the crickets
    // must be gone by 0.3 + 0.4 = 0.7.
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
    game->wait(0.4);
    EXPECT_FALSE(sounds("ambient", "Crickets_01"));
}

// --- the painted wall

TEST_F(TarPit, TheWallIsMarkedSeenOnItsFirstEntryOnly) {
    enter("JungleTarPitWall");
    ASSERT_TRUE(recordOf("JungleTarPitWall"));
    EXPECT_EQ(text("SeenIt"), "Yes");
    // One key means that the entry recorded nothing besides SeenIt.
    EXPECT_EQ(recordOf("JungleTarPitWall")->size(), 1u);
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
    game->wait(2);
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(TarPit, TheUpperMarksAreReadAloudAsTheHelmsTableSaysTheLinesNeverCycle) {
    enter("JungleTarPitWall");
    const auto first = linesOf({"hit_pos_01", "hit_pos_02", "hit_pos_03", "hit_pos_04", "hit_pos_05"});
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 5u);
    // The first character of the expected reading is dropped, so the search does not depend on how
    // the line begins it. The whole line is printed on a failure.
    EXPECT_NE(first[0].find(helmMarksRead(0).substr(1)), std::string::npos) << first[0];
    EXPECT_NE(first[1].find(helmMarksRead(1).substr(1)), std::string::npos) << first[1];
    // The second round must match the first mark for mark, which a hotspot cycling through several
    // lines would break.
    EXPECT_EQ(linesOf({"hit_pos_01", "hit_pos_02", "hit_pos_03", "hit_pos_04", "hit_pos_05"}), first);
    expectBackArrowTo("JungleTarPit");
}

// The wall paints each step of the helm's table, its marks in reverse of their reading order.
TEST(TarPitWallMarks, PaintTheHelmsTableFromRightToLeft) {
    for (int step = 0; step < 4; ++step) {
        const HelmStep& s = helmSequence()[step];
        const std::string painted = helmMarksPainted(step);
        // Positions in the string stand for left to right on the wall. For 2 turns to the left
        // with lever position 0, the 2 must come first, then the left arrow, then the lever's
        // mark.
        const auto turns = painted.find(std::to_string(s.turns));
        const auto arrow = painted.find(s.toTheLeft ? "\u2190" : "\u2192");
        // Position 0 and position 2 have their own marks, and any other value takes the third.
        const auto lever = painted.find(s.leverPosition == 0 ? "\u22A2" : s.leverPosition == 2 ? "\u22A3" : "\u22A5");
        ASSERT_NE(turns, std::string::npos);
        ASSERT_NE(arrow, std::string::npos);
        ASSERT_NE(lever, std::string::npos);
        EXPECT_LT(turns, arrow);  // read from the right: lever, way, turns
        EXPECT_LT(arrow, lever);
        const MediaPlan* wall = PlanRegistry::find("JungleTarPitWall");
        ASSERT_TRUE(wall);
        // The plan's first four hotspots must therefore stay in the order of the helm's steps,
        // since the step number is used as their index.
        EXPECT_EQ(wall->hotspots[static_cast<std::size_t>(step)].label, painted);
    }
}

}  // namespace
}  // namespace vellorin
