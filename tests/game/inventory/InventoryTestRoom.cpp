/*
 * Gives play a bare room to resume into, which counts the taps that get past the inventory and
 * tells whether it sees an item armed. The fixture's accessors find it as the play manager's
 * loaded scene, so they need play() first.
 */
#include "game/inventory/InventoryFixture.hpp"
#include "screens/ingamescreens/Room.hpp"

namespace vellorin::test {

// A room with nothing but a surface that counts the taps that reach it.
class InventoryTestRoom : public Room {
public:
    static const MediaPlan plan;
    InventoryTestRoom(vel::AssetManager& a, Game& g) : Room(a, g, plan) {}
    using Room::armed;
    int taps = 0;

protected:
    void onLoadAssets() override { addChild(vel::make<vel::Quad>(800.0f, 512.0f, 0x203040)); }
    void onTap(vel::Point) override { ++taps; }
};

const MediaPlan InventoryTestRoom::plan = [] {
    MediaPlan p;
    p.name = "InventoryTestRoom";
    return p;
}();

namespace {
// The reference cast throws std::bad_cast if the loaded scene is another room.
InventoryTestRoom& testRoom(GamePlayHandler& manager) { return dynamic_cast<InventoryTestRoom&>(*manager.loaded()); }
}  // namespace

bool InventoryFixture::roomArmed(const std::string& item) { return testRoom(manager()).armed(item); }
int InventoryFixture::roomTaps() { return testRoom(manager()).taps; }

}  // namespace vellorin::test

namespace vellorin {
using test::InventoryTestRoom;
VELLORIN_SCENE(InventoryTestRoom);
}  // namespace vellorin
