// Saves leave the calling thread: the writer puts them on the device in the order they were handed
// over, a waiting save gives way to a newer one of its store, and whoever needs the device to hold
// a store (going to the background, a store closing, a clear) waits for it. No test sleeps: a gate
// holds the writer where a test needs it held, and the tests wait for the writer explicitly.
#include "engine/store/LocalStore.hpp"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/FlushBatch.hpp"

namespace vel {
namespace {

namespace fs = std::filesystem;
using test::readText;
using test::TempDir;

// Holds every save at its first step until opened; notes each save that lands as "<store>:<v>".
class GatedFiles : public StoreFiles {
public:
    explicit GatedFiles(bool everySave = false) : everySave_(everySave) {}
    bool keepsEverySave() const override { return everySave_; }

    std::error_code create(const fs::path& file, int& fd) override {
        {
            std::unique_lock lock(m_);
            entered_ = true;
            cv_.notify_all();
            cv_.wait(lock, [&] { return open_; });
        }
        return StoreFiles::create(file, fd);
    }
    std::error_code rename(const fs::path& from, const fs::path& to) override {
        const nlohmann::json saved = nlohmann::json::parse(readText(from), nullptr, false);
        const std::error_code ec = StoreFiles::rename(from, to);
        const std::lock_guard lock(m_);
        if (!ec) landed_.push_back(to.stem().string() + ":" + std::to_string(static_cast<int>(saved.value("v", -1.0))));
        return ec;
    }

    // Returns once the writer is held at the gate.
    void waitUntilHeld() {
        std::unique_lock lock(m_);
        cv_.wait(lock, [&] { return entered_; });
    }
    void open() {
        const std::lock_guard lock(m_);
        open_ = true;
        cv_.notify_all();
    }
    std::vector<std::string> landed() {
        const std::lock_guard lock(m_);
        return landed_;
    }

private:
    const bool everySave_;
    std::mutex m_;
    std::condition_variable cv_;
    bool entered_ = false, open_ = false;
    std::vector<std::string> landed_;
};

void set(LocalStore& s, double v) { Value(s.data()).set("v", v); }

// Opens the gate from another thread once the writer is held at it, so that the caller can be
// waiting for the device meanwhile.
struct OpenWhenHeld {
    std::thread opener;
    explicit OpenWhenHeld(const std::shared_ptr<GatedFiles>& files)
        : opener([files] {
              files->waitUntilHeld();
              files->open();
          }) {}
    ~OpenWhenHeld() { opener.join(); }
};

struct Order {
    const char* name;
    bool everySave;
    std::vector<std::string> landed;
};
void PrintTo(const Order& c, std::ostream* os) { *os << c.name; }

class TheWriter : public ::testing::TestWithParam<Order> {};

TEST_P(TheWriter, WritesInTheOrderHandedOverAndLetsAWaitingSaveGiveWay) {
    TempDir dir;
    auto files = std::make_shared<GatedFiles>(GetParam().everySave);
    LocalStore a(dir.path(), "a", files), b(dir.path(), "b", files);
    set(a, 1);
    ASSERT_TRUE(a.save());
    files->waitUntilHeld();  // a:1 is being written; what follows waits behind it
    set(a, 2);
    ASSERT_TRUE(a.save());
    set(b, 1);
    ASSERT_TRUE(b.save());
    set(a, 3);
    ASSERT_TRUE(a.save());
    EXPECT_EQ(Value(a.data()).get("v").asNumber(), 3) << "reads see the live map at once";
    files->open();
    LocalStore::waitForAllWrites();
    EXPECT_EQ(files->landed(), GetParam().landed);
    EXPECT_EQ(nlohmann::json::parse(readText(a.path()))["v"], 3.0);
    EXPECT_EQ(nlohmann::json::parse(readText(b.path()))["v"], 1.0);
}

INSTANTIATE_TEST_SUITE_P(, TheWriter,
                         ::testing::Values(
                             // a:2 had not started when a:3 came: it gives way, and a:3 goes after b:1.
                             Order{"Merging", false, {"a:1", "b:1", "a:3"}},
                             // A watcher of every save sees each one, as handed over.
                             Order{"KeepingEverySave", true, {"a:1", "a:2", "b:1", "a:3"}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(SavingOffTheThread, ASaveHoldsTheMapAsItStoodWhenHandedOver) {
    TempDir dir;
    auto files = std::make_shared<GatedFiles>(true);
    LocalStore a(dir.path(), "a", files);
    set(a, 1);
    ASSERT_TRUE(a.save());
    files->waitUntilHeld();
    set(a, 2);  // changed while the save is on its way, not handed over
    files->open();
    EXPECT_TRUE(a.waitForWrites());
    EXPECT_EQ(files->landed(), (std::vector<std::string>{"a:1"}));
}

// Each way of needing the device to hold the store, with the writer held while it is asked.
struct Wait {
    const char* name;
    void (*ask)(std::unique_ptr<LocalStore>&);
    bool fileLeft;  // the store's file is there afterwards
};
void PrintTo(const Wait& c, std::ostream* os) { *os << c.name; }

class WaitingForTheDevice : public ::testing::TestWithParam<Wait> {};

TEST_P(WaitingForTheDevice, ReturnsOnlyOnceTheSavesHandedOverHaveLanded) {
    TempDir dir;
    auto files = std::make_shared<GatedFiles>();
    auto store = std::make_unique<LocalStore>(dir.path(), "game", files);
    {
        FlushBatch frame;
        set(*store, 7);
        saveSoon(*store);
    }
    {
        OpenWhenHeld gate(files);
        GetParam().ask(store);
        // Nothing is read through the store: its constructor would wait for the writer itself.
        EXPECT_EQ(fs::exists(dir.path() / "game.json"), GetParam().fileLeft);
        if (GetParam().fileLeft) { EXPECT_EQ(nlohmann::json::parse(readText(dir.path() / "game.json"))["v"], 7.0); }
    }
    EXPECT_EQ(files->landed(), (std::vector<std::string>{"game:7"}));
}

INSTANTIATE_TEST_SUITE_P(
    , WaitingForTheDevice,
    ::testing::Values(
        // Sent to the background: the engine flushes what is pending, and that waits for the device.
        Wait{"GoingToTheBackground", [](auto&) { FlushBatch::flushPending(); }, true},
        Wait{"TheStoreClosing", [](auto& s) { s.reset(); }, true},
        Wait{"WaitingForTheStore", [](auto& s) { EXPECT_TRUE(s->waitForWrites()); }, true},
        // A save on its way when the store is cleared must not bring the file back after the removal.
        Wait{"AClear", [](auto& s) { s->clear(); }, false}),
    [](const auto& i) { return std::string(i.param.name); });

// Fails the first write with EIO.
class FailsOnce : public StoreFiles {
public:
    std::error_code write(int fd, std::string_view bytes) override {
        if (!failed_.exchange(true)) return {EIO, std::system_category()};
        return StoreFiles::write(fd, bytes);
    }

private:
    std::atomic<bool> failed_{false};
};

TEST(SavingOffTheThread, AFailedWriteIsReportedLosesNothingAndTheNextSaveTriesAgain) {
    TempDir dir;
    LogCapture log;
    LocalStore store(dir.path(), "game", std::make_shared<FailsOnce>());
    set(store, 1);
    ASSERT_TRUE(store.save()) << "handed over: the failure comes from the writer";
    EXPECT_FALSE(store.waitForWrites());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("store 'game': not saved: cannot write ")) << log.lines()[0];
    EXPECT_TRUE(log.contains((dir.path() / "game.json.tmp-").string())) << "names the file";
    EXPECT_FALSE(fs::exists(store.path()));
    EXPECT_EQ(Value(store.data()).get("v").asNumber(), 1) << "the values stay in memory";

    EXPECT_TRUE(store.flush()) << "the next save tries again";
    EXPECT_EQ(nlohmann::json::parse(readText(store.path()))["v"], 1.0);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1], "store 'game': saved again after 1 failed attempt");
}

TEST(SavingOffTheThread, UnderManyQuickSavesTheFileIsAlwaysAWholeStore) {
    TempDir dir;
    LocalStore store(dir.path(), "game");
    const fs::path file = store.path();
    // Each save's padding is as long as its number says: a file cut short or mixed from two saves
    // does not read as one whole store.
    const auto fill = [&](int n) {
        Value(store.data()).set("n", n);
        Value(store.data()).set("padding", std::string(static_cast<std::size_t>(1000 + n % 97 * 300), 'p'));
        Value(store.data()).set("copy", n);
    };
    fill(0);
    ASSERT_TRUE(store.flush());

    std::atomic<bool> done{false};
    std::vector<std::string> faults;
    int reads = 0, last = 0;
    std::thread reader([&] {
        while (!done.load()) {
            const nlohmann::json j = nlohmann::json::parse(readText(file), nullptr, false);
            ++reads;
            const int n = j.is_object() ? static_cast<int>(j.value("n", -1.0)) : -1;
            const bool whole = n >= 0 && j.value("copy", -1.0) == n &&
                               j.value("padding", std::string()).size() == static_cast<std::size_t>(1000 + n % 97 * 300);
            if (!whole) {
                faults.push_back(readText(file).substr(0, 80));
                continue;
            }
            if (n < last) faults.push_back("save " + std::to_string(n) + " after " + std::to_string(last));
            last = n;
        }
    });
    constexpr int kSaves = 400;
    for (int n = 1; n <= kSaves; ++n) {
        fill(n);
        ASSERT_TRUE(store.save());
    }
    LocalStore::waitForAllWrites();
    done = true;
    reader.join();
    EXPECT_TRUE(faults.empty()) << faults.size() << " bad reads of " << reads << ", first: " << faults.front();
    EXPECT_EQ(nlohmann::json::parse(readText(file))["n"], double(kSaves)) << "the last save is what stays";
}

}  // namespace
}  // namespace vel
