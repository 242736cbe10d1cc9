/*
 * Paints scenes and checks them by their pixels: equal seed and kind must give identical canvases,
 * while another seed or the other kind must change them. The scene tests go through one helper
 * with a fixed size, so two results can be compared pixel for pixel. The hill test calls the hill
 * painter directly with its own generator.
 */
#include "mediagen/Scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vel::mediagen {
namespace {

Canvas paint(std::string_view seed, SceneKind kind) {
    Canvas c(320, 200);
    paintScene(c, seed, {kind, 0.6f});
    return c;
}

bool samePixels(const Canvas& a, const Canvas& b) {
    return std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), b.pixels().end());
}

TEST(Scene, SameSeedPaintsTheSameScene) {
    for (const SceneKind kind : {SceneKind::Outdoor, SceneKind::Indoor}) {
        EXPECT_TRUE(samePixels(paint("room.harbour", kind), paint("room.harbour", kind)));
        EXPECT_FALSE(samePixels(paint("room.harbour", kind), paint("room.harbour2", kind)));
    }
    EXPECT_FALSE(samePixels(paint("room.harbour", SceneKind::Outdoor), paint("room.harbour", SceneKind::Indoor)));
}

TEST(Scene, IsOpaqueAndHasSeveralColourBands) {
    for (const SceneKind kind : {SceneKind::Outdoor, SceneKind::Indoor}) {
        const Canvas c = paint("room.attic", kind);
        EXPECT_TRUE(std::all_of(c.pixels().begin(), c.pixels().end(), [](Color p) { return p.a == 255; }));
        std::set<std::uint32_t> colours;
        // Packs red, green and blue into one integer so that the set counts distinct colours.
        for (Color p : c.pixels()) colours.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
        EXPECT_GT(colours.size(), 20u);
        // Sky or wall above, ground or floor below: clearly different.
        const Color top = c.pixel(5, 5), bottom = c.pixel(5, 195);
        EXPECT_GT(std::abs(top.r - bottom.r) + std::abs(top.g - bottom.g) + std::abs(top.b - bottom.b), 40);
    }
}

TEST(Scene, HillsRiseFromTheirBaseLine) {
    Canvas c(200, 100, colors::white);
    Rng rng("hills");
    // Base 60 less amplitude 20 puts the highest crest at row 40, so rows 35 and 70 lie clear of
    // the outline.
    paintHills(c, rng, 60, 20, colors::black);
    for (int x = 0; x < 200; x += 7) {
        EXPECT_EQ(c.pixel(x, 70), colors::black) << x;  // below the base: always hill
        EXPECT_EQ(c.pixel(x, 35), colors::white) << x;  // above base minus amplitude: always sky
    }
}

}  // namespace
}  // namespace vel::mediagen
