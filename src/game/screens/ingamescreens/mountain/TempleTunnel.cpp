/*
 * Builds the tunnel's plan, dresses the room from what other rooms have recorded, and sends taps
 * onward or answers them with a line. On entry, the triangle wall's record decides whether the
 * door shows, and the two side tunnels' records decide which small balls show. Those entries are
 * only read here. A tap leads to one of three rooms or to wallLine, where the three walls share
 * one counter.
 */
#include "screens/ingamescreens/mountain/TempleTunnel.hpp"

#include "screens/ingamescreens/mountain/MountainShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
// First index the wall (left, upper, right), second the phrase counter; a change in the number of
// phrases must also reach the modulus in wallLine.
constexpr const char* kWallLines[3][3] = {
    {"Each triangle is built of many smaller ones.",
     "The big triangles seem to make up a still larger figure, half sunk into the mountain.",
     "The figures shrink on and on, until they are too small to see."},
    {"Rounded shapes sprout among the angular forms.", "I have the feeling this place knows I'm here.",
     "It's as if the place were waiting for something."},
    {"The walls lean in overhead to form a vault.", "This place has the air of a temple.", "Nothing stirs but the wind."},
};
constexpr double kSongAfter = 0.5;
constexpr const char* kSheet = "TempleTunnel_Sprite";

// One small ball at a passage mouth: key names the picture and ends its label, while tunnel and
// ballKey say which room's record to ask, and for which entry.
struct BallPicture {
    const char* key;
    vel::Point pos;
    const char* tunnel;
    const char* ballKey;
};
// Each ballKey has to equal the key under which the side tunnel saves "Attached"; with a mismatch
// the ball would never appear here.
constexpr BallPicture kBalls[] = {
    {"one", {218, 263}, "TempleTunnelLeft", "BallOne"},     {"two", {175, 282}, "TempleTunnelLeft", "BallTwo"},
    {"three", {161, 320}, "TempleTunnelLeft", "BallThree"}, {"five", {614, 312}, "TempleTunnelRight", "BallFive"},
    {"seven", {564, 288}, "TempleTunnelRight", "BallSeven"},
};
}  // namespace

const MediaPlan TempleTunnel::plan = [] {
    MediaPlan p;
    p.name = "TempleTunnel";
    p.title = "The temple tunnel";
    p.names = {"geometric cave", "geometrically patterned cave on the mountainside"};
    p.files = roomFiles("TempleTunnel", "templeTunnel", {"templeTunnel_bg.jpg", "TempleTunnel_Sprite.png", "TempleTunnel_Sprite.xml"});
    PlanPicture bg{"templeTunnel_bg", {0, 0}, {800, 512}, "",
                   "the temple tunnel: a triangular wall at the far end, a side passage on either hand"};
    // The way on names itself at the triangle's foot, below the door, so that it shows once the door is gone.
    bg.marks = {{"on to the triangle wall", {415, 359}, 12, 0x1A1A1A}};
    p.pictures = {
        bg,
        {"puzzle_door", {330, 188}, {170, 160}, kSheet, "the wall's closed door"},
    };
    for (const auto& b : kBalls) p.pictures.push_back({b.key, b.pos, {32, 32}, kSheet, std::string("ball ") + b.key});
    p.hotspots = {
        {"hit_TemplePascal", "", {{415, 126}, {527, 369}, {303, 369}}, "the number-triangle wall"},
        {"hit_TempleTunnelLeft", "", {{120, 240}, {240, 227}, {281, 300}, {260, 404}, {110, 404}, {90, 320}}, "left passage"},
        {"hit_TempleTunnelRight", "", {{560, 250}, {690, 243}, {706, 330}, {680, 407}, {550, 400}, {540, 320}},
         "right passage"},
        {"hit_wallOne", "", {{0, 0}, {256, 0}, {240, 250}, {150, 385}, {0, 385}}, "left wall"},
        {"hit_wallTwo", "", {{172, 0}, {413, 0}, {400, 150}, {300, 304}, {180, 280}}, "upper wall"},
        {"hit_wallThree", "", {{438, 0}, {800, 0}, {800, 344}, {600, 300}, {450, 150}}, "right wall"},
    };
    return p;
}();
// Has to stay below the plan's definition: statics in one source file are initialised in order, so
// the plan is complete when it is registered.
static const bool kTempleTunnelPlan = PlanRegistry::add(TempleTunnel::plan);

void TempleTunnel::onLoadAssets() {
    setBackground("templeTunnel_bg");
    // The triangle wall saves "Solved" as soon as its numbers fit, before its faces fade, and the
    // door here goes by that entry alone.
    picture("puzzle_door", !recordIs("TemplePascal", "Solved", "Yes"));
    for (const auto& b : kBalls) picture(b.key, recordIs(b.tunnel, b.ballKey, "Attached"));

    CreateHitWallOne();
    CreateHitWallTwo();
    CreateHitWallThree();
    CreateHitTempleTunnelLeft();
    CreateHitTempleTunnelRight();
    CreateHitTemplePascal();
    addBackButton();

    ambient().LoadWindOne(true, 999);
    // The capture binds to the object music() returns, not to a local of this method, so the
    // delayed call does not depend on this stack frame.
    firstVisitMusic(kSongAfter, [&m = music()] { m.LoadSpeedDial(true, 1); });
}

void TempleTunnel::onTap(vel::Point p) {
    // Order matters because the areas overlap: the point (220, 260) lies in the left passage, the
    // left wall and the upper wall, and must lead into the passage. Testing walls first would cut
    // off part of the way in. Between the left and upper walls, the left one wins.
    if (hits(hit_TemplePascal, p)) FadeOut("TemplePascal", true);
    else if (hits(hit_TempleTunnelLeft, p)) FadeOut("TempleTunnelLeft", true);
    else if (hits(hit_TempleTunnelRight, p)) FadeOut("TempleTunnelRight", true);
    else if (hits(hit_wallOne, p)) wallLine(0);
    else if (hits(hit_wallTwo, p)) wallLine(1);
    else if (hits(hit_wallThree, p)) wallLine(2);
}

void TempleTunnel::wallLine(int wall) {
    say(kWallLines[wall][PhraseCounter]);
    // Shared by all walls and not saved: from 0, a tap on the left wall gives its first line, and
    // a tap on the right wall next gives that wall's second, "This place has the air of a temple."
    // After the third phrase it wraps to 0.
    PhraseCounter = (PhraseCounter + 1) % 3;
}

VELLORIN_SCENE(TempleTunnel);

}  // namespace vellorin
