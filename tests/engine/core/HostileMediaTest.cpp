// Media files as a hostile folder may hold them: something else in a file's place, pictures whose
// header lies or that were cut short, atlases whose numbers make no sense. Each is one line naming
// it, the visible stand-in, and loading goes on.
#include <gtest/gtest.h>
#include <SDL.h>
#include <pugixml.hpp>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.hpp"
#include "engine/assets/MediaFile.hpp"
#include "engine/core/CoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/ImageDecoder.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {
namespace {

namespace fs = std::filesystem;

// Puts broken or misplaced media files in a temporary folder, loads them through an asset manager
// and checks that each problem gives a single log line and, for pictures and atlas regions, a
// placeholder texture. The byte helpers take a valid picture and patch or cut it, so that just one
// thing is wrong with it. The fixture owns the folder and the headless platform; its load() runs
// the queue to the end and returns the captured lines. Tables of cases feed the parameterized
// tests, and a few tests call the file reader or the picture decoder directly.
std::vector<std::uint8_t> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// The stream is a temporary, so it is flushed and closed when the statement ends and the file can
// be loaded right after the call. The folder must already exist.
void writeBytes(const fs::path& p, const std::vector<std::uint8_t>& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. An empty range gives 0.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is mixed in only when the bit shifted out is 1.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}
// Overwrites two bytes in place, high byte first, as JPEG stores its sizes: 60000 is 0xEA60 and
// becomes EA 60. The vector must already reach past at + 1, since nothing grows it.
void putBe16(std::vector<std::uint8_t>& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
// The shifts run 24, 16, 8, 0, so 60000 is written as 00 00 EA 60, the byte order of PNG.
void putBe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
// A picture with detail, so that half of its file is half of its pixels.
std::uint32_t noise(int x, int y) {
    // Hashes the position, so neighbouring pixels differ and compress badly, yet each run builds
    // the same picture. The casts keep the products unsigned, where overflow wraps by definition.
    const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return (h & 0xFFFFFF00u) | 0xFF;
}

struct HostileMedia : ::testing::Test {
    // Declared before media, whose initializer uses it; members are initialized in the order of
    // their declaration.
    test::TempDir root;
    fs::path media = root / "media";
    HeadlessPlatform platform;

    // A hang ends the test program (SIGALRM) instead of the suite waiting for good.
    void SetUp() override {
        fs::create_directories(media);
        ::alarm(30);
    }
    // Cancels the pending alarm; left running, it would end the whole program during some later
    // test.
    void TearDown() override { ::alarm(0); }

    // The manager is given a pointer to the fixture's renderer, so it must not outlive the
    // fixture; the tests hold it in a local variable.
    std::unique_ptr<AssetManager> manager() {
        return std::make_unique<AssetManager>(AssetContext{&platform.renderer(), nullptr, media, nullptr, LoadPolicy{5, 0, true}}, "test");
    }
    // Loads `files` to the end; the lines it printed (a hang fails by the test's own timeout).
    std::vector<std::string> load(AssetManager& am, const std::vector<std::string>& files) {
        // Capturing starts before anything is queued, so lines printed at any stage of the load
        // are counted.
        LogCapture log;
        bool done = false;
        for (const auto& f : files) am.enqueue("./media/" + f);
        am.loadQueue([&](double p) { done = p == 1; });
        // The step limit turns a queue that never finishes into a failed check on done instead of
        // an endless loop. It can't help when a single step blocks; the alarm covers that.
        for (int i = 0; i < 50 && am.loading(); ++i) am.step();
        EXPECT_TRUE(done);
        return log.lines();
    }
};

// ---------------------------------------------------------------------------------------------
// Something else in a file's place

struct NotAFile {
    const char* file;
    const char* what;  // what the line says it is
    bool fifo;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. It makes a failed case show up under a readable name.
void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.what; }

// The fixture derives from plain Test, so the parameter support has to be mixed in separately.
class SomethingElseInAFilesPlace : public HostileMedia, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(SomethingElseInAFilesPlace, IsOneLineAndTheStandInNeverARead) {
    const NotAFile c = GetParam();
    // Nothing ever writes to the pipe, so an ordinary blocking open for reading would wait for
    // good. The loader has to notice what it is before opening it that way.
    if (c.fifo) ASSERT_EQ(::mkfifo((media / c.file).c_str(), 0600), 0);
    else fs::create_directories(media / c.file / "inside");
    auto am = manager();
    const auto lines = load(*am, {c.file});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.what), std::string::npos) << lines[0];
    // Assets are looked up by file name without extension: "room_bg.jpg" becomes "room_bg".
    const std::string key = fs::path(c.file).stem().string();
    if (mediaKindOf(c.file) == MediaKind::Picture) {
        ASSERT_TRUE(am->getTexture(key));
        EXPECT_TRUE(am->getTexture(key)->placeholder());
    } else {
        EXPECT_FALSE(am->getXml(key));
        EXPECT_FALSE(am->getSound(key));
    }
}

INSTANTIATE_TEST_SUITE_P(, SomethingElseInAFilesPlace,
                         ::testing::Values(NotAFile{"picture.png", "folder", false}, NotAFile{"sheet.xml", "folder", false},
                                           NotAFile{"theme.mp3", "folder", false}, NotAFile{"room_bg.jpg", "named pipe", true},
                                           NotAFile{"rain.pex", "named pipe", true}));

TEST_F(HostileMedia, AFileOverItsKindsSizeLimitIsNotRead) {
    for (const char* name : {"huge.png", "huge.xml", "huge.mp3"}) {
        const fs::path p = media / name;
        { std::ofstream(p).put('x'); }
        // Sparse: the size is there without the bytes.
        ASSERT_EQ(::truncate(p.c_str(), static_cast<off_t>(mediaSizeLimit(mediaKindOf(p)) + 1)), 0);
        // The file is one byte over the limit of its own kind, the smallest size that must be
        // refused.
        const MediaRead r = readMediaFile(p, mediaSizeLimit(mediaKindOf(p)));
        EXPECT_EQ(r.status, MediaRead::Status::Refused) << name;
        EXPECT_TRUE(r.bytes.empty());
        EXPECT_NE(r.problem.find("larger than"), std::string::npos) << r.problem;
    }
    // A file that isn't there has a status of its own, distinct from one that was found and
    // refused.
    EXPECT_EQ(readMediaFile(media / "absent.png", 10).status, MediaRead::Status::Missing);
}

// ---------------------------------------------------------------------------------------------
// Pictures whose bytes lie

struct BadPicture {
    const char* name;
    const char* file;
    // Builds the file's bytes. The folder passed in is only for the valid source picture that some
    // makers save first and then damage.
    std::vector<std::uint8_t> (*make)(const fs::path& dir);
    const char* says;  // a piece of the line
};
void PrintTo(const BadPicture& c, std::ostream* os) { *os << c.name; }

std::vector<std::uint8_t> hugePng(const fs::path& dir) {
    EXPECT_TRUE(test::savePng(dir / "src.png", 16, 16, noise));
    auto b = bytesOf(dir / "src.png");
    // In a PNG the width is at byte 16 and the height at byte 20, after the 8-byte signature and
    // the header chunk's length and type. At four bytes a pixel, 60000 by 60000 would take 14.4
    // GB.
    putBe32(b, 16, 60000);
    putBe32(b, 20, 60000);
    // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from byte 12, so it has to
    // be computed after both sizes are in. With a stale one the picture could be refused for its
    // checksum rather than its size.
    putBe32(b, 29, crc32(b.data() + 12, 17));  // a header chunk as sound as the rest
    return b;
}
std::vector<std::uint8_t> hugeJpeg(const fs::path& dir) {
    EXPECT_TRUE(test::saveJpg(dir / "src.jpg", 16, 16, noise));
    auto b = bytesOf(dir / "src.jpg");
    // Skips the two-byte start marker and looks for the first baseline or progressive frame
    // header. Height and width follow its marker, length and precision, at offsets 5 and 7. The
    // bound keeps the last byte written, i + 8, inside the vector.
    for (std::size_t i = 2; i + 8 < b.size(); ++i)
        if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
            putBe16(b, i + 5, 60000);
            putBe16(b, i + 7, 60000);
            break;
        }
    return b;
}
// The header at the front survives the cut, so the picture still announces 320 by 200 and the lack
// only shows while its pixels are decoded.
std::vector<std::uint8_t> halfJpeg(const fs::path& dir) {
    EXPECT_TRUE(test::saveJpg(dir / "src.jpg", 320, 200, noise));
    auto b = bytesOf(dir / "src.jpg");
    b.resize(b.size() / 2);
    return b;
}
std::vector<std::uint8_t> halfPng(const fs::path& dir) {
    EXPECT_TRUE(test::savePng(dir / "src.png", 320, 200, noise));
    auto b = bytesOf(dir / "src.png");
    b.resize(b.size() / 2);
    return b;
}
std::vector<std::uint8_t> pngWithoutItsEnd(const fs::path& dir) {
    EXPECT_TRUE(test::savePng(dir / "src.png", 32, 32, noise));
    auto b = bytesOf(dir / "src.png");
    // The closing chunk has no data: 4 bytes of length, 4 of type and 4 of checksum. All the
    // pixels are still there, yet the picture must count as cut short.
    b.resize(b.size() - 12);  // the closing chunk
    return b;
}
// Starts with the signature of a GIF but is saved as .png, so the contents have to decide, not the
// extension.
std::vector<std::uint8_t> notAPicture(const fs::path&) { return {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}; }
std::vector<std::uint8_t> empty(const fs::path&) { return {}; }

class LyingPicture : public HostileMedia, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(LyingPicture, IsBrokenWithOneLineAndAStandIn) {
    const BadPicture c = GetParam();
    // The source picture goes to the root folder and only the damaged bytes go to the media
    // folder.
    writeBytes(media / c.file, c.make(root.path()));
    auto am = manager();
    const auto lines = load(*am, {c.file});
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    const TexturePtr t = am->getTexture(fs::path(c.file).stem().string());
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->placeholder()) << c.name;
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , LyingPicture,
    ::testing::Values(BadPicture{"HugePng", "big.png", hugePng, "60000 by 60000"},
                      BadPicture{"HugeJpeg", "big.jpg", hugeJpeg, "60000 by 60000"},
                      BadPicture{"TruncatedJpeg", "cut.jpg", halfJpeg, "Premature end"},
                      BadPicture{"TruncatedPng", "cut.png", halfPng, "ends early"},
                      BadPicture{"PngWithoutItsClosingChunk", "short.png", pngWithoutItsEnd, "ends early"},
                      BadPicture{"NeitherPngNorJpeg", "other.png", notAPicture, "neither"},
                      BadPicture{"EmptyFile", "none.jpg", empty, "empty"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the cases above: a decoder that refused everything would pass those but fail
// here.
TEST_F(HostileMedia, SoundPicturesOfBothKindsStillDecode) {
    ASSERT_TRUE(test::savePng(media / "ok.png", 30, 20, noise));
    ASSERT_TRUE(test::saveJpg(media / "ok.jpg", 30, 20, noise));
    for (const char* f : {"ok.png", "ok.jpg"}) {
        const DecodedPicture d = decodePicture(bytesOf(media / f));
        ASSERT_TRUE(d.surface) << f << ": " << d.problem;
        EXPECT_EQ(d.surface->w, 30);
        EXPECT_TRUE(d.problem.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Atlas regions whose numbers make no sense

struct BadRegion {
    const char* name;
    const char* attrs;  // of the region "r" on a 64 by 64 sheet
    const char* says;
    bool standIn;       // refused (else clipped)
    float width, height;  // its size on the stage either way
};
void PrintTo(const BadRegion& c, std::ostream* os) { *os << c.name; }

class AtlasRegion : public HostileMedia, public ::testing::WithParamInterface<BadRegion> {};

TEST_P(AtlasRegion, IsClippedOrRefusedWithOneLineNamingIt) {
    const BadRegion c = GetParam();
    ASSERT_TRUE(test::savePng(media / "sheet.png", 64, 64, noise));
    // The text breaks off inside the tag of region "r", and the case's attributes complete it.
    // Region "good" stands beside it to show that a bad neighbour does it no harm.
    test::writeFile(media / "sheet.xml", std::string(R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="good" x="0" y="0" width="8" height="8"/><SubTexture name="r" )") +
                                             c.attrs + "/></TextureAtlas>");
    auto am = manager();
    const auto lines = load(*am, {"sheet.png", "sheet.xml"});
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find("atlas sheet"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"r\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    const TexturePtr t = am->getTexture("r");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->placeholder(), c.standIn);
    // A clipped region keeps its declared size: 16 by 8 at (56, 60) has only 8 by 4 pixels left on
    // the sheet, but still measures 16 by 8, so what is laid out around it doesn't shift.
    EXPECT_FLOAT_EQ(t->width(), c.width);
    EXPECT_FLOAT_EQ(t->height(), c.height);
    if (!c.standIn) {
        const Rect sheet{0, 0, 64, 64};
        const Rect& r = t->region();
        EXPECT_TRUE(r.x >= sheet.x && r.y >= sheet.y && r.x + r.w <= 64 && r.y + r.h <= 64);
    }
    EXPECT_FALSE(am->getTexture("good")->placeholder());
}

INSTANTIATE_TEST_SUITE_P(
    , AtlasRegion,
    ::testing::Values(
        BadRegion{"PartlyOutside", R"(x="56" y="60" width="16" height="8")", "clipped", false, 16, 8},
        BadRegion{"ReachingLeftOfTheSheet", R"(x="-4" y="0" width="8" height="8")", "clipped", false, 8, 8},
        BadRegion{"WhollyOutside", R"(x="100" y="100" width="8" height="8")", "outside", true, 8, 8},
        BadRegion{"OfSizeZero", R"(x="0" y="0" width="0" height="8")", "size 0", true, 64, 64},
        BadRegion{"OfSize1e30", R"(x="0" y="0" width="1e30" height="8")", "size", true, 64, 64},
        BadRegion{"NotANumber", R"(x="nan" y="0" width="8" height="8")", "not finite", true, 8, 8},
        BadRegion{"ANonsenseFrame", R"(x="0" y="0" width="8" height="8" frameX="0" frameY="0" frameWidth="1e30" frameHeight="8")",
                  "frame", true, 64, 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileMedia, ManyBadRegionsOfOneAtlasShareOneLine) {
    ASSERT_TRUE(test::savePng(media / "sheet.png", 64, 64, noise));
    std::string xml = R"(<TextureAtlas imagePath="sheet.png">)";
    // At x = 900 each region is wholly off the 64-pixel sheet. The shared line describes the first
    // and counts the other 499.
    for (int i = 0; i < 500; ++i) xml += "<SubTexture name=\"r" + std::to_string(i) + R"(" x="900" y="0" width="8" height="8"/>)";
    test::writeFile(media / "sheet.xml", xml + "</TextureAtlas>");
    auto am = manager();
    const auto lines = load(*am, {"sheet.png", "sheet.xml"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("499 more"), std::string::npos) << lines[0];
}

TEST_F(HostileMedia, PicturesMissingInOneFrameShareOneLine) {
    auto am = manager();
    LogCapture log;
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(am->textureOrPlaceholder("ghost" + std::to_string(i))->placeholder());
    // The lines are counted only after this step, which closes the frame in which all 40 lookups
    // were made: one is named, 39 are counted.
    am->step();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("\"ghost0\""), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("39 more"), std::string::npos) << log.lines()[0];
}

}  // namespace
}  // namespace vel
