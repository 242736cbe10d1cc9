// vellorin-fontbake: bakes an outline font into a BMFont page image and XML description.
//
//   vellorin-fontbake --font FILE --size PX --face NAME --chars LIST --xml OUT --png OUT
//                     [--compose CP=CP+CP...]... [--padding N] [--spacing N]
//
// LIST is comma separated code points or ranges, each decimal, 0x hex or U+ hex:
// "32-126,0xA0-0xFF,U+2026".
#include "FontBake.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

using vel::fontbake::BakeRequest;
using vel::fontbake::Composite;

// Printed when a required option is absent; --compose, --padding and --spacing may be left out,
// the latter two keeping BakeRequest's defaults of 1.
constexpr std::string_view kUsage =
    "usage: vellorin-fontbake --font FILE --size PX --face NAME --chars LIST --xml OUT --png OUT"
    " [--compose CP=CP+CP...] [--padding N] [--spacing N]";

// Returns the exit status as well as printing, so that main can end with `return fail(...)`.
int fail(const std::string& message) {
    std::fprintf(stderr, "vellorin-fontbake: %s\n", message.c_str());
    return 1;
}

// Takes the whole text or nothing: "12px" fails because parsing stops before the end, and a number
// too large for long fails through ec. A minus sign gets through here, so callers check the range
// themselves.
bool parseNumber(std::string_view s, long& out) {
    int base = 10;
    if (s.starts_with("0x") || s.starts_with("0X") || s.starts_with("U+") || s.starts_with("u+")) {
        s.remove_prefix(2);
        base = 16;
    }
    // Catches a bare prefix such as "0x" as well as an empty value.
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
    return ec == std::errc{} && end == s.data() + s.size();
}

bool parseCodePoint(std::string_view s, char32_t& out) {
    long v = 0;
    // 0x10FFFF is the last Unicode code point; checking before the cast keeps a negative number
    // from wrapping into a huge char32_t.
    if (!parseNumber(s, v) || v < 0 || v > 0x10FFFF) return false;
    out = static_cast<char32_t>(v);
    return true;
}

// "32-126,0xA0-0xFF,U+2026"
bool parseCharList(std::string_view list, std::vector<char32_t>& out) {
    // Each pass cuts one item off the front. A comma at the very end is accepted, since nothing is
    // left to parse, but an empty item before another comma fails in parseNumber.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const std::size_t dash = item.find('-');
        char32_t first = 0, last = 0;
        // Without a dash, substr(0, npos) is the whole item, so "U+2026" becomes a range of one.
        // An item that starts with a dash has an empty first half and fails.
        if (!parseCodePoint(item.substr(0, dash), first)) return false;
        last = first;
        if (dash != std::string_view::npos && !parseCodePoint(item.substr(dash + 1), last)) return false;
        if (last < first) return false;
        // The range includes both ends. The loop ends even for 0x10FFFF, as char32_t can count
        // past it. Repeated code points are kept, which BakeRequest::chars allows.
        for (char32_t c = first; c <= last; ++c) out.push_back(c);
    }
    return !out.empty();
}

// "0x23=0x2B+0x31+0x5F"; a '+' right after 'U' belongs to a "U+" prefix.
bool parseComposite(std::string_view s, Composite& out) {
    const std::size_t eq = s.find('=');
    if (eq == std::string_view::npos || !parseCodePoint(s.substr(0, eq), out.codePoint)) return false;
    const std::string_view parts = s.substr(eq + 1);
    std::size_t start = 0;
    // Runs one step past the end so that the last part is closed like the others. For "U+2B+U+31"
    // the '+' at 1 follows 'U' and is skipped, the one at 4 separates, and the one at 6 is skipped
    // again, giving 0x2B and 0x31.
    for (std::size_t i = 0; i <= parts.size(); ++i) {
        // Requiring i > start keeps parts[i - 1] within the current part. A doubled '+' therefore
        // stays at the head of the next part, where from_chars rejects it.
        const bool separator =
            i == parts.size() || (parts[i] == '+' && i > start && parts[i - 1] != 'U' && parts[i - 1] != 'u');
        if (!separator) continue;
        char32_t part = 0;
        if (!parseCodePoint(parts.substr(start, i - start), part)) return false;
        out.parts.push_back(part);
        start = i + 1;
    }
    return true;
}

bool writePng(const vel::fontbake::Page& page, const std::string& path, std::string& error) {
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, the order in which the
    // page's pixels are copied in.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, page.width, page.height, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot create the page surface: ") + SDL_GetError();
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(page.width) * 4;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    // Copied row by row because SDL may pad a surface's rows, making pitch larger than width * 4.
    for (int y = 0; y < page.height; ++y) {
        std::copy_n(page.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes,
                    pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    BakeRequest request;
    std::string xmlPath, pngPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Every option takes a value, so a lone last argument is an error whatever its name.
        if (i + 1 >= argc) return fail("missing value after " + std::string(arg));
        const std::string_view value = argv[++i];
        long number = 0;
        if (arg == "--font") {
            request.fontPath = value;
        } else if (arg == "--face") {
            request.face = value;
        } else if (arg == "--xml") {
            xmlPath = value;
        } else if (arg == "--png") {
            pngPath = value;
        } else if (arg == "--size") {
            if (!parseNumber(value, number) || number <= 0 || number > 1000) {
                return fail("bad --size " + std::string(value));
            }
            request.pixelSize = static_cast<int>(number);
        } else if (arg == "--padding" || arg == "--spacing") {
            if (!parseNumber(value, number) || number < 0 || number > 16) {
                return fail("bad " + std::string(arg) + " " + std::string(value));
            }
            (arg == "--padding" ? request.padding : request.spacing) = static_cast<int>(number);
        } else if (arg == "--chars") {
            // Appends, so several --chars options add up, whereas a repeated --size or --font
            // replaces the earlier one.
            if (!parseCharList(value, request.chars)) return fail("bad --chars list " + std::string(value));
        } else if (arg == "--compose") {
            Composite c;
            if (!parseComposite(value, c)) return fail("bad --compose " + std::string(value));
            request.composites.push_back(std::move(c));
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    // A pixelSize of 0 can only mean that --size was not given, as the parser refuses 0.
    if (request.fontPath.empty() || request.face.empty() || request.pixelSize == 0 || request.chars.empty() ||
        xmlPath.empty() || pngPath.empty()) {
        return fail(std::string(kUsage));
    }
    // The description names the image without its directory: "out/ui.png" gives "ui.png". Both
    // kinds of slash are recognised.
    const std::size_t slash = pngPath.find_last_of("/\\");
    request.pageFile = slash == std::string::npos ? pngPath : pngPath.substr(slash + 1);

    vel::fontbake::BakedFont baked;
    std::string error;
    if (!vel::fontbake::bake(request, baked, error)) return fail(error);
    // Missing glyphs only cause a warning; the files are still written and the exit status stays
    // 0.
    if (!baked.missing.empty()) {
        std::string list;
        for (char32_t cp : baked.missing) list += " " + vel::fontbake::codePointName(cp);
        std::fprintf(stderr, "vellorin-fontbake: %s lacks%s\n", request.fontPath.c_str(), list.c_str());
    }
    if (!writePng(baked.page, pngPath, error)) return fail(error);
    std::ofstream xml(xmlPath, std::ios::binary | std::ios::trunc);
    xml << baked.xml;
    // Closing flushes the buffered text, so a write that fails only now still shows in the test
    // below; leaving it to the destructor would lose that error.
    xml.close();
    if (!xml) return fail("cannot write " + xmlPath);
    return 0;
}
