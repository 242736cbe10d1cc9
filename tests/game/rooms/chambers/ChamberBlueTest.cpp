// The blue wing: the shell set in the spiral, its six sections stepped through their colours under
// blue light to the microscope's order, the white formation growing once, the white crystal taken,
// and the delayed songs, none of which may start over another or after play is left.
#include <set>

#include "ChambersFixture.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Plays two rooms from seeded records, the spiral close-up ChamberBlueNautilus and the chamber
// ChamberBlue, and checks pictures, stored rows, sounds and timing. The spiral's record ties them
// together: the close-up writes the shell, the section indices and Solved there, and the chamber
// draws its small copy from it and grows the white formation by it. Seeds come before the room is
// entered, because it restores itself from them on entry. The timed tests make one tap or entry
// and then a chain of waits, so each wait counts on from the one before and changing one shifts
// those after it.
class BlueWing : public testing::ChamberPlay {
protected:
    // Tries the region keys of section `s` from index 0 upwards and returns the first that shows,
    // or an empty string when none does. With section 2 at index 5 the result is "pos2c5"; a
    // second region showing at a higher index would go unnoticed.
    std::string sectionShown(int s) {
        for (int i = 0; i < kSpiralIndices; ++i) {
            const std::string k = "pos" + std::to_string(s) + "c" + std::to_string(i);
            if (showsKey(k)) return k;
        }
        return "";
    }
    bool sectionsShown() { return showsKey("sections"); }
    // Needs a record that already holds this section's row, so step or seed the section first. A
    // section nobody has tapped has no row, even while it shows index 0 on screen.
    int storedIndex(int s) {
        const auto r = recordOf("ChamberBlueNautilus");
        return static_cast<int>(r->at("pos" + std::to_string(s)).asNumber());
    }
    // The taps follow one another without a wait, each adding to the index the last one left. With
    // `times` at 0 the section is not touched and nothing is stored for it.
    void step(int s, int times) {
        for (int i = 0; i < times; ++i) tapFirst("hit_pos" + std::to_string(s));
    }
    // The songs that sound now.
    std::vector<std::string> songs() { return sounding("music"); }
};

// A stored state with the pictures it must give. `indices` is compared only when `sections` is
// true, so the cases without sections leave it empty.
struct SpiralCase {
    const char* what;
    bool lit;
    Record spiral;
    bool shell, sections;
    std::array<int, 6> indices;
};
// GoogleTest finds this overload through the type's namespace and names the case in its failure
// messages, instead of dumping the bytes of the struct.
void PrintTo(const SpiralCase& c, std::ostream* os) { *os << c.what; }

class SpiralRestores : public BlueWing, public ::testing::WithParamInterface<SpiralCase> {};

TEST_P(SpiralRestores, FromItsRecordAtOnceAndInSilence) {
    const SpiralCase& c = GetParam();
    if (c.lit) seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", c.spiral);
    enter("ChamberBlueNautilus");
    EXPECT_EQ(showsKey(c.lit ? "shell_blue" : "shell_white"), c.shell);
    EXPECT_EQ(sectionsShown(), c.sections);
    if (c.sections) {
        for (int s = 0; s < 6; ++s) EXPECT_EQ(sectionShown(s), "pos" + std::to_string(s) + "c" + std::to_string(c.indices[s]));
    }
    // A restored spiral must not replay the waking that follows the setting of the shell, which
    // would keep the room busy and sound EnergyPulse.
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "EnergyPulse"));
}

// In "shell_lit_some_steps" the rows left out show index 0, and the stored 11 for pos3 must show
// index 6: it is held to the highest index, not wrapped round the seven, which would give 4.
// "shell_in_the_dark" stores a step for pos0 and still expects no sections, as they need the
// light.
INSTANTIATE_TEST_SUITE_P(
    Records, SpiralRestores,
    ::testing::Values(
        SpiralCase{"empty", true, {}, false, false, {}},
        SpiralCase{"shell_in_the_dark", false, {{"Shell", "Attached"}, {"pos0", 3}}, true, false, {}},
        SpiralCase{"shell_lit_no_steps", true, {{"Shell", "Attached"}}, true, true, {0, 0, 0, 0, 0, 0}},
        SpiralCase{"shell_lit_some_steps", true, {{"Shell", "Attached"}, {"pos1", 4}, {"pos5", 6}, {"pos3", 11}}, true, true,
                   {0, 4, 0, 6, 0, 6}},
        SpiralCase{"solved_lit", true,
                   {{"Shell", "Attached"}, {"pos0", 1}, {"pos1", 2}, {"pos2", 3}, {"pos3", 4}, {"pos4", 5}, {"pos5", 6},
                    {"Solved", "Yes"}},
                   true, true, {1, 2, 3, 4, 5, 6}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BlueWing, TheSectionsAreTheRegionsTheStartUpLoadKeeps) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", {{"Shell", "Attached"}, {"pos2", 5}});
    enter("ChamberBlueNautilus");
    // The cast gives null both for a missing picture and for one of another kind, so the ASSERT
    // below covers both before the texture is read.
    auto* img = dynamic_cast<vel::Image*>(pictureOf("pos2c5"));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->texture(), game->game().assets->getTexture("pos2c5"));
    EXPECT_TRUE(game->game().assets->getTextureAtlas("ChamberBlueNautilus_Sprite_01"));
    expectBackArrowTo("ChamberBlue");
    game->wait(2);
    EXPECT_TRUE(game->game().assets->getTextureAtlas("ChamberBlueNautilus_Sprite_01"));  // never released
    EXPECT_FALSE(game->game().assets->getTextureAtlas("ChamberBlueNautilus_Sprite_02"));
}

TEST_F(BlueWing, TheShellSetInBlueLightWakesTheSectionsWhileDeaf) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", {{"FirstTime", "Yes"}});
    seedItems({"item_Shell"});
    enter("ChamberBlueNautilus");
    arm("item_Shell");
    tapFirst("hit_shell");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    EXPECT_FALSE(holds("item_Shell"));
    EXPECT_TRUE(recorded("ChamberBlueNautilus", "Shell", "Attached"));
    EXPECT_TRUE(showsKey("shell_blue"));
    EXPECT_TRUE(busy());
    // Tapped while the room is busy, so it must be ignored; the scene check at the end of the test
    // proves that it was.
    tapBack();
    game->wait(1.3);
    EXPECT_TRUE(sounds("sfx", "EnergyPulse"));
    game->wait(0.3);
    EXPECT_TRUE(sounds("music", "SubBop"));
    game->wait(2.3);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounds("sfx", "Gurgles"));
    EXPECT_EQ(sectionShown(0), "pos0c0");
    EXPECT_EQ(sceneName(), "ChamberBlueNautilus");
}

TEST_F(BlueWing, TheShellSetInTheDarkStaysAndTheSectionsWaitForTheLight) {
    seedItems({"item_Shell"});
    enter("ChamberBlueNautilus");
    arm("item_Shell");
    tapFirst("hit_shell");
    EXPECT_NE(line(), "");
    EXPECT_TRUE(recorded("ChamberBlueNautilus", "Shell", "Attached"));
    EXPECT_FALSE(sectionsShown());
    EXPECT_FALSE(busy());
    hushLine();
    const std::string bound = lineOf("hit_shell");
    EXPECT_NE(bound, "");
    // Section taps without the light give each section's own line.
    std::set<std::string> lines;
    for (int s = 0; s < 6; ++s) lines.insert(lineOf("hit_pos" + std::to_string(s)));
    EXPECT_EQ(lines.size(), 6u);
    // The shell's row makes this record exist, so what is tested is the missing pos0: section taps
    // in the dark speak but store nothing.
    ASSERT_TRUE(recordOf("ChamberBlueNautilus"));
    EXPECT_EQ(recordOf("ChamberBlueNautilus")->count("pos0"), 0u);
    // The shell is not seeded for this second entry. It comes from what the first visit stored, so
    // the sections show that a shell set in the dark is enough once the light is there.
    seedLit(Colour::Blue);
    enter("ChamberBlueNautilus");
    EXPECT_TRUE(sectionsShown());
}

TEST_F(BlueWing, AnEmptyHollowDescribesItselfWhateverIsArmed) {
    seedItems({"item_Mirror"});
    enter("ChamberBlueNautilus");
    // Taken before anything is armed, as the line to compare with. The mirror must neither change
    // it nor be used up by the tap.
    const std::string none = lineOf("hit_shell");
    arm("item_Mirror");
    EXPECT_EQ(lineOf("hit_shell"), none);
    EXPECT_EQ(armedItem(), "item_Mirror");
    EXPECT_FALSE(recorded("ChamberBlueNautilus", "Shell", "Attached"));
}

TEST_F(BlueWing, ASectionStepsThroughItsSevenColoursAndEachStepIsStored) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", {{"Shell", "Attached"}});
    enter("ChamberBlueNautilus");
    tapFirst("hit_pos4");
    EXPECT_TRUE(sounds("sfx", "Bung"));
    EXPECT_EQ(sectionShown(4), "pos4c1");
    ASSERT_TRUE(recordOf("ChamberBlueNautilus"));
    // Compared as a Value, since storedIndex goes through asNumber and would not tell a number
    // from something converted to one.
    EXPECT_TRUE(strictEquals(recordOf("ChamberBlueNautilus")->at("pos4"), vel::Value(1)));
    // One tap has already brought the section to 1, so six more make seven steps and wrap it round
    // to 0, which is stored like any other index.
    step(4, 6);
    EXPECT_EQ(sectionShown(4), "pos4c0");
    EXPECT_EQ(storedIndex(4), 0);
    ASSERT_TRUE(recordOf("ChamberBlueNautilus"));
    EXPECT_EQ(recordOf("ChamberBlueNautilus")->count("pos3"), 0u);
}

// Section 5 is seeded in its place and the others are stepped from 4 down to 0, so the solving tap
// falls on section 0 rather than on the highest one. Solved is stored at that tap, about two
// seconds before the room leaves: at 1.9 s it is still on screen, at 2.1 s the chamber is.
TEST_F(BlueWing, TheMicroscopesOrderSolvesOnWhicheverSectionComesLast) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", {{"Shell", "Attached"}, {"pos5", spiralTarget()[5]}});
    enter("ChamberBlueNautilus");
    for (int s = 4; s >= 0; --s) step(s, spiralTarget()[s]);
    EXPECT_TRUE(sounds("sfx", "Ohm"));
    EXPECT_TRUE(sounds("ambient", "SpaceHum"));
    EXPECT_TRUE(sounds("ambient", "Darkness"));
    EXPECT_TRUE(recorded("ChamberBlueNautilus", "Solved", "Yes"));
    EXPECT_TRUE(busy());
    tapBack();
    // A step taken now would move the index off the target, so the unchanged row shows that the
    // sections are deaf too, not just the arrow.
    tapFirst("hit_pos0");
    EXPECT_EQ(storedIndex(0), spiralTarget()[0]);
    game->wait(1.9);
    EXPECT_EQ(sceneName(), "ChamberBlueNautilus");
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    EXPECT_EQ(sceneName(), "ChamberBlue");
}

TEST_F(BlueWing, OneSectionOffTheOrderDoesNotSolve) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", {{"Shell", "Attached"}});
    enter("ChamberBlueNautilus");
    // A section whose target is 6 is stopped at 5 and the rest get their exact count. Stopping
    // short, rather than going one too far, avoids the wrap to 0.
    for (int s = 0; s < 6; ++s) step(s, spiralTarget()[s] == 6 ? 5 : spiralTarget()[s]);
    EXPECT_FALSE(recorded("ChamberBlueNautilus", "Solved", "Yes"));
    EXPECT_FALSE(busy());
}

TEST_F(BlueWing, ASolvedSpiralIsBestLeftAlone) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus",
               {{"Shell", "Attached"}, {"pos0", 1}, {"pos1", 2}, {"pos2", 3}, {"pos3", 4}, {"pos4", 5}, {"pos5", 6}, {"Solved", "Yes"}});
    enter("ChamberBlueNautilus");
    // Dumped after the entry, so anything the entry itself stores is in both copies. Comparing the
    // whole store catches a stray write in any record, not just a changed pos2.
    const auto before = game->store().dump();
    EXPECT_NE(lineOf("hit_pos2"), "");
    EXPECT_EQ(sectionShown(2), "pos2c3");
    EXPECT_EQ(game->store().dump(), before);
}

TEST_F(BlueWing, TheSpiralsFirstVisitSongComesLitOrNotButNeverOverAnother) {
    walkInto("ChamberBlue", "chamberBlueNautilus_bg", "hit_nautilus");
    // The visit is stored on arrival, before the song sounds, so a visit whose song is dropped
    // still counts as the first.
    EXPECT_TRUE(recorded("ChamberBlueNautilus", "FirstTime", "Yes"));
    game->wait(1.6);
    EXPECT_TRUE(sounds("music", "SpeedDial"));
}

// The shell's song is tested again when it comes: a song that started in the meantime (such as the
// first-visit song of a room entered a moment before) keeps it away.
TEST_F(BlueWing, TheShellsSongStaysAwayWhenAnotherSongStartedMeanwhile) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", {{"FirstTime", "Yes"}});
    seedItems({"item_Shell"});
    enter("ChamberBlueNautilus");
    arm("item_Shell");
    // Without this the test could pass for the wrong reason: a song already playing at the tap
    // would keep the shell's song away by itself.
    ASSERT_FALSE(music().currentSong);
    tapFirst("hit_shell");
    ASSERT_TRUE(recorded("ChamberBlueNautilus", "Shell", "Attached"));
    game->wait(0.5);
    music().LoadSpeedDial(true, 2);
    // Half a second and this make 2 s from the tap, past the 1.6 s or so at which SubBop sounds
    // when nothing else plays.
    game->wait(1.5);
    EXPECT_EQ(songs(), std::vector<std::string>{"SpeedDial"});
    EXPECT_EQ(music().currentSong.value_or(""), "SpeedDial");
}

TEST_F(BlueWing, LeavingPlayByTheMenuDropsThePendingSong) {
    enter("ChamberBlue");
    tapFirst("hit_nautilus");
    untilBuilt("chamberBlueNautilus_bg");
    ASSERT_TRUE(recorded("ChamberBlueNautilus", "FirstTime", "Yes"));
    // The menu's stop of every song comes 0.75 s after its tap, before the song would; play ends later.
    game->wait(0.6);
    tapMenuButton();
    // Long enough for the song's moment to pass and for play to end, so a song that was merely
    // late would be caught below.
    game->wait(3);
    EXPECT_FALSE(game->game().screenGamePlayHandler);
    for (const auto& s : game->sounds()) EXPECT_NE(s["id"], "SpeedDial");
}

// `spiral` seeds the close-up's record and `own` the chamber's, because the shell and sections
// come from the first, the formation and crystal from the second.
struct BlueCase {
    const char* what;
    bool lit;
    Record spiral, own;
    bool shell, sections, formation, crystal;
};
void PrintTo(const BlueCase& c, std::ostream* os) { *os << c.what; }

class BlueChamberRestores : public BlueWing, public ::testing::WithParamInterface<BlueCase> {};

TEST_P(BlueChamberRestores, FromTheSpiralsRecordAndItsOwn) {
    const BlueCase& c = GetParam();
    if (c.lit) seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", c.spiral);
    seedRecord("ChamberBlue", c.own);
    enter("ChamberBlue");
    EXPECT_EQ(showsKey(c.lit ? "nautilus_shell_blue" : "nautilus_shell_white"), c.shell);
    // The cases that expect sections store pos1 as 4 and leave pos0 out, so these two keys test a
    // stored index and the default 0.
    EXPECT_EQ(showsKey("sp_pos1c4"), c.sections);
    EXPECT_EQ(showsKey("sp_pos0c0"), c.sections);
    EXPECT_EQ(showsKey(c.lit ? "white_blue" : "white_white"), c.formation);
    EXPECT_EQ(showsKey(c.lit ? "crystal_blue" : "crystal_white"), c.crystal);
    EXPECT_FALSE(busy());
}

// Only pos1 is stored beside Solved, and the formation still has to grow from this record: the
// chamber goes by the Solved mark, not by the indices.
const Record kSolvedSpiral = {{"Shell", "Attached"}, {"pos1", 4}, {"Solved", "Yes"}};

// Where Solved is seeded, White is seeded as Showing too. Solved alone would start the growth on
// entry and leave the room busy, which a restore must not be.
INSTANTIATE_TEST_SUITE_P(
    Records, BlueChamberRestores,
    ::testing::Values(BlueCase{"untouched", true, {}, {}, false, false, false, false},
                      BlueCase{"shell_lit", true, {{"Shell", "Attached"}, {"pos1", 4}}, {}, true, true, false, false},
                      BlueCase{"shell_dark", false, {{"Shell", "Attached"}, {"pos1", 4}}, {}, true, false, false, false},
                      BlueCase{"grown_dark", false, kSolvedSpiral, {{"White", "Showing"}}, true, false, true, true},
                      BlueCase{"crystal_taken", true, kSolvedSpiral, {{"White", "Showing"}, {"Crystal", "PickedUp"}}, true,
                               true, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Timed from the entry: PainPitch sounds by 1.6 s with the formation still hidden, the formation
// shows by 2.1 s, CrystalWave sounds by 4.6 s, and by 6.6 s the room takes taps again. White is
// stored at the start, so no later entry grows it a second time.
TEST_F(BlueWing, TheEntryAfterTheSolveGrowsTheFormationOnceAndStartsItsSongFirst) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", kSolvedSpiral);
    walkInto("Chamber", "chamberBlue_bg_lit", "hit_Blue");
    EXPECT_TRUE(recorded("ChamberBlue", "White", "Showing"));
    EXPECT_TRUE(recorded("ChamberBlue", "FirstTime", "Yes"));
    EXPECT_TRUE(busy());
    tapBack();
    game->wait(1.6);
    EXPECT_TRUE(sounds("music", "PainPitch"));
    EXPECT_FALSE(showsKey("white_blue"));
    game->wait(0.5);
    EXPECT_TRUE(sounds("sfx", "Ohm"));
    EXPECT_TRUE(sounds("sfx", "EnergyPulse"));
    EXPECT_TRUE(showsKey("white_blue"));
    game->wait(2.5);
    EXPECT_TRUE(sounds("sfx", "CrystalWave"));
    game->wait(2.0);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(sceneName(), "ChamberBlue");
    // Unlike freshGame, quitting keeps the stored data, so the next entry must find the formation
    // grown.
    game->quit();
    enter("ChamberBlue");
    EXPECT_TRUE(showsKey("white_blue"));
    EXPECT_TRUE(showsKey("crystal_blue"));
}

// The light is left out on purpose: a dark entry counts as no first visit, so PainPitch does not
// come and the flute has the room to itself.
TEST_F(BlueWing, TheWhiteCrystalIsTakenOnceWithTheFluteWhenNoSongPlays) {
    seedRecord("ChamberBlueNautilus", kSolvedSpiral);
    seedRecord("ChamberBlue", {{"White", "Showing"}});
    enter("ChamberBlue");
    tapFirst("hit_crystal");
    EXPECT_TRUE(sounds("sfx", "CrystalPing"));
    EXPECT_TRUE(holds("item_CrystalWhite"));
    EXPECT_EQ(armedItem(), "item_CrystalWhite");
    EXPECT_FALSE(showsKey("crystal_white"));
    EXPECT_TRUE(showsKey("white_white"));
    game->wait(1.6);
    EXPECT_TRUE(sounds("music", "MountainFluteOne"));
    closeCloseUp();
    hushLine();
    tapFirst("hit_crystal");
    EXPECT_NE(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

// Taken while the first-visit song is on its way: the flute, tested when it comes, stays away.
TEST_F(BlueWing, TheCrystalsSongDoesNotFollowTheFirstVisitSong) {
    seedLit(Colour::Blue);
    seedRecord("ChamberBlueNautilus", kSolvedSpiral);
    seedRecord("ChamberBlue", {{"White", "Showing"}});
    play("ChamberBlue");
    untilTheBlackIsGone();  // the first moment a tap reaches the room, before the song has come
    ASSERT_TRUE(recorded("ChamberBlue", "FirstTime", "Yes"));
    ASSERT_FALSE(music().currentSong);
    tapFirst("hit_crystal");
    ASSERT_TRUE(holds("item_CrystalWhite"));
    // Outlasts both delays. PainPitch was already on its way before the tap, so it starts first
    // and the flute finds it playing.
    game->wait(2.5);
    EXPECT_EQ(songs(), std::vector<std::string>{"PainPitch"});
}

TEST_F(BlueWing, BeforeTheFormationTheWallAnswersAndTheWallsCycleThreeLines) {
    enter("ChamberBlue");
    EXPECT_NE(lineOf("hit_crystal"), "");
    // The three calls run in the order written, so a, b and c are consecutive taps; the fourth tap
    // must come round to a.
    const std::string a = lineOf("hit_room"), b = lineOf("hit_room"), c = lineOf("hit_room");
    EXPECT_EQ(std::set<std::string>({a, b, c}).size(), 3u);
    EXPECT_EQ(lineOf("hit_room"), a);
    game->wait(2);
    EXPECT_FALSE(recordOf("ChamberBlue"));  // no first visit in the dark
}

TEST_F(BlueWing, TheWaysOut) {
    enter("ChamberBlue");
    expectWayOut(first("hit_nautilus"), "ChamberBlueNautilus");
    EXPECT_FALSE(sounds("sfx", "Powm"));
    enter("ChamberBlue");
    expectBackArrowTo("Chamber");
}

}  // namespace
}  // namespace vellorin
