// The backdrop's words for its hotspots: each where a tap reaches its thing, in every form the
// backdrop shows it in; a caption the plan sets beside a thing (PlanHotspot::beside), with a thin
// leader to where a tap reaches it; and a picture's name renamed after what the room answers there.
#include <algorithm>
#include <cmath>

#include "SceneLayout.hpp"

namespace vellorin::media::layout {

namespace {

// The board layers of the words that stand under the pictures of their thing's other forms, one a
// thing (SceneLayout::underOtherForms).
constexpr int kUnderOtherFormsLayer = 50000;

// The words of a hotspot the plan sets beside it (PlanHotspot::beside): a caption inside its box,
// naming nothing (its leader, drawn after, shows the thing it stands for).
mg::LabelRequest besideRequest(const MediaPlan& plan, const PlanHotspot& h, std::function<int(std::string_view)> common) {
    mg::LabelRequest q;
    q.text = hotspotWords(plan, h);
    q.alternatives = hotspotAlternatives(plan, h);
    q.anchor = corners(h.beside);
    q.within = h.beside;
    q.nearOnly = false;
    q.common = std::move(common);
    q.maxSize = 15, q.minSize = 9, q.maxWidth = h.beside.w;
    return q;
}

}  // namespace

// A caption's leader to the thing it stands beside, so that a player sees which shape the words
// belong to where several stand close: from the plate's edge to the point of `thing` nearest the
// plate's middle where the leader's dot lies wholly on it; none where the thing leaves no room for it.
std::vector<vel::Point> captionLeader(vel::Rect plate, const mg::Region& thing) {
    constexpr float kDot = 6;  // the clearance round the leader's end (its dot's radius and a hair)
    constexpr float kStep = 2;
    const vel::Point mid{plate.x + plate.w / 2, plate.y + plate.h / 2};
    const vel::Rect b = thing.bounds();
    std::vector<std::pair<float, vel::Point>> near;
    for (float y = b.y + kDot; y <= b.y + b.h - kDot; y += kStep)
        for (float x = b.x + kDot; x <= b.x + b.w - kDot; x += kStep)
            near.push_back({std::hypot(x - mid.x, y - mid.y), {x, y}});
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& z) { return a.first < z.first; });
    for (const auto& [d, p] : near)
        if (thing.holds({p.x - kDot, p.y - kDot, 2 * kDot, 2 * kDot}))
            return {mg::Region::of(plate).nearest(p), p};
    return {};
}

// Where every picture the plan says makes hotspot `h` inert covers it (PlanHotspot::inertUnder):
// the only place its words stay true, being hidden whenever it answers nothing; nullopt for none.
std::optional<mg::Region> SceneLayout::inertUnderArea(const PlanHotspot& h) const {
    if (h.inertUnder.empty()) return std::nullopt;
    mg::Region under = mg::Region::of(kStage);
    for (const std::string& k : h.inertUnder) {
        const auto it = std::find_if(pics.begin(), pics.end(), [&](const Pic& p) { return p.key == k; });
        under = it == pics.end() ? mg::Region() : under.meet(stageRect(*it));
    }
    return under;
}

// A stage hotspot the room does not open with: what it takes of a backdrop's hotspot once it
// comes, as the room tests it first (listed before it in the plan: the powder poured out before
// the barrel, a door swung open over the picture beside it), words that stay there keep off.
bool SceneLayout::comesLater(const PlanHotspot& g) const {
    return g.outline.size() >= 3 && g.frame.empty() && !live.count(key(g));
}

// The request for hotspot `h`'s words on the backdrop, and what they name (for messages).
std::pair<mg::LabelRequest, std::string> SceneLayout::hotspotLabel(const PlanHotspot& h, const std::string& what) const {
    mg::LabelRequest q;
    q.text = hotspotWords(plan, h);
    q.alternatives = hotspotAlternatives(plan, h);
    q.anchor = h.outline;
    q.avoid = allOverlays;
    q.common = common;
    q.maxSize = 15, q.minSize = 9, q.maxWidth = 230;
    if (const auto it = reachOf.find(&h); it != reachOf.end()) {
        // The backdrop stays while the thing changes form: where every form of it answers, if
        // that leaves room.
        mg::Region always = it->second;
        for (const auto& g : plan.hotspots)
            if (g.name == h.name && &g != &h && g.outline.size() >= 3 && g.frame.empty())
                always = always.meet(reachLater(g));
        const mg::Region steady = lessTestedBefore(always, h, [this](const PlanHotspot& g) { return comesLater(g); });
        q.tapArea = (steady.area() >= 400 ? steady : always.area() >= 400 ? always : it->second).minus(shownOver);
        q.leader = true;
        q.shun = allLive.join(shownOver);
    }
    if (const auto it = reachOf.find(&h); hiddenWhileInert(h) && (it == reachOf.end() || it->second.area() < 400)) {
        // Reached only later: where no hotspot tested before it lies in any form but those that
        // go with the pictures hiding it (the shut lid's own outline).
        auto goesWithCover = [&](const PlanHotspot& g) {
            return std::any_of(pics.begin(), pics.end(), [&](const Pic& p) {
                return std::find(h.inertUnder.begin(), h.inertUnder.end(), p.key) != h.inertUnder.end() &&
                       std::find(p.shows.begin(), p.shows.end(), &g) != p.shows.end();
            });
        };
        q.tapArea = lessTestedBefore(mg::Region::of(h.outline).meet(kStage), h, [&](const PlanHotspot& g) {
            return g.outline.size() >= 3 && g.frame.empty() && !goesWithCover(g);
        });
        // Its words belong under the pictures that hide it: they do not keep off them.
        for (const auto& p : pics)
            if (p.covers && std::find(h.inertUnder.begin(), h.inertUnder.end(), p.key) != h.inertUnder.end())
                std::erase(q.avoid, *p.covers);
    }
    if (const auto under = inertUnderArea(h)) {
        // True only where the pictures that make it inert hide it while they show: there or nowhere.
        q.tapArea = (q.tapArea ? *q.tapArea : mg::Region::of(h.outline)).meet(*under);
        q.leader = false;
    }
    return std::make_pair(q, what + " " + h.name);
}

// Where a backdrop's thing has other forms, each shown by a picture the room lays over it only in
// that form (the lid raised, the handle fitted), its words stand, where they can, under all those
// pictures: each hides them while its form is the thing's, so that they show only while the
// backdrop's form is (and need not be true of the others).
std::optional<mg::LabelRequest> SceneLayout::underOtherForms(const PlanHotspot& h, const mg::LabelRequest& q,
                                                             std::vector<int>& layers) const {
    const auto reach = reachOf.find(&h);
    if (reach == reachOf.end()) return std::nullopt;
    std::optional<mg::Region> under;
    std::vector<vel::Rect> pictures;
    for (const auto& g : plan.hotspots) {
        if (g.name != h.name || &g == &h || g.outline.size() < 3 || !g.frame.empty()) continue;
        mg::Region shownFor;
        for (const auto& p : pics)
            if (p.onBoard && !p.shown && p.kind == Kind::Prop && std::find(p.shows.begin(), p.shows.end(), &g) != p.shows.end())
                shownFor = shownFor.join(mg::Region::of(stageRect(p))), pictures.push_back(stageRect(p)), layers.push_back(p.layer);
        if (shownFor.empty()) return std::nullopt;
        under = under ? under->meet(shownFor) : shownFor;
    }
    if (!under) return std::nullopt;
    mg::LabelRequest u = q;
    u.tapArea = lessTestedBefore(reach->second.meet(*under), h, [this](const PlanHotspot& g) { return comesLater(g); })
                    .minus(shownOver);
    if (u.tapArea->area() < 400) return std::nullopt;
    u.leader = false;
    std::erase_if(u.avoid, [&](const vel::Rect& r) { return std::find(pictures.begin(), pictures.end(), r) != pictures.end(); });
    return u;
}

std::optional<mg::LabelRequest> SceneLayout::underDocument(const mg::LabelRequest& q) const {
    if (!document || !q.tapArea) return std::nullopt;
    mg::LabelRequest under = q;
    under.within = q.within ? intersect(*q.within, *document) : *document;  // on its shape, or led to it
    return under;
}

void SceneLayout::onEveryStageBackdrop(const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look,
                                       const std::string& what, const PlanHotspot* names) {
    for (auto& p : pics)
        if (carriesOpeningHotspots(p)) add(p, placed, look, what, {}, names);
}

// A thing that a picture the room opens with stands for and lies over (a ladder in its place, a
// pillow on its seat), and whose place stays once the room takes the picture away, shows no
// picture of its own then: its words stand on it under that picture, which paints them out while it
// shows, so that they are seen exactly once it has gone. Where it leaves no room, false.
bool SceneLayout::placeUnderItsPicture(const PlanHotspot& h) {
    const auto reach = reachOf.find(&h);
    if (!room || !start || reach == reachOf.end()) return false;
    for (const Pic& p : pics) {
        if (!p.onBoard || !p.shown || p.kind != Kind::Prop || !p.covers || p.control || p.unplaced || drawnRegion(p))
            continue;
        if (!namesThing(p, h)) continue;
        // Under it alone (another picture, shown now or later, would hide them while the place
        // answers) and clear of the bars, which come over whatever the room shows.
        mg::Region under = reach->second.meet(mg::Region::of(*p.covers)).minus(kNarrationBar).minus(kOpenInventoryBar);
        for (const Pic& o : pics)
            if (&o != &p && o.onBoard && o.kind == Kind::Prop && o.covers) under = under.minus(*o.covers);
        if (under.empty()) continue;
        mg::LabelRequest q = hotspotLabel(h, "hotspot").first;
        q.tapArea = under, q.insideOnly = true, q.leader = false, q.avoid.clear();
        std::optional<mg::PlacedLabel> placed;
        for (const float smallest : {q.minSize, 7.5f})
            if (!placed) q.minSize = smallest, placed = board.place(q);
        if (!placed) continue;
        onEveryStageBackdrop(placed, mg::tintedLook(hueOf(h.name + h.state)), "hotspot " + h.name, &h);
        wordsUnderItsPicture.insert({p.key, h.name});
        return true;
    }
    return false;
}

// Whether picture `p` shows thing `h` or carries its words.
bool SceneLayout::namesThing(const Pic& p, const PlanHotspot& h) const {
    return std::find(p.shows.begin(), p.shows.end(), &h) != p.shows.end() ||
           std::any_of(p.labels.begin(), p.labels.end(), [&](const ArtLabel& l) { return l.hotspot == h.name; });
}

// Whether prop `p`, drawn over the scene with a shape that covers, is a picture of thing `h`: it
// names it, or stands for it.
bool SceneLayout::picturesThing(const Pic& p, const PlanHotspot& h) const {
    return p.onBoard && p.kind == Kind::Prop && p.covers && !p.control && (namesThing(p, h) || standsFor(p, h));
}

// Whether picture `p` is a picture of thing `h`: the smallest thing (in any of its forms) that
// holds its middle, as the words it carries will name once the room's answers are read.
bool SceneLayout::standsFor(const Pic& p, const PlanHotspot& h) const {
    const vel::Rect r = stageRect(p);
    const vel::Point mid{r.x + r.w / 2, r.y + r.h / 2};
    const PlanHotspot* smallest = nullptr;
    double least = 0;
    for (const auto& g : plan.hotspots) {
        if (g.outline.size() < 3 || !g.frame.empty()) continue;
        const mg::Region gr = mg::Region::of(g.outline);
        if (!gr.contains(mid)) continue;
        if (const double a = gr.area(); !smallest || a < least) smallest = &g, least = a;
    }
    return smallest && smallest->name == h.name;
}

void SceneLayout::placeBackdropWords() {
    // A document the room opens over most of the scene (a book's pages) leaves the rest of the scene
    // dimmed round it, and the room answers only the document while it is open: a backdrop's words
    // stand wholly under it where they can, so that none shows then that a tap would not answer.
    for (const auto& p : pics) {
        if (p.kind != Kind::Page || !p.plan || !stagePlan) continue;
        const vel::Rect r = intersect(stageRect(p), kStage);
        if (area(r) < 0.8f * area(kStage) || area(r) >= area(kStage)) continue;
        document = document ? intersect(*document, r) : r;
    }
    std::vector<const PlanHotspot*> onBackdrop = liveOnBackdrop;
    // A thing the room makes only later, under a picture it opens with that hides it until then (a
    // doorway behind a shut door): its words stand under that picture, seen exactly once it goes.
    onBackdrop.insert(onBackdrop.end(), laterUnderCover.begin(), laterUnderCover.end());
    // One made later whose plan sets its words beside it, and that has no other form (the place
    // under the sprouts a door hides, which the room answers only at times): its caption, naming
    // nothing, true whether it answers or not. A thing's later form (a lid swung open) gets none: a
    // caption there would read as the thing's while its other form shows.
    for (const PlanHotspot* h : drawnUnderCover)
        if (h->beside.w > 0 && h->beside.h > 0 &&
            std::count_if(plan.hotspots.begin(), plan.hotspots.end(), [&](const PlanHotspot& g) { return g.name == h->name; }) == 1)
            onBackdrop.push_back(h);
    for (const PlanHotspot* h : onBackdrop) {
        if (h->beside.w > 0 && h->beside.h > 0) {
            if (placeUnderItsPicture(*h)) continue;
            // Smaller in its box, where it has no room, before none at all.
            mg::LabelRequest inBox = besideRequest(plan, *h, common);
            auto placed = board.place(inBox);
            if (!placed) {
                inBox.minSize = 7.5f;
                placed = board.place(inBox);
            }
            if (placed) {
                // To where a tap reaches it as the room opens, else (a thing the room answers only
                // later) to what of its outline the hotspots tested before it leave.
                const auto reach = reachOf.find(h);
                std::vector<mg::Region> targets;
                if (reach != reachOf.end()) targets.push_back(reach->second);
                targets.push_back(lessTestedBefore(mg::Region::of(h->outline).meet(kStage), *h, [this](const PlanHotspot& g) { return liveAsItOpens(g); }));
                for (const mg::Region& target : targets) {
                    if (!placed->leader.empty()) break;
                    // Where every form of the thing answers (the box open or shut) where that leaves
                    // room, so that the leader's end is true in each.
                    mg::Region everyForm = target;
                    for (const auto& g : plan.hotspots)
                        if (g.name == h->name && &g != h && g.outline.size() >= 3 && g.frame.empty())
                            everyForm = everyForm.meet(reachLater(g));
                    if (everyForm.area() >= 400) placed->leader = captionLeader(placed->box, everyForm);
                    if (placed->leader.empty()) placed->leader = captionLeader(placed->box, target);
                }
                // One that answers once a cover goes: to where a tap reaches it then.
                if (placed->leader.empty() && hiddenWhileInert(*h))
                    if (const auto later = hotspotLabel(*h, "hotspot").first.tapArea)
                        placed->leader = captionLeader(placed->box, *later);
            }
            // Words standing on the thing itself (under the picture of it the room may lift away) name it.
            const bool onIt = placed && mg::Region::of(h->outline).contains({placed->box.x + placed->box.w / 2,
                                                                              placed->box.y + placed->box.h / 2});
            onEveryStageBackdrop(placed, mg::tintedLook(hueOf(h->name + h->state)), "caption " + h->name,
                                 onIt ? h : nullptr);
            continue;
        }
        if (!wordsOnBackdrop(*h)) continue;
        auto [q, what] = hotspotLabel(*h, "hotspot");
        // Words seen once a cover goes stand off the other pictures the room opens with, and below
        // the narration bar where the thing leaves room.
        const bool later = std::find(laterUnderCover.begin(), laterUnderCover.end(), h) != laterUnderCover.end();
        if (later && q.tapArea)
            for (const auto& o : pics)
                if (o.onBoard && o.shown && o.kind == Kind::Prop && o.covers &&
                    std::find(h->inertUnder.begin(), h->inertUnder.end(), o.key) == h->inertUnder.end())
                    q.tapArea = q.tapArea->minus(*o.covers);
        std::optional<mg::PlacedLabel> placed;
        if (later && q.tapArea && room)
            // A picture the room shows later on the thing's place, naming the thing itself (the ball
            // set in the cabinet it opens), lies over its words whenever the thing comes: they stand
            // wholly under it, which hides them while it shows, so that they are seen once it has
            // gone and never half hidden by it.
            for (const Pic& o : pics) {
                if (placed || o.shown || !picturesThing(o, *h)) continue;
                mg::LabelRequest under = q;
                under.tapArea = q.tapArea->meet(mg::Region::of(*o.covers)).minus(kNarrationBar).minus(kOpenInventoryBar);
                under.leader = false, under.insideOnly = true;
                std::erase(under.avoid, *o.covers);
                if (under.tapArea->empty()) continue;
                for (const float smallest : {q.minSize, 7.5f})
                    if (!placed) under.minSize = smallest, placed = board.place(under);
            }
        if (later && q.tapArea && !placed) {
            mg::LabelRequest clear = q;
            clear.tapArea = q.tapArea->minus(kNarrationBar);
            clear.leader = false;
            if (!clear.tapArea->empty()) placed = board.place(clear);
        }
        if (std::vector<int> layers; !placed)
            if (auto under = underOtherForms(*h, q, layers)) {
                // Never seen with the words of the pictures that hide them: they may lie under those.
                under->layer = kUnderOtherFormsLayer + static_cast<int>(&*h - plan.hotspots.data());
                for (const int l : layers) board.apart(under->layer, l);
                placed = board.place(*under);
            }
        if (const auto under = underDocument(q); !placed && under) placed = board.place(*under);
        if (!placed && q.tapArea && room) {
            // Where nothing comes over them (the narration bar as it speaks, the open inventory
            // bar, a picture the room shows at times): as large as they fit, then smaller; then
            // under such a picture but clear of the bars, which come over whatever the room shows;
            // before they lie under a bar.
            mg::Region seen = *q.tapArea;
            for (const vel::Rect& a : q.avoid) seen = seen.minus(a);
            const mg::Region offTheBars = q.tapArea->minus(kNarrationBar).minus(kOpenInventoryBar);
            mg::LabelRequest clear = q;
            clear.avoid.clear(), clear.leader = false, clear.insideOnly = true;
            for (const float smallest : {q.minSize, 7.5f}) {
                clear.tapArea = seen, clear.minSize = smallest;
                if (!placed && !seen.empty()) placed = board.place(clear);
            }
            // Else wholly under a picture the room shows at times of the thing itself (a pillow laid
            // on its place), off the others: it hides them while it shows, and names the thing then,
            // and no picture of another thing half hides them.
            // A picture drawn as a shape of its own (a band of a spiral) hides only that shape: of
            // the pictures over the part `r` of the stage, what all of them hide, or what any does.
            auto hiddenUnder = [this](const vel::Rect& r, bool all) {
                std::optional<mg::Region> out;
                for (const Pic& x : pics) {
                    if (!x.covers || !(*x.covers == r) || !overlay(x)) continue;
                    const std::optional<mg::Region> drawn = drawnRegion(x);
                    const mg::Region hides = drawn ? *drawn : mg::Region::of(r);
                    out = !out ? hides : all ? out->meet(hides) : out->join(hides);
                }
                return out ? *out : mg::Region::of(r);
            };
            for (const Pic& o : pics) {
                if (placed || !picturesThing(o, *h)) continue;
                // Under it and its other states in its place, which hide the words too; off the
                // pictures of other things.
                mg::Region under = offTheBars.meet(hiddenUnder(*o.covers, true));
                for (const vel::Rect& a : q.avoid)
                    if (!(a == *o.covers)) under = under.minus(hiddenUnder(a, false));
                std::vector<int> samePlace;
                for (const Pic& x : pics)
                    if (x.covers && *x.covers == *o.covers && overlay(x)) samePlace.push_back(x.layer);
                // Never seen with that picture's own words, nor with those of its other states in its
                // place: they may lie under those.
                mg::LabelRequest hidden = clear;
                hidden.layer = kUnderOtherFormsLayer + static_cast<int>(h - plan.hotspots.data());
                board.apart(hidden.layer, o.layer);
                for (const int l : samePlace) board.apart(hidden.layer, l);
                for (const float smallest : {q.minSize, 7.5f}) {
                    hidden.tapArea = under, hidden.minSize = smallest;
                    if (!placed && !under.empty()) placed = board.place(hidden);
                }
            }
            for (const float smallest : {q.minSize, 7.5f}) {
                clear.tapArea = offTheBars, clear.minSize = smallest;
                if (!placed && !offTheBars.empty()) placed = board.place(clear);
            }
        }
        if (!placed && q.tapArea && !q.tapArea->empty()) {
            // Words beside their thing are tapped as a button and answer nothing: smaller, inside
            // where a tap reaches it, before they stand beside it (or, for words that may stand only
            // there, before there are none).
            mg::LabelRequest inside = q;
            inside.leader = false;
            inside.insideOnly = true;
            inside.minSize = 7.5f;
            placed = board.place(inside);
        }
        if (!placed) placed = board.place(q);
        onEveryStageBackdrop(placed, mg::tintedLook(hueOf(h->name + h->state)), what, h);
    }
}

// A picture's own name on a picture shown, where it lies, as the room opens names what the room
// answers a tap there with (the fuse drawn on the wick answers as the wick), as the room itself says.
void SceneLayout::nameByAnswers() {
    if (stagePlan && start && !start->hitGrid.empty())
        for (auto& p : pics) {
            if (!p.onBoard || !p.seen || start->loose.count(p.key) || (p.plan && (p.plan->wordsName || p.plan->marker)))
                continue;
            for (auto& l : p.labels) {
                if (!l.what.starts_with("prop ") || !l.placed.leader.empty()) continue;
                const vel::Rect& b = l.placed.box;
                const auto reached = start->reachedAt({b.x + b.w / 2, b.y + b.h / 2});
                if (!reached || *reached == l.hotspot) continue;
                // One the room shows later: the thing that answers there as the room opens, if any,
                // is still the thing there then (the room's tests and their order stay).
                if (!p.shown && !l.hotspot.empty()) continue;
                if (!p.shown) {
                    // What answers there then is the smallest thing there (a lid raised shows the
                    // buttons under it; a cushion lifted is the cushion, not the couch).
                    const PlanHotspot* later = nullptr;
                    double smallest = 0;
                    const vel::Point mid{b.x + b.w / 2, b.y + b.h / 2};
                    for (const auto& h : plan.hotspots) {
                        if (h.outline.size() < 3 || !h.frame.empty()) continue;
                        const mg::Region hr = mg::Region::of(h.outline);
                        if (!hr.contains(mid)) continue;
                        if (const double a = hr.area(); !later || a < smallest) later = &h, smallest = a;
                    }
                    if (later) {
                        l.hotspot = later->name, l.hotspotState = later->state;
                        continue;
                    }
                    if (reached->empty()) continue;
                }
                const PlanHotspot* names = nullptr;
                for (const auto& h : plan.hotspots)
                    if (h.name == *reached && live.count(key(h))) names = &h;
                const vel::Rect middle{b.x + b.w / 2 - 3, b.y + b.h / 2 - 3, 6, 6};
                if (!reached->empty() && (!names || !answeredBy(*start, *reached).holds(middle))) continue;
                l.hotspot = names ? names->name : std::string();
                l.hotspotState = names ? names->state : std::string();
            }
        }
}

}  // namespace vellorin::media::layout
