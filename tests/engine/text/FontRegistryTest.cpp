/*
 * Checks how FontRegistry finds a font by its face name or by an alias for one. Fonts come back as
 * the same shared object that was added, so the tests compare pointers rather than contents. An
 * alias stores a name, not a font, and is resolved at each lookup, so fonts and aliases may be
 * registered in either order.
 */
#include "engine/core/Log.hpp"
#include "engine/text/EmbeddedFonts.hpp"
#include "engine/text/FontRegistry.hpp"

#include <gtest/gtest.h>

namespace vel::text {
namespace {

// Builds the smallest font these tests need, with the single glyph 'a'. The face is pasted into
// the XML unescaped, so it must not contain quotes, '<' or '&'.
std::shared_ptr<BitmapFont> fontNamed(const std::string& face) {
    return BitmapFont::parse("<font><info face=\"" + face + "\" size=\"10\"/>"
                             "<common lineHeight=\"12\" base=\"9\" scaleW=\"16\" scaleH=\"16\"/>"
                             "<chars><char id=\"97\" x=\"0\" y=\"0\" width=\"8\" height=\"10\" xoffset=\"0\""
                             " yoffset=\"0\" xadvance=\"9\"/></chars></font>");
}

TEST(FontRegistry, TheGamesFontsAndAlias) {
    FontRegistry fonts;
    auto arial = BitmapFont::parse(embedded::arialXml());
    auto digital = BitmapFont::parse(embedded::digitalXml());
    arial->setPageImage(embedded::arialPng());
    fonts.add(arial);
    fonts.add(digital);
    fonts.alias("Underwood Champion", "Arial");

    EXPECT_EQ(fonts.find("Arial"), arial);
    EXPECT_EQ(fonts.find("digital"), digital);
    EXPECT_EQ(fonts.find("Underwood Champion"), arial);
    // Comparing data pointers shows that the page image refers to the embedded bytes themselves
    // and not to a copy.
    EXPECT_EQ(fonts.find("Underwood Champion")->pageImage().data(), embedded::arialPng().data());
    EXPECT_EQ(fonts.find("arial"), nullptr);  // faces match exactly
    EXPECT_EQ(fonts.find("Courier"), nullptr);
    EXPECT_EQ(fonts.find(""), nullptr);
}

TEST(FontRegistry, AliasesResolveWhenLookedUp) {
    FontRegistry fonts;
    fonts.alias("Typewriter", "Serif");
    EXPECT_EQ(fonts.find("Typewriter"), nullptr);  // nothing to point at yet

    auto serif = fontNamed("Serif");
    fonts.add(serif);
    EXPECT_EQ(fonts.find("Typewriter"), serif);

    auto replacement = fontNamed("Serif");  // a face added again replaces the first
    fonts.add(replacement);
    EXPECT_EQ(fonts.find("Serif"), replacement);
    EXPECT_EQ(fonts.find("Typewriter"), replacement);

    fonts.alias("Typewriter", "Mono");  // re-aliasing moves the alias
    // No font called "Mono" has been added, so the alias finds nothing and does not fall back to
    // its earlier target.
    EXPECT_EQ(fonts.find("Typewriter"), nullptr);
}

TEST(FontRegistry, ARegisteredFaceWinsOverAnAliasOfTheSameName) {
    FontRegistry fonts;
    auto serif = fontNamed("Serif");
    auto mono = fontNamed("Mono");
    fonts.add(serif);
    fonts.add(mono);
    // The alias is accepted but hidden, because a lookup prefers a registered face to an alias of
    // the same name.
    fonts.alias("Mono", "Serif");
    EXPECT_EQ(fonts.find("Mono"), mono);
}

TEST(FontRegistry, NullFontIsRefusedWithOneLine) {
    FontRegistry fonts;
    LogCapture log;
    fonts.add(nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(fonts.find(""), nullptr);
}

}  // namespace
}  // namespace vel::text
