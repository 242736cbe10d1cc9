#pragma once
// What the fuzz targets share: a folder of their own, the lines an input made the game log, and the
// checks that stop the run (an abort the fuzzer and the plain runner both report as a failure).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/store/StoreFiles.hpp"
#include "engine/store/Value.hpp"

namespace vellorin::fuzz {

using Bytes = std::span<const std::uint8_t>;

// A folder for this process alone, made empty: `kind` names the target ("store"). The same folder is
// handed back on every call of the process, emptied again.
std::filesystem::path freshFolder(const std::string& kind);

// Stops the run: prints "fuzz check failed: WHAT" (and the lines logged, when given) and aborts.
[[noreturn]] void fail(const std::string& what, const vel::LogCapture* log = nullptr);
inline void check(bool ok, const std::string& what, const vel::LogCapture* log = nullptr) {
    if (!ok) fail(what, log);
}

// The longest line the game may log about bad input: it names the thing and quotes stored text only
// in short.
inline constexpr std::size_t kLongestLine = 600;
// Every line is one line of at most kLongestLine bytes.
void checkLines(const vel::LogCapture& log);

std::string text(Bytes b);
void writeFile(const std::filesystem::path& file, Bytes bytes);
std::string readFile(const std::filesystem::path& file);

// The files in `folder` whose names start with `prefix`.
std::vector<std::filesystem::path> filesStarting(const std::filesystem::path& folder, const std::string& prefix);

// The file operations of the stores without their syncs: what a target checks is what the stores
// read and write, not that it outlives a power cut, and a sync costs more than the rest of an input.
class UnsyncedFiles : public vel::StoreFiles {
public:
    std::error_code syncFile(int) override { return {}; }
    std::error_code syncFolder(const std::filesystem::path&) override { return {}; }
};

// The map a store file holds when it reads as one (a JSON object that is not a tagged number), as
// the stores read their files.
std::optional<vel::Value> mapOf(const std::string& text);
// The value's JSON text, for comparing what two stores hold.
std::string textOf(const vel::Value& v);

// Takes the first bytes of an input as settings, the rest as the file.
class Split {
public:
    explicit Split(Bytes b) : b_(b) {}
    std::uint8_t byte() {
        if (b_.empty()) return 0;
        const std::uint8_t v = b_[0];
        b_ = b_.subspan(1);
        return v;
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    Bytes rest() const { return b_; }

private:
    Bytes b_;
};

}  // namespace vellorin::fuzz
