#include "screens/StartUpScreen.hpp"

#include "Game.hpp"

namespace vellorin {

const MediaPlan StartUpScreen::kPlan{
    "StartUpScreen",
    {{"", "./media/graphics/MainMenu/startup/plate_Pellawick_v003a001.png"}},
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
    for (const auto& f : kPlan.files) assets.enqueue(f.path);
    loadQueue([this] { onLoadAssets(); });
}

void StartUpScreen::onLoadAssets() {
    const PlanPicture& p = *kPlan.picture(kPlate);
    CompanyPlate = image(p.key, p.pos.x, p.pos.y);
    CompanyPlate->alpha = 0;
    addChild(CompanyPlate);
    CompanyFadeTween = tween(*CompanyPlate, kFade)
                           .animate(CompanyPlate->propAlpha(), 1)
                           .onComplete([this] { game().addPreLoader(); })
                           .id();
}

void StartUpScreen::fadeOutCompany() {
    CompanyFadeTween = tween(*this, kFade).animate(propAlpha(), 0).onComplete([this] { Exit(); }).id();
}

void StartUpScreen::Exit() {
    assets().removeTexture(kPlate);
    // The plate image would keep the picture's pixels alive for as long as anybody holds this screen.
    if (CompanyPlate) removeChild(CompanyPlate.get(), true);
    CompanyPlate.reset();
    CompanyFadeTween = 0;
    game().addMainMenu(false);
}

}  // namespace vellorin
