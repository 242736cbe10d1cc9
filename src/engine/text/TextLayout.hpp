#pragma once
// Lays UTF-8 text out in a box with a bitmap font: word wrap, explicit line breaks,
// per-line horizontal and whole-block vertical alignment, kerning and letter spacing.
//
// Coordinates are in the caller's units with the box's top-left at (0, 0) and y growing
// downwards. The box does not clip: text taller than the box is laid out past its edge.
#include "engine/text/BitmapFont.hpp"

#include <string_view>
#include <vector>

namespace vel::text {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    float size = 0;  // drawn em size; glyphs scale by size / font size (<= 0: the font's own size)
    float boxWidth = 0, boxHeight = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;     // wrap lines to boxWidth (needs a positive boxWidth)
    float leading = 0;        // extra space between lines
    float letterSpacing = 0;  // extra space between glyphs on a line
};

// One glyph to draw: where in the box, and which rectangle of the font's page.
struct GlyphQuad {
    float x, y, w, h;
    int srcX, srcY, srcW, srcH;
};

struct TextMetrics {
    std::vector<float> lineWidths;  // one per laid-out line, trailing spaces excluded
    float width = 0;                // widest line
    float height = 0;               // all lines, leading included
};

// Blank glyphs (spaces) produce no quad. Invalid UTF-8 turns into U+FFFD; code points the
// font lacks are drawn as '?' if it has one, else left out.
std::vector<GlyphQuad> layoutText(const BitmapFont& font, std::string_view utf8, const TextStyle& style);

// The lines layoutText would produce and their extent, without building quads.
TextMetrics measureText(const BitmapFont& font, std::string_view utf8, const TextStyle& style);

}  // namespace vel::text
