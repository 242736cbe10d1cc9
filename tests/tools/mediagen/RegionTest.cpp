#include <gtest/gtest.h>

#include <cmath>

#include "mediagen/Region.hpp"

namespace vel::mediagen {
namespace {

// An L: a 100 x 100 square less its upper right 60 x 60.
Region ell() { return Region::of(Rect{0, 0, 100, 100}).minus(Rect{40, 0, 60, 60}); }

TEST(Region, DifferenceLeavesWhatTheOtherDoesNotCover) {
    const Region l = ell();
    EXPECT_NEAR(l.area(), 10000 - 3600, 0.5);
    EXPECT_TRUE(l.contains({20, 20}));
    EXPECT_FALSE(l.contains({70, 30}));
    EXPECT_TRUE(l.holds({0, 60, 100, 40}));
    EXPECT_FALSE(l.holds({30, 50, 20, 20}));  // pokes into the cut
    EXPECT_TRUE(Region::of(Rect{0, 0, 10, 10}).minus(Rect{-5, -5, 30, 30}).empty());
}

// A plan's slit outline (a box with a box cut out, joined by a slit) is filled even-odd: the hole is out.
TEST(Region, SlitOutlinesLeaveTheirHolesOut) {
    const std::vector<Point> pts = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0},
                                    {40, 40}, {40, 60}, {60, 60}, {60, 40}, {40, 40}};
    const Region r = Region::of(pts);
    EXPECT_FALSE(r.contains({50, 50}));
    EXPECT_TRUE(r.contains({20, 50}));
    EXPECT_NEAR(r.area(), 10000 - 400, 1);
}

// The most interior point of the L lies in its corner, where a circle touches the outer sides and the
// inner corner (radius 40 / (1 + 1/sqrt 2), deeper than the foot is half high); for a plate
// four times as wide as high it lies at the foot's middle, where the width is.
TEST(Region, PoleIsTheMostInteriorPoint) {
    const auto p = ell().pole(0.25f);
    ASSERT_TRUE(p);
    EXPECT_TRUE(ell().contains(p->at));
    EXPECT_NEAR(p->depth, 40 / (1 + 1 / std::sqrt(2.0f)), 1);
    EXPECT_GT(p->at.y, 59);
    const auto wide = ell().pole(0.25f, 0.25f);
    ASSERT_TRUE(wide);
    EXPECT_GT(wide->at.y, 59);
    EXPECT_NEAR(wide->at.x, 50, 10);
    EXPECT_FALSE(Region().pole());
}

}  // namespace
}  // namespace vel::mediagen
