#pragma once
// Close-up of a weather buoy washed up among the ferns. A red stone lies beside it, free to take; its
// solar panels come off only with a wrench, and the wires they bare only with wire cutters. Both
// tools are used up. A path at the top leads on to the jungle's edge.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastBuoy : public Room {
public:
    static const MediaPlan plan;
    CoastBuoy(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastJungle"; }

    void StoneHandler();
    void SolarPanelHandler();
    void WiresHandler();

    std::shared_ptr<vel::Image> wires, solarPanels, stone;
    std::shared_ptr<vel::Polygon> hit_jungle, hit_fern, hit_plants, hit_plantsTwo, hit_bouyTwo, hit_stone,
        hit_solarPanels, hit_wires;
    // The panels are off: the wires' outline is live instead of the panels'.
    bool SolarPanelsOff = false;
};

}  // namespace vellorin
