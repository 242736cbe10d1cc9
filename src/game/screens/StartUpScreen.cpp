/*
 * Works in two halves: the constructor's load leads to the fade-in and the request for the
 * preloader, then the plate stays up until fadeOutCompany is called from outside, which leads to
 * Exit.
 */
#include "screens/StartUpScreen.hpp"

#include <string>

#include "Game.hpp"

namespace vellorin {

const MediaPlan StartUpScreen::kPlan{
    "StartUpScreen",
    {{"", std::string("./media/graphics/MainMenu/startup/") + kPlate + ".png"}},
    {{kPlate, {184, 125}, {432, 262}, "", "the maker's plate"}},
    {},
    {},
    {},
};

namespace {
[[maybe_unused]] const bool kRegistered = PlanRegistry::add(StartUpScreen::kPlan);
}

StartUpScreen::StartUpScreen(vel::AssetManager& assets, Game& game) : Screen(assets, game) {
    name = "StartUpScreen";
    touchable = false;
    // Queued directly rather than through queueTagged, so no asset tag is set and Exit has none to
    // clear.
    for (const auto& f : kPlan.files) assets.enqueue(f.path);
    loadQueue([this] { onLoadAssets(); });
}

void StartUpScreen::onLoadAssets() {
    // The lookup cannot miss, since kPlan lists kPlate.
    const PlanPicture& p = *kPlan.picture(kPlate);
    CompanyPlate = image(p.key, p.pos.x, p.pos.y);
    CompanyPlate->alpha = 0;
    addChild(CompanyPlate);
    tween(*CompanyPlate, kFade).animate(CompanyPlate->propAlpha(), 1).onComplete([this] { game().addPreLoader(); });
}

void StartUpScreen::fadeOutCompany() {
    tween(*this, kFade).animate(propAlpha(), 0).onComplete([this] { Exit(); });
}

void StartUpScreen::Exit() {
    assets().removeTexture(kPlate);
    // The plate image would keep the picture's pixels alive for as long as anybody holds this screen.
    if (CompanyPlate) removeChild(CompanyPlate.get(), true);
    CompanyPlate.reset();
    // Comes last, because opening the menu disposes of this screen.
    game().addMainMenu(false);
}

}  // namespace vellorin
