#include "screens/ingamescreens/mountain/TempleSideTunnel.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

// --- the side tunnels

// The lone circle is "a single" one: "one" is the ball's own word too ("ball one, in place"), and a
// name too long for its place loses its most shared words first, which would leave "recess: circle".
std::string TempleSideTunnel::nicheWords(const std::string& number) {
    return "recess: " + (number == "one" ? std::string("a single circle") : number + " circles");
}

// Each ball goes into the niche marked with as many circles as it has dots, which the niches' words
// carry; the pairing is the pictures' own.
static const bool kBallNichesClues = PuzzleRegistry::add({
    "the dragon balls' niches",
    "TempleTunnelLeft",
    [] { return std::string("each ball in the niche of its own count: one, two and three on the left, five and seven on the right"); },
    {
        {"TempleTunnelLeft", ClueOn::HotspotLabel, "hit_ballOne", "", [] { return TempleSideTunnel::nicheWords("one"); }},
        {"TempleTunnelLeft", ClueOn::HotspotLabel, "hit_ballTwo", "", [] { return TempleSideTunnel::nicheWords("two"); }},
        {"TempleTunnelLeft", ClueOn::HotspotLabel, "hit_ballThree", "", [] { return TempleSideTunnel::nicheWords("three"); }},
        {"TempleTunnelRight", ClueOn::HotspotLabel, "hit_ballFive", "", [] { return TempleSideTunnel::nicheWords("five"); }},
        {"TempleTunnelRight", ClueOn::HotspotLabel, "hit_ballSeven", "", [] { return TempleSideTunnel::nicheWords("seven"); }},
    },
});

std::array<PlanPicture, 2> TempleSideTunnel::ballPictures(const std::string& number, vel::Point at, vel::Point size,
                                                          const std::string& sheet) {
    PlanPicture dark{number + "_black", at, size, sheet, "ball " + number + ", in place"};
    PlanPicture red{number + "_red", at, size, sheet, "ball " + number + ", glowing"};
    // The middle is left to the niche's own words, which the ball's pictures paint over once it is in.
    const float band = size.y * 0.3f;
    // For a picture 60 high the band is 18: the glow's words take 3 to 21 from the top, the dark
    // ball's 39 to 57, and the 18 between stay free.
    red.wordsIn = {4, 3, size.x - 8, band};
    dark.wordsIn = {4, size.y - band - 3, size.x - 8, band};
    return {dark, red};
}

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
    // Reached for Seat, which has no line of its own: NicheHandler calls seat for it and does not
    // come here.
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
// The order must match Niche::answers, since one index serves both: item_DragonBallFive is entry
// 3, so answers[3] is the reply to it.
constexpr const char* kBalls[] = {"item_DragonBallOne", "item_DragonBallTwo", "item_DragonBallThree",
                                  "item_DragonBallFive", "item_DragonBallSeven"};
constexpr double kGlowAfter = 1.33, kGlow = 3.5;
}  // namespace

// The span only refers to the caller's table, so that table must outlive the room. It may hold
// three niches at most, the size of the member arrays.
TempleSideTunnel::TempleSideTunnel(vel::AssetManager& assets, Game& game, const MediaPlan& plan,
                                   std::span<const Niche> niches, bool darkStays)
    : Room(assets, game, plan), niches_(niches), darkStays_(darkStays) {}

void TempleSideTunnel::buildNiches() {
    for (std::size_t i = 0; i < niches_.size(); ++i) {
        attached_[i] = is(niches_[i].key, "Attached");
        // Both pictures are made even for an empty niche, at alpha 0, because seat only changes
        // their alpha and needs them in place.
        black_[i] = picture(niches_[i].black);
        red_[i] = picture(niches_[i].red);
        // With a ball seated, darkStays false gives dark 0 and red 1, while true gives 1 for both;
        // an empty niche has 0 for both.
        black_[i]->alpha = attached_[i] && darkStays_ ? 1 : 0;
        red_[i]->alpha = attached_[i] ? 1 : 0;
    }
    for (std::size_t i = 0; i < niches_.size(); ++i) hits_[i] = CreateHit(niches_[i].hit);
}

bool TempleSideTunnel::nicheTap(vel::Point p) {
    // The first hotspot hit ends the search, so if two niches overlapped, the earlier in the table
    // would answer.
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
            // Seat must stand in the column of the niche's own ball, because seat removes n.item
            // from the inventory, not whichever ball was found armed here.
            if (n.answers[b] == Answer::Seat) seat(i);
            else say(answerLine(n.answers[b]));
            return;
        }
    // An armed item that is not one of the five balls also ends up here and gets the plain look
    // line.
    say(lookLine(n.look));
}

// Deaf for 4.83 s: the ball goes in dark, and after 1.33 s it glows red over 3.5 s.
void TempleSideTunnel::seat(std::size_t i) {
    const Niche& n = niches_[i];
    sfx().PlaySFX_Thump();
    // Stays on until the glow's last callback clears it, so a new way out of this sequence must
    // clear it too.
    setBusy(true);
    attached_[i] = true;
    black_[i]->alpha = 1;
    // Saved before the glow starts, so the seated state does not depend on the animation
    // finishing: the next buildNiches finds the ball in place.
    save(n.key, "Attached");
    inventory()->removeItemFromInventory(n.item, n.item);
    delayedCall(kGlowAfter, [this, i] {
        sfx().PlaySFX_Ohm();
        tween(*red_[i], kGlow).animate(red_[i]->propAlpha(), 1).onComplete([this, i] {
            // The dark picture goes only when the red one is fully opaque; dropped earlier, it
            // would let the hollow show through the half-risen glow.
            black_[i]->alpha = 0;
            setBusy(false);
        });
    });
}

}  // namespace vellorin
