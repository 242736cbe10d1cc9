/*
 * Serves as a device without a window: it draws into a surface in memory and queues the events
 * given to touch and lifecycle until the next poll hands them over in the same order.
 */
#include <SDL.h>

#include <chrono>

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {

HeadlessPlatform::HeadlessPlatform(Size screen, Size surface)
    : screen_(screen),
      // The virtual wall clock starts at the real time, so that stamps look plausible.
      clockMs_(static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count())) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    // A failure is only logged: the Renderer is built even around a null SDL renderer, so
    // renderer() still has an object to return.
    if (!r) logLine(std::string("cannot create the software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(r, s);
    audio_ = audio::makeHeadlessDevice();
}

HeadlessPlatform::~HeadlessPlatform() {
    audio_.reset();
    renderer_.reset();
}

void HeadlessPlatform::poll(std::vector<PlatformEvent>& out) {
    // Appends, so events already in out stay ahead of these; emptying the queue afterwards
    // delivers each event once.
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void HeadlessPlatform::applyViewport(Rect, Size stage) {
    // The surface is the stage itself, whatever the pretended screen.
    renderer_->setViewport({0, 0, static_cast<float>(stage.w), static_cast<float>(stage.h)}, stage);
}

void HeadlessPlatform::touch(PlatformEventKind kind, int id, Point stage) {
    // The last field marks pos as stage points, not device pixels.
    pending_.push_back({kind, id, stage, true});
}

void HeadlessPlatform::lifecycle(PlatformEventKind kind) { pending_.push_back({kind, 0, {}, false}); }

}  // namespace vel
