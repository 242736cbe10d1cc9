#pragma once
// The reset dialogue over the whole menu: asks whether to wipe the saved game and, after yes, shows
// a confirmation until the next tap. It only draws; the main menu's touch handler opens it, asks
// its hit outlines and closes it.
#include <memory>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"

namespace vellorin {

class Save;

class MenuResetDialogue : public vel::Container {
public:
    explicit MenuResetDialogue(vel::AssetManager& textureRef);

    // Empties the game store, then shows the confirmation in place of the question.
    void ResetGame(Save& save);

    // Where a touch at a stage point lies.
    bool onYes(vel::Point stage) const { return hit_yes && hit_yes->containsGlobal(stage); }
    bool onNo(vel::Point stage) const { return hit_no && hit_no->containsGlobal(stage); }
    bool onBacking(vel::Point stage) const { return transbg && transbg->containsGlobal(stage); }

    const char* kind() const override { return "MenuResetDialogue"; }

private:
    void onAddedToStage();
    void CreateTransBg();
    void CreateHits();

    vel::AssetManager& assets;
    std::shared_ptr<vel::Polygon> transbg;
    std::shared_ptr<vel::Image> bg, dialog, confirm;
    std::shared_ptr<vel::Polygon> hit_yes, hit_no;
};

}  // namespace vellorin
