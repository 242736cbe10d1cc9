/*
 * Writes output by way of a uniquely named temporary file that is renamed onto the target as the
 * last step. Both writeFileAtomic overloads hand writeBytes to writeAtomically, which owns the
 * temporary file's life: it picks the name, runs the writer, then renames or removes. The writer
 * reports its own failures, so writeAtomically stays silent when it returns false.
 */
#include "mediagen/FileWrite.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <system_error>

#include "mediagen/Report.hpp"

namespace vel::mediagen {
namespace fs = std::filesystem;

namespace {
// The process id separates concurrent processes and the atomic counter separates threads and
// repeated calls within one. Staying in the target's folder keeps the rename within one directory.
fs::path tempPathFor(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name(".");
    name.append(path.filename().string()).append(".tmp-").append(std::to_string(::getpid())).append("-");
    name.append(std::to_string(counter.fetch_add(1)));
    return path.parent_path() / name;
}

bool writeBytes(const fs::path& temp, const void* data, std::size_t size, const fs::path& target) {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        report("cannot write " + target.string() + ": cannot open a file in its folder");
        return false;
    }
    const bool ok = (size == 0 || std::fwrite(data, 1, size, f) == size);
    // Buffered bytes may reach the disk only at fclose, so its result counts as much as fwrite's.
    // It runs after a short write too, so the handle is not leaked.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) report("cannot write " + target.string() + ": write failed (disk full?)");
    return ok && closed;
}
}  // namespace

bool writeAtomically(const fs::path& path, const std::function<bool(const fs::path&)>& writer) {
    if (path.filename().empty()) {
        report("cannot write '" + path.string() + "': no file name");
        return false;
    }
    std::error_code ec;
    if (!path.parent_path().empty()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            report("cannot write " + path.string() + ": cannot create its folder (" + ec.message() + ")");
            return false;
        }
    }
    const fs::path temp = tempPathFor(path);
    if (!writer(temp)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        // Report before removing: the remove call overwrites ec, and with it the reason for the
        // failed rename.
        report("cannot write " + path.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool writeFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return writeAtomically(path, [&](const fs::path& temp) { return writeBytes(temp, bytes.data(), bytes.size(), path); });
}

bool writeFileAtomic(const fs::path& path, std::string_view text) {
    return writeAtomically(path, [&](const fs::path& temp) { return writeBytes(temp, text.data(), text.size(), path); });
}

}  // namespace vel::mediagen
