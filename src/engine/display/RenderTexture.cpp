/*
 * Draws display objects into an offscreen target held between pushTarget and popTarget; the
 * texture handed out reads that same target. If the target could not be created, drawing and
 * clearing do nothing and the texture stays null.
 */
#include "engine/display/RenderTexture.hpp"

#include <cmath>

#include "engine/render/Renderer.hpp"

namespace vel {

RenderTexture::RenderTexture(Renderer& r, float width, float height, float scale, Pixels pixels)
    : r_(r), scale_(scale), opaque_(pixels == Pixels::Opaque) {
    // Rounded up so a fractional edge is kept: 10.5 points at scale 1.5 give 15.75, hence 16
    // pixels.
    const int pw = static_cast<int>(std::ceil(width * scale)), ph = static_cast<int>(std::ceil(height * scale));
    src_ = pixels == Pixels::Screen ? r_.createScreenTarget(pw, ph) : r_.createTarget(pw, ph, opaque_);
    if (src_) {
        src_->setOpaque(opaque_);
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

void RenderTexture::draw(DisplayObject& obj) { drawInto(obj, false); }

void RenderTexture::redraw(DisplayObject& obj) { drawInto(obj, true); }

void RenderTexture::drawInto(DisplayObject& obj, bool replace) {
    if (!src_) return;
    // A hidden object adds nothing, but a redraw must still wipe the previous picture.
    if (!obj.visible) {
        if (replace) clear();
        return;
    }
    r_.pushTarget(src_, scale_, false);
    // A snapshot of a scene that hides its whole area is itself opaque.
    const bool covers = obj.alpha >= 1.0f && obj.covers(Matrix{}, r_.targetArea());
    // Clearing is chosen when pushing, so the target is popped and pushed again.
    if (replace && !covers) {
        r_.popTarget();
        r_.pushTarget(src_, scale_, true);
    }
    // Set on each draw, since a non-covering one must take back the mark an earlier covering one
    // left.
    src_->setOpaque(opaque_ || covers);
    obj.render(r_, Matrix{}, 1.0f);
    r_.popTarget();
    src_->changed();
}

}  // namespace vel
