/*
 * Runs a room with two ball niches on the same base class as the left passage, differing in its
 * table, plan and wall texts. The answer columns still stand for balls one, two, three, five and
 * seven, so Seat is fifth in the row for seven and fourth in the row for five. A tap goes to the
 * niches first, and only one they leave alone can bring up the next wall line.
 */
#include "screens/ingamescreens/mountain/TempleTunnelRight.hpp"

#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
using A = TempleSideTunnel::Answer;
// Like kNiches, this sits in an unnamed namespace, so the left passage can use the same name for
// its own sheet without a clash.
constexpr const char* kSheet = "TempleTunnelRight_Sprite";

// Tested in this order. Answers to the balls one, two, three, five and seven.
constexpr TempleSideTunnel::Niche kNiches[] = {
    {"BallSeven", "item_DragonBallSeven", "hit_ballSeven", "seven_black", "seven_red",
     {A::NotFit, A::CannotPush, A::AdviceDots, A::WrongNiche, A::Seat}, TempleSideTunnel::Look::Hemisphere,
     TempleSideTunnel::Seated::ShineRed},
    {"BallFive", "item_DragonBallFive", "hit_ballFive", "five_black", "five_red",
     {A::NotFit, A::CannotPush, A::AdviceDots, A::Seat, A::WrongNiche}, TempleSideTunnel::Look::FiveDots,
     TempleSideTunnel::Seated::Hums},
};
}  // namespace

const MediaPlan TempleTunnelRight::plan = [] {
    MediaPlan p;
    p.name = "TempleTunnelRight";
    p.title = "The right tunnel";
    p.files = roomFiles("TempleTunnelRight", "templeTunnelRight",
                        {"templeTunnelRight_bg.jpg", "TempleTunnelRight_Sprite.png", "TempleTunnelRight_Sprite.xml"});
    p.pictures = {
        {"templeTunnelRight_bg", {0, 0}, {800, 512}, "",
         "the right side passage: two round niches marked with five and seven circles"},
    };
    for (const PlanPicture& b : ballPictures("seven", {139, 89}, {150, 150}, kSheet)) p.pictures.push_back(b);
    for (const PlanPicture& b : ballPictures("five", {382, 203}, {170, 160}, kSheet)) p.pictures.push_back(b);
    p.hotspots = {
        {"hit_ballSeven", "", {{190, 62}, {300, 70}, {341, 150}, {310, 240}, {200, 254}, {150, 160}}, nicheWords("seven")},
        {"hit_ballFive", "", {{480, 190}, {600, 200}, {648, 280}, {600, 370}, {470, 380}, {423, 300}, {440, 220}},
         nicheWords("five")},
        {"hit_stone", "", {{103, 40}, {400, 0}, {710, 60}, {700, 450}, {400, 512}, {120, 470}}, "tunnel walls"},
    };
    return p;
}();
// Reads the finished plan, so it must stay below the definition above.
static const bool kTempleTunnelRightPlan = PlanRegistry::add(TempleTunnelRight::plan);

// The table has static storage and outlives the room, so the base class may refer to it for as
// long as the room exists.
TempleTunnelRight::TempleTunnelRight(vel::AssetManager& assets, Game& game)
    : TempleSideTunnel(assets, game, plan, kNiches, true) {}

void TempleTunnelRight::onLoadAssets() {
    setBackground("templeTunnelRight_bg");
    buildNiches();
    hit_stone = CreateHit("hit_stone");
    addBackButton();
    ambient().LoadWindOne(true, 999);
}

void TempleTunnelRight::onTap(vel::Point p) {
    // The wall outline surrounds both niches: (250, 150) is in hit_ballSeven and hit_stone alike,
    // so testing the wall first would swallow taps meant for the ball.
    if (nicheTap(p)) return;
    // The counter moves on only for taps that land on the wall. It is a member, so its place in
    // the cycle lasts as long as this room object.
    if (hits(hit_stone, p)) say(PhraseCounter.next());
}

VELLORIN_SCENE(TempleTunnelRight);

}  // namespace vellorin
