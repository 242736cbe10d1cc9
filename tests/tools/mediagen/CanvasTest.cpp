/*
 * Draws shapes on small canvases and checks the pixels against coverage worked out by hand or, for
 * polygons, by an independent even-odd hit test. Most expectations sit on pixels that are wholly
 * inside or wholly outside a shape, where the result is exact; edges and blends get a tolerance.
 * The last tests pass degenerate, non-finite, huge and mis-sized input, which has to leave the
 * canvas in a known state.
 */
#include "mediagen/Canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "TestSupport.hpp"
#include "engine/core/Log.hpp"

namespace vel::mediagen {
namespace {

using testing::channelDistance;
using testing::insideEvenOdd;

constexpr Color kRed{255, 0, 0, 255};

struct PolygonCase {
    // Becomes the last part of the test's name, so it must be unique and keep to characters
    // GoogleTest accepts there.
    std::string name;
    std::vector<Point> points;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

// Steps two fifths of a turn at a time, from straight up, as y grows downwards: -90, 54, 198, 342
// and 126 degrees. The edges cross, and the middle is wound twice.
std::vector<Point> star(Point c, float r) {
    std::vector<Point> pts;
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i * 2) * 2 * std::numbers::pi_v<float> / 5 - std::numbers::pi_v<float> / 2;
        pts.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
    return pts;
}

class PolygonFill : public ::testing::TestWithParam<PolygonCase> {};

// Every pixel's coverage matches the share of an 8x8 grid of hit-test points inside it; pixels
// wholly inside take the fill colour and pixels wholly outside stay (all but) untouched.
TEST_P(PolygonFill, AgreesWithTheEvenOddHitTest) {
    const auto& poly = GetParam().points;
    Canvas c(64, 64);
    c.fillPolygon(poly, kRed);
    int inside = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Samples lie at the centres of an 8 x 8 grid, the first at 0.0625 from the pixel's
            // edge. On an edge pixel 32 hits of 64 mean half coverage, and the tolerance of 0.16
            // then accepts an alpha from 87 to 168.
            int hits = 0;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i)
                    hits += insideEvenOdd(poly, {static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / 8,
                                                 static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / 8});
            const Color px = c.pixel(x, y);
            const float fx = static_cast<float>(x), fy = static_cast<float>(y), e = 1e-3f;
            // The corners are moved inwards by 0.001 so that an edge running exactly along the
            // pixel border does not decide the test. With a corner outside, the limit falls from
            // 250 to 223, about an eighth of full coverage less, which is one row of the grid.
            const bool corners = insideEvenOdd(poly, {fx + e, fy + e}) && insideEvenOdd(poly, {fx + 1 - e, fy + e}) &&
                                 insideEvenOdd(poly, {fx + e, fy + 1 - e}) && insideEvenOdd(poly, {fx + 1 - e, fy + 1 - e});
            if (hits == 64) {
                // The grid can miss a sliver thinner than its spacing along the pixel's border.
                ASSERT_GE(px.a, corners ? 250 : 223) << "inside pixel " << x << "," << y;
                ++inside;
            } else if (hits == 0) {
                ASSERT_LE(px.a, 40) << "outside pixel " << x << "," << y;
            } else {
                ASSERT_NEAR(px.a / 255.0, hits / 64.0, 0.16) << "edge pixel " << x << "," << y;
            }
            // Colour is checked only where something was drawn, as an untouched pixel has no red
            // of its own.
            if (px.a) {
                EXPECT_EQ(px.r, 255);
            }
        }
    EXPECT_GT(inside, 3);  // the shape really has an inside
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonFill,
    ::testing::Values(
        PolygonCase{"ConcaveC", {{10, 10}, {54, 10}, {54, 22}, {24, 22}, {24, 42}, {54, 42}, {54, 54}, {10, 54}}},
        PolygonCase{"OffsetFractionalTriangle", {{40.3f, 5.7f}, {60.2f, 50.1f}, {7.9f, 33.3f}}},
        PolygonCase{"SelfIntersectingStar", star({32.5f, 33.2f}, 29)},
        PolygonCase{"ReachesPastTheEdges", {{-20, -10}, {80, 20}, {30, 90}}},
        PolygonCase{"ThinSliver", {{5, 30}, {60, 31.5f}, {5, 32}}},
        PolygonCase{"ManyVertexZigzag",
                    [] {
                        std::vector<Point> p;
                        // Runs from x = 3 to 61 in steps of 2.9, with y going back and forth
                        // between 30 and 12; the two points after it close the shape along the
                        // bottom.
                        for (int i = 0; i <= 20; ++i) p.push_back({3.0f + 2.9f * i, i % 2 ? 12.0f : 30.0f});
                        p.push_back({61, 60});
                        p.push_back({3, 60});
                        return p;
                    }()}),
    [](const auto& info) { return info.param.name; });

TEST(PolygonFill, StarCentreIsAHoleUnderEvenOdd) {
    Canvas c(64, 64);
    c.fillPolygon(star({32, 32}, 30), kRed);
    EXPECT_EQ(c.pixel(32, 32).a, 0);
    // The tip is at (32, 2) and widens by 1.3 px to each side by y = 6, so this pixel is wholly
    // covered.
    EXPECT_EQ(c.pixel(32, 6), kRed);  // the upper point
}

// The squares share the area from 14 to 24 on both axes. Both wind the same way, so the count
// there is 2: even, and a hole for one rule, but not zero, and filled for the other.
TEST(PathFill, FillRulesDecideOverlaps) {
    Path p;
    p.addRect({4, 4, 20, 20});
    p.addRect({14, 14, 20, 20});
    Canvas evenOdd(40, 40), nonZero(40, 40);
    evenOdd.fillPath(p, kRed, FillRule::EvenOdd);
    nonZero.fillPath(p, kRed, FillRule::NonZero);
    EXPECT_EQ(evenOdd.pixel(18, 18).a, 0);
    EXPECT_EQ(nonZero.pixel(18, 18), kRed);
    EXPECT_EQ(evenOdd.pixel(6, 6), kRed);
    EXPECT_EQ(evenOdd.pixel(30, 30), kRed);
    EXPECT_EQ(nonZero.pixel(36, 6).a, 0);
}

TEST(Blending, SourceOverWithStraightAlpha) {
    struct Case {
        Color under, over, expected;
    };
    // Colours are not premultiplied. In the third case the alpha is 0.502 + 0.502 * 0.498 = 0.752,
    // or 192, and red is 255 * 0.502 / 0.752 = 170. The last case shows that a source with alpha 0
    // changes nothing, whatever its colour.
    const Case cases[] = {
        {{0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},
        {colors::transparent, {255, 0, 0, 128}, {255, 0, 0, 128}},
        {{0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},
        {{10, 20, 30, 255}, {200, 100, 50, 255}, {200, 100, 50, 255}},
        {{10, 20, 30, 255}, {200, 100, 50, 0}, {10, 20, 30, 255}},
    };
    for (const Case& k : cases) {
        Canvas c(4, 4, k.under);
        c.fillRect({0, 0, 4, 4}, k.over);
        EXPECT_LE(channelDistance(c.pixel(2, 2), k.expected), 1)
            << int(k.over.a) << " over " << int(k.under.a) << " gives " << int(c.pixel(2, 2).r) << ","
            << int(c.pixel(2, 2).b) << "," << int(c.pixel(2, 2).a);
    }
}

TEST(Rectangles, FractionalEdgesGetPartialCoverage) {
    Canvas c(6, 3);
    // Spans x from 1.5 to 3.5: half of pixel 1, all of pixel 2 and half of pixel 3.
    c.fillRect({1.5f, 0, 2, 3}, kRed);
    EXPECT_EQ(c.pixel(0, 1).a, 0);
    EXPECT_NEAR(c.pixel(1, 1).a, 128, 1);
    EXPECT_EQ(c.pixel(2, 1).a, 255);
    EXPECT_NEAR(c.pixel(3, 1).a, 128, 1);
    EXPECT_EQ(c.pixel(4, 1).a, 0);
}

// The 3 px are taken inwards from the edge, so the hole runs from 13 to 27 and from 13 to 23.
// strokePolygon differs: it centres its width on the edge.
TEST(Rectangles, StrokeStaysInsideTheRectangle) {
    Canvas c(40, 40);
    c.strokeRect({10, 10, 20, 16}, 3, kRed);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inRect = x >= 10 && x < 30 && y >= 10 && y < 26;
            const bool inHole = x >= 13 && x < 27 && y >= 13 && y < 23;
            EXPECT_EQ(c.pixel(x, y).a, inRect && !inHole ? 255 : 0) << x << "," << y;
        }
}

TEST(Strokes, OutlineFollowsTheEdgesAndBlendsOnceAtJoins) {
    const std::vector<Point> square{{16, 16}, {48, 16}, {48, 48}, {16, 48}};
    Canvas c(64, 64);
    const Color half{0, 0, 255, 128};
    // Width 4 puts 2 px on either side, so the top edge covers y from 14 to 18. Were the segments
    // and joints blended one by one, an overlap would rise from alpha 128 to 192, which the corner
    // pixel would show.
    c.strokePolygon(square, 4, half);
    EXPECT_EQ(c.pixel(32, 16), half);  // on an edge
    EXPECT_EQ(c.pixel(16, 16), half);  // at a corner, where two segments and a joint overlap
    EXPECT_EQ(c.pixel(47, 47), half);
    EXPECT_EQ(c.pixel(32, 32).a, 0);   // interior untouched
    EXPECT_EQ(c.pixel(32, 11).a, 0);   // beyond half the width
    EXPECT_EQ(c.pixel(32, 20).a, 0);
}

TEST(Strokes, LinesHaveRoundCapsAndTheirWidth) {
    Canvas c(40, 20);
    // Covers y from 7 to 13, and the caps add a radius of 3 beyond the ends, to x = 7 and x = 33.
    c.drawLine({10, 10}, {30, 10}, 6, kRed);
    EXPECT_EQ(c.pixel(20, 8), kRed);
    EXPECT_EQ(c.pixel(20, 14).a, 0);
    EXPECT_GT(c.pixel(8, 10).a, 200);  // inside the round cap
    EXPECT_EQ(c.pixel(5, 10).a, 0);
}

TEST(Discs, RingLeavesItsCentreOpen) {
    Canvas c(64, 64);
    // The radii are outer 20 and inner 10. Pixels 47 and 17 lie about 15 from the centre, in the
    // middle of the band, and pixel 57 about 25, past the rim.
    c.fillRing({32, 32}, 20, 10, kRed);
    EXPECT_EQ(c.pixel(32, 32).a, 0);
    EXPECT_EQ(c.pixel(47, 32), kRed);
    EXPECT_EQ(c.pixel(32, 17), kRed);
    EXPECT_EQ(c.pixel(57, 32).a, 0);
    Canvas d(64, 64);
    d.fillDisc({32, 32}, 20, kRed);
    EXPECT_EQ(d.pixel(32, 32), kRed);
    EXPECT_EQ(d.pixel(45, 45), kRed);   // its far corner is 19.8 px out
    EXPECT_EQ(d.pixel(47, 47).a, 0);    // its near corner is 21.2 px out
    EXPECT_GT(d.pixel(46, 46).a, 0);    // the rim crosses it
}

class MarkedRing : public ::testing::TestWithParam<float> {};

// The notch and the arrow sit at the given angle (clockwise from +x), so a rotation shows.
TEST_P(MarkedRing, NotchAndArrowPointAtTheAngle) {
    const float deg = GetParam(), t = deg * std::numbers::pi_v<float> / 180;
    const Color body{40, 120, 200, 255}, mark{250, 220, 30, 255};
    for (const float inner : {0.0f, 14.0f}) {
        Canvas c(80, 80);
        c.fillMarkedRing({40, 40}, 30, inner, body, mark, deg);
        // Reads the pixel that holds the point at distance r from the centre; floor picks that
        // pixel where rounding could pick its neighbour.
        auto at = [&](float r, float angle) {
            return c.pixel(static_cast<int>(std::floor(40 + r * std::cos(angle))),
                           static_cast<int>(std::floor(40 + r * std::sin(angle))));
        };
        // 28.5 lies just inside the outer radius of 30, where the notch cuts the rim. The opposite
        // side and a quarter turn on must still have the body colour, so a notch at a wrong angle
        // fails.
        EXPECT_EQ(at(28.5f, t).a, 0) << "notch, inner " << inner;
        EXPECT_EQ(at(28.5f, t + std::numbers::pi_v<float>), body) << "opposite rim, inner " << inner;
        EXPECT_EQ(at(28.5f, t + std::numbers::pi_v<float> / 2), body);
        int markAhead = 0, markBehind = 0;
        // Walks outwards in half-pixel steps and may read a pixel twice, so more than 4 hits mean
        // roughly 2 px or more of arrow along the angle. Not one may turn up on the opposite side.
        for (float r = 0; r < 30; r += 0.5f) {
            markAhead += at(r, t) == mark;
            markBehind += at(r, t + std::numbers::pi_v<float>) == mark;
        }
        EXPECT_GT(markAhead, 4) << "inner " << inner;
        EXPECT_EQ(markBehind, 0) << "inner " << inner;
    }
}

// The quarter turns catch swapped axes or signs, and 33 degrees covers an angle that lines up with
// no pixel row.
INSTANTIATE_TEST_SUITE_P(Angles, MarkedRing, ::testing::Values(0.0f, 90.0f, 180.0f, 270.0f, 33.0f));

TEST(Compositing, DrawCanvasBlendsAndClips) {
    Canvas src(10, 10, {0, 255, 0, 128});
    Canvas dst(20, 20, colors::white);
    // Only the source's lower right 5 x 5 pixels land on the canvas, at 0 to 4, so (5, 5) is the
    // first one left white.
    dst.drawCanvas(src, -5, -5);
    EXPECT_LE(channelDistance(dst.pixel(0, 0), {127, 255, 127, 255}), 1);
    EXPECT_LE(channelDistance(dst.pixel(4, 4), {127, 255, 127, 255}), 1);
    EXPECT_EQ(dst.pixel(5, 5), colors::white);
    // Just 2 x 2 pixels fit at this corner. Opaque black at half opacity over white gives about
    // 128.
    dst.drawCanvas(Canvas(4, 4, {0, 0, 0, 255}), 18, 18, 0.5f);
    EXPECT_LE(channelDistance(dst.pixel(19, 19), {128, 128, 128, 255}), 1);
    EXPECT_EQ(dst.pixel(17, 17), colors::white);
}

TEST(Compositing, CopyReplacesPixelsIncludingAlpha) {
    Canvas dst(8, 8, colors::white);
    // Of the 4 x 4 source only columns 6 and 7 and rows 0 and 1 are on the canvas. The alpha of 4
    // must arrive as it is; blending would have left the white almost unchanged.
    dst.copyFrom(Canvas(4, 4, {1, 2, 3, 4}), 6, -2);
    EXPECT_EQ(dst.pixel(6, 0), (Color{1, 2, 3, 4}));
    EXPECT_EQ(dst.pixel(7, 1), (Color{1, 2, 3, 4}));
    EXPECT_EQ(dst.pixel(5, 0), colors::white);
    EXPECT_EQ(dst.pixel(6, 2), colors::white);
}

TEST(Gradient, RunsFromTopColourToBottomColour) {
    // Eleven rows make ten steps, so row 5 is exactly halfway and both end rows take the given
    // colours unmixed.
    Canvas c(3, 11);
    c.fillGradient({0, 0, 0, 255}, {200, 100, 0, 255});
    EXPECT_EQ(c.pixel(1, 0), (Color{0, 0, 0, 255}));
    EXPECT_EQ(c.pixel(1, 10), (Color{200, 100, 0, 255}));
    EXPECT_EQ(c.pixel(1, 5), (Color{100, 50, 0, 255}));
}

TEST(BadInput, DegenerateAndNonFiniteShapesDrawNothingAndNeverCrash) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Canvas c(16, 16, colors::white);
    const Canvas before = c;
    // No points, one, two, and three on a line: none of them encloses an area. Their strokes get a
    // NaN or negative width, so those must draw nothing either.
    const std::vector<std::vector<Point>> flat{{}, {{1, 1}}, {{1, 1}, {5, 5}}, {{3, 3}, {8, 3}, {12, 3}}};
    const std::vector<std::vector<Point>> nonFinite{{{1, 1}, {nan, 5}, {9, 2}}, {{1, 1}, {inf, 5}, {9, 2}}};
    for (const auto& p : flat) {
        c.fillPolygon(p, kRed);
        c.strokePolyline(p, nan, kRed);
        c.strokePolyline(p, -1, kRed);
    }
    for (const auto& p : nonFinite) {
        c.fillPolygon(p, kRed);
        c.strokePolygon(p, 2, kRed);
    }
    c.fillDisc({nan, 4}, 3, kRed);
    c.fillDisc({4, 4}, -3, kRed);
    c.fillRing({4, 4}, inf, 2, kRed);
    c.fillMarkedRing({4, 4}, 5, 2, kRed, kRed, nan);
    c.fillRect({nan, 0, 4, 4}, kRed);
    // A negative width means an empty rectangle; it is not turned round to cover x from -2 to 2.
    c.fillRect({2, 2, -4, 4}, kRed);
    c.drawLine({1, 1}, {9, 9}, 0, kRed);
    // The counts are compared too, because std::equal takes its length from the first range alone.
    EXPECT_EQ(c.pixels().size(), before.pixels().size());
    EXPECT_TRUE(std::equal(c.pixels().begin(), c.pixels().end(), before.pixels().begin()));
}

TEST(BadInput, HugeCoordinatesAreClipped) {
    Canvas c(16, 16);
    const std::vector<Point> huge{{-1e30f, -1e30f}, {1e30f, -1e30f}, {0, 1e30f}};
    c.fillPolygon(huge, kRed);
    EXPECT_EQ(c.pixel(8, 8), kRed);
    const std::vector<Point> needle{{0, 8}, {1e30f, 8.0001f}, {0, 8.0002f}};
    c.fillPolygon(needle, colors::black);  // must not crash
    Canvas d(16, 16);
    d.fillRect({1e30f, 1e30f, 5, 5}, kRed);
    d.fillRect({-1e30f, 2, 1e30f, 3}, kRed);  // ends at x = 0
    d.fillDisc({1e30f, 8}, 4, kRed);
    d.drawLine({-1e30f, 4}, {1e30f, 4}, 1e-30f, kRed);
    // An alpha of 1 is let through as rounding; anything more would mean that a far-off or
    // hair-thin shape had left a mark.
    EXPECT_TRUE(std::all_of(d.pixels().begin(), d.pixels().end(), [](Color p) { return p.a < 2; }));
    d.fillDisc({8, 8}, 1e30f, kRed);
    EXPECT_EQ(d.pixel(8, 8), kRed);  // the huge disc covers everything
}

// A negative width gives an empty canvas and one log line. Drawing on it must do nothing, and
// reading a pixel outside the canvas gives transparent.
TEST(BadInput, OutOfRangeSizesAreReportedAndClamped) {
    LogCapture log;
    Canvas c(-5, 10);
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(log.lines().size(), 1u);
    c.fillRect({0, 0, 5, 5}, kRed);
    c.fillPolygon(std::vector<Point>{{0, 0}, {5, 0}, {0, 5}}, kRed);
    EXPECT_EQ(c.pixel(0, 0), colors::transparent);
}

TEST(Coverage, MaskBlendsThroughItsBytesAndRejectsShortMasks) {
    Canvas c(4, 1, colors::white);
    const std::uint8_t mask[] = {0, 128, 255};
    // The three mask bytes weight columns 1 to 3: none of the black, half of it, which turns white
    // to about 127, and all of it.
    c.blendCoverage(1, 0, 3, 1, mask, colors::black);
    EXPECT_EQ(c.pixel(1, 0), colors::white);
    EXPECT_LE(channelDistance(c.pixel(2, 0), {127, 127, 127, 255}), 1);
    EXPECT_EQ(c.pixel(3, 0), colors::black);
    LogCapture log;
    // A 4 x 4 area needs 16 mask bytes and the mask has 3, so the call must log one line and draw
    // nothing.
    c.blendCoverage(0, 0, 4, 4, mask, colors::black);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(c.pixel(0, 0), colors::white);
}

}  // namespace
}  // namespace vel::mediagen
