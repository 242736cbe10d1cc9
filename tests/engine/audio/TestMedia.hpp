#pragma once
// Sound files made on the spot for the audio tests: MP3s from the LAME encoder and WAVs built
// chunk by chunk, so every test knows exactly what went into its file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vel::audio::test {

using Bytes = std::vector<std::uint8_t>;

struct Mp3Encoding {
    int sampleRate = 44100;  // picks the MPEG version: 32/44.1/48k MPEG-1, 16/22.05/24k MPEG-2, 8/11.025/12k MPEG-2.5
    int channels = 2;
    int frames = 44100;      // samples per channel
    int kbps = 128;          // constant bitrate; 0 encodes variable bitrate
    bool infoTag = true;     // the leading Xing/Info frame with LAME's delay and padding
};
Bytes encodeMp3(const Mp3Encoding& enc);

// `mp3` behind an ID3v2.4 tag holding a title frame (whose text has MPEG sync bytes in it) and
// `padding` zero bytes.
Bytes withId3v2(const Bytes& mp3, std::size_t padding);

// A RIFF/WAVE file built from chunks, in the order given.
class Wav {
public:
    Wav& chunk(std::string_view id, const Bytes& body);
    Wav& fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
             std::uint16_t blockAlign = 0);
    Wav& data(std::size_t bytes);  // a quiet ramp, so it decodes to something
    Bytes bytes() const;

private:
    Bytes chunks_;
};

// 16-bit PCM at the mixer's rate, stereo.
Bytes pcmWav(int frames, int rate = 44100, int channels = 2);

Bytes text(std::string_view s);

}  // namespace vel::audio::test
