#include "screens/ingamescreens/jungle/JungleOracle.hpp"

#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
// Each beast's line before and after the captain's book has been read.
struct Carving {
    const char* beast;
    const char* puzzling;
    const char* named;
};
constexpr Carving kCarvings[] = {
    {"tiger", "Some kind of creature, maybe?", "A tiger."},
    {"phoenix", "An odd geometric form.", "The phoenix."},
    {"dragon", "An abstract form. I can't make out what it means.", "A dragon."},
    {"turtle", "A criss-cross pattern.", "A turtle."},
};
constexpr Carving kRock{"", "Strange markings have been carved into the stone.",
                        "Oracle-bone characters: an ancient Chinese script."};

const Carving& carvingAt(DialSide side) {
    const std::string beast = dialAnswerAt(side).coin;
    for (const auto& c : kCarvings)
        if (beast == c.beast) return c;
    return kRock;
}
std::string carvingLabel(DialSide side) { return std::string("carving: ") + dialAnswerAt(side).coin; }
}  // namespace

// The carvings' outlines are the stone's sides; which beast each shows is the dial's answer.
const MediaPlan JungleOracle::plan = [] {
    MediaPlan p;
    p.name = "JungleOracle";
    p.title = "The oracle stone";
    p.files = roomFiles("JungleOracle", "jungleOracle", {"jungleOracle_bg.jpg"});
    p.pictures = {{"jungleOracle_bg", {0, 0}, {800, 512}, "", "a large stone carved with four creature symbols"}};
    p.hotspots = {
        {"hit_left", "", {{58, 327}, {71, 187}, {155, 173}, {253, 422}, {112, 450}}, carvingLabel(DialSide::Left)},
        {"hit_top", "", {{142, 18}, {232, 3}, {333, 190}, {176, 143}}, carvingLabel(DialSide::Top)},
        {"hit_right", "", {{378, 223}, {356, 101}, {435, 98}, {541, 253}, {516, 332}}, carvingLabel(DialSide::Right)},
        {"hit_bottom", "", {{313, 400}, {348, 295}, {442, 336}, {451, 506}, {365, 506}}, carvingLabel(DialSide::Bottom)},
        {"hit_rock", "", {{5, 105}, {100, 0}, {526, 0}, {701, 254}, {487, 512}, {121, 512}, {0, 355}}, "the stone"},
    };
    return p;
}();
static const bool kJungleOraclePlan = PlanRegistry::add(JungleOracle::plan);

void JungleOracle::onLoadAssets() {
    setBackground("jungleOracle_bg");
    BookSeen = !recordOf("SubmarineCaptains", "Book").isNull();  // the book opened at least once
    hit_rock = CreateHit("hit_rock");
    hit_left = CreateHit("hit_left");
    hit_top = CreateHit("hit_top");
    hit_right = CreateHit("hit_right");
    hit_bottom = CreateHit("hit_bottom");
    addBackButton();
    markSeen();
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 0, NameJungleBed::WithTheLayer);
}

void JungleOracle::onTap(vel::Point p) {
    auto line = [this](const Carving& c) { say(BookSeen ? c.named : c.puzzling); };
    if (hits(hit_left, p)) line(carvingAt(DialSide::Left));
    else if (hits(hit_top, p)) line(carvingAt(DialSide::Top));
    else if (hits(hit_right, p)) line(carvingAt(DialSide::Right));
    else if (hits(hit_bottom, p)) line(carvingAt(DialSide::Bottom));
    else if (hits(hit_rock, p)) line(kRock);
}

VELLORIN_SCENE(JungleOracle);

}  // namespace vellorin
