#include "screens/ingamescreens/farcoast/CliffCavePuzzle.hpp"

#include <cmath>
#include <numbers>

#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/farcoast/FarCoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kPatternLine = "The pattern on the cylinder matches the pictures on the discs.";
// The empty socket, before and after the room first keeps anything.
constexpr const char* kSocketLine = "A cylindrical socket. Something must fit in there.";
constexpr const char* kSocketAgainLine = "A cylindrical socket. Something must go in there.";

struct DiscArt {
    vel::Point at;     // where its pivot stands
    vel::Point pivot;  // the middle of the picture
    double turnTime;
};
constexpr DiscArt kDiscs[] = {
    {{403, 433}, {432.5f, 432.5f}, 2},
    {{403, 433}, {331, 331}, 1.66},
    {{403, 435}, {232, 232}, 1.33},
    {{403, 438}, {141, 141}, 1},
};
constexpr int kPositions = 5;
constexpr float kFifth = 2 * std::numbers::pi_v<float> / kPositions;
constexpr double kLeaveAfter = 2, kWaterfallAfter = 0.7, kWaterfallFade = 1;

constexpr float kSocketRadius = 75;

std::string discName(int d) { return "disc_0" + std::to_string(d + 1); }
std::string discWords(int d) { return "disc " + std::to_string(d + 1); }

// The radius inside which disc `d` is hidden by the next disc in (or by the socket, for the innermost).
float innerRadius(int d) { return d + 1 < 4 ? kDiscs[d + 1].pivot.x : kSocketRadius; }

// The point at `radius` from the discs' common centre, `deg` degrees clockwise from the right.
vel::Point aroundCentre(int d, float radius, float deg) {
    const float t = deg * std::numbers::pi_v<float> / 180;
    return {kDiscs[d].at.x + radius * std::cos(t), kDiscs[d].at.y + radius * std::sin(t)};
}

// A disc's five pictures round the band of it that shows, clockwise from the top as it stands
// unturned: the one turned to the top is its setting.
std::vector<PlanMark> rimMarks(int d) {
    const DiscArt& a = kDiscs[d];
    const float mid = (innerRadius(d) + a.pivot.x) / 2;
    std::vector<PlanMark> marks;
    const auto rim = sealDiscRim(d);
    for (int k = 0; k < kPositions; ++k) {
        const float t = (-90.0f + 72.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180;
        marks.push_back({rim[static_cast<std::size_t>(k)], {a.pivot.x + mid * std::cos(t), a.pivot.y + mid * std::sin(t)},
                         d == 3 ? 12.5f : 18.0f, 0x1A1A1A});
    }
    return marks;
}

// The still frame over the discs carries, on each disc's band, what a tap on either half of it does
// and, at the top of the band beyond its setting, the picture of the seal's pattern that disc must
// show there. The halves' words stand half way between the places where the band's pictures rest,
// so that no setting ever lies under them.
std::vector<PlanMark> frameMarks() {
    std::vector<PlanMark> marks;
    for (int d = 0; d < 4; ++d) {
        const float outer = kDiscs[d].pivot.x, inner = innerRadius(d), mid = (inner + outer) / 2;
        const float size = d == 3 ? 11 : 13;
        marks.push_back({"◀ " + discWords(d) + " left", aroundCentre(d, mid, -126), size, 0x1A1A1A});
        marks.push_back({discWords(d) + " right ▶", aroundCentre(d, mid, -54), size, 0x1A1A1A});
        const std::string& target = sealDoorPictures()[static_cast<std::size_t>(4 - d)];
        marks.push_back({"top must show: " + target, aroundCentre(d, outer - 11, -90), 12, 0x6A1A10});
    }
    // The socket's name, above the open inventory bar, over the seal once it is set.
    marks.push_back({"socket", {403, 398}, 13, 0x1A1A1A});
    return marks;
}
}  // namespace

const MediaPlan CliffCavePuzzle::plan = [] {
    MediaPlan p;
    p.name = "CliffCavePuzzle";
    p.title = "The sealed door";
    p.files = roomFiles("CliffCavePuzzle", "cliffCavePuzzle",
                        {"cliffCavePuzzle_bg.jpg", "CliffCavePuzzle_Sprite.png", "CliffCavePuzzle_Sprite.xml"});
    const std::string sheet = "CliffCavePuzzle_Sprite";
    p.pictures = {
        {"cliffCavePuzzle_bg", {0, 0}, {800, 512}, "", "a stone door: four stone discs round a cylindrical socket"},
        // Set in the socket, the seal fills it and is what a tap there reaches; its words stand in its
        // lower part, below the socket's name on the frame.
        [&sheet] {
            PlanPicture seal = wordsNaming({"seal", {334, 372}, {140, 130}, sheet, "the bronze seal, showing " + sealPicture()},
                                           {"hit_center"});
            seal.wordsIn = {6, 58, 128, 66};
            return seal;
        }(),
    };
    for (int d = 0; d < 4; ++d) {
        const DiscArt& a = kDiscs[d];
        PlanPicture disc = turning({discName(d), {a.at.x - a.pivot.x, a.at.y - a.pivot.y}, {2 * a.pivot.x, 2 * a.pivot.y},
                                    sheet, discWords(d)},
                                   innerRadius(d), 270, {-1, -1}, 10);
        disc.marks = rimMarks(d);
        p.pictures.push_back(disc);
    }
    // The frame lies over the whole door and stays still as the discs turn under it: a light wash,
    // so that the discs show through, with every disc's halves and target upright on it.
    PlanPicture frame{"cover", {0, 0}, {800, 512}, sheet, "the door's frame"};
    frame.sheer = true;
    frame.wordsIn = {598, 2, 90, 24};  // its name in the corner beyond the outer disc, where no tap answers
    frame.marks = frameMarks();
    p.pictures.push_back(frame);
    p.hotspots = {
        {"hit_center", "",
         {{322, 430}, {348, 385}, {398, 362}, {441, 376}, {471, 423}, {472, 456}, {448, 497}, {405, 508}, {353, 497},
          {326, 455}},
         "socket"},
        {"hit_disc_01_left", "",
         {{0, 252}, {70, 128}, {167, 50}, {295, 0}, {400, 0}, {400, 94}, {282, 117}, {183, 174}, {108, 260}, {68, 348},
          {0, 328}},
         "disc 1 left"},
        {"hit_disc_01_right", "",
         {{400, 0}, {499, 0}, {620, 44}, {726, 128}, {800, 228}, {800, 325}, {733, 346}, {660, 210}, {521, 115},
          {400, 94}},
         "disc 1 right"},
        {"hit_disc_02_left", "",
         {{71, 346}, {110, 258}, {184, 175}, {285, 117}, {400, 95}, {400, 194}, {299, 216}, {299, 216}, {221, 272},
          {174, 348}, {166, 377}},
         "disc 2 left"},
        {"hit_disc_02_right", "",
         {{400, 95}, {518, 116}, {653, 208}, {730, 348}, {633, 375}, {599, 293}, {521, 225}, {430, 196}, {400, 194}},
         "disc 2 right"},
        {"hit_disc_03_left", "",
         {{170, 375}, {179, 346}, {226, 270}, {300, 216}, {400, 195}, {400, 285}, {338, 296}, {283, 337}, {251, 398}},
         "disc 3 left"},
        {"hit_disc_03_right", "",
         {{400, 193}, {430, 196}, {518, 225}, {595, 291}, {626, 371}, {546, 395}, {516, 340}, {467, 300}, {400, 284}},
         "disc 3 right"},
        {"hit_disc_04_left", "", {{253, 394}, {285, 334}, {337, 298}, {400, 285}, {400, 359}, {348, 384}, {326, 421}},
         "disc 4 left"},
        {"hit_disc_04_right", "", {{400, 283}, {464, 300}, {513, 341}, {542, 400}, {474, 420}, {445, 373}, {400, 359}},
         "disc 4 right"},
    };
    return p;
}();
static const bool kCliffCavePuzzlePlan = PlanRegistry::add(CliffCavePuzzle::plan);

namespace {
// Another door: the painting's second and fourth pictures change places, and the discs' turns with them.
struct OtherSealDoor {
    ClueOverride<std::array<std::string, 5>> pictures{sealDoorPicturesTable(), [] {
        auto p = sealDoorPictures();
        std::swap(p[1], p[3]);
        return p;
    }()};
    ClueOverride<std::array<int, 4>> turns{sealDoorPositionsTable(), {0, 1, 2, 3}};
};

// The wall painting in the sea caves, as the door's tables write it.
std::string paintingWords() { return lineByLine(sealDoorPaintingLines()); }

std::vector<PuzzleClue> sealDoorClues() {
    // The frame's targets and each disc's pictures round its rim, as the answer sets them, and the
    // painting in the sea caves that gives the order.
    std::vector<PuzzleClue> clues{{"CliffCavePuzzle", ClueOn::PictureMarks, "cover", "", [] { return markLines(frameMarks()); }}};
    for (int d = 0; d < 4; ++d)
        clues.push_back({"CliffCavePuzzle", ClueOn::PictureMarks, discName(d), "", [d] { return markLines(rimMarks(d)); }});
    clues.push_back({"CavePainting", ClueOn::PaintedLines, "", "", paintingWords});
    return clues;
}
}  // namespace

static const bool kCliffCavePuzzleClues = PuzzleRegistry::add({
    "the sealed door's discs",
    "CliffCavePuzzle",
    [] {
        std::string s = "from the socket up:";
        for (const auto& p : sealDoorPictures()) s += " " + p;
        s += "; fifths turned clockwise, outermost first:";
        for (int t : sealDoorPositions()) s += " " + std::to_string(t);
        return s;
    },
    sealDoorClues(),
    [] { return holding<OtherSealDoor>(); },
});

void CliffCavePuzzle::onLoadAssets() {
    setBackground("cliffCavePuzzle_bg");
    SealAttached = is("Seal", "Attached");
    seal = picture("seal", SealAttached);
    for (int d = 0; d < 4; ++d) {
        const vel::Value word = rec(discName(d));
        for (int p = 0; p < kPositions; ++p)
            if (strictEquals(word, vel::Value("pos_is_" + std::to_string(p)))) disc_pos[d] = p;
        auto& disc = discs[d];
        disc = picture(discName(d));
        disc->pivotX = kDiscs[d].pivot.x;
        disc->pivotY = kDiscs[d].pivot.y;
        disc->x = kDiscs[d].at.x;
        disc->y = kDiscs[d].at.y;
        disc->rotation = static_cast<float>(disc_pos[d]) * kFifth;
    }
    cover = picture("cover");

    hit_center = CreateHit("hit_center");
    for (int d = 0; d < 4; ++d) {
        hit_disc_left[d] = CreateHit("hit_" + discName(d) + "_left");
        hit_disc_right[d] = CreateHit("hit_" + discName(d) + "_right");
    }
    addBackButton();

    // Lowered while the door is looked at; the cave brings it up again when it is entered.
    delayedCall(kWaterfallAfter, [this] {
        ambient().LoadWaterfall(true, 999);
        ambient().soundManager.tweenVolume("Waterfall", music().globalVol / 2, kWaterfallFade);
    });
}

void CliffCavePuzzle::onBack() {
    for (bool turning : Disc_Animating)
        if (turning) return;
    Room::onBack();
}

std::string CliffCavePuzzle::parentRoom() const { return "CliffCave"; }
void CliffCavePuzzle::leave() { FadeOut(parentRoom(), true); }

void CliffCavePuzzle::onTap(vel::Point p) {
    if (hits(hit_center, p)) {
        CenterHandler();
        return;
    }
    for (int d = 0; d < 4; ++d) {
        const bool left = hits(hit_disc_left[d], p);
        if (!left && !hits(hit_disc_right[d], p)) continue;
        if (!Disc_Animating[d]) DiscHandler(d, left);
        return;  // a tap on a turning disc is lost, not passed on
    }
}

void CliffCavePuzzle::CenterHandler() {
    if (is("Seal", "Attached")) {
        say(kPatternLine);
    } else if (armed("item_Seal")) {
        sfx().PlaySFX_Thump();
        sfx().PlaySFX_ItemPlace();
        seal->visible = true;
        SealAttached = true;
        save("Seal", "Attached");
        inventory()->removeItemFromInventory("item_Seal", "item_Seal");
        Solve();
    } else {
        say(record() ? kSocketAgainLine : kSocketLine);
    }
}

// The position counts from the tap; the picture reaches it when its turn ends. Every turn goes one
// fifth from where the disc rests, so five on one half bring it back to where it began.
void CliffCavePuzzle::DiscHandler(int d, bool left) {
    sfx().PlaySFX_StoneDrag();
    Disc_Animating[d] = true;
    disc_pos[d] = (disc_pos[d] + (left ? kPositions - 1 : 1)) % kPositions;
    vel::Image& disc = *discs[d];
    tween(disc, kDiscs[d].turnTime, vel::Ease::EaseInOut)
        .animate(disc.propRotation(), disc.rotation + (left ? -kFifth : kFifth))
        .onComplete([this, d, &disc] {
            disc.rotation = std::remainder(disc.rotation, 2 * std::numbers::pi_v<float>);
            Disc_Animating[d] = false;
            Solve();
        });
    save(discName(d), "pos_is_" + std::to_string(disc_pos[d]));
}

void CliffCavePuzzle::Solve() {
    if (!SealAttached || Solved) return;
    for (std::size_t d = 0; d < 4; ++d)
        if (disc_pos[d] != sealDoorPositions()[d]) return;
    Solved = true;
    setBusy(true);
    sfx().PlaySFX_SuccessLow();
    save("Solved", "Yes");
    delayedCall(kLeaveAfter, [this] {
        setBusy(false);
        leave();
    });
}

VELLORIN_SCENE(CliffCavePuzzle);

}  // namespace vellorin
