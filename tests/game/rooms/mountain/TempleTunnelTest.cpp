// The temple tunnel: the seated balls and the wall's door drawn from the other rooms' records, the
// first-visit song, the three walls' lines on one counter, and the ways that come before the walls.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

class Tunnel : public testing::RoomPlay {
protected:
    // All four records are set on every call, so nothing stays from an earlier entry in the same
    // test. The default own record already has FirstTime, which keeps these entries apart from the
    // first visits that the two song tests set up by hand.
    void enterWith(const Record& left, const Record& right, const Record& wall = {}, const Record& own = {{"FirstTime", "Yes"}}) {
        reseed("TempleTunnelLeft", left);
        reseed("TempleTunnelRight", right);
        reseed("TemplePascal", wall);
        reseed("TempleTunnel", own);
        enter("TempleTunnel");
    }
};

struct View {
    const char* what;
    Record left, right, wall;
    std::array<bool, 5> balls;  // one, two, three, five, seven
    bool door;
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class TunnelRestores : public Tunnel, public ::testing::WithParamInterface<View> {};

TEST_P(TunnelRestores, TheSeatedBallsAndTheDoorFromTheirRooms) {
    const View& c = GetParam();
    enterWith(c.left, c.right, c.wall);
    // The order has to match View::balls, since both are read by the same index: seven_right sets
    // only index 4, which is "seven".
    const char* keys[] = {"one", "two", "three", "five", "seven"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shows(keys[i]), c.balls[i]) << keys[i];
    EXPECT_EQ(shows("puzzle_door"), c.door);
}

// The door is drawn until the wall's record says exactly "Yes"; with "yes" it stays. The balls
// come from two records, one, two and three from the left room and five and seven from the right.
INSTANTIATE_TEST_SUITE_P(
    Records, TunnelRestores,
    ::testing::Values(View{"nothing_yet", {}, {}, {}, {false, false, false, false, false}, true},
                      View{"two_left", {{"BallTwo", "Attached"}}, {}, {}, {false, true, false, false, false}, true},
                      View{"seven_right", {}, {{"BallSeven", "Attached"}}, {}, {false, false, false, false, true}, true},
                      View{"all_five",
                           {{"BallOne", "Attached"}, {"BallTwo", "Attached"}, {"BallThree", "Attached"}},
                           {{"BallFive", "Attached"}, {"BallSeven", "Attached"}},
                           {},
                           {true, true, true, true, true},
                           true},
                      View{"wall_solved", {}, {}, {{"Solved", "Yes"}}, {false, false, false, false, false}, false},
                      View{"wall_word_in_another_case", {}, {}, {{"Solved", "yes"}}, {false, false, false, false, false}, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Tunnel, TheFirstVisitInSilenceMarksItselfAndStartsItsSongHalfASecondLater) {
    reseed("TempleTunnel", Record{});
    // The room is made the current one by hand and play started, so that the test can look at the
    // record as soon as the background is built, before the song is due.
    seed("CurrentRoomClass", vel::Value("TempleTunnel"));
    startPlay();
    untilBuilt("templeTunnel_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(1.5);
    EXPECT_EQ(music().currentSong.value_or(""), "SpeedDial");
    // One pass shows that the song was started once and not again during the wait.
    EXPECT_EQ(passesOf("SpeedDial"), 1);
}

TEST_F(Tunnel, OverAPlayingSongNothingIsWrittenAndALaterSilentEntryPlaysIt) {
    // The song is current before the room is built: it writes nothing and plays nothing.
    reseed("TempleTunnel", Record{});
    seed("CurrentRoomClass", vel::Value("TempleTunnel"));
    startPlay();
    // The piano has to be loaded between startPlay and untilBuilt. Once the room is built it has
    // already chosen between silence and a playing song, and a later song would test nothing.
    music().LoadPianoOne(true, 1);
    game->wait(0.6);
    // An ASSERT, because the checks below mean nothing unless the piano is really the current song
    // by now.
    ASSERT_EQ(music().currentSong.value_or(""), "PianoOne");
    untilBuilt("templeTunnel_bg");
    game->wait(1);
    EXPECT_FALSE(recordOf("TempleTunnel"));
    EXPECT_FALSE(sounds("music", "SpeedDial"));
    // Since the first entry wrote no FirstTime, the entry after quitting still counts as the first
    // visit and gets both the mark and the song.
    game->quit();
    enter("TempleTunnel");
    game->wait(1);
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_EQ(music().currentSong.value_or(""), "SpeedDial");
}

TEST_F(Tunnel, ThreeWallsShareOneCounterOfThreeLines) {
    enterWith({}, {}, {});
    game->tap(atOver("hit_wallOne", {"hit_wallTwo"}));
    const std::string a = line();
    hushLine();
    game->tap(atOver("hit_wallTwo", {}));
    const std::string b = line();
    hushLine();
    tapOn("hit_wallThree");
    const std::string c = line();
    hushLine();
    // Taps on walls one, two and three have used up the three steps, so the fourth tap is back at
    // step one. With a counter for each wall it would give wall one's second line instead.
    game->tap(atOver("hit_wallOne", {"hit_wallTwo"}));
    EXPECT_EQ(line(), a) << "back to the first line of wall one";
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // Where walls one and two overlap, wall one answers.
    hushLine();
    game->tap({200, 100});
    EXPECT_NE(line(), "");
    hushLine();
    // The counter stands past its first step after the four taps, so the overlap could only be
    // checked for some line. A new entry sets it back, and the same point must now give a, wall
    // one's first line.
    enterWith({}, {}, {});
    game->tap({200, 100});
    EXPECT_EQ(line(), a);
}

TEST_F(Tunnel, TheWaysComeBeforeTheWallsAndLeadSilently) {
    const std::pair<const char*, const char*> ways[] = {{"hit_TemplePascal", "TemplePascal"},
                                                        {"hit_TempleTunnelLeft", "TempleTunnelLeft"},
                                                        {"hit_TempleTunnelRight", "TempleTunnelRight"}};
    for (const auto& [hit, target] : ways) {
        SCOPED_TRACE(hit);
        // Each way out leaves the tunnel, so the room is entered anew before every one.
        enterWith({}, {}, {});
        expectWayOut(atOver(hit, {"hit_wallOne", "hit_wallTwo", "hit_wallThree"}), target);
        EXPECT_TRUE(sounding("sfx").empty());
    }
    enterWith({}, {}, {});
    // Fixed points, chosen inside both the way and a wall, prove the order; the loop above used
    // atOver to find its points.
    expectWayOut({150, 300}, "TempleTunnelLeft");  // also in wall one
    enterWith({}, {}, {});
    expectWayOut({650, 290}, "TempleTunnelRight");  // also in wall three
    // Solving the wall takes the door's picture away, but the place must still lead to the wall.
    enterWith({}, {}, {{"Solved", "Yes"}});
    expectWayOut(atOver("hit_TemplePascal", {"hit_wallTwo", "hit_wallThree"}), "TemplePascal");
}

TEST_F(Tunnel, TheArrowLeadsToTheTempleMouthAndTheWindBlows) {
    enterWith({}, {});
    EXPECT_TRUE(sounds("ambient", "WindOne"));
    expectBackArrowTo("MountainTemple");
}

}  // namespace
}  // namespace vellorin
