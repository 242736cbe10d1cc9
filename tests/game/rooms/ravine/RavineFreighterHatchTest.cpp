// The rusted hatch: the layered lids drawn from the record, the states the vinegar, the powder and
// the acid move it through (with their fades, sounds and lines), the lid opened and shut once clean,
// and the black cut down to the lower deck.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Tests that need one seeded record and one tap get them from the parameterised classes below. The
// ones that follow a whole sequence of taps use this class directly, and both kinds compare the
// lid through the same four-digit string.
class Hatch : public testing::RavinePlay {
protected:
    // The lid's look: which of the three stacked lids and the powder show.
    std::string look() {
        // The digits follow the order of the loop, not the order in which the layers come off. The
        // layers add up: "1110" is the untouched hatch with its three lids drawn, "1100" has lost
        // the rusted one, "1000" keeps the clean lid alone, and "0000" is the raised lid. The last
        // digit is the powder and can join a rusted or a half-cleaned lid.
        std::string s;
        for (const char* k : {"lid_clean", "lid_clean_rust", "lid_rust", "dust"}) s += shows(k) ? "1" : "0";
        return s;
    }
};

// Here hatchway stands for two things that must agree: the raised lid is drawn, and the hotspot to
// the lower deck is live.
struct LookCase {
    const char* what;
    Record hatch;
    const char* look;  // clean, half, rusted, powder
    const char* hatchForm;
    bool hatchway;
};
// GoogleTest finds this overload through the namespace of the case type, so it has to stay beside
// the struct. With it a failure prints the case's name in place of the raw bytes of the struct.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.what; }

class HatchRestores : public Hatch, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HatchRestores, FromTheRecord) {
    // The seed has to come before the entry, since the look is compared straight after entering
    // with no tap in between.
    seedRecord("RavineFreighterHatch", GetParam().hatch);
    enter("RavineFreighterHatch");
    EXPECT_EQ(look(), GetParam().look);
    EXPECT_EQ(form("hit_hatch"), GetParam().hatchForm);
    EXPECT_EQ(shows("lid_open"), GetParam().hatchway) << "the raised lid is drawn where it then answers";
    EXPECT_EQ(live("hit_lowerlevel"), GetParam().hatchway);
}

// Hatch decides first and Lid counts only once Hatch is "Unlocked": with "open" stored on a locked
// hatch the look stays "1110". On an unlocked hatch a leftover Dust word draws nothing, and a
// missing Lid or the word "close" both give the shut lid, "1000".
INSTANTIATE_TEST_SUITE_P(
    Records, HatchRestores,
    ::testing::Values(LookCase{"nothing", {}, "1110", "shut", false},
                      LookCase{"powder_on_the_rust", {{"Dust", "Applied"}}, "1111", "shut", false},
                      LookCase{"half", {{"Hatch", "Half"}}, "1100", "shut", false},
                      LookCase{"half_with_powder", {{"Hatch", "Half"}, {"Dust", "Applied"}}, "1101", "shut", false},
                      LookCase{"unlocked_shut", {{"Hatch", "Unlocked"}, {"Dust", "Applied"}}, "1000", "shut", false},
                      LookCase{"unlocked_shut_by_the_deck", {{"Hatch", "Unlocked"}, {"Lid", "close"}}, "1000", "shut", false},
                      LookCase{"unlocked_open", {{"Hatch", "Unlocked"}, {"Lid", "open"}}, "0000", "open", true},
                      LookCase{"open_word_while_locked", {{"Lid", "open"}}, "1110", "shut", false}),
    [](const auto& info) { return std::string(info.param.what); });

// A null item means that nothing is armed, and then consumed is not looked at. A fade of 0 means
// that the line must be there straight after the tap.
struct StepCase {
    const char* what;
    Record before;
    const char* item;    // armed, or nullptr
    const char* effect;  // played at the tap, or nullptr
    const char* hatch;   // the stored Hatch afterwards ("" for none)
    const char* look;    // once any fade is over
    bool consumed;
    double fade;  // seconds the room is busy (0: none)
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class HatchSteps : public Hatch, public ::testing::WithParamInterface<StepCase> {};

TEST_P(HatchSteps, MoveTheLidFromStateToStateWithTheirFadesAndLines) {
    const StepCase& c = GetParam();
    seedRecord("RavineFreighterHatch", c.before);
    if (c.item) seedItems({c.item, "item_Glass"});
    enter("RavineFreighterHatch");
    if (c.item) arm(c.item);
    // Any line left from entering or arming is cleared here, so that the line checks below speak
    // only of the tap.
    hushLine();
    tapOn("hit_hatch");
    if (c.effect) { EXPECT_TRUE(sounds("sfx", c.effect)) << c.effect; }
    // The new state is compared before the fade has run, so it must be stored at the tap and not
    // when the fade ends. The test that quits in the middle of a fade depends on this order.
    EXPECT_EQ(text("Hatch"), c.hatch);
    if (c.fade > 0) {
        EXPECT_TRUE(busy());
        EXPECT_TRUE(line().empty());
        // The count is in frames at sixty a second. A three second fade should give about 180
        // frames, and the tolerance of 0.1 allows roughly six either way.
        const int frames = untilFree(c.fade + 1);
        EXPECT_NEAR(frames / 60.0, c.fade, 0.1);
    }
    // With a fade the line must be absent while the room is busy and present once it is free.
    // Without one this check follows directly on the tap.
    EXPECT_FALSE(line().empty());
    EXPECT_EQ(look(), c.look);
    if (c.item) { EXPECT_EQ(holds(c.item), !c.consumed); }
}

// Vinegar alone takes the rust only to "Half" and stays in the bag, however often it is poured.
// Over powder it goes straight to "Unlocked" and is used up, as the acid is from either rusted
// state. Each step to "Unlocked" lasts three seconds and the step to "Half" two, while the
// refusals change neither the record nor the look.
INSTANTIATE_TEST_SUITE_P(
    Items, HatchSteps,
    ::testing::Values(
        StepCase{"vinegar_on_the_rust", {}, "item_Jug", "WaterPour", "Half", "1100", false, 2},
        StepCase{"vinegar_again", {{"Hatch", "Half"}}, "item_Jug", "WaterPour", "Half", "1100", false, 0},
        StepCase{"acid_on_the_rust", {}, "item_CausticJug", "Sizzle", "Unlocked", "1000", true, 3},
        StepCase{"acid_on_the_half", {{"Hatch", "Half"}}, "item_CausticJug", "MetalSteps", "Unlocked", "1000", true, 3},
        StepCase{"vinegar_over_the_powder", {{"Dust", "Applied"}}, "item_Jug", "WaterPour", "Unlocked", "1000", true, 3},
        StepCase{"vinegar_on_powder", {{"Hatch", "Half"}, {"Dust", "Applied"}}, "item_Jug", "MetalSteps",
                 "Unlocked", "1000", true, 3},
        StepCase{"nothing_on_the_rust", {}, nullptr, "LockedDoorTwo", "", "1110", false, 0},
        StepCase{"glass_on_the_half", {{"Hatch", "Half"}}, "item_Glass", "LockedDoorTwo", "Half", "1100", false, 0},
        StepCase{"water_on_the_powder", {{"Dust", "Applied"}}, "item_GourdWater", "LockedDoorTwo", "", "1111", false, 0},
        StepCase{"water_on_the_half", {{"Hatch", "Half"}}, "item_GourdWater", "LockedDoorTwo", "Half", "1100", false, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// Unlike the cleaning steps, the powder has no fade: the item, the picture and the record have
// changed by the time the tap returns, and the room stays free. The rusted lid remains beneath it,
// hence "1111".
TEST_F(Hatch, ThePowderIsSpreadAtOnceAndUsedUp) {
    seedItems({"item_K2SO"});
    enter("RavineFreighterHatch");
    arm("item_K2SO");
    tapOn("hit_hatch");
    EXPECT_TRUE(sounds("sfx", "GrainOne"));
    EXPECT_FALSE(holds("item_K2SO"));
    EXPECT_EQ(look(), "1111");
    EXPECT_EQ(text("Dust"), "Applied");
    EXPECT_FALSE(busy());
}

TEST_F(Hatch, TheVinegarOverThePowderUsesBothAndThePowderGoesAtOnceThoughItsWordStays) {
    seedRecord("RavineFreighterHatch", {{"Dust", "Applied"}});
    seedItems({"item_Jug"});
    enter("RavineFreighterHatch");
    arm("item_Jug");
    tapOn("hit_hatch");
    // The powder is hidden at the tap itself while the rusted lid is still drawn, so the two do
    // not fade out together.
    EXPECT_FALSE(shows("dust"));
    EXPECT_TRUE(shows("lid_rust"));  // fading
    untilFree();
    // Dust stays "Applied" in the record for good here. The second entry shows that this does no
    // harm to the look, because "Unlocked" outranks it.
    EXPECT_EQ(text("Dust"), "Applied");
    game->quit();
    enter("RavineFreighterHatch");
    EXPECT_EQ(look(), "1000");
}

// Each state and item gives a line of its own.
TEST_F(Hatch, TheRefusalsSayWhatIsMissing) {
    struct Ask {
        Record hatch;
        const char* item;
    };
    const Ask asks[] = {{{}, nullptr},
                        {{}, "item_GourdWater"},
                        {{}, "item_Glass"},
                        {{{"Dust", "Applied"}}, nullptr},
                        {{{"Dust", "Applied"}}, "item_GourdWater"},
                        {{{"Dust", "Applied"}}, "item_Glass"},
                        {{{"Hatch", "Half"}}, nullptr},
                        {{{"Hatch", "Half"}}, "item_Glass"}};
    std::vector<std::string> lines;
    for (const Ask& a : asks) {
        // Each ask needs a new game, or the record and the bag of the previous one would carry
        // over and change which line is given.
        freshGame();
        seedRecord("RavineFreighterHatch", a.hatch);
        seedItems({"item_GourdWater", "item_Glass"});
        enter("RavineFreighterHatch");
        if (a.item) arm(a.item);
        hushLine();
        tapOn("hit_hatch");
        lines.push_back(line());
    }
    expectDistinct(lines);
}

TEST_F(Hatch, TapsDuringACleaningFadeAreIgnoredTheBackButtonIncluded) {
    seedItems({"item_CausticJug"});
    enter("RavineFreighterHatch");
    arm("item_CausticJug");
    tapOn("hit_hatch");
    // One second lies well inside the three second fade of the acid, so both taps below fall while
    // the room is busy.
    game->wait(1);
    tapBack();
    tapOn("hit_hatch");
    EXPECT_EQ(sceneName(), "RavineFreighterHatch");
    ASSERT_TRUE(recordOf("RavineFreighterHatch"));
    // Hatch is already "Unlocked" in the record at this point, so a tap that got through would
    // open the lid and store Lid. Its absence shows that the tap was dropped.
    EXPECT_FALSE(recordOf("RavineFreighterHatch")->count("Lid"));
}

// The state is stored at the tap but the line belongs to the end of the fade. Quitting between the
// two therefore keeps the clean lid and loses the line, and the fade does not start again on
// return.
TEST_F(Hatch, AGameLeftDuringAFadeResumesInTheNewStateWithoutItsLine) {
    seedItems({"item_CausticJug"});
    enter("RavineFreighterHatch");
    arm("item_CausticJug");
    tapOn("hit_hatch");
    game->quit();
    enter("RavineFreighterHatch");
    EXPECT_EQ(look(), "1000");
    EXPECT_FALSE(busy());
    EXPECT_TRUE(line().empty());
}

TEST_F(Hatch, OnceCleanTheLidOpensAndShutsWhateverIsArmedAndTheHatchwayCutsDownToTheLowerDeck) {
    seedRecord("RavineFreighterHatch", {{"Hatch", "Unlocked"}});
    seedItems({"item_Glass"});
    enter("RavineFreighterHatch");
    arm("item_Glass");
    tapOn("hit_hatch");
    EXPECT_TRUE(sounds("sfx", "MetalBoxOpen"));
    EXPECT_EQ(look(), "0000");
    EXPECT_EQ(form("hit_hatch"), "open");
    EXPECT_EQ(text("Lid"), "open");
    EXPECT_TRUE(holds("item_Glass"));
    game->wait(1);
    tapOn("hit_hatch");
    EXPECT_TRUE(sounds("sfx", "MetalBoxClose"));
    EXPECT_EQ(look(), "1000");
    // This room writes "closed", while the records seeded as shut by the deck hold "close". Both
    // must read as shut, so readers have to test for "open" and not for one particular word for
    // shut.
    EXPECT_EQ(text("Lid"), "closed");
    EXPECT_FALSE(live("hit_lowerlevel"));
    tapOn("hit_hatch");
    tapOn("hit_lowerlevel");
    EXPECT_TRUE(sounds("sfx", "MetalSteps"));
    EXPECT_EQ(sceneName(), "FreighterLower");
    // A cross-fade would leave its snapshot on the stage. The way down must show none and have the
    // black rectangle attached instead.
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(manager().BlackOutRect->parent());
}

TEST_F(Hatch, ALidOpenedHereShowsOpenOnTheDeckAndFromOutside) {
    seedRecord("RavineFreighterHatch", {{"Hatch", "Unlocked"}});
    enter("RavineFreighterHatch");
    tapOn("hit_hatch");
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "RavineFreighterDeck");
    // The two rooms draw the same fact in opposite ways: on the deck the hatch picture disappears
    // when the lid is open, while from outside the deck_hatch picture appears.
    EXPECT_FALSE(shows("hatch"));
    EXPECT_EQ(form("hit_hatch"), "open");
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "RavineFreighter");
    EXPECT_TRUE(shows("deck_hatch"));
}

TEST_F(Hatch, TheBedsAreTheBirdsAndTheShipsGroanFadesOut) {
    enter("FreighterLower");
    ASSERT_TRUE(sounds("ambient", "ShipGroansOne"));
    // In the lower deck the hotspot with the deck's name leads to the hatch close-up, as the scene
    // check below confirms.
    tapOn("hit_RavineFreighterDeck");
    game->wait(1.1);
    ASSERT_EQ(sceneName(), "RavineFreighterHatch");
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    // The groan may still be fading when the birds are first heard. It has to be gone 1.7 seconds
    // after the tap.
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "ShipGroansOne"));
}

}  // namespace
}  // namespace vellorin
