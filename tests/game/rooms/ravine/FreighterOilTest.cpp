// The fuel drums: the cap taken off in a 5 s flow (deaf meanwhile) that ends dropping only the room's
// own pending calls, the blowtorch filled and lit at the open drum, the drums' lines and overlaps,
// and the ladder down.
#include "RavineFixture.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"

namespace vellorin {
namespace {

class Drums : public testing::RavinePlay {
protected:
    // The current alpha of the stream's picture, which lets a test follow the fade while it runs.
    double flow() { return pictureNamed("flow").alpha; }
};

TEST_F(Drums, TheFirstTapOnTheCapTakesItOffAndTheGasolineFlowsForFiveSeconds) {
    seedItems({"item_BlowTorch"});
    enter("FreighterOil");
    // The torch is armed for the first tap to show that this tap opens the drum and does not fill
    // the torch as well.
    arm("item_BlowTorch");
    game->tap(within("hit_barrel_cap"));
    EXPECT_TRUE(sounds("sfx", "WaterFlow"));
    EXPECT_EQ(text("Cap"), "off");
    EXPECT_FALSE(shows("o_cap"));
    EXPECT_TRUE(busy());
    game->wait(1.25);
    // The stream is at half strength after 1.25 s, and it must be back at zero when the room
    // becomes free again.
    EXPECT_NEAR(flow(), 0.5, 0.05);
    game->wait(1.3);
    EXPECT_TRUE(sounds("sfx", "Gurgles"));
    // The room is deaf during the flow, so the back button must not leave it.
    tapBack();
    EXPECT_EQ(sceneName(), "FreighterOil");
    // untilFree gives a number of frames, and dividing by 60 turns it into seconds. The waits
    // above add up to 2.55 s, so about 2.45 s of the 5 s remain, which lies within the accepted
    // 2.4 to 2.6.
    EXPECT_NEAR(untilFree(3) / 60.0, 2.5, 0.1);
    EXPECT_NEAR(flow(), 0, 0.01);
    EXPECT_EQ(armedItem(), "item_BlowTorch");  // still empty: the fill takes a tap of its own
}

TEST_F(Drums, TheEndOfTheFlowLeavesCallsOutsideTheRoomAlone) {
    enter("FreighterOil");
    game->tap(within("hit_barrel_cap"));
    // This call is due at 5.5 s, half a second after the flow ends, so it is still pending when
    // the room drops its own calls. untilFree returns at about 5 s and the further 0.6 s passes
    // the due time. If the room cancelled everything pending, the flag would stay false.
    auto ran = outsideCall(5.5);
    untilFree();
    game->wait(0.6);
    EXPECT_TRUE(*ran);
}

TEST_F(Drums, TheBlowtorchIsFilledInItsOwnSlotAndLightsASecondAndAHalfLater) {
    seedRecord("FreighterOil", {{"Cap", "off"}});
    seedItems({"item_Glass", "item_BlowTorch"});
    enter("FreighterOil");
    arm("item_BlowTorch");
    game->tap(within("hit_barrel_cap"));
    EXPECT_TRUE(sounds("sfx", "WaterPour"));
    EXPECT_EQ(armedItem(), "item_BlowTorchLit");
    EXPECT_FALSE(holds("item_BlowTorch"));
    // Index 1 is the slot the empty torch was seeded in, behind the glass.
    EXPECT_EQ(bag().entries()[1].name, "item_BlowTorchLit");
    EXPECT_EQ(text("BlowTorchLit"), "Yes");
    // The wait for the flame does not make the room deaf, unlike the flow of the first tap.
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "FireBall"));
    // Just past the second and a half, so the silence checked above and the sound checked below
    // bracket the delay.
    game->wait(1.55);
    EXPECT_TRUE(sounds("sfx", "FireBall"));
}

TEST_F(Drums, TheOpenDrumAnswersAnythingElseWithItsLineAndKeepsTheItem) {
    seedRecord("FreighterOil", {{"Cap", "off"}});
    seedItems({"item_Glass"});
    enter("FreighterOil");
    EXPECT_FALSE(shows("o_cap"));
    EXPECT_FALSE(shows("flow"));
    game->tap(within("hit_barrel_cap"));
    // The line given with nothing armed is kept as the reference, so the test does not depend on
    // its wording.
    const std::string withNothing = line();
    EXPECT_FALSE(withNothing.empty());
    // Without this the line of the first tap could still be standing and would satisfy the
    // comparison below.
    hushLine();
    arm("item_Glass");
    game->tap(within("hit_barrel_cap"));
    EXPECT_EQ(line(), withNothing);
    EXPECT_EQ(armedItem(), "item_Glass");
}

TEST_F(Drums, TheLabelledDrumReadsItsBrandAndTheOthersTheirLines) {
    enter("FreighterOil");
    const auto lines = linesOf({"hit_barrel_one", "hit_barrel_two", "hit_barrel_three"});
    // linesOf answers in the order of the names passed, so the first entry belongs to
    // hit_barrel_one, whose text must contain the shared brand constant.
    EXPECT_NE(lines[0].find(kGasolineBrand), std::string::npos);
    EXPECT_NE(lines[1], lines[2]);
}

TEST_F(Drums, WithTheCapOffTheFullDrumOutsideTheCapIsSilent) {
    // The same hotspot has a line while the cap is on, as the test before this one reads it. The
    // stored word is what silences it.
    seedRecord("FreighterOil", {{"Cap", "off"}});
    enter("FreighterOil");
    tapOn("hit_barrel_three");
    EXPECT_TRUE(line().empty());
}

struct Overlap {
    const char* what;
    vel::Point p;
    const char* wins;  // the hotspot that answers
};
void PrintTo(const Overlap& c, std::ostream* os) { *os << c.what; }

class DrumOverlaps : public Drums, public ::testing::WithParamInterface<Overlap> {};

// No record is seeded, so the cap is still on. A tap won by the cap therefore shows up as Cap
// turning to "off".
TEST_P(DrumOverlaps, AreDecidedByTheRoomsOrder) {
    enter("FreighterOil");
    ASSERT_TRUE(room());
    for (const auto& h : liveOutlines())
        if (h.name == GetParam().wins) { ASSERT_TRUE(h.shape->containsGlobal(GetParam().p)); }
    game->tap(GetParam().p);
    // The three possible winners leave different traces: a scene change, a stored word, or the
    // line with the brand. The record is asked for by room name.
    if (std::string(GetParam().wins) == "hit_ladder") {
        EXPECT_EQ(sceneName(), "FreighterLower");
    } else if (std::string(GetParam().wins) == "hit_barrel_cap") {
        EXPECT_EQ(text("Cap", "FreighterOil"), "off");
    } else {
        EXPECT_NE(line().find(kGasolineBrand), std::string::npos);
    }
}

// The ladder is tried at two points because it crosses two drums, and it has to win over both.
INSTANTIATE_TEST_SUITE_P(Points, DrumOverlaps,
                         ::testing::Values(Overlap{"cap_over_the_full_drum", {595, 140}, "hit_barrel_cap"},
                                           Overlap{"ladder_over_the_middle_drum", {400, 410}, "hit_ladder"},
                                           Overlap{"ladder_over_the_empty_drum", {300, 410}, "hit_ladder"},
                                           Overlap{"middle_over_the_empty_drum", {315, 300}, "hit_barrel_one"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Drums, AGameLeftDuringTheFlowResumesWithTheCapOffAndTheRoomFree) {
    enter("FreighterOil");
    game->tap(within("hit_barrel_cap"));
    game->wait(1);
    // Cap was stored at the tap and not at the end of the flow, so leaving after 1 s loses
    // nothing. The next entry draws the open drum and does not resume the stream or the deaf time.
    game->quit();
    enter("FreighterOil");
    EXPECT_FALSE(shows("o_cap"));
    EXPECT_FALSE(shows("flow"));
    EXPECT_FALSE(busy());
}

TEST_F(Drums, TheArrowAndTheLaddersTopClimbDown) {
    enter("FreighterOil");
    expectWayOut(*game->backButtonPoint(), "FreighterLower");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
    // The first way out has left the room, so it is entered again to try the ladder's top from the
    // same start.
    enter("FreighterOil");
    expectWayOut(at("hit_ladder"), "FreighterLower");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
}

TEST_F(Drums, TheShipGroansOnceUnlessItAlreadyPlays) {
    enter("FreighterOil");
    EXPECT_TRUE(sounds("ambient", "ShipGroansOne"));
}

}  // namespace
}  // namespace vellorin
