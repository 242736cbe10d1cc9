/*
 * Synthesises short MP3 tones with LAME, keeps each finished length in memory, and feeds them to a
 * headless engine either as files in a temporary media folder or as sounds decoded straight from
 * the bytes. The folder is made before the engine that is opened over it and is deleted when the
 * fixture ends. In between, a test lays down its sounds, steps the engine by whole frames and
 * looks up what is playing by name or id.
 */
#include "game/sounds/SoundWorld.hpp"

#include <lame/lame.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace vellorin::test {

// A length is encoded once per process and then served from the map. The result is returned by
// value, so a caller may change its bytes without spoiling the cached ones.
std::vector<std::uint8_t> mp3Of(int ms) {
    static std::map<int, std::vector<std::uint8_t>> made;
    if (auto it = made.find(ms); it != made.end()) return it->second;

    constexpr int kRate = 22050;
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(lame.get(), kRate);
    lame_set_out_samplerate(lame.get(), kRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 64);  // a frame must be large enough to hold the Info tag
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params failed");

    // The product is taken before the division and in size_t: 500 ms gives 22050 * 500 / 1000 =
    // 11025 samples, and a fraction of a sample is dropped.
    std::vector<short> pcm(static_cast<std::size_t>(kRate) * static_cast<std::size_t>(ms) / 1000);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<short>(4000 * std::sin(0.05 * double(i)));
    // LAME's worst case for one call is 1.25 bytes a sample plus 7200; the further 16384 leaves
    // room for the flush, which writes into the same buffer.
    std::vector<std::uint8_t> out(pcm.size() * 5 / 4 + 7200 + 16384);
    const int n = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                                     static_cast<int>(out.size()));
    if (n < 0) throw std::runtime_error("lame_encode_buffer failed");
    const int tail = lame_encode_flush(lame.get(), out.data() + n, static_cast<int>(out.size()) - n);
    if (tail < 0) throw std::runtime_error("lame_encode_flush failed");
    out.resize(static_cast<std::size_t>(n + tail));
    // The encoder leaves room for its Info frame at the start and fills it in at the end.
    std::uint8_t tag[4096];
    // Asked for only after the flush, because the frame records totals that are not known until
    // the last audio is out.
    const std::size_t size = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (size == 0 || size > out.size()) throw std::runtime_error("lame_get_lametag_frame failed");
    std::copy(tag, tag + size, out.begin());
    return made.emplace(ms, std::move(out)).first->second;
}

double trackedLevel(const SoundManager& sounds, std::string_view id) {
    for (const auto& p : sounds.playing())
        if (p.id == id) return p.volume;
    return -1.0;
}

namespace {

// The process id and the counter keep folders of parallel programs and of successive fixtures
// apart; remove_all clears what an earlier process with the same id may have left.
std::filesystem::path freshFolder() {
    static int made = 0;
    auto p = std::filesystem::temp_directory_path() /
             ("vellorin-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p / "media");
    return p;
}

}  // namespace

// Members are built in the order the class declares them, so root_ and platform are ready before
// the engine that uses both.
SoundWorld::SoundWorld() : root_(freshFolder()), engine(platform, root_ / "media") {}

SoundWorld::~SoundWorld() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ec);
}

void SoundWorld::writeSound(const std::string& path, int ms) {
    const auto file = root_ / "media" / path;
    std::filesystem::create_directories(file.parent_path());
    const auto bytes = mp3Of(ms);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read at once.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

vel::audio::SoundPtr SoundWorld::sound(const std::string& name, int ms) {
    const auto bytes = mp3Of(ms);
    return engine.audio().decode(bytes, name);
}

void SoundWorld::frames(int n) {
    for (int i = 0; i < n; ++i) engine.step();
}

// Rounds to the nearest frame: 0.5 s steps 30 frames, and 0.01 s, being 0.6 of a frame, steps one.
void SoundWorld::seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

std::vector<vel::audio::ChannelPtr> SoundWorld::channelsOf(const std::string& name) {
    std::vector<vel::audio::ChannelPtr> out;
    for (auto& c : engine.audio().channels())
        if (c->sound()->name() == name) out.push_back(c);
    return out;
}

}  // namespace vellorin::test
