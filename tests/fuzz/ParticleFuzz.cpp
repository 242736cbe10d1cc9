// A particle description as a game maker may drop it in (the rain's): read as the game reads it,
// then run for two seconds of frames, then one long frame (a stall). Impossible values fall back to
// the defaults in one line, and no description makes the effect hang, overflow or hold more
// particles than it may. The largest effects, whose every particle may be born anew each frame, run
// for fewer frames: about a million births in all, which the sanitized build takes a second over.
#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "FuzzSupport.hpp"
#include "engine/particles/ParticleSystem.hpp"

using namespace vellorin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    vel::LogCapture log;
    const vel::ParticleConfig config = vel::ParticleConfig::parse(doc, "fuzzed");
    check(log.lines().size() <= 1, "a description told its problems in more than one line", &log);
    checkLines(log);
    check(config.maxParticles >= 1 && config.lifespan > 0, "a description read into an impossible effect");
    const auto texture = std::make_shared<vel::Texture>(std::make_shared<vel::TextureSource>(nullptr, 16, 16));
    vel::ParticleSystem fx(config, texture);
    fx.start();
    const int frames = std::clamp(1'000'000 / std::max(fx.capacity(), 1), 4, 120);
    for (int frame = 0; frame < frames; ++frame) {
        fx.advanceTime(1.0 / 60);
        check(fx.numParticles() <= fx.capacity(), "more particles than the effect may hold");
    }
    fx.advanceTime(0.75);
    check(fx.numParticles() <= fx.capacity(), "more particles than the effect may hold after a stall");
    (void)fx.localBounds();
    fx.stop();
    fx.advanceTime(1.0 / 60);
    return 0;
}
