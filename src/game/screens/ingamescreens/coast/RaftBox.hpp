#pragma once
// Close-up of the box in the raft. A tap on the box opens its lid, another shuts it; inside lies the
// white plastic handle that the raft's latch needs. The raft reads this room's record to draw the box.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class RaftBox : public Room {
public:
    static const MediaPlan plan;
    RaftBox(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Raft"; }

    void LidHandler();
    void HandleHandler();
    void CreateBoxHit(bool open);

    std::shared_ptr<vel::Image> lid, handle;
    std::shared_ptr<vel::Polygon> hit_lid, hit_handle;
    bool lidOpen = false;
};

}  // namespace vellorin
