#pragma once
// Close-up of the couch in the captain's cabin: three seats, two loose pillows and a pick-axe lying
// across them. Until the pick-axe is taken nothing moves. Then the pillows shift between the seats and
// the seats open and shut, under one rule: a seat moves only while no pillow lies on it. The RY pillow
// belongs on the left seat, the GB pillow on the right; either may go onto the centre seat. Under the
// right seat lies the second ancient coin.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"

namespace vellorin {

class PirateCaptainsCouch : public Room {
public:
    static const MediaPlan plan;
    PirateCaptainsCouch(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    enum class Seat { Left, Center, Right };

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "PirateCaptains"; }

    void AxeHandler();
    void CouchHandler(Seat seat);
    // A pillow moves home or onto the centre seat (RY when `ry`, else GB).
    void CushionHandler(bool ry, bool toCenter);
    void CoinHandler();
    void toggleSeat(Seat seat);
    void CreateSeatHit(Seat seat);
    void showCouch();

    std::shared_ptr<vel::Image> pick(const std::string& key);

    std::vector<std::shared_ptr<vel::Image>> pictures_;
    std::shared_ptr<vel::Polygon> hit_pickAxe, hit_left, hit_right, hit_center, hit_cushion_left, hit_cushion_right,
        hit_coin, hit_cushion_ry_center, hit_cushion_gb_center, hit_back;
    CouchView couch;
};

}  // namespace vellorin
