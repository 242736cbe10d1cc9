// The left side tunnel: the seated balls glowing on entry, each ball seated only in its own niche
// (4.83 s deaf while it sinks in and glows), the refusals and advice for the wrong balls, the seated
// and look lines, the overlaps, a game left during the glow, and the way back.
#include <map>

#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;
constexpr const char* kBalls[] = {"item_DragonBallOne", "item_DragonBallTwo", "item_DragonBallThree",
                                  "item_DragonBallFive", "item_DragonBallSeven"};

class LeftTunnel : public testing::RoomPlay {
protected:
    void enterWith(const Record& r, std::initializer_list<std::string_view> items = {}) {
        reseed("TempleTunnelLeft", r);
        if (items.size()) seedItems(items);
        enter("TempleTunnelLeft");
    }
    float alphaOf(const char* key) { return pictureOf(key) ? pictureOf(key)->alpha : -1; }
    // A niche lies inside the walls, which are tested after it.
    void tapNiche(const std::string& hit) { game->tap(atOver(hit, {"hit_stone", "hit_growth"})); }
};

struct Niche {
    const char* hit;
    const char* key;
    const char* item;
    const char* black;
    const char* red;
};
void PrintTo(const Niche& c, std::ostream* os) { *os << c.key; }
constexpr Niche kNiches[] = {{"hit_ballThree", "BallThree", "item_DragonBallThree", "three_black", "three_red"},
                             {"hit_ballTwo", "BallTwo", "item_DragonBallTwo", "two_black", "two_red"},
                             {"hit_ballOne", "BallOne", "item_DragonBallOne", "one_black", "one_red"}};

struct View {
    const char* what;
    Record record;
    std::array<bool, 3> seated;  // three, two, one
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class LeftTunnelRestores : public LeftTunnel, public ::testing::WithParamInterface<View> {};

TEST_P(LeftTunnelRestores, SeatedBallsGlowAtOnceAndTheDarkPicturesStayHidden) {
    const View& c = GetParam();
    enterWith(c.record);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(alphaOf(kNiches[i].red), c.seated[i] ? 1.0f : 0.0f) << kNiches[i].red;
        EXPECT_FLOAT_EQ(alphaOf(kNiches[i].black), 0.0f) << kNiches[i].black;
    }
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "Ohm"));
}

INSTANTIATE_TEST_SUITE_P(Records, LeftTunnelRestores,
                         ::testing::Values(View{"nothing_yet", {}, {false, false, false}},
                                           View{"one", {{"BallOne", "Attached"}}, {false, false, true}},
                                           View{"three_and_two", {{"BallThree", "Attached"}, {"BallTwo", "Attached"}}, {true, true, false}},
                                           View{"all", {{"BallOne", "Attached"}, {"BallTwo", "Attached"}, {"BallThree", "Attached"}},
                                                {true, true, true}},
                                           View{"word_in_another_case", {{"BallOne", "attached"}}, {false, false, false}}),
                         [](const auto& info) { return std::string(info.param.what); });

class LeftTunnelSeats : public LeftTunnel, public ::testing::WithParamInterface<Niche> {};

TEST_P(LeftTunnelSeats, ItsOwnBallSinksInDarkAndGlowsRedDeafForFourPointEightThreeSeconds) {
    const Niche& n = GetParam();
    enterWith({}, {n.item});
    arm(n.item);
    tapNiche(n.hit);
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(busy());
    EXPECT_EQ(text(n.key), "Attached");
    EXPECT_FALSE(holds(n.item));
    EXPECT_EQ(armedItem(), "");
    EXPECT_FLOAT_EQ(alphaOf(n.black), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(n.red), 0.0f);
    tapBack();
    EXPECT_EQ(sceneName(), "TempleTunnelLeft");
    game->wait(1.2);
    EXPECT_FALSE(sounds("sfx", "Ohm"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "Ohm"));
    game->wait(1.65);
    EXPECT_NEAR(alphaOf(n.red), 0.5f, 0.05f);
    game->wait(1.6);
    EXPECT_TRUE(busy());
    game->wait(0.2);
    EXPECT_FALSE(busy());
    EXPECT_FLOAT_EQ(alphaOf(n.red), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(n.black), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Niches, LeftTunnelSeats, ::testing::ValuesIn(kNiches),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(LeftTunnel, AllThreeInAnyOrderAreSavedForGood) {
    enterWith({}, {"item_DragonBallTwo", "item_DragonBallOne", "item_DragonBallThree"});
    for (int i : {1, 2, 0}) {
        arm(kNiches[i].item);
        tapNiche(kNiches[i].hit);
        game->wait(5);
    }
    for (const auto& n : kNiches) {
        EXPECT_EQ(text(n.key), "Attached");
        EXPECT_FLOAT_EQ(alphaOf(n.red), 1.0f);
        EXPECT_FLOAT_EQ(alphaOf(n.black), 0.0f);
    }
    EXPECT_TRUE(bag().entries().empty());
}

// What each empty niche says to each ball: the advice and refusal lines, shared by gist.
TEST_F(LeftTunnel, AWrongBallGetsItsNichesRefusalOrAdviceAndStaysArmed) {
    enterWith({}, {kBalls[0], kBalls[1], kBalls[2], kBalls[3], kBalls[4]});
    std::map<int, std::string> said;  // niche * 10 + ball
    for (int b = 0; b < 5; ++b) {
        arm(kBalls[b]);
        for (int n = 0; n < 3; ++n) {
            if (std::string(kNiches[n].item) == kBalls[b]) continue;
            hushLine();
            tapNiche(kNiches[n].hit);
            said[n * 10 + b] = line();
            EXPECT_NE(said[n * 10 + b], "") << kNiches[n].key << " " << kBalls[b];
            EXPECT_EQ(armedItem(), kBalls[b]);
            EXPECT_FALSE(busy());
        }
    }
    EXPECT_FALSE(recordOf("TempleTunnelLeft"));
    // niche three: one does not fit, two cannot be pushed in, five is the wrong niche, seven is advised.
    // niche two: one advised, three cannot be pushed in, five wrong niche, seven does not fit.
    // niche one: two advised, three wrong niche, five cannot be pushed in, seven does not fit.
    const int three = 0, two = 1, one = 2;
    EXPECT_EQ(said[three * 10 + 0], said[two * 10 + 4]);   // does not fit
    EXPECT_EQ(said[three * 10 + 0], said[one * 10 + 4]);
    EXPECT_EQ(said[three * 10 + 1], said[two * 10 + 2]);   // cannot push it in
    EXPECT_EQ(said[three * 10 + 1], said[one * 10 + 3]);
    EXPECT_EQ(said[three * 10 + 3], said[two * 10 + 3]);   // wrong niche
    EXPECT_EQ(said[three * 10 + 3], said[one * 10 + 2]);
    EXPECT_NE(said[two * 10 + 0], said[one * 10 + 1]);     // the two advice lines
    EXPECT_NE(said[three * 10 + 4], said[two * 10 + 0]);
    EXPECT_NE(said[three * 10 + 0], said[three * 10 + 1]);
    EXPECT_NE(said[three * 10 + 1], said[three * 10 + 3]);
}

TEST_F(LeftTunnel, EachNicheLooksWithNothingOrAnotherItemAndASeatedOneSaysSoWhateverIsArmed) {
    enterWith({{"BallTwo", "Attached"}}, {"item_Shell", "item_DragonBallOne"});
    std::vector<std::string> looks;
    for (const char* h : {"hit_ballThree", "hit_ballOne"}) {
        hushLine();
        tapNiche(h);
        looks.push_back(line());
    }
    arm("item_Shell");
    hushLine();
    tapNiche("hit_ballThree");
    EXPECT_EQ(line(), looks[0]);
    EXPECT_NE(looks[0], looks[1]);
    arm("item_DragonBallOne");
    hushLine();
    tapNiche("hit_ballTwo");
    EXPECT_NE(line(), "");
    EXPECT_EQ(armedItem(), "item_DragonBallOne");
    EXPECT_FALSE(busy());
}

TEST_F(LeftTunnel, NichesComeBeforeTheStoneAndTheStoneBeforeTheGrowths) {
    enterWith({});
    hushLine();
    game->tap({250, 320});  // niche three, inside the stone wall
    const std::string niche = line();
    hushLine();
    tapOn("hit_stone");
    const std::string stone = line();
    EXPECT_NE(niche, stone);
    hushLine();
    game->tap({120, 120});  // the stone over the growths
    EXPECT_EQ(line(), stone);
    hushLine();
    tapOn("hit_growth");
    EXPECT_NE(line(), stone);
}

TEST_F(LeftTunnel, AGameLeftDuringTheGlowComesBackSeatedAndGlowing) {
    enterWith({}, {"item_DragonBallThree"});
    arm("item_DragonBallThree");
    tapNiche("hit_ballThree");
    game->wait(2);
    tapMenuButton();
    game->wait(3);
    enter("TempleTunnelLeft");
    EXPECT_FLOAT_EQ(alphaOf("three_red"), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf("three_black"), 0.0f);
    EXPECT_FALSE(busy());
}

TEST_F(LeftTunnel, TheBackArrowLeadsToTheTunnelAndTheWindBlows) {
    enterWith({});
    EXPECT_TRUE(sounds("ambient", "WindOne"));
    expectBackArrowTo("TempleTunnel");
}

}  // namespace
}  // namespace vellorin
