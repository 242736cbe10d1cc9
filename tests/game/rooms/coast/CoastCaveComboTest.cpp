// The flag lock in the sea cave's door: three rings of flags stepped on and back, the missing third
// ring and the pirate disc, the answer and the way back into the cave, whose door then opens.
#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Works the flag lock ring by ring and checks the frame shown against the number stored. The
// rings' flags and opening frames are read from caveLockRings, so most tests state the answer
// through that table and not as fixed numbers. The third ring counts only when the record's Third
// is Attached; until then its place is empty and its taps describe it. A step that brings all
// three rings to their opening frames solves the lock, stores Solved at once and returns to the
// cave about two seconds later. These names are indexed by ring, as is the table.
const char* const kUp[] = {"hit_Sec0_up", "hit_Sec1_up", "hit_Sec2_up"};
const char* const kDown[] = {"hit_Sec0_down", "hit_Sec1_down", "hit_Sec2_down"};

// The frame that opens ring `r`, and the frame `by` steps back from it.
int opens(int r) { return caveLockRings()[r].opens; }
// Adds n before the last remainder because % keeps the sign of a negative number. On a ring of 5
// that opens at 1, two steps back is 1 - 2 = -1, then -1 + 5 = 4.
int before(int r, int by) {
    const int n = static_cast<int>(caveLockRings()[r].flags.size());
    return ((opens(r) - by) % n + n) % n;
}
// The three opening frames in ring order, ready to compare with frames().
std::array<int, 3> answer() { return {opens(0), opens(1), opens(2)}; }

class FlagLock : public testing::RoomPlay {
protected:
    void seedLock(const Record& kv) { seedRecord("CoastCaveCombo", kv); }
    // Reaches the clip by its prefix in the table. The third clip can be read even while its place
    // is empty and it is not shown.
    vel::MovieClip& ring(int r) { return pictureAs<vel::MovieClip>(caveLockRings()[r].prefix); }
    int frame(int r) { return ring(r).currentFrame(); }
    std::array<int, 3> frames() { return {frame(0), frame(1), frame(2)}; }
    // Steps ring `r` until it shows `target`, the shorter way round.
    void turn(int r, int target) {
        const int n = ring(r).numFrames();
        // Counts the upward steps from the present frame. On a ring of 9, going from 8 to 2 gives
        // 3 up against 6 down, so it taps up three times; going from 1 to 8 gives 7 up against 2
        // down, so it taps down twice. A ring already at its target gets no tap at all, and so
        // nothing that could solve the lock.
        const int on = ((target - frame(r)) % n + n) % n;
        for (int i = 0; i < std::min(on, n - on); ++i) tapOn(on <= n - on ? kUp[r] : kDown[r]);
    }
    // Expects both the record and the key to exist, so it is for use after a step has stored the
    // ring.
    double stored(const char* key) { return recordNamed("CoastCaveCombo")->at(key).asNumber(); }
};

TEST_F(FlagLock, EachRingCarriesItsFlagsInFrameOrder) {
    seedLock({{"Third", "Attached"}});
    enter("CoastCaveCombo");
    vel::AssetManager& assets = *game->game().assets;
    // Lower limits for the three rings, which keep the loop below from passing on a table that has
    // lost flags.
    const std::size_t fewest[] = {9, 7, 5};
    for (int r = 0; r < 3; ++r) {
        const CaveLockRing& table = caveLockRings()[r];
        ASSERT_GE(table.flags.size(), fewest[r]);
        ASSERT_EQ(ring(r).numFrames(), static_cast<int>(table.flags.size()));
        // The opening frame is an index into the flags and must lie within them, or the lock could
        // never be solved.
        EXPECT_LT(table.opens, ring(r).numFrames());
        for (std::size_t i = 0; i < table.flags.size(); ++i) {
            const std::string key = clipFrameName(table.prefix, i);
            ASSERT_TRUE(room());
            const PlanPicture* art = plannedPicture(key);
            ASSERT_TRUE(art) << key;
            // Ties three things together for each frame: the table's flag, the label of the
            // planned picture and the texture the clip really shows. Reordering one of them alone
            // would make the answer point at the wrong flag.
            EXPECT_NE(art->label.find(table.flags[i]), std::string::npos) << key;
            ring(r).setCurrentFrame(static_cast<int>(i));
            EXPECT_EQ(ring(r).texture(), assets.getTexture(key)) << key;
        }
    }
}

// A saved lock, the frames its rings must stand at, and whether the third ring is drawn.
struct LockCase {
    const char* what;
    Record lock;  // empty: no record
    std::array<int, 3> frames;
    bool third;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.what; }

class FlagLockRestores : public FlagLock, public ::testing::WithParamInterface<LockCase> {};

TEST_P(FlagLockRestores, FromItsRecord) {
    const LockCase& c = GetParam();
    if (!c.lock.empty()) seedLock(c.lock);
    enter("CoastCaveCombo");
    EXPECT_EQ(frames(), c.frames);
    EXPECT_EQ(shows(caveLockRings()[2].prefix), c.third);
    // The rings are movie clips, but they must stand still and move by taps alone.
    EXPECT_FALSE(ring(0).isPlaying() || ring(1).isPlaying() || ring(2).isPlaying());
    EXPECT_FALSE(busy());
}

// Rings without a stored number start at 8, 6 and 4. The third differs when a record exists
// without Third: it then stands at 0, even in the case where Sec2 holds 3, since that number is
// ignored while the place is empty. Once Third is Attached, a missing Sec2 gives 4 again.
INSTANTIATE_TEST_SUITE_P(
    Records, FlagLockRestores,
    ::testing::Values(LockCase{"no_record", {}, {8, 6, 4}, false},
                      LockCase{"first_ring_turned", {{"Sec0", 2}}, {2, 6, 0}, false},
                      LockCase{"third_place_still_empty", {{"Sec0", 5}, {"Sec1", 1}, {"Sec2", 3}}, {5, 1, 0}, false},
                      LockCase{"third_ring_brought_by_the_cylinder", {{"Third", "Attached"}}, {8, 6, 4}, true},
                      LockCase{"all_turned", {{"Third", "Attached"}, {"Sec0", 0}, {"Sec1", 3}, {"Sec2", 1}}, {0, 3, 1},
                               true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FlagLock, RingsWrapRoundBothWaysAndEachStepIsStoredAtOnce) {
    // Starts each ring at an end of its range, so one step crosses the seam: 8 goes to 0 on the
    // first ring, 0 back to 6 on the second, 4 to 0 on the third.
    seedLock({{"Third", "Attached"}, {"Sec0", 8}, {"Sec1", 0}, {"Sec2", 4}});
    enter("CoastCaveCombo");
    tapOn("hit_Sec0_up");
    EXPECT_TRUE(sounds("sfx", "Click"));
    EXPECT_EQ(frame(0), 0);
    ASSERT_TRUE(recordOf("CoastCaveCombo"));
    EXPECT_TRUE(strictEquals(recordOf("CoastCaveCombo")->at("Sec0"), vel::Value(0)));
    tapOn("hit_Sec0_down");
    EXPECT_EQ(frame(0), 8);
    EXPECT_EQ(stored("Sec0"), 8);
    tapOn("hit_Sec1_down");
    EXPECT_EQ(frame(1), 6);
    EXPECT_EQ(stored("Sec1"), 6);
    tapOn("hit_Sec1_up");
    EXPECT_EQ(frame(1), 0);
    tapOn("hit_Sec2_up");
    EXPECT_EQ(frame(2), 0);
    EXPECT_EQ(stored("Sec2"), 0);
    tapOn("hit_Sec2_down");
    EXPECT_EQ(frame(2), 4);
    EXPECT_EQ(stored("Sec2"), 4);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("Solved"), "");
}

class FlagLockEmptyPlace : public FlagLock, public ::testing::WithParamInterface<const char*> {};

TEST_P(FlagLockEmptyPlace, AnythingButTheDiscOnlyDescribesThePlace) {
    seedItems({"item_Shell", "item_PirateTubeEmpty"});
    enter("CoastCaveCombo");
    // The empty string stands for an empty hand and arms nothing.
    if (*GetParam()) arm(GetParam());
    // Both halves of the empty place must answer alike, as either can later take the disc.
    for (const char* half : {"hit_Sec2_up", "hit_Sec2_down"}) {
        hushLine();
        tapOn(half);
        EXPECT_NE(line(), "") << half;
    }
    EXPECT_FALSE(shows("sec_2_pos_"));
    EXPECT_FALSE(recordOf("CoastCaveCombo"));
    EXPECT_EQ(bag().entries().size(), 2u);
    EXPECT_FALSE(sounds("sfx", "Click"));
}

// Cutting five characters drops "item_", so item_Shell is named Shell. The empty string needs a
// word of its own, because a test name may not be empty.
INSTANTIATE_TEST_SUITE_P(Items, FlagLockEmptyPlace, ::testing::Values("", "item_Shell", "item_PirateTubeEmpty"),
                         [](const auto& info) { return *info.param ? std::string(info.param).substr(5) : "nothing"; });

TEST_F(FlagLock, TheDiscFillsTheThirdPlaceAtItsFourthFlagWithoutSolving) {
    // The first two rings already stand right, so the third alone decides whether the lock is
    // solved.
    seedLock({{"Sec0", opens(0)}, {"Sec1", opens(1)}});
    seedItems({"item_PirateDisc"});
    enter("CoastCaveCombo");
    arm("item_PirateDisc");
    tapOn("hit_Sec2_down");
    EXPECT_TRUE(sounds("sfx", "GearsThree"));
    EXPECT_FALSE(holds("item_PirateDisc"));
    EXPECT_TRUE(shows("sec_2_pos_"));
    EXPECT_EQ(frame(2), 4);
    EXPECT_EQ(text("Third"), "Attached");
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    EXPECT_FALSE(busy());
    // Depends on the third ring opening at a frame other than 4: if they were equal, turn would
    // tap nothing and SuccessLow would not sound.
    turn(2, opens(2));  // now a ring like the others
    EXPECT_EQ(frame(2), opens(2));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
}

TEST_F(FlagLock, AWrongSettingGivesOnlyTheClick) {
    // Puts the third ring two steps short, so that its first tap leaves it one short and its
    // second brings it home, with the second ring moved off in between.
    seedLock({{"Third", "Attached"}, {"Sec0", opens(0)}, {"Sec1", opens(1)}, {"Sec2", before(2, 2)}});
    enter("CoastCaveCombo");
    tapOn("hit_Sec2_up");  // one short
    tapOn("hit_Sec1_up");  // the second ring off
    tapOn("hit_Sec2_up");  // at its flag, but the second ring is wrong
    EXPECT_EQ(frames(), (std::array<int, 3>{opens(0), (opens(1) + 1) % ring(1).numFrames(), opens(2)}));
    EXPECT_TRUE(sounds("sfx", "Click"));
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("Solved"), "");
    EXPECT_FALSE(busy());
    EXPECT_EQ(line(), "");
}

// From the two-ring cylinder as the slot left it: the disc in, the three flags set, and back in the
// cave the door opens.
TEST_F(FlagLock, ScenarioTheAnswerSolvesTheLockAndTheCaveDoorOpens) {
    // The door's record says the lock has been set in its slot, while the lock itself has no
    // record yet.
    seed("CoastCaveDoor", [] {
        auto m = std::make_shared<vel::ValueMap>();
        (*m)["ComboLock"] = vel::Value("Attached");
        return vel::Value(m);
    }());
    seedItems({"item_PirateDisc"});
    enter("CoastCaveCombo");
    arm("item_PirateDisc");
    tapOn("hit_Sec2_up");
    ASSERT_TRUE(shows("sec_2_pos_"));
    const auto& rings = caveLockRings();
    // The third ring is left for last, so silence after the first two shows that two right rings
    // are not enough.
    turn(0, rings[0].opens);
    turn(1, rings[1].opens);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    turn(2, rings[2].opens);
    EXPECT_EQ(frames(), answer());
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(busy());

    // Deaf while it waits, the back button too.
    tapBack();
    // The tap would move the ring if the room were listening; the frame staying put shows that it
    // is not.
    tapOn("hit_Sec0_up");
    EXPECT_EQ(sceneName(), "CoastCaveCombo");
    EXPECT_EQ(frame(0), opens(0));
    // The two waits bracket the delay: nothing at 1.8 seconds, and the gears and the cave at 2.05.
    // The gears heard earlier, when the disc went in, have to be over by the first check.
    game->wait(1.8);
    EXPECT_FALSE(sounds("sfx", "GearsThree"));
    game->wait(0.25);
    EXPECT_TRUE(sounds("sfx", "GearsThree"));
    EXPECT_EQ(sceneName(), "CoastCave");
    // The cave is already the current scene while the old picture is still fading over it.
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(busy());  // the cave's door opens by itself
    game->wait(2.1);
    EXPECT_FALSE(shows("door_door"));
    EXPECT_TRUE(live("hit_cave"));
}

TEST_F(FlagLock, AGameQuitBeforeTheWayBackKeepsTheLockSolved) {
    // One step short of the answer, so a single tap solves it.
    seedLock({{"Third", "Attached"}, {"Sec0", opens(0)}, {"Sec1", opens(1)}, {"Sec2", before(2, 1)}});
    enter("CoastCaveCombo");
    tapOn("hit_Sec2_up");
    ASSERT_EQ(text("Solved"), "Yes");
    // Quits inside the two-second wait. Solved was stored by the tap itself, so the cave opens its
    // door on the next entry although the lock never made its own way back.
    game->quit();
    enter("CoastCave");
    EXPECT_EQ(text("Door", "CoastCave"), "open");
}

TEST_F(FlagLock, ShownAgainOnceSolvedTheRingsStandAtTheAnswerAndSolveAgain) {
    seedLock({{"Third", "Attached"}, {"Sec0", opens(0)}, {"Sec1", opens(1)}, {"Sec2", opens(2)}, {"Solved", "Yes"}});
    enter("CoastCaveCombo");
    EXPECT_EQ(frames(), answer());
    // Standing at the answer does not solve the lock on entry; it takes a step that arrives there,
    // which the two taps on the second ring provide by going off and back.
    EXPECT_FALSE(busy());
    tapOn("hit_Sec1_up");
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    tapOn("hit_Sec1_down");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    game->wait(2.1);
    EXPECT_EQ(sceneName(), "CoastCave");
}

TEST_F(FlagLock, TheBackButtonReturnsToTheSlot) {
    enter("CoastCaveCombo");
    // Leaving by hand leads to the slot in the door, whereas solving the lock leads straight to
    // the cave.
    expectWayOut(*game->backButtonPoint(), "CoastCaveDoor");
    EXPECT_TRUE(sounds("sfx", "Powm"));
}

}  // namespace
}  // namespace vellorin
