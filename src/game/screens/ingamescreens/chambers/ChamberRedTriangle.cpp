#include "screens/ingamescreens/chambers/ChamberRedTriangle.hpp"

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

const MediaPlan ChamberRedTriangle::plan = [] {
    MediaPlan p;
    p.name = "ChamberRedTriangle";
    p.title = "The triangle";
    p.files = roomFiles("ChamberRedTriangle", "chamberRedTriangle",
                        {"ChamberRedTriangle_Sprite.jpg", "ChamberRedTriangle_Sprite.xml"});
    const std::string s = "ChamberRedTriangle_Sprite";
    p.pictures = {
        {"chamberRedTriangle_bg", {0, 0}, {800, 512}, s, "a plain triangle juts out of a wall of geometric growths"},
        [&s] {
            // The clue fills the top of the lit wall: the triangle and the wall are named below it.
            PlanPicture lit{"chamberRedTriangle_bg_lit", {0, 0}, {800, 512}, s, "the triangle in red light", triangleClue()};
            lit.marks = {{"the triangle", {384, 380}, 16, 0x1A1A1A}, {"the wall", {90, 300}, 16, 0x1A1A1A}};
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
