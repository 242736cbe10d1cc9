/*
 * Draws text onto a canvas of one flat colour and treats each pixel that no longer has that colour
 * as ink, then checks where the ink lies. The box tests demand that no ink leaves the box,
 * whatever the wrapping, outline, shadow or size. Layout is checked through measuring alone,
 * without a canvas. The label tests join the two: the size that drawing returns is measured again
 * to see that it fits. Bad numbers come last, on one shared canvas.
 */
#include "mediagen/Text.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"

namespace vel::mediagen {
namespace {

constexpr Color kGround{90, 100, 110, 255};

// Both corners are inclusive pixel positions. The start values are reversed, minimum huge and
// maximum -1, so the first ink pixel sets all four; without ink they mean nothing, so check any()
// first.
struct InkBounds {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
    bool any() const { return count > 0; }
};

InkBounds inkOf(const Canvas& c, Color ground = kGround) {
    InkBounds b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != ground) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                ++b.count;
            }
    return b;
}

// Pixels wholly inside the box.
bool pixelInside(int x, int y, Rect box) {
    // A pixel covers x to x + 1, so both its edges must lie in the box. For a box from 10.6 to
    // 100.8 the columns allowed are 11 to 99.
    return x >= box.x && y >= box.y && x + 1 <= box.x + box.w && y + 1 <= box.y + box.h;
}

TextStyle styled(Align align, float size = 20) {
    TextStyle s;
    s.size = size;
    s.align = align;
    s.color = colors::white;
    return s;
}

struct InkCase {
    std::string name, text;
    Rect box;
    TextStyle style;
    // Cleared for boxes too small to promise visible ink; the containment check still applies to
    // them.
    bool expectInk = true;
};
// GoogleTest uses this to show the parameter by its name.
void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }

class TextInk : public ::testing::TestWithParam<InkCase> {};

TEST_P(TextInk, StaysInsideTheBox) {
    const InkCase& k = GetParam();
    Canvas c(220, 140, kGround);
    drawText(c, k.text, k.box, k.style);
    int inside = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (c.pixel(x, y) == kGround) continue;
            // Stops at the first stray pixel, as one misplaced glyph would otherwise report
            // hundreds.
            ASSERT_TRUE(pixelInside(x, y, k.box)) << "ink at " << x << "," << y;
            ++inside;
        }
    if (k.expectInk) {
        // Without a minimum, a call that draws nothing would pass the containment check.
        EXPECT_GT(inside, 20);
    }
}

TextStyle haloStyle() {
    TextStyle s = styled(Align::Centre, 28);
    s.outline = colors::black;
    s.outlineWidth = 3;
    s.shadow = Color{0, 0, 0, 160};
    // Six pixels right and five up, since rows count downwards, so the halo spreads past the
    // glyphs on more than one side.
    s.shadowOffset = {6, -5};
    s.valign = VAlign::Middle;
    return s;
}

TextStyle bottomRight() {
    TextStyle s = styled(Align::Right, 24);
    s.valign = VAlign::Bottom;
    s.face = FontFace::Bold;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextInk,
    ::testing::Values(
        InkCase{"Left", "Brass key", {10, 10, 150, 40}, styled(Align::Left)},
        InkCase{"Centre", "Brass key", {10, 10, 150, 40}, styled(Align::Centre)},
        InkCase{"RightBottomBold", "Brass key", {10, 10, 150, 60}, bottomRight()},
        InkCase{"WrapsLongText", "The clock in the hall has stopped at a quarter past seven", {20, 20, 120, 100},
                styled(Align::Left, 18)},
        InkCase{"OverflowsDownwardsAndIsCut", "one two three four five six seven eight nine ten eleven",
                {20, 30, 90, 40}, styled(Align::Centre, 22)},
        InkCase{"OverlongWord", "Supercalifragilisticexpialidocious", {30, 20, 70, 110}, styled(Align::Left, 20)},
        InkCase{"NoWrapOverflowsSideways", "A label far too long for its box", {40, 40, 60, 30},
                [] {
                    // Built in a lambda called on the spot, because wrap has to be changed after
                    // the common style is made.
                    TextStyle s = styled(Align::Centre, 20);
                    s.wrap = false;
                    return s;
                }()},
        InkCase{"OutlineAndShadow", "Lever", {30, 30, 130, 60}, haloStyle()},
        InkCase{"BoxPartlyOffCanvas", "Window", {-30, -10, 120, 50}, styled(Align::Left, 26)},
        InkCase{"FractionalBox", "jÿgpq", {10.6f, 10.3f, 90.2f, 40.7f}, styled(Align::Left, 30)},
        InkCase{"TinyBox", "W", {100, 100, 5, 5}, styled(Align::Left, 40), false},
        InkCase{"EmptyBox", "Nothing", {50, 50, 0, 0}, styled(Align::Left, 16), false}),
    [](const auto& info) { return info.param.name; });

TEST(TextLayout, WrapsAtWordsWithinTheWidth) {
    const std::string text = "The clock in the hall has stopped at a quarter past seven";
    const TextBlock wrapped = measureText(text, {0, 0, 120, 400}, styled(Align::Left, 18));
    EXPECT_GE(wrapped.lines, 3);
    // Ties the line count to the width: breaking into three or more lines must be what keeps the
    // text within 120.
    EXPECT_LE(wrapped.width, 120);
    EXPECT_TRUE(wrapped.fits);

    TextStyle single = styled(Align::Left, 18);
    single.wrap = false;
    const TextBlock line = measureText(text, {0, 0, 120, 400}, single);
    EXPECT_EQ(line.lines, 1);
    EXPECT_GT(line.width, 120);
    EXPECT_FALSE(line.fits);

    // Three new lines make four lines, so the empty one between them counts too.
    EXPECT_EQ(measureText("top\nmiddle\n\nbottom", {0, 0, 500, 500}, styled(Align::Left)).lines, 4);
    // The width is the one that fitted above; only the height of 30 is too small for at least
    // three lines at size 18.
    EXPECT_FALSE(measureText(text, {0, 0, 120, 30}, styled(Align::Left, 18)).fits);
}

TEST(TextLayout, LargerTextIsWiderAndTaller) {
    const TextBlock small = measureText("Lantern", {0, 0, 1000, 1000}, styled(Align::Left, 12));
    const TextBlock big = measureText("Lantern", {0, 0, 1000, 1000}, styled(Align::Left, 36));
    // Size 36 against 12 should triple the width; the tolerance leaves room for rounding of glyph
    // widths at the small size.
    EXPECT_NEAR(big.width / small.width, 3.0, 0.35);
    EXPECT_GT(big.height, 2.5 * small.height);
}

TEST(TextAlignment, InkSitsWhereTheAlignmentSays) {
    const Rect box{20, 20, 180, 80};
    struct Case {
        Align align;
        VAlign valign;
    };
    // Three pairs cover each horizontal and each vertical setting once, not all nine combinations.
    for (const Case k : {Case{Align::Left, VAlign::Top}, Case{Align::Centre, VAlign::Middle}, Case{Align::Right, VAlign::Bottom}}) {
        Canvas c(220, 120, kGround);
        TextStyle s = styled(k.align, 24);
        s.valign = k.valign;
        drawText(c, "Gate", box, s);
        const InkBounds ink = inkOf(c);
        ASSERT_TRUE(ink.any());
        // The + 1 is needed because the bounds are inclusive: ink from column 100 to 119 is
        // centred on 110.
        const float cx = (ink.x0 + ink.x1 + 1) / 2.0f, cy = (ink.y0 + ink.y1 + 1) / 2.0f;
        if (k.align == Align::Left) {
            EXPECT_LE(ink.x0, box.x + 4);
        }
        if (k.align == Align::Centre) {
            EXPECT_NEAR(cx, box.x + box.w / 2, 3);
        }
        if (k.align == Align::Right) {
            EXPECT_GE(ink.x1 + 1, box.x + box.w - 4);
        }
        if (k.valign == VAlign::Top) {
            EXPECT_LE(ink.y0, box.y + 8);
        }
        if (k.valign == VAlign::Middle) {
            EXPECT_NEAR(cy, box.y + box.h / 2, 5);
        }
        if (k.valign == VAlign::Bottom) {
            // The word has no descender, so its ink ends above the lower edge of the line; the
            // slack of 10 covers that gap.
            EXPECT_GE(ink.y1 + 1, box.y + box.h - 10);
        }
    }
}

TEST(TextLegibility, OutlineSurroundsTheGlyphs) {
    Canvas c(200, 60, kGround);
    TextStyle s = styled(Align::Centre, 30);
    s.outline = colors::black;
    s.outlineWidth = 2;
    drawText(c, "Clue 4721", {0, 0, 200, 60}, s);
    int white = 0, black = 0;
    for (Color p : c.pixels()) {
        // Each comparison adds 0 or 1. Only exact matches count, so blended edge pixels fall into
        // neither total.
        white += p == colors::white;
        black += p == colors::black;
    }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 100);
    // Every fully white pixel is ringed by outline, never directly by the background.
    for (int y = 1; y < 59; ++y)
        for (int x = 1; x < 199; ++x)
            if (c.pixel(x, y) == colors::white) {
                // The loops leave out the canvas border, so all four neighbours exist. A blended
                // neighbour passes; only the bare ground colour fails.
                EXPECT_NE(c.pixel(x - 1, y), kGround);
                EXPECT_NE(c.pixel(x + 1, y), kGround);
                EXPECT_NE(c.pixel(x, y - 1), kGround);
                EXPECT_NE(c.pixel(x, y + 1), kGround);
            }
}

TEST(TextDecoding, AccentsAndBrokenUtf8StillDraw) {
    Canvas c(200, 50, kGround);
    // C3 A9 is an accented e, FF and FE never occur in UTF-8, and E2 82 begins a three-byte
    // sequence that the end of the string cuts short.
    drawText(c, "Caf\xC3\xA9 \xFF\xFE \xE2\x82", {0, 0, 200, 50}, styled(Align::Left, 20));
    EXPECT_TRUE(inkOf(c).any());
    const TextBlock accent = measureText("\xC3\xA9", {0, 0, 100, 100}, styled(Align::Left, 20));
    EXPECT_GT(accent.width, 5);
    EXPECT_EQ(measureText("", {0, 0, 100, 100}, styled(Align::Left)).lines, 0);
}

TEST(Labels, ShrinkToFitTheirShape) {
    Canvas c(300, 100, kGround);
    const Rect box{50, 30, 120, 34};
    TextStyle s = styled(Align::Left, 40);
    s.outline = colors::black;
    s.outlineWidth = 2;
    const float used = drawLabel(c, "Portrait of the old lighthouse keeper", box, s);
    EXPECT_LT(used, 40);
    EXPECT_GE(used, 8);
    // Measuring again at the returned size shows that this size really fits, not merely that it is
    // smaller than 40.
    s.size = used;
    EXPECT_TRUE(measureText("Portrait of the old lighthouse keeper", box, s).fits);
    const InkBounds ink = inkOf(c);
    ASSERT_TRUE(ink.any());
    // The box is a rectangle, so if both extreme corners of the ink are inside, all of it is.
    EXPECT_TRUE(pixelInside(ink.x0, ink.y0, box) && pixelInside(ink.x1, ink.y1, box));
}

TEST(Labels, KeepTheirSizeWhenTheyFitAndAreCentred) {
    Canvas c(300, 100, kGround);
    const Rect box{0, 0, 300, 100};
    // The style asks for left alignment, yet the ink is expected in the middle: a label is centred
    // whatever its style says.
    EXPECT_EQ(drawLabel(c, "Key", box, styled(Align::Left, 24)), 24);
    const InkBounds ink = inkOf(c);
    EXPECT_NEAR((ink.x0 + ink.x1 + 1) / 2.0, 150, 3);
    EXPECT_NEAR((ink.y0 + ink.y1 + 1) / 2.0, 50, 5);
}

TEST(Labels, ReportWhenEvenTheSmallestSizeIsTooBig) {
    Canvas c(100, 100, kGround);
    LogCapture log;
    const Rect box{10, 10, 20, 6};
    // The last argument is the smallest size allowed. It is returned even though the text is still
    // too big, and the ink must be cut at the box all the same.
    EXPECT_EQ(drawLabel(c, "An inscription far too long for this tiny plaque", box, styled(Align::Left, 20), 8), 8);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("does not fit"));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (c.pixel(x, y) != kGround) {
                EXPECT_TRUE(pixelInside(x, y, box)) << x << "," << y;
            }
}

TEST(TextBadInput, NonsenseSizesAndBoxesDrawNothingOrStayInside) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Canvas c(100, 60, kGround);
    auto style = [](auto&& tweak) {
        TextStyle s = styled(Align::Centre, 20);
        tweak(s);
        return s;
    };
    const Rect box{10, 10, 80, 40};
    // All these calls draw on the same canvas and are checked together below, so a stray pixel
    // does not tell which call made it.
    drawText(c, "size", box, style([&](TextStyle& s) { s.size = nan; }));
    drawText(c, "size", box, style([](TextStyle& s) { s.size = -4; }));
    drawText(c, "far", {1e30f, 1e30f, 80, 40}, styled(Align::Left));
    // The right edge works out at -1e30 + 1e30 = 0, so right-aligned text would end just where the
    // canvas begins.
    drawText(c, "far", {-1e30f, 0, 1e30f, 40}, styled(Align::Right));
    drawText(c, "box", {nan, 0, 50, 50}, styled(Align::Left));
    drawText(c, "spacing\nspacing", box, style([&](TextStyle& s) { s.lineSpacing = nan; }));
    drawText(c, "giant", box, style([&](TextStyle& s) { s.size = inf; }));
    drawText(c, "halo", box, style([&](TextStyle& s) {
        s.outline = colors::black, s.outlineWidth = 1e30f;
        s.shadow = colors::black, s.shadowOffset = {nan, 1e30f};
    }));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            if (c.pixel(x, y) != kGround) {
                ASSERT_TRUE(pixelInside(x, y, box)) << x << "," << y;
            }
    // Capturing starts only here, so the count of one covers the label call and none of the
    // drawing above.
    LogCapture log;
    EXPECT_EQ(drawLabel(c, "label", box, style([&](TextStyle& s) { s.size = nan; })), 0);
    EXPECT_EQ(log.lines().size(), 1u);
    // 40 is the height of the box, which bounds the size however large the request.
    EXPECT_LE(drawLabel(c, "label", box, style([&](TextStyle& s) { s.size = 1e30f; })), 40);
}

}  // namespace
}  // namespace vel::mediagen
