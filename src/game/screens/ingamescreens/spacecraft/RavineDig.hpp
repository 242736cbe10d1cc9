#pragma once
// An excavation on the ravine floor where the skeleton of one of the strangers lies half uncovered in
// its suit. The sensor device is taken at once; the skull and the hand bones must first be freed from
// the soil with the trowel, which leaves the bag at its second use, whichever find comes second.
#include <array>

#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class RavineDig : public TracedRoom {
public:
    static const MediaPlan plan;
    RavineDig(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "JungleRavine"; }

    // The skull (0) or the hand (1).
    void FindHandler(std::size_t which);
    void TricorderHandler();

    std::array<std::shared_ptr<vel::Image>, 2> skullAndHand;
    std::shared_ptr<vel::Image> device;
    std::shared_ptr<vel::Polygon> hit_skull, hit_hand, hit_tricorder, hit_suit, hit_post, hit_dirt;
};

}  // namespace vellorin
