// A picture's own words: a button's inside where a tap reaches it, a prop's name on the thing it is a
// part of, a panel's words in its upper part, a glow's along its top, a page's text in its writing area.
#include <algorithm>
#include <cmath>

#include "SceneLayout.hpp"
#include "mediagen/Text.hpp"

namespace vellorin::media::layout {

// The page's words fill its writing area from the top, as large as fits and clear of the marks
// already on the page. Where they meet what comes over the page on the stage (`over`, in its pixels:
// the narration bar as it speaks, the open inventory bar, the heads-up buttons), they stand between
// those over its top and those over its foot instead, if they fit there at a size still read with
// ease.
ArtLabel pageText(const Pic& p, std::span<const vel::Rect> over) {
    const float w = static_cast<float>(p.w), h = static_cast<float>(p.h);
    const float pad = mg::LabelBoard::kPad;
    // The plate is the words' own block with a margin of paper round it.
    auto plate = [&](const vel::Rect& box, const mg::TextBlock& b) {
        return vel::Rect{box.x - pad, box.y - pad, std::min(box.w, std::ceil(b.width) + 1) + 2 * pad,
                         std::min(box.h, std::ceil(b.height) + 1) + 2 * pad};
    };
    auto fill = [&](const vel::Rect& box) {
        mg::TextStyle t;
        t.size = std::clamp(h / 14.0f, 11.0f, 22.0f);
        t.align = mg::Align::Left;
        auto clear = [&](const mg::TextBlock& b) {
            const vel::Rect r = plate(box, b);
            return std::none_of(p.labels.begin(), p.labels.end(), [&](const ArtLabel& l) { return mg::overlaps(r, l.placed.box); });
        };
        mg::TextBlock b = mg::measureText(p.plan->text, box, t);
        for (; t.size > 7 && !(b.fits && clear(b)); b = mg::measureText(p.plan->text, box, t)) t.size -= 0.5f;
        return std::make_pair(mg::PlacedLabel{p.plan->text, plate(box, b), t.size, mg::FontFace::Regular, mg::Align::Left, 0},
                              b.fits && clear(b));
    };
    const vel::Rect box{w * 0.06f, h * 0.08f, w * 0.88f, h * 0.84f};
    ArtLabel l;
    l.placed = fill(box).first;
    auto meets = [&](const vel::Rect& r) {
        return std::any_of(over.begin(), over.end(), [&](const vel::Rect& o) { return mg::overlaps(r, o); });
    };
    if (meets(l.placed.box)) {
        float top = box.y, foot = box.y + box.h;
        for (const vel::Rect& o : over) {
            if (o.y <= box.y) top = std::max(top, o.y + o.h + pad);
            else foot = std::min(foot, o.y - pad);
        }
        if (foot > top)
            if (const auto [between, fits] = fill({box.x, top, box.w, foot - top});
                fits && !meets(between.box) && between.size >= std::min(l.placed.size, 11.0f))
                l.placed = between;
    }
    l.look = paperLook();
    l.what = "page text";
    return l;
}

// A prop's words: inside the outline it shows (or its own shape), else beside it within the picture.
void SceneLayout::propLabels(Pic& p) {
    // Words on a turning part would turn upside down with it; a swatch says its colour by its colour.
    if (p.plan->turn.turns || p.plan->art == PlanArt::Swatch) return;
    if (p.plan->marker && p.plan->label.empty()) return;  // a plain frame: where it stands is what it says
    mg::LabelBoard own = ownBoard(p);
    mg::LabelBoard& b = p.onBoard ? board : own;
    const vel::Point at = p.onBoard ? p.offset : vel::Point{0, 0};
    const vel::Rect within{at.x, at.y, float(p.w), float(p.h)};
    const std::vector<vel::Rect> avoid = p.onBoard ? overlayRects(&p) : std::vector<vel::Rect>{};
    // On the stage, the bars come over whatever the room shows: words keep clear of them, smaller,
    // where the picture leaves room.
    auto place = [&](const mg::LabelRequest& q) { return p.onBoard ? placeClearOfBars(b, q) : b.place(q); };
    auto request = [&](std::string text, std::vector<vel::Point> anchor) {
        mg::LabelRequest q;
        q.text = std::move(text);
        q.anchor = std::move(anchor);
        q.within = within;
        q.avoid = avoid;
        q.common = common;
        q.layer = p.onBoard ? p.layer : 0;
        q.maxSize = p.control ? 11.0f : std::clamp(std::min(float(p.w), float(p.h)) / 5, 10.0f, 17.0f);
        q.minSize = 8.5f;
        q.maxWidth = std::max(40.0f, float(p.w) - 6);
        // A picture the room shows later paints over the backdrop's words wholly under it
        // (backdropWordsUnder): where its plan says they are its thing's words as it was (a patch
        // over the words of the break it mends), its own may lie over them.
        if (room && p.onBoard && p.kind == Kind::Prop && !p.shown && !p.control && p.plan->replacesWordsUnder) {
            for (const auto& o : pics)
                if (o.kind == Kind::Backdrop && o.onBoard) q.hidesLayers.push_back(o.layer);
            q.hidden = stageRect(p);
        }
        return q;
    };
    // Outlines in the board's coordinates: stage points for a room's prop, else the plan's own
    // coordinates moved to the picture's corner.
    auto outlineOf = [&](const PlanHotspot& h) {
        return p.onBoard ? h.outline : shifted(h.outline, {-p.offset.x, -p.offset.y});
    };
    const bool paired = !p.plan->shows.empty();  // as the plan says (a button), not as found
    // On the stage a hotspot's words stand where a tap reaches it.
    auto reachInside = [&](mg::LabelRequest& q, const PlanHotspot& h) {
        q.insideOnly = true;
        if (const auto it = reachOf.find(&h); p.onBoard && it != reachOf.end()) {
            q.tapArea = it->second;
            q.leader = true;
            q.shun = allLive;
        }
    };
    // Where a button's whole name has no room inside it: beside it, within the picture and
    // off every hotspot, with a leader to where a tap reaches it.
    auto besideButton = [&](mg::LabelRequest q, const PlanHotspot& h) {
        const mg::Region touch = mg::Region::of(outlineOf(h));
        q.insideOnly = false;
        q.leader = true;
        q.tapArea = q.tapArea ? q.tapArea->meet(touch) : touch;
        if (q.tapArea->empty()) q.tapArea = touch;
        q.shun = p.onBoard ? allLive.join(touch) : touch;
        return q;
    };
    // Where the picture leaves no room beside it either: centred on it, over its edge.
    auto overButton = [&](mg::LabelRequest q, const PlanHotspot& h) {
        q.insideOnly = false;
        q.leader = false;
        q.centredOnIt = true;  // on a point where a tap reaches it, where that is known
        q.anchor = outlineOf(h);
        return q;
    };
    if (p.shows.size() == 1 && p.plan->text.empty()) {
        // A button's words lie inside its touch area; a prop found to be a thing may label it beside.
        // They name the thing a tap reaches, so they carry the words the hints call it by.
        const std::string words = buttonWords(plan, p.words, *p.shows[0]);
        auto q = request(words, outlineOf(*p.shows[0]));
        reachInside(q, *p.shows[0]);
        if (const auto named = namedWords(p); named && named->names == p.shows[0]) {
            q.tapArea = named->area;
            q.leader = false;
        }
        // Where the plan keeps its words to a part of it (the part another picture drawn over the
        // button leaves), there, as small as that part needs.
        if (const vel::Rect& part = p.plan->wordsIn; part.w > 0 && part.h > 0) {
            const vel::Rect kept{within.x + part.x, within.y + part.y, part.w, part.h};
            q.tapArea = (q.tapArea ? *q.tapArea : mg::Region::of(outlineOf(*p.shows[0]))).meet(kept);
            q.within = kept, q.minSize = 6.5f, q.maxSize = std::min(q.maxSize, 11.0f), q.maxWidth = part.w - 2;
            q.leader = false;
        }
        auto placed = place(q);
        // Where the picture's own words have no room, the thing's (shorter) name does.
        if (!placed && hotspotWords(plan, *p.shows[0]) != words) {
            auto named = q;
            named.text = hotspotWords(plan, *p.shows[0]);
            named.alternatives = hotspotAlternatives(plan, *p.shows[0]);
            placed = place(named);
        }
        if (!placed) placed = b.place(besideButton(q, *p.shows[0]));
        if (!placed) placed = b.place(overButton(q, *p.shows[0]));
        if (placed || paired) {
            add(p, placed, mg::tintedLook(hueOf(p.key)), "button " + p.shows[0]->name, outlineOf(*p.shows[0]),
                p.shows[0]);
            return;
        }
        q.insideOnly = false;
        q.tapArea.reset();
        q.leader = false;
        add(p, b.place(q), mg::tintedLook(hueOf(p.key)), "prop " + p.key);
        return;
    }
    // Answer areas: each carries its own words, inside it.
    for (const PlanHotspot* h : p.shows) {
        auto q = request(hotspotWords(plan, *h), outlineOf(*h));
        q.alternatives = hotspotAlternatives(plan, *h);  // a way out's room, without the way's words
        reachInside(q, *h);
        auto placed = place(q);
        if (!placed) placed = b.place(besideButton(q, *h));
        if (!placed) placed = b.place(overButton(q, *h));
        add(p, placed, mg::tintedLook(hueOf(h->name + h->state)), "button " + h->name, outlineOf(*h), h);
    }
    const std::string text = p.plan->text.empty() ? (p.shows.empty() ? p.words : std::string()) : p.plan->text;
    if (text.empty()) return;
    // A panel's own words in its upper part; a glow's name along its top, so that the glow shows.
    vel::Rect area = within;
    if (!p.plan->text.empty()) area.h = within.h * 0.45f;
    else if (p.kind == Kind::Sheer) area.h = std::min(within.h, 40.0f);
    else if (p.control && p.w >= 4 * p.h) area.h = std::min(within.h, 22.0f);  // the bar: above its items
    // Where the plan keeps the words to a part of the picture, there, as small as that part needs.
    const vel::Rect& part = p.plan->wordsIn;
    const bool kept = part.w > 0 && part.h > 0;
    if (kept) area = {within.x + part.x, within.y + part.y, part.w, part.h};
    auto q = request(text, corners(area));
    q.nearOnly = false;
    if (kept) q.within = area, q.minSize = 6.5f, q.maxSize = std::min(q.maxSize, 11.0f), q.maxWidth = part.w - 2;
    q.mayShorten = p.plan->text.empty();
    q.maxSize = p.plan->text.empty() ? q.maxSize : 20;
    const mg::LabelLook look = p.plan->text.empty() ? mg::tintedLook(hueOf(p.key)) : titleLook();
    if (const auto named = namedWords(p); named && p.shows.empty()) {
        // Where the plan says what its words name, they stand there or nowhere.
        mg::LabelRequest on = q;
        on.tapArea = named->area.meet(area);
        add(p, place(on), look, "prop " + p.key, {}, named->names);
        return;
    }
    // A picture of a part of something the room answers for (a seat of the couch, the apple on
    // the barrels): its name stands where a tap reaches that thing, and names it.
    const PlanHotspot* partOf = nullptr;
    if (p.onBoard && p.shows.empty() && !p.plan->marker) {
        const vel::Rect pr = stageRect(p);
        const mg::Region own = mg::Region::of(pr);
        // The thing itself first: the smallest hotspot (in any of its forms) that holds most of it.
        double smallest = 0;
        for (const auto& h : plan.hotspots) {
            if (h.outline.size() < 3 || !h.frame.empty()) continue;
            const mg::Region hr = mg::Region::of(h.outline);
            const double a = hr.area();
            if (hr.meet(own).area() >= 0.6 * own.area() && (!partOf || a < smallest)) smallest = a, partOf = &h;
        }
        double best = partOf ? 1e300 : 0.45 * (pr.w * pr.h);
        for (const auto& [h, reach] : reachOf)
            if (const double a = reach.meet(own).area(); a > best) best = a, partOf = h;
        // One the room shows later: the thing in the form it has then.
        if (!partOf && !p.shown)
            for (const auto& h : plan.hotspots)
                if (h.outline.size() >= 3 && h.frame.empty() && !reachOf.count(&h))
                    if (const double a = reachLater(h).meet(own).area(); a > best) best = a, partOf = &h;
    }
    if (partOf) {
        mg::LabelRequest on = q;
        on.tapArea = reachLater(*partOf).meet(area);
        if (auto placed = place(on)) {
            add(p, placed, look, "prop " + p.key, {}, partOf);
            return;
        }
    }
    // Wherever it went, it names what a tap there reaches.
    const auto placed = placeCaption(b, q, p.onBoard);
    // (A thing the room shows later is judged by its outline: what is tested before it then is
    // not known here.)
    const bool onThing = placed && partOf &&
                         (reachOf.count(partOf) ? reachOf.at(partOf) : mg::Region::of(partOf->outline))
                             .contains({placed->box.x + placed->box.w / 2, placed->box.y + placed->box.h / 2});
    add(p, placed, look, "prop " + p.key, {}, onThing ? partOf : nullptr);
}

// A prop's words must lie within its own picture, a hotspot's only near its outline: the props go
// first, those shown when the room opens before the others, the smallest (whose words have the
// fewest places to go) first.
void SceneLayout::placePropWords() {
    std::vector<Pic*> props;
    for (auto& p : pics)
        if (overlay(p)) props.push_back(&p);
    std::stable_sort(props.begin(), props.end(), [](const Pic* a, const Pic* b) {
        return a->w * a->h < b->w * b->h;
    });
    for (Pic* p : props) propLabels(*p);
}

// A page on the stage has the bars and the heads-up buttons over it at times.
ArtLabel SceneLayout::pageTextOf(const Pic& p) const {
    std::vector<vel::Rect> over;
    if (room && stagePlan && !p.unplaced) {
        std::vector<vel::Rect> bars{kNarrationBar, kOpenInventoryBar};
        bars.insert(bars.end(), keepClear.begin(), keepClear.end());
        for (const vel::Rect& bar : bars)
            if (const vel::Rect r = intersect(shifted(bar, {-p.offset.x, -p.offset.y}), {0, 0, float(p.w), float(p.h)});
                r.w > 0 && r.h > 0)
                over.push_back(r);
    }
    return pageText(p, over);
}

// A thing's other forms carry no words: a label names only what a tap reaches while it shows.
void SceneLayout::placePageTexts() {
    for (auto& p : pics)
        if (p.kind == Kind::Page) p.labels.push_back(pageTextOf(p));
}

}  // namespace vellorin::media::layout
