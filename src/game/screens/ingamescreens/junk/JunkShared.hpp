#pragma once
// The junk's coin dial, as tables: the beast coins it takes, the colours its centre steps through, how
// a drag between two sections turns it and how its rotor selects a section. The answer itself (each
// section's colour and coin) is shared with the clues in other areas (Clues.hpp).
#include <array>
#include <string>
#include <string_view>

namespace vellorin {

// Sections are numbered 0 to 3; where each lies on the dial stands in Clues.hpp.
constexpr int kDialSections = 4;
std::string dialSection(int s);  // "00" to "03"
const char* dialSectionPlace(int s);  // where it lies on the dial: "right", "bottom", "left", "top"
int dialSectionOf(std::string_view name);  // 0 to 3, or -1

struct DialCoin {
    const char* word;     // "tiger", "dragon", "phoenix", "turtle"
    const char* item;     // its item name
    const char* barKey;   // its bar picture
    const char* picture;  // its picture on the dial
};
// In the order the dial compares them with the armed item.
const std::array<DialCoin, 4>& dialCoins();
const DialCoin* dialCoin(std::string_view word);  // nullptr for "empty" or anything else
constexpr const char* kNoCoin = "empty";

// "clear", then the four colours, in the order the centre steps through them (and back to "clear").
const std::array<const char*, 5>& dialColours();
std::string nextDialColour(std::string_view colour);
bool isDialColour(std::string_view word);

// The turn, in degrees, of a drag that began on section `from` and ended on `to` (0 when they are
// the same: a tap). Neighbours turn the dial the way of the drag; the opposite section a quarter.
int dialTurn(int from, int to);

// The rotor: each tap selects the next section, 00, 03, 02, 01 and round again. Its rotation and the
// section each of its four marks shows follow the selected one; the bottom mark is the selected one.
enum class RotorMark { Bottom, Left, Top, Right };
int nextRotorSection(int selected);
int rotorRotation(int selected);  // degrees
int rotorShows(int selected, RotorMark mark);

}  // namespace vellorin
