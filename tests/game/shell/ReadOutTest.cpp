// The narration bar: slides, holds, replacements, early hides and touches.
#include <gtest/gtest.h>

#include "PlayFixture.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/ingamescreens/RoomView.hpp"

namespace vellorin {
namespace {

class ReadOutBar : public testing::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        play("TestRoomA");
        game->wait(1.5);
    }
    ReadOut& bar() { return *manager().ReadOutObj; }
};

TEST_F(ReadOutBar, ALineSlidesInHoldsAndSlidesOut) {
    bar().ToggleReadOut("The door is sealed tight.");
    game->wait(0.25);
    EXPECT_FLOAT_EQ(bar().barY(), 0);
    EXPECT_EQ(bar().text(), "The door is sealed tight.");
    game->wait(3.2);
    EXPECT_FLOAT_EQ(bar().barY(), 0);
    game->wait(0.35);
    EXPECT_FLOAT_EQ(bar().barY(), ReadOut::kHiddenY);
    EXPECT_FALSE(bar().shown());
}

TEST_F(ReadOutBar, ASecondLineRestartsTheHold) {
    bar().ToggleReadOut("One.");
    game->wait(2);
    bar().ToggleReadOut("Two.");
    EXPECT_EQ(bar().text(), "Two.");
    game->wait(3.2);
    EXPECT_FLOAT_EQ(bar().barY(), 0);
    game->wait(0.35);
    EXPECT_FLOAT_EQ(bar().barY(), ReadOut::kHiddenY);
}

TEST_F(ReadOutBar, HideThenShowDuringTheSlideOutOfAReplacedLineNeverLeavesTheBarStuck) {
    bar().ToggleReadOut("One.");
    game->wait(1);
    bar().ToggleReadOut("Two.");  // replaced: its hold ends in a slide-out that still counts as shown
    game->wait(3.25 + 0.1);       // that slide-out is under way
    bar().HideReadOut();
    bar().ToggleReadOut("Three.");
    game->wait(0.3);
    EXPECT_FLOAT_EQ(bar().barY(), 0);
    EXPECT_EQ(bar().text(), "Three.");
    game->wait(3.5);
    EXPECT_FLOAT_EQ(bar().barY(), ReadOut::kHiddenY);  // it left after its own hold
    EXPECT_FALSE(bar().shown());
}

TEST_F(ReadOutBar, ALineHiddenOnItsWayInLeavesNoHoldBehindToCutALaterLineShort) {
    bar().ToggleReadOut("One.");
    game->wait(0.1);  // still sliding in
    bar().HideReadOut();
    game->wait(0.3);
    EXPECT_FLOAT_EQ(bar().barY(), ReadOut::kHiddenY);
    game->wait(2.9);
    bar().ToggleReadOut("Two.");  // 3.3 s after the first: the first's hold would have ended now
    game->wait(0.5);
    EXPECT_TRUE(bar().shown());
    EXPECT_FLOAT_EQ(bar().barY(), 0);
    game->wait(2.9);
    EXPECT_TRUE(bar().shown()) << "the second line keeps its own hold";
    game->wait(0.5);
    EXPECT_FALSE(bar().shown());
}

TEST_F(ReadOutBar, ATouchOnTheShownBarClearsItAndNeverReachesTheRoomBeneath) {
    Room* room = roomview::asRoom(scene());
    ASSERT_TRUE(room);
    bar().ToggleReadOut("A line.");
    game->wait(0.3);
    game->tap({250, 50});
    game->wait(0.3);
    EXPECT_FLOAT_EQ(bar().barY(), ReadOut::kHiddenY);
    EXPECT_FALSE(roomview::busy(*room));
}

TEST_F(ReadOutBar, ARoomsPurgeDoesNotTouchTheBar) {
    bar().ToggleReadOut("A line.");
    game->wait(0.1);
    scene()->purge();
    game->wait(3.7);  // in, hold and out: 3.75 s from the line
    EXPECT_FLOAT_EQ(bar().barY(), ReadOut::kHiddenY);
}

}  // namespace
}  // namespace vellorin
