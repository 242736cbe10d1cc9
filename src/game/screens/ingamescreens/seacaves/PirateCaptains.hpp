#pragma once
// The pirate captain's cabin aboard the galleon: a couch, a desk and a painted triptych lead to their
// close-ups, and the cabin shows what was changed in each. A poker lies on the floor; statues, a bust,
// the chandelier and the windows answer with a line. The cabin has a theme of its own for the first
// visit made in silence, and turns the sea and the ship's creaks down.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class PirateCaptains : public Room {
public:
    static const MediaPlan plan;
    PirateCaptains(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void mirrorCouch();
    void PokerHandler();
    // Shows (alpha 1) or hides (alpha 0) the prop named after its texture key.
    void show(const char* key, bool shown);

    std::shared_ptr<vel::Image> poker;
    std::shared_ptr<vel::Polygon> hit_couch, hit_table, hit_paintings, hit_poker, hit_greek, hit_egypt, hit_genish,
        hit_fudog, hit_stool, hit_fish, hit_loot, hit_chandillier, hit_window, hit_bust;
};

}  // namespace vellorin
