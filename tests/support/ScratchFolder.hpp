#pragma once
// A fresh folder under the system's temp folder, removed with everything in it when the test is done,
// whether it passed, failed or stopped at an assertion. Its name carries a tag (a test's name, say) for
// whoever finds it while the test runs: characters other than letters, digits, '-' and '_' become '_',
// so that a parameterised test's "Name/3" makes one folder, not a folder inside another.
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>

namespace vellorin::testing {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view tag) {
        std::string name = "vellorin-";
        for (char c : tag.substr(0, 80))
            name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder " + pattern);
        path_ = pattern;
    }
    // Tagged with `what` and the running test's name.
    static ScratchFolder forTest(std::string_view what) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return ScratchFolder(std::string(what) + "-" + (info ? info->name() : "outside-a-test"));
    }
    ~ScratchFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(ScratchFolder&& o) noexcept : path_(std::move(o.path_)) { o.path_.clear(); }
    ScratchFolder& operator=(ScratchFolder&&) = delete;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vellorin::testing
