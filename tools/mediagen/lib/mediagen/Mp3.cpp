/*
 * Turns interleaved float samples into constant-bit-rate MP3 bytes, in memory or on disk. Both
 * public overloads run one encoding routine, which checks the input before it starts LAME, sets
 * the parameters, feeds the samples in chunks, flushes, and last writes the Info frame over the
 * start of the output. A failure on the way gives an empty vector after a reported line, and that
 * emptiness is what the file-writing overload tests. An encoder belongs to a single call, so
 * parallel calls share only the one-time set-up.
 */
#include "mediagen/Mp3.hpp"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>

#include "mediagen/FileWrite.hpp"
#include "mediagen/Report.hpp"

namespace vel::mediagen {
namespace {

// Held by a unique_ptr, the encoder is closed on every early return of `encode`; the deleter is
// not run for a null handle.
struct LameDeleter {
    void operator()(lame_global_flags* g) const { lame_close(g); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

// LAME fills shared lookup tables the first time an encoder is set up; do that once, before
// workers encode in parallel.
void warmUp() {
    // A caller that arrives while another is inside waits here until the tables are filled.
    static std::once_flag once;
    std::call_once(once, [] {
        Lame g(lame_init());
        if (g) lame_init_params(g.get());
    });
}

// Non-finite samples become silence, as rounding a NaN has no defined result. Clamping before
// scaling keeps the product within 16 bits: 0.5 gives 16384, and -1 gives -32767, so -32768 never
// comes out.
std::int16_t toInt16(float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f) * 32767.0f));
}

// `what` starts every reported line: "mp3" or "cannot write <path>".
std::vector<std::uint8_t> encode(const Pcm& pcm, int kbps, const std::string& what) {
    if (pcm.channels != 1 && pcm.channels != 2) {
        report(what + ": " + std::to_string(pcm.channels) + " channels; only mono and stereo are encoded");
        return {};
    }
    if (pcm.frames() == 0) {
        report(what + ": no samples to encode");
        return {};
    }
    static constexpr int kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    if (std::find(std::begin(kRates), std::end(kRates), pcm.sampleRate) == std::end(kRates)) {
        report(what + ": " + std::to_string(pcm.sampleRate) + " Hz is not an MP3 sample rate");
        return {};
    }
    if (kbps < 8 || kbps > 320) {
        report(what + ": bit rate " + std::to_string(kbps) + " kbps is outside 8..320");
        return {};
    }
    warmUp();
    Lame g(lame_init());
    if (!g) {
        report(what + ": cannot start the encoder");
        return {};
    }
    lame_set_in_samplerate(g.get(), pcm.sampleRate);
    // Left unset, the output rate is LAME's choice and may be lower than the input's at small bit
    // rates.
    lame_set_out_samplerate(g.get(), pcm.sampleRate);
    lame_set_num_channels(g.get(), pcm.channels);
    lame_set_mode(g.get(), pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(g.get(), vbr_off);
    lame_set_brate(g.get(), kbps);
    lame_set_quality(g.get(), 5);
    lame_set_bWriteVbrTag(g.get(), 1);  // the Info frame with delay and padding
    lame_set_write_id3tag_automatic(g.get(), 0);
    if (lame_init_params(g.get()) < 0) {
        report(what + ": the encoder rejects " + std::to_string(kbps) + " kbps at " + std::to_string(pcm.sampleRate) + " Hz");
        return {};
    }

    constexpr std::size_t kChunk = 8192;
    const std::size_t frames = pcm.frames(), ch = static_cast<std::size_t>(pcm.channels);
    std::vector<std::int16_t> left(kChunk), right(kChunk);
    // LAME's stated worst case, 1.25 bytes a sample plus 7200: 17440 bytes for a full chunk. The
    // flush and the Info frame use the same buffer.
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    std::vector<std::uint8_t> out;
    out.reserve(frames * static_cast<std::size_t>(kbps) / 320 + 4096);
    for (std::size_t at = 0; at < frames; at += kChunk) {
        const std::size_t n = std::min(kChunk, frames - at);
        for (std::size_t i = 0; i < n; ++i) {
            left[i] = toInt16(pcm.samples[(at + i) * ch]);
            right[i] = ch == 2 ? toInt16(pcm.samples[(at + i) * ch + 1]) : left[i];
        }
        // Zero bytes is a normal result, since LAME holds samples back until a frame is full; only
        // a negative count is an error.
        const int bytes = lame_encode_buffer(g.get(), left.data(), right.data(), static_cast<int>(n), buffer.data(),
                                             static_cast<int>(buffer.size()));
        if (bytes < 0) {
            report(what + ": encoding failed (LAME error " + std::to_string(bytes) + ")");
            return {};
        }
        out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    }
    const int tail = lame_encode_flush(g.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (tail < 0) {
        report(what + ": encoding failed (LAME error " + std::to_string(tail) + ")");
        return {};
    }
    out.insert(out.end(), buffer.begin(), buffer.begin() + tail);
    // The encoder left room for the Info frame at the start; fill it in now that it is known.
    const std::size_t tagSize = lame_get_lametag_frame(g.get(), buffer.data(), buffer.size());
    // The frame is copied over the space held for it, not inserted, so the audio frames after it
    // stay where they are.
    if (tagSize > 0 && tagSize <= out.size()) std::copy_n(buffer.begin(), tagSize, out.begin());
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Pcm& pcm, int kbps) { return encode(pcm, kbps, "mp3"); }

bool encodeMp3(const Pcm& pcm, const std::filesystem::path& path, int kbps) {
    const std::vector<std::uint8_t> bytes = encode(pcm, kbps, "cannot write " + path.string());
    return !bytes.empty() && writeFileAtomic(path, bytes);
}

}  // namespace vel::mediagen
