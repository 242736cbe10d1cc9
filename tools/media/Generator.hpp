#pragma once
// The placeholder media tree, drawn from the screens' and rooms' own plans and the sound players'
// tables: every file the game reads, under the path the game reads it from. Real art drops in under
// the same paths.
#include <filesystem>
#include <string>
#include <vector>

#include "Probe.hpp"

namespace vellorin::media {

struct Options {
    std::filesystem::path out;  // the media folder ("media" of the install folder)
    unsigned threads = 0;       // 0: one per core
    bool force = false;         // regenerate even when the tables have not changed
};

struct Result {
    int pictures = 0, sheets = 0, sounds = 0, other = 0;
    bool upToDate = false;  // nothing to do: the tree was made from these very tables
    std::vector<std::string> failures;
};

Result generate(const Options& opts);

// A fingerprint of everything the tree is drawn from, what the rooms show when they open included.
std::string fingerprint(const std::map<std::string, StartView>& starts);

}  // namespace vellorin::media
