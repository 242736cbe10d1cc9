/*
 * Builds the data behind a number-triangle puzzle: the squares with their positions and answers,
 * the number words, the stones, the multiplication rule and the diary text that hints at it all.
 * The answers are computed from binomial coefficients, and the diary copies its sample rows from
 * the square table, so clue and solution agree. The tables are function-local statics, built on
 * first call, so static initialisers in other source files, such as a room's plan, can use them.
 */
#include "screens/ingamescreens/mountain/MountainShared.hpp"
#include "screens/MediaPlan.hpp"

#include <algorithm>

namespace vellorin {

namespace temple {

namespace {

// Multiplies before dividing, which keeps each division exact because c is itself a binomial
// coefficient after each step. For n = 7 and k = 3 it runs 5, 15, 35.
int binomial(int n, int k) {
    int c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}
}  // namespace

const std::array<std::string, 12>& numberWords() {
    static const std::array<std::string, 12> w{"01", "02", "03", "04", "05", "06", "07", "10", "15", "20", "21", "35"};
    return w;
}

bool isNumberWord(const std::string& w) {
    const auto& all = numberWords();
    return std::find(all.begin(), all.end(), w) != all.end();
}

// Rows 0 to 6 at x = 371 - 35r + 70k, y = 1 + 60r; row 7 at y = 421, its places 1 to 6 only.
ClueTable<std::array<TriangleSquare, 34>>& triangleSquaresTable() {
    static ClueTable<std::array<TriangleSquare, 34>> squares{[] {
        // Rows 0 to 6 give 28 squares and row 7 gives six, which fills the 34 exactly. A change to
        // the loop limits needs a matching array size.
        std::array<TriangleSquare, 34> out;
        std::size_t n = 0;
        for (int r = 0; r <= 7; ++r)
            for (int k = r == 7 ? 1 : 0; k <= (r == 7 ? 6 : r); ++k) {
                // Row 7, place 3 has n = 30, so its key is "31", its position (336, 421) and its
                // answer "35".
                out[n] = {twoDigits(static_cast<int>(n) + 1), r, k,
                          {static_cast<float>(371 - 35 * r + 70 * k), static_cast<float>(1 + 60 * r)},
                          twoDigits(binomial(r, k))};
                ++n;
            }
        return out;
    }()};
    return squares;
}

const std::array<ControlStone, 5>& controlStones() {
    static const std::array<ControlStone, 5> s{{
        {1, "01", "TempleTunnelLeft", "BallOne"},
        {2, "02", "TempleTunnelLeft", "BallTwo"},
        {3, "03", "TempleTunnelLeft", "BallThree"},
        {5, "05", "TempleTunnelRight", "BallFive"},
        {7, "07", "TempleTunnelRight", "BallSeven"},
    }};
    return s;
}

// The combo must be numeric text, since std::stoi throws otherwise. No combo and stone 3 give
// "03"; stone 7 then gives "21"; stone 2 would make 42, which is no number word, so "21" stays.
std::string stoneRule(const std::optional<std::string>& combo, int stone) {
    if (!combo) return twoDigits(stone);
    const std::string product = twoDigits(std::stoi(*combo) * stone);
    return isNumberWord(product) ? product : *combo;
}

// Written again whenever the squares have changed since (only a test changes them).
const std::array<std::string, 2>& diaryPages() {
    static unsigned writtenAt = 0;
    static std::array<std::string, 2> pages;
    // The empty test forces the first writing whatever the generation is.
    if (pages[0].empty() || writtenAt != triangleSquaresTable().generation()) {
        writtenAt = triangleSquaresTable().generation();
        std::string rows;
        // Stopping at the first row above 3 relies on the table being ordered row by row.
        for (const auto& sq : triangleSquares()) {
            if (sq.row > 3) break;
            if (sq.place == 0 && sq.row > 0) rows += "\n";
            // Indents row 0 by six spaces and row 3 by none to centre the triangle; std::stoi
            // drops the leading zero, so "03" prints as 3.
            rows += (sq.place == 0 ? std::string(static_cast<std::size_t>(2 * (3 - sq.row)), ' ') : "   ") +
                    std::to_string(std::stoi(sq.answer));
        }
        pages = std::array<std::string, 2>{
            "FIELD NOTES, DAY 41\n\n"
            "The wall at the end of the temple tunnel is a triangle of thirty-four square stones. I am now sure "
            "of its pattern: the edges hold ones, and every other square holds the sum of the two squares above "
            "it.\n\n" + rows + "\n\n"
            "The bottom row has lost its two corner stones; the six between them still count.",
            "FIELD NOTES, DAY 43\n\n"
            "The five ball-shaped stones on the cave wall bear the marks 1, 2, 3, 5 and 7. They answer only when "
            "the sphere with the same number of marks sits in its niche in the side tunnels: one, two and three "
            "on the left, five and seven on the right.\n\n"
            "Touching a lit stone multiplies the number on the display by its own. A square touched, then the "
            "display, takes the number shown."};
    }
    return pages;
}

}  // namespace temple

}  // namespace vellorin
