#pragma once
// Reading a media file whole, as a hostile folder may offer it: only a regular file (judged on the
// open handle, so a folder, a pipe or a device is never read), and only up to a size limit for its
// kind. A named pipe is opened without blocking, so it cannot hold the game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vel {

enum class MediaKind { Picture, Xml, Sound };

// The largest file of each kind that is read at all.
std::size_t mediaSizeLimit(MediaKind kind);
// The kind a file's extension names (".xml", ".pex", ".fnt": XML; ".mp3", ".wav", ".ogg": sound;
// everything else is a picture, decoded by its content).
MediaKind mediaKindOf(const std::filesystem::path& file);

struct MediaRead {
    enum class Status { Read, Missing, Refused } status = Status::Missing;
    std::vector<std::uint8_t> bytes;
    std::string problem;  // why it was refused: "a folder, not a file", "larger than 64 MiB", ...
};

MediaRead readMediaFile(const std::filesystem::path& file, std::size_t limit);

}  // namespace vel
