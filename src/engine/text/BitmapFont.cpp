/*
 * Reads an XML description of a single-page bitmap font into glyph rectangles and kerning pairs,
 * then answers lookups on them. Parsing is all or nothing: small readers check one attribute each
 * and fill a shared error text, and the first failure is logged and gives a null pointer instead
 * of a half-filled font. Page dimensions are read before the glyphs because each glyph rectangle
 * is checked against them.
 */
#include "engine/text/BitmapFont.hpp"

#include "engine/core/Log.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

namespace vel::text {
namespace {

constexpr long kMaxCodePoint = 0x10FFFF;

// "<char> x=\"12a\" is not a whole number" (streamed: GCC 12 warns falsely on the same built with
// a literal + std::string).
std::string tagged(const pugi::xml_node& node, std::string_view rest) {
    std::ostringstream out;
    out << '<' << node.name() << "> " << rest;
    return out.str();
}

// Reads a required integer attribute; anything but a whole decimal number is an error.
bool readInt(const pugi::xml_node& node, const char* name, long& out, std::string& error) {
    const pugi::xml_attribute attr = node.attribute(name);
    if (!attr) {
        error = tagged(node, std::string("has no ") + name);
        return false;
    }
    const char* text = attr.value();
    const char* end = text + std::strlen(text);
    auto [stop, ec] = std::from_chars(text, end, out);
    // from_chars skips no whitespace and takes no '+', so " 12" and "+12" fail, as do an empty
    // text and a number too large for long.
    if (ec != std::errc{} || stop != end || stop == text) {
        error = tagged(node, std::string(name) + "=\"" + text + "\" is not a whole number");
        return false;
    }
    return true;
}

bool readInt(const pugi::xml_node& node, const char* name, int& out, std::string& error) {
    long v = 0;
    // v is a long, so this picks the overload above rather than calling itself.
    if (!readInt(node, name, v, error)) return false;
    // The bound also protects later arithmetic: the sum of two accepted values is at most 2000000
    // and cannot overflow an int. out is written only after this test.
    if (v < -1000000 || v > 1000000) {
        error = tagged(node, std::string(name) + "=\"" + std::to_string(v) + "\" is out of range");
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool readCodePoint(const pugi::xml_node& node, const char* name, char32_t& out, std::string& error) {
    long v = 0;
    if (!readInt(node, name, v, error)) return false;
    if (v < 0 || v > kMaxCodePoint) {
        error = tagged(node, std::string(name) + "=\"" + std::to_string(v) + "\" is not a code point");
        return false;
    }
    out = static_cast<char32_t>(v);
    return true;
}

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view xml) {
    auto font = std::make_shared<BitmapFont>();
    std::string error;
    // Captures error by reference, so it logs whatever text was set last; each failing step must
    // set error before calling it.
    auto fail = [&]() -> std::shared_ptr<BitmapFont> {
        logLine("BitmapFont: bad description: " + error);
        return nullptr;
    };

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("XML error at offset ") + std::to_string(parsed.offset) + ": " + parsed.description();
        return fail();
    }
    const pugi::xml_node root = doc.child("font");
    if (!root) {
        error = "no <font> element";
        return fail();
    }

    const pugi::xml_node info = root.child("info");
    if (!info) {
        error = "no <info> element";
        return fail();
    }
    // A missing attribute reads as an empty string in pugixml, so the test below catches both a
    // missing and an empty face.
    font->face_ = info.attribute("face").value();
    if (font->face_.empty()) {
        error = "<info> has no face name";
        return fail();
    }
    if (!readInt(info, "size", font->size_, error)) return fail();
    font->size_ = std::abs(font->size_);  // negative sizes mean "matched to cell height"
    if (font->size_ == 0) {
        error = "<info> size is 0";
        return fail();
    }

    const pugi::xml_node common = root.child("common");
    if (!common) {
        error = "no <common> element";
        return fail();
    }
    // The || chain stops at the first attribute that fails, so the logged message names that one
    // and is not overwritten by a later failure.
    if (!readInt(common, "lineHeight", font->lineHeight_, error) || !readInt(common, "base", font->base_, error) ||
        !readInt(common, "scaleW", font->pageWidth_, error) || !readInt(common, "scaleH", font->pageHeight_, error)) {
        return fail();
    }
    if (font->lineHeight_ <= 0 || font->pageWidth_ <= 0 || font->pageHeight_ <= 0) {
        error = "<common> lineHeight, scaleW and scaleH must be positive";
        return fail();
    }
    // The page count is optional: without it the font is taken to have one page, and the per-glyph
    // check below still refuses a glyph on another page.
    if (common.attribute("pages")) {
        int pages = 0;
        if (!readInt(common, "pages", pages, error)) return fail();
        if (pages != 1) {
            error = std::to_string(pages) + " pages; only single-page fonts are supported";
            return fail();
        }
    }

    // A missing <chars> gives a null node, whose child loop runs zero times; that case ends in the
    // "no <char> elements" error below. The same behaviour makes <kernings> optional.
    const pugi::xml_node chars = root.child("chars");
    for (const pugi::xml_node& node : chars.children("char")) {
        Glyph g;
        if (!readCodePoint(node, "id", g.id, error) || !readInt(node, "x", g.x, error) ||
            !readInt(node, "y", g.y, error) || !readInt(node, "width", g.width, error) ||
            !readInt(node, "height", g.height, error) || !readInt(node, "xoffset", g.xOffset, error) ||
            !readInt(node, "yoffset", g.yOffset, error) || !readInt(node, "xadvance", g.xAdvance, error)) {
            return fail();
        }
        const std::string where = "<char id=\"" + std::to_string(static_cast<std::uint32_t>(g.id)) + "\">";
        if (node.attribute("page")) {
            int page = 0;
            if (!readInt(node, "page", page, error)) return fail();
            if (page != 0) {
                error = where + " is on page " + std::to_string(page) + " of a single-page font";
                return fail();
            }
        }
        // Edges may touch the page border: on a page 256 wide, x 250 with width 6 passes and width
        // 7 fails. Zero width or height is allowed, so a glyph that draws nothing can still have
        // an advance.
        if (g.x < 0 || g.y < 0 || g.width < 0 || g.height < 0 || g.x + g.width > font->pageWidth_ ||
            g.y + g.height > font->pageHeight_) {
            error = where + " rectangle lies outside the " + std::to_string(font->pageWidth_) + "x" +
                    std::to_string(font->pageHeight_) + " page";
            return fail();
        }
        // emplace leaves an existing entry alone and reports it, which is how a repeated id is
        // found.
        if (!font->glyphs_.emplace(g.id, g).second) {
            error = where + " appears twice";
            return fail();
        }
    }
    if (font->glyphs_.empty()) {
        error = "no <char> elements";
        return fail();
    }

    for (const pugi::xml_node& node : root.child("kernings").children("kerning")) {
        char32_t first = 0, second = 0;
        int amount = 0;
        if (!readCodePoint(node, "first", first, error) || !readCodePoint(node, "second", second, error) ||
            !readInt(node, "amount", amount, error)) {
            return fail();
        }
        // Zero amounts are not stored, since kerning() already gives 0 for a pair it cannot find.
        // The ids are not required to have glyphs.
        if (amount != 0) font->kernings_[pairKey(first, second)] = amount;
    }
    return font;
}

// Gives null for a character the font lacks. The pointer refers to the font's own entry, so it
// must not be used after the font is gone.
const Glyph* BitmapFont::glyph(char32_t id) const {
    const auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
    if (kernings_.empty()) return 0;
    // The key must be built with the same argument order as in parse(), first then second, for the
    // stored pair to be found.
    const auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace vel::text
