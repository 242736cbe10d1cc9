// The captain's desk: the floppy taken once, the computer switched on for good by the screen or the
// keyboard, the screen then leading to the log, the floppy refused at the keyboard, and the song.
#include "SubmarineFixture.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Plays the captain's desk from seeded records and checks pictures, sounds, spoken lines and saved
// keys after the taps. The room reads its state on entry, so a record has to be seeded before
// enter(). enterQuietly() adds FirstTime to it, which keeps the first-visit song out of tests
// about other things, and the song tests leave that key out on purpose. DeskSwitch runs one
// switching-on test for both hotspots that can do it.
class Desk : public testing::SubmarinePlay {
protected:
    void enterQuietly(Record kv = {}) {
        kv.emplace_back("FirstTime", "Yes");
        seedRecord("SubmarineCaptainsTable", kv);
        enter("SubmarineCaptainsTable");
    }
};

TEST_F(Desk, WithoutARecordTheFloppyLiesThereAndTheScreenIsDark) {
    seedRecord("SubmarineCaptainsTable", {{"FirstTime", "Yes"}});
    enter("SubmarineCaptainsTable");
    EXPECT_TRUE(shows("floppy"));
    EXPECT_FALSE(shows("screen"));
}

TEST_F(Desk, OnAgainTheScreenIsLitAtOnceAndLeadsToTheLog) {
    enterQuietly({{"ScreenOn", "yes"}, {"Floppy", "PickedUp"}});
    EXPECT_TRUE(shows("screen"));
    EXPECT_FALSE(shows("floppy"));
    // The boot sound belongs to the switching on; a screen restored from the record comes up
    // without it.
    EXPECT_FALSE(sounds("sfx", "BootUp"));
    expectWayOut(at("hit_screen"), "SubmarineCaptainsComputer");
}

class DeskSwitch : public Desk, public ::testing::WithParamInterface<const char*> {};

TEST_P(DeskSwitch, TheScreenOrTheKeyboardSwitchesTheComputerOnOnlyTheScreenLeadsOn) {
    enterQuietly();
    tapFirst(GetParam(), {});
    EXPECT_TRUE(sounds("sfx", "Click"));
    EXPECT_TRUE(sounds("sfx", "BootUp"));
    EXPECT_EQ(text("ScreenOn"), "yes");
    // The tap that switches the computer on must not leave the room as well; a second tap on the
    // screen does that.
    EXPECT_EQ(sceneName(), "SubmarineCaptainsTable");
    game->wait(1);
    ASSERT_TRUE(pictureOf("screen"));
    // One second in, the fade is about half done, hence the wide band round 0.5; after 2.1 seconds
    // in all it must have reached exactly 1.
    EXPECT_GT(pictureOf("screen")->alpha, 0.3f);
    EXPECT_LT(pictureOf("screen")->alpha, 0.7f);
    game->wait(1.1);
    EXPECT_FLOAT_EQ(pictureOf("screen")->alpha, 1);
    expectWayOut(at("hit_screen"), "SubmarineCaptainsComputer");
}

// Cutting four characters drops the "hit_" prefix, so the case for hit_screen is named "screen".
INSTANTIATE_TEST_SUITE_P(Ways, DeskSwitch, ::testing::Values("hit_screen", "hit_keboard"),
                         [](const auto& info) { return std::string(info.param).substr(4); });

TEST_F(Desk, TheFloppyIsTakenOnceAndItsPlaceThenAnswersNothing) {
    enterQuietly();
    tapOn("hit_floppy");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("floppy"));
    EXPECT_EQ(text("Floppy"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Floppy");
    // The close-up and its line are cleared before the next tap, so an empty line afterwards means
    // that the tap itself said nothing.
    closeCloseUp();
    hushLine();
    game->tap({390, 355});  // the floppy's place over the keyboard's edge
    EXPECT_EQ(line(), "");
    // The keyboard shares this spot, and a tap that fell through to it would have switched the
    // computer on.
    EXPECT_EQ(text("ScreenOn"), "");
}

TEST_F(Desk, TheArmedFloppyIsRefusedOnlyOnceTheComputerIsOn) {
    seedItems({"item_Floppy"});
    enterQuietly({{"Floppy", "PickedUp"}});
    arm("item_Floppy");
    tapFirst("hit_keboard", {});
    EXPECT_EQ(text("ScreenOn"), "yes") << "switched on, no refusal";
    EXPECT_EQ(line(), "");
    // Lets the screen finish its fade of about two seconds before the second tap on the keyboard.
    game->wait(2.1);
    tapFirst("hit_keboard", {});
    const std::string refused = line();
    EXPECT_NE(refused, "");
    hushLine();
    game->tap(*bag().nextTapFor("item_Floppy"));  // disarm
    game->wait(0.3);
    hushLine();
    ASSERT_EQ(armedItem(), "");
    // The same tap with nothing armed has to answer differently, which shows that the earlier line
    // was about the floppy.
    tapFirst("hit_keboard", {});
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), refused);
}

TEST_F(Desk, TheTankWinsOverItsBoxAndTheIntercomHasALook) {
    enterQuietly();
    // Both hotspots cover this point, so the line heard here is compared with the one each gives
    // on its own.
    game->tap({200, 272});  // tank and box
    const std::string tank = line();
    hushLine();
    const auto lines = linesOf({"hit_tank", "hit_box", "hit_intercom"});
    EXPECT_EQ(lines[0], tank);
    EXPECT_NE(lines[1], tank);
    EXPECT_NE(lines[2], lines[1]);
}

TEST_F(Desk, TheSongPlaysOnceOnAFirstVisitMadeInSilence) {
    enter("SubmarineCaptainsTable");
    game->wait(1);
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_EQ(music().currentSong.value_or(""), "PianoOne");
    EXPECT_EQ(passesOf("PianoOne"), 1);
}

TEST_F(Desk, AFirstVisitOverASongWritesNothing) {
    seed("CurrentRoomClass", vel::Value("SubmarineCaptainsTable"));
    startPlay();
    music().currentSong = "SubBop";  // playing before the room is built
    untilBuilt("submarineCaptainsTable_bg");
    game->wait(1);
    // No record at all also means no FirstTime, so the next visit still counts as the first.
    EXPECT_FALSE(recordOf("SubmarineCaptainsTable"));
}

TEST_F(Desk, AFirstSilentVisitOverARecordMadeBeforePlaysTheSongTwice) {
    // The record exists but lacks FirstTime, so this is still a first visit; it gives two passes
    // of the song where an empty start gives one.
    seedRecord("SubmarineCaptainsTable", {{"Floppy", "PickedUp"}});
    enter("SubmarineCaptainsTable");
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(0.6);
    EXPECT_EQ(passesOf("PianoOne"), 2);
}

TEST_F(Desk, TheGroansPlayOnEveryEntry) {
    enterQuietly();
    EXPECT_TRUE(sounds("ambient", "ShipGroansOne"));
}

TEST_F(Desk, TheBackButtonLeadsToTheCabin) {
    enterQuietly();
    expectBackArrowTo("SubmarineCaptains");
}

}  // namespace
}  // namespace vellorin
