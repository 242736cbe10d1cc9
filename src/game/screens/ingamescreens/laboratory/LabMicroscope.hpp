#pragma once
// The view through the bench's electronic microscope, with its control screen in the top left corner.
// With the slime slide on the microscope and the machine on, the screen's analysis (9 s, busy) reveals
// the slime's molecular structure, a spiral of coloured groups, and stores it for the print check; a
// run without them fails after 3 s and may be started again. Entered and left by black cuts.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class LabMicroscope : public TracedRoom {
public:
    static const MediaPlan plan;
    LabMicroscope(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void StartRun();
    void TestRun();
    void Succeed();
    void Fail();

    std::shared_ptr<vel::Image> goo, dna, screen;
    std::shared_ptr<vel::Polygon> hit_screen, hit_goo;
    bool GooAttached = false;
    bool Solved = false;
};

}  // namespace vellorin
