#pragma once
// The craft's console screen. First a puzzle of six coupled discs: translucent dials over turning text
// rings, three deep discs behind; a dial turns one degree a move as the finger circles its centre, and
// most dials drag others with them. A touch that ends with all six in their windows solves it (4 s,
// busy) and the screen becomes a two-page control screen: the oven with its power switch, and the
// craft with three marks. With the three marks set, the switch unlocks the oven and the way leads
// back into the craft.
#include <array>

#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class SpaceShipPuzzle : public TracedRoom {
public:
    static const MediaPlan plan;
    SpaceShipPuzzle(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}

    // The circles on the screen that the dials' open circles must cover, one a dial, where each stands
    // with its dial turned to the middle of its window (read from the dials' table as it stands).
    static std::vector<PlanMark> windowMarks();

    // The disc's angle in whole degrees (for tests and tools).
    int discAngle(std::size_t disc) const { return angles_[disc]; }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "SpaceShipConsole"; }
    // Unsolved, the discs follow drags; the control screen takes taps.
    void TouchHandler(vel::Event& e) override;
    void onTouchBegan(const vel::Touch& t) override;
    void onTouchMoved(vel::Point p) override;
    void onTouchEnded(vel::Point p) override;

    void AddPuzzleSprite();
    void DiscHandler(vel::Point p);
    void turn(std::size_t disc, int degrees);
    void Solve();
    void RunSolve();
    void RemovePuzzle();
    void MakePageOne();
    void MakePageTwo();
    void makePageHits();
    void showPage(const std::string& page, bool fade);
    void changePage();
    void PageTwoClickHandler(int mark);
    void PageOneClickHandler();
    void spin(const std::string& what);
    void saveAngles();
    float touchAngle(std::size_t disc, vel::Point p) const;

    std::shared_ptr<vel::Container> puzzleSprite, pageOneSprite, pageTwoSprite;
    std::array<std::shared_ptr<vel::Image>, 3> deep;
    std::array<std::shared_ptr<vel::Image>, 6> textdisc, disc;
    std::shared_ptr<vel::Image> pageSwitch, pageOneMark;
    std::array<std::shared_ptr<vel::Image>, 3> marks;
    std::array<std::shared_ptr<vel::Polygon>, 6> hit_disc;
    std::shared_ptr<vel::Polygon> hit_ChangePage, hit_pageOne_switch, hit_oven, hit_pageTwo_one, hit_pageTwo_two,
        hit_pageTwo_three, hit_ship;
    std::array<int, 6> angles_{};
    std::array<bool, 3> markOn{};
    vel::TaskId spin_ = 0;
    int HandFlag = -1;
    float MousePrevAngle = 0, MouseCurrentAngle = 0;
    bool Solved = false;
    bool Unlocked = false;
    std::string CurrentPage = "One";
};

}  // namespace vellorin
