// Every room of the laboratory writes the point of each touch it takes and "FADE OUT" as it leaves.
#include "../TracedRoomPlay.hpp"

namespace vellorin {
namespace {

using testing::TracedRoomPlay;

TEST_P(TracedRoomPlay, WritesItsTouchesAndItsLeaving) { expectTraced(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Laboratory, TracedRoomPlay,
                         ::testing::Values("Lab", "LabDesk", "LabDeskDetail", "LabComputer", "LabEquipment", "LabMachine",
                                           "LabMicroscope", "LabPrinter"));

// The open book on the desk takes its touches without writing them.
class DeskBookTrace : public TracedRoomPlay {};

TEST_F(DeskBookTrace, TheOpenBookWritesNoPoints) {
    seedRecord("LabDeskDetail", {{"Book", "open"}});
    enter("LabDeskDetail");
    ASSERT_TRUE(shows("mandelbrot_page_00"));
    vel::LogCapture log;
    game->tap({400, 256});
    EXPECT_EQ(log.count("touch "), 0u);
    EXPECT_TRUE(shows("mandelbrot_page_01")) << "the tap turned the page";
}

}  // namespace
}  // namespace vellorin
