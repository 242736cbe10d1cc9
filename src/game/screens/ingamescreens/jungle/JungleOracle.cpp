#include "screens/ingamescreens/jungle/JungleOracle.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
// Each carving's line before and after the captain's book has been read.
struct Carving {
    const char* puzzling;
    const char* named;
};
constexpr Carving kTiger{"Some kind of creature, maybe?", "A tiger."};
constexpr Carving kPhoenix{"An odd geometric form.", "The phoenix."};
constexpr Carving kDragon{"An abstract form. I can't make out what it means.", "A dragon."};
constexpr Carving kTurtle{"A criss-cross pattern.", "A turtle."};
constexpr Carving kRock{"Strange markings have been carved into the stone.",
                        "Oracle-bone characters: an ancient Chinese script."};
}  // namespace

const MediaPlan JungleOracle::plan = [] {
    MediaPlan p;
    p.name = "JungleOracle";
    p.title = "The oracle stone";
    p.files = roomFiles("JungleOracle", "jungleOracle", {"jungleOracle_bg.jpg"});
    p.pictures = {{"jungleOracle_bg", {0, 0}, {800, 512}, "", "a large stone carved with four creature symbols"}};
    p.hotspots = {
        {"hit_tiger", "", {{58, 327}, {71, 187}, {155, 173}, {253, 422}, {112, 450}}, "carving: tiger"},
        {"hit_phoenix", "", {{142, 18}, {232, 3}, {333, 190}, {176, 143}}, "carving: phoenix"},
        {"hit_dragon", "", {{378, 223}, {356, 101}, {435, 98}, {541, 253}, {516, 332}}, "carving: dragon"},
        {"hit_turtle", "", {{313, 400}, {348, 295}, {442, 336}, {451, 506}, {365, 506}}, "carving: turtle"},
        {"hit_rock", "", {{5, 105}, {100, 0}, {526, 0}, {701, 254}, {487, 512}, {121, 512}, {0, 355}}, "the stone"},
    };
    return p;
}();
static const bool kJungleOraclePlan = PlanRegistry::add(JungleOracle::plan);

void JungleOracle::onLoadAssets() {
    setBackground("jungleOracle_bg");
    BookSeen = !recordOf("SubmarineCaptains", "Book").isNull();  // the book opened at least once
    hit_rock = CreateHit("hit_rock");
    hit_tiger = CreateHit("hit_tiger");
    hit_phoenix = CreateHit("hit_phoenix");
    hit_dragon = CreateHit("hit_dragon");
    hit_turtle = CreateHit("hit_turtle");
    addBackButton();
    markSeen();
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 0, NameJungleBed::WithTheLayer);
}

void JungleOracle::onTap(vel::Point p) {
    auto line = [this](const Carving& c) { say(BookSeen ? c.named : c.puzzling); };
    if (hits(hit_tiger, p)) line(kTiger);
    else if (hits(hit_phoenix, p)) line(kPhoenix);
    else if (hits(hit_dragon, p)) line(kDragon);
    else if (hits(hit_turtle, p)) line(kTurtle);
    else if (hits(hit_rock, p)) line(kRock);
}

VELLORIN_SCENE(JungleOracle);

}  // namespace vellorin
