// The mountain ledge: the two-dot ball taken once (its place then answers as the pedestal or the sky),
// the first-visit song, the shared counter of the pedestal and the tree tops, and the overlaps.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

class Ledge : public testing::RoomPlay {
protected:
    void enterWith(const Record& r) {
        reseed("MountainLedge", r);
        enter("MountainLedge");
    }
    // The ball's rectangle lies inside the sky and over the pedestal.
    vel::Point ball() { return atOver("hit_dragonBall", {"hit_sky", "hit_pedestal"}); }
};

TEST_F(Ledge, TheBallIsTakenOnceWithAnythingArmedAndThenItsPlaceAnswersAsWhatLiesBeneath) {
    seedItems({"item_Shell"});
    enterWith({{"FirstTime", "Yes"}});
    arm("item_Shell");
    game->tap(ball());
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    EXPECT_FALSE(shows("dragonball"));
    EXPECT_EQ(text("DragonBall"), "PickedUp");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_TRUE(holds("item_DragonBallTwo"));
    EXPECT_TRUE(holds("item_Shell"));
    closeCloseUp();
    hushLine();
    game->tap({400, 120});  // the ball's place in the sky
    const std::string sky = line();
    EXPECT_NE(sky, "");
    hushLine();
    game->tap({400, 200});  // the ball's place on the pedestal
    EXPECT_NE(line(), sky);
    EXPECT_EQ(bag().entries().size(), 2u);
    enterWith({{"DragonBall", "PickedUp"}});
    EXPECT_FALSE(shows("dragonball"));
}

TEST_F(Ledge, TakingTheBallWithNoRecordWritesOnlyTheBall) {
    seed("CurrentRoomClass", vel::Value("MountainLedge"));
    startPlay();
    music().LoadPianoOne(true, 1);  // a song is current: no first-visit key
    untilBuilt("mountainLedge_bg");
    untilTheBlackIsGone();
    game->tap(ball());
    const auto r = recordOf("MountainLedge");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 1u);
    EXPECT_EQ(text("DragonBall"), "PickedUp");
}

TEST_F(Ledge, TheFirstSilentVisitCreatesTheRecordWithTheSongKeyAndPlaysXFilesOnce) {
    reseed("MountainLedge", Record{});
    seed("CurrentRoomClass", vel::Value("MountainLedge"));
    startPlay();
    untilBuilt("mountainLedge_bg");
    const auto r = recordOf("MountainLedge");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 1u);
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(0.4);
    EXPECT_FALSE(sounds("music", "XFiles"));
    game->wait(0.6);
    EXPECT_EQ(music().currentSong.value_or(""), "XFiles");
    EXPECT_EQ(passesOf("XFiles"), 1);
    enterWith({{"FirstTime", "Yes"}});
    game->wait(1);
    EXPECT_FALSE(music().currentSong);
}

TEST_F(Ledge, ThePedestalAndTheTreeTopsShareACounterAndWinTheirOverlaps) {
    enterWith({{"FirstTime", "Yes"}});
    const vel::Point pedestal = atOver("hit_pedestal", {"hit_mountain", "hit_sky", "hit_ocean"});
    const vel::Point trees = atOver("hit_tree", {"hit_ocean"});
    std::vector<std::string> seen;
    for (vel::Point p : {pedestal, trees, pedestal}) {
        game->tap(p);
        seen.push_back(line());
        hushLine();
    }
    EXPECT_NE(seen[0], seen[2]);
    EXPECT_NE(seen[0], seen[1]);
    enterWith({{"FirstTime", "Yes"}});
    game->tap({240, 300});  // the pedestal over the mountain
    EXPECT_EQ(line(), seen[0]);
    hushLine();
    game->tap({700, 310});  // the tree tops over the ocean
    EXPECT_EQ(line(), seen[1]);
    hushLine();
    auto lines = linesOf({"hit_mountain", "hit_sky", "hit_ocean"});
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
}

TEST_F(Ledge, TheArrowLeadsBackToTheTempleMouthWhichNoLongerShowsATakenBall) {
    enterWith({{"FirstTime", "Yes"}});
    game->tap(ball());
    closeCloseUp();
    expectBackArrowTo("MountainTemple");
    game->wait(2);
    EXPECT_FALSE(shows("ledge_dragonball"));
}

}  // namespace
}  // namespace vellorin
