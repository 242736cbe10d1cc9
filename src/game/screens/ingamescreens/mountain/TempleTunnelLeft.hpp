#pragma once
// The left side passage of the temple tunnel: three spherical niches in the rock for the dragon balls
// with one, two and three circles. A ball set into its own niche is used up, saved for good and glows
// red there; its record key lights the matching control stone of the number-triangle wall.
#include "screens/ingamescreens/mountain/TempleSideTunnel.hpp"

namespace vellorin {

class TempleTunnelLeft : public TempleSideTunnel {
public:
    static const MediaPlan plan;
    TempleTunnelLeft(vel::AssetManager& assets, Game& game);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    std::shared_ptr<vel::Polygon> hit_stone, hit_growth;
};

}  // namespace vellorin
