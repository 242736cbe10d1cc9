/*
 * Checks that BitmapFont::parse turns an XML description into metrics, glyphs and kerning pairs,
 * and that it rejects bad input. A good description must give a font and log nothing; a bad one
 * must give null and exactly one log line, so a LogCapture is set up before the parse it watches.
 * The two embedded fonts are checked for character coverage and for a page size that agrees with
 * their PNG header. The other tests use a small valid Description, and the failure table is made
 * by altering one part of it at a time.
 */
#include "engine/core/Log.hpp"
#include "engine/text/BitmapFont.hpp"
#include "engine/text/EmbeddedFonts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vel::text {
namespace {

// It stays 0 by 0 when the data is not recognised as a PNG, and that cannot equal a page size that
// passes isPowerOfTwo.
struct PngSize {
    int width = 0, height = 0;
};

// Width and height from the IHDR chunk, which always directly follows the signature.
PngSize pngSize(std::span<const std::uint8_t> png) {
    // PNG stores integers with the most significant byte first: 00 00 02 00 gives 2 << 8, which is
    // 512.
    const auto be32 = [&](std::size_t at) {
        return static_cast<int>((png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]);
    };
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature takes 8 bytes and the chunk length 4, so the type is at 12, the width at 16
    // and the height at 20, ending at byte 24. The size test has to come first, since the reads
    // after it are unchecked.
    if (png.size() < 24 || !std::equal(kSignature, kSignature + 8, png.begin()) ||
        std::string(png.begin() + 12, png.begin() + 16) != "IHDR") {
        return {};
    }
    return {be32(16), be32(20)};
}

// Both ends are included, so range(U'0', U'9') gives ten characters.
std::u32string range(char32_t first, char32_t last) {
    std::u32string s;
    for (char32_t c = first; c <= last; ++c) s += c;
    return s;
}

// Uses EXPECT so that one run reports all the missing characters, each as a hexadecimal code
// point.
void expectCovers(const BitmapFont& font, const std::u32string& chars) {
    for (char32_t c : chars) {
        EXPECT_NE(font.glyph(c), nullptr) << font.face() << " lacks U+" << std::hex << static_cast<unsigned>(c);
    }
}

// A power of two has a single bit set, so 64 & 63 is 0 while 96 & 95 is 64. The v > 0 test is
// needed because 0 would pass the bit test.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

TEST(EmbeddedFonts, ArialParsesAndCoversNarrationText) {
    LogCapture log;
    const auto font = BitmapFont::parse(embedded::arialXml());
    // ASSERT ends the test here, because the lines below dereference the font.
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(font->face(), "Arial");
    EXPECT_EQ(font->size(), 32);
    EXPECT_GT(font->lineHeight(), font->size());
    EXPECT_GT(font->base(), 0);
    EXPECT_LT(font->base(), font->lineHeight());

    expectCovers(*font, range(U' ', U'~'));
    expectCovers(*font, range(0xA0, 0xFF));
    // These characters lie above U+00FF, outside both ranges, so they are listed one by one.
    expectCovers(*font, U"’‘“”„‚–—…•‹›€™œŒšŠ");

    const PngSize png = pngSize(embedded::arialPng());
    // Glyph rectangles are given in page pixels, so the size in the XML has to match the real
    // image for them to land on the right glyphs.
    EXPECT_EQ(png.width, font->pageWidth());
    EXPECT_EQ(png.height, font->pageHeight());
    EXPECT_TRUE(isPowerOfTwo(font->pageWidth()) && isPowerOfTwo(font->pageHeight()));

    // The outline font kerns, and the baker carries that over.
    EXPECT_GT(font->kerningCount(), 0u);
    EXPECT_LT(font->kerning(U'A', U'V'), 0);
    EXPECT_LT(font->kerning(U'T', U'o'), 0);

    const Glyph* space = font->glyph(U' ');
    // A zero product accepts a space with either no width or no height. It must still advance the
    // pen, or words would run together.
    EXPECT_EQ(space->width * space->height, 0);
    EXPECT_GT(space->xAdvance, 0);
    const Glyph* e = font->glyph(U'é');
    EXPECT_GT(e->width, 0);
    EXPECT_GT(e->height, 0);
}

TEST(EmbeddedFonts, DigitalParsesAndCoversTheDisplaySet) {
    LogCapture log;
    const auto font = BitmapFont::parse(embedded::digitalXml());
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(font->face(), "digital");
    EXPECT_EQ(font->size(), 120);

    expectCovers(*font, U"*#- " + range(U'0', U'9') + range(U'a', U'z') + range(U'A', U'Z'));
    // '#' is lit from other segments; it must still have ink and a digit's advance.
    const Glyph* hash = font->glyph(U'#');
    EXPECT_GT(hash->width, 0);
    EXPECT_GT(hash->height, 0);
    // Equal advances keep '#' in step with the digits when they are shown side by side.
    EXPECT_EQ(hash->xAdvance, font->glyph(U'8')->xAdvance);

    const PngSize png = pngSize(embedded::digitalPng());
    EXPECT_EQ(png.width, font->pageWidth());
    EXPECT_EQ(png.height, font->pageHeight());
    EXPECT_TRUE(isPowerOfTwo(font->pageWidth()) && isPowerOfTwo(font->pageHeight()));
}

// A description assembled from parts, so that each bad case changes one thing.
struct Description {
    // Each part can be replaced or cleared on its own; a cleared part leaves its element out of
    // the document.
    std::string info = R"(<info face="Test Face" size="-16"/>)";
    std::string common = R"(<common lineHeight="20" base="15" scaleW="64" scaleH="32" pages="1"/>)";
    // The ids are 'A' (65) and 'é' (233). The second entry has no page attribute, so the
    // successful parse also shows that page may be omitted.
    std::string chars = R"(<chars count="2">
        <char id="65" x="1" y="2" width="10" height="12" xoffset="-1" yoffset="3" xadvance="9" page="0" chnl="15"/>
        <char id="233" x="20" y="0" width="8" height="16" xoffset="0" yoffset="-2" xadvance="8"/>
      </chars>)";
    std::string kernings = R"(<kernings count="1"><kerning first="65" second="233" amount="-2"/></kernings>)";
    std::string xml() const {
        return "<?xml version=\"1.0\"?>\n<font>" + info + common + "<pages><page id=\"0\" file=\"t.png\"/></pages>" +
               chars + kernings + "</font>";
    }
};

TEST(BitmapFontParse, ReadsMetricsGlyphsAndKerning) {
    LogCapture log;
    const auto font = BitmapFont::parse(Description{}.xml());
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(font->face(), "Test Face");
    EXPECT_EQ(font->size(), 16);  // a negative size only marks how it was matched
    EXPECT_EQ(font->lineHeight(), 20);
    EXPECT_EQ(font->base(), 15);
    EXPECT_EQ(font->pageWidth(), 64);
    EXPECT_EQ(font->pageHeight(), 32);
    EXPECT_EQ(font->glyphCount(), 2u);
    // Parsing reads only the description: the page file it names is not loaded, and the image
    // stays empty until it is set separately.
    EXPECT_TRUE(font->pageImage().empty());

    const Glyph* a = font->glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, U'A');
    EXPECT_EQ(a->x, 1);
    EXPECT_EQ(a->y, 2);
    EXPECT_EQ(a->width, 10);
    EXPECT_EQ(a->height, 12);
    EXPECT_EQ(a->xOffset, -1);
    EXPECT_EQ(a->yOffset, 3);
    EXPECT_EQ(a->xAdvance, 9);
    ASSERT_NE(font->glyph(U'é'), nullptr);
    EXPECT_EQ(font->glyph(U'é')->yOffset, -2);
    EXPECT_EQ(font->glyph(U'B'), nullptr);

    EXPECT_EQ(font->kerning(U'A', U'é'), -2);
    EXPECT_EQ(font->kerning(U'é', U'A'), 0);  // pairs are ordered
}

TEST(BitmapFontParse, KerningsAreOptional) {
    Description d;
    // This removes the whole <kernings> element, not just its pairs. A pair that is not listed
    // reads as 0.
    d.kernings.clear();
    const auto font = BitmapFont::parse(d.xml());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->kerning(U'A', U'é'), 0);
}

struct BadCase {
    const char* name;
    std::string xml;
    const char* expect;  // part of the one line logged
};

// A good <char> with one attribute changed, added, or (value nullptr) dropped.
std::string charWith(const std::string& name, const char* value) {
    // These values make a valid glyph on the 64x32 page, so a rejection can be put down to the one
    // attribute changed.
    const std::pair<std::string, std::string> good[] = {{"id", "65"},     {"x", "0"},       {"y", "0"},
                                                        {"width", "8"},   {"height", "10"}, {"xoffset", "0"},
                                                        {"yoffset", "0"}, {"xadvance", "9"}};
    std::string attributes;
    bool changed = false;
    for (const auto& [n, v] : good) {
        if (n == name) changed = true;
        if (n != name) attributes += " " + n + "=\"" + v + "\"";
        else if (value) attributes += " " + n + "=\"" + value + "\"";
    }
    // Handles attributes outside the list above: charWith("page", "1") keeps the eight good ones
    // and appends page="1".
    if (!changed && value) attributes += " " + name + "=\"" + value + "\"";
    return "<char" + attributes + "/>";
}

std::vector<BadCase> badCases() {
    // Each call starts from a fresh Description, so one case's change cannot leak into the next.
    const auto with = [](auto change) {
        Description d;
        change(d);
        return d.xml();
    };
    const auto withChars = [&](const std::string& name, const char* value) {
        return with([&](Description& d) { d.chars = "<chars>" + charWith(name, value) + "</chars>"; });
    };
    const auto withCommon = [&](const char* common) { return with([&](Description& d) { d.common = common; }); };
    // Several rows sit just past a limit. With x at 60 and a width of 8 the right edge is 68 on a
    // page 64 wide, and id 1114112 is 0x110000, one past the last code point. The first 150
    // characters of the good XML end inside the <page> tag. The duplicate glyphs differ in x, so
    // it is the shared id 65 that is refused.
    return {
        {"empty", "", "XML error"},
        {"truncated", Description{}.xml().substr(0, 150), "XML error"},
        {"not a font", "<glyphs/>", "no <font>"},
        {"no info", with([](Description& d) { d.info.clear(); }), "no <info>"},
        {"no face", with([](Description& d) { d.info = R"(<info size="16"/>)"; }), "face"},
        {"size not a number", with([](Description& d) { d.info = R"(<info face="F" size="big"/>)"; }), "size=\"big\""},
        {"size zero", with([](Description& d) { d.info = R"(<info face="F" size="0"/>)"; }), "size is 0"},
        {"no common", with([](Description& d) { d.common.clear(); }), "no <common>"},
        {"no scaleW", withCommon(R"(<common lineHeight="20" base="15" scaleH="32"/>)"), "scaleW"},
        {"zero line height", withCommon(R"(<common lineHeight="0" base="15" scaleW="64" scaleH="32"/>)"), "positive"},
        {"several pages", withCommon(R"(<common lineHeight="20" base="15" scaleW="64" scaleH="32" pages="2"/>)"),
         "single-page"},
        {"no chars", with([](Description& d) { d.chars.clear(); }), "no <char>"},
        {"empty chars", with([](Description& d) { d.chars = "<chars count=\"0\"/>"; }), "no <char>"},
        {"char without advance", withChars("xadvance", nullptr), "xadvance"},
        {"fractional x", withChars("x", "1.5"), "x=\"1.5\""},
        {"rect outside page", withChars("x", "60"), "outside"},
        {"negative width", withChars("width", "-2"), "outside"},
        {"second page", withChars("page", "1"), "page 1"},
        {"id beyond unicode", withChars("id", "1114112"), "not a code point"},
        {"huge number", withChars("xoffset", "99999999999999999999"), "xoffset"},
        {"duplicate char",
         with([](Description& d) { d.chars = "<chars>" + charWith("x", "0") + charWith("x", "20") + "</chars>"; }),
         "twice"},
        {"kerning without amount",
         with([](Description& d) { d.kernings = R"(<kernings><kerning first="65" second="233"/></kernings>)"; }),
         "amount"},
    };
}

TEST(BitmapFontParse, BadDescriptionsGiveNullAndOneLine) {
    for (const BadCase& c : badCases()) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that each case counts only its own log lines.
        LogCapture log;
        EXPECT_EQ(BitmapFont::parse(c.xml), nullptr);
        // ASSERT guards the lines()[0] in the next message, which needs a line to exist. A failure
        // here also ends the loop, leaving later cases unrun.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.expect)) << log.lines()[0];
    }
}

}  // namespace
}  // namespace vel::text
