// The seal door: the seal set into its socket, four discs turned a fifth at a tap on either half and
// several at once, five taps that bring a disc back, the answer and the way back to the cave, and the
// waterfall lowered while the door is looked at, which only the cave raises again.
#include <cmath>
#include <numbers>

#include "../RoomFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/farcoast/FarCoastShared.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;
constexpr double kDeg = 180 / std::numbers::pi;
const char* const kDiscs[] = {"disc_01", "disc_02", "disc_03", "disc_04"};
constexpr double kTurnTimes[] = {2, 1.66, 1.33, 1};

class SealDoor : public testing::RoomPlay {
protected:
    void enterWith(Record kv = {}) {
        seedRecord("CliffCavePuzzle", kv);
        enter("CliffCavePuzzle");
    }
    // The disc's drawn turn, in fifths.
    double fifths(int d) {
        const double deg = std::remainder(pictureNamed(kDiscs[d]).rotation * kDeg, 360);
        return (deg < -1e-3 ? deg + 360 : deg) / 72;
    }
    void turn(int d, bool left) {
        tapOn(std::string("hit_") + kDiscs[d] + (left ? "_left" : "_right"));
    }
    // Turns disc `d` to `position` by taps on its right half, waiting out each turn.
    void setDisc(int d, int position, int from = 0) {
        for (int i = 0; i < (position - from + 5) % 5; ++i) {
            turn(d, false);
            game->wait(kTurnTimes[d] + 0.05);
        }
    }
};

struct Restore {
    const char* what;
    Record record;
    std::array<int, 4> positions;
    bool seal;
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class SealDoorRestores : public SealDoor, public ::testing::WithParamInterface<Restore> {};

TEST_P(SealDoorRestores, FromTheRecordAtRest) {
    const Restore& c = GetParam();
    enterWith(c.record);
    for (int d = 0; d < 4; ++d) EXPECT_NEAR(fifths(d), c.positions[d], 1e-3) << kDiscs[d];
    EXPECT_EQ(shows("seal"), c.seal);
    EXPECT_FALSE(busy());
}

INSTANTIATE_TEST_SUITE_P(
    Records, SealDoorRestores,
    ::testing::Values(Restore{"untouched", {}, {0, 0, 0, 0}, false},
                      Restore{"turned_and_sealed",
                              {{"disc_01", "pos_is_2"}, {"disc_03", "pos_is_4"}, {"disc_04", "pos_is_1"}, {"Seal", "Attached"}},
                              {2, 0, 4, 1},
                              true},
                      Restore{"odd_words_are_position_0", {{"disc_02", "pos_is_5"}, {"disc_01", 3}, {"disc_04", "pos_is_1 "}},
                              {0, 0, 0, 0},
                              false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SealDoor, EachHalfTurnsItsDiscAFifthTheWayItLiesSavedAsTheTurnStarts) {
    enterWith();
    turn(1, false);
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    EXPECT_EQ(text("disc_02"), "pos_is_1");
    EXPECT_NEAR(fifths(1), 0, 0.01) << "still at rest";
    game->wait(0.83);
    EXPECT_GT(fifths(1), 0.3);
    EXPECT_LT(fifths(1), 0.7);
    game->wait(0.9);
    EXPECT_NEAR(fifths(1), 1, 1e-3);
    turn(1, true);
    EXPECT_EQ(text("disc_02"), "pos_is_0");
    game->wait(1.7);
    EXPECT_NEAR(fifths(1), 0, 1e-3);
    turn(1, true);
    EXPECT_EQ(text("disc_02"), "pos_is_4") << "0 steps down to 4";
    game->wait(1.7);
    EXPECT_NEAR(fifths(1), 4, 1e-3);
}

TEST_F(SealDoor, FiveTapsOnOneHalfBringADiscBackWhereItBegan) {
    enterWith({{"disc_04", "pos_is_3"}});
    for (int i = 0; i < 5; ++i) {
        turn(3, true);
        game->wait(1.05);
    }
    EXPECT_EQ(text("disc_04"), "pos_is_3");
    EXPECT_NEAR(fifths(3), 3, 1e-3);
    ASSERT_TRUE(pictureOf("disc_04"));
    EXPECT_LE(std::abs(pictureOf("disc_04")->rotation), std::numbers::pi_v<float> + 1e-4f);
}

TEST_F(SealDoor, ATurningDiscRefusesTapsWhileTheOthersTakeThem) {
    enterWith();
    turn(0, false);
    game->wait(0.5);
    turn(0, false);  // still turning: lost, and no other disc is tried
    EXPECT_EQ(text("disc_01"), "pos_is_1");
    turn(2, true);
    turn(3, false);
    EXPECT_EQ(text("disc_03"), "pos_is_4");
    EXPECT_EQ(text("disc_04"), "pos_is_1");
    tapBack();
    EXPECT_EQ(sceneName(), "CliffCavePuzzle") << "no way out while a disc turns";
    tapOn("hit_center");
    EXPECT_NE(line(), "") << "the socket is never blocked";
    game->wait(1.6);
    EXPECT_NEAR(fifths(0), 1, 1e-3);
    EXPECT_NEAR(fifths(2), 4, 1e-3);
    EXPECT_NEAR(fifths(3), 1, 1e-3);
}

TEST_F(SealDoor, TheSocketsLookChangesOnceTheRoomKeepsARecordAndTheSealSetsThePattern) {
    seedItems({"item_Wrench", "item_Seal"});
    enterWith();
    tapOn("hit_center");
    const std::string fresh = line();
    hushLine();
    arm("item_Wrench");
    hushLine();
    tapOn("hit_center");
    EXPECT_EQ(line(), fresh);
    hushLine();
    turn(3, false);
    tapOn("hit_center");
    const std::string kept = line();
    EXPECT_NE(kept, fresh);
    hushLine();
    arm("item_Seal");
    tapOn("hit_center");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    EXPECT_TRUE(shows("seal"));
    EXPECT_EQ(text("Seal"), "Attached");
    EXPECT_FALSE(holds("item_Seal"));
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    game->wait(1.1);
    tapOn("hit_center");
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), kept);
}

TEST_F(SealDoor, TheDiscsAtTheAnswerNeedTheSealWhichThenSolvesAtOnce) {
    seedItems({"item_Seal"});
    const auto& p = sealDoorPositions();
    const std::string words[] = {"pos_is_" + std::to_string(p[0]), "pos_is_" + std::to_string(p[1]),
                                 "pos_is_" + std::to_string(p[2]), "pos_is_" + std::to_string((p[3] + 4) % 5)};
    enterWith({{"disc_01", words[0]}, {"disc_02", words[1]}, {"disc_03", words[2]}, {"disc_04", words[3]}});
    turn(3, false);  // the last disc home, without the seal
    game->wait(1.1);
    EXPECT_EQ(text("disc_04"), "pos_is_" + std::to_string(p[3]));
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    arm("item_Seal");
    tapOn("hit_center");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(busy());
    tapBack();
    EXPECT_EQ(sceneName(), "CliffCavePuzzle");
    game->wait(1.9);
    EXPECT_EQ(sceneName(), "CliffCavePuzzle");
    vel::LogCapture log;
    game->wait(0.15);
    EXPECT_TRUE(log.contains("CliffCave") || sceneName() == "CliffCave");
}

// The shipped answer, on purpose: from the start its fewest taps are six, the outer disc twice right,
// the second once left, the third twice left and the inner once right. Positions count from the taps:
// the first turn to end after the last tap solves it, though the outer disc still turns.
TEST_F(SealDoor, ScenarioSixTapsSolveTheShippedAnswer) {
    enterWith({{"Seal", "Attached"}});
    turn(0, false);
    turn(1, true);
    turn(2, true);
    turn(3, false);
    game->wait(1.4);
    turn(2, true);  // ends 1.33 s later
    game->wait(0.7);
    turn(0, false);  // the last tap; its turn takes 2 s
    game->wait(0.5);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_LT(fifths(0), 1.9) << "the outer disc is still on its way";
    EXPECT_EQ(text("Solved"), "Yes");
    for (int d = 0; d < 4; ++d) EXPECT_EQ(text(kDiscs[d]), "pos_is_" + std::to_string(sealDoorPositions()[d]));
}

TEST_F(SealDoor, ShownAgainSolvedItSolvesAgainOnlyWhenADiscGoesAwayAndBack) {
    const auto& p = sealDoorPositions();
    enterWith({{"disc_01", "pos_is_" + std::to_string(p[0])}, {"disc_02", "pos_is_" + std::to_string(p[1])},
               {"disc_03", "pos_is_" + std::to_string(p[2])}, {"disc_04", "pos_is_" + std::to_string(p[3])},
               {"Seal", "Attached"}, {"Solved", "Yes"}});
    game->wait(0.5);
    EXPECT_FALSE(busy());
    turn(3, false);
    game->wait(1.05);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    turn(3, true);
    game->wait(1.05);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
}

// The pictures of the sea caves' painting line up, bottom to top, at the answer: the seal's own, then
// each disc's, innermost first.
TEST_F(SealDoor, AtTheAnswerTheDiscsLineUpThePaintingsPictures) {
    const auto& pictures = sealDoorPictures();
    EXPECT_EQ(sealPicture(), pictures[0]);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(sealDiscTop(3 - d, sealDoorPositions()[3 - d]), pictures[d + 1]) << "disc " << 4 - d;
        // The art writes the disc's five pictures round its rim.
        std::string art;
        for (const auto& m : testing::planOf("CliffCavePuzzle").picture(kDiscs[d])->marks) art += m.text + "\n";
        for (const auto& picture : pictures) EXPECT_NE(art.find(picture + "\n"), std::string::npos) << kDiscs[d];
        int other = 0;
        for (int pos = 0; pos < 5; ++pos) other += sealDiscTop(d, pos) == pictures[4 - d];
        EXPECT_EQ(other, 1) << "each picture once round each disc";
    }
}

// The still frame over the discs asks, at the top of each disc's band, for the picture the disc shows
// there at the answer; and it names each disc's halves where a tap turns that disc that way.
TEST_F(SealDoor, TheFrameAsksEachDiscForItsPictureAndNamesItsHalvesWhereTheyTurnIt) {
    const MediaPlan& plan = testing::planOf("CliffCavePuzzle");
    const PlanPicture* frame = plan.picture("cover");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->pos.x, 0);
    ASSERT_EQ(frame->pos.y, 0);
    std::vector<const PlanMark*> targets;
    for (const auto& m : frame->marks)
        if (m.text.starts_with("top must show: ")) targets.push_back(&m);
    ASSERT_EQ(targets.size(), 4u);
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(kDiscs[d]);
        EXPECT_EQ(targets[d]->text, "top must show: " + sealDiscTop(d, sealDoorPositions()[d]));
        // Straight above the discs' centre, the outermost highest.
        EXPECT_NEAR(targets[d]->at.x, 403, 1);
        if (d > 0) {
            EXPECT_GT(targets[d]->at.y, targets[d - 1]->at.y);
        }
    }
    enterWith();
    std::array<int, 4> at{};
    int halves = 0;
    for (const auto& m : frame->marks) {
        if (m.text.starts_with("top must show: ") || m.text == "socket") continue;
        const bool left = m.text.find(" left") != std::string::npos;
        const int d = m.text[m.text.find("disc ") + 5] - '1';
        ASSERT_TRUE(d >= 0 && d < 4) << m.text;
        game->tap(m.at);
        game->wait(kTurnTimes[d] + 0.05);
        at[d] = (at[d] + (left ? 4 : 1)) % 5;
        EXPECT_EQ(text(kDiscs[d]), "pos_is_" + std::to_string(at[d])) << "a tap on \"" << m.text << "\"";
        ++halves;
    }
    EXPECT_EQ(halves, 8);
}

// Resumed here the loop starts at the ambience level and stays there: only a loop already playing is
// lowered.
TEST_F(SealDoor, ResumedHereTheWaterfallStartsAtItsOwnLevel) {
    enterWith();
    game->wait(1.5);
    ASSERT_TRUE(sounds("ambient", "Waterfall"));
    EXPECT_DOUBLE_EQ(volumeOf("ambient", "Waterfall"), ambient().globalVol);
}

// The door lowers the waterfall and leaves it so; the cave raises it again 0.7 s after its entry.
TEST_F(SealDoor, APlayingWaterfallSinksWhileTheDoorIsLookedAtAndTheCaveRaisesIt) {
    seed("CurrentRoomClass", vel::Value("CliffCavePuzzle"));
    startPlay();
    ambient().LoadWaterfall(true, 999);  // playing before the door's call, as in the cave
    untilBuilt("cliffCavePuzzle_bg");
    ASSERT_TRUE(sounds("ambient", "Waterfall"));
    game->wait(0.7 + 1.05);
    EXPECT_NEAR(volumeOf("ambient", "Waterfall"), music().globalVol / 2, 1e-6);
    tapBack();
    game->wait(0.6);
    EXPECT_NEAR(volumeOf("ambient", "Waterfall"), music().globalVol / 2, 1e-6) << "not raised on leaving";
    game->wait(1.9);
    EXPECT_NEAR(volumeOf("ambient", "Waterfall"), ambient().globalVol, 1e-6) << "back at the cave's level";
}

// Left while the waterfall sinks (the first moment taps reach a resumed door), it sinks on until the
// cave's raise takes it up.
TEST_F(SealDoor, LeftWhileTheWaterfallSinksItSinksOn) {
    seed("CurrentRoomClass", vel::Value("CliffCavePuzzle"));
    startPlay();
    ambient().LoadWaterfall(true, 999);
    untilBuilt("cliffCavePuzzle_bg");
    untilTheBlackIsGone();
    const double before = volumeOf("ambient", "Waterfall");
    ASSERT_LT(before, ambient().globalVol) << "sinking";
    tapBack();
    ASSERT_NE(sceneName(), "CliffCavePuzzle");
    double lowest = before;
    for (int i = 0; i < 40; ++i) {
        game->frame();
        lowest = std::min(lowest, volumeOf("ambient", "Waterfall"));
    }
    EXPECT_LT(lowest, before - 0.02) << "the door's lowering went on";
    game->wait(2.5);
    EXPECT_NEAR(volumeOf("ambient", "Waterfall"), ambient().globalVol, 1e-6);
}

}  // namespace
}  // namespace vellorin
