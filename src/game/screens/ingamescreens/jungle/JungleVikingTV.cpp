/*
 * Runs the television puzzle: items set on the plug or table supply power, and power unlocks the
 * panel and the way to the static view. onLoadAssets copies the saved state into three flags,
 * which the handlers then change together with the pictures, the tap regions and the record.
 * TableHandler accepts the items and, once the wires are on, calls TurnOnTV, which ends by calling
 * LidHandler to open the panel. Since LidHandler toggles, its effect depends on the panel being
 * shut at that moment.
 */
#include "screens/ingamescreens/jungle/JungleVikingTV.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kPanelStuckLine = "There's a panel on the front, but it won't open.";
constexpr const char* kSwitchStillLine = "The switch still doesn't work.";
constexpr const char* kSwitchBrokenLine = "The switch is broken.";
constexpr const char* kNeedsPowerLine = "It needs a supply of power before it will turn on.";
constexpr const char* kOldSetLine = "An old television set. There's no power to it.";
constexpr const char* kWiresAloneLine = "Wires achieve nothing without a source of power.";
constexpr const char* kBatteryLine = "Potatoes and wires: a crude electrochemical battery. I wonder how long it will run the set.";
constexpr const char* kPotatoesLine = "If I could connect the potatoes to the set, it might turn on.";
constexpr const char* kPowerSourceLine = "I need a power source to turn the set on.";
constexpr double kFadeIn = 2;
constexpr vel::Point kJungleVikingTVScreenPos{104, 52};
}  // namespace

const MediaPlan JungleVikingTV::plan = [] {
    MediaPlan p;
    p.name = "JungleVikingTV";
    p.title = "The longboat's TV";
    p.names = {"longboat's television"};
    p.files = roomFiles("JungleVikingTV", "jungleVikingTV",
                        {"jungleVikingTV_bg.jpg", "JungleVikingTV_Sprite.atf", "JungleVikingTV_Sprite.xml"});
    p.pictures = {
        {"jungleVikingTV_bg", {0, 0}, {800, 512}, "",
         "an old television set on a table, its plug hanging loose, a broken switch, a panel on the front"},
        {"potatos", {360, 207}, {120, 80}, "JungleVikingTV_Sprite", "potatoes"},
        // The wired potatoes lie over the front panel, which opens and shuts under them, and answer
        // nothing themselves: their name stands where no hotspot lies in either form of the panel.
        wordsNaming({"potatos_wires", {311, 195}, {180, 110}, "JungleVikingTV_Sprite", "potato battery"}),
        // The ball sits in a hollow behind the panel: once it is taken the hollow's word shows there.
        {"tv_t_lid", {360, 180}, {185, 135}, "JungleVikingTV_Sprite", "front panel, open", "", {}, PlanArt::Auto, false,
         {{"hollow", {52, 50}, 13}}},
        {"ball", {385, 205}, {70, 60}, "JungleVikingTV_Sprite", "a ball"},
    };
    // The lit screen's clip lies over most of the screen: the strip along its foot, below the clip,
    // carries the screen's name, lit or dark.
    p.clips = {{"screen_", 4, {230, 180}, "JungleVikingTV_Sprite", "the lit screen"}};
    // The open panel swings to the right and uncovers the ball. A tap at (410, 220) is on the
    // panel while it is shut, but on the ball once it is open.
    p.hotspots = {
        {"hit_screen", "", {{65, 40}, {336, 36}, {348, 280}, {95, 260}}, "screen"},
        {"hit_plug", "", {{213, 311}, {376, 336}, {352, 456}, {163, 423}}, "plug"},
        {"hit_table", "", {{393, 348}, {483, 304}, {541, 309}, {548, 197}, {718, 234}, {711, 391}, {574, 501}, {362, 458}},
         "table"},
        {"hit_lid", "closed", {{356, 170}, {476, 176}, {475, 278}, {358, 270}}, "front panel"},
        {"hit_lid", "open", {{463, 175}, {541, 198}, {539, 312}, {457, 272}}, "front panel, open"},
        {"hit_switch", "", {{353, 49}, {457, 54}, {460, 166}, {360, 161}}, "switch"},
        {"hit_ball", "", {{370, 188}, {456, 192}, {451, 265}, {373, 261}}, "ball"},
    };
    return p;
}();
static const bool kJungleVikingTVPlan = PlanRegistry::add(JungleVikingTV::plan);

void JungleVikingTV::onLoadAssets() {
    setBackground("jungleVikingTV_bg");
    // The deck reads the same view of the saved game, so the two rooms agree on the set's state.
    const VikingTVView tv = VikingTVView::read(game().SavedGame);
    PotatoesAttached = tv.potatoes;
    WiresAttached = tv.powered;
    LidOpen = tv.panelOpen;

    potato = picture("potatos", PotatoesAttached && !WiresAttached);
    potatoWires = picture("potatos_wires", WiresAttached);
    lid = picture("tv_t_lid", LidOpen);
    ball = picture("ball", LidOpen && !tv.ballTaken);
    // The screen runs from the start; without power it is only transparent.
    screen = clip("screen_", 12, true, true);
    screen->x = kJungleVikingTVScreenPos.x;
    screen->y = kJungleVikingTVScreenPos.y;
    // Alpha rather than visibility hides the dark screen, because TurnOnTV fades this same value
    // up to 1.
    screen->alpha = WiresAttached ? 1 : 0;
    unsmoothed({potato.get(), potatoWires.get(), lid.get(), ball.get(), screen.get()});

    hit_switch = CreateHit("hit_switch");
    hit_screen = CreateHit("hit_screen");
    hit_plug = CreateHit("hit_plug");
    hit_table = CreateHit("hit_table");
    CreateLidHit();
    // The ball has a region only while the panel is open; LidHandler creates and clears it after
    // that.
    if (LidOpen) hit_ball = CreateHit("hit_ball");
    addBackButton();

    // A set that was already powered on entry gets its static here; one powered during the visit
    // gets it from TurnOnTV.
    if (tv.powered) jungleBedAndLayer(*this, ambient(), &Ambient::LoadTVStatic, 0, NameJungleBed::Never);
    else jungleBedAndLayer(*this, ambient(), &Ambient::LoadShipCreaks, 0, NameJungleBed::WithTheLayer);
}

// Lays the outline that fits LidOpen, so the flag must be updated before this is called.
void JungleVikingTV::CreateLidHit() {
    layCover(hit_lid, "hit_lid", LidOpen, nullptr, {}, "open", "closed");
}

void JungleVikingTV::onTap(vel::Point p) {
    if (hits(hit_screen, p)) ScreenHandler();
    else if (hits(hit_plug, p) || hits(hit_table, p)) TableHandler();
    else if (hits(hit_lid, p)) {
        // Until the wires are on, the panel refuses to move. This also guarantees TurnOnTV a shut
        // panel when it toggles.
        if (WiresAttached) LidHandler();
        else say(kPanelStuckLine);
    } else if (hits(hit_switch, p)) {
        // The switch changes nothing; only its line depends on the power.
        say(WiresAttached ? kSwitchStillLine : kSwitchBrokenLine);
    } else if (LidOpen && hits(hit_ball, p)) {
        BallHandler();
    }
}

void JungleVikingTV::ScreenHandler() {
    if (PotatoesAttached && WiresAttached) FadeOut("JungleVikingTVStatic", true);
    else if (PotatoesAttached) say(kNeedsPowerLine);
    else say(kOldSetLine);
}

void JungleVikingTV::showPower() {
    potatoWires->visible = true;
    potato->visible = false;
}

// An armed item is tried first, from the complete battery down to plain potatoes; the lines at the
// end answer when none of the three is armed. Potatoes alone are saved but give no power, so the
// set then waits for the wires.
void JungleVikingTV::TableHandler() {
    Inventory& inv = *inventory();
    if (armed("item_PotatoesWired")) {
        sfx().PlaySFX_Thump();
        PotatoesAttached = WiresAttached = true;
        showPower();
        save({{"Wires", "Attached"}, {"Potatoes", "Attached"}});
        inv.removeItemFromInventory("item_PotatoesWired", "item_PotatoesWired");
        TurnOnTV();
    } else if (armed("item_Wires")) {
        // Leaves before anything is saved or removed, so the player keeps the wires for later.
        if (!PotatoesAttached) {
            say(kWiresAloneLine);
            return;
        }
        WiresAttached = true;
        showPower();
        // Power is recorded before the fade begins, so it does not depend on the fade finishing.
        save("Wires", "Attached");
        inv.removeItemFromInventory("item_Wires", "item_Wires");
        TurnOnTV();
    } else if (armed("item_Potatoes")) {
        sfx().PlaySFX_Thump();
        PotatoesAttached = true;
        potato->visible = true;
        save("Potatoes", "Attached");
        inv.removeItemFromInventory("item_Potatoes", "item_Potatoes");
    } else if (WiresAttached) {
        say(kBatteryLine);
    } else if (PotatoesAttached) {
        say(kPotatoesLine);
    } else {
        say(kPowerSourceLine);
    }
}

// The screen fades in, busy meanwhile; then the panel opens by itself and the static starts.
void JungleVikingTV::TurnOnTV() {
    sfx().PlaySFX_TVBlop();
    // The wires already count as attached, so a tap reaching the panel during the fade would open
    // it, and the toggle at the end would shut it again. The busy state covers that gap.
    setBusy(true);
    tween(*screen, kFadeIn).animate(screen->propAlpha(), 1).onComplete([this] {
        setBusy(false);
        LidHandler();
        ambient().LoadTVStatic(true, 999);
    });
}

void JungleVikingTV::LidHandler() {
    sfx().PlaySFX_TVBlip();
    LidOpen = !LidOpen;
    lid->visible = LidOpen;
    if (LidOpen) {
        // Asks the record instead of a flag from loading, so a ball taken earlier in this visit
        // does not come back.
        ball->visible = !is("Ball", "PickedUp");
        CreateLidHit();
        hit_ball = CreateHit("hit_ball");
        save("Lid", "Open");
    } else {
        ball->visible = false;
        // The shut panel covers the ball, so its region goes as well.
        clearHit(hit_ball);
        CreateLidHit();
        // Lid values are capitalised here, while the trunk's room uses lower case; keep each
        // room's own spelling.
        save("Lid", "Closed");
    }
}

void JungleVikingTV::BallHandler() {
    // LidHandler checks this same "Ball" key when it decides whether to show the ball.
    pickUp(ball.get(), "Ball", "item_Ball", "inven_ball_sm");
}

VELLORIN_SCENE(JungleVikingTV);

}  // namespace vellorin
