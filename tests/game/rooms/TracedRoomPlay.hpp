#pragma once
// The trace the laboratory's and the crashed craft's rooms leave on the log: the stage point of each
// touch they take, and "FADE OUT" as they leave.
#include <string>

#include "RoomFixture.hpp"

namespace vellorin::testing {

class TracedRoomPlay : public RoomPlay, public ::testing::WithParamInterface<const char*> {
protected:
    static std::string touchLine(vel::Point p) { return "touch " + std::to_string(p.x) + ", " + std::to_string(p.y); }
    // A point where a touch reaches the room and lies in none of its live hotspots.
    vel::Point emptyPoint() {
        const auto live = liveOutlines();
        for (float y = 4; y < 512; y += 12)
            for (float x = 4; x < 800; x += 12) {
                const vel::Point p{x, y};
                if (game->reachesRoom(p) &&
                    std::none_of(live.begin(), live.end(), [&](const auto& h) { return h.shape->containsGlobal(p); }))
                    return p;
            }
        ADD_FAILURE() << "no empty point in " << sceneName();
        return {};
    }

    // A tap on a place of the room that holds nothing writes its point and nothing else; the back
    // arrow writes its point, then "FADE OUT" as the room leaves (`writesPoints` false: a room that
    // takes its touches without writing them, as its close-ups say).
    void expectTraced(const std::string& room, bool writesPoints = true) {
        enter(room);
        ASSERT_EQ(sceneName(), room);
        const vel::Point spot = emptyPoint();
        {
            vel::LogCapture log;
            game->tap(spot);
            EXPECT_EQ(log.count(touchLine(spot)), writesPoints ? 1u : 0u) << room;
            EXPECT_FALSE(log.contains("FADE OUT")) << room;
        }
        const auto back = game->backButtonPoint();
        ASSERT_TRUE(back) << "no back arrow in " << room;
        testkit::RoomRequests asked;  // it captures the log too: its lines are the leaving's
        const vel::LogCapture& log = asked.log();
        game->tap(*back);
        EXPECT_EQ(log.count(touchLine(*back)), writesPoints ? 1u : 0u) << room;
        if (asked.last().empty()) {
            EXPECT_NE(sceneName(), room);
            EXPECT_EQ(log.count("FADE OUT"), 1u) << room;
        } else {
            // The way back leads to another area's room, not in this program: asked for, and as
            // nothing leaves, nothing is written.
            EXPECT_EQ(log.count("FADE OUT"), 0u) << room << " asked for " << asked.last();
        }
    }
};

}  // namespace vellorin::testing
