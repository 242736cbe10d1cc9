/*
 * Sorts media files into kinds by extension and reads them whole into memory under a size limit.
 * The caller gets the kind from mediaKindOf(), its limit from mediaSizeLimit(), and passes that to
 * readMediaFile(), which reports failures through a status and a problem text.
 */
#include "engine/assets/MediaFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vel {

namespace {
constexpr std::size_t kMiB = 1024 * 1024;

std::string lower(std::string s) {
    // The unsigned char matters: tolower() is undefined for negative values, which a plain char
    // may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// 8388608 gives "8 MiB", 1000 gives "1000 bytes".
std::string sizeText(std::size_t n) {
    return n % kMiB == 0 ? std::to_string(n / kMiB) + " MiB" : std::to_string(n) + " bytes";
}

const char* whatItIs(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a named pipe, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    return "not a regular file";
}
}  // namespace

std::size_t mediaSizeLimit(MediaKind kind) {
    switch (kind) {
        case MediaKind::Picture: return 64 * kMiB;
        case MediaKind::Xml: return 8 * kMiB;
        case MediaKind::Sound: return 64 * kMiB;
    }
    return 0;
}

// Case is ignored, and an unknown or absent extension counts as a picture.
MediaKind mediaKindOf(const std::filesystem::path& file) {
    const std::string ext = lower(file.extension().string());
    if (ext == ".xml" || ext == ".pex" || ext == ".fnt") return MediaKind::Xml;
    if (ext == ".mp3" || ext == ".wav" || ext == ".ogg") return MediaKind::Sound;
    return MediaKind::Picture;
}

MediaRead readMediaFile(const std::filesystem::path& file, std::size_t limit) {
    MediaRead r;
    // Non-blocking, so that opening a pipe with no writer returns at once; it is refused below.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A path that leads nowhere leaves `r` as it was made; other failures to open are refusals
        // with a reason.
        if (errno != ENOENT && errno != ENOTDIR) {
            r.status = MediaRead::Status::Refused;
            r.problem = std::error_code(errno, std::system_category()).message();
        }
        return r;
    }
    struct stat st {};
    // Set first, so that the branches below only need to give the problem; a full read alone
    // changes it.
    r.status = MediaRead::Status::Refused;
    // Asks about the open descriptor, so the answer holds for the very file that is read.
    if (::fstat(fd, &st) != 0) {
        r.problem = std::error_code(errno, std::system_category()).message();
    } else if (!S_ISREG(st.st_mode)) {
        r.problem = whatItIs(st.st_mode);
    } else if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > limit) {
        r.problem = "larger than " + sizeText(limit);
    } else {
        // The file may change while it is read: never take in more than the limit.
        r.bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        bool failed = false;
        for (;;) {
            if (got == r.bytes.size()) {
                if (r.bytes.size() > limit) break;
                // Room beyond the stated size shows whether the file has grown. The cap of limit +
                // 1 lets one byte too many be noticed without reading further. A 100-byte file
                // grows the buffer to 65636, reads 0 and is cut back to 100.
                r.bytes.resize(std::min(limit + 1, r.bytes.size() + 65536));
                if (got == r.bytes.size()) break;
            }
            const ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
            if (n > 0) {
                got += static_cast<std::size_t>(n);
            } else if (n == 0) {
                // End of file; an interrupted read (EINTR) falls through all branches and is tried
                // again.
                break;
            } else if (errno != EINTR) {
                r.problem = std::error_code(errno, std::system_category()).message();
                failed = true;
                break;
            }
        }
        r.bytes.resize(got);
        if (!failed && got > limit) r.problem = "larger than " + sizeText(limit);
        else if (!failed) r.status = MediaRead::Status::Read;
        // Bytes are handed out only with the status Read, never a partial file.
        if (r.status != MediaRead::Status::Read) r.bytes = {};
    }
    ::close(fd);
    return r;
}

}  // namespace vel
