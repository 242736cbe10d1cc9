// The print-check terminal: five checks 1.5 s apart, the first failure ending the run; the pass that
// saves the solve and returns by itself to the bench, which then prints; the disk button; a solved
// entry.
#include <algorithm>

#include "LabPlay.hpp"
#include "screens/ingamescreens/laboratory/LabMachine.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"

namespace vellorin {
namespace {

using testing::Record;

// What the five checks ask for is spread over four records, so the fixture can leave out one
// requirement at a time. It also reads the outcome back from the line pictures, in the order they
// stand on the screen.
class Terminal : public testing::LabPlay {
protected:
    // Everything the five checks ask for, but the checks named in `missing` (1 to 5).
    void seedRoad(std::set<int> missing = {}) {
        if (!missing.count(1)) seedRecord("LabMicroscope", {{"Analyzed", "Yes"}});
        if (!missing.count(2)) seedRecord("LabComputer", {{"Files", "Written"}});
        // The machine and the floppy are in place in every seeding, so leaving out check 2 means a
        // floppy without its file, not an empty drive.
        Record bench{{"MachineOn", "Yes"}, {"Disk", "Attached"}};
        if (!missing.count(3)) bench.emplace_back("Hose", "Attached");
        seedRecord("LabEquipment", bench);
        Record printer;
        if (!missing.count(4)) printer.emplace_back("Stone", "Attached");
        if (!missing.count(5)) printer.emplace_back("Goo", "Attached");
        seedRecord("LabPrinter", printer);
    }
    // Which result lines show, "ok" or "fail", in order.
    std::vector<std::string> resultLines() {
        std::vector<std::string> out;
        // The pictures are numbered from 0 while the checks count from 1. A line that shows
        // neither result is skipped, so the list's length is the number of checks decided so far.
        for (int n = 0; n < 5; ++n) {
            const std::string base = "term_line_0" + std::to_string(n);
            if (shows(base + "_success")) out.push_back("ok");
            else if (shows(base + "_fail")) out.push_back("fail");
        }
        return out;
    }
};

class TerminalFails : public Terminal, public ::testing::WithParamInterface<int> {};

TEST_P(TerminalFails, AtTheFirstMissingCheck) {
    const int missing = GetParam();
    seedRoad({missing});
    enter("LabMachine");
    tapOn("hit_print");
    EXPECT_TRUE(sounds("sfx", "ComputerBeepsTwo"));
    EXPECT_TRUE(shows("print_on"));
    EXPECT_TRUE(shows("term_initialize"));
    EXPECT_TRUE(busy());
    // Check n falls due 1.5 × n seconds after the tap. For n = 3 there are two results at 4.4
    // seconds, and the failure joins them by 4.6.
    game->wait(1.5 * missing - 0.1);
    EXPECT_EQ(resultLines().size(), static_cast<std::size_t>(missing - 1));
    EXPECT_TRUE(busy());
    game->wait(0.2);
    std::vector<std::string> want(static_cast<std::size_t>(missing - 1), "ok");
    want.push_back("fail");
    EXPECT_EQ(resultLines(), want);
    EXPECT_TRUE(sounds("sfx", "ErrorTwo"));
    EXPECT_TRUE(shows("screen_0" + std::to_string(missing - 1) + "_fail"));
    EXPECT_TRUE(shows("print_off"));
    EXPECT_FALSE(busy());
    // Three seconds would be enough for two more checks, so an unchanged list shows that the run
    // has really ended.
    game->wait(3);
    EXPECT_EQ(resultLines(), want) << "the later checks are neither decided nor shown";
    EXPECT_EQ(text("Solved"), "");
    hushLine();
    tapOn("hit_image");
    EXPECT_NE(line(), "");
}

// The terminal runs the checks in the order of their table: with the material first, a run without
// the goo fails at once, on the first line, whose words name the material.
TEST_F(Terminal, TheChecksRunInTheOrderOfTheirTable) {
    // Rotating from the last element moves it to the front, turning the order 1, 2, 3, 4, 5 into
    // 5, 1, 2, 3, 4. The override is a local, so the changed table is held while this test runs.
    ClueOverride<std::array<PrintCheck, 5>> order{printChecksTable(), [] {
        auto c = printChecks();
        std::rotate(c.begin(), c.end() - 1, c.end());
        return c;
    }()};
    seedRoad({5});
    enter("LabMachine");
    tapOn("hit_print");
    game->wait(1.6);
    EXPECT_EQ(resultLines(), (std::vector<std::string>{"fail"}));
    // The number in front follows the row's position in the table, so the material's line now
    // begins with 1.
    EXPECT_EQ(LabMachine::checkLineWords(0, false), "1  PRINTING MATERIAL ... FAILED");
    EXPECT_FALSE(busy());
}

INSTANTIATE_TEST_SUITE_P(Checks, TerminalFails, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "check_" + std::to_string(info.param); });

TEST_F(Terminal, AFloppyWithoutTheFileOrEjectedFailsTheSecondCheck) {
    seedRoad({2});
    // The record is present but has no Files entry, which must fail just like a missing record.
    seedRecord("LabComputer", {});
    enter("LabMachine");
    tapOn("hit_print");
    game->wait(3.1);
    EXPECT_EQ(resultLines(), (std::vector<std::string>{"ok", "fail"}));

    game->quit();
    seedRoad();
    enter("LabMachine");
    ASSERT_TRUE(shows("disk_but"));
    tapOn("hit_disk");
    EXPECT_TRUE(sounds("sfx", "TVBlop"));
    EXPECT_FALSE(shows("disk_but"));
    // The terminal's disk button writes to the bench's record. It must change Disk alone, so Hose
    // is read as well to show that the other entries survive.
    EXPECT_EQ(text("Disk", "LabEquipment"), "Out");
    EXPECT_EQ(text("Hose", "LabEquipment"), "Attached");
    tapOn("hit_print");
    // The file is still marked Written, so it is the ejected floppy by itself that fails the
    // second check this time.
    game->wait(3.1);
    EXPECT_EQ(resultLines(), (std::vector<std::string>{"ok", "fail"}));
    hushLine();
    game->tap(at("hit_disk"));  // no floppy: nothing
    EXPECT_EQ(line(), "");
}

TEST_F(Terminal, AllFivePassSaveTheSolveAndLeadBackToTheBenchWhichPrints) {
    seedRoof(true);
    seedRoad();
    enter("LabMachine");
    tapOn("hit_print");
    // The fifth check falls due at 5 × 1.5 = 7.5 seconds. Solved must still be empty at 7.4 and
    // saved by 7.6.
    game->wait(7.4);
    EXPECT_EQ(resultLines().size(), 4u);
    EXPECT_EQ(text("Solved"), "");
    game->wait(0.2);
    EXPECT_EQ(resultLines(), std::vector<std::string>(5, "ok"));
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(shows("term_printing_progress"));
    EXPECT_TRUE(shows("screen_anima_"));
    EXPECT_FALSE(shows("screen_04_success"));
    EXPECT_TRUE(busy());
    tapBack();
    EXPECT_EQ(sceneName(), "LabMachine");
    // The return follows three seconds after the pass, at about 10.5 seconds: this wait ends at
    // 10.4 and the next at 10.7.
    game->wait(2.8);
    EXPECT_EQ(sceneName(), "LabMachine");
    game->wait(0.3);
    EXPECT_TRUE(sounds("sfx", "ComputerBeeps"));
    EXPECT_EQ(sceneName(), "LabEquipment");
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
    game->wait(0.2);
    // The bench finds the solve without a Crystal entry, so it saves Printed and starts its run
    // with no further tap.
    EXPECT_EQ(text("Crystal", "LabEquipment"), "Printed");
    EXPECT_TRUE(busy());
}

// Play left through the menu while the print check runs: a run that passes still saves the solve
// when its last check falls due, so the terminal shows the finished run and the bench prints; a run
// that fails leaves nothing.
class TerminalLeftMidRun : public Terminal, public ::testing::WithParamInterface<int> {};

TEST_P(TerminalLeftMidRun, ARunThatPassesStillSavesTheSolve) {
    const int missing = GetParam();
    seedRoof(true);
    // The parameter 0 stands for nothing missing, so it becomes an empty set; a 0 inside the set
    // would match no check either.
    seedRoad(missing ? std::set<int>{missing} : std::set<int>{});
    enter("LabMachine");
    tapOn("hit_print");
    // After two seconds one check has been decided and four are outstanding, so the rest of the
    // run falls due away from the terminal.
    game->wait(2);
    tapMenuButton();
    game->wait(5.4);
    EXPECT_EQ(text("Solved", "LabMachine"), "") << "saved when the last check falls due, 7.5 s after the tap";
    game->wait(0.2);
    // The record is named because the terminal is no longer the current scene. A run that fails
    // its fourth check must leave Solved unset even after the fifth would have been due.
    EXPECT_EQ(text("Solved", "LabMachine"), missing ? "" : "Yes");
    enter("LabMachine");
    EXPECT_EQ(shows("term_printing_complete"), missing == 0);
    enter("LabEquipment");
    game->wait(0.2);
    EXPECT_EQ(text("Crystal", "LabEquipment"), missing ? "" : "Printed");
}

INSTANTIATE_TEST_SUITE_P(Runs, TerminalLeftMidRun, ::testing::Values(0, 4),
                         [](const auto& info) { return info.param ? "without_the_wood" : "everything_in_place"; });

TEST_F(Terminal, ASolvedEntryShowsTheFinishedRunAndTheButtonsOnlySpeak) {
    seedRoad();
    seedRecord("LabMachine", {{"Solved", "Yes"}});
    enter("LabMachine");
    // The results are there on entry, with no tap on print and no waiting for the checks.
    EXPECT_EQ(resultLines(), std::vector<std::string>(5, "ok"));
    EXPECT_TRUE(shows("term_initialize"));
    EXPECT_TRUE(shows("term_printing_complete"));
    EXPECT_TRUE(shows("print_off"));
    EXPECT_TRUE(shows("screen_anima_"));
    EXPECT_FALSE(shows("screen_default"));
    std::set<std::string> lines;
    for (const char* h : {"hit_print", "hit_disk", "hit_image"}) {
        tapOn(h);
        lines.insert(line());
        hushLine();
    }
    EXPECT_EQ(lines.size(), 3u);
    // On an unsolved terminal hit_disk ejects the floppy; after the solve it must only speak, so
    // Disk stays Attached.
    EXPECT_EQ(text("Disk", "LabEquipment"), "Attached");
    EXPECT_FALSE(busy());
}

TEST_F(Terminal, TheScreenTellsOfThePrinterBeforeAnyRunAndItsArtCarriesTheChecks) {
    enter("LabMachine");
    tapOn("hit_image");
    EXPECT_NE(line(), "");
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(room());
        // The picture is looked up in the room's plan, so its label can be read although no run
        // has shown it yet. The pointer is asserted before its label is used.
        const PlanPicture* ok = plannedPicture("term_line_0" + std::to_string(n) + "_success");
        ASSERT_TRUE(ok);
        EXPECT_NE(ok->label.find("OK"), std::string::npos);
    }
    expectBackArrowTo("LabEquipment");
}

}  // namespace
}  // namespace vellorin
