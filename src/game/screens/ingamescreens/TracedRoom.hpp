#pragma once
// A room that leaves a trace on the log: the stage point of each touch it takes (a touch that ends
// while the room is not busy) and "FADE OUT" as it leaves. The laboratory's and the crashed craft's
// rooms are of this kind; a room that takes its touches otherwise says so in tracesTouches().
#include <string>

#include "engine/core/Log.hpp"
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class TracedRoom : public Room {
public:
    using Room::Room;

    // The line a touch at `p` writes.
    static void logTouch(vel::Point p) { vel::logLine("touch " + std::to_string(p.x) + ", " + std::to_string(p.y)); }

protected:
    // Whether the room writes the point of each touch it takes now.
    virtual bool tracesTouches() const { return true; }

    void TouchHandler(vel::Event& e) override {
        traceTouch(e);
        Room::TouchHandler(e);
    }
    // Writes the point of the event's first touch on the room when it ends and the room takes it.
    void traceTouch(vel::Event& e) {
        const auto touches = e.touchesOn(this);
        if (touches.empty() || busy() || !tracesTouches()) return;
        if (const vel::Touch& t = touches.front(); t.phase == vel::TouchPhase::Ended) logTouch(t.global);
    }

    // Leaving writes its line first (a way to a room the build lacks leaves nothing and writes none).
    void onLeaving() override { vel::logLine("FADE OUT"); }
};

}  // namespace vellorin
