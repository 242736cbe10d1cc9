#pragma once
// Play inside the submarine: its power stages seeded as the power main, the wire puzzle and the
// console leave them.
#include "../RoomFixture.hpp"

namespace vellorin::testing {

enum class Power { Dark, Lights, Wires, Screens };
using Record = std::vector<std::pair<const char*, vel::Value>>;

class SubmarinePlay : public RoomPlay {
protected:
    // The stage and, with it, the console's record (which may add keys of its own).
    void seedPower(Power p, Record console = {}) {
        if (p >= Power::Lights) seedRecord("SubmarinePowerMain", {{"Solved", "Yes"}});
        if (p >= Power::Wires) seedRecord("SubmarineWirePuzzle", {{"Solved", "Yes"}});
        if (p >= Power::Screens) console.emplace_back("ScreensOn", "yes");
        seedRecord("SubmarineConsole", console);
    }
    // Enters `from`, taps its hotspot `way` (its back button when empty) and stops at the frame the
    // next room has laid its background `bg`, so that what that room asks for a moment later can be
    // timed.
    void walkIn(const std::string& from, const std::string& way, const std::string& bg) {
        enter(from);
        if (way.empty()) tapBack();
        else tapOn(way);
        for (int i = 0; i < 120 && !pictureOf(bg); ++i) game->frame();
        ASSERT_TRUE(pictureOf(bg)) << bg;
    }
};

}  // namespace vellorin::testing
