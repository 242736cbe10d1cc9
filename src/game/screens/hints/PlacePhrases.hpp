#pragma once
// The words the hints and solutions use for places, and the rooms they mean. A player reads "the
// junk merchant ship" in a hint and must find those words on the screen: each room's plan lists the
// names the texts call it by (MediaPlan::names, beside its title), the placeholder art writes them
// under its title, and the hint tests check every hint and solution text against them.
#include <span>
#include <string_view>

namespace vellorin::hints {

struct PlacePhrase {
    std::string_view phrase;  // as the texts say it, without its article ("junk merchant ship")
    std::string_view room;    // the room's class name
};

// Every room's names, the rooms in the order they registered (a program that links no rooms has none).
std::span<const PlacePhrase> placePhrases();

}  // namespace vellorin::hints
