/*
 * Draws the yacht's deck from two records and turns taps into door moves, a pickup or a change of
 * room. Loading reads the deck's own record for the door and shovel, and the helm's record for the
 * lever and screwdriver, then builds the tap shapes to match. DoorOpen is the state the rest hangs
 * on: the door picture, the shovel's backdrop, the door's shape and the sea view all follow it. A
 * door tap changes them together and saves the new state, so the next visit rebuilds the same
 * deck.
 */
#include "screens/ingamescreens/coast/HeroBoat.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {


const MediaPlan HeroBoat::plan = [] {
    MediaPlan p;
    p.name = "HeroBoat";
    p.title = "The wrecked yacht's deck";
    p.names = {"wrecked yacht"};
    p.files = roomFiles("HeroBoat", "heroBoat", {"heroBoat_bg.jpg", "HeroBoat_Sprite.atf", "HeroBoat_Sprite.xml"});
    p.pictures = {
        {"heroBoat_bg", {0, 0}, {800, 512}, "", "the yacht's deck: stairs, cabin doorway, helm"},
        {"door_closed", {236, 37}, {130, 230}, "HeroBoat_Sprite", "cabin door, closed"},
        {"shovel_door_closed", {249, 292}, {140, 165}, "HeroBoat_Sprite", "shovel against the closed door"},
        {"shovel_door_open", {249, 292}, {140, 165}, "HeroBoat_Sprite", "shovel by the open doorway"},
        {"steering_handle_up", {511, 133}, {70, 90}, "HeroBoat_Sprite", "throttle up"},
        {"steering_handle_down", {511, 133}, {70, 90}, "HeroBoat_Sprite", "throttle down"},
    };
    // The screwdriver is small beside the helm: its one word fills it.
    PlanPicture screwdriver{"steering_screwdriver", {648, 267}, {60, 40}, "HeroBoat_Sprite", "screwdriver"};
    // A strip across the full 60 width and 24 of the 40 height, leaving 8 above and 8 below.
    screwdriver.wordsIn = {0, 8, 60, 24};
    p.pictures.push_back(screwdriver);
    p.hotspots = {
        wayOut({"hit_stairs", "", {{0, 145}, {55, 136}, {61, 170}, {209, 192}, {238, 382}, {168, 405}, {0, 416}}, "down"},
               "HeroBoatStairs"),
        wayOut({"hit_steering", "",
                {{376, 157}, {462, 145}, {500, 130}, {606, 69}, {794, 107}, {793, 230}, {715, 369}, {397, 350}}},
                "HeroBoatSteering"),
        {"hit_door", "closed", {{240, 43}, {364, 48}, {358, 253}, {249, 263}}, "cabin door"},
        // The background shows the door swung open beside the doorway, both under the shut door's
        // picture: they are drawn and named there, seen once the door opens.
        {"hit_door", "open", {{310, 50}, {364, 52}, {357, 252}, {345, 254}, {311, 223}}, "cabin door, open", "",
         {"door_closed"}},
        {"hit_shovel", "", {{235, 407}, {259, 371}, {374, 282}, {386, 293}, {388, 310}, {320, 453}, {262, 444}}, "shovel"},
        {"hit_vista", "", {{237, 45}, {311, 49}, {312, 226}, {329, 252}, {249, 261}}, "doorway: the sea from the yacht", "",
         {"door_closed"}},
    };
    return p;
}();
// Runs at static initialisation and must stay below the plan: statics in one source file are built
// in the order they are written.
static const bool kHeroBoatPlan = PlanRegistry::add(HeroBoat::plan);

void HeroBoat::onLoadAssets() {
    setBackground("heroBoat_bg");
    DoorOpen = is("Door", "open");
    door = picture("door_closed", !DoorOpen);
    shovel = picture("shovel_door_closed", !is("Shovel", "PickedUp"));
    // Both shovel pictures share one place and size, {249, 292} and 140 by 165, so the swap
    // changes what shows behind the shovel without moving it.
    if (DoorOpen) showPicture(*shovel, "shovel_door_open");

    // The helm as seen from here: the lever shows only at "1" (up) and "3" (down).
    throttle = picture("steering_handle_down", false);
    // The lever starts hidden under its "down" picture, so "1" needs both the swap and the visible
    // flag, while "3" needs the flag alone.
    if (recordIs("HeroBoatSteering", "ThrottlePos", "1")) {
        showPicture(*throttle, "steering_handle_up");
        throttle->visible = true;
    } else if (recordIs("HeroBoatSteering", "ThrottlePos", "3")) {
        throttle->visible = true;
    }
    // It has no tap shape here. Its picture, x 648 to 708 and y 267 to 307, lies inside
    // hit_steering, so a tap on it leads to the helm.
    screwdriver = picture("steering_screwdriver", !recordIs("HeroBoatSteering", "Screwdriver", "PickedUp"));
    unsmoothed({door.get(), shovel.get(), throttle.get(), screwdriver.get()});

    hit_stairs = CreateHit("hit_stairs");
    hit_steering = CreateHit("hit_steering");
    CreateDoorHit(DoorOpen);
    hit_shovel = CreateHit("hit_shovel");
    if (DoorOpen) hit_vista = CreateHit("hit_vista");
    addBackButton();

    ambient().LoadWaves_01(true, 999);
    firstVisitMusic(1.5, [&m = music()] { m.LoadBeachStrings(true, 4); });
}

// The first shape hit wins. The open door's leaf and the sea view meet at about x 311, and there
// the door answers first.
void HeroBoat::onTap(vel::Point p) {
    if (hits(hit_stairs, p)) FadeOut("HeroBoatStairs", true);
    else if (hits(hit_steering, p)) FadeOut("HeroBoatSteering", true);
    else if (hits(hit_door, p)) DoorHandler();
    else if (hits(hit_shovel, p)) ShovelHandler();
    else if (DoorOpen && hits(hit_vista, p)) FadeOut("HeroBoatVista", true);
}

// The flag flips first and the rest is worked out from its new value. From shut, DoorOpen turns
// true, the door picture hides, the leaf and the sea view get shapes, and "open" is saved.
void HeroBoat::DoorHandler() {
    sfx().PlaySFX_MailBox();
    DoorOpen = !DoorOpen;
    door->visible = !DoorOpen;
    showPicture(*shovel, DoorOpen ? "shovel_door_open" : "shovel_door_closed");
    if (DoorOpen) {
        CreateDoorHit(true);
        hit_vista = CreateHit("hit_vista");
    } else {
        // Behind a shut door the view must not answer, so its shape goes along with the flag that
        // onTap also checks.
        clearHit(hit_vista);
        CreateDoorHit(false);
    }
    save("Door", DoorOpen ? "open" : "closed");
}

void HeroBoat::ShovelHandler() {
    // Keep the key "Shovel": onLoadAssets looks for "PickedUp" under it to leave a taken shovel
    // out.
    pickUp(shovel.get(), "Shovel", "item_Shovel", "inven_shovel_sm");
}

void HeroBoat::CreateDoorHit(bool open) {
    layCover(hit_door, "hit_door", open, nullptr, {}, "open", "closed");
}

VELLORIN_SCENE(HeroBoat);

}  // namespace vellorin
