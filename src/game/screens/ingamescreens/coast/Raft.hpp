#pragma once
// Inside the closed raft, the first room of play: a sealed watertight door with a plastic latch, a
// letter lying on the floor and a box (its close-up holds the white handle). The handle fitted on the
// latch lets the door open onto the beach. The letter opens over the room; the back button shows only
// while it is open, and only closes it.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/Letter.hpp"

namespace vellorin {

class Raft : public Room {
public:
    static const MediaPlan plan;
    Raft(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) { letterPart().setPage("printOut"); }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;

    void LatchHandler();
    void OpenDoor();
    void ShutDoor();
    // Builds hit_latch in state 1 (no handle), 2 (handle up, door shut) or 3 (door open).
    void CreateLatchHit(int state);

    std::shared_ptr<vel::Image> doorOpen, handle_up, Handle, box_lid;
    std::shared_ptr<vel::Polygon> hit_box, hit_latch, hit_door, hit_letter;
    bool handleAttached = false;
    bool doorIsOpen = false;
};

}  // namespace vellorin
