#pragma once
// The stump's face: four concentric wooden rings turned by dragging a finger round their centre. The
// centre ring lacks its core until the wooden disc is put in. Each move of the finger past a ring's
// threshold turns it one fixed step, the way the finger goes; when a touch ends with every ring in its
// narrow window the puzzle is solved, and two seconds later the lid opens on the pirate disc. After
// that the lid opens and shuts at a tap, and the rings stay where they are.
#include <array>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JungleStumpPuzzle : public Room {
public:
    static const MediaPlan plan;
    JungleStumpPuzzle(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    // The touch angle about the rings' centre, in degrees: 0 and 360 on the ray pointing left, growing
    // clockwise on the screen (90 above the centre, 180 to its right, 270 below).
    static double touchAngle(vel::Point p);

private:
    void onLoadAssets() override;
    void TouchHandler(vel::Event& e) override { followTouch(e); }
    void onTouchBegan(const vel::Touch& t) override;
    const vel::Polygon* touchedAt(vel::Point p) const override;
    void onTouchMoved(vel::Point p) override;
    void onTouchEnded(vel::Point p) override;

    void CenterRingHandler();
    void DiscMover(vel::Point p);
    void SaveRingPositions();
    void Solve();
    void LindHandler(bool open, bool fromSave);
    void PirateDiscHandler();
    void showRings(bool shown);
    bool inLine(int ring) const;  // in its window
    void showLamps();

    std::array<std::shared_ptr<vel::Image>, 4> ring;  // ring_01 (the centre) to ring_04
    std::array<double, 4> angle{};                    // each ring's angle in radians, within -pi to pi
    std::array<std::shared_ptr<vel::Polygon>, 4> hit_ring;
    std::array<std::shared_ptr<vel::Image>, 4> lamp;  // lit while its ring is in line
    std::shared_ptr<vel::Image> pirateDisc, lid_open, lid_shut, lamps;
    std::shared_ptr<vel::Polygon> hit_openLid;
    bool Solved = false;
    bool Ring01Attached = false;
    bool LidOpen = false;
    bool WindUpPlaying = false;
    int RingFlag = -1;  // the ring the current touch took, -1 for none
    double MousePrevAngle = 180, MouseCurrentAngle = 180;
};

}  // namespace vellorin
