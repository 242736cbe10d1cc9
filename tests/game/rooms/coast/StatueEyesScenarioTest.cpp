// A player holding both red stones solves the statue's eyes: the stones go in, the eyes return to
// the statue, whose mouth opens by itself with the disc and its song; the disc is taken, and the
// beach corner shows the statue as it was left.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

class StatueEyesScenario : public testing::RoomPlay {};

TEST_F(StatueEyesScenario, BothRedStonesOpenTheStatuesMouthAndGiveTheDisc) {
    seedItems({"item_RedStoneOne", "item_RedStoneTwo"});
    seedRecord("CoastMoai", {{"Logs", "PickedUp"}});
    enter("CoastMoaiEyes");

    arm("item_RedStoneTwo");
    tapOn("hit_rightEye");
    EXPECT_TRUE(shows("right_eye"));
    EXPECT_FALSE(busy());
    arm("item_RedStoneOne");
    tapOn("hit_leftEye");
    EXPECT_TRUE(shows("left_eye"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(bag().entries().empty());

    // Two seconds later the eyes give way to the statue, which opens its mouth two seconds after that.
    game->wait(2.05);
    ASSERT_EQ(sceneName(), "CoastMoai");
    untilBuilt("coastMoai_bg");
    EXPECT_TRUE(shows("Moai_leftEye"));
    EXPECT_TRUE(shows("Moai_rightEye"));
    EXPECT_FALSE(shows("mouth"));
    EXPECT_EQ(text("MusicQue"), "Yes");  // the statue's record was there: the song is on its way
    game->wait(1.7);
    EXPECT_TRUE(sounds("music", "BeatDownOne"));
    game->wait(0.4);
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    EXPECT_TRUE(shows("mouth"));
    EXPECT_TRUE(shows("wood_circle"));

    tapOn("hit_mouth");
    EXPECT_EQ(armedItem(), "item_WoodCircle");
    EXPECT_FALSE(shows("wood_circle"));
    closeCloseUp();
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastCorner");
    EXPECT_TRUE(shows("moai_eye_eye_left"));
    EXPECT_TRUE(shows("moai_eye_eye_right"));
    EXPECT_FALSE(shows("moai_mouth"));
    EXPECT_FALSE(shows("moai_disc"));
    EXPECT_EQ(text("Solved", "CoastMoaiEyes"), "Yes");
    EXPECT_EQ(text("WoodCircle", "CoastMoai"), "PickedUp");
}

}  // namespace
}  // namespace vellorin
