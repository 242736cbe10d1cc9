// The buoy's close-up: restoring its three stages and the stone, taking the stone, the panels with
// the wrench (and the screwdriver's and the bare hand's refusals), the wires with the cutters, and
// its two ways out.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Plays the buoy's room by tapping it, then reads back the pictures shown, the live hotspots, the
// bag and the room's record. The tests share one record, CoastBuoy, which is either seeded before
// enter or left absent. Its absence matters in itself, because some replies change once a first
// pick-up has created it. A pick-up opens a close-up, so tests close it before they tap the room
// again, and they hush the last line so that the next one read belongs to the next tap.
class CoastBuoyPlay : public testing::RoomPlay {
protected:
    void seedBuoy(const Record& r) { seedRecord("CoastBuoy", r); }
    vel::MapPtr buoy() { return recordOf("CoastBuoy"); }
    static const MediaPlan& buoyPlan() { return *PlanRegistry::find("CoastBuoy"); }
};

// One saved state and what the room must draw from it. The three flags stand for the pictures
// redStone, solarPanels and wires, in that order.
struct StageCase {
    const char* name;
    Record buoy;  // empty: no record
    bool stone, panels, wires;
    const char* liveAtTheBuoy;  // the one of hit_solarPanels and hit_wires that is live
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class CoastBuoyRestores : public CoastBuoyPlay, public ::testing::WithParamInterface<StageCase> {};

TEST_P(CoastBuoyRestores, FromItsRecord) {
    const StageCase& c = GetParam();
    // An empty list is not seeded at all, so the untouched case enters with no record rather than
    // with an empty one.
    if (!c.buoy.empty()) seedBuoy(c.buoy);
    enter("CoastBuoy");
    EXPECT_EQ(shows("redStone"), c.stone);
    EXPECT_EQ(shows("solarPanels"), c.panels);
    EXPECT_EQ(shows("wires"), c.wires);
    // Works out the opposite hotspot, so that each case proves one of the pair live and the other
    // dead. Were both live, a tap where their outlines overlap could reach either.
    const std::string other = std::string(c.liveAtTheBuoy) == "hit_wires" ? "hit_solarPanels" : "hit_wires";
    EXPECT_TRUE(live(c.liveAtTheBuoy));
    EXPECT_FALSE(live(other));
    for (const char* key : {"redStone", "solarPanels", "wires"}) {
        // Stops the test on a missing picture before the cast below reads through the pointer.
        ASSERT_TRUE(pictureOf(key)) << key;
        EXPECT_FALSE(static_cast<vel::Image*>(pictureOf(key))->smoothing) << key;
    }
}

// The last case pins down precedence: a record that says the wires are gone but never mentions the
// panels still restores with the panels on, the wires hidden and the panels' hotspot live. The
// wires' word counts once the panels are off, as in wires_taken.
INSTANTIATE_TEST_SUITE_P(
    States, CoastBuoyRestores,
    ::testing::Values(
        StageCase{"untouched", {}, true, true, false, "hit_solarPanels"},
        StageCase{"stone_taken", {{"Stone", "PickedUp"}}, false, true, false, "hit_solarPanels"},
        StageCase{"panels_off", {{"SolarPanels", "PickedUp"}}, true, false, true, "hit_wires"},
        StageCase{"wires_taken", {{"Stone", "PickedUp"}, {"SolarPanels", "PickedUp"}, {"Wires", "PickedUp"}}, false,
                  false, false, "hit_wires"},
        StageCase{"wires_word_without_panels", {{"Wires", "PickedUp"}}, true, true, false, "hit_solarPanels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoastBuoyPlay, TheStoneIsTakenOnceWhateverIsArmed) {
    seedItems({"item_Wrench"});
    enter("CoastBuoy");
    arm("item_Wrench");
    tapOn("hit_stone");
    EXPECT_FALSE(shows("redStone"));
    EXPECT_EQ(text("Stone"), "PickedUp");
    // The stone arms itself in the wrench's place, yet the wrench stays in the bag: taking the
    // stone uses nothing up.
    EXPECT_EQ(armedItem(), "item_RedStoneTwo");
    EXPECT_TRUE(holds("item_Wrench"));
    EXPECT_EQ(bag().entries().back().key, "inven_redStoneTwo_sm");

    closeCloseUp();
    hushLine();
    game->wait(1.5);  // the pick-up's effects are over
    // Counted after the first pick-up, so the comparison at the end shows that the second tap
    // added nothing.
    const auto entries = bag().entries().size();
    tapOn("hit_stone");
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(bag().entries().size(), entries);
}

TEST_F(CoastBuoyPlay, TheWrenchBeforeTheStoneUnboltsThePanelsSilentlyAndCreatesTheRecord) {
    seedItems({"item_Wrench"});
    enter("CoastBuoy");
    arm("item_Wrench");
    // No record is seeded here, which is the condition that keeps LockedDoorTwo from sounding in
    // this test; the next one seeds the stone's word and hears it.
    game->wait(1);
    tapOn("hit_solarPanels");
    EXPECT_FALSE(sounds("sfx", "LockedDoorTwo"));
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    EXPECT_FALSE(shows("solarPanels"));
    EXPECT_TRUE(shows("wires"));
    EXPECT_TRUE(live("hit_wires"));
    EXPECT_FALSE(live("hit_solarPanels"));
    ASSERT_TRUE(buoy());
    // The new record holds the panels' word alone; nothing is written for the stone or the wires
    // until they are taken.
    EXPECT_EQ(buoy()->size(), 1u);
    EXPECT_EQ(text("SolarPanels"), "PickedUp");
    // Unlike the stone, the panels use up the tool that frees them: the wrench leaves the bag and
    // the panels are armed instead.
    EXPECT_FALSE(holds("item_Wrench"));
    EXPECT_EQ(armedItem(), "item_SolarPanels");
    EXPECT_TRUE(bag().closeUpOpen());
    EXPECT_EQ(bag().entries().back().key, "inven_solarPanals_sm");

    // The stone is still there to take.
    EXPECT_TRUE(shows("redStone"));
    closeCloseUp();
    tapOn("hit_stone");
    EXPECT_TRUE(holds("item_RedStoneTwo"));
    EXPECT_EQ(text("Stone"), "PickedUp");
    EXPECT_EQ(text("SolarPanels"), "PickedUp");
}

TEST_F(CoastBuoyPlay, TheWrenchAfterTheStonePlaysTheBoltsBeforeThePickUp) {
    // This record is the difference from the test before. With the stone already taken the same
    // tap sounds both LockedDoorTwo and ItemPickUp.
    seedBuoy({{"Stone", "PickedUp"}});
    seedItems({"item_Wrench"});
    enter("CoastBuoy");
    arm("item_Wrench");
    game->wait(1);
    tapOn("hit_solarPanels");
    EXPECT_TRUE(sounds("sfx", "LockedDoorTwo"));
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    EXPECT_EQ(armedItem(), "item_SolarPanels");
    EXPECT_EQ(text("Stone"), "PickedUp");
    EXPECT_EQ(text("SolarPanels"), "PickedUp");
}

TEST_F(CoastBuoyPlay, WithoutTheWrenchThePanelsStayAndOnlyTheScrewdriverGetsItsOwnLineOnceARecordExists) {
    seedItems({"item_Screwdriver", "item_WireCutters"});
    enter("CoastBuoy");
    tapOn("hit_solarPanels");
    // The bare hand's refusal is the yardstick: while there is no record, the screwdriver and the
    // cutters must earn exactly this line.
    const std::string bare = line();
    hushLine();
    arm("item_Screwdriver");
    tapOn("hit_solarPanels");
    const std::string screwdriverBeforeTheStone = line();
    hushLine();
    arm("item_WireCutters");
    tapOn("hit_solarPanels");
    const std::string cutters = line();
    hushLine();
    EXPECT_FALSE(bare.empty());
    EXPECT_EQ(screwdriverBeforeTheStone, bare);
    EXPECT_EQ(cutters, bare);
    // Three refusals have been given and none of them created the record, so the change seen below
    // comes from taking the stone.
    EXPECT_FALSE(buoy());

    // Taking the stone creates the record, and from then on the screwdriver gets a line other than
    // the bare hand's.
    tapOn("hit_stone");
    closeCloseUp();
    hushLine();
    arm("item_Screwdriver");
    tapOn("hit_solarPanels");
    EXPECT_FALSE(line().empty());
    EXPECT_NE(line(), bare);
    EXPECT_TRUE(shows("solarPanels"));
    EXPECT_TRUE(holds("item_Screwdriver"));
    EXPECT_EQ(armedItem(), "item_Screwdriver");
    ASSERT_TRUE(buoy());
    // The record exists by now because of the stone, so what is checked is the missing key, not a
    // missing record.
    EXPECT_FALSE(buoy()->count("SolarPanels"));
}

TEST_F(CoastBuoyPlay, TheWiresCannotBeReachedWhileThePanelsAreOn) {
    seedItems({"item_WireCutters"});
    enter("CoastBuoy");
    arm("item_WireCutters");
    const auto& wiresOutline = buoyPlan().hotspot("hit_wires")->outline;
    const auto& panelsOutline = buoyPlan().hotspot("hit_solarPanels")->outline;
    // Chosen by hand against the plan's outlines: 290,290 lies inside both hotspots, 385,340 in
    // the wires' alone.
    const vel::Point overBoth{290, 290}, wiresOnly{385, 340};
    // These two checks guard the points themselves. If the outlines in the plan move, the test
    // stops here instead of tapping places that no longer mean what it assumes.
    ASSERT_TRUE(vel::Polygon::contains(wiresOutline, overBoth) && vel::Polygon::contains(panelsOutline, overBoth));
    ASSERT_TRUE(vel::Polygon::contains(wiresOutline, wiresOnly) && !vel::Polygon::contains(panelsOutline, wiresOnly));

    // Tapped by coordinates, since the question is which of two overlapping hotspots answers at
    // this spot.
    game->tap(overBoth);
    const std::string panels = line();
    hushLine();
    game->tap(wiresOnly);
    // The wires' hotspot is dead while the panels are on, so its uncovered part gives no line at
    // all, not even a refusal.
    EXPECT_EQ(line(), "");
    tapOn("hit_solarPanels");
    EXPECT_FALSE(panels.empty());
    EXPECT_EQ(line(), panels);  // the panels' refusal, not the wires' line
    EXPECT_TRUE(holds("item_WireCutters"));
    EXPECT_TRUE(shows("solarPanels"));
    EXPECT_FALSE(buoy());
}

TEST_F(CoastBuoyPlay, TheCuttersTakeTheWiresAndNothingElseDoes) {
    seedBuoy({{"Stone", "PickedUp"}, {"SolarPanels", "PickedUp"}});
    seedItems({"item_Screwdriver", "item_WireCutters"});
    enter("CoastBuoy");
    tapOn("hit_wires");
    const std::string bare = line();
    hushLine();
    arm("item_Screwdriver");
    tapOn("hit_wires");
    EXPECT_FALSE(bare.empty());
    // The screwdriver has no line of its own here, even with a record present; that exception
    // belongs to the panels.
    EXPECT_EQ(line(), bare);
    EXPECT_TRUE(shows("wires"));
    hushLine();

    arm("item_WireCutters");
    game->wait(1);
    tapOn("hit_wires");
    EXPECT_FALSE(shows("wires"));
    EXPECT_EQ(text("Wires"), "PickedUp");
    // The cutters are used up by the cut, as the wrench is by the panels, and the wires take their
    // place as the armed item.
    EXPECT_FALSE(holds("item_WireCutters"));
    EXPECT_EQ(armedItem(), "item_Wires");
    EXPECT_EQ(bag().entries().back().key, "inven_wires_sm");
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    EXPECT_FALSE(sounds("sfx", "LockedDoorTwo"));

    closeCloseUp();
    hushLine();
    // Lets the pick-up's sound run out, so that silence after the next tap can be put down to that
    // tap.
    game->wait(1.5);
    tapOn("hit_wires");
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_TRUE(holds("item_Wires"));
}

TEST_F(CoastBuoyPlay, TheUndergrowthAndTheBuoysTopEachHaveALine) {
    enter("CoastBuoy");
    std::vector<std::string> lines = linesOf({"hit_fern", "hit_plants", "hit_plantsTwo", "hit_bouyTwo"});
    std::sort(lines.begin(), lines.end());
    // Sorting brings equal lines together, and unique then returns the end just when no two
    // neighbours match. With one line repeated among the four it would stop one short of the end.
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
}

TEST_F(CoastBuoyPlay, ThePathLeadsSilentlyToTheJunglesEdgeAndTheArrowBackToTheBeach) {
    enter("CoastBuoy");
    expectWayOut(at("hit_jungle"), "JungleEdge");
    EXPECT_TRUE(sounding("sfx").empty());
    // Entered a second time because the first way out has already left the room.
    enter("CoastBuoy");
    expectBackArrowTo("CoastJungle");
}

TEST_F(CoastBuoyPlay, ItsChangesShowOnTheBeachOnceBack) {
    seedItems({"item_Wrench"});
    enter("CoastBuoy");
    tapOn("hit_stone");
    closeCloseUp();
    arm("item_Wrench");
    tapOn("hit_solarPanels");
    closeCloseUp();
    tapBack();
    // Gives the change of scene time to finish before the beach is read.
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "CoastJungle");
    // Nothing was seeded for the beach, so its two pictures must follow from what was just done at
    // the buoy.
    EXPECT_FALSE(shows("buoy_redStone"));
    EXPECT_TRUE(shows("buoy_wires"));
}

}  // namespace
}  // namespace vellorin
