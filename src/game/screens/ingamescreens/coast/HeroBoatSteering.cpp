/*
 * Runs the helm's close-up, with a lever that steps through four positions, a screwdriver to take
 * and fittings that only answer with a line. ThrottlePos holds the position as text: loading fills
 * it, ThrottleHandler advances and saves it, and showThrottle turns it into a picture. HeroBoat
 * reads the same "ThrottlePos" and "Screwdriver" records to draw the helm from the deck, so a
 * change to their keys or values must be made in both rooms.
 */
#include "screens/ingamescreens/coast/HeroBoatSteering.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {


const MediaPlan HeroBoatSteering::plan = [] {
    MediaPlan p;
    p.name = "HeroBoatSteering";
    p.title = "The yacht's helm";
    p.files = roomFiles("HeroBoatSteering", "heroBoatSteering",
                        {"heroBoatSteering_bg.jpg", "HeroBoatSteering_Sprite.atf", "HeroBoatSteering_Sprite.xml"});
    // Both lever pictures share one position and size, so showThrottle() can swap them on a single
    // image.
    p.pictures = {
        {"heroBoatSteering_bg", {0, 0}, {800, 512}, "", "the helm: wheel, lever (middle), depth finder, chair"},
        {"throttle_up", {195, 61}, {210, 235}, "HeroBoatSteering_Sprite", "lever pushed up"},
        {"throttle_down", {195, 61}, {210, 235}, "HeroBoatSteering_Sprite", "lever pulled down"},
        {"screwdriver", {468, 326}, {185, 140}, "HeroBoatSteering_Sprite", "a screwdriver"},
    };
    p.hotspots = {
        {"hit_screwdriver", "", {{454, 354}, {472, 313}, {529, 313}, {647, 401}, {643, 456}, {595, 461}, {480, 400}},
         "screwdriver"},
        {"hit_throttle", "",
         {{210, 257}, {230, 181}, {236, 161}, {280, 109}, {349, 60}, {390, 59}, {400, 96}, {366, 115}, {333, 157},
          {320, 204}, {321, 251}, {296, 287}, {246, 291}, {211, 279}},
         "throttle lever"},
        {"hit_depthFinder", "", {{55, 185}, {90, 73}, {202, 55}, {230, 149}, {198, 250}}, "depth finder"},
        {"hit_chair", "", {{0, 169}, {95, 332}, {304, 348}, {351, 512}, {0, 512}}, "chair"},
        {"hit_wheel", "",
         {{335, 155}, {369, 114}, {425, 86}, {482, 96}, {518, 140}, {525, 202}, {500, 273}, {439, 318}, {363, 315},
          {324, 262}, {321, 215}},
         "wheel"},
    };
    return p;
}();
static const bool kHeroBoatSteeringPlan = PlanRegistry::add(HeroBoatSteering::plan);

void HeroBoatSteering::onLoadAssets() {
    setBackground("heroBoatSteering_bg");
    // Only these values are taken from the record; with anything else the member keeps its initial
    // value. That also keeps stray text away from std::stoi in ThrottleHandler(), which throws on
    // text that is not a number.
    for (const char* pos : {"1", "2", "3"})
        if (is("ThrottlePos", pos)) ThrottlePos = pos;
    throttle = picture("throttle_down");
    // Needs both the position and the image from the lines above; it replaces the "down" picture
    // given there if the lever is up, and hides the overlay at "0" and "2".
    showThrottle();
    screwdriver = picture("screwdriver", !is("Screwdriver", "PickedUp"));
    unsmoothed({throttle.get(), screwdriver.get()});

    hit_screwdriver = CreateHit("hit_screwdriver");
    hit_wheel = CreateHit("hit_wheel");
    hit_throttle = CreateHit("hit_throttle");
    hit_depthFinder = CreateHit("hit_depthFinder");
    hit_chair = CreateHit("hit_chair");
    addBackButton();

    ambient().LoadWaves_01(true, 999);
}

void HeroBoatSteering::onTap(vel::Point p) {
    if (hits(hit_screwdriver, p)) {
        ScrewdriverHandler();
    } else if (hits(hit_throttle, p)) {
        ThrottleHandler();
    } else if (hits(hit_depthFinder, p)) {
        say("The depth finder is smashed. It won't be finding anything again.");
    } else if (hits(hit_chair, p)) {
        say("My old skipper's chair. It has seen better days. So have I.");
    } else if (hits(hit_wheel, p)) {
        sfx().PlaySFX_Thump();
        say("The wheel is jammed solid. This boat is never sailing again.");
    }
}

void HeroBoatSteering::ThrottleHandler() {
    sfx().PlaySFX_GearsThree();
    // Goes round 0, 1, 2, 3 and back: from "3", (3 + 1) % 4 gives "0". On screen the lever goes
    // from painted to up, painted, down and painted again.
    ThrottlePos = std::to_string((std::stoi(ThrottlePos) + 1) % 4);
    showThrottle();
    save("ThrottlePos", ThrottlePos);
}

void HeroBoatSteering::showThrottle() {
    // The painted lever shows at "0" and "2"; the overlays cover it at "1" and "3".
    const bool up = ThrottlePos == "1";
    throttle->visible = up || ThrottlePos == "3";
    // A hidden overlay keeps its old picture, which does not matter: the next odd position chooses
    // its picture anew.
    if (throttle->visible) showPicture(*throttle, up ? "throttle_up" : "throttle_down");
}

void HeroBoatSteering::ScrewdriverHandler() {
    pickUp(screwdriver.get(), "Screwdriver", "item_Screwdriver", "inven_screwdriver_sm");
}

VELLORIN_SCENE(HeroBoatSteering);

}  // namespace vellorin
