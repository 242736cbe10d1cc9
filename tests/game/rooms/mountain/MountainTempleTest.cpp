// The temple mouth: the distant ball hidden once taken on the ledge, the ways into the tunnel and onto
// the ledge before the look hotspots, the two rocks' shared counter, and the beds it hands over.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

class Mouth : public testing::RoomPlay {
protected:
    void enterWith(const Record& ledge) {
        reseed("MountainLedge", ledge);
        enter("MountainTemple");
    }
};

TEST_F(Mouth, TheDistantBallShowsUntilTakenOnTheLedge) {
    const std::pair<Record, bool> cases[] = {{{}, true},
                                             {{{"DragonBall", "PickedUp"}}, false},
                                             {{{"FirstTime", "Yes"}}, true},
                                             {{{"DragonBall", "pickedup"}}, true}};
    for (const auto& [ledge, shown] : cases) {
        enterWith(ledge);
        EXPECT_EQ(shows("ledge_dragonball"), shown);
    }
    EXPECT_FALSE(recordOf("MountainTemple"));
}

TEST_F(Mouth, TheOpeningAndTheLedgeLeadOnBeforeAnyLookAndTheArrowBackToTheHouses) {
    enterWith({});
    expectWayOut(atOver("hit_TempleTunnel", {"hit_rockOne", "hit_rockTwo", "hit_ground"}), "TempleTunnel");
    EXPECT_TRUE(sounding("sfx").empty());
    enterWith({});
    expectWayOut({300, 250}, "TempleTunnel");  // the opening over both rocks
    enterWith({});
    expectWayOut(atOver("hit_Ledge", {"hit_sky", "hit_mountain"}), "MountainLedge");
    enterWith({});
    expectWayOut({560, 260}, "MountainLedge");  // the ledge over the sky and the far slope
    enterWith({});
    expectBackArrowTo("JungleHouses");
}

TEST_F(Mouth, TheRocksShareACounterAndTheOthersHaveOneLineEach) {
    enterWith({});
    const vel::Point one = atOver("hit_rockOne", {"hit_sky", "hit_rockTwo"});
    const vel::Point two = atOver("hit_rockTwo", {"hit_ground"});
    std::vector<std::string> seen;
    for (vel::Point p : {one, two, one}) {
        game->tap(p);
        seen.push_back(line());
        hushLine();
    }
    EXPECT_NE(seen[0], seen[2]) << "the first rock's first and third lines";
    EXPECT_NE(seen[1], seen[0]);
    game->tap({40, 245});  // both rocks: the first answers
    const std::string overlap = line();
    hushLine();
    enterWith({});
    game->tap(one);
    EXPECT_EQ(line(), seen[0]) << "the counter starts again";
    hushLine();
    game->tap(two);
    EXPECT_EQ(line(), seen[1]);
    EXPECT_NE(overlap, "");
    auto lines = linesOf({"hit_sky", "hit_ground", "hit_mountain"});
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
}

TEST_F(Mouth, TheHousesBedsFadeAndTheWindStartsOrPlaysOn) {
    enterWith({});
    ambient().LoadBirdsOne(true, 999);
    ambient().LoadCrows(true, 999);
    game->wait(1);
    ASSERT_TRUE(sounds("ambient", "WindOne"));
    ASSERT_TRUE(sounds("ambient", "Crows"));
    game->tap(atOver("hit_TempleTunnel", {"hit_rockOne", "hit_rockTwo", "hit_ground"}));
    game->wait(2);
    tapBack();
    game->wait(1.5);
    EXPECT_FALSE(sounds("ambient", "Crows"));
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    EXPECT_TRUE(sounds("ambient", "WindOne"));
}

}  // namespace
}  // namespace vellorin
