/*
 * Saves small canvases to a temporary folder and reads them back, checking both the decoded pixels
 * and the raw leading bytes. PNG results are compared exactly, JPEG ones within a tolerance
 * because the format is lossy. The folder listing is checked as well, so a leftover partial or
 * temporary file fails a test even when the image itself is right.
 */
#include "mediagen/ImageFile.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TestSupport.hpp"
#include "engine/core/Log.hpp"

namespace vel::mediagen {
namespace {

using testing::channelDistance;
using testing::loadImage;
using testing::TempDir;

// Each channel follows a different formula, so swapped axes or channels show up. With translucent
// set, alpha varies too: in a 37 x 23 canvas, pixel (36, 4) has alpha 256 & 0xff = 0 but red 248,
// so colour lost under full transparency is noticed.
Canvas pattern(int w, int h, bool translucent) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.setPixel(x, y, {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                              static_cast<std::uint8_t>((x + y) & 0xff),
                              static_cast<std::uint8_t>(translucent ? (x * 7 + y) & 0xff : 255)});
    return c;
}

std::string head(const std::filesystem::path& p, std::size_t n) {
    std::ifstream f(p, std::ios::binary);
    std::string s(n, '\0');
    f.read(s.data(), static_cast<std::streamsize>(n));
    // Cut to the bytes really read, so a missing or short file gives a shorter string instead of
    // one padded with zeros.
    s.resize(static_cast<std::size_t>(f.gcount()));
    return s;
}

TEST(ImageFormat, ChosenByExtension) {
    struct Case {
        const char* path;
        std::optional<ImageFormat> format;
    };
    // Letter case is ignored and only the last extension counts, so archive.png.zip has no format.
    const Case cases[] = {
        {"a/b/room.png", ImageFormat::Png}, {"ROOM.PNG", ImageFormat::Png},  {"bg.jpg", ImageFormat::Jpeg},
        {"bg.JPEG", ImageFormat::Jpeg},     {"sheet.atf", ImageFormat::Png}, {"clip.gif", std::nullopt},
        {"noextension", std::nullopt},      {"archive.png.zip", std::nullopt},
    };
    for (const Case& k : cases) EXPECT_EQ(imageFormatFor(k.path), k.format) << k.path;
}

TEST(ImageFile, PngRoundTripsEveryPixelIncludingAlpha) {
    TempDir dir;
    const Canvas c = pattern(37, 23, true);
    ASSERT_TRUE(savePng(c, dir / "deep/er/room.png"));
    const Canvas back = loadImage(dir / "deep/er/room.png");
    ASSERT_EQ(back.width(), 37);
    ASSERT_EQ(back.height(), 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) ASSERT_EQ(back.pixel(x, y), c.pixel(x, y)) << x << "," << y;
}

TEST(ImageFile, JpegDecodesAtTheRightSizeAndColours) {
    TempDir dir;
    Canvas c(160, 90, Color{40, 90, 160, 255});
    c.fillRect({100, 20, 50, 50}, Color{230, 40, 30, 255});
    ASSERT_TRUE(saveJpeg(c, dir / "bg.jpg", 90));
    const Canvas back = loadImage(dir / "bg.jpg");
    ASSERT_EQ(back.width(), 160);
    ASSERT_EQ(back.height(), 90);
    // Both samples lie well away from the rectangle's edges, where JPEG blurs the two colours
    // together.
    EXPECT_LE(channelDistance(back.pixel(20, 20), {40, 90, 160, 255}), 10);
    EXPECT_LE(channelDistance(back.pixel(125, 45), {230, 40, 30, 255}), 10);
    EXPECT_EQ(head(dir / "bg.jpg", 2), "\xFF\xD8");
}

TEST(ImageFile, JpegFlattensTranslucencyOntoBlack) {
    TempDir dir;
    // White at alpha 128 over black gives 255 * 128 / 255 = 128 in each channel, and the result is
    // opaque.
    const Canvas c(16, 16, Color{255, 255, 255, 128});
    ASSERT_TRUE(saveImage(c, dir / "half.jpeg"));
    EXPECT_LE(channelDistance(loadImage(dir / "half.jpeg").pixel(8, 8), {128, 128, 128, 255}), 6);
}

TEST(ImageFile, AtfSlotsHoldPngBytes) {
    TempDir dir;
    ASSERT_TRUE(saveImage(pattern(8, 8, false), dir / "sheet.atf"));
    EXPECT_EQ(head(dir / "sheet.atf", 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(loadImage(dir / "sheet.atf").width(), 8);
}

TEST(ImageFile, WritesAtomicallyAndReplacesOldFiles) {
    TempDir dir;
    ASSERT_TRUE(saveImage(Canvas(4, 4, colors::black), dir / "a.png"));
    ASSERT_TRUE(saveImage(Canvas(6, 3, colors::white), dir / "a.png"));
    ASSERT_TRUE(saveImage(Canvas(4, 4, colors::white), dir / "b.jpg"));
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"a.png", "b.jpg"}));
    const Canvas back = loadImage(dir / "a.png");
    EXPECT_EQ(back.width(), 6);
    EXPECT_EQ(back.pixel(0, 0), colors::white);
}

TEST(ImageFile, FailuresReportOneLineAndLeaveNoFiles) {
    TempDir dir;
    { std::ofstream(dir / "blocker") << "a file where a folder should be"; }
    struct Case {
        const char* what;
        std::function<bool()> save;
    };
    // The last case passes the folder itself as the target, so the path exists but cannot be
    // replaced by a file.
    const Case cases[] = {
        {"parent is a file", [&] { return savePng(Canvas(4, 4), dir / "blocker/x.png"); }},
        {"empty canvas", [&] { return savePng(Canvas(), dir / "empty.png"); }},
        {"unknown extension", [&] { return saveImage(Canvas(4, 4), dir / "x.bmp"); }},
        {"folder in the way", [&] { return savePng(Canvas(4, 4), dir.path()); }},
    };
    for (const Case& k : cases) {
        // A fresh capture for each case keeps the count of one line from including earlier
        // failures.
        LogCapture log;
        EXPECT_FALSE(k.save()) << k.what;
        EXPECT_EQ(log.lines().size(), 1u) << k.what;
        EXPECT_EQ(dir.files(), std::vector<std::string>{"blocker"}) << k.what;
    }
}

}  // namespace
}  // namespace vel::mediagen
