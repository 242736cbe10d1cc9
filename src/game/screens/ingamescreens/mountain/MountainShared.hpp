#pragma once
// What the mountain's rooms share: the number-triangle wall's facts (its squares and their answers,
// the twelve number words, the stone rule and the balls that light the stones) and the doctor's diary
// that gives the wall's clue. The laboratory's page on the triangle and the hints read the same
// tables. The side tunnels' room frame is TempleSideTunnel.hpp.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Geometry.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

namespace temple {

// The twelve number words: the distinct values of rows 0 to 7 of the triangle, two digits each.
const std::array<std::string, 12>& numberWords();
bool isNumberWord(const std::string& word);

// The wall's 34 squares, keyed "01" to "34" row by row from the apex: rows 0 to 6 whole, and the six
// inner places of row 7. Each holds its binomial coefficient at the win.
struct TriangleSquare {
    std::string key;
    int row = 0, place = 0;  // place k of row r, from the left (row 7: 1 to 6)
    vel::Point pos;          // the number picture's top left; the hotspot runs 67 by 57 from it
    std::string answer;      // the number word it must hold
};
ClueTable<std::array<TriangleSquare, 34>>& triangleSquaresTable();
inline const std::array<TriangleSquare, 34>& triangleSquares() { return triangleSquaresTable()(); }

// The five control stones and the balls that light them: the stone's number, the side tunnel and
// its record key.
struct ControlStone {
    int number = 0;
    std::string word;    // "01", "02", ...
    std::string tunnel;  // "TempleTunnelLeft" or "TempleTunnelRight"
    std::string ballKey; // "BallOne", ...
};
const std::array<ControlStone, 5>& controlStones();

// A lit stone tapped with the combo at `combo` (empty: no number yet): the new combo. The product
// replaces the combo only when it is a number word; otherwise the combo stays.
std::string stoneRule(const std::optional<std::string>& combo, int stone);

// The doctor's field notes in the supply crate, page 0 and page 1 (the first copies the answers of
// the triangle's upper rows).
const std::array<std::string, 2>& diaryPages();

}  // namespace temple

}  // namespace vellorin
