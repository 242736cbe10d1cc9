#pragma once
// The laboratory hut on the hillside: the desk with its wall cabinet on the left, the equipment bench
// with the machine, the microscope and the crystal printer on the right. It holds nothing of its own;
// it mirrors what was done at the desk, its close-up, the bench and the printer, hands the ambience
// over from the hillside's birds to the crickets and plays its theme on a first quiet visit.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class Lab : public TracedRoom {
public:
    static const MediaPlan plan;
    Lab(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    std::shared_ptr<vel::Polygon> hit_desk, hit_equipment, hit_carpet, hit_books, hit_stool, hit_barrel, hit_box;
};

}  // namespace vellorin
