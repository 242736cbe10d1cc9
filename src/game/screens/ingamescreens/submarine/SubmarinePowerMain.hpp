#pragma once
// The submarine's main power panel on its lower level: six levers in two rows of three, each with
// three positions. The middle lever of the bottom row is missing until the lever handle is fitted. A
// lever is chosen as a touch begins on it and moves one position up or down by where the touch ends;
// the winning setting brings the power back.
#include <array>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarinePowerMain : public Room {
public:
    static const MediaPlan plan;
    SubmarinePowerMain(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    static constexpr int kLevers = 6, kMissing = 4;
    static constexpr double kLeaveAfter = 2;

    // The lit panel's words: each lever's name with the symbol of the position the winning setting
    // puts it in (read from the setting's table as it stands).
    static std::vector<PlanMark> litMarks();

private:
    void onLoadAssets() override;
    std::string parentRoom() const override { return "SubmarineLowerLevel"; }
    // Acts as a touch begins (the back button, choosing a lever, fitting the handle) and as it ends
    // (moving the chosen lever); moves are ignored.
    void TouchHandler(vel::Event& e) override;

    void began(const vel::Touch& t);
    void LeverHandler();
    void HandHandler(float endY);
    void Solve();
    void showLever(int lever);

    std::array<std::shared_ptr<vel::Image>, kLevers> levers;
    std::array<std::shared_ptr<vel::Polygon>, kLevers> hit_pos;
    std::array<int, kLevers> pos{1, 1, 1, 1, 1, 1};
    int HandFlag = -1;  // the lever chosen as the touch began
    float MousePrevAngle = 0;
    bool LeverAttached = false, Solved = false;
};

}  // namespace vellorin
