/*
 * Runs the engine in a real window. makeSdlPlatform starts SDL, opens the window and finds a
 * renderer, giving up with nullptr when one of these fails, and hands window, renderer and audio
 * to an SdlPlatform that owns them from then on. Each poll drains SDL's queue and turns mouse,
 * finger and window events into the engine's few kinds. Positions go out in the units of screen_;
 * applyViewport turns those same units into pixels of the drawable.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"

namespace vel {
namespace {

class SdlPlatform : public Platform {
public:
    SdlPlatform(SDL_Window* w, std::unique_ptr<Renderer> r, std::unique_ptr<audio::Device> a)
        : window_(w), renderer_(std::move(r)), audio_(std::move(a)) {
        // Asked of SDL rather than taken from the options, because a full-screen window gets the
        // desktop's size. It is read this once; the window is not created resizable.
        SDL_GetWindowSize(window_, &screen_.w, &screen_.h);
    }
    ~SdlPlatform() override {
        // The order matters: the renderer goes before the window it draws to, and both before
        // SDL_Quit shuts down the library they depend on.
        audio_.reset();
        renderer_.reset();
        SDL_DestroyWindow(window_);
        IMG_Quit();
        SDL_Quit();
    }
    Renderer& renderer() override { return *renderer_; }
    audio::Device& audio() override { return *audio_; }
    Size screenSize() const override { return screen_; }
    double wallClockMs() const override {
        return static_cast<double>(SDL_GetTicks64()) + startEpochMs_;
    }
    bool hasScreen() const override { return true; }

    void applyViewport(Rect viewport, Size stage) override {
        // The window's drawable may have more pixels than its size in screen units (high density).
        int dw = 0, dh = 0;
        SDL_GetRendererOutputSize(renderer_->sdl(), &dw, &dh);
        // With a screen 1000 wide and a drawable of 2000 pixels kx is 2, so a viewport at x 100
        // starts at pixel 200. A zero side gives 1 instead of a division by zero.
        const float kx = screen_.w > 0 ? static_cast<float>(dw) / static_cast<float>(screen_.w) : 1.0f;
        const float ky = screen_.h > 0 ? static_cast<float>(dh) / static_cast<float>(screen_.h) : 1.0f;
        renderer_->setViewport({viewport.x * kx, viewport.y * ky, viewport.w * kx, viewport.h * ky}, stage);
    }

    void poll(std::vector<PlatformEvent>& out) override {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
                case SDL_QUIT: out.push_back(PlatformEvent{PlatformEventKind::Quit, 0, {}, false}); break;
                case SDL_MOUSEBUTTONDOWN:
                    // The mouse is touch 0, with the left button only. Mouse events that SDL makes
                    // up from a finger carry SDL_TOUCH_MOUSEID and are dropped, since the finger
                    // events below report the same tap.
                    if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
                        mouseDown_ = true;
                        out.push_back({PlatformEventKind::TouchBegan, 0, {float(ev.button.x), float(ev.button.y)}});
                    }
                    break;
                case SDL_MOUSEMOTION:
                    // Motion counts only while the button is held: a hovering mouse has no touch
                    // to move.
                    if (mouseDown_ && ev.motion.which != SDL_TOUCH_MOUSEID)
                        out.push_back({PlatformEventKind::TouchMoved, 0, {float(ev.motion.x), float(ev.motion.y)}});
                    break;
                case SDL_MOUSEBUTTONUP:
                    // A release whose press was not seen here is dropped, so every TouchEnded of
                    // the mouse follows a TouchBegan.
                    if (ev.button.button == SDL_BUTTON_LEFT && mouseDown_ && ev.button.which != SDL_TOUCH_MOUSEID) {
                        mouseDown_ = false;
                        out.push_back({PlatformEventKind::TouchEnded, 0, {float(ev.button.x), float(ev.button.y)}});
                    }
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    const auto kind = ev.type == SDL_FINGERDOWN   ? PlatformEventKind::TouchBegan
                                      : ev.type == SDL_FINGERUP ? PlatformEventKind::TouchEnded
                                                                : PlatformEventKind::TouchMoved;
                    // Adding 1 puts fingers in 1 to 65536, clear of the mouse's 0.
                    const int id = 1 + static_cast<int>(ev.tfinger.fingerId & 0xFFFF);
                    // With multi-touch off only the beginning of a further touch is held back. Its
                    // moves and its end still go out, so a finger already down at the switch gets
                    // its end, and a receiver must cope with ids it never saw begin.
                    if (!multiTouch_ && id != 1 && kind == PlatformEventKind::TouchBegan) break;
                    // SDL gives finger positions as fractions of the window: 0.5 across a screen
                    // 1000 wide becomes 500, the same units as the mouse positions.
                    out.push_back({kind, id, {ev.tfinger.x * float(screen_.w), ev.tfinger.y * float(screen_.h)}});
                    break;
                }
                case SDL_WINDOWEVENT:
                    switch (ev.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_MINIMIZED:
                            // One minimise can bring both a lost focus and a minimised event;
                            // active_ lets the first through and swallows the second. The same
                            // flag keeps Activated single on the way back.
                            if (active_) {
                                active_ = false;
                                out.push_back(PlatformEvent{PlatformEventKind::Deactivated, 0, {}, false});
                            }
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED:
                            if (!active_) {
                                active_ = true;
                                out.push_back(PlatformEvent{PlatformEventKind::Activated, 0, {}, false});
                            }
                            // Sent even if the window was active all along, and after Activated,
                            // so a receiver is awake again before it is asked to redraw.
                            if (ev.window.event == SDL_WINDOWEVENT_RESTORED)
                                out.push_back(PlatformEvent{PlatformEventKind::Exposed, 0, {}, false});
                            break;
                        case SDL_WINDOWEVENT_SHOWN:
                        case SDL_WINDOWEVENT_EXPOSED:
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            out.push_back(PlatformEvent{PlatformEventKind::Exposed, 0, {}, false});
                            break;
                        default: break;
                    }
                    break;
                case SDL_RENDER_DEVICE_RESET:
                    logLine("the graphics device was reset; pictures are reloaded as screens are entered");
                    out.push_back(PlatformEvent{PlatformEventKind::Exposed, 0, {}, false});
                    break;
                // Here SDL has lost the contents of render targets but not the other textures,
                // unlike the full reset above.
                case SDL_RENDER_TARGETS_RESET:
                    out.push_back(PlatformEvent{PlatformEventKind::Exposed, 0, {}, false});
                    break;
                default: break;
            }
        }
    }
    void setMultiTouch(bool on) override { multiTouch_ = on; }

private:
    SDL_Window* window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<audio::Device> audio_;
    Size screen_;
    bool mouseDown_ = false, active_ = true, multiTouch_ = true;
    double startEpochMs_ = static_cast<double>(SDL_GetTicks64());
};

}  // namespace

std::unique_ptr<Platform> makeSdlPlatform(const SdlOptions& opts) {
    // Mouse and fingers are one kind of touch: neither may be turned into the other, or a tap would
    // arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this when a renderer is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
        logLine(std::string("cannot start SDL: ") + SDL_GetError());
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // This flag is what allows a drawable with more pixels than the window's size, the case
    // applyViewport scales for.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (opts.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(opts.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts.window.w,
                                     opts.window.h, flags);
    if (!w) {
        logLine(std::string("cannot open a window: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    // With -1 SDL takes the first driver that meets the flags. Both this try and the software one
    // ask for render targets, which Renderer::createTarget depends on.
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        logLine(std::string("no hardware renderer (") + SDL_GetError() + "); drawing in software");
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!r) {
        logLine(std::string("cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_Quit();
        return nullptr;
    }
    // The Renderer gets no surface, and that is what makes its endFrame present to the window.
    return std::make_unique<SdlPlatform>(w, std::make_unique<Renderer>(r), audio::makeMixerDevice());
}

}  // namespace vel
