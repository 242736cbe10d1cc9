// The label board every word of a scene shares: the layers of pictures never shown together, what
// words keep off (the pictures drawn over them, the open inventory bar), how often each word is used,
// and captions, which name nothing and so keep off every live hotspot.
#include <algorithm>
#include <sstream>

#include "SceneLayout.hpp"
#include "mediagen/Labels.hpp"
#include "mediagen/Shapes.hpp"

namespace vellorin::media::layout {

void SceneLayout::setUpBoard() {
    if (room)
        for (const auto& r : keepClear) board.keepClear(r);
    int nextLayer = 1000;
    std::vector<int> titleLayers;
    for (auto& p : pics) {
        if (p.kind == Kind::Backdrop && p.onBoard) {
            p.layer = 100 + static_cast<int>(titleLayers.size());
            titleLayers.push_back(p.layer);
        } else if (p.onBoard) {
            p.layer = nextLayer++;
        }
    }
    for (std::size_t i = 0; i < pics.size(); ++i)
        for (std::size_t j = i + 1; j < pics.size(); ++j) {
            const Pic &a = pics[i], &b = pics[j];
            if (!a.onBoard || !b.onBoard) continue;
            // Two backdrops, or two props in the same place, are never shown at once; nor two of the
            // same size that mostly cover each other (a thing's two states drawn a little apart), unless
            // both show when the room opens.
            const bool twoBackdrops = a.kind == Kind::Backdrop && b.kind == Kind::Backdrop;
            const vel::Rect ra = stageRect(a), rb = stageRect(b);
            const bool samePlace = overlay(a) && overlay(b) &&
                                   (ra == rb || (a.w == b.w && a.h == b.h && !(a.shown && b.shown) &&
                                                 area(intersect(ra, rb)) >= 0.5f * area(ra)));
            if (twoBackdrops || samePlace) board.apart(a.layer, b.layer);
        }

    allOverlays = overlayRects(nullptr);
    // The pictures over the backdrop as the room opens: a backdrop's words under them would not be seen.
    // A round part that turns hides all it sweeps but for its hole, where they are seen at every turn.
    for (const auto& o : pics) {
        if (!room || !o.shown || o.kind != Kind::Prop) continue;
        if (const float hole = o.plan ? holeOf(*o.plan) : 0; hole > 0 && start) {
            if (const auto it = start->sweeps.find(o.key); it != start->sweeps.end())
                for (const auto& sw : it->second) {
                    auto disc = [&](float r) {
                        return mg::Region::of(mg::ellipse({sw.centre.x - r, sw.centre.y - r, 2 * r, 2 * r}));
                    };
                    shownOver = shownOver.join(disc(sw.radius).minus(disc(hole * sw.radius)));
                }
            continue;
        }
        if (o.onBoard && o.covers) shownOver = shownOver.join(mg::Region::of(*o.covers));
    }

    // How many of the scene's labels use each word: a label too long for its place keeps the words
    // that tell it from the others (the colour of "section 1 violet", the number of "ball seven").
    for (const auto& p : pics) countWords(p.words);
    for (const auto& h : plan.hotspots) countWords(hotspotWords(plan, h));
    common = [this](std::string_view w) {
        const auto it = wordUse.find(std::string(w));
        return it == wordUse.end() ? 0 : it->second;
    };
}

// The smaller pictures drawn over a part of `p` (or, for none, over any part of the stage): a label
// keeps off them where it can, so that they do not hide it.
std::vector<vel::Rect> SceneLayout::overlayRects(const Pic* p) const {
    std::vector<vel::Rect> out;
    for (const auto& o : pics) {
        if (&o == p || !o.covers || !overlay(o)) continue;
        const vel::Rect r = *o.covers;
        if (p && (r == stageRect(*p) || o.w * o.h >= p->w * p->h || !mg::overlaps(r, stageRect(*p)))) continue;
        out.push_back(r);
    }
    // The inventory bar, open, lies along the bottom, and the narration bar, as it speaks, over the
    // top left: a room's words keep off them where they can.
    if (room && (!p || p->onBoard)) out.push_back(kOpenInventoryBar), out.push_back(kNarrationBar);
    return out;
}

void SceneLayout::countWords(const std::string& text) {
    std::istringstream in(text);
    std::set<std::string> seen;
    for (std::string w; in >> w;)
        if (const std::string plain = mg::plainWord(w); !plain.empty() && seen.insert(plain).second) ++wordUse[plain];
}

// A board for a picture laid out on its own (a page, a sheet piece of the shell, a prop of a
// screen that is not on the stage).
mg::LabelBoard SceneLayout::ownBoard(const Pic& p) const {
    mg::LabelBoard b({0, 0, float(p.w), float(p.h)});
    for (const auto& l : p.labels) b.occupy(l.placed.box);
    // A heads-up picture's words keep off the other heads-up layers' fixed areas.
    if (p.headsUp)
        for (const auto& r : keepClear)
            if (!(r == stageRect(p))) b.keepClear(shifted(r, {-p.offset.x, -p.offset.y}));
    return b;
}

void SceneLayout::add(Pic& p, const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look, std::string what,
                      std::vector<vel::Point> touch, const PlanHotspot* names) {
    if (!placed) return;
    p.labels.push_back({*placed, look, std::move(what), std::move(touch)});
    if (names) p.labels.back().hotspot = names->name, p.labels.back().hotspotState = names->state;
}

std::optional<mg::PlacedLabel> SceneLayout::placeClearOfBars(mg::LabelBoard& b, const mg::LabelRequest& q) const {
    if (!room) return b.place(q);
    mg::LabelBoard asAsked = b;
    auto placed = asAsked.place(q);
    if (placed && (mg::overlaps(placed->box, kNarrationBar) || mg::overlaps(placed->box, kOpenInventoryBar))) {
        mg::LabelRequest clear = q;
        clear.keepOff.insert(clear.keepOff.end(), {kNarrationBar, kOpenInventoryBar});
        clear.minSize = std::min(q.minSize, 7.5f);
        if (placed->leader.empty()) clear.leader = false;  // not beside the thing, led to it, instead
        if (auto c = b.place(clear)) return c;
    }
    b = std::move(asAsked);
    return placed;
}

// A caption (a title, the clues, a picture's own name) names no hotspot, so a tap on it must
// reach none: it stands off every live one where there is room, else as it always would.
std::optional<mg::PlacedLabel> SceneLayout::placeCaption(mg::LabelBoard& b, mg::LabelRequest q, bool onStage,
                                                         bool orUnderPictures) {
    if (onStage && !allLive.empty()) {
        mg::LabelRequest off = q;
        const vel::Rect w = q.within ? *q.within : b.bounds();
        off.tapArea = mg::Region::of(w).minus(allLive).minus(shownOver);
        if (auto placed = b.place(off)) return placed;
    }
    if (onStage && !shownOver.empty()) {
        mg::LabelRequest clear = q;
        clear.tapArea = mg::Region::of(q.within ? *q.within : b.bounds()).minus(shownOver);
        if (auto placed = b.place(clear)) return placed;
        if (!orUnderPictures) return std::optional<mg::PlacedLabel>();
    }
    return b.place(q);
}

}  // namespace vellorin::media::layout
