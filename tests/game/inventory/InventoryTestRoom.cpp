/*
 * Gives the test room an empty media plan and passes it to VELLORIN_SCENE under its unqualified
 * name.
 */
#include "game/inventory/InventoryFixture.hpp"

namespace vellorin::test {

const MediaPlan InventoryTestRoom::plan = [] {
    MediaPlan p;
    p.name = "InventoryTestRoom";
    return p;
}();

}  // namespace vellorin::test

namespace vellorin {
using test::InventoryTestRoom;
VELLORIN_SCENE(InventoryTestRoom);
}  // namespace vellorin
