/*
 * Makes MP3 and WAV files in memory as byte vectors. MP3s are sine tones run through LAME, and a
 * finished stream can then go behind an ID3v2 tag. WAV chunks collect in one buffer in call order,
 * and the RIFF header is added only when the bytes are asked for, because its size field depends
 * on the chunks.
 */
#include "engine/audio/TestMedia.hpp"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace vel::audio::test {
namespace {

// Low byte first, as RIFF wants; bits above the sixteenth are dropped.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Seven bits to a byte with the top bit clear, so a size can't look like an MPEG sync: 300 becomes
// 00 00 02 2C. Only 28 bits fit.
void putSyncSafe(Bytes& b, std::uint32_t v) {
    for (int shift = 21; shift >= 0; shift -= 7) b.push_back(static_cast<std::uint8_t>((v >> shift) & 0x7F));
}

}  // namespace

Bytes encodeMp3(const Mp3Encoding& enc) {
    // With lame_close as the deleter, the throws below free the encoder too.
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(lame.get(), enc.sampleRate);
    lame_set_out_samplerate(lame.get(), enc.sampleRate);
    lame_set_num_channels(lame.get(), enc.channels);
    lame_set_mode(lame.get(), enc.channels == 1 ? MONO : JOINT_STEREO);
    if (enc.kbps > 0) {
        lame_set_brate(lame.get(), enc.kbps);
    } else {
        lame_set_VBR(lame.get(), vbr_default);
    }
    lame_set_bWriteVbrTag(lame.get(), enc.infoTag ? 1 : 0);
    // With no ID3 tag from LAME, the stream starts with an MPEG frame and the Info frame belongs
    // at offset zero.
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params failed");

    std::vector<short> left(static_cast<std::size_t>(enc.frames)), right(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] = static_cast<short>(9000 * std::sin(0.0627 * static_cast<double>(i)));
        right[i] = static_cast<short>(9000 * std::sin(0.0411 * static_cast<double>(i)));
    }
    // LAME may need 1.25 bytes a sample plus 7200 for the encode, and 7200 more for the flush.
    Bytes out(left.size() * 5 / 4 + 7200 * 2 + 16384);
    const int n = lame_encode_buffer(lame.get(), left.data(), enc.channels == 2 ? right.data() : left.data(), enc.frames,
                               out.data(), static_cast<int>(out.size()));
    if (n < 0) throw std::runtime_error("lame_encode_buffer failed");
    const int tail = lame_encode_flush(lame.get(), out.data() + n, static_cast<int>(out.size()) - n);
    if (tail < 0) throw std::runtime_error("lame_encode_flush failed");
    out.resize(static_cast<std::size_t>(n + tail));
    if (enc.infoTag) {
        // The encoder leaves room for the Info frame at the start and fills it in at the end.
        std::uint8_t tag[4096];
        const std::size_t size = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
        if (size == 0 || size > out.size()) throw std::runtime_error("lame_get_lametag_frame failed");
        // Overwrites the reserved bytes instead of inserting, so the audio behind them doesn't
        // move.
        std::copy(tag, tag + size, out.begin());
    }
    return out;
}

Bytes withId3v2(const Bytes& mp3, std::size_t padding) {
    Bytes title = {3};  // UTF-8
    for (char c : std::string_view("Door \xFF\xFB\x90 creak")) title.push_back(static_cast<std::uint8_t>(c));
    Bytes frame = {'T', 'I', 'T', '2'};
    putSyncSafe(frame, static_cast<std::uint32_t>(title.size()));
    frame.push_back(0);
    frame.push_back(0);
    frame.insert(frame.end(), title.begin(), title.end());

    Bytes out = {'I', 'D', '3', 4, 0, 0};
    // The size leaves out the tag's own ten-byte header: the title frame is 25 bytes, so 100 bytes
    // of padding give 125.
    putSyncSafe(out, static_cast<std::uint32_t>(frame.size() + padding));
    out.insert(out.end(), frame.begin(), frame.end());
    out.resize(out.size() + padding, 0);
    out.insert(out.end(), mp3.begin(), mp3.end());
    return out;
}

Wav& Wav::chunk(std::string_view id, const Bytes& body) {
    chunks_.insert(chunks_.end(), id.begin(), id.end());
    put32(chunks_, static_cast<std::uint32_t>(body.size()));
    chunks_.insert(chunks_.end(), body.begin(), body.end());
    // Chunks start on even offsets. The pad byte isn't in the size field: a 3-byte body says 3 and
    // takes 4.
    if (body.size() % 2) chunks_.push_back(0);
    return *this;
}

Wav& Wav::fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
              std::uint16_t blockAlign) {
    // Zero means work it out: 2 channels of 16 bits give 4. Other values are written as given,
    // even if they don't match.
    if (blockAlign == 0) blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    Bytes b;
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * blockAlign);
    put16(b, blockAlign);
    put16(b, bits);
    return chunk("fmt ", b);
}

Wav& Wav::data(std::size_t bytes) {
    Bytes b(bytes);
    // Each value fills two bytes, so a 16-bit sample climbs from 0 to 31 * 257 = 7967 and starts
    // over every 64 bytes.
    for (std::size_t i = 0; i < bytes; ++i) b[i] = static_cast<std::uint8_t>((i / 2) % 32);
    return chunk("data", b);
}

Bytes Wav::bytes() const {
    Bytes out = {'R', 'I', 'F', 'F'};
    // The extra 4 counts "WAVE"; "RIFF" and the size field itself are left out.
    put32(out, static_cast<std::uint32_t>(chunks_.size() + 4));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), chunks_.begin(), chunks_.end());
    return out;
}

Bytes pcmWav(int frames, int rate, int channels) {
    return Wav()
        .fmt(1, static_cast<std::uint16_t>(channels), static_cast<std::uint32_t>(rate), 16)
        .data(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) * 2)
        .bytes();
}

Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

}  // namespace vel::audio::test
