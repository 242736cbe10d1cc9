/*
 * Shows the painted shield, whose colour comes from beastColour both in the plan's words and in
 * the spoken line, so that they agree. Entering the room marks it seen; taps only speak.
 */
#include "screens/ingamescreens/jungle/JungleVikingSheild.hpp"

#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleVikingSheildHeadLine = "A ferocious head with sharp teeth.";
constexpr const char* kWoodLine = "The wood is old. It crumbles at a touch.";

// Asks for the colour at each tap, while the plan's texts take it once, when they are built.
std::string dragonLine() {
    return "The dragon's " + beastColour("dragon") + " body twists in an interweaving pattern.";
}
}  // namespace

// Runs during static initialisation, so beastColour has to work before main starts.
const MediaPlan JungleVikingSheild::plan = [] {
    MediaPlan p;
    p.name = "JungleVikingSheild";
    p.title = "The dragon shield";
    p.files = roomFiles("JungleVikingSheild", "jungleVikingSheild", {"jungleVikingSheild_bg.jpg"});
    p.pictures = {{"jungleVikingSheild_bg", {0, 0}, {800, 512}, "",
                   "a shield painted with a dragon, beside old timber"}};
    p.hotspots = {
        {"hit_head", "", {{330, 60}, {470, 60}, {480, 170}, {320, 170}}, "the dragon's head"},
        {"hit_sheild", "", {{220, 40}, {580, 40}, {600, 300}, {400, 470}, {200, 300}},
         "a " + beastColour("dragon") + " dragon"},
        {"hit_wood", "", {{620, 0}, {800, 0}, {800, 512}, {620, 512}}, "old timber"},
    };
    p.clues = {"The dragon on the shield is painted " + beastColour("dragon") + "."};
    return p;
}();
static const bool kJungleVikingSheildPlan = PlanRegistry::add(JungleVikingSheild::plan);

void JungleVikingSheild::onLoadAssets() {
    setBackground("jungleVikingSheild_bg");
    hit_head = CreateHit("hit_head");
    hit_sheild = CreateHit("hit_sheild");
    hit_wood = CreateHit("hit_wood");
    addBackButton();

    fadeOutBeds({"BirdsOne"});
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadShipCreaks, 2, NameJungleBed::WithTheLayer);
    markSeen();
}

// The head lies wholly inside the shield's outline, so it must be tested first: at (400, 100) both
// match, and with the order reversed its line could not be reached.
void JungleVikingSheild::onTap(vel::Point p) {
    if (hits(hit_head, p)) say(kJungleVikingSheildHeadLine);
    else if (hits(hit_sheild, p)) say(dragonLine());
    else if (hits(hit_wood, p)) say(kWoodLine);
}

VELLORIN_SCENE(JungleVikingSheild);

}  // namespace vellorin
