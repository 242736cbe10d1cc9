// The helm: the two clips stepped a frame per displayed frame from the preloaded sheets, fitting the
// throttle lever, the helm sequence judged at each return of the lever to 0 (right, wrong, spoiled),
// the attempt kept across leaving, and the way back to the bridge.
#include "RavineFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"

namespace vellorin {
namespace {

class Helm : public testing::RavinePlay {
protected:
    Helm() { preloadSheets = true; }
    // The record as fitting the lever leaves it.
    void fitted() {
        seedRecord("FreighterWheel", {{"Puller", "Attached"}, {"Pos_0_Dir_LEFT", 0}, {"Pos_1_Dir_RIGHT", 0},
                                      {"Pos_2_Dir_LEFT", 0}, {"Pos_3_Dir_RIGHT", 0}, {"Pos_0_Valid", true},
                                      {"Pos_1_Valid", true}, {"Pos_2_Valid", true}, {"Pos_3_Valid", true}});
    }
    vel::MovieClip* wheel() { return clipOf("swheel_"); }
    vel::MovieClip* lever() { return clipOf("puller_"); }
    // One turn of the wheel, played out (a turn takes 24 displayed frames).
    void turn(bool toTheLeft) {
        tapOn(toTheLeft ? "hit_wheelLeft" : "hit_wheelRight");
        game->wait(0.45);
    }
    void turns(int n, bool toTheLeft) {
        for (int i = 0; i < n; ++i) turn(toTheLeft);
    }
    // One step of the lever, played out (at most 12 displayed frames).
    void moveLever() {
        tapOn("hit_puller");
        game->wait(0.25);
    }
    std::string wheelWord(const char* key) { return text(key, "FreighterWheel"); }
    // The whole helm sequence, as the tar pit's wall paints it.
    void playTheSequence() {
        for (const HelmStep& s : helmSequence()) {
            turns(s.turns, s.toTheLeft);
            moveLever();
        }
    }
    double num(const char* key) { return stored("FreighterWheel").get(key).asNumber(); }
    // The stops whose lamp is lit, and the stop the pointer stands at (-1 for none).
    std::vector<int> litStops() {
        std::vector<int> lit;
        for (int i = 0; i < 4; ++i)
            if (shows(helmStopCover(i, false, true)) || shows(helmStopCover(i, true, true))) lit.push_back(i);
        return lit;
    }
    int pointedStop() {
        int at = -1;
        for (int i = 0; i < 4; ++i)
            if (shows(helmStopCover(i, true, false)) || shows(helmStopCover(i, true, true))) {
                EXPECT_EQ(at, -1) << "two stops pointed at";
                at = i;
            }
        return at;
    }
};

TEST_F(Helm, TheClipsComeFromTheWheelsPreloadedSheetsAndStartStoppedAtTheirFirstFrame) {
    enter("FreighterWheel");
    ASSERT_TRUE(wheel() && lever());
    ASSERT_TRUE(lever());
    EXPECT_EQ(lever()->numFrames(), 24);
    ASSERT_TRUE(wheel());
    EXPECT_EQ(wheel()->numFrames(), 24);
    vel::AssetManager& assets = game->game().FreighterWheelImages->assets;
    ASSERT_TRUE(wheel());
    EXPECT_EQ(wheel()->texture(), assets.getTexture("swheel_00"));
    ASSERT_TRUE(lever());
    EXPECT_EQ(lever()->texture(), assets.getTexture("puller_00"));
    ASSERT_TRUE(wheel());
    EXPECT_FALSE(wheel()->isPlaying());
    ASSERT_TRUE(lever());
    EXPECT_FALSE(lever()->isPlaying());
    EXPECT_FALSE(shows("puller_"));  // no lever yet
    ASSERT_TRUE(wheel());
    EXPECT_FLOAT_EQ(wheel()->width(), 478);
    ASSERT_TRUE(lever());
    EXPECT_FLOAT_EQ(lever()->x, 468);
    EXPECT_FLOAT_EQ(lever()->height(), 280);
}

TEST_F(Helm, ATurnToTheLeftPlaysTheClipForwardsAFramePerDisplayedFrameAndTheRoomIsDeafMeanwhile) {
    enter("FreighterWheel");
    tapOn("hit_wheelLeft");  // frame 1 at the tap, frame 2 in the frame the tap ends with
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    ASSERT_TRUE(wheel());
    EXPECT_EQ(wheel()->currentFrame(), 2);
    for (int f = 3; f < 24; ++f) {
        game->frame();
        EXPECT_EQ(wheel()->currentFrame(), f);
    }
    tapBack();  // ignored while the wheel turns
    ASSERT_TRUE(wheel());
    EXPECT_EQ(wheel()->currentFrame(), 0);
    EXPECT_TRUE(busy());
    game->frame();
    EXPECT_FALSE(busy());
    EXPECT_EQ(sceneName(), "FreighterWheel");
}

TEST_F(Helm, ATurnToTheRightPlaysTheClipBackwardsFromItsLastFrame) {
    enter("FreighterWheel");
    tapOn("hit_wheelRight");  // the last frame at the tap, one back in the frame the tap ends with
    ASSERT_TRUE(wheel());
    EXPECT_EQ(wheel()->currentFrame(), 22);
    game->frame();
    EXPECT_EQ(wheel()->currentFrame(), 21);
    EXPECT_EQ(untilFree(1), 22);
    ASSERT_TRUE(wheel());
    EXPECT_EQ(wheel()->currentFrame(), 0);
}

TEST_F(Helm, TheThrottleWithoutItsLeverGivesALineWhateverIsArmedAndKeepsTheItem) {
    seedItems({"item_Glass"});
    enter("FreighterWheel");
    tapOn("hit_puller");
    const std::string withNothing = line();
    EXPECT_FALSE(withNothing.empty());
    hushLine();
    arm("item_Glass");
    tapOn("hit_puller");
    EXPECT_EQ(line(), withNothing);
    EXPECT_EQ(armedItem(), "item_Glass");
    EXPECT_FALSE(shows("puller_"));
    EXPECT_FALSE(recordOf("FreighterWheel"));
}

TEST_F(Helm, FittingTheLeverStartsAFreshAttemptAtPositionZero) {
    seedItems({"item_Puller"});
    enter("FreighterWheel");
    turns(2, false);  // before the lever: counted at 0 and stored, then cleared by the fitting
    EXPECT_FALSE(holdsWord("FreighterWheel", "Pos_0_Valid", true));
    arm("item_Puller");
    tapOn("hit_puller");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_FALSE(holds("item_Puller"));
    EXPECT_TRUE(shows("puller_"));
    ASSERT_TRUE(lever());
    EXPECT_EQ(lever()->currentFrame(), 0);
    EXPECT_EQ(wheelWord("Puller"), "Attached");
    for (const char* k : {"Pos_0_Dir_LEFT", "Pos_1_Dir_RIGHT", "Pos_2_Dir_LEFT", "Pos_3_Dir_RIGHT"}) EXPECT_EQ(num(k), 0) << k;
    for (const char* k : {"Pos_0_Valid", "Pos_1_Valid", "Pos_2_Valid", "Pos_3_Valid"})
        EXPECT_TRUE(stored("FreighterWheel").get(k).isBool() && stored("FreighterWheel").get(k).asBool()) << k;
    EXPECT_TRUE(stored("FreighterWheel").get("PullerPos").isNull());
}

TEST_F(Helm, EachTapMovesTheLeverOneMarkAndItRestsAtFramesElevenTwentyThreeElevenAndZero) {
    fitted();
    enter("FreighterWheel");
    struct Rest {
        int frame, position;
        bool back;
    };
    for (const Rest& r : {Rest{11, 1, false}, Rest{23, 2, true}, Rest{11, 3, true}, Rest{0, 0, false}}) {
        SCOPED_TRACE(r.position);
        tapOn("hit_puller");
        EXPECT_EQ(untilFree(1), r.position == 1 || r.position == 0 ? 10 : 11);
        ASSERT_TRUE(lever());
        EXPECT_EQ(lever()->currentFrame(), r.frame);
        EXPECT_EQ(num("PullerPos"), r.position);
        EXPECT_EQ(num("PullerFrame"), r.frame);
        EXPECT_EQ(stored("FreighterWheel").get("PullerReverseDirection").asBool(), r.back);
    }
    EXPECT_TRUE(sounding("sfx").empty());  // the lever moves in silence
}

TEST_F(Helm, TheSequenceOfTheTarPitsWallSolvesItAndTwoSecondsLaterTheBridgeIsShown) {
    seedItems({"item_Puller"});
    enter("FreighterWheel");
    arm("item_Puller");
    tapOn("hit_puller");
    game->wait(1);
    playTheSequence();
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(wheelWord("Solved"), "Yes");
    EXPECT_TRUE(busy());
    game->wait(1.9);
    EXPECT_EQ(sceneName(), "FreighterWheel");
    game->wait(0.2);
    EXPECT_EQ(sceneName(), "FreighterUpper");
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
}

struct Attempt {
    const char* what;
    std::vector<std::pair<int, bool>> atZero;  // turns made at position 0: (count, to the left)
    bool right;
};
void PrintTo(const Attempt& c, std::ostream* os) { *os << c.what; }

class HelmAttempts : public Helm, public ::testing::WithParamInterface<Attempt> {};

// The rest of the sequence is played right; only what is done at position 0 differs.
TEST_P(HelmAttempts, AreJudgedAtTheReturnToZeroAndAWrongOneStartsAfreshInSilence) {
    fitted();
    enter("FreighterWheel");
    for (const auto& [n, left] : GetParam().atZero) turns(n, left);
    moveLever();
    for (std::size_t i = 1; i < helmSequence().size(); ++i) {
        turns(helmSequence()[i].turns, helmSequence()[i].toTheLeft);
        moveLever();
    }
    EXPECT_EQ(wheelWord("Solved"), GetParam().right ? "Yes" : "");
    EXPECT_EQ(sounds("sfx", "SuccessLow"), GetParam().right);
    if (GetParam().right) return;
    EXPECT_TRUE(line().empty());
    for (const char* k : {"Pos_0_Dir_LEFT", "Pos_1_Dir_RIGHT", "Pos_2_Dir_LEFT", "Pos_3_Dir_RIGHT"}) EXPECT_EQ(num(k), 0) << k;
    EXPECT_TRUE(holdsWord("FreighterWheel", "Pos_0_Valid", true));
    playTheSequence();  // the next attempt begins at once
    EXPECT_EQ(wheelWord("Solved"), "Yes");
}

// Around the sequence's first step (two to the left as the game ships).
std::vector<Attempt> attemptsAtZero() {
    const HelmStep& s = helmSequence()[0];
    const bool left = s.toTheLeft;
    return {Attempt{"as_the_step_says", {{s.turns, left}}, true},
            Attempt{"one_turn_more", {{s.turns + 1, left}}, false},
            Attempt{"one_turn_fewer", {{s.turns - 1, left}}, false},
            Attempt{"none", {}, false},
            Attempt{"a_turn_the_other_way_spoils", {{s.turns, left}, {1, !left}, {s.turns, left}}, false},
            Attempt{"the_other_way_instead", {{s.turns, !left}}, false}};
}

INSTANTIATE_TEST_SUITE_P(AtPositionZero, HelmAttempts, ::testing::ValuesIn(attemptsAtZero()),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Helm, AtPositionTwoAnyNumberOfLeftTurnsCountsAsOne) {
    fitted();
    enter("FreighterWheel");
    for (const HelmStep& s : helmSequence()) {
        turns(s.leverPosition == 2 ? 3 : s.turns, s.toTheLeft);
        moveLever();
    }
    EXPECT_EQ(wheelWord("Solved"), "Yes");
}

TEST_F(Helm, FourLeverTapsWithoutTurnsAreJudgedWrongAndNothingShows) {
    fitted();
    enter("FreighterWheel");
    for (int i = 0; i < 4; ++i) moveLever();
    EXPECT_EQ(num("PullerPos"), 0);
    EXPECT_TRUE(stored("FreighterWheel").get("Solved").isNull());
    EXPECT_TRUE(line().empty());
    EXPECT_TRUE(sounding("sfx").empty());
}

// --- the stops plate: where the lever rests, and where the wheel has been turned right

// The lever upright shows one picture going out and coming back: the pointer tells the stops apart.
TEST_F(Helm, ThePointerStandsAtTheStopTheLeverRestsAtAndNoneWithoutTheLever) {
    enter("FreighterWheel");
    EXPECT_TRUE(shows("helm_stops"));
    EXPECT_EQ(pointedStop(), -1);
    fitted();
    enter("FreighterWheel");
    std::array<int, 4> frameAt{};
    const int order[] = {0, 1, 2, 3, 0};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pointedStop(), order[i]);
        ASSERT_TRUE(lever());
        frameAt[static_cast<std::size_t>(order[i])] = lever()->currentFrame();
        if (i + 1 < std::size(order)) moveLever();
    }
    EXPECT_EQ(frameAt[1], frameAt[3]) << "the lever shows one picture at the second and the fourth stop";
}

// A stop's lamp is lit while the turns made there are the answer's: too few, too many or one the
// wrong way leave it dark, and a wrong attempt's end puts every lamp out.
TEST_F(Helm, AStopsLampIsLitExactlyWhileTheWheelHasBeenTurnedThereAsTheAnswerSays) {
    fitted();
    enter("FreighterWheel");
    const HelmStep& first = helmSequence()[0];
    EXPECT_TRUE(litStops().empty());
    turns(first.turns - 1, first.toTheLeft);
    EXPECT_TRUE(litStops().empty());
    turn(first.toTheLeft);
    EXPECT_EQ(litStops(), std::vector<int>{0});
    turn(first.toTheLeft);
    EXPECT_TRUE(litStops().empty()) << "one turn too many";
    freshGame();
    fitted();
    enter("FreighterWheel");
    turns(first.turns, first.toTheLeft);
    turn(!first.toTheLeft);
    turns(first.turns, first.toTheLeft);
    EXPECT_TRUE(litStops().empty()) << "spoiled by a turn the other way";
    freshGame();
    fitted();
    enter("FreighterWheel");
    for (std::size_t i = 0; i < 3; ++i) {
        turns(helmSequence()[i].turns, helmSequence()[i].toTheLeft);
        moveLever();
    }
    EXPECT_EQ(litStops(), (std::vector<int>{0, 1, 2}));
    moveLever();  // back at the first stop with nothing done at the fourth: wrong
    EXPECT_TRUE(litStops().empty());
}

// Solved, every lamp is lit and the pointer gone, on the spot and after coming back.
TEST_F(Helm, SolvedEveryLampIsLit) {
    fitted();
    enter("FreighterWheel");
    playTheSequence();
    EXPECT_EQ(litStops(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pointedStop(), -1);
    game->quit();
    enter("FreighterWheel");
    EXPECT_EQ(litStops(), (std::vector<int>{0, 1, 2, 3}));
}

// The lamps read the helm's table: with three turns asked at the first stop, two leave it dark.
TEST_F(Helm, TheLampsFollowAnotherAnswer) {
    const HelmStep shipped = helmSequence()[0];
    auto changed = helmSequence();
    changed[0].turns = shipped.turns + 1;
    const ClueOverride<std::array<HelmStep, 4>> other(helmSequenceTable(), changed);
    fitted();
    enter("FreighterWheel");
    turns(shipped.turns, shipped.toTheLeft);
    EXPECT_TRUE(litStops().empty());
    turn(shipped.toTheLeft);
    EXPECT_EQ(litStops(), std::vector<int>{0});
}

TEST_F(Helm, AnAttemptLeftHalfwayIsTakenUpAgainAndTheBridgeDrawsTheLeverPointingLeft) {
    fitted();
    enter("FreighterWheel");
    for (int i = 0; i < 2; ++i) {
        turns(helmSequence()[i].turns, helmSequence()[i].toTheLeft);
        moveLever();
    }
    ASSERT_EQ(num("PullerPos"), 2);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "FreighterUpper");
    EXPECT_TRUE(shows("FreighterWheel_pull_fwd"));
    game->quit();
    enter("FreighterWheel");
    ASSERT_TRUE(lever());
    EXPECT_EQ(lever()->currentFrame(), 23);
    for (std::size_t i = 2; i < 4; ++i) {
        turns(helmSequence()[i].turns, helmSequence()[i].toTheLeft);
        moveLever();
    }
    EXPECT_EQ(wheelWord("Solved"), "Yes");
}

TEST_F(Helm, ALeverFittedAndLeftStartsItsNextMoveFromPositionZero) {
    seedItems({"item_Puller"});
    enter("FreighterWheel");
    arm("item_Puller");
    tapOn("hit_puller");
    game->quit();
    enter("FreighterWheel");
    moveLever();
    EXPECT_EQ(num("PullerPos"), 1);
}

TEST_F(Helm, OnceSolvedTheThrottleIsDeadButTheWheelStillTurns) {
    seedRecord("FreighterWheel", {{"Puller", "Attached"}, {"Solved", "Yes"}});
    enter("FreighterWheel");
    tapOn("hit_puller");
    EXPECT_FALSE(busy());
    ASSERT_TRUE(lever());
    EXPECT_EQ(lever()->currentFrame(), 0);
    EXPECT_TRUE(line().empty());
    turn(true);
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
}

TEST_F(Helm, AGameQuitRightAfterTheSolutionResumesSolved) {
    fitted();
    enter("FreighterWheel");
    playTheSequence();
    game->quit();
    enter("FreighterWheel");
    EXPECT_FALSE(busy());
    EXPECT_EQ(wheelWord("Solved"), "Yes");
    tapOn("hit_puller");
    ASSERT_TRUE(lever());
    EXPECT_EQ(lever()->currentFrame(), 0);
}

TEST_F(Helm, TheBackArrowLeadsToTheBridge) {
    enter("FreighterWheel");
    expectBackArrowTo("FreighterUpper");
}

}  // namespace
}  // namespace vellorin
