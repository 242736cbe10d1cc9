// What the headless device reads from MP3 and WAV headers: lengths must match what was encoded,
// and anything it cannot read is one line and no sound.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/audio/Audio.hpp"
#include "engine/audio/TestMedia.hpp"
#include "engine/core/Log.hpp"

namespace vel::audio {
namespace {

using test::Bytes;
using namespace std::literals;

double headlessLength(const Bytes& bytes) {
    auto device = makeHeadlessDevice();
    LogCapture log;
    SoundPtr s = device->decode(bytes, "probe.mp3");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    return s ? s->lengthMs() : -1.0;
}

struct Mp3Case {
    const char* what;
    test::Mp3Encoding enc;
};
void PrintTo(const Mp3Case& c, std::ostream* os) { *os << c.what; }

class Mp3Length : public testing::TestWithParam<Mp3Case> {};

// With the Info frame the encoder's delay and padding are known, so the length is the encoded one.
TEST_P(Mp3Length, WithInfoFrameIsExact) {
    test::Mp3Encoding enc = GetParam().enc;
    enc.infoTag = true;
    const double expected = enc.frames * 1000.0 / enc.sampleRate;
    EXPECT_NEAR(headlessLength(test::encodeMp3(enc)), expected, 0.01);
}

// Without it, frames are counted: the length includes the encoder's delay and padding, which is
// also what a decoder plays for such a file.
TEST_P(Mp3Length, WithoutInfoFrameCountsWholeFrames) {
    test::Mp3Encoding enc = GetParam().enc;
    enc.infoTag = false;
    const double samplesPerFrame = enc.sampleRate >= 32000 ? 1152 : 576;
    const double frameMs = samplesPerFrame * 1000.0 / enc.sampleRate;
    const double encoded = enc.frames * 1000.0 / enc.sampleRate;
    const double length = headlessLength(test::encodeMp3(enc));
    EXPECT_GE(length, encoded);
    EXPECT_LE(length, encoded + 3 * frameMs);
    const double frames = length / frameMs;
    EXPECT_NEAR(frames, std::round(frames), 1e-6) << "not a whole number of frames";
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, Mp3Length,
    testing::Values(Mp3Case{"Mpeg1Stereo44k", {44100, 2, 44100, 128, true}},
                    Mp3Case{"Mpeg1Mono48kVbr", {48000, 1, 30000, 0, true}},
                    Mp3Case{"Mpeg1Stereo32k", {32000, 2, 70000, 96, true}},
                    Mp3Case{"Mpeg2Mono22k", {22050, 1, 30000, 64, true}},
                    Mp3Case{"Mpeg2Stereo24kVbr", {24000, 2, 24000, 0, true}},
                    Mp3Case{"Mpeg25Mono8k", {8000, 1, 9000, 64, true}},
                    Mp3Case{"Mpeg25Mono11k", {11025, 1, 11025, 64, true}},
                    Mp3Case{"LongMusic", {44100, 2, 44100 * 30, 160, true}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Mp3Tags, Id3v2TagIsSkippedEvenWithSyncBytesInside) {
    const Bytes mp3 = test::encodeMp3({44100, 2, 22050, 128, true});
    EXPECT_NEAR(headlessLength(test::withId3v2(mp3, 0)), 500.0, 0.01);
    EXPECT_NEAR(headlessLength(test::withId3v2(mp3, 4096)), 500.0, 0.01);
    EXPECT_NEAR(headlessLength(test::withId3v2(test::withId3v2(mp3, 10), 0)), 500.0, 0.01);
}

// As with the mixer's decoder, junk is skipped only behind a tag; bare, it is not an MP3.
TEST(Mp3Tags, JunkIsSkippedOnlyAfterATag) {
    Bytes junk(300, 'x');
    junk.insert(junk.end(), 5, 0xFF);
    Bytes mp3 = test::encodeMp3({44100, 2, 22050, 128, true});
    mp3.insert(mp3.begin(), junk.begin(), junk.end());
    EXPECT_NEAR(headlessLength(test::withId3v2(mp3, 0)), 500.0, 0.01);

    auto device = makeHeadlessDevice();
    LogCapture log;
    EXPECT_EQ(device->decode(mp3, "sfx/junk.mp3"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Counting frames must step over a trailing ID3v1 tag and resynchronise after damage, without
// counting either as audio.
TEST(Mp3Tags, TrailingTagAndDamageDoNotChangeTheFrameCount) {
    const Bytes clean = test::encodeMp3({44100, 2, 44100, 128, false});
    const double length = headlessLength(clean);

    Bytes tagged = clean;
    Bytes id3v1(128, ' ');
    std::copy_n("TAG", 3, id3v1.begin());
    tagged.insert(tagged.end(), id3v1.begin(), id3v1.end());
    EXPECT_DOUBLE_EQ(headlessLength(tagged), length);

    // Frames here are 417 or 418 bytes, so blanking 1000 bytes wipes out two or three headers;
    // the frames after them must still count. Two chained MPEG-2 headers in the blank are of
    // another stream and must not.
    Bytes damaged = clean;
    std::fill_n(damaged.begin() + 5000, 1000, std::uint8_t{0});
    for (std::size_t at : {5100u, 5100u + 208u}) {  // 64 kbps mono at 22.05 kHz: 208 bytes a frame
        const std::uint8_t header[] = {0xFF, 0xF3, 0x80, 0xC0};
        std::copy_n(header, 4, damaged.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const double lostFrames = (length - headlessLength(damaged)) / (1152 * 1000.0 / 44100);
    EXPECT_TRUE(std::abs(lostFrames - 2) < 1e-6 || std::abs(lostFrames - 3) < 1e-6) << lostFrames;
}

TEST(Mp3Tags, CutOffLastFrameIsNotCounted) {
    Bytes mp3 = test::encodeMp3({44100, 2, 44100, 128, false});
    const double length = headlessLength(mp3);
    mp3.resize(mp3.size() - 100);
    EXPECT_NEAR(headlessLength(mp3), length - 1152 * 1000.0 / 44100, 0.01);
}

struct WavCase {
    const char* what;
    Bytes bytes;
    double lengthMs;
};
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.what; }

class WavLength : public testing::TestWithParam<WavCase> {};

TEST_P(WavLength, ComesFromTheHeaders) { EXPECT_NEAR(headlessLength(GetParam().bytes), GetParam().lengthMs, 1e-6); }

test::Bytes adpcmFact(std::uint32_t frames) {
    return {static_cast<std::uint8_t>(frames), static_cast<std::uint8_t>(frames >> 8),
            static_cast<std::uint8_t>(frames >> 16), static_cast<std::uint8_t>(frames >> 24)};
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WavLength,
    testing::Values(
        WavCase{"Pcm16Stereo", test::pcmWav(44100), 1000.0},
        WavCase{"Pcm8Mono22k", test::Wav().fmt(1, 1, 22050, 8).data(11025).bytes(), 500.0},
        WavCase{"Float32Stereo48k", test::Wav().fmt(3, 2, 48000, 32).data(48000 * 8 / 4).bytes(), 250.0},
        // An odd-sized chunk before the data is padded to an even size.
        WavCase{"OddChunkFirst",
                test::Wav().fmt(1, 2, 44100, 16).chunk("LIST", {1, 2, 3}).data(44100 * 4 / 10).bytes(), 100.0},
        WavCase{"FactBeforeAdpcmData",
                test::Wav().fmt(0x11, 1, 22050, 4, 512).chunk("fact", adpcmFact(22050)).data(512 * 22).bytes(),
                1000.0},
        // A data chunk claiming more than the file holds plays what is there.
        WavCase{"DataSizeOverstated",
                [] {
                    Bytes b = test::pcmWav(4410);
                    b[b.size() - 4410 * 4 - 1] = 0xFF;  // the data size's top byte
                    return b;
                }(),
                100.0}),
    [](const auto& info) { return std::string(info.param.what); });

struct BadCase {
    const char* what;
    Bytes bytes;
    const char* why;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class Unreadable : public testing::TestWithParam<BadCase> {};

TEST_P(Unreadable, GivesNoSoundAndOneLineNamingIt) {
    auto device = makeHeadlessDevice();
    LogCapture log;
    EXPECT_EQ(device->decode(GetParam().bytes, "sfx/door.mp3"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("sfx/door.mp3")) << log.lines()[0];
    EXPECT_TRUE(log.contains(GetParam().why)) << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Unreadable,
    testing::Values(
        BadCase{"Empty", {}, "empty"},
        BadCase{"Text", test::text("this is not a sound at all, it is some text"), "not an MP3 or WAV"},
        BadCase{"Ogg", test::text("OggS\0\x02\0\0\0\0\0\0\0\0vorbis"sv), "not an MP3 or WAV"},
        // One plausible frame header followed by junk is not a stream.
        BadCase{"LoneSyncWord", test::text("junk\xFF\xFB\x90\x64 and then nothing that follows it up"),
                "not an MP3 or WAV"},
        BadCase{"Layer2Frames",
                [] {
                    Bytes b;
                    for (int i = 0; i < 4; ++i) {  // MPEG-1 Layer II, 128 kbps, 44.1 kHz: 417 bytes a frame
                        Bytes f(417, 0);
                        f[0] = 0xFF, f[1] = 0xFD, f[2] = 0x90, f[3] = 0x04;
                        b.insert(b.end(), f.begin(), f.end());
                    }
                    return b;
                }(),
                "not an MP3 or WAV"},
        BadCase{"Id3TagLongerThanFile", test::text("ID3\x04\0\0\0\0\x10\0 short"sv), "ID3"},
        BadCase{"Id3TagOnly", test::withId3v2({}, 64), "not an MP3 or WAV"},
        BadCase{"WavWithoutData", test::Wav().fmt(1, 2, 44100, 16).bytes(), "without a data chunk"},
        BadCase{"WavWithoutFmt", test::Wav().data(400).bytes(), "without a fmt chunk"},
        BadCase{"WavRateZero", test::Wav().fmt(1, 2, 0, 16).data(400).bytes(), "broken fmt"},
        BadCase{"WavMp3Inside", test::Wav().fmt(0x55, 2, 44100, 0, 1).data(400).bytes(), "0x0055"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vel::audio
