#pragma once
// The 2D renderer on SDL_Renderer (hardware, or software into a surface for headless runs).
// Quads and triangles are batched by texture into SDL_RenderGeometry calls. SDL's software renderer
// fills triangles pixel by pixel but blits rectangles, turned ones too, several times faster: there
// a batch of pictures goes out as one blit per picture instead.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/render/Texture.hpp"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace vel {

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Rgba fromRgb(std::uint32_t rgb, float alpha = 1.0f);
};

// How drawn pixels combine with what is already there (straight, not premultiplied, alpha).
enum class BlendMode {
    Normal,    // alpha blending
    Add,       // the colour, weighted by its alpha, is added: glows and fire
    Multiply,  // the colour darkens what lies below, as far as its alpha goes
    // The picture's pixels replace what lies below. Normal and Replace are drawn alike: an opaque
    // picture (TextureSource::opaque) drawn untinted at full alpha is copied, which shows what
    // blending would; any other quad is blended. SDL's software renderer blends such a picture
    // pixel by pixel, at many times the cost of the copy.
    Replace,
};

class Renderer {
public:
    // Takes ownership of `r` (and of `target`, the surface a software renderer draws into, if any).
    Renderer(SDL_Renderer* r, SDL_Surface* target = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return r_; }

    // --- textures
    // Does not free the surface. `opaque`: whether every pixel of it is opaque, when the caller
    // already knows (it looked on a worker thread); else it is looked up here (everyPixelOpaque).
    std::shared_ptr<TextureSource> createTexture(SDL_Surface* surface, std::optional<bool> opaque = {});
    std::shared_ptr<TextureSource> createTexture(std::span<const std::uint8_t> rgba, int w, int h);
    // Whether a picture hides what lies beneath it wherever it is drawn at full alpha: one without
    // an alpha channel or colour key, or one whose every pixel uses none of its alpha (a PNG with a
    // channel it leaves at full). Reads the pixels until the first that is not opaque; any thread.
    static bool everyPixelOpaque(const SDL_Surface* surface);
    // The pixel format createTexture gives a picture of `surfaceFormat` (without a colour key), as
    // SDL chooses it: a surface already in it is copied as it is, with no conversion. The static
    // one chooses from a copy of textureFormats(), on any thread.
    std::uint32_t textureFormatFor(std::uint32_t surfaceFormat) const { return textureFormatFor(textureFormats_, surfaceFormat); }
    static std::uint32_t textureFormatFor(const std::vector<std::uint32_t>& formats, std::uint32_t surfaceFormat);
    const std::vector<std::uint32_t>& textureFormats() const { return textureFormats_; }
    // A texture made in parts, for a large picture whose upload would stall a frame: beginTexture
    // makes it, empty, for `surface` (already in textureFormatFor its format); uploadRows copies
    // `rows` rows from `y` on. What is not in yet is undefined: hand it out once every row is.
    // The result matches createTexture's for the same surface.
    std::shared_ptr<TextureSource> beginTexture(SDL_Surface* surface, std::optional<bool> opaque = {});
    bool uploadRows(TextureSource& texture, SDL_Surface* surface, int y, int rows);
    // A render target; an opaque one has no alpha channel (it always shows its black backdrop
    // where nothing was drawn), which makes drawing it translucent much cheaper in software.
    std::shared_ptr<TextureSource> createTarget(int w, int h, bool opaque = false);
    // A render target in the screen's own pixel format, for a picture only ever copied onto the
    // screen whole at full alpha: its copy converts nothing (a picture without an alpha channel
    // copied onto a screen with one has every pixel's alpha set on the way). Made black and
    // see-through where the screen has an alpha channel: whoever draws it must cover it all. Drawn at
    // part alpha it costs what a picture with an alpha channel costs: an opaque target suits that.
    std::shared_ptr<TextureSource> createScreenTarget(int w, int h);
    // Decodes a PNG or JPEG by its content (ImageDecoder.hpp). nullptr when the bytes are no sound
    // picture.
    std::shared_ptr<TextureSource> decodeImage(std::span<const std::uint8_t> bytes);
    // The decoding half alone: needs no renderer, so it may run on any thread.
    static std::shared_ptr<SDL_Surface> decodeSurface(std::span<const std::uint8_t> bytes);
    // A visible stand-in for a missing picture: a magenta and black checkerboard.
    const std::shared_ptr<TextureSource>& placeholderSource();
    TexturePtr placeholder(float w = 64, float h = 64);

    // Textures made once per renderer for a key (font pages); released with the renderer.
    TexturePtr cached(const void* key, const std::function<TexturePtr()>& make);

    // --- frame
    // Maps the 800 by 512 stage onto `viewport` (device pixels), each axis scaled by itself.
    void setViewport(Rect viewport, Size stage);
    Rect viewport() const { return viewport_; }
    void beginFrame();  // clears to black
    // The part of the stage the current target shows (the whole stage, or a snapshot's area).
    Rect targetArea() const;
    void endFrame();    // flushes and presents (software: nothing to present)

    // --- drawing, in stage coordinates (already transformed)
    void drawQuad(const Texture* tex, const Point corners[4], const Rgba colors[4], bool smoothing,
                  BlendMode blend = BlendMode::Normal);
    void drawTriangles(std::span<const Point> points, std::span<const int> indices, Rgba color);
    void flush();

    // Render-to-texture: draw into `target`, whose pixels cover the stage at `scale`.
    void pushTarget(const std::shared_ptr<TextureSource>& target, float scale, bool clear);
    void popTarget();

    // --- change detection
    // Between these two nothing is drawn: every drawing call only feeds a fingerprint of what it
    // would have drawn (pictures by their source's id and version, corners, colours, blending), so
    // that two traversals of a display tree give the same number exactly when they would draw the
    // same frame.
    void beginDigest();
    std::uint64_t endDigest();
    bool digesting() const { return digesting_; }
    // SDL's software renderer: every pixel drawn costs the main thread.
    bool software() const { return software_; }

    // Reads the current frame (the default target) as RGBA and writes a PNG. False on failure.
    bool writePng(const std::filesystem::path& path);
    // Stats of the last frame, for benchmarks and tests: the batches sent to SDL.
    int drawCalls() const { return drawCalls_; }
    // The pictures of the last frame copied, not blended.
    int copies() const { return copies_; }
    // The pictures of the last frame drawn in parts by their alpha tiles (AlphaTiles.hpp).
    int inParts() const { return inParts_; }

private:
    struct Vertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };
    void applyTargetState();
    void clearScreen();
    // The batch begins with a picture that is copied over the whole screen.
    bool copiedOverTheScreen() const;
    void blitQuads(SDL_Texture* t);
    // Draws a straight, untinted picture blended at full alpha in parts by its alpha tiles, if that
    // costs less than the whole; false when it is to be drawn whole.
    bool drawInParts(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, const Vertex& colour);
    void drawGeometry(SDL_Texture* t, std::size_t firstVertex, std::size_t endVertex);

    SDL_Renderer* r_;
    SDL_Surface* surface_;
    bool software_ = false;
    std::vector<std::uint32_t> textureFormats_;  // as the renderer lists them
    std::shared_ptr<TextureSource> placeholder_;
    Rect viewport_{0, 0, 800, 512};
    Size stage_{800, 512};
    struct TargetState {
        std::shared_ptr<TextureSource> target;
        float scale;
    };
    std::vector<TargetState> targets_;
    std::map<const void*, TexturePtr> cache_;

    const TextureSource* batchTex_ = nullptr;
    bool batchSmooth_ = true;
    BlendMode batchBlend_ = BlendMode::Normal;
    std::vector<Vertex> verts_;
    std::vector<int> idx_;
    int drawCalls_ = 0;
    int copies_ = 0;
    int inParts_ = 0;
    bool unitScale_ = true;  // the current target shows the stage pixel for pixel
    bool clearPending_ = false;  // the frame's clear waits for its first picture
    bool wholeScreen_ = false;   // the stage fills the whole screen, in software
    bool digesting_ = false;
    std::uint64_t digest_ = 0;
    void mix(const void* bytes, std::size_t n);
};

}  // namespace vel
