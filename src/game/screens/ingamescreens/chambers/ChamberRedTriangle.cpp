#include "screens/ingamescreens/chambers/ChamberRedTriangle.hpp"

#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {

namespace {
constexpr const char* kChamberRedTriangleDarkLines[] = {
    "A single triangle juts prominently out of the wall.",
    "The triangle is strangely free of the fractal growths around it.",
};
constexpr const char* kBrainLines[] = {
    "The circles stand for the brain sizes of the three skulls.",
    "What common trait could link those three skulls?",
};
constexpr const char* kCircleLines[] = {
    "Three circles of different sizes have appeared on the triangle.",
    "Each circle is perfectly round.",
};
constexpr const char* kDarkWallLine = "Cubes form pyramids and spheres collide, yet none of them touches the triangle.";
constexpr const char* kLitWallLine = "The red light glistens off the shapes.";
}  // namespace

// Inside the triangle near each corner, the top one below the narration bar's reach and the lower
// ones above the open inventory bar's.
vel::Point ChamberRedTriangle::cornerOf(const std::string& place) {
    if (place == "top") return {384, 178};
    if (place == "lower left") return {268, 340};
    return {500, 340};
}

std::vector<PlanMark> ChamberRedTriangle::litMarks() {
    std::vector<PlanMark> marks;
    for (const auto& n : skullNicheOrder()) {
        const Skull* skull = skullByWord(n.skull);
        if (!skull) continue;
        const vel::Point at = cornerOf(n.place);
        marks.push_back({"\u25CF", at, skull->circleSize, 0x1A1A1A});
        // The top circle's words above it, the lower ones' below.
        const float away = skull->circleSize * 0.62f + 8;
        marks.push_back({skull->circle, {at.x, n.place == std::string("top") ? at.y - away : at.y + away}, 11, 0x1A1A1A});
    }
    return marks;
}

const MediaPlan ChamberRedTriangle::plan = [] {
    MediaPlan p;
    p.name = "ChamberRedTriangle";
    p.title = "The triangle";
    p.files = roomFiles("ChamberRedTriangle", "chamberRedTriangle",
                        {"ChamberRedTriangle_Sprite.jpg", "ChamberRedTriangle_Sprite.xml"});
    const std::string s = "ChamberRedTriangle_Sprite";
    p.pictures = {
        {"chamberRedTriangle_bg", {0, 0}, {800, 512}, s, "unlit"},
        [&s] {
            // In red light the triangle shows three circles of different sizes: the clue, drawn on it.
            PlanPicture lit{"chamberRedTriangle_bg_lit", {0, 0}, {800, 512}, s, "in red light"};
            lit.marks = litMarks();
            return lit;
        }(),
    };
    p.hotspots = {
        {"hit_triangle", "", {{156, 477}, {384, 28}, {613, 477}}, "the triangle"},
        {"hit_room", "", box(5, 3, 761, 504), "the wall"},
    };
    return p;
}();
static const bool kChamberRedTrianglePlan = PlanRegistry::add(ChamberRedTriangle::plan);

namespace {
// Other niches: the human skull at the lower left, the hominid at the top, the alien at the lower right.
struct OtherSkullOrder {
    ClueOverride<std::array<SkullNiche, 3>> order{skullNicheOrderTable(), [] {
        auto o = skullNicheOrder();
        o[0].skull = "human";
        o[1].skull = "hominid";
        o[2].skull = "alien";
        return o;
    }()};
};

std::string litWords() { return markLines(ChamberRedTriangle::litMarks()); }
}  // namespace

// The triangle in red light draws each skull's circle, as large as its brain, in its niche's corner.
static const bool kSkullNichesClues = PuzzleRegistry::add({
    "the skull niches",
    "ChamberRedSkulls",
    [] {
        std::string s;
        for (const auto& n : skullNicheOrder()) s += (s.empty() ? "" : ", ") + std::string(n.skull) + " " + n.place;
        return s;
    },
    {{"ChamberRedTriangle", ClueOn::PictureMarks, "chamberRedTriangle_bg_lit", "", litWords}},
    [] { return holding<OtherSkullOrder>(); },
});

void ChamberRedTriangle::build() {
    ItIsRed = light().lit(Colour::Red);
    setBackground(ItIsRed ? "chamberRedTriangle_bg_lit" : "chamberRedTriangle_bg");
    hit_room = CreateHit("hit_room");
    hit_triangle = CreateHit("hit_triangle");
    addBackButton();
    if (ItIsRed) markSeen();
}

void ChamberRedTriangle::onTap(vel::Point p) {
    if (hits(hit_triangle, p)) {
        if (!ItIsRed) say(PhraseCounter.next(kChamberRedTriangleDarkLines));
        else if (recordIs("ChamberRedSkulls", "Solved", "Yes")) say(PhraseCounter.next(kBrainLines));
        else say(PhraseCounter.next(kCircleLines));
    } else if (hits(hit_room, p)) {
        say(ItIsRed ? kLitWallLine : kDarkWallLine);
    }
}

VELLORIN_SCENE(ChamberRedTriangle);

}  // namespace vellorin
