/*
 * Turns UTF-8 text into glyphs with FreeType and blends them onto a canvas. Measuring and drawing
 * share layoutText, which selects a sized face, decodes the text and breaks it into lines of glyph
 * indices with pen positions. drawText then gathers the glyph bitmaps into one coverage mask, from
 * which the shadow, halo and text are blended in turn, and drawLabel searches for a size by
 * measuring repeatedly. Font bytes are shared by the process, while the library, faces and glyph
 * caches belong to a thread. A face has one current size, so a layout must be drawn before that
 * face is given another.
 */
#include "mediagen/Text.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "mediagen/PixelMath.hpp"
#include "mediagen/Report.hpp"

namespace vel::mediagen {
namespace {

// In the order of the FontFace enumerators, because fontBytes and FontThread::face index their
// arrays by the enum's value.
constexpr std::array<const char*, 2> kFontFiles = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// Font files are read once per process and shared read-only by every thread's faces.
const std::vector<FT_Byte>* fontBytes(FontFace face) {
    static std::array<std::vector<FT_Byte>, 2> bytes;
    static std::once_flag once;
    // Threads that arrive during the loading wait here until it is done. After that the arrays are
    // no longer written, so they can be read without a lock.
    std::call_once(once, [] {
        for (std::size_t i = 0; i < kFontFiles.size(); ++i) {
            std::FILE* f = std::fopen(kFontFiles[i], "rb");
            if (!f) {
                report(std::string("font missing: ") + kFontFiles[i] + " (install fonts-dejavu-core); text is skipped");
                // The other font still loads; this one keeps an empty vector, which fontBytes
                // turns into null.
                continue;
            }
            std::vector<FT_Byte> data;
            FT_Byte chunk[65536];
            std::size_t n;
            while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
            std::fclose(f);
            bytes[i] = std::move(data);
        }
    });
    const auto& b = bytes[static_cast<std::size_t>(face)];
    // FreeType reads from this memory for as long as a face made from it is open, so the vector
    // must stay unchanged after loading.
    return b.empty() ? nullptr : &b;
}

// One glyph at one size. The advance is valid once `measured` is set and the other figures once
// `rendered` is: `left` runs from the pen to the bitmap's left edge, `top` from the baseline up to
// its first row, and `bits` holds h rows of w coverage bytes without padding.
struct Glyph {
    float advance = 0;
    bool measured = false, rendered = false;
    int left = 0, top = 0, w = 0, h = 0;
    std::vector<std::uint8_t> bits;
};

// A FreeType face, its current size and the glyphs cached for the sizes used so far. Metrics,
// kerning and glyphs refer to the size last set, so setSize must succeed before they are used.
// FontThread opens and closes the handle.
class Face {
public:
    FT_Face face = nullptr;

    // Selects a size (quantised to 1/64 px); false when the font is unusable.
    bool setSize(float px) {
        // FreeType counts in 1/64 px: 12.3 px becomes lround(787.2) = 787, which is 12.297 px. The
        // floor of 64 keeps the size at one pixel or more.
        const FT_F26Dot6 size64 = std::max<FT_F26Dot6>(64, std::lround(px * 64));
        if (size64 == size64_) return true;
        // At 72 dpi a point is a pixel, so the size passes through unscaled; the width of 0 means
        // the same as the height.
        if (FT_Set_Char_Size(face, 0, size64, 72, 72) != 0) return false;
        size64_ = size64;
        const auto& m = face->size->metrics;
        ascender = static_cast<float>(m.ascender) / 64;
        // Negative for a font that reaches below the baseline, which is why layoutText subtracts
        // it to get a height.
        descender = static_cast<float>(m.descender) / 64;
        lineHeight = static_cast<float>(m.height) / 64;
        return true;
    }

    // A character the font lacks gives index 0, the font's missing-glyph shape, which is laid out
    // and drawn like other glyphs.
    FT_UInt index(char32_t cp) const { return FT_Get_Char_Index(face, cp); }

    float kerning(FT_UInt left, FT_UInt right) const {
        // A left index of 0 stands for the start of a word as well as a missing glyph; neither is
        // kerned.
        if (!left || !FT_HAS_KERNING(face)) return 0;
        FT_Vector d{};
        if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &d) != 0) return 0;
        return static_cast<float>(d.x) / 64;
    }

    // Metrics for layout; the bitmap is made only when the glyph is drawn.
    Glyph& glyph(FT_UInt index, bool needBitmap) {
        // The size fills the upper 32 bits of the key and the glyph index the lower, so sizes
        // never mix: index 36 at 12 px is (768 << 32) | 36. References into an unordered_map
        // survive later insertions, so the result stays valid while more glyphs are added.
        Glyph& g = cache_[(static_cast<std::uint64_t>(size64_) << 32) | index];
        // A rendered glyph answers both kinds of request, a measured one just those for layout.
        // One that failed to load has neither flag, so it is tried again.
        if (g.rendered || (!needBitmap && g.measured)) return g;
        if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0) return g;
        g.measured = true;
        g.advance = static_cast<float>(face->glyph->advance.x) / 64;
        if (!needBitmap) return g;
        // Set before rendering, so that a failure is not repeated at each use: the glyph stays
        // blank with zero size but keeps its advance.
        g.rendered = true;
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
        const FT_Bitmap& bm = face->glyph->bitmap;
        // The face has a single glyph slot, which the next load overwrites, so what drawing needs
        // is copied out now.
        g.left = face->glyph->bitmap_left;
        g.top = face->glyph->bitmap_top;
        g.w = static_cast<int>(bm.width);
        g.h = static_cast<int>(bm.rows);
        g.bits.resize(static_cast<std::size_t>(g.w) * g.h);
        // Copied row by row because FreeType's rows may be padded: `pitch` is the distance between
        // them, not the width.
        for (int y = 0; y < g.h; ++y)
            std::copy_n(bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch, g.w, g.bits.begin() + std::ptrdiff_t(y) * g.w);
        return g;
    }

    float ascender = 0, descender = 0, lineHeight = 0;

private:
    // No requested size can equal -1, as the smallest is 64, so the first setSize always goes to
    // FreeType.
    FT_F26Dot6 size64_ = -1;
    std::unordered_map<std::uint64_t, Glyph> cache_;
};

// FreeType objects are not shared between threads, so every thread opens its own.
class FontThread {
public:
    FontThread() {
        // With a null library face() returns null, and the text functions then draw nothing.
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    // Faces are closed before the library that owns them; the other way round their handles would
    // already be dead.
    ~FontThread() {
        for (auto& f : faces_)
            if (f.face) FT_Done_Face(f.face);
        if (library_) FT_Done_FreeType(library_);
    }
    FontThread(const FontThread&) = delete;
    FontThread& operator=(const FontThread&) = delete;

    Face* face(FontFace which, float px) {
        Face& f = faces_[static_cast<std::size_t>(which)];
        // Opened at first use, so a thread that draws only regular text never opens the bold face.
        if (!f.face) {
            const auto* bytes = fontBytes(which);
            if (!library_ || !bytes) return nullptr;
            if (FT_New_Memory_Face(library_, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &f.face) != 0) {
                f.face = nullptr;
                return nullptr;
            }
        }
        // The pointer leads into this thread's own array. Asking for the same face at another size
        // changes the size for holders of the earlier pointer too, while regular and bold keep
        // separate sizes.
        return f.setSize(px) ? &f : nullptr;
    }

private:
    FT_Library library_ = nullptr;
    std::array<Face, 2> faces_;
};

FontThread& fonts() {
    // Built at a thread's first call and destroyed when that thread ends.
    thread_local FontThread t;
    return t;
}

// Gives one code point for each valid sequence and one U+FFFD for each byte that cannot start one,
// so the result is never longer than the input.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 110 means 2, 1110 means 3, 11110 means 4. A
        // stray continuation byte gives 0 and is refused. For C3 A9 the length is 2, and (3 << 6)
        // | 0x29 = 233, which is U+00E9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xc0) == 0x80;
            cp = (cp << 6) | (cc & 0x3f);
        }
        // The smallest code point that needs each length. It refuses overlong forms: C0 80 decodes
        // to 0, below the 0x80 required of two bytes.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) ok = false;
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Steps over one byte, not the whole announced length, so a good character after a
            // cut-off sequence survives: E2 82 41 gives two U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// `x` counts from the start of the word while the word is being gathered, and from the line's left
// edge once it is in a Line.
struct Placed {
    FT_UInt index;
    float x;
};
// The width is where the pen ends, advances included, not the extent of the ink.
struct Line {
    std::vector<Placed> glyphs;
    float width = 0;
};

// Greedy line breaking at spaces; a word wider than the box is split between characters (and
// `split` says so: such a layout does not fit).
std::vector<Line> layoutLines(Face& face, const std::u32string& text, float maxWidth, bool wrap, bool& split) {
    split = false;
    std::vector<Line> lines;
    const FT_UInt spaceIndex = face.index(U' ');
    // Spaces, tabs and carriage returns are skipped, and one space of this width is put between
    // words, so runs collapse and line ends carry no trailing space.
    const float space = face.glyph(spaceIndex, false).advance;
    std::vector<Placed> word;
    std::size_t i = 0;
    // Runs up to and including size() so that a final newline opens an empty last line: "a\n"
    // gives two lines, "a" gives one.
    while (i <= text.size()) {
        Line line;
        bool hasWords = false;
        for (; i < text.size() && text[i] != U'\n';) {
            if (text[i] == U' ' || text[i] == U'\t' || text[i] == U'\r') {
                ++i;
                continue;
            }
            word.clear();
            float pen = 0;
            // Reset for each word, so there is no kerning across a space.
            FT_UInt prev = 0;
            for (; i < text.size() && text[i] != U' ' && text[i] != U'\t' && text[i] != U'\r' && text[i] != U'\n'; ++i) {
                const FT_UInt index = face.index(text[i]);
                pen += face.kerning(prev, index);
                word.push_back({index, pen});
                pen += face.glyph(index, false).advance;
                prev = index;
            }
            const float gap = hasWords ? space : 0;
            // The gap counts towards the width: with a box of 100, a line of 60, a space of 5 and
            // a word of 40 the sum is 105, and the word moves to a new line.
            if (wrap && hasWords && line.width + gap + pen > maxWidth) {
                lines.push_back(std::move(line));
                line = {};
                hasWords = false;
            }
            // If the line had words, the test above has already broken it, so the pieces start on
            // an empty line. The last piece stays open, and the next word may follow it.
            if (wrap && pen > maxWidth) {
                split = true;
                float chunkStart = 0;
                for (std::size_t k = 0; k < word.size(); ++k) {
                    const float end = word[k].x + face.glyph(word[k].index, false).advance;
                    // A piece takes at least one glyph, so even a box of zero width makes
                    // progress. Five glyphs 10 wide in a box of 25 break at x = 20 and x = 40,
                    // giving lines of 2, 2 and 1.
                    if (k > 0 && end - chunkStart > maxWidth && !line.glyphs.empty()) {
                        lines.push_back(std::move(line));
                        line = {};
                        chunkStart = word[k].x;
                    }
                    line.glyphs.push_back({word[k].index, word[k].x - chunkStart});
                    line.width = end - chunkStart;
                }
            } else {
                const float at = line.width + (hasWords ? space : 0);
                for (const Placed& p : word) line.glyphs.push_back({p.index, at + p.x});
                line.width = at + pen;
            }
            hasWords = true;
        }
        lines.push_back(std::move(line));
        ++i;  // past the '\n' (or the end)
    }
    return lines;
}

// A null face means that nothing can be drawn. The pointer belongs to the calling thread's
// FontThread, so a Layout must stay on the thread that made it.
struct Layout {
    Face* face = nullptr;
    std::vector<Line> lines;
    TextBlock block;
    Rect inner;  // the box less the halo margin
};

// Halo sizes within reason (a few pixels is what reads well; more only costs time).
constexpr float kMaxHalo = 32;
constexpr float kMaxSize = 2048;  // pixels per em
float outlineOf(const TextStyle& s) { return std::isfinite(s.outlineWidth) ? std::clamp(s.outlineWidth, 0.0f, kMaxHalo) : 0; }
int shadowShift(float v) { return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, -kMaxHalo, kMaxHalo))) : 0; }

Layout layoutText(std::string_view utf8, Rect box, const TextStyle& style) {
    Layout out;
    // Written as !(size > 0) so that NaN is refused too. The caller gets a block with no lines
    // that does not fit.
    if (!(style.size > 0) || !std::isfinite(style.size) || !std::isfinite(box.x) || !std::isfinite(box.y) ||
        !std::isfinite(box.w) || !std::isfinite(box.h))
        return out;
    out.face = fonts().face(style.face, std::min(style.size, kMaxSize));
    if (!out.face) return out;
    float margin = outlineOf(style);
    if (style.shadow.a)
        margin = std::max({margin, static_cast<float>(std::abs(shadowShift(style.shadowOffset.x))),
                           static_cast<float>(std::abs(shadowShift(style.shadowOffset.y)))});
    // The margin comes off each side alike, so the direction of the shadow does not move the text.
    // A box smaller than its margins becomes zero-sized, not negative.
    out.inner = {box.x + margin, box.y + margin, std::max(0.0f, box.w - 2 * margin), std::max(0.0f, box.h - 2 * margin)};
    const std::u32string text = decodeUtf8(utf8);
    if (text.empty()) {
        out.block.fits = true;
        return out;
    }
    bool split = false;
    out.lines = layoutLines(*out.face, text, out.inner.w, style.wrap, split);
    Face& f = *out.face;
    const float step = f.lineHeight * std::max(0.0f, style.lineSpacing);
    TextBlock& b = out.block;
    b.lines = static_cast<int>(out.lines.size());
    for (const Line& l : out.lines) b.width = std::max(b.width, l.width);
    // One full ascender-to-descender span plus a step for each further line: ascender 15,
    // descender -4, step 20 and three lines give 19 + 40 = 59.
    b.height = f.ascender - f.descender + static_cast<float>(b.lines - 1) * step;
    b.wordSplit = split;
    // The hundredth of a pixel absorbs float rounding, which could otherwise fail a line that
    // exactly fills the box.
    b.fits = !split && b.width <= out.inner.w + 0.01f && b.height <= out.inner.h + 0.01f;
    return out;
}

// Grey-scale dilation by a disc of the given radius (soft edge), for the outline halo: every inked
// pixel spreads to its neighbours.
std::vector<std::uint8_t> dilate(const std::vector<std::uint8_t>& mask, int w, int h, float radius) {
    struct Tap {
        int dx, dy, weight;  // weight in 1/256
    };
    std::vector<Tap> taps;
    const int r = static_cast<int>(std::ceil(radius + 0.5f));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // Full weight up to radius - 0.5, falling to nothing at radius + 0.5. For radius 2, a
            // distance of 1 weighs 256, a distance of 2 weighs 128 and a diagonal step of (1, 2)
            // weighs 67.
            const float wgt = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            if (wgt > 0) taps.push_back({dx, dy, static_cast<int>(wgt * 256)});
        }
    std::vector<std::uint8_t> out(mask.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int m = mask[static_cast<std::size_t>(y) * w + x];
            if (!m) continue;
            for (const Tap& t : taps) {
                const int tx = x + t.dx, ty = y + t.dy;
                if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                std::uint8_t& o = out[static_cast<std::size_t>(ty) * w + tx];
                // The strongest contribution wins; a sum would overflow where spreads overlap.
                // Weight 256 returns the mask value unchanged: (255 * 256) >> 8 = 255.
                o = std::max(o, static_cast<std::uint8_t>((m * t.weight) >> 8));
            }
        }
    return out;
}

std::vector<std::uint8_t> shifted(const std::vector<std::uint8_t>& mask, int w, int h, int dx, int dy) {
    std::vector<std::uint8_t> out(mask.size());
    // The limits keep both the target and the source pixel inside the mask. Uncovered edges stay
    // 0, and a shift larger than the mask copies nothing.
    for (int y = std::max(0, dy); y < std::min(h, h + dy); ++y)
        for (int x = std::max(0, dx); x < std::min(w, w + dx); ++x)
            out[static_cast<std::size_t>(y) * w + x] = mask[static_cast<std::size_t>(y - dy) * w + (x - dx)];
    return out;
}

}  // namespace

TextBlock measureText(std::string_view utf8, Rect box, const TextStyle& style) {
    return layoutText(utf8, box, style).block;
}

TextBlock drawText(Canvas& canvas, std::string_view utf8, Rect box, const TextStyle& style) {
    Layout lay = layoutText(utf8, box, style);
    if (!lay.face || lay.lines.empty()) return lay.block;
    Face& face = *lay.face;

    // The mask covers only whole pixels inside both the box and the canvas.
    const int mx0 = ceilClamped(box.x, 0, canvas.width()), my0 = ceilClamped(box.y, 0, canvas.height());
    const int mx1 = floorClamped(box.x + box.w, 0, canvas.width()), my1 = floorClamped(box.y + box.h, 0, canvas.height());
    if (mx0 >= mx1 || my0 >= my1) return lay.block;
    const int mw = mx1 - mx0, mh = my1 - my0;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(mw) * mh);

    const Rect& in = lay.inner;
    // Must be the same step as in layoutText, or the block's height would no longer match the
    // lines drawn.
    const float step = face.lineHeight * std::max(0.0f, style.lineSpacing);
    float top = in.y;
    // Text taller than the inner box gives a negative offset, so it overhangs top and bottom
    // equally before the mask clips it.
    if (style.valign == VAlign::Middle) top += (in.h - lay.block.height) / 2;
    else if (style.valign == VAlign::Bottom) top += in.h - lay.block.height;
    bool inked = false;
    for (std::size_t li = 0; li < lay.lines.size(); ++li) {
        const Line& line = lay.lines[li];
        float left = in.x;
        if (style.align == Align::Centre) left += (in.w - line.width) / 2;
        else if (style.align == Align::Right) left += in.w - line.width;
        // Rounded to a whole pixel because the bitmaps are copied without resampling. Each
        // baseline is worked out from the first, so rounding errors do not add up down the text.
        const double baseline = std::round(double(top) + face.ascender + double(li) * step);
        for (const Placed& p : line.glyphs) {
            const Glyph& g = face.glyph(p.index, true);
            // Glyph origin in mask pixels, skipped while wholly outside (in double: boxes may be huge).
            const double gxd = std::round(double(left) + p.x) + g.left - mx0, gyd = baseline - g.top - my0;
            if (!(gxd < mw && gxd + g.w > 0 && gyd < mh && gyd + g.h > 0)) continue;
            const int gx = static_cast<int>(gxd), gy = static_cast<int>(gyd);
            // Visits just the rows inside the mask: with gy = -3 the copy starts at the glyph's
            // row 3.
            for (int y = std::max(0, -gy); y < std::min(g.h, mh - gy); ++y) {
                const std::uint8_t* src = g.bits.data() + static_cast<std::size_t>(y) * g.w;
                std::uint8_t* dst = mask.data() + static_cast<std::size_t>(gy + y) * mw + gx;
                for (int x = std::max(0, -gx); x < std::min(g.w, mw - gx); ++x) {
                    // Where neighbouring glyphs overlap the higher coverage is kept, so the joint
                    // is not darker than the glyphs.
                    dst[x] = std::max(dst[x], src[x]);
                    inked |= src[x] != 0;
                }
            }
        }
    }
    if (!inked) return lay.block;

    const bool outlined = style.outline.a && outlineOf(style) > 0;
    std::vector<std::uint8_t> halo = outlined ? dilate(mask, mw, mh, outlineOf(style)) : std::vector<std::uint8_t>{};
    // An outlined text casts the shadow of its halo, not of the bare glyphs. The shadow is blended
    // first so that it lies beneath both.
    if (style.shadow.a) {
        const auto shadow = shifted(outlined ? halo : mask, mw, mh, shadowShift(style.shadowOffset.x),
                                    shadowShift(style.shadowOffset.y));
        canvas.blendCoverage(mx0, my0, mw, mh, shadow, style.shadow);
    }
    if (outlined) canvas.blendCoverage(mx0, my0, mw, mh, halo, style.outline);
    canvas.blendCoverage(mx0, my0, mw, mh, mask, style.color);
    return lay.block;
}

float drawLabel(Canvas& canvas, std::string_view utf8, Rect box, TextStyle style, float minSize) {
    if (!(style.size > 0) || !std::isfinite(style.size)) {
        report("label \"" + std::string(utf8.substr(0, 60)) + "\": text size " + std::to_string(style.size) + " is not usable");
        return 0;
    }
    style.size = std::min(style.size, kMaxSize);
    style.align = Align::Centre;
    style.valign = VAlign::Middle;
    minSize = std::max(1.0f, std::min(minSize, style.size));
    if (!measureText(utf8, box, style).fits) {
        // Largest size (in quarter pixels) that fits, by bisection.
        const float requested = style.size;
        // Sizes are counted in quarter pixels. From 18 down to 8 the search covers 32 to 71, since
        // 72 (the requested 18 px) has just failed.
        int lo = static_cast<int>(std::ceil(minSize * 4)), hi = static_cast<int>(std::floor(requested * 4)) - 1;
        int best = 0;
        while (lo <= hi) {
            // `best` takes a size only after it was measured to fit, and the search then goes on
            // above it. The first probe for 32 to 71 is 51, or 12.75 px.
            const int mid = (lo + hi) / 2;
            style.size = static_cast<float>(mid) / 4;
            if (measureText(utf8, box, style).fits) best = mid, lo = mid + 1;
            else hi = mid - 1;
        }
        // A `best` of 0 means that no size tried has fitted, or that minSize left none to try; the
        // label is then drawn at minSize.
        style.size = best ? static_cast<float>(best) / 4 : minSize;
        if (!best)
            report("label \"" + std::string(utf8.substr(0, 60)) + "\" does not fit its " + std::to_string(int(box.w)) +
                   "x" + std::to_string(int(box.h)) + " box even at " + std::to_string(int(minSize)) + " px; clipped");
    }
    drawText(canvas, utf8, box, style);
    return style.size;
}

}  // namespace vel::mediagen
