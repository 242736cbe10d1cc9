#pragma once
// The crew's three lockers in the freighter's cabin. Each door opens and shuts at a tap; the first
// locker holds the medallion, the second the book of great queens, whose five pages turn either way
// at a tap on a page; the third holds nothing. A spot beside the lockers opens an old newspaper. An
// open book (at its page) or newspaper comes back on the next entry.
#include <array>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class FreighterLocker : public Room {
public:
    static const MediaPlan plan;
    FreighterLocker(vel::AssetManager& assets, Game& game);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "FreighterInterior"; }

    void DoorTurn(int door);
    void layDoorHit(int door, bool open);
    void CelticHandler();

    std::array<std::shared_ptr<vel::Image>, 3> doorPictures;
    std::shared_ptr<vel::Image> celtic;
    std::array<std::shared_ptr<vel::Polygon>, 3> hit_doors;  // hit_doorOne, hit_doorTwo, hit_doorThree
    std::shared_ptr<vel::Polygon> hit_celticTriangle, hit_book, hit_piggy;
    std::array<bool, 3> doorOpen{};
};

}  // namespace vellorin
