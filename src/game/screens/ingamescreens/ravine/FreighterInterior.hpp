#pragma once
// The freighter's cabin: the crew's lockers, the navigator's table, the ladder up to the bridge, and a
// stairway down choked with boulders. It keeps no record: the lockers and the table show as their
// close-ups left them. The ship's groans sound three times and fall silent.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FreighterInterior : public Room {
public:
    static const MediaPlan plan;
    FreighterInterior(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineFreighterDeck"; }

    std::shared_ptr<vel::Polygon> hit_FreighterLocker, hit_FreighterTable, hit_FreighterUpper, hit_lowerlevel, hit_Chair;
};

}  // namespace vellorin
