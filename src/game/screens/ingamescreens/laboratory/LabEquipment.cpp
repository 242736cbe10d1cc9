/*
 * Rebuilds the bench from the saved records on entry, into flags for power, the machine, its
 * floppy and the passed print check. A tap goes by region to one handler, which weighs the armed
 * item and those flags, then places the item, speaks a line or leaves for another room. The hose
 * and floppy records written here are what the terminal's checks read. Printing is a chain of
 * callbacks that onLoadAssets starts: PrintCrystal plays the clip, the clip's Complete event calls
 * FadeInCrystal, and its last step gives the room back to the player.
 */
#include "screens/ingamescreens/laboratory/LabEquipment.hpp"

#include "Game.hpp"
#include "engine/core/Log.hpp"
#include "screens/ingamescreens/laboratory/LaboratoryShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSlimeLine = "The slime has to go on a glass slide before I can look at it.";
constexpr const char* kGlassLine = "These shards could make a slide, combined with something.";
constexpr const char* kMicroscopeNoPowerLine = "The electronic microscope needs power.";
constexpr const char* kScreenNoPowerLine = "The device has no power. It cannot be switched on.";
constexpr const char* kDoneLine = "I'm done with these devices.";
constexpr const char* kDirtyHoseLine = "The hose must be sterilised before I attach it.";
constexpr const char* kHoseLine = "The hose connects the machine to the printer.";
constexpr const char* kFloppyNoPowerLine = "The machine needs power before the floppy can go in.";
constexpr const char* kFloppyInLine = "The floppy disk is in the machine.";

// All in seconds. A printing entry is busy for kPrintAfter 2.5, the run's 8.25, kCrystalFade 3 and
// kSettleAfter 1, which makes 14.75.
constexpr double kSwitchOn = 2, kPrintAfter = 2.5, kCrystalFade = 3, kSettleAfter = 1, kLabEquipmentSongAfter = 1.5, kSlimeSongAfter = 1.5;

// The printing run: the six regions "anima_00" to "anima_05" at the clip's rate (3 a second), then
// these frames appended with durations of their own; 34 frames, 8.25 s in all.
struct RunFrame {
    int region;
    double seconds;
};
// Entry i here becomes clip frame 6 + i, after the six plain regions: the first group fills frames
// 6 to 10, the last 31 to 33. runSounds names frames by these positions, so adding or removing a
// region shifts every later sound.
const std::vector<RunFrame>& appendedFrames() {
    static const std::vector<RunFrame> f = [] {
        std::vector<RunFrame> v;
        auto add = [&v](std::initializer_list<int> regions, double d) {
            for (int r : regions) v.push_back({r, d});
        };
        add({4, 5, 4, 3, 2}, 0.33);
        add({1, 0, 1, 0}, 0.1);
        add({1, 2, 3, 4}, 0.33);
        add({5, 4, 5}, 0.1);
        add({4, 3, 2}, 0.33);
        add({1, 0, 1, 0, 1, 0}, 0.1);
        add({0, 1, 0}, 0.33);
        return v;
    }();
    return f;
}
constexpr const char* kRunPrefix = "anima_";
// Regions run from 0 to 5, so a number in appendedFrames must stay below this to name a region the
// plan declares.
constexpr int kRunRegions = 6;

// The effects a frame of the run starts, on every display frame that shows it.
enum class RunSound { ClickTiny, Machine, AirRelease };
// Frames count from 0 over the whole run. Clicks fall on the first two appended frames, on the
// quick groups at 11 to 14 and 19 to 21 with the frame after each, and on the last three of the
// quick group at 25 to 30. Frame 13 gives a click and the machine together; other frames outside
// the tests return an empty list.
std::vector<RunSound> runSounds(int frame) {
    std::vector<RunSound> s;
    if (frame == 6 || frame == 7 || (frame >= 11 && frame <= 15) || (frame >= 19 && frame <= 22) ||
        (frame >= 28 && frame <= 30))
        s.push_back(RunSound::ClickTiny);
    if (frame == 13) s.push_back(RunSound::Machine);
    if (frame == 31) s = {RunSound::AirRelease, RunSound::Machine};
    return s;
}
}  // namespace

const MediaPlan LabEquipment::plan = [] {
    MediaPlan p;
    p.name = "LabEquipment";
    p.title = "The equipment bench";
    p.files = roomFiles("LabEquipment", "labEquipment",
                        {"labEquipment_bg.jpg", "LabEquipment_Sprite.atf", "LabEquipment_Sprite.xml"});
    const std::string s = "LabEquipment_Sprite";
    p.pictures = {
        {"labEquipment_bg", {0, 0}, {800, 512}, "", "the bench: microscope left, machine middle, printer right"},
        {"slide", {80, 300}, {90, 30}, s, "slide with slime"},
        // The hose runs from the machine's valve into the printer, which a tap on it opens.
        wordsNaming({"hose", {480, 300}, {140, 40}, s, "clean hose"}, {"hit_printer"}),
        {"screen", {295, 65}, {200, 130}, s, "machine screen on"},
        {"disk", {340, 290}, {80, 25}, s, "floppy, ejected"},
        {"printer_goo", {580, 250}, {60, 35}, s, "goo"},
        {"printer_stone", {690, 260}, {60, 35}, s, "wood"},
        {"printer_crystal", {585, 200}, {50, 55}, s, "green crystal"},
    };
    p.clips = {{kRunPrefix, kRunRegions, {230, 190}, s, "printing"}};
    p.hotspots = {
        {"hit_printer", "", {{540, 150}, {780, 150}, {780, 400}, {540, 400}}, "printer"},
        {"hit_microscope", "", {{30, 100}, {230, 100}, {230, 400}, {30, 400}}, "microscope"},
        {"hit_screen", "", {{290, 60}, {500, 60}, {500, 200}, {290, 200}}, "interface screen"},
        {"hit_machine", "", {{280, 210}, {510, 210}, {510, 400}, {280, 400}}, "machine and its drive"},
    };
    return p;
}();
// Statics of one source file are initialised in the order they are defined, so this has to stay
// below the plan it registers.
static const bool kLabEquipmentPlan = PlanRegistry::add(LabEquipment::plan);

void LabEquipment::onLoadAssets() {
    setBackground("labEquipment_bg");
    // Read once per entry; nothing in this room changes the power during a visit.
    ThereIsPower = LabRoof::read(game().SavedGame).power;
    if (ThereIsPower) vel::logLine("THERE IS POWER");
    MachineOn = is("MachineOn", "Yes");
    const FloppyPlace floppy = floppyPlace(rec("Disk"));
    // The two flags hold three places: empty is false and false, in the drive is true and false,
    // ejected but still lying there is true and true.
    DiscAttached = floppy != FloppyPlace::Empty;
    DiscState = floppy == FloppyPlace::Out;
    MachineSolved = recordIs("LabMachine", "Solved", "Yes");
    const PrinterView printer = PrinterView::read(game().SavedGame);

    slide = picture("slide", is("Slide", "Attached"));
    hose = picture("hose", is("Hose", "Attached"));
    screen = picture("screen", MachineOn);
    disk = picture("disk", DiscState);
    goo = picture("printer_goo", printer.goo);
    stone = picture("printer_stone", printer.stone);
    crystal = picture("printer_crystal", MachineSolved && printer.crystalShows());
    unsmoothed({slide.get(), hose.get(), screen.get(), disk.get(), goo.get(), stone.get(), crystal.get()});
    // Built on every entry, printing or not, and before the delayed PrintCrystal below, which uses
    // the clip.
    buildPrintRun();

    hit_printer = CreateHit("hit_printer");
    hit_microscope = CreateHit("hit_microscope");
    hit_screen = CreateHit("hit_screen");
    hit_machine = CreateHit("hit_machine");
    addBackButton();

    // Saved before the run, so a game quit while it prints shows the finished crystal.
    if (MachineSolved && !is("Crystal", "Printed")) {
        // Stays busy until FadeInCrystal's last callback, so an added way out of the chain must
        // release it too.
        setBusy(true);
        save("Crystal", "Printed");
        delayedCall(kPrintAfter, [this] { PrintCrystal(); });
    }

    labCrickets(ambient(), music(), 1);
    // The cue is marked as used only when the song is really scheduled. If another song is
    // playing, nothing is saved and a later entry tries again.
    if (!is("SlimeQue", "Yes") && recordIs("ChamberRedSkulls", "Slimed", "Yes") && !music().currentSong) {
        save("SlimeQue", "Yes");
        // The callback can fall due after the room has been left, so it holds the music and not
        // this room.
        afterRoom(kSlimeSongAfter, [&m = music()] { m.LoadJamLoop(true, 4); });
    }
}

void LabEquipment::buildPrintRun() {
    machine_mc = clip(kRunPrefix, 3, false, false);
    // Reuses the textures of the six regions; only the order and the durations are new.
    for (const auto& f : appendedFrames())
        machine_mc->addFrame(tex(clipFrameName(kRunPrefix, static_cast<std::size_t>(f.region))), f.seconds);
    machine_mc->x = 285;
    machine_mc->y = 205;
    machine_mc->visible = false;
    machine_mc->on(vel::EventType::Complete, [this](vel::Event&) { FadeInCrystal(); });
}

void LabEquipment::onTap(vel::Point p) {
    if (hits(hit_printer, p)) FadeOut("LabPrinter", true);
    else if (hits(hit_microscope, p)) MircoscopeHandler();
    else if (hits(hit_screen, p)) ScreenHandler();
    else if (hits(hit_machine, p)) MachineHandler();
}

// Items are tried before power, so the slide can be placed on a dead microscope, while looking
// through it needs the power.
void LabEquipment::MircoscopeHandler() {
    if (armed("item_Slide")) {
        sfx().PlaySFX_ItemPlace();
        slide->visible = true;
        inventory()->removeItemFromInventory("item_Slide", "item_Slide");
        save("Slide", "Attached");
    } else if (armed("item_Slime")) {
        say(kSlimeLine);
    } else if (armed("item_Glass")) {
        say(kGlassLine);
    } else if (ThereIsPower) {
        FadeOut("LabMicroscope", false);
    } else {
        say(kMicroscopeNoPowerLine);
    }
}

// Power comes first, then the machine: with power on, one tap boots it and the next opens the
// terminal.
void LabEquipment::ScreenHandler() {
    if (!ThereIsPower) say(kScreenNoPowerLine);
    else if (!MachineOn) TurnOnMachine();
    else FadeOut("LabMachine", true);
}

void LabEquipment::TurnOnMachine() {
    sfx().PlaySFX_BootUp();
    setBusy(true);
    MachineOn = true;
    // Saved before the fade, so leaving during these two seconds still finds the machine on at the
    // next entry.
    save("MachineOn", "Yes");
    screen->visible = true;
    screen->alpha = 0;
    tween(*screen, kSwitchOn).animate(screen->propAlpha(), 1).onComplete([this] { setBusy(false); });
}

// The order of the tests matters. A solved machine refuses everything, so hose and floppy stay as
// they are; then an armed item is tried, and only after that do power, the switch and the floppy
// decide. The hose needs no power, the floppy needs both power and a running machine.
void LabEquipment::MachineHandler() {
    if (MachineSolved) {
        say(kDoneLine);
    } else if (armed("item_Hose")) {
        say(kDirtyHoseLine);
    } else if (armed("item_HoseClean")) {
        sfx().PlaySFX_Thump();
        hose->visible = true;
        inventory()->removeItemFromInventory("item_HoseClean", "item_HoseClean");
        save("Hose", "Attached");
        say(kHoseLine);
    } else if (armed("item_Floppy")) {
        if (!ThereIsPower) {
            say(kFloppyNoPowerLine);
        } else if (!MachineOn) {
            // This tap only boots the machine; the floppy stays in the inventory and needs another
            // tap to go in.
            TurnOnMachine();
        } else {
            sfx().PlaySFX_TVBlip();
            DiscAttached = true;
            DiscState = false;
            disk->visible = false;
            inventory()->removeItemFromInventory("item_Floppy", "item_Floppy");
            save("Disk", "Attached");
            say(kFloppyInLine);
        }
    } else if (!ThereIsPower) {
        sayInTurn({"The machines have no power, but they look sophisticated.", "Several devices, networked together."});
    } else if (!MachineOn) {
        TurnOnMachine();
    } else if (DiscAttached && !DiscState) {
        // Taking the floppy back needs two taps: this one ejects it and shows it, the next picks
        // it up. The terminal's eject button writes the same "Out", so after that only the second
        // tap is left.
        sfx().PlaySFX_TVBlip();
        DiscState = true;
        disk->visible = true;
        save("Disk", "Out");
    } else if (DiscState) {
        sfx().PlaySFX_TVBlip();
        // Both flags return to the empty state, so a further tap with nothing armed reaches the
        // idle lines below.
        DiscAttached = DiscState = false;
        pickUp(disk.get(), "Disk", "item_Floppy", "inven_floppy_sm");
    } else {
        sayInTurn({"The equipment hums and beeps quietly.", "Several pieces of locally networked computer equipment."});
    }
}

void LabEquipment::PrintCrystal() {
    sfx().PlaySFX_ComputerBeepsTwo();
    sfx().PlaySFX_Machine();
    machine_mc->visible = true;
    machine_mc->setCurrentFrame(0);
    machine_mc->play();
    // The task's id is kept because the callback repeats on every display frame until
    // FadeInCrystal removes it.
    machineSounds_ = juggler().everyFrame([this](double) { MachineSounds(); });
}

// Started again on each display frame within a sounding clip frame: rapid bursts, as the machine
// clatters, rather than one sound per clip frame.
void LabEquipment::MachineSounds() {
    for (RunSound s : runSounds(machine_mc->currentFrame())) {
        if (s == RunSound::ClickTiny) sfx().PlaySFX_ClickTiny();
        else if (s == RunSound::Machine) sfx().PlaySFX_Machine();
        else sfx().PlaySFX_AirRelease();
    }
}

// Called by the clip's Complete event. The sound task goes first, since it would otherwise keep
// polling a hidden clip.
void LabEquipment::FadeInCrystal() {
    juggler().remove(machineSounds_);
    machineSounds_ = 0;
    machine_mc->stop();
    machine_mc->visible = false;
    sfx().PlaySFX_CrystalWave();
    crystal->visible = true;
    // Made visible at zero alpha so that the tween brings it up from nothing instead of letting it
    // pop in.
    crystal->alpha = 0;
    tween(*crystal, kCrystalFade).animate(crystal->propAlpha(), 1).onComplete([this] {
        delayedCall(kSettleAfter, [this] {
            sfx().PlaySFX_SuccessLow();
            // The end of the busy stretch begun in onLoadAssets; taps work again before the song
            // is due.
            setBusy(false);
            songIfQuiet(kLabEquipmentSongAfter, [&m = music()] { m.LoadMoonBeams(true, 3); });
        });
    });
}

VELLORIN_SCENE(LabEquipment);

}  // namespace vellorin
