#include "screens/hints/PlacePhrases.hpp"

#include <array>

namespace vellorin::hints {

namespace {

constexpr PlacePhrase kPhrases[] = {
    {"junk merchant ship", "JungleJunk"},
    {"mountain excavation", "MountainDig"},
    {"geometrically patterned cave on the mountainside", "TemplePascal"},
    {"forest near the lifeboat", "CoastJungle"},
    {"drone crashed behind the freighter", "RavineDrone"},
    {"longboat's television", "JungleVikingTV"},
};

}  // namespace

std::span<const PlacePhrase> placePhrases() { return kPhrases; }

}  // namespace vellorin::hints
