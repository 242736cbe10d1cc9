#include "engine/core/Memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vel {

void returnFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace vel
