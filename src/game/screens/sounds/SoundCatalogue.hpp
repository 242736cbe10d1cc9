#pragma once
// Every sound file the three players read, from their own tables: for the media generator and the
// coverage test, and the one place where a sound's path is made.
#include <string>
#include <string_view>
#include <vector>

namespace vellorin {

enum class SoundKind { Effect, Music, Ambience };

struct SoundFile {
    std::string id;    // the sound id its player registers it under
    std::string path;  // under the install folder
    SoundKind kind;
};

std::string effectPath(std::string_view folder, std::string_view file);
std::string musicPath(std::string_view file);
std::string ambiencePath(std::string_view id);

const std::vector<SoundFile>& soundCatalogue();

}  // namespace vellorin
