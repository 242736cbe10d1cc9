#include "screens/hints/PlacePhrases.hpp"

#include <array>

namespace vellorin::hints {

namespace {

// A room's phrases, joined, become its title on the placeholder art in place of the plan's title
// (which stays where a phrase carries its words, "the dig site on the mountain"). A room the texts
// call by several names lists them all, the one its title says first; a place the texts name that
// is no one room ("the island") gets no entry.
constexpr PlacePhrase kPhrases[] = {
    // the coast
    {"forest near the lifeboat", "CoastJungle"},
    {"coast cave", "CoastCave"},  // "the sea cave" stays on the way in and on the cave's mouth
    {"wrecked yacht", "HeroBoat"},
    // the far coast
    {"ruined rowing boat", "FarCoastDingy"},
    {"overlook above the waterfall", "FarCoastCliff"},
    {"ledge overlooking the waterfall", "FarCoastCliff"},
    // the trireme
    {"trireme's deck", "TriremeDeck"},
    {"old Greek trireme", "TriremeDeck"},
    {"old trireme", "TriremeDeck"},
    {"old ship", "TriremeDeck"},
    // the sea caves
    {"cave's dark corridor", "CaveCorridor"},
    {"cave's corridor", "CaveCorridor"},
    {"corridor of the cave", "CaveCorridor"},
    {"cave of the pirate ship", "CavePirate"},
    {"pirate cave", "CavePirate"},
    {"pirate ship's deck", "CavePirateDeck"},
    {"galleon's deck", "CavePirateDeck"},
    {"galleon's upper deck", "CavePirateTopDeck"},
    {"upper level of the pirate ship", "CavePirateTopDeck"},
    {"galleon's upper level", "CavePirateTopDeck"},
    {"top deck", "CavePirateTopDeck"},
    {"pirate captain's cabin", "PirateCaptains"},
    {"pirate captain's quarters", "PirateCaptains"},
    // the jungle
    {"deep jungle", "JungleDeep"},
    {"junk merchant ship", "JungleJunk"},
    {"old merchant ship", "JungleJunk"},
    {"longboat's television", "JungleVikingTV"},
    {"Viking longboat", "JungleViking"},
    {"Viking ship", "JungleViking"},
    {"junk's deck", "JunkDeck"},
    // the junk
    {"junk's lower level", "JunkInterior"},
    {"junk's upper deck", "JunkTopDeck"},
    {"junk's top deck", "JunkTopDeck"},
    // the ravine
    {"drone crashed behind the freighter", "RavineDrone"},
    {"outside deck", "RavineFreighterDeck"},
    {"freighter's bridge", "FreighterUpper"},
    {"freighter's upper level", "FreighterUpper"},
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
    {"geometrically patterned cave on the mountainside", "TempleTunnel"},
    {"great chamber", "Chamber"},
    {"geometric chamber", "Chamber"},
    // the chambers: "the topmost chamber" is said too, and the longer name carries it
    {"blue chamber", "ChamberBlue"},
    {"blue-lit wing", "ChamberBlue"},
    {"topmost chamber of the cavern", "ChamberBlue"},
    {"green chamber", "ChamberGreen"},
    {"green-lit wing", "ChamberGreen"},
    {"green wing", "ChamberGreen"},
    {"red chamber", "ChamberRed"},
    {"red-lit wing", "ChamberRed"},
    {"red-lit sub-chamber", "ChamberRed"},
    {"skulls' sub-chamber", "ChamberRed"},
    {"skull chamber", "ChamberRed"},
    // the submarine
    {"submarine's interior", "SubmarineInterior"},
    {"submarine's bridge", "SubmarineInterior"},
    {"submarine's torpedo bay", "SubmarineTorpedos"},  // carries "the torpedo bay" too
    // the spacecraft
    {"dig below the mountain", "RavineDig"},
    {"ravine dig", "RavineDig"},
    {"spacecraft", "RavineSpaceShip"},
    {"spaceship", "SpaceShipInterior"},
};

}  // namespace

std::span<const PlacePhrase> placePhrases() { return kPhrases; }

}  // namespace vellorin::hints
