/*
 * Packs named pictures with AtlasBuilder and checks that the sheet's pixels, the regions and the
 * XML tell the same story. A test adds regions first, then packs or writes, and only then reads
 * sizes, regions or the rendered sheet. The remaining tests feed the builder names and sizes it
 * has to refuse, where a false result must come with exactly one log line.
 */
#include "mediagen/Atlas.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <map>
#include <sstream>

#include "TestSupport.hpp"
#include "engine/core/Log.hpp"
#include "mediagen/Rng.hpp"

namespace vel::mediagen {
namespace {

using testing::loadImage;
using testing::TempDir;

// The colour follows from the index alone, so the pixel check can work out what each region should
// hold. As 53 and 200 share no factor, red repeats only after 200 indexes, and the 40 regions all
// differ. Index 1 gives (93, 127, 51).
Color colourFor(std::size_t i) {
    return {static_cast<std::uint8_t>(40 + (i * 53) % 200), static_cast<std::uint8_t>(30 + (i * 97) % 210),
            static_cast<std::uint8_t>(20 + (i * 31) % 220), 255};
}

// Opened in binary so that line ends are compared exactly as written. A file that cannot be opened
// reads as an empty string.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// True when the gap is smaller than `pad` on both axes at once. With pad 2, a region at x 0 and 10
// wide is too near one starting at 11 but not one starting at 12.
bool overlapWithPadding(const AtlasRegion& a, const AtlasRegion& b, int pad) {
    return a.x < b.x + b.width + pad && b.x < a.x + a.width + pad && a.y < b.y + b.height + pad &&
           b.y < a.y + a.height + pad;
}

TEST(Atlas, WritesASheetAndAnAtlasThatAgree) {
    TempDir dir;
    AtlasBuilder atlas("Props", 2);
    Rng rng("atlas sizes");
    std::vector<std::pair<int, int>> sizes;
    for (std::size_t i = 0; i < 40; ++i) {
        const int w = 4 + rng.below(90), h = 4 + rng.below(70);
        sizes.emplace_back(w, h);
        ASSERT_TRUE(atlas.add("prop_" + std::to_string(i), w, h, [i](Canvas& c) { c.fill(colourFor(i)); }));
    }
    ASSERT_TRUE(atlas.write(dir / "sprites/Props.png", dir / "sprites/Props.xml"));
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"sprites/Props.png", "sprites/Props.xml"}));

    const std::string text = readFile(dir / "sprites/Props.xml");
    // rfind with position 0 can match only at the very start, so this compares the prefix. The
    // image path is the bare file name, although both files lie in sprites/.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"Props.png\">\n  <SubTexture ", 0), 0u);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    const auto root = doc.child("TextureAtlas");
    EXPECT_STREQ(root.attribute("imagePath").value(), "Props.png");

    const Canvas sheet = loadImage(dir / "sprites/Props.png");
    ASSERT_EQ(sheet.width(), atlas.sheetWidth());
    ASSERT_EQ(sheet.height(), atlas.sheetHeight());
    EXPECT_LE(sheet.width(), 4096);
    EXPECT_LE(sheet.height(), 4096);

    std::vector<AtlasRegion> read;
    for (auto sub : root.children("SubTexture"))
        read.push_back({sub.attribute("name").value(), sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                        sub.attribute("width").as_int(), sub.attribute("height").as_int()});
    ASSERT_EQ(read.size(), 40u);
    std::int64_t used = 0;
    // Regions are expected in the order they were added, which is why index i finds both the name
    // and the size.
    for (std::size_t i = 0; i < read.size(); ++i) {
        const AtlasRegion& r = read[i];
        EXPECT_EQ(r.name, "prop_" + std::to_string(i));
        EXPECT_EQ(r.width, sizes[i].first);
        EXPECT_EQ(r.height, sizes[i].second);
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.width, sheet.width());
        ASSERT_LE(r.y + r.height, sheet.height());
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlapWithPadding(r, read[j], 2)) << r.name << " / " << read[j].name;
        // Reads every pixel back, which would show a region drawn in the wrong place or painted
        // over by another.
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) ASSERT_EQ(sheet.pixel(x, y), colourFor(i)) << r.name;
        // Counts the padding on two sides with each region, so a 10 x 10 one uses 12 x 12 = 144
        // pixels.
        used += std::int64_t(r.width + 2) * (r.height + 2);
    }
    // A decent packer leaves little of the sheet empty.
    EXPECT_GT(double(used) / (double(sheet.width()) * sheet.height()), 0.75);
}

TEST(Atlas, IdenticalTilesPackWithoutWaste) {
    AtlasBuilder atlas("Tiles", 1);
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(atlas.add("t" + std::to_string(i), Canvas(31, 31, colors::white)));
    ASSERT_TRUE(atlas.pack());
    // Any arrangement of 16 cells of 32 px (padding between) spans at least 16 x 32 x 32 less one gap.
    EXPECT_LE(std::int64_t(atlas.sheetWidth()) * atlas.sheetHeight(), 16 * 32 * 32);
}

TEST(Atlas, ReadyCanvasesKeepTheirContent) {
    TempDir dir;
    Canvas icon(5, 3, colors::transparent);
    icon.setPixel(4, 2, Color{9, 8, 7, 255});
    AtlasBuilder atlas("Icons");
    ASSERT_TRUE(atlas.add("dot", icon));
    ASSERT_TRUE(atlas.add("block", 10, 10, [](Canvas& c) { c.fill(colors::black); }));
    ASSERT_TRUE(atlas.pack());
    const Canvas sheet = atlas.render();
    const AtlasRegion& dot = atlas.regions()[0];
    EXPECT_EQ(sheet.pixel(dot.x + 4, dot.y + 2), (Color{9, 8, 7, 255}));
    // The icon's untouched corner must still be transparent, so neither a background nor the
    // neighbouring block may show through.
    EXPECT_EQ(sheet.pixel(dot.x, dot.y), colors::transparent);
}

TEST(Atlas, DuplicateNamesAreAnErrorAndTheFirstIsKept) {
    LogCapture log;
    AtlasBuilder atlas("Dupes");
    ASSERT_TRUE(atlas.add("key", 4, 4, [](Canvas& c) { c.fill(colors::white); }));
    EXPECT_FALSE(atlas.add("key", 8, 8, [](Canvas& c) { c.fill(colors::black); }));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("duplicate region 'key'"));
    ASSERT_TRUE(atlas.pack());
    ASSERT_EQ(atlas.regions().size(), 1u);
    // Width 4 and the white pixel belong to the first picture; the refused one was 8 wide and
    // black.
    EXPECT_EQ(atlas.regions()[0].width, 4);
    EXPECT_EQ(atlas.render().pixel(0, 0), colors::white);
}

TEST(Atlas, RegionsThatCannotFitAreReported) {
    struct Case {
        const char* what;
        int w, h;
        const char* name;
    };
    const Case cases[] = {
        {"too wide", 5000, 10, "banner"}, {"too tall", 10, 4097, "pole"}, {"zero width", 0, 10, "nothing"},
        {"negative", -3, 10, "minus"},    {"no name", 10, 10, ""},
    };
    // Each case has a LogCapture of its own, so the count of one line holds for that case alone.
    // The empty draw function is not the reason for the refusal, since other tests add regions
    // with one.
    for (const Case& k : cases) {
        LogCapture log;
        AtlasBuilder atlas("Big");
        EXPECT_FALSE(atlas.add(k.name, k.w, k.h, {})) << k.what;
        EXPECT_EQ(log.lines().size(), 1u) << k.what;
    }
}

// The sheet may be at most 64 a side. Each 40 x 40 region fits alone, so add succeeds, but two in
// a row need at least 80, so five cannot share a sheet. The failure therefore shows only in write,
// which must leave neither file behind.
TEST(Atlas, TooManyRegionsForOneSheetFailWithoutWritingFiles) {
    TempDir dir;
    LogCapture log;
    AtlasBuilder atlas("Crowded", 2, 64);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(atlas.add("r" + std::to_string(i), 40, 40, {}));
    EXPECT_FALSE(atlas.write(dir / "Crowded.png", dir / "Crowded.xml"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(dir.files().empty());
    LogCapture none;
    AtlasBuilder empty("Empty");
    EXPECT_FALSE(empty.pack());
    EXPECT_EQ(none.lines().size(), 1u);
}

TEST(Atlas, NamesAreEscapedInTheXml) {
    AtlasBuilder atlas("Odd");
    const std::string name = "a&b \"quoted\" <tag> 'x'";
    ASSERT_TRUE(atlas.add(name, 3, 3, {}));
    ASSERT_TRUE(atlas.pack());
    pugi::xml_document doc;
    // Parsed back and not compared as text, so any valid way of escaping the characters passes.
    ASSERT_TRUE(doc.load_string(atlas.xml("Odd & Co.png").c_str()));
    EXPECT_STREQ(doc.child("TextureAtlas").attribute("imagePath").value(), "Odd & Co.png");
    EXPECT_EQ(doc.child("TextureAtlas").child("SubTexture").attribute("name").value(), name);
}

}  // namespace
}  // namespace vel::mediagen
