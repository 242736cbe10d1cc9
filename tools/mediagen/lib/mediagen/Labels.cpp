#include "mediagen/Labels.hpp"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <limits>

#include "mediagen/Shapes.hpp"

namespace vel::mediagen {

namespace {

bool inPolygon(Point p, std::span<const Point> poly) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float distanceToEdges(Point p, std::span<const Point> poly) {
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[j], b = poly[i];
        const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool holds(Rect outer, Rect r) {
    constexpr float e = 0.01f;
    return r.x >= outer.x - e && r.y >= outer.y - e && r.x + r.w <= outer.x + outer.w + e &&
           r.y + r.h <= outer.y + outer.h + e;
}

// Centres to try inside the anchor: the points deepest inside it first.
std::vector<Point> insideCentres(std::span<const Point> anchor) {
    const Rect b = boundsOf(anchor);
    std::vector<std::pair<float, Point>> scored;
    constexpr int n = 14;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const Point p{b.x + b.w * static_cast<float>(i) / n, b.y + b.h * static_cast<float>(j) / n};
            if (inPolygon(p, anchor)) scored.push_back({distanceToEdges(p, anchor), p});
        }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Point> out;
    for (std::size_t i = 0; i < scored.size() && out.size() < 40; ++i) out.push_back(scored[i].second);
    if (out.empty()) out.push_back({b.x + b.w / 2, b.y + b.h / 2});
    return out;
}

// Centres around the anchor's bounds for a plate of w x h: touching each side, then a little away.
std::vector<Point> aroundCentres(Rect b, float w, float h, float reach) {
    std::vector<Point> out;
    for (float gap : {2.0f, reach / 2, reach}) {
        const float top = b.y - gap - h / 2, bottom = b.y + b.h + gap + h / 2;
        const float left = b.x - gap - w / 2, right = b.x + b.w + gap + w / 2;
        for (float f : {0.5f, 0.25f, 0.75f, 0.0f, 1.0f}) {
            out.push_back({b.x + b.w * f, top});
            out.push_back({b.x + b.w * f, bottom});
            out.push_back({left, b.y + b.h * f});
            out.push_back({right, b.y + b.h * f});
        }
    }
    return out;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

TextStyle styleFor(float size, FontFace face, Align align) {
    TextStyle t;
    t.size = size;
    t.face = face;
    t.align = align;
    t.valign = VAlign::Middle;
    return t;
}

}  // namespace

std::string plainWord(std::string_view word) {
    std::size_t a = 0, b = word.size();
    auto punct = [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; };
    while (a < b && punct(word[a])) ++a;
    while (b > a && punct(word[b - 1])) --b;
    std::string out(word.substr(a, b - a));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> shorterForms(const std::string& text, const std::function<int(std::string_view)>& common) {
    const std::vector<std::string> words = splitWords(text);
    // The order the words go in: most common first; of equals, the first first (what tells a thing's
    // states or its kind apart, "open", "seven", "violet", mostly comes last).
    std::vector<std::size_t> order(words.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<int> counts;
    for (const auto& w : words) counts.push_back(common(plainWord(w)));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return counts[a] != counts[b] ? counts[a] > counts[b] : a < b;
    });
    std::vector<bool> kept(words.size(), true);
    std::vector<std::string> out;
    for (std::size_t d = 0; d + 1 < order.size(); ++d) {
        kept[order[d]] = false;
        std::string form;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (kept[i]) form += (form.empty() ? "" : " ") + words[i];
        // A word cut short of its punctuation reads better without it.
        if (!kept.back())
            while (!form.empty() && (form.back() == ',' || form.back() == ':' || form.back() == ';')) form.pop_back();
        out.push_back((kept.front() ? "" : "\u2026") + form + (kept.back() ? "" : "\u2026"));
    }
    return out;
}

LabelLook tintedLook(float hue) {
    LabelLook l;
    l.plate = Color::hsv(hue, 0.14f, 1.0f);
    l.ink = Color::rgb(0x141414);
    l.edge = Color::hsv(hue, 0.75f, 0.55f);
    return l;
}

bool overlaps(Rect a, Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool rectInside(Rect r, std::span<const Point> outline) {
    if (outline.size() < 3) return false;
    constexpr int n = 8;
    for (int i = 0; i <= n; ++i) {
        const float fx = r.x + r.w * static_cast<float>(i) / n, fy = r.y + r.h * static_cast<float>(i) / n;
        for (const Point p : {Point{fx, r.y}, Point{fx, r.y + r.h}, Point{r.x, fy}, Point{r.x + r.w, fy}})
            if (!inPolygon(p, outline)) return false;
    }
    // No corner of the outline pokes into the plate.
    for (const Point& p : outline)
        if (p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h) return false;
    return true;
}

bool LabelBoard::free(Rect r, int layer, Rect within) const {
    if (!holds(within, r)) return false;
    for (const Rect& c : clear_)
        if (overlaps(r, c)) return false;
    for (const PlacedLabel& p : placed_) {
        if (p.layer != layer && apart_.count({std::min(p.layer, layer), std::max(p.layer, layer)})) continue;
        // A hair of space between plates, so that two never seem to touch.
        if (overlaps(r, {p.box.x - 2, p.box.y - 2, p.box.w + 4, p.box.h + 4})) return false;
    }
    return true;
}

std::optional<PlacedLabel> LabelBoard::place(const LabelRequest& q) {
    if (q.text.empty()) return std::nullopt;
    const Rect within = q.within ? intersect(*q.within, bounds_) : bounds_;
    if (within.empty()) return std::nullopt;
    std::vector<Point> anchor = q.anchor;
    if (anchor.size() < 3) anchor = {{within.x, within.y}, {within.x + within.w, within.y},
                                     {within.x + within.w, within.y + within.h}, {within.x, within.y + within.h}};
    const Rect ab = boundsOf(anchor);
    const std::vector<Point> inside = insideCentres(anchor);
    const float widest = std::min(q.maxWidth, within.w);

    std::vector<std::string> variants{q.text};
    if (q.mayShorten) {
        const auto forms = shorterForms(q.text, q.common ? q.common : [](std::string_view) { return 0; });
        variants.insert(variants.end(), forms.begin(), forms.end());
    }

    std::vector<float> sizes;
    for (float s = q.maxSize; s >= q.minSize - 0.01f; s -= 1.5f) sizes.push_back(s);
    if (sizes.empty()) sizes.push_back(q.minSize);

    struct Fit {
        float size, w, h;
    };
    for (const std::string& text : variants) {
        // Every plate this text can take: sizes from large to small, one line first, then wrapped.
        std::vector<Fit> fits;
        for (float s : sizes) {
            float last = -1;
            for (float f : {1.0f, 0.7f, 0.5f, 0.35f}) {
                const float wrapAt = widest * f - 2 * kPad;
                if (wrapAt < 8) continue;
                const TextBlock b = measureText(text, {0, 0, wrapAt, 10000}, styleFor(s, q.face, q.align));
                if (b.lines == 0 || b.width > wrapAt + 0.01f || b.width == last) continue;
                last = b.width;
                fits.push_back({s, std::ceil(b.width) + 1 + 2 * kPad, std::ceil(b.height) + 2 * kPad});
            }
        }
        // First clear of the areas to avoid, then, where that leaves no room, over them.
        for (const bool avoiding : {true, false}) {
            if (avoiding && q.avoid.empty()) continue;
            auto tryAt = [&](Point c, const Fit& f) -> std::optional<PlacedLabel> {
                Rect r{std::round(c.x - f.w / 2), std::round(c.y - f.h / 2), f.w, f.h};
                if (!free(r, q.layer, within)) return std::nullopt;
                if (q.insideOnly && !rectInside(r, anchor)) return std::nullopt;
                if (avoiding && std::any_of(q.avoid.begin(), q.avoid.end(), [&](const Rect& a) { return overlaps(r, a); }))
                    return std::nullopt;
                PlacedLabel p{text, r, f.size, q.face, q.align, q.layer};
                placed_.push_back(p);
                return p;
            };
            for (const Fit& f : fits)
                for (const Point c : inside)
                    if (auto p = tryAt(c, f)) return p;
            if (q.insideOnly) continue;
            for (const Fit& f : fits)
                for (const Point c : aroundCentres(ab, f.w, f.h, q.reach))
                    if (auto p = tryAt(c, f)) return p;
            if (!q.nearOnly)
                for (const Fit& f : fits)
                    for (float y = within.y + f.h / 2; y + f.h / 2 <= within.y + within.h; y += 8)
                        for (float x = within.x + f.w / 2; x + f.w / 2 <= within.x + within.w; x += 8)
                            if (auto p = tryAt({x, y}, f)) return p;
        }
    }
    return std::nullopt;
}

void drawPlacedLabel(Canvas& canvas, const PlacedLabel& l, const LabelLook& look, Point offset) {
    const Rect r{l.box.x + offset.x, l.box.y + offset.y, l.box.w, l.box.h};
    const float radius = std::min(6.0f, std::min(r.w, r.h) / 3);
    canvas.fillPolygon(roundedRect(r, radius), look.plate);
    canvas.strokePolygon(roundedRect({r.x + 0.5f, r.y + 0.5f, r.w - 1, r.h - 1}, radius), 1, look.edge);
    const float pad = LabelBoard::kPad;
    TextStyle t = styleFor(l.size, l.face, l.align);
    t.color = look.ink;
    drawText(canvas, l.text, {r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad}, t);
}

}  // namespace vel::mediagen
