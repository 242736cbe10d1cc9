// The dig: the trowel frees the skull and the hand and leaves at its second use, whichever comes
// second; the finds are taken with anything armed; the sensor at the first tap; the wrong tools; the
// first visit's song and the ravine's two loops.
#include "CraftPlay.hpp"

namespace vellorin {
namespace {

using testing::Record;

class Dig : public testing::CraftPlay {};

// A saved dig and the pictures it must show; a picture left out of the shown list must be hidden.
struct DigCase {
    const char* name;
    Record dig;
    std::vector<const char*> shown;
};
void PrintTo(const DigCase& c, std::ostream* os) { *os << c.name; }

class DigRestores : public Dig, public ::testing::WithParamInterface<DigCase> {};

TEST_P(DigRestores, TheFindsAsTheRecordLeftThem) {
    const DigCase& c = GetParam();
    seedRecord("RavineDig", c.dig);
    enter("RavineDig");
    for (const char* key : {"skull_full", "skull_half", "hand_full", "hand_half", "tricorder"}) {
        const bool want = std::count_if(c.shown.begin(), c.shown.end(), [&](const char* k) { return std::string(k) == key; });
        EXPECT_EQ(shows(key), want) << key;
    }
}

// The skull and the hand each have three states: no entry shows the full picture, "Opened" the
// half one and "PickedUp" neither. The device has no half state, so it is either there or gone. In
// the last case the freed hand gives hand_half, while the unrecorded skull stays skull_full.
INSTANTIATE_TEST_SUITE_P(
    Records, DigRestores,
    ::testing::Values(DigCase{"untouched", {}, {"skull_full", "hand_full", "tricorder"}},
                      DigCase{"skull_freed", {{"Skull", "Opened"}}, {"skull_half", "hand_full", "tricorder"}},
                      DigCase{"all_taken", {{"Skull", "PickedUp"}, {"Hand", "PickedUp"}, {"Tricorder", "PickedUp"}}, {}},
                      DigCase{"hand_freed_device_taken", {{"Hand", "Opened"}, {"Tricorder", "PickedUp"}},
                              {"skull_full", "hand_half"}}),
    [](const auto& info) { return std::string(info.param.name); });

class DigTrowel : public Dig, public ::testing::WithParamInterface<bool> {};

// The parameter picks which find is dug first, and both orders must end alike. The first use keeps
// the trowel, because the other find is still buried; the second removes it. A further tap on the
// first find then takes it, and one more on its empty place only speaks.
TEST_P(DigTrowel, FreesBothFindsAndLeavesAtItsSecondUse) {
    const bool skullFirst = GetParam();
    const char* first = skullFirst ? "hit_skull" : "hit_hand";
    const char* second = skullFirst ? "hit_hand" : "hit_skull";
    seedItems({"item_Trowel"});
    enter("RavineDig");
    arm("item_Trowel");
    tapOn(first);
    EXPECT_TRUE(sounds("sfx", "ShovelTwo"));
    EXPECT_EQ(text(skullFirst ? "Skull" : "Hand"), "Opened");
    EXPECT_TRUE(shows(skullFirst ? "skull_half" : "hand_half"));
    EXPECT_EQ(armedItem(), "item_Trowel") << "needed once more";
    tapOn(second);
    EXPECT_EQ(text(skullFirst ? "Hand" : "Skull"), "Opened");
    EXPECT_FALSE(holds("item_Trowel"));
    tapOn(first);
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text(skullFirst ? "Skull" : "Hand"), "PickedUp");
    EXPECT_EQ(armedItem(), skullFirst ? "item_Alien" : "item_AlienHand");
    closeCloseUp();
    hushLine();
    tapOn(first);
    EXPECT_NE(line(), "") << "the line for a find that has gone";
}

INSTANTIATE_TEST_SUITE_P(Orders, DigTrowel, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "skull_first" : "hand_first"; });

// The trowel leaves once neither find needs it. The hand is already "PickedUp", so freeing the
// skull is the last use even though it is the first one made in this test.
TEST_F(Dig, ATakenFindCountsAsFreedForTheTrowel) {
    seedRecord("RavineDig", {{"Hand", "PickedUp"}, {"FirstTime", "Yes"}});
    seedItems({"item_Trowel"});
    enter("RavineDig");
    arm("item_Trowel");
    tapOn("hit_skull");
    EXPECT_FALSE(holds("item_Trowel"));
}

TEST_F(Dig, TheFirstTrowelUseWithNoRecordCreatesItAndKeepsTheTrowel) {
    seedItems({"item_Trowel"});
    // The room is seeded and play started by hand, not through enter, so that a song can be set
    // before the room settles. This keeps the first visit from writing FirstTime and leaves the
    // dig without a record until the trowel makes one.
    seed("CurrentRoomClass", vel::Value("RavineDig"));
    startPlay();
    music().currentSong = "SunShine";  // a song plays on entry: no first-visit mark
    settle();
    untilTheBlackIsGone();
    ASSERT_FALSE(recordOf("RavineDig"));
    arm("item_Trowel");
    tapOn("hit_skull");
    ASSERT_TRUE(recordOf("RavineDig"));
    EXPECT_EQ(recordOf("RavineDig")->size(), 1u);
    EXPECT_EQ(text("Skull"), "Opened");
    EXPECT_TRUE(holds("item_Trowel"));
}

TEST_F(Dig, AFreedFindIsTakenWithTheTrowelArmedToo) {
    seedRecord("RavineDig", {{"Skull", "Opened"}, {"FirstTime", "Yes"}});
    seedItems({"item_Trowel"});
    enter("RavineDig");
    arm("item_Trowel");
    tapOn("hit_skull");
    // Taking a freed find comes before using the armed tool. The trowel stays in the bag because
    // this tap freed nothing and the hand is still buried.
    EXPECT_EQ(text("Skull"), "PickedUp");
    EXPECT_TRUE(holds("item_Trowel"));
    EXPECT_TRUE(holds("item_Alien"));
}

TEST_F(Dig, TheShovelAndTheSculptingToolsOnlySpeak) {
    seedRecord("RavineDig", {{"FirstTime", "Yes"}});
    seedItems({"item_Shovel", "item_SculptTools"});
    enter("RavineDig");
    std::set<std::string> lines;
    for (const char* tool : {"item_Shovel", "item_SculptTools"})
        for (const char* find : {"hit_skull", "hit_hand"}) {
            arm(tool);
            tapOn(find);
            lines.insert(line());
            hushLine();
        }
    // Four taps give three different lines: the shovel has one for each find, while the sculpting
    // tools repeat theirs. The record keeps its one seeded entry, so no find was opened.
    EXPECT_EQ(lines.size(), 3u) << "two shovel lines, one for the sculpting tools";
    ASSERT_TRUE(recordOf("RavineDig"));
    EXPECT_EQ(recordOf("RavineDig")->size(), 1u);
    EXPECT_EQ(bag().entries().size(), 2u);
}

TEST_F(Dig, TheDeviceIsTakenAtTheFirstTapWhateverIsArmed) {
    seedRecord("RavineDig", {{"FirstTime", "Yes"}});
    seedItems({"item_Shovel"});
    enter("RavineDig");
    arm("item_Shovel");
    tapOn("hit_tricorder");
    EXPECT_TRUE(sounds("sfx", "ShovelOne"));
    EXPECT_EQ(text("Tricorder"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Tricorder");
    closeCloseUp();
    hushLine();
    tapOn("hit_tricorder");
    EXPECT_NE(line(), "");
    // The bag holds the shovel and the device; tapping the empty place again added nothing.
    EXPECT_EQ(bag().entries().size(), 2u);
}

TEST_F(Dig, TheFirstQuietVisitMarksItselfAndPlaysTheSongWithBothLoops) {
    enter("RavineDig");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_TRUE(sounds("music", "XFiles"));
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    EXPECT_TRUE(sounds("ambient", "Crows"));
    // Collecting the lines in a set drops repeats, so a size of three means that each of the three
    // spots has its own.
    const auto lines = linesOf({"hit_suit", "hit_post", "hit_dirt"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
    expectBackArrowTo("JungleRavine");
}

}  // namespace
}  // namespace vellorin
