#include "engine/core/Memory.hpp"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vel {

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        // The library's own starting value; setting it stops it from moving.
        ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    });
#endif
}

}  // namespace vel
