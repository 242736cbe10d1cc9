// Decoded pictures kept between runs of the headless game. Every play start decodes the same heads-up
// and close-up sheets (tens of megabytes of pixels from a few hundred kilobytes of PNG), and every test
// case is a program run of its own; so the pixels of each picture decoded are kept in a folder of the
// build tree, keyed by the file's bytes, and a later run maps them instead of decoding the file again.
//
// The game's decoder is reached through the linker (--wrap, set by this library's CMakeLists.txt), so
// the game itself is built and behaves as it always does: the same bytes give the same pixels, in a
// surface of the same format and size. A broken picture is never kept (its problem line comes from the
// decoder every time), nor is a small one (decoding it costs less than the file). A caller gets the
// kept file mapped read-only: the game only ever makes textures of what it decodes.
//
//   VELLORIN_PICTURE_CACHE=DIR   keep them in DIR (made when its parent folder is there) instead;
//                                set but empty: keep none
#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/render/ImageDecoder.hpp"

// The decoder of the engine, and what the linker puts in its place for every caller in a program
// built with this kit.
vel::DecodedPicture realDecodePicture(std::span<const std::uint8_t> bytes) __asm__(
    "__real__ZN3vel13decodePictureESt4spanIKhLm18446744073709551615EE");
vel::DecodedPicture keptDecodePicture(std::span<const std::uint8_t> bytes) __asm__(
    "__wrap__ZN3vel13decodePictureESt4spanIKhLm18446744073709551615EE");

namespace {

// Pictures with fewer pixel bytes than this are decoded each time.
constexpr std::size_t kSmallest = 256 * 1024;

struct Header {
    char magic[8];  // "VPIXELS1"
    std::uint64_t bytes;
    std::uint64_t hashA, hashB;  // of the file's bytes, the same as in the name
    std::uint32_t format, w, h, pitch;
    std::uint8_t pad[16];
};
static_assert(sizeof(Header) == 64, "pixels start 64 bytes in");
constexpr char kMagic[8] = {'V', 'P', 'I', 'X', 'E', 'L', 'S', '1'};

std::uint64_t fnv1a(std::span<const std::uint8_t> b) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::uint8_t c : b) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

std::filesystem::path cacheDir() {
    if (const char* env = std::getenv("VELLORIN_PICTURE_CACHE")) return env;
    return VELLORIN_PICTURE_CACHE_DIR;
}

// The kept pixels of `file`, when they are there, whole, and of the picture these bytes hold.
std::shared_ptr<SDL_Surface> mapKept(const std::filesystem::path& file, const Header& want) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    Header h{};
    const bool headerOk = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                          ::pread(fd, &h, sizeof h, 0) == static_cast<ssize_t>(sizeof h) &&
                          std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.bytes == want.bytes &&
                          h.hashA == want.hashA && h.hashB == want.hashB &&
                          (h.format == SDL_PIXELFORMAT_RGB24 || h.format == SDL_PIXELFORMAT_RGBA32) && h.w > 0 &&
                          h.h > 0 && h.w <= static_cast<std::uint32_t>(vel::kMaxPictureSide) &&
                          h.h <= static_cast<std::uint32_t>(vel::kMaxPictureSide) &&
                          h.pitch >= h.w * SDL_BYTESPERPIXEL(h.format) &&
                          static_cast<std::uint64_t>(st.st_size) ==
                              sizeof h + static_cast<std::uint64_t>(h.pitch) * h.h;
    if (!headerOk) {
        ::close(fd);
        return nullptr;
    }
    const std::size_t length = static_cast<std::size_t>(st.st_size);
    // Read-only: the pages are the page cache's own, shared by every program that maps them.
    void* base = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    ::close(fd);
    if (base == MAP_FAILED) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<std::uint8_t*>(base) + sizeof h,
                                                        static_cast<int>(h.w), static_cast<int>(h.h),
                                                        SDL_BITSPERPIXEL(h.format), static_cast<int>(h.pitch), h.format);
    if (!s) {
        ::munmap(base, length);
        return nullptr;
    }
    return std::shared_ptr<SDL_Surface>(s, [base, length](SDL_Surface* p) {
        SDL_FreeSurface(p);
        ::munmap(base, length);
    });
}

// Keeps a decoded picture: written under a name of this process's own, then renamed into place, so a
// reader sees the whole file or none (test programs running side by side may keep the same picture).
void keep(const std::filesystem::path& dir, const std::filesystem::path& file, Header h, const SDL_Surface& s) {
    // Only the folder itself is made: a program whose build tree is gone leaves no trace of one.
    std::error_code ec;
    std::filesystem::create_directory(dir, ec);
    std::filesystem::path part = file;
    part += ".part" + std::to_string(::getpid());
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    h.format = s.format->format;
    h.w = static_cast<std::uint32_t>(s.w);
    h.h = static_cast<std::uint32_t>(s.h);
    h.pitch = static_cast<std::uint32_t>(s.pitch);
    bool ok = ::write(fd, &h, sizeof h) == static_cast<ssize_t>(sizeof h);
    const auto* px = static_cast<const std::uint8_t*>(s.pixels);
    for (std::size_t left = static_cast<std::size_t>(s.pitch) * s.h; ok && left > 0;) {
        const ssize_t n = ::write(fd, px, left);
        ok = n > 0;
        if (ok) {
            px += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(part.c_str(), file.c_str()) != 0) std::filesystem::remove(part, ec);
}

}  // namespace

vel::DecodedPicture keptDecodePicture(std::span<const std::uint8_t> bytes) {
    const std::filesystem::path dir = cacheDir();
    if (dir.empty() || bytes.empty()) return realDecodePicture(bytes);
    Header want{};
    std::memcpy(want.magic, kMagic, sizeof kMagic);
    want.bytes = bytes.size();
    want.hashA = fnv1a(bytes);
    want.hashB = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    char name[64];
    std::snprintf(name, sizeof name, "%016llx%016llx-%llu.px", static_cast<unsigned long long>(want.hashA),
                  static_cast<unsigned long long>(want.hashB), static_cast<unsigned long long>(want.bytes));
    const std::filesystem::path file = dir / name;
    if (auto kept = mapKept(file, want)) return {std::move(kept), {}};
    vel::DecodedPicture d = realDecodePicture(bytes);
    if (d.surface && d.problem.empty() && static_cast<std::size_t>(d.surface->pitch) * d.surface->h >= kSmallest)
        keep(dir, file, want, *d.surface);
    return d;
}
