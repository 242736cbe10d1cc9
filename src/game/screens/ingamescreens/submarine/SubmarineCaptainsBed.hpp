#pragma once
// The captain's bunk, close up: the pillow, a lid over a ventilation fan, a model jet among personal
// effects, an inscription, photos, the captain's hat and a reading lamp. Lifting the pillow shows a
// phoenix coin; taking off the lid shows wire cutters. Both lift and go back any number of times;
// each item is taken once. The cabin draws the bunk as this room leaves it.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineCaptainsBed : public Room {
public:
    static const MediaPlan plan;
    SubmarineCaptainsBed(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SubmarineCaptains"; }

    void LidHandler();
    void PillowHandler();
    void CoinHandler();
    void WireCuttersHandler(vel::Point p);
    void CreateLidHit(bool off);
    void CreatePillowHit(bool lifted);

    std::shared_ptr<vel::Image> coin, wire_cutters, pillow, lid;
    std::shared_ptr<vel::Polygon> hit_lid, hit_pillow, hit_mig, hit_akuza, hit_bed, hit_coin, hit_wirecutters, hit_fan,
        hit_lamp, hit_photos, hit_hat;
    bool PillowOff = false, LidOpen = false;
};

}  // namespace vellorin
