#pragma once
// The sealed stone door behind the waterfall, close up: four concentric stone discs around a socket
// low in the middle. The bronze seal goes into the socket; each disc turns a fifth at a tap on its
// left half (anticlockwise) or its right half (clockwise), several at once. With the seal in place and
// every disc at its place the door is solved, and the room returns to the cave, which opens it.
#include <array>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CliffCavePuzzle : public Room {
public:
    static const MediaPlan plan;
    CliffCavePuzzle(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void CenterHandler();
    // Disc `disc` (0 outermost to 3 innermost), a fifth anticlockwise (`left`) or clockwise.
    void DiscHandler(int disc, bool left);
    void Solve();
    // Back to the cave, by a cross-fade.
    void leave();

    std::shared_ptr<vel::Image> seal, cover;
    std::array<std::shared_ptr<vel::Image>, 4> discs;
    std::array<std::shared_ptr<vel::Polygon>, 4> hit_disc_left, hit_disc_right;
    std::shared_ptr<vel::Polygon> hit_center;
    std::array<int, 4> disc_pos{};
    std::array<bool, 4> Disc_Animating{};
    bool SealAttached = false, Solved = false;
};

}  // namespace vellorin
