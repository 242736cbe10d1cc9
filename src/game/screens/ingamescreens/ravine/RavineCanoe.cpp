/*
 * A close-up where the gourd and the pestle can be picked up and the bird painting and the canoe's
 * two parts only answer with a line. The plan lists pictures and tap areas by name, and
 * onLoadAssets looks both up by those same names, so a renamed entry must change in both places.
 * What has been taken is read from the saved game on entry.
 */
#include "screens/ingamescreens/ravine/RavineCanoe.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
// The bird is the island's phoenix, in the colour that belongs with it.
const std::string kBirdLine = "An abstract painting of a " + beastColour("phoenix") + " bird with a long tail.";
constexpr const char* kCanoeOneLine = "The canoe was made of wood and animal skins.";
constexpr const char* kCanoeTwoLine = "The canoe is a wreck.";
}  // namespace

const MediaPlan RavineCanoe::plan = [] {
    MediaPlan p;
    p.name = "RavineCanoe";
    p.title = "The wrecked canoe";
    p.files = roomFiles("RavineCanoe", "ravineCanoe",
                        {"ravineCanoe_bg.jpg", "RavineCanoe_SpriteSheet.png", "RavineCanoe_SpriteSheet.xml"});
    const std::string s = "RavineCanoe_SpriteSheet";
    p.pictures = {
        {"ravineCanoe_bg", {0, 0}, {800, 512}, "", "a wrecked canoe of wood and skins, a painting of a bird"},
        {"pestal", {470, 395}, {120, 56}, s, "grinding pestle"},
        {"gourd", {40, 360}, {110, 110}, s, "dried gourd"},
    };
    // The two finds get boxes a little larger than their pictures: the gourd's picture spans x 40
    // to 150, its box 35 to 155.
    p.hotspots = {
        {"hit_Gourd", "", boxOutline(35, 355, 155, 475), "gourd"},
        {"hit_Motor", "", boxOutline(465, 385, 595, 465), "pestle"},
        {"hit_bird", "", {{40, 40}, {260, 30}, {270, 220}, {50, 230}}, "painting: a " + beastColour("phoenix") + " phoenix"},
        {"hit_canoeOne", "", {{170, 300}, {430, 330}, {455, 360}, {450, 470}, {170, 480}}, "canoe"},
        {"hit_canoeTwo", "", {{430, 110}, {680, 100}, {690, 300}, {440, 320}}, "canoe, upper right"},
    };
    // The colour comes from the same call as in the spoken line and the hotspot's words, so the
    // three agree.
    p.clues = {"The painting: a " + beastColour("phoenix") + " bird", "with a long tail (the phoenix)"};
    return p;
}();
// Statics in one file initialise top to bottom, so this must stay below the plan it registers.
static const bool kRavineCanoePlan = PlanRegistry::add(RavineCanoe::plan);

void RavineCanoe::onLoadAssets() {
    setBackground("ravineCanoe_bg");
    const CanoeView canoe = CanoeView::read(game().SavedGame);
    Motor = picture("pestal", !canoe.pestleTaken);
    Gourd = picture("gourd", !canoe.gourdTaken);
    hit_Gourd = CreateHit("hit_Gourd");
    hit_Motor = CreateHit("hit_Motor");
    hit_bird = CreateHit("hit_bird");
    hit_canoeTwo = CreateHit("hit_canoeTwo");
    hit_canoeOne = CreateHit("hit_canoeOne");
    addBackButton();
    markSeen();
    ambient().LoadBirdsOne(true, 999);
}

void RavineCanoe::onTap(vel::Point p) {
    // The areas don't overlap, so the order of these tests decides nothing. The pestle is "Motor"
    // here, "pestal" among the pictures.
    if (hits(hit_Gourd, p)) pickUp(Gourd.get(), "Gourd", "item_Gourd", "inven_gourd_sm");
    else if (hits(hit_Motor, p)) pickUp(Motor.get(), "Motor", "item_Pestle", "inven_pestal_sm");
    else if (hits(hit_bird, p)) say(kBirdLine);
    else if (hits(hit_canoeOne, p)) say(kCanoeOneLine);
    else if (hits(hit_canoeTwo, p)) say(kCanoeTwoLine);
}

VELLORIN_SCENE(RavineCanoe);

}  // namespace vellorin
