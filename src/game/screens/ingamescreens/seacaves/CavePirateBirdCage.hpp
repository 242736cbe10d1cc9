#pragma once
// Close-up of the brass bird cage that the ship's wheel lowers. A small lock holds its gate; the thin
// compass needle picks it. Inside lies the first ancient coin.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateBirdCage : public Room {
public:
    static const MediaPlan plan;
    CavePirateBirdCage(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CavePirateTopDeck"; }

    void LockHandler();
    void LidHandler();
    void CoinHandler();
    void showGate(bool open);
    void CreateLidHit(bool open);

    std::shared_ptr<vel::Image> lid, coin;
    std::shared_ptr<vel::Polygon> hit_cage, hit_lock, hit_coin, hit_lid;
    bool Unlocked = false, LidOpen = false;
};

}  // namespace vellorin
