/*
 * Runs a room whose doors, signs and tap areas follow three flags: PowerOn and one open flag for
 * each door. The media plan is built and registered at static initialisation, and the rest of the
 * code asks for its pictures and hotspots by the names given there. onLoadAssets reads the power
 * and, when it is on, the saved door states, then sets the scene to match. onTap sends a touch to
 * one branch, and the door handlers change flag, pictures, outlines and record together, so a
 * later lit load rebuilds what was left. Touches that no wrench, door or open tube claims go to
 * OtherHitHandler, which only speaks.
 */
#include "screens/ingamescreens/submarine/SubmarineTorpedos.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kLeftDoorLine = "It won't open.";
constexpr const char* kRightDoorLine = "The door won't budge. It must be tied to the main power supply.";
constexpr const char* kLeftTunnelLine = "A dark, murky torpedo bay.";
constexpr const char* kRightTunnelLine = "The torpedo tube's loading bay.";
constexpr const char* kTubeSpentLine = "I doubt this tube will ever launch a torpedo again.";
constexpr const char* kSubmarineTorpedosIntercomLine = "An intercom. There's nobody left to talk to.";
constexpr const char* kFloorLine = "Tracks lead from the floor to each of the tubes.";
// The two dark lines are for the unlit room, one for each sign. Under power both signs share the
// two lines below them, chosen by signLine.
constexpr const char* kLeftSignDarkLine = "An indicator sign for the tube.";
constexpr const char* kRightSignDarkLine = "A sign to tell the crew whether the tube is open.";
constexpr const char* kSignOpenLine = "The sign says open.";
constexpr const char* kSignClosedLine = "The sign says the tube is closed.";
constexpr const char* kWallLine = "Pipes and ventilation shafts cover the walls.";
constexpr double kSubmarineTorpedosSongAfter = 1;
}  // namespace

namespace {
// Lit, a door swung open stands at the wall beside its tube, the tube open behind it: the backdrop
// draws both where the shut door's picture hides them, so that they show once it opens.
std::vector<PlanMark> tubeMarks() {
    constexpr std::uint32_t kLeaf = 0x9AA8B8;
    // Each mark must lie inside its shut door's picture to stay hidden. The left picture spans x 1
    // to 346 and y 138 to 428, which holds (205, 215) and (40, 300); the right one spans x 447 to
    // 797 and y 97 to 372, which holds (590, 215) and (752, 235).
    return {{"left tube", {205, 215}, 14},
            {"\u2590\u2590\n\u2590\u2590\nleft\ndoor,\nopen\n\u2590\u2590\n\u2590\u2590", {40, 300}, 12, kLeaf},
            {"right tube", {590, 215}, 14},
            {"\u2590\u2590\n\u2590\u2590\nright\ndoor,\nopen\n\u2590\u2590\n\u2590\u2590", {752, 235}, 12, kLeaf}};
}
// Unlit, the doors are the painting's own, shut: each named on itself.
std::vector<PlanMark> shutDoorMarks() { return {{"left door", {190, 290}, 14}, {"right door", {590, 250}, 14}}; }
}  // namespace

const MediaPlan SubmarineTorpedos::plan = [] {
    MediaPlan p;
    p.name = "SubmarineTorpedos";
    p.title = "The submarine's torpedo bay";  // the hints' "submarine's torpedo bay" and "torpedo bay" alike
    p.files = roomFiles("SubmarineTorpedos", "submarineTorpedos",
                        {"SubmarineTorpedos_Sprite_02.jpg", "SubmarineTorpedos_Sprite_02.xml",
                         "SubmarineTorpedos_Sprite.png", "SubmarineTorpedos_Sprite.xml"});
    // Both backdrops are looked up in the JPEG sheet; whatever is laid over them comes from the
    // PNG one, a format that can carry transparency.
    const std::string backs = "SubmarineTorpedos_Sprite_02", props = "SubmarineTorpedos_Sprite";
    p.pictures = {
        {"submarineTorpedos_red_bg", {0, 0}, {800, 512}, backs,
         "the torpedo room without power: two tube doors, signs, an intercom, tracks on the floor", {}, {},
         PlanArt::Auto, false, shutDoorMarks()},
        // The doors open only with the power on, and the lit room draws them shut as pictures: what an
        // open door leaves (its leaf, the tube behind it) is marked where the shut door lies.
        {"submarineTorpedos_lit_bg", {0, 0}, {800, 512}, backs, "the torpedo room, lit; both tubes open behind", {}, {},
         PlanArt::Auto, false, tubeMarks()},
        {"wrench_red", {346, 297}, {120, 120}, props, "wrench (unlit)"},
        {"wrench_lit", {346, 297}, {120, 120}, props, "wrench"},
        {"blowtorch", {103, 267}, {165, 130}, props, "blowtorch in the tube"},
        // A shut door's picture is the door, shut (unlit, the painting's door is named on it instead).
        {"door_left", {1, 138}, {345, 290}, props, "left tube door, shut", {}, {{"hit_door_left", "shut"}}},
        // Shut, it hides the door swung open against the wall at its right.
        {"door_right", {447, 97}, {350, 275}, props, "right tube door, shut", {}, {{"hit_door_right", "shut"}}},
        // The signs hang under the narration bar's edge: the left one's open sign keeps its words to its
        // part below it (the right one's shows too little of itself there).
        {"closed_left", {251, 36}, {75, 110}, props, "sign: CLOSED"},
        [&props] {
            PlanPicture open{"open_left", {260, 99}, {70, 50}, props, "sign: OPEN"};
            // The rectangle is in the picture's own coordinates: it skips the top 16 of 50 rows
            // and keeps the lower 34, so the words start at stage y 99 + 16 = 115.
            open.wordsIn = {0, 16, 70, 34};
            return open;
        }(),
        {"closed_right", {416, 17}, {75, 110}, props, "sign: CLOSED"},
        {"open_right", {425, 79}, {70, 50}, props, "sign: OPEN"},
    };
    // Each door has two outlines under one name, told apart by "shut" and "open". Outlines may
    // overlap: both signs, for instance, lie within the wall's. The order of the tests in onTap
    // and OtherHitHandler settles which one answers, so a changed outline needs checking against
    // that order.
    p.hotspots = {
        {"hit_wrench", "", {{331, 321}, {338, 285}, {376, 280}, {462, 366}, {466, 394}, {448, 418}, {416, 414}},
         "wrench"},
        {"hit_door_left", "shut",
         {{42, 297}, {54, 217}, {123, 150}, {216, 138}, {310, 186}, {342, 255}, {315, 366}, {230, 422}, {121, 409},
          {66, 363}},
         "left door"},
        {"hit_door_left", "open", {{0, 122}, {72, 122}, {126, 512}, {0, 512}}, "left door, open"},
        {"hit_door_right", "shut",
         {{443, 243}, {463, 157}, {522, 104}, {624, 94}, {700, 138}, {731, 208}, {718, 300}, {657, 355}, {561, 366},
          {464, 304}},
         "right door"},
        {"hit_door_right", "open", {{698, 114}, {796, 113}, {797, 381}, {734, 385}, {703, 225}}, "right door, open"},
        {"hit_blowtorch", "", {{147, 268}, {268, 257}, {264, 382}, {167, 397}}, "blowtorch"},
        {"hit_tunnel_left", "", {{98, 288}, {126, 202}, {201, 172}, {279, 202}, {311, 308}, {252, 381}, {160, 388}},
         "left tube"},
        {"hit_tunnel_right", "",
         {{475, 242}, {500, 163}, {570, 124}, {674, 174}, {678, 261}, {643, 314}, {559, 332}, {490, 288}},
         "right tube"},
        {"hit_intercom", "", {{309, 0}, {410, 0}, {440, 206}, {335, 218}}, "intercom"},
        {"hit_floor", "", {{92, 424}, {720, 355}, {673, 512}, {82, 512}}, "floor"},
        {"hit_sign_left", "", {{243, 32}, {313, 27}, {326, 142}, {258, 148}}, "left sign"},
        {"hit_sign_right", "", {{411, 12}, {479, 8}, {490, 119}, {425, 130}}, "right sign"},
        {"hit_wall", "", {{0, 0}, {650, 0}, {684, 113}, {0, 188}}, "wall"},
    };
    return p;
}();
// Must stay below the definition of plan: within one source file such objects are initialised in
// order of definition, so higher up it would register a plan not yet built.
static const bool kSubmarineTorpedosPlan = PlanRegistry::add(SubmarineTorpedos::plan);

void SubmarineTorpedos::onLoadAssets() {
    setBackground("submarineTorpedos_red_bg");
    // Only the wrench can show without power. The pictures below start hidden, and the lit branch
    // reveals those that fit the saved state.
    wrench = picture("wrench_red", !is("Wrench", "PickedUp"));
    blowtorch = picture("blowtorch", false);
    doorLeft = picture("door_left", false);
    doorRight = picture("door_right", false);
    left_sign_closed = picture("closed_left", false);
    left_sign_open = picture("open_left", false);
    right_sign_closed = picture("closed_right", false);
    right_sign_open = picture("open_right", false);

    // The door flags are read only under power. Without it both keep their default of false, so a
    // door saved as open counts as shut for this visit, while its record stays untouched.
    PowerOn = SubmarinePower::read(game().SavedGame).lightsOn;
    if (PowerOn) {
        showPicture(*background(), "submarineTorpedos_lit_bg");
        showPicture(*wrench, "wrench_lit");
        DoorLeftOpen = is("DoorLeft", "open");
        doorLeft->visible = left_sign_closed->visible = !DoorLeftOpen;
        left_sign_open->visible = DoorLeftOpen;
        // The blowtorch needs both an open door and no earlier pick-up.
        blowtorch->visible = DoorLeftOpen && !is("Blowtorch", "PickedUp");
        if (DoorLeftOpen) {
            hit_tunnel_left = CreateHit("hit_tunnel_left");
            hit_blowtorch = CreateHit("hit_blowtorch");
        }
        DoorRightOpen = is("DoorRight", "open");
        doorRight->visible = right_sign_closed->visible = !DoorRightOpen;
        right_sign_open->visible = DoorRightOpen;
        if (DoorRightOpen) hit_tunnel_right = CreateHit("hit_tunnel_right");
    }

    hit_intercom = CreateHit("hit_intercom");
    hit_sign_right = CreateHit("hit_sign_right");
    hit_sign_left = CreateHit("hit_sign_left");
    hit_wall = CreateHit("hit_wall");
    hit_floor = CreateHit("hit_floor");
    hit_wrench = CreateHit("hit_wrench");
    // The door outlines depend on the flags, so they are laid after the power branch has settled
    // them.
    CreateDoorRightHit(DoorRightOpen);
    CreateDoorLeftHit(DoorLeftOpen);
    addBackButton();
    ambient().LoadCaveDrips(true, 999);
}

// Loading and LeftDoorHandler both lay the outline through here, so it takes its state from the
// same value as the pictures.
void SubmarineTorpedos::CreateDoorLeftHit(bool open) {
    layCover(hit_door_left, "hit_door_left", open);
}

void SubmarineTorpedos::CreateDoorRightHit(bool open) {
    layCover(hit_door_right, "hit_door_right", open);
}

// The first match wins, so smaller things are tested before what lies around them. A tap at (440,
// 400) is inside both the wrench's and the floor's outlines and goes to the wrench; one at (200,
// 320) with the left door open is inside both blowtorch and tube, and goes to the blowtorch.
void SubmarineTorpedos::onTap(vel::Point p) {
    if (hits(hit_wrench, p)) {
        WrenchHandler();
    } else if (hits(hit_door_left, p)) {
        if (!PowerOn) {
            sfx().PlaySFX_LockedDoor();
            say(kLeftDoorLine);
        } else {
            // The sound is chosen before the handler runs, because the handler overwrites the
            // flag: afterwards the test would pick the opposite sound.
            if (DoorLeftOpen) sfx().PlaySFX_DoorMetalRustyCloseTwo();
            else sfx().PlaySFX_DoorMetalRustyOpenTwo();
            LeftDoorHandler(!DoorLeftOpen);
        }
    } else if (hits(hit_door_right, p)) {
        if (!PowerOn) {
            sfx().PlaySFX_LockedDoor();
            say(kRightDoorLine);
        } else {
            if (DoorRightOpen) sfx().PlaySFX_DoorMetalRustyCloseTwo();
            else sfx().PlaySFX_DoorMetalRustyOpenTwo();
            RightDoorHandler(!DoorRightOpen);
        }
    } else if (DoorLeftOpen && hits(hit_blowtorch, p)) {
        BlowtorchHandler();
    } else if (DoorLeftOpen && hits(hit_tunnel_left, p)) {
        say(kLeftTunnelLine);
    } else if (DoorRightOpen && hits(hit_tunnel_right, p)) {
        say(kRightTunnelLine);
    } else {
        OtherHitHandler(p);
    }
}

// Once the wrench is taken its place answers nothing at all.
void SubmarineTorpedos::WrenchHandler() {
    // The wrench's outline is not cleared after the pick-up, so this return is what stops a second
    // one.
    if (is("Wrench", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    pickUp(wrench.get(), "Wrench", "item_Wrench", "inven_wrench_sm");
}

void SubmarineTorpedos::BlowtorchHandler() {
    // The outline outlives the blowtorch while the door is open, so the spot then speaks of the
    // tube instead.
    if (is("Blowtorch", "PickedUp")) {
        say(kTubeSpentLine);
        return;
    }
    sfx().PlaySFX_Thump();
    pickUp(blowtorch.get(), "Blowtorch", "item_BlowTorch", "inven_blowtorch_sm");
    // Whether a song is playing is tested at the pick-up, not again when the delay ends. The
    // callback holds the music object and not the room.
    if (!music().currentSong) delayedCall(kSubmarineTorpedosSongAfter, [&m = music()] { m.LoadSunShine(true, 1); });
}

// Shutting the door leaves a blowtorch not yet taken drawn in the tube until the room is left.
void SubmarineTorpedos::LeftDoorHandler(bool open) {
    // The flag is set to the wanted state, not toggled; onTap passes the negated one. Opening from
    // shut hides the door and its CLOSED sign, shows OPEN and lays the tube's two outlines.
    DoorLeftOpen = open;
    doorLeft->visible = left_sign_closed->visible = !open;
    left_sign_open->visible = open;
    if (open) {
        blowtorch->visible = !is("Blowtorch", "PickedUp");
        hit_tunnel_left = CreateHit("hit_tunnel_left");
        hit_blowtorch = CreateHit("hit_blowtorch");
    } else {
        // Shutting takes back the outlines that opening laid; the next opening creates them anew.
        clearHit(hit_blowtorch);
        clearHit(hit_tunnel_left);
    }
    CreateDoorLeftHit(open);
    // The record says "closed" where the hotspots say "shut". Loading compares with "open" alone,
    // so any other value, or none, leaves the door shut.
    save("DoorLeft", open ? "open" : "closed");
}

// Works as the left door does, but this tube holds no item, so only its own outline comes and
// goes.
void SubmarineTorpedos::RightDoorHandler(bool open) {
    DoorRightOpen = open;
    doorRight->visible = right_sign_closed->visible = !open;
    right_sign_open->visible = open;
    if (open) hit_tunnel_right = CreateHit("hit_tunnel_right");
    else clearHit(hit_tunnel_right);
    CreateDoorRightHit(open);
    save("DoorRight", open ? "open" : "closed");
}

// Asked only under power; in the dark the caller picks the sign's own line instead.
const char* SubmarineTorpedos::signLine(bool open) const { return open ? kSignOpenLine : kSignClosedLine; }

// The wall comes last because its outline runs behind the signs: (285, 90) lies in both the left
// sign and the wall, and must answer as the sign. A touch that matches nothing here passes in
// silence.
void SubmarineTorpedos::OtherHitHandler(vel::Point p) {
    if (hits(hit_intercom, p)) say(kSubmarineTorpedosIntercomLine);
    else if (hits(hit_floor, p)) say(kFloorLine);
    else if (hits(hit_sign_left, p)) say(PowerOn ? signLine(DoorLeftOpen) : kLeftSignDarkLine);
    else if (hits(hit_sign_right, p)) say(PowerOn ? signLine(DoorRightOpen) : kRightSignDarkLine);
    else if (hits(hit_wall, p)) say(kWallLine);
}

VELLORIN_SCENE(SubmarineTorpedos);

}  // namespace vellorin
