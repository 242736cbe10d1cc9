#include "screens/hints/PlacePhrases.hpp"

#include <array>

namespace vellorin::hints {

namespace {

// A room's phrases, joined, become its title on the placeholder art in place of the plan's title
// (which stays where a phrase carries its words, "the dig site on the mountain"). A room whose
// title carries another name the texts use as well gets no entry here, and nor does a place the
// texts name that is no one room ("the island").
constexpr PlacePhrase kPhrases[] = {
    // the coast
    {"forest near the lifeboat", "CoastJungle"},
    {"coast cave", "CoastCave"},  // "the sea cave" stays on the way in and on the cave's mouth
    {"wrecked yacht", "HeroBoat"},
    // the far coast
    {"ruined rowing boat", "FarCoastDingy"},
    {"overlook above the waterfall", "FarCoastCliff"},
    // the sea caves
    {"cave's dark corridor", "CaveCorridor"},
    {"cave's corridor", "CaveCorridor"},
    {"corridor of the cave", "CaveCorridor"},
    {"cave of the pirate ship", "CavePirate"},
    {"pirate cave", "CavePirate"},
    {"pirate ship's deck", "CavePirateDeck"},
    // the jungle
    {"deep jungle", "JungleDeep"},
    {"junk merchant ship", "JungleJunk"},
    {"old merchant ship", "JungleJunk"},
    {"longboat's television", "JungleVikingTV"},
    {"Viking longboat", "JungleViking"},
    {"junk's deck", "JunkDeck"},
    // the junk
    {"junk's lower level", "JunkInterior"},
    // the ravine
    {"drone crashed behind the freighter", "RavineDrone"},
    {"outside deck", "RavineFreighterDeck"},
    {"freighter's bridge", "FreighterUpper"},
    {"freighter's lower level", "FreighterLower"},
    {"freighter's lower deck", "FreighterLower"},
    {"laboratory's roof", "RavineRoof"},
    {"hut's roof", "RavineRoof"},
    {"roof of the house", "RavineRoof"},
    {"field laboratory", "Lab"},
    // the mountain
    {"mountain excavation", "MountainDig"},
    {"excavation site", "MountainDig"},
    {"dig site on the mountain", "MountainDig"},
    {"mountain cave", "MountainTemple"},
    {"geometric cave", "TempleTunnel"},
    {"great chamber", "Chamber"},
    {"geometric chamber", "Chamber"},
    // the submarine
    {"submarine's interior", "SubmarineInterior"},
    {"submarine's bridge", "SubmarineInterior"},
    {"torpedo bay", "SubmarineTorpedos"},
    // the spacecraft
    {"dig below the mountain", "RavineDig"},
    {"ravine dig", "RavineDig"},
    {"spacecraft", "RavineSpaceShip"},
    {"spaceship", "SpaceShipInterior"},
};

}  // namespace

std::span<const PlacePhrase> placePhrases() { return kPhrases; }

}  // namespace vellorin::hints
