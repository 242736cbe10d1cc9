#pragma once
// The tables of the two chains, a stretch of milestones per file.
#include <initializer_list>
#include <string>
#include <vector>

#include "screens/hints/HintChain.hpp"

namespace vellorin {
enum class Colour;  // a chamber's light (chambers/ChambersShared.hpp)
}

namespace vellorin::hints {

void addHints01to16(Chain& c);
void addHints17to31(Chain& c);
void addHints32to46(Chain& c);
void addHints47to61(Chain& c);
void addHints62to76(Chain& c);
void addHints77to90(Chain& c);
void addSolutions(Chain& c);

// The prism's beam reaches the crystal of `c`: the mirror stands at a position the prism room lights it at.
Test lit(Colour c);

// One of the four slots of the junk's dial holds the beast's disc ("tiger", "dragon", ...).
Test discPlaced(const std::string& beast);

// Room lists the tables name again and again.
namespace rooms {
inline const std::vector<std::string> kChambers = {"Chamber",  "ChamberBlue",     "ChamberBlueNautilus", "ChamberGreen",
                                                   "ChamberGreenTree", "ChamberRed", "ChamberRedSkulls", "ChamberRedTriangle"};
inline const std::vector<std::string> kLab = {"Lab", "LabEquipment", "LabMicroscope", "LabComputer", "LabMachine", "LabDesk",
                                              "LabDeskDetail", "LabPrinter"};
inline const std::vector<std::string> kVikingDeck = {"JungleVikingDeck", "JungleVikingTrunk", "JungleVikingSheild"};
inline const std::vector<std::string> kVikingOutside = {"JungleViking", "JungleVikingHead"};
// The rooms of `all` but those named, in their order, and `plus` after them.
std::vector<std::string> but(const std::vector<std::string>& all, std::initializer_list<const char*> leaveOut,
                             std::initializer_list<const char*> plus = {});
inline std::vector<std::string> labBut(std::initializer_list<const char*> leaveOut) { return but(kLab, leaveOut); }
}  // namespace rooms

}  // namespace vellorin::hints
