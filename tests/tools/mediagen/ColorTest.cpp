/*
 * Checks colour arithmetic and seeded random streams against fixed expectations, with no state
 * shared between tests. The colour tests compare exact 8-bit channels, so rounding and clamping
 * are part of what they pin down. The generator tests draw from named seeds, so a failure repeats
 * from run to run.
 */
#include "mediagen/Color.hpp"

#include <gtest/gtest.h>

#include <set>

#include "mediagen/Rng.hpp"

namespace vel::mediagen {
namespace {

TEST(Color, HsvCoversTheWheelAndWraps) {
    struct Case {
        float h, s, v;
        Color expected;
    };
    // Hue wraps at 360, so 420 acts as 60 (yellow) and -60 as 300 (magenta). Half value gives
    // 127.5, which must round up to 128, and value -1 must clamp to 0, which is black.
    const Case cases[] = {
        {0, 1, 1, {255, 0, 0, 255}},      {120, 1, 1, {0, 255, 0, 255}},   {240, 1, 1, {0, 0, 255, 255}},
        {420, 1, 1, {255, 255, 0, 255}},  {-60, 1, 1, {255, 0, 255, 255}}, {200, 0, 0.5f, {128, 128, 128, 255}},
        {30, 2, -1, {0, 0, 0, 255}},
    };
    for (const Case& k : cases) EXPECT_EQ(Color::hsv(k.h, k.s, k.v), k.expected) << k.h << " " << k.s << " " << k.v;
}

TEST(Color, MixLightenDarkenAndInk) {
    const Color a{0, 100, 200, 255}, b{200, 100, 0, 55};
    EXPECT_EQ(a.mix(b, 0), a);
    EXPECT_EQ(a.mix(b, 1), b);
    EXPECT_EQ(a.mix(b, 0.5f), (Color{100, 100, 100, 155}));
    EXPECT_EQ(a.mix(b, 7), b);
    EXPECT_EQ(Color::rgb(0x204060).lighter(1), colors::white);
    EXPECT_EQ(Color::rgb(0x204060, 9).darker(1), (Color{0, 0, 0, 9}));
    EXPECT_EQ(inkFor(Color::rgb(0xf0f0d0)), colors::black);
    EXPECT_EQ(inkFor(Color::rgb(0x203060)), colors::white);
}

TEST(Rng, SameSeedSameStreamAndForksDiffer) {
    Rng a("room.harbour"), b("room.harbour"), c("room.harbour2");
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_NE(x, c.next());
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_NE(a.fork("left").next(), a.fork("right").next());
    // Taking a fork must not disturb the parent in a way that changes the next fork of the same
    // name.
    EXPECT_EQ(a.fork("left").next(), a.fork("left").next());
}

TEST(Rng, RangesStayInBounds) {
    Rng r("bounds");
    std::set<int> faces;
    for (int i = 0; i < 2000; ++i) {
        const float u = r.uniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        const float v = r.range(-3, 5);
        ASSERT_GE(v, -3.0f);
        ASSERT_LT(v, 5.0f);
        const int d = r.below(6);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 6);
        faces.insert(d);
    }
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_EQ(r.below(0), 0);
    EXPECT_EQ(r.below(-5), 0);
}

}  // namespace
}  // namespace vel::mediagen
