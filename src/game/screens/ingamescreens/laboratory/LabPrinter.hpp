#pragma once
// The crystal printer on the bench, up close: a glass bowl for the printing material on the left, a
// copy surface on the right, a nozzle and a grid above. The goo from the mortar goes into the bowl and
// the petrified wood onto the copy surface; once the bench has printed, the green crystal stands in
// the bowl and is taken from there.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class LabPrinter : public TracedRoom {
public:
    static const MediaPlan plan;
    LabPrinter(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "LabEquipment"; }

    void RightHandler();
    void LeftHandler();

    std::shared_ptr<vel::Image> goo, crystal, stone;
    std::shared_ptr<vel::Polygon> hit_right, hit_left, hit_nozzle, hit_grid, hit_body;
    bool GooAttached = false;
    bool StoneAttached = false;
    bool CrystalAvailable = false;
    bool CrystalPickedUp = false;
};

}  // namespace vellorin
