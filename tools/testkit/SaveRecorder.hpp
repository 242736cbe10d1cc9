#pragma once
// The stores' file operations passed through to the system's, watching every save that lands: which
// store it was and the text it put on the device. Tests check each saved state with it, the
// benchmarks count the saves, and vellorin-script stops dead at a chosen save with it. The saves
// are watched on the stores' writer thread, as they land.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/store/StoreFiles.hpp"

namespace vellorin::testkit {

class SaveRecorder : public vel::StoreFiles {
public:
    struct Saved {
        std::string store;  // "Vellorin_Save", ...
        std::string text;   // the whole file as the save left it (empty unless texts are kept)
    };

    // `keepTexts` false: only the count and the stores are kept. `everySave` false: a save still
    // waiting behind another of its store gives way to the newer one, as in the game, and the
    // saves are only those that landed; true: each save handed to the writer is one here, so the
    // Nth save is the same one on every run.
    explicit SaveRecorder(bool keepTexts = true, bool everySave = true) : keep_(keepTexts), everySave_(everySave) {}

    // The saves that landed (renamed over their store's file), in order. Read it while no save is
    // on its way (after vel::LocalStore::waitForAllWrites(), or once the game has quit).
    const std::vector<Saved>& saves() const { return saves_; }
    std::size_t count() const;
    // Called on the writer thread as each save lands, with its number from 1 (before the folder is
    // synced).
    std::function<void(const Saved&, std::size_t)> onSave;
    // Called on the writer thread as each save is about to land (its temp file written and synced,
    // not yet renamed over the store's file), with the number it is to have.
    std::function<void(std::size_t)> beforeSave;

    bool keepsEverySave() const override { return everySave_; }
    std::error_code create(const std::filesystem::path& file, int& fd) override;
    std::error_code write(int fd, std::string_view bytes) override;
    std::error_code close(int fd) override;
    std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override;

private:
    bool keep_, everySave_;
    // The stores' own threads may call in too (a store opening or moving its file aside).
    mutable std::mutex m_;
    std::map<int, std::filesystem::path> open_;            // fd -> temp file
    std::map<std::filesystem::path, std::string> written_;  // temp file -> its bytes
    std::vector<Saved> saves_;
};

}  // namespace vellorin::testkit
