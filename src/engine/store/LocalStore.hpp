#pragma once
// A named, persistent map of Values: one JSON file <folder>/<name>.json holding one object.
// The live map is handed out by reference, so records taken from it and changed later are
// what the next flush() writes.
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/store/Value.hpp"

namespace vel {

class LocalStore {
public:
    // Creates the folder if needed and reads the file if present. A file that does not read as
    // a JSON object (corrupt, truncated, not an object, a folder in its place, unreadable) is
    // moved aside to <name>.json.unreadable-<UTC time>[-N], never overwritten or deleted, with
    // one line logged; the store then starts empty. Throws std::invalid_argument when name is
    // not a plain file name (empty, ".", "..", or holding '/' or NUL).
    LocalStore(std::filesystem::path folder, std::string name);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // The live map: the same object for the store's whole life.
    MapPtr data() const { return data_; }
    const std::string& name() const { return name_; }
    std::filesystem::path path() const { return folder_ / (name_ + ".json"); }

    // Writes the map atomically (temp file <name>.json.tmp, fsync, rename over the file, fsync
    // the folder), one top-level record per line. On failure logs one line, leaves the previous
    // file as it was, keeps the values in memory and returns false. An unreadable file that could
    // not be moved aside at opening is moved now; until it can be, nothing is saved over it.
    bool flush();

    // Empties the map in place and removes the file (never an unreadable one still in place).
    void clear();

    // $XDG_DATA_HOME/vellorin, else $HOME/.local/share/vellorin, else ./vellorin-data.
    static std::filesystem::path defaultDataFolder();

private:
    void load();
    // Renames the file to a fresh <name>.json.unreadable-... name; false (and ec) on failure.
    bool moveAside(std::filesystem::path& to, std::error_code& ec);
    bool fail(const std::string& reason) const;

    std::filesystem::path folder_;
    std::string name_;
    MapPtr data_;
    // An unreadable file that could not be moved aside yet: it must never be saved over.
    bool unreadablePending_ = false;
    std::string unreadableReason_;
    // Kept between flushes so a save reuses its buffer instead of growing a new one.
    std::string text_;
};

}  // namespace vel
