#pragma once
// The triangle on the left wall of the red chamber. Dark, a plain triangle juts out of a wall of
// geometric growths; in red light three circles of different sizes show on it: the clue to the skull
// niches. Entering in red light marks the clue as seen.
#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class ChamberRedTriangle : public ChamberRoom {
public:
    static const MediaPlan plan;
    ChamberRedTriangle(vel::AssetManager& assets, Game& game) : ChamberRoom(assets, game, plan) {}
    // What the lit wall draws on the triangle, niche by niche as the answer sets them: each skull's
    // circle, as large as its brain, in the corner of the triangle where its niche lies on the skull
    // wall, with its words beside it.
    static std::vector<PlanMark> litMarks();
    // The corner of the triangle where the circle for a niche at `place` ("lower left", "top",
    // "lower right") stands.
    static vel::Point cornerOf(const std::string& place);

private:
    void build() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "ChamberRed"; }

    bool ItIsRed = false;
    LookCounter PhraseCounter{2};
    std::shared_ptr<vel::Polygon> hit_triangle, hit_room;
};

}  // namespace vellorin
