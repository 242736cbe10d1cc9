#pragma once
// The right side passage of the temple tunnel: two niches for the dragon balls with five and seven
// circles, the twin of the left passage, and walls with a cycle of look lines.
#include "screens/ingamescreens/mountain/TempleSideTunnel.hpp"

namespace vellorin {

class TempleTunnelRight : public TempleSideTunnel {
public:
    static const MediaPlan plan;
    TempleTunnelRight(vel::AssetManager& assets, Game& game);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    std::shared_ptr<vel::Polygon> hit_stone;
    LookLines PhraseCounter{"The walls look like something alive.",
                            "Could nature alone have carved a cave like this?",
                            "The rounded beads seem to be pushing slowly out of the rock."};
};

}  // namespace vellorin
