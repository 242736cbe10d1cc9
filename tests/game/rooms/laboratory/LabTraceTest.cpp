// Every room of the laboratory writes the point of each touch it takes and "FADE OUT" as it leaves.
#include "../TracedRoomPlay.hpp"

namespace vellorin {
namespace {

using testing::TracedRoomPlay;

TEST_P(TracedRoomPlay, WritesItsTouchesAndItsLeaving) { expectTraced(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Laboratory, TracedRoomPlay,
                         ::testing::Values("Lab", "LabDesk", "LabDeskDetail", "LabComputer", "LabEquipment", "LabMachine",
                                           "LabMicroscope", "LabPrinter"));

}  // namespace
}  // namespace vellorin
