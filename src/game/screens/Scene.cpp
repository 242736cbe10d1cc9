#include "screens/Scene.hpp"

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"

namespace vellorin {

Scene::Scene(vel::AssetManager& assets, Game& game, std::string className)
    : Screen(assets, game), className_(std::move(className)) {
    name = className_;
}

GamePlayHandler& Scene::manager() const { return *game().screenGamePlayHandler; }

}  // namespace vellorin
