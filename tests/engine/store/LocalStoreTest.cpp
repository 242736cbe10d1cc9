/*
 * Checks how a LocalStore keeps its map in one JSON file and what is left when a save or a read
 * goes wrong. Opening reads the file, moves an unreadable one aside and clears old temp files;
 * callers then change the shared map behind data(), and flush() writes a temp file and renames it
 * over the last save. Failures come from real limits of the system or from a StoreFiles that fails
 * on request. The tests judge by the files in the folder, by a second store opened on it and by
 * the captured log lines.
 */
#include "engine/store/LocalStore.hpp"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StoreTestSupport.hpp"
#include "engine/core/Log.hpp"

namespace vel {
namespace {

namespace fs = std::filesystem;
using test::readText;
using test::sameValue;
using test::TempDir;
using test::writeText;

// Names without their folder, sorted because directory_iterator promises no order. Subfolders are
// listed but not entered.
std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

// Full paths, unlike entries(), so that the contents can be read. What follows the prefix is left
// open, as it differs from one moved file to the next.
std::vector<fs::path> asideFiles(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(name + ".json.unreadable-")) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A record with a string, a number and a bool. lit follows from visits: 3 gives false, 2 gives
// true.
Value room(const std::string& id, int visits) {
    Value r = Value::newMap();
    r.set("id", id);
    r.set("visits", visits);
    r.set("lit", visits % 2 == 0);
    return r;
}

// Each test has an empty folder and a log capture of its own, so a test can assert the exact
// number of lines the store logged, or that it logged none.
class LocalStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    LogCapture log;
};

// A missing file is an ordinary first start, so nothing is logged; missing parent folders are made
// along the way.
TEST_F(LocalStoreTest, MissingFileStartsEmptyAndCreatesTheFolder) {
    const fs::path folder = dir.path() / "a" / "b";
    LocalStore store(folder, "progress");
    EXPECT_TRUE(store.data()->empty());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(store.name(), "progress");
    EXPECT_EQ(store.path(), folder / "progress.json");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalStoreTest, EveryKindOfValueSurvivesAReopen) {
    Value expected = Value::newMap();
    {
        LocalStore store(dir.path(), "game");
        // This Value wraps the store's own map, so what is set through it is in the store at once
        // and flush() needs no handing back.
        Value data(store.data());
        Value numbers = Value::newList();
        for (double d : {0.1, 1.0 / 3.0, -0.0, 1e-300, 9007199254740994.0, 3.141592653589793, 5e-324,
                         std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
            numbers.push(d);
        data.set("numbers", numbers);
        Value inventory = Value::newList();
        for (const char* item : {"rope", "lamp", "coin", "Rope"}) inventory.push(item);
        Value r = room("cellar", 3);
        r.set("inventory", inventory);
        r.set("nothing", Value());
        r.set("nested", Value::newMap());
        r.get("nested").set("list", Value::newList());
        r.get("nested").get("list").push(Value::newList());
        data.set("cellar", r);
        data.set("flag", false);
        data.set("note", "Caf\xc3\xa9 \"quoted\"\nline two");
        data.set("tagLike", Value::newMap());
        data.get("tagLike").set("$number", "NaN");
        ASSERT_TRUE(store.flush());
        // Plain assignment would share the map with the store instead of copying it; going through
        // JSON gives separate containers.
        expected = fromJson(toJson(data));  // a deep copy to compare with
    }
    LocalStore reopened(dir.path(), "game");
    EXPECT_TRUE(sameValue(Value(reopened.data()), expected));
    // An empty list inside an empty-looking place must come back as a list, not as null or a map.
    EXPECT_TRUE(reopened.data()->at("cellar").get("nested").get("list").at(0).isList());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalStoreTest, NaNSurvivesAReopen) {
    {
        LocalStore store(dir.path(), "game");
        Value(store.data()).set("nan", std::numeric_limits<double>::quiet_NaN());
        ASSERT_TRUE(store.flush());
    }
    LocalStore reopened(dir.path(), "game");
    // NaN is unequal to itself, so it is looked for with isnan.
    EXPECT_TRUE(std::isnan(reopened.data()->at("nan").asNumber()));
}

// Values hold their map by reference. A record can be changed after it was put in the store,
// through the old handle or a new one, and the next flush() saves the change. data() hands out the
// same map throughout, so a pointer kept from before stays right.
TEST_F(LocalStoreTest, RecordsAreLiveAliasesOfTheStore) {
    LocalStore store(dir.path(), "game");
    const MapPtr live = store.data();
    Value cellar = room("cellar", 1);
    Value(live).set("cellar", cellar);
    ASSERT_TRUE(store.flush());

    // Changes made after the record went in, through two different handles.
    cellar.set("door", "open");
    Value(store.data()).get("cellar").set("visits", 2);
    EXPECT_EQ(store.data(), live);
    ASSERT_TRUE(store.flush());

    LocalStore reopened(dir.path(), "game");
    const Value back = reopened.data()->at("cellar");
    EXPECT_EQ(back.get("door").asString(), "open");
    EXPECT_EQ(back.get("visits").asNumber(), 2.0);
}

TEST_F(LocalStoreTest, FileHoldsOneRecordPerLine) {
    LocalStore store(dir.path(), "game");
    Value data(store.data());
    data.set("gold", 12);
    data.set("name", "Ada");
    ASSERT_TRUE(store.flush());
    // The line break after the closing brace is the store's own; the EntryPerLine layout ends at
    // the brace.
    EXPECT_EQ(readText(store.path()), "{\n\"gold\":12.0,\n\"name\":\"Ada\"\n}\n");
    EXPECT_EQ(entries(dir.path()), std::vector<fs::path>{"game.json"});  // no temp file left
}

// One way for the store's file to be unusable; make puts it at the path it is given.
struct Unreadable {
    const char* what;
    std::function<void(const fs::path&)> make;
};

std::vector<Unreadable> unreadableKinds() {
    // The inner lambda copies s because it is called after this function has returned.
    const auto text = [](std::string s) { return [s](const fs::path& p) { writeText(p, s); }; };
    // Some of these are valid JSON whose top is no map. The number tag is a JSON object, but it
    // reads as a number, so it cannot be a store either. The 100000 brackets must be refused by
    // depth before recursion uses up the stack.
    return {
        {"bad JSON", text("{not json}")},
        {"truncated", text(R"({"cellar": {"visits": 3, "inventory": ["rope", )")},
        {"empty", text("")},
        {"a list", text("[1, 2, 3]")},
        {"a string", text(R"("hello")")},
        {"a number tag", text(R"({"$number": "NaN"})")},
        {"invalid UTF-8", text("{\"a\": \"\xff\"}")},
        {"nested past the limit", text(std::string(100000, '[') + std::string(100000, ']'))},
        {"a folder", [](const fs::path& p) {
             fs::create_directory(p);
             writeText(p / "inside.txt", "keep me");
         }},
    };
}

TEST_F(LocalStoreTest, UnreadableFilesAreMovedAsideIntactAndLogged) {
    for (const Unreadable& kind : unreadableKinds()) {
        SCOPED_TRACE(kind.what);
        // A folder per kind, so that exactly one moved file is expected each time.
        TempDir folder;
        const fs::path file = folder.path() / "game.json";
        kind.make(file);
        // A folder in the file's place is moved whole; the file inside it shows that nothing was
        // lost.
        const bool isFolder = fs::is_directory(file);
        const std::string before = isFolder ? readText(file / "inside.txt") : readText(file);
        log.clear();

        LocalStore store(folder.path(), "game");
        EXPECT_TRUE(store.data()->empty());
        EXPECT_FALSE(fs::exists(file));
        const auto aside = asideFiles(folder.path(), "game");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(isFolder ? readText(aside[0] / "inside.txt") : readText(aside[0]), before);
        // One line tells the whole story: the store's name, where the file was and where it is
        // now.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("'game'"));
        EXPECT_TRUE(log.contains(file.string()));
        EXPECT_TRUE(log.contains(aside[0].string()));

        // The store carries on and saves beside the moved file.
        Value(store.data()).set("fresh", true);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(asideFiles(folder.path(), "game"), aside);
    }
}

// Three broken files turn up one after another under the same name, and each has to get a name of
// its own. The contents are sorted because the order of the moved names need not be the order of
// the moves.
TEST_F(LocalStoreTest, MovingAsideNeverOverwritesAnEarlierOne) {
    const fs::path file = dir.path() / "game.json";
    for (int i = 0; i < 3; ++i) {
        writeText(file, "broken " + std::to_string(i));
        LocalStore store(dir.path(), "game");
    }
    std::vector<std::string> contents;
    for (const fs::path& p : asideFiles(dir.path(), "game")) contents.push_back(readText(p));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"broken 0", "broken 1", "broken 2"}));
    EXPECT_EQ(log.lines().size(), 3u);
}

// Sets the immutable attribute on a folder (nothing can be renamed or created in it, even by
// root) and clears it again on destruction.
class Immutable {
public:
    // Reads the folder's flags before adding the immutable bit, so release() can put back exactly
    // what was there. If opening or either ioctl fails, as it does without the privilege or on a
    // filesystem with no such flag, set_ stays false and nothing needs undoing.
    explicit Immutable(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
            int on = flags_ | FS_IMMUTABLE_FL;
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &on) == 0;
        }
    }
    // The flags are put back through fd_, so it must be closed last. Without the release the
    // temporary folder could not be deleted.
    ~Immutable() {
        release();
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool active() const { return set_; }
    // Can be called more than once: set_ is cleared, so a later call, such as the destructor's,
    // does nothing.
    void release() {
        if (set_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        set_ = false;
    }

private:
    int fd_;
    // The flags as they were before the immutable bit was added.
    int flags_ = 0;
    bool set_ = false;
};

TEST_F(LocalStoreTest, UnreadableFileThatCannotMoveIsNeverSavedOverOrCleared) {
    const fs::path file = dir.path() / "game.json";
    writeText(file, "{broken");
    // Declared outside the block so that the store outlives the lock: it is opened while the
    // folder is immutable and used again once it is not.
    std::optional<LocalStore> store;
    {
        Immutable lock(dir.path());
        if (!lock.active()) GTEST_SKIP() << "this filesystem cannot make a folder immutable";
        store.emplace(dir.path(), "game");
        EXPECT_TRUE(store->data()->empty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("could not be moved aside"));

        Value(store->data()).set("fresh", true);
        // The broken file is still in place, so saving would destroy it; flush() has to refuse
        // until the file can be moved.
        EXPECT_FALSE(store->flush());
        store->clear();
        EXPECT_EQ(readText(file), "{broken");
        // One line from opening and one more from the flush and the clear together.
        EXPECT_EQ(log.lines().size(), 2u);
    }
    // Once the folder allows it, the next flush moves the file aside first.
    Value(store->data()).set("fresh", true);
    EXPECT_TRUE(store->flush());
    const auto aside = asideFiles(dir.path(), "game");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), "{broken");
    EXPECT_TRUE(LocalStore(dir.path(), "game").data()->at("fresh").asBool());
}

// Each failure leaves the saved file exactly as it was, leaves no temp file of ours behind and
// keeps the values in memory.
class FailedFlush : public LocalStoreTest {
protected:
    // Leaves the file and the memory different on purpose: visits is 1 in the saved text and 2 in
    // the map. A test can then tell an untouched file from one that was written.
    void SetUp() override {
        store.emplace(dir.path(), "game");
        Value(store->data()).set("cellar", room("cellar", 1));
        ASSERT_TRUE(store->flush());
        saved = readText(store->path());
        Value(store->data()).get("cellar").set("visits", 2);
    }
    // Checks the result, the single log line and the map. The file is left to the caller, since in
    // one test a folder stands in its place.
    void expectFailedCleanly(const std::string& reason) {
        log.clear();
        EXPECT_FALSE(store->flush());
        ASSERT_EQ(log.lines().size(), 1u) << reason;
        EXPECT_TRUE(log.contains("'game'"));
        EXPECT_TRUE(log.contains(reason)) << log.lines()[0];
        EXPECT_EQ(store->data()->at("cellar").get("visits").asNumber(), 2.0);
    }
    // The temp files of this store in its folder.
    std::vector<fs::path> temps() const {
        std::vector<fs::path> out;
        for (const fs::path& e : entries(dir.path()))
            if (e.string().starts_with("game.json.tmp")) out.push_back(e);
        return out;
    }

    std::optional<LocalStore> store;
    // The file's text after the one good save, to compare with once the flush has failed.
    std::string saved;
};

TEST_F(FailedFlush, WriteCutShort) {
    // A file size limit stands in for a full disk: the write fails part way.
    Value(store->data()).set("padding", std::string(64 * 1024, 'p'));
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // write fail with EFBIG instead. It must be ignored before the limit drops and restored after
    // the limit is back.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // 4 KiB against 64 KiB of padding makes the write fail part way. Only the soft limit is
    // lowered, so the process may raise it again without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    expectFailedCleanly("cannot write");
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(readText(store->path()), saved);
    EXPECT_TRUE(temps().empty());
}

// A file cannot be renamed over a folder, so the save gets as far as the rename and fails there.
// The folder's contents must survive, and the temp file already written must go.
TEST_F(FailedFlush, TargetReplacedByAFolder) {
    fs::remove(store->path());
    fs::create_directory(store->path());
    writeText(store->path() / "inside.txt", "keep me");
    expectFailedCleanly("cannot rename");
    EXPECT_EQ(readText(store->path() / "inside.txt"), "keep me");
    EXPECT_TRUE(temps().empty());
}

TEST_F(FailedFlush, MapContainsItself) {
    Value cellar = store->data()->at("cellar");
    // The handle shares the store's map, so this puts a cycle into the store itself. The writer
    // throws on it, and flush() must turn that into a logged failure rather than let the exception
    // out.
    cellar.set("self", cellar);
    expectFailedCleanly("contain itself");
    EXPECT_EQ(readText(store->path()), saved);
    EXPECT_TRUE(temps().empty());
    cellar.map()->erase("self");  // break the cycle so the map is freed
}

// ---------------------------------------------------------------------------------------------
// The file operations of a save, watched through the store's seam

// Records every operation (and can make one of them fail), doing the real thing otherwise.
class RecordingFiles : public StoreFiles {
public:
    // One entry per call, in call order, with file names but without folders.
    std::vector<std::string> ops;
    // Matched against the start of an entry, so "rename" catches a rename of whatever files. Empty
    // means that nothing fails.
    std::string failing;  // the operation that fails with EIO

    // The lambdas here and below capture by reference, which holds because did() runs them before
    // it returns. fd is filled in by the real create.
    std::error_code create(const fs::path& f, int& fd) override { return did("create " + f.filename().string(), [&] { return StoreFiles::create(f, fd); }); }
    std::error_code write(int fd, std::string_view b) override { return did("write", [&] { return StoreFiles::write(fd, b); }); }
    std::error_code syncFile(int fd) override { return did("sync file", [&] { return StoreFiles::syncFile(fd); }); }
    std::error_code close(int fd) override { return did("close", [&] { return StoreFiles::close(fd); }); }
    std::error_code rename(const fs::path& a, const fs::path& b) override {
        return did("rename " + a.filename().string() + " " + b.filename().string(), [&] { return StoreFiles::rename(a, b); });
    }
    std::error_code remove(const fs::path& f) override { return did("remove " + f.filename().string(), [&] { return StoreFiles::remove(f); }); }
    std::error_code syncFolder(const fs::path& f) override { return did("sync folder", [&] { return StoreFiles::syncFolder(f); }); }

private:
    // Notes the operation first, so a failing one appears in ops too, though the real work is then
    // not done.
    std::error_code did(const std::string& op, const std::function<std::error_code()>& real) {
        ops.push_back(op);
        // Every string starts with the empty string, so without the second test an unset failing
        // would make every operation fail.
        if (op.starts_with(failing) && !failing.empty()) return {EIO, std::system_category()};
        return real();
    }
};

// The operations of one flush with their names' changing parts cut out.
std::vector<std::string> shape(const std::vector<std::string>& ops) {
    std::vector<std::string> out;
    for (std::string op : ops) {
        // Cuts from the temp suffix to the next space or, failing that, the end: "rename
        // game.json.tmp-4242-7 game.json" becomes "rename game.json.tmp-N game.json", and "create
        // game.json.tmp-4242-7" loses its tail in the same way.
        if (const auto at = op.find(".json.tmp-"); at != std::string::npos) {
            const auto end = op.find(' ', at);
            op.replace(at, (end == std::string::npos ? op.size() : end) - at, ".json.tmp-N");
        }
        out.push_back(op);
    }
    return out;
}

// The order is what makes a save survive a crash. The contents are synced before the rename, so
// the real name does not come to stand for data that is not on the device yet; the folder is
// synced after it, so that the rename itself lasts.
TEST_F(LocalStoreTest, ASaveWritesSyncsTheFileRenamesItThenSyncsTheFolder) {
    auto files = std::make_shared<RecordingFiles>();
    LocalStore store(dir.path(), "game", files);
    // Whatever opening the store did is not part of the save.
    files->ops.clear();
    Value(store.data()).set("cellar", room("cellar", 1));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(shape(files->ops), (std::vector<std::string>{"create game.json.tmp-N", "write", "sync file", "close",
                                                           "rename game.json.tmp-N game.json", "sync folder"}));
    // Each write has a temp file of its own.
    const std::string first = files->ops[0];
    files->ops.clear();
    ASSERT_TRUE(store.flush());
    EXPECT_NE(files->ops[0], first);
    EXPECT_EQ(LocalStore(dir.path(), "game").data()->at("cellar").get("visits").asNumber(), 1.0);
}

// The parameter is the operation to fail, used as RecordingFiles::failing.
class AFailingStep : public LocalStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AFailingStep, LeavesTheLastSaveAndNoTempFileAndSaysSoOnce) {
    auto files = std::make_shared<RecordingFiles>();
    LocalStore store(dir.path(), "game", files);
    Value(store.data()).set("v", 1);
    // The first save runs with nothing failing, so there is a good file to keep. After it v is 1
    // on disk and 2 in memory.
    ASSERT_TRUE(store.flush());
    const std::string saved = readText(store.path());
    Value(store.data()).set("v", 2);
    files->failing = GetParam();
    log.clear();
    EXPECT_EQ(store.flush(), files->failing == "sync folder") << "the file is in place once renamed";
    EXPECT_EQ(log.lines().size(), 1u);
    if (files->failing != "sync folder") {
        EXPECT_EQ(readText(store.path()), saved);
        for (const fs::path& e : entries(dir.path())) EXPECT_FALSE(e.string().starts_with("game.json.tmp")) << e;
    }
    EXPECT_EQ(store.data()->at("v").asNumber(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(, AFailingStep, ::testing::Values("create", "write", "sync file", "close", "rename"));

// The new file is already in place, but a rename whose folder was not synced may be lost in a
// power cut, so flush() does not claim success.
TEST_F(LocalStoreTest, AFailedFolderSyncIsReportedAsAFailure) {
    auto files = std::make_shared<RecordingFiles>();
    LocalStore store(dir.path(), "game", files);
    files->failing = "sync folder";
    Value(store.data()).set("v", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.contains("cannot sync its folder"));
}

// ---------------------------------------------------------------------------------------------
// What an interrupted save leaves behind

struct Leftover {
    const char* name;
    std::vector<const char*> files;    // temp files of the store left in the folder
    bool folder;                       // "game.json.tmp" is a folder
    const char* says;                  // a piece of the one line at opening
};
// GoogleTest finds this by argument-dependent lookup; without it a failure would print the struct
// as raw bytes.
void PrintTo(const Leftover& c, std::ostream* os) { *os << c.name; }

class Leftovers : public LocalStoreTest, public ::testing::WithParamInterface<Leftover> {};

TEST_P(Leftovers, AreClearedAtOpeningWithOneLineAndSavingGoesOn) {
    const Leftover c = GetParam();
    writeText(dir.path() / "game.json", "{\"kept\": true}\n");
    // Cut off in the middle, as a killed save would leave it. Such a file must be removed, not
    // read in place of the good one.
    for (const char* f : c.files) writeText(dir.path() / f, "{\"half");
    if (c.folder) {
        fs::create_directory(dir.path() / "game.json.tmp");
        writeText(dir.path() / "game.json.tmp" / "someone.else", "x");
    }
    // Two names that come close and must stay: another store's temp file, and a name that goes on
    // after .tmp without a dash.
    writeText(dir.path() / "other.json.tmp-1-1", "not this store's");
    writeText(dir.path() / "game.json.tmpfile", "not a temp name");
    {
        LocalStore store(dir.path(), "game");
        // However many files were left, opening logs a single line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.says)) << log.lines()[0];
        EXPECT_TRUE(store.data()->at("kept").asBool());
        Value(store.data()).set("later", 1);
        EXPECT_TRUE(store.flush());
    }
    for (const char* f : c.files) EXPECT_FALSE(fs::exists(dir.path() / f)) << f;
    EXPECT_TRUE(fs::exists(dir.path() / "other.json.tmp-1-1"));
    EXPECT_TRUE(fs::exists(dir.path() / "game.json.tmpfile"));
    // A folder may bear the temp file's bare name, but it cannot be a save of this store, so it is
    // reported and left alone with its contents.
    if (c.folder) { EXPECT_EQ(readText(dir.path() / "game.json.tmp" / "someone.else"), "x") << "not ours to remove"; }
    EXPECT_EQ(LocalStore(dir.path(), "game").data()->at("later").asNumber(), 1.0);
}

// One removed file is named in the log line, several are counted: the third, "game.json.tmp" with
// no numbers, belongs to the store as well. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    , Leftovers,
    ::testing::Values(Leftover{"OneTempFile", {"game.json.tmp-4242-7"}, false, "removed game.json.tmp-4242-7"},
                      Leftover{"SeveralTempFiles", {"game.json.tmp-1-1", "game.json.tmp-2-9", "game.json.tmp"}, false,
                               "removed 3 temp files"},
                      Leftover{"AFolderNamedLikeTheTempFile", {}, true, "not a temp file of this store"}),
    [](const auto& i) { return std::string(i.param.name); });

// A child process saves without pause until it is killed, and the parent then opens what is left.
// The file must be one whole save, either the last or the one before.
TEST_F(LocalStoreTest, AProcessKilledWhileSavingLeavesAWholeStoreAndNoTempFile) {
    // The wait before the kill grows by 2.5 ms a round, from 0 to 12.5 ms, so the kill can fall on
    // different points of a save. The rounds share one folder.
    for (int round = 0; round < 6; ++round) {
        int saved[2];
        // Carries one byte from the child, saying that its first save is done; saved[0] is the end
        // to read, saved[1] the end to write.
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setLogSink([](std::string_view) {});
            LocalStore store(dir.path(), "game");
            // Never ends, so the child cannot fall through into the rest of the test run.
            for (int i = 0;; ++i) {
                Value(store.data()).set("count", i);
                // The length runs from 20000 to 38000 bytes in steps of 3000, so neighbouring
                // saves differ in size.
                Value(store.data()).set("padding", std::string(static_cast<std::size_t>(20000 + i % 7 * 3000), 'p'));
                store.flush();
                if (i == 0) {
                    const char one = 1;
                    (void)!::write(saved[1], &one, 1);  // the first save is whole: the kill may come
                }
            }
        }
        ::close(saved[1]);
        char one = 0;
        // Waits for the child's byte. The parent has closed its own writing end, so if the child
        // dies first the read returns 0 and the test fails instead of hanging.
        ASSERT_EQ(::read(saved[0], &one, 1), 1) << "round " << round;
        ::close(saved[0]);
        ::usleep(static_cast<useconds_t>(round * 2500));
        ::kill(child, SIGKILL);
        // Waiting for the child to be gone makes sure that nothing is still writing when the store
        // is opened.
        int status = 0;
        ::waitpid(child, &status, 0);
        log.clear();
        LocalStore store(dir.path(), "game");
        EXPECT_TRUE(store.data()->count("count")) << "round " << round;
        // A line about a removed temp file is fine here; one about an unreadable file means that
        // the save was torn.
        EXPECT_FALSE(log.contains("unreadable")) << log.lines().front();
        // A temp file the kill left behind has been removed by opening the store just above.
        for (const fs::path& e : entries(dir.path())) EXPECT_FALSE(e.string().starts_with("game.json.tmp")) << e;
    }
}

TEST_F(LocalStoreTest, MovingAsideOnRequestKeepsTheFileWhole) {
    {
        LocalStore store(dir.path(), "game");
        Value(store.data()).set("progress", 7);
        ASSERT_TRUE(store.flush());
    }
    const std::string before = readText(dir.path() / "game.json");
    LocalStore store(dir.path(), "game");
    log.clear();
    // The first argument goes into the new file name, as in game.json.undeclared-, and the second
    // into the log line as the reason.
    EXPECT_TRUE(store.moveAside("undeclared", "holds a game never declared"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("holds a game never declared"));
    std::vector<fs::path> aside;
    for (const fs::path& e : entries(dir.path()))
        if (e.string().starts_with("game.json.undeclared-")) aside.push_back(dir.path() / e);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), before);
    EXPECT_FALSE(fs::exists(dir.path() / "game.json"));
}

// Bad bytes do not stop a save: flush() succeeds with one line logged, and the replacement
// character is what comes back on reopening.
TEST_F(LocalStoreTest, InvalidUtf8IsReplacedAndReported) {
    {
        LocalStore store(dir.path(), "game");
        Value(store.data()).set("name", "bad \xff byte");
        EXPECT_TRUE(store.flush());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("'game'"));
        EXPECT_TRUE(log.contains("UTF-8"));
    }
    LocalStore reopened(dir.path(), "game");
    EXPECT_EQ(reopened.data()->at("name").asString(), "bad \xEF\xBF\xBD byte");
}

TEST_F(LocalStoreTest, ClearEmptiesTheSameMapAndRemovesTheFile) {
    LocalStore store(dir.path(), "game");
    const MapPtr live = store.data();
    Value(live).set("cellar", room("cellar", 1));
    ASSERT_TRUE(store.flush());

    store.clear();
    // Clearing empties the map in place rather than swapping in a new one, so a handle taken
    // before still reaches the store. The save further down, made through that old handle, depends
    // on it.
    EXPECT_EQ(store.data(), live);
    EXPECT_TRUE(live->empty());
    EXPECT_FALSE(fs::exists(store.path()));
    EXPECT_TRUE(LocalStore(dir.path(), "game").data()->empty());

    store.clear();  // nothing left to remove: quietly fine
    // Covers the whole test so far: neither clear logs anything, not even the one that finds no
    // file.
    EXPECT_TRUE(log.lines().empty());
    Value(live).set("again", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(dir.path(), "game").data()->at("again").asNumber(), 1.0);
}

TEST_F(LocalStoreTest, NamesThatAreNotPlainFileNamesAreRefused) {
    // The name becomes a file name inside the folder, so an empty one, the dot names, separators
    // and a NUL are all refused. The last string gives its length, 5, because the literal would
    // otherwise end at the NUL.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "../escape", std::string("nul\0x", 5)})
        EXPECT_THROW(LocalStore(dir.path(), name), std::invalid_argument) << name;
    // The refusal comes before any file is made.
    EXPECT_TRUE(entries(dir.path()).empty());
}

// Sets or unsets an environment variable for its lifetime.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The text is copied because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value unsets the variable, which is not the same as setting it to the empty
        // string.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the old value a second time, perhaps over a newer one.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals.
    const char* name_;
    // Empty when the variable was not set, in which case the destructor unsets it again.
    std::optional<std::string> old_;
};

// An absolute XDG_DATA_HOME comes first, then .local/share under HOME, then the current folder. A
// relative or empty XDG_DATA_HOME is passed over, and an empty HOME counts as none.
TEST(LocalStoreFolder, DefaultDataFolderFollowsTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"/data/xdg", "/home/ada", "/data/xdg/vellorin"},
        {"relative/xdg", "/home/ada", "/home/ada/.local/share/vellorin"},
        {"", "/home/ada", "/home/ada/.local/share/vellorin"},
        {nullptr, "/home/ada", "/home/ada/.local/share/vellorin"},
        {nullptr, nullptr, fs::current_path() / "vellorin-data"},
        {nullptr, "", fs::current_path() / "vellorin-data"},
    };
    for (const Case& c : cases) {
        // Both variables are put back at the end of each turn, so no case sees the one before it.
        EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(LocalStore::defaultDataFolder(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace vel
