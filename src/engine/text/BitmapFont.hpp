#pragma once
// A bitmap font read from an XML BMFont description: glyph rectangles on a single page plus
// the metrics and kerning needed to lay text out. The page image itself is the display
// layer's business; the font only carries the encoded bytes for it, opaquely.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vel::text {

struct Glyph {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;  // rectangle on the page, in pixels
    int xOffset = 0, yOffset = 0;              // from the pen (top of the line) to the rectangle
    int xAdvance = 0;                          // pen movement after the glyph
};

class BitmapFont {
public:
    // Returns nullptr and logs one line when the description is malformed or incomplete.
    static std::shared_ptr<BitmapFont> parse(std::string_view xml);

    const std::string& face() const { return face_; }
    int size() const { return size_; }  // em size in pixels, always positive
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }  // top of the line to the baseline
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }

    const Glyph* glyph(char32_t id) const;
    std::size_t glyphCount() const { return glyphs_.size(); }
    // Pen adjustment between two consecutive glyphs, 0 when the pair has none.
    int kerning(char32_t first, char32_t second) const;
    std::size_t kerningCount() const { return kernings_.size(); }

    // The encoded page image (PNG) as whoever registered the font supplied it; the font never
    // reads it and does not own it.
    std::span<const std::uint8_t> pageImage() const { return pageImage_; }
    void setPageImage(std::span<const std::uint8_t> bytes) { pageImage_ = bytes; }

private:
    static std::uint64_t pairKey(char32_t first, char32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }

    std::string face_;
    int size_ = 0;
    int lineHeight_ = 0;
    int base_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, int> kernings_;
    std::span<const std::uint8_t> pageImage_;
};

}  // namespace vel::text
