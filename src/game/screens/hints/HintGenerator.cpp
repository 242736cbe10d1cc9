/*
 * Hands the saved game's data to the hint or the solution chain and passes on only the answer's
 * text.
 */
#include "screens/hints/HintGenerator.hpp"

#include "Game.hpp"
#include "screens/hints/HintChain.hpp"

namespace vellorin {

std::string HintGenerator::GetHint() const {
    return hints::hintFor(vel::Value(game_.SavedGame.SavedGameObj.data())).text;
}

std::string HintSolutionGenerator::GetSolution() const {
    return hints::solutionFor(vel::Value(game_.SavedGame.SavedGameObj.data())).text;
}

}  // namespace vellorin
