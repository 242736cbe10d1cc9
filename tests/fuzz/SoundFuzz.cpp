// A sound file as a game maker may drop it in: the probe finds its playing time from the headers
// alone (MP3 frames behind ID3 tags, a Xing count, WAV chunks), or says in one line why it cannot.
#include <cmath>

#include "FuzzSupport.hpp"
#include "engine/audio/Detail.hpp"

using namespace vellorin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes{data, size};
    const auto probe = vel::audio::detail::probeLength(bytes);
    check(std::isfinite(probe.lengthMs) && probe.lengthMs >= 0, "a playing time of " + std::to_string(probe.lengthMs) + " ms");
    if (!probe.problem.empty()) check(probe.lengthMs == 0, "a refused sound with a playing time");
    check(probe.problem.size() <= 200, "a sound's reason of " + std::to_string(probe.problem.size()) + " bytes");
    (void)vel::audio::detail::looksLikeMp3(bytes);
    vel::LogCapture log;
    const auto sound = vel::audio::detail::decodeLengthOnly(bytes, "fuzzed");
    check(bool(sound) == probe.problem.empty(), "the length-only sound disagrees with the probe");
    check(log.lines().size() == (sound ? 0u : 1u), "a sound refused in other than one line", &log);
    checkLines(log);
    return 0;
}
