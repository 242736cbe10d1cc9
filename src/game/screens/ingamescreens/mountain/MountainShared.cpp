#include "screens/ingamescreens/mountain/MountainShared.hpp"

#include <algorithm>

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace temple {

namespace {
std::string word(int n) {
    std::string w = std::to_string(n);
    if (n >= 0 && n < 10) w.insert(w.begin(), '0');
    return w;
}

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
        std::array<TriangleSquare, 34> out;
        std::size_t n = 0;
        for (int r = 0; r <= 7; ++r)
            for (int k = r == 7 ? 1 : 0; k <= (r == 7 ? 6 : r); ++k) {
                out[n] = {word(static_cast<int>(n) + 1), r, k,
                          {static_cast<float>(371 - 35 * r + 70 * k), static_cast<float>(1 + 60 * r)},
                          word(binomial(r, k))};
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

std::string stoneRule(const std::optional<std::string>& combo, int stone) {
    if (!combo) return word(stone);
    const std::string product = word(std::stoi(*combo) * stone);
    return isNumberWord(product) ? product : *combo;
}

// Written again whenever the squares have changed since (only a test changes them).
const std::array<std::string, 2>& diaryPages() {
    static unsigned writtenAt = 0;
    static std::array<std::string, 2> pages;
    if (pages[0].empty() || writtenAt != triangleSquaresTable().generation()) {
        writtenAt = triangleSquaresTable().generation();
        std::string rows;
        for (const auto& sq : triangleSquares()) {
            if (sq.row > 3) break;
            if (sq.place == 0 && sq.row > 0) rows += "\n";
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

// --- the side tunnels

namespace {
const char* answerLine(TempleSideTunnel::Answer a) {
    using A = TempleSideTunnel::Answer;
    switch (a) {
        case A::NotFit: return "It doesn't fit in there.";
        case A::CannotPush: return "I can't push it in.";
        case A::WrongNiche: return "This is the wrong niche for this one.";
        case A::AdviceOne: return "This one belongs in the recess with a single circle.";
        case A::AdviceTwo: return "This one belongs in the opening with two circles.";
        case A::AdviceDots: return "I should find the recess with a matching count of dots.";
        case A::Seat: break;
    }
    return "";
}
const char* lookLine(TempleSideTunnel::Look l) {
    using L = TempleSideTunnel::Look;
    switch (l) {
        case L::Hemisphere: return "An almost flawless, smooth hollow: half a sphere.";
        case L::DarkRings: return "The hollow shows a pair of dark rings.";
        case L::BallNiche: return "A smooth, ball-shaped niche in the cave wall.";
        case L::FiveDots: return "Five rounded dots sit inside the hollow.";
    }
    return "";
}
const char* seatedLine(TempleSideTunnel::Seated s) {
    using S = TempleSideTunnel::Seated;
    switch (s) {
        case S::ShineRed: return "Its smooth parts now shine bright red.";
        case S::Hums: return "The ball hums with a soft vibration.";
        case S::Energy: return "The stone brims with huge energy.";
    }
    return "";
}
constexpr const char* kBalls[] = {"item_DragonBallOne", "item_DragonBallTwo", "item_DragonBallThree",
                                  "item_DragonBallFive", "item_DragonBallSeven"};
constexpr double kGlowAfter = 1.33, kGlow = 3.5;
}  // namespace

TempleSideTunnel::TempleSideTunnel(vel::AssetManager& assets, Game& game, const MediaPlan& plan,
                                   std::span<const Niche> niches, bool darkStays)
    : Room(assets, game, plan), niches_(niches), darkStays_(darkStays) {}

void TempleSideTunnel::buildNiches() {
    for (std::size_t i = 0; i < niches_.size(); ++i) {
        attached_[i] = is(niches_[i].key, "Attached");
        black_[i] = picture(niches_[i].black);
        red_[i] = picture(niches_[i].red);
        black_[i]->alpha = attached_[i] && darkStays_ ? 1 : 0;
        red_[i]->alpha = attached_[i] ? 1 : 0;
    }
    for (std::size_t i = 0; i < niches_.size(); ++i) hits_[i] = CreateHit(niches_[i].hit);
}

bool TempleSideTunnel::nicheTap(vel::Point p) {
    for (std::size_t i = 0; i < niches_.size(); ++i)
        if (hits(hits_[i], p)) {
            NicheHandler(i);
            return true;
        }
    return false;
}

// A seated niche gives its line whatever is armed; an empty one answers the ball armed, or looks.
void TempleSideTunnel::NicheHandler(std::size_t i) {
    const Niche& n = niches_[i];
    if (attached_[i]) {
        say(seatedLine(n.seated));
        return;
    }
    for (std::size_t b = 0; b < 5; ++b)
        if (armed(kBalls[b])) {
            if (n.answers[b] == Answer::Seat) seat(i);
            else say(answerLine(n.answers[b]));
            return;
        }
    say(lookLine(n.look));
}

// Deaf for 4.83 s: the ball goes in dark, and after 1.33 s it glows red over 3.5 s.
void TempleSideTunnel::seat(std::size_t i) {
    const Niche& n = niches_[i];
    sfx().PlaySFX_Thump();
    setBusy(true);
    attached_[i] = true;
    black_[i]->alpha = 1;
    save(n.key, "Attached");
    inventory()->removeItemFromInventory(n.item, n.item);
    delayedCall(kGlowAfter, [this, i] {
        sfx().PlaySFX_Ohm();
        tween(*red_[i], kGlow).animate(red_[i]->propAlpha(), 1).onComplete([this, i] {
            black_[i]->alpha = 0;
            setBusy(false);
        });
    });
}

}  // namespace vellorin
