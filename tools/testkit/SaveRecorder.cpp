/*
 * Follows each temp file from create through write and close to rename, where its entry in
 * written_ marks a save and supplies the text.
 */
#include "SaveRecorder.hpp"

namespace vellorin::testkit {

std::error_code SaveRecorder::create(const std::filesystem::path& file, int& fd) {
    const std::error_code ec = StoreFiles::create(file, fd);
    const std::lock_guard lock(m_);
    if (!ec) {
        open_[fd] = file;
        // Made even when texts are not kept: rename passes a file without an entry through
        // uncounted.
        written_[file].clear();
    }
    return ec;
}

std::error_code SaveRecorder::write(int fd, std::string_view bytes) {
    const std::error_code ec = StoreFiles::write(fd, bytes);
    const std::lock_guard lock(m_);
    if (!ec && keep_)
        if (auto it = open_.find(fd); it != open_.end()) written_[it->second].append(bytes);
    return ec;
}

std::error_code SaveRecorder::close(int fd) {
    {
        const std::lock_guard lock(m_);
        // Forgotten before the descriptor closes: afterwards another thread's create may get the
        // same number, and erasing then would drop its entry.
        open_.erase(fd);
    }
    return StoreFiles::close(fd);
}

std::size_t SaveRecorder::count() const {
    const std::lock_guard lock(m_);
    return saves_.size();
}

std::error_code SaveRecorder::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Held over the rename and the calls: a save's number is the order it landed in.
    const std::lock_guard lock(m_);
    auto it = written_.find(from);
    // Both callbacks run with m_ held, so calling count() from one would deadlock.
    if (it != written_.end() && beforeSave) beforeSave(saves_.size() + 1);
    const std::error_code ec = StoreFiles::rename(from, to);
    if (it == written_.end()) return ec;
    std::string text = std::move(it->second);
    written_.erase(it);
    // A failed rename takes no number: after two saves, the next attempt is 3 again.
    if (ec) return ec;
    // <name>.json
    saves_.push_back({to.stem().string(), std::move(text)});
    if (onSave) onSave(saves_.back(), saves_.size());
    return ec;
}

}  // namespace vellorin::testkit
