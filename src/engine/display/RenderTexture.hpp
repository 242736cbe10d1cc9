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
    // An opaque one keeps no alpha: where nothing is drawn it shows black.
    RenderTexture(Renderer& r, float width, float height, float scale = 1, bool opaque = false);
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
