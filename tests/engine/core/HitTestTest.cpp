// Which object a touch lands on, and the exact polygon test behind hotspots.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/display/Stage.hpp"

namespace vel {
namespace {

// Checks which object of a display tree a touch reaches, and which points a polygon counts as its
// own. Each fixture test gets a fresh stage, fills it through quad(), which adds to the stage
// unless given a parent, and asks at() for the object hit. The polygon tests first call the plain
// point test on bare outlines, then put the same outline on a stage, and last check its
// triangulation.
struct HitTest : ::testing::Test {
    std::shared_ptr<Stage> stage = make<Stage>(800, 512);
    std::shared_ptr<Quad> quad(float x, float y, float w, float h, Container* parent = nullptr) {
        auto q = make<Quad>(w, h);
        q->x = x;
        q->y = y;
        (parent ? parent : stage.get())->addChild(q);
        return q;
    }
    DisplayObject* at(float x, float y) { return stage->hitTest({x, y}); }
};

TEST_F(HitTest, TheTopmostObjectUnderThePointWins) {
    auto below = quad(0, 0, 100, 100);
    auto above = quad(50, 50, 100, 100);
    EXPECT_EQ(at(75, 75), above.get());
    EXPECT_EQ(at(25, 25), below.get());
    EXPECT_EQ(at(300, 300), nullptr);
    // Later children lie on top, so moving the first quad to index 1, the last place of two, makes
    // the same point change hands.
    stage->setChildIndex(below.get(), 1);
    EXPECT_EQ(at(75, 75), below.get());
}

// Only alpha differs here, so a fully transparent quad works as an unseen touch area, unlike one
// whose visible flag is off.
TEST_F(HitTest, ATransparentObjectStillTakesTouches) {
    auto below = quad(0, 0, 100, 100);
    auto glass = quad(0, 0, 100, 100);
    glass->alpha = 0;
    EXPECT_EQ(at(10, 10), glass.get());
}

TEST_F(HitTest, InvisibleAndUntouchableObjectsAreSkipped) {
    auto below = quad(0, 0, 100, 100);
    auto hidden = quad(0, 0, 100, 100);
    hidden->visible = false;
    EXPECT_EQ(at(10, 10), below.get());
    hidden->visible = true;
    hidden->touchable = false;
    EXPECT_EQ(at(10, 10), below.get());
}

// The child's own flags stay on throughout, so it is the box alone that cuts it off and lets the
// touch fall through to the quad beneath.
TEST_F(HitTest, AnUntouchableContainerHidesItsChildren) {
    auto below = quad(0, 0, 100, 100);
    auto box = make<Container>();
    stage->addChild(box);
    auto child = quad(0, 0, 100, 100, box.get());
    EXPECT_EQ(at(10, 10), child.get());
    box->touchable = false;
    EXPECT_EQ(at(10, 10), below.get());
    box->touchable = true;
    box->visible = false;
    EXPECT_EQ(at(10, 10), below.get());
}

TEST_F(HitTest, FollowsTheTransformsOfEveryAncestor) {
    auto box = make<Container>();
    stage->addChild(box);
    box->x = 400;
    box->y = 200;
    box->scaleX = 2;
    box->rotation = std::numbers::pi_v<float> / 2;
    auto child = quad(0, 0, 50, 10, box.get());
    // The 50 by 10 child, doubled along its length, turned to point down from (400, 200).
    EXPECT_EQ(at(395, 290), child.get());
    // A local point (x, y) lands at (400 - y, 200 + 2x), so the child covers x from 390 to 400 and
    // y from 200 to 300. This point is past its far end, the next one off to its right.
    EXPECT_EQ(at(395, 305), nullptr);
    EXPECT_EQ(at(440, 210), nullptr);
}

TEST_F(HitTest, AnObjectSquashedToNothingTakesNoTouches) {
    auto below = quad(0, 0, 800, 512);
    auto squashed = quad(100, 100, 50, 50);
    squashed->scaleX = 0;  // e.g. a tween shrinking it away ended at 0
    EXPECT_EQ(at(100, 100), below.get());
    // A scale of 0 has no inverse. If every point were mapped to the local origin instead, the
    // squashed quad would be hit even this far away.
    EXPECT_EQ(at(600, 400), below.get());
    EXPECT_FALSE(squashed->containsGlobal({100, 100}));
}

// ---------------------------------------------------------------------------------------------
// Polygons

// A hotspot outline from a room, well away from the stage origin.
const std::vector<Point> kOutline = {{241, 100}, {353, 122}, {356, 156}, {386, 172}, {380, 297},
                                     {370, 318}, {268, 315}, {228, 275}, {242, 227}};

struct PointCase {
    Point p;
    bool inside;
};

TEST(PolygonTest, ContainsExactlyThePointsInsideItsOutline) {
    const PointCase cases[] = {
        {{300, 200}, true},  {{245, 110}, true},  {{375, 290}, true},  {{250, 230}, true},
        {{200, 150}, false},  // between the outline and the origin: the outline never passes there
        {{0, 0}, false},      {{100, 50}, false}, {{235, 240}, false},  // in the notch left of (242,227)
        {{360, 140}, false},  // outside the dent between (353,122) and (386,172)
        {{390, 200}, false},  {{300, 320}, false}, {{241, 99}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Polygon::contains(kOutline, c.p), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(PolygonTest, UsesTheEvenOddRuleForCrossingOutlines) {
    // A five-pointed star drawn in one stroke: its centre is covered twice, so it lies outside.
    const std::vector<Point> star = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // A ray going right from (50, 45) crosses edges near x = 64.5 and x = 84, an even count, so
    // the point is outside. From (20, 40) it crosses three, so that one is inside.
    EXPECT_FALSE(Polygon::contains(star, {50, 45}));
    EXPECT_TRUE(Polygon::contains(star, {50, 10}));
    EXPECT_TRUE(Polygon::contains(star, {20, 40}));
}

TEST(PolygonTest, FewerThanThreePointsNeverHit) {
    EXPECT_FALSE(Polygon::contains({}, {0, 0}));
    EXPECT_FALSE(Polygon::contains({{0, 0}, {10, 10}}, {5, 5}));
}

TEST(PolygonTest, AHotspotMovesAndScalesWithItsRoom) {
    auto stage = make<Stage>(800, 512);
    auto room = make<Container>();
    stage->addChild(room);
    auto spot = make<Polygon>(kOutline);
    room->addChild(spot);
    EXPECT_TRUE(spot->containsGlobal({300, 200}));
    EXPECT_EQ(stage->hitTest({300, 200}), spot.get());
    EXPECT_EQ(stage->hitTest({200, 150}), nullptr) << "inside the bounds, outside the outline";

    room->x = 100;
    room->scaleX = room->scaleY = 0.5f;
    // (300, 200) in the room is now at (250, 100) on the stage.
    EXPECT_TRUE(spot->containsGlobal({250, 100}));
    // Undoing the room's move and scale turns (300, 200) into (400, 400), beyond the outline,
    // whose largest x is 386.
    EXPECT_FALSE(spot->containsGlobal({300, 200}));
    EXPECT_EQ(stage->hitTest({250, 100}), spot.get());
    EXPECT_EQ(stage->hitTest({300, 200}), nullptr);
}

TEST(PolygonTest, AClearedPolygonNeverHits) {
    auto stage = make<Stage>(800, 512);
    auto spot = make<Polygon>(kOutline);
    stage->addChild(spot);
    spot->clear();
    EXPECT_TRUE(spot->empty());
    EXPECT_EQ(stage->hitTest({300, 200}), nullptr);
    EXPECT_FALSE(spot->containsGlobal({300, 200}));
    // Clearing is not final: new points make the same object touchable again without adding it to
    // the stage anew.
    spot->setPoints(kOutline);
    EXPECT_EQ(stage->hitTest({300, 200}), spot.get());
}

TEST(PolygonTest, TriangulationCoversTheOutlineExactly) {
    // Every triangle must lie inside the outline, and together they must cover its area.
    const auto tris = Polygon::triangulate(kOutline);
    // Nine corners give seven triangles, so 21 indices. This has to hold before the loop reads
    // them in threes.
    ASSERT_EQ(tris.size(), (kOutline.size() - 2) * 3);
    double area = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Point a = kOutline[tris[i]], b = kOutline[tris[i + 1]], c = kOutline[tris[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        const Point centre{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
        // The centre shows up a triangle laid across a dent, while the area sum shows up gaps and
        // overlaps.
        EXPECT_TRUE(Polygon::contains(kOutline, centre)) << "triangle " << i / 3 << " pokes outside";
    }
    double outline = 0;
    // The shoelace sum: j trails i and starts at the last corner, so the closing edge counts too.
    // Its sign depends on the winding, hence the absolute value below.
    for (std::size_t i = 0, j = kOutline.size() - 1; i < kOutline.size(); j = i++)
        outline += kOutline[j].x * kOutline[i].y - kOutline[i].x * kOutline[j].y;
    EXPECT_NEAR(area, std::abs(outline) / 2, 1e-3);
}

}  // namespace
}  // namespace vel
