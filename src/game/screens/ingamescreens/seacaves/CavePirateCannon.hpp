#pragma once
// Close-up of the cannon on the galleon's upper deck. The breech opens and closes; black powder is
// packed into the open chamber, the breech is closed and the burning hand torch lights the fuse. The
// shot is a dud that fills the deck with smoke; the burnt residue left in the chamber can be taken.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CavePirateCannon : public Room {
public:
    static const MediaPlan plan;
    CavePirateCannon(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    // The firing sequence: the spark runs along the fuse, the smoke string and the barrel smoke come
    // up, the haze rises and falls; the room is busy until the haze is gone.
    static constexpr double kSpark = 2, kStringIn = 1, kBarrelIn = 1, kStringOut = 3, kMistIn = 2, kMistHold = 2,
                            kMistOut = 2.5, kBarrelOut = 3.5, kSuccessAfter = 1;

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CavePirateTopDeck"; }

    void LidHandler();
    void ChamberHandler();
    void WickHandler();
    void showCharge();
    void CreateLidHit(bool open);

    void SparkAnima();
    void StringSmokeAnima(double alpha, double seconds);
    void BarrelSmokeAnima();
    void StringSmokeAnima_Two(double alpha, double seconds);
    void MistAnima(double alpha, double seconds);
    void MistAnimaTwo();
    void fade(vel::Image& smoke, double alpha, double seconds, std::function<void()> done = {});

    std::shared_ptr<vel::Image> lid, packed_spent, packed_powder, wick, spark, smoke_barrel, mist, smoke_string;
    std::shared_ptr<vel::Polygon> hit_lid, hit_wick, hit_sky, hit_chamber;
    bool LidOpen = false, PowderAdded = false, PowderSpent = false;
};

}  // namespace vellorin
