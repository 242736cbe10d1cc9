#pragma once
// A named, persistent map of Values: one JSON file <folder>/<name>.json holding one object.
// The live map is handed out by reference, so records taken from it and changed later are
// what the next save writes.
//
// Saves leave the calling thread: the map is turned into text at once (so a save holds the map as
// it stood then, whole) and one writer thread per process puts the texts on the device in the
// order they were handed over, each with the atomic write below. Reads never wait: they see the
// live map.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/store/StoreFiles.hpp"
#include "engine/store/Value.hpp"

namespace vel {

// What the writer thread needs of a store, shared with the saves it has yet to write.
struct StoreChannel;

class LocalStore {
public:
    // Creates the folder if needed, waits for the saves on their way (a save of another store of
    // this name is no leftover), removes the temp files an interrupted save of this store left
    // behind, and reads the file if present. A file that does not read as a JSON object (corrupt,
    // truncated, not an object, a folder in its place, unreadable) is moved aside to
    // <name>.json.unreadable-<UTC time>[-N], never overwritten or deleted, with one line logged;
    // the store then starts empty. Throws std::invalid_argument when name is not a plain file name
    // (empty, ".", "..", or holding '/' or NUL). `files` does the file operations of a save.
    LocalStore(std::filesystem::path folder, std::string name,
               std::shared_ptr<StoreFiles> files = StoreFiles::system());
    // Waits for the saves handed over for this store; when the last save made of it failed, makes
    // one more and waits for that too.
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // The live map: the same object for the store's whole life.
    MapPtr data() const { return data_; }
    const std::string& name() const { return name_; }
    std::filesystem::path path() const { return folder_ / (name_ + ".json"); }

    // Hands the map as it stands to the writer, which writes it atomically (a temp file of a name
    // unique to this write in the same folder, written, fsynced, renamed over the file, then the
    // folder fsynced), one top-level record per line, after every save handed over before it. A
    // save of this store that has not started yet gives way to this one (each is the whole store),
    // unless the file operations keep every save. A write that fails leaves the previous file as it
    // was, and the values stay in memory: the store is then unsaved() until a save of it lands, and
    // the wait points (FlushBatch::flushPending(), the store closing) and the frame loop's timer
    // (FlushBatch::retryFailedSaves) make it again. A run of failures logs one line as it starts,
    // one more whenever the step or error that fails changes, and one when a save lands again
    // ("saved again after N failed attempts"); the first save that lands also removes the temp
    // files the failures could not. A file that was to be moved aside but could not be yet is moved
    // now; until it can be, nothing is saved over it. False when nothing was handed over (a failed
    // attempt like the others): the map cannot be written as text, or the file still cannot be
    // moved aside.
    bool save();

    // Waits until every save handed over for this store has landed or failed. True when the last
    // save made of it landed (or none was made).
    bool waitForWrites();

    // True when the last save made of this store failed and none is on its way: the device may
    // not hold what the map held then.
    bool unsaved() const;
    // Makes a save of every store of the calling thread that is unsaved(), except those marked in
    // its open FlushBatch (they are saved as it ends). Returns without waiting.
    static void saveUnsaved();
    // While held, an unsaved store is not saved again by the retry points (saveUnsaved, the store
    // closing): its map holds an action only part written, which must reach the device whole. A
    // save asked for meanwhile (save()) is made as usual.
    void holdRetries(bool held) { retriesHeld_ = held; }

    // save() and then waitForWrites(): the map is on the device when it returns true.
    bool flush();

    // Waits until the writer has nothing left of any store.
    static void waitForAllWrites();

    // Empties the map in place, waits for this store's saves on their way (so none brings the file
    // back) and removes the file (never one still waiting to be moved aside). A failed save before
    // it is not made again.
    void clear();

    // Waits for this store's saves on their way, then moves the file aside to
    // <name>.json.<tag>-<UTC time>[-N], with one line giving `why`; the map is left as it is. If it cannot be moved now it never is saved over or cleared, and the next
    // flush tries again. True when there is no file left in the way.
    bool moveAside(const std::string& tag, const std::string& why);

    // $XDG_DATA_HOME/vellorin, else $HOME/.local/share/vellorin, else ./vellorin-data.
    static std::filesystem::path defaultDataFolder();

private:
    void load();
    void removeStaleTemps();
    // Renames the file to a fresh <name>.json.<tag>-... name; false (and ec) on failure.
    bool rename(const std::string& tag, std::filesystem::path& to, std::error_code& ec);
    // Counts a save refused as it was made as a failed attempt, with one line when that is news;
    // `kind` tells one failure from another. False.
    bool fail(const std::string& kind, const std::string& reason) const;

    std::filesystem::path folder_;
    std::string name_;
    std::shared_ptr<StoreFiles> files_;
    MapPtr data_;
    // A file that must be moved aside and could not be yet: it must never be saved over.
    bool asidePending_ = false;
    std::string asideTag_, asideWhy_;
    std::shared_ptr<StoreChannel> channel_;
    // The size of the last save's text, so the next one is made in a buffer of about its size.
    std::size_t lastSize_ = 0;
    bool retriesHeld_ = false;
};

}  // namespace vel
