/*
 * Gathers quads and triangles into one batch of vertices while texture, smoothing and blend mode
 * stay the same, and hands the batch to SDL when one of them changes, when the target changes or
 * when the frame ends. On SDL's software renderer a textured batch goes out as rectangle blits
 * where its quads allow it, since copying and skipping pixels there costs far less than blending
 * them. The clear at the start of a frame is held back until the first flush shows whether it is
 * needed. Between beginDigest and endDigest the same draw calls are hashed and nothing is drawn.
 * Set the viewport, then call beginFrame, draw, and call endFrame; pushed targets must be popped
 * in between.
 */
#include "engine/render/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/core/Log.hpp"
#include "engine/render/ImageDecoder.hpp"

namespace vel {

// SDL_Vertex is 20 bytes: two floats of position, four colour bytes, two floats of texture
// coordinates. drawGeometry passes verts_ to SDL by a cast, so Vertex must keep that same order
// and size.
static_assert(sizeof(SDL_Vertex) == sizeof(float) * 4 + 4, "vertex layout");

namespace {
// Normal leaves the switch by break, so a value outside the enum ends up blending as well.
SDL_BlendMode sdlBlend(BlendMode m) {
    switch (m) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::Replace: return SDL_BLENDMODE_NONE;
        case BlendMode::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}
}  // namespace

// Takes the colour as 0xRRGGBB and ignores the bits above. The alpha is clamped first, so the
// rounded value fits a byte: 0xFF8000 at 0.5 gives 255, 128, 0 and lround(127.5) = 128.
Rgba Rgba::fromRgb(std::uint32_t rgb, float alpha) {
    const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF), a};
}

// Takes over both the renderer and the surface; the destructor frees them. If SDL can't describe
// the renderer, it is treated as not being a software one and the format list stays empty.
Renderer::Renderer(SDL_Renderer* r, SDL_Surface* target) : r_(r), surface_(target) {
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(r_, &info) == 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (known)
        textureFormats_.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // Room for 1024 quads, at four vertices and six indices each, before the vectors have to grow.
    verts_.reserve(4096);
    idx_.reserve(6144);
}

// The order matters: textures are let go first, then the renderer, and last the surface, which a
// software renderer draws into.
Renderer::~Renderer() {
    cache_.clear();
    placeholder_.reset();
    releaseRetiredTextures();  // while the renderer they belong to is still there
    if (r_) SDL_DestroyRenderer(r_);
    if (surface_) SDL_FreeSurface(surface_);
}

// True means proven opaque, and drawQuad then copies the picture without blending. False may also
// mean that the pixels weren't looked at; that costs speed but not correctness.
bool Renderer::everyPixelOpaque(const SDL_Surface* surface) {
    // (SDL_GetColorKey would leave an error message in the calling thread's own storage.)
    if (!surface || !surface->format || SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return false;
    const SDL_PixelFormat& f = *surface->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(f.format)) return true;
    if (f.BytesPerPixel != 4 || f.Amask == 0 || !surface->pixels) return false;  // not worth reading
    const Uint32 mask = f.Amask;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        // Whole rows at a time: the picture ends where any pixel lets some of what lies beneath through.
        Uint32 all = mask;
        // Starting from the mask keeps the colour bits out, and one pixel below full alpha clears
        // a bit for good. With a mask of 0xFF000000, alphas of 255 and 254 leave 0xFE000000, which
        // differs from the mask.
        for (int x = 0; x < surface->w; ++x) all &= row[x];
        if (all != mask) return false;
    }
    return true;
}

// A caller that already knows whether the picture is opaque passes it, and the pixels are then not
// read here at all. Must run where the renderer is used, unlike decodeSurface.
std::shared_ptr<TextureSource> Renderer::createTexture(SDL_Surface* surface, std::optional<bool> opaque) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, surface);
    if (!t) {
        logLine(std::string("cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto src = std::make_shared<TextureSource>(t, surface->w, surface->h);
    src->setOpaque(opaque ? *opaque : everyPixelOpaque(surface));
    // The tiles serve drawInParts, which is reached through the software path alone. They are also
    // left out when the caller gave the opacity, since making them means reading the pixels.
    if (!opaque && !src->opaque() && software_) src->setAlphaTiles(AlphaTiles::of(surface));
    return src;
}

// Needs at least w * h * 4 bytes, 1024 for a picture of 16 by 16, and returns null for less. The
// surface merely borrows the bytes, while the texture gets its own copy, so they need to last no
// longer than this call.
std::shared_ptr<TextureSource> Renderer::createTexture(std::span<const std::uint8_t> rgba, int w, int h) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * h * 4) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    auto src = createTexture(s);
    SDL_FreeSurface(s);
    return src;
}

std::uint32_t Renderer::textureFormatFor(const std::vector<std::uint32_t>& formats, std::uint32_t surfaceFormat) {
    // SDL_CreateTextureFromSurface's choice: the surface's own format when the renderer takes it,
    // else the first the renderer lists with an alpha channel exactly when the surface has one.
    if (formats.empty()) return surfaceFormat;
    if (std::find(formats.begin(), formats.end(), surfaceFormat) != formats.end()) return surfaceFormat;
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(surfaceFormat);
    // The FOURCC formats, such as the YUV ones, are passed over because their layout isn't one of
    // packed colour channels.
    for (const std::uint32_t f : formats)
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && static_cast<bool>(SDL_ISPIXELFORMAT_ALPHA(f)) == alpha) return f;
    return formats.front();
}

// The first half of a texture made in steps: it creates the texture without pixels, and uploadRows
// then fills it band by band. Its contents are undefined until the rows have been uploaded.
// Opacity and tiles are read from the surface here, so the surface must already hold its final
// pixels.
std::shared_ptr<TextureSource> Renderer::beginTexture(SDL_Surface* surface, std::optional<bool> opaque) {
    // uploadRows sends the surface's bytes as they are, so a surface that would need converting is
    // refused with null.
    if (!surface || textureFormatFor(surface->format->format) != surface->format->format) return nullptr;
    Uint32 key = 0;
    // SDL_GetColorKey returns 0 when there is a key. Raw rows would lose that key, and a surface
    // that must be locked can't have its pixels read directly.
    if (SDL_GetColorKey(surface, &key) == 0 || SDL_MUSTLOCK(surface)) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r_, surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (!t) {
        logLine(std::string("cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto src = std::make_shared<TextureSource>(t, surface->w, surface->h);
    src->setOpaque(opaque ? *opaque : everyPixelOpaque(surface));
    if (!opaque && !src->opaque() && software_) src->setAlphaTiles(AlphaTiles::of(surface));
    return src;
}

// Uploads the rows y to y + rows - 1 and refuses a band that is empty or reaches outside the
// surface. The surface should be the one given to beginTexture, since the band takes its width and
// the pixels their format from it.
bool Renderer::uploadRows(TextureSource& texture, SDL_Surface* surface, int y, int rows) {
    if (!surface || !texture.sdl() || y < 0 || rows <= 0 || y + rows > surface->h) return false;
    const SDL_Rect band{0, y, surface->w, rows};
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    if (SDL_UpdateTexture(texture.sdl(), &band, pixels, surface->pitch) != 0) {
        logLine(std::string("cannot upload a texture: ") + SDL_GetError());
        return false;
    }
    texture.changed();
    return true;
}

// SDL gets a side of at least one pixel, but the TextureSource keeps the size that was asked for.
// The pixels are undefined until something clears or covers them, which pushTarget can do.
std::shared_ptr<TextureSource> Renderer::createTarget(int w, int h, bool opaque) {
    // An opaque target takes the screen's own channel order, so that drawing it needs no conversion.
    Uint32 opaqueFormat = SDL_PIXELFORMAT_RGB888;
    // On a little-endian machine RGBA32 has its bytes in the order of XBGR8888; the two differ in
    // whether the fourth byte counts as alpha.
    if (surface_ && surface_->format->format == SDL_PIXELFORMAT_RGBA32) opaqueFormat = SDL_PIXELFORMAT_XBGR8888;
    SDL_Texture* t = SDL_CreateTexture(r_, opaque ? opaqueFormat : Uint32{SDL_PIXELFORMAT_RGBA8888},
                                       SDL_TEXTUREACCESS_TARGET, std::max(1, w), std::max(1, h));
    if (!t) {
        logLine(std::string("cannot create a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_shared<TextureSource>(t, w, h);
}

// Takes the surface's exact format, alpha channel included if it has one, so that pixels move
// between the two without conversion.
std::shared_ptr<TextureSource> Renderer::createScreenTarget(int w, int h) {
    // A window's screen has no alpha channel: the opaque target's format is its own.
    if (!surface_) return createTarget(w, h, true);
    SDL_Texture* t =
        SDL_CreateTexture(r_, surface_->format->format, SDL_TEXTUREACCESS_TARGET, std::max(1, w), std::max(1, h));
    if (!t) {
        logLine(std::string("cannot create a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_shared<TextureSource>(t, w, h);
}

// Passes on the surface alone and drops the text saying why a picture is broken; a caller that
// wants the reason calls decodePicture itself.
std::shared_ptr<SDL_Surface> Renderer::decodeSurface(std::span<const std::uint8_t> bytes) {
    return decodePicture(bytes).surface;
}

std::shared_ptr<TextureSource> Renderer::decodeImage(std::span<const std::uint8_t> bytes) {
    auto s = decodeSurface(bytes);
    return s ? createTexture(s.get()) : nullptr;
}

// Made at first use and then shared by all placeholders.
const std::shared_ptr<TextureSource>& Renderer::placeholderSource() {
    if (!placeholder_) {
        constexpr int n = 16;
        std::vector<std::uint8_t> px(n * n * 4);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Squares of four pixels: at (0, 0) the sum is 0, so the pixel is magenta, and at
                // (4, 0) it is 1, so the pixel is black.
                const bool on = ((x / 4) + (y / 4)) % 2 == 0;
                std::uint8_t* p = &px[(y * n + x) * 4];
                p[0] = on ? 255 : 0;
                p[1] = 0;
                p[2] = on ? 255 : 0;
                p[3] = 255;
            }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), n, n, 32, n * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
        SDL_FreeSurface(s);
        // Set once here, because flush leaves the scale mode of a placeholder alone.
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        placeholder_ = std::make_shared<TextureSource>(t, n, n, true);
    }
    return placeholder_;
}

TexturePtr Renderer::placeholder(float w, float h) {
    auto& src = placeholderSource();
    return std::make_shared<Texture>(src, Rect{0, 0, static_cast<float>(src->width()), static_cast<float>(src->height())},
                                     Rect{0, 0, w, h});
}

// The key is a bare address, so it must go on standing for the same picture while its entry
// exists. A null result from make isn't remembered: the next call tries again.
TexturePtr Renderer::cached(const void* key, const std::function<TexturePtr()>& make) {
    auto& slot = cache_[key];
    if (!slot) slot = make();
    return slot;
}

// With a target pushed the values are merely stored, and popTarget applies them once the stack is
// empty. Nothing is flushed here, so quads already waiting would go out under the new scale: call
// it before a frame's drawing.
void Renderer::setViewport(Rect viewport, Size stage) {
    viewport_ = viewport;
    stage_ = stage;
    if (targets_.empty()) applyTargetState();
}

// Brings SDL's target, viewport and scale in line with the top of targets_, or with the screen
// when the stack is empty. Code that changes any of them for a moment calls this to put them back.
void Renderer::applyTargetState() {
    if (targets_.empty()) {
        SDL_SetRenderTarget(r_, nullptr);
        // SDL takes the viewport in units of the current scale: set it at scale 1, then scale.
        SDL_RenderSetScale(r_, 1, 1);
        SDL_Rect vp{static_cast<int>(viewport_.x), static_cast<int>(viewport_.y), static_cast<int>(viewport_.w),
                    static_cast<int>(viewport_.h)};
        SDL_RenderSetViewport(r_, &vp);
        // Stage units to pixels: a viewport of 1600 by 900 for a stage of 800 by 450 gives a scale
        // of 2. Both sides of the stage must be above zero.
        SDL_RenderSetScale(r_, viewport_.w / static_cast<float>(stage_.w), viewport_.h / static_cast<float>(stage_.h));
        unitScale_ = viewport_.w == stage_.w && viewport_.h == stage_.h;
    } else {
        const auto& t = targets_.back();
        SDL_SetRenderTarget(r_, t.target->sdl());
        SDL_RenderSetViewport(r_, nullptr);
        SDL_RenderSetScale(r_, t.scale, t.scale);
        unitScale_ = t.scale == 1.0f;
    }
}

// The drawable area in drawing units, not pixels: a target 800 pixels wide at scale 2 is 400 units
// wide.
Rect Renderer::targetArea() const {
    if (targets_.empty()) return {0, 0, static_cast<float>(stage_.w), static_cast<float>(stage_.h)};
    const auto& t = targets_.back();
    return {0, 0, static_cast<float>(t.target->width()) / t.scale, static_cast<float>(t.target->height()) / t.scale};
}

void Renderer::beginFrame() {
    drawCalls_ = 0;
    copies_ = 0;
    inParts_ = 0;
    applyTargetState();
    // In software the clear fills every pixel, as a copy of a full-screen picture does: it waits
    // for the frame's first picture, which makes it needless when that is copied over the whole
    // screen (a room's backdrop).
    int w = 0, h = 0;
    // True when the viewport covers the whole output. With a border around it, a picture filling
    // the stage would leave the border uncleared, so the clear couldn't be skipped.
    wholeScreen_ = software_ && targets_.empty() && SDL_GetRendererOutputSize(r_, &w, &h) == 0 &&
                   viewport_ == Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
    clearPending_ = targets_.empty();
    if (!clearPending_) clearScreen();
}

// Clears whatever the target is at this moment to opaque black. The viewport and scale are put
// back afterwards because flush calls this just before it draws the waiting batch.
void Renderer::clearScreen() {
    clearPending_ = false;
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderSetViewport(r_, nullptr);
    SDL_RenderSetScale(r_, 1, 1);
    SDL_RenderClear(r_);
    applyTargetState();
}

// Looks at the first quad of the batch alone: if that covers the screen, the later ones lie on top
// of it. Its corners must be those of the stage, in the order top left, top right, bottom right,
// bottom left.
bool Renderer::copiedOverTheScreen() const {
    if (!wholeScreen_ || !batchTex_ || batchBlend_ != BlendMode::Replace || verts_.size() < 4) return false;
    const auto at = [](const Vertex& v, float x, float y) { return std::abs(v.x - x) < 1e-3f && std::abs(v.y - y) < 1e-3f; };
    const auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    const float w = static_cast<float>(stage_.w), h = static_cast<float>(stage_.h);
    const float tw = static_cast<float>(batchTex_->width()), th = static_cast<float>(batchTex_->height());
    const Vertex* v = verts_.data();
    // Straight, on the pixel grid of its picture: blitQuads copies it with one blit.
    return at(v[0], 0, 0) && at(v[1], w, 0) && at(v[2], w, h) && at(v[3], 0, h) && whole(v[0].u * tw) &&
           whole(v[0].v * th) && whole((v[1].u - v[0].u) * tw) && whole((v[3].v - v[0].v) * th);
}

// A frame in which nothing was drawn still has its clear pending here; without it the previous
// frame would stay visible. Drawing into a surface has no window to present.
void Renderer::endFrame() {
    flush();
    if (clearPending_) clearScreen();
    if (!surface_) SDL_RenderPresent(r_);
}

// Starts hashing draw calls in place of drawing them, so that two runs can be compared cheaply.
// What was batched before is real drawing and is flushed first. Viewport and stage go in because
// the same calls at another size give another picture.
void Renderer::beginDigest() {
    flush();
    digesting_ = true;
    digest_ = 1469598103934665603ull;  // FNV-1a offset basis
    mix(&viewport_, sizeof viewport_);
    mix(&stage_, sizeof stage_);
}

// Targets pushed since beginDigest must be popped by now: SDL was never told about them, so one
// left over would no longer match its real target.
std::uint64_t Renderer::endDigest() {
    digesting_ = false;
    return digest_;
}

// FNV-1a: each byte is mixed in by xor and then multiplied, so the order counts. Values go in as
// raw bytes, which means that 0.0f and -0.0f hash differently although they compare equal.
void Renderer::mix(const void* bytes, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    for (std::size_t i = 0; i < n; ++i) digest_ = (digest_ ^ p[i]) * 1099511628211ull;
}

// The corners run top left, top right, bottom right, bottom left of the picture, an order that
// blitQuads and copiedOverTheScreen rely on. A null texture draws a plain coloured quad; a texture
// without a source draws nothing.
void Renderer::drawQuad(const Texture* tex, const Point corners[4], const Rgba colors[4], bool smoothing,
                        BlendMode blend) {
    const TextureSource* src = tex ? tex->source().get() : nullptr;
    if (tex && !src) return;
    // An opaque picture drawn untinted at full alpha is copied: blending it would give the same
    // pixels, and SDL's software renderer blends pixel by pixel at many times the cost of a copy.
    if (blend == BlendMode::Normal || blend == BlendMode::Replace) {
        const auto full = [](const Rgba& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; };
        // Replace from the caller isn't taken as it stands: it goes back to Normal unless the
        // picture is opaque, untinted at all four corners and not a placeholder.
        const bool copied = src && src->opaque() && !src->placeholder() && std::all_of(colors, colors + 4, full);
        blend = copied ? BlendMode::Replace : BlendMode::Normal;
    }
    if (digesting_) {
        // The version goes in next to the id, so one and the same source can hash differently from
        // one version to the next.
        const std::uint64_t pic[2] = {src ? src->id() : 0, src ? src->version() : 0};
        mix(pic, sizeof pic);
        if (tex) mix(&tex->region(), sizeof(Rect));
        mix(corners, sizeof(Point) * 4);
        mix(colors, sizeof(Rgba) * 4);
        const std::uint8_t how[2] = {static_cast<std::uint8_t>(smoothing), static_cast<std::uint8_t>(blend)};
        mix(how, sizeof how);
        return;
    }
    // Smoothing doesn't matter without a texture, so it doesn't split plain quads into batches.
    // batchTex_ is a bare pointer: the source must live until the batch is flushed.
    if (src != batchTex_ || (src && smoothing != batchSmooth_) || blend != batchBlend_) {
        flush();
        batchTex_ = src;
        batchSmooth_ = smoothing;
        batchBlend_ = blend;
    }
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Pixels of the region become fractions of the picture: x = 64 and w = 32 in a picture 256
    // wide give 0.25 to 0.375. The check keeps an empty picture from dividing by zero.
    if (src && src->width() > 0 && src->height() > 0) {
        const Rect& r = tex->region();
        u0 = r.x / src->width();
        v0 = r.y / src->height();
        u1 = (r.x + r.w) / src->width();
        v1 = (r.y + r.h) / src->height();
    }
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    const int base = static_cast<int>(verts_.size());
    for (int i = 0; i < 4; ++i)
        verts_.push_back({corners[i].x, corners[i].y, colors[i].r, colors[i].g, colors[i].b, colors[i].a, us[i], vs[i]});
    // Two triangles sharing the diagonal; the second quad of a batch adds 4, 5, 6, 4, 6, 7. Four
    // vertices to six indices is the ratio by which blitQuads and drawGeometry find a quad's
    // place.
    for (int i : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + i);
}

void Renderer::drawTriangles(std::span<const Point> points, std::span<const int> indices, Rgba color) {
    if (digesting_) {
        const std::uint8_t kind = 0xA5;  // triangles, told from a quad
        mix(&kind, 1);
        mix(points.data(), points.size_bytes());
        mix(indices.data(), indices.size_bytes());
        mix(&color, sizeof color);
        return;
    }
    // Untextured quads in Normal mode have the same batch state, so triangles can join them
    // without a flush.
    if (batchTex_ != nullptr || batchBlend_ != BlendMode::Normal) {
        flush();
        batchTex_ = nullptr;
        batchBlend_ = BlendMode::Normal;
    }
    const int base = static_cast<int>(verts_.size());
    for (const auto& p : points) verts_.push_back({p.x, p.y, color.r, color.g, color.b, color.a, 0, 0});
    // The caller's indices count from its own first point and are moved up by the vertices already
    // waiting.
    for (int i : indices) idx_.push_back(base + i);
}

void Renderer::flush() {
    if (idx_.empty()) {
        verts_.clear();
        return;
    }
    // Must come before the batch is drawn, or the clear would wipe it out. It is dropped
    // altogether when the batch begins with a picture copied over the whole screen.
    if (clearPending_ && !(software_ && copiedOverTheScreen())) clearScreen();
    clearPending_ = false;
    SDL_Texture* t = batchTex_ ? batchTex_->sdl() : nullptr;
    if (t) {
        // The stand-in checkerboard stays crisp at any size.
        if (!batchTex_->placeholder())
            SDL_SetTextureScaleMode(t, batchSmooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(t, sdlBlend(batchBlend_));
    } else {
        SDL_SetRenderDrawBlendMode(r_, sdlBlend(batchBlend_));
    }
    // A textured batch holds nothing but quads (triangles always go out untextured).
    if (t && software_) {
        blitQuads(t);
    } else {
        drawGeometry(t, 0, verts_.size());
        if (batchBlend_ == BlendMode::Replace) copies_ += static_cast<int>(verts_.size() / 4);
    }
    ++drawCalls_;
    verts_.clear();
    idx_.clear();
}

void Renderer::drawGeometry(SDL_Texture* t, std::size_t firstVertex, std::size_t endVertex) {
    if (firstVertex > 0) {
        // A run of quads from the middle of the batch: its indices count from its first vertex.
        const auto base = static_cast<int>(firstVertex);
        // For a run from the second quad, firstVertex is 4 and its indices start at position 6: 4,
        // 5, 6, 4, 6, 7 become 0, 1, 2, 0, 2, 3. Changing them in place works because runs don't
        // overlap and flush empties idx_ afterwards.
        for (std::size_t i = firstVertex / 4 * 6; i < endVertex / 4 * 6; ++i) idx_[i] -= base;
    }
    SDL_RenderGeometry(r_, t, reinterpret_cast<const SDL_Vertex*>(verts_.data() + firstVertex),
                       static_cast<int>(endVertex - firstVertex), idx_.data() + firstVertex / 4 * 6,
                       static_cast<int>((endVertex - firstVertex) / 4 * 6));
}

// Blits each quad that is an evenly coloured rectangle on whole picture pixels, and collects the
// others in runs that go out as triangles.
void Renderer::blitQuads(SDL_Texture* t) {
    const float tw = static_cast<float>(batchTex_->width()), th = static_cast<float>(batchTex_->height());
    // Pictures to copy (flush set the texture so) are copied straight and as triangles, but turned
    // or mirrored they blend: SDL turns a picture into a larger one with see-through corners, which
    // a copy would write over what lies there.
    const bool copying = batchBlend_ == BlendMode::Replace;
    // Starts as false to match flush, which has just set the texture to copy; in a batch that
    // isn't copied the lambda does nothing.
    bool blending = false;
    const auto blend = [&](bool on) {
        if (!copying || on == blending) return;
        SDL_SetTextureBlendMode(t, on ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        blending = on;
    };
    const auto whole = [](float v, int& out) {
        out = static_cast<int>(std::lround(v));
        return std::abs(v - static_cast<float>(out)) < 1e-3f;
    };
    std::size_t run = 0;  // the first vertex of the quads that still have to go out as triangles
    const auto triangles = [&](std::size_t end) {
        if (end <= run) return;
        blend(false);
        drawGeometry(t, run, end);  // their colours are in their corners, not the tint
        if (copying) copies_ += static_cast<int>((end - run) / 4);
    };
    for (std::size_t q = 0; q < verts_.size(); q += 4) {
        const Vertex* v = &verts_[q];  // top left, top right, bottom right, bottom left of the picture
        const float ux = v[1].x - v[0].x, uy = v[1].y - v[0].y;  // along the picture's width
        const float vx = v[3].x - v[0].x, vy = v[3].y - v[0].y;  // along its height
        const float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
        SDL_Rect src;
        // The first two tests find a parallelogram, the last a right angle. The dot product is
        // measured against w * h, so the tolerance is one of angle and doesn't depend on the
        // quad's size.
        const bool rect = std::abs(v[2].x - (v[0].x + ux + vx)) < 0.01f &&
                          std::abs(v[2].y - (v[0].y + uy + vy)) < 0.01f && std::abs(ux * vx + uy * vy) < 1e-4f * w * h;
        const bool oneColour = std::memcmp(&v[0].r, &v[1].r, 4) == 0 && std::memcmp(&v[0].r, &v[2].r, 4) == 0 &&
                               std::memcmp(&v[0].r, &v[3].r, 4) == 0;
        if (!rect || !oneColour || !whole(v[0].u * tw, src.x) || !whole(v[0].v * th, src.y) ||
            !whole((v[1].u - v[0].u) * tw, src.w) || !whole((v[3].v - v[0].v) * th, src.h))
            continue;  // skewed, shaded or off the pixel grid: stays in the triangle run
        // The quads waiting since the last blit lie beneath this one, so they have to go out
        // first.
        triangles(q);
        run = q + 4;
        if (w < 1e-4f || h < 1e-4f) continue;
        // A picture seen from behind (negative scale) is a mirrored one, turned.
        const bool mirrored = ux * vy - uy * vx < 0;
        // The cross product is negative for a mirrored quad. With u = (-10, 0) and v = (0, 10) it
        // is -100; turning u round gives (10, 0), so the picture is flipped at an angle of 0
        // instead of being turned by 180 degrees.
        const float ax = mirrored ? -ux : ux, ay = mirrored ? -uy : uy;
        const float cx = (v[0].x + v[2].x) / 2, cy = (v[0].y + v[2].y) / 2;
        // The upright rectangle around the quad's centre, because SDL turns a picture about the
        // centre of its rectangle when given no other point.
        const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
        SDL_SetTextureColorMod(t, v[0].r, v[0].g, v[0].b);
        SDL_SetTextureAlphaMod(t, v[0].a);
        // A half turn has no slope either, but its ax is negative, so it takes the turning path.
        const bool straight = !mirrored && std::abs(ay) < 1e-4f * w && ax > 0;
        blend(!straight);
        if (copying && !blending) ++copies_;
        if (straight && !copying && batchBlend_ == BlendMode::Normal && drawInParts(t, src, dst, v[0])) continue;
        if (straight) {
            SDL_RenderCopyF(r_, t, &src, &dst);
        } else {
            // The y axis points down, so angles grow clockwise as SDL expects: ax = 0 with ay = 10
            // gives 90 degrees.
            const double degrees = std::atan2(ay, ax) * 180.0 / std::numbers::pi;
            SDL_RenderCopyExF(r_, t, &src, &dst, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
    }
    triangles(verts_.size());
    SDL_SetTextureColorMod(t, 255, 255, 255);  // leave the texture untinted for whoever draws it next
    SDL_SetTextureAlphaMod(t, 255);
}

// Returns false without having drawn anything, and the caller then blits the picture whole. The
// texture must arrive in blend mode and is left in it. Any scale but 1 is refused, since the
// plan's pixels must be those of the target.
bool Renderer::drawInParts(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, const Vertex& colour) {
    const AlphaTiles* tiles = batchTex_->alphaTiles().get();
    if (!tiles || !unitScale_ || colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255) return false;
    // Where SDL's software renderer puts the whole picture (it cuts the stage's coordinates down to
    // whole pixels), and only if it would blit it at its own size: a scaled blit maps its pixels
    // apart.
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    if (static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h) return false;
    const AlphaTiles::Plan& plan = tiles->plan(src.x, src.y, src.w, src.h);
    if (plan.whole) return false;
    bool blending = true;
    // A region that is all clear has no parts: nothing is blitted, yet the result is true, so the
    // caller doesn't blend it whole.
    for (const AlphaTiles::Part& p : plan.parts) {
        // The two flags are equal just when the current mode is wrong for this part, so
        // neighbouring parts of one kind share a single switch.
        if (p.copy == blending) {
            blending = !p.copy;
            SDL_SetTextureBlendMode(t, blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        }
        const SDL_Rect part{src.x + p.x, src.y + p.y, p.w, p.h};
        const SDL_FRect at{static_cast<float>(x + p.x), static_cast<float>(y + p.y), static_cast<float>(p.w),
                           static_cast<float>(p.h)};
        SDL_RenderCopyF(r_, t, &part, &at);
    }
    if (!blending) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    ++inParts_;
    return true;
}

// What is batched belongs to the old target and is flushed before the switch. Without clear the
// target keeps its earlier pixels; with it, it starts out fully transparent. The scale is in
// pixels per drawing unit.
void Renderer::pushTarget(const std::shared_ptr<TextureSource>& target, float scale, bool clear) {
    if (digesting_) {
        targets_.push_back({target, scale});  // only what targetArea() needs
        const std::uint64_t t[2] = {target ? target->id() : 0, 0x7A};
        mix(t, sizeof t);
        return;
    }
    flush();
    if (clearPending_) clearScreen();  // before it is no longer the target
    targets_.push_back({target, scale});
    applyTargetState();
    if (clear) {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
    }
}

// The waiting quads are flushed while their target is still set. On an empty stack this simply
// flushes and applies the screen's state again.
void Renderer::popTarget() {
    if (digesting_) {
        if (!targets_.empty()) targets_.pop_back();
        return;
    }
    flush();
    if (!targets_.empty()) targets_.pop_back();
    applyTargetState();
}

// Flushes and carries out a pending clear first, so the image holds all that was drawn so far. It
// reads SDL's current target, so call it with none pushed when the screen is wanted.
bool Renderer::writePng(const std::filesystem::path& path) {
    flush();
    if (clearPending_) clearScreen();
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w;
        h = surface_->h;
    } else if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) {
        return false;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return false;
    // With no rectangle given, SDL reads the current viewport, so it is widened to the whole
    // output for the reading and put back afterwards.
    SDL_RenderSetViewport(r_, nullptr);
    SDL_RenderSetScale(r_, 1, 1);
    const int rc = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    applyTargetState();
    bool ok = rc == 0 && IMG_SavePNG(out, path.string().c_str()) == 0;
    if (!ok) logLine("cannot write screenshot " + path.string() + ": " + SDL_GetError());
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace vel
