#pragma once
// A scene the room manager holds: a room, or one of the two scenes of the opening. Scenes are found
// by class name, so that a saved game can resume in the room it stored.
#include <memory>
#include <string>

#include "engine/registry/ClassRegistry.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class GamePlayHandler;

class Scene : public Screen {
public:
    Scene(vel::AssetManager& assets, Game& game, std::string className);

    const std::string& className() const { return className_; }
    // The end of a transition this scene asked for: release what it loaded and leave.
    virtual void Exit(bool blackOut = false) = 0;

protected:
    GamePlayHandler& manager() const;

private:
    std::string className_;
};

using SceneRegistry = vel::ClassRegistry<Scene, vel::AssetManager&, Game&>;

// Registers a scene class under its own name: `VELLORIN_SCENE(Raft)` in the class's source file. The
// table is filled out of line (registerScene), so that a scene's file compiles only its factory.
using SceneFactory = std::shared_ptr<Scene> (*)(vel::AssetManager&, Game&);
bool registerScene(const char* className, SceneFactory make);

#define VELLORIN_SCENE(Class)                                                                            \
    static const bool kRegistered_##Class = ::vellorin::registerScene(                                 \
        #Class, [](vel::AssetManager& a, ::vellorin::Game& g) -> std::shared_ptr<::vellorin::Scene> { \
            return std::make_shared<Class>(a, g);                                                       \
        })

}  // namespace vellorin
