/*
 * Checks synthesised sound by measuring its samples: length, level, repeatability, pitch and how
 * well a loop closes. Whole cues are tested over a table of kinds and lengths, and the voices,
 * mixer and phrases they could be built from are tested directly. Loop tests share one seam check
 * that works on a single channel, so stereo buffers are split first. The last test feeds in
 * unusable lengths and counts the log lines.
 */
#include "mediagen/Sound.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Log.hpp"

namespace vel::mediagen {
namespace {

const char* kindName(CueKind k) {
    return k == CueKind::Effect ? "effect" : k == CueKind::Music ? "music" : "ambience";
}

// Sums in double so that long buffers lose no precision, and gives 0 for an empty span instead of
// dividing by zero.
double rms(std::span<const float> s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

// One channel of an interleaved buffer.
std::vector<float> channel(const Pcm& p, int c) {
    std::vector<float> out(p.frames());
    // Frame i of channel c sits at i * channels + c, so in stereo the right sample of frame 3 is
    // index 7.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = p.samples[i * std::size_t(p.channels) + std::size_t(c)];
    return out;
}

// The step from the last sample back to the first, against the largest step near the seam.
void expectSeamless(std::span<const float> s, const std::string& what) {
    // The loop reads up to 200 samples in from each end, so this keeps the indices valid and the
    // two stretches apart. A failed assertion leaves only this helper, not the calling test.
    ASSERT_GT(s.size(), 400u);
    float local = 0;
    for (std::size_t i = 1; i < 200; ++i) {
        local = std::max(local, std::fabs(s[i] - s[i - 1]));
        local = std::max(local, std::fabs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    const float seam = std::fabs(s.front() - s.back());
    // The factor of two allows for a seam at a steep part of the wave, and the small constant for
    // near silence, where the local step may be 0.
    EXPECT_LE(seam, 2 * local + 1e-4f) << what << ": seam " << seam << " vs local " << local;
}

struct CueCase {
    CueKind kind;
    float seconds;
    int channels;
};
void PrintTo(const CueCase& c, std::ostream* os) { *os << "kind " << static_cast<int>(c.kind) << ", " << c.seconds << " s, " << c.channels << " channels"; }

class Cues : public ::testing::TestWithParam<CueCase> {};

TEST_P(Cues, HaveTheirLengthChannelsAndLevel) {
    const auto [kind, seconds, channels] = GetParam();
    const Pcm p = makeCue("sfx.door", kind, seconds);
    EXPECT_EQ(p.channels, channels);
    EXPECT_EQ(p.sampleRate, 44100);
    // For example 0.3 s gives 13230 frames.
    EXPECT_EQ(p.frames(), static_cast<std::size_t>(std::lround(seconds * 44100)));
    float peak = 0;
    for (float s : p.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f);
    // The lower bounds catch a cue that is silent or a mere spike, which the upper limit alone
    // would let through.
    EXPECT_GT(peak, 0.3f);
    EXPECT_GT(rms(p.samples), 0.02);
}

TEST_P(Cues, SameSeedSameSamplesOtherSeedOtherSound) {
    const auto [kind, seconds, channels] = GetParam();
    const Pcm a = makeCue("sfx.door", kind, seconds), b = makeCue("sfx.door", kind, seconds);
    EXPECT_EQ(a.samples, b.samples);
    for (const char* other : {"sfx.door2", "sfx.window", "music.title"}) {
        const Pcm c = makeCue(other, kind, seconds);
        // Must stop the test here on a mismatch, because the loop below indexes both buffers by
        // the same length.
        ASSERT_EQ(c.samples.size(), a.samples.size());
        std::vector<float> diff(a.samples.size());
        for (std::size_t i = 0; i < diff.size(); ++i) diff[i] = a.samples[i] - c.samples[i];
        // Measured against the louder cue, so the limit holds at any volume. Unrelated sounds of
        // equal level differ by about 1.4 times that level, identical ones by 0.
        EXPECT_GT(rms(diff), 0.3 * std::max(rms(a.samples), rms(c.samples))) << kindName(kind) << " vs " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Cues,
                         ::testing::Values(CueCase{CueKind::Effect, 0.3f, 1}, CueCase{CueKind::Effect, 1.7f, 1},
                                           CueCase{CueKind::Music, 2.0f, 2}, CueCase{CueKind::Music, 7.3f, 2},
                                           CueCase{CueKind::Ambience, 3.0f, 2}, CueCase{CueKind::Ambience, 6.1f, 2}),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so the length goes in as tenths without a point: 1.7 s becomes
                             // effect_17.
                             return std::string(kindName(info.param.kind)) + "_" +
                                    std::to_string(int(info.param.seconds * 10));
                         });

TEST(Effects, StartAndEndInSilenceAcrossSeeds) {
    for (int i = 0; i < 24; ++i) {
        const Pcm p = makeCue("sfx." + std::to_string(i), CueKind::Effect, 0.8f);
        EXPECT_LT(std::fabs(p.samples.front()), 0.01f) << i;
        EXPECT_LT(std::fabs(p.samples.back()), 0.01f) << i;
    }
}

TEST(Loops, MusicAndAmbienceJoinEndToStart) {
    for (const CueKind kind : {CueKind::Music, CueKind::Ambience})
        for (const char* seed : {"bed.harbour", "bed.crypt", "bed.garden", "theme.title"}) {
            const Pcm p = makeCue(seed, kind, 4.0f);
            for (int c = 0; c < 2; ++c) expectSeamless(channel(p, c), std::string(kindName(kind)) + " " + seed);
        }
}

TEST(Loops, DroneRepeatsWholeCycles) {
    Rng rng("drone");
    // 61.7 Hz over 1.37 s is about 84.5 cycles, so a plain sine at exactly that pitch would jump
    // at the seam.
    const Voice v = drone(rng, 61.7f, 1.37f);
    EXPECT_EQ(v.size(), static_cast<std::size_t>(std::lround(1.37 * 44100)));
    expectSeamless(v, "drone");
}

TEST(Loops, CrossfadeJoinsAnyTailIntoTheHead) {
    // 3.3 cycles of a sine over the loop: a hard jump at the seam until crossfaded.
    const std::size_t n = 20000, extra = 4000;
    Voice v(n + extra);
    // The 4000 samples past n carry the same wave on beyond the loop point. At the end of the loop
    // the phase is 0.3 of a cycle, about 0.95, while the start is 0.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = float(std::sin(2 * std::numbers::pi * 3.3 * double(i) / double(n)));
    // Kept as a copy because the crossfade changes the voice in place and cuts it to n samples.
    Voice raw(v.begin(), v.begin() + n);
    EXPECT_GT(std::fabs(raw.front() - raw.back()), 0.5f);
    crossfadeLoop(v, n);
    ASSERT_EQ(v.size(), n);
    expectSeamless(v, "crossfaded sine");
    EXPECT_EQ(v[n - 1], raw[n - 1]);  // the tail itself is untouched
}

TEST(Mixing, WrapCarriesTheTailRoundAndPanSplitsChannels) {
    Pcm p = Pcm::silence(1.0, 2);
    const Voice ones(4410, 1.0f);
    // Frame 0.95 * 44100 is 41895, so 2205 of the 4410 samples fit before the end and the other
    // 2205 land on frames 0 to 2204.
    mix(p, ones, 0.95, 0.5f, -1.0f, true);  // 0.1 s starting 0.05 s before the end
    const auto left = channel(p, 0), right = channel(p, 1);
    EXPECT_NEAR(left[44099], 0.5f, 1e-6);
    EXPECT_NEAR(left[100], 0.5f, 1e-6);    // wrapped round
    EXPECT_EQ(left[3000], 0.0f);            // past the wrapped part
    EXPECT_NEAR(right[44099], 0.0f, 1e-6);  // hard left
    Pcm q = Pcm::silence(1.0, 1);
    mix(q, ones, 0.95, 1.0f, 0, false);
    EXPECT_EQ(q.samples[100], 0.0f);  // dropped, not wrapped
    EXPECT_EQ(q.samples[44099], 1.0f);
    // The first 2205 samples fall before the buffer and are dropped; the rest fill frames 0 to
    // 2204, which leaves frame 2205 at zero.
    mix(q, ones, -0.05, 1.0f);  // starts before the buffer: only its end lands
    EXPECT_EQ(q.samples[0], 1.0f);
    EXPECT_EQ(q.samples[2205], 0.0f);
}

TEST(Voices, ToneHasItsPitchAndEnvelopeEndsInSilence) {
    const Voice v = tone(441, 0.5f, Wave::Sine, {0.01f, 0.05f, 0.8f, 0.1f});
    ASSERT_EQ(v.size(), 22050u);
    EXPECT_EQ(v.front(), 0.0f);
    EXPECT_LT(std::fabs(v.back()), 1e-3f);
    int crossings = 0;
    // Zero counts as not negative, so the silent first sample adds no crossing of its own.
    for (std::size_t i = 1; i < v.size(); ++i) crossings += (v[i - 1] < 0) != (v[i] < 0);
    EXPECT_NEAR(crossings, 441, 3);  // two per cycle, 220.5 cycles
    for (Wave w : {Wave::Triangle, Wave::Square, Wave::Saw}) {
        const Voice x = chirp(200, 2000, 0.3f, w, {});
        EXPECT_LE(*std::max_element(x.begin(), x.end()), 1.0f);
        EXPECT_GT(rms(x), 0.1);
    }
}

TEST(Voices, NoiseChordAndClickAreBoundedAndAudible) {
    Rng rng("voices");
    const float triad[] = {0, 4, 7};
    // Braced lists are evaluated left to right, so the noise burst draws from the shared generator
    // before the click does.
    for (const Voice& v : {noiseBurst(rng, 0.4f, 300, 3000, 1.5f, {}), chord(220, triad, 0.4f, Wave::Saw, {}), click(rng, 2500)}) {
        ASSERT_FALSE(v.empty());
        float peak = 0;
        for (float s : v) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.2f);
        EXPECT_LT(std::fabs(v.back()), 0.02f);
    }
    // 2205 samples, or 50 ms.
    EXPECT_LT(click(rng, 2500).size(), 44100u / 20);
}

TEST(Phrases, FillWholeBeatsAndEndOnTheRoot) {
    for (const char* seed : {"a", "b", "c", "d", "e"}) {
        Rng rng(seed);
        // Eight beats of 0.5 s make the 4 s that no note may run past.
        const auto notes = phrase(rng, 440, 8, 0.5f);
        ASSERT_FALSE(notes.empty());
        for (const Note& n : notes) {
            EXPECT_GE(n.start, 0);
            EXPECT_LE(n.start + n.seconds, 4.0f + 1e-4f);
            EXPECT_GE(n.hz, 440 * 0.99f);
            EXPECT_LE(n.hz, 440 * 2.6f);
        }
        EXPECT_FLOAT_EQ(notes.back().hz, 440);
    }
}

TEST(BadInput, CueLengthsOutOfRangeAreReportedAndClamped) {
    struct Case {
        float seconds;
        std::size_t frames;
    };
    // Lengths that are too short come out as 2205 frames, which is 0.05 s, and those that are not
    // finite as one second.
    const Case cases[] = {{-1, 2205},
                          {0, 2205},
                          {0.01f, 2205},
                          {std::numeric_limits<float>::quiet_NaN(), 44100},
                          {std::numeric_limits<float>::infinity(), 44100}};
    for (const Case& k : cases) {
        // A fresh capture for each case, so the count belongs to one call.
        LogCapture log;
        const Pcm p = makeCue("x", CueKind::Music, k.seconds);
        EXPECT_EQ(log.lines().size(), 1u) << k.seconds;
        EXPECT_EQ(p.frames(), k.frames) << k.seconds;
    }
}

}  // namespace
}  // namespace vel::mediagen
