/*
 * Draws the inside of the craft from what the saved game says about its power, its lock and its
 * oven, and passes taps on to the console, the oven or a spoken line. On entry a single reading of
 * the save decides which pictures show, and the lit state is settled before the lid, bar and
 * plasma art is chosen. The first entry with the craft both powered and unlocked starts the oven,
 * and that is written to the room's own record, so later entries load it already lit. The plan
 * above the methods supplies the picture and hotspot names that the loading code asks for, so the
 * two must change together.
 */
#include "screens/ingamescreens/spacecraft/SpaceShipInterior.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kBulkheadLine = "A metal bulkhead juts out from the compartment's walls.";
constexpr const char* kFloorLine = "The floor is ribbed metal.";
constexpr double kDialsAfter = 2, kDialsIn = 2, kSpaceShipInteriorSongAfter = 0.5;
}  // namespace

const MediaPlan SpaceShipInterior::plan = [] {
    MediaPlan p;
    p.name = "SpaceShipInterior";
    p.title = "Inside the craft";
    p.names = {"spaceship"};
    p.files = roomFiles("SpaceShipInterior", "spaceShipInterior",
                        {"spaceShipInterior_bg.jpg", "SpaceShipInterior_Sprite_01.atf", "SpaceShipInterior_Sprite_01.xml",
                         "SpaceShipInterior_Sprite_02.png", "SpaceShipInterior_Sprite_02.xml"});
    const std::string one = "SpaceShipInterior_Sprite_01", two = "SpaceShipInterior_Sprite_02";
    // Lit, the machine at the back glows and its dials light: each is the way to it, and names it by
    // its own title.
    PlanPicture ovenBlue = leadingTo({"oven_blue", {500, 100}, {280, 320}, one, "glowing blue"}, "SpaceShipOven");
    ovenBlue.sheer = true;
    PlanPicture consoleBlue{"console_blue", {20, 180}, {300, 260}, two, "console glowing blue"};
    consoleBlue.sheer = true;
    p.pictures = {
        {"spaceShipInterior_bg", {0, 0}, {800, 512}, "", "inside the craft: console left, an oven at the back right"},
        ovenBlue,
        // The lid stands for the whole machine, the way to it: it is named as the way is.
        leadingTo({"oven_lid_off", {560, 170}, {160, 200}, one, "dark"}, "SpaceShipOven"),
        leadingTo({"oven_lid_on", {560, 170}, {160, 200}, one, "lit"}, "SpaceShipOven"),
        {"oven_off_bar", {600, 280}, {80, 30}, one, "iridium bar"},
        {"oven_on_bar", {600, 280}, {80, 30}, one, "iridium bar (lit)"},
        {"oven_off_bar_closed", {600, 280}, {80, 30}, one, "bar behind the lid"},
        {"oven_on_bar_closed", {600, 280}, {80, 30}, one, "bar behind the lid (lit)"},
        {"oven_on_plasma", {600, 250}, {80, 60}, one, "plasma"},
        {"oven_on_plasma_closed", {600, 250}, {80, 60}, one, "plasma behind the lid"},
        consoleBlue,
        {"oven_dials", {540, 120}, {200, 40}, two, "the machine's dials, lit"},
    };
    // Used twice below: as the console's own box and as the piece cut out of the walls' box.
    // Moving it here keeps the two from overlapping, so a tap on the console can't also count as
    // the walls.
    constexpr vel::Rect console{30, 200, 270, 220};
    p.hotspots = {
        wayOut({"hit_console", "", planBox(console)}, "SpaceShipConsole"),
        wayOut({"hit_oven", "", planBox({520, 120, 240, 280})}, "SpaceShipOven"),
        {"hit_bulkhead", "", planBox({330, 60, 150, 340}), "bulkhead"},
        {"hit_pipes", "", planBoxWithout({0, 20, 320, 400}, {console}), "walls"},
        {"hit_floor", "", planBox({120, 430, 560, 75}), "floor"},
    };
    return p;
}();
// Has to stay below the plan: statics in one source file are initialised top to bottom, so higher
// up it would register a plan not yet built.
static const bool kSpaceShipInteriorPlan = PlanRegistry::add(SpaceShipInterior::plan);

void SpaceShipInterior::onLoadAssets() {
    setBackground("spaceShipInterior_bg");
    const CraftView craft = CraftView::read(game().SavedGame);
    // One image is made for each part, under the name of one of its states; showPicture swaps the
    // art of the lid, bar and plasma further down.
    ovenGlow = picture("oven_blue");
    lid = picture("oven_lid_off");
    bar = picture("oven_off_bar");
    plasma = picture("oven_on_plasma");
    consoleGlow = picture("console_blue");
    dials = picture("oven_dials");
    unsmoothed({ovenGlow.get(), lid.get(), bar.get(), plasma.get(), consoleGlow.get()});
    ovenGlow->alpha = consoleGlow->alpha = dials->alpha = 0;
    // Without power the stored OvenOn is not even looked at, and everything stays dark. With power
    // there are three cases: already on, shown lit at once; unlocked but not yet on, started now;
    // still locked, only the console glows.
    if (craft.powered) {
        consoleGlow->alpha = 1;
        if (is("OvenOn", "Yes")) {
            OvenOn = true;
            ovenGlow->alpha = dials->alpha = 1;
        } else if (craft.unlocked) {
            powerUp();
        }
    }
    // Must come after the block above, since powerUp sets OvenOn too: on the entry that starts the
    // oven, the lid and its contents already get their lit art.
    showPicture(*lid, OvenOn ? "oven_lid_on" : "oven_lid_off");
    showContents(craft);

    hit_console = CreateHit("hit_console");
    hit_oven = CreateHit("hit_oven");
    hit_bulkhead = CreateHit("hit_bulkhead");
    hit_pipes = CreateHit("hit_pipes");
    hit_floor = CreateHit("hit_floor");
    addBackButton();

    fadeOutBeds({"Crows"});
    craftHum(ambient(), craft.powered);
    firstVisitMusic(kSpaceShipInteriorSongAfter, [&m = music()] { m.LoadSpeedDial(true, 3); });
}

// Set once on entry: the bar and the plasma follow the lid and the power.
void SpaceShipInterior::showContents(const CraftView& craft) {
    lid->alpha = craft.lidOpen ? 0 : 1;
    // The picture names are put together from these parts: oven on with the lid shut gives
    // "oven_on_bar_closed", oven off with the lid open gives "oven_off_bar". Plasma has only "on"
    // art in the plan, so its name leaves the power out.
    const std::string power = OvenOn ? "on" : "off", closed = craft.lidOpen ? "" : "_closed";
    bar->alpha = craft.barIn ? 1 : 0;
    showPicture(*bar, "oven_" + power + "_bar" + closed);
    plasma->alpha = craft.plasmaShows() ? 1 : 0;
    showPicture(*plasma, "oven_on_plasma" + closed);
}

// Stored at once, so it runs only once.
void SpaceShipInterior::powerUp() {
    // Held until the dials have finished lighting in TurnOnOvenUI, 2 s of waiting plus 2 s of
    // fading. Any new path through these steps must also end in setBusy(false).
    setBusy(true);
    ovenGlow->alpha = 1;
    dials->alpha = 0;
    OvenOn = true;
    save("OvenOn", "Yes");
    delayedCall(kDialsAfter, [this] { TurnOnOvenUI(); });
}

void SpaceShipInterior::TurnOnOvenUI() {
    sfx().PlaySFX_OhmTwo();
    sfx().PlaySFX_CosmicDoor();
    tween(*dials, kDialsIn).animate(dials->propAlpha(), 1).onComplete([this] {
        sfx().PlaySFX_EnergyPulse();
        setBusy(false);
    });
}

std::string SpaceShipInterior::parentRoom() const { return "RavineSpaceShipDoor"; }

void SpaceShipInterior::onBack() {
    // Going back passes false to FadeOut, as the hatch does on the way in; the ways on to the
    // console and the oven pass true.
    sfx().PlaySFX_Powm();
    FadeOut(parentRoom(), false);
}

void SpaceShipInterior::onTap(vel::Point p) {
    if (hits(hit_console, p)) FadeOut("SpaceShipConsole", true);
    else if (hits(hit_oven, p)) FadeOut("SpaceShipOven", true);
    else if (hits(hit_bulkhead, p)) say(kBulkheadLine);
    else if (hits(hit_pipes, p))
        sayInTurn({"Strange devices cover the walls.", "A deep hum runs through the walls.",
                   "The purpose of many of these parts can't be told by looking.", "The metal has a dusty sheen.",
                   "Cables, pipes and devices all over the interior."});
    else if (hits(hit_floor, p)) say(kFloorLine);
}

VELLORIN_SCENE(SpaceShipInterior);

}  // namespace vellorin
