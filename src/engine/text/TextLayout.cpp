#include "engine/text/TextLayout.hpp"

#include <algorithm>

namespace vel::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Widths within this of the box still fit, so rounding never pushes a word to the next line.
constexpr float kFitTolerance = 1e-3f;

// Decodes one code point at `i` and advances past it. A malformed sequence yields U+FFFD and
// consumes only its longest valid prefix (at least one byte), so decoding always progresses.
char32_t decodeNext(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(s[at]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the next continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;  // overlong
        if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;  // overlong
        if (lead == 0xF4) hi = 0x8F;  // beyond U+10FFFF
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || byte(i) < lo || byte(i) > hi) return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
        lo = 0x80, hi = 0xBF;
    }
    return cp;
}

// A code point to place: `glyph` is what draws it (perhaps the '?' standing in for it);
// a line break has no glyph.
struct Item {
    char32_t cp;
    const Glyph* glyph;
};

struct Line {
    std::size_t begin, end;  // items, trailing spaces excluded
    float width;
};

bool isSpace(char32_t cp) { return cp == U' '; }
// Lines may also end right after these.
bool isBreakAfter(char32_t cp) { return cp == U'-' || cp == U'\u2010' || cp == U'\u2013' || cp == U'\u2014'; }

struct Layout {
    std::vector<Item> items;
    std::vector<Line> lines;
    float scale = 1;
};

class Builder {
public:
    Builder(const BitmapFont& font, const TextStyle& style)
        : font_(font),
          style_(style),
          scale_((style.size > 0 ? style.size : static_cast<float>(font.size())) / static_cast<float>(font.size())),
          wrap_(style.wordWrap && style.boxWidth > 0),
          limit_(style.boxWidth + kFitTolerance) {}

    // Pen adjustment before `cur` when it follows `prev` on the same line.
    float gap(const Item* prev, const Item& cur) const {
        if (!prev) return 0;
        return static_cast<float>(font_.kerning(prev->glyph->id, cur.glyph->id)) * scale_ + style_.letterSpacing;
    }

    float advance(const Item* prev, const Item& cur) const {
        return gap(prev, cur) + static_cast<float>(cur.glyph->xAdvance) * scale_;
    }

    std::vector<Item> decode(std::string_view utf8) const {
        std::vector<Item> items;
        items.reserve(utf8.size());
        const Glyph* fallback = font_.glyph(U'?');
        for (std::size_t i = 0; i < utf8.size();) {
            char32_t cp = decodeNext(utf8, i);
            if (cp == U'\n') {
                items.push_back({cp, nullptr});
                continue;
            }
            if (cp == U'\t') cp = U' ';
            if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) continue;  // control characters draw nothing
            const Glyph* g = font_.glyph(cp);
            if (!g) g = fallback;
            if (g) items.push_back({cp, g});
        }
        return items;
    }

    // Greedy line filling of the paragraph items[begin, end).
    void breakParagraph(const std::vector<Item>& items, std::size_t begin, std::size_t end,
                        std::vector<Line>& lines) const {
        std::size_t start = begin;
        while (true) {
            float pen = 0;
            const Item* prev = nullptr;
            std::size_t contentEnd = start;  // just past the last non-space item
            float contentWidth = 0;
            // The last break so far: where the line would end, and where the next would start (past
            // any spaces at the break, which vanish with it).
            std::size_t breakEnd = 0, breakNext = 0;
            float breakWidth = 0;
            bool canBreak = false;
            bool overflowed = false;
            for (std::size_t j = start; j < end; ++j) {
                const Item& it = items[j];
                const float next = pen + advance(prev, it);
                if (isSpace(it.cp)) {
                    if (contentEnd > start) {
                        breakEnd = contentEnd, breakWidth = contentWidth, breakNext = j + 1, canBreak = true;
                    }
                } else {
                    if (wrap_ && next > limit_ && contentEnd > start) {
                        if (canBreak) {
                            lines.push_back({start, breakEnd, breakWidth});
                            start = breakNext;
                        } else {  // one word wider than the box: break it between characters
                            lines.push_back({start, contentEnd, contentWidth});
                            start = j;
                        }
                        overflowed = true;
                        break;
                    }
                    contentEnd = j + 1, contentWidth = next;
                    if (isBreakAfter(it.cp)) breakEnd = j + 1, breakWidth = next, breakNext = j + 1, canBreak = true;
                }
                pen = next;
                prev = &it;
            }
            if (!overflowed) {
                lines.push_back({start, contentEnd, contentWidth});
                return;
            }
        }
    }

    Layout build(std::string_view utf8) const {
        Layout layout;
        layout.scale = scale_;
        layout.items = decode(utf8);
        if (layout.items.empty()) return layout;
        std::size_t begin = 0;
        for (std::size_t i = 0; i <= layout.items.size(); ++i) {
            if (i == layout.items.size() || layout.items[i].cp == U'\n') {
                breakParagraph(layout.items, begin, i, layout.lines);
                begin = i + 1;
            }
        }
        return layout;
    }

private:
    const BitmapFont& font_;
    const TextStyle& style_;
    float scale_;
    bool wrap_;
    float limit_;
};

float blockHeight(std::size_t lines, float lineHeight, float leading) {
    if (lines == 0) return 0;
    return static_cast<float>(lines) * lineHeight + static_cast<float>(lines - 1) * leading;
}

}  // namespace

std::vector<GlyphQuad> layoutText(const BitmapFont& font, std::string_view utf8, const TextStyle& style) {
    const Builder builder(font, style);
    const Layout layout = builder.build(utf8);
    const float scale = layout.scale;
    const float lineHeight = static_cast<float>(font.lineHeight()) * scale;
    const float blockH = blockHeight(layout.lines.size(), lineHeight, style.leading);

    float y = 0;
    switch (style.vAlign) {
        case VAlign::Top: break;
        case VAlign::Center: y = (style.boxHeight - blockH) / 2; break;
        case VAlign::Bottom: y = style.boxHeight - blockH; break;
    }

    std::vector<GlyphQuad> quads;
    quads.reserve(layout.items.size());
    for (const Line& line : layout.lines) {
        float pen = 0;
        switch (style.hAlign) {
            case HAlign::Left: break;
            case HAlign::Center: pen = (style.boxWidth - line.width) / 2; break;
            case HAlign::Right: pen = style.boxWidth - line.width; break;
        }
        const Item* prev = nullptr;
        for (std::size_t j = line.begin; j < line.end; ++j) {
            const Item& it = layout.items[j];
            const Glyph& g = *it.glyph;
            const float x = pen + builder.gap(prev, it);
            if (g.width > 0 && g.height > 0) {
                quads.push_back({x + static_cast<float>(g.xOffset) * scale, y + static_cast<float>(g.yOffset) * scale,
                                 static_cast<float>(g.width) * scale, static_cast<float>(g.height) * scale, g.x, g.y,
                                 g.width, g.height});
            }
            pen = x + static_cast<float>(g.xAdvance) * scale;
            prev = &it;
        }
        y += lineHeight + style.leading;
    }
    return quads;
}

TextMetrics measureText(const BitmapFont& font, std::string_view utf8, const TextStyle& style) {
    const Builder builder(font, style);
    const Layout layout = builder.build(utf8);
    TextMetrics metrics;
    metrics.lineWidths.reserve(layout.lines.size());
    for (const Line& line : layout.lines) {
        metrics.lineWidths.push_back(line.width);
        metrics.width = std::max(metrics.width, line.width);
    }
    metrics.height =
        blockHeight(layout.lines.size(), static_cast<float>(font.lineHeight()) * layout.scale, style.leading);
    return metrics;
}

}  // namespace vel::text
