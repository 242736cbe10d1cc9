// The slot in the sea cave's stone door: either cylinder goes in (the full one also gives the lock its
// third ring), the cylinder then leads to the lock's close-up, and the slot's sheet stays loaded.
#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Shared ground for the slot's tests: each seeds records or items first, then enters, taps, and
// judges the room by the pictures shown, the words stored, the bag and the sounds.
class CaveDoorSlot : public testing::RoomPlay {
protected:
    // The cylinder's picture in the slot, "" when the slot shows empty.
    std::string cylinder() {
        // The full cylinder's picture is asked for first, so "combo" is the answer whenever that
        // one shows.
        for (const char* key : {"combo", "combo_missingOne"})
            if (shows(key)) return key;
        return "";
    }
};

struct SlotCase {
    const char* what;
    Record door, combo;
    const char* cylinder;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.what; }

class CaveDoorRestores : public CaveDoorSlot, public ::testing::WithParamInterface<SlotCase> {};

// Two records decide the picture together: the door's ComboLock says whether a cylinder is in, the
// lock's Third which one. With both stored "combo" shows; with Third alone the slot stays empty.
TEST_P(CaveDoorRestores, FromItsRecordAndTheLocks) {
    seedRecord("CoastCaveDoor", GetParam().door);
    seedRecord("CoastCaveCombo", GetParam().combo);
    enter("CoastCaveDoor");
    EXPECT_EQ(cylinder(), GetParam().cylinder);
    // Holds for every case, so the slot can be tapped whether or not a cylinder is in it.
    EXPECT_TRUE(live("hit_comboLock"));
}

// The case with Sec0 shows that a lock record as such does not count: without Third in it the
// picture is still the one missing a ring.
INSTANTIATE_TEST_SUITE_P(
    Records, CaveDoorRestores,
    ::testing::Values(SlotCase{"empty", {}, {}, ""},
                      SlotCase{"two_rings", {{"ComboLock", "Attached"}}, {}, "combo_missingOne"},
                      SlotCase{"two_rings_and_a_lock_record", {{"ComboLock", "Attached"}}, {{"Sec0", 3}},
                               "combo_missingOne"},
                      SlotCase{"three_rings", {{"ComboLock", "Attached"}}, {{"Third", "Attached"}}, "combo"},
                      SlotCase{"third_ring_but_an_empty_slot", {}, {{"Third", "Attached"}}, ""}),
    [](const auto& info) { return std::string(info.param.what); });

class CaveDoorEmptySlot : public CaveDoorSlot, public ::testing::WithParamInterface<const char*> {};

TEST_P(CaveDoorEmptySlot, AnythingButACylinderOnlyDescribesTheSlot) {
    // Both items are in the bag for every case, so the count of two at the end shows that the tap
    // used nothing up.
    seedItems({"item_PirateDisc", "item_Shell"});
    enter("CoastCaveDoor");
    // The name's first character is tested, so the case with an empty name arms nothing and taps
    // with a bare hand.
    if (*GetParam()) arm(GetParam());
    // Hushed after entering and arming, so that the line checked below belongs to the tap.
    hushLine();
    tapOn("hit_comboLock");
    EXPECT_NE(line(), "");
    EXPECT_EQ(sceneName(), "CoastCaveDoor");
    EXPECT_EQ(cylinder(), "");
    // A refused tap must not even create a record for the room.
    EXPECT_FALSE(recordOf("CoastCaveDoor"));
    EXPECT_EQ(bag().entries().size(), 2u);
}

// Cutting five characters drops "item_", so "item_Shell" is named "Shell". The empty name needs a
// word of its own, because googletest does not accept an empty test name.
INSTANTIATE_TEST_SUITE_P(Items, CaveDoorEmptySlot, ::testing::Values("", "item_Shell", "item_PirateDisc"),
                         [](const auto& info) { return *info.param ? std::string(info.param).substr(5) : "nothing"; });

TEST_F(CaveDoorSlot, TheEmptyCylinderGoesInWithTwoRingsAndTheNextTapOpensTheLock) {
    seedItems({"item_PirateTubeEmpty"});
    enter("CoastCaveDoor");
    arm("item_PirateTubeEmpty");
    tapOn("hit_comboLock");
    EXPECT_TRUE(sounds("sfx", "GearsThree"));
    EXPECT_FALSE(holds("item_PirateTubeEmpty"));
    EXPECT_EQ(cylinder(), "combo_missingOne");
    EXPECT_EQ(text("ComboLock"), "Attached");
    // The cylinder with two rings leaves the lock without a record, which is why the close-up
    // reached below must not show sec_2_pos_.
    EXPECT_FALSE(recordOf("CoastCaveCombo"));
    EXPECT_EQ(sceneName(), "CoastCaveDoor");
    game->wait(1);
    expectWayOut(at("hit_comboLock"), "CoastCaveCombo");
    game->wait(1.6);
    EXPECT_FALSE(shows("sec_2_pos_"));
}

// The full cylinder puts the third ring into the lock's record, keeping what the lock wrote there.
TEST_F(CaveDoorSlot, ScenarioTheFullCylinderBringsTheThirdRingToTheLock) {
    // Sec0 is there before the cylinder goes in, so the test can tell adding Third to the record
    // from writing a new record over it.
    seedRecord("CoastCaveCombo", {{"Sec0", 2}});
    seedItems({"item_PirateTube"});
    enter("CoastCaveDoor");
    arm("item_PirateTube");
    tapOn("hit_comboLock");
    EXPECT_TRUE(sounds("sfx", "GearsThree"));
    EXPECT_FALSE(holds("item_PirateTube"));
    EXPECT_EQ(cylinder(), "combo");
    EXPECT_EQ(text("ComboLock"), "Attached");
    EXPECT_EQ(text("Third", "CoastCaveCombo"), "Attached");
    // Stops here when there is no record, since the next line reads through the pointer.
    ASSERT_TRUE(recordOf("CoastCaveCombo"));
    EXPECT_TRUE(strictEquals(recordOf("CoastCaveCombo")->at("Sec0"), vel::Value(2)));
    game->wait(1);
    tapOn("hit_comboLock");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastCaveCombo");
    ASSERT_TRUE(shows("sec_2_pos_"));
    // The cast gives null for a picture that is not a movie clip, so the assertion after it also
    // guards the frame check.
    const auto* ring = dynamic_cast<vel::MovieClip*>(pictureOf("sec_2_pos_"));
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->currentFrame(), 4);

    // The first step back leads from the lock to the slot, the second from the slot to the cave.
    // Each waits out its cross-fade, and the cave then draws the full cylinder from the same two
    // records.
    tapBack();
    game->wait(1.6);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastCave");
    EXPECT_TRUE(shows("door_comboLock"));
}

// Once ComboLock is stored the armed item no longer matters: even a full cylinder stays in the bag
// and the tap goes to the lock.
TEST_F(CaveDoorSlot, WithTheCylinderInEveryTapOpensTheLockWhateverIsArmed) {
    seedRecord("CoastCaveDoor", {{"ComboLock", "Attached"}});
    seedItems({"item_PirateTube"});
    enter("CoastCaveDoor");
    arm("item_PirateTube");
    expectWayOut(at("hit_comboLock"), "CoastCaveCombo");
    EXPECT_TRUE(holds("item_PirateTube"));
}

TEST_F(CaveDoorSlot, TheBackButtonReturnsToTheCave) {
    enter("CoastCaveDoor");
    expectWayOut(*game->backButtonPoint(), "CoastCave");
    EXPECT_TRUE(sounds("sfx", "Powm"));
}

TEST_F(CaveDoorSlot, OnlyTheBackgroundGoesTheSheetStaysWithItsTagsAndIsTakenAsItIs) {
    enter("CoastCaveDoor");
    vel::AssetManager& assets = *game->game().assets;
    // Holding the texture here keeps it alive, so no later one can take its address and the
    // equality checks below do mean the same texture.
    const auto sheet = assets.getTexture("CoastCaveDoor_Sprite");
    ASSERT_TRUE(sheet);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastCave");
    // Only the first tag is cleared on leaving. The second and third stay set, and the room
    // entered again uses the very sheet it left instead of loading another.
    EXPECT_FALSE(game->game().CheckAsset("coastCaveDoor_01"));
    EXPECT_TRUE(game->game().CheckAsset("coastCaveDoor_02"));
    EXPECT_TRUE(game->game().CheckAsset("coastCaveDoor_03"));
    EXPECT_FALSE(assets.getTexture("coastCaveDoor_bg"));
    EXPECT_EQ(assets.getTexture("CoastCaveDoor_Sprite"), sheet);
    tapOn("hit_door");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastCaveDoor");
    EXPECT_EQ(assets.getTexture("CoastCaveDoor_Sprite"), sheet);
    EXPECT_TRUE(assets.getTexture("coastCaveDoor_bg"));
    // Asks for the picture's existence and not whether it shows, because the slot is empty in this
    // test.
    EXPECT_TRUE(pictureOf("combo_missingOne"));
}

// A bed is the ambient sound expected for one state of the cave's own record, which the slot and
// the lock both follow.
struct BedCase {
    const char* what;
    Record cave;
    const char* bed;
};
void PrintTo(const BedCase& c, std::ostream* os) { *os << c.what; }

class CaveDoorBeds : public CaveDoorSlot, public ::testing::WithParamInterface<BedCase> {};

TEST_P(CaveDoorBeds, TheFireOrTheSurfAndNothingElse) {
    // Seeded once for both rooms: the record is still there after the first game is quit.
    seedRecord("CoastCave", GetParam().cave);
    for (const char* room : {"CoastCaveDoor", "CoastCaveCombo"}) {
        SCOPED_TRACE(room);
        enter(room);
        game->wait(1.5);
        // Compares the whole list, so a second ambient sound beside the right one fails as well.
        EXPECT_EQ(sounding("ambient"), std::vector<std::string>{GetParam().bed});
        EXPECT_TRUE(sounding("music").empty());
        game->quit();
    }
}

// A filled pit still gives the surf; only the word "Lit" changes the bed to the fire.
INSTANTIATE_TEST_SUITE_P(Fires, CaveDoorBeds,
                         ::testing::Values(BedCase{"no_record", {}, "Waves_01"},
                                           BedCase{"pit_filled", {{"Fire", "LogsAndSticks"}}, "Waves_01"},
                                           BedCase{"fire_lit", {{"Fire", "Lit"}}, "BurningFireOne"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vellorin
