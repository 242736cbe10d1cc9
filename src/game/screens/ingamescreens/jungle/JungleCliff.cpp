/*
 * Shows a single background picture with a back button; it defines no tap areas and no tap handler
 * of its own, so nothing in the picture answers.
 */
#include "screens/ingamescreens/jungle/JungleCliff.hpp"

namespace vellorin {

const MediaPlan JungleCliff::plan = [] {
    MediaPlan p;
    p.name = "JungleCliff";
    p.title = "The cliff";
    p.files = roomFiles("JungleCliff", "jungleCliff", {"jungleCliff_bg.png"});
    p.pictures = {{"jungleCliff_bg", {0, 0}, {800, 512}, "", "a bare cliff"}};
    return p;
}();
static const bool kJungleCliffPlan = PlanRegistry::add(JungleCliff::plan);

void JungleCliff::onLoadAssets() {
    setBackground("jungleCliff_bg");
    addBackButton();
}

VELLORIN_SCENE(JungleCliff);

}  // namespace vellorin
