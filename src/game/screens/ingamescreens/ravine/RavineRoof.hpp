#pragma once
// The roof of the hillside house that holds the laboratory, reached up the ladder. Tar poured over
// the roof holds the solar panels, which it also joins to the wires there; the satellite dish goes
// onto the steel tube at any time. The three results give the laboratory its power and its signal.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RavineRoof : public Room {
public:
    static const MediaPlan plan;
    RavineRoof(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void RoofHandler();
    void SatDishHandler();
    void WireHandler();

    std::shared_ptr<vel::Image> roof_area, sat_dish;
    std::shared_ptr<vel::Polygon> hit_roof_area, hit_sat_dish, hit_wires, hit_ground, hit_tree;
    bool TarAttached = false;
    bool SolarPanelsAttached = false;
    bool SatDishAttached = false;
};

}  // namespace vellorin
