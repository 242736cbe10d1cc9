#pragma once
// Text in DejaVu Sans (regular and bold) through FreeType: wrapped at word boundaries inside a
// box, aligned, with an optional outline halo and drop shadow so it reads over any background.
// Ink never leaves the box: whatever does not fit is clipped at its edges.
// Safe to call from several threads at once (each thread keeps its own faces and glyph cache).
#include <string_view>

#include "engine/core/Geometry.hpp"
#include "mediagen/Canvas.hpp"
#include "mediagen/Color.hpp"

namespace vel::mediagen {

enum class FontFace { Regular, Bold };
enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 18;  // pixels per em (at most 2048)
    Color color = colors::white;
    FontFace face = FontFace::Regular;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    bool wrap = true;          // break lines at spaces (a word longer than the box is split, and does not fit)
    float lineSpacing = 1.0f;  // times the font's own line height
    Color outline = colors::transparent;
    float outlineWidth = 0;  // pixels around every glyph (at most 32)
    Color shadow = colors::transparent;
    Point shadowOffset{2, 2};  // rounded to whole pixels (at most 32 each way)
};

struct TextBlock {
    int lines = 0;
    float width = 0;    // the widest line
    float height = 0;   // from the first line's ascender to the last line's descender
    bool fits = false;  // every line lies wholly inside the box (halo and shadow included), no word split
    bool wordSplit = false;  // a word wider than the box was set across lines
};

// Lays the text out as drawText would, without drawing.
TextBlock measureText(std::string_view utf8, Rect box, const TextStyle& style);
// Draws and returns the layout. Invalid UTF-8 shows as U+FFFD; '\n' starts a new line.
TextBlock drawText(Canvas& canvas, std::string_view utf8, Rect box, const TextStyle& style);

// A label centred in `box`, shrunk from style.size (down to minSize at the least) until it fits,
// so it stays inside its shape. Returns the size used; reports a line when even minSize is too big.
float drawLabel(Canvas& canvas, std::string_view utf8, Rect box, TextStyle style, float minSize = 8);

}  // namespace vel::mediagen
