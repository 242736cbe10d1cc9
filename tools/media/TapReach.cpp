// Where a tap reaches each live hotspot: the room tests its hotspots in its plan's order (the back
// button and the heads-up layers before them all), and the room itself, asked as it opens, has the
// last word.
#include <algorithm>

#include "SceneLayout.hpp"

namespace vellorin::media::layout {

// The cells where the room, asked as it opens, answers with hotspot `name` and no neighbouring cell
// answers with another (so that a point anywhere in what is kept is that hotspot's, not just the
// cell's middle); "" for the cells where it answers with any hotspot at all.
mg::Region answeredBy(const StartView& v, const std::string& name) {
    constexpr int kC = StartView::kHitCols, kR = StartView::kHitRows;
    constexpr float kCell = StartView::kHitCell;
    int want = -1;
    if (!name.empty()) {
        const auto it = std::find(v.hitNames.begin(), v.hitNames.end(), name);
        if (it == v.hitNames.end()) return {};
        want = static_cast<int>(it - v.hitNames.begin());
    }
    auto at = [&](int c, int r) -> int {
        if (c < 0 || r < 0 || c >= kC || r >= kR) return 0;
        return v.hitGrid[std::size_t(r) * kC + c];
    };
    auto keep = [&](int c, int r) {
        const int here = at(c, r);
        if (want < 0) return here != 0;
        if (here != want) return false;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (const int n = at(c + dc, r + dr); n != 0 && n != want) return false;
        return true;
    };
    std::vector<vel::Rect> runs;
    for (int r = 0; r < kR; ++r)
        for (int c = 0; c < kC;) {
            if (!keep(c, r)) {
                ++c;
                continue;
            }
            int e = c;
            while (e < kC && keep(e, r)) ++e;
            runs.push_back({c * kCell, r * kCell, (e - c) * kCell, kCell});
            c = e;
        }
    return mg::Region::ofBoxes(runs);
}

void SceneLayout::findReach() {
    // --- where a tap reaches each live hotspot: the room tests its hotspots in its plan's order (the
    // back button and the heads-up layers before them all), so a hotspot answers only in what of its
    // outline the ones before it and the heads-up layers' fixed areas leave.
    if (stagePlan) {
        mg::Region taken;
        if (room)
            for (const auto& r : keepClear) taken = taken.join(mg::Region::of(r));
        for (const auto& h : plan.hotspots) {
            if (!live.count(key(h)) || h.outline.size() < 3 || !h.frame.empty()) continue;
            const mg::Region own = mg::Region::of(h.outline);
            reachOf[&h] = own.minus(taken).meet(kStage);
            taken = taken.join(own);
            allLive = allLive.join(own);
        }
    }
    // The room itself, asked as it opens, has the last word: of what the plan's order leaves a
    // hotspot, only the cells where the room's own handler answers with it count, and of those only
    // the ones no other hotspot's answer touches (a cell's middle is what was asked).
    if (stagePlan && start && !start->hitGrid.empty()) {
        for (auto& [h, reach] : reachOf) reach = reach.meet(answeredBy(*start, h->name));
    }
    // Whatever answers a tap as the room opens, by the plan's outlines or the room's own handler.
    anyHotspot = allLive;
    for (const auto& h : plan.hotspots)
        if (h.outline.size() >= 3 && h.frame.empty()) anyHotspot = anyHotspot.join(mg::Region::of(h.outline));
    if (stagePlan && start && !start->hitGrid.empty()) anyHotspot = anyHotspot.join(answeredBy(*start, {}));
}

// `h`'s outline on the stage, off the heads-up areas.
mg::Region SceneLayout::outlineOnStage(const PlanHotspot& h) const {
    mg::Region r = mg::Region::of(h.outline).meet(kStage);
    if (room)
        for (const auto& k : keepClear) r = r.minus(k);
    return r;
}

// Where a tap would reach a hotspot in a form the room does not open with (a lid once open):
// its outline less the live ones tested before it that stay as they are, less the heads-up areas.
mg::Region SceneLayout::reachLater(const PlanHotspot& h) const {
    if (const auto it = reachOf.find(&h); it != reachOf.end()) return it->second;
    return lessTestedBefore(outlineOnStage(h), h, [this](const PlanHotspot& g) { return liveAsItOpens(g); });
}

// Where a tap reaches hotspot `h` while a picture the room shows later stands: its outline less
// the hotspots of one form live as the room opens and tested before it (those of several forms may
// be in another form by then: a lid raised off what lies under it, a seat opened beside a pillow).
mg::Region SceneLayout::reachOfNamed(const PlanHotspot& h) const {
    auto forms = [&](const std::string& name) {
        return std::count_if(plan.hotspots.begin(), plan.hotspots.end(), [&](const PlanHotspot& g) { return g.name == name; });
    };
    return lessTestedBefore(outlineOnStage(h), h, [&](const PlanHotspot& g) { return liveAsItOpens(g) && forms(g.name) == 1; });
}

// Where the plan says what a tap on a picture's own words reaches (PlanPicture::wordsName): the
// part of the picture where a tap reaches that hotspot, or (for none) where no hotspot lies in any
// form; nothing for a hotspot the plan does not have. Unset, or off the stage: the layout decides.
std::optional<SceneLayout::NamedWords> SceneLayout::namedWords(const Pic& p) const {
    if (!p.plan || !p.plan->wordsName || !p.onBoard) return std::nullopt;
    mg::Region area = mg::Region::of(stageRect(p)).meet(kStage);
    if (room)
        for (const auto& k : keepClear) area = area.minus(k);
    const PlanHotspotRef& r = *p.plan->wordsName;
    if (r.name.empty()) return NamedWords{area.minus(anyHotspot)};
    const PlanHotspot* h = find(r);
    for (const auto& g : plan.hotspots)  // no state given: its first form
        if (!h && r.state.empty() && g.name == r.name && g.outline.size() >= 3 && g.frame.empty()) h = &g;
    if (!h) return NamedWords{};
    return NamedWords{area.meet(reachOfNamed(*h)), h};
}

}  // namespace vellorin::media::layout
