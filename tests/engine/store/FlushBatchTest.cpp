// The writes of one batch reach the device as one save per store, handed over at the outermost
// batch's end;
// reads see them at once, and nothing is lost or written back that should not be.
#include "engine/store/FlushBatch.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreTestSupport.hpp"

namespace vel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Counts the saves that land, by store file.
class CountingFiles : public StoreFiles {
public:
    std::vector<std::string> landed;
    std::error_code rename(const fs::path& from, const fs::path& to) override {
        const std::error_code ec = StoreFiles::rename(from, to);
        if (!ec) landed.push_back(to.filename().string());
        return ec;
    }
};

struct Stores {
    TempDir dir;
    std::shared_ptr<CountingFiles> files = std::make_shared<CountingFiles>();
    LocalStore game{dir.path(), "game", files}, sound{dir.path(), "sound", files};

    void set(LocalStore& s, const std::string& key, double v) {
        Value(s.data()).set(key, v);
        saveSoon(s);
    }
    double onDisk(const std::string& name, const std::string& key) {
        const Value v = Value(LocalStore(dir.path(), name).data()).get(key);
        return v.isNull() ? -1 : v.asNumber();
    }
};

TEST(FlushBatch, OutsideABatchEverySaveLandsAtOnce) {
    Stores s;
    s.set(s.game, "a", 1);
    s.set(s.game, "b", 2);
    EXPECT_EQ(s.files->landed, (std::vector<std::string>{"game.json", "game.json"}));
    EXPECT_EQ(s.onDisk("game", "b"), 2);
}

TEST(FlushBatch, TheSavesOfABatchLandOncePerStoreAtTheOutermostEnd) {
    Stores s;
    {
        FlushBatch frame;
        s.set(s.game, "record", 1);
        s.set(s.sound, "volume", 0.5);
        {
            FlushBatch inner;
            s.set(s.game, "bag", 2);
        }
        EXPECT_TRUE(s.files->landed.empty()) << "an inner batch's end saves nothing";
        // Reads see the writes at once; the device sees none yet.
        EXPECT_EQ(Value(s.game.data()).get("bag").asNumber(), 2);
        EXPECT_EQ(s.onDisk("game", "record"), -1);
    }
    // The batch's end hands the saves to the writer and goes on; they land in the order marked.
    LocalStore::waitForAllWrites();
    EXPECT_EQ(s.files->landed, (std::vector<std::string>{"game.json", "sound.json"}));
    EXPECT_EQ(s.onDisk("game", "record"), 1);
    EXPECT_EQ(s.onDisk("game", "bag"), 2);
    EXPECT_EQ(s.onDisk("sound", "volume"), 0.5);
    EXPECT_FALSE(FlushBatch::open());
}

TEST(FlushBatch, FlushPendingSavesNowAndTheBatchGoesOn) {
    Stores s;
    FlushBatch frame;
    s.set(s.game, "a", 1);
    FlushBatch::flushPending();  // sent to the background
    EXPECT_EQ(s.files->landed.size(), 1u);
    EXPECT_EQ(s.onDisk("game", "a"), 1);
    s.set(s.game, "b", 2);
    EXPECT_EQ(s.files->landed.size(), 1u) << "a later write waits for the batch's end again";
    FlushBatch::flushPending();
    EXPECT_EQ(s.files->landed.size(), 2u);
    FlushBatch::flushPending();
    EXPECT_EQ(s.files->landed.size(), 2u) << "nothing marked, nothing saved";
}

TEST(FlushBatch, AStoreClearedInTheBatchIsNotWrittenBack) {
    Stores s;
    s.set(s.game, "a", 1);
    {
        FlushBatch frame;
        s.set(s.game, "b", 2);
        s.game.clear();
    }
    EXPECT_FALSE(fs::exists(s.game.path()));
    EXPECT_EQ(s.files->landed.size(), 1u);
}

TEST(FlushBatch, ScopedFilesServeTheStoresOpenedInTheirScope) {
    TempDir dir;
    auto files = std::make_shared<CountingFiles>();
    {
        ScopedStoreFiles use(files);
        LocalStore inside(dir.path(), "inside");
        inside.flush();
    }
    LocalStore after(dir.path(), "after");
    after.flush();
    EXPECT_EQ(files->landed, (std::vector<std::string>{"inside.json"}));
}

}  // namespace
}  // namespace vel
