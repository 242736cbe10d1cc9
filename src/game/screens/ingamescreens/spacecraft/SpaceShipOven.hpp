#pragma once
// The machine at the back of the craft: a glass tube round a chamber with a platform, closed by a lid;
// two discs, A and B, on the left panel and disc C on the right. Unlocked at the console screen, the
// machine lights up and its discs spin. With the iridium bar on the platform, the lid closed and A and
// B switched on, disc C runs the processing (12 s, busy) that leaves plasma on the platform. A tap runs
// two chains of hotspots, the lid and chamber first, then the discs (or the dead panels).
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class SpaceShipOven : public TracedRoom {
public:
    static const MediaPlan plan;
    SpaceShipOven(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SpaceShipInterior"; }

    void LidHandler();
    void ChamberHandler();
    void PlasmaHandler();
    void TubeHandler();
    void DiscHandler(bool a);
    void DoAnimation();
    void AnimateGlow();
    void AnimateRed();
    void TeleportFadeIn();
    void TeleportFadeOut();
    void showReadyFace(bool ready);
    void showBar();
    void setLidHits();
    void RotateDiscs();

    std::shared_ptr<vel::Image> lid, bar, plasma, discA, discB, discC, laser, glow, red, teleport;
    std::shared_ptr<vel::Polygon> hit_lid, hit_chamber, hit_tube, hit_discA, hit_discB, hit_discC, hit_left, hit_right;
    bool LightsOn = false;
    bool LidOpen = false;
    bool BarAttached = false;
    bool BarProcessed = false;
    bool DiscAOn = false;
    bool DiscBOn = false;
};

}  // namespace vellorin
