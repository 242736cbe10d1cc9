#include "engine/display/RenderTexture.hpp"

#include <cmath>

#include "engine/render/Renderer.hpp"

namespace vel {

RenderTexture::RenderTexture(Renderer& r, float width, float height, float scale, bool opaque)
    : r_(r), scale_(scale), opaque_(opaque) {
    const int pw = static_cast<int>(std::ceil(width * scale)), ph = static_cast<int>(std::ceil(height * scale));
    src_ = r_.createTarget(pw, ph, opaque);
    if (src_) {
        src_->setOpaque(opaque);
        tex_ = std::make_shared<Texture>(src_, Rect{0, 0, static_cast<float>(pw), static_cast<float>(ph)},
                                         Rect{0, 0, static_cast<float>(pw), static_cast<float>(ph)}, scale);
        clear();
    }
}

void RenderTexture::clear() {
    if (!src_) return;
    r_.pushTarget(src_, scale_, true);
    r_.popTarget();
    src_->changed();
}

void RenderTexture::draw(DisplayObject& obj) {
    if (!src_ || !obj.visible) return;
    r_.pushTarget(src_, scale_, false);
    // A snapshot of a scene that hides its whole area is itself opaque.
    src_->setOpaque(opaque_ || (obj.alpha >= 1.0f && obj.covers(Matrix{}, r_.targetArea())));
    obj.render(r_, Matrix{}, 1.0f);
    r_.popTarget();
    src_->changed();
}

}  // namespace vel
