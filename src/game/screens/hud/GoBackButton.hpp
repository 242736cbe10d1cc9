#pragma once
// The back arrow at the top right. It only shows the arrow: its owner tests whether a touch began on
// `SourceImage` before testing any hotspot.
#include "engine/display/Image.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class GoBackButton : public vel::Container {
public:
    static constexpr const char* kTexture = "element_hud_goBack_v003a001";
    static constexpr const char* kPath = "./media/graphics/HUD/GoBack/element_hud_goBack_v003a001.png";

    GoBackButton(vel::AssetManager& assets, Game& game);
    std::shared_ptr<vel::Image> SourceImage;  // empty until the arrow has loaded

private:
    vel::AssetManager& assets;
    Game& game;
};

}  // namespace vellorin
