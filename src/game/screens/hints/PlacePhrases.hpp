#pragma once
// The words the hints and solutions use for places, and the rooms they mean. A player reads "the
// junk merchant ship" in a hint and must find those words on the screen: the placeholder art adds
// each phrase to the title of its room where the title does not say it already, and the hint tests
// check every hint and solution text against this table.
#include <span>
#include <string_view>

namespace vellorin::hints {

struct PlacePhrase {
    std::string_view phrase;  // as the texts say it, without its article ("junk merchant ship")
    std::string_view room;    // the room's class name
};

std::span<const PlacePhrase> placePhrases();

}  // namespace vellorin::hints
