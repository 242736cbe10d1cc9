#pragma once
// The red wing: a small rock chamber covered in geometric forms, lit red or dark by the prism. Its
// right wall shows, small, the skull wall as its close-up left it; its left wall the painted triangle.
// Both lead to their close-ups; the rest gives look lines.
#include <array>

#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class ChamberRed : public ChamberRoom {
public:
    static const MediaPlan plan;
    ChamberRed(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "Chamber"; }

    bool ItIsRed = false;
    LookCounter PhraseCounter{3};
    std::shared_ptr<vel::Image> skulls_triangle, skulls_slime;
    std::array<std::shared_ptr<vel::Image>, 3> skulls_pos;
    std::shared_ptr<vel::Polygon> hit_skulls, hit_triangle, hit_room;
};

}  // namespace vellorin
