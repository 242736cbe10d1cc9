/*
 * Moves the ladder between a room's picture and the bag, keeping the room's record in step.
 */
#include "screens/ingamescreens/CarriedLadder.hpp"

#include "engine/display/Image.hpp"
#include "screens/ingamescreens/Room.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

void CarriedLadder::take(Room& room, vel::Image& standing, const char* takenWord) {
    room.sfx().PlaySFX_Thump();
    room.pickUp(&standing, "Ladder", "item_Ladder", "inven_ladder_sm", takenWord);
}

// Nothing here checks that the ladder is in the bag or already standing, so the caller decides
// when this may run.
void CarriedLadder::setUp(Room& room, vel::Image& standing) {
    room.sfx().PlaySFX_Thump();
    room.inventory()->removeItemFromInventory("item_Ladder", "item_Ladder");
    standing.visible = true;
    room.save("Ladder", "Attached");
}

}  // namespace vellorin
