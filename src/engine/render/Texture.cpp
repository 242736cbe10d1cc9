/*
 * Ties each SDL texture's life to its shared source, destroying it at once or queueing it for
 * releaseRetiredTextures, and builds regions that share one source.
 */
#include "engine/render/Texture.hpp"

#include <SDL.h>

#include <atomic>
#include <deque>

namespace vel {

namespace {
std::uint64_t nextSourceId() {
    static std::atomic<std::uint64_t> n{0};
    return ++n;
}

struct Retired {
    SDL_Texture* tex;
    std::size_t bytes;
};
bool deferring = false;
std::deque<Retired>& retired() {
    static std::deque<Retired> r;
    return r;
}
}  // namespace

void deferTextureRelease(bool on) {
    deferring = on;
    if (!on) releaseRetiredTextures();
}

void releaseRetiredTextures(std::size_t bytes) {
    std::size_t freed = 0;
    auto& r = retired();
    // With a budget of 100, queued sizes 60, 30 and 20 free two: 90 fits, 110 does not.
    while (!r.empty() && (bytes == 0 || freed == 0 || freed + r.front().bytes <= bytes)) {
        const Retired t = r.front();
        r.pop_front();
        SDL_DestroyTexture(t.tex);
        freed += t.bytes;
    }
}

std::size_t retiredTextureCount() { return retired().size(); }

TextureSource::TextureSource(SDL_Texture* tex, int w, int h, bool placeholder)
    : tex_(tex), w_(w), h_(h), placeholder_(placeholder), id_(nextSourceId()) {}

TextureSource::~TextureSource() {
    if (!tex_) return;
    // Four bytes a pixel is assumed whatever the format, so release budgets are approximate.
    if (deferring) retired().push_back({tex_, static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_) * 4});
    else SDL_DestroyTexture(tex_);
}

// The size is read from src_, as src is already moved from; src_ must stay declared before
// region_.
Texture::Texture(std::shared_ptr<TextureSource> src)
    : src_(std::move(src)),
      region_{0, 0, static_cast<float>(src_ ? src_->width() : 0), static_cast<float>(src_ ? src_->height() : 0)} {}

Texture::Texture(std::shared_ptr<TextureSource> src, Rect region, Rect frame, float scale)
    : src_(std::move(src)), region_(region), frame_(frame), scale_(scale > 0 ? scale : 1) {}

// Offsets add up in source pixels: r at (10, 5) in a region at (100, 50) starts at (110, 55).
std::shared_ptr<Texture> Texture::sub(Rect r, Rect frame) const {
    return std::make_shared<Texture>(src_, Rect{region_.x + r.x, region_.y + r.y, r.w, r.h}, frame, scale_);
}

}  // namespace vel
