/*
 * Runs a room whose three niches are worked by the base class TempleSideTunnel, while this code
 * supplies the data and the two wall texts. The static plan names the pictures and tap outlines;
 * onLoadAssets then creates the room's hit areas under those same names. onTap offers a tap to the
 * niches first and answers for the stone and the growths only if no niche took it. In kNiches each
 * row has Seat in its own ball's place, such as third for ball three.
 */
#include "screens/ingamescreens/mountain/TempleTunnelLeft.hpp"

#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
using A = TempleSideTunnel::Answer;
constexpr const char* kStoneLine = "Three sharply outlined shapes stand out of the stone.";
constexpr const char* kGrowthLine = "The rounded growths are stone too, cold and hard to the touch.";
// The name of the png and xml in plan.files without the ending; the balls of all three niches are
// drawn from it.
constexpr const char* kSheet = "TempleTunnelLeft_Sprite";

// Tested in this order. Answers to the balls one, two, three, five and seven.
constexpr TempleSideTunnel::Niche kNiches[] = {
    {"BallThree", "item_DragonBallThree", "hit_ballThree", "three_black", "three_red",
     {A::NotFit, A::CannotPush, A::Seat, A::WrongNiche, A::AdviceDots}, TempleSideTunnel::Look::Hemisphere,
     TempleSideTunnel::Seated::ShineRed},
    {"BallTwo", "item_DragonBallTwo", "hit_ballTwo", "two_black", "two_red",
     {A::AdviceOne, A::Seat, A::CannotPush, A::WrongNiche, A::NotFit}, TempleSideTunnel::Look::DarkRings,
     TempleSideTunnel::Seated::Hums},
    {"BallOne", "item_DragonBallOne", "hit_ballOne", "one_black", "one_red",
     {A::Seat, A::AdviceTwo, A::WrongNiche, A::CannotPush, A::NotFit}, TempleSideTunnel::Look::BallNiche,
     TempleSideTunnel::Seated::Energy},
};
}  // namespace

const MediaPlan TempleTunnelLeft::plan = [] {
    MediaPlan p;
    p.name = "TempleTunnelLeft";
    p.title = "The left tunnel";
    p.files = roomFiles("TempleTunnelLeft", "templeTunnelLeft",
                        {"templeTunnelLeft_bg.jpg", "TempleTunnelLeft_Sprite.png", "TempleTunnelLeft_Sprite.xml"});
    p.pictures = {
        {"templeTunnelLeft_bg", {0, 0}, {800, 512}, "",
         "the left side passage: three round niches marked with one, two and three circles"},
    };
    for (const PlanPicture& b : ballPictures("three", {187, 253}, {130, 130}, kSheet)) p.pictures.push_back(b);
    for (const PlanPicture& b : ballPictures("two", {320, 106}, {130, 130}, kSheet)) p.pictures.push_back(b);
    for (const PlanPicture& b : ballPictures("one", {511, 37}, {110, 110}, kSheet)) p.pictures.push_back(b);
    // The three niche outlines do not overlap, so the order of kNiches settles nothing between
    // them as long as that holds.
    p.hotspots = {
        {"hit_ballThree", "", {{200, 234}, {300, 240}, {345, 320}, {300, 408}, {190, 400}, {156, 320}}, nicheWords("three")},
        {"hit_ballTwo", "", {{330, 87}, {440, 95}, {472, 170}, {430, 248}, {320, 240}, {282, 165}}, nicheWords("two")},
        {"hit_ballOne", "", {{530, 29}, {610, 35}, {636, 100}, {600, 166}, {520, 160}, {491, 95}}, nicheWords("one")},
        {"hit_stone", "", {{100, 0}, {651, 0}, {640, 300}, {500, 468}, {120, 460}, {39, 250}}, "stone wall"},
        {"hit_growth", "", {{0, 0}, {279, 0}, {250, 150}, {120, 242}, {0, 220}}, "rounded growths"},
    };
    return p;
}();
// The bool is there for its initialiser, which registers the plan at start-up. It has to stand
// below the plan's definition, because statics in one source file are initialised from top to
// bottom.
static const bool kTempleTunnelLeftPlan = PlanRegistry::add(TempleTunnelLeft::plan);

TempleTunnelLeft::TempleTunnelLeft(vel::AssetManager& assets, Game& game)
    : TempleSideTunnel(assets, game, plan, kNiches, false) {}

void TempleTunnelLeft::onLoadAssets() {
    setBackground("templeTunnelLeft_bg");
    buildNiches();
    hit_stone = CreateHit("hit_stone");
    hit_growth = CreateHit("hit_growth");
    addBackButton();
    ambient().LoadWindOne(true, 999);
}

void TempleTunnelLeft::onTap(vel::Point p) {
    // Has to come first, because the niches lie inside the stone's outline: a tap at (250, 300) is
    // within both hit_ballThree and hit_stone.
    if (nicheTap(p)) return;
    // Stone wins where it overlaps the growths: (200, 50) is in both outlines and gets the stone
    // line, while (20, 100) is left of the stone and gets the growth line.
    if (hits(hit_stone, p)) say(kStoneLine);
    else if (hits(hit_growth, p)) say(kGrowthLine);
}

VELLORIN_SCENE(TempleTunnelLeft);

}  // namespace vellorin
