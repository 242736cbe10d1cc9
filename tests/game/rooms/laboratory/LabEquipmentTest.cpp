// The equipment bench: the hose, the slide and the floppy; the machine switched on with the roof's
// power; its three close views; and the crystal printed on the first entry after the print check,
// whose clip starts its effects again on every display frame of a sounding clip frame.
#include <filesystem>
#include <map>
#include <set>

#include "LabPlay.hpp"
#include "engine/audio/Audio.hpp"
#include "screens/sounds/SoundCatalogue.hpp"

namespace vellorin {
namespace {

using testing::Record;

// The fixture drives the bench through three records: LabEquipment for what is fitted and printed,
// LabPrinter for the material, the stone and the taken crystal, and LabMachine for the passed
// check. Its counter is needed because asking whether an effect sounds cannot tell one play from a
// burst.
class Bench : public testing::LabPlay {
protected:
    // Every play of these effects that starts while `seconds` pass, counted frame by frame: each play
    // has a channel of its own on the audio device for as long as it sounds.
    std::map<std::string, int> playsOver(double seconds, std::initializer_list<const char*> ids) {
        // A channel gives its sound's name, which is matched here against the file's stem and not
        // the catalogue id. The map turns the stem back into the id the test asked for.
        std::map<std::string, std::string> idOfFile;
        for (const auto& s : soundCatalogue())
            for (const char* id : ids)
                if (s.kind == SoundKind::Effect && s.id == id) idOfFile[std::filesystem::path(s.path).stem().string()] = id;
        // Channels already there at the start are set aside, so an effect begun before the window
        // is not counted.
        std::set<vel::audio::ChannelPtr> before, seen;
        for (const auto& ch : game->engine().audio().channels()) before.insert(ch);
        std::map<std::string, int> plays;
        // The window is stepped at 60 frames a second, so 8.45 seconds come to about 507 frames.
        // The channels are read after every frame, or a short effect could begin and end unseen.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            game->frame();
            for (const auto& ch : game->engine().audio().channels()) {
                // The order matters: the insert comes last, so a channel without a sound is not
                // marked as seen and can still count once it has one. A channel that sounds over
                // many frames counts once, because only its first insert succeeds.
                if (!ch->sound() || before.count(ch) || !seen.insert(ch).second) continue;
                if (auto it = idOfFile.find(ch->sound()->name()); it != idOfFile.end()) ++plays[it->second];
            }
        }
        return plays;
    }
    // The state just after a passed check: solved, everything fitted, and no Crystal entry on the
    // bench. That missing entry is what makes the next entry print; with Crystal already Printed
    // the run would not start.
    void seedPassedCheck() {
        seedRoof(true);
        seedRecord("LabMachine", {{"Solved", "Yes"}});
        seedRecord("LabPrinter", {{"Goo", "Attached"}, {"Stone", "Attached"}});
        seedRecord("LabEquipment", {{"MachineOn", "Yes"}, {"Hose", "Attached"}, {"Slide", "Attached"}, {"Disk", "Attached"}});
    }
};

struct BenchCase {
    const char* name;
    Record bench, printer, machine;
    std::vector<const char*> shown;
};
void PrintTo(const BenchCase& c, std::ostream* os) { *os << c.name; }

class BenchRestores : public Bench, public ::testing::WithParamInterface<BenchCase> {};

TEST_P(BenchRestores, WhatStandsOnTheBench) {
    const BenchCase& c = GetParam();
    seedRecord("LabEquipment", c.bench);
    seedRecord("LabPrinter", c.printer);
    seedRecord("LabMachine", c.machine);
    enter("LabEquipment");
    // Each of the seven pictures is compared, so one that is not listed in shown must be hidden.
    for (const char* key : {"slide", "hose", "screen", "disk", "printer_goo", "printer_stone", "printer_crystal"}) {
        const bool want = std::count_if(c.shown.begin(), c.shown.end(), [&](const char* k) { return std::string(k) == key; });
        EXPECT_EQ(shows(key), want) << key;
    }
    // Restoring a solved and printed bench must not start the print run again.
    EXPECT_FALSE(busy());
}

// A floppy inside the drive is not drawn; one standing Out is. The last two cases show that
// Crystal is kept twice: the bench's entry says it was printed, the printer's entry says it was
// taken, and the picture needs the first without the second.
INSTANTIATE_TEST_SUITE_P(
    Records, BenchRestores,
    ::testing::Values(
        BenchCase{"nothing", {}, {}, {}, {}},
        BenchCase{"fitted", {{"Slide", "Attached"}, {"Hose", "Attached"}, {"MachineOn", "Yes"}, {"Disk", "Out"}},
                  {{"Goo", "Attached"}, {"Stone", "Attached"}}, {}, {"slide", "hose", "screen", "disk", "printer_goo", "printer_stone"}},
        BenchCase{"floppy_inside", {{"Disk", "Attached"}}, {}, {}, {}},
        BenchCase{"printed", {{"Crystal", "Printed"}}, {{"Goo", "Attached"}}, {{"Solved", "Yes"}}, {"printer_goo", "printer_crystal"}},
        BenchCase{"printed_and_taken", {{"Crystal", "Printed"}}, {{"Crystal", "PickedUp"}}, {{"Solved", "Yes"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bench, WithoutPowerTheDevicesOnlySpeakButTheHoseAndSlideStillGoOn) {
    seedItems({"item_Floppy", "item_HoseClean", "item_Slide"});
    enter("LabEquipment");
    tapOn("hit_screen");
    EXPECT_NE(line(), "");
    hushLine();
    tapOn("hit_microscope");
    EXPECT_NE(line(), "");
    EXPECT_EQ(sceneName(), "LabEquipment");
    hushLine();
    tapOn("hit_machine");
    const std::string first = line();
    hushLine();
    tapOn("hit_machine");
    EXPECT_NE(line(), first) << "two look lines in turn";
    hushLine();
    // The third tap returns to the first line, which shows that the two lines alternate and the
    // second does not simply stay.
    tapOn("hit_machine");
    EXPECT_EQ(line(), first);
    arm("item_Floppy");
    tapOn("hit_machine");
    EXPECT_TRUE(holds("item_Floppy"));
    arm("item_HoseClean");
    tapOn("hit_machine");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Hose"), "Attached");
    EXPECT_TRUE(shows("hose"));
    arm("item_Slide");
    tapOn("hit_microscope");
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    EXPECT_EQ(text("Slide"), "Attached");
    EXPECT_TRUE(shows("slide"));
    EXPECT_FALSE(holds("item_Slide") || holds("item_HoseClean"));
    // Fitting the hose goes through the same hotspot that starts the machine, but without power it
    // must not switch anything on.
    EXPECT_EQ(text("MachineOn"), "");
    expectWayOut(at("hit_printer"), "LabPrinter");
}

TEST_F(Bench, TheWrongThingsAreTurnedAwayWithALine) {
    std::set<std::string> lines;
    for (const auto& [item, hotspot] : {std::pair{"item_Hose", "hit_machine"}, std::pair{"item_Slime", "hit_microscope"},
                                        std::pair{"item_Glass", "hit_microscope"}}) {
        // The running game is ended before the next seeding, so an item left in the bag by one
        // pair cannot affect the next.
        game->quit();
        seedRoof(true);
        seedItems({item});
        enter("LabEquipment");
        arm(item);
        tapOn(hotspot);
        lines.insert(line());
        EXPECT_TRUE(holds(item));
        EXPECT_EQ(sceneName(), "LabEquipment");
    }
    // The slime and the glass are refused at the same hotspot, so three distinct lines mean the
    // answer depends on the item and not just on the place.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_FALSE(recordOf("LabEquipment"));
}

TEST_F(Bench, WithPowerTheFloppySwitchesTheMachineOnFirstThenGoesInComesOutAndBack) {
    seedRoof(true);
    seedItems({"item_Floppy"});
    enter("LabEquipment");
    arm("item_Floppy");
    // One tap does one thing: this one switches the machine on and leaves the floppy armed, and
    // the next, after the wait, puts it in.
    tapOn("hit_machine");
    EXPECT_TRUE(sounds("sfx", "BootUp"));
    EXPECT_EQ(text("MachineOn"), "Yes");
    EXPECT_TRUE(busy());
    tapBack();
    EXPECT_EQ(sceneName(), "LabEquipment");
    game->wait(2.05);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("screen"));
    EXPECT_EQ(armedItem(), "item_Floppy");
    tapOn("hit_machine");
    EXPECT_TRUE(sounds("sfx", "TVBlip"));
    EXPECT_EQ(text("Disk"), "Attached");
    EXPECT_FALSE(holds("item_Floppy"));
    tapOn("hit_machine");
    EXPECT_EQ(text("Disk"), "Out");
    EXPECT_TRUE(shows("disk"));
    tapOn("hit_machine");
    EXPECT_EQ(text("Disk"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Floppy");
    EXPECT_FALSE(shows("disk"));
}

TEST_F(Bench, ThePoweredScreenAndMicroscopeLeadOnAndTheMicroscopeByABlackCut) {
    seedRoof(true);
    seedRecord("LabEquipment", {{"MachineOn", "Yes"}});
    enter("LabEquipment");
    expectWayOut(at("hit_screen"), "LabMachine");
    enter("LabEquipment");
    tapOn("hit_microscope");
    EXPECT_EQ(sceneName(), "LabMicroscope");
    // The microscope's way out uses the black rectangle instead of the cross-fade. The rectangle
    // has a parent as long as it is on the stage: still there after 0.55 seconds, gone after 1.05.
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(manager().BlackOutRect->parent());
    game->wait(0.55);
    EXPECT_TRUE(manager().BlackOutRect->parent()) << "laid back at full black and cleared";
    game->wait(0.5);
    EXPECT_FALSE(manager().BlackOutRect->parent());
}

TEST_F(Bench, AfterThePrintCheckTheMachineIsDone) {
    seedRoof(true);
    seedRecord("LabEquipment", {{"MachineOn", "Yes"}, {"Disk", "Attached"}, {"Crystal", "Printed"}});
    seedRecord("LabMachine", {{"Solved", "Yes"}});
    enter("LabEquipment");
    // Before the print this tap would have ejected the floppy. Now it must speak and leave Disk at
    // Attached.
    tapOn("hit_machine");
    EXPECT_NE(line(), "");
    EXPECT_EQ(text("Disk"), "Attached");
    expectWayOut(at("hit_screen"), "LabMachine");
}

// The print run: 2.5 s, the 8.25-second clip, the 3-second fade and a second; the clip's effects
// start on every display frame (60 a second here) that shows one of their clip frames: bursts.
TEST_F(Bench, TheFirstEntryAfterThePrintCheckPrintsTheCrystalOnceInBurstsOfEffects) {
    seedPassedCheck();
    seedRecord("Lab", {{"FirstTime", "Yes"}});
    enter("Lab");
    tapOn("hit_equipment");
    arriveIn("LabEquipment", "labEquipment_bg");
    EXPECT_EQ(text("Crystal"), "Printed") << "saved before the run";
    EXPECT_TRUE(busy());
    EXPECT_FALSE(shows("printer_crystal"));
    const auto* clip = dynamic_cast<vel::MovieClip*>(pictureOf("anima_"));
    // The cast gives null when the picture is missing or is not a clip, so the test must stop here
    // before using it.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->numFrames(), 34);
    // The clip's frames differ in length, so the total has to be summed frame by frame and cannot
    // be derived from the frame count.
    double total = 0;
    for (int f = 0; f < clip->numFrames(); ++f) total += clip->frameDuration(f);
    EXPECT_NEAR(total, 8.25, 1e-9);
    game->wait(2.4);
    EXPECT_FALSE(clip->visible);
    // The window opens 2.4 seconds into the run and closes at 10.85, while the clip plays from 2.5
    // to 10.75. It therefore holds the whole clip with a tenth of a second to spare at each end.
    const auto plays = playsOver(8.45, {"ClickTiny", "Machine", "AirRelease", "ComputerBeepsTwo"});
    // An effect that was not heard has no entry, and at() would throw on it, so it is read as 0.
    auto count = [&plays](const char* id) { return plays.count(id) ? plays.at(id) : 0; };
    // Display frames within the sounding clip frames: 6, 7, 15, 22 (a third of a second, about 20 each)
    // and 11 to 14, 19 to 21, 28 to 30 (a tenth, about 6 each): some 140 clicks, never fewer than one
    // per clip frame's display frames allow for.
    EXPECT_GE(count("ClickTiny"), 120) << "frames 6, 7, 11 to 15, 19 to 22, 28 to 30, each display frame";
    // Four long frames of about 20 display frames and ten short ones of about 6 make 80 + 60 =
    // 140. The margin of 20 either way allows for display frames that fall on a clip frame's edge.
    EXPECT_LE(count("ClickTiny"), 160);
    // Frame 13 (a tenth of a second) and frame 31 (a third), plus the one at the start.
    EXPECT_GE(count("Machine"), 1 + 4 + 16);
    // The expected count is 1 + 6 + 20 = 27, with the same kind of margin on both sides.
    EXPECT_LE(count("Machine"), 1 + 8 + 24);
    EXPECT_GE(count("AirRelease"), 16) << "frame 31, each display frame";
    EXPECT_LE(count("AirRelease"), 24);
    EXPECT_EQ(count("ComputerBeepsTwo"), 1);
    EXPECT_FALSE(clip->visible) << "the clip has played";
    EXPECT_TRUE(sounds("sfx", "CrystalWave"));
    EXPECT_TRUE(shows("printer_crystal"));
    EXPECT_TRUE(busy());
    // The run lasts 2.5 + 8.25 + 3 + 1 = 14.75 seconds. These waits reach 14.65, still busy, and
    // then 14.85, free.
    game->wait(3.8);
    EXPECT_TRUE(busy());
    game->wait(0.2);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    game->wait(1.6);
    EXPECT_TRUE(sounds("music", "MoonBeams"));

    enter("LabEquipment");
    EXPECT_FALSE(busy()) << "printed once";
    EXPECT_TRUE(shows("printer_crystal"));
}

TEST_F(Bench, TouchesAreIgnoredWhileTheCrystalPrints) {
    seedPassedCheck();
    enter("LabEquipment");
    tapBack();
    tapOn("hit_printer");
    EXPECT_EQ(sceneName(), "LabEquipment");
}

TEST_F(Bench, AGameQuitWhileItPrintsShowsTheFinishedCrystal) {
    seedPassedCheck();
    enter("LabEquipment");
    game->wait(3);
    // Printed is saved before the run starts, so quitting half-way through loses only the
    // animation and not the crystal.
    game->quit();
    enter("LabEquipment");
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("printer_crystal"));
}

TEST_F(Bench, NoMoonBeamsWhenASongIsStillCurrentAfterThePrint) {
    seedPassedCheck();
    enter("LabEquipment");
    // Just the name of the current song is set and no music is started, so the name alone has to
    // hold MoonBeams back.
    music().currentSong = "JamLoop";
    game->wait(14);
    EXPECT_FALSE(busy());
    game->wait(2);
    EXPECT_FALSE(sounds("music", "MoonBeams"));
}

TEST_F(Bench, TheSlimeCueNeedsTheSlimedSkullsAndAQuietEntryAndPlaysOnce) {
    seedRecord("ChamberRedSkulls", {{"Slimed", "Yes"}});
    enter("LabEquipment");
    EXPECT_EQ(text("SlimeQue"), "Yes");
    game->wait(1.6);
    EXPECT_TRUE(sounds("music", "JamLoop"));
    // The song must be stopped and cleared before the second entry. Otherwise a playing song could
    // suppress the cue, and the test would not show that the saved SlimeQue does it.
    music().soundManager.stopSound("JamLoop");
    music().Null_CurrentSong();
    enter("LabEquipment");
    game->wait(2);
    EXPECT_FALSE(sounds("music", "JamLoop"));
}

TEST_F(Bench, AnEntryWhileASongPlaysLeavesTheSlimeCueForLater) {
    seedRecord("ChamberRedSkulls", {{"Slimed", "Yes"}});
    enter("Lab");
    music().LoadXFiles(true, 1);
    game->wait(0.5);
    tapOn("hit_equipment");
    game->wait(2);
    EXPECT_EQ(sceneName(), "LabEquipment");
    // The entry stays unwritten because the cue did not play. Marking it here would use the cue up
    // unheard.
    EXPECT_EQ(text("SlimeQue"), "");
    EXPECT_FALSE(sounds("music", "JamLoop"));
}

TEST_F(Bench, TheBackButtonReturnsToTheHub) {
    enter("LabEquipment");
    expectBackArrowTo("Lab");
}

}  // namespace
}  // namespace vellorin
