// The navigator's table: the throttle lever taken once; the compass view whose needle spins 9 degrees
// a displayed frame, is stopped and taken where it points (its hotspot turns with it), and is put
// back; the view taking taps while it fades, and a view opened during the old one's fade-out kept.
#include <cmath>
#include <numbers>

#include "RavineFixture.hpp"

namespace vellorin {
namespace {

// Nine degrees in radians, the needle's turn in one displayed frame. Forty such steps make a full
// turn.
constexpr float kStep = static_cast<float>(std::numbers::pi / 20);

class Compass : public testing::RavinePlay {
protected:
    // Null while the compass view is shut, so the tests assert it before they read a position or
    // rotation.
    vel::DisplayObject* holder() { return pictureOf("needleHolder"); }
    // Waits out the fade-in, so that what follows acts on a fully opened view.
    void openView() {
        tapOn("hit_compass");
        game->wait(0.6);
    }
    // A point on the needle `along` points from the pivot towards its tip, wherever it points now.
    vel::Point onTheNeedle(float along) { return pointIn("needleHolder", {0, -along}); }
    // The pivot in the room's coordinates. The needle covers it at whatever angle it stands, so
    // this tap needs no aiming.
    void tapPivot() { game->tap({399, 256}); }
};

using Record = std::vector<std::pair<const char*, vel::Value>>;

// A stored table record and whether the lever and the small needle on the table must show. The
// close-up view is expected shut in each case.
struct TableCase {
    const char* what;
    Record table;
    bool lever, needle;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.what; }

class TableRestores : public Compass, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableRestores, FromTheRecordWithTheViewShut) {
    seedRecord("FreighterTable", GetParam().table);
    enter("FreighterTable");
    EXPECT_EQ(shows("pull"), GetParam().lever);
    EXPECT_TRUE(shows("compass"));
    EXPECT_EQ(shows("needle"), GetParam().needle);
    // The lever's spot stays live even in the case where the lever is gone. Only the picture
    // follows the record.
    EXPECT_TRUE(live("hit_puller"));
    EXPECT_FALSE(holder());
}

// Of the needle's three stored words only PickedUp hides it. Stopped and Attached both leave it
// drawn.
INSTANTIATE_TEST_SUITE_P(Records, TableRestores,
                         ::testing::Values(TableCase{"nothing", {}, true, true},
                                           TableCase{"lever_taken", {{"Puller", "PickedUp"}}, false, true},
                                           TableCase{"needle_stopped", {{"Needle", "Stopped"}}, true, true},
                                           TableCase{"needle_taken", {{"Needle", "PickedUp"}}, true, false},
                                           TableCase{"needle_put_back", {{"Needle", "Attached"}}, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Compass, TheLeverIsTakenOnceAndItsPlaceStaysSilent) {
    enter("FreighterTable");
    tapOn("hit_puller");
    EXPECT_FALSE(shows("pull"));
    EXPECT_EQ(armedItem(), "item_Puller");
    EXPECT_EQ(text("Puller"), "PickedUp");
    closeCloseUp();
    // Clears what taking the lever may have said, so the empty line below belongs to the second
    // tap.
    hushLine();
    tapOn("hit_puller");
    EXPECT_TRUE(line().empty());
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Compass, TheAbacusAndTheDrawingCompassEachHaveALine) {
    enter("FreighterTable");
    const auto lines = linesOf({"hit_abacus", "hit_drawingCompass"});
    EXPECT_NE(lines[0], lines[1]);
}

TEST_F(Compass, TheNeedleTurnsNineDegreesADisplayedFrameAboutThePivot) {
    enter("FreighterTable");
    openView();
    ASSERT_TRUE(holder());
    EXPECT_FLOAT_EQ(holder()->x, 399);
    EXPECT_FLOAT_EQ(holder()->y, 256);
    // The needle has been turning since the view opened, so the expected angles are measured from
    // here and not from zero.
    const float before = holder()->rotation;
    for (int i = 1; i <= 5; ++i) {
        game->frame();
        EXPECT_NEAR(holder()->rotation, before + i * kStep, 1e-4);
    }
}

TEST_F(Compass, TheNeedleStoppedAtAKnownAngleIsTakenWhereItPointsAndNotWhereItPointedAtFirst) {
    enter("FreighterTable");
    openView();
    // Let it come round to a quarter turn past north: the needle then lies across the dial.
    ASSERT_TRUE(holder());
    // Reduces the accumulated rotation to a single turn.
    const float now = std::fmod(holder()->rotation, 2 * std::numbers::pi_v<float>);
    // The number of steps left to a quarter turn, which is 10 steps. Adding 40 keeps the value
    // positive and % 40 removes a full turn. If the needle stands at half a turn, or 20 steps,
    // this gives 10 - 20 + 40 = 30 frames, ending at step 50, which is step 10 of the next turn.
    const int frames = static_cast<int>(std::lround((std::numbers::pi_v<float> / 2 - now) / kStep + 40)) % 40;
    for (int i = 0; i < frames; ++i) game->frame();
    tapPivot();  // within 25 points of the pivot it always lands on the needle
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    EXPECT_EQ(text("Needle"), "Stopped");
    EXPECT_FALSE(line().empty());
    ASSERT_TRUE(holder());
    const float stopped = holder()->rotation;
    // std::remainder folds the difference into half a turn either way, so the number of whole
    // turns does not matter. One step of tolerance allows for a frame passing around the tap.
    EXPECT_NEAR(std::remainder(stopped - std::numbers::pi_v<float> / 2, 2 * std::numbers::pi_v<float>), 0, kStep + 1e-3);
    game->wait(0.5);
    EXPECT_FLOAT_EQ(holder()->rotation, stopped);
    hushLine();

    game->tap({399, 256 - 150});  // where the needle would lie unturned: only the dial
    EXPECT_FALSE(line().empty());
    EXPECT_EQ(text("Needle"), "Stopped");
    hushLine();
    // This point is computed from the holder's present rotation, so it lies on the needle as
    // drawn. The tap above, straight up from the pivot, hit only the dial.
    game->tap(onTheNeedle(150));
    EXPECT_EQ(text("Needle"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Compass");
    // The needle disappears from the open view and from the small compass on the table.
    EXPECT_FALSE(shows("close_needle"));
    EXPECT_FALSE(shows("needle"));
}

TEST_F(Compass, TheNeedleCanBeStoppedWhileTheViewFadesIn) {
    enter("FreighterTable");
    tapOn("hit_compass");
    // Well inside the fade-in that openView waits out. Unlike the letter of the safe, this view
    // takes taps at once.
    game->wait(0.2);
    tapPivot();
    EXPECT_EQ(text("Needle"), "Stopped");
}

TEST_F(Compass, AStoppedNeedleRestsAtAngleZeroWhenTheViewOpensAgain) {
    seedRecord("FreighterTable", {{"Needle", "Stopped"}});
    enter("FreighterTable");
    openView();
    ASSERT_TRUE(holder());
    // The record keeps the word Stopped but not the angle, so on a new entry the needle points
    // straight up.
    EXPECT_FLOAT_EQ(holder()->rotation, 0);
    game->wait(0.3);
    EXPECT_FLOAT_EQ(holder()->rotation, 0);
    // With the needle at angle zero, this point lies on it and takes it. In the test of the known
    // angle the same point was bare dial.
    game->tap({399, 256 - 150});
    EXPECT_EQ(text("Needle"), "PickedUp");
}

TEST_F(Compass, TheTakenNeedleGoesBackOnlyWithTheCompassArmedAndThenSpinsAgain) {
    seedRecord("FreighterTable", {{"Needle", "PickedUp"}});
    seedItems({"item_Glass", "item_Compass"});
    enter("FreighterTable");
    EXPECT_FALSE(shows("needle"));
    openView();
    EXPECT_FALSE(shows("close_needle"));
    arm("item_Glass");
    ASSERT_TRUE(holder());
    // The holder remains while the needle is gone, but it must not turn. The rotation is compared
    // again after the refused taps.
    const float before = holder()->rotation;
    tapOn("hit_openCompass");
    const std::string refusal = line();
    EXPECT_FALSE(refusal.empty());
    // Cleared so that the same refusal found after the next tap is known to come from that tap.
    hushLine();
    tapPivot();  // the needle's place answers while the needle is gone
    EXPECT_EQ(line(), refusal);
    ASSERT_TRUE(holder());
    EXPECT_FLOAT_EQ(holder()->rotation, before);
    arm("item_Compass");
    tapPivot();
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    EXPECT_FALSE(holds("item_Compass"));
    EXPECT_EQ(text("Needle"), "Attached");
    EXPECT_TRUE(shows("close_needle"));
    EXPECT_TRUE(shows("needle"));
    ASSERT_TRUE(holder());
    // The spin resumes once the needle is attached, and is measured from the angle it has now.
    const float spinning = holder()->rotation;
    game->frame();
    EXPECT_NEAR(holder()->rotation, spinning + kStep, 1e-4);
    hushLine();
    tapOn("hit_openCompass");
    EXPECT_FALSE(line().empty());
    // With the needle back in place the dial has a different line from the one that refused the
    // glass.
    EXPECT_NE(line(), refusal);
}

TEST_F(Compass, TheDialOfAStoppedNeedleSaysItWasStopped) {
    seedRecord("FreighterTable", {{"Needle", "Stopped"}});
    enter("FreighterTable");
    openView();
    tapOn("hit_openCompass");
    EXPECT_FALSE(line().empty());
    EXPECT_EQ(text("Needle"), "Stopped");
}

TEST_F(Compass, TheBackButtonShutsTheViewAndItsLineAndASecondOneLeaves) {
    enter("FreighterTable");
    openView();
    EXPECT_EQ(text("Compass"), "open");
    // Puts a line on the screen, so the test can see that shutting the view takes it away too.
    tapOn("hit_openCompass");
    ASSERT_FALSE(line().empty());
    tapBack();
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    EXPECT_EQ(text("Compass"), "closed");
    EXPECT_EQ(sceneName(), "FreighterTable");
    // The line has to be gone 0.4 s after the back button, and the view itself after 0.6 s. From
    // then on the back button belongs to the room again.
    game->wait(0.4);
    EXPECT_TRUE(line().empty());
    game->wait(0.2);
    EXPECT_FALSE(holder());
    expectBackArrowTo("FreighterInterior");
}

TEST_F(Compass, TheViewIsShutOnEveryEntryWhateverWasStored) {
    // An open compass is not restored, unlike the letter in the safe, which comes back open from
    // its stored word.
    seedRecord("FreighterTable", {{"Compass", "open"}});
    enter("FreighterTable");
    EXPECT_FALSE(holder());
    EXPECT_FALSE(live("hit_openNeedle"));
}

// A view opened while the old one fades out keeps its layer and its spin when the old fade ends.
TEST_F(Compass, AViewOpenedDuringTheOldOnesFadeOutStaysAndSpins) {
    enter("FreighterTable");
    openView();
    tapBack();
    // The old view is still fading out when the compass is tapped again. The 0.8 s that follow run
    // past the end of that fade, whose clean-up must not remove the new view or stop its needle.
    game->wait(0.2);
    tapOn("hit_compass");
    game->wait(0.8);
    ASSERT_TRUE(holder());
    EXPECT_TRUE(live("hit_openNeedle"));
    const float now = holder()->rotation;
    game->frame();
    // Exactly one step in a frame. A spin left over from the old view would turn the needle twice
    // as far.
    EXPECT_NEAR(holder()->rotation, now + kStep, 1e-4);
    tapPivot();
    EXPECT_EQ(text("Needle"), "Stopped");
}

TEST_F(Compass, TheFirstSilentVisitStartsDoomHalfASecondLater) {
    enter("FreighterTable");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_EQ(music().currentSong.value_or(""), "Doom");
}

TEST_F(Compass, AFirstVisitOverASongWritesNothingAndTheNextSilentOneStartsTheSong) {
    enter("FreighterInterior");
    // With a song playing on arrival the table must not store FirstTime, so the first-visit song
    // is kept for later.
    music().LoadBeatNowOne(true, 1);
    game->wait(0.3);
    tapOn("hit_FreighterTable");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "FreighterTable");
    EXPECT_FALSE(recordOf("FreighterTable"));
    EXPECT_FALSE(sounds("music", "Doom"));
    // Leaving the game ends the song, so the second arrival is silent. It then counts as the first
    // visit, stores the word and starts Doom.
    game->quit();
    enter("FreighterInterior");
    tapOn("hit_FreighterTable");
    game->wait(1.6);
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_TRUE(sounds("music", "Doom"));
}

}  // namespace
}  // namespace vellorin
