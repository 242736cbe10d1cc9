/*
 * Encodes generated cues to MP3 and decodes them again through SDL_mixer to compare length,
 * alignment and content with the source. The fixture opens the audio device once per suite and
 * records the rate and channel count actually obtained, which decode() and the length checks
 * depend on. Other tests cover repeatable output, writing to disk and the rejection of unusable
 * input.
 */
#include "mediagen/Mp3.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "TestSupport.hpp"
#include "engine/core/Log.hpp"

namespace vel::mediagen {
namespace {

using testing::TempDir;

// Decodes through SDL_mixer as the game does, on the dummy audio driver.
class Mp3Decode : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The final 0 keeps a driver already set in the environment. This has to come before
        // SDL_Init, which reads the variable.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        Uint16 format = 0;
        // SDL_mixer converts loaded sounds to the device's format, so what was opened, not what
        // was asked for, tells how to read a chunk.
        ASSERT_NE(Mix_QuerySpec(&rate_, &format, &channels_), 0);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // Left channel of the decoded chunk, as floats; empty when it does not decode.
    static std::vector<float> decode(const std::vector<std::uint8_t>& bytes) {
        // The memory stream reads straight from bytes, which must outlive the load; the final 1
        // makes SDL_mixer close the stream, also on failure.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) return {};
        const auto* s = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // alen counts bytes, and a frame holds one 2-byte sample per channel: 400 bytes in stereo
        // are 100 frames.
        const std::size_t frames = chunk->alen / (2 * static_cast<std::size_t>(channels_));
        std::vector<float> out(frames);
        for (std::size_t i = 0; i < frames; ++i) out[i] = s[i * static_cast<std::size_t>(channels_)] / 32768.0f;
        Mix_FreeChunk(chunk);
        return out;
    }

    static inline int rate_ = 0, channels_ = 0;
};

// Accepts an ID3 tag or a plausible layer III frame header, refusing reserved field values as well
// as free-format streams (bitrate index 0). For example, a second byte of 0xFB has its top three
// sync bits set and yields version 3 and layer 1, which passes.
bool startsWithFrameOrTag(const std::vector<std::uint8_t>& b) {
    if (b.size() >= 3 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') return true;
    if (b.size() < 4 || b[0] != 0xFF || (b[1] & 0xE0) != 0xE0) return false;
    const int version = (b[1] >> 3) & 3, layer = (b[1] >> 1) & 3, bitrate = b[2] >> 4, rate = (b[2] >> 2) & 3;
    return version != 1 && layer == 1 /* layer III */ && bitrate != 0 && bitrate != 15 && rate != 3;
}

// Normalised over the shared length, so loudness does not matter: 1 means the same shape, 0
// unrelated. The small term keeps silence from dividing zero by zero.
double correlation(std::span<const float> a, std::span<const float> b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    return ab / std::sqrt(aa * bb + 1e-12);
}

struct Mp3Case {
    const char* name;
    CueKind kind;
    float seconds;
    int kbps;
};
void PrintTo(const Mp3Case& c, std::ostream* os) { *os << c.name; }

class Mp3Cues : public Mp3Decode, public ::testing::WithParamInterface<Mp3Case> {};

// The Info frame lets the decoder trim the encoder delay and padding: the decoded sound has
// exactly the encoded length and lines up with the source from its first sample.
TEST_P(Mp3Cues, DecodeToTheirExactLengthAndLineUp) {
    const Mp3Case& k = GetParam();
    const Pcm pcm = makeCue(k.name, k.kind, k.seconds);
    const std::vector<std::uint8_t> bytes = encodeMp3(pcm, k.kbps);
    ASSERT_TRUE(startsWithFrameOrTag(bytes));
    const std::vector<float> decoded = decode(bytes);
    ASSERT_FALSE(decoded.empty()) << Mix_GetError();
    const double expected = static_cast<double>(pcm.frames()) * rate_ / 44100.0;
    // At 44100 Hz the length must match to the frame; when the device runs at another rate,
    // resampling may round, so four frames are allowed.
    EXPECT_NEAR(static_cast<double>(decoded.size()), expected, rate_ == 44100 ? 0 : 4);
    // Resampled output no longer matches the source sample for sample, so the comparison below
    // would mean nothing.
    if (rate_ != 44100) return;
    // The left channel is taken to match what decode() returns. A cue must have more than 1105
    // frames, or the unsigned subtraction below would wrap.
    std::vector<float> left(pcm.frames());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = pcm.samples[i * std::size_t(pcm.channels)];
    EXPECT_GT(correlation(left, decoded), 0.9);
    // A shift by the encoder delay would show up as a far better match at that lag.
    EXPECT_LT(correlation(std::span(left).subspan(0, left.size() - 1105), std::span(decoded).subspan(1105)),
              correlation(left, decoded));
}

INSTANTIATE_TEST_SUITE_P(Cues, Mp3Cues,
                         ::testing::Values(Mp3Case{"sfx_chime", CueKind::Effect, 1.0f, 96},
                                           Mp3Case{"sfx_short", CueKind::Effect, 0.1f, 64},
                                           Mp3Case{"music_theme", CueKind::Music, 2.5f, 128},
                                           Mp3Case{"amb_cave", CueKind::Ambience, 3.0f, 160}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mp3Decode, SameSoundSameBytesOtherSeedOtherBytes) {
    const Pcm a = makeCue("sfx.bell", CueKind::Effect, 0.6f);
    // The cue is generated a second time here, so both the synthesis and the encoder must be
    // repeatable.
    EXPECT_EQ(encodeMp3(a, 96), encodeMp3(makeCue("sfx.bell", CueKind::Effect, 0.6f), 96));
    EXPECT_NE(encodeMp3(a, 96), encodeMp3(makeCue("sfx.bells", CueKind::Effect, 0.6f), 96));
}

TEST_F(Mp3Decode, FileIsWrittenAtomicallyAndDecodes) {
    TempDir dir;
    const Pcm p = makeCue("amb.wind", CueKind::Ambience, 1.5f);
    ASSERT_TRUE(encodeMp3(p, dir / "sounds/amb/wind.mp3", 128));
    EXPECT_EQ(dir.files(), std::vector<std::string>{"sounds/amb/wind.mp3"});
    SDL_RWops* rw = SDL_RWFromFile((dir / "sounds/amb/wind.mp3").c_str(), "rb");
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    EXPECT_EQ(chunk->alen / (2u * static_cast<unsigned>(channels_)), p.frames());
    Mix_FreeChunk(chunk);
}

TEST_F(Mp3Decode, BadInputReportsOneLineAndWritesNothing) {
    TempDir dir;
    // Only the channel count is altered after the stereo buffer is built.
    Pcm three = Pcm::silence(0.5, 2);
    three.channels = 3;
    struct Case {
        const char* what;
        Pcm pcm;
        int kbps;
    };
    const Case cases[] = {
        {"no samples", Pcm{}, 128},
        {"zero bit rate", Pcm::silence(0.5, 1), 0},
        {"huge bit rate", Pcm::silence(0.5, 1), 1000},
        {"three channels", three, 128},
        {"odd sample rate", [] {
             Pcm p = Pcm::silence(0.5, 1);
             p.sampleRate = 12345678;
             return p;
         }(), 128},
    };
    for (const Case& k : cases) {
        LogCapture log;
        EXPECT_TRUE(encodeMp3(k.pcm, k.kbps).empty()) << k.what;
        EXPECT_FALSE(encodeMp3(k.pcm, dir / "bad.mp3", k.kbps)) << k.what;
        // The overload that writes a file must not add a line of its own on top of the encoder's.
        EXPECT_EQ(log.lines().size(), 2u) << k.what;  // one per call
        EXPECT_TRUE(dir.files().empty()) << k.what;
    }
}

}  // namespace
}  // namespace vel::mediagen
