#pragma once
// Scratch space for the hostile-input tests: a fresh folder removed with everything in it, and a
// media folder made of links to the generated one, so that a test can damage one file of it.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vellorin::test {

namespace fs = std::filesystem;

class TempTree {
public:
    explicit TempTree(const std::string& what) {
        static int made = 0;
        path_ = fs::temp_directory_path() /
                ("vellorin-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::remove_all(path_);
        fs::create_directories(path_ / "data");
    }
    ~TempTree() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    const fs::path& path() const { return path_; }

    // <tree>/media: every folder of `media` made anew and every file a link to the original.
    fs::path mirrorOf(const fs::path& media) const {
        const fs::path out = path_ / "media";
        fs::create_directories(out);
        for (const auto& e : fs::recursive_directory_iterator(media)) {
            const fs::path to = out / fs::relative(e.path(), media);
            if (e.is_directory()) fs::create_directories(to);
            else fs::create_symlink(fs::absolute(e.path()), to);
        }
        return out;
    }

private:
    fs::path path_;
};

}  // namespace vellorin::test
