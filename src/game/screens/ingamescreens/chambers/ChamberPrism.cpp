#include "screens/ingamescreens/chambers/ChamberPrism.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kMountLine = "A beam of light shines down on this spot.";

// The pieces of the beam: shown at their mirror position, some only while a socket on their way is
// empty (a seated crystal there catches the light).
struct BeamPiece {
    const char* key;
    vel::Point pos, size;
    int position;                     // -1: not a path of the mirror (the solve's beams)
    std::optional<Colour> whileEmpty;
    // The ray the piece carries across its box, from where the light comes to where it goes (stage
    // points; none for the solve's wash of light).
    std::optional<std::pair<vel::Point, vel::Point>> ray;
};
using Ray = std::pair<vel::Point, vel::Point>;
const BeamPiece kBeams[] = {
    // From the mirror to the first diamond, and on past the green socket.
    {"beam_01_p01", {105, 32}, {150, 190}, 0, {}, Ray{{250, 40}, {110, 141}}},
    {"beam_01_p02", {142, 206}, {80, 120}, 0, Colour::Green, Ray{{145, 209}, {219, 323}}},
    // Down to the second diamond, on past the green socket to the left wall and past the red one.
    {"beam_02_p01", {174, 35}, {130, 280}, 1, {}, Ray{{255, 40}, {300, 312}}},
    {"beam_02_p02", {0, 90}, {200, 150}, 1, Colour::Green, Ray{{197, 237}, {3, 93}}},
    {"beam_02_p03", {448, 191}, {100, 120}, 1, Colour::Red, Ray{{451, 194}, {545, 308}}},
    // Across to the third diamond, back past the red socket, and up past the blue one.
    {"beam_03_p01", {247, 53}, {330, 180}, 3, {}, Ray{{252, 58}, {574, 230}}},
    {"beam_03_p02", {329, 226}, {110, 120}, 3, Colour::Red, Ray{{436, 229}, {332, 343}}},
    {"beam_03_p03", {494, 0}, {90, 80}, 3, Colour::Blue, Ray{{581, 77}, {497, 3}}},
    // Along the top to the fourth diamond, and on past the blue socket.
    {"beam_04_p01", {235, 28}, {170, 60}, 4, {}, Ray{{238, 31}, {402, 85}}},
    {"beam_04_p02", {529, 57}, {70, 80}, 4, Colour::Blue, Ray{{532, 60}, {596, 134}}},
    // Straight down on to the white socket, and on past the red one.
    {"beam_05_p01", {223, 38}, {150, 220}, 2, {}, Ray{{250, 42}, {370, 255}}},
    {"beam_05_p02", {451, 223}, {80, 90}, 2, Colour::Red, Ray{{454, 226}, {528, 310}}},
    {"beam_06_p01", {88, 9}, {600, 450}, -1, {}, {}},
    {"beam_06_p02", {242, 0}, {200, 512}, -1, {}, Ray{{342, 2}, {342, 510}}},
};

// A ray of light `width` wide from `a` to `b`.
std::vector<vel::Point> band(vel::Point a, vel::Point b, float width) {
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::max(1.0f, std::hypot(dx, dy));
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}
constexpr const char* kWhiteRayWords = "light onto the white socket";
constexpr const char* kSolveBeam = "beam_06_p01";
constexpr const char* kEndBeam = "beam_06_p02";

constexpr const char* kDiamondKeys[] = {"d_01_on", "d_02_on", "d_03_on", "d_04_on"};
// The diamond each mirror position lights (index into the four, -1 for none), and the one the entry
// display adds while the red socket is empty.
constexpr int kOwnDiamond[kMirrorPositions] = {0, 1, -1, 2, 3};
constexpr int kEntryExtraDiamond[kMirrorPositions] = {-1, 2, -1, 1, -1};

const char* const kCrystalKeys[3][2] = {{"red_off", "red_on"}, {"green_off", "green_on"}, {"blue_off", "blue_on"}};
constexpr const char* kWhiteOff = "d_05_off";
constexpr const char* kWhiteOn = "d_05_on";

// The seated crystals whose glow makes the light swell (a wave) after a turn to each position.
const std::vector<Colour> kTurnWave[kMirrorPositions] = {
    {}, {Colour::Green, Colour::Red}, {Colour::Red}, {Colour::Red, Colour::Blue}, {Colour::Blue}};

// What each socket says to an item that does not belong there; -1 is the white socket.
struct Refusal {
    int socket;
    const char* item;
    const char* line;
};
constexpr int kWhite = -1;
constexpr int R = 0, G = 1, B = 2;
const Refusal kRefusals[] = {
    {R, "item_Marble", "The wooden stone refuses to enter the hole."},
    {G, "item_Marble", "The petrified wood will not go in."},
    {G, "item_CrystalRed", "The red crystal will not fit."},
    {G, "item_CrystalBlue", "The blue crystal will not go in."},
    {B, "item_Marble", "The pedestal repels the petrified block."},
    {B, "item_CrystalRed", "The red crystal does not fit."},
    {B, "item_CrystalGreen", "The green crystal does not match."},
    {kWhite, "item_Marble", "Some force pushes the petrified wood away."},
    {kWhite, "item_CrystalRed", "The red crystal cannot fit."},
    {kWhite, "item_CrystalBlue", "The blue crystal will not go in."},
    {kWhite, "item_CrystalGreen", "The green crystal does not fit."},
};
constexpr const char* kSocketLines[] = {"The hole is a near perfect pentagon.",
                                        "The hole reaches deep down into the pedestal.",
                                        "The stone around this hole is warm."};
constexpr const char* kWhiteSocketLine = "There is room here for another crystal.";

constexpr double kLightAfter = 1, kEndBeamFade = 3, kChamberPrismLeaveAfter = 1;

std::size_t at(Colour c) { return static_cast<std::size_t>(c); }
}  // namespace

const MediaPlan ChamberPrism::plan = [] {
    MediaPlan p;
    p.name = "ChamberPrism";
    p.title = "The prism";
    p.files = roomFiles("ChamberPrism", "chamberPrism",
                        {"chamberPrism_bg.jpg", "ChamberPrism_Sprite_01.atf", "ChamberPrism_Sprite_01.xml",
                         "ChamberPrism_Sprite_02.png", "ChamberPrism_Sprite_02.xml"});
    const std::string s1 = "ChamberPrism_Sprite_01", s2 = "ChamberPrism_Sprite_02";
    p.pictures = {{"chamberPrism_bg", {0, 0}, {800, 512}, "",
                   "a stone pedestal: a mirror mount at the top, four sockets, four diamonds; light falls on the mount"}};
    for (int i = 0; i < kMirrorPositions; ++i)
        p.pictures.push_back({"mirror_pos_0" + std::to_string(i), {165, 6}, {200, 150}, s1,
                              "mirror, position " + std::to_string(i)});
    const vel::Point diamondPos[] = {{82, 82}, {282, 296}, {572, 140}, {387, 18}};
    const vel::Point diamondSize[] = {{110, 120}, {110, 140}, {90, 150}, {80, 120}};
    for (int i = 0; i < 4; ++i)
        p.pictures.push_back(
            {kDiamondKeys[i], diamondPos[i], diamondSize[i], s1, "diamond " + std::to_string(i + 1) + " lit"});
    // A crystal set in its socket answers as the socket does: its words name the socket.
    p.pictures.push_back(wordsNaming({kWhiteOff, {320, 121}, {100, 150}, s1, "white crystal"}, {"hit_white"}));
    p.pictures.push_back(wordsNaming({kWhiteOn, {320, 121}, {100, 150}, s1, "white crystal glowing"}, {"hit_white"}));
    const vel::Point crystalPos[] = {{411, 217}, {140, 208}, {480, 51}};
    const vel::Point crystalSize[] = {{130, 150}, {120, 140}, {110, 110}};
    const char* names[] = {"red", "green", "blue"};
    for (int c = 0; c < 3; ++c) {
        const PlanHotspotRef socket{std::string("hit_") + names[c]};
        p.pictures.push_back(
            wordsNaming({kCrystalKeys[c][0], crystalPos[c], crystalSize[c], s1, std::string(names[c]) + " crystal"}, socket));
        p.pictures.push_back(wordsNaming(
            {kCrystalKeys[c][1], crystalPos[c], crystalSize[c], s1, std::string(names[c]) + " crystal glowing"}, socket));
    }
    // The beams are light, each drawn as a ray across its picture, through which the diamonds' and the
    // sockets' own words read.
    for (const auto& b : kBeams) {
        PlanPicture beam{b.key, b.pos, b.size, s2, "light beam"};
        beam.art = PlanArt::Effect;
        if (b.ray) beam.drawnAs = band(b.ray->first, b.ray->second, b.position < 0 ? 40 : 14);
        // The ray of the full-light position says where it falls: there the white crystal sits.
        if (b.position == kFullLightPosition && !b.whileEmpty)
            beam.marks.push_back({kWhiteRayWords, {40, b.size.y - 58}, 12, 0x6A4A00});  // left of the ray's foot
        p.pictures.push_back(beam);
    }
    // In the order a tap tests them.
    p.hotspots = {
        {"hit_mirror", "", boxOutline(157, 0, 370, 161, 0.25f), "pedestal's mirror mount"},
        {"hit_red", "", boxOutline(422, 264, 560, 387, 0.25f), "red socket"},
        {"hit_green", "", boxOutline(167, 267, 270, 371, 0.25f), "green socket"},
        {"hit_blue", "", boxOutline(501, 101, 598, 181, 0.25f), "blue socket"},
        {"hit_white", "", boxOutline(310, 181, 435, 283, 0.25f), "white socket"},
        {"hit_d_01", "", boxOutline(50, 67, 223, 232, 0.4f), "diamond 1"},
        {"hit_d_02", "", boxOutline(275, 291, 405, 453, 0.4f), "diamond 2"},
        {"hit_d_03", "", boxOutline(566, 135, 675, 301, 0.4f), "diamond 3"},
        {"hit_d_04", "", boxOutline(382, 11, 478, 151, 0.4f), "diamond 4"},
    };
    return p;
}();
static const bool kChamberPrismPlan = PlanRegistry::add(ChamberPrism::plan);

// At the full-light position the light falls on the white socket, and the ray there says so: the
// white crystal seated there, the mirror turned there, solves the prism. The pictures fix it.
static const bool kPrismClues = PuzzleRegistry::add({
    "the prism",
    "ChamberPrism",
    [] { return "the white crystal seated with the mirror at position " + std::to_string(kFullLightPosition); },
    {{"ChamberPrism", ClueOn::PictureMarks, "beam_05_p01", "", [] { return std::string(kWhiteRayWords); }}},
});

void ChamberPrism::build() {
    setBackground("chamberPrism_bg");
    mirror = picture("mirror_pos_01", false);
    for (int i = 0; i < 4; ++i) diamonds[i] = picture(kDiamondKeys[i], false);
    white = picture(kWhiteOff, false);
    // Drawn red, then blue, then green, where the art overlaps.
    for (int c : {R, B, G}) crystals[c] = picture(kCrystalKeys[c][0], false);
    MakeBeamSprite();

    if (record()) {
        for (const auto& s : crystalSockets()) {
            seated[at(s.colour)] = is(s.key, "Attached");
            crystals[at(s.colour)]->visible = seated[at(s.colour)];
        }
        if (is("Mirror", "Attached")) {
            MirrorAttached = true;
            mirror->visible = true;
            if (present("MirrorDir")) MirrorDir = vel::looseEquals(rec("MirrorDir"), true);
            WhiteAttached = is(kWhiteKey, "Attached");
            white->visible = WhiteAttached;
            // A seated mirror always has its position stored, so that every chamber reads the light
            // this room shows (a game saved before that had none: it stands at 1).
            if (const auto stored = mirrorPosition(rec("MirrorPos"))) MirrorPos = *stored;
            else storePosition();
            drawEntry(MirrorPos);
        }
    }

    CreateHitMirror();
    CreateDiamondHits();
    addBackButton();
}

void ChamberPrism::MakeBeamSprite() {
    beamLayer = vel::make<vel::Container>();
    beamLayer->name = "beams";
    beamLayer->touchable = false;
    std::vector<const BeamPiece*> order;
    for (const auto& b : kBeams) order.push_back(&b);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return std::string_view(a->key) < b->key; });
    for (const BeamPiece* b : order) {
        auto img = image(b->key, b->pos.x, b->pos.y);
        img->visible = false;
        beams[b->key] = img;
        beamLayer->addChild(img);
    }
    addChild(beamLayer);
}

void ChamberPrism::CreateHitMirror() { hit_mirror = CreateHit("hit_mirror"); }

void ChamberPrism::CreateDiamondHits() {
    hit_red = CreateHit("hit_red");
    hit_green = CreateHit("hit_green");
    hit_blue = CreateHit("hit_blue");
    hit_white = CreateHit("hit_white");
    for (int i = 0; i < 4; ++i) hit_d[i] = CreateHit("hit_d_0" + std::to_string(i + 1));
}

void ChamberPrism::onTap(vel::Point p) {
    if (hits(hit_mirror, p)) {
        if (MirrorAttached) MirrorHandler();
        else MirrorAttacher();
    } else if (hits(hit_red, p)) {
        SocketHandler(Colour::Red);
    } else if (hits(hit_green, p)) {
        SocketHandler(Colour::Green);
    } else if (hits(hit_blue, p)) {
        SocketHandler(Colour::Blue);
    } else if (hits(hit_white, p)) {
        WhiteHandler();
    } else if (std::any_of(hit_d.begin(), hit_d.end(), [&](const auto& h) { return hits(h, p); })) {
        ping();
    }
}

// --- drawing

void ChamberPrism::showBeamsOf(int pos) {
    for (const auto& b : kBeams) {
        if (b.position < 0) continue;
        beams[b.key]->visible = b.position == pos && !(b.whileEmpty && seated[at(*b.whileEmpty)]);
    }
}

void ChamberPrism::showDiamonds(std::initializer_list<int> shown) {
    for (auto& d : diamonds) d->visible = false;
    for (int i : shown)
        if (i >= 0) diamonds[i]->visible = true;
}

void ChamberPrism::showCrystal(Colour c, bool lit) { showPicture(*crystals[at(c)], kCrystalKeys[at(c)][lit ? 1 : 0]); }

void ChamberPrism::showCrystalsLitAt(int pos) {
    for (const auto& s : crystalSockets()) showCrystal(s.colour, litAt(s.colour, pos));
}

void ChamberPrism::drawEntry(int pos) {
    showPicture(*mirror, "mirror_pos_0" + std::to_string(pos));
    showBeamsOf(pos);
    showDiamonds({kOwnDiamond[pos], seated[at(Colour::Red)] ? -1 : kEntryExtraDiamond[pos]});
    showCrystalsLitAt(pos);
}

void ChamberPrism::drawTurn(int pos) {
    showPicture(*mirror, "mirror_pos_0" + std::to_string(pos));
    showBeamsOf(pos);
    showDiamonds({kOwnDiamond[pos]});
    showCrystalsLitAt(pos);
    showPicture(*white, pos == kFullLightPosition ? kWhiteOn : kWhiteOff);
}

void ChamberPrism::drawSolved() {
    showPicture(*mirror, "mirror_pos_0" + std::to_string(kFullLightPosition));
    showDiamonds({0, 1, 2, 3});
    showPicture(*white, kWhiteOn);
    white->visible = true;
    for (const auto& s : crystalSockets()) showCrystal(s.colour, true);
    for (const auto& b : kBeams) beams[b.key]->visible = false;
    beams[kSolveBeam]->visible = true;
}

// --- taps

void ChamberPrism::MirrorAttacher() {
    if (!armed("item_Mirror")) {
        say(kMountLine);
        return;
    }
    sfx().PlaySFX_Thump();
    MirrorAttached = true;
    mirror->visible = true;
    white->visible = WhiteAttached;
    wave();
    // The mirror comes in at the room's position (1, turning down first on a fresh pedestal), drawn
    // and stored as an entry would find it.
    drawEntry(MirrorPos);
    save({{"Mirror", "Attached"}, {"MirrorPos", MirrorPos}, {"MirrorDir", MirrorDir}});
    inventory()->removeItemFromInventory("item_Mirror", "item_Mirror");
}

void ChamberPrism::MirrorHandler() {
    sfx().PlaySFX_ThakThree();
    if (MirrorPos == 0) {
        MirrorPos = 1;
        MirrorDir = true;
    } else if (MirrorPos == kMirrorPositions - 1) {
        MirrorPos = kMirrorPositions - 2;
        MirrorDir = false;
    } else {
        MirrorPos += MirrorDir ? 1 : -1;
    }
    if (MirrorPos == kFullLightPosition && WhiteAttached) {
        drawSolved();
        wave();
        Solve();
    } else {
        drawTurn(MirrorPos);
        const auto& swell = kTurnWave[MirrorPos];
        if (std::any_of(swell.begin(), swell.end(), [&](Colour c) { return seated[at(c)]; })) wave();
    }
    storePosition();
}

void ChamberPrism::storePosition() { save({{"MirrorPos", MirrorPos}, {"MirrorDir", MirrorDir}}); }

void ChamberPrism::SocketHandler(Colour c) {
    const CrystalSocket& s = socketOf(c);
    const int socket = static_cast<int>(at(c));
    if (armed(s.item)) {
        sfx().PlaySFX_CrystalPing();
        seated[at(c)] = true;
        if (MirrorAttached && litAt(c, MirrorPos)) {
            wave();
            showCrystal(c, true);
            for (const auto& b : kBeams)
                if (b.position == MirrorPos && b.whileEmpty == c) beams[b.key]->visible = false;
        }
        crystals[at(c)]->visible = true;
        save(s.key, "Attached");
        inventory()->removeItemFromInventory(s.item, s.item);
        return;
    }
    for (const auto& r : kRefusals)
        if (r.socket == socket && armed(r.item)) {
            say(r.line);
            return;
        }
    if (seated[at(c)]) ping();
    else say(kSocketLines[socket]);
}

void ChamberPrism::WhiteHandler() {
    if (armed(kWhiteCrystal)) {
        sfx().PlaySFX_CrystalPing();
        WhiteAttached = true;
        white->visible = true;
        if (MirrorAttached && MirrorPos == kFullLightPosition) {
            drawSolved();
            wave();
            Solve();
        }
        save(kWhiteKey, "Attached");
        inventory()->removeItemFromInventory(kWhiteCrystal, kWhiteCrystal);
        return;
    }
    for (const auto& r : kRefusals)
        if (r.socket == kWhite && armed(r.item)) {
            say(r.line);
            return;
        }
    if (WhiteAttached) ping();
    else say(kWhiteSocketLine);
}

void ChamberPrism::ping() {
    if (soundBool) sfx().PlaySFX_CrystalPing();
    else sfx().PlaySFX_CrystalPingTwo();
    soundBool = !soundBool;
}

void ChamberPrism::wave() {
    if (soundBool) sfx().PlaySFX_CrystalWaveTwo();
    else sfx().PlaySFX_CrystalWave();
    soundBool = !soundBool;
}

// --- the solve

void ChamberPrism::Solve() {
    sfx().PlaySFX_OhmTwo();
    setBusy(true);
    save("Solved", "Yes");
    delayedCall(kLightAfter, [this] { FadeEndBeam(); });
}

void ChamberPrism::FadeEndBeam() {
    music().LoadLightBeam(true, 0);
    vel::Image& end = *beams[kEndBeam];
    end.alpha = 0;
    end.visible = true;
    tween(end, kEndBeamFade, vel::Ease::InOutBounce).animate(end.propAlpha(), 1).onComplete([this] {
        delayedCall(kChamberPrismLeaveAfter, [this] { ChangeRoom(); });
    });
}

void ChamberPrism::ChangeRoom() {
    leaveFor("Chamber");
    setBusy(false);
}

VELLORIN_SCENE(ChamberPrism);

}  // namespace vellorin
