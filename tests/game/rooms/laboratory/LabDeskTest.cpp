// The laboratory desk: the computer that starts up only with the roof's power, the floppy's cycle
// through its drive, the cabinet and its bottle, the mortar as the close-up left it, and the ways out.
#include "LabPlay.hpp"

namespace vellorin {
namespace {

using testing::Record;

// The fixture names the LabDesk record outright in floppyWord because the equipment bench keeps a
// Disk entry of its own under LabEquipment. The floppy's word runs Attached, Out, PickedUp, and a
// missing entry means the drive has not been used yet.
class Desk : public testing::LabPlay {
protected:
    std::string floppyWord() { return text("Disk", "LabDesk"); }
};

TEST_F(Desk, WithNoRecordsTheCabinetIsShutTheScreenDarkAndTheDriveEmpty) {
    enter("LabDesk");
    EXPECT_TRUE(shows("bottle_cover"));
    EXPECT_FALSE(shows("cabinet_open"));
    EXPECT_FALSE(shows("screen_blue") || shows("screen_ubuntu"));
    EXPECT_FALSE(shows("disk"));
    EXPECT_TRUE(shows("detail_solder"));
    EXPECT_TRUE(shows("detail_mortar"));
    // The bottle can be seen behind the shut door, yet its hotspot must stay dead until the
    // cabinet opens.
    EXPECT_FALSE(live("hit_alcohol"));
    // Entering must not write a record by itself, so a first visit leaves nothing behind in the
    // save.
    EXPECT_FALSE(recordOf("LabDesk"));
}

struct BowlCase {
    const char* name;
    Record detail;
    const char* mix;  // nullptr: no contents shown
    bool mortar;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure message instead of the struct's raw bytes.
void PrintTo(const BowlCase& c, std::ostream* os) { *os << c.name; }

class DeskBowl : public Desk, public ::testing::WithParamInterface<BowlCase> {};

TEST_P(DeskBowl, ShowsTheMortarAsTheCloseUpLeftIt) {
    const BowlCase& c = GetParam();
    seedRecord("LabDeskDetail", c.detail);
    enter("LabDesk");
    EXPECT_EQ(shows("detail_mortar"), c.mortar);
    // All eight contents pictures are compared, not just the expected one, so a leftover picture
    // fails too. For "flower" the wanted value is true for detail_m_flowers and false for the
    // other seven. The test of c.mix must come first: building a std::string from nullptr is
    // undefined behaviour.
    for (const char* key : {"detail_m_flowers", "detail_m_mushroom", "detail_m_water", "detail_m_water_flowers",
                            "detail_m_water_mushroom", "detail_m_flowers_mushroom", "detail_m_water_flowers_mushroom",
                            "detail_m_mix"})
        EXPECT_EQ(shows(key), c.mix && std::string(c.mix) == key) << key;
}

// The last case sets both entries, to show that a taken mortar hides the bowl and its contents
// even though BowlState still says "mixed". The names become part of the test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Records, DeskBowl,
    ::testing::Values(BowlCase{"empty", {}, nullptr, true},
                      BowlCase{"flower", {{"BowlState", "flower"}}, "detail_m_flowers", true},
                      BowlCase{"water_flower", {{"BowlState", "water_flower"}}, "detail_m_water_flowers", true},
                      BowlCase{"flower_mushroom", {{"BowlState", "flower_mushroom"}}, "detail_m_flowers_mushroom", true},
                      BowlCase{"all_three", {{"BowlState", "water_flower_mushroom"}}, "detail_m_water_flowers_mushroom", true},
                      BowlCase{"ground", {{"BowlState", "mixed"}}, "detail_m_mix", true},
                      BowlCase{"taken_whatever_the_bowl_says", {{"BowlState", "mixed"}, {"Mortar", "PickedUp"}}, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Desk, WithoutTheRoofsPanelsTheComputerOnlySaysItHasNoPower) {
    seedRoof(false, true);
    seedItems({"item_Floppy"});
    enter("LabDesk");
    tapOn("hit_computer");
    // The line is kept as a reference, so the screen and keyboard are compared with the computer's
    // own answer and the test does not depend on the wording.
    const std::string noPower = line();
    EXPECT_NE(noPower, "");
    hushLine();
    for (const char* h : {"hit_screen", "hit_keyboard"}) {
        tapOn(h);
        EXPECT_EQ(line(), noPower) << h;
        hushLine();
    }
    // An armed floppy earns a different line, but without power it must stay in the bag and leave
    // no record.
    arm("item_Floppy");
    tapOn("hit_computer");
    EXPECT_NE(line(), noPower);
    EXPECT_NE(line(), "");
    EXPECT_TRUE(holds("item_Floppy"));
    EXPECT_FALSE(recordOf("LabDesk"));
    EXPECT_FALSE(sounds("sfx", "BootUp"));
}

TEST_F(Desk, TheStartUpTakesFourDeafSecondsAndNeverRunsTwice) {
    seedRoof(true);
    seedItems({"item_Floppy"});
    enter("LabDesk");
    arm("item_Floppy");
    tapOn("hit_computer");  // starts the computer, even with the floppy armed
    EXPECT_TRUE(sounds("sfx", "BootUp"));
    EXPECT_EQ(text("Computer"), "On");
    EXPECT_TRUE(busy());
    EXPECT_TRUE(pictureOf("screen_blue"));
    // Both taps fall inside the start-up. The cabinet answers with Thump when it opens, so silence
    // here shows that the tap was dropped.
    tapBack();
    tapOn("hit_cabinet");
    EXPECT_EQ(sceneName(), "LabDesk");
    EXPECT_FALSE(sounds("sfx", "Thump"));
    // The two waits straddle the four seconds: still busy at 3.9, free again at 4.1.
    game->wait(3.9);
    EXPECT_TRUE(busy());
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    game->wait(0.2);
    EXPECT_FALSE(busy());
    for (const char* fx : {"Click", "SuccessLow", "ComputerBeepsTwo"}) EXPECT_TRUE(sounds("sfx", fx)) << fx;
    EXPECT_TRUE(shows("screen_ubuntu"));
    EXPECT_TRUE(holds("item_Floppy")) << "the floppy goes in only on a later tap";
    EXPECT_EQ(armedItem(), "item_Floppy");

    // The second entry restores the picture from the saved Computer entry, without a new start-up.
    enter("LabDesk");
    EXPECT_TRUE(shows("screen_ubuntu"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "BootUp"));
}

TEST_F(Desk, TheFloppyGoesInComesOutAndIsTakenOverAndOver) {
    seedRoof(true);
    seedRecord("LabDesk", {{"Computer", "On"}});
    seedItems({"item_Floppy"});
    enter("LabDesk");
    tapOn("hit_computer");
    EXPECT_NE(line(), "") << "the drive is empty: a look line";
    // This has to be an ASSERT, since the next line dereferences the result.
    ASSERT_TRUE(recordOf("LabDesk"));
    EXPECT_FALSE(recordOf("LabDesk")->count("Disk"));
    hushLine();
    // The second round starts from PickedUp, where the first started with no Disk entry at all, so
    // the drive must accept the floppy from both states.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        arm("item_Floppy");
        tapOn("hit_computer");
        EXPECT_TRUE(sounds("sfx", "TVBlip"));
        EXPECT_EQ(floppyWord(), "Attached");
        EXPECT_FALSE(holds("item_Floppy"));
        EXPECT_EQ(armedItem(), "");
        EXPECT_FALSE(shows("disk"));
        EXPECT_TRUE(shows("disk_in")) << "the floppy's edge in the slot";
        hushLine();
        tapOn("hit_computer");
        EXPECT_EQ(floppyWord(), "Out");
        EXPECT_TRUE(shows("disk"));
        EXPECT_FALSE(shows("disk_in"));
        tapOn("hit_computer");
        EXPECT_TRUE(sounds("sfx", "Thump"));
        EXPECT_EQ(floppyWord(), "PickedUp");
        EXPECT_FALSE(shows("disk"));
        EXPECT_FALSE(shows("disk_in"));
        EXPECT_EQ(armedItem(), "item_Floppy");
        // The close-up that follows taking the item is closed before the next round arms the
        // floppy again.
        closeCloseUp();
        hushLine();
    }
}

TEST_F(Desk, AFloppyEjectedAtTheDesktopStandsOutAndOneTapTakesIt) {
    seedRoof(true);
    // The bag starts empty and the word is already Out, so a single tap goes straight to PickedUp
    // with no eject step first.
    seedRecord("LabDesk", {{"Computer", "On"}, {"Disk", "Out"}});
    enter("LabDesk");
    EXPECT_TRUE(shows("disk"));
    EXPECT_FALSE(shows("disk_in"));
    tapOn("hit_computer");
    EXPECT_TRUE(holds("item_Floppy"));
    EXPECT_EQ(floppyWord(), "PickedUp");
}

TEST_F(Desk, TheCabinetOpensAndShutsAndTheBottleOnceTakenStaysAway) {
    enter("LabDesk");
    tapOn("hit_cabinet");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Cabinet"), "Open");
    EXPECT_EQ(form("hit_cabinet"), "open");
    EXPECT_TRUE(shows("cabinet_open"));
    EXPECT_TRUE(shows("bottle_open"));
    ASSERT_TRUE(live("hit_alcohol"));
    tapOn("hit_alcohol");
    EXPECT_EQ(text("Alcohol"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Alcohol");
    EXPECT_FALSE(shows("bottle_open"));
    closeCloseUp();
    tapOn("hit_cabinet");
    EXPECT_EQ(text("Cabinet"), "Closed");
    EXPECT_EQ(form("hit_cabinet"), "closed");
    EXPECT_FALSE(live("hit_alcohol"));
    // With the bottle taken, a shut cabinet no longer shows it, unlike on the first visit.
    EXPECT_FALSE(shows("bottle_cover"));
    tapOn("hit_cabinet");
    EXPECT_FALSE(shows("bottle_open"));
    hushLine();
    // The cabinet is open again here. Tapping the empty place must speak and must not hand out a
    // second bottle, hence the single bag entry.
    tapOn("hit_alcohol");
    EXPECT_NE(line(), "") << "the first-aid line";
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Desk, TheMonitorLeadsToTheDesktopOnlyWhileTheComputerRuns) {
    seedRoof(true);
    seedRecord("LabDesk", {{"Computer", "On"}});
    enter("LabDesk");
    expectWayOut(at("hit_keyboard"), "LabComputer");
    EXPECT_TRUE(sounding("sfx").empty());
    const std::pair<const char*, const char*> ways[] = {{"hit_detail", "LabDeskDetail"}, {"hit_screen", "LabComputer"}};
    expectSilentWaysOut("LabDesk", ways);
    // The ways out above have left the desk, so it is entered again before the back arrow is
    // tried.
    enter("LabDesk");
    expectBackArrowTo("Lab");
}

TEST_F(Desk, ThreeLookLinesAndTheCricketsAtTheMusicLevel) {
    enter("LabDesk");
    const auto lines = linesOf({"hit_drawing", "hit_flask", "hit_roots"});
    // A set drops duplicates, so two hotspots sharing a line would leave fewer than three.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
    EXPECT_TRUE(sounding("music").empty());
    EXPECT_FALSE(recordOf("LabDesk"));
}

}  // namespace
}  // namespace vellorin
