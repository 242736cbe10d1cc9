// Decoding on worker threads, as the window does: the same results as decoding in the frame, with
// progress still reported once per file and exactly one 1, and nothing lost when the owner goes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/assets/AssetManager.hpp"
#include "engine/core/CoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {
namespace {

namespace fs = std::filesystem;

struct BackgroundAssets : ::testing::Test {
    test::TempDir root;
    fs::path media = root / "media";
    HeadlessPlatform platform;

    void SetUp() override {
        fs::create_directories(media);
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(test::saveJpg(media / ("photo" + std::to_string(i) + ".jpg"), 320, 200, test::solid(0x3060A0FF)));
        ASSERT_TRUE(test::savePng(media / "sheet.png", 64, 64, test::solid(0xFF0000FF)));
        test::writeFile(media / "sheet.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="a" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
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
    AssetManager am(AssetContext{&platform.renderer(), nullptr, media, nullptr, 1, true}, "background");
    for (int i = 0; i < 6; ++i) am.enqueue("./media/photo" + std::to_string(i) + ".jpg");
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

TEST_F(BackgroundAssets, AManagerDestroyedWhileFilesAreOnTheirWayWaitsForThemAndCallsNothingMore) {
    std::vector<double> progress;
    {
        AssetManager am(AssetContext{&platform.renderer(), nullptr, media, nullptr, 1, true}, "background");
        for (int i = 0; i < 6; ++i) am.enqueue("./media/photo" + std::to_string(i) + ".jpg");
        am.loadQueue([&](double p) { progress.push_back(p); });
        am.step();  // the first files are now being decoded on workers (one may already be in)
        ASSERT_LE(progress.size(), 1u);
    }
    // The workers' pictures were released with the manager (the sanitizers check it); the batch
    // never completed and no report came after the manager went.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LE(progress.size(), 1u);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 0);
}

}  // namespace
}  // namespace vel
