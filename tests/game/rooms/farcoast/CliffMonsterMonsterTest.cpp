// The monster's lair: the ground and the eyes restored from the record, the three foods fed in any
// order over any visits with the hand's timed frames, the ball handed over after the third, potatoes
// that only lie there, the creature's music once, the hole's lines and cycles, a menu return in the
// middle of the last feeding (the ball is handed over on the next entry), and the purge that empties
// only the room's own scheduler.
#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Tests of the lair itself. Laying an item is kept apart from waiting for the feeding, so that a
// test can look at, or break off, the time in between.
class Lair : public testing::RoomPlay {
protected:
    // Items are seeded only when some are given, so an entry without them leaves the bag as it
    // was.
    void enterWith(const Record& r, std::initializer_list<std::string_view> items = {}) {
        reseed("CliffMonsterMonster", r);
        if (items.size()) seedItems(items);
        enter("CliffMonsterMonster");
    }
    // Returns straight after the tap, with the feeding just begun if the item is one the creature
    // eats.
    void lay(const char* item) {
        arm(item);
        tapOn("hit_foods");
    }
    // Lays a food and waits for its feeding to end (3.717 s); afterwards the room is idle again.
    void feed(const char* item) {
        lay(item);
        // A failed ASSERT returns from this helper alone: the wait is skipped, but the calling
        // test goes on.
        ASSERT_TRUE(busy()) << item;
        // The food lies for 2 s and the hand's clip runs 1.717 s, 3.717 s together. The rest is a
        // margin of about 0.08 s.
        game->wait(3.8);
    }
    // Gives a null pointer when the picture is not a movie clip, so callers assert on the result
    // before they use it.
    vel::MovieClip* clipOf(const char* firstFrame) { return dynamic_cast<vel::MovieClip*>(pictureOf(firstFrame)); }
    vel::MovieClip* eyes() { return clipOf("eyes_mc"); }
    // Names the lair's record outright, so it can also be read after the menu button has led out
    // of the room.
    std::string monster(const char* key) { return text(key, "CliffMonsterMonster"); }
};

// The ground has two pictures of its own, potatoes and ball, independent of each other. The eyes
// are a third, tied to Solved.
struct View {
    const char* what;
    Record record;
    bool potatoes, ball, eyes;
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class LairRestores : public Lair, public ::testing::WithParamInterface<View> {};

TEST_P(LairRestores, TheGroundAndTheEyesAsTheRecordLeftThem) {
    const View& c = GetParam();
    enterWith(c.record);
    EXPECT_EQ(shows("potatos"), c.potatoes);
    EXPECT_EQ(shows("dragonball"), c.ball);
    ASSERT_TRUE(eyes());
    EXPECT_EQ(shows("eyes_mc"), c.eyes);
    // Shown and playing go together here: a solved room keeps the clip but leaves it stopped.
    EXPECT_EQ(eyes()->isPlaying(), c.eyes);
    // For the three foods "Attached" means laid and eaten, so no entry may draw them again, and no
    // hand may be out when the room opens.
    for (const char* food : {"fish", "apple", "bananas"}) EXPECT_FALSE(shows(food)) << food;
    for (const char* hand : {"hand_fish_mc", "hand_apple_mc", "hand_bananas_mc", "hand_dragonball_mc"}) EXPECT_FALSE(shows(hand)) << hand;
    EXPECT_FALSE(busy());
}

// "Attached" has two meanings in these records. Potatoes and ball are still lying there, while
// fish, apple and bananas are gone. The last case has the potatoes on the ground after the ball
// was taken, showing that Solved does not clear them.
INSTANTIATE_TEST_SUITE_P(
    Records, LairRestores,
    ::testing::Values(View{"nothing_yet", {}, false, false, true},
                      View{"two_foods_eaten", {{"Fish", "Attached"}, {"Apple", "Attached"}}, false, false, true},
                      View{"potatoes_lying", {{"Potatoes", "Attached"}}, true, false, true},
                      View{"potatoes_taken_back", {{"Potatoes", "PickedUp"}}, false, false, true},
                      View{"ball_lying",
                           {{"Fish", "Attached"}, {"Apple", "Attached"}, {"Bananas", "Attached"}, {"DragonBall", "Attached"},
                            {"Solved", "Yes"}},
                           false, true, false},
                      View{"ball_taken",
                           {{"Fish", "Attached"}, {"Apple", "Attached"}, {"Bananas", "Attached"}, {"DragonBall", "PickedUp"},
                            {"Solved", "Yes"}},
                           false, false, false},
                      View{"ball_taken_potatoes_lying", {{"DragonBall", "PickedUp"}, {"Solved", "Yes"}, {"Potatoes", "Attached"}},
                           true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The thirteen frames add up to 10.133 s, as in the cave outside, but frame 3 lasts 5 s here and 2
// s there. The hand's 1.717 s is the second part of the 3.717 s that a feeding takes.
TEST_F(Lair, TheEyesBlinkOnALoopOfTenSecondsWithTheirOwnFrameTimes) {
    enterWith({});
    vel::MovieClip* e = eyes();
    ASSERT_TRUE(e);
    ASSERT_EQ(e->numFrames(), 13);
    EXPECT_DOUBLE_EQ(e->frameDuration(0), 1.0 / 3);
    EXPECT_DOUBLE_EQ(e->frameDuration(3), 5);
    double total = 0;
    for (int i = 0; i < e->numFrames(); ++i) total += e->frameDuration(i);
    EXPECT_NEAR(total, 10.133, 0.001);
    EXPECT_TRUE(e->loop);
    vel::MovieClip* hand = clipOf("hand_apple_mc");
    ASSERT_TRUE(hand);
    total = 0;
    for (int i = 0; i < hand->numFrames(); ++i) total += hand->frameDuration(i);
    EXPECT_NEAR(total, 1.717, 0.001);
}

// Counted from the laying: silence at 1.95 s, growl and hand by 2.05 s, the fish still there at
// 2.95 s and gone by 3.15 s, and the room idle again by 3.85 s. The checks stand close on either
// side of each event, so a change to the hand's frame times will show up here.
TEST_F(Lair, AFoodLiesTwoSecondsThenAHandTakesItAtItsSeventhFrameAndTheCreatureChews) {
    enterWith({}, {"item_Fish"});
    lay("item_Fish");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(busy());
    EXPECT_TRUE(shows("fish"));
    EXPECT_FALSE(holds("item_Fish"));
    // Saved as soon as the food is laid, not when it is eaten. The menu-return tests further down
    // depend on this.
    EXPECT_EQ(monster("Fish"), "Attached");
    tapBack();
    EXPECT_EQ(sceneName(), "CliffMonsterMonster") << "deaf while the creature feeds";
    game->wait(1.95);
    EXPECT_FALSE(sounds("sfx", "GrowlTwo"));
    game->wait(0.1);
    EXPECT_TRUE(sounds("sfx", "GrowlTwo"));
    EXPECT_TRUE(shows("hand_fish_mc"));
    game->wait(0.9);
    EXPECT_TRUE(shows("fish")) << "not yet taken";
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "ThakThree"));
    EXPECT_FALSE(shows("fish"));
    EXPECT_TRUE(busy());
    game->wait(0.7);
    EXPECT_TRUE(sounds("sfx", "Chewing"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(shows("hand_fish_mc"));
    // One food of three must not end the creature.
    EXPECT_NE(monster("Solved"), "Yes");
}

// Each inner list is one visit, and the visits together must lay exactly three foods, since the
// test expects the ball directly after the last.
struct Order {
    const char* what;
    std::vector<std::vector<const char*>> visits;  // the foods laid on each visit
};
void PrintTo(const Order& c, std::ostream* os) { *os << c.what; }

class LairFeedings : public Lair, public ::testing::WithParamInterface<Order> {};

// Checks that the room counts the eaten foods from its record, so that neither their order nor
// leaving in between matters.
TEST_P(LairFeedings, InAnyOrderOverAnyVisitsTheThirdFoodBringsTheBall) {
    const Order& c = GetParam();
    bool first = true;
    int eaten = 0;
    for (const auto& visit : c.visits) {
        // Only the first visit seeds record and bag. Later ones must find what the earlier ones
        // left, or the count would start again.
        if (first) enterWith({}, {"item_Fish", "item_Apple", "item_Bananas"});
        else enter("CliffMonsterMonster");
        first = false;
        for (const char* food : visit) {
            ++eaten;
            lay(food);
            game->wait(3.8);
            // After the first and second food the creature chews and the room is free. After the
            // third the handing over follows at once, which the checks behind the loop cover.
            if (eaten < 3) {
                EXPECT_TRUE(sounds("sfx", "Chewing")) << food;
                EXPECT_FALSE(busy());
                EXPECT_NE(monster("DragonBall"), "Attached");
            }
        }
    }
    // The third feeding has just ended: the ball and the end of the creature are saved together.
    EXPECT_EQ(monster("DragonBall"), "Attached");
    EXPECT_EQ(monster("Solved"), "Yes");
    EXPECT_FALSE(sounds("sfx", "Chewing"));
    // The record already says "Attached" while the picture is still missing and the room is deaf.
    // Leaving at this point therefore cannot lose the ball.
    EXPECT_TRUE(busy());
    EXPECT_FALSE(shows("dragonball"));
    // The same rhythm as a feeding: about 2 s of waiting, then a hand. Here the hand puts
    // something down, and the room is free within 3.8 s.
    game->wait(2.1);
    EXPECT_TRUE(shows("hand_dragonball_mc"));
    game->wait(0.7);
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(shows("dragonball"));
    game->wait(1.0);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(shows("hand_dragonball_mc"));
    ASSERT_TRUE(eyes());
    // The blink no longer loops, so the clip runs on to its last frame, number 12 counted from 0,
    // and stops there.
    EXPECT_FALSE(eyes()->loop);
    EXPECT_GE(eyes()->currentFrame(), 8);
    game->wait(4);
    EXPECT_EQ(eyes()->currentFrame(), 12) << "the eyes close once more and stay shut";
    closeCloseUp();
    // The ball is taken through the same hotspot on which the foods were laid.
    tapOn("hit_foods");
    EXPECT_TRUE(holds("item_DragonBallSeven"));
    EXPECT_EQ(monster("DragonBall"), "PickedUp");
    EXPECT_FALSE(shows("dragonball"));
}

// The three foods are split as one and two, one a visit, and three at once, each time in a
// different order.
INSTANTIATE_TEST_SUITE_P(Orders, LairFeedings,
                         ::testing::Values(Order{"fish_then_apple_and_bananas", {{"item_Fish"}, {"item_Apple", "item_Bananas"}}},
                                           Order{"one_food_a_visit",
                                                 {{"item_Bananas"}, {"item_Apple"}, {"item_Fish"}}},
                                           Order{"all_in_one_visit", {{"item_Apple", "item_Fish", "item_Bananas"}}}),
                         [](const auto& info) { return std::string(info.param.what); });

// Potatoes are laid like a food but start no feeding. While they lie there they come first: the
// tap with the fish armed takes them back, and the fish stays in the bag until the ground is
// clear.
TEST_F(Lair, PotatoesOnlyLieThereAndAGroundTapTakesThemBackWhateverIsArmed) {
    enterWith({}, {"item_Potatoes", "item_Fish"});
    lay("item_Potatoes");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("potatos"));
    EXPECT_EQ(monster("Potatoes"), "Attached");
    // More than twice the length of a feeding, so a hand that was going to come would have come by
    // now.
    game->wait(8);
    EXPECT_TRUE(shows("potatos")) << "never taken";
    arm("item_Fish");
    tapOn("hit_foods");
    EXPECT_EQ(monster("Potatoes"), "PickedUp");
    EXPECT_TRUE(holds("item_Potatoes"));
    EXPECT_EQ(armedItem(), "item_Potatoes");
    EXPECT_TRUE(holds("item_Fish"));
    EXPECT_NE(monster("Fish"), "Attached");
    closeCloseUp();
    feed("item_Fish");
    EXPECT_EQ(monster("Fish"), "Attached");
}

// An item that cannot be laid gets the same line as the bare hand, stays in the bag and leaves the
// room without a record.
TEST_F(Lair, TheBareGroundHasALineForAnyOtherItemOrNone) {
    enterWith({}, {"item_Shell"});
    hushLine();
    tapOn("hit_foods");
    const std::string bare = line();
    EXPECT_NE(bare, "");
    hushLine();
    arm("item_Shell");
    tapOn("hit_foods");
    EXPECT_EQ(line(), bare);
    EXPECT_TRUE(holds("item_Shell"));
    EXPECT_FALSE(recordOf("CliffMonsterMonster"));
}

// A feeding under another song leaves MonsterBeat unset, so the chance is kept for a later one.
// The flag is written when the feeding in silence ends, while the music itself follows within
// another 2.5 s.
TEST_F(Lair, TheCreaturesMusicStartsAfterTheFirstFoodEatenInSilenceAndOnlyOnce) {
    enterWith({}, {"item_Fish", "item_Apple"});
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    ASSERT_TRUE(music().currentSong);
    feed("item_Fish");
    EXPECT_NE(monster("MonsterBeat"), "Yes") << "a song was playing";
    // Clears the name of the current song. The next line stops what is sounding, so that neither
    // is left for the second feeding.
    music().Null_CurrentSong();
    music().soundManager.stopAllSounds();
    feed("item_Apple");
    EXPECT_EQ(monster("MonsterBeat"), "Yes");
    EXPECT_FALSE(sounds("music", "MonsterBeat"));
    game->wait(2.5);
    EXPECT_TRUE(sounds("music", "MonsterBeat"));
}

// Every item here has its own line, and none is used up by the hole. The growls are shared between
// several items, and the potatoes get none.
TEST_F(Lair, TheHoleAnswersEachItemWhileTheCreatureIsThere) {
    struct Ask {
        const char* item;
        const char* growl;  // nullptr: silent
    };
    const Ask asks[] = {{"item_Fish", "GrowlTwo"},       {"item_Bananas", "GrowlOne"}, {"item_Apple", "GrowlTwo"},
                        {"item_Potatoes", nullptr},      {"item_BlowTorchLit", "GrowlDeep"},
                        {"item_BlowTorch", "GrowlDeep"}, {"item_Poker", "GrowlDeep"},  {"item_Shell", "GrowlDeep"}};
    enterWith({}, {"item_Fish", "item_Bananas", "item_Apple", "item_Potatoes", "item_BlowTorchLit", "item_BlowTorch",
                   "item_Poker", "item_Shell"});
    std::vector<std::string> lines;
    for (const Ask& a : asks) {
        SCOPED_TRACE(a.item);
        arm(a.item);
        hushLine();
        // Lets a second pass before the tap, to keep the sounds of the previous round apart from
        // this one.
        game->wait(1);
        tapOn("hit_hole");
        if (a.growl) EXPECT_TRUE(sounds("sfx", a.growl));
        else EXPECT_TRUE(sounding("sfx").empty() || sounding("sfx") == std::vector<std::string>{"ClickTiny"});
        lines.push_back(line());
        EXPECT_NE(lines.back(), "");
        EXPECT_TRUE(holds(a.item));
    }
    // std::unique removes only neighbouring duplicates, so the lines are sorted first. If it
    // returns the end, no two were equal.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
}

TEST_F(Lair, TheEmptyHandCyclesFiveLinesAndOneCounterCarriesOnIntoTheSecondCycle) {
    enterWith({}, {"item_Fish", "item_Apple", "item_Bananas"});
    std::vector<std::string> first;
    // Six taps on a cycle of five: the sixth repeats the first line and leaves the counter at 1.
    // The tap before the foods moves it to 2, and the second cycle goes on from there.
    for (int i = 0; i < 6; ++i) {
        hushLine();
        tapOn("hit_hole");
        EXPECT_TRUE(sounds("sfx", "GrowlDeep"));
        first.push_back(line());
    }
    EXPECT_EQ(first[5], first[0]) << "five lines, then from the start";
    EXPECT_NE(first[1], first[0]);
    // The counter stands at 1 now; one more tap, then the three foods.
    hushLine();
    tapOn("hit_hole");
    for (const char* food : {"item_Fish", "item_Apple", "item_Bananas"}) {
        lay(food);
        game->wait(3.8);
    }
    // The loop has waited out the third feeding only. These 4 s cover the handing over that
    // follows it.
    game->wait(4);
    ASSERT_FALSE(busy());
    tapOn("hit_foods");  // the ball
    closeCloseUp();
    ASSERT_EQ(armedItem(), "item_DragonBallSeven");
    hushLine();
    tapOn("hit_hole");
    EXPECT_EQ(line(), "") << "armed items get no answer once the creature is gone";
    // Taking the ball has armed it, and with the creature gone the hole answers an empty hand
    // only.
    ASSERT_TRUE(game->tapItem("item_DragonBallSeven"));  // disarmed
    game->wait(0.3);
    ASSERT_EQ(armedItem(), "");
    hushLine();
    tapOn("hit_hole");
    const std::string third = line();
    EXPECT_FALSE(sounds("sfx", "GrowlDeep"));
    EXPECT_NE(third, "");
    for (const auto& l : first) EXPECT_NE(third, l) << "a line of the second cycle";
}

// The ball comes before whatever is in the hand: the shell is neither laid nor lost.
TEST_F(Lair, ABallLyingOnEntryIsTakenWithAnythingArmed) {
    enterWith({{"DragonBall", "Attached"}, {"Solved", "Yes"}}, {"item_Shell"});
    arm("item_Shell");
    tapOn("hit_foods");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(holds("item_DragonBallSeven"));
    EXPECT_TRUE(holds("item_Shell"));
    EXPECT_EQ(monster("DragonBall"), "PickedUp");
}

// At 2.5 s the hand is already out, but the feeding has not ended. The record then holds three
// eaten foods without Solved, and from that the next entry must make up the handing over.
// Otherwise the ball could no longer be had, as no food is left to lay.
TEST_F(Lair, AMenuReturnDuringTheLastFeedingHandsTheBallOverOnTheNextEntry) {
    enterWith({{"Fish", "Attached"}, {"Apple", "Attached"}}, {"item_Bananas"});
    lay("item_Bananas");
    game->wait(2.5);
    tapMenuButton();
    game->wait(5);
    EXPECT_EQ(monster("Bananas"), "Attached");
    EXPECT_NE(monster("Solved"), "Yes") << "the feeding never ended";
    enter("CliffMonsterMonster");
    // Saved on entry, before any hand appears. The picture follows within the next 4 s.
    EXPECT_EQ(monster("DragonBall"), "Attached");
    EXPECT_EQ(monster("Solved"), "Yes");
    game->wait(4);
    EXPECT_TRUE(shows("dragonball"));
    EXPECT_FALSE(busy());
    tapOn("hit_foods");
    EXPECT_TRUE(holds("item_DragonBallSeven"));
}

TEST_F(Lair, AMenuReturnDuringAFeedingRunsNothingOfTheRoomAfterwards) {
    enterWith({}, {"item_Fish"});
    lay("item_Fish");
    game->wait(2.5);
    tapMenuButton();
    // Counted from the laying this reaches 8.5 s, past the feeding's end at 3.7 s and the 2.5 s in
    // which the music would have started.
    game->wait(6);
    EXPECT_EQ(monster("Fish"), "Attached");
    // Asserted first because the next line dereferences the record.
    ASSERT_TRUE(recordOf("CliffMonsterMonster"));
    EXPECT_FALSE(recordOf("CliffMonsterMonster")->count("MonsterBeat"));
    EXPECT_FALSE(sounds("sfx", "Chewing"));
    EXPECT_FALSE(sounds("music", "MonsterBeat"));
}

// Feeding and handing over are finished by 8 s, and the call at 9 s on the game's own juggler is
// still waiting then. Had the purge reached that juggler, the call would be gone and fired would
// still be false at 9.5 s.
TEST_F(Lair, TheHandOversPurgeEmptiesOnlyTheRoomsOwnScheduler) {
    enterWith({{"Fish", "Attached"}, {"Apple", "Attached"}}, {"item_Bananas"});
    bool fired = false;
    game->game().juggler().delayedCall(9, [&fired] { fired = true; });
    lay("item_Bananas");
    game->wait(8);
    ASSERT_FALSE(busy());
    EXPECT_FALSE(fired);
    game->wait(1.5);
    EXPECT_TRUE(fired) << "the root's own delayed call outlived the purge";
    EXPECT_TRUE(sounds("ambient", "CaveDripsStream"));
    game->wait(1);
    ASSERT_TRUE(eyes());
    // The purge takes the room's clips off its scheduler as well, so the eyes must be added again
    // to reach their last frame.
    EXPECT_EQ(eyes()->currentFrame(), 12) << "the eyes went on the purged scheduler again";
}

TEST_F(Lair, TheBackArrowReturnsToTheMonstersCave) {
    enterWith({});
    expectBackArrowTo("CliffMonsterCave");
}

}  // namespace
}  // namespace vellorin
