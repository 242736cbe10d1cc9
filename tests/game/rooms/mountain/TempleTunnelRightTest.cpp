// The right side tunnel: the two niches for the five- and seven-dot balls, their dark pictures kept
// under the red ones on entry, the shared lines of both tunnels, and the walls' cycle of look lines.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

class RightTunnel : public testing::RoomPlay {
protected:
    // The record goes in before the room is entered, because the tests read the pictures straight
    // after entry. Without items seedItems is not called at all.
    void enterWith(const Record& r, std::initializer_list<std::string_view> items = {}) {
        reseed("TempleTunnelRight", r);
        if (items.size()) seedItems(items);
        enter("TempleTunnelRight");
    }
    // A picture that is not there gives -1, which is neither the 0 nor the 1 the tests expect, so
    // a wrong key fails instead of passing for a hidden picture.
    float alphaOf(const char* key) { return pictureOf(key) ? pictureOf(key)->alpha : -1; }
    // A niche lies inside the walls, which are tested after it.
    void tapNiche(const std::string& hit) { game->tap(atOver(hit, {"hit_stone"})); }
    // Hushing first makes sure that the line returned comes from this tap and is not left over
    // from the one before. Names starting with hit_ball go through tapNiche, as they lie over the
    // stone; the others are tapped plainly.
    std::string lineAt(const char* hit) {
        hushLine();
        if (std::string(hit).starts_with("hit_ball")) tapNiche(hit);
        else tapOn(hit);
        return line();
    }
};

struct View {
    const char* what;
    Record record;
    bool seven, five;
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class RightTunnelRestores : public RightTunnel, public ::testing::WithParamInterface<View> {};

TEST_P(RightTunnelRestores, ASeatedBallShowsDarkAndRedTheRedOnTop) {
    const View& c = GetParam();
    enterWith(c.record);
    // Dark and red share one expectation here: a ball restored from the record has both at full
    // alpha, so only the drawing order hides the dark one. The index check below holds that order
    // for the seven-dot pair.
    for (const char* k : {"seven_black", "seven_red"}) EXPECT_FLOAT_EQ(alphaOf(k), c.seven ? 1.0f : 0.0f) << k;
    for (const char* k : {"five_black", "five_red"}) EXPECT_FLOAT_EQ(alphaOf(k), c.five ? 1.0f : 0.0f) << k;
    ASSERT_TRUE(room());
    EXPECT_GT(roomView()->childIndex(pictureOf("seven_red")), roomView()->childIndex(pictureOf("seven_black")));
}

INSTANTIATE_TEST_SUITE_P(Records, RightTunnelRestores,
                         ::testing::Values(View{"nothing_yet", {}, false, false},
                                           View{"seven", {{"BallSeven", "Attached"}}, true, false},
                                           View{"five", {{"BallFive", "Attached"}}, false, true},
                                           View{"both", {{"BallFive", "Attached"}, {"BallSeven", "Attached"}}, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RightTunnel, EachBallSeatsInItsOwnNicheAndItsDarkPictureGoesWhenTheGlowEnds) {
    enterWith({}, {"item_DragonBallFive", "item_DragonBallSeven"});
    arm("item_DragonBallFive");
    hushLine();
    tapNiche("hit_ballSeven");
    EXPECT_NE(line(), "") << "the wrong niche";
    EXPECT_FALSE(recordOf("TempleTunnelRight"));
    // The ball is not armed again, so this tap also needs the refusal above to have left it armed.
    tapNiche("hit_ballFive");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("BallFive"), "Attached");
    EXPECT_FLOAT_EQ(alphaOf("five_black"), 1.0f);
    game->wait(4.9);
    EXPECT_FALSE(busy());
    EXPECT_FLOAT_EQ(alphaOf("five_red"), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf("five_black"), 0.0f) << "within the visit of the seating";
    arm("item_DragonBallSeven");
    tapNiche("hit_ballSeven");
    game->wait(4.9);
    EXPECT_EQ(text("BallSeven"), "Attached");
    // This entry starts from a record seeded afresh, not from the one the seatings above stored.
    // The same picture, five_black, goes from 0 after the glow to 1 on entry.
    enterWith({{"BallFive", "Attached"}, {"BallSeven", "Attached"}});
    EXPECT_FLOAT_EQ(alphaOf("five_black"), 1.0f) << "on a later entry, under the red one";
}

TEST_F(RightTunnel, ItsLinesAreTheLeftTunnelsWhereTheGistIsTheSame) {
    // The left tunnel: niche three's look and seated lines, niche two's seated line, and niche three's
    // advice to the seven-dot ball.
    reseed("TempleTunnelLeft", Record{{"BallTwo", "Attached"}});
    seedItems({"item_DragonBallSeven", "item_DragonBallThree"});
    enter("TempleTunnelLeft");
    const std::string hollow = lineAt("hit_ballThree");
    const std::string hums = lineAt("hit_ballTwo");
    // Armed only after the two lines above are read, so that the look line is taken with nothing
    // in hand.
    arm("item_DragonBallSeven");
    const std::string dots = lineAt("hit_ballThree");
    enterWith({{"BallFive", "Attached"}});
    EXPECT_EQ(lineAt("hit_ballSeven"), hollow);
    EXPECT_EQ(lineAt("hit_ballFive"), hums);
    // The three-dot ball was seeded for the left tunnel and enterWith got no items here, so the
    // bag has to carry it over into this room.
    arm("item_DragonBallThree");
    EXPECT_EQ(lineAt("hit_ballSeven"), dots);
    enterWith({});
    EXPECT_NE(lineAt("hit_ballFive"), hollow) << "five rounded dots";
}

TEST_F(RightTunnel, TheWallsCycleThreeLinesFromTheFirstOnEveryVisit) {
    enterWith({});
    std::vector<std::string> lines;
    // Four taps for three lines: the fourth, at index 3, has to come round to the first again.
    for (int i = 0; i < 4; ++i) lines.push_back(lineAt("hit_stone"));
    EXPECT_EQ(lines[3], lines[0]);
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    hushLine();
    game->tap({250, 160});  // niche seven, inside the walls
    // After four taps the walls' next line would be lines[1], so a tap that fell through the niche
    // to the stone would show just that line.
    EXPECT_NE(line(), lines[1]);
    enterWith({});
    EXPECT_EQ(lineAt("hit_stone"), lines[0]);
}

TEST_F(RightTunnel, TheBackArrowLeadsToTheTunnel) {
    enterWith({});
    expectBackArrowTo("TempleTunnel");
}

}  // namespace
}  // namespace vellorin
