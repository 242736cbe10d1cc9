#include "engine/store/LocalStore.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace vel {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() { return {errno, std::system_category()}; }

// How every line names the store.
std::string label(const std::string& name) { return "store '" + name + "'"; }

// The whole file, or an error. POSIX calls rather than streams so the reason is the real one.
std::error_code readFile(const fs::path& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return lastError();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    std::error_code ec;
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

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// Makes a rename or unlink in the folder durable.
std::error_code syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code ec;
    if (::fsync(fd) != 0) ec = lastError();
    ::close(fd);
    return ec;
}

// Renames without ever replacing what is at `to`; fails with file_exists if something is.
std::error_code renameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return lastError();
#endif
    // Filesystems without an atomic no-replace rename: check first. Only this store writes
    // these names, so nothing can appear in between.
    std::error_code ec;
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found)
        return ec ? ec : std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, ec);
    return ec;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

LocalStore::LocalStore(fs::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)), data_(std::make_shared<ValueMap>()) {
    if (name_.empty() || name_ == "." || name_ == ".." || name_.find_first_of(std::string("/\0", 2)) != std::string::npos)
        throw std::invalid_argument(label(name_) + ": the name is not a plain file name");
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) logLine(label(name_) + ": cannot create folder " + folder_.string() + " (" + ec.message() + ")");
    load();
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

    unreadablePending_ = true;
    unreadableReason_ = reason;
    fs::path aside;
    if (!moveAside(aside, ec)) {
        logLine(label(name_) + ": " + file.string() + " is unreadable (" + reason +
                ") and could not be moved aside (" + ec.message() + "); started empty and will not save over it");
        return;
    }
    logLine(label(name_) + ": " + file.string() + " is unreadable (" + reason + "); moved it to " +
            aside.string() + " and started empty");
}

bool LocalStore::moveAside(fs::path& to, std::error_code& ec) {
    const fs::path from = path();
    const std::string base = name_ + ".json.unreadable-" + utcStamp();
    for (int n = 0;; ++n) {
        to = folder_ / (n ? base + "-" + std::to_string(n) : base);
        ec = renameNoReplace(from, to);
        if (ec != std::errc::file_exists) break;
    }
    if (ec) return false;
    unreadablePending_ = false;
    syncFolder(folder_);
    return true;
}

bool LocalStore::fail(const std::string& reason) const {
    logLine(label(name_) + ": not saved: " + reason);
    return false;
}

bool LocalStore::flush() {
    const fs::path file = path();
    if (unreadablePending_) {
        fs::path aside;
        std::error_code ec;
        if (!moveAside(aside, ec))
            return fail(file.string() + " is unreadable (" + unreadableReason_ + ") and still cannot be moved aside (" +
                        ec.message() + ")");
        logLine(label(name_) + ": moved unreadable " + file.string() + " to " + aside.string());
    }

    text_.clear();
    std::size_t replaced = 0;
    try {
        replaced = appendJson(Value(data_), text_, JsonLayout::EntryPerLine);
    } catch (const std::invalid_argument& e) {
        return fail(e.what());
    }
    text_ += '\n';

    // The folder may have been removed since the store opened.
    std::error_code ec;
    fs::create_directories(folder_, ec);

    const fs::path tmp = folder_ / (name_ + ".json.tmp");
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        ec = lastError();
        return fail("cannot create " + tmp.string() + " (" + ec.message() + ")");
    }
    ec = writeAll(fd, text_);
    std::string step = "write";
    if (!ec && ::fsync(fd) != 0) {
        ec = lastError();
        step = "sync";
    }
    if (::close(fd) != 0 && !ec) {
        ec = lastError();
        step = "close";
    }
    if (ec) {
        ::unlink(tmp.c_str());
        return fail("cannot " + step + " " + tmp.string() + " (" + ec.message() + ")");
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        ec = lastError();
        ::unlink(tmp.c_str());
        return fail("cannot rename " + tmp.string() + " to " + file.string() + " (" + ec.message() + ")");
    }
    if ((ec = syncFolder(folder_)))
        return fail("wrote " + file.string() + " but cannot sync its folder (" + ec.message() + ")");
    if (replaced)
        logLine(label(name_) + ": saved, with " + std::to_string(replaced) +
                " invalid UTF-8 sequence(s) in strings replaced by U+FFFD");
    return true;
}

void LocalStore::clear() {
    data_->clear();
    // An unreadable file is never deleted; it still waits to be moved aside.
    if (unreadablePending_) return;
    const fs::path file = path();
    if (::unlink(file.c_str()) != 0) {
        const std::error_code ec = lastError();
        if (ec != std::errc::no_such_file_or_directory)
            logLine(label(name_) + ": cleared, but cannot remove " + file.string() + " (" + ec.message() +
                    ")");
        return;
    }
    syncFolder(folder_);
}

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
