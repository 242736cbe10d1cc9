/*
 * Keeps the class name, also used as the display name, and reaches the manager and registry.
 */
#include "screens/Scene.hpp"

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"

namespace vellorin {

Scene::Scene(vel::AssetManager& assets, Game& game, std::string className)
    : Screen(assets, game), className_(std::move(className)) {
    name = className_;
}

// Call only while the root holds a room manager.
GamePlayHandler& Scene::manager() const { return *game().screenGamePlayHandler; }

bool registerScene(const char* className, SceneFactory make) { return SceneRegistry::instance().add(className, make); }

}  // namespace vellorin
