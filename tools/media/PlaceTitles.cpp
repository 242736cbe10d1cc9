// The scene's own words: its clues, its title and where its back button leads. They name nothing, so
// they stand where a tap reaches nothing in any form of the room, clear of the heads-up layers, of
// the narration bar and of the open inventory bar: first in the column under the back arrow, else
// wherever the scene leaves room.
#include <algorithm>
#include <cmath>

#include "SceneLayout.hpp"
#include "mediagen/Shapes.hpp"

namespace vellorin::media::layout {

void SceneLayout::placeClues() {
    // The clues every backdrop carries: at the bottom left, clear of the heads-up layers.
    if (!plan.clues.empty() && stageBackdrop) {
        std::string all;
        for (const auto& cl : plan.clues) all += (all.empty() ? "" : "\n") + cl;
        mg::LabelRequest q;
        q.text = all;
        q.anchor = corners({80, 330, 420, 170});
        q.maxSize = 17, q.minSize = 10, q.maxWidth = 470, q.reach = 60, q.mayShorten = false, q.nearOnly = false;
        q.face = mg::FontFace::Regular, q.align = mg::Align::Left;
        q.layer = 0;
        q.avoid = allOverlays;
        // Where the plan gives the clues a box, inside it; else (or where they do not fit there) along
        // the lower left; at last anywhere, smaller. They are never shortened.
        std::vector<mg::LabelRequest> tries;
        if (plan.clueBox.w > 0 && plan.clueBox.h > 0) {
            mg::LabelRequest inBox = q;
            inBox.anchor = corners(plan.clueBox);
            inBox.within = plan.clueBox;
            inBox.maxWidth = plan.clueBox.w;
            inBox.minSize = 9;
            tries.push_back(inBox);
        }
        tries.push_back(q);
        mg::LabelRequest anywhere = q;
        anywhere.minSize = 9, anywhere.maxWidth = 640;
        tries.push_back(anywhere);
        std::optional<mg::PlacedLabel> placed;
        for (const auto& t : tries)
            if ((placed = placeCaption(board, t, true))) break;
        for (auto& p : pics)
            if (p.kind == Kind::Backdrop && p.w == 800 && p.h == 512) add(p, placed, clueLook(), "clues");
    }
}

    // Where the words of the scene itself go (its title, where the back button leads): clear of the
    // heads-up layers, of the narration bar (it slides down over the top left while it speaks) and
    // of the open inventory bar along the bottom, and where a tap reaches nothing in any form of the
    // room, so that they show, and stay true, whatever the room and the layers do. First the column
    // under the back arrow, the same place in every room; else wherever the scene leaves room.
    //
    // A picture the room shows over the backdrop, now or later, would hide them there: they stand
    // off every picture of the plan, or wholly on the still ones (those the room lays at their place
    // and never turns), drawn on each of those there as on the backdrop, so that whichever of them
    // shows carries them at the same place. A part that turns hides all it sweeps; a picture put in
    // place as the room plays, where it was as the room opened.
void SceneLayout::findScenePlaces() {
    if (room) {
        for (auto& p : pics) {
            if (p.clip || p.kind == Kind::Backdrop || p.kind == Kind::Particle || p.kind == Kind::Effect || p.control)
                continue;
            const bool turns = p.plan && p.plan->turn.turns;
            // A page as large as the stage at its origin (a backdrop that carries words, shown in
            // another state) can lie nowhere but there.
            const bool stagePage = p.plan && p.w == 800 && p.h == 512 && p.plan->pos == vel::Point{0, 0};
            const bool placedPage = (p.kind == Kind::Page || p.kind == Kind::Blank) && p.plan &&
                                    ((!p.unplaced && (p.seen || p.plan->pos != vel::Point{0, 0}) &&
                                      shareInside(stageRect(p), kStage) > 0.2f) ||
                                     stagePage);
            // A page that makes the scene's things inert while it shows (an open book) is a document
            // the room lays over a veil: the scene's words are not asked for then.
            const bool document = p.kind == Kind::Page && std::any_of(plan.hotspots.begin(), plan.hotspots.end(), [&](const PlanHotspot& h) {
                return std::find(h.inertUnder.begin(), h.inertUnder.end(), p.key) != h.inertUnder.end();
            });
            if (document) continue;
            if (!turns && (p.onBoard || placedPage)) {
                stills.push_back({&p, stageRect(p)});
                continue;
            }
            if (turns) {
                if (const auto it = start->sweeps.find(p.key); it != start->sweeps.end())
                    for (const auto& sw : it->second)
                        moving = moving.join(mg::Region::of(mg::ellipse(
                            {sw.centre.x - sw.radius, sw.centre.y - sw.radius, 2 * sw.radius, 2 * sw.radius})));
            } else if (p.covers && p.kind != Kind::Blank) {
                moving = moving.join(mg::Region::of(*p.covers));
            }
        }
    }
    // The pictures of a preload holder's sheets the room lays out as it opens, shown or not (the
    // helm's throttle lever, there once it is fitted): drawn by the holder, they carry none of the
    // scene's words, and hide what lies under them. One as large as most of the stage is a page the
    // room shows as its scene, which carries them itself.
    if (room)
        for (const vel::Rect& r : start->others)
            if (area(intersect(r, kStage)) < 0.6f * area(kStage)) moving = moving.join(mg::Region::of(r));
    // The places the scene's words may take: off every picture (on a stage backdrop), then wholly on
    // each still picture, off the pictures that lie across its edge and off all that moves.
    if (room) {
        mg::Region all = moving;
        for (const auto& c : stills) all = all.join(mg::Region::of(c.rect));
        if (stageBackdrop) places.push_back(mg::Region::of(kStage).minus(all));
        // Wholly on a still picture (or on where two of them meet), off the others that lie across it.
        std::vector<vel::Rect> areas;
        for (const auto& c : stills)
            if (stageBackdrop || alwaysThere(c)) areas.push_back(c.rect);
        const std::size_t single = areas.size();
        for (std::size_t i = 0; i < single; ++i)
            for (std::size_t j = i + 1; j < single; ++j)
                if (const vel::Rect m = intersect(areas[i], areas[j]);
                    area(m) > 0 && !holdsRect(areas[i], areas[j]) && !holdsRect(areas[j], areas[i]))
                    areas.push_back(m);
        // The larger first: their words are the likelier to stay seen.
        std::stable_sort(areas.begin(), areas.end(), [](vel::Rect a, vel::Rect b) { return area(a) > area(b); });
        for (const vel::Rect& r : areas) {
            mg::Region on = mg::Region::of(r).meet(kStage).minus(moving);
            for (const auto& d : stills) {
                if (!holdsRect(d.rect, r)) {
                    on = on.minus(d.rect);
                    continue;
                }
                // A page's words already laid out (its marks, its text) are kept clear of.
                if (d.pic->onBoard) continue;
                for (const auto& l : d.pic->labels) on = on.minus(shifted(l.placed.box, d.pic->offset));
                if (d.pic->kind == Kind::Page) on = on.minus(shifted(pageTextOf(*d.pic).placed.box, d.pic->offset));
            }
            if (!on.empty()) places.push_back(on);
        }
    } else {
        places.push_back(mg::Region::of(kStage).minus(shownOver));
    }
    // Where a scene covered by its hotspots leaves no such place: the column under the back arrow,
    // over the broad things there (the sky, the ground, a wall) but off the smaller ones, which need
    // their place for their own words. A tap there reaches the broad thing, which is named elsewhere.
    // A form of a thing the room does not open with, that its plan would have named beside it (a
    // door swung open), is named nowhere on the backdrop: the scene's words keep off it too.
    for (const auto& h : plan.hotspots)
        if (h.outline.size() >= 3 && h.frame.empty())
            if (const mg::Region r = mg::Region::of(h.outline).meet(kStage);
                r.area() < 0.12 * kStage.w * kStage.h || (room && !live.count(key(h)) && h.beside.w > 0))
                smallThings = smallThings.join(r);
    for (auto& p : pics)
        if (p.kind == Kind::Backdrop && p.onBoard) stageBackdrops.push_back(&p);
}

// A still picture that shows whenever the room is up: shown as it opens, or in the place of one
// that is (a page of the same size the room turns to).
bool SceneLayout::alwaysThere(const Carrier& c) const {
    return std::any_of(stills.begin(), stills.end(),
                       [&](const Carrier& d) { return d.pic->shown && d.rect == c.rect; });
}

mg::Region SceneLayout::seenAlways(mg::Region free) const {
    for (const auto& r : keepClear) free = free.minus(r);
    // The boxes the plan gives a thing's words beside it are theirs.
    for (const auto& h : plan.hotspots)
        if (h.beside.w > 0 && h.beside.h > 0) free = free.minus(h.beside);
    return (wordsUnderNarration ? free : free.minus(kNarrationBar)).minus(kOpenInventoryBar);
}

mg::Region SceneLayout::sceneWordsFree(vel::Rect w) const {
    const mg::Region on = mg::Region::of(w).meet(kStage);
    return seenAlways(on.minus(anyHotspot).join(on.meet(sameWayBack)));
}

// Where a scene covered by its hotspots leaves no such place: the column under the back arrow,
// over the broad things there (the sky, the ground, a wall) but off the smaller ones, which need
// their place for their own words. A tap there reaches the broad thing, which is named elsewhere.
mg::Region SceneLayout::overBroadThings(vel::Rect w) const {
    return seenAlways(mg::Region::of(w).minus(smallThings).join(mg::Region::of(w).meet(sameWayBack)));
}

// The scene's words in the column (`side`), else anywhere on the scene (`anywhere`): first where
// a tap reaches nothing, then over the broad things; in each, off the pictures first, then on them.
// The way back (`Tries::ByTheArrow`) tries the top of the column first, both ways, where it reads as
// the back arrow's own words, then the column both ways, then the scene; `Tries::UnderTheArrowOnly`,
// only the top of the column.
std::optional<mg::PlacedLabel> SceneLayout::placeSceneWords(mg::LabelBoard& b, const mg::LabelRequest& side,
                                                            const mg::LabelRequest& anywhere, bool offPicturesOnly,
                                                            Tries tries) {
    struct Try {
        vel::Rect within;
        bool overBroad;
    };
    static constexpr vel::Rect kUnderTheArrow{kSideColumn.x, kSideColumn.y, kSideColumn.w, 64};
    static const std::vector<Try> kScene{{kSideColumn, false}, {kStage, false}, {kSideColumn, true}, {kStage, true}};
    static const std::vector<Try> kByTheArrow{{kUnderTheArrow, false}, {kUnderTheArrow, true}, {kSideColumn, false},
                                              {kSideColumn, true},     {kStage, false},         {kStage, true}};
    static const std::vector<Try> kOnlyUnderTheArrow{kByTheArrow.begin(), kByTheArrow.begin() + 2};
    std::optional<mg::PlacedLabel> placed;
    for (const Try& t : tries == Tries::UnderTheArrowOnly ? kOnlyUnderTheArrow
                        : tries == Tries::ByTheArrow      ? kByTheArrow
                                                          : kScene) {
        if (placed) break;
        const bool inColumn = !(t.within == kStage);
        const vel::Rect w = t.within;
        const mg::Region free = t.overBroad ? overBroadThings(w) : sceneWordsFree(w);
        for (std::size_t k = 0; k < places.size() && !placed; ++k) {
            if (offPicturesOnly && (k > 0 || !stageBackdrop)) break;
            const mg::Region there = free.meet(places[k]);
            if (there.empty()) continue;
            mg::LabelRequest r = inColumn ? side : anywhere;
            r.within = w;
            r.tapArea = there;
            placed = b.place(r);
        }
    }
    return placed;
}

// The scene's words, placed on the stage, on the backdrops `on` and on every still picture that
// holds them whole.
void SceneLayout::addSceneWords(const std::optional<mg::PlacedLabel>& placed, const mg::LabelLook& look,
                                const std::string& what, const std::vector<Pic*>& on) {
    if (!placed) return;
    for (Pic* p : on) add(*p, placed, look, what);
    for (const auto& c : stills) {
        if (!holdsRect(c.rect, placed->box)) continue;
        mg::PlacedLabel copy = *placed;
        if (!c.pic->onBoard) copy.box = shifted(copy.box, {-c.pic->offset.x, -c.pic->offset.y});
        add(*c.pic, copy, look, what);
    }
}

// Titles of the backdrops. In a room each backdrop's own (with its state's words) off the
// pictures where it can; where one has no room there, the room's title once, on the pictures.
void SceneLayout::placeTitles() {
    titleOnPictures = false;
    pendingNames.clear();
    for (auto& p : pics) {
        if (p.kind != Kind::Backdrop) continue;
        mg::LabelBoard own = ownBoard(p);
        mg::LabelBoard& b = p.onBoard ? board : own;
        const std::string title = titleOf(plan);
        const bool subtitle = !p.sheet.empty() && p.plan;
        const std::string text = subtitle && p.words != title ? title + ": " + p.words : title;
        mg::LabelRequest q;
        q.text = text;
        q.anchor = corners({8, 6, 300, 30});
        q.maxSize = 21, q.minSize = 11, q.maxWidth = 520, q.reach = 40;
        q.mayShorten = false;  // a title cut short ("…rings") names no place: smaller, or none
        q.layer = p.onBoard ? p.layer : 0;
        q.within = vel::Rect{0, 0, float(p.w), std::min(float(p.h), 140.0f)};
        if (p.onBoard) q.avoid = allOverlays;
        q.nearOnly = false;  // anywhere along the top, before it lies over a prop
        // A title names nothing, so on the stage it stands only where a tap reaches nothing in any
        // form of the room, and where the pictures the room opens with leave it seen; else it is left out.
        // The whole title (with the state's words), else the room's name alone.
        std::optional<mg::PlacedLabel> placed;
        // A room's title names it once: the words of the backdrop's state (the room lit) stand
        // beneath it with its other names, smaller.
        const bool roomScene = p.onBoard && stagePlan && room;
        const std::string stateWords = roomScene && text != title ? p.words : std::string();
        std::vector<std::string> forms{roomScene ? title : text};
        if (!roomScene && text != title) forms.push_back(title);
        for (const std::string& words : forms) {
            if (placed) break;
            q.text = words;
            q.within = vel::Rect{0, 0, float(p.w), std::min(float(p.h), 140.0f)};
            if (p.onBoard && stagePlan && room) {
                // In the column under the back arrow, smaller and wrapped where it must be; else
                // wherever the scene's words are seen.
                mg::LabelRequest side = q;
                side.anchor = corners({kSideColumn.x, kSideColumn.y, kSideColumn.w, 8});
                side.maxSize = 17, side.minSize = 10, side.maxWidth = kSideColumn.w;
                q.maxSize = 17;  // as in the column: the way back wants room beside it
                placed = placeSceneWords(b, side, q, true);
                if (placed) pendingNames.push_back({&p, *placed, q.layer, stateWords, {}});
                if (!placed && words == title && !titleOnPictures) {
                    // On the still pictures too: placed once for every backdrop, at the room's layer.
                    titleOnPictures = true;
                    side.layer = q.layer = 0;
                    auto onPictures = placeSceneWords(b, side, q);
                    if (!onPictures) {
                        // A scene crowded everywhere (discs that sweep most of it): smaller.
                        side.minSize = q.minSize = 9;
                        onPictures = placeSceneWords(b, side, q);
                    }
                    addSceneWords(onPictures, titleLook(), "title", stageBackdrops);
                    if (onPictures) pendingNames.push_back({nullptr, *onPictures, 0, {}, stageBackdrops});
                }
            } else if (p.onBoard && stagePlan) {
                // Along the top where it can, else anywhere on the picture.
                for (const vel::Rect w : {*q.within, vel::Rect{0, 0, float(p.w), float(p.h)}}) {
                    mg::Region free = mg::Region::of(w).minus(anyHotspot).minus(shownOver);
                    if (room)
                        for (const auto& r : keepClear) free = free.minus(r);
                    if (free.empty()) continue;
                    q.within = w;
                    q.tapArea = free;
                    if ((placed = b.place(q))) break;
                }
            } else {
                placed = placeCaption(b, q, p.onBoard, false);
            }
        }
        add(p, placed, titleLook(), "title");
    }
    // A room with no stage backdrop (a screen of static and the page over it): its title on the
    // pictures that always show.
    if (room && !stageBackdrop && !places.empty()) {
        mg::LabelRequest q;
        q.text = titleOf(plan);
        q.anchor = corners({kSideColumn.x, kSideColumn.y, kSideColumn.w, 8});
        q.maxSize = 17, q.minSize = 10, q.maxWidth = 300, q.reach = 40;
        q.mayShorten = false, q.nearOnly = false, q.layer = 0;
        const auto placed = placeSceneWords(board, q, q);
        addSceneWords(placed, titleLook(), "title", {});
        if (placed) pendingNames.push_back({nullptr, *placed, 0, {}, {}});
    }
}

// The scene's other names by each title, once the things' own words have their places: they matter
// least, and words of the scene over a broad thing want that thing named where a tap reaches it.
void SceneLayout::placeNames() {
    for (const PendingNames& n : pendingNames) {
        const auto placed = placeOtherNames(board, n.title, n.layer, n.stateWords);
        if (n.pic) add(*n.pic, placed, namesLook(), "names");
        else addSceneWords(placed, namesLook(), "names", n.on);
    }
}

// The names the hints call the scene by that its title does not carry, once each, after the words of
// the backdrop's state where it has some: smaller, right beneath the title (else right above it),
// where the scene's words may stand.
std::optional<mg::PlacedLabel> SceneLayout::placeOtherNames(mg::LabelBoard& b, const mg::PlacedLabel& title,
                                                            int layer, const std::string& stateWords) {
    // Beside a backdrop's own title, off the pictures as it is; beside the one title on the pictures,
    // on them too.
    const std::size_t placesUsed = layer == 0 ? places.size() : (stageBackdrop ? std::min<std::size_t>(1, places.size()) : 0);
    std::string text = stateWords;
    for (const std::string& n : otherNamesOf(plan)) text += (text.empty() ? "the " : "\nthe ") + n;
    if (text.empty()) return std::nullopt;
    mg::LabelRequest q;
    q.text = text;
    q.maxSize = 11, q.minSize = 8, q.maxWidth = std::max(title.box.w + 20, kSideColumn.w);
    q.face = mg::FontFace::Regular;
    q.mayShorten = false, q.nearOnly = false, q.layer = layer;
    const vel::Rect t = title.box;
    for (const float depth : {48.0f, 96.0f})
        for (const vel::Rect band :
             {vel::Rect{t.x - 10, t.y + t.h, t.w + 20, depth}, vel::Rect{t.x - 10, t.y - depth, t.w + 20, depth}}) {
            const vel::Rect w = intersect(band, kStage);
            if (area(w) <= 0) continue;
            for (const bool overBroad : {false, true}) {
                const mg::Region free = overBroad ? overBroadThings(w) : sceneWordsFree(w);
                for (std::size_t k = 0; k < placesUsed; ++k) {
                    const mg::Region there = free.meet(places[k]);
                    if (there.empty()) continue;
                    mg::LabelRequest r = q;
                    r.anchor = corners(w);
                    r.within = w;
                    r.tapArea = there;
                    if (auto placed = b.place(r)) return placed;
                }
            }
        }
    // Nowhere by the title: wherever else the scene's words stand.
    for (const bool overBroad : {false, true})
        for (const vel::Rect w : {kSideColumn, kStage})
            for (std::size_t k = 0; k < placesUsed; ++k) {
                const mg::Region there = (overBroad ? overBroadThings(w) : sceneWordsFree(w)).meet(places[k]);
                if (there.empty()) continue;
                mg::LabelRequest r = q;
                r.anchor = corners(w);
                r.within = w;
                r.tapArea = there;
                if (auto placed = b.place(r)) return placed;
            }
    return std::nullopt;
}

// The back button's way, named beside it, where the title leaves room. True unless the room has
// a way back and its words found no place.
bool SceneLayout::placeBack() {
    if (room && !start->back.empty() && (stageBackdrop || !places.empty())) {
        const MediaPlan* to = PlanRegistry::find(start->back);
        const std::string words = "back: " + wayTo(to ? firstNameOf(*to) : start->back);
        mg::LabelRequest q;
        q.text = words;
        q.anchor = corners({690, 80, 110, 4});
        q.maxSize = 14, q.minSize = 9.5f, q.maxWidth = 126, q.reach = 60, q.mayShorten = false, q.nearOnly = false;
        q.layer = 0;
        q.avoid = allOverlays;
        // A way out to the room the back button leads to says what the way back does: the way
        // back's words may lie over it, where a tap reaches it, as on a place where none does, if
        // it is broad enough to keep room for its own words too (a strip of forest, not a path).
        sameWayBack = {};
        for (const auto& h : plan.hotspots)
            if (!start->back.empty() && h.leadsTo == start->back)
                if (const auto it = reachOf.find(&h); it != reachOf.end() && it->second.area() >= 0.05 * area(kStage))
                    sameWayBack = sameWayBack.join(it->second);
        // Right under the arrow, where they read as its own words: at their size, else smaller there
        // before they go further off and want a leader to the arrow.
        std::optional<mg::PlacedLabel> placed = placeSceneWords(board, q, q, false, Tries::UnderTheArrowOnly);
        if (!placed) {
            mg::LabelRequest small = q;
            small.minSize = 8;
            placed = placeSceneWords(board, small, small, false, Tries::UnderTheArrowOnly);
        }
        if (!placed) placed = placeSceneWords(board, q, q, false, Tries::ByTheArrow);
        if (!placed) {
            // Where the title took the room it had: smaller, in a wider box.
            q.minSize = 8, q.maxWidth = 170;
            placed = placeSceneWords(board, q, q, false, Tries::ByTheArrow);
        }
        if (!placed) {
            // Nowhere else: where the narration bar covers it only while a line shows.
            wordsUnderNarration = true;
            q.maxWidth = 126;
            placed = placeSceneWords(board, q, q, false, Tries::ByTheArrow);
            wordsUnderNarration = false;
        }
        // Set far from the back arrow, the words are led to it, so that they read as the button's
        // and not as a thing's of the scene.
        if (placed)
            for (const vel::Rect& k : keepClear) {
                if (k.x < 600 || k.y > 40) continue;  // the back arrow, top right
                const vel::Rect& b = placed->box;
                const float dx = std::max({k.x - (b.x + b.w), b.x - (k.x + k.w), 0.0f});
                const float dy = std::max({k.y - (b.y + b.h), b.y - (k.y + k.h), 0.0f});
                if (std::hypot(dx, dy) > 24) placed->leader = captionLeader(b, mg::Region::of(k));
            }
        sameWayBack = {};
        addSceneWords(placed, backLook(), "back", stageBackdrops);
        return placed.has_value();
    }
    return true;
}

int SceneLayout::titlesShown() const {
    int n = 0;
    for (const auto& p : pics)
        n += static_cast<int>(std::count_if(p.labels.begin(), p.labels.end(), [](const ArtLabel& l) { return l.what == "title"; }));
    return n;
}

void SceneLayout::placeTitleAndWayBack() {
    // The way back first, under the back arrow where it reads as the arrow's; then the title. Where
    // that leaves a title or the way back out that the other order shows (a scene a turning part
    // sweeps nearly whole), the title first.
    auto save = [&] {
        std::vector<std::vector<ArtLabel>> ls;
        for (const auto& p : pics) ls.push_back(p.labels);
        return std::make_pair(board, ls);
    };
    auto restore = [&](const std::pair<mg::LabelBoard, std::vector<std::vector<ArtLabel>>>& s) {
        board = s.first;
        for (std::size_t i = 0; i < pics.size(); ++i) pics[i].labels = s.second[i];
    };
    const auto before = save();
    const bool backFirst = placeBack();
    placeTitles();
    const int titlesBackFirst = titlesShown();
    const auto backFirstWords = save();
    restore(before);
    placeTitles();
    const int titlesFirst = titlesShown();
    const bool backAfter = placeBack();
    if (titlesBackFirst >= titlesFirst && (backFirst || !backAfter)) restore(backFirstWords);
}

}  // namespace vellorin::media::layout
