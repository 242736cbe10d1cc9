#pragma once
// One-line diagnostics. Every problem the game survives (a missing file, a corrupt store, an
// unknown sound id) is reported as exactly one line through here.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

// Prints one line to stderr (or to the installed sink).
void logLine(std::string_view line);

// Replaces where lines go; an empty function restores stderr. Tests use it to capture lines.
using LogSink = std::function<void(std::string_view)>;
void setLogSink(LogSink sink);

// Captures every line logged while it lives (restores the previous sink on destruction).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view needle) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace vel
