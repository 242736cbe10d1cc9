#pragma once
// Diagnostics from the generator: one line per problem, safe to call from any worker thread.
#include <string_view>

namespace vel::mediagen {

// Prints "mediagen: <line>" through the engine's log (serialised across threads).
void report(std::string_view line);

}  // namespace vel::mediagen
