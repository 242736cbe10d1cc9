#pragma once
// The cylindrical slot in the sea cave's stone door. It takes the cylinder lock: the empty one, which
// holds two rings, or the full one, which holds all three and so also puts the third ring into the
// lock's record. Once the cylinder is in, a tap on it opens the lock's close-up.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastCaveDoor : public Room {
public:
    static const MediaPlan plan;
    CoastCaveDoor(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    void Exit(bool blackOut = false) override;

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastCave"; }
    // The slot's sheet stays for the rest of the run, its tags set: later visits take it as it is.
    bool keepsLoaded(const std::string& key) const override { return key == "CoastCaveDoor_Sprite"; }

    void ComboHandler();
    void attach(const char* item, const char* picture);

    std::shared_ptr<vel::Image> comboLock;
    std::shared_ptr<vel::Polygon> hit_comboLock;
    bool comboAttached = false;
};

}  // namespace vellorin
