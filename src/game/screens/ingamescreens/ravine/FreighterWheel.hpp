#pragma once
// The freighter's helm, close up: the big wheel on the left and the throttle on the right, which lacks
// its lever until the brass lever is fitted. A tap on either half of the wheel turns it once that
// way; a tap on the throttle moves the lever one position along its cycle 0, 1, 2, 3, 0. At each
// position the wheel must be turned so many times to the position's own side (the helm sequence);
// the lever's return to 0 judges the attempt. The right one stores the solution and leads back to
// the bridge 2 s later, which then opens the safe; a wrong one starts the counts afresh in silence.
// Both clips are stepped one frame per displayed frame, from the preloaded sheets.
#include <array>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FreighterWheel : public Room {
public:
    static const MediaPlan plan;
    FreighterWheel(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "FreighterUpper"; }
    const MediaPlan* preloaded() const override;

    void restorePuzzle();
    void turnWheel(bool toTheRight);
    void onWheelFrame();
    void countTurn(bool toTheLeft);
    void AttachPuller();
    void stepPuller();
    void AnimatePuller();
    void Solve();
    std::vector<std::pair<std::string, vel::Value>> wheelInfo() const;  // the four counts and flags
    void SaveWheelInfo();
    void SavePullerInfo();
    void resetAttempt();
    void stopFrameStep();
    void showStops();

    std::shared_ptr<vel::MovieClip> wheel, puller;
    std::shared_ptr<vel::Image> stops;
    // Per stop, the covers of its row: the lever rests here; turned right here; both.
    std::array<std::array<std::shared_ptr<vel::Image>, 3>, 4> stopCover;
    std::shared_ptr<vel::Polygon> hit_puller, hit_wheelLeft, hit_wheelRight;
    bool WheelReverseDirection = false;
    bool PullerReverseDirection = false;
    bool Solved = false;
    int PullerPos = 0;
    std::array<int, 4> counts{};                      // the turns to each position's own side
    std::array<bool, 4> valid{true, true, true, true};  // no turn to the other side at that position
    vel::TaskId frameStep = 0;
    vel::TaskId delayedcall = 0;
};

}  // namespace vellorin
