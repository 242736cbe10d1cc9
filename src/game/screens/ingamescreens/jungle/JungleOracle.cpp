#include "screens/ingamescreens/jungle/JungleOracle.hpp"

#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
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

// The carvings' places on the stone, one at each side.
struct Place {
    DialSide side;
    std::vector<vel::Point> outline;
};
const std::vector<Place>& places() {
    static const std::vector<Place> p = {
        {DialSide::Left, {{58, 327}, {71, 187}, {155, 173}, {253, 422}, {112, 450}}},
        {DialSide::Top, {{142, 18}, {232, 3}, {333, 190}, {176, 143}}},
        {DialSide::Right, {{378, 223}, {356, 101}, {435, 98}, {541, 253}, {516, 332}}},
        {DialSide::Bottom, {{313, 400}, {348, 295}, {442, 336}, {451, 506}, {365, 506}}},
    };
    return p;
}

// The side of the stone that carries a beast: where the dial's answer wants its coin.
DialSide sideOf(const std::string& beast) {
    for (const auto& place : places())
        if (beast == dialAnswerAt(place.side).coin) return place.side;
    return DialSide::Left;
}

// A carving's words: the beast, and the side of the stone it is carved at.
std::string carvingWords(const char* beast, DialSide side) {
    return std::string("carving: ") + beast + ", " + dialSideName(side);
}
}  // namespace

// Each beast's hotspot has an outline for every side of the stone and takes the one where the dial's
// answer puts that beast's coin (as shipped: the tiger left, the phoenix top, the dragon right, the
// turtle bottom), and its words name that side, as the dial's sections are told by theirs.
const MediaPlan JungleOracle::plan = [] {
    MediaPlan p;
    p.name = "JungleOracle";
    p.title = "The oracle stone";
    p.files = roomFiles("JungleOracle", "jungleOracle", {"jungleOracle_bg.jpg"});
    p.pictures = {{"jungleOracle_bg", {0, 0}, {800, 512}, "", "a large stone carved with four creature symbols"}};
    for (const auto& c : kCarvings)
        for (const auto& place : places())
            p.hotspots.push_back({std::string("hit_") + c.beast, dialSideName(place.side), place.outline,
                                  carvingWords(c.beast, place.side)});
    p.hotspots.push_back(
        {"hit_rock", "", {{5, 105}, {100, 0}, {526, 0}, {701, 254}, {487, 512}, {121, 512}, {0, 355}}, "the stone"});
    return p;
}();
static const bool kJungleOraclePlan = PlanRegistry::add(JungleOracle::plan);
// The stone tells where each coin sits on the junk's dial: each beast carved at its coin's side.
static const bool kJungleOracleClues = PuzzleRegistry::add({
    "the coin dial's sides",
    "JunkPuzzle",
    [] {
        std::string s;
        for (const auto& c : kCarvings)
            s += (s.empty() ? "" : ", ") + std::string(c.beast) + " " + dialSideName(sideOf(c.beast));
        return s;
    },
    [] {
        std::vector<PuzzleClue> carved;
        for (const auto& c : kCarvings) {
            const char* beast = c.beast;
            carved.push_back({"JungleOracle", ClueOn::HotspotLabel, std::string("hit_") + beast,
                              dialSideName(sideOf(beast)), [beast] { return carvingWords(beast, sideOf(beast)); }});
        }
        return carved;
    }(),
    [] {
        // Every coin moves on to the next section of the dial, with its colour.
        auto turned = coinDialAnswer();
        const DialSection first = turned[0];
        for (std::size_t i = 0; i + 1 < turned.size(); ++i) {
            turned[i].coin = turned[i + 1].coin;
            turned[i].colour = turned[i + 1].colour;
        }
        turned.back().coin = first.coin;
        turned.back().colour = first.colour;
        return holding<ClueOverride<std::array<DialSection, 4>>>(coinDialAnswerTable(), turned);
    },
});

void JungleOracle::onLoadAssets() {
    setBackground("jungleOracle_bg");
    BookSeen = !recordOf("SubmarineCaptains", "Book").isNull();  // the book opened at least once
    hit_rock = CreateHit("hit_rock");
    for (std::size_t i = 0; i < std::size(kCarvings); ++i)
        hit_carvings[i] = CreateHit(std::string("hit_") + kCarvings[i].beast, dialSideName(sideOf(kCarvings[i].beast)));
    addBackButton();
    markSeen();
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 0, NameJungleBed::WithTheLayer);
}

void JungleOracle::onTap(vel::Point p) {
    auto line = [this](const Carving& c) { say(BookSeen ? c.named : c.puzzling); };
    // The tiger, the phoenix, the dragon, the turtle, then the stone around them.
    for (std::size_t i = 0; i < std::size(kCarvings); ++i)
        if (hits(hit_carvings[i], p)) return line(kCarvings[i]);
    if (hits(hit_rock, p)) line(kRock);
}

VELLORIN_SCENE(JungleOracle);

}  // namespace vellorin
