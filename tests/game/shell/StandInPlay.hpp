#pragma once
// Play in a room whose effects all have silent stand-ins: every play an action causes shows among the
// sounds whatever the media folder holds; taps followed through their cross-fades, and what a room
// shows and which of its planned outlines are live.
#include <optional>
#include <string>

#include "PlayFixture.hpp"

namespace vellorin {
class Room;
}  // namespace vellorin

namespace vellorin::testing {

class StandInPlay : public PlayFixture {
protected:
    // Resumes in `room` once the black has lifted and the effects are in, then stands in for them.
    void enter(const std::string& room) {
        play(room);
        standInEffects();
        ASSERT_EQ(sceneName(), room);
    }
    // Through a cross-fade to its end.
    void tapAndSettle(vel::Point p) {
        game->tap(p);
        game->wait(1.6);
    }

    bool sounding(const std::string& id) {
        for (const auto& s : game->sounds())
            if (s["id"] == id) return true;
        return false;
    }
    Room& room() { return *game->room(); }

    vel::DisplayObject* inRoom(const std::string& name);
    bool shown(const std::string& name) {
        auto* o = inRoom(name);
        return o && o->visible && o->alpha > 0;
    }
    // The state of the plan whose outline the live hotspot `name` has; none when it is not live.
    std::optional<std::string> live(const std::string& name) { return form(name); }
};

}  // namespace vellorin::testing
