/*
 * Synthesises effects, music and ambience from a seed. makeCue settles the length, starts a random
 * stream from the kind and seed, and passes both to a maker. The maker renders mono voices, mostly
 * oscillator sweeps or filtered noise shaped by an envelope, adds them to a silent buffer and
 * scales the sum to a set peak. Music and ambience are built so that their end runs into their
 * start, while effects cut off at the end and fade their edges. The order of random draws is part
 * of the sound, so a new draw changes later choices.
 */
#include "mediagen/Sound.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "mediagen/Report.hpp"

namespace vel::mediagen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr float kRate = static_cast<float>(kSampleRate);

std::size_t framesFor(double seconds) {
    // Zero, negative and NaN lengths all fail the comparison and give no frames.
    return seconds > 0 ? static_cast<std::size_t>(std::llround(seconds * kSampleRate)) : 0;
}

// Twelve semitones double the frequency: 110 Hz becomes 220 at 12 and 55 at -12.
float semitones(float hz, float st) { return hz * std::exp2(st / 12.0f); }

float envelopeAt(const Envelope& e, float t, float length) {
    // Fits the envelope to the voice: attack gets at most half the length and release at most the
    // rest. An attack of 0.3 and a release of 0.4 in a 0.5 s voice both become 0.25. The 1 ms
    // floor prevents a division by zero.
    const float attack = std::max(0.001f, std::min(e.attack, length * 0.5f));
    const float release = std::max(0.001f, std::min(e.release, length - attack));
    const float decay = std::max(0.0f, e.decay);
    const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        // With no decay this branch cannot be reached, so the division by decay is never by zero.
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    const float releaseAt = length - release;
    if (t < releaseAt) return held(t);
    // Release falls from the level held when it began, even if attack or decay was still running,
    // so there is no jump. With length 1, release 0.2 and a held level of 0.5, t = 0.9 gives 0.25.
    return held(releaseAt) * std::max(0.0f, (length - t) / release);
}

// Smooths the discontinuities of naive square and saw waves (polyBLEP).
double blep(double t, double dt) {
    // The correction acts only within one sample (dt) of the phase wrap: just after it the value
    // rises from -1 to 0, and just before it from 0 to 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Phase and dt are in cycles, not radians, and phase must already lie in [0, 1).
double oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        // Runs from 1 at phase 0 down to -1 at 0.5 and back. It has no jump, so it needs no
        // correction.
        case Wave::Triangle: return 4 * std::fabs(phase - 0.5) - 1;
        case Wave::Square: {
            double v = phase < 0.5 ? 1 : -1;
            v += blep(phase, dt);
            // A square wave also jumps down at half a cycle, so the correction is applied again
            // half a cycle away with the opposite sign.
            v -= blep(std::fmod(phase + 0.5, 1.0), dt);
            return v * 0.7;
        }
        case Wave::Saw: return (2 * phase - 1 - blep(phase, dt)) * 0.7;
    }
    return 0;
}

Voice sweep(float fromHz, float toHz, std::size_t n, Wave wave, const Envelope& env) {
    Voice v(n);
    if (n == 0) return v;
    // The lower limit keeps the logarithm below defined, and the upper one holds the phase step to
    // half a cycle per sample.
    fromHz = std::clamp(fromHz, 1.0f, kRate / 2);
    toHz = std::clamp(toHz, 1.0f, kRate / 2);
    const float length = static_cast<float>(n) / kRate;
    const double ratio = std::log(static_cast<double>(toHz) / fromHz);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        // The glide is exponential, so equal times cover equal musical intervals: from 200 to 800
        // Hz the midpoint is 400, not 500.
        const double dt = fromHz * std::exp(ratio * u) / kSampleRate;
        v[i] = static_cast<float>(oscillator(wave, phase, dt)) * envelopeAt(env, static_cast<float>(i) / kRate, length);
        // Adding up the phase keeps the waveform continuous while the pitch moves. Dropping whole
        // cycles returns it to the range the oscillator expects.
        phase += dt;
        phase -= std::floor(phase);
    }
    return v;
}

// RBJ band-pass (0 dB peak) biquad.
struct BandPass {
    // The filter's b1 is zero and so is not stored. The x and y fields hold the last two inputs
    // and outputs; tune leaves them alone, so the filter can be retuned while running.
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void tune(double hz, double q) {
        // Staying below half the sample rate keeps sin(w) positive, and the floor on q avoids a
        // division by zero.
        const double w = kTwoPi * std::clamp(hz, 20.0, kSampleRate * 0.45) / kSampleRate;
        const double alpha = std::sin(w) / (2 * std::max(0.1, q));
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double step(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must move first, or x2 and y2 would receive the new sample.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

void peakTo(Voice& v, float peak) {
    float m = 0;
    for (float s : v) m = std::max(m, std::fabs(s));
    // Silence is left as it is, since there is no peak to divide by.
    if (m > 0)
        for (float& s : v) s *= peak / m;
}

Voice noiseFrames(Rng& rng, std::size_t n, float fromHz, float toHz, float q, const Envelope& envelope) {
    Voice v(n);
    if (n == 0) return v;
    fromHz = std::max(fromHz, 20.0f);
    toHz = std::max(toHz, 20.0f);
    const float length = static_cast<float>(n) / kRate;
    BandPass bp;
    const double ratio = std::log(static_cast<double>(toHz) / fromHz);
    for (std::size_t i = 0; i < n; ++i) {
        // The trigonometry in tune runs once per 32 samples, which is often enough for the centre
        // to move in small steps.
        if (i % 32 == 0) bp.tune(fromHz * std::exp(ratio * static_cast<double>(i) / static_cast<double>(n)), q);
        const double white = rng.uniform() * 2.0 - 1.0;
        v[i] = static_cast<float>(bp.step(white)) * envelopeAt(envelope, static_cast<float>(i) / kRate, length);
    }
    // The filter's output level varies with q and frequency, so scaling to a peak of 1 makes the
    // caller's mix gain mean the same for any noise.
    peakTo(v, 1.0f);
    return v;
}

Voice droneFrames(Rng& rng, float rootHz, std::size_t n) {
    Voice v(n);
    if (n == 0) return v;
    struct Partial {
        std::int64_t cycles, swellCycles;
        double phase, swellPhase, amp, depth;
    };
    // Root, fifth and octaves; the repeated root and octave detune slightly against each other.
    static constexpr float ratios[] = {1, 1, 1.5f, 2, 2, 3, 4};
    std::vector<Partial> partials;
    double total = 0;
    for (std::size_t k = 0; k < std::size(ratios); ++k) {
        // Each partial is detuned by up to 0.4% before being rounded to whole cycles. Over 10 s,
        // 55.12 Hz becomes 551 cycles, or 55.1 Hz.
        const double hz = rootHz * ratios[k] * (1 + rng.range(-0.004f, 0.004f));
        const double amp = 1.0 / (1 + static_cast<double>(k) * 0.5);
        // Whole cycles over the loop, so sample n lines up with sample 0.
        partials.push_back({std::max<std::int64_t>(1, std::llround(hz * static_cast<double>(n) / kSampleRate)),
                            1 + rng.below(3), rng.uniform(), rng.uniform(), amp, rng.range(0.3f, 0.8f)});
        total += amp;
    }
    const auto N = static_cast<std::int64_t>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto ii = static_cast<std::int64_t>(i);
        double s = 0;
        for (const Partial& p : partials) {
            // Reducing in 64-bit integers before dividing keeps the phase accurate late in a long
            // loop.
            const double ph = static_cast<double>((p.cycles * ii) % N) / static_cast<double>(N) + p.phase;
            const double sw = static_cast<double>((p.swellCycles * ii) % N) / static_cast<double>(N) + p.swellPhase;
            // The swell moves a partial between 1 - depth and 1 of its amplitude, one to three
            // times per loop, and so also joins up at the loop point.
            s += p.amp * (1 - p.depth * 0.5 * (1 + std::sin(kTwoPi * sw))) * std::sin(kTwoPi * ph);
        }
        v[i] = static_cast<float>(s / total);
    }
    return v;
}

struct ChordShape {
    float root;
    bool minor;
};
// Roots are semitones above the key. The triads here use only notes of the major scale, and those
// in the next table only notes of the natural minor, so random picks stay in key.
constexpr std::array<ChordShape, 5> kMajorChords{{{0, false}, {2, true}, {5, false}, {7, false}, {9, true}}};
constexpr std::array<ChordShape, 6> kMinorChords{{{0, true}, {3, false}, {5, true}, {7, true}, {8, false}, {10, false}}};

void fadeEdges(Pcm& pcm, double inSeconds, double outSeconds) {
    const std::size_t frames = pcm.frames(), ch = static_cast<std::size_t>(pcm.channels);
    // Neither fade can exceed the buffer, and one of zero frames skips its loop and therefore its
    // division.
    const std::size_t fin = std::min(frames, framesFor(inSeconds)), fout = std::min(frames, framesFor(outSeconds));
    for (std::size_t i = 0; i < fin; ++i)
        for (std::size_t c = 0; c < ch; ++c) pcm.samples[i * ch + c] *= static_cast<float>(i) / static_cast<float>(fin);
    for (std::size_t i = 0; i < fout; ++i)
        for (std::size_t c = 0; c < ch; ++c)
            pcm.samples[(frames - 1 - i) * ch + c] *= static_cast<float>(i) / static_cast<float>(fout);
}

Pcm makeEffect(Rng& r, float seconds) {
    Pcm pcm = Pcm::silence(seconds, 1);
    const float L = seconds;
    // Drawn before the kind is picked, so it uses up a draw even for the thud, which ignores it.
    const float base = r.range(300, 900);
    switch (r.below(6)) {
        case 0: {  // blips
            const int n = 1 + r.below(3);
            const float step = std::array{3.0f, 4.0f, 5.0f, 7.0f, -5.0f, -3.0f}[static_cast<std::size_t>(r.below(6))];
            const Wave wave = r.chance(0.5f) ? Wave::Square : Wave::Triangle;
            // Each blip fills 90% of its slot, leaving a short gap: three in 0.6 s start 0.2 s
            // apart and last 0.18. A step of 7 puts them at 0, 7 and 14 semitones.
            for (int k = 0; k < n; ++k)
                mix(pcm, tone(semitones(base, step * static_cast<float>(k)), L / static_cast<float>(n) * 0.9f, wave,
                              {0.003f, 0.05f, 0.5f, 0.06f}),
                    L * static_cast<float>(k) / static_cast<float>(n), 0.8f);
            break;
        }
        case 1: {  // sweep up or down
            const float lo = base * 0.5f, hi = base * r.range(1.8f, 3.0f);
            const bool up = r.chance(0.5f);
            mix(pcm, chirp(up ? lo : hi, up ? hi : lo, L, Wave::Triangle, {0.01f, 0.1f, 0.7f, L * 0.3f}), 0, 0.8f);
            // Quiet noise follows the sweep in the same direction, centred four times higher.
            mix(pcm, noiseBurst(r, L, up ? lo * 4 : hi * 4, up ? hi * 4 : lo * 4, 4, {0.01f, 0.1f, 0.5f, L * 0.3f}), 0, 0.1f);
            break;
        }
        case 2: {  // whoosh
            const bool rising = r.chance(0.5f);
            const float a = r.range(250, 600), b = r.range(2000, 5000);
            mix(pcm, noiseBurst(r, L, rising ? a : b, rising ? b : a, 1.2f, {L * 0.3f, L * 0.2f, 0.6f, L * 0.4f}), 0, 0.9f);
            break;
        }
        case 3: {  // chime
            static constexpr float major[] = {0, 4, 7, 12}, minor[] = {0, 3, 7, 10};
            const float root = base * 1.5f;
            mix(pcm, chord(root, r.chance(0.5f) ? std::span<const float>(major) : std::span<const float>(minor), L, Wave::Sine,
                           {0.002f, L * 0.5f, 0.2f, L * 0.45f}),
                0, 0.8f);
            // 2.76 is not a whole multiple of the root, so this short partial adds a metallic
            // strike to the chord.
            mix(pcm, tone(root * 2.76f, L * 0.4f, Wave::Sine, {0.001f, L * 0.2f, 0.1f, L * 0.2f}), 0, 0.25f);
            break;
        }
        case 4: {  // clacks over a thud
            const int n = 2 + r.below(3);
            // Starts are spread over the first 60% of the sound: four clacks in 1 s fall at 0,
            // 0.15, 0.3 and 0.45.
            for (int k = 0; k < n; ++k) mix(pcm, click(r, base * r.range(2, 5)), L * 0.6f * static_cast<float>(k) / n, 0.9f);
            mix(pcm, tone(base / 4, L * 0.3f, Wave::Sine, {0.002f, 0.05f, 0.4f, L * 0.2f}), 0, 0.6f);
            break;
        }
        default: {  // thud
            mix(pcm, chirp(r.range(90, 140), 40, L * 0.6f, Wave::Sine, {0.002f, 0.1f, 0.5f, L * 0.4f}), 0, 1.0f);
            mix(pcm, noiseBurst(r, std::min(L, 0.15f), 300, 100, 0.7f, {0.002f, 0.03f, 0.5f, 0.08f}), 0, 0.4f);
            break;
        }
    }
    normalise(pcm, 0.89f);
    // Fading comes after scaling and brings the first and last frames to exactly zero, so the
    // sound starts and stops without a click. A 0.05 s effect fades out over 5 ms.
    fadeEdges(pcm, 0.002, std::min(0.01, seconds * 0.1));
    return pcm;
}

Pcm makeMusic(Rng& r, float seconds) {
    Pcm pcm = Pcm::silence(seconds, 2);
    // Taken from the buffer, whose length is rounded to whole frames, so the beats below divide
    // exactly what will loop.
    const double length = pcm.seconds();
    const float bpm = r.range(72, 112);
    // A whole number of bars is fitted to the length and the tempo bends to suit. 10 s at 100 bpm
    // is 4.17 bars, so 4 are used and a beat lasts 0.625 s, which is 96 bpm.
    const int bars = std::max(1, static_cast<int>(std::lround(length * bpm / 240)));
    const int beats = bars * 4;
    const float beat = static_cast<float>(length / beats);
    const float root = semitones(110, static_cast<float>(r.below(12)));  // A2 .. G#3
    const bool minor = r.chance(0.5f);
    const Wave padWave = r.chance(0.5f) ? Wave::Triangle : Wave::Saw;
    const Wave leadWave = r.chance(0.5f) ? Wave::Triangle : Wave::Square;

    for (int bar = 0; bar < bars; ++bar) {
        // The first bar stays on the key's own chord, so the loop returns home when it restarts.
        const ChordShape c = bar == 0 ? ChordShape{0, minor}
                                      : (minor ? kMinorChords[static_cast<std::size_t>(r.below(int(kMinorChords.size())))]
                                               : kMajorChords[static_cast<std::size_t>(r.below(int(kMajorChords.size())))]);
        const float chordRoot = semitones(root, c.root);
        const float triad[] = {0, c.minor ? 3.0f : 4.0f, 7};
        const double at = bar * 4.0 * beat;
        // The pad lasts 4.5 beats in a bar of 4, so chords overlap by half a beat; the last one
        // wraps into the first bar.
        const Envelope pad{beat * 0.5f, beat, 0.7f, beat * 1.5f};
        mix(pcm, chord(chordRoot * 2, triad, beat * 4.5f, padWave, pad), at, 0.25f, -0.5f, true);
        // A copy 0.25% sharper on the other side makes the two channels drift against each other
        // and sound wide.
        mix(pcm, chord(chordRoot * 2.005f, triad, beat * 4.5f, padWave, pad), at, 0.25f, 0.5f, true);
        for (int b = 0; b < 4; b += 2)
            mix(pcm, tone(chordRoot / 2, beat * 1.8f, Wave::Sine, {0.005f, 0.1f, 0.8f, 0.2f}), at + b * beat, 0.5f, 0, true);
    }
    // Using the same number of beats as the chords makes the tune end with the loop.
    const auto melody = phrase(r, root * 4, beats, beat);
    play(pcm, melody, leadWave, {0.005f, 0.12f, 0.5f, beat * 0.4f}, 0.45f, r.range(-0.3f, 0.3f), true);
    normalise(pcm, 0.8f);
    return pcm;
}

Pcm makeAmbience(Rng& r, float seconds) {
    Pcm pcm = Pcm::silence(seconds, 2);
    const std::size_t n = pcm.frames();
    const float length = static_cast<float>(pcm.seconds());
    const float root = semitones(55, static_cast<float>(r.below(12)));
    // Forking does not advance r. The two salts give the sides different detuning and phases from
    // the same root.
    Rng left = r.fork("left"), right = r.fork("right");
    mix(pcm, droneFrames(left, root, n), 0, 0.5f, -0.6f);
    mix(pcm, droneFrames(right, root, n), 0, 0.5f, 0.6f);

    const float centre = r.chance(0.5f) ? r.range(300, 1500) : r.range(2000, 5000);
    const float q = r.range(0.6f, 2.0f);
    // Extra noise for the loop join: one second, or a quarter of the loop if that is shorter.
    const std::size_t fold = std::min(n / 4, framesFor(1.0));
    for (float pan : {-1.0f, 1.0f}) {
        Voice bed = noiseFrames(r, n + fold, centre, centre * r.range(0.8f, 1.25f), q, {0.001f, 0, 1, 0.001f});
        // Folds the extra frames into the start and trims the bed to n. The envelope's 1 ms ramps
        // land where the crossfade weights are close to zero.
        crossfadeLoop(bed, n);
        mix(pcm, bed, 0, 0.22f, pan);
    }
    // About one sparkle per three seconds; a cue shorter than 1.5 s gets none.
    const int sparkles = static_cast<int>(std::lround(length / 3));
    static constexpr float pentatonic[] = {0, 2, 4, 7, 9, 12};
    for (int i = 0; i < sparkles; ++i) {
        const float hz = semitones(root * 8, pentatonic[static_cast<std::size_t>(r.below(6))]);
        mix(pcm, tone(hz, 1.5f, Wave::Sine, {0.01f, 0.3f, 0.2f, 1.0f}), r.uniform() * length, 0.12f, r.range(-0.8f, 0.8f),
            true);
    }
    normalise(pcm, 0.5f);
    return pcm;
}

}  // namespace

Pcm Pcm::silence(double seconds, int channels) {
    Pcm p;
    p.channels = std::clamp(channels, 1, 2);
    p.samples.assign(framesFor(seconds) * static_cast<std::size_t>(p.channels), 0.0f);
    return p;
}

Voice tone(float hz, float seconds, Wave wave, const Envelope& envelope) {
    // Equal end frequencies make the sweep's ratio zero, so the pitch holds still.
    return sweep(hz, hz, framesFor(seconds), wave, envelope);
}

Voice chirp(float fromHz, float toHz, float seconds, Wave wave, const Envelope& envelope) {
    return sweep(fromHz, toHz, framesFor(seconds), wave, envelope);
}

Voice noiseBurst(Rng& rng, float seconds, float fromHz, float toHz, float q, const Envelope& envelope) {
    return noiseFrames(rng, framesFor(seconds), fromHz, toHz, q, envelope);
}

Voice drone(Rng& rng, float rootHz, float seconds) { return droneFrames(rng, rootHz, framesFor(seconds)); }


Voice chord(float rootHz, std::span<const float> offsets, float seconds, Wave wave, const Envelope& envelope) {
    // Each note below is rendered for the same seconds and so has the same frame count as v, which
    // the indexing relies on. Without offsets the result is silence of full length.
    Voice v(framesFor(seconds));
    if (offsets.empty()) return v;
    // Sharing the gain among the notes keeps the sum within the range of a single one.
    const float gain = 1.0f / static_cast<float>(offsets.size());
    for (float st : offsets) {
        const Voice t = tone(semitones(rootHz, st), seconds, wave, envelope);
        for (std::size_t i = 0; i < v.size(); ++i) v[i] += t[i] * gain;
    }
    return v;
}

Voice click(Rng& rng, float hz) {
    Voice v = noiseBurst(rng, 0.02f, hz, hz * 0.7f, 2.5f, {0.0005f, 0.004f, 0.2f, 0.012f});
    const Voice body = tone(hz * 0.5f, 0.02f, Wave::Sine, {0.0005f, 0.003f, 0.3f, 0.015f});
    // Both parts last 0.02 s and so match in size; changing one duration means changing the other.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = v[i] * 0.6f + body[i] * 0.4f;
    return v;
}


void crossfadeLoop(Voice& voice, std::size_t loopFrames) {
    if (voice.size() <= loopFrames) return;
    // The join cannot be longer than the surplus or than the loop itself.
    const std::size_t fold = std::min(voice.size() - loopFrames, loopFrames);
    for (std::size_t i = 0; i < fold; ++i) {
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fold) * std::numbers::pi / 2;
        // The first frame is almost entirely voice[loopFrames], which naturally follows the last
        // frame kept, so the wrap is smooth. The squares of the sine and cosine weights add up to
        // 1, holding the loudness of noise steady across the join.
        voice[i] = static_cast<float>(voice[i] * std::sin(t) + voice[loopFrames + i] * std::cos(t));
    }
    voice.resize(loopFrames);
}

std::vector<Note> phrase(Rng& rng, float rootHz, int beats, float beatSeconds) {
    static constexpr std::array<std::array<int, 7>, 4> scales{{
        {0, 2, 4, 7, 9, 12, 14},   // major pentatonic
        {0, 3, 5, 7, 10, 12, 15},  // minor pentatonic
        {0, 2, 4, 5, 7, 9, 11},    // major
        {0, 2, 3, 5, 7, 9, 10},    // dorian
    }};
    const auto& scale = scales[static_cast<std::size_t>(rng.below(4))];
    static constexpr float lengths[] = {0.5f, 1, 1, 2};
    std::vector<Note> notes;
    int degree = rng.below(3);
    float at = 0;
    const auto total = static_cast<float>(std::max(1, beats));
    // Counts in beats; the small tolerance stops rounding from adding a sliver of a note at the
    // end.
    while (at < total - 1e-3f) {
        // The final note is cut to fit: with 8 beats in total and 7.5 used, a drawn length of 2
        // becomes 0.5.
        float len = std::min(lengths[rng.below(4)], total - at);
        const bool last = at + len >= total - 1e-3f;
        // Ending on the root resolves the phrase before it repeats.
        if (last) degree = 0;
        // About 15% of steps become rests, but the last one always sounds. The draw is made even
        // then.
        if (!rng.chance(0.15f) || last) {
            const float st = static_cast<float>(scale[static_cast<std::size_t>(degree)]);
            notes.push_back({at * beatSeconds, len * beatSeconds * 0.95f, semitones(rootHz, st), rng.range(0.75f, 1.0f)});
        }
        at += len;
        // Moves one or two scale steps at a time; the clamp keeps the index inside the seven
        // entries and can repeat a note at either end.
        degree = std::clamp(degree + std::array{-2, -1, 1, 2}[static_cast<std::size_t>(rng.below(4))], 0, 6);
    }
    return notes;
}

void mix(Pcm& into, std::span<const float> voice, double atSeconds, float gain, float pan, bool wrap) {
    const std::size_t frames = into.frames();
    if (frames == 0 || voice.empty() || !std::isfinite(atSeconds)) return;
    const auto ch = static_cast<std::size_t>(into.channels);
    // Maps pan from -1..1 to a quarter turn, so the squared left and right gains have a constant
    // sum: the centre gives about 0.707 each. Mono ignores pan and uses the plain gain.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float gains[2] = {ch == 2 ? gain * std::cos(angle) : gain, gain * std::sin(angle)};
    std::int64_t start = std::llround(atSeconds * into.sampleRate);
    // The second modulo handles negative starts: -30 in a buffer of 100 frames becomes 70.
    if (wrap) start = ((start % static_cast<std::int64_t>(frames)) + static_cast<std::int64_t>(frames)) % static_cast<std::int64_t>(frames);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        std::int64_t f = start + static_cast<std::int64_t>(i);
        // Without wrap, the part of a voice before the buffer is dropped and the part after it is
        // cut off.
        if (f < 0) continue;
        if (static_cast<std::size_t>(f) >= frames) {
            if (!wrap) break;
            f %= static_cast<std::int64_t>(frames);
        }
        // Samples are added without a limit, so the sum can pass 1 until normalise scales it.
        for (std::size_t c = 0; c < ch; ++c) into.samples[static_cast<std::size_t>(f) * ch + c] += voice[i] * gains[c];
    }
}

void play(Pcm& into, std::span<const Note> notes, Wave wave, const Envelope& envelope, float gain, float pan, bool wrap) {
    // Adding the release to the length lets a note hold for its written time before it fades.
    for (const Note& n : notes) mix(into, tone(n.hz, n.seconds + envelope.release, wave, envelope), n.start, gain * n.gain, pan, wrap);
}

void normalise(Pcm& pcm, float peak) {
    float m = 0;
    for (float s : pcm.samples) m = std::max(m, std::fabs(s));
    if (m <= 0) return;
    // One factor for all channels preserves the stereo balance. It also raises quiet buffers, not
    // just loud ones.
    const float k = peak / m;
    for (float& s : pcm.samples) s *= k;
}

Pcm makeCue(std::string_view seed, CueKind kind, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.05f || seconds > 600) {
        report("cue '" + std::string(seed) + "': length " + std::to_string(seconds) + " s is out of range; clamped to 0.05..600");
        // NaN and infinite lengths become 1 s, while 0.01 becomes 0.05 and 900 becomes 600.
        seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.05f, 600.0f) : 1.0f;
    }
    // Indexed by the numeric value of kind, so the order must match the enum. The prefix gives the
    // same seed a different stream for each kind; changing its text changes the existing cues.
    static constexpr const char* salt[] = {"effect:", "music:", "ambience:"};
    Rng rng(std::string(salt[static_cast<int>(kind)]) + std::string(seed));
    switch (kind) {
        case CueKind::Music: return makeMusic(rng, seconds);
        case CueKind::Ambience: return makeAmbience(rng, seconds);
        case CueKind::Effect: break;
    }
    return makeEffect(rng, seconds);
}

}  // namespace vel::mediagen
