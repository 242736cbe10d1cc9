#pragma once
// Build-time font baking: rasterise a set of code points from an outline font onto one
// power-of-two page and describe it in the XML BMFont format.
#include <cstdint>
#include <string>
#include <vector>

namespace vel::fontbake {

// A glyph the font lacks, drawn by overlaying glyphs it has (a segment font without '#',
// say, gets one from the segments of '+', '1' and '_'). The first part sets the advance.
struct Composite {
    char32_t codePoint = 0;
    std::vector<char32_t> parts;
};

struct BakeRequest {
    std::string fontPath;
    std::string face;             // face name written into the description
    int pixelSize = 0;            // em size in pixels
    std::vector<char32_t> chars;  // code points to bake, in any order, duplicates allowed
    std::vector<Composite> composites;
    int padding = 1;  // transparent border inside each glyph's rect
    int spacing = 1;  // gap between rects on the page
    std::string pageFile;         // file name the description refers to
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // white, coverage in alpha
};

struct BakedFont {
    Page page;
    std::string xml;
    std::vector<char32_t> missing;  // requested code points the font cannot draw
};

// "U+00E9" style name for messages.
std::string codePointName(char32_t cp);

// Returns false and sets `error` (one line) when the font cannot be loaded or the glyphs do
// not fit on the largest page.
bool bake(const BakeRequest& request, BakedFont& out, std::string& error);

}  // namespace vel::fontbake
