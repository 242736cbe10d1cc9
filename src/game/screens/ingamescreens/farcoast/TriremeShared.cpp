/*
 * Does the pointer device's arithmetic in whole tenths of a degree and writes the book pages that
 * tell how to set it. Angles in radians enter through tenthsOf, which rounds and normalises them,
 * and the window tests then compare integers with bounds scaled up from degrees. Windows, planets
 * and hours come from the shared clues, so the device's check and the book's text follow one
 * source.
 */
#include "screens/ingamescreens/farcoast/TriremeShared.hpp"

#include <cctype>
#include <cmath>
#include <numbers>

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin::trireme {

namespace {
constexpr int kTurn = 360 * kTenths, kHalf = 180 * kTenths;
}  // namespace

const std::array<int, kArms>& startingAngles() {
    static const std::array<int, kArms> a = [] {
        std::array<int, kArms> out{};
        const int degrees[kArms] = {0, 60, 300, 120, 240, 180};
        // 300 degrees becomes 3000 tenths and is stored as -600; 240 degrees is stored as -1200.
        for (int i = 0; i < kArms; ++i) out[i] = normalised(degrees[i] * kTenths);
        return out;
    }();
    return a;
}

int normalised(int tenths) {
    int t = tenths % kTurn;
    if (t < -kHalf) t += kTurn;
    else if (t > kHalf) t -= kTurn;
    return t;
}

double radians(int tenths) { return static_cast<double>(tenths) * std::numbers::pi / kHalf; }

int tenthsOf(double r) { return normalised(static_cast<int>(std::lround(r * kHalf / std::numbers::pi))); }

// Expects a normalised angle: 1850 would miss a window from -180 to -170 degrees, though its
// equal, -1750, stands in it. With bounds 170 and -170, 1750 and -1750 both pass and 0 fails.
bool inWindow(int arm, int tenths) {
    const ArmWindow& w = pointerWindows()[static_cast<std::size_t>(arm)];
    const int from = w.from * kTenths, to = w.to * kTenths;
    // A window across the half turn runs from `from` up to 180 and on from -180 up to `to`.
    if (from > to) return tenths >= from || tenths <= to;
    return tenths >= from && tenths <= to;
}

bool allInWindows(const std::array<int, kArms>& tenths) {
    for (int i = 0; i < kArms; ++i)
        if (!inWindow(i, tenths[static_cast<std::size_t>(i)])) return false;
    return true;
}

const std::array<std::string, kArms>& armPlanets() { return pointerArmBodies(); }

int windowHour(int arm) { return pointerArmHour(arm); }

// Written again whenever the windows have changed since (only a test changes them).
const std::array<std::string, 2>& deckBookPages() {
    static unsigned writtenAt = 0;
    static std::array<std::string, 2> pages;
    // The empty test makes the first call write the pages even if the table's generation is still
    // 0. A later rewrite changes the same static array, so a reference kept by a caller sees the
    // new text.
    if (pages[0].empty() || writtenAt != pointerWindowsTable().generation()) {
        writtenAt = pointerWindowsTable().generation();
        pages = [] {
        const auto& planet = armPlanets();
        std::string first =
            "OF THE SKY-ENGINE OF THE HELMSMAN\n\n"
            "Six pointers turn on one pin, one for each wanderer of the heavens. The shortest is " + planet[0] +
            "; then come ";
        // Joins the four middle planets as "a, b, c and d": with six arms, i = 3 is followed by "
        // and " and i = 4 by nothing.
        for (int i = 1; i < kArms - 1; ++i)
            first += planet[static_cast<std::size_t>(i)] + (i == kArms - 3 ? " and " : i == kArms - 2 ? "" : ", ");
        first += "; the longest is " + planet[kArms - 1];
        first += ".\n\nThe Moon rides in the hole beside the pin, a stone ball half dark and half bright.";
        std::string second =
            "THE HOUR OF THE WANDERERS\n\n"
            "Read the face as a dial of twelve hours, the twelve at the top. On the night we left the harbour "
            "the wanderers stood thus:\n";
        for (int i = 0; i < kArms; ++i) {
            // A copy, so that the capital letter goes into the book only and not into the shared
            // name.
            std::string planet = armPlanets()[static_cast<std::size_t>(i)];
            planet[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(planet[0])));
            second += "\n" + planet + " at the " + std::to_string(windowHour(i)) +
                      (windowHour(i) == 1 ? "st" : windowHour(i) == 2 ? "nd" : windowHour(i) == 3 ? "rd" : "th") +
                      " hour";
        }
        return std::array<std::string, 2>{first, second};
        }();
    }
    return pages;
}

}  // namespace vellorin::trireme
