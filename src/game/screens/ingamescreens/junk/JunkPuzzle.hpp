#pragma once
// The coin dial in the hold's dragon cabinet. Four sections, each with a coin slot and a colour: a
// beast coin goes into a section's slot at a tap while it is armed and comes back at a tap with no
// coin armed; a drag from one section to another turns the dial a quarter, the coins riding with it
// while the colours stay; the rotor at the top left selects a section and the centre disc steps the
// selected section through the colours. The right coin in the right colour on every section opens
// the cabinet, and the room returns to the hold.
#include <array>
#include <optional>
#include <string>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JunkPuzzle : public Room {
public:
    static const MediaPlan plan;
    JunkPuzzle(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void TouchHandler(vel::Event& e) override;
    std::string parentRoom() const override { return "JunkInterior"; }

    int sectionAt(vel::Point p) const;
    void MouseUpHandler(int end);
    void CheckCoin(int section);
    void RoaterHandler();
    void CenterHandler();
    void turnDial(int degrees);
    void AnimationComplete();
    void Solve();
    void saveCoins();
    // Pictures that show the state.
    void drawMark(int section);
    void drawRotor();
    vel::Image& coinIn(int section) const;

    std::shared_ptr<vel::Image> dial, roater, roater_center, roater_right, roater_top, roater_left, roater_bottom,
        centerDisc;
    std::shared_ptr<vel::Container> roater_sprite, coin_sprite;
    std::array<std::shared_ptr<vel::Image>, 4> pos_color, coins;
    std::array<std::shared_ptr<vel::Polygon>, 4> hit_section;
    std::shared_ptr<vel::Polygon> hit_roater, hit_center;

    std::array<std::string, 4> Pos, Coin_Pos;
    std::string ActiveColor = "clear";
    int RoaterPos = 0;
    int CoinTracker = 0;
    std::optional<int> MouseDownFlag, MouseUpFlag;
    int downTouch_ = 0;  // the touch that began on the start section
};

}  // namespace vellorin
