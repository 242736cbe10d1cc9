#pragma once
// The game's two built-in fonts, baked from outline fonts at build time (tools/fontbake) and
// linked in through the vellorin_fonts library: a BMFont XML description and its page PNG
// for each.
#include <cstdint>
#include <span>
#include <string_view>

namespace vel::text::embedded {

// "Arial": the narration and dialogue face, 32 px, ASCII, Latin-1 and typographic punctuation.
std::string_view arialXml();
std::span<const std::uint8_t> arialPng();

// "digital": a segment-display face, 120 px, digits, letters, space, '-', '*' and '#'.
std::string_view digitalXml();
std::span<const std::uint8_t> digitalPng();

}  // namespace vel::text::embedded
