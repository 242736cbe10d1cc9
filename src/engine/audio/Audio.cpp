/*
 * Holds the parts of sounds and channels that do not depend on a back end. Lengths, starts,
 * volumes and pans are forced into range on the way in, so derived channels can compute with them
 * unchecked.
 */
#include "engine/audio/Audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/Detail.hpp"
#include "engine/core/Log.hpp"

namespace vel::audio {
namespace {

// std::clamp would pass NaN through, hence the separate test.
double clampVolume(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }
double clampPan(double p) { return std::isnan(p) ? 0.0 : std::clamp(p, -1.0, 1.0); }

double clampStart(double startMs, double lengthMs) {
    if (!(startMs > 0.0)) return 0.0;  // also NaN
    return std::min(startMs, lengthMs);
}

}  // namespace

Sound::Sound(std::string name, double lengthMs)
    : name_(std::move(name)), lengthMs_(std::isfinite(lengthMs) ? std::max(lengthMs, 0.0) : 0.0) {}

Sound::~Sound() = default;

// The sound must not be null: its length bounds the start, which works because sound_ is declared,
// and so initialised, before startMs_.
Channel::Channel(SoundPtr sound, double startMs, int loops, double volume, double pan)
    : sound_(std::move(sound)),
      startMs_(clampStart(startMs, sound_->lengthMs())),
      loops_(std::max(loops, 1)),
      volume_(clampVolume(volume)),
      pan_(clampPan(pan)) {}

Channel::~Channel() = default;

void Channel::setVolume(double volume) {
    // Stored before applyMix(), since an override reads the new value back through volume().
    volume_ = clampVolume(volume);
    applyMix();
}

void Channel::setPan(double pan) {
    pan_ = clampPan(pan);
    applyMix();
}

Device::~Device() = default;

namespace detail {
void reportEmptyPass(const Sound& sound, double requestedStartMs) {
    char line[64];
    std::snprintf(line, sizeof line, "' from %.0f ms (it is %.0f ms long)", requestedStartMs, sound.lengthMs());
    logLine("audio: nothing to play in '" + sound.name() + line);
}
}  // namespace detail

}  // namespace vel::audio
