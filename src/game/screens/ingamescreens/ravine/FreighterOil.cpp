#include "screens/ingamescreens/ravine/FreighterOil.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/ravine/RavineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
const std::string kBrandLine = std::string("The label reads \"") + kGasolineBrand + " - refined gasoline\".";
constexpr const char* kEmptyDrumLine = "This drum is empty.";
constexpr const char* kSomethingInsideLine = "There's something in this drum.";
constexpr const char* kFullLine = "The drum is full of refined gasoline.";
constexpr double kFlowIn = 2.5, kFlowOut = 2.5, kLightAfter = 1.5;
}  // namespace

const MediaPlan FreighterOil::plan = [] {
    MediaPlan p;
    p.name = "FreighterOil";
    p.title = "The fuel drums";
    p.files = roomFiles("FreighterOil", "freighterOil",
                        {"freighterOil_bg.jpg", "FreighterOil_Sprite.png", "FreighterOil_Sprite.xml"});
    p.pictures = {
        {"freighterOil_bg", {0, 0}, {800, 512}, "", "three old fuel drums on a ledge, the top of a ladder below"},
        {"flow", {566, 150}, {56, 230}, "FreighterOil_Sprite", "gasoline flowing"},
        // The filler stays when its cap is off (the blowtorch is filled there): the backdrop names it.
        partOfThing({"o_cap", {556, 112}, {76, 48}, "FreighterOil_Sprite", "cap"}),
    };
    // The cap lies on the full drum, the ladder's top over the two drums beside it, and the labelled
    // drum's edge over the empty one's: the earlier test wins where they overlap. The full drum answers
    // only while its cap is on, and the cap's own picture (all of it the cap's to answer) is the only
    // thing that comes and goes with it: the drum is named beside it, on open sky. The middle drum is
    // named by its label, not as gasoline: the gasoline barrel is the full one.
    p.hotspots = {
        {"hit_barrel_cap", "", boxOutline(550, 105, 640, 168), "the full drum's filler"},
        {"hit_ladder", "", {{250, 400}, {460, 400}, {470, 512}, {240, 512}}, "top of the ladder"},
        {"hit_barrel_one", "", boxOutline(300, 130, 520, 420, 0.05f), "labelled drum: " + std::string(kGasolineBrand)},
        {"hit_barrel_two", "", boxOutline(80, 140, 330, 420, 0.05f), "empty drum"},
        wordsBeside({"hit_barrel_three", "", boxOutline(525, 100, 710, 420, 0.05f), "full drum"}, {714, 262, 84, 44}),
    };
    p.clues = {"The middle drum's label:", std::string(kGasolineBrand) + " - REFINED GASOLINE"};
    return p;
}();
static const bool kFreighterOilPlan = PlanRegistry::add(FreighterOil::plan);

void FreighterOil::onLoadAssets() {
    setBackground("freighterOil_bg");
    CapOff = HullView::read(game().SavedGame).capOff;
    flow = picture("flow");
    flow->alpha = 0;
    o_cap = picture("o_cap", !CapOff);
    hit_barrel_cap = CreateHit("hit_barrel_cap");
    hit_ladder = CreateHit("hit_ladder");
    hit_barrel_one = CreateHit("hit_barrel_one");
    hit_barrel_two = CreateHit("hit_barrel_two");
    hit_barrel_three = CreateHit("hit_barrel_three");
    addBackButton();
    ambient().LoadShipGroansOne(true, 1);
}

void FreighterOil::onTap(vel::Point p) {
    if (hits(hit_barrel_cap, p)) BarrelCapHandler();
    else if (hits(hit_ladder, p)) onBack();
    else if (hits(hit_barrel_one, p)) say(kBrandLine);
    else if (hits(hit_barrel_two, p)) say(kEmptyDrumLine);
    else if (!CapOff && hits(hit_barrel_three, p)) say(kSomethingInsideLine);
}

// Down the ladder, by the arrow or by the ladder's top.
std::string FreighterOil::parentRoom() const { return "FreighterLower"; }

void FreighterOil::onBack() {
    sfx().PlaySFX_Ladder();
    FadeOut(parentRoom(), true);
}

void FreighterOil::BarrelCapHandler() {
    if (!CapOff) {
        sfx().PlaySFX_WaterFlow();
        setBusy(true);
        save("Cap", "off");
        o_cap->visible = false;
        CapOff = true;
        tween(*flow, kFlowIn).animate(flow->propAlpha(), 1).onComplete([this] { FadeFlowOut(); });
    } else if (armed("item_BlowTorch")) {
        sfx().PlaySFX_WaterPour();
        inventory()->ChangeInventoryItem("item_BlowTorchLit", "item_BlowTorchLit", "inven_blowtorchLit_sm",
                                         "item_BlowTorch", "item_BlowTorch");
        save("BlowTorchLit", "Yes");
        delayedCall(kLightAfter, [&s = sfx()] { s.PlaySFX_FireBall(); });
    } else {
        say(kFullLine);
    }
}

// The end of the flow drops whatever this room still has pending (and nothing of anybody else's).
void FreighterOil::FadeFlowOut() {
    sfx().PlaySFX_Gurgles();
    tween(*flow, kFlowOut).animate(flow->propAlpha(), 0).onComplete([this] {
        purge();
        setBusy(false);
    });
}

VELLORIN_SCENE(FreighterOil);

}  // namespace vellorin
