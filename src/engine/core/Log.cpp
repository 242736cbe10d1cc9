/*
 * Turns each message into one escaped line of limited length and hands it to the installed sink
 * or, without one, to stderr. Cutting and escaping happen before the mutex is taken, so only the
 * handover is serialized. LogFold gathers its counts without that lock and reaches it through
 * logLine on flush. LogCapture installs itself as the sink and guards its lines with the same
 * mutex.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace vel {
namespace {
// Built on first use, so a static initializer in another file can already log. The reference may
// only be touched with sinkMutex() held.
LogSink& sink() {
    static LogSink s;
    return s;
}

// Lines come from more than one thread (the stores report their saves from the writer thread):
// one line is handed to the sink, or to stderr, whole, and the sink is never swapped under a line.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable; a signed char would
        // make them negative and fail this test.
        if (c >= 0x20 && c != 0x7F) {
            out += ch;
            continue;
        }
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
        }
    }
}

// Cuts `text` at most `max` bytes in, never inside a UTF-8 sequence.
std::string_view prefix(std::string_view text, std::size_t max) {
    if (text.size() <= max) return text;
    // text[n] is the first byte left out; while it is a continuation byte the cut would split a
    // character. "aé" (3 bytes) with max 2 steps back to 1 and keeps "a".
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}
}  // namespace

void logLine(std::string_view line) {
    std::string out;
    const std::string_view kept = prefix(line, kMaxLogLine);
    out.reserve(kept.size() + 32);
    appendEscaped(out, kept);
    // Compares lengths before escaping, so text that only grew through its escapes is not reported
    // as cut.
    if (kept.size() < line.size()) out += "… (line of " + std::to_string(line.size()) + " bytes cut)";
    const std::lock_guard lock(sinkMutex());
    if (sink()) {
        sink()(out);
        return;
    }
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stderr);
    std::fflush(stderr);
}

std::string quote(std::string_view text, std::size_t max) {
    const std::string_view kept = prefix(text, max);
    std::string out = "\"";
    appendEscaped(out, kept);
    if (kept.size() < text.size()) {
        out += "…\" (" + std::to_string(text.size()) + " bytes)";
        return out;
    }
    out += '"';
    return out;
}

void setLogSink(LogSink s) {
    const std::lock_guard lock(sinkMutex());
    sink() = std::move(s);
}

void LogFold::add(std::string_view kind, const std::function<std::string()>& line) {
    auto it = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return k.kind == kind; });
    if (it == kinds_.end()) {
        kinds_.push_back({std::string(kind), line(), 1});
        return;
    }
    ++it->count;
}

void LogFold::add(std::string_view kind, std::string line) {
    // The other overload calls the lambda at most once and before it returns, so moving out of the
    // captured reference is sound.
    add(kind, [&line] { return std::move(line); });
}

void LogFold::flush() {
    // Emptying kinds_ first keeps a later flush, such as the destructor's, from logging the same
    // lines again. A count of 3 reads "and 2 more".
    for (const Kind& k : std::exchange(kinds_, {}))
        logLine(k.count > 1 ? k.first + " (and " + std::to_string(k.count - 1) + " more like it)" : k.first);
}

LogCapture::LogCapture() {
    const std::lock_guard lock(sinkMutex());
    previous_ = sink();
    sink() = [this](std::string_view l) { lines_.emplace_back(l); };
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(sinkMutex());
    // Puts back whatever the constructor found, so nested captures must end in reverse order.
    sink() = std::move(previous_);
}

void LogCapture::clear() {
    const std::lock_guard lock(sinkMutex());
    lines_.clear();
}

bool LogCapture::contains(std::string_view needle) const { return count(needle) > 0; }

std::size_t LogCapture::count(std::string_view needle) const {
    const std::lock_guard lock(sinkMutex());
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
        return l.find(needle) != std::string::npos;
    }));
}

}  // namespace vel
