// The asset manager: queued loading on the frame clock, progress per caller, lookups, removal,
// replacement, and what missing or broken files leave behind.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/core/CoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {
namespace {

using test::Color;
namespace fs = std::filesystem;

// Compared exactly with screenshot pixels. Black is the bare stage, and magenta is what a
// placeholder texture shows near its corner.
constexpr Color kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255},
    kMagenta{255, 0, 255, 255};

// The sheet: red, green and blue 32 px columns over a white strip.
std::uint32_t sheetPixel(int x, int y) {
    if (y >= 32) return 0xFFFFFFFF;
    // The colour columns end at x = 96; the rest of the top band is opaque black.
    return x < 32 ? 0xFF0000FF : x < 64 ? 0x00FF00FF : x < 96 ? 0x0000FFFF : 0x000000FF;
}

// walk_02 comes before walk_01, so returning regions in file order would fail the name-order
// tests. The trimmed region is 10 by 10 white pixels, and its negative offsets put it 5 right and
// 3 down inside a 20 by 16 frame.
constexpr const char* kAtlas = R"(<TextureAtlas imagePath="sheet.png">
  <SubTexture name="walk_02" x="32" y="0" width="32" height="32"/>
  <SubTexture name="walk_01" x="0" y="0" width="32" height="32"/>
  <SubTexture name="walk_10" x="64" y="0" width="32" height="32"/>
  <SubTexture name="trimmed" x="0" y="32" width="10" height="10" frameX="-5" frameY="-3" frameWidth="20" frameHeight="16"/>
</TextureAtlas>)";

// Every test gets its own temporary folder and platform. The member order matters: media is built
// from root, and renderer refers into platform, so each must come after what it uses.
struct Assets : ::testing::Test {
    test::TempDir root;
    fs::path media = root / "media";
    HeadlessPlatform platform;
    Renderer& renderer = platform.renderer();

    void SetUp() override {
        fs::create_directories(media);
        ASSERT_TRUE(test::savePng(media / "red.png", 8, 4, test::solid(0xFF0000FF)));
        ASSERT_TRUE(test::savePng(media / "green.png", 8, 8, test::solid(0x00FF00FF)));
        ASSERT_TRUE(test::saveJpg(media / "photo.jpg", 64, 32, test::solid(0x0000FFFF)));
        ASSERT_TRUE(test::savePng(media / "sheet.png", 128, 64, sheetPixel));
        test::writeFile(media / "sheet.xml", kAtlas);
        test::writeFile(media / "room.xml", R"(<room name="hall"><exit to="garden"/></room>)");
    }

    // A manager on no frame clock: the test steps it.
    std::unique_ptr<AssetManager> manager(int filesPerFrame = 1) {
        return std::make_unique<AssetManager>(AssetContext{&renderer, nullptr, media, nullptr, LoadPolicy{filesPerFrame, 0, true}}, "test");
    }
    // The limit of 100 steps keeps a manager that never finishes from hanging the run; the checks
    // after the call fail instead.
    static void stepUntilIdle(AssetManager& am) {
        for (int i = 0; i < 100 && am.loading(); ++i) am.step();
    }
    // The colour at the centre of a texture drawn 40 by 40 at the stage origin.
    Color drawn(const TexturePtr& tex, Point probe = {20, 20}) {
        auto stage = make<Stage>(800, 512);
        auto img = make<Image>(tex);
        img->setWidth(40);
        img->setHeight(40);
        // Without smoothing the probed pixel keeps the exact colour of one texel, which the
        // callers compare for equality.
        img->smoothing = false;
        stage->addChild(img);
        return test::screenshot(*stage, renderer, root).at(static_cast<int>(probe.x), static_cast<int>(probe.y));
    }
};

// ---------------------------------------------------------------------------------------------
// Loading and progress

TEST_F(Assets, LoadsOneFilePerFrameOnTheFrameClock) {
    Engine engine(platform, media);
    // The engine's context ties the manager to the frame clock, so this test calls engine.step()
    // and never am.step().
    AssetManager am(engine.assetContext(), "room");
    for (auto f : {"./media/red.png", "./media/green.png", "./media/photo.jpg"}) am.enqueue(f);
    std::vector<double> progress;
    am.loadQueue([&](double p) { progress.push_back(p); });
    // loadQueue only starts the batch: no report is made and no texture appears before the first
    // frame.
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(am.textureCount(), 0u);
    engine.step();
    EXPECT_EQ(am.textureCount(), 1u);
    engine.step();
    engine.step();
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_DOUBLE_EQ(progress[0], 1.0 / 3);
    EXPECT_DOUBLE_EQ(progress[1], 2.0 / 3);
    // Exactly 1, not merely close to it, because callers test for the end with p == 1.
    EXPECT_EQ(progress[2], 1.0);
    EXPECT_FALSE(am.loading());
    engine.step();
    EXPECT_EQ(progress.size(), 3u) << "one 1, and nothing after it";
}

TEST_F(Assets, LoadsAsManyFilesPerFrameAsTheContextSays) {
    auto am = manager(2);
    for (auto f : {"./media/red.png", "./media/green.png", "./media/photo.jpg"}) am->enqueue(f);
    std::vector<double> progress;
    am->loadQueue([&](double p) { progress.push_back(p); });
    am->step();
    EXPECT_EQ(am->textureCount(), 2u);
    am->step();
    // One report a step, not one a file: the first step takes two of three files and reports 2/3,
    // the second takes the last one.
    EXPECT_EQ(progress, (std::vector<double>{2.0 / 3, 1.0}));
}

TEST_F(Assets, AnEmptyBatchReportsOneAtOnce) {
    auto am = manager();
    std::vector<double> progress;
    am->loadQueue([&](double p) { progress.push_back(p); });
    // With no file to wait for, the report comes from inside loadQueue itself, so an owner with
    // nothing to load isn't left waiting for a frame. The step below must not repeat it.
    EXPECT_EQ(progress, std::vector<double>{1.0});
    am->step();
    EXPECT_EQ(progress.size(), 1u);
}

TEST_F(Assets, EachCallerIsDoneWhenTheFilesQueuedBeforeItsCallAreIn) {
    auto am = manager();
    std::vector<std::string> done;
    am->enqueue("./media/red.png");
    am->enqueue("./media/green.png");
    am->loadQueue([&](double p) {
        if (p == 1) done.push_back("first");
    });
    // Queued after the first call, so it must not hold that caller up: "first" is due after two
    // steps, "second" after three.
    am->enqueue("./media/photo.jpg");
    am->loadQueue([&](double p) {
        if (p == 1) done.push_back("second");
    });
    am->step();
    EXPECT_TRUE(done.empty());
    am->step();
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    am->step();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Assets, OwnersLoadingAtOnceShareFilesAlreadyOnTheirWay) {
    auto am = manager();
    std::vector<double> a, b;
    am->enqueue("./media/red.png");
    am->enqueue("./media/green.png");
    am->enqueue("./media/red.png");  // queued twice: loaded once
    am->loadQueue([&](double p) { a.push_back(p); });
    am->step();  // red is in
    TexturePtr red = am->getTexture("red");
    ASSERT_NE(red, nullptr);
    am->enqueue("./media/green.png");  // still on its way for the first owner
    am->enqueue("./media/photo.jpg");
    am->loadQueue([&](double p) { b.push_back(p); });
    am->step();  // green: the first owner is done, the second half way
    TexturePtr green = am->getTexture("green");
    // The doubled red counts once, so the first batch is two files: red makes 0.5 and green 1.
    // Green is also one of the second batch's two files, so the same step gives that owner 0.5.
    EXPECT_EQ(a, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(b, std::vector<double>{0.5});
    am->step();  // photo
    EXPECT_EQ(b, (std::vector<double>{0.5, 1.0}));
    // A second load would put a new texture under the key, so comparing pointers shows that the
    // file was loaded only once.
    EXPECT_EQ(am->getTexture("red"), red) << "loaded again";
    EXPECT_EQ(am->getTexture("green"), green) << "loaded again";
    EXPECT_EQ(am->textureCount(), 3u);
    EXPECT_FALSE(am->loading());
}

TEST_F(Assets, CallbacksOfOwnersThatAreGoneAreNotCalled) {
    auto am = manager();
    auto owner = std::make_shared<int>(0);
    // The manager gets only a weak token, so it can tell that the owner has gone without keeping
    // it alive.
    const std::weak_ptr<int> token = owner;
    int calls = 0;
    am->enqueue("./media/red.png");
    am->loadQueue([&](double) { ++calls; }, token);
    // The owner goes before any file is in. Its callback must stay silent from here on, while the
    // batch itself carries on.
    owner.reset();
    stepUntilIdle(*am);
    am->loadQueue([&](double) { ++calls; }, token);  // an empty batch, owner already gone
    EXPECT_EQ(calls, 0);
    EXPECT_NE(am->getTexture("red"), nullptr) << "the files still load";
}

TEST_F(Assets, AManagerMayBeDestroyedByItsOwnCallback) {
    auto am = manager();
    am->enqueue("./media/red.png");
    am->enqueue("./media/green.png");
    bool later = false;
    am->loadQueue([&](double p) {
        // This destroys the manager while its own step() is still running, so step() must not
        // touch any member once the callback returns.
        if (p == 1) am.reset();  // the owner leaves as soon as it has its files
    });
    am->enqueue("./media/photo.jpg");
    // Any report sets the flag, not just a 1. The second batch holds only photo.jpg, so red and
    // green arriving tell this caller nothing, and the manager is gone before the photo's turn.
    am->loadQueue([&](double) { later = true; });
    am->step();
    am->step();
    EXPECT_EQ(am, nullptr);
    EXPECT_FALSE(later);
}

TEST_F(Assets, PathsResolveUnderTheMediaFolderOrBesideIt) {
    auto am = manager();
    // A leading "media" stands for the media folder, whatever that folder is, with or without "./"
    // in front. Other paths start from the folder's parent.
    EXPECT_EQ(am->resolve("./media/rooms/hall.png"), media / "rooms/hall.png");
    EXPECT_EQ(am->resolve("media/a.png"), media / "a.png");
    EXPECT_EQ(am->resolve("config/x.xml"), root / "config/x.xml");
    fs::create_directories(media / "rooms");
    ASSERT_TRUE(test::savePng(media / "rooms" / "hall.png", 4, 4, test::solid(0xFFFFFFFF)));
    am->enqueue("./media/rooms/hall.png");
    am->loadQueue({});
    stepUntilIdle(*am);
    // The key drops folders and extension, so pictures with the same file name in different
    // folders would share one key.
    ASSERT_NE(am->getTexture("hall"), nullptr) << "keyed by the file name alone";
    EXPECT_EQ(am->getTexture("hall")->width(), 4);
}

// ---------------------------------------------------------------------------------------------
// Lookups

struct Loaded : Assets {
    // As a member of the derived fixture, the manager is destroyed before the platform and
    // renderer it uses, which belong to the base.
    std::unique_ptr<AssetManager> am;
    void SetUp() override {
        Assets::SetUp();
        // Ten files a frame is more than the five queued here, so one step can take them all. The
        // atlas goes in ahead of its picture, so its regions can't depend on the sheet being there
        // first.
        am = manager(10);
        for (auto f : {"./media/red.png", "./media/photo.jpg", "./media/sheet.xml", "./media/sheet.png",
                       "./media/room.xml"})
            am->enqueue(f);
        am->loadQueue({});
        stepUntilIdle(*am);
    }
};

TEST_F(Loaded, HandsOutPicturesByFileNameAndRegionsByName) {
    ASSERT_NE(am->getTexture("red"), nullptr);
    EXPECT_EQ(am->getTexture("red")->width(), 8);
    EXPECT_EQ(am->getTexture("red")->height(), 4);
    ASSERT_NE(am->getTexture("photo"), nullptr);
    EXPECT_EQ(am->getTexture("photo")->width(), 64);
    const TexturePtr walk = am->getTexture("walk_02");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->width(), 32);
    // walk_02 starts at x = 32, so green shows that the region's offset into the sheet is used;
    // ignoring it would give red.
    EXPECT_EQ(drawn(walk), kGreen);
    EXPECT_EQ(am->getTexture("nothing"), nullptr);
    ASSERT_NE(am->getTextureAtlas("sheet"), nullptr);
    EXPECT_EQ(am->getTextureAtlas("sheet")->size(), 4u);
}

TEST_F(Loaded, ListsRegionsByPrefixInNameOrder) {
    EXPECT_EQ(am->getTextureNames("walk_"), (std::vector<std::string>{"walk_01", "walk_02", "walk_10"}));
    const auto frames = am->getTextures("walk_");
    ASSERT_EQ(frames.size(), 3u);
    // The list holds the same texture objects that a lookup by name returns, not copies made for
    // the list.
    EXPECT_EQ(frames[0], am->getTexture("walk_01"));
    EXPECT_EQ(frames[2], am->getTexture("walk_10"));
    // A prefix that matches nothing gives an empty list, not placeholders.
    EXPECT_TRUE(am->getTextures("run_").empty());
}

TEST_F(Loaded, AFrameClipPlaysRegionsSharingAPrefixInNameOrder) {
    // At one frame a second, advanceTime(1) moves on by exactly one frame. The loop reads the
    // texture before advancing, so the first colour seen is that of frame 0.
    auto clip = make<MovieClip>(am->getTextures("walk_"), 1);
    ASSERT_EQ(clip->numFrames(), 3);
    std::vector<Color> seen;
    for (int i = 0; i < 3; ++i) {
        seen.push_back(drawn(clip->texture()));
        clip->advanceTime(1);
    }
    EXPECT_EQ(seen, (std::vector<Color>{kRed, kGreen, {0, 0, 255, 255}}));
}

TEST_F(Loaded, HandsOutXmlByName) {
    auto xml = am->getXml("room");
    ASSERT_NE(xml, nullptr);
    EXPECT_STREQ(xml->child("room").attribute("name").as_string(), "hall");
    // Lookups go by kind, so "sheet" can name a picture, an atlas and an XML document at once,
    // while the picture key "red" finds no XML.
    EXPECT_NE(am->getXml("sheet"), nullptr) << "an atlas is XML too";
    EXPECT_EQ(am->getXml("red"), nullptr);
}

TEST_F(Loaded, ATrimmedRegionSitsInsideItsFrame) {
    const TexturePtr t = am->getTexture("trimmed");
    ASSERT_NE(t, nullptr);
    // The size is that of the 20 by 16 frame, not of the 10 by 10 pixels stored in the sheet, so
    // trimming doesn't change the layout.
    EXPECT_EQ(t->width(), 20);
    EXPECT_EQ(t->height(), 16);
    auto stage = make<Stage>(800, 512);
    auto img = make<Image>(t);
    img->x = 100;
    img->y = 100;
    stage->addChild(img);
    const auto pic = test::screenshot(*stage, renderer, root);
    // With the image at (100, 100), the offsets 5 and 3 put the pixels at x 105 to 114 and y 103
    // to 112. These two probes are the first and last of them; the next two fall left and right of
    // that block.
    EXPECT_EQ(pic.at(105, 103), kWhite);
    EXPECT_EQ(pic.at(114, 112), kWhite);
    EXPECT_EQ(pic.at(103, 106), kBlack) << "the frame's empty margin";
    EXPECT_EQ(pic.at(116, 106), kBlack);
}

TEST_F(Loaded, RemovesByKeyAndPicturesHandedOutKeepDrawing) {
    const TexturePtr red = am->getTexture("red");
    // Removing an unknown key does nothing, so owners may clean up without checking what was
    // loaded.
    am->removeTexture("no such key");
    am->removeTextureAtlas("no such atlas");
    am->removeXml("no such xml");
    // Red, photo and the sheet; the atlas's four regions aren't counted.
    EXPECT_EQ(am->textureCount(), 3u);
    am->removeTexture("red");
    EXPECT_EQ(am->getTexture("red"), nullptr);
    EXPECT_EQ(am->textureCount(), 2u);
    // Removal only drops the manager's own reference. The pointer held here keeps the texture
    // alive and drawable.
    EXPECT_EQ(drawn(red), kRed) << "an image holding the texture keeps it";
    am->removeTextureAtlas("sheet");
    // The regions go with their atlas.
    EXPECT_EQ(am->getTexture("walk_01"), nullptr);
    am->removeXml("room");
    EXPECT_EQ(am->getXml("room"), nullptr);
}

TEST_F(Loaded, LoadingAKeyAgainReplacesItWithoutLeaking) {
    // Weak pointers, because a strong one held here would keep the old texture alive and defeat
    // the check. The source is watched separately, since the texture could go while its pixels
    // stayed.
    std::weak_ptr<Texture> old = am->getTexture("red");
    std::weak_ptr<TextureSource> oldPixels = am->getTexture("red")->source();
    // The new file is 16 wide where the old one was 8, so the width tells which of them is under
    // the key.
    ASSERT_TRUE(test::savePng(media / "red.png", 16, 16, test::solid(0x00FF00FF)));
    am->enqueue("./media/red.png");
    am->loadQueue({});
    stepUntilIdle(*am);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(oldPixels.expired()) << "the old pixels were kept";
    EXPECT_EQ(am->getTexture("red")->width(), 16);
    // Still three: the new texture took the old one's place instead of adding to the count.
    EXPECT_EQ(am->textureCount(), 3u);
}

// ---------------------------------------------------------------------------------------------
// Missing and broken files

TEST_F(Assets, AMissingOrBrokenPictureSaysSoOnceAndLeavesAVisibleStandIn) {
    test::writeFile(media / "broken.png", "not a picture at all");
    struct Case {
        const char* path;
        const char* key;
    };
    for (const Case c : {Case{"./media/absent.png", "absent"}, Case{"./media/broken.png", "broken"}}) {
        auto am = manager();
        LogCapture log;
        std::vector<double> progress;
        am->enqueue(c.path);
        am->loadQueue([&](double p) { progress.push_back(p); });
        stepUntilIdle(*am);
        // A file that fails must still count, or progress would never reach 1 and the owner would
        // wait for ever.
        EXPECT_EQ(progress, std::vector<double>{1.0}) << c.path << " counts as loaded";
        ASSERT_EQ(log.lines().size(), 1u) << c.path;
        EXPECT_TRUE(log.contains(c.path)) << log.lines()[0];
        const TexturePtr t = am->getTexture(c.key);
        ASSERT_NE(t, nullptr) << c.path;
        EXPECT_TRUE(t->placeholder());
        EXPECT_EQ(drawn(t, {2, 2}), kMagenta) << "the stand-in must be visible";
    }
}

TEST_F(Assets, BrokenXmlSaysSoOnceAndCountsAsLoaded) {
    test::writeFile(media / "bad.xml", "<room><unclosed></room>");
    auto am = manager();
    LogCapture log;
    bool done = false;
    am->enqueue("./media/bad.xml");
    am->enqueue("./media/gone.xml");
    // Assigned on every report, so the 0.5 after the first file leaves it false and only a final 1
    // makes it true.
    am->loadQueue([&](double p) { done = p == 1; });
    stepUntilIdle(*am);
    EXPECT_TRUE(done);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("bad.xml"));
    EXPECT_TRUE(log.contains("gone.xml"));
    // Broken XML leaves nothing under its key, unlike a broken picture, so callers must be ready
    // for null.
    EXPECT_EQ(am->getXml("bad"), nullptr);
}

TEST_F(Assets, AnAtlasWithoutItsPictureGetsStandInRegions) {
    fs::remove(media / "sheet.png");
    // The sheet is missing both times, but in the second pass it was never queued, so no file
    // failure tells the atlas to stop waiting. Both passes must end with placeholder regions and a
    // single log line.
    for (bool queuePicture : {true, false}) {
        auto am = manager();
        LogCapture log;
        am->enqueue("./media/sheet.xml");
        if (queuePicture) am->enqueue("./media/sheet.png");
        am->loadQueue({});
        stepUntilIdle(*am);
        EXPECT_EQ(log.lines().size(), 1u) << (queuePicture ? "queued but missing" : "never queued");
        EXPECT_TRUE(log.contains("sheet")) << log.lines().front();
        const TexturePtr t = am->getTexture("walk_01");
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->placeholder());
        // Placeholder regions take their sizes from the XML, 32 for the plain region and the
        // frame's 20 for the trimmed one, so layouts hold without the picture.
        EXPECT_EQ(t->width(), 32);
        EXPECT_EQ(am->getTexture("trimmed")->width(), 20);
        EXPECT_EQ(drawn(t, {2, 2}), kMagenta);
    }
}

TEST_F(Assets, PicturesAreDecodedByTheirContentNotTheirName) {
    // PNG bytes under an .atf name, then JPEG bytes under a .png name. Going by the extension
    // would fail on both.
    ASSERT_TRUE(test::savePng(media / "compressed.atf", 6, 6, test::solid(0x00FF00FF)));
    fs::copy_file(media / "photo.jpg", media / "photo_as.png");
    auto am = manager(5);
    LogCapture log;
    am->enqueue("./media/compressed.atf");
    am->enqueue("./media/photo_as.png");
    am->loadQueue({});
    stepUntilIdle(*am);
    // A mismatched name isn't worth a warning either.
    EXPECT_TRUE(log.lines().empty());
    ASSERT_NE(am->getTexture("compressed"), nullptr);
    EXPECT_FALSE(am->getTexture("compressed")->placeholder());
    EXPECT_EQ(am->getTexture("compressed")->width(), 6);
    EXPECT_EQ(drawn(am->getTexture("compressed")), kGreen);
    EXPECT_EQ(am->getTexture("photo_as")->width(), 64);
}

TEST_F(Assets, AskingForAnUnknownPictureGivesAStandInAndOneLine) {
    auto am = manager();
    LogCapture log;
    const TexturePtr t = am->textureOrPlaceholder("ghost");
    // Asking again for the same name must not add a second line to the log.
    am->textureOrPlaceholder("ghost");
    am->step();  // the line comes at the next frame
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->placeholder());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("ghost"));
}

}  // namespace
}  // namespace vel
