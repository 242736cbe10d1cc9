#pragma once
// What the trireme's rooms share: the pointer device's arms and the windows they must stand in, and
// the two pages of the old book on the deck that, with the submarine's sonar, tell how to set them.
//
// An arm's angle is held in tenths of a degree, a whole number: every step the device makes (1, 0.8,
// 0.6, 0.4, 0.2 and 0.1 degrees) is a whole number of tenths, so no run of steps drifts off a window's
// bound. At 0 an arm hangs straight down from the pivot; positive angles turn it clockwise on screen
// (90 degrees points it left, 180 up, -90 right). Angles are kept within -180..180 degrees.
#include <array>
#include <string>

namespace vellorin::trireme {

inline constexpr int kArms = 6;
inline constexpr int kTenths = 10;  // tenths of a degree per degree

// The arms' angles with no saved state, arm 1 first: 0, 60, 300, 120, 240 and 180 degrees, normalised.
const std::array<int, kArms>& startingAngles();

// Into -1800..1800 tenths: the remainder after a whole turn, then a turn added below -1800 or taken
// off above 1800 (so 1800 stays 1800 and one step on from it gives -1790).
int normalised(int tenths);
double radians(int tenths);
// The nearest tenth of a degree, normalised (angles saved by the device come back exactly).
int tenthsOf(double radians);

// Whether arm `arm` (0 to 5) at `tenths` stands in its window (both bounds included); the windows
// are the pointer windows of the shared clues.
bool inWindow(int arm, int tenths);
bool allInWindows(const std::array<int, kArms>& tenths);

// The wanderer each arm points to, shortest arm first, and the hour of a twelve-hour dial (twelve at
// the top) at which it stands when the device is set: the whole hour that lies in the arm's window.
const std::array<std::string, kArms>& armPlanets();
int windowHour(int arm);

// The old book on the trireme's deck, page 0 and page 1.
const std::array<std::string, 2>& deckBookPages();

}  // namespace vellorin::trireme
