/*
 * Shows the console at the power stage the saved game holds and lets the player work its panel,
 * lever and screens. onLoadAssets lays the red pictures, swaps them for lit or full-power ones,
 * and sets the flags that onTap chooses by. LightsOn and PowerOn are set only there, so during a
 * visit just the panel and the screens change state. Two slow steps, the wait before TurnOnPower
 * and the fade in LeverHandler, hold the room busy until they end.
 */
#include "screens/ingamescreens/submarine/SubmarineConsole.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kLeverDoneLine = "The screens are on. I'd rather not touch that lever again.";
constexpr const char* kLeverLockedLine = "The lever is locked in place.";
constexpr const char* kScreenDarkLine = "The screen still has no power.";
constexpr const char* kDeadLine = "None of the console's electronics work.";
constexpr const char* kWiresDarkLine = "Some of these wires look disconnected, but I need light to look closer.";
constexpr const char* kWiresDoneLine = "The wiring is repaired. There's nothing more to do in there.";
constexpr const char* kRandomButtonsLine = "I'm not going to press random buttons.";
constexpr const char* kCautionLine = "With the power on, pressing the wrong button could be a bad idea.";
constexpr const char* kButtonsLine = "Hundreds of buttons and switches. Who knows what they all do.";
constexpr const char* kScrewedLine = "The panel looks removable, but it's screwed tightly in place.";
constexpr double kPowerUpAfter = 2, kHumAfter = 1, kDripsAfter = 1.5, kScreensFade = 2.5, kSongAfterBoot = 1,
                 kSonarAfterSong = 2;
}  // namespace

const MediaPlan SubmarineConsole::plan = [] {
    MediaPlan p;
    p.name = "SubmarineConsole";
    p.title = "The navigation console";
    p.files = roomFiles("SubmarineConsole", "submarineConsole",
                        {"SubmarineConsole_Sprite.jpg", "SubmarineConsole_Sprite.xml", "SubmarineConsole_Sprite_02.png",
                         "SubmarineConsole_Sprite_02.xml"});
    const std::string backs = "SubmarineConsole_Sprite", props = "SubmarineConsole_Sprite_02";
    // The three backdrops share one place and size, and so do the three panel pictures, so
    // showPicture can change the light without moving anything.
    p.pictures = {
        {"SubmarineConsole_red_bg", {0, 0}, {800, 512}, backs,
         "the console in red light: buttons, screens, a lever, an instrument panel"},
        {"SubmarineConsole_lit_bg", {0, 0}, {800, 512}, backs, "the console, lights on"},
        {"SubmarineConsole_power_bg", {0, 0}, {800, 512}, backs, "the console at full power"},
        // The panel's pictures reach over the place it lies once taken off, at the right, and are
        // drawn as the panel's own outline: they hide the words of that place while the panel is on.
        {"panel_red", {330, 186}, {420, 284}, props, "instrument panel, screwed on (red light)", {}, {{"hit_panel", "closed"}}},
        {"panel_lit", {330, 186}, {420, 284}, props, "instrument panel, screwed on", {}, {{"hit_panel", "closed"}}},
        {"panel_power", {330, 186}, {420, 284}, props, "instrument panel, powered", {}, {{"hit_panel", "closed"}}},
        {"lever", {549, 56}, {160, 140}, props, "lever thrown"},
        {"screens", {21, 42}, {280, 240}, props, "the screens lit"},
    };
    p.hotspots = {
        {"hit_panel", "closed", {{378, 191}, {599, 227}, {551, 403}, {332, 336}}, "panel"},
        // No picture shows the panel taken off: it is named where it lies, under the panel's pictures.
        {"hit_panel", "open", {{569, 235}, {734, 190}, {747, 387}, {643, 467}, {547, 464}}, "the panel, taken off", {},
         {"panel_red"}},
        {"hit_lever", "", {{536, 71}, {553, 53}, {670, 50}, {706, 180}, {688, 193}, {536, 190}}, "lever"},
        {"hit_screens", "", {{27, 10}, {265, 48}, {300, 144}, {255, 277}, {16, 217}}, "screens"},
        // Answered only once the panel is off: named under it, seen exactly then.
        wayOut({"hit_wires", "", {{385, 202}, {560, 236}, {553, 337}, {541, 387}, {348, 328}}, "wiring", {}, {"panel_red"}},
                "SubmarineWirePuzzle"),
        {"hit_buttons", "", {{0, 0}, {533, 50}, {430, 427}, {0, 284}}, "buttons"},
    };
    return p;
}();
static const bool kSubmarineConsolePlan = PlanRegistry::add(SubmarineConsole::plan);

void SubmarineConsole::onLoadAssets() {
    setBackground("SubmarineConsole_red_bg");
    panel = picture("panel_red");
    lever = picture("lever");
    screens = picture("screens");

    const SubmarinePower power = SubmarinePower::read(game().SavedGame);
    if (power.lightsOn) {
        showPicture(*background(), "SubmarineConsole_lit_bg");
        showPicture(*panel, "panel_lit");
        LightsOn = true;
    }
    PanelUnlocked = is("PanelUnlocked", "yes");
    // An open panel counts only once it has been unscrewed, so both saved values must agree. The
    // wiring's outline is made only in that case.
    PanelOpen = PanelUnlocked && is("Panel", "open");
    panel->visible = !PanelOpen;
    if (PanelOpen) hit_wires = CreateHit("hit_wires");
    ScreensOn = is("ScreensOn", "yes");
    if (ScreensOn) ambient().LoadSonar(true, 999);
    screens->alpha = lever->alpha = ScreensOn ? 1 : 0;

    // Full power has two ways in. With Power saved as On the pictures are swapped at once;
    // otherwise the room stays busy in its earlier light until TurnOnPower runs. PowerOn is true
    // in both cases.
    if (power.wiresSolved) {
        PowerOn = true;
        if (is("Power", "On")) {
            showPicture(*background(), "SubmarineConsole_power_bg");
            // Swapped even while the panel is off and invisible: PanelHandler only makes it
            // visible again and relies on the picture matching the light.
            showPicture(*panel, "panel_power");
        } else {
            // Written before the wait, so a game quit meanwhile comes back at full power.
            setBusy(true);
            save("Power", "On");
            delayedCall(kPowerUpAfter, [this] { TurnOnPower(); });
        }
    }

    hit_buttons = CreateHit("hit_buttons");
    CreatePanelHit();
    hit_lever = CreateHit("hit_lever");
    hit_screens = CreateHit("hit_screens");
    addBackButton();
    // Counted from entry, the drips start at 1.5; on the first powered entry the lights follow at
    // 2 and the hum at 2 + 1 = 3.
    delayedCall(kDripsAfter, [&a = ambient()] { a.LoadCaveDrips(true, 999); });
}

void SubmarineConsole::CreatePanelHit() {
    // Reads PanelOpen, so the flag must be changed before the call. No second outline is passed:
    // the wiring's is made and cleared apart, by openPanel and PanelHandler.
    layCover(hit_panel, "hit_panel", PanelOpen, nullptr, {}, "open", "closed");
}

void SubmarineConsole::TurnOnPower() {
    sfx().PlaySFX_BigLights();
    ambient().LoadShipGroansOne(true, 999);
    // Assigned after the load, and again after the hum's, so the drips end up named as current
    // whatever a load sets.
    ambient().currentAmbient = "CaveDrips";
    showPicture(*background(), "SubmarineConsole_power_bg");
    showPicture(*panel, "panel_power");
    setBusy(false);
    delayedCall(kHumAfter, [&a = ambient()] {
        a.LoadElectricHum(true, 0);
        a.currentAmbient = "CaveDrips";
    });
}

// The buttons are tested last because their outline contains the whole of the screens' outline and
// part of the wiring's; tested earlier, it would swallow those taps.
void SubmarineConsole::onTap(vel::Point p) {
    if (hits(hit_panel, p)) {
        PanelHandler();
    } else if (hits(hit_lever, p)) {
        if (PowerOn && !ScreensOn) {
            LeverHandler();
            return;
        }
        sfx().PlaySFX_ThakOne();
        say(PowerOn ? kLeverDoneLine : kLeverLockedLine);
    } else if (hits(hit_screens, p)) {
        if (PowerOn && ScreensOn) {
            FadeOut("SubmarineSonar", true);
            return;
        }
        sfx().PlaySFX_ThakOne();
        say(PowerOn ? kScreenDarkLine : kDeadLine);
    } else if (PanelOpen && hits(hit_wires, p)) {
        if (!LightsOn) say(kWiresDarkLine);
        else if (PowerOn) say(kWiresDoneLine);
        else FadeOut("SubmarineWirePuzzle", true);
    } else if (hits(hit_buttons, p)) {
        // With the lights on and the wiring not yet mended, an open panel gives kButtonsLine; the
        // same tap with the panel shut gives kRandomButtonsLine, even at full power.
        if (!PanelOpen || !LightsOn) say(kRandomButtonsLine);
        else if (PowerOn) say(kCautionLine);
        else say(kButtonsLine);
    }
}

// Three cases in turn: an open panel is put back, an unscrewed one comes off by hand, and a
// screwed one needs the armed screwdriver. Putting it back leaves PanelUnlocked alone, so the
// screwdriver is needed only once.
void SubmarineConsole::PanelHandler() {
    if (PanelOpen) {
        sfx().PlaySFX_FridgeClose();
        panel->visible = true;
        PanelOpen = false;
        clearHit(hit_wires);
        CreatePanelHit();
        save("Panel", "closed");
        return;
    }
    if (PanelUnlocked) {
        sfx().PlaySFX_FridgeOpen();
        openPanel();
        save("Panel", "open");
        return;
    }
    if (!armed("item_Screwdriver")) {
        sfx().PlaySFX_Thump();
        say(kScrewedLine);
        return;
    }
    sfx().PlaySFX_FridgeOpen();
    // The screwdriver is needed at the jungle's rock too: it goes at whichever place is used second.
    if (recordIs("JungleEnclaveRock", "Unlocked", "Yes"))
        inventory()->removeItemFromInventory("item_Screwdriver", "item_Screwdriver");
    PanelUnlocked = true;
    openPanel();
    save({{"PanelUnlocked", "yes"}, {"Panel", "open"}});
}

void SubmarineConsole::openPanel() {
    panel->visible = false;
    PanelOpen = true;
    CreatePanelHit();
    hit_wires = CreateHit("hit_wires");
}

void SubmarineConsole::LeverHandler() {
    sfx().PlaySFX_MetalBoxOpen();
    sfx().PlaySFX_PowerUp();
    setBusy(true);
    ScreensOn = true;
    lever->alpha = 1;
    // Saved before the fade starts, so a game quit during it still finds the screens on next time.
    save("ScreensOn", "yes");
    screens->alpha = 0;
    tween(*screens, kScreensFade).animate(screens->propAlpha(), 1).onComplete([this] {
        sfx().PlaySFX_BootUp();
        // The sonar here hangs on the song: with none current, the song starts 1 after the boot
        // sound and the sonar 2 later, at 3. With a song already current neither is started, and
        // the sonar comes with the next entry, through onLoadAssets.
        if (!music().currentSong) {
            delayedCall(kSongAfterBoot, [this] {
                music().LoadMoonBeams(true, 1);
                delayedCall(kSonarAfterSong, [&a = ambient()] { a.LoadSonar(true, 999); });
            });
        }
        setBusy(false);
    });
}

VELLORIN_SCENE(SubmarineConsole);

}  // namespace vellorin
