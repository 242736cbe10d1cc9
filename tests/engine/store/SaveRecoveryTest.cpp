// A store whose saves failed for a while (a folder made read-only, a full disk) is on the device
// again once the disk takes it, though play never changes the store again: going to the background,
// the store closing (how quitting ends) and the retry timer of play each save it again. The log
// says once that saving fails, again only when what fails changes, and once that it saved again.
#include <sys/stat.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/FlushBatch.hpp"
#include "engine/store/LocalStore.hpp"

namespace vel {
namespace {

namespace fs = std::filesystem;
using test::readText;
using test::TempDir;

enum class Fault {
    None,
    ReadOnly,        // no file can be made in the folder
    Full,            // a write runs out of space
    ReadOnlyLater,   // the folder turns read-only after the temp file was made: neither its rename nor its removal goes
    RealReadOnly,    // the real folder is made read-only; the disk is left to fail by itself
};

// The real file operations, failing as `fault` says, counting the saves made and those that landed.
class TroubledDisk : public StoreFiles {
public:
    std::atomic<Fault> fault{Fault::None};
    std::atomic<int> made{0}, landed{0};

    std::error_code create(const fs::path& f, int& fd) override {
        ++made;
        if (fault == Fault::ReadOnly) return {EACCES, std::system_category()};
        return StoreFiles::create(f, fd);
    }
    std::error_code write(int fd, std::string_view b) override {
        if (fault == Fault::Full) return {ENOSPC, std::system_category()};
        return StoreFiles::write(fd, b);
    }
    std::error_code rename(const fs::path& from, const fs::path& to) override {
        if (fault == Fault::ReadOnlyLater) return {EACCES, std::system_category()};
        const std::error_code ec = StoreFiles::rename(from, to);
        if (!ec) ++landed;
        return ec;
    }
    std::error_code remove(const fs::path& f) override {
        if (fault == Fault::ReadOnlyLater) return {EACCES, std::system_category()};
        return StoreFiles::remove(f);
    }
};

// Makes a real folder read-only while it lives: by its permissions, or, for a user they do not
// stop, by the immutable attribute where the file system has one. active() is false when neither
// stops this process from making a file there.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        ::chmod(folder_.c_str(), 0555);
        if (!canWrite()) return;
        ::chmod(folder_.c_str(), 0755);
        fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
            int on = flags_ | FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &on) == 0;
        }
    }
    ~ReadOnlyFolder() {
        release();
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool active() { return !canWrite(); }
    void release() {
        if (immutable_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        immutable_ = false;
        ::chmod(folder_.c_str(), 0755);
    }

private:
    bool canWrite() const {
        const fs::path probe = folder_ / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }

    fs::path folder_;
    int fd_ = -1;
    int flags_ = 0;
    bool immutable_ = false;
};

struct Trouble {
    const char* name;
    std::vector<Fault> faults;  // one after another while the trouble lasts
};

struct Recovery {
    const char* name;
    // What comes once the disk takes saves again; the store is closed if `store` is reset.
    void (*after)(std::optional<LocalStore>& store);
};

void PrintTo(const Trouble& t, std::ostream* os) { *os << t.name; }
void PrintTo(const Recovery& r, std::ostream* os) { *os << r.name; }

// Frames of play: each in a batch of its own, as the frame loop runs them, with the retry timer.
void play(double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) {
        FlushBatch frame;
        FlushBatch::retryFailedSaves(1.0 / 60);
    }
}

class SavesFailForAWhile : public ::testing::TestWithParam<std::tuple<Trouble, Recovery>> {
protected:
    std::vector<fs::path> temps() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().starts_with("game.json.tmp")) out.push_back(e.path().filename());
        return out;
    }

    TempDir dir;
    fs::path folder = dir.path() / "data";
    std::shared_ptr<TroubledDisk> disk = std::make_shared<TroubledDisk>();
    LogCapture log;
};

TEST_P(SavesFailForAWhile, ThenLandWithNoFurtherChange) {
    const auto& [trouble, recovery] = GetParam();
    std::optional<LocalStore> store;
    store.emplace(folder, "game", disk);
    const auto saveInAFrame = [&](int v) {
        FlushBatch frame;
        Value(store->data()).set("v", v);
        saveSoon(*store);
    };
    saveInAFrame(1);
    LocalStore::waitForAllWrites();
    ASSERT_EQ(disk->landed, 1);
    ASSERT_TRUE(log.lines().empty());

    // The trouble: each fault in turn over a few taps, with play going on between them.
    int v = 1;
    std::optional<ReadOnlyFolder> readOnly;
    for (const Fault f : trouble.faults) {
        if (f == Fault::RealReadOnly) {
            readOnly.emplace(folder);
            if (!readOnly->active())
                GTEST_SKIP() << "this process can make files in a folder whatever its permissions, and the "
                                "folder cannot be made immutable here";
        }
        disk->fault = f == Fault::RealReadOnly ? Fault::None : f;
        for (int tap = 0; tap < 3; ++tap) {
            saveInAFrame(++v);
            LocalStore::waitForAllWrites();  // each tap's save is tried, none gives way to the next
            play(2);
        }
        LocalStore::waitForAllWrites();
    }
    EXPECT_EQ(disk->landed, 1) << "nothing landed while the trouble lasted";
    EXPECT_TRUE(store->unsaved());
    EXPECT_EQ(log.count("store 'game': not saved: "), trouble.faults.size())
        << "one line as the failure starts, one more as what fails changes";
    if (!log.lines().empty()) {
        EXPECT_TRUE(log.lines()[0].starts_with("store 'game': not saved: cannot ")) << log.lines()[0];
    }
    if (trouble.faults.back() == Fault::ReadOnlyLater) { EXPECT_FALSE(temps().empty()) << "the temp files could not go"; }

    // The disk takes saves again; the store is not changed again.
    disk->fault = Fault::None;
    if (readOnly) readOnly->release();
    const int failedAttempts = disk->made - disk->landed;
    recovery.after(store);

    // What a kill now leaves, and the next launch reads: the last values.
    if (store) LocalStore::waitForAllWrites();
    EXPECT_EQ(nlohmann::json::parse(readText(folder / "game.json"), nullptr, false).value("v", -1.0), v);
    EXPECT_EQ(LocalStore(folder, "game").data()->at("v").asNumber(), v);
    EXPECT_TRUE(temps().empty()) << "the save that landed removed the temp files the failures left";
    if (store) { EXPECT_FALSE(store->unsaved()); }
    ASSERT_EQ(log.lines().size(), trouble.faults.size() + 1);
    EXPECT_EQ(log.lines().back(),
              "store 'game': saved again after " + std::to_string(failedAttempts) + " failed attempts");
    EXPECT_GE(failedAttempts, 3 * static_cast<int>(trouble.faults.size()));
}

INSTANTIATE_TEST_SUITE_P(
    , SavesFailForAWhile,
    ::testing::Combine(
        ::testing::Values(Trouble{"ReadOnlyFolder", {Fault::ReadOnly}}, Trouble{"FullDisk", {Fault::Full}},
                          Trouble{"FullThenReadOnly", {Fault::Full, Fault::ReadOnly}},
                          Trouble{"ReadOnlyAtRename", {Fault::ReadOnlyLater}},
                          Trouble{"RealReadOnly", {Fault::RealReadOnly}}),
        ::testing::Values(
            // Sent to the background (leaving play for the menu and quitting wait the same way).
            Recovery{"Background", [](auto&) {
                         FlushBatch frame;
                         FlushBatch::flushPending();
                     }},
            // Quitting ends with the store closing.
            Recovery{"Closing", [](auto& s) { s.reset(); }},
            // Play goes on, with no tap that writes, and a kill comes.
            Recovery{"PlayOn", [](auto&) { play(2 * FlushBatch::kRetrySeconds); }})),
    [](const auto& i) { return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name; });

TEST(SaveRecovery, AStoreThatNeverFailedIsNotSavedAgain) {
    TempDir dir;
    auto disk = std::make_shared<TroubledDisk>();
    LocalStore store(dir.path(), "game", disk);
    Value(store.data()).set("v", 1);
    ASSERT_TRUE(store.flush());
    play(3 * FlushBatch::kRetrySeconds);
    {
        FlushBatch frame;
        FlushBatch::flushPending();
    }
    LocalStore::waitForAllWrites();
    EXPECT_EQ(disk->made, 1);
}

TEST(SaveRecovery, AClearForgetsTheFailedSave) {
    TempDir dir;
    LogCapture log;
    auto disk = std::make_shared<TroubledDisk>();
    {
        LocalStore store(dir.path(), "game", disk);
        disk->fault = Fault::ReadOnly;
        Value(store.data()).set("v", 1);
        EXPECT_FALSE(store.flush());
        disk->fault = Fault::None;
        store.clear();
        EXPECT_FALSE(store.unsaved());
        FlushBatch::flushPending();
    }
    EXPECT_FALSE(fs::exists(dir.path() / "game.json")) << "a cleared store leaves no file";
    EXPECT_EQ(disk->made, 1);
}

}  // namespace
}  // namespace vel
