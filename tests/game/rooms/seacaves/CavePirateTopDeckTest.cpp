// The galleon's upper deck: restored from its record and the cannon's, the wheel's turns frame by frame
// (lowering and raising the cage, deaf meanwhile), the cage's place, the cabin door with the slender key
// and after it, the black cut into the cabin, and the ways out.
#include <algorithm>

#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/seacaves/CavePirateTopDeck.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;
using TopDeck = CavePirateTopDeck;

// The wheel's turns are followed through what they change in view, the clip's frame and the cage's
// height, while the record tells where a turn is to end. The helpers look their pictures up at
// each call, so they follow the room when it is built again.
class UpperDeck : public testing::RoomPlay {
protected:
    // Set in the constructor, before a test can enter the room, because the wheel's frames come
    // from the preloaded sheet.
    UpperDeck() { preloadSheets = true; }
    vel::MovieClip& wheel() { return pictureAs<vel::MovieClip>("wheel_pos_"); }
    float cageY() { return pictureNamed("cage").y; }

    // Runs a turn from its tap to its end; the steps it took (one a frame) and the cage's heights.
    struct Turn {
        // Each counted step adds one height and one frame, so both lists are as long as the count.
        int steps = 0;
        std::vector<float> heights;
        std::vector<int> frames;
    };
    // Notes the frame and the height before the tap, then advances the game one frame at a time
    // until the room is no longer busy. The starting values are not put in the lists.
    Turn turn() {
        Turn t;
        const int frame = wheel().currentFrame();
        const float y = cageY();
        tapOn("hit_Wheel");
        EXPECT_TRUE(sounds("sfx", "WheelOne"));
        // If the tap itself has already moved the wheel or the cage, that is the first step.
        // Leaving it out would count a turn of 55 steps as 54.
        if (wheel().currentFrame() != frame || cageY() != y) {
            t.steps = 1;
            t.heights.push_back(cageY());
            t.frames.push_back(wheel().currentFrame());
        }
        // The limit makes a turn that does not end fail on its count instead of hanging the test.
        while (busy() && t.steps < 200) {
            game->frame();
            ++t.steps;
            t.heights.push_back(cageY());
            t.frames.push_back(wheel().currentFrame());
        }
        return t;
    }
    // Keeps off the doorway and the cannon, where a tap would lead out of the room.
    void tapDoor() { tapFirst("hit_CabinDoor", {"hit_OpenDoor", "hit_PirateCannon"}); }
};

// One flag covers both the cage's picture and its height. doorForm is the state whose outline the
// door's hotspot should be using.
struct DeckCase {
    const char* what;
    Record deck, cannon;
    bool cage, door, doorway, cannonLid;
    const char* doorForm;
};
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.what; }

class UpperDeckRestores : public UpperDeck, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(UpperDeckRestores, FromItsRecordAndTheCannons) {
    const DeckCase& c = GetParam();
    seedRecord("CavePirateTopDeck", c.deck);
    seedRecord("CavePirateCannon", c.cannon);
    enter("CavePirateTopDeck");
    EXPECT_EQ(shows("cage"), c.cage);
    // A hidden cage must also stand at its upper height, because the next turn of the wheel moves
    // it from there.
    EXPECT_FLOAT_EQ(cageY(), c.cage ? TopDeck::kCageDownY : TopDeck::kCageUpY);
    // Stops the test when the picture is missing, since the next line goes through the pointer.
    ASSERT_TRUE(pictureOf("cage"));
    EXPECT_FLOAT_EQ(pictureOf("cage")->x, TopDeck::kCageX);
    EXPECT_EQ(shows("door"), c.door);
    EXPECT_EQ(live("hit_OpenDoor"), c.doorway);
    EXPECT_EQ(form("hit_CabinDoor"), c.doorForm);
    EXPECT_EQ(shows("cannon_lid"), c.cannonLid);
    // The wheel rests on frame 0 even when the cage is found down. Raising it from there therefore
    // begins with a jump to the last frame.
    EXPECT_EQ(wheel().currentFrame(), 0);
    EXPECT_FALSE(wheel().isPlaying());
    EXPECT_FALSE(wheel().smoothing);
}

// The door counts as open when both DoorUnlocked and "Open" are there, so "Open" alone leaves it
// shut. The cannon's lid wants "open" in small letters, unlike the door's word, and "Open" leaves
// it hidden.
INSTANTIATE_TEST_SUITE_P(
    Records, UpperDeckRestores,
    ::testing::Values(
        DeckCase{"untouched", {}, {}, false, true, false, false, "closed"},
        DeckCase{"cage_down", {{"Cage", "Down"}}, {}, true, true, false, false, "closed"},
        DeckCase{"cage_up_again", {{"Cage", "Up"}}, {}, false, true, false, false, "closed"},
        DeckCase{"door_open", {{"DoorUnlocked", "Yes"}, {"Door", "Open"}}, {}, false, false, true, false, "open"},
        DeckCase{"door_shut_unlocked", {{"DoorUnlocked", "Yes"}, {"Door", "Closed"}}, {}, false, true, false, false,
                 "closed"},
        DeckCase{"open_word_on_a_locked_door", {{"Door", "Open"}}, {}, false, true, false, false, "closed"},
        DeckCase{"breech_open", {}, {{"Lid", "open"}}, false, true, false, true, "closed"},
        DeckCase{"breech_word_in_another_case", {}, {{"Lid", "Open"}}, false, true, false, false, "closed"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UpperDeck, TheWheelsFramesComeFromThePreloadedSheet) {
    enter("CavePirateTopDeck");
    const auto frames = game->game().PirateTopDeckImages->assets.getTextures("wheel_pos_");
    // The loop below reads frames up to kLastFrame, so a shorter sheet must stop the test before
    // the indexing.
    ASSERT_GE(frames.size(), 11u);
    ASSERT_EQ(wheel().numFrames(), static_cast<int>(frames.size()));
    for (int i = 0; i <= TopDeck::kLastFrame; ++i) {
        wheel().setCurrentFrame(i);
        EXPECT_EQ(wheel().texture(), frames[i]) << i;
    }
}

// Going down, the wheel runs up to its last frame and jumps back to 0, eleven steps a round, and
// five rounds make 55. The second turn begins where the first left the wheel, on the last frame,
// so it also takes 55.
TEST_F(UpperDeck, LoweringTakesFiftyFiveFramesAndRaisingRightAfterFiftyFiveMore) {
    enter("CavePirateTopDeck");
    const Turn down = turn();
    EXPECT_EQ(down.steps, 55);
    EXPECT_EQ(text("Cage"), "Down");
    EXPECT_TRUE(shows("cage"));
    EXPECT_FLOAT_EQ(cageY(), TopDeck::kCageDownY);
    EXPECT_EQ(wheel().currentFrame(), TopDeck::kLastFrame);
    // The last height is left out because the final step puts the cage at rest. Before it come 54
    // steps of 3.1, from -171 to -3.6. The tolerance takes in the rounding of the repeated sums.
    EXPECT_NEAR(*std::max_element(down.heights.begin(), down.heights.end() - 1), -171 + 54 * 3.1, 0.01);
    EXPECT_EQ(std::count(down.frames.begin(), down.frames.end(), 0), 4);  // four jumps back

    const Turn up = turn();
    EXPECT_EQ(up.steps, 55);
    EXPECT_EQ(text("Cage"), "Up");
    EXPECT_FALSE(shows("cage"));
    EXPECT_FLOAT_EQ(cageY(), TopDeck::kCageUpY);
    EXPECT_EQ(wheel().currentFrame(), 0);
    // 167.8 is fifty steps of 3.1 and four of 3.2, the four longer ones matching the four jumps of
    // the wheel. The last step then sets the resting height.
    EXPECT_NEAR(*std::min_element(up.heights.begin(), up.heights.end() - 1), 1 - 167.8, 0.01);
}

// The restored wheel stands on frame 0, already the end of a round when raising, so ten steps fall
// away compared with the turn above. The first step is a jump of 3.2, and 136.8 is four such steps
// and forty of 3.1.
TEST_F(UpperDeck, RaisingACageFoundDownTakesFortyFiveFramesAndBeginsWithAJump) {
    seedRecord("CavePirateTopDeck", {{"Cage", "Down"}});
    enter("CavePirateTopDeck");
    const Turn up = turn();
    EXPECT_EQ(up.steps, 45);
    ASSERT_FALSE(up.frames.empty());
    EXPECT_EQ(up.frames.front(), TopDeck::kLastFrame);
    EXPECT_NEAR(up.heights.front(), 1 - 3.2, 0.01);
    EXPECT_NEAR(*std::min_element(up.heights.begin(), up.heights.end() - 1), 1 - 136.8, 0.01);
    EXPECT_FALSE(shows("cage"));
}

TEST_F(UpperDeck, DuringATurnEveryTapIsIgnoredAndTheRecordAlreadyHoldsItsDirection) {
    seedItems({"item_SlenderKey"});
    enter("CavePirateTopDeck");
    arm("item_SlenderKey");
    tapOn("hit_Wheel");
    // The record gets the direction at the tap, not at the end of the turn. Leaving in the middle
    // relies on this.
    EXPECT_EQ(text("Cage"), "Down");
    game->wait(0.2);
    // The three taps that follow prove nothing unless the wheel is still turning.
    ASSERT_TRUE(busy());
    // The slender key is armed, so a tap that got through would open the door and use up the key.
    tapDoor();
    tapOn("hit_Wheel");
    tapBack();
    EXPECT_EQ(sceneName(), "CavePirateTopDeck");
    EXPECT_TRUE(shows("door"));
    EXPECT_TRUE(holds("item_SlenderKey"));
    game->wait(1);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("cage"));
}

TEST_F(UpperDeck, LeavingPlayMidTurnResumesWithTheCageAtThatTurnsEnd) {
    enter("CavePirateTopDeck");
    tapOn("hit_Wheel");
    game->wait(0.3);
    tapMenuButton();
    game->wait(4);
    game->quit();
    enter("CavePirateTopDeck");
    // The record already said "Down" when play was left, so the room comes back with the cage at
    // rest and does not go on with the turn.
    EXPECT_TRUE(shows("cage"));
    EXPECT_FLOAT_EQ(cageY(), TopDeck::kCageDownY);
    EXPECT_FALSE(busy());
}

TEST_F(UpperDeck, TheCagesPlaceSpeaksWhileItIsUpAndLeadsInOnceItIsDown) {
    enter("CavePirateTopDeck");
    hushLine();
    // Up, the cage hangs out of sight: its place is the ship's, and no cage hotspot lies there.
    EXPECT_FALSE(live("hit_Cage"));
    game->tap({437, 100});
    const std::string up = line();
    EXPECT_NE(up, "");
    EXPECT_EQ(sceneName(), "CavePirateTopDeck");
    hushLine();
    turn();
    // The other hotspots are kept out so that the ship itself answers.
    tapFirst("hit_back", {"hit_Cage", "hit_Wheel", "hit_CabinDoor", "hit_PirateCannon"});
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), up);  // the ship's line changes once the cage is down
    expectWayOut(atFirst("hit_Cage", {}), "CavePirateBirdCage");
    // The wheel's sound may still be running from the turn. Anything else would have come from the
    // way into the cage, which should be silent.
    EXPECT_TRUE(sounding("sfx").empty() || sounding("sfx") == std::vector<std::string>{"WheelOne"});
}

TEST_F(UpperDeck, TheSlenderKeyUnlocksAndOpensTheDoorInOneTapThenTheDoorShutsAndOpensWithoutIt) {
    seedItems({"item_SlenderKey"});
    enter("CavePirateTopDeck");
    arm("item_SlenderKey");
    hushLine();
    tapDoor();
    EXPECT_TRUE(sounds("sfx", "Unlock"));
    // The door changes at once and the lock sounds with the tap, but the creak follows later. The
    // picture, the record and the key must not wait for it.
    EXPECT_FALSE(sounds("sfx", "CreakyDoorThree"));
    EXPECT_FALSE(shows("door"));
    EXPECT_EQ(form("hit_CabinDoor"), "open");
    EXPECT_TRUE(live("hit_OpenDoor"));
    EXPECT_EQ(text("DoorUnlocked"), "Yes");
    EXPECT_EQ(text("Door"), "Open");
    EXPECT_FALSE(holds("item_SlenderKey"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(line(), "");
    game->wait(0.4);
    EXPECT_TRUE(sounds("sfx", "CreakyDoorThree"));

    game->wait(1.5);
    tapOn("hit_CabinDoor");  // the open leaf
    EXPECT_TRUE(sounds("sfx", "LockedDoorTwo"));
    EXPECT_TRUE(shows("door"));
    EXPECT_FALSE(live("hit_OpenDoor"));
    EXPECT_EQ(text("Door"), "Closed");
    // A point on the shut door, clear of the cannon and the ropes. The tap must open the door
    // again, not go through it into the cabin.
    const vel::Point doorway = atFirst("hit_CabinDoor", {"hit_PirateCannon", "hit_ropes"});
    game->tap(doorway);  // falls on the shut door: it opens again
    EXPECT_TRUE(sounds("sfx", "CreakyDoorThree"));
    EXPECT_EQ(sceneName(), "CavePirateTopDeck");
    EXPECT_EQ(text("Door"), "Open");

    game->quit();
    // The slender key was used up in the first visit, so this shows that DoorUnlocked alone is
    // enough to open the shut door.
    seedRecord("CavePirateTopDeck", {{"DoorUnlocked", "Yes"}, {"Door", "Closed"}});
    enter("CavePirateTopDeck");
    tapDoor();
    EXPECT_FALSE(shows("door"));
    EXPECT_EQ(text("Door"), "Open");
}

TEST_F(UpperDeck, TheLockedDoorRefusesThePirateKeyAndAnythingElseWithTheirLines) {
    seedItems({"item_PirateKey"});
    enter("CavePirateTopDeck");
    hushLine();
    tapDoor();
    EXPECT_TRUE(sounds("sfx", "LockedDoor"));
    // This first line is for a tap with nothing armed. The pirate key must get a different one and
    // stay armed, and neither refusal may leave a record.
    const std::string locked = line();
    hushLine();
    game->wait(1.2);
    arm("item_PirateKey");
    tapDoor();
    EXPECT_TRUE(sounds("sfx", "LockedDoor"));
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), locked);
    EXPECT_EQ(armedItem(), "item_PirateKey");
    EXPECT_TRUE(shows("door"));
    EXPECT_FALSE(recordOf("CavePirateTopDeck"));
}

TEST_F(UpperDeck, TheDoorwayIsABlackCutIntoTheCabinTheCannonACrossFadeAndTheArrowStepsDown) {
    seedRecord("CavePirateTopDeck", {{"DoorUnlocked", "Yes"}, {"Door", "Open"}});
    seedRecord("PirateCaptains", {{"FirstTime", "Yes"}});
    enter("CavePirateTopDeck");
    expectBlackCut(at("hit_OpenDoor"), "PirateCaptains");
    // The cabin is entered without a sound effect, while the arrow at the end of this test is
    // heard as steps.
    EXPECT_TRUE(sounding("sfx").empty());
    const std::pair<const char*, const char*> ways[] = {{"hit_PirateCannon", "CavePirateCannon"}};
    expectSilentWaysOut("CavePirateTopDeck", ways);
    enter("CavePirateTopDeck");
    tapOn("hit_ropes");
    EXPECT_NE(line(), "");
    hushLine();
    expectWayOut(*game->backButtonPoint(), "CavePirateDeck");
    EXPECT_TRUE(sounds("sfx", "Steps"));
    EXPECT_FALSE(sounds("sfx", "Powm"));
}

// Works on the plan's outlines without entering the room. The doorway and the open leaf are live
// together, so a shared point would make the answer to a tap uncertain, while the shut door has to
// cover the whole doorway.
TEST_F(UpperDeck, TheDoorwayAndTheOpenLeafDoNotOverlapAndTheShutDoorCoversTheDoorway) {
    const MediaPlan& plan = CavePirateTopDeck::plan;
    auto in = [&](const char* name, const char* state, vel::Point p) {
        // The outline is read through the returned pointer, so the name and state must exist in
        // the plan. An empty state is used for hotspots that have no forms.
        return vel::Polygon::contains(plan.hotspot(name, state)->outline, p);
    };
    // The window must span the doorway, since points outside it are not looked at. Points within
    // the window but off the doorway are skipped.
    for (float y = 0; y < 200; y += 2)
        for (float x = 230; x < 380; x += 2) {
            if (!in("hit_OpenDoor", "", {x, y})) continue;
            for (const char* other : {"hit_PirateCannon", "hit_ropes", "hit_Wheel", "hit_Cage", "hit_back"})
                ASSERT_FALSE(in(other, "", {x, y})) << other << " " << x << "," << y;
            ASSERT_FALSE(in("hit_CabinDoor", "open", {x, y})) << x << "," << y;
            ASSERT_TRUE(in("hit_CabinDoor", "closed", {x, y})) << x << "," << y;
        }
}

}  // namespace
}  // namespace vellorin
