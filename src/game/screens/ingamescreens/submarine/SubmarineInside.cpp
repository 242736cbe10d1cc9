#include "screens/ingamescreens/submarine/SubmarineInside.hpp"

#include <cmath>

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

SubmarinePower SubmarinePower::read(const Save& save) {
    SubmarinePower p;
    p.lightsOn = save.recordIs("SubmarinePowerMain", "Solved", "Yes");
    p.wiresSolved = save.recordIs("SubmarineWirePuzzle", "Solved", "Yes");
    p.screensOn = p.wiresSolved && save.recordIs("SubmarineConsole", "ScreensOn", "yes");
    p.panelOpen = save.recordIs("SubmarineConsole", "Panel", "open");
    return p;
}

const std::array<WireEnd, 4>& wireEnds() {
    static const std::array<WireEnd, 4> w{{{"red", 200}, {"yellow", 20}, {"green", 500}, {"blue", 300}}};
    return w;
}

int wireIndex(std::string_view colour) {
    const auto& w = wireEnds();
    for (std::size_t i = 0; i < w.size(); ++i)
        if (colour == w[i].colour) return static_cast<int>(i);
    return -1;
}

const std::array<WireContact, 4>& wireContacts() {
    static const std::array<WireContact, 4> c{{
        {34, 64, 49, 29, "red"},
        {256, 286, 271, 251, "yellow"},
        {413, 444, 428, 408, "green"},
        {588, 618, 603, 583, "blue"},
    }};
    return c;
}

int contactAt(double x) {
    const auto& c = wireContacts();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (x > c[i].above && x < c[i].below) return static_cast<int>(i);
    return -1;
}

std::vector<SonarMark> sonarMarks() {
    std::vector<SonarMark> out;
    const auto& windows = pointerWindows();
    for (std::size_t arm = 0; arm < windows.size(); ++arm) {
        const ArmWindow& w = windows[arm];
        const int span = ((w.to - w.from) % 360 + 360) % 360;  // a window across the half turn wraps
        const double middle = w.from + span / 2.0;
        int degrees = static_cast<int>(std::lround(middle / 15.0)) * 15;
        if (degrees > 180) degrees -= 360;
        // Straight down is 6 o'clock, and the hours grow the way the arms turn: 15 degrees a half hour.
        const int halves = ((12 + degrees / 15) % 24 + 24) % 24;  // half hours past 12
        const int hour = halves / 2 == 0 ? 12 : halves / 2;
        const std::string clock = halves % 2 ? "half past " + std::to_string(hour) : std::to_string(hour) + " o'clock";
        out.push_back({pointerArmBodies()[arm], degrees, clock});
    }
    return out;
}

std::string sonarChart() {
    std::string s;
    for (const auto& m : sonarMarks()) s += (s.empty() ? "" : "\n") + m.body + ": " + m.clock;
    return s;
}

}  // namespace vellorin
