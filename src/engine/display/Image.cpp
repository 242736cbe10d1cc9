#include "engine/display/Image.hpp"

#include "engine/render/Renderer.hpp"

namespace vel {

Image::Image(TexturePtr tex) { setTexture(std::move(tex)); }

void Image::setTexture(TexturePtr tex, bool keepSize) {
    tex_ = std::move(tex);
    if (!keepSize) {
        w_ = tex_ ? tex_->width() : 0;
        h_ = tex_ ? tex_->height() : 0;
    }
}

namespace {
// Where the picture's pixels are drawn in an image of w by h points: a trimmed region sits inside
// its frame at an offset, and the rest of the frame shows nothing.
Rect drawnArea(const Texture& t, float w, float h) {
    const Rect& f = t.frame();
    if (f.empty() || t.placeholder() || (f.x == 0 && f.y == 0 && f.w == t.region().w && f.h == t.region().h))
        return {0, 0, w, h};
    // Frame and region are in pixels; map them onto the image's size in points.
    const float sx = w / f.w, sy = h / f.h;
    return {-f.x * sx, -f.y * sy, t.region().w * sx, t.region().h * sy};
}
}  // namespace

void Image::render(Renderer& r, const Matrix& parent, float parentAlpha) {
    if (!tex_) return;
    const Matrix m = localMatrix().then(parent);
    const Rect d = drawnArea(*tex_, w_, h_);
    const float x0 = d.x, y0 = d.y, x1 = d.x + d.w, y1 = d.y + d.h;
    const Point c[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
    const Rgba col = Rgba::fromRgb(color, parentAlpha * alpha);
    const Rgba cols[4] = {col, col, col, col};
    r.drawQuad(tex_.get(), c, cols, smoothing, blend);
}

bool Image::covers(const Matrix& parent, const Rect& area) const {
    if (!visible || alpha < 1.0f || !tex_ || color != 0xFFFFFF || !tex_->source() || !tex_->source()->opaque() ||
        tex_->placeholder())
        return false;
    const Matrix m = localMatrix().then(parent);
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;  // turned or mirrored: not worth it
    const Rect d = drawnArea(*tex_, w_, h_);  // what a trimmed frame leaves empty hides nothing
    const Point p0 = m.apply({d.x, d.y}), p1 = m.apply({d.x + d.w, d.y + d.h});
    return p0.x <= area.x && p0.y <= area.y && p1.x >= area.x + area.w && p1.y >= area.y + area.h;
}

Quad::Quad(float w, float h, std::uint32_t rgb) : w_(w), h_(h) { setColor(rgb); }

bool Quad::covers(const Matrix& parent, const Rect& area) const {
    if (!visible || alpha < 1.0f) return false;
    const Matrix m = localMatrix().then(parent);
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    const Point p0 = m.apply({0, 0}), p1 = m.apply({w_, h_});
    return p0.x <= area.x && p0.y <= area.y && p1.x >= area.x + area.w && p1.y >= area.y + area.h;
}

void Quad::setColor(std::uint32_t rgb) {
    for (auto& c : colors_) c = rgb;
}
void Quad::setCornerColor(int corner, std::uint32_t rgb) { colors_[corner & 3] = rgb; }

void Quad::render(Renderer& r, const Matrix& parent, float parentAlpha) {
    const Matrix m = localMatrix().then(parent);
    const Point c[4] = {m.apply({0, 0}), m.apply({w_, 0}), m.apply({w_, h_}), m.apply({0, h_})};
    const float a = parentAlpha * alpha;
    const Rgba cols[4] = {Rgba::fromRgb(colors_[0], a), Rgba::fromRgb(colors_[1], a), Rgba::fromRgb(colors_[2], a),
                          Rgba::fromRgb(colors_[3], a)};
    r.drawQuad(nullptr, c, cols, true);
}

}  // namespace vel
