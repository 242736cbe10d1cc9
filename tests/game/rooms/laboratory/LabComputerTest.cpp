// The computer's desktop: the four windows opened, closed and brought back on entry; the satellite
// program's write to the floppy with and without the dish or the disk; the floppy's eject back to the
// desk; the Pascal page as the temple's clue.
#include <sstream>

#include "LabPlay.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Tests of the desktop read the open window in two ways, from the pictures on screen and from the
// "Window" word in the record, and compare them. What the desktop offers also hangs on the desk's
// "Disk" word and on the dish on the roof, so these are seeded before entry.
class Desktop : public testing::LabPlay {
protected:
    // A window may exist and still be hidden, so being found is not enough: it must also be
    // visible and not fully transparent.
    bool windowShows(const char* name) {
        const vel::DisplayObject* w = game->find(name);
        return w && w->visible && w->alpha > 0;
    }
    // Gives back the same words the record stores under "Window", so the result can be compared
    // with it directly, and an empty string when no window is up. The checks run in a fixed order
    // and the first match wins.
    std::string openWindow() {
        if (windowShows("issSprite")) return "ISS";
        if (windowShows("discSprite")) return "Disc";
        if (shows("page_pascal")) return "Pascal";
        if (shows("page_crystal")) return "Green";
        return "";
    }
};

// Two records are needed because the floppy's window depends on the desk's "Disk" word as well as
// on the computer's own "Window".
struct WindowCase {
    const char* name;
    Record computer, desk;
    const char* window;  // opens on entry
    std::vector<const char*> hits;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class DesktopRestores : public Desktop, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DesktopRestores, TheStoredWindow) {
    const WindowCase& c = GetParam();
    seedRecord("LabComputer", c.computer);
    seedRecord("LabDesk", c.desk);
    enter("LabComputer");
    EXPECT_EQ(openWindow(), c.window);
    for (const char* h : c.hits) EXPECT_TRUE(live(h)) << h;
    // The notes hotspot belongs to the two page windows, so it must be dead for the satellite, for
    // the floppy and for a bare desktop.
    EXPECT_EQ(live("hit_notes"), std::string(c.window) == "Pascal" || std::string(c.window) == "Green");
}

// Three rows store the floppy's window and differ in the desk's word: it comes back with the disk
// "Attached", but not once it is "Out" or "PickedUp". The "closed" row stores a null, which is
// what closing a window writes, as opposed to the missing key of a first visit.
INSTANTIATE_TEST_SUITE_P(
    Records, DesktopRestores,
    ::testing::Values(WindowCase{"first_visit", {}, {}, "", {"hit_icon_iss"}},
                      WindowCase{"satellite", {{"Window", "ISS"}}, {}, "ISS", {"hit_menu", "hit_iss_disc"}},
                      WindowCase{"pascal", {{"Window", "Pascal"}}, {}, "Pascal", {"hit_menu"}},
                      WindowCase{"notes", {{"Window", "Green"}}, {}, "Green", {"hit_menu"}},
                      WindowCase{"floppy_in", {{"Window", "Disc"}}, {{"Disk", "Attached"}}, "Disc", {"hit_disc_eject"}},
                      WindowCase{"floppy_ejected_since", {{"Window", "Disc"}}, {{"Disk", "Out"}}, "", {"hit_icon_iss"}},
                      WindowCase{"floppy_taken_since", {{"Window", "Disc"}}, {{"Disk", "PickedUp"}}, "", {}},
                      WindowCase{"closed", {{"Window", vel::Value()}}, {}, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Desktop, EachIconOpensItsWindowAndTheTitleBarClosesIt) {
    // The fourth icon is there only with the disk in the drive, so without this seed the loop
    // would fail on its last pass.
    seedRecord("LabDesk", {{"Disk", "Attached"}});
    enter("LabComputer");
    const std::pair<const char*, const char*> icons[] = {
        {"hit_icon_iss", "ISS"}, {"hit_icon_pascal", "Pascal"}, {"hit_icon_green", "Green"}, {"hit_icon_disc", "Disc"}};
    for (const auto& [icon, window] : icons) {
        SCOPED_TRACE(window);
        tapOn(icon);
        EXPECT_TRUE(sounds("sfx", "Click"));
        EXPECT_EQ(openWindow(), window);
        EXPECT_EQ(text("Window"), window);
        tapOn("hit_menu");
        EXPECT_TRUE(sounds("sfx", "ClickTiny"));
        EXPECT_EQ(openWindow(), "");
        ASSERT_TRUE(recordOf("LabComputer"));
        // Closing keeps the key and sets it to null; it does not remove it.
        EXPECT_TRUE(recordOf("LabComputer")->at("Window").isNull());
        game->wait(0.5);
    }
    // Written when the Pascal window was opened, and still there after two more windows have been
    // opened and closed.
    EXPECT_EQ(text("PascalSeen"), "SeenIt");
}

TEST_F(Desktop, WithAWindowOpenTheIconsDoNothing) {
    seedRecord("LabComputer", {{"Window", "Green"}});
    enter("LabComputer");
    game->tap({60, 135});  // the satellite icon, under nothing
    EXPECT_EQ(openWindow(), "Green");
    tapOn("hit_notes");
    EXPECT_NE(line(), "");
}

TEST_F(Desktop, TheFloppyIconIsThereOnlyWhileTheDiskIsInTheDrive) {
    enter("LabComputer");
    EXPECT_FALSE(shows("disk_icon"));
    game->tap({60, 370});
    EXPECT_EQ(openWindow(), "");
    // No record at all: neither entering nor a tap on the place of the missing icon has stored
    // anything.
    EXPECT_FALSE(recordOf("LabComputer"));
}

// One mix of dish and disk with its outcome. A null `result` means that the outcome is spoken as a
// line and no picture is shown for it.
struct WriteCase {
    const char* name;
    bool dish, disk;
    const char* result;  // the picture shown, or nullptr
    const char* fx;
    bool written;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class DesktopWrite : public Desktop, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(DesktopWrite, TheSatellitePanelWritesTheFileOnlyWithTheDishAndTheDisk) {
    const WriteCase& c = GetParam();
    // The second argument is the dish. The disk is a word in the desk's record, so it is seeded
    // apart.
    seedRoof(false, c.dish);
    if (c.disk) seedRecord("LabDesk", {{"Disk", "Attached"}});
    seedRecord("LabComputer", {{"Window", "ISS"}});
    enter("LabComputer");
    EXPECT_EQ(shows("iss_signal"), c.dish);
    EXPECT_EQ(shows("iss_primes"), c.dish);
    EXPECT_EQ(shows("iss_disk"), c.disk);
    // Neither outcome may show before the tap, or the check after it would prove nothing.
    EXPECT_FALSE(shows("iss_fail") || shows("iss_success"));
    tapOn("hit_iss_disc");
    EXPECT_TRUE(sounds("sfx", c.fx));
    // Without a disk the panel only speaks. With a disk it shows a picture, of failure or of
    // success depending on the dish.
    if (c.result) EXPECT_TRUE(shows(c.result));
    else EXPECT_NE(line(), "");
    // A failed write leaves the "Files" word unset, which reads here as an empty string, and the
    // sound file's icon follows the same condition.
    EXPECT_EQ(text("Files"), c.written ? "Written" : "");
    EXPECT_EQ(shows("sound_icon"), c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopWrite,
                         ::testing::Values(WriteCase{"no_disk", true, false, nullptr, "Error", false},
                                           WriteCase{"no_dish", false, true, "iss_fail", "Error", false},
                                           WriteCase{"both", true, true, "iss_success", "ComputerBeepsTwo", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Desktop, TheSignalAndTheTerminalAnswerByTheDish) {
    for (const bool dish : {false, true}) {
        SCOPED_TRACE(dish);
        // The running game is ended before the records are seeded, so that the second pass enters
        // with the new dish and not with the state of the first.
        game->quit();
        seedRoof(false, dish);
        seedRecord("LabComputer", {{"Window", "ISS"}});
        enter("LabComputer");
        tapOn("hit_iss_signal");
        EXPECT_TRUE(sounds("sfx", dish ? "ComputerBeeps" : "Error"));
        const std::string signal = line();
        hushLine();
        tapOn("hit_iss_terminal");
        EXPECT_NE(line(), "");
        // The signal and the terminal must say different things in the same state of the dish; the
        // lines of the two passes are not compared with each other.
        EXPECT_NE(line(), signal);
    }
}

TEST_F(Desktop, TheWrittenFileSurvivesTheEjectAndTheDiskGoesBackToTheDesk) {
    seedRoof(false, true);
    seedRecord("LabDesk", {{"Disk", "Attached"}, {"Computer", "On"}});
    enter("LabComputer");
    tapOn("hit_icon_iss");
    tapOn("hit_iss_disc");
    ASSERT_EQ(text("Files"), "Written");
    tapOn("hit_menu");
    EXPECT_FALSE(shows("iss_success")) << "closing hides the result";
    tapOn("hit_icon_iss");
    // The outcome belongs to one showing of the window. Opening it again starts clean, although
    // "Files" still says the write was done.
    EXPECT_FALSE(shows("iss_success") || shows("iss_fail"));
    tapOn("hit_menu");
    tapOn("hit_icon_disc");
    EXPECT_TRUE(shows("sound_icon"));
    tapOn("hit_disc_files");
    EXPECT_NE(line(), "");
    tapOn("hit_disc_eject");
    EXPECT_TRUE(sounds("sfx", "Click"));
    EXPECT_TRUE(sounds("sfx", "TVBlop"));
    EXPECT_EQ(openWindow(), "");
    EXPECT_FALSE(shows("disk_icon"));
    ASSERT_TRUE(recordOf("LabComputer"));
    EXPECT_TRUE(recordOf("LabComputer")->at("Window").isNull());
    EXPECT_EQ(text("Disk", "LabDesk"), "Out");
    // Ejecting writes into another room's record, so it must change "Disk" alone there. The
    // "Computer" key was seeded to catch the whole record being replaced.
    EXPECT_EQ(text("Computer", "LabDesk"), "On") << "the desk's record keeps its other keys";
    // The written file is remembered by the computer and not by the disk's state, so it outlives
    // the eject.
    EXPECT_EQ(text("Files"), "Written");
    game->tap({60, 370});
    EXPECT_EQ(openWindow(), "") << "the floppy icon stays away";

    expectWayOut(*game->backButtonPoint(), "LabDesk");
    game->wait(2);
    // Back in the desk's room the word "Out" must be seen as a disk lying there.
    EXPECT_TRUE(shows("disk"));
}

// The floppy window's "[ EJECT ]" is its eject button: a tap on those words, where the art writes
// them, hands the disk back to the desk.
TEST_F(Desktop, TheEjectWordsAreTheEjectButton) {
    seedRecord("LabDesk", {{"Disk", "Attached"}, {"Computer", "On"}});
    enter("LabComputer");
    tapOn("hit_icon_disc");
    ASSERT_EQ(openWindow(), "Disc");
    const PlanPicture* page = testing::planOf("LabComputer").picture("page_disc");
    ASSERT_TRUE(page);
    const PlanMark* eject = nullptr;
    // The button is found by its exact text. The pointer leads into the plan's own list of marks,
    // so it is good only as long as the plan is.
    for (const PlanMark& m : page->marks)
        if (m.text == "[ EJECT ]") eject = &m;
    ASSERT_TRUE(eject) << "the floppy window writes its eject button";
    // A mark's place is measured from the corner of its picture, so the picture's own position is
    // added to get a point in the room.
    const vel::Point at{page->pos.x + eject->at.x, page->pos.y + eject->at.y};
    // Checked before the tap, so that a layer lying over the button fails with its own message and
    // not as an eject that did nothing.
    ASSERT_TRUE(game->reachesRoom(at)) << "no heads-up layer lies over the eject button";
    game->tap(at);
    EXPECT_EQ(text("Disk", "LabDesk"), "Out");
    EXPECT_EQ(openWindow(), "");
}

// The write panel's command and its outcome stand where a tap writes, clear of every heads-up layer
// (the hint button too, when the hints are on).
TEST_F(Desktop, TheWriteCommandAndItsOutcomeStandWhereATapWrites) {
    // The roof is written out key by key here, with the dish and the other two parts all attached,
    // so the write can succeed.
    seedRecord("RavineRoof", {{"Tar", "Attached"}, {"SolarPanels", "Attached"}, {"SatDish", "Attached"}});
    seedRecord("LabDesk", {{"Disk", "Attached"}, {"Computer", "On"}});
    enter("LabComputer");
    tapOn("hit_icon_iss");
    ASSERT_EQ(openWindow(), "ISS");
    const MediaPlan& plan = testing::planOf("LabComputer");
    const PlanPicture* page = plan.picture("page_iss");
    ASSERT_TRUE(page);
    const PlanMark* command = nullptr;
    for (const PlanMark& m : page->marks)
        if (m.text == "WRITE TO DISK") command = &m;
    ASSERT_TRUE(command) << "the satellite window writes its command";
    const vel::Point at{page->pos.x + command->at.x, page->pos.y + command->at.y};
    constexpr vel::Rect kHintButton{740, 310, 56, 56};
    // A picture is clear if it ends at or left of x 740, ends at or above y 310, or starts at or
    // below y 366 (310 + 56). Touching edges count as clear.
    auto clearOfHint = [&](vel::Rect r) {
        return r.x + r.w <= kHintButton.x || r.y + r.h <= kHintButton.y || r.y >= kHintButton.y + kHintButton.h;
    };
    ASSERT_TRUE(game->reachesRoom(at));
    game->tap(at);
    EXPECT_EQ(text("Files"), "Written");
    EXPECT_TRUE(shows("iss_success"));
    // The failure picture is measured too, although this run succeeded: the places come from the
    // plan, not from what is on screen.
    for (const char* key : {"iss_success", "iss_fail", "iss_disk"}) {
        SCOPED_TRACE(key);
        const PlanPicture* pic = plan.picture(key);
        ASSERT_TRUE(pic);
        const vel::Rect r{pic->pos.x, pic->pos.y, pic->size.x, pic->size.y};
        EXPECT_TRUE(clearOfHint(r));
        const vel::Point middle{r.x + r.w / 2, r.y + r.h / 2};
        EXPECT_TRUE(game->reachesRoom(middle));
        // The middle of each picture must lie in the write hotspot, so that a tap on the shown
        // outcome lands on the same target as a tap on the command.
        EXPECT_TRUE(vel::Polygon::contains(plan.hotspot("hit_iss_disc")->outline, middle));
    }
}

TEST_F(Desktop, TheBackButtonLeavesWithTheWindowStillStored) {
    seedRecord("LabComputer", {{"Window", "Pascal"}});
    enter("LabComputer");
    expectBackArrowTo("LabDesk");
    // Leaving is not closing: the word stays, where the title bar would have set it to null, and
    // so the window is back on the next entry.
    EXPECT_EQ(text("Window", "LabComputer"), "Pascal");
}

TEST_F(Desktop, TheCricketsFallToHalfTheMusicLevelAndTheDeskBringsThemBack) {
    seedRoof(true);
    seedRecord("LabDesk", {{"Computer", "On"}});
    enter("LabDesk");
    // Set to a value other than full, so that the half is taken of the music level: 0.8 gives 0.4
    // at the computer and 0.8 again at the desk.
    music().globalVol = 0.8;
    game->wait(0.5);
    tapOn("hit_screen");
    game->wait(1.2);
    EXPECT_NEAR(cricketsVolume(), 0.4, 1e-6);
    game->wait(0.4);  // the cross-fade is over
    tapBack();
    game->wait(1.2);
    EXPECT_NEAR(cricketsVolume(), 0.8, 1e-6);
}

TEST_F(Desktop, ThePascalPageShowsRowsOfTheTriangle) {
    enter("LabComputer");
    ASSERT_TRUE(room());
    const PlanPicture* page = plannedPicture("page_pascal");
    ASSERT_TRUE(page);
    // The marks that hold numbers are the rows, from the top (the window's close box is a mark too).
    std::vector<std::vector<long>> rows;
    for (const auto& mark : page->marks) {
        // Reading stops at the first thing that is not a number, so "1 2 1" gives three values
        // while a mark of plain words gives none and is skipped.
        std::istringstream in(mark.text);
        std::vector<long> got;
        for (long v; in >> v;) got.push_back(v);
        if (!got.empty()) rows.push_back(got);
    }
    // Without this lower bound a page with no number rows would pass, since the loop below would
    // have nothing to compare.
    ASSERT_GE(rows.size(), 6u);
    std::vector<long> row{1};
    for (const auto& got : rows) {
        EXPECT_EQ(got, row);
        // The next row is built from the one just checked: a 1, the sums of neighbours, and a 1.
        // From {1, 2, 1} come 1, 1+2=3, 2+1=3, 1. For the first row {1} there are no neighbours,
        // which gives {1, 1}.
        std::vector<long> next{1};
        for (std::size_t i = 1; i < row.size(); ++i) next.push_back(row[i - 1] + row[i]);
        next.push_back(1);
        row = next;
    }
}

}  // namespace
}  // namespace vellorin
