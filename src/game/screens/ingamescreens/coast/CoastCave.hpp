#pragma once
// Inside the sea cave: a stone door on the left with the cylinder lock in it, a fire pit in the
// middle, a small box on the right (worked in its close-up) and an old lantern. The pit takes the
// sticks and the logs, in either order, and the flint and marcasite lights it; the lit fire sets the
// tarred torch and the cannon torch burning. Once the lock is solved, the next entry opens the door
// by itself; from then on it opens and shuts at a tap and the passage behind it leads on.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class CoastCave : public Room {
public:
    static const MediaPlan plan;
    CoastCave(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "CoastCaveExterior"; }
    // Both sheets stay in the manager; their tags are cleared, so the next visit loads them again.
    bool keepsLoaded(const std::string& key) const override {
        return key == "CoastCave_SpriteSheet" || key == "Fire_SpriteSheet";
    }

    void restoreFire();
    void restoreBox();
    // The first entry after the lock is solved: marked open at once, opened 2 s later (busy meanwhile).
    void openDoorOnSolve();
    void OpenDoor();
    void DoorHandler();
    void showDoor(bool open);
    void FireHandler();
    void fillPit(const char* item, const char* fire);
    void LightFire();
    void lightTorch(const char* item, const char* burning, const char* barKey, const char* key);
    void showPile(const char* key);

    std::shared_ptr<vel::Image> door, door_cylander, burning_logs, sticks_and_logs, box_lid, box_celtic;
    std::shared_ptr<vel::MovieClip> fire_mc;
    std::shared_ptr<vel::Polygon> hit_box, hit_rock, hit_lanter, hit_fire, hit_door, hit_cave;
    bool doorSolve = false;
    bool doorOpen = false;
};

}  // namespace vellorin
