/*
 * Answers the coin dial's questions from fixed tables and modular sums. It keeps no state, so the
 * caller passes in the current section or colour each time. Words must match a table entry
 * exactly, and each lookup has its own answer for a word it doesn't find.
 */
#include "screens/ingamescreens/junk/JunkShared.hpp"
#include "screens/MediaPlan.hpp"

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

std::string dialSection(int s) { return twoDigits(s); }

const char* dialSectionPlace(int s) { return s >= 0 && s < kDialSections ? dialSideName(dialSectionSide(s)) : ""; }

int dialSectionOf(std::string_view name) {
    for (int s = 0; s < kDialSections; ++s)
        if (name == dialSection(s)) return s;
    return -1;
}

const std::array<DialCoin, 4>& dialCoins() {
    static const std::array<DialCoin, 4> c{{
        {"tiger", "item_CoinTiger", "inven_coinTiger_sm", "tiger_clear"},
        {"dragon", "item_CoinDragon", "inven_coinDragon_sm", "dragon_clear"},
        {"phoenix", "item_CoinPhoenix", "inven_coinPhoenix_sm", "phoenix_clear"},
        {"turtle", "item_CoinTurtle", "inven_coinTurtle_sm", "turtle_clear"},
    }};
    return c;
}

const DialCoin* dialCoin(std::string_view word) {
    for (const auto& c : dialCoins())
        if (word == c.word) return &c;
    return nullptr;
}

const std::array<const char*, 5>& dialColours() {
    static const std::array<const char*, 5> c{"clear", "red", "green", "purple", "white"};
    return c;
}

std::string nextDialColour(std::string_view colour) {
    const auto& c = dialColours();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (colour == c[i]) return c[(i + 1) % c.size()];
    return c[1];  // anything unknown counts as clear
}

bool isDialColour(std::string_view word) {
    for (const char* c : dialColours())
        if (word == c) return true;
    return false;
}

// Reversing a drag between neighbours flips the sign: 0 to 1 gives 90, 1 to 0 gives -90. Opposite
// sections need their own entries, as 0 to 2 and 2 to 0 both give 90.
int dialTurn(int from, int to) {
    static const int kTurns[4][4] = {
        {0, 90, 90, -90},
        {-90, 0, 90, -90},
        {90, -90, 0, 90},
        {90, 90, -90, 0},
    };
    if (from < 0 || from > 3 || to < 0 || to > 3) return 0;
    return kTurns[from][to];
}

// Adding 3 steps back by one without going below zero: 2 gives 1, 0 gives 3.
int nextRotorSection(int selected) { return (selected + 3) % 4; }

int rotorRotation(int selected) {
    static const int kRotation[] = {180, -90, 0, 90};
    // The second remainder brings a negative section into range: -1 becomes 3, which gives 90.
    return kRotation[((selected % 4) + 4) % 4];
}

int rotorShows(int selected, RotorMark mark) { return (selected + static_cast<int>(mark)) % 4; }

}  // namespace vellorin
