#pragma once
// The small box in the sea cave, its lid locked under an impression of knotwork. The Celtic medallion
// fits the impression and unlocks it; from then on each tap opens or shuts the lid. Inside lies a red
// stone, which can be taken once.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastCaveBox : public Room {
public:
    static const MediaPlan plan;
    CoastCaveBox(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastCave"; }
    // The sheet stays in the manager; its tags are cleared, so the next visit loads it again.
    bool keepsLoaded(const std::string& key) const override { return key == "CoastCaveBox_Sprite"; }

    void AttachCeltic();
    void LidHandler();
    void showLid(bool open);
    void StoneHandler();

    std::shared_ptr<vel::Image> stone, lid, celtic;
    std::shared_ptr<vel::Polygon> hit_lid, hit_stone;
    bool LidOpen = false;
};

}  // namespace vellorin
