#include "engine/app/Engine.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/core/Memory.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/store/FlushBatch.hpp"

namespace vel {

Engine::Engine(Platform& platform, std::filesystem::path mediaDir, Size stage)
    : platform_(platform), mediaDir_(std::move(mediaDir)), stageSize_(stage),
      stage_(std::make_shared<Stage>(stage.w, stage.h)) {
    keepLargeBlocksApart();
    deferTextureRelease(true);
    loadPolicy_ = platform_.hasScreen() ? LoadPolicy::timed() : LoadPolicy::exact();
    const Size s = platform_.screenSize();
    setViewport({0, 0, static_cast<float>(s.w), static_cast<float>(s.h)});
}

Engine::~Engine() {
    root_.cancel();
    system_.cancel();
    stage_->removeChildren(true);
    releaseDeferred();
    stage_.reset();
    releaseDeferred();
    deferTextureRelease(false);
}

Renderer& Engine::renderer() { return platform_.renderer(); }
audio::Device& Engine::audio() { return platform_.audio(); }

AssetContext Engine::assetContext() { return {&renderer(), &audio(), mediaDir_, &system_, loadPolicy_, &workers_}; }

void Engine::setViewport(Rect vp) {
    viewport_ = vp;
    platform_.applyViewport(vp, stageSize_);
}

void Engine::handle(const PlatformEvent& e) {
    dirty_ = true;  // a touch or a window event: draw the next frame whatever the tree says
    auto toStage = [&](Point p) {
        if (e.stagePoint || viewport_.w <= 0 || viewport_.h <= 0) return p;
        return Point{(p.x - viewport_.x) * static_cast<float>(stageSize_.w) / viewport_.w,
                     (p.y - viewport_.y) * static_cast<float>(stageSize_.h) / viewport_.h};
    };
    switch (e.kind) {
        case PlatformEventKind::TouchBegan: stage_->processTouch(e.id, TouchPhase::Began, toStage(e.pos)); break;
        case PlatformEventKind::TouchMoved: stage_->processTouch(e.id, TouchPhase::Moved, toStage(e.pos)); break;
        case PlatformEventKind::TouchEnded: stage_->processTouch(e.id, TouchPhase::Ended, toStage(e.pos)); break;
        case PlatformEventKind::Activated:
            if (!active_) {
                active_ = true;
                auto fs = activate_;
                for (auto& f : fs) f();
            }
            break;
        case PlatformEventKind::Deactivated:
            if (active_) {
                active_ = false;
                auto fs = deactivate_;
                for (auto& f : fs) f();
                // The program may be stopped any moment from now: what the frame wrote so far goes
                // now, a store whose last save failed is saved again, and every save on its way is
                // on the device before this returns.
                FlushBatch::flushPending();
            }
            break;
        case PlatformEventKind::Quit: quit_ = true; break;
        case PlatformEventKind::Exposed: break;
    }
}

void Engine::tick(double dt) {
    // Everything the frame writes to the stores is handed to the stores' writer as one save per
    // store as the frame ends: the writes of one action are never split between two saves, and
    // the frame does not wait for the device.
    FlushBatch batch;
    ++frames_;
    // The textures let go of in earlier frames (a room that went, with its pictures), a few
    // megabytes of them a frame.
    releaseRetiredTextures(4u << 20);
    events_.clear();
    platform_.poll(events_);
    for (const auto& e : events_) handle(e);
    system_.advance(dt);
    stage_->broadcastEnterFrame(dt);
    root_.advance(dt);
    audio().update(dt);
    releaseDeferred();
    // A store whose save failed (a full disk, a folder made read-only) is saved again every few
    // seconds of play, so that it lands once the device takes it again.
    FlushBatch::retryFailedSaves(dt);
}

void Engine::step(double dt) {
    tick(dt);
    if (platform_.hasScreen()) renderIfChanged();
}

bool Engine::renderIfChanged() {
    const std::uint64_t d = stage_->digest(renderer());
    if (!dirty_ && d == drawnDigest_) return false;
    stage_->renderFrame(renderer());
    drawnDigest_ = d;
    dirty_ = false;
    ++framesDrawn_;
    return true;
}

void Engine::render() {
    stage_->renderFrame(renderer());
    drawnDigest_ = stage_->digest(renderer());
    dirty_ = false;
    ++framesDrawn_;
}

void Engine::runLoop() {
    // Game logic runs in fixed steps of 1/60 s, so frame-counted behaviour is the same everywhere.
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double acc = 0;
    while (!quit_) {
        const Uint64 now = SDL_GetPerformanceCounter();
        acc += static_cast<double>(now - last) / freq;
        last = now;
        if (acc > 0.25) acc = 0.25;  // after a stall, do not race to catch up
        if (acc < kFrame) {
            // Nothing is due: sleep until the next step (a drawn frame waits for the screen instead).
            SDL_Delay(static_cast<Uint32>(std::max(1.0, (kFrame - acc) * 1000.0)));
            continue;
        }
        while (acc >= kFrame && !quit_) {
            acc -= kFrame;
            tick(kFrame);
        }
        renderIfChanged();
    }
}

}  // namespace vel
