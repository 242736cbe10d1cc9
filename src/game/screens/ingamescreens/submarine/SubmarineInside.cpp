/*
 * Turns saved records into the submarine's power state and supplies the wiring and sonar facts its
 * rooms share. The tables are function-local statics, built on first call, so callers need no
 * set-up order.
 */
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

SubmarinePower SubmarinePower::read(const Save& save) {
    SubmarinePower p;
    p.lightsOn = save.recordIs("SubmarinePowerMain", "Solved", "Yes");
    p.wiresSolved = save.recordIs("SubmarineWirePuzzle", "Solved", "Yes");
    // A saved ScreensOn counts only with the wiring solved; the other three flags are read
    // independently.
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

ClueTable<std::array<WireContact, 4>>& wireContactsTable() {
    static ClueTable<std::array<WireContact, 4>> c{{{
        {34, 64, 49, 29, "red"},
        {256, 286, 271, 251, "yellow"},
        {413, 444, 428, 408, "green"},
        {588, 618, 603, 583, "blue"},
    }}};
    return c;
}

// Both bounds are exclusive: 49 lies on contact 0, while 64 or 100 gives -1.
int contactAt(double x) {
    const auto& c = wireContacts();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (x > c[i].above && x < c[i].below) return static_cast<int>(i);
    return -1;
}

std::vector<SonarMark> sonarMarks() {
    std::vector<SonarMark> out;
    for (int arm = 0; arm < static_cast<int>(pointerWindows().size()); ++arm) {
        const int hour = pointerArmHour(arm);
        // Each hour is 30 degrees, counted from six: hour 9 gives 90, hour 3 gives -90 and hour 12
        // gives 180.
        int degrees = (hour - 6) * 30;
        if (degrees > 180) degrees -= 360;
        out.push_back({pointerArmBodies()[static_cast<std::size_t>(arm)], hour, degrees});
    }
    return out;
}

}  // namespace vellorin
