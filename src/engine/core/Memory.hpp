#pragma once
// Hands the heap's free pages back to the system. The C library keeps freed pages of a large
// heap mapped for its next allocations; after a room's pictures and tree are gone, that kept
// memory is the bulk of the process's resident size. Cheap enough to call once per room change.
namespace vel {
void returnFreedMemory();
}
