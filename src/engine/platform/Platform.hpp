#pragma once
// What the engine needs of the machine: a renderer, audio, the screen, a wall clock, input and life
// cycle events. Two implementations: the SDL window and the headless one used by tests and scripts.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace vel {

class Renderer;
namespace audio {
class Device;
}

// Exposed: the window's picture was lost or resized (uncovered, restored, a new size, a reset
// device) and must be drawn again even if the stage did not change.
enum class PlatformEventKind { TouchBegan, TouchMoved, TouchEnded, Activated, Deactivated, Quit, Exposed };

struct PlatformEvent {
    PlatformEventKind kind = PlatformEventKind::Quit;
    int id = 0;       // touch id: the mouse and every finger are touches alike
    Point pos;        // device pixels, or stage points when `stagePoint`
    bool stagePoint = false;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual Renderer& renderer() = 0;
    virtual audio::Device& audio() = 0;
    // The device's full-screen size in pixels (the window on a desktop).
    virtual Size screenSize() const = 0;
    virtual double wallClockMs() const = 0;
    virtual void poll(std::vector<PlatformEvent>& out) = 0;
    // The part of the screen the stage is drawn into.
    virtual void applyViewport(Rect viewport, Size stage) = 0;
    // The SDL window has a screen that shows the frames drawn (each frame whose picture can have
    // changed); the headless platform draws only when asked.
    virtual bool hasScreen() const = 0;
    virtual void setMultiTouch(bool on) {}
};

// The headless platform: no window, a virtual clock, software rendering into an 800 by 512 surface,
// audio that plays nothing but keeps every channel's state on the virtual clock.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(Size screen = {800, 512}, Size surface = {800, 512});
    ~HeadlessPlatform() override;

    Renderer& renderer() override { return *renderer_; }
    audio::Device& audio() override { return *audio_; }
    Size screenSize() const override { return screen_; }
    void setScreenSize(Size s) { screen_ = s; }
    double wallClockMs() const override { return clockMs_; }
    void advanceClock(double seconds) { clockMs_ += seconds * 1000.0; }
    void poll(std::vector<PlatformEvent>& out) override;
    void applyViewport(Rect viewport, Size stage) override;
    // Off unless a test wants the engine to draw as it would for a window.
    bool hasScreen() const override { return hasScreen_; }
    void setHasScreen(bool on) { hasScreen_ = on; }

    // Input as a device would deliver it, in stage points.
    void touch(PlatformEventKind kind, int id, Point stage);
    void lifecycle(PlatformEventKind kind);

private:
    Size screen_;
    double clockMs_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<audio::Device> audio_;
    std::vector<PlatformEvent> pending_;
    bool hasScreen_ = false;
};

struct SdlOptions {
    Size window{1000, 640};
    bool fullscreen = false;
    const char* title = "Vellorin";
};

// The real platform: an SDL window with a hardware renderer (software when none can be had) and
// SDL_mixer audio. Returns nullptr, with a line printed, when no window can be opened.
std::unique_ptr<Platform> makeSdlPlatform(const SdlOptions& opts);

}  // namespace vel
