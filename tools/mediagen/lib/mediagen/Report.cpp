/*
 * Builds the prefixed line before taking a function-wide lock, so threads wait only for the log
 * call.
 */
#include "mediagen/Report.hpp"

#include <mutex>
#include <string>

#include "engine/core/Log.hpp"

namespace vel::mediagen {

void report(std::string_view line) {
    static std::mutex mutex;
    std::string full = "mediagen: ";
    full += line;
    const std::lock_guard lock(mutex);
    logLine(full);
}

}  // namespace vel::mediagen
