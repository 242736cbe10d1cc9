#pragma once
#include "engine/display/DisplayObject.hpp"
#include "engine/render/Texture.hpp"

namespace vel {

class Renderer;

// A texture that a part of the display tree is drawn into, as it looks at that moment. Its content
// stays until the next draw. Opaque pictures shown whole are copied into it rather than blended, as
// on the screen (BlendMode::Replace), which gives the same pixels.
class RenderTexture {
public:
    // Its pixels: with alpha; opaque, keeping no alpha (where nothing is drawn it shows black); or
    // in the screen's own format, for a picture only ever copied onto the screen whole at full alpha
    // (its copy converts nothing; whoever draws it must cover it all).
    enum class Pixels { Alpha, Opaque, Screen };
    RenderTexture(Renderer& r, float width, float height, float scale, Pixels pixels);
    RenderTexture(Renderer& r, float width, float height, float scale = 1, bool opaque = false)
        : RenderTexture(r, width, height, scale, opaque ? Pixels::Opaque : Pixels::Alpha) {}
    // Draws `obj` where it stands in its parent (its own transform and alpha apply).
    void draw(DisplayObject& obj);
    // Replaces the content with `obj` drawn as draw() does: cleared first, unless `obj` hides the
    // whole area anyway (then clearing would change no pixel and cost a full fill).
    void redraw(DisplayObject& obj);
    void clear();
    const TexturePtr& texture() const { return tex_; }
    bool valid() const { return src_ != nullptr; }

private:
    void drawInto(DisplayObject& obj, bool replace);

    Renderer& r_;
    std::shared_ptr<TextureSource> src_;
    TexturePtr tex_;
    float scale_;
    bool opaque_;
};

}  // namespace vel
