// Which pictures a scene has (its plan's files and the sheets it takes from a preload holder), where
// each lies on the stage, whether it shows as the room opens, and which hotspots each shows.
#include <algorithm>
#include <cmath>

#include "SceneLayout.hpp"
#include "screens/GamePlayHandler.hpp"

namespace vellorin::media::layout {

// A stage-sized backdrop that outlines and names the hotspots live as the room opens: every one
// but a backdrop of another state with hotspots of its own (PlanPicture::otherState).
bool carriesOpeningHotspots(const Pic& p) {
    return p.kind == Kind::Backdrop && p.w == 800 && p.h == 512 && !(p.plan && p.plan->otherState);
}

// A picture drawn over the backdrop, whose words the layout places (a prop or a glow).
bool overlay(const Pic& p) { return p.kind == Kind::Prop || p.kind == Kind::Sheer; }

Kind kindOf(const PlanPicture& p) {
    if (p.turn.turns) return Kind::Prop;
    if (p.art == PlanArt::Effect) return Kind::Effect;
    if (p.art == PlanArt::Blank) return Kind::Blank;
    if (p.sheer) return Kind::Sheer;
    if (!p.text.empty() && p.shows.empty()) return Kind::Page;
    // The stage's size; a whole picture file may be larger (a scene that scrolls).
    const bool stageSized = p.sheet.empty() ? p.size.x >= 800 && p.size.y >= 512 : p.size.x == 800 && p.size.y == 512;
    if (stageSized && p.text.empty() && p.shows.empty()) return Kind::Backdrop;
    // Too small for a single word: a particle's texture or a speck.
    if (std::min(p.size.x, p.size.y) < 14 || p.size.x * p.size.y < 700) return Kind::Particle;
    return Kind::Prop;
}

SceneLayout::SceneLayout(const MediaPlan& plan, const StartView* start, std::span<const vel::Rect> keepClear,
                         const MediaPlan* held)
    : plan(plan), start(start), keepClear(keepClear), held(held), room(start != nullptr),
      stagePlan(room || GamePlayHandler::hasScene(plan.name)) {}

void SceneLayout::addFiles(const MediaPlan& from) {
    std::set<std::string> sheets;
    for (const auto& p : from.pictures)
        if (!p.sheet.empty()) sheets.insert(p.sheet);
    for (const auto& c : from.clips) sheets.insert(c.sheet);
    for (const auto& f : from.files) {
        const fs::path path(f.path);
        if (!isImage(path)) continue;
        const std::string stem = path.stem().string();
        if (!done.insert(stem).second) continue;
        if (sheets.count(stem)) {
            for (const auto& p : from.pictures)
                if (p.sheet == stem) {
                    Pic pic;
                    pic.plan = &p;
                    pic.key = p.key;
                    pic.sheet = stem;
                    pic.w = std::max(1, static_cast<int>(std::lround(p.size.x)));
                    pic.h = std::max(1, static_cast<int>(std::lround(p.size.y)));
                    pic.kind = kindOf(p);
                    pics.push_back(pic);
                }
            for (const PlanClip& c : from.clips) {
                if (c.sheet != stem) continue;
                for (int i = 0; i < c.frames; ++i) {
                    Pic pic;
                    pic.key = c.frame(i);
                    pic.sheet = stem;
                    pic.w = std::max(1, static_cast<int>(std::lround(c.size.x)));
                    pic.h = std::max(1, static_cast<int>(std::lround(c.size.y)));
                    pic.kind = Kind::Effect;
                    pic.clip = &c;
                    pic.frame = i;
                    pics.push_back(pic);
                }
            }
            continue;
        }
        Pic pic;
        pic.key = stem;
        pic.plan = from.picture(stem);
        if (pic.plan) {
            pic.w = std::max(1, static_cast<int>(std::lround(pic.plan->size.x)));
            pic.h = std::max(1, static_cast<int>(std::lround(pic.plan->size.y)));
            pic.kind = kindOf(*pic.plan);
        } else {
            pic.w = 800, pic.h = 512;
            pic.kind = Kind::Backdrop;
        }
        pics.push_back(pic);
    }
}

// Every picture of the plan's files, and of the sheets it takes from a preload holder.
void SceneLayout::gatherPictures() {
    addFiles(plan);
    if (held) addFiles(*held);
}

// Where each lies, and whether it shows when the room opens.
void SceneLayout::placePictures() {
    for (auto& p : pics) {
        if (p.plan) {
            p.words = pictureWords(plan, *p.plan);
            p.offset = p.plan->pos;
        } else {
            p.words = p.key;
        }
        if (p.kind == Kind::Backdrop) p.offset = {0, 0};
        if (start) {
            if (auto it = start->placed.find(p.key); it != start->placed.end()) {
                const vel::Rect r = it->second;
                // Only a picture drawn at its own size maps pixel for pixel onto the stage.
                if (!start->loose.count(p.key) && std::abs(r.w - static_cast<float>(p.w)) < 1.5f &&
                    std::abs(r.h - static_cast<float>(p.h)) < 1.5f) {
                    p.offset = {r.x, r.y};
                    p.seen = true;
                } else {
                    p.unplaced = true;
                }
            }
            p.shown = start->shown.count(p.key) > 0;
        }
        // A part that turns as the room plays has no fixed pixels on the stage, whatever its first turn.
        if (p.plan && p.plan->turn.turns) p.unplaced = true;
    }
    if (start)
        for (auto& p : pics) {
            if (p.seen || p.unplaced || !p.plan || p.kind == Kind::Backdrop) continue;
            // A picture the room swaps into an image it shows (one colour of a mark for another) stands
            // where that image stands: the one of the same size at the same place in the plan.
            const Pic* twin = nullptr;
            for (const auto& o : pics)
                if (o.plan && (o.seen || o.unplaced) && o.w == p.w && o.h == p.h && o.plan->pos == p.plan->pos) twin = &o;
            if (twin) {
                p.offset = twin->offset;
                p.unplaced = twin->unplaced;
            } else if (p.plan->pos == vel::Point{0, 0}) {
                p.unplaced = true;  // a prop at the plan's origin is put in place by the room as it plays
            }
        }
    for (auto& p : pics) {
        const vel::Rect r{p.offset.x, p.offset.y, static_cast<float>(p.w), static_cast<float>(p.h)};
        p.onBoard = stagePlan && !p.clip && !p.unplaced && shareInside(r, kStage) > 0.2f &&
                    (p.kind == Kind::Backdrop || p.kind == Kind::Prop || p.kind == Kind::Sheer);
        if (p.onBoard) {
            p.covers = r;
        } else if (start) {
            // Turned or scaled as the room opens: about where the room has put it.
            if (const auto it = start->placed.find(p.key); it != start->placed.end()) p.covers = it->second;
        }
    }
    // A heads-up layer's fixed pictures stand at their plan's places on the stage, over every room:
    // those it keeps clear, and its whole pictures wholly on the stage (a panel). The pieces of its
    // sheets may lie in a container that moves (the bar's arrows), the bar slides in from above the
    // stage, and a picture at the origin is placed as it plays.
    const bool headsUpPlan = std::any_of(plan.pictures.begin(), plan.pictures.end(),
                                         [](const PlanPicture& p) { return p.keepClear; });
    if (headsUpPlan && !stagePlan)
        for (auto& p : pics) {
            p.headsUp = p.plan && !p.clip &&
                        (p.plan->keepClear || (p.sheet.empty() && p.plan->pos != vel::Point{0, 0} &&
                                               shareInside(stageRect(p), kStage) >= 1));
            // Its buttons and frames: those fixed on the stage, those at a place of their own in it
            // and a long strip (the bar); an item's picture, placed as it plays, keeps its look.
            p.control = p.plan && !p.clip && p.kind == Kind::Prop && p.plan->text.empty() &&
                        (p.headsUp || p.plan->pos != vel::Point{0, 0} || p.w >= 4 * p.h);
        }
}

const PlanHotspot* SceneLayout::find(const PlanHotspotRef& r) const {
    for (const auto& h : plan.hotspots)
        if (h.name == r.name && h.state == r.state) return &h;
    return nullptr;
}

// Whether another form of `h` is live as the room opens (the lid shut while `h` is it raised).
bool SceneLayout::otherStateLive(const PlanHotspot& h) const {
    return !h.state.empty() && std::any_of(plan.hotspots.begin(), plan.hotspots.end(), [&](const PlanHotspot& o) {
               return o.name == h.name && o.state != h.state && live.count(key(o));
           });
}

// A thing the room answers only later, that the pictures shown as the room opens hide until then.
bool SceneLayout::hiddenWhileInert(const PlanHotspot& h) const {
    return start && !h.inertUnder.empty() &&
           std::all_of(h.inertUnder.begin(), h.inertUnder.end(), [&](const std::string& k) {
               return std::any_of(pics.begin(), pics.end(), [&](const Pic& p) { return p.key == k && p.shown; });
           });
}

// Which hotspots show when the room opens, which picture shows which, and which the backdrop draws.
void SceneLayout::findShownHotspots() {
    if (start) {
        live = start->live;
    } else {
        std::set<std::string> named;
        for (const auto& h : plan.hotspots)
            if (named.insert(h.name).second) live.insert(key(h));
    }

    // --- which picture shows which hotspot: as the plan pairs them, or a prop shown at the start that
    // is that thing and little else (the stone lying on the buoy, say): it goes when the thing goes.
    for (auto& p : pics) {
        if (!p.plan || p.kind != Kind::Prop) continue;
        for (const auto& r : p.plan->shows)
            if (const PlanHotspot* h = find(r)) p.shows.push_back(h);
    }
    // So too a prop hidden at the start and a thing's other state that coincide (the lid raised, the
    // seat lifted): that state comes and goes with its picture. A picture of a part of a thing that
    // stays (a lid over a chest) stands for no hotspot of its own.
    if (start)
        for (const auto& h : plan.hotspots) {
            const bool liveNow = live.count(key(h)) > 0;
            if (h.outline.size() < 3 || !h.frame.empty() || (!liveNow && !otherStateLive(h))) continue;
            bool paired = false;
            for (const auto& p : pics)
                if (std::find(p.shows.begin(), p.shows.end(), &h) != p.shows.end()) paired = true;
            if (paired) continue;
            const vel::Rect hb = vel::boundsOf(h.outline);
            Pic* best = nullptr;
            for (auto& p : pics) {
                if (p.kind != Kind::Prop || p.shown != liveNow || !p.plan || !p.plan->shows.empty() || p.plan->part)
                    continue;
                // The two mostly coincide: one lies almost wholly in the other, and neither is much larger.
                const vel::Rect pr = stageRect(p);
                const float common = area(intersect(hb, pr));
                if (common < 0.8f * std::min(area(hb), area(pr)) || common < 0.35f * (area(hb) + area(pr) - common))
                    continue;
                if (!best || area(pr) < area(stageRect(*best))) best = &p;
            }
            if (best) best->shows.push_back(&h);
        }
    // A hotspot the plan gives to a picture is that picture's alone: the backdrop never draws it, also
    // while the picture is hidden (a room may keep such a hotspot and let it answer only then).
    for (const auto& p : pics)
        for (const PlanHotspot* h : p.shows)
            if (p.shown || !start ||
                std::any_of(p.plan->shows.begin(), p.plan->shows.end(),
                            [&](const PlanHotspotRef& r) { return r.name == h->name && r.state == h->state; }))
                onShownProps.insert(h);

    stageBackdrop = std::any_of(pics.begin(), pics.end(), [](const Pic& p) {
        return p.kind == Kind::Backdrop && p.w == 800 && p.h == 512;
    });
    // A backdrop is shown in every state of the room, so it draws only the hotspots live as the room
    // opens that no picture shows; another state's outline drawn there would claim a thing that is not
    // there (the thing of that state is drawn on the picture the room shows for it, where it has one).
    // A thing the room answers only later, that a picture shown as the room opens hides until then
    // (the toys in a trunk under its shut lid, PlanHotspot::inertUnder): the backdrop names it too,
    // under that picture, so that its words show exactly while a tap reaches it.
    for (const auto& h : plan.hotspots) {
        // An outline in a turning container's own points has no fixed place on the backdrop.
        if (h.outline.size() < 3 || !stageBackdrop || !h.frame.empty()) continue;
        // A thing that covers the whole scene ("anywhere") is named like any other, where a tap reaches it.
        // One a shown picture names gets a caption too where its plan gives one: for the looks
        // where that picture has gone (a pillow lifted off its place).
        if (live.count(key(h)) && (!onShownProps.count(&h) || (h.beside.w > 0 && h.beside.h > 0)))
            liveOnBackdrop.push_back(&h);
    }
    // A thing's later form that no picture shows (a lid swung open) gets no words on the backdrop,
    // beside it or on it: the backdrop shows in every state, and a caption of a form not shown (the
    // lid "swings open to here" while it is shut) reads as a button that answers nothing.
    // A thing the room makes only later, under a picture it opens with that hides it until then (a
    // doorway behind a shut door): drawn under that picture, seen exactly once it goes, and named
    // there unless the plan sets its words beside it.
    for (const auto& h : plan.hotspots)
        if (stageBackdrop && h.frame.empty() && h.outline.size() >= 3 && !live.count(key(h)) && hiddenWhileInert(h) &&
            !onShownProps.count(&h) &&
            std::none_of(liveOnBackdrop.begin(), liveOnBackdrop.end(), [&](const PlanHotspot* g) { return g->name == h.name; })) {
            drawnUnderCover.push_back(&h);
            if (h.beside.w <= 0) laterUnderCover.push_back(&h);
        }
}

}  // namespace vellorin::media::layout
