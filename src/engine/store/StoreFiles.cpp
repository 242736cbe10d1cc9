/*
 * Carries out the steps of an atomic save as thin POSIX calls, each handing back errno as an
 * error_code instead of throwing. A save goes through create, write, syncFile, close and rename,
 * then syncFolder, since the rename itself is durable only once the folder is synced.
 */
#include "engine/store/StoreFiles.hpp"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace vel {

namespace fs = std::filesystem;

namespace {
std::error_code lastError() { return {errno, std::system_category()}; }
}  // namespace

std::error_code StoreFiles::create(const fs::path& file, int& fd) {
    // O_EXCL makes a taken name fail with file_exists, on which writeSave tries its next number.
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    return fd < 0 ? lastError() : std::error_code{};
}

std::error_code StoreFiles::write(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        // A write may take only part: if 6 of 10 bytes went, the loop goes on with the other 4.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code StoreFiles::syncFile(int fd) { return ::fsync(fd) != 0 ? lastError() : std::error_code{}; }

std::error_code StoreFiles::close(int fd) { return ::close(fd) != 0 ? lastError() : std::error_code{}; }

std::error_code StoreFiles::rename(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) != 0 ? lastError() : std::error_code{};
}

std::error_code StoreFiles::renameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Only these two errors reach the fallback; file_exists returns here, and LocalStore::rename
    // then tries the next suffix.
    if (errno != EINVAL && errno != ENOSYS) return lastError();
#endif
    // Filesystems without an atomic no-replace rename: check first. Only this store writes
    // these names, so nothing can appear in between.
    std::error_code ec;
    // symlink_status doesn't follow links, so even a dangling one counts as taken.
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found)
        return ec ? ec : std::make_error_code(std::errc::file_exists);
    return rename(from, to);
}

std::error_code StoreFiles::remove(const fs::path& file) {
    return ::unlink(file.c_str()) != 0 ? lastError() : std::error_code{};
}

std::error_code StoreFiles::syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code ec;
    // The error is read before close, which could overwrite errno.
    if (::fsync(fd) != 0) ec = lastError();
    ::close(fd);
    return ec;
}

std::shared_ptr<StoreFiles> StoreFiles::system() {
    // One shared instance, because LocalStore's constructor compares pointers to recognise the
    // default.
    static const auto files = std::make_shared<StoreFiles>();
    return files;
}

}  // namespace vel
