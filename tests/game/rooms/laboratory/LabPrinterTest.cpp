// The crystal printer: the goo and the wood laid in either order, the water turned away, and the
// printed crystal taken from the bowl.
#include "LabPlay.hpp"

namespace vellorin {
namespace {

// Plays the printer by arming an item and tapping one of its two sides, then checks the sound, the
// spoken line, the bag and the record. The left side takes item_Motor and stores Goo; the right
// side takes item_Marble and stores Stone. The crystal depends on two records: LabEquipment says
// that it was printed, while LabPrinter says that it was taken, and the second overrides the first
// when the room is built.
class Printer : public testing::LabPlay {};

TEST_F(Printer, TheGooAndTheWoodGoInInEitherOrderAndStay) {
    for (const bool gooFirst : {true, false}) {
        SCOPED_TRACE(gooFirst);
        // Both orders run in one test, so the second pass needs a new game and an emptied printer
        // record, or it would start with both things already laid.
        game->quit();
        seedRecord("LabPrinter", {});
        seedItems({"item_Motor", "item_Marble"});
        enter("LabPrinter");
        for (int step = 0; step < 2; ++step) {
            // With gooFirst true, step 0 lays the goo and step 1 the wood. With it false, step 0
            // compares true with false and lays the wood, and step 1 compares false with false and
            // lays the goo.
            if ((step == 0) == gooFirst) {
                arm("item_Motor");
                tapOn("hit_left");
                EXPECT_TRUE(sounds("sfx", "SplashTwo"));
                EXPECT_NE(line(), "");
                hushLine();
            } else {
                arm("item_Marble");
                tapOn("hit_right");
                EXPECT_TRUE(sounds("sfx", "Thump"));
            }
        }
        EXPECT_EQ(text("Goo"), "Attached");
        EXPECT_EQ(text("Stone"), "Attached");
        EXPECT_TRUE(bag().entries().empty());
        // Entering again proves that the pictures come back from the record and were not just left
        // over from the taps.
        enter("LabPrinter");
        EXPECT_TRUE(shows("goo"));
        EXPECT_TRUE(shows("stone"));
        EXPECT_FALSE(shows("crystal"));
    }
}

TEST_F(Printer, WaterOrTheWrongThingChangesNothing) {
    seedItems({"item_GourdWater", "item_Marble", "item_Motor"});
    enter("LabPrinter");
    arm("item_GourdWater");
    tapOn("hit_left");
    EXPECT_NE(line(), "");
    EXPECT_TRUE(holds("item_GourdWater"));
    arm("item_Marble");
    hushLine();
    tapOn("hit_left");
    EXPECT_NE(line(), "");
    arm("item_Motor");
    hushLine();
    tapOn("hit_right");
    EXPECT_NE(line(), "");
    // None of the three refusals may write anything, so the record must not even exist, and the
    // bag keeps its three items.
    EXPECT_FALSE(recordOf("LabPrinter"));
    EXPECT_EQ(bag().entries().size(), 3u);
}

TEST_F(Printer, ThePrintedCrystalIsTakenFromTheBowlOnce) {
    seedRecord("LabPrinter", {{"Goo", "Attached"}, {"Stone", "Attached"}});
    seedRecord("LabEquipment", {{"Crystal", "Printed"}});
    enter("LabPrinter");
    ASSERT_TRUE(shows("crystal"));
    hushLine();
    tapOn("hit_right");
    // Kept from before the pick-up, to show below that the right side answers with a different
    // line once the crystal is gone.
    const std::string woodBefore = line();
    hushLine();
    tapOn("hit_left");
    EXPECT_TRUE(sounds("sfx", "SplashOut"));
    EXPECT_EQ(armedItem(), "item_CrystalGreen");
    EXPECT_EQ(text("Crystal"), "PickedUp");
    EXPECT_FALSE(shows("crystal"));
    EXPECT_TRUE(shows("goo"));
    closeCloseUp();
    hushLine();
    tapOn("hit_left");
    EXPECT_NE(line(), "");
    // One entry after a second tap on the bowl means that no second crystal was handed out.
    EXPECT_EQ(bag().entries().size(), 1u);
    hushLine();
    tapOn("hit_right");
    EXPECT_NE(line(), woodBefore) << "the wood stays where it is";
    enter("LabPrinter");
    EXPECT_FALSE(shows("crystal"));
}

TEST_F(Printer, BeforeThePrintTheBowlRepeatsThePouredLine) {
    seedRecord("LabPrinter", {{"Goo", "Attached"}});
    enter("LabPrinter");
    tapOn("hit_left");
    EXPECT_NE(line(), "");
    EXPECT_TRUE(bag().entries().empty());
}

TEST_F(Printer, LookLinesAndTheWayBack) {
    enter("LabPrinter");
    const auto lines = linesOf({"hit_nozzle", "hit_grid", "hit_body", "hit_left", "hit_right"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 5u);
    expectBackArrowTo("LabEquipment");
}

}  // namespace
}  // namespace vellorin
