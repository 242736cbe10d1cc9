// The rock face: the carved symbol's lines, the sensor's reveal of the five-symbol message (busy,
// timed, stored at once, the sensor kept), the revealed lines on the same counter.
#include "CraftPlay.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {
namespace {

class RockFace : public testing::CraftPlay {
protected:
    float messageAlpha() { return pictureNamed("full_message").alpha; }
    float wavesAlpha() { return pictureNamed("radio_").alpha; }
};

TEST_F(RockFace, BeforeTheRevealTheSymbolsThreeLinesCycleAndNothingIsWritten) {
    // A wrong item is seeded and armed below, so the taps show that only the sensor starts the
    // reveal.
    seedItems({"item_Shell"});
    enter("RavineRockFace");
    EXPECT_EQ(messageAlpha(), 0);
    EXPECT_EQ(wavesAlpha(), 0);
    // The waves' clip already runs while its alpha is 0, so the picture is hidden by alpha alone
    // and not by a stopped clip.
    EXPECT_TRUE(dynamic_cast<vel::MovieClip*>(pictureOf("radio_"))->isPlaying());
    arm("item_Shell");
    std::vector<std::string> lines;
    // Four taps for a cycle of three: the first three lines must differ and the fourth must be the
    // first again.
    for (int i = 0; i < 4; ++i) {
        tapOn("hit_message");
        lines.push_back(line());
        hushLine();
    }
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.begin() + 3).size(), 3u);
    EXPECT_EQ(lines[3], lines[0]);
    tapOn("hit_rock");
    EXPECT_NE(line(), "");
    EXPECT_FALSE(recordOf("RavineRockFace"));
}

TEST_F(RockFace, TheSensorRevealsTheMessageOverFourSecondsAndStaysArmed) {
    seedItems({"item_Tricorder"});
    enter("RavineRockFace");
    arm("item_Tricorder");
    ASSERT_TRUE(sounds("ambient", "Crows"));
    tapOn("hit_message");
    EXPECT_TRUE(sounds("sfx", "CosmicRays"));
    EXPECT_EQ(text("MessageOpen"), "Yes");
    EXPECT_TRUE(busy());
    // The waits add up to 1, 1.6, 4.05 and 4.25 s after the tap. The room is still busy at 4.05
    // and free at 4.25, which brackets the end of the reveal.
    game->wait(1);
    EXPECT_GT(wavesAlpha(), 0.3f);
    EXPECT_EQ(messageAlpha(), 0);
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "Crows"));
    // The back button must do nothing while the room is busy, so the scene stays the same.
    tapBack();
    EXPECT_EQ(sceneName(), "RavineRockFace");
    game->wait(2.45);
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    EXPECT_TRUE(busy());
    game->wait(0.2);
    EXPECT_FALSE(busy());
    EXPECT_EQ(messageAlpha(), 1);
    EXPECT_EQ(wavesAlpha(), 0);
    EXPECT_TRUE(sounds("music", "XFiles"));
    EXPECT_EQ(armedItem(), "item_Tricorder");
    // One entry left in the bag and the item still armed show that the reveal doesn't use up the
    // sensor.
    EXPECT_EQ(bag().entries().size(), 1u);

    hushLine();
    tapOn("hit_message");  // the sensor again: only the next revealed line
    EXPECT_NE(line(), "");
    EXPECT_FALSE(busy());
}

// Two taps before the reveal move the counter to 2. The reveal's own tap must not move it, so the
// next tap says the third revealed line and the one after wraps to the first. A fresh entry starts
// at 0 and has to repeat that first line.
TEST_F(RockFace, TheCounterIsSharedAcrossTheReveal) {
    seedItems({"item_Tricorder"});
    enter("RavineRockFace");
    tapOn("hit_message");
    hushLine();
    tapOn("hit_message");
    hushLine();
    arm("item_Tricorder");
    tapOn("hit_message");
    game->wait(4.5);
    music().soundManager.stopSound("XFiles");
    hushLine();
    tapOn("hit_message");
    const std::string third = line();
    hushLine();
    tapOn("hit_message");
    const std::string first = line();
    enter("RavineRockFace");
    tapOn("hit_message");
    EXPECT_EQ(line(), first);
    EXPECT_NE(third, first);
}

TEST_F(RockFace, AGameQuitDuringTheRevealShowsTheMessageAtOnceHereAndFromAfar) {
    seedItems({"item_Tricorder"});
    enter("RavineRockFace");
    arm("item_Tricorder");
    tapOn("hit_message");
    game->wait(1);
    // The quit comes 1 s into the reveal. The record was made at the tap, so the next entry finds
    // the message open and plays nothing again.
    game->quit();
    enter("RavineRockFace");
    EXPECT_EQ(messageAlpha(), 1);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounds("ambient", "Crows"));
    enter("RavineSpaceShip");
    EXPECT_TRUE(shows("rockFace_message"));
}

TEST_F(RockFace, NoSongAtTheEndOfTheRevealWhileOnePlays) {
    seedItems({"item_Tricorder"});
    enter("RavineRockFace");
    arm("item_Tricorder");
    // The song has to be running before the reveal ends, because the end is where XFiles would
    // start.
    music().LoadSunShine(true, 1);
    game->wait(0.3);
    tapOn("hit_message");
    game->wait(4.5);
    EXPECT_FALSE(sounds("music", "XFiles"));
}

TEST_F(RockFace, TheMessagesArtShowsTheFiveSymbolsInTheirOrder) {
    enter("RavineRockFace");
    ASSERT_TRUE(room());
    const PlanPicture* message = plannedPicture("full_message");
    ASSERT_TRUE(message);
    // The sizes must match before the loop, which uses one index for both lists; mark i is
    // compared with glyph i, so the order counts too.
    ASSERT_EQ(message->marks.size(), craftDoorGlyphs().size());
    for (std::size_t i = 0; i < message->marks.size(); ++i)
        EXPECT_NE(message->marks[i].text.find(craftDoorGlyphs()[i].symbol), std::string::npos) << i;
    expectBackArrowTo("RavineSpaceShip");
}

}  // namespace
}  // namespace vellorin
