#pragma once
// The allocator's policy for a program that comes and goes in big picture buffers. Left to
// itself, the C library raises its threshold for mapping large blocks each time one is freed,
// so after the first room change every picture lands in the heap, and the heap keeps the
// pages of freed pictures resident between rooms. A fixed threshold keeps each large block a
// mapping of its own, handed back to the system the moment it is freed.
namespace vel {
void keepLargeBlocksApart();
}
