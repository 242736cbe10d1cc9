/*
 * Gives fuzz targets scratch folders, whole-file reads and writes, and checks that end the process
 * at the first broken expectation. A target empties its folder with freshFolder, puts input there,
 * and can afterwards list and read back what is left. mapOf and textOf convert between JSON text
 * and values so that contents can be compared.
 */
#include "FuzzSupport.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include <unistd.h>

namespace vellorin::fuzz {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& kind) {
    static const fs::path root = fs::temp_directory_path() / ("vellorin-fuzz-" + std::to_string(::getpid()));
    const fs::path folder = root / kind;
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) fail("cannot make the scratch folder " + folder.string() + ": " + ec.message());
    // The folder of a process that ends goes with it.
    static const bool cleaned = [] {
        // Registered after root is constructed, so at exit it runs before root is destroyed. An
        // abort from fail skips it, leaving the folder on disk.
        std::atexit([] {
            std::error_code e;
            fs::remove_all(root, e);
        });
        return true;
    }();
    (void)cleaned;
    return folder;
}

void fail(const std::string& what, const vel::LogCapture* log) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    if (log)
        for (const auto& l : log->lines()) std::fprintf(stderr, "  logged: %s\n", l.substr(0, 300).c_str());
    std::fflush(stderr);
    std::abort();
}

void checkLines(const vel::LogCapture& log) {
    for (const auto& l : log.lines()) {
        check(l.find('\n') == std::string::npos, "a logged line holds a newline", &log);
        check(l.size() <= kLongestLine,
              "a logged line of " + std::to_string(l.size()) + " bytes (at most " + std::to_string(kLongestLine) + ")", &log);
    }
}

// The explicit length keeps NUL bytes inside the input.
std::string text(Bytes b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

void writeFile(const fs::path& file, Bytes bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail("cannot write " + file.string());
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> filesStarting(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    std::error_code ec;
    // The error_code forms keep iteration from throwing: a missing folder gives an empty list, and
    // a failed step ends the loop with the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) out.push_back(it->path());
    return out;
}

std::optional<vel::Value> mapOf(const std::string& text) {
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) return std::nullopt;
        vel::Value v = vel::fromJson(j);
        // An object can convert to something other than a map, so the result is tested again.
        if (!v.isMap()) return std::nullopt;
        return v;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string textOf(const vel::Value& v) {
    std::string out;
    vel::appendJson(v, out);
    return out;
}

}  // namespace vellorin::fuzz
