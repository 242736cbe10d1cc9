#pragma once
// Close-up of the statue's eyes: two carved eyes with round empty holes. A red stone fits either eye,
// in either order; with both set the puzzle is solved and the room returns to the statue, which then
// opens its mouth. Every later tap on an eye, after its line, plays the success again and returns.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastMoaiEyes : public Room {
public:
    static const MediaPlan plan;
    CoastMoaiEyes(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastMoai"; }

    // A tap on one eye, "left" or "right"; the eye's record key is the side followed by "_eye".
    void EyeHandler(const std::string& side);
    void Solve();
    vel::Image& stonePicture(const std::string& side) const { return side == "left" ? *left_eye : *right_eye; }

    // Named after the record keys they show.
    std::shared_ptr<vel::Image> left_eye, right_eye;
    std::shared_ptr<vel::Polygon> hit_leftEye, hit_rightEye;
};

}  // namespace vellorin
