#pragma once
// The computer screen on the submarine captain's desk: the captain's log, six entries listed down its
// left side, and the page of the entry last chosen.
#include <array>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineCaptainsComputer : public Room {
public:
    static const MediaPlan plan;
    SubmarineCaptainsComputer(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    static constexpr int kEntries = 6;

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SubmarineCaptainsTable"; }

    // Shows the page of entry `number` ("1" to "6") and saves it.
    void LogHandler(const std::string& number);

    std::shared_ptr<vel::Image> page;
    std::array<std::shared_ptr<vel::Polygon>, kEntries> hit_log;
};

}  // namespace vellorin
