#include "engine/core/Log.hpp"

#include <cstdio>

namespace vel {
namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
}  // namespace

void logLine(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
}

void setLogSink(LogSink s) { sink() = std::move(s); }

LogCapture::LogCapture() : previous_(sink()) {
    sink() = [this](std::string_view l) { lines_.emplace_back(l); };
}

LogCapture::~LogCapture() { sink() = std::move(previous_); }

bool LogCapture::contains(std::string_view needle) const {
    for (const auto& l : lines_)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace vel
