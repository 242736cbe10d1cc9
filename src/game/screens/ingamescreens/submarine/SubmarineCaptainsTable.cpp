/*
 * Turns the desk's saved record into what is seen on it, and answers taps. onLoadAssets sets the
 * picture alphas and the ScreenOn flag and creates the tap outlines; onTap then speaks a line,
 * takes the floppy, switches the computer on or leaves for the log. ScreenOn and the saved value
 * of the same name are changed together in ScreenHandler, so a later entry finds the computer as
 * it was left.
 */
#include "screens/ingamescreens/submarine/SubmarineCaptainsTable.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kTankLine = "A plastic model of a tank, half built.";
constexpr const char* kBoxLine = "The label on the box reads: \"Battle Tank, 1:35 scale. Glue not included.\"";
constexpr const char* kDriveLine = "The computer's disk drive is broken. The floppy is no use here.";
constexpr const char* kComputerLine = "An old computer, from the early days of desktops.";
constexpr const char* kIntercomLine = "The intercom to the rest of the boat.";
constexpr double kScreenFade = 2, kSongAfter = 0.5;
}  // namespace

const MediaPlan SubmarineCaptainsTable::plan = [] {
    MediaPlan p;
    p.name = "SubmarineCaptainsTable";
    p.title = "The captain's desk";
    p.files = roomFiles("SubmarineCaptainsTable", "submarineCaptainsTable",
                        {"submarineCaptainsTable_bg.jpg", "SubmarineCaptainsTable_Sprite.png",
                         "SubmarineCaptainsTable_Sprite.xml"});
    const std::string props = "SubmarineCaptainsTable_Sprite";
    p.pictures = {
        {"submarineCaptainsTable_bg", {0, 0}, {800, 512}, "",
         "the desk: an old computer, a keyboard, a tank model and its box, an intercom"},
        // Lit, the screen leads to the log it shows; dark, a tap lights it.
        leadingTo({"screen", {391, 52}, {290, 180}, props, "the computer's screen, lit"}, "SubmarineCaptainsComputer"),
        {"floppy", {275, 336}, {130, 60}, props, "a floppy disk"},
    };
    p.hotspots = {
        {"hit_floppy", "", {{253, 343}, {340, 325}, {420, 366}, {336, 401}}, "floppy"},
        {"hit_screen", "", {{397, 32}, {648, 65}, {688, 122}, {660, 241}, {370, 199}}, "screen"},
        {"hit_tank", "", {{61, 309}, {88, 277}, {229, 258}, {278, 298}, {282, 389}, {156, 408}}, "tank model"},
        {"hit_box", "", {{176, 175}, {351, 197}, {338, 307}, {168, 267}}, "model box"},
        {"hit_keboard", "", {{378, 318}, {420, 253}, {603, 264}, {688, 328}, {701, 393}, {461, 442}}, "keyboard"},
        {"hit_intercom", "", {{116, 0}, {325, 19}, {308, 150}, {108, 171}}, "intercom"},
    };
    return p;
}();
// Runs during static initialisation. It must stay below the plan's definition: statics of one
// source file are initialised from top to bottom, so above it the registry would be handed a plan
// not yet built.
static const bool kSubmarineCaptainsTablePlan = PlanRegistry::add(SubmarineCaptainsTable::plan);

void SubmarineCaptainsTable::onLoadAssets() {
    setBackground("submarineCaptainsTable_bg");
    ScreenOn = is("ScreenOn", "yes");
    screen = picture("screen");
    // The screen's picture is laid in either state and hidden by alpha, which lets ScreenHandler
    // fade it in from 0.
    screen->alpha = ScreenOn ? 1 : 0;
    floppy = picture("floppy");
    floppy->alpha = is("Floppy", "PickedUp") ? 0 : 1;

    hit_intercom = CreateHit("hit_intercom");
    hit_tank = CreateHit("hit_tank");
    hit_box = CreateHit("hit_box");
    hit_keboard = CreateHit("hit_keboard");
    hit_screen = CreateHit("hit_screen");
    hit_floppy = CreateHit("hit_floppy");
    addBackButton();

    ambient().LoadShipGroansOne(true, 2);
    // Twice over a record that already holds something, once on a record made for the song.
    const int plays = record() ? 2 : 1;
    firstVisitSong(kSongAfter, [&m = music(), plays] { m.LoadPianoOne(true, plays); });
}

// The first outline hit takes the tap, so the order settles overlaps: (229, 270) lies in both the
// tank's and the box's outline and answers as the tank.
void SubmarineCaptainsTable::onTap(vel::Point p) {
    if (hits(hit_floppy, p)) {
        FloppyHandler();
    } else if (hits(hit_screen, p)) {
        if (ScreenOn) FadeOut("SubmarineCaptainsComputer", true);
        else ScreenHandler();
    } else if (hits(hit_tank, p)) {
        say(kTankLine);
    } else if (hits(hit_box, p)) {
        say(kBoxLine);
    } else if (hits(hit_keboard, p)) {
        // A dark computer is switched on first, even with the floppy armed; the drive's line needs
        // a further tap.
        if (!ScreenOn) ScreenHandler();
        else if (armed("item_Floppy")) say(kDriveLine);
        else say(kComputerLine);
    } else if (hits(hit_intercom, p)) {
        say(kIntercomLine);
    }
}

void SubmarineCaptainsTable::FloppyHandler() {
    // The floppy's outline stays in place after it is taken, so this test keeps a second tap from
    // picking it up again.
    if (is("Floppy", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    floppy->alpha = 0;  // hidden by its alpha, as it was laid
    pickUp(nullptr, "Floppy", "item_Floppy", "inven_floppy_sm");
}

void SubmarineCaptainsTable::ScreenHandler() {
    sfx().PlaySFX_Click();
    sfx().PlaySFX_BootUp();
    // Set before the fade ends, so a second tap on the screen already leads to the log.
    ScreenOn = true;
    save("ScreenOn", "yes");
    tween(*screen, kScreenFade).animate(screen->propAlpha(), 1);
}

VELLORIN_SCENE(SubmarineCaptainsTable);

}  // namespace vellorin
