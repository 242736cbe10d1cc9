#pragma once
// The file operations a store makes to save: the seam through which tests watch their order (or
// make one fail). A store's saves call them on the stores' writer thread (its constructor, clear()
// and moveAside() on the store's own), one call at a time per process. The system one works on the real file system with POSIX calls, so that each
// error is the real one.
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace vel {

class StoreFiles {
public:
    virtual ~StoreFiles() = default;
    // Creates `file`, which must not exist yet (never through a link), for writing.
    virtual std::error_code create(const std::filesystem::path& file, int& fd);
    virtual std::error_code write(int fd, std::string_view bytes);
    virtual std::error_code syncFile(int fd);
    virtual std::error_code close(int fd);
    // Replaces `to` by `from` in one step.
    virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Renames, but never over something already at `to` (fails with file_exists then).
    virtual std::error_code renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual std::error_code remove(const std::filesystem::path& file);
    // Makes the renames and removals in `folder` durable.
    virtual std::error_code syncFolder(const std::filesystem::path& folder);

    // True for a watcher that must see every save handed to the writer as a save of its own, in
    // order (so that the Nth save is the same one on every run). Otherwise a save still waiting
    // behind another of the same store gives way to the newer one.
    virtual bool keepsEverySave() const { return false; }

    static std::shared_ptr<StoreFiles> system();
};

}  // namespace vel
