/*
 * Bakes one font file at one pixel size into a single glyph page and an XML description of it,
 * using FreeType. The steps share one glyph list and must run in order: rasterising fills it,
 * drawing the page gives each glyph with ink its place, and the description reads those places
 * back along with the metrics and kerning. The face therefore has to stay open at the same size to
 * the end. A failing step returns false with a message in error, and the output may by then hold a
 * list of missing characters.
 */
#include "FontBake.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <type_traits>

#include "mediagen/XmlAttribute.hpp"

namespace vel::fontbake {
namespace {

constexpr int kMaxPageSide = 4096;

// FT_Library and FT_Face are pointer typedefs, which is why the owners below strip the pointer
// from the type.
struct LibraryDeleter {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// 26.6 fixed point to whole pixels, rounding to nearest.
int roundPixels(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

// A rendered glyph in FreeType's orientation: `left` is the bitmap's left edge relative to
// the pen, `top` its top edge above the baseline.
struct Raster {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    // Coverage, one byte per pixel, rows from the top down with no gap between them, width *
    // height in all.
    std::vector<std::uint8_t> alpha;
};

bool render(FT_Face face, FT_UInt index, Raster& out, std::string& error) {
    // FT_LOAD_NO_BITMAP skips bitmaps embedded in the font, so the glyph is rendered from its
    // outline.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) {
        error = "cannot render glyph " + std::to_string(index);
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // A glyph without pixels, such as a space, is let through whatever its mode, since it has
    // nothing to copy.
    if (bm.width > 0 && bm.rows > 0 && bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
        error = "glyph " + std::to_string(index) + " did not render to greyscale";
        return false;
    }
    // FreeType reuses the slot for the next glyph it loads, so everything needed later is copied
    // out here.
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    // Advances come in 64ths of a pixel: 850 is 13.28 and gives 13, 864 is 13.5 and gives 14.
    out.advance = roundPixels(slot->advance.x);
    out.alpha.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Rows in FreeType's buffer are pitch bytes apart, which may be more than the width, so
        // each is copied on its own to drop the padding.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::copy(row, row + out.width, out.alpha.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return true;
}

// Overlays rasters at their own offsets (maximum coverage wins); the first sets the advance.
Raster overlay(const std::vector<Raster>& parts) {
    Raster out;
    // Needs at least one part; the caller checks this before it renders any.
    out.advance = parts.front().advance;
    int minLeft = 0, maxRight = 0, maxTop = 0, minBottom = 0;
    bool any = false;
    for (const Raster& r : parts) {
        // A part without ink has no real edges, and its offsets would stretch the bounds for
        // nothing.
        if (r.width == 0 || r.height == 0) continue;
        if (!any) {
            minLeft = r.left, maxRight = r.left + r.width, maxTop = r.top, minBottom = r.top - r.height;
            any = true;
        } else {
            minLeft = std::min(minLeft, r.left);
            maxRight = std::max(maxRight, r.left + r.width);
            maxTop = std::max(maxTop, r.top);
            minBottom = std::min(minBottom, r.top - r.height);
        }
    }
    if (!any) return out;
    out.left = minLeft;
    out.top = maxTop;
    out.width = maxRight - minLeft;
    // Heights count upwards from the baseline. A letter with top 14 and height 14 and an accent
    // with top 20 and height 4 span 20 down to 0, so the result is 20 rows and the letter starts
    // at row 6.
    out.height = maxTop - minBottom;
    out.alpha.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    for (const Raster& r : parts) {
        const int dx = r.left - minLeft;
        const int dy = maxTop - r.top;
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                std::uint8_t& dst = out.alpha[static_cast<std::size_t>((dy + y) * out.width + dx + x)];
                // Taking the larger value keeps overlapping edges from overflowing a byte, as a
                // sum could.
                dst = std::max(dst, r.alpha[static_cast<std::size_t>(y * r.width + x)]);
            }
        }
    }
    return out;
}

struct Glyph {
    char32_t codePoint = 0;
    FT_UInt index = 0;  // 0 for composites, which take no part in kerning
    Raster raster;
    // Corner of the padded cell, not of the ink, which starts padding pixels further in. Set by
    // pack and unused for glyphs without ink.
    int pageX = 0;
    int pageY = 0;
    bool empty() const { return raster.width == 0 || raster.height == 0; }
};

// Shelf packing, tallest first. Returns false if the glyphs do not fit a w x h page.
bool pack(std::vector<Glyph>& glyphs, const std::vector<std::size_t>& order, int w, int h,
          int padding, int spacing) {
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        Glyph& g = glyphs[i];
        const int rw = g.raster.width + 2 * padding;
        const int rh = g.raster.height + 2 * padding;
        // Such a glyph would not fit even on an empty shelf, and the wrap below would still place
        // it past the right edge.
        if (rw > w) return false;
        // With padding and spacing 1 on a 64 pixel page, a glyph 30 wide takes 32. The next starts
        // at 33 and would end at 65, so it opens a new shelf.
        if (x + rw > w) {
            y += shelf + spacing;
            x = 0;
            shelf = 0;
        }
        // Places given before a failure stay in the glyphs, but the next try with a larger page
        // sets them all again.
        if (y + rh > h) return false;
        g.pageX = x;
        g.pageY = y;
        x += rw + spacing;
        shelf = std::max(shelf, rh);
    }
    return true;
}

// Renders every requested code point the font has, or can compose; the rest go to `missing`.
bool rasterise(FT_Face face, const BakeRequest& request, std::vector<Glyph>& glyphs,
               std::vector<char32_t>& missing, std::string& error) {
    std::map<char32_t, const Composite*> composites;
    // Points into the request, which outlives the map. If a code point is listed twice, the later
    // composite wins.
    for (const Composite& c : request.composites) composites[c.codePoint] = &c;

    // The set drops repeated characters and sorts them, so the glyphs come out in code point
    // order.
    for (char32_t cp : std::set<char32_t>(request.chars.begin(), request.chars.end())) {
        Glyph g;
        g.codePoint = cp;
        g.index = FT_Get_Char_Index(face, cp);
        // Index 0 is FreeType's answer for a character the font lacks. A glyph of the font's own
        // is preferred to a composite.
        if (g.index != 0) {
            if (!render(face, g.index, g.raster, error)) return false;
        } else if (auto it = composites.find(cp); it != composites.end() && !it->second->parts.empty()) {
            std::vector<Raster> parts;
            for (char32_t part : it->second->parts) {
                const FT_UInt index = FT_Get_Char_Index(face, part);
                if (index == 0) {
                    // Unlike a missing character, a missing part ends the bake, because the
                    // composite was asked for explicitly.
                    error = "composite part " + codePointName(part) + " is not in the font";
                    return false;
                }
                if (!render(face, index, parts.emplace_back(), error)) return false;
            }
            g.raster = overlay(parts);
        } else {
            missing.push_back(cp);
            continue;
        }
        glyphs.push_back(std::move(g));
    }
    if (glyphs.empty()) {
        error = "none of the requested characters is in " + request.fontPath;
        return false;
    }
    return true;
}

// Packs the glyphs onto the smallest power-of-two page that holds them and draws the page.
bool drawPage(std::vector<Glyph>& glyphs, const BakeRequest& request, Page& page, std::string& error) {
    std::vector<std::size_t> order;
    // Glyphs without ink take no room on the page but keep their entry in the XML, where their
    // advance matters.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].empty()) order.push_back(i);
    }
    // A stable sort keeps equal heights in code point order, so the same input gives the same
    // page.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return glyphs[a].raster.height > glyphs[b].raster.height;
    });

    // 64x64, 128x64, 128x128, 256x128, ...
    int pw = 64, ph = 64;
    while (!pack(glyphs, order, pw, ph, request.padding, request.spacing)) {
        if (pw == ph) pw *= 2; else ph *= 2;
        // The width always doubles first, so the height never exceeds it and testing the width is
        // enough.
        if (pw > kMaxPageSide) {
            error = "the glyphs do not fit on a " + std::to_string(kMaxPageSide) + " pixel page";
            return false;
        }
    }

    page.width = pw;
    page.height = ph;
    // The page is white throughout and the glyph shapes live in alpha alone, so blending at their
    // edges brings in no dark fringe.
    page.rgba.assign(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) * 4, 255);
    for (std::size_t i = 3; i < page.rgba.size(); i += 4) page.rgba[i] = 0;
    for (const Glyph& g : glyphs) {
        for (int y = 0; y < g.raster.height; ++y) {
            for (int x = 0; x < g.raster.width; ++x) {
                const std::size_t px = static_cast<std::size_t>(g.pageX + request.padding + x);
                const std::size_t py = static_cast<std::size_t>(g.pageY + request.padding + y);
                page.rgba[(py * static_cast<std::size_t>(pw) + px) * 4 + 3] =
                    g.raster.alpha[static_cast<std::size_t>(y * g.raster.width + x)];
            }
        }
    }
    return true;
}

std::string describe(FT_Face face, const BakeRequest& request, const std::vector<Glyph>& glyphs, const Page& page) {
    const FT_Size_Metrics& metrics = face->size->metrics;
    const int base = roundPixels(metrics.ascender);
    const int lineHeight = roundPixels(metrics.height);
    const int p = request.padding;

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\"?>\n<font>\n";
    xml << "  <info face=\"" << mediagen::xmlAttribute(request.face) << "\" size=\"" << request.pixelSize
        << "\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\""
        << " padding=\"" << p << ',' << p << ',' << p << ',' << p << "\" spacing=\"" << request.spacing
        << ',' << request.spacing << "\" outline=\"0\"/>\n";
    xml << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\"" << page.width
        << "\" scaleH=\"" << page.height << "\" pages=\"1\" packed=\"0\" alphaChnl=\"0\" redChnl=\"4\""
        << " greenChnl=\"4\" blueChnl=\"4\"/>\n";
    xml << "  <pages>\n    <page id=\"0\" file=\"" << mediagen::xmlAttribute(request.pageFile) << "\"/>\n  </pages>\n";
    xml << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& g : glyphs) {
        const Raster& r = g.raster;
        const bool empty = g.empty();
        // Offsets are for the padded cell, measured from the top of the line. With base 24, top 18
        // and padding 2, yoffset is 4; with left 1, xoffset is -1. The width and height match the
        // room pack set aside.
        xml << "    <char id=\"" << static_cast<std::uint32_t>(g.codePoint) << "\" x=\"" << (empty ? 0 : g.pageX)
            << "\" y=\"" << (empty ? 0 : g.pageY) << "\" width=\"" << (empty ? 0 : r.width + 2 * p)
            << "\" height=\"" << (empty ? 0 : r.height + 2 * p) << "\" xoffset=\"" << (empty ? 0 : r.left - p)
            << "\" yoffset=\"" << (empty ? 0 : base - r.top - p) << "\" xadvance=\"" << r.advance
            << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    xml << "  </chars>\n";

    // Collected apart, because the count has to be written before the entries.
    std::ostringstream kernings;
    std::size_t kerningCount = 0;
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& a : glyphs) {
            if (a.index == 0) continue;
            // Tries each ordered pair, as kerning depends on which glyph comes first; the work
            // grows with the square of the glyph count.
            for (const Glyph& b : glyphs) {
                if (b.index == 0) continue;
                FT_Vector delta{};
                if (FT_Get_Kerning(face, a.index, b.index, FT_KERNING_DEFAULT, &delta) != 0) continue;
                const int amount = roundPixels(delta.x);
                // Small adjustments vanish in rounding: -20/64 becomes 0 and is left out, while
                // -40/64 becomes -1.
                if (amount == 0) continue;
                kernings << "    <kerning first=\"" << static_cast<std::uint32_t>(a.codePoint) << "\" second=\""
                         << static_cast<std::uint32_t>(b.codePoint) << "\" amount=\"" << amount << "\"/>\n";
                ++kerningCount;
            }
        }
    }
    xml << "  <kernings count=\"" << kerningCount << "\">\n" << kernings.str() << "  </kernings>\n</font>\n";
    return xml.str();
}

}  // namespace

std::string codePointName(char32_t cp) {
    // Eight hex digits, the prefix and the terminator need 11 bytes at most.
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

bool bake(const BakeRequest& request, BakedFont& out, std::string& error) {
    // Must come before the size is cast to unsigned below, where a negative value would turn into
    // a huge one.
    if (request.pixelSize <= 0) {
        error = "pixel size must be positive";
        return false;
    }
    FT_Library rawLib = nullptr;
    if (FT_Init_FreeType(&rawLib) != 0) {
        error = "cannot initialise FreeType";
        return false;
    }
    LibraryPtr lib(rawLib);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(lib.get(), request.fontPath.c_str(), 0, &rawFace) != 0) {
        error = "cannot open font " + request.fontPath;
        return false;
    }
    // Declared after the library so that it is destroyed first: closing the library also discards
    // its faces, and the face would then be closed twice.
    FacePtr face(rawFace);
    // A width of 0 tells FreeType to use the height for both.
    if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(request.pixelSize)) != 0) {
        error = "cannot set pixel size " + std::to_string(request.pixelSize) + " on " + request.fontPath;
        return false;
    }

    std::vector<Glyph> glyphs;
    // Emptied first so that a result object used again does not keep characters from an earlier
    // bake.
    out.missing.clear();
    if (!rasterise(face.get(), request, glyphs, out.missing, error)) return false;
    if (!drawPage(glyphs, request, out.page, error)) return false;
    out.xml = describe(face.get(), request, glyphs, out.page);
    return true;
}

}  // namespace vel::fontbake
