/*
 * Builds the menu button once it reaches the stage and turns a press on it into a sound and a
 * fade-out.
 */
#include "screens/hud/Menu.hpp"

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

Menu::Menu(vel::AssetManager& a, Game& g) : assets(a), game(g) {
    name = "Menu";
    // The listener's id is known only after `on` returns, so the lambda shares a pointer to it and
    // can remove itself after the first build.
    auto id = std::make_shared<vel::ListenerId>();
    *id = on(vel::EventType::AddedToStage, [this, id](vel::Event& e) {
        if (e.target() != this) return;
        off(*id);
        MenuButton = vel::make<vel::Image>(assets.textureOrPlaceholder("element_hud_menu_v003a001"));
        MenuButton->name = "menuButton";
        addChild(MenuButton);
        on(vel::EventType::Touch, [this](vel::Event& ev) { OnClickHandler(ev); });
    });
}

void Menu::OnClickHandler(vel::Event& e) {
    const vel::Touch* t = e.touch();
    if (!t) return;
    e.stopPropagation();
    if (t->phase == vel::TouchPhase::Began && t->target == MenuButton.get()) Exit();
}

void Menu::Exit() {
    // The sound comes first and plays even with no game play handler to fade.
    game.SoundFXObj->PlaySFX_PowmThree();
    if (game.screenGamePlayHandler) game.screenGamePlayHandler->FadeOut();
}

}  // namespace vellorin
