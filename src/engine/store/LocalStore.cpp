#include "engine/store/LocalStore.hpp"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <ctime>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/store/FlushBatch.hpp"

namespace vel {

namespace fs = std::filesystem;

struct StoreChannel {
    fs::path folder;
    std::string name;
    std::shared_ptr<StoreFiles> files;
    // The writer's lock guards these. Every save made of the store (handed over, or refused as it was
    // made) has a number, from 1 up.
    std::size_t unfinished = 0;  // saves handed over and not yet landed or failed
    std::uint64_t made = 0;      // the number of the latest save made
    std::uint64_t landed = 0;    // the number of the latest save that landed (0: none yet)
    std::uint64_t failed = 0;    // the number of the latest save that did not (0: none yet)
    unsigned failures = 0;       // attempts that failed since a save last landed
    std::string failure;         // what the latest of them met: its step and error, without file names
    // The writer thread's own: numbers the temp files, and holds those of failed saves that could not
    // be removed (the next save that lands removes them).
    unsigned writes = 0;
    std::vector<fs::path> leftovers;

    // True when the latest save made did not land and nothing of the store is on its way.
    bool unsaved() const { return failed > landed && unfinished == 0; }
    // Notes how save `n` ended; returns the line to log, if any: the first failure of a run of them
    // and a failure of another kind than the one before, then one line when a save lands again.
    std::string settle(std::uint64_t n, bool ok, const std::string& kind, std::string line) {
        if (ok) {
            landed = std::max(landed, n);
            if (n < failed || failures == 0) return {};
            const unsigned attempts = std::exchange(failures, 0);
            failure.clear();
            return "store '" + name + "': saved again after " + std::to_string(attempts) + " failed attempt" +
                   (attempts == 1 ? "" : "s");
        }
        failed = std::max(failed, n);
        const bool tell = ++failures == 1 || kind != failure;
        failure = kind;
        return tell ? line : std::string();
    }
};

namespace {

std::error_code lastError() { return {errno, std::system_category()}; }

// How every line names the store.
std::string label(const std::string& name) { return "store '" + name + "'"; }

// The whole file, or an error. POSIX calls rather than streams so the reason is the real one. Only
// a regular file is read (judged on the open handle; a pipe is opened without blocking).
std::error_code readFile(const fs::path& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return lastError();
    struct stat st {};
    std::error_code ec;
    if (::fstat(fd, &st) != 0) ec = lastError();
    else if (!S_ISREG(st.st_mode)) ec = std::make_error_code(std::errc::invalid_argument);
    if (ec) {
        ::close(fd);
        return ec;
    }
    if (st.st_size > 0) text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            text.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ec = lastError();
            break;
        }
    }
    ::close(fd);
    return ec;
}

// The open batches of this thread and the stores marked in them, in the order of their first mark.
struct Batches {
    int depth = 0;
    std::vector<LocalStore*> pending;
    double sinceRetry = 0;  // of play since the failed saves were last made again
};
Batches& batches() {
    thread_local Batches b;
    return b;
}

// The file operations of the stores opened in a ScopedStoreFiles (none: the system's).
std::shared_ptr<StoreFiles>& scopedFiles() {
    thread_local std::shared_ptr<StoreFiles> f;
    return f;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// How one write ended: landed, or the step that failed with its error, and the line that says so.
struct Outcome {
    bool landed = true;
    std::string kind;
    std::string line;
};

Outcome failed(const std::string& name, const std::string& step, const fs::path& file, const std::error_code& ec,
               const std::string& more = {}) {
    return {false, step + " (" + ec.message() + ")",
            label(name) + ": not saved: cannot " + step + " " + file.string() + more + " (" + ec.message() + ")"};
}

// Removes a temp file of a failed write; one that cannot go yet is kept for the next save that lands.
void dropTemp(StoreChannel& ch, const fs::path& tmp) {
    if (const std::error_code ec = ch.files->remove(tmp); ec && ec != std::errc::no_such_file_or_directory)
        ch.leftovers.push_back(tmp);
}

// The atomic write of one save, on the writer thread.
Outcome writeSave(StoreChannel& ch, const std::string& text, std::size_t replaced) {
    const fs::path file = ch.folder / (ch.name + ".json");
    StoreFiles& files = *ch.files;
    // The folder may have been removed since the store opened.
    std::error_code ec;
    fs::create_directories(ch.folder, ec);

    // A name of this write's own: whatever lies in the folder under another name cannot stop it.
    fs::path tmp;
    int fd = -1;
    for (int attempt = 0;; ++attempt) {
        tmp = ch.folder / (ch.name + ".json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++ch.writes));
        ec = files.create(tmp, fd);
        if (ec != std::errc::file_exists || attempt == 100) break;
    }
    if (ec) return failed(ch.name, "create", tmp, ec);
    ec = files.write(fd, text);
    std::string step = "write";
    if (!ec && (ec = files.syncFile(fd))) step = "sync";
    if (const std::error_code cec = files.close(fd); cec && !ec) {
        ec = cec;
        step = "close";
    }
    if (ec) {
        dropTemp(ch, tmp);
        return failed(ch.name, step, tmp, ec);
    }
    if ((ec = files.rename(tmp, file))) {
        dropTemp(ch, tmp);
        return failed(ch.name, "rename", tmp, ec, " to " + file.string());
    }
    // The folder takes changes again: the temp files earlier failures could not remove go now, and
    // the folder's sync below makes that durable too.
    std::erase_if(ch.leftovers, [&](const fs::path& p) {
        const std::error_code rec = files.remove(p);
        return !rec || rec == std::errc::no_such_file_or_directory;
    });
    if ((ec = files.syncFolder(ch.folder)))
        return {false, "sync folder (" + ec.message() + ")",
                label(ch.name) + ": not saved: wrote " + file.string() + " but cannot sync its folder (" + ec.message() + ")"};
    if (replaced)
        logLine(label(ch.name) + ": saved, with " + std::to_string(replaced) +
                " invalid UTF-8 sequence(s) in strings replaced by U+FFFD");
    return {};
}

// The one thread of the process that puts the stores' saves on the device, in the order they were
// handed over. Two fsyncs a save cost the frame nothing this way.
class Writer {
public:
    static Writer& instance() {
        static Writer w;
        return w;
    }

    void post(const std::shared_ptr<StoreChannel>& ch, std::string text, std::size_t replaced) {
        const std::lock_guard lock(m_);
        // Each save is the whole store: one that has not started yet is no longer worth writing.
        if (!ch->files->keepsEverySave())
            if (auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.channel == ch; });
                it != queue_.end()) {
                queue_.erase(it);
                --ch->unfinished;
            }
        queue_.push_back({ch, std::move(text), replaced, ++ch->made});
        ++ch->unfinished;
        if (!thread_) thread_ = std::make_unique<std::thread>([this] { run(); });
        work_.notify_one();
    }

    bool wait(const StoreChannel& ch) {
        std::unique_lock lock(m_);
        done_.wait(lock, [&] { return ch.unfinished == 0; });
        return ch.failed <= ch.landed;
    }

    bool unsaved(const StoreChannel& ch) {
        const std::lock_guard lock(m_);
        return ch.unsaved();
    }

    void forgetFailures(StoreChannel& ch) {
        const std::lock_guard lock(m_);
        ch.landed = ch.failed = ch.made;
        ch.failures = 0;
        ch.failure.clear();
    }

    // A save refused as it was made, on the store's own thread: it counts as a failed attempt.
    void refused(StoreChannel& ch, const std::string& kind, std::string line) {
        std::unique_lock lock(m_);
        const std::string tell = ch.settle(++ch.made, false, kind, std::move(line));
        lock.unlock();
        if (!tell.empty()) logLine(tell);
    }

    void waitAll() {
        std::unique_lock lock(m_);
        done_.wait(lock, [&] { return queue_.empty() && !running_; });
    }

    ~Writer() {
        {
            const std::lock_guard lock(m_);
            stop_ = true;
        }
        work_.notify_all();
        if (thread_) thread_->join();
    }

private:
    struct Job {
        std::shared_ptr<StoreChannel> channel;
        std::string text;
        std::size_t replaced = 0;
        std::uint64_t number = 0;
    };

    Writer() {
        // A child forked while saves were under way has no writer thread: it starts its own, and
        // the saves it inherited are its parent's to write.
        ::pthread_atfork([] { instance().m_.lock(); }, [] { instance().m_.unlock(); },
                         [] {
                             Writer& w = instance();
                             (void)w.thread_.release();  // a thread of the parent: there is none to join
                             for (const Job& j : w.queue_) --j.channel->unfinished;
                             w.queue_.clear();
                             if (w.running_) --w.running_->unfinished;
                             w.running_.reset();
                             w.m_.unlock();
                         });
    }

    void run() {
        std::unique_lock lock(m_);
        for (;;) {
            work_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            running_ = job.channel;
            lock.unlock();
            Outcome out = writeSave(*job.channel, job.text, job.replaced);
            lock.lock();
            const std::string tell = job.channel->settle(job.number, out.landed, out.kind, std::move(out.line));
            if (!tell.empty()) {
                // Logged before the save counts as finished: whoever waits for it sees the line.
                lock.unlock();
                logLine(tell);
                lock.lock();
            }
            --job.channel->unfinished;
            running_.reset();
            done_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable work_, done_;
    std::deque<Job> queue_;
    std::shared_ptr<StoreChannel> running_;  // the store whose save is being written
    bool stop_ = false;
    std::unique_ptr<std::thread> thread_;
};

// Every store open in the process, with the thread it belongs to: that thread makes the saves that
// failed again.
struct OpenStores {
    std::mutex m;
    std::vector<std::pair<LocalStore*, std::thread::id>> all;
};
OpenStores& openStores() {
    static OpenStores s;
    return s;
}

}  // namespace

LocalStore::LocalStore(fs::path folder, std::string name, std::shared_ptr<StoreFiles> files)
    : folder_(std::move(folder)), name_(std::move(name)),
      // The system's are what a store is given by default: a ScopedStoreFiles stands in for them.
      files_(files && files != StoreFiles::system() ? std::move(files) : scopedFiles() ? scopedFiles() : StoreFiles::system()),
      data_(std::make_shared<ValueMap>()) {
    if (name_.empty() || name_ == "." || name_ == ".." || name_.find_first_of(std::string("/\0", 2)) != std::string::npos)
        throw std::invalid_argument(label(name_) + ": the name is not a plain file name");
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) logLine(label(name_) + ": cannot create folder " + folder_.string() + " (" + ec.message() + ")");
    channel_ = std::make_shared<StoreChannel>();
    channel_->folder = folder_;
    channel_->name = name_;
    channel_->files = files_;
    // A save of another store of this name under way is no leftover: it lands before this one reads.
    waitForAllWrites();
    removeStaleTemps();
    load();
    const std::lock_guard lock(openStores().m);
    openStores().all.emplace_back(this, std::this_thread::get_id());
}

LocalStore::~LocalStore() {
    {
        const std::lock_guard lock(openStores().m);
        std::erase_if(openStores().all, [&](const auto& s) { return s.first == this; });
    }
    // A store that closes while its last save stands failed tries once more, unless its map is
    // part way through an action (holdRetries).
    if (!waitForWrites() && !retriesHeld_) {
        save();
        waitForWrites();
    }
}

void LocalStore::removeStaleTemps() {
    // Every save writes <name>.json.tmp-<process>-<n> (earlier versions <name>.json.tmp); a save cut
    // off by a crash leaves one behind. The store file itself is still the last complete save.
    const std::string prefix = name_ + ".json.tmp";
    std::error_code ec;
    std::size_t removed = 0;
    std::string first;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (!n.starts_with(prefix) || (n.size() > prefix.size() && n[prefix.size()] != '-')) continue;
        std::error_code tec;
        const fs::file_type t = it->symlink_status(tec).type();
        if (t == fs::file_type::regular || t == fs::file_type::symlink) {
            if (!files_->remove(it->path())) {
                if (!removed++) first = n;
            }
        } else if (!tec) {
            logLine(label(name_) + ": " + it->path().string() + " is not a temp file of this store; left as it is");
        }
    }
    if (!removed) return;
    files_->syncFolder(folder_);
    logLine(label(name_) + ": removed " + (removed == 1 ? first : std::to_string(removed) + " temp files (" + first + ", ...)") +
            " left by a save that was cut off");
}

void LocalStore::load() {
    const fs::path file = path();
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) return;

    std::string reason;
    if (ec) {
        reason = ec.message();
    } else if (!fs::is_regular_file(st)) {
        reason = "not a regular file";
    } else if (std::string text; (ec = readFile(file, text))) {
        reason = ec.message();
    } else {
        try {
            const nlohmann::json j = nlohmann::json::parse(text);
            if (!j.is_object()) {
                reason = std::string("holds a JSON ") + j.type_name() + ", not an object";
            } else if (Value v = fromJson(j); !v.isMap()) {
                reason = "holds a tagged number, not an object";
            } else {
                *data_ = std::move(*v.map());
                return;
            }
        } catch (const nlohmann::json::exception& e) {
            // Drop the library's "[json.exception.parse_error.101] " prefix.
            reason = e.what();
            if (const auto cut = reason.find("] "); reason.starts_with("[json.exception.") && cut != std::string::npos)
                reason.erase(0, cut + 2);
        } catch (const std::invalid_argument& e) {
            reason = e.what();
        }
    }

    if (reason.size() > 160) reason = reason.substr(0, 160) + "…";
    moveAside("unreadable", "is unreadable (" + reason + ")");
}

bool LocalStore::moveAside(const std::string& tag, const std::string& why) {
    // A save still on its way would land after the move.
    waitForWrites();
    const fs::path file = path();
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return true;
    fs::path aside;
    if (!rename(tag, aside, ec)) {
        asidePending_ = true;
        asideTag_ = tag;
        asideWhy_ = why;
        logLine(label(name_) + ": " + file.string() + " " + why + " and could not be moved aside (" + ec.message() +
                "); started empty and will not save over it");
        return false;
    }
    logLine(label(name_) + ": " + file.string() + " " + why + "; moved it to " + aside.string() + " and started empty");
    return true;
}

bool LocalStore::rename(const std::string& tag, fs::path& to, std::error_code& ec) {
    const fs::path from = path();
    const std::string base = name_ + ".json." + tag + "-" + utcStamp();
    for (int n = 0;; ++n) {
        to = folder_ / (n ? base + "-" + std::to_string(n) : base);
        ec = files_->renameNoReplace(from, to);
        if (ec != std::errc::file_exists) break;
    }
    if (ec) return false;
    asidePending_ = false;
    files_->syncFolder(folder_);
    return true;
}

bool LocalStore::fail(const std::string& kind, const std::string& reason) const {
    Writer::instance().refused(*channel_, kind, label(name_) + ": not saved: " + reason);
    return false;
}

bool LocalStore::save() {
    if (asidePending_) {
        // Nothing of this store is on its way while its file waits to be moved aside.
        const fs::path file = path();
        fs::path aside;
        std::error_code ec;
        if (!rename(asideTag_, aside, ec))
            return fail("move aside (" + ec.message() + ")",
                        file.string() + " " + asideWhy_ + " and still cannot be moved aside (" + ec.message() + ")");
        logLine(label(name_) + ": moved " + file.string() + " (" + asideWhy_ + ") to " + aside.string());
    }

    std::string text;
    text.reserve(lastSize_ + lastSize_ / 8);
    std::size_t replaced = 0;
    try {
        replaced = appendJson(Value(data_), text, JsonLayout::EntryPerLine);
    } catch (const std::invalid_argument& e) {
        return fail(e.what(), e.what());
    }
    text += '\n';
    lastSize_ = text.size();
    Writer::instance().post(channel_, std::move(text), replaced);
    return true;
}

bool LocalStore::waitForWrites() { return Writer::instance().wait(*channel_); }

bool LocalStore::flush() { return save() && waitForWrites(); }

bool LocalStore::unsaved() const { return Writer::instance().unsaved(*channel_); }

void LocalStore::saveUnsaved() {
    std::vector<LocalStore*> due;
    {
        const std::lock_guard lock(openStores().m);
        for (const auto& [store, owner] : openStores().all)
            if (owner == std::this_thread::get_id() && !store->retriesHeld_ && store->unsaved()) due.push_back(store);
    }
    // A store marked in the open batch is saved as the batch ends.
    for (LocalStore* s : due)
        if (std::find(batches().pending.begin(), batches().pending.end(), s) == batches().pending.end()) s->save();
}

void LocalStore::waitForAllWrites() { Writer::instance().waitAll(); }

void LocalStore::clear() {
    data_->clear();
    // A save waiting in a batch would write the empty map back as a file, and one on its way
    // would land after the removal.
    FlushBatch::forget(*this);
    waitForWrites();
    // What a failed save held is gone: nothing is to be saved again.
    Writer::instance().forgetFailures(*channel_);
    // A file waiting to be moved aside is never deleted.
    if (asidePending_) return;
    const fs::path file = path();
    if (const std::error_code ec = files_->remove(file)) {
        if (ec != std::errc::no_such_file_or_directory)
            logLine(label(name_) + ": cleared, but cannot remove " + file.string() + " (" + ec.message() +
                    ")");
        return;
    }
    files_->syncFolder(folder_);
}

FlushBatch::FlushBatch() { ++batches().depth; }

namespace {
// Hands the marked stores' saves to the writer. Taken out first: a save that fails (and logs)
// leaves no stale mark behind.
void savePending() {
    std::vector<LocalStore*> stores;
    stores.swap(batches().pending);
    for (LocalStore* s : stores) s->save();
}
}  // namespace

FlushBatch::~FlushBatch() {
    if (--batches().depth == 0) savePending();
}

bool FlushBatch::open() { return batches().depth > 0; }

void FlushBatch::flushPending() {
    savePending();
    LocalStore::saveUnsaved();
    LocalStore::waitForAllWrites();
}

void FlushBatch::retryFailedSaves(double seconds) {
    double& since = batches().sinceRetry;
    if (seconds > 0) since += seconds;
    if (!(since >= kRetrySeconds)) return;
    since = 0;
    LocalStore::saveUnsaved();
}

void FlushBatch::forget(const LocalStore& store) { std::erase(batches().pending, &store); }

void saveSoon(LocalStore& store) {
    auto& b = batches();
    if (b.depth == 0) {
        store.flush();
        return;
    }
    if (std::find(b.pending.begin(), b.pending.end(), &store) == b.pending.end()) b.pending.push_back(&store);
}

ScopedStoreFiles::ScopedStoreFiles(std::shared_ptr<StoreFiles> files) : previous_(std::move(scopedFiles())) {
    scopedFiles() = std::move(files);
}

ScopedStoreFiles::~ScopedStoreFiles() { scopedFiles() = std::move(previous_); }

fs::path LocalStore::defaultDataFolder() {
    // Relative XDG paths are to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "vellorin";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "vellorin";
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return (ec ? fs::path() : cwd) / "vellorin-data";
}

}  // namespace vel
