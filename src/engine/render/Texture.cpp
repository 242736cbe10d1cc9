#include "engine/render/Texture.hpp"

#include <SDL.h>

#include <atomic>

namespace vel {

namespace {
std::uint64_t nextSourceId() {
    static std::atomic<std::uint64_t> n{0};
    return ++n;
}
}  // namespace

TextureSource::TextureSource(SDL_Texture* tex, int w, int h, bool placeholder)
    : tex_(tex), w_(w), h_(h), placeholder_(placeholder), id_(nextSourceId()) {}

TextureSource::~TextureSource() {
    if (tex_) SDL_DestroyTexture(tex_);
}

Texture::Texture(std::shared_ptr<TextureSource> src)
    : src_(std::move(src)),
      region_{0, 0, static_cast<float>(src_ ? src_->width() : 0), static_cast<float>(src_ ? src_->height() : 0)} {}

Texture::Texture(std::shared_ptr<TextureSource> src, Rect region, Rect frame, float scale)
    : src_(std::move(src)), region_(region), frame_(frame), scale_(scale > 0 ? scale : 1) {}

std::shared_ptr<Texture> Texture::sub(Rect r, Rect frame) const {
    return std::make_shared<Texture>(src_, Rect{region_.x + r.x, region_.y + r.y, r.w, r.h}, frame, scale_);
}

}  // namespace vel
