#pragma once
// The in-game menu button at the bottom right: a touch on it leads back to the main menu.
#include "engine/display/Image.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class Menu : public vel::Container {
public:
    Menu(vel::AssetManager& assets, Game& game);
    void Exit();

private:
    void OnClickHandler(vel::Event& e);

    vel::AssetManager& assets;
    Game& game;
    std::shared_ptr<vel::Image> MenuButton;
};

}  // namespace vellorin
