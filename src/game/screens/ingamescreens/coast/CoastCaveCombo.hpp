#pragma once
// The cylinder lock in the sea cave's stone door: three rings side by side, each etched with pirate
// flags, one of which faces out. A tap on a ring's upper half turns it on by one flag, on its lower
// half back by one. The third ring is missing until the pirate disc is put in its place (or came in
// with the full cylinder at the door's slot). The right three flags solve the lock, and 2 s later
// the way leads back into the cave, whose door then opens.
#include <array>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastCaveCombo : public Room {
public:
    static const MediaPlan plan;
    CoastCaveCombo(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastCaveDoor"; }
    // The sheet stays in the manager; its tags are cleared, so the next visit loads it again.
    bool keepsLoaded(const std::string& key) const override { return key == "CoastCaveCombo_Sprite"; }

    // One step of ring `ring` (0 to 2), on (`up`) or back.
    void SectionHandler(int ring, bool up);
    void ThirdHandler();
    void Solve();

    std::array<std::shared_ptr<vel::MovieClip>, 3> Sec;
    std::shared_ptr<vel::Polygon> hit_Sec0_up, hit_Sec0_down, hit_Sec1_up, hit_Sec1_down, hit_Sec2_up, hit_Sec2_down;
    bool ThirdAttached = false;
};

}  // namespace vellorin
