#pragma once
// One-line diagnostics. Every problem the game survives (a missing file, a corrupt store, an
// unknown sound id) is reported as exactly one line through here.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vel {

// Prints one line to stderr (or to the installed sink); safe from any thread, one whole line at a time. Control bytes (a newline, a NUL) are
// written escaped, so a line is always one line, and a line longer than kMaxLogLine bytes is cut
// there with its length noted.
void logLine(std::string_view line);
inline constexpr std::size_t kMaxLogLine = 2000;

// Text that came from a file or a store, fit for a line: in double quotes, at most `max` bytes of
// it with control bytes escaped, and when it was longer its length: "Raf…" (1048576 bytes).
std::string quote(std::string_view text, std::size_t max = 48);

// Replaces where lines go; an empty function restores stderr. Tests use it to capture lines. The
// sink is called with the log's lock held: it must not log itself.
using LogSink = std::function<void(std::string_view)>;
void setLogSink(LogSink sink);

// Folds repeated lines of one kind into one. While it lives, lines given to add() are counted by
// kind; flush() (or the destructor) logs the first line of each kind once, in the order the kinds
// first came, with "(and N more like it)" when there were more.
class LogFold {
public:
    LogFold() = default;
    ~LogFold() { flush(); }
    LogFold(const LogFold&) = delete;
    LogFold& operator=(const LogFold&) = delete;
    // `line` is built only for the first line of its kind.
    void add(std::string_view kind, const std::function<std::string()>& line);
    void add(std::string_view kind, std::string line);
    void flush();

private:
    struct Kind {
        std::string kind, first;
        std::size_t count = 0;
    };
    std::vector<Kind> kinds_;
};

// Captures every line logged while it lives, from any thread (restores the previous sink on
// destruction).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Read it while no other thread logs (a store's writes are waited for first, say).
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view needle) const;
    // How many lines contain `needle`.
    std::size_t count(std::string_view needle) const;
    void clear();

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace vel
