#pragma once
// The rock wall beside the crashed craft, with one strange symbol carved into it. The strangers'
// sensor, aimed at the symbol, spreads radio waves over the rock and reveals a message of five glowing
// symbols, for good (4.2 s, busy); the sensor stays in the bag for the console.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class RavineRockFace : public TracedRoom {
public:
    static const MediaPlan plan;
    RavineRockFace(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

    // The revealed message as its art carries it: the craft door's symbols, left to right, one a row.
    static std::vector<PlanMark> messageRows();

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "RavineSpaceShip"; }

    void MessageHandler();
    void Reveal();

    std::shared_ptr<vel::Image> message;
    std::shared_ptr<vel::MovieClip> waves;
    std::shared_ptr<vel::Polygon> hit_message, hit_rock;
    bool MessageOpen = false;
};

}  // namespace vellorin
