#pragma once
// Close-up of the captain's desk: a human skull and a set of sculpting tools to take, a letter to read
// and a few curiosities that answer with a line. The letter opens over the room and stays open, across
// visits too, until the back button closes it.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/Letter.hpp"

namespace vellorin {

class PirateCaptainsTable : public Room {
public:
    static const MediaPlan plan;
    PirateCaptainsTable(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) { letterPart().setPage("letter"); }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "PirateCaptains"; }

    void SkullHandler(vel::Point p);
    void ToolsHandler();

    std::shared_ptr<vel::Image> skull, sculptTools;
    std::shared_ptr<vel::Polygon> hit_skull, hit_sculptTools, hit_letter_desk, hit_head, hit_wine, hit_hourGlass,
        hit_lantern, hit_bird, hit_ink, hit_painting;
};

}  // namespace vellorin
