#pragma once
// The close-up: the armed item drawn large over a half-black backdrop that covers the whole stage,
// with a back arrow. It lies inside the inventory layer, beneath the bar, the toggle button and the
// armed box. A tap on the picture shows the item's description again; a tap on the back arrow or
// anywhere else on the backdrop closes it; a caption beside the picture says so.
#include <memory>

#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/MediaPlan.hpp"

namespace vellorin {

class Game;
class GoBackButton;
class Inventory;

class InventoryDetail : public vel::Container {
public:
    // The seven close-up sheets and every item's close-up picture.
    static const MediaPlan kPlan;

    InventoryDetail(Inventory& owner, Game& game, vel::AssetManager& assets);

    // Shows the armed item's picture in its rectangle; with nothing armed the picture stays.
    void ChangeImageDetail();
    // Shows the armed item's description in the narration bar; with nothing armed, nothing.
    void ReadOutReturns();

    bool animating = false;  // fading in or out
    std::shared_ptr<vel::Polygon> bg, hit_area;
    std::shared_ptr<vel::Image> LargeDetailImage;
    std::shared_ptr<vel::Image> caption;  // says what the close-up is and how it closes
    std::shared_ptr<GoBackButton> goback;

private:
    void CreateBg();
    void CreateAreaHit();
    void OnClickHandler(vel::Event& e);
    void close();

    Inventory& owner;
    Game& game;
    vel::AssetManager& assets;
};

}  // namespace vellorin
