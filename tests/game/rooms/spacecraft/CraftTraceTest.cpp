// Every room of the crashed craft and its ravine writes the point of each touch it takes and
// "FADE OUT" as it leaves; the door puzzle writes no point before its panel is woken, and the disc
// rooms write theirs as a touch begins.
#include "../TracedRoomPlay.hpp"

namespace vellorin {
namespace {

using testing::TracedRoomPlay;

TEST_P(TracedRoomPlay, WritesItsTouchesAndItsLeaving) { expectTraced(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Craft, TracedRoomPlay,
                         ::testing::Values("RavineSpaceShip", "RavineRockFace", "RavineDig", "RavineSpaceShipDoor",
                                           "SpaceShipInterior", "SpaceShipConsole", "SpaceShipPuzzle", "SpaceShipOven"));

class DoorPanelTrace : public TracedRoomPlay {};

TEST_F(DoorPanelTrace, WritesNoPointBeforeThePanelIsWokenAndEachPointAfter) {
    expectTraced("SpaceShipDoorPuzzle", false);
    seedRecord("SpaceShipDoorPuzzle", {{"HandAttached", "Yes"}});
    expectTraced("SpaceShipDoorPuzzle");
}

}  // namespace
}  // namespace vellorin
