#pragma once
// What the mountain's rooms share: the number-triangle wall's facts (its squares and their answers,
// the twelve number words, the stone rule and the balls that light the stones), the doctor's diary
// that gives the wall's clue, and the two side tunnels' niches, which seat the dragon balls alike.
// The laboratory's page on the triangle and the hints read the same tables.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Room.hpp"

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

// One side tunnel of the temple: niches that each take one dragon ball for good and then glow red.
// The left tunnel has three, the right two; both answer the five balls from one table of lines.
class TempleSideTunnel : public Room {
public:
    // What a niche answers to each of the five balls (in the order one, two, three, five, seven).
    enum class Answer { Seat, NotFit, CannotPush, WrongNiche, AdviceOne, AdviceTwo, AdviceDots };
    enum class Look { Hemisphere, DarkRings, BallNiche, FiveDots };
    enum class Seated { ShineRed, Hums, Energy };
    struct Niche {
        const char* key;   // its record key, "BallThree" and the like
        const char* item;  // the ball it takes
        const char* hit;   // its hotspot
        const char* black;
        const char* red;
        std::array<Answer, 5> answers;
        Look look;
        Seated seated;
    };

protected:
    // `darkStays`: a seated ball shows its dark picture under the red one on entry (the right tunnel).
    TempleSideTunnel(vel::AssetManager& assets, Game& game, const MediaPlan& plan, std::span<const Niche> niches,
                     bool darkStays);

    std::string parentRoom() const override { return "TempleTunnel"; }
    // Lays the niches' pictures (dark under red, in table order) as the record left them and their
    // hotspots, in table order.
    void buildNiches();
    // The niche a tap falls in answers it; false when it falls in none.
    bool nicheTap(vel::Point p);
    bool attached(std::size_t niche) const { return attached_[niche]; }

private:
    void NicheHandler(std::size_t niche);
    void seat(std::size_t niche);

    std::span<const Niche> niches_;
    bool darkStays_;
    std::array<bool, 3> attached_{};
    std::array<std::shared_ptr<vel::Image>, 3> black_, red_;
    std::array<std::shared_ptr<vel::Polygon>, 3> hits_;
};

}  // namespace vellorin
