#pragma once
// The great sea cave at the far end of the dark corridor, where a wrecked pirate galleon lies and a
// stream runs out to the sea: the ditch on the left shore, the rock niche on the right and the galleon
// itself lead off it. From the shore it shows what was done in the ditch, on the galleon's debris pile
// and at the niche's barrels, and whether the cabin door on the upper deck stands open. The tense theme
// plays on the first visit made in silence; the way back into the corridor is a black cut.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirate : public Room {
public:
    static const MediaPlan plan;
    CavePirate(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    std::shared_ptr<vel::Polygon> hit_PirateDeck, hit_Ditch, hit_Enclave, hit_mast, hit_stream;
};

}  // namespace vellorin
