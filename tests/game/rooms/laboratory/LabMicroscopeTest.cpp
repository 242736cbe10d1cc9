// The microscope: the analysis that needs the slide and the machine on, its busy seconds and its
// stored result; the look lines on one counter; the song cue of every quiet entry after the analysis.
#include "LabPlay.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"

namespace vellorin {
namespace {

// Drives the room by seeding stored records, entering, tapping the screen and moving the game
// clock on by known amounts, then reads back pictures, sounds, lines and the record. Waits add up
// within a test: a run is judged 3 s after the tap and ends near 9 s, so checks sit just before
// and just after those moments. What a run achieves passes to later entries through the
// LabMicroscope record, and a failed run leaves no such record. Seeding comes before the entry
// whose restored state is being checked.
class Microscope : public testing::LabPlay {
protected:
    // Returns the first of the five screen pictures that shows, in the order of the list, or an
    // empty string when none does. If two showed at once the earlier one would be reported, so a
    // match does not prove that the others are hidden.
    std::string screen() {
        for (const char* s : {"screen_analyze", "screen_working", "screen_failed", "screen_sending", "screen_success"})
            if (shows(s)) return s;
        return "";
    }
};

class MicroscopeFails : public Microscope, public ::testing::WithParamInterface<bool> {};

// The parameter picks which need is met: true seeds the slide and leaves the machine off, false
// turns the machine on without a slide. Either way exactly one need is missing, and the run must
// fail.
TEST_P(MicroscopeFails, WithoutTheSlideOrWithTheMachineOff) {
    const bool slide = GetParam();
    if (slide) seedRecord("LabEquipment", {{"Slide", "Attached"}});
    else seedRecord("LabEquipment", {{"MachineOn", "Yes"}});
    enter("LabMicroscope");
    EXPECT_EQ(shows("goo"), slide);
    EXPECT_EQ(screen(), "screen_analyze");
    tapOn("hit_screen");
    EXPECT_EQ(screen(), "screen_working");
    EXPECT_TRUE(busy());
    // 2.9 s and then 0.2 s more put the two groups of checks at 2.9 s and 3.1 s after the tap, on
    // either side of the 3 s test.
    game->wait(2.9);
    EXPECT_FALSE(sounds("sfx", "Error"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "Error"));
    EXPECT_EQ(screen(), "screen_failed");
    EXPECT_FALSE(busy());
    // A failure is not stored, so leaving and coming back would show the untouched screen again
    // rather than the failed one.
    EXPECT_FALSE(recordOf("LabMicroscope"));
    tapOn("hit_screen");
    EXPECT_EQ(screen(), "screen_working") << "may be tried again at once";
}

// The analysis asks for what its table of needs holds: with the hose in place of the machine, the
// slide and the hose pass with the machine off.
TEST_F(Microscope, TheAnalysisAsksForWhatItsTableOfNeedsHolds) {
    ClueOverride<RunNeeds> needs{analysisNeedsTable(), [] {
        RunNeeds n = analysisNeeds();
        // Entry 1 has to be the machine's need. The seed below sets no MachineOn, so if another
        // entry were replaced the machine would still be asked for and the run would fail.
        n[1] = {"LabEquipment", "Hose", "Attached", "the hose connected"};
        return n;
    }()};
    seedRecord("LabEquipment", {{"Slide", "Attached"}, {"Hose", "Attached"}});
    enter("LabMicroscope");
    tapOn("hit_screen");
    game->wait(3.1);
    EXPECT_EQ(screen(), "screen_sending");
    EXPECT_EQ(text("Analyzed"), "Yes");
}

INSTANTIATE_TEST_SUITE_P(Cases, MicroscopeFails, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "machine_off" : "no_slide"; });

TEST_F(Microscope, TheAnalysisTakesNineDeafSecondsAndIsStoredAtItsTest) {
    seedRecord("LabEquipment", {{"Slide", "Attached"}, {"MachineOn", "Yes"}});
    enter("LabMicroscope");
    tapOn("hit_screen");
    // Just past the 3 s test: the result is already stored while the screen is still sending,
    // about 6 s before the run ends.
    game->wait(3.05);
    EXPECT_EQ(text("Analyzed"), "Yes");
    EXPECT_EQ(screen(), "screen_sending");
    EXPECT_TRUE(sounds("sfx", "ComputerBeeps"));
    // Back is tapped while the run keeps the room busy, and the scene name shows that the tap had
    // no effect.
    tapBack();
    EXPECT_EQ(sceneName(), "LabMicroscope");
    // Now 6.05 s into the run. The structure's picture exists but is still below half opacity, so
    // its fade has begun and is not far along.
    game->wait(3);
    EXPECT_TRUE(sounds("sfx", "WaterBoil"));
    ASSERT_TRUE(pictureOf("dna"));
    EXPECT_TRUE(pictureOf("dna")->alpha < 0.5f);
    // This reaches 8.85 s, still busy; the next wait reaches 9.15 s, free again. Together they pin
    // the end of the run to about 9 s.
    game->wait(2.8);
    EXPECT_TRUE(busy());
    game->wait(0.3);
    EXPECT_FALSE(busy());
    EXPECT_EQ(screen(), "screen_success");
    EXPECT_TRUE(shows("dna"));
    hushLine();
    tapOn("hit_screen");
    EXPECT_NE(line(), "") << "no second analysis";
    EXPECT_FALSE(busy());
}

TEST_F(Microscope, AGameQuitDuringTheLastSecondsComesBackAnalysed) {
    seedRecord("LabEquipment", {{"Slide", "Attached"}, {"MachineOn", "Yes"}});
    enter("LabMicroscope");
    tapOn("hit_screen");
    // 4 s lies after the test at 3 s and before the end at about 9 s, so the result is stored but
    // the closing pictures have not been played out. The next entry must build the finished state
    // from the record alone.
    game->wait(4);
    game->quit();
    enter("LabMicroscope");
    EXPECT_TRUE(shows("dna"));
    EXPECT_EQ(screen(), "screen_success");
}

// Play left through the menu while the analysis runs: the room goes, but the run is judged all the
// same when its test falls due, and the next entry finds the microscope as that test left it.
class MicroscopeLeftMidRun : public Microscope, public ::testing::WithParamInterface<bool> {};

TEST_P(MicroscopeLeftMidRun, TheRunIsStillJudgedAtItsTest) {
    const bool machineOn = GetParam();
    seedRecord("LabEquipment", {{"Slide", "Attached"}, {"MachineOn", machineOn ? "Yes" : "No"}});
    enter("LabMicroscope");
    tapOn("hit_screen");
    game->wait(1);
    tapMenuButton();
    // With the 1 s before the menu this makes 2.9 s, and the 0.2 s below makes 3.1 s. The clock of
    // the run therefore goes on counting from the tap, not from the moment the room was left.
    game->wait(1.9);
    EXPECT_FALSE(recordOf("LabMicroscope")) << "judged at its test, 3 s after the start";
    game->wait(0.2);
    // The record is named outright because the microscope is no longer the room being played. With
    // the machine off the text is empty, as nothing was written.
    EXPECT_EQ(text("Analyzed", "LabMicroscope"), machineOn ? "Yes" : "");
    enter("LabMicroscope");
    // A failed run comes back as screen_analyze, not screen_failed, because failure leaves nothing
    // to restore from.
    EXPECT_EQ(screen(), machineOn ? "screen_success" : "screen_analyze");
    EXPECT_EQ(shows("dna"), machineOn);
}

INSTANTIATE_TEST_SUITE_P(Cases, MicroscopeLeftMidRun, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "machine_on" : "machine_off"; });

TEST_F(Microscope, TheLookLinesAlternateOnOneCounterAcrossTheAnalysis) {
    seedRecord("LabEquipment", {{"Slide", "Attached"}, {"MachineOn", "Yes"}});
    enter("LabMicroscope");
    tapOn("hit_goo");
    const std::string first = line();
    hushLine();
    tapOn("hit_screen");
    // Longer than the run of about 9 s, so the goo is tapped when the room takes touches again and
    // the analysed lines are in use.
    game->wait(9.2);
    hushLine();
    tapOn("hit_goo");  // the counter was left at 1: the analysed pair's second line
    const std::string spiral = line();
    EXPECT_NE(spiral, first);
    // The search for a colour starts where the one before it was found, so a colour that stands
    // earlier in the line is not matched. Once one is missing, the position is npos and the later
    // searches fail too.
    std::size_t at = 0;
    for (const auto& colour : spiralColours()) {
        at = spiral.find(colour, at);
        EXPECT_NE(at, std::string::npos) << colour << " in order in: " << spiral;
    }
}

TEST_F(Microscope, TheStructuresArtShowsTheSpiralColoursFromTheCentreOut) {
    enter("LabMicroscope");
    ASSERT_TRUE(room());
    const PlanPicture* dna = plannedPicture("dna");
    ASSERT_TRUE(dna);
    // Has to stop the test on a mismatch, since the loop uses one index for both the marks and the
    // colours.
    ASSERT_EQ(dna->marks.size(), spiralColours().size());
    const vel::Point centre{dna->size.x / 2, dna->size.y / 2};
    // Starts below zero so that a first mark lying exactly on the centre, at distance 0, still
    // counts as further out.
    double lastDistance = -1;
    for (std::size_t i = 0; i < dna->marks.size(); ++i) {
        EXPECT_NE(dna->marks[i].text.find(spiralColours()[i]), std::string::npos);
        const double d = std::hypot(dna->marks[i].at.x - centre.x, dna->marks[i].at.y - centre.y);
        EXPECT_GT(d, lastDistance) << "outwards";
        lastDistance = d;
    }
}

TEST_F(Microscope, TheSongCuePlaysOnEveryQuietEntryAfterTheAnalysisWithTheFileInTheMachine) {
    // Sets up the conditions of the cue together: the disk in the machine, the files written and
    // the analysis done, on top of the silence of a fresh game.
    seedRecord("LabEquipment", {{"Slide", "Attached"}, {"MachineOn", "Yes"}, {"Disk", "Attached"}});
    seedRecord("LabComputer", {{"Files", "Written"}});
    seedRecord("LabMicroscope", {{"Analyzed", "Yes"}});
    enter("LabMicroscope");
    EXPECT_EQ(text("MusicQue"), "Yes");
    game->wait(1.6);
    EXPECT_TRUE(sounds("music", "JamLoop"));
    // The sound is stopped and the current song cleared as well, so that the second entry finds
    // the music quiet by either measure.
    music().soundManager.stopSound("JamLoop");
    music().Null_CurrentSong();
    // Quiet again: the next such entry starts it again.
    enter("LabMicroscope");
    EXPECT_EQ(text("MusicQue"), "Yes");
    game->wait(1.6);
    EXPECT_TRUE(sounds("music", "JamLoop")) << "the cue fires on every entry that meets its conditions";
}

TEST_F(Microscope, NoCueBeforeTheAnalysisAndOneOnTheFirstQuietEntryAfterIt) {
    seedRecord("LabEquipment", {{"Slide", "Attached"}, {"Disk", "Attached"}});
    seedRecord("LabComputer", {{"Files", "Written"}});
    enter("LabMicroscope");
    // Longer than the 1.6 s after which the test above hears the song, so silence here means that
    // no cue was given.
    game->wait(2);
    EXPECT_FALSE(sounds("music", "JamLoop"));
    game->quit();
    seedRecord("LabMicroscope", {{"Analyzed", "Yes"}});
    enter("LabMicroscope");
    EXPECT_EQ(text("MusicQue"), "Yes") << "the resumed game is quiet";
}

TEST_F(Microscope, TheBackButtonLeavesByABlackCut) {
    enter("LabMicroscope");
    tapBack();
    EXPECT_TRUE(sounds("sfx", "Powm"));
    EXPECT_EQ(sceneName(), "LabEquipment");
    // A cross-fade would leave a snapshot of the old room on the stage; the cut has none, and its
    // black rectangle is gone again by 1.1 s.
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    game->wait(1.1);
    EXPECT_FALSE(manager().BlackOutRect->parent());
}

}  // namespace
}  // namespace vellorin
