#pragma once
// Placeholder sound synthesis at 44.1 kHz. A cue is built from voices (mono blocks of samples)
// mixed into a Pcm; everything is deterministic from its seed, so a sound id always gives the
// same cue and different ids give clearly different ones.
//
// Loops: music and ambience beds are rendered circularly (whatever rings past the end wraps
// round into the start), drones run whole cycles over the loop, and noise beds are crossfaded
// tail-into-head, so the last sample leads into the first with no step.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "mediagen/Rng.hpp"

namespace vel::mediagen {

inline constexpr int kSampleRate = 44100;

struct Pcm {
    int channels = 1;  // 1 or 2, interleaved
    int sampleRate = kSampleRate;
    std::vector<float> samples;  // nominally within [-1, 1]

    static Pcm silence(double seconds, int channels);
    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

enum class Wave { Sine, Triangle, Square, Saw };

// Times in seconds; sustain is a level in [0, 1]. Every voice starts and ends at silence.
struct Envelope {
    float attack = 0.005f, decay = 0.08f, sustain = 0.6f, release = 0.15f;
};

using Voice = std::vector<float>;  // mono, kSampleRate

Voice tone(float hz, float seconds, Wave wave, const Envelope& envelope);
// Exponential sweep from one frequency to the other.
Voice chirp(float fromHz, float toHz, float seconds, Wave wave, const Envelope& envelope);
// Band-passed white noise whose centre sweeps from one frequency to the other; peak 1.
Voice noiseBurst(Rng& rng, float seconds, float fromHz, float toHz, float q, const Envelope& envelope);
// Notes at the given semitone offsets from the root, sounding together; peak at most 1.
Voice chord(float rootHz, std::span<const float> semitones, float seconds, Wave wave, const Envelope& envelope);
// A short percussive tick (about 20 ms) around `hz`.
Voice click(Rng& rng, float hz);
// A slowly swelling pad on the root, fifth and octaves. Every partial and swell completes whole
// cycles within `seconds`, so the voice repeats seamlessly.
Voice drone(Rng& rng, float rootHz, float seconds);
// Folds the samples past loopFrames into the head with an equal-power crossfade and cuts the
// voice to loopFrames, so that its end runs on into its start.
void crossfadeLoop(Voice& voice, std::size_t loopFrames);

struct Note {
    float start = 0, seconds = 0, hz = 0, gain = 1;
};
// A short melody of whole beats on a scale chosen from the rng, ending on the root.
std::vector<Note> phrase(Rng& rng, float rootHz, int beats, float beatSeconds);

// Adds `voice` at atSeconds, scaled by gain and panned (-1 left .. 1 right, equal power; ignored
// for mono). With wrap, samples past the end continue at the start; otherwise they are dropped.
void mix(Pcm& into, std::span<const float> voice, double atSeconds, float gain, float pan = 0, bool wrap = false);
// Renders the notes as tones and mixes them in.
void play(Pcm& into, std::span<const Note> notes, Wave wave, const Envelope& envelope, float gain, float pan, bool wrap);
// Scales so the loudest sample reaches `peak` (silence stays silent).
void normalise(Pcm& pcm, float peak);

enum class CueKind {
    Effect,    // mono one-shot: a blip, sweep, whoosh, chime, clack or thud, fading out by its end
    Music,     // stereo loop: chords, bass and a melody in whole bars
    Ambience,  // stereo loop: drone, a noise bed (wind, water, hiss) and sparse chimes
};

// A cue of about `seconds` (0.05 .. 600; out-of-range values are reported and clamped), ready
// to encode.
Pcm makeCue(std::string_view seed, CueKind kind, float seconds);

}  // namespace vel::mediagen
