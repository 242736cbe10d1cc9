/*
 * Builds the control room from pictures laid over one backdrop and routes taps to its exits, its
 * movable parts and its remarks. onLoadAssets derives what is shown from two sources: the power
 * stage, read through SubmarinePower, and this room's own record of hatch, rope, periscope and
 * door. The power flags stay fixed during a visit, while the handlers change the other four and
 * save them. Hatch and door also exchange their tap outlines when they move, which opens or closes
 * the way behind them.
 */
#include "screens/ingamescreens/submarine/SubmarineInterior.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kPeriscopeDarkLine = "The periscope is locked in place.";
constexpr const char* kPeriscopeLockedLine = "Even with the lights on, the periscope is still locked.";
constexpr const char* kWiresLine = "Wiring hangs in loose loops from the ceiling.";
constexpr const char* kGageLine = "Valves and nozzles run all along the wall.";
constexpr const char* kPipesLine = "The pipes drip with condensation.";
constexpr const char* kInstrumentLine = "Instruments and gauges. I couldn't say what half of them are for.";
constexpr const char* kPeriscopeDownLine = "The periscope doesn't work any more. Only darkness shows in it.";
constexpr const char* kRopeTiedLine = "The rope is tied securely around the pipe.";
constexpr const char* kHatchShutLine = "I should open the hatch first.";
constexpr const char* kBeamLine = "Sturdy pipes run along the room, close to the floor.";
constexpr const char* kRopeIdeaLine = "Good idea, but the rope needs something to be tied to first.";
constexpr const char* kTorchLine = "Dropping a burning torch down there could be dangerous.";
constexpr const char* kThrowLine = "Throwing that down there won't achieve anything.";
constexpr const char* kJumpLine = "The ladder down is broken, and it's dark below. If I jumped I might never get back up.";
constexpr const char* kDoorFullPowerLine = "All the power of this section has to be restored before the door will open.";
constexpr const char* kDoorCircuitLine = "The door must be on the same circuit as the other electronics in here.";
constexpr const char* kDoorHydraulicsLine = "The door works by hydraulics. It stays sealed until there is electrical power.";
constexpr double kSubmarineInteriorSongAfter = 0.4, kGroansAfter = 0.7;
}  // namespace

const MediaPlan SubmarineInterior::plan = [] {
    MediaPlan p;
    p.name = "SubmarineInterior";
    p.title = "The submarine's control room";
    p.names = {"submarine's interior", "submarine's bridge"};
    p.files = roomFiles("SubmarineInterior", "submarineInterior",
                        {"submarineInterior_Sprite_02.jpg", "submarineInterior_Sprite_02.xml",
                         "submarineInterior_Sprite.png", "submarineInterior_Sprite.xml"});
    const std::string backs = "submarineInterior_Sprite_02", props = "submarineInterior_Sprite";
    // In the dark the door is drawn as part of the room, shut (it opens only with the lights on).
    PlanPicture red{"submarineInterior_bg_red", {0, 0}, {800, 512}, backs,
                    "control room in red emergency light: floor hatch, cabin door, periscope, console"};
    red.marks = {{"cabin door", {172, 150}, 13}};
    // A mark's point is counted from its picture's own corner and falls where a tap meets the
    // thing it names. The wiring's {225, 16} on console_lit, laid at {337, 84}, is (562, 100) in
    // the room, inside hit_wires; the periscope's {92, 64} from {290, 41} is (382, 105), inside
    // hit_periscopeTop. Moving a picture moves its marks, so compare them with the outlines
    // afterwards.
    p.pictures = {
        red,
        // The cabin door opens only with the lights on: the way in, and the door swung open, are marks
        // where the shut door lies.
        {"submarineInterior_bg_lit", {0, 0}, {800, 512}, backs, "control room, lights on", {}, {}, PlanArt::Auto, false,
         {{"into the cabin", {200, 175}, 13}, {"door", {128, 140}, 12}}},
        // Lit, the console lies over the backdrop's words for the wiring above it: they stand on its
        // top edge, above the dark screens, where a tap still reaches the wiring.
        wordsNaming({"console_lit", {337, 84}, {340, 380}, props, "console, lit", {}, {}, PlanArt::Auto, false,
                     {{"wiring", {225, 16}, 13}}},
                    {"hit_console"}),
        // The hatch standing open: its lid, and the way down it opens.
        // The open hatch lies over the instruments, which still answer beside its lid.
        {"hatch_open_red", {164, 223}, {260, 230}, props, "floor hatch standing open (red light)", {},
         {{"hit_hatch", "open"}, {"hit_SubmarineLowerLevel"}}, PlanArt::Auto, false, {{"instruments", {76, 32}, 12}}},
        {"hatch_open_lit", {164, 223}, {260, 230}, props, "floor hatch standing open", {},
         {{"hit_hatch", "open"}, {"hit_SubmarineLowerLevel"}}, PlanArt::Auto, false, {{"instruments", {76, 32}, 12}}},
        {"door", {67, 69}, {200, 230}, props, "cabin door, shut"},
        // The rope runs from the pipe into the near side of the hatch, leaving its far side clear: drawn
        // where it goes down, in the hatch's near side.
        [&props] {
            // Built in a lambda called on the spot, since drawnAs has to be set on the picture
            // after wordsNaming returns it.
            PlanPicture rope = wordsNaming({"rope_red_lidOpen", {46, 315}, {200, 125}, props, "the rope down the hatch"},
                                           {"hit_SubmarineLowerLevel"});
            // These points are in room coordinates, unlike the marks: x reaches 244, past the
            // picture's width of 200 but within its span of 46 to 46 + 200 = 246.
            rope.drawnAs = {{160, 362}, {196, 350}, {244, 354}, {244, 412}, {200, 414}, {168, 398}};
            return rope;
        }(),
        {"rope_red_lidClose", {46, 315}, {200, 125}, props, "rope tied to the pipe, hatch shut"},
        {"console_screen", {487, 112}, {150, 60}, props, "console screens, dark"},
        {"wires_red", {565, 233}, {90, 120}, props, "loose console wiring (red light)"},
        {"wires_lit_off", {565, 233}, {90, 120}, props, "loose console wiring"},
        {"wires_lit_on", {565, 233}, {90, 120}, props, "console wiring joined"},
        // The periscope's top, tested first, takes the top of the lowered periscope: it carries the
        // top's name, drawn over the backdrop's.
        wordsNaming({"periscope", {290, 41}, {150, 180}, props, "periscope, lowered", {}, {}, PlanArt::Auto, false,
                     {{"periscope", {92, 64}, 12}}},
                    {"hit_periscopeDown"}),
    };
    // hit_hatch and hit_door each have two entries told apart by their state. CreateHatchHit and
    // CreateDoorHit ask for those states by name, so the words "open" and "closed" must match
    // there.
    p.hotspots = {
        wayOut({"hit_SubmarineDoor", "", {{658, 0}, {800, 0}, {800, 512}, {603, 512}, {697, 113}, {641, 71}}, "way out to"},
                "JungleSubmarineDoor"),
        wayOut({"hit_console", "", {{505, 151}, {632, 142}, {671, 165}, {670, 204}, {619, 394}, {561, 452}, {455, 426}}},
                "SubmarineConsole"),
        // The shut hatch's words stand on it where the open hatch's picture lies over it: they go
        // with the shut hatch.
        {"hit_hatch", "closed",
         {{155, 331}, {196, 315}, {263, 325}, {363, 350}, {393, 386}, {376, 456}, {266, 475}, {121, 432}}, "hatch", "",
         {"hatch_open_red", "hatch_open_lit"}},
        {"hit_hatch", "open", {{332, 264}, {385, 217}, {407, 217}, {424, 238}, {409, 312}, {362, 368}, {330, 360}},
         "hatch lid"},
        {"hit_beam", "", {{0, 227}, {36, 219}, {103, 337}, {89, 396}, {0, 385}}, "pipe by the floor"},
        {"hit_door", "closed",
         {{116, 85}, {168, 55}, {243, 81}, {260, 120}, {236, 240}, {190, 237}, {173, 287}, {115, 277}, {87, 206}},
         "cabin door"},
        {"hit_door", "open", {{123, 76}, {158, 67}, {170, 78}, {133, 260}, {116, 257}, {91, 221}}, "door leaf"},
        {"hit_periscopeTop", "", {{345, 51}, {378, 40}, {443, 56}, {416, 124}, {340, 110}}, "periscope"},
        {"hit_wires", "", {{509, 139}, {539, 0}, {585, 0}, {613, 135}}, "wiring"},
        {"hit_gage", "", {{46, 0}, {125, 8}, {58, 211}, {8, 197}}, "valves"},
        {"hit_pipes", "", {{149, 0}, {648, 0}, {645, 86}, {420, 119}, {160, 34}}, "ceiling pipes"},
        {"hit_instrument", "", {{181, 286}, {195, 243}, {315, 212}, {419, 237}, {408, 291}, {337, 273}, {322, 325}},
         "instruments"},
        wayOut({"hit_SubmarineLowerLevel", "",
                {{151, 388}, {158, 357}, {191, 346}, {261, 348}, {340, 373}, {355, 389}, {350, 430}, {256, 435}, {178, 412}},
                "down the hatch into"}, "SubmarineLowerLevel"),
        wayOut({"hit_SubmarineCaptains", "", {{172, 78}, {223, 94}, {242, 133}, {216, 239}, {182, 266}, {138, 254}},
                "the doorway into"}, "SubmarineCaptains"),
        // Answered only while the periscope is down, when its picture names it.
        {"hit_periscopeDown", "",
         {{284, 168}, {291, 142}, {331, 106}, {420, 128}, {437, 196}, {380, 219}, {339, 209}},
         "where the periscope lowers"},
    };
    return p;
}();
static const bool kSubmarineInteriorPlan = PlanRegistry::add(SubmarineInterior::plan);

void SubmarineInterior::onLoadAssets() {
    // These facts come from other rooms' records, so levers set or wires mended elsewhere show
    // here at the next entry.
    const SubmarinePower power = SubmarinePower::read(game().SavedGame);
    setBackground("submarineInterior_bg_red");
    console_on = picture("console_lit");
    hatch = picture("hatch_open_red");
    door = picture("door");
    rope = picture("rope_red_lidOpen");
    console_screens = picture("console_screen");
    console_wires = picture("wires_red");
    periscope = picture("periscope", false);

    LightsOn = power.lightsOn;
    // The pictures were laid in their red versions and light swaps them. The console's wires may
    // be swapped once more below, when the wiring is mended.
    if (LightsOn) {
        showPicture(*background(), "submarineInterior_bg_lit");
        showPicture(*hatch, "hatch_open_lit");
        showPicture(*console_wires, "wires_lit_off");
    }
    // The shut door has a picture of its own only for the lit room; an open door hides it again
    // further down.
    door->visible = LightsOn;
    WiresSolved = power.wiresSolved;
    // ScreensOn is taken over only with the wiring mended and stays false otherwise, so a test of
    // ScreensOn alone covers both stages.
    if (WiresSolved) {
        showPicture(*console_wires, "wires_lit_on");
        ScreensOn = power.screensOn;
    }
    console_on->visible = WiresSolved;
    // A dark cover over the lit console: with the wiring mended and the screens off both pictures
    // show, and once the screens are on only the cover goes.
    console_screens->visible = WiresSolved && !ScreensOn;
    console_wires->visible = power.panelOpen;

    HatchOpen = is("Hatch", "Open");
    hatch->visible = HatchOpen;
    RopeAttached = is("Rope", "Attached");
    // The rope was laid with its open-hatch picture, so only a tied rope over a shut hatch needs
    // the other one.
    if (RopeAttached && !HatchOpen) showPicture(*rope, "rope_red_lidClose");
    // Lit, the rope is part of the lit painting; in the dark it is drawn over it.
    rope->visible = RopeAttached && !LightsOn;
    PeriscopeDown = WiresSolved && is("Periscope", "Down");
    periscope->visible = PeriscopeDown;
    DoorOpen = is("Door", "open");
    if (DoorOpen) door->visible = false;

    hit_pipes = CreateHit("hit_pipes");
    hit_instrument = CreateHit("hit_instrument");
    hit_wires = CreateHit("hit_wires");
    hit_periscopeTop = CreateHit("hit_periscopeTop");
    hit_periscopeDown = CreateHit("hit_periscopeDown");
    hit_gage = CreateHit("hit_gage");
    hit_SubmarineDoor = CreateHit("hit_SubmarineDoor");
    hit_console = CreateHit("hit_console");
    CreateHatchHit();
    hit_beam = CreateHit("hit_beam");
    CreateDoorHit();

    // The console starts the sonar, so it is faded out here when the player steps back from there.
    fadeOutBeds({"Sonar", "BirdsOne", "WindOne"});
    ambient().LoadCaveDrips(true, 999);
    firstVisitSong(kSubmarineInteriorSongAfter, [&m = music()] { m.LoadSubBop(true, 2); });
    delayedCall(kGroansAfter, [&a = ambient()] {
        a.LoadShipGroansOne(true, 2);
        // Set after the groans are loaded, so the current name ends as the drips whatever that
        // load sets.
        a.currentAmbient = "CaveDrips";
    });
}

// The hatch's polygon and the way down follow the hatch.
void SubmarineInterior::CreateHatchHit() {
    // The last two words are the states for HatchOpen true and false, in that order, so the flag
    // must be changed before the call.
    layCover(hit_hatch, "hit_hatch", HatchOpen, &hit_SubmarineLowerLevel, "hit_SubmarineLowerLevel", "open", "closed");
}

// The door's polygon and the doorway follow the door.
void SubmarineInterior::CreateDoorHit() {
    layCover(hit_door, "hit_door", DoorOpen, &hit_SubmarineCaptains, "hit_SubmarineCaptains", "open", "closed");
}

// The first outline hit wins. Wiring and periscope top overlap the ceiling pipes and are tested
// before them: (560, 50) lies in both the wiring and the pipes and answers as wiring. Tested after
// the pipes, such taps would get the pipes' line.
void SubmarineInterior::onTap(vel::Point p) {
    if (hits(hit_SubmarineDoor, p)) {
        sfx().PlaySFX_MetalSteps();
        FadeOut("JungleSubmarineDoor", false);
    } else if (hits(hit_console, p)) {
        FadeOut("SubmarineConsole", true);
    } else if (hits(hit_hatch, p)) {
        HatchHandler();
    } else if (hits(hit_beam, p)) {
        BeamHandler();
    } else if (hits(hit_door, p)) {
        DoorHandler();
    } else if (hits(hit_periscopeTop, p)) {
        if (!LightsOn) say(kPeriscopeDarkLine);
        else if (!ScreensOn) say(kPeriscopeLockedLine);
        else PeriscopeHandler();
    } else if (hits(hit_wires, p)) {
        say(kWiresLine);
    } else if (hits(hit_gage, p)) {
        say(kGageLine);
    } else if (hits(hit_pipes, p)) {
        say(kPipesLine);
    } else if (hits(hit_instrument, p)) {
        say(kInstrumentLine);
    } else if (HatchOpen && hits(hit_SubmarineLowerLevel, p)) {
        LowerLevelHandler();
    } else if (DoorOpen && hits(hit_SubmarineCaptains, p)) {
        FadeOut("SubmarineCaptains", true);
    } else if (PeriscopeDown && hits(hit_periscopeDown, p)) {
        say(kPeriscopeDownLine);
    }
}

// Opens and shuts whatever the power or the items; a tied rope stays tied either way.
void SubmarineInterior::HatchHandler() {
    HatchOpen = !HatchOpen;
    if (HatchOpen) sfx().PlaySFX_MetalBoxOpen();
    else sfx().PlaySFX_MetalBoxClose();
    hatch->visible = HatchOpen;
    // The rope's picture is switched even when no rope is tied, so it already fits the hatch when
    // BeamHandler makes it visible.
    showPicture(*rope, HatchOpen ? "rope_red_lidOpen" : "rope_red_lidClose");
    CreateHatchHit();
    // Hatch is saved with a capital, Door in lower case; onLoadAssets asks for these same words,
    // so change both ends together.
    save("Hatch", HatchOpen ? "Open" : "Closed");
}

// The tests run in order: a rope already tied, an armed rope over a shut hatch, an armed rope over
// an open one, then anything else. Tying uses up the item, and on later entries the saved Rope
// value stands for it.
void SubmarineInterior::BeamHandler() {
    if (RopeAttached) {
        say(kRopeTiedLine);
    } else if (armed("item_Rope") && !HatchOpen) {
        say(kHatchShutLine);
    } else if (armed("item_Rope")) {
        sfx().PlaySFX_Knot();
        rope->visible = true;
        RopeAttached = true;
        save("Rope", "Attached");
        inventory()->removeItemFromInventory("item_Rope", "item_Rope");
    } else {
        say(kBeamLine);
    }
}

// A tied rope settles the matter before the armed item is looked at. Rope and burning torch must
// come before the general test for an armed item, which would hold for them too: the torch gives
// kTorchLine, another item kThrowLine, an empty hand kJumpLine.
void SubmarineInterior::LowerLevelHandler() {
    if (RopeAttached) {
        sfx().PlaySFX_RopeClimb();
        FadeOut("SubmarineLowerLevel", true);
    } else if (armed("item_Rope")) {
        say(kRopeIdeaLine);
    } else if (armed("item_CannonTorchBurning")) {
        say(kTorchLine);
    } else if (!inventory()->armedItemName().empty()) {
        say(kThrowLine);
    } else {
        say(kJumpLine);
    }
}

// ScreensOn alone lets the door move, both ways. Otherwise the refusal tells how far the power has
// come: darkness gives kDoorHydraulicsLine, lights alone kDoorCircuitLine, mended wiring with the
// screens still off kDoorFullPowerLine.
void SubmarineInterior::DoorHandler() {
    if (ScreensOn) {
        DoorOpen = !DoorOpen;
        if (DoorOpen) sfx().PlaySFX_DoorMetalRustyOpenTwo();
        else sfx().PlaySFX_DoorMetalRustyCloseTwo();
        door->visible = !DoorOpen;
        CreateDoorHit();
        save("Door", DoorOpen ? "open" : "closed");
        return;
    }
    sfx().PlaySFX_LockedDoor();
    if (!LightsOn) say(kDoorHydraulicsLine);
    else if (WiresSolved) say(kDoorFullPowerLine);
    else say(kDoorCircuitLine);
}

// onTap calls this only with the lights and screens on, so nothing is checked again. Tapping the
// top works the periscope both ways; its lowered part only gets a remark.
void SubmarineInterior::PeriscopeHandler() {
    sfx().PlaySFX_Machine();
    PeriscopeDown = !PeriscopeDown;
    periscope->visible = PeriscopeDown;
    save("Periscope", PeriscopeDown ? "Down" : "Up");
}

VELLORIN_SCENE(SubmarineInterior);

}  // namespace vellorin
