// The plasma oven: the lid and the chamber work dark or lit; lit, the discs spin, A and B switch and
// disc C runs the 12-second processing that turns the iridium bar into plasma; both chains answer one
// tap.
#include "../DrawnOpen.hpp"
#include "CraftPlay.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Shared steps of the oven tests. Entering without enterLit leaves the machine dark; enterLit
// lights it and can seed a half-finished oven, so a test need not tap its way there.
class Oven : public testing::CraftPlay {
protected:
    // Gives -1 for a picture that is not on screen, so a check against 0 passes for a picture that
    // is there but invisible and fails for one that is missing.
    float alphaOf(const std::string& key) {
        const vel::DisplayObject* o = pictureOf(key);
        return o ? o->alpha : -1;
    }
    // Quits the running game before seeding, so that the entry at the end starts from the seeded
    // power and record. The default empty record stands for an oven nobody has touched.
    void enterLit(Record oven = {}) {
        game->quit();
        seedPowered(true);
        seedRecord("SpaceShipOven", oven);
        enter("SpaceShipOven");
    }
    // Asks whether the picture exists, not how opaque it is: disc_A01 is on screen while the ready
    // face is up and gone otherwise.
    bool ready() { return pictureOf("disc_A01") != nullptr; }
};

TEST_F(Oven, DarkTheLidOpensAndShutsRustilyTheBarGoesInAndOutAndThePanelsSpeak) {
    seedItems({"item_Iridium"});
    enter("SpaceShipOven");
    EXPECT_TRUE(pictureOf("spaceShipOven_bg"));
    // Exactly 0, not -1: in the dark the disc's picture is there but invisible.
    EXPECT_EQ(alphaOf("disc_B01"), 0);
    EXPECT_FALSE(live("hit_discA"));
    EXPECT_TRUE(sounds("ambient", "SpaceHum"));
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpen"));
    EXPECT_EQ(text("Lid"), "Open");
    EXPECT_EQ(form("hit_lid"), "open");
    EXPECT_EQ(alphaOf("off_lid_closed"), 0);
    ASSERT_TRUE(live("hit_chamber"));
    tapOn("hit_chamber");
    EXPECT_NE(line(), "") << "the empty chamber";
    arm("item_Iridium");
    tapOn("hit_chamber");
    EXPECT_EQ(text("Bar"), "Attached");
    EXPECT_TRUE(shows("off_bar"));
    EXPECT_FALSE(holds("item_Iridium"));
    // The same spot puts the bar in and takes it out. With the bar inside, a tap gives it back,
    // already armed.
    tapOn("hit_chamber");
    EXPECT_EQ(text("Bar"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Iridium");
    EXPECT_FALSE(shows("off_bar"));
    closeCloseUp();
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyClose"));
    EXPECT_EQ(text("Lid"), "Closed");
    EXPECT_FALSE(live("hit_chamber"));
    // Clears the last line, so that the non-empty line checked below must come from the panel just
    // tapped.
    hushLine();
    for (const char* panel : {"hit_left", "hit_right"}) {
        tapOn(panel);
        EXPECT_TRUE(sounds("sfx", "ThakOne"));
        EXPECT_NE(line(), "") << panel;
        hushLine();
    }
}

TEST_F(Oven, LitStepByStepTheBarBecomesPlasma) {
    seedItems({"item_Iridium"});
    enterLit();
    EXPECT_TRUE(pictureOf("spaceShipOven_bg_lit"));
    EXPECT_TRUE(sounds("ambient", "SpaceHumPower"));
    ASSERT_TRUE(pictureOf("disc_B01"));
    // Two readings 0.2 s apart show that the disc spins by itself, with no tap between them.
    const float spin = pictureOf("disc_B01")->rotation;
    game->wait(0.2);
    EXPECT_NE(pictureOf("disc_B01")->rotation, spin);
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "AirRelease"));
    EXPECT_TRUE(sounds("sfx", "CosmicDoor"));
    arm("item_Iridium");
    tapOn("hit_chamber");
    EXPECT_TRUE(shows("on_bar"));
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "PowerUp"));
    EXPECT_TRUE(shows("on_bar_closed"));
    // The bar is in and the lid is shut, but both switches are still off. The ready face comes up
    // only after disc B joins disc A below.
    EXPECT_FALSE(ready());
    tapOn("hit_discA");
    EXPECT_TRUE(sounds("sfx", "ClickSciFi"));
    EXPECT_EQ(text("DiscA"), "On");
    EXPECT_FALSE(ready());
    game->wait(1.2);
    tapOn("hit_discB");
    EXPECT_TRUE(sounds("sfx", "ClickSciFiThree"));
    EXPECT_TRUE(ready());
    tapOn("hit_discC");
    // The record says Processed at the tap itself, long before the pictures get there. A quit
    // during the run therefore finds the plasma done.
    EXPECT_EQ(text("Bar"), "Processed");
    EXPECT_TRUE(busy());
    // A back tap during the processing must not leave the scene.
    tapBack();
    EXPECT_EQ(sceneName(), "SpaceShipOven");
    // The waits add up from the tap on disc C: 2.1 s here, then 4.1 s with the bar gone, 8.9 s
    // with the plasma still unseen, 9.1 s with it shown, 11.9 s still busy and 12.1 s free again.
    // Each pair of checks brackets its moment by about a tenth of a second, so changing one wait
    // shifts every later check.
    game->wait(2.1);
    EXPECT_TRUE(sounds("sfx", "CosmicRays"));
    EXPECT_EQ(alphaOf("anima_lasers"), 0);
    game->wait(2);
    EXPECT_TRUE(sounds("sfx", "Transporter"));
    EXPECT_EQ(alphaOf("on_bar_closed"), 0);
    game->wait(4.8);
    EXPECT_EQ(alphaOf("on_plasma_closed"), 0);
    game->wait(0.2);
    EXPECT_EQ(alphaOf("on_plasma_closed"), 1) << "from 9 s";
    game->wait(2.8);
    EXPECT_TRUE(busy());
    game->wait(0.2);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    // The effects must end at alpha 0 and still exist, since a missing picture would read -1.
    for (const char* fx : {"anima_lasers", "anima_glow", "anima_red", "anima_teleport"}) EXPECT_EQ(alphaOf(fx), 0) << fx;
    hushLine();
    tapOn("hit_discC");
    EXPECT_EQ(line(), "") << "disc C is done";
    tapOn("hit_lid");
    // The same chamber spot that took the bar now hands out the plasma, which is recorded under
    // its own key, Plasma, beside Bar.
    tapOn("hit_chamber");
    EXPECT_EQ(text("Plasma"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Plasma");
    EXPECT_EQ(alphaOf("on_plasma"), 0);
    closeCloseUp();
    tapOn("hit_chamber");
    // One entry is the plasma alone: the iridium bar is used up, and a second tap on the emptied
    // chamber adds nothing.
    EXPECT_EQ(bag().entries().size(), 1u);
}

// One oven record that disc C must refuse, with the name that goes into the test's title.
struct RefusalCase {
    const char* name;
    Record oven;
};
// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class OvenRefuses : public Oven, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OvenRefuses, DiscCWithoutEverythingInPlace) {
    enterLit(GetParam().oven);
    tapOn("hit_discC");
    EXPECT_TRUE(sounds("sfx", "ErrorTwo"));
    EXPECT_NE(line(), "");
    EXPECT_FALSE(busy());
    // Compared with Processed rather than Attached, because in the no_bar case the key is absent
    // and reads as empty.
    EXPECT_NE(text("Bar"), "Processed");
}

// Each record lacks one of the four conditions and meets the other three, so a refusal can be put
// down to that one. A switch or bar that is missing from the record counts as off or not put in:
// disc_a_off simply has no DiscA key.
INSTANTIATE_TEST_SUITE_P(
    Records, OvenRefuses,
    ::testing::Values(RefusalCase{"lid_open", {{"Lid", "Open"}, {"Bar", "Attached"}, {"DiscA", "On"}, {"DiscB", "On"}}},
                      RefusalCase{"disc_a_off", {{"Lid", "Closed"}, {"Bar", "Attached"}, {"DiscB", "On"}}},
                      RefusalCase{"disc_b_off", {{"Lid", "Closed"}, {"Bar", "Attached"}, {"DiscA", "On"}}},
                      RefusalCase{"no_bar", {{"Lid", "Closed"}, {"DiscA", "On"}, {"DiscB", "On"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Oven, TheReadyFaceFollowsTheLidAndTheSwitches) {
    // With all four conditions seeded the ready face is up on entry, without any tap.
    enterLit({{"Lid", "Closed"}, {"Bar", "Attached"}, {"DiscA", "On"}, {"DiscB", "On"}});
    EXPECT_TRUE(ready());
    tapOn("hit_lid");
    EXPECT_FALSE(ready());
    // Shutting the lid completes the conditions again and sounds the same ClickSciFiThree as
    // switching on the last disc does.
    tapOn("hit_lid");
    EXPECT_TRUE(sounds("sfx", "ClickSciFiThree"));
    EXPECT_TRUE(ready());
    tapOn("hit_discB");
    EXPECT_TRUE(sounds("sfx", "ClickSciFiTwo"));
    EXPECT_EQ(text("DiscB"), "Off");
    EXPECT_FALSE(ready());
}

TEST_F(Oven, AfterTheProcessingASwitchStillShowsTheReadyFaceButDiscCNoLongerActs) {
    // The switches are still on from the run, yet the entry shows the idle face, because the bar
    // is already processed.
    enterLit({{"Lid", "Closed"}, {"Bar", "Processed"}, {"DiscA", "On"}, {"DiscB", "On"}});
    EXPECT_FALSE(ready()) << "idle on entry";
    EXPECT_EQ(alphaOf("on_plasma_closed"), 1);
    // The first tap switches A off and the second on again. That second switch brings up the ready
    // face, although there is nothing left to process.
    tapOn("hit_discA");
    tapOn("hit_discA");
    EXPECT_TRUE(ready());
    hushLine();
    tapOn("hit_discC");
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(busy());
}

TEST_F(Oven, ABarInTheChamberComesBackWithAnyItemArmed) {
    seedItems({"item_Shell"});
    enterLit({{"Lid", "Open"}, {"Bar", "Attached"}});
    // An unrelated item is armed on purpose: the tap must give back the bar rather than try the
    // shell on the chamber.
    arm("item_Shell");
    tapOn("hit_chamber");
    EXPECT_EQ(text("Bar"), "PickedUp");
    EXPECT_TRUE(holds("item_Iridium"));
}

TEST_F(Oven, AGameQuitDuringTheProcessingLeavesThePlasmaReady) {
    enterLit({{"Lid", "Closed"}, {"Bar", "Attached"}, {"DiscA", "On"}, {"DiscB", "On"}});
    tapOn("hit_discC");
    // Three seconds in, well before the plasma's picture appears at about 9 s. The new entry must
    // go by the record, which has said Processed since the tap, and neither resume the run nor
    // show the bar.
    game->wait(3);
    game->quit();
    enter("SpaceShipOven");
    EXPECT_FALSE(busy());
    EXPECT_EQ(alphaOf("on_bar_closed"), 0);
    EXPECT_EQ(alphaOf("on_plasma_closed"), 1);
    tapOn("hit_lid");
    tapOn("hit_chamber");
    EXPECT_TRUE(holds("item_Plasma"));
}

// The iridium bar put in while the machine is dark stays in when the control screen lights it: on
// the first lit entry (through the craft's inside, which powers the machine up) it lies in the
// chamber as the lid was left, named as the bar; disc C's refusal says what it waits for; with A and
// B switched on and the lid shut the processing runs on that bar, without putting it in again.
class OvenBarInDark : public Oven, public ::testing::WithParamInterface<bool> {};

TEST_P(OvenBarInDark, StaysInOnceTheMachineIsLitAndIsProcessedThere) {
    // True leaves the lid open after the bar goes in, false shuts it. The steps that depend on it
    // are the shutting tap here, the picture expected and the later tap that shuts an open lid.
    const bool lidLeftOpen = GetParam();
    seedItems({"item_Iridium"});
    seedPowered(false);
    enter("SpaceShipOven");
    tapOn("hit_lid");
    arm("item_Iridium");
    tapOn("hit_chamber");
    if (!lidLeftOpen) tapOn("hit_lid");
    ASSERT_EQ(text("Bar"), "Attached");
    game->quit();
    // The power is changed between the two sessions, while the bar's place comes from what the
    // first session stored.
    seedPowered(true);
    enter("SpaceShipInterior");
    game->wait(4.5);  // the machine powers up
    tapOn("hit_oven");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "SpaceShipOven");
    ASSERT_TRUE(pictureOf("spaceShipOven_bg_lit"));
    // The bar has one picture for the open lid and another for the shut one, so the lid decides
    // which must be visible.
    const std::string bar = lidLeftOpen ? "on_bar" : "on_bar_closed";
    EXPECT_EQ(alphaOf(bar), 1) << "the bar lies in the chamber";
    ASSERT_TRUE(testing::planOf("SpaceShipOven").picture(bar));
    EXPECT_NE(testing::planOf("SpaceShipOven").picture(bar)->label.find("iridium bar"), std::string::npos);
    EXPECT_EQ(text("Bar"), "Attached");
    EXPECT_FALSE(holds("item_Iridium"));
    tapOn("hit_discC");
    EXPECT_TRUE(sounds("sfx", "ErrorTwo"));
    // The refusal names all three conditions whichever of them is already met: in both runs the
    // bar is inside, and in one the lid is shut too.
    for (const char* wanted : {"Discs A and B", "lid shut", "bar inside"}) EXPECT_NE(line().find(wanted), std::string::npos) << wanted;
    if (lidLeftOpen) tapOn("hit_lid");
    tapOn("hit_discA");
    game->wait(0.5);
    tapOn("hit_discB");
    EXPECT_TRUE(ready());
    tapOn("hit_discC");
    EXPECT_EQ(text("Bar"), "Processed");
    EXPECT_TRUE(busy());
}

INSTANTIATE_TEST_SUITE_P(Lid, OvenBarInDark, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "left_open" : "left_shut"; });

TEST_F(Oven, TheTubesPairsShareTheCounterAndLeadBack) {
    enterLit({{"Lid", "Open"}});
    // Three taps are needed: the second must differ from the first and the third must match it,
    // which shows two lines taking turns.
    tapOn("hit_tube");
    const std::string first = line();
    hushLine();
    tapOn("hit_tube");
    EXPECT_NE(line(), first);
    hushLine();
    tapOn("hit_tube");
    EXPECT_EQ(line(), first);
    expectBackArrowTo("SpaceShipInterior");
}


// The lid swung open is drawn beside the chamber, dark and lit, under the shut lid's pictures; lit,
// clear of disc C that spins over that side.
TEST(OvenArt, TheOpenLidIsDrawnWhereItSwingsUnderTheShutLid) {
    const MediaPlan& plan = testing::planOf("SpaceShipOven");
    const PlanHotspot* open = plan.hotspot("hit_lid", "open");
    ASSERT_TRUE(open);
    for (const char* bg : {"spaceShipOven_bg", "spaceShipOven_bg_lit"})
        testing::expectDrawnOpenUnder(plan, bg, "lid,\nopen", *open, {"off_lid_closed", "on_lid_closed"});
    const PlanPicture* lit = plan.picture("spaceShipOven_bg_lit");
    // The drawn label is found by its exact text, line break included, so rewording it in the plan
    // means changing it here too.
    const auto mark = std::find_if(lit->marks.begin(), lit->marks.end(), [](const PlanMark& m) { return m.text == "lid,\nopen"; });
    ASSERT_NE(mark, lit->marks.end());
    const PlanHotspot* discC = plan.hotspot("hit_discC");
    ASSERT_TRUE(discC);
    // Tests the label's anchor point against disc C's outline, since a label lying there would be
    // covered by the spinning disc.
    EXPECT_FALSE(vel::Polygon::contains(discC->outline, mark->at)) << "lit, off disc C";
}

}  // namespace
}  // namespace vellorin
