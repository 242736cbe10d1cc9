#pragma once
// Atomic file output: content goes to a temporary file beside the target and is renamed over it
// only once complete, so a half-written file never stands under the final name.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace vel::mediagen {

// Creates the parent folders, lets `writer` fill a temporary path in the target's folder, then
// renames it onto `path`. When the writer returns false (having reported why) or anything else
// fails, the temporary file is removed and false is returned; other failures report one line.
bool writeAtomically(const std::filesystem::path& path,
                     const std::function<bool(const std::filesystem::path& temp)>& writer);

bool writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool writeFileAtomic(const std::filesystem::path& path, std::string_view text);

}  // namespace vel::mediagen
