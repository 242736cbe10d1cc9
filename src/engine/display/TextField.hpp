#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/render/Texture.hpp"

namespace vel {

namespace text {
class BitmapFont;
class FontRegistry;
}  // namespace text

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// A bitmap-font text field: a box of the given size; the text wraps at word boundaries within it.
class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text, std::string face, float size, std::uint32_t color = 0xFFFFFF);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& face() const { return face_; }
    void setFace(std::string f);
    float fontSize() const { return size_; }
    void setFontSize(float s);
    std::uint32_t color = 0xFFFFFF;
    TextHAlign hAlign() const { return hAlign_; }
    TextVAlign vAlign() const { return vAlign_; }
    void setAlign(TextHAlign h, TextVAlign v);
    void setBox(float w, float h);
    bool wordWrap() const { return wrap_; }
    void setWordWrap(bool w);

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void render(Renderer& r, const Matrix& parent, float parentAlpha) override;
    const char* kind() const override { return "TextField"; }
    // The laid-out lines' bounds, in the field's coordinates (for tests and for fitting).
    Rect textBounds();

    // The fonts every text field draws from, by face name.
    static text::FontRegistry& fonts();

private:
    struct Quad {
        float x, y, w, h;
        Rect src;
    };
    void layout();

    std::string text_, face_;
    float size_;
    float w_, h_;
    TextHAlign hAlign_ = TextHAlign::Center;
    TextVAlign vAlign_ = TextVAlign::Center;
    bool wrap_ = true;
    bool dirty_ = true;
    std::shared_ptr<text::BitmapFont> font_;
    std::vector<Quad> quads_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace vel
