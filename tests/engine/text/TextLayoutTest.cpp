#include "engine/text/EmbeddedFonts.hpp"
#include "engine/text/TextLayout.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vel::text {
namespace {

// A font with round numbers: size 10, lines 12 apart. Letters advance 10 and draw an 8x10
// rectangle offset (1, 2); '-' advances 6, space 5 (and draws nothing). Each glyph has its own
// 10-pixel column on the page, so a quad's srcX tells which glyph it shows. "AV" kerns by -3.
const std::u32string kGlyphs = U"abcAV-?é€\U0001F600 ";

std::string simpleFontXml(bool withQuestionMark) {
    std::string chars;
    for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
        const char32_t c = kGlyphs[i];
        if (c == U'?' && !withQuestionMark) continue;
        const bool space = c == U' ';
        const int advance = space ? 5 : c == U'-' ? 6 : 10;
        chars += "<char id=\"" + std::to_string(static_cast<unsigned>(c)) + "\" x=\"" + std::to_string(i * 10) +
                 "\" y=\"0\" width=\"" + (space ? "0" : "8") + "\" height=\"" + (space ? "0" : "10") +
                 "\" xoffset=\"1\" yoffset=\"2\" xadvance=\"" + std::to_string(advance) + "\"/>";
    }
    return "<font><info face=\"Simple\" size=\"10\"/>"
           "<common lineHeight=\"12\" base=\"9\" scaleW=\"256\" scaleH=\"16\" pages=\"1\"/>"
           "<chars>" + chars + "</chars>"
           "<kernings><kerning first=\"65\" second=\"86\" amount=\"-3\"/></kernings></font>";
}

const BitmapFont& simpleFont() {
    static const auto font = BitmapFont::parse(simpleFontXml(true));
    return *font;
}

const BitmapFont& simpleFontWithoutQuestionMark() {
    static const auto font = BitmapFont::parse(simpleFontXml(false));
    return *font;
}

const BitmapFont& arial() {
    static const auto font = BitmapFont::parse(embedded::arialXml());
    return *font;
}

// What the quads of a simple-font layout spell.
std::u32string drawn(const std::vector<GlyphQuad>& quads) {
    std::u32string s;
    for (const GlyphQuad& q : quads) s += kGlyphs.at(static_cast<std::size_t>(q.srcX / 10));
    return s;
}

TextStyle box(float width, float height = 100) {
    TextStyle style;
    style.size = 10;
    style.boxWidth = width;
    style.boxHeight = height;
    return style;
}

std::vector<float> lineWidths(std::string_view text, const TextStyle& style, const BitmapFont& font = simpleFont()) {
    return measureText(font, text, style).lineWidths;
}

using Widths = std::vector<float>;

struct WrapCase {
    const char* text;
    float boxWidth;
    Widths widths;
};

TEST(TextLayoutWrap, BreaksLinesWithinTheBox) {
    const WrapCase cases[] = {
        {"aaa bbb ccc", 70, {65, 30}},      // "aaa bbb" is 65 wide
        {"aaa bbb ccc", 65, {65, 30}},      // an exact fit stays on the line
        {"aaa bbb ccc", 64.5f, {30, 30, 30}},
        {"aaa bbb ccc", 1000, {100}},
        {"aaa    bbb", 40, {30, 30}},       // the spaces at a break are dropped
        {"aaa bbb ", 1000, {65}},           // trailing spaces do not count
        {"  aaa", 1000, {40}},              // leading spaces do
        {"aaa-bbb", 50, {36, 30}},          // a line may end after a hyphen
        {"aaa-bbb", 1000, {66}},
        {"aaaaaaaa", 35, {30, 30, 20}},     // a word wider than the box breaks by character
        {"aa aaaaaaaa", 35, {20, 30, 30, 20}},
        {"a", 5, {10}},                     // a glyph wider than the box still gets a line
        {"aaa\nbbb", 1000, {30, 30}},
        {"aaa\n\nb", 1000, {30, 0, 10}},
        {"a\n", 1000, {10, 0}},
        {"aaa bbb\nc", 40, {30, 30, 10}},
        {"   ", 1000, {0}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.boxWidth));
        EXPECT_EQ(lineWidths(c.text, box(c.boxWidth)), c.widths);
    }
}

TEST(TextLayoutWrap, WrapOffOrNoWidthKeepsOnlyExplicitBreaks) {
    TextStyle style = box(20);
    style.wordWrap = false;
    EXPECT_EQ(lineWidths("aaa bbb\nccc ccc", style), (Widths{65, 65}));
    EXPECT_EQ(lineWidths("aaa bbb\nccc ccc", box(0)), (Widths{65, 65}));
}

TEST(TextLayoutWrap, KeepsEveryGlyphAcrossBreaks) {
    const auto quads = layoutText(simpleFont(), "abc abc-abcabcabc", box(35));
    EXPECT_EQ(drawn(quads), U"abcabc-abcabcabc");
}

// Words filled greedily, measured one candidate line at a time with wrapping off: an
// independent account of where a narration line should break.
Widths greedyWordLines(const BitmapFont& font, const std::string& text, TextStyle style) {
    const float limit = style.boxWidth;
    style.wordWrap = false;
    Widths widths;
    std::string line;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t space = text.find(' ', pos);
        if (space == std::string::npos) space = text.size();
        const std::string word = text.substr(pos, space - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && measureText(font, candidate, style).width > limit) {
            widths.push_back(measureText(font, line, style).width);
            line = word;
        } else {
            line = candidate;
        }
        pos = space + 1;
    }
    widths.push_back(measureText(font, line, style).width);
    return widths;
}

TEST(TextLayoutWrap, NarrationWrapsAtWordsWithinTheBox) {
    // 129 characters, with the narrator's curly apostrophes and an accented word.
    const std::string narration =
        "The keeper’s journal lay open on the desk, its final entry smudged, as if someone had shut it in haste "
        "and fled the café’s light.";
    TextStyle style;
    style.size = 24;
    style.boxWidth = 638;
    style.boxHeight = 200;

    const TextMetrics metrics = measureText(arial(), narration, style);
    ASSERT_GE(metrics.lineWidths.size(), 2u);
    for (float w : metrics.lineWidths) EXPECT_LE(w, style.boxWidth);
    EXPECT_EQ(metrics.lineWidths, greedyWordLines(arial(), narration, style));
    EXPECT_FLOAT_EQ(metrics.height, static_cast<float>(metrics.lineWidths.size()) *
                                        static_cast<float>(arial().lineHeight()) * 24 / 32);

    const auto quads = layoutText(arial(), narration, style);
    std::size_t visible = 0;
    for (char c : narration) visible += c != ' ';
    visible -= 2 * 2 + 1;  // the two ’ and the é are multi-byte
    EXPECT_EQ(quads.size(), visible);
    for (const GlyphQuad& q : quads) {  // a glyph's rect may overhang its advance a little
        EXPECT_GE(q.x, -2.0f);
        EXPECT_LE(q.x + q.w, style.boxWidth + 2);
    }
}

TEST(TextLayoutPlacement, GlyphsScaleBySizeOverFontSize) {
    TextStyle style = box(1000);
    style.size = 20;
    const auto quads = layoutText(simpleFont(), "ab", style);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].x, 2);
    EXPECT_FLOAT_EQ(quads[0].y, 4);
    EXPECT_FLOAT_EQ(quads[0].w, 16);
    EXPECT_FLOAT_EQ(quads[0].h, 20);
    EXPECT_FLOAT_EQ(quads[1].x, 22);
    // The page rectangle is the font's, whatever the size.
    EXPECT_EQ(quads[1].srcX, 10);
    EXPECT_EQ(quads[1].srcY, 0);
    EXPECT_EQ(quads[1].srcW, 8);
    EXPECT_EQ(quads[1].srcH, 10);

    style.size = 0;  // no size: the font's own
    EXPECT_FLOAT_EQ(layoutText(simpleFont(), "ab", style)[1].x, 11);
}

struct AlignCase {
    HAlign h;
    VAlign v;
    float firstX, secondX;  // first quad of each line
    float firstY;
};

TEST(TextLayoutPlacement, AlignsEachLineAndTheBlockInTheBox) {
    // Lines 20 and 40 wide, 12 high, 3 apart: a block 27 high in a 100x100 box.
    const AlignCase cases[] = {
        {HAlign::Left, VAlign::Top, 1, 1, 2},
        {HAlign::Center, VAlign::Center, 41, 31, 36.5f + 2},
        {HAlign::Right, VAlign::Bottom, 81, 61, 73 + 2},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h));
        TextStyle style = box(100, 100);
        style.hAlign = c.h;
        style.vAlign = c.v;
        style.leading = 3;
        const auto quads = layoutText(simpleFont(), "aa\nbbbb", style);
        ASSERT_EQ(quads.size(), 6u);
        EXPECT_FLOAT_EQ(quads[0].x, c.firstX);
        EXPECT_FLOAT_EQ(quads[2].x, c.secondX);
        EXPECT_FLOAT_EQ(quads[0].y, c.firstY);
        EXPECT_FLOAT_EQ(quads[2].y, c.firstY + 15);
    }
}

TEST(TextLayoutPlacement, TextTallerThanTheBoxIsStillLaidOut) {
    TextStyle style = box(100, 20);
    style.vAlign = VAlign::Bottom;
    const auto quads = layoutText(simpleFont(), "a\nb\nc\na", style);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_FLOAT_EQ(quads[0].y, 20 - 48 + 2);
    EXPECT_FLOAT_EQ(quads[3].y, 20 - 12 + 2);
    EXPECT_FLOAT_EQ(measureText(simpleFont(), "a\nb\nc\na", style).height, 48);
}

TEST(TextLayoutPlacement, KerningAndLetterSpacingMoveThePen) {
    const auto kerned = layoutText(simpleFont(), "AVA", box(1000));
    ASSERT_EQ(kerned.size(), 3u);
    EXPECT_FLOAT_EQ(kerned[1].x, 10 - 3 + 1);  // A then V pulls together
    EXPECT_FLOAT_EQ(kerned[2].x, 17 + 1);  // V then A does not
    EXPECT_EQ(lineWidths("AVA", box(1000)), (Widths{27}));

    TextStyle spaced = box(1000);
    spaced.size = 20;
    spaced.letterSpacing = 2;
    const auto quads = layoutText(simpleFont(), "AVa", spaced);
    EXPECT_FLOAT_EQ(quads[1].x, 20 - 6 + 2 + 2);
    EXPECT_EQ(lineWidths("AVa", spaced), (Widths{20 - 6 + 2 + 20 + 2 + 20}));  // none after the last

    // The baked font's kerning shows up in the layout.
    TextStyle plain;
    plain.size = 32;
    const float av = measureText(arial(), "AV", plain).width;
    const float separate = measureText(arial(), "A", plain).width + measureText(arial(), "V", plain).width;
    EXPECT_FLOAT_EQ(av, separate + static_cast<float>(arial().kerning(U'A', U'V')));
}

TEST(TextLayoutText, DecodesUtf8AndReplacesInvalidBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expect;
    };
    const Case cases[] = {
        {"multi-byte", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"aé€\U0001F600"},
        {"stray byte", "a\xFF" "b", U"a?b"},
        {"lone continuation", "a\x80" "b", U"a?b"},
        {"truncated at end", "a\xE2\x82", U"a?"},
        {"truncated mid-text", "a\xE2\x82" "b", U"a?b"},
        {"overlong", "\xC0\xAF" "a", U"??a"},
        {"surrogate", "\xED\xA0\x80", U"???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"????"},
        {"controls dropped", "a\x01\x7F" "b\r", U"ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawn(layoutText(simpleFont(), c.bytes, box(1000))), c.expect);
    }
}

TEST(TextLayoutText, MissingGlyphsFallBackToQuestionMarkElseVanish) {
    EXPECT_EQ(drawn(layoutText(simpleFont(), "aZb", box(1000))), U"a?b");
    EXPECT_EQ(lineWidths("aZb", box(1000)), (Widths{30}));

    const BitmapFont& bare = simpleFontWithoutQuestionMark();
    EXPECT_EQ(drawn(layoutText(bare, "aZb\xFF", box(1000))), U"ab");
    EXPECT_EQ(lineWidths("aZb\xFF", box(1000), bare), (Widths{20}));
}

TEST(TextLayoutText, EmptyTextHasNoLines) {
    EXPECT_TRUE(layoutText(simpleFont(), "", box(100)).empty());
    const TextMetrics metrics = measureText(simpleFont(), "", box(100));
    EXPECT_TRUE(metrics.lineWidths.empty());
    EXPECT_EQ(metrics.width, 0);
    EXPECT_EQ(metrics.height, 0);

    // Spaces make a line but nothing to draw.
    EXPECT_TRUE(layoutText(simpleFont(), "  ", box(100)).empty());
    EXPECT_EQ(measureText(simpleFont(), "  ", box(100)).height, 12);
}

}  // namespace
}  // namespace vel::text
