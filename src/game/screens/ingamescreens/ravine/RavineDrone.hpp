#pragma once
// A crashed drone behind the freighter, close up. A lid in its nose opens and shuts at a tap over a
// compartment holding a small satellite dish; an old slender key lies at the right. While the lid is
// open only the dish is answered besides the lid and the key; shut, the engine, wing and body give
// their lines (the body four in turn).
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineDrone : public Room {
public:
    static const MediaPlan plan;
    RavineDrone(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineCanyonRear"; }

    void LidHanlder();
    void showLid(bool open);
    void SatHandler();

    std::shared_ptr<vel::Image> satellite, lid, lid_open, key;
    std::shared_ptr<vel::Polygon> hit_lid, hit_satellite, hit_key, hit_engine, hit_wing, hit_body;
    bool LidOpen = false;
    LookLines bodyLines{"A crashed drone.", "A craft like this is also called an unmanned aerial vehicle.",
                        "The body is chipped and cracked.", "The fuselage is decaying. In the end it will turn to dust."};
};

}  // namespace vellorin
