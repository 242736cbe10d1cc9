#pragma once
// Play at the crashed craft: the records of its power seeded in one line, and the two turning
// puzzles worked by the finger, one move a frame.
#include <cmath>
#include <numbers>

#include "../RoomFixture.hpp"

namespace vellorin::testing {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class CraftPlay : public RoomPlay {
protected:
    void seedPowered(bool unlocked = false) {
        seedRecord("SpaceShipConsole", {{"Tricorder", "Attached"}, {"FirstTime", "Yes"}});
        if (unlocked) seedRecord("SpaceShipPuzzle", {{"Solved", "Yes"}, {"Unlocked", "Yes"}, {"FirstTime", "Yes"}});
    }
    // A drag on a wheel's rim of `moves` moves of the finger: upwards for positive, downwards for
    // negative; the touch ends where the finger stops.
    void dragWheel(const std::string& hotspot, int moves) {
        vel::Point p = at(hotspot);
        game->touchBegin(p);
        game->frame();
        for (int i = 0; i < std::abs(moves); ++i) {
            p.y += moves > 0 ? -0.5f : 0.5f;
            game->touchMove(p);
            game->frame();
        }
        game->touchEnd(p);
        game->frame();
    }
    // A drag round a disc's centre: a touch begins to its right and circles it by half a degree a
    // move, clockwise for positive, `moves` moves.
    void circleDisc(vel::Point centre, int moves, float radius = 40) {
        auto point = [&](double deg) {
            const double a = deg * std::numbers::pi / 180;
            return vel::Point{centre.x + radius * static_cast<float>(std::cos(a)),
                              centre.y + radius * static_cast<float>(std::sin(a))};
        };
        game->touchBegin(point(0));
        game->frame();
        for (int i = 1; i <= std::abs(moves); ++i) {
            game->touchMove(point((moves > 0 ? 0.5 : -0.5) * i));
            game->frame();
        }
        game->touchEnd(point((moves > 0 ? 0.5 : -0.5) * std::abs(moves)));
        game->frame();
    }
};

}  // namespace vellorin::testing
