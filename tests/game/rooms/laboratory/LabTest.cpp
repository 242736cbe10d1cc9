// The laboratory hub: what its eleven overlays show of the desk, its close-up, the bench and the
// printer; the handover from the hillside's birds to the crickets; the theme of a first quiet visit;
// its look lines and its ways out.
#include "LabPlay.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Builds the hub from the records of four other rooms and checks which overlays it lays, then
// follows what its arrival does to sound. Tests about sound start in LabDesk, set ambience or
// music going there and walk back, so that the hub has something to take over from. The theme
// hangs on two things, silence and the FirstTime word: a visit over a playing song leaves the word
// unwritten, which keeps the theme for a later quiet visit. Tests that need no theme seed
// FirstTime beforehand.
class LabHub : public testing::LabPlay {
protected:
    // Comes back from the desk, so the hub is built right after the tap.
    void walkInFromTheDesk() {
        // Entering the desk first matters: the hub is then reached by a real walk, with the sounds
        // of the room before still running. The arrival is awaited until lab_bg is laid, because
        // the checks that follow read what the build wrote.
        enter("LabDesk");
        tapBack();
        arriveIn("Lab", "lab_bg");
    }
};

// One state of the four source rooms and the overlays it must give. An empty record stands for a
// room where nothing has been done.
struct HubCase {
    const char* name;
    Record desk, detail, bench, printer;
    std::vector<const char*> shown;  // every overlay that shows
};
// GoogleTest calls this to print a parameter, so a failing case is reported by its name.
void PrintTo(const HubCase& c, std::ostream* os) { *os << c.name; }

class LabHubRestores : public LabHub, public ::testing::WithParamInterface<HubCase> {};

// Each key in the list is checked both ways: it must show if the case names it and must be hidden
// if not. A case therefore has to list its complete set, or an overlay it forgot is reported as a
// failure.
TEST_P(LabHubRestores, ItsOverlaysFromTheOtherRoomsRecords) {
    const HubCase& c = GetParam();
    seedRecord("LabDesk", c.desk);
    seedRecord("LabDeskDetail", c.detail);
    seedRecord("LabEquipment", c.bench);
    seedRecord("LabPrinter", c.printer);
    enter("Lab");
    const char* all[] = {"desk_lid", "desk_alcohol_closed", "desk_alcohol_open", "equipment_screen", "desk_solder",
                         "desk_mortar", "equipment_slide", "equipment_hose", "equipment_machine_machine_screen",
                         "equipment_printer_goo", "equipment_printer_crystal", "equipment_printer_stone"};
    for (const char* key : all) {
        // The keys are compared as strings because both sides are char pointers, and comparing
        // those would compare addresses, not text.
        const bool want = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* k) { return std::string(k) == key; }) !=
                          c.shown.end();
        EXPECT_EQ(shows(key), want) << key;
    }
}

// The cases move a few words at a time. Opening the cabinet, for example, removes desk_lid and
// swaps desk_alcohol_closed for desk_alcohol_open; taking the alcohol then removes the open bottle
// too. The last case writes the words in another case, such as "open" for "Open", and must look
// like nothing_done.
INSTANTIATE_TEST_SUITE_P(
    Records, LabHubRestores,
    ::testing::Values(
        HubCase{"nothing_done", {}, {}, {}, {}, {"desk_lid", "desk_alcohol_closed", "desk_solder", "desk_mortar"}},
        HubCase{"cabinet_open", {{"Cabinet", "Open"}}, {}, {}, {}, {"desk_alcohol_open", "desk_solder", "desk_mortar"}},
        HubCase{"cabinet_closed_again",
                {{"Cabinet", "Closed"}},
                {},
                {},
                {},
                {"desk_lid", "desk_alcohol_closed", "desk_solder", "desk_mortar"}},
        HubCase{"alcohol_taken", {{"Cabinet", "Open"}, {"Alcohol", "PickedUp"}}, {}, {}, {}, {"desk_solder", "desk_mortar"}},
        HubCase{"computer_on_tools_taken",
                {{"Cabinet", "Closed"}, {"Alcohol", "PickedUp"}, {"Computer", "On"}},
                {{"Solder", "PickedUp"}, {"Mortar", "PickedUp"}},
                {},
                {},
                {"desk_lid", "equipment_screen"}},
        HubCase{"bench_fitted",
                {},
                {},
                {{"Slide", "Attached"}, {"Hose", "Attached"}, {"MachineOn", "Yes"}},
                {{"Goo", "Attached"}, {"Stone", "Attached"}},
                {"desk_lid", "desk_alcohol_closed", "desk_solder", "desk_mortar", "equipment_slide", "equipment_hose",
                 "equipment_machine_machine_screen", "equipment_printer_goo", "equipment_printer_stone"}},
        HubCase{"crystal_printed_unsaved",
                {},
                {},
                {{"Crystal", "Printed"}},
                {},
                {"desk_lid", "desk_alcohol_closed", "desk_solder", "desk_mortar", "equipment_printer_crystal"}},
        HubCase{"crystal_taken",
                {},
                {},
                {{"Crystal", "Printed"}},
                {{"Goo", "Attached"}, {"Crystal", "PickedUp"}},
                {"desk_lid", "desk_alcohol_closed", "desk_solder", "desk_mortar", "equipment_printer_goo"}},
        HubCase{"words_compared_exactly",
                {{"Cabinet", "open"}, {"Computer", "on"}},
                {{"Solder", "pickedup"}},
                {{"MachineOn", "yes"}},
                {},
                {"desk_lid", "desk_alcohol_closed", "desk_solder", "desk_mortar"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabHub, TheBirdsGiveWayToTheCricketsAndTheThemeComesOnAQuietFirstVisit) {
    enter("LabDesk");
    // Birds and crows are started by hand at the desk, so that their absence in the hub shows that
    // the arrival stopped them.
    ambient().LoadBirdsOne(true, 999);
    ambient().LoadCrows(true, 999);
    game->wait(0.5);
    ASSERT_TRUE(sounds("ambient", "Crows"));
    tapBack();
    arriveIn("Lab", "lab_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_EQ(text("SeenIt"), "Yes");
    // The theme is still silent 0.3 s after the arrival and sounds by 0.6 s, so it starts after a
    // short delay and not with the build.
    game->wait(0.3);
    EXPECT_FALSE(sounds("music", "PianoOne"));
    game->wait(0.3);
    EXPECT_TRUE(sounds("music", "PianoOne"));
    EXPECT_FALSE(sounds("ambient", "Crows"));
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
    EXPECT_EQ(passesOf("PianoOne"), 2);
}

TEST_F(LabHub, AVisitWhileASongPlaysWritesOnlySeenItAndALaterQuietOneStartsTheTheme) {
    enter("LabDesk");
    // A song already playing makes the visit a loud one: SeenIt is written, FirstTime is not, and
    // the theme stays away.
    music().LoadXFiles(true, 1);
    game->wait(0.5);
    tapBack();
    arriveIn("Lab", "lab_bg");
    game->wait(1.6);
    EXPECT_EQ(text("SeenIt"), "Yes");
    EXPECT_EQ(text("FirstTime"), "");
    EXPECT_FALSE(sounds("music", "PianoOne"));

    // Both the sound and the current song are cleared; the next arrival then counts as quiet and
    // may claim the first visit.
    music().soundManager.stopSound("XFiles");
    music().Null_CurrentSong();
    tapOn("hit_desk");
    game->wait(2);
    walkInFromTheDesk();
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(0.6);
    EXPECT_TRUE(sounds("music", "PianoOne"));
}

TEST_F(LabHub, ComingBackFromTheDeskLeavesTheCricketsPlaying) {
    // FirstTime is seeded so that the theme does not start, which the last check of the test
    // relies on when it expects no music.
    seedRecord("Lab", {{"FirstTime", "Yes"}, {"SeenIt", "Yes"}});
    enter("LabDesk");
    game->wait(1);
    // The loop's position is noted after a second of play. If the hub started the crickets afresh,
    // the position would fall back towards zero instead of passing this value.
    const double before = positionOf("ambient", "Crickets_01");
    ASSERT_GT(before, 0);
    tapBack();
    arriveIn("Lab", "lab_bg");
    game->wait(0.2);
    EXPECT_GT(positionOf("ambient", "Crickets_01"), before) << "not restarted";
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(LabHub, FiveLookLinesAndSilentWaysOut) {
    seedRecord("Lab", {{"FirstTime", "Yes"}});
    enter("Lab");
    const auto lines = linesOf({"hit_carpet", "hit_books", "hit_stool", "hit_barrel", "hit_box"});
    // A set drops duplicates, so five entries mean that the five lines all differ.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 5u);
    const std::pair<const char*, const char*> ways[] = {{"hit_desk", "LabDesk"}, {"hit_equipment", "LabEquipment"}};
    expectSilentWaysOut("Lab", ways);
}

TEST_F(LabHub, TheBackButtonWalksOutToTheHillside) {
    seedRecord("Lab", {{"FirstTime", "Yes"}});
    enter("Lab");
    // The way out is tapped at the back button's own point and must sound the steps, not the Powm
    // heard when the microscope is left.
    expectWayOut(*game->backButtonPoint(), "JungleHouses");
    EXPECT_TRUE(sounds("sfx", "Steps"));
    EXPECT_FALSE(sounds("sfx", "Powm"));
}

}  // namespace
}  // namespace vellorin
