// The marks on a picture (a clue's numbers, a dial's signs, a turning part's name): placed first, on
// their points, in their own ink; on a round part that turns, each faces outwards from its pivot and
// is drawn turned with it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "SceneLayout.hpp"
#include "mediagen/Text.hpp"

namespace vellorin::media::layout {

namespace {

// Words (a name, a number) rather than a sign.
bool lettered(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A mark's plate where nothing else has room: its words at their own size, centred on the mark's
// point and moved, where they would leave it, wholly into the picture.
mg::PlacedLabel markPlate(const PlanMark& m, float w, float h, float scale = 1) {
    mg::TextStyle t;
    t.size = m.size * scale;
    t.face = mg::FontFace::Bold;
    t.align = mg::Align::Centre;
    t.wrap = false;
    const mg::TextBlock b = mg::measureText(m.text, {0, 0, 100000, 100000}, t);
    const float pad = mg::LabelBoard::kPad;
    const float bw = std::ceil(b.width) + 1 + 2 * pad, bh = std::ceil(b.height) + 2 * pad;
    vel::Rect r{std::round(m.at.x - bw / 2), std::round(m.at.y - bh / 2), bw, bh};
    r.x = std::clamp(r.x, 0.0f, std::max(0.0f, w - bw));
    r.y = std::clamp(r.y, 0.0f, std::max(0.0f, h - bh));
    return {m.text, r, t.size, mg::FontFace::Bold, mg::Align::Centre, 0};
}

// A mark in its own ink, on whichever plate (dark or light) it reads better on; an ink that reads
// on neither is moved towards the plate's opposite until it does.
mg::LabelLook markLook(std::uint32_t rgb) {
    const mg::Color own = mg::Color::rgb(rgb), dark = mg::Color::rgb(0x141418), light = mg::Color::rgb(0xFAF7EE);
    const bool onDark = mg::contrastRatio(own, dark) >= mg::contrastRatio(own, light);
    mg::LabelLook l;
    l.plate = onDark ? dark : light;
    l.edge = own;
    l.ink = own;
    for (float t = 0.1f; mg::contrastRatio(l.ink, l.plate) < 5.0f && t < 1.05f; t += 0.1f)
        l.ink = own.mix(onDark ? mg::colors::white : mg::colors::black, t);
    return l;
}

}  // namespace

// Marks first, every other label keeps clear of them. Each stands on its point; where the marks
// of a picture would meet (rows set close), all of them are set a little smaller, and a mark that
// meets something else still is moved the least way that clears it.
void SceneLayout::placeMarks() {
    for (auto& p : pics) {
        if (!p.plan || p.plan->marks.empty()) continue;
        mg::LabelBoard own({0, 0, float(p.w), float(p.h)});
        mg::LabelBoard& b = p.onBoard ? board : own;
        const vel::Point at = p.onBoard ? p.offset : vel::Point{0, 0};
        const auto& marks = p.plan->marks;
        float scale = 1;
        for (; scale > 0.7f; scale -= 0.05f) {
            std::vector<vel::Rect> plates;
            for (const auto& m : marks) plates.push_back(markPlate(m, float(p.w), float(p.h), scale).box);
            bool apart = true;
            for (std::size_t i = 0; i < plates.size() && apart; ++i)
                for (std::size_t j = i + 1; j < plates.size() && apart; ++j) {
                    const vel::Rect& r = plates[j];
                    apart = !mg::overlaps(plates[i], {r.x - 2, r.y - 2, r.w + 4, r.h + 4});
                }
            if (apart) break;
        }
        for (const auto& m : marks) {
            mg::LabelRequest q;
            q.text = m.text;
            q.anchor = corners({at.x + m.at.x - 1, at.y + m.at.y - 1, 2, 2});
            q.within = vel::Rect{at.x, at.y, float(p.w), float(p.h)};
            q.maxSize = q.minSize = m.size * scale;
            q.maxWidth = float(p.w), q.reach = m.size * 2;
            q.mayShorten = false;
            q.layer = p.onBoard ? p.layer : 0;
            std::optional<mg::PlacedLabel> l = b.place(q);
            if (!l) {
                l = markPlate(m, float(p.w), float(p.h), scale);
                l->box = shifted(l->box, at);
                l->layer = q.layer;
                b.occupy(l->box, q.layer);
            }
            p.labels.push_back({*l, markLook(m.rgb), "mark " + m.text, {}});
            // A round part turns its words with it: each stands facing outwards from the pivot (the
            // bottom of its letters towards the pivot), so that whichever is at the top reads
            // upright. A part's one name (at its pivot or on its band) is written round it, on its
            // band as often as it fits (at least at every quarter turn), at its pivot at the four
            // quarter turns; several signs round the band (its setting) each face outwards where
            // they stand, so that the one turned to the top reads upright, and so does a lone sign
            // (no letter or digit: an open circle off a notch), which marks one place on it.
            const PlanTurn& turn = p.plan->turn;
            const vel::Point pivot = turn.pivot.x < 0 || turn.pivot.y < 0 ? vel::Point{p.w / 2.0f, p.h / 2.0f} : turn.pivot;
            if (!turn.turns || p.onBoard || !roundPart(float(p.w), float(p.h), turn)) continue;
            ArtLabel name = p.labels.back();
            p.labels.pop_back();
            vel::Rect box = markPlate(m, float(p.w), float(p.h), scale).box;
            // Where the layout put it (moved clear of the others where it had to be).
            const vel::Point placedAt{name.placed.box.x + name.placed.box.w / 2, name.placed.box.y + name.placed.box.h / 2};
            const float dx = placedAt.x - pivot.x, dy = placedAt.y - pivot.y;
            const float atPivot = std::min(p.w, p.h) * 0.1f;
            float radius = std::hypot(dx, dy);
            float from = std::atan2(dy, dx);
            int copies = 1;
            if (radius < atPivot) {
                // Clear of each other at the quarter turns: the top one's plate and the right one's meet
                // nearer than half their length and height together.
                radius = (box.w + box.h) / 2 + 2;
                from = -std::numbers::pi_v<float> / 2;
                copies = 4;
            } else if (marks.size() == 1 && lettered(m.text)) {
                radius = std::max(radius, (box.w + box.h) / 2 + 2);  // as for one at the pivot
                const float around = 2 * std::numbers::pi_v<float> * radius;
                copies = std::clamp(static_cast<int>(around / (box.w + 12)), 4, 8) / 4 * 4;
                if (copies > 4 && around < copies * (box.w + 12)) copies = 4;
            }
            for (int k = 0; k < copies; ++k) {
                const float a = from + 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(copies);
                ArtLabel copy = name;
                const vel::Point mid{pivot.x + radius * std::cos(a), pivot.y + radius * std::sin(a)};
                copy.placed.box = {std::round(mid.x - box.w / 2), std::round(mid.y - box.h / 2), box.w, box.h};
                copy.turnDeg = a * 180 / std::numbers::pi_v<float> + 90;
                p.labels.push_back(copy);
            }
        }
    }
}

// A label turned about its plate's middle (a mark on a round part that turns).
void drawTurnedLabel(mg::Canvas& c, const ArtLabel& l) {
    // Drawn on its own, then laid on the picture turned about its middle.
    const vel::Rect b = l.placed.box;
    const int w = static_cast<int>(std::ceil(b.w)), h = static_cast<int>(std::ceil(b.h));
    mg::Canvas own(w, h);
    mg::drawPlacedLabel(own, l.placed, l.look, {-b.x, -b.y}, false);
    const std::array<vel::Point, 4> at = turnedCorners(l);
    float x0 = at[0].x, y0 = at[0].y, x1 = x0, y1 = y0;
    for (const vel::Point q : at) x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    const int tw = static_cast<int>(std::ceil(x1)) - left, th = static_cast<int>(std::ceil(y1)) - top;
    mg::Canvas turned(std::max(1, tw), std::max(1, th));
    const float t = l.turnDeg * std::numbers::pi_v<float> / 180, cs = std::cos(t), sn = std::sin(t);
    const vel::Point mid{b.x + b.w / 2, b.y + b.h / 2};
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            // The pixel's middle, turned back into the plate's own pixels (nearest pixel).
            const float px = left + x + 0.5f - mid.x, py = top + y + 0.5f - mid.y;
            const float u = cs * px + sn * py + b.w / 2, v = -sn * px + cs * py + b.h / 2;
            const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            if (iu >= 0 && iv >= 0 && iu < w && iv < h) turned.setPixel(x, y, own.pixel(iu, iv));
        }
    c.drawCanvas(turned, left, top);
}

}  // namespace vellorin::media::layout
