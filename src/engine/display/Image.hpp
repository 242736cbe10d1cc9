#pragma once
#include <cstdint>

#include "engine/display/DisplayObject.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace vel {

// A textured rectangle the size of its texture's frame (scale to stretch it).
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr tex = nullptr);
    const TexturePtr& texture() const { return tex_; }
    // Swaps the picture in place; the size follows the new texture unless `keepSize`.
    void setTexture(TexturePtr tex, bool keepSize = false);
    bool smoothing = true;
    std::uint32_t color = 0xFFFFFF;  // tint
    // Replace: an opaque picture shown whole copies its pixels instead of blending them (Renderer.hpp).
    BlendMode blend = BlendMode::Normal;

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void render(Renderer& r, const Matrix& parent, float parentAlpha) override;
    bool covers(const Matrix& parent, const Rect& area) const override;
    const char* kind() const override { return "Image"; }

private:
    TexturePtr tex_;
    float w_ = 0, h_ = 0;
};

// A solid rectangle with a colour per corner (top left, top right, bottom right, bottom left).
class Quad : public DisplayObject {
public:
    Quad(float w, float h, std::uint32_t rgb = 0xFFFFFF);
    void setColor(std::uint32_t rgb);
    void setCornerColor(int corner, std::uint32_t rgb);
    std::uint32_t cornerColor(int corner) const { return colors_[corner & 3]; }
    bool covers(const Matrix& parent, const Rect& area) const override;
    void setSize(float w, float h) {
        w_ = w;
        h_ = h;
    }
    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void render(Renderer& r, const Matrix& parent, float parentAlpha) override;
    const char* kind() const override { return "Quad"; }

private:
    float w_, h_;
    std::uint32_t colors_[4];
};

using ImagePtr = std::shared_ptr<Image>;
using QuadPtr = std::shared_ptr<Quad>;

}  // namespace vel
