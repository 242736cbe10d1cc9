#pragma once
// The frame loop's owner: the stage, the scheduler tree, the platform's services and life cycle.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Scheduler.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/core/WorkerPool.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Platform.hpp"

namespace vel {

class Engine {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    Engine(Platform& platform, std::filesystem::path mediaDir, Size stage = {800, 512});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform& platform() { return platform_; }
    Stage& stage() { return *stage_; }
    Renderer& renderer();
    audio::Device& audio();
    const std::filesystem::path& mediaDir() const { return mediaDir_; }

    // Screens and rooms hang their own schedulers under the root one.
    Scheduler& rootScheduler() { return root_; }
    // Loaders and services that no screen may purge run here, before the root scheduler.
    Scheduler& systemScheduler() { return system_; }
    // What asset managers are made with: the renderer, audio, media, the loaders' clock, the
    // workers and the load policy.
    AssetContext assetContext();
    // How asset managers made from now on take files in (AssetManager.hpp): the window takes what
    // a few milliseconds of each frame allow, the headless game one file a frame, exactly.
    void setLoadPolicy(LoadPolicy p) { loadPolicy_ = p; }
    const LoadPolicy& loadPolicy() const { return loadPolicy_; }
    // The small fixed pool that reads and decodes files for every asset manager of this engine.
    WorkerPool& workers() { return workers_; }

    // The part of the device screen the stage is drawn into; each axis is scaled by itself.
    void setViewport(Rect viewportPixels);
    Rect viewport() const { return viewport_; }
    // Device pixels per stage point, horizontally.
    float contentScaleFactor() const { return viewport_.w / static_cast<float>(stageSize_.w); }
    Size screenSize() const { return platform_.screenSize(); }
    double nowMs() const { return platform_.wallClockMs(); }

    // One frame: input and life cycle, loaders, schedulers, enter-frame, audio, releases, and on a
    // platform with a screen the drawing, when the picture can have changed.
    void step(double dt = kFrame);
    // Draws the stage when the frame it would draw differs from the last one drawn, or an event
    // (a touch, the window uncovered or resized) asked for it; true when it drew. The frames an
    // unchanged stage would repeat cost a walk of the tree and nothing more.
    bool renderIfChanged();
    void render();  // draws the stage now, whatever changed
    // Marks the stage for drawing at the next renderIfChanged().
    void markDirty() { dirty_ = true; }
    std::uint64_t frames() const { return frames_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

    using Callback = std::function<void()>;
    void onActivate(Callback f) { activate_.push_back(std::move(f)); }
    void onDeactivate(Callback f) { deactivate_.push_back(std::move(f)); }
    bool active() const { return active_; }
    bool quitRequested() const { return quit_; }

    // Runs frames in real time until the window closes (the SDL platform).
    void runLoop();

private:
    void handle(const PlatformEvent& e);
    void tick(double dt);

    WorkerPool workers_;  // first in, last out: every loader's jobs end before it goes
    Platform& platform_;
    std::filesystem::path mediaDir_;
    Size stageSize_;
    Rect viewport_;
    Scheduler system_;
    Scheduler root_;
    std::shared_ptr<Stage> stage_;
    std::vector<PlatformEvent> events_;
    std::vector<Callback> activate_, deactivate_;
    bool active_ = true, quit_ = false;
    LoadPolicy loadPolicy_;
    std::uint64_t frames_ = 0, framesDrawn_ = 0;
    bool dirty_ = true;
    std::uint64_t drawnDigest_ = 0;
};

}  // namespace vel
