#pragma once
// Writes that belong together reach the device together. While a FlushBatch is open, saveSoon()
// only marks a store; the end of the outermost batch hands one save of each marked store to the
// stores' writer thread, in the order they were first marked, and goes on without waiting for the
// device. The frame loop holds a batch over each frame, so the writes of one touch, one timed step
// or one load completion (a pick-up's record and its bag, say) land in one atomic save per store,
// never in two. Reads see every write at once: the store's map is the live one.
//
// One thread: the batches and the stores marked in them belong to the thread that opened them. A
// store marked in a batch must live until the batch ends or flushPending() runs (the game's root
// flushes before its stores go).
#include <memory>

#include "engine/store/LocalStore.hpp"
#include "engine/store/StoreFiles.hpp"

namespace vel {

class FlushBatch {
public:
    FlushBatch();
    ~FlushBatch();
    FlushBatch(const FlushBatch&) = delete;
    FlushBatch& operator=(const FlushBatch&) = delete;

    // Saves every store marked in the open batch now, and every store of this thread whose last
    // save failed, and waits until every save handed to the writer, of any store, has landed or
    // failed (the program may be stopped any moment after it is sent to the background); the batch
    // stays open for what follows.
    static void flushPending();
    // The frame loop calls this once a frame with the frame's time: every kRetrySeconds of play,
    // the stores of this thread whose last save failed are saved again (LocalStore::saveUnsaved),
    // so that a store lands once the device takes it again even if play never changes it.
    static void retryFailedSaves(double seconds);
    static constexpr double kRetrySeconds = 3.0;
    static bool open();
    // Drops `store`'s mark without flushing it (the store was cleared: its file is gone).
    static void forget(const LocalStore& store);
};

// Flushes `store` now (waiting for the device), or, while a FlushBatch is open, saves it once
// when the outermost one ends.
void saveSoon(LocalStore& store);

// Every store opened while one of these lives, and given no file operations of its own (or the
// system's, the default), does its file operations through `files` (tests and benchmarks watch the saves of a whole game with it).
class ScopedStoreFiles {
public:
    explicit ScopedStoreFiles(std::shared_ptr<StoreFiles> files);
    ~ScopedStoreFiles();
    ScopedStoreFiles(const ScopedStoreFiles&) = delete;
    ScopedStoreFiles& operator=(const ScopedStoreFiles&) = delete;

private:
    std::shared_ptr<StoreFiles> previous_;
};

}  // namespace vel
