#include "engine/audio/Detail.hpp"

#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/core/Log.hpp"

namespace vel::audio::detail {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
std::uint32_t le16(const std::uint8_t* p) { return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8; }
std::uint32_t le32(const std::uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

bool hasTag(Bytes b, std::size_t at, const char (&tag)[5]) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

// ---- MP3 ------------------------------------------------------------------------------------

struct Frame {
    std::size_t bytes;
    int sampleRate;
    int samplesPerFrame;
    bool mpeg1;
    bool mono;
    bool crc;
    // Version, layer and sample-rate bits: they stay the same through a stream, which is what
    // tells a real frame from a stray 0xFF in tag data or junk.
    unsigned signature;
};

constexpr int kKbpsMpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kKbpsMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
// Indexed by the version bits: 0 = MPEG-2.5, 1 = reserved, 2 = MPEG-2, 3 = MPEG-1.
constexpr int kRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

std::optional<Frame> frameAt(Bytes b, std::size_t at) {
    if (at + 4 > b.size()) return std::nullopt;
    const std::uint8_t* p = b.data() + at;
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version = (p[1] >> 3) & 3;
    const int layer = (p[1] >> 1) & 3;
    const int bitrate = p[2] >> 4;
    const int rate = (p[2] >> 2) & 3;
    // Layer III only; free-format bitrate, reserved values and the reserved emphasis are rejected.
    if (version == 1 || layer != 1 || bitrate == 0 || bitrate == 15 || rate == 3 || (p[3] & 3) == 2)
        return std::nullopt;
    Frame f{};
    f.mpeg1 = version == 3;
    f.sampleRate = kRates[version][rate];
    f.samplesPerFrame = f.mpeg1 ? 1152 : 576;
    const int kbps = (f.mpeg1 ? kKbpsMpeg1 : kKbpsMpeg2)[bitrate];
    f.bytes = static_cast<std::size_t>((f.mpeg1 ? 144000 : 72000) * kbps / f.sampleRate + ((p[2] >> 1) & 1));
    f.mono = (p[3] >> 6) == 3;
    f.crc = (p[1] & 1) == 0;
    f.signature = static_cast<unsigned>((p[1] & 0x1E) << 2 | rate);
    return f;
}

std::optional<Frame> frameAt(Bytes b, std::size_t at, unsigned signature) {
    auto f = frameAt(b, at);
    if (f && f->signature != signature) return std::nullopt;
    return f;
}

// A frame that is followed by another of the same stream (or by the end of the data), so a lone
// 0xFF byte pair is not taken for audio.
bool streamAt(Bytes b, std::size_t at, std::optional<unsigned> signature) {
    auto f = signature ? frameAt(b, at, *signature) : frameAt(b, at);
    if (!f) return false;
    const std::size_t next = at + f->bytes;
    return next == b.size() || frameAt(b, next, f->signature).has_value();
}

std::optional<std::size_t> syncFrom(Bytes b, std::size_t from, std::optional<unsigned> signature) {
    for (std::size_t i = from; i + 4 <= b.size(); ++i)
        if (b[i] == 0xFF && streamAt(b, i, signature)) return i;
    return std::nullopt;
}

// Complete frames from `at` to the end, skipping damaged stretches and trailing tags.
std::uint64_t countFrames(Bytes b, std::size_t at, unsigned signature) {
    std::uint64_t frames = 0;
    for (;;) {
        if (auto f = frameAt(b, at, signature)) {
            if (at + f->bytes > b.size()) break;  // a cut-off last frame is not decoded either
            ++frames;
            at += f->bytes;
            continue;
        }
        auto next = syncFrom(b, at + 1, signature);
        if (!next) break;
        at = *next;
    }
    return frames;
}

struct XingInfo {
    std::optional<std::uint32_t> frames;
    std::uint32_t trimmed = 0;  // encoder delay + padding, which a gapless decoder leaves out
};

// A Xing/Info frame stands in place of the first audio frame and holds no audio itself.
std::optional<XingInfo> xingAt(Bytes b, std::size_t at, const Frame& f) {
    const std::size_t end = std::min(at + f.bytes, b.size());
    const std::size_t sideInfo = f.mpeg1 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
    const std::size_t x = at + 4 + (f.crc ? 2 : 0) + sideInfo;
    if (x + 8 > end || !(hasTag(b, x, "Xing") || hasTag(b, x, "Info"))) return std::nullopt;
    XingInfo info;
    const std::uint32_t flags = be32(b.data() + x + 4);
    std::size_t q = x + 8;
    if (flags & 1) {
        if (q + 4 > end) return info;
        info.frames = be32(b.data() + q);
        q += 4;
    }
    q += (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    // The LAME extension: a 9-byte encoder string, then 12 bytes of levels and flags, then 12 bits
    // of encoder delay and 12 bits of padding.
    if (q + 24 <= end && (hasTag(b, q, "LAME") || hasTag(b, q, "Lavf") || hasTag(b, q, "Lavc"))) {
        const std::uint8_t* d = b.data() + q + 21;
        const std::uint32_t delay = std::uint32_t{d[0]} << 4 | d[1] >> 4;
        const std::uint32_t padding = (std::uint32_t{d[1]} & 0x0F) << 8 | d[2];
        info.trimmed = delay + padding;
    }
    return info;
}

Probe probeMp3(Bytes b) {
    std::size_t at = 0;
    while (at + 3 <= b.size() && std::memcmp(b.data() + at, "ID3", 3) == 0) {
        if (at + 10 > b.size()) return {0.0, "cut-off ID3 tag"};
        const std::uint8_t* h = b.data() + at;
        if ((h[6] | h[7] | h[8] | h[9]) & 0x80) return {0.0, "broken ID3 tag"};
        const std::size_t size = std::size_t{h[6]} << 21 | std::size_t{h[7]} << 14 | std::size_t{h[8]} << 7 | h[9];
        at += 10 + size + (h[5] & 0x10 ? 10 : 0);
        if (at > b.size()) return {0.0, "ID3 tag runs past the end of the file"};
    }
    // Like the mixer's decoder: audio must start right away, unless behind a tag, after which
    // padding and junk are skipped.
    const auto first = at == 0 ? (streamAt(b, 0, std::nullopt) ? std::optional<std::size_t>{0} : std::nullopt)
                               : syncFrom(b, at, std::nullopt);
    if (!first) return {0.0, "not an MP3 or WAV file"};
    const Frame f = *frameAt(b, *first);

    std::uint64_t frames = 0;
    std::uint32_t trimmed = 0;
    if (auto xing = xingAt(b, *first, f)) {
        frames = xing->frames ? *xing->frames : countFrames(b, *first + f.bytes, f.signature);
        trimmed = xing->trimmed;
    } else {
        frames = countFrames(b, *first, f.signature);
    }
    const std::uint64_t total = frames * static_cast<std::uint64_t>(f.samplesPerFrame);
    const std::uint64_t samples = total > trimmed ? total - trimmed : 0;
    return {static_cast<double>(samples) * 1000.0 / f.sampleRate, {}};
}

// ---- WAV ------------------------------------------------------------------------------------

Probe probeWav(Bytes b) {
    std::optional<std::uint32_t> format, factFrames, dataBytes;
    std::uint32_t channels = 0, rate = 0, blockAlign = 0, samplesPerBlock = 0;
    std::uint64_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint8_t* c = b.data() + at;
        const std::uint32_t len = le32(c + 4);
        const std::uint64_t avail = b.size() - (at + 8);
        const std::uint8_t* body = c + 8;
        if (std::memcmp(c, "fmt ", 4) == 0 && len >= 16 && avail >= 16) {
            format = le16(body);
            channels = le16(body + 2);
            rate = le32(body + 4);
            blockAlign = le16(body + 12);
            if (len >= 20 && avail >= 20) samplesPerBlock = le16(body + 18);
            // WAVE_FORMAT_EXTENSIBLE: the real format leads the sub-format GUID.
            if (*format == 0xFFFE && len >= 40 && avail >= 40) format = le16(body + 24);
        } else if (std::memcmp(c, "fact", 4) == 0 && len >= 4 && avail >= 4) {
            factFrames = le32(body);
        } else if (std::memcmp(c, "data", 4) == 0) {
            // Streamed or cut-off files claim more than they hold; what is there is what plays.
            dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(len, avail));
        }
        at += 8 + std::uint64_t{len} + (len & 1);
    }
    if (!format) return {0.0, "WAV file without a fmt chunk"};
    if (!dataBytes) return {0.0, "WAV file without a data chunk"};
    if (channels == 0 || rate == 0 || blockAlign == 0) return {0.0, "WAV file with a broken fmt chunk"};

    std::uint64_t frames = 0;
    switch (*format) {
        case 0x0001:  // PCM
        case 0x0003:  // IEEE float
        case 0x0006:  // A-law
        case 0x0007:  // mu-law
            frames = *dataBytes / blockAlign;
            break;
        case 0x0002:  // MS ADPCM
        case 0x0011:  // IMA ADPCM
            if (factFrames) {
                frames = *factFrames;
            } else if (samplesPerBlock) {
                frames = std::uint64_t{*dataBytes / blockAlign} * samplesPerBlock;
            } else {
                return {0.0, "ADPCM WAV file without a sample count"};
            }
            break;
        default: {
            char why[48];
            std::snprintf(why, sizeof why, "unsupported WAV encoding 0x%04X", static_cast<unsigned>(*format));
            return {0.0, why};
        }
    }
    return {static_cast<double>(frames) * 1000.0 / rate, {}};
}

}  // namespace

bool looksLikeMp3(std::span<const std::uint8_t> bytes) {
    return (bytes.size() >= 3 && std::memcmp(bytes.data(), "ID3", 3) == 0) ||
           (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0);
}

Probe probeLength(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {0.0, "the file is empty"};
    if (hasTag(bytes, 0, "RIFF") && hasTag(bytes, 8, "WAVE")) return probeWav(bytes);
    return probeMp3(bytes);
}

SoundPtr decodeLengthOnly(std::span<const std::uint8_t> bytes, const std::string& name) {
    Probe probe = probeLength(bytes);
    if (!probe.problem.empty()) {
        logLine("audio: cannot read '" + name + "': " + probe.problem);
        return nullptr;
    }
    return std::make_shared<Sound>(name, probe.lengthMs);
}

}  // namespace vel::audio::detail
