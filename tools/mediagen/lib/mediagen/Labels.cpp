#include "mediagen/Labels.hpp"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <limits>

#include "mediagen/Shapes.hpp"

namespace vel::mediagen {

namespace {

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

Rect padded(Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The centre for a plate of w x h inside `area`: the pole of the area with distances along x
// shrunk to the plate's aspect, so that the point leaves room for the plate's width and height
// alike; then the plain pole.
std::vector<Point> centresIn(const Region& area, float w, float h) {
    std::vector<Point> out;
    if (const auto p = area.pole(0.5f, h / std::max(1.0f, w), true)) out.push_back(p->at);
    if (const auto p = area.pole(0.5f)) out.push_back(p->at);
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
        // A form that keeps only words as common as the one it lost tells nothing apart ("red break"
        // among four breaks of four colours is no "…break").
        const int lost = counts[order[d]];
        bool tells = *std::max_element(counts.begin(), counts.end()) <= 1;  // nothing to go by
        for (std::size_t i = 0; i < words.size() && !tells; ++i)
            if (kept[i] && counts[i] < lost) tells = true;
        if (!tells) continue;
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

bool rectInside(Rect r, std::span<const Point> outline) { return Region::of(outline).holds(r); }

bool LabelBoard::passes(const PlacedLabel& p, const LabelRequest& q) const {
    if (p.layer != q.layer && apart_.count({std::min(p.layer, q.layer), std::max(p.layer, q.layer)})) return true;
    return std::find(q.hidesLayers.begin(), q.hidesLayers.end(), p.layer) != q.hidesLayers.end() && holds(q.hidden, p.box);
}

bool LabelBoard::free(Rect r, const LabelRequest& q, Rect within) const {
    if (!holds(within, r)) return false;
    for (const Rect& c : clear_)
        if (overlaps(r, c)) return false;
    for (const Rect& c : q.keepOff)
        if (overlaps(r, c)) return false;
    for (const PlacedLabel& p : placed_) {
        if (passes(p, q)) continue;
        // A hair of space between plates, so that two never seem to touch.
        if (overlaps(r, padded(p.box, 2))) return false;
    }
    return true;
}

Region LabelBoard::freeOf(Region area, const LabelRequest& q) const {
    for (const Rect& c : clear_) area = area.minus(c);
    for (const Rect& c : q.keepOff) area = area.minus(c);
    for (const PlacedLabel& p : placed_) {
        if (passes(p, q)) continue;
        area = area.minus(padded(p.box, 2));
    }
    return area;
}

std::optional<PlacedLabel> LabelBoard::place(const LabelRequest& q) {
    if (q.text.empty()) return std::nullopt;
    const Rect within = q.within ? intersect(*q.within, bounds_) : bounds_;
    if (within.empty()) return std::nullopt;
    std::vector<Point> anchor = q.anchor;
    if (anchor.size() < 3) anchor = {{within.x, within.y}, {within.x + within.w, within.y},
                                     {within.x + within.w, within.y + within.h}, {within.x, within.y + within.h}};
    const Rect ab = boundsOf(anchor);
    // Where the plate may stand on its shape: the tap's reach, or the anchor's inside.
    const Region own = (q.tapArea ? *q.tapArea : Region::of(anchor)).meet(within);
    const bool onlyOwn = q.insideOnly || q.tapArea.has_value();
    const float widest = std::min(q.maxWidth, within.w);

    std::vector<std::string> variants{q.text};
    variants.insert(variants.end(), q.alternatives.begin(), q.alternatives.end());
    if (q.mayShorten) {
        // A form cut at either end ("…rock", "torch on the…") names nothing a player can tell: only
        // forms that keep the first and the last word stand; else the whole name stands beside.
        // The whole text's own first, then its alternatives'.
        std::vector<std::string> whole{q.text};
        whole.insert(whole.end(), q.alternatives.begin(), q.alternatives.end());
        for (const std::string& w : whole)
            for (const std::string& f : shorterForms(w, q.common ? q.common : [](std::string_view) { return 0; }))
                if (!f.starts_with("\u2026") && !f.ends_with("\u2026") &&
                    std::find(variants.begin(), variants.end(), f) == variants.end())
                    variants.push_back(f);
    }

    std::vector<float> sizes;
    for (float s = q.maxSize; s >= q.minSize - 0.01f; s -= 1.5f) sizes.push_back(s);
    if (sizes.empty()) sizes.push_back(q.minSize);

    struct Fit {
        float size, w, h;
    };
    // Every plate a text can take: sizes from large to small, one line first, then wrapped at word
    // boundaries (a layout that splits a word is no fit).
    auto fitsOf = [&](const std::string& text) {
        std::vector<Fit> fits;
        for (float s : sizes) {
            float last = -1;
            for (float f : {1.0f, 0.7f, 0.5f, 0.35f}) {
                const float wrapAt = widest * f - 2 * kPad;
                if (wrapAt < 8) continue;
                const TextBlock b = measureText(text, {0, 0, wrapAt, 10000}, styleFor(s, q.face, q.align));
                if (b.lines == 0 || b.wordSplit || b.width > wrapAt + 0.01f || b.width == last) continue;
                last = b.width;
                fits.push_back({s, std::ceil(b.width) + 1 + 2 * kPad, std::ceil(b.height) + 2 * kPad});
            }
        }
        return fits;
    };
    auto keep = [&](PlacedLabel p) {
        placed_.push_back(p);
        return std::optional<PlacedLabel>(std::move(p));
    };
    // The plate's rect with its centre at `c`, on whole pixels.
    auto rectAt = [](Point c, const Fit& f) { return Rect{std::round(c.x - f.w / 2), std::round(c.y - f.h / 2), f.w, f.h}; };

    // On its own shape first: at the most interior point of what is left of it, clear of the areas
    // to avoid, then, where that leaves no room, over them.
    for (const bool avoiding : {true, false}) {
        if (avoiding && q.avoid.empty()) continue;
        Region area = freeOf(own, q);
        if (avoiding)
            for (const Rect& a : q.avoid) area = area.minus(a);
        if (area.empty()) continue;
        for (const std::string& text : variants)
            for (const Fit& f : fitsOf(text))
                for (const Point c : centresIn(area, f.w, f.h))
                    if (const Rect r = rectAt(c, f); area.holds(r)) return keep({text, r, f.size, q.face, q.align, q.layer});
    }
    if ((!onlyOwn || q.centredOnIt) && !own.empty()) {
        // Words that may lie over their shape's edge: centred on a point of it, the deepest first.
        std::vector<std::pair<float, Point>> scored;
        const Rect b = own.bounds();
        const auto pole = own.pole(0.5f);
        constexpr int n = 14;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const Point c{b.x + b.w * static_cast<float>(i) / n, b.y + b.h * static_cast<float>(j) / n};
                if (own.contains(c)) scored.push_back({pole ? std::hypot(c.x - pole->at.x, c.y - pole->at.y) : 0.0f, c});
            }
        std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        if (pole) scored.insert(scored.begin(), {0.0f, pole->at});
        if (scored.size() > 40) scored.resize(40);
        for (const bool avoiding : {true, false}) {
            if (avoiding && q.avoid.empty()) continue;
            for (const std::string& text : variants)
                for (const Fit& f : fitsOf(text))
                    for (const auto& [d, c] : scored) {
                        const Rect r = rectAt(c, f);
                        if (!free(r, q, within)) continue;
                        if (avoiding && std::any_of(q.avoid.begin(), q.avoid.end(), [&](const Rect& a) { return overlaps(r, a); }))
                            continue;
                        return keep({text, r, f.size, q.face, q.align, q.layer});
                    }
        }
    }
    if (q.centredOnIt) return std::nullopt;
    if (q.leader && q.tapArea && !q.tapArea->empty()) {
        // Beside it, outside every hotspot, the nearest spot first, with a leader to its middle.
        Region room = freeOf(Region::of(within).minus(q.shun), q);
        const Region target = q.tapArea->meet(within);
        const auto pole = target.pole(0.5f);
        if (!room.empty() && pole) {
            const Rect tb = target.bounds();
            for (const std::string& text : variants) {
                const auto fits = fitsOf(text);
                if (fits.empty()) continue;
                const Fit& f = fits.front();
                std::optional<Rect> best;
                float bestD = 0;
                for (float gap = 2; gap <= 320 && !best; gap *= 2)
                    for (const Point c : aroundCentres(tb, f.w, f.h, gap)) {
                        const Rect r = rectAt(c, f);
                        if (!free(r, q, within) || !room.holds(r)) continue;
                        const float d = std::hypot(c.x - pole->at.x, c.y - pole->at.y);
                        if (!best || d < bestD) best = r, bestD = d;
                    }
                if (!best) continue;
                const Region plate = Region::of(*best);
                const Point from = plate.nearest(pole->at);
                return keep({text, *best, f.size, q.face, q.align, q.layer, {from, pole->at}});
            }
        }
    }
    if (q.leader && q.tapArea && !q.insideOnly) {
        // Nowhere beside it either: the shortest words, smallest, centred on the deepest point of
        // what is left of it (clear of the areas to avoid), so that a tap on them still reaches it.
        const Region area = freeOf(own, q);
        for (auto v = variants.rbegin(); v != variants.rend(); ++v) {
            const auto fits = fitsOf(*v);
            if (fits.empty()) continue;
            const Fit& f = fits.back();
            for (const Point c : centresIn(area, f.w, f.h))
                if (const Rect r = rectAt(c, f);
                    free(r, q, within) &&
                    std::none_of(q.avoid.begin(), q.avoid.end(), [&](const Rect& a) { return overlaps(r, a); }))
                    return keep({*v, r, f.size, q.face, q.align, q.layer});
        }
    }
    if (onlyOwn) return std::nullopt;
    for (const bool avoiding : {true, false}) {
        if (avoiding && q.avoid.empty()) continue;
        for (const std::string& text : variants) {
            const auto fits = fitsOf(text);
            auto tryAt = [&](Point c, const Fit& f) -> std::optional<PlacedLabel> {
                const Rect r = rectAt(c, f);
                if (!free(r, q, within)) return std::nullopt;
                if (avoiding && std::any_of(q.avoid.begin(), q.avoid.end(), [&](const Rect& a) { return overlaps(r, a); }))
                    return std::nullopt;
                return keep({text, r, f.size, q.face, q.align, q.layer});
            };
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

void drawLabelLeader(Canvas& canvas, const PlacedLabel& l, const LabelLook& look, Point offset) {
    if (l.leader.size() == 2) {
        // A thin line in the plate's edge colour, ending in a target on what it names: the place to tap.
        const Point a{l.leader[0].x + offset.x, l.leader[0].y + offset.y}, b{l.leader[1].x + offset.x, l.leader[1].y + offset.y};
        canvas.drawLine(a, b, 3, look.plate.withAlpha(200));
        canvas.drawLine(a, b, 1.5f, look.edge);
        canvas.fillPolygon(ellipse({b.x - 10, b.y - 10, 20, 20}), look.plate.withAlpha(150));
        canvas.strokePolygon(ellipse({b.x - 10, b.y - 10, 20, 20}), 2, look.edge);
        canvas.strokePolygon(ellipse({b.x - 6, b.y - 6, 12, 12}), 1.5f, look.edge);
        canvas.fillPolygon(ellipse({b.x - 3, b.y - 3, 6, 6}), look.edge);
    }
}

void drawPlacedLabel(Canvas& canvas, const PlacedLabel& l, const LabelLook& look, Point offset, bool withLeader) {
    if (withLeader) drawLabelLeader(canvas, l, look, offset);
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
