#pragma once
// The two generators the hint panel asks: the hint for the first unfinished milestone, worded for the
// room the player stands in, and its full walkthrough. Both read the game store afresh at every call
// and keep nothing.
#include <string>

namespace vellorin {

class Game;

class HintGenerator {
public:
    explicit HintGenerator(Game& game) : game_(game) {}
    std::string GetHint() const;

private:
    Game& game_;
};

class HintSolutionGenerator {
public:
    explicit HintSolutionGenerator(Game& game) : game_(game) {}
    std::string GetSolution() const;

private:
    Game& game_;
};

}  // namespace vellorin
