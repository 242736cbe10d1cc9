#pragma once
// The geared pointer device in the trireme's hold, close up: six pointer arms on one pivot over a
// turning disc and cross, four gears, a hole for the moon ball and a dial at the right. It takes the
// black-and-white ball and the Mars and Sun pointers; an arm follows a finger dragged about the pivot,
// one degree per move, and the dial turns all six at their own rates. With the three parts in place,
// a touch that ends with every arm in its window solves the device, and two seconds later its lid
// opens on the turtle coin. The deck and the hold draw the lid (and the hold the coin) from the record.
//
// Unlike most rooms the device acts as a touch begins, moves and ends.
#include <array>

#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/farcoast/TriremeShared.hpp"

namespace vellorin {

class TriremeDevice : public Room {
public:
    static const MediaPlan plan;
    TriremeDevice(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    // The six arm angles in tenths of a degree, arm 1 first (for tests and tools).
    const std::array<int, trireme::kArms>& armAngles() const { return angles; }

private:
    void onLoadAssets() override;
    void TouchHandler(vel::Event& e) override;
    std::string parentRoom() const override { return "TriremeInterior"; }
    const MediaPlan* preloaded() const override;

    void began(const vel::Touch& t);
    const vel::Polygon* touchedAt(vel::Point p) const override;
    void moved(const vel::Touch& t);
    void ended();
    void ArmHandler(vel::Point p);
    void DialHandler(vel::Point p);
    // One step of the gears, the disc, the cross and the moon; `sign` +1 is clockwise.
    void turnWorks(int sign, double gearDegrees, double crossDegrees);
    void setAngle(int arm, int tenths);
    void BallHandler();
    void MarsHandler();
    void SunHandler();
    void Solve();
    void LidHandler();
    void CoinHandler();
    void showWorks(bool shown);
    void showNumbers();
    void CreateFaceHit(bool lidOpen);
    void CreateMoonHit();
    void CreateDialHit();
    void CreateCoinHit();
    void CreateArmHits();
    void saveAngles();

    std::shared_ptr<vel::Image> coin, gear_one, gear_two, gear_three, gear_four, disc, cross, lid, cap, lid_open;
    std::shared_ptr<vel::MovieClip> moon_mc;
    std::array<std::shared_ptr<vel::Container>, trireme::kArms> armSprites;
    std::array<std::shared_ptr<vel::Image>, trireme::kArms> arms;
    std::array<std::shared_ptr<vel::Image>, trireme::kArms> numbers;  // the arms' number plates, upright
    std::shared_ptr<vel::Polygon> hit_face, hit_moon, hit_dial, hit_coin;
    std::array<std::shared_ptr<vel::Polygon>, trireme::kArms> hit_arms;

    std::array<int, trireme::kArms> angles{};
    double gearDegrees = 0, discDegrees = 0, crossDegrees = 0;
    int HandFlag = -1;  // the arm held (0 to 5), -1 for none
    bool DialActive = false, WindUpPlaying = false;
    double MousePrevAngle = 180, MouseCurrentAngle = 180;
    bool BallAttached = false, MarsAttached = false, SunAttached = false, Solved = false, LidOpen = false;
};

}  // namespace vellorin
