/*
 * Lays text out as glyph quads and draws them from the font's page image. Setters only mark the
 * layout dirty; the next render() or textBounds() rebuilds the quads, so several changes in a row
 * cost one layout. The font is looked up by face in a registry shared by all fields and kept until
 * setFace() drops it.
 */
#include "engine/display/TextField.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/text/BitmapFont.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/text/TextLayout.hpp"

namespace vel {

namespace {
// Page textures, made on first use from the page image each font carries.
TexturePtr pageTexture(Renderer& r, const text::BitmapFont& font) {
    // Keyed by the font's address, so fields sharing a font object share its page; an undecodable
    // page is replaced by the placeholder source.
    return r.cached(&font, [&] {
        auto src = r.decodeImage(font.pageImage());
        if (!src) {
            logLine("font " + font.face() + " has no readable page image");
            src = r.placeholderSource();
        }
        return std::make_shared<Texture>(src);
    });
}
}  // namespace

TextField::TextField(float width, float height, std::string text, std::string face, float size, std::uint32_t c)
    : color(c), text_(std::move(text)), face_(std::move(face)), size_(size), w_(width), h_(height) {}

text::FontRegistry& TextField::fonts() {
    static text::FontRegistry r;
    return r;
}

void TextField::setText(std::string t) {
    // Setting the same text again keeps the existing layout.
    if (t != text_) {
        text_ = std::move(t);
        dirty_ = true;
    }
}
void TextField::setFace(std::string f) {
    face_ = std::move(f);
    // layout() looks a font up only when none is held, so the old one must be dropped here.
    font_.reset();
    dirty_ = true;
}
void TextField::setFontSize(float s) {
    size_ = s;
    dirty_ = true;
}
void TextField::setAlign(TextHAlign h, TextVAlign v) {
    hAlign_ = h;
    vAlign_ = v;
    dirty_ = true;
}
void TextField::setBox(float w, float h) {
    w_ = w;
    h_ = h;
    dirty_ = true;
}
void TextField::setWordWrap(bool w) {
    wrap_ = w;
    dirty_ = true;
}

void TextField::layout() {
    // Cleared before the lookup can fail, so a missing font is logged once per change rather than
    // on every frame.
    dirty_ = false;
    quads_.clear();
    if (!font_) {
        font_ = fonts().find(face_);
        if (!font_) {
            logLine("no font for the face \"" + face_ + "\"");
            return;
        }
    }
    text::TextStyle style;
    style.size = size_;
    style.boxWidth = w_;
    style.boxHeight = h_;
    style.hAlign = hAlign_ == TextHAlign::Left ? text::HAlign::Left
                   : hAlign_ == TextHAlign::Right ? text::HAlign::Right
                                                  : text::HAlign::Center;
    style.vAlign = vAlign_ == TextVAlign::Top ? text::VAlign::Top
                   : vAlign_ == TextVAlign::Bottom ? text::VAlign::Bottom
                                                   : text::VAlign::Center;
    style.wordWrap = wrap_;
    for (const auto& g : text::layoutText(*font_, text_, style))
        quads_.push_back({g.x, g.y, g.w, g.h,
                          {static_cast<float>(g.srcX), static_cast<float>(g.srcY), static_cast<float>(g.srcW),
                           static_cast<float>(g.srcH)}});
}

Rect TextField::textBounds() {
    if (dirty_) layout();
    if (quads_.empty()) return {};
    // The far edges can start at the near corner because the loop visits the first quad too. Quads
    // at x 4 and 12 with widths 6 and 5 give x 4 and width 13.
    float x0 = quads_[0].x, y0 = quads_[0].y, x1 = x0, y1 = y0;
    for (const auto& q : quads_) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x + q.w);
        y1 = std::max(y1, q.y + q.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void TextField::render(Renderer& r, const Matrix& parent, float parentAlpha) {
    if (dirty_) layout();
    if (quads_.empty() || !font_) return;
    const TexturePtr page = pageTexture(r, *font_);
    const Matrix m = localMatrix().then(parent);
    const Rgba col = Rgba::fromRgb(color, parentAlpha * alpha);
    const Rgba cols[4] = {col, col, col, col};
    for (const auto& q : quads_) {
        Texture glyph(page->source(), q.src);
        // Corners run top left, top right, bottom right, bottom left, each transformed separately
        // so that rotation carries through.
        const Point c[4] = {m.apply({q.x, q.y}), m.apply({q.x + q.w, q.y}), m.apply({q.x + q.w, q.y + q.h}),
                            m.apply({q.x, q.y + q.h})};
        r.drawQuad(&glyph, c, cols, true);
    }
}

}  // namespace vel
