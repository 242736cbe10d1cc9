// Every part a puzzle turns shows its setting in the generated art: a frame of the room before and
// after the part turns by the narrowest window the puzzle judges it by differs, inside the band of
// the part that the parts drawn over it leave showing, in more pixels than the words the art puts on
// the part could change (their old place and their new one). A plain disc with a label on it fails:
// only its label would move.
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>

#include <nlohmann/json.hpp>

#include "../rooms/RoomFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/ingamescreens/spacecraft/SpacecraftShared.hpp"
#include "support/LabelMap.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

struct TurningPart {
    std::string room;
    Record record;         // the room's record, so that the part shows
    std::string object;    // the display object the room turns
    std::string picture;   // its picture's key in the art
    vel::Point pivot;      // on the stage
    float inner, outer;    // the band about the pivot that shows
    double stepDeg;        // the narrowest window the puzzle judges the part by
};

void PrintTo(const TurningPart& p, std::ostream* os) { *os << p.room << " / " << p.object; }

// The width of a pointer's window, in degrees (a window across the half turn wraps).
double windowWidth(const ArmWindow& w) { return w.to > w.from ? w.to - w.from : w.to - w.from + 360; }

std::vector<TurningPart> parts() {
    std::vector<TurningPart> out;
    // The stump's rings, the centre one with the wooden disc in it and without.
    const auto& rings = stumpRings();
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const StumpRing& r = rings[i];
        const float inner = i == 0 ? 0 : rings[i - 1].pivot;
        out.push_back({"JungleStumpPuzzle", {{"WoodCircle", "Attached"}}, r.texture, r.texture, r.pos, inner, r.pivot,
                       r.windowToDeg - r.windowFromDeg});
    }
    out.push_back({"JungleStumpPuzzle", {}, "ringOne_empty", "ringOne_empty", rings[0].pos, 0, rings[0].pivot,
                   rings[0].windowToDeg - rings[0].windowFromDeg});
    // The pointer device's six arms, beyond the cap over their pin (arm 3's pin a little to the left).
    const float armLength[] = {125, 148, 177, 200, 225, 248};
    for (int i = 0; i < 6; ++i) {
        const std::string n = "0" + std::to_string(i + 1);
        out.push_back({"TriremeDevice", {{"Sun", "Attached"}, {"Mars", "Attached"}}, "arm_" + n + "_sprite", "arm_" + n,
                       {i == 2 ? 350.0f : 353.0f, 257}, 46, armLength[i],
                       windowWidth(pointerWindows()[static_cast<std::size_t>(i)])});
    }
    // The sealed door's four discs, set a fifth of a turn at a time, each beyond the next one in (the
    // innermost beyond the socket).
    const vel::Point discAt[] = {{403, 433}, {403, 433}, {403, 435}, {403, 438}};
    const float discRadius[] = {432.5f, 331, 232, 141, 75};
    for (int d = 0; d < 4; ++d)
        out.push_back({"CliffCavePuzzle", {{"Seal", "Attached"}}, "disc_0" + std::to_string(d + 1),
                       "disc_0" + std::to_string(d + 1), discAt[d], discRadius[d + 1], discRadius[d], 72});
    // The hatch's five wheels, each showing its rim at the left beyond the next one; the narrowest
    // window of their letters.
    double narrowest = 360;
    for (const auto& g : craftDoorGlyphs()) narrowest = std::min(narrowest, g.windowTo - g.windowFrom);
    for (std::size_t n = 0; n < doorWheels().size(); ++n)
        out.push_back({"SpaceShipDoorPuzzle", {{"HandAttached", "Yes"}}, "disc_0" + std::to_string(n), "wheels",
                       doorWheels()[n].centre, 302, 402, narrowest});
    // The control screen's six dials, beyond their still name plates, by the narrowest of their windows.
    int narrowestDial = 360;
    for (const CraftDisc& d : craftDiscs()) narrowestDial = std::min(narrowestDial, d.to - d.from);
    for (std::size_t i = 0; i < craftDiscs().size(); ++i) {
        const CraftDisc& d = craftDiscs()[i];
        out.push_back({"SpaceShipPuzzle", {{"FirstTime", "Yes"}}, "disc_0" + std::to_string(i), d.dial, d.centre, 30, 62,
                       static_cast<double>(narrowestDial)});
    }
    // The coin dial, a quarter turn at a time, beyond the centre disc.
    out.push_back({"JunkPuzzle", {}, "dial", "dial", {380, 255}, 59, 255, 90});
    return out;
}

// The pixels of a PNG as RGBA, row by row.
struct Frame {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
};
Frame readPng(const std::filesystem::path& file) {
    Frame f;
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) return f;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return f;
    f.w = c->w, f.h = c->h;
    f.rgba.resize(static_cast<std::size_t>(f.w) * f.h * 4);
    for (int y = 0; y < f.h; ++y)
        std::memcpy(f.rgba.data() + static_cast<std::size_t>(y) * f.w * 4, static_cast<std::uint8_t*>(c->pixels) + y * c->pitch,
                    static_cast<std::size_t>(f.w) * 4);
    SDL_FreeSurface(c);
    return f;
}

// Calls `at` with the middle of every pixel that differs plainly between two frames.
void forEachChanged(const Frame& a, const Frame& b, const std::function<void(vel::Point)>& at) {
    for (int y = 0; y < std::min(a.h, b.h); ++y)
        for (int x = 0; x < std::min(a.w, b.w); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.w + x) * 4;
            int diff = 0;
            for (int k = 0; k < 3; ++k) diff += std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
            if (diff > 60) at({x + 0.5f, y + 0.5f});
        }
}

// The pixels of the band that differ plainly between two frames.
int changedInBand(const Frame& a, const Frame& b, vel::Point centre, float inner, float outer) {
    int n = 0;
    forEachChanged(a, b, [&](vel::Point p) {
        const float d = std::hypot(p.x - centre.x, p.y - centre.y);
        if (d >= inner && d <= outer) ++n;
    });
    return n;
}

// The stage pixels the art's words naming the part cover on its picture (a label turns with its
// picture), as the generator's label map of the room gives them. Its marks are not among them: they
// are the symbols that show its setting.
float labelPixels(const std::string& room, const std::string& picture) {
    const auto map = testing::labelMapOf(room);
    float px = 0;
    if (map.is_discarded() || !map.contains("pictures")) return px;
    for (const auto& p : map["pictures"])
        if (p.value("key", "") == picture)
            for (const auto& l : p["labels"])
                if (!l.value("what", "").starts_with("mark ")) px += l["rect"][2].get<float>() * l["rect"][3].get<float>();
    return px;
}

class TurningParts : public testing::RoomPlay, public ::testing::WithParamInterface<TurningPart> {
protected:
    TurningParts() { preloadSheets = true; }
};

TEST_P(TurningParts, OneWindowOfTurnShowsInThePartsVisibleBand) {
    const TurningPart& part = GetParam();
    // Words that turn with the part change at most their old place and their new one.
    const float words = std::max(2 * labelPixels(part.room, part.picture), 100.0f);
    seedRecord(part.room, part.record);
    enter(part.room);
    game->wait(1);
    vel::DisplayObject* o = pictureOf(part.object);
    ASSERT_TRUE(o) << part.object << " is not in " << sceneName();
    ASSERT_TRUE(o->visible) << part.object << " does not show";
    const auto before = dataDir / "before.png", after = dataDir / "after.png";
    ASSERT_TRUE(game->screenshot(before));
    o->rotation += static_cast<float>(part.stepDeg * std::numbers::pi / 180);
    ASSERT_TRUE(game->screenshot(after));
    const Frame a = readPng(before), b = readPng(after);
    ASSERT_GT(a.w, 0);
    ASSERT_GT(b.w, 0);
    const int changed = changedInBand(a, b, part.pivot, part.inner, part.outer);
    EXPECT_GT(static_cast<float>(changed), words)
        << part.object << " turned by " << part.stepDeg << " degrees changes " << changed
        << " pixels of its visible band; its words cover " << words;
}

INSTANTIATE_TEST_SUITE_P(Puzzles, TurningParts, ::testing::ValuesIn(parts()), [](const auto& info) {
    return info.param.room + "_" + info.param.object;
});

// The hatch's wheels lie one over the next, each showing only its rim at the left beyond the next
// one: a wheel turned changes the frame on that rim and nowhere else. Seen through the wheels over
// it, its letters would read as theirs.
class HatchWheels : public testing::RoomPlay {
protected:
    HatchWheels() { preloadSheets = true; }
};

TEST_F(HatchWheels, AWheelTurnedShowsOnlyOnItsOwnRim) {
    constexpr float kRadius = 402, kEdge = 3;  // the wheels' radius as the room lays them out; a hair for their rims
    seedRecord("SpaceShipDoorPuzzle", {{"HandAttached", "Yes"}});
    enter("SpaceShipDoorPuzzle");
    game->wait(1);
    const auto& wheels = doorWheels();
    for (std::size_t n = 0; n + 1 < wheels.size(); ++n) {
        SCOPED_TRACE("wheel " + std::to_string(n + 1));
        vel::DisplayObject* o = pictureOf("disc_0" + std::to_string(n));
        ASSERT_TRUE(o);
        const auto before = dataDir / "before.png", after = dataDir / "after.png";
        ASSERT_TRUE(game->screenshot(before));
        o->rotation += static_cast<float>(std::numbers::pi / 2);
        ASSERT_TRUE(game->screenshot(after));
        o->rotation -= static_cast<float>(std::numbers::pi / 2);
        const Frame a = readPng(before), b = readPng(after);
        ASSERT_GT(a.w, 0);
        ASSERT_GT(b.w, 0);
        const vel::Point own = wheels[n].centre, next = wheels[n + 1].centre;
        int onRim = 0, elsewhere = 0;
        forEachChanged(a, b, [&](vel::Point p) {
            const bool rim = std::hypot(p.x - own.x, p.y - own.y) <= kRadius + kEdge &&
                             std::hypot(p.x - next.x, p.y - next.y) >= kRadius - kEdge;
            ++(rim ? onRim : elsewhere);
        });
        EXPECT_GT(onRim, 1000) << "the turn does not show on the wheel's rim";
        EXPECT_EQ(elsewhere, 0) << "the turned wheel shows beyond its rim";
    }
}

}  // namespace
}  // namespace vellorin
