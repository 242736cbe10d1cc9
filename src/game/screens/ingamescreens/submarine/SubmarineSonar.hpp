#pragma once
// The sonar screen in the console: two discs, one of symbols and one of constellations, turn over the
// screen at different speeds; a tap on the screen stops them or sets them turning again, and that
// choice is kept. Each visit starts both discs at rest position. Beside it, a row of circles.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineSonar : public Room {
public:
    static const MediaPlan plan;
    SubmarineSonar(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    // The disc of symbols as its art carries them: each body's name at its hour, at rest (read from
    // the pointer device's windows as they stand), in the disc's own pixels.
    static std::vector<PlanMark> symbolMarks();
    static vel::Point atHour(int hour, float radius);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SubmarineConsole"; }
    void OnFrameHandler();

    std::shared_ptr<vel::Image> symbols_cir, constels_cir;
    std::shared_ptr<vel::Polygon> hit_sonar, hit_moon;
    bool Spinning = true;
};

}  // namespace vellorin
