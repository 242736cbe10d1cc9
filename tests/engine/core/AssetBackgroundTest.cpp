// Decoding on the engine's worker pool: the same results as decoding in the frame, with progress
// still reported once per file and exactly one 1, nothing lost when the owner goes first, and the
// two settings in use: one file a frame in queue order (exact frame counts), or whatever is
// decoded as far as the frame's time budget allows, a large picture going up in bands over several
// frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/core/CoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/WorkerPool.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {
namespace {

namespace fs = std::filesystem;

struct BackgroundAssets : ::testing::Test {
    test::TempDir root;
    fs::path media = root / "media";
    HeadlessPlatform platform;
    WorkerPool workers{3};

    void SetUp() override {
        fs::create_directories(media);
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(test::saveJpg(media / ("photo" + std::to_string(i) + ".jpg"), 320, 200, test::solid(0x3060A0FF)));
        ASSERT_TRUE(test::savePng(media / "sheet.png", 64, 64, test::solid(0xFF0000FF)));
        test::writeFile(media / "sheet.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="a" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
    }
    AssetContext context(LoadPolicy policy) { return {&platform.renderer(), nullptr, media, nullptr, policy, &workers}; }
    void queuePhotos(AssetManager& am) {
        for (int i = 0; i < 6; ++i) am.enqueue("./media/photo" + std::to_string(i) + ".jpg");
    }
    // Frames in real time until the manager is idle.
    static void run(AssetManager& am) {
        for (int i = 0; i < 5000 && am.loading(); ++i) {
            am.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(BackgroundAssets, LoadsEverythingAndReportsOneOnceAtTheEnd) {
    AssetManager am(context(LoadPolicy::timed()), "background");
    queuePhotos(am);
    am.enqueue("./media/sheet.xml");
    am.enqueue("./media/sheet.png");
    am.enqueue("./media/missing.png");
    std::vector<double> progress;
    vel::LogCapture log;
    am.loadQueue([&](double p) { progress.push_back(p); });
    run(am);
    ASSERT_FALSE(am.loading());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    for (int i = 0; i < 6; ++i) {
        auto t = am.getTexture("photo" + std::to_string(i));
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->placeholder());
        EXPECT_EQ(t->width(), 320);
        EXPECT_TRUE(t->source()->opaque());  // a JPEG hides what lies beneath it
    }
    EXPECT_TRUE(am.getTexture("a"));  // the atlas found its sheet though it came first
    ASSERT_TRUE(am.getTexture("missing"));
    EXPECT_TRUE(am.getTexture("missing")->placeholder());
    EXPECT_TRUE(log.contains("missing.png"));
}

TEST_F(BackgroundAssets, TheExactSettingTakesOneFileAFrameInQueueOrderWhateverTheWorkers) {
    for (WorkerPool* pool : {&workers, static_cast<WorkerPool*>(nullptr)}) {
        AssetContext ctx = context(LoadPolicy::exact());
        ctx.workers = pool;
        AssetManager am(ctx, "exact");
        queuePhotos(am);
        std::vector<double> progress;
        am.loadQueue([&](double p) { progress.push_back(p); });
        for (int frame = 1; frame <= 6; ++frame) {
            am.step();
            EXPECT_EQ(am.textureCount(), static_cast<std::size_t>(frame)) << (pool ? "workers" : "in the frame");
            EXPECT_TRUE(am.getTexture("photo" + std::to_string(frame - 1)));
        }
        EXPECT_EQ(progress, (std::vector<double>{1.0 / 6, 2.0 / 6, 3.0 / 6, 4.0 / 6, 5.0 / 6, 1.0}));
    }
}

TEST_F(BackgroundAssets, TheTimedSettingTakesWhatIsDecodedAsFarAsItsBudgetAllows) {
    {
        AssetManager am(context(LoadPolicy::timed(10000)), "generous");
        queuePhotos(am);
        am.loadQueue({});
        am.step();  // sends the files to the workers and takes those already done
        std::this_thread::sleep_for(std::chrono::seconds(2));  // ample, even on a loaded machine
        am.step();
        EXPECT_FALSE(am.loading()) << "a generous budget takes every decoded file in one frame";
    }
    {
        AssetManager am(context(LoadPolicy::timed(1e-6)), "mean");
        queuePhotos(am);
        am.loadQueue({});
        am.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::size_t before = am.textureCount();
        am.step();
        EXPECT_EQ(am.textureCount(), before + 1) << "a spent budget still takes one file a frame";
    }
}

// A picture whose pixels tell every row and column apart.
std::uint32_t pattern(int x, int y) {
    return (static_cast<std::uint32_t>(x * 7 % 256) << 24) | (static_cast<std::uint32_t>(y * 5 % 256) << 16) |
           (static_cast<std::uint32_t>((x + y) % 256) << 8) | 0xFF;
}

TEST_F(BackgroundAssets, ALargePictureGoesUpOverSeveralFramesAndDrawsAsIfTakenWhole) {
    // Larger than a band both ways: one that keeps its alpha but lets nothing through, one that has
    // none, one whose very last pixel is half see-through (which only reading every row finds), and
    // one clear round a half see-through frame about an opaque middle, drawn in parts by its tiles.
    ASSERT_TRUE(test::savePng(media / "big.png", 700, 500, pattern));
    ASSERT_TRUE(test::saveJpg(media / "big.jpg", 700, 500, pattern));
    ASSERT_TRUE(test::savePng(media / "clear.png", 700, 500,
                              [](int x, int y) { return x == 699 && y == 499 ? pattern(x, y) & 0xFFFFFF80 : pattern(x, y); }));
    ASSERT_TRUE(test::savePng(media / "framed.png", 700, 500, [](int x, int y) {
        const int edge = std::min({x, y, 699 - x, 499 - y});
        return edge < 40 ? 0u : edge < 60 ? (pattern(x, y) & 0xFFFFFF00) | 0x80 : pattern(x, y);
    }));
    for (const char* name : {"big.png", "big.jpg", "clear.png", "framed.png"}) {
        const std::string key = fs::path(name).stem().string();
        const auto drawn = [&](LoadPolicy policy, int* frames) {
            AssetManager am(context(policy), "big");
            am.enqueue(std::string("./media/") + name);
            bool done = false;
            am.loadQueue([&](double p) { done = p >= 1.0; });
            *frames = 0;
            for (; *frames < 5000 && am.loading(); ++*frames) {
                am.step();
                if (am.loading()) {
                    EXPECT_FALSE(am.getTexture(key)) << name << ": handed out before every row is in";
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_TRUE(done) << name;
            const TexturePtr t = am.getTexture(key);
            EXPECT_TRUE(t && !t->placeholder()) << name;
            const bool seeThrough = std::string(name) == "clear.png" || std::string(name) == "framed.png";
            if (t) {
                EXPECT_EQ(t->source()->opaque(), !seeThrough) << name;
                EXPECT_EQ(t->source()->alphaTiles() != nullptr, seeThrough) << name << ": its tiles read as it is decoded";
            }
            auto stage = make<Stage>(800, 512);
            if (t) stage->addChild(make<Image>(t));
            auto shot = test::screenshot(*stage, platform.renderer(), root);
            EXPECT_EQ(platform.renderer().inParts(), seeThrough ? 1 : 0) << name;
            return shot;
        };
        int wholeFrames = 0, slicedFrames = 0;
        const test::Picture whole = drawn(LoadPolicy::exact(), &wholeFrames);
        // A spent budget: one band a frame.
        const test::Picture sliced = drawn(LoadPolicy::timed(1e-6), &slicedFrames);
        EXPECT_EQ(wholeFrames, 1) << name;
        EXPECT_GT(slicedFrames, 3) << name << ": taken in bands";
        ASSERT_EQ(sliced.width(), whole.width());
        int differing = 0;
        for (int y = 0; y < 512; y += 3)
            for (int x = 0; x < 800; x += 3) differing += sliced.at(x, y) == whole.at(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0) << name;
        EXPECT_EQ(whole.at(699, 499), sliced.at(699, 499)) << name << ": the last row and column are in";
    }
}

TEST_F(BackgroundAssets, TheEnginesPoolIsSmallFixedAndSharedByItsManagers) {
    Engine engine(platform, media);
    EXPECT_GE(engine.workers().size(), 1);
    EXPECT_LE(engine.workers().size(), 3);
    EXPECT_EQ(engine.assetContext().workers, &engine.workers());
    EXPECT_EQ(engine.assetContext().policy.filesPerFrame, 1) << "the headless game loads one file a frame";
}

TEST_F(BackgroundAssets, AManagerDestroyedWhileFilesAreOnTheirWayCallsNothingMore) {
    std::vector<double> progress;
    std::size_t reported = 0;
    {
        AssetManager am(context(LoadPolicy::timed()), "background");
        queuePhotos(am);
        am.loadQueue([&](double p) { progress.push_back(p); });
        am.step();  // the first files are now being decoded on workers (some may already be in)
        reported = progress.size();
    }
    // The workers' pictures were released with their jobs (the sanitizers check it), and no report
    // came after the manager went, however far the batch had come.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(progress.size(), reported);
}

}  // namespace
}  // namespace vel
