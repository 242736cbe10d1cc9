// The drawing of every picture: backdrops with the hotspots live as the room opens, props with the
// outlines they show, clips and effects, pages, glows, blanks, the heads-up layers' frames and the
// parts that turn; then each picture's words over it.
#include <algorithm>
#include <cmath>
#include <memory>

#include "SceneLayout.hpp"
#include "mediagen/Rng.hpp"
#include "mediagen/Scene.hpp"
#include "mediagen/Shapes.hpp"

namespace vellorin::media::layout {

namespace {

void paintBackdrop(mg::Canvas& c, const MediaPlan& plan, const std::string& key) {
    mg::SceneOptions so;
    so.kind = mg::SceneKind::Outdoor;
    for (const char* inside : {"Raft", "Interior", "Cabin", "Captains", "Lab", "Locker", "Lower", "Table", "Safe",
                               "Console", "Computer", "Torpedo", "Sonar", "Power", "Chamber", "SpaceShip", "Temple",
                               "Trunk", "Box", "Combo", "Door", "Puzzle", "Menu"})
        if ((plan.name + plan.title).find(inside) != std::string::npos) so.kind = mg::SceneKind::Indoor;
    mg::paintScene(c, plan.name + key, so);
}

void drawHotspotShape(mg::Canvas& c, const std::vector<vel::Point>& outline, std::string_view key, std::uint8_t fill) {
    const mg::Color col = hueColor(key, 0.7f, 0.95f);
    c.fillPolygon(outline, col.withAlpha(fill));
    c.strokePolygon(outline, 2, col.darker(0.15f).withAlpha(230));
}

void drawEffect(mg::Canvas& c, const std::string& key, float phase) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const vel::Rect r{1, 1, w - 2, h - 2};
    if (has(key, {"lightning", "bolt", "thunder"})) {
        c.fillPolygon(mg::boltShape(r, phase), mg::Color::rgb(0xFFF6B0, 235));
        c.strokePolygon(mg::boltShape(r, phase), std::max(1.0f, w / 40), mg::Color::rgb(0xFFFFFF, 200));
    } else if (has(key, {"fire", "flame", "burn", "torch", "candle"})) {
        c.fillPolygon(mg::flameShape(r, phase), mg::Color::rgb(0xFF7A1A, 150));
        c.fillPolygon(mg::flameShape({r.x + r.w * 0.25f, r.y + r.h * 0.35f, r.w * 0.5f, r.h * 0.63f}, phase),
                      mg::Color::rgb(0xFFD34A, 170));
    } else if (has(key, {"spark", "star", "glint", "twinkle", "flash"})) {
        c.fillPolygon(mg::sparkShape(r, phase), mg::Color::rgb(0xFFFDE0, 220));
    } else if (has(key, {"rain", "drop", "drip", "streak"}) || h >= 1.8f * w) {
        mg::drawStreak(c, r, mg::Color::rgb(0xDDE6F5, 230));
    } else {
        mg::drawGlow(c, r, hueColor(key, 0.35f, 1.0f).withAlpha(200));
    }
}

// A clip is an effect over the scene, never a control: flames, sparks and stars as they are, water as
// streaks that fall from frame to frame, static as specks, a lit screen or waves as a haze that swells
// and fades, a moon as a disc whose shadow moves. No frame, no box, no bar.
void drawClipFrame(mg::Canvas& c, const PlanClip& clip, int frame) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float phase = static_cast<float>(frame) / static_cast<float>(std::max(1, clip.frames));
    const std::string what = clip.prefix + " " + clip.label;
    if (has(what, {"lightning", "bolt", "fire", "flame", "burn", "spark", "star", "glint", "rain", "drop"})) {
        drawEffect(c, what, phase);
        return;
    }
    const mg::Color tint = hueColor(clip.prefix, 0.35f, 1.0f);
    if (has(what, {"water", "fall", "flow", "stream", "pour"})) {
        // Streaks of falling water, each a little lower in the next frame, over a faint mist.
        mg::drawGlow(c, {0, 0, w, h}, mg::Color::rgb(0xCFE3F5, 40));
        mg::Rng rng(mg::hashSeed(clip.prefix));
        const int streaks = std::clamp(static_cast<int>(w / 14), 4, 40);
        for (int i = 0; i < streaks; ++i) {
            const float x = rng.range(0.05f, 0.95f) * w, len = rng.range(0.25f, 0.5f) * h;
            const float y = std::fmod(rng.uniform() * h + phase * h, h + len) - len;
            mg::drawStreak(c, {x - 3, y, 6, len}, mg::Color::rgb(0xE8F2FF, 170));
        }
        return;
    }
    if (has(what, {"static", "noise", "snow"})) {
        mg::Rng rng(mg::hashSeed(clip.prefix) + static_cast<std::uint64_t>(frame));
        const int specks = static_cast<int>(w * h / 60);
        for (int i = 0; i < specks; ++i) {
            const std::uint8_t v = static_cast<std::uint8_t>(rng.range(60, 255));
            c.fillRect({std::floor(rng.uniform() * w), std::floor(rng.uniform() * h), 2, 2}, mg::Color{v, v, v, 120});
        }
        return;
    }
    if (has(what, {"moon"})) {
        const vel::Point centre{w / 2, h / 2};
        const float r = std::min(w, h) / 2 - 1;
        c.fillDisc(centre, r, mg::Color::rgb(0xF2EED8, 230));
        c.fillDisc({centre.x + (phase * 2 - 1) * 2 * r, centre.y}, r * 0.95f, mg::Color::rgb(0x20242C, 220));
        return;
    }
    // Waves, a lit screen, a machine at work: a haze that swells and fades from frame to frame.
    const float swell = 0.55f + 0.45f * std::sin(phase * 6.2831853f);
    const float k = 0.6f + 0.4f * swell;
    mg::drawGlow(c, {w * (1 - k) / 2, h * (1 - k) / 2, w * k, h * k},
                 tint.withAlpha(static_cast<std::uint8_t>(120 + 80 * swell)));
}

// A prop's fill: `full` for a small one, lighter the more of the stage it covers (down to a third
// for one as large as half the stage), so that the scene's words beneath a large one still read.
std::uint8_t fillAlpha(float pixels, float full) {
    const float share = pixels / (kStage.w * kStage.h);
    const float t = std::clamp((share - 0.1f) / 0.4f, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(full * (1 - t * 2 / 3)));
}

void drawTurning(mg::Canvas& c, const Pic& p);

}  // namespace

// A part that turns about its middle and is about as wide as it is high (a ring, a wheel, a disc),
// not a pointer about a pin at one end.
bool roundPart(float w, float h, const PlanTurn& t) {
    const vel::Point pivot = t.pivot.x < 0 || t.pivot.y < 0 ? vel::Point{w / 2, h / 2} : t.pivot;
    return std::abs(w - h) < std::max(w, h) * 0.35f && std::abs(pivot.x - w / 2) < w * 0.1f && std::abs(pivot.y - h / 2) < h * 0.1f;
}
bool roundPart(const PlanPicture& p) { return roundPart(p.size.x, p.size.y, p.turn); }

float holeOf(const PlanPicture& p) {
    if (!p.turn.turns || !roundPart(p)) return 0;
    const float outer = std::min(p.size.x, p.size.y) / 2 - 2;
    return std::clamp(p.turn.hidden, 0.0f, outer * 0.8f) / (outer + 2);
}

namespace {

void drawProp(mg::Canvas& c, const Pic& p, const std::vector<std::vector<vel::Point>>& outlines,
              const std::vector<std::vector<vel::Point>>& drawnRings) {
    if (p.plan && p.plan->turn.turns) {
        drawTurning(c, p);
        return;
    }
    if (!drawnRings.empty()) {
        // A shape of its own is the thing itself, in its colour: solid, and only where a tap reaches it.
        const mg::Color tone = namedColour(p.words).value_or(hueColor(p.key));
        mg::Path path;
        for (const auto& ring : drawnRings) path.addContour(ring);
        c.fillPath(path, tone);
        const float line = std::clamp(std::min(c.width(), c.height()) / 40.0f, 1.5f, 3.0f);
        for (const auto& ring : drawnRings) c.strokePolygon(ring, line, tone.darker(0.45f).withAlpha(235));
        return;
    }
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const mg::Color body = hueColor(p.key);
    if (p.plan && !p.plan->text.empty()) {
        // A panel that carries words of its own (a dialogue) and the answer areas on it.
        const auto panel = mg::roundedRect({1, 1, w - 2, h - 2}, std::min(14.0f, std::min(w, h) / 6));
        c.fillPolygon(panel, mg::Color::rgb(0x2A2F3A, 235));
        c.strokePolygon(panel, 2, mg::Color::rgb(0x9AA3B5));
    }
    if (!outlines.empty()) {
        for (std::size_t i = 0; i < outlines.size(); ++i)
            drawHotspotShape(c, outlines[i], p.shows[i]->name + p.shows[i]->state, fillAlpha(w * h, 110));
        return;
    }
    if (p.plan && !p.plan->text.empty()) return;
    // A prop named by its colour is drawn in it, more solidly than the others.
    const std::optional<mg::Color> own = namedColour(p.words);
    const mg::Color tone = own.value_or(body);
    const float inset = 2, line = std::clamp(std::min(w, h) / 40, 1.5f, 3.0f);
    const vel::Rect r{inset, inset, w - 2 * inset, h - 2 * inset};
    const auto shape = looksRound(p.key) && std::abs(w - h) < std::max(w, h) * 0.35f
                           ? mg::ellipse(r)
                           : mg::roundedRect(r, std::min(w, h) / 5);
    c.fillPolygon(shape, tone.withAlpha(fillAlpha(w * h, own ? 170 : 100)));
    c.strokePolygon(shape, line, tone.darker(0.45f).withAlpha(235));
}

// A picture that hides backdrop words beneath it is solid, in its own tone, as the real picture is:
// the shapes it shows where they hold the words, else the whole picture (a patch over each word
// alone would read as an empty label plate).
void coverWords(mg::Canvas& c, const mg::Color& tone, const std::vector<vel::Rect>& under,
                const std::vector<std::vector<vel::Point>>& outlines) {
    if (under.empty()) return;
    const bool inShapes = !outlines.empty() && std::all_of(under.begin(), under.end(), [&](vel::Rect r) {
        return std::any_of(outlines.begin(), outlines.end(), [&](const auto& o) { return mg::rectInside(r, o); });
    });
    if (inShapes) {
        for (const auto& o : outlines) c.fillPolygon(o, tone);
        return;
    }
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillPolygon(mg::roundedRect({0, 0, w, h}, std::min(12.0f, std::min(w, h) / 6)), tone);
}

void drawControl(mg::Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const auto shape = mg::roundedRect({1, 1, w - 2, h - 2}, std::min(10.0f, std::min(w, h) / 5));
    c.fillPolygon(shape, mg::Color::rgb(0x18202C, 70));
    c.strokePolygon(shape, 1.5f, mg::Color::rgb(0xE8ECF2, 210));
}

// A part that turns: coloured divisions in the part of it that shows (beyond the radius the parts above
// hide) and a bold mark, an arrow from the pivot outwards, so that the smallest turn that matters moves
// both. A round part (a ring, a wheel, a disc) turns about its centre; a pointer about a pin at one end.
void drawTurning(mg::Canvas& c, const Pic& p) {
    const PlanTurn& t = p.plan->turn;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const vel::Point pivot = t.pivot.x < 0 || t.pivot.y < 0 ? vel::Point{w / 2, h / 2} : t.pivot;
    const mg::Color tone = namedColour(p.words).value_or(hueColor(p.key, 0.55f, 0.85f));
    const mg::Color ink = mg::Color::rgb(0x101010), edge = mg::Color::rgb(0xFFFFFF);
    const float a = t.markDeg * 3.14159265f / 180;
    const vel::Point along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
    auto at = [&](float r, float side) {
        return vel::Point{pivot.x + along.x * r + across.x * side, pivot.y + along.y * r + across.y * side};
    };
    const int n = std::max(2, t.divisions);
    const bool round = std::abs(w - h) < std::max(w, h) * 0.35f && std::abs(pivot.x - w / 2) < w * 0.1f &&
                       std::abs(pivot.y - h / 2) < h * 0.1f;
    if (round) {
        const float outer = std::min(w, h) / 2 - 2;
        const float inner = std::clamp(t.hidden, 0.0f, outer * 0.8f);
        const float band = outer - inner;
        // Only the band: what lies inside it is another part's, or shows through (a wheel's hub).
        if (inner > 0) c.fillRing(pivot, outer, inner, tone.darker(0.35f).withAlpha(230));
        else c.fillDisc(pivot, outer, tone.darker(0.35f).withAlpha(230));
        // The divisions, light and dark by turns, in the band that shows.
        constexpr int kArcPoints = 24;
        for (int k = 0; k < n; ++k) {
            const float a0 = a + 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
            const float a1 = a + 6.2831853f * static_cast<float>(k + 1) / static_cast<float>(n);
            std::vector<vel::Point> sector;
            for (int i = 0; i <= kArcPoints; ++i) {
                const float b = a0 + (a1 - a0) * static_cast<float>(i) / kArcPoints;
                sector.push_back({pivot.x + (outer - 1) * std::cos(b), pivot.y + (outer - 1) * std::sin(b)});
            }
            for (int i = kArcPoints; i >= 0; --i) {
                const float b = a0 + (a1 - a0) * static_cast<float>(i) / kArcPoints;
                sector.push_back({pivot.x + inner * std::cos(b), pivot.y + inner * std::sin(b)});
            }
            c.fillPolygon(sector, (k % 2 ? tone.darker(0.3f) : tone.lighter(0.25f)).withAlpha(235));
        }
        c.fillRing(pivot, outer, outer - std::max(2.0f, band * 0.06f), tone.darker(0.6f).withAlpha(240));
        if (inner > 0) c.fillRing(pivot, inner + 1.5f, inner - 0.5f, tone.darker(0.6f).withAlpha(200));
        // The mark: a bar across the band, ending in an arrowhead at the rim.
        const float width = std::clamp(band * 0.22f, 5.0f, 16.0f);
        const float from = inner + band * 0.06f, head = inner + band * 0.55f, tip = outer - 1;
        const float half = std::clamp(band * 0.3f, width, 34.0f);
        c.drawLine(at(from, 0), at(head, 0), width + 4, edge);
        c.drawLine(at(from, 0), at(head, 0), width, ink);
        const vel::Point arrow[] = {at(tip, 0), at(head - 2, half), at(head - 2, -half)};
        c.strokePolygon(arrow, 3, edge);
        c.fillPolygon(arrow, ink);
        return;
    }
    // A pointer: from its pin to its tip, banded along its length beyond what lies over it, with an
    // arrowhead at the tip.
    float length = 0;
    for (float r = 0; r < w + h; r += 1) {
        const vel::Point q = at(r, 0);
        if (q.x < 0 || q.y < 0 || q.x > w || q.y > h) break;
        length = r;
    }
    float breadth = 0;
    for (float side = 0; side < w + h; side += 1) {
        const vel::Point q = at(length * 0.5f, side);
        if (q.x < 0 || q.y < 0 || q.x > w || q.y > h) break;
        breadth = side;
    }
    const float from = std::clamp(t.hidden, 0.0f, length * 0.7f);
    const float half = std::max(3.0f, breadth - 2);
    const std::vector<vel::Point> body = {at(0, half * 0.5f), at(length * 0.8f, half), at(length - 1, 0),
                                          at(length * 0.8f, -half), at(0, -half * 0.5f)};
    c.fillPolygon(body, tone.withAlpha(220));
    for (int k = 0; k < n; ++k) {
        if (k % 2 == 0) continue;
        const float r0 = from + (length * 0.8f - from) * static_cast<float>(k) / static_cast<float>(n);
        const float r1 = from + (length * 0.8f - from) * static_cast<float>(k + 1) / static_cast<float>(n);
        const auto wide = [&](float r) { return half * (0.5f + 0.5f * r / (length * 0.8f)); };
        const vel::Point band[] = {at(r0, wide(r0)), at(r1, wide(r1)), at(r1, -wide(r1)), at(r0, -wide(r0))};
        c.fillPolygon(band, tone.darker(0.35f).withAlpha(230));
    }
    c.strokePolygon(body, 2, tone.darker(0.6f).withAlpha(240));
    const float width = std::clamp(half * 0.45f, 4.0f, 12.0f);
    c.drawLine(at(from, 0), at(length * 0.78f, 0), width + 4, edge);
    c.drawLine(at(from, 0), at(length * 0.78f, 0), width, ink);
    const vel::Point arrow[] = {at(length - 2, 0), at(length * 0.72f, half * 0.9f), at(length * 0.72f, -half * 0.9f)};
    c.strokePolygon(arrow, 3, edge);
    c.fillPolygon(arrow, ink);
}

void drawPage(mg::Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillRect({0, 0, w, h}, paperLook().plate);
    c.strokeRect({1, 1, w - 2, h - 2}, 2, mg::Color::rgb(0x8A7A55));
}

// A glow or a frame: a light wash of its colour and a thin edge, so that what lies beneath shows.
void drawSheer(mg::Canvas& c, const std::string& key, const std::string& words) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const mg::Color body = namedColour(words).value_or(hueColor(key));
    c.fillRect({0, 0, w, h}, body.withAlpha(60));
    c.strokeRect({1, 1, w - 2, h - 2}, std::max(2.0f, std::min(w, h) / 60), body.withAlpha(200));
}

// A panel the game writes its own text on (a bar, the hint panel): nearly solid, so that no word of
// the room beneath reads through the game's.
void drawBlank(mg::Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const auto shape = mg::roundedRect({1, 1, w - 2, h - 2}, std::min(12.0f, std::min(w, h) / 5));
    c.fillPolygon(shape, mg::Color::rgb(0x101820, 245));
    c.strokePolygon(shape, 2, mg::Color::rgb(0x5A6A80, 230));
}

}  // namespace

// The backdrop's words that a picture the room shows later lies wholly over (in its pixels): its
// body hides them, as the real picture would, so that the words of the state it replaces (a
// locker door shut) do not show through it.
// So too a picture shown as the room opens hides the words of the things it makes inert while it
// shows (PlanHotspot::inertUnder), and only those.
bool SceneLayout::madeInertBy(const Pic& p, const ArtLabel& l) const {
    if (wordsUnderItsPicture.count({p.key, l.hotspot})) return true;
    const PlanHotspot* h = plan.hotspot(l.hotspot, l.hotspotState);
    // A caption beside a thing (the empty shelf behind a shut door) goes by that thing.
    if (!h && l.hotspot.empty() && l.what.starts_with("caption ")) h = plan.hotspot(l.what.substr(8));
    return h && std::find(h->inertUnder.begin(), h->inertUnder.end(), p.key) != h->inertUnder.end();
}

std::optional<mg::Region> SceneLayout::drawnRegion(const Pic& p) const {
    if (!p.plan || p.plan->drawnAs.empty()) return std::nullopt;
    mg::Region r = mg::Region::of(p.plan->drawnAs);
    if (p.plan->wordsName && !p.plan->wordsName->name.empty())
        if (const PlanHotspot* h = plan.hotspot(p.plan->wordsName->name, p.plan->wordsName->state)) {
            // A thing tested before it that a picture showing it makes inert (the shut hatch, under
            // the open hatch that shows the way down) is gone wherever this one answers.
            auto goneWhileItAnswers = [&](const PlanHotspot& g) {
                return std::any_of(pics.begin(), pics.end(), [&](const Pic& q) {
                    return std::find(q.shows.begin(), q.shows.end(), h) != q.shows.end() &&
                           std::find(g.inertUnder.begin(), g.inertUnder.end(), q.key) != g.inertUnder.end();
                });
            };
            r = lessTestedBefore(r, *h, [&](const PlanHotspot& g) {
                return g.outline.size() >= 3 && g.frame.empty() && !goneWhileItAnswers(g);
            });
        }
    return r;
}

std::vector<mg::PlacedLabel> SceneLayout::backdropWordsUnder(const Pic& p, bool opening) const {
    std::vector<mg::PlacedLabel> out;
    if (!room || !p.onBoard || p.kind != Kind::Prop || (!p.shown && p.control)) return out;
    const vel::Rect r = stageRect(p);
    // A picture drawn as a shape of its own hides only what lies in that shape.
    const std::optional<mg::Region> drawn = drawnRegion(p);
    for (const auto& b : pics) {
        if (b.kind != Kind::Backdrop || !b.onBoard || carriesOpeningHotspots(b) != opening) continue;
        for (const auto& l : b.labels) {
            if (p.shown && !madeInertBy(p, l)) continue;
            const vel::Rect x = shifted(l.placed.box, b.offset);
            if (!holdsRect(r, x) || (drawn && !drawn->holds(x))) continue;
            mg::PlacedLabel under = l.placed;
            under.box = shifted(x, {-r.x, -r.y});
            under.leader = shifted(shifted(l.placed.leader, b.offset), {-r.x, -r.y});
            out.push_back(under);
        }
    }
    return out;
}

void BareBackdrop::draw(mg::Canvas& c, const std::vector<const PlanHotspot*>& without) const {
    paintBackdrop(c, *plan, key);
    for (const PlanHotspot* h : shapes)
        if (std::find(without.begin(), without.end(), h) == without.end()) drawHotspotShape(c, h->outline, h->name + h->state, 60);
}

void BareBackdrop::showThrough(mg::Canvas& c, const std::vector<std::vector<vel::Point>>& areas, vel::Point offset,
                               const std::vector<const PlanHotspot*>& without) const {
    mg::Canvas under(static_cast<int>(kStage.w), static_cast<int>(kStage.h));
    draw(under, without);
    mg::Canvas mask(c.width(), c.height());
    for (const auto& a : areas) {
        mask.fillPolygon(a, mg::colors::white);
        mask.strokePolygon(a, 5, mg::colors::white);  // the edge of what it hides too
    }
    const int ox = static_cast<int>(std::lround(offset.x)), oy = static_cast<int>(std::lround(offset.y));
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (const std::uint8_t m = mask.pixel(x, y).a; m > 0) {
                const mg::Color u = under.pixel(x + ox, y + oy);
                c.setPixel(x, y, u.withAlpha(static_cast<std::uint8_t>(u.a * m / 255)));
            }
}

mg::Region SceneLayout::hiddenPart(const PlanHotspot& h) const {
    // A hair inside the pictures' edges, so that its outline's stroke lies wholly under them.
    constexpr float kInset = 2;
    mg::Region under = mg::Region::of(h.outline);
    for (const std::string& k : h.inertUnder) {
        const auto it = std::find_if(pics.begin(), pics.end(), [&](const Pic& p) { return p.key == k; });
        if (it == pics.end()) return {};
        const vel::Rect r = stageRect(*it);
        under = under.meet({r.x + kInset, r.y + kInset, r.w - 2 * kInset, r.h - 2 * kInset});
    }
    return under;
}

// The thing of the room a picture shows, where it shows one: the one hotspot it draws as its outline,
// else the hotspot named after it (the glint "coin" of hit_coin), else the one its own words name; and
// the middle of what is drawn of it (of a ring, its band straight above its middle).
void SceneLayout::thingOf(const Pic& p, const std::vector<std::vector<vel::Point>>& outlines, ArtPicture& a) const {
    if (!room || p.kind == Kind::Backdrop || p.clip || p.shows.size() > 1) return;
    if (p.shows.size() == 1) {
        // The middle of what is drawn of the outline: the part of it within the picture.
        const vel::Rect b = intersect(vel::boundsOf(outlines[0]), {0, 0, float(p.w), float(p.h)});
        a.thing = p.shows[0]->name;
        a.thingAt = {b.x + b.w / 2, b.y + b.h / 2};
        return;
    }
    for (const auto& h : plan.hotspots)
        if (lower(h.name) == "hit_" + lower(p.key)) a.thing = h.name;
    for (const auto& l : p.labels)
        if (a.thing.empty() && l.what.starts_with("prop ") && !l.hotspot.empty()) a.thing = l.hotspot;
    a.thingAt = {p.w / 2.0f, p.h / 2.0f};
    // Drawn as a shape of its own: the middle of that shape.
    if (const auto drawn = drawnRegion(p))
        if (const auto pole = drawn->pole(0.5f)) a.thingAt = {pole->at.x - p.offset.x, pole->at.y - p.offset.y};
    if (p.plan && p.plan->turn.turns && roundPart(*p.plan) && p.plan->turn.hidden > 0) {
        const float outer = std::min(p.w, p.h) / 2.0f - 2, inner = std::clamp(p.plan->turn.hidden, 0.0f, outer * 0.8f);
        a.thingAt.y -= (outer + inner) / 2;
    }
}

// The pictures, labels in their own pixels.
SceneArt SceneLayout::pictures() {
    SceneArt out;
    out.plan = plan.name;
    // The stage backdrop as the room opens, without words: what a picture over it shows where it
    // hides something of it.
    for (const auto& p : pics)
        if (carriesOpeningHotspots(p) && !bareBackdrop) {
            auto b = std::make_shared<BareBackdrop>();
            b->plan = &plan;
            b->key = p.key;
            b->shapes = liveOnBackdrop;
            bareBackdrop = b;
        }
    for (auto& p : pics) {
        ArtPicture a;
        a.key = p.key;
        a.sheet = p.sheet;
        a.planned = p.plan;
        a.width = p.w;
        a.height = p.h;
        a.onStage = p.onBoard || p.headsUp;
        a.stageOffset = p.offset;
        a.underHeadsUp = (room && p.onBoard) || p.headsUp;
        a.shownAtStart = room && p.onBoard && (p.shown || p.kind == Kind::Backdrop);
        a.backdrop = p.kind == Kind::Backdrop;
        const vel::Point back = p.onBoard ? vel::Point{-p.offset.x, -p.offset.y} : vel::Point{0, 0};
        for (auto& l : p.labels) {
            if (p.kind != Kind::Page) {
                l.placed.box = shifted(l.placed.box, back);
                l.placed.leader = shifted(l.placed.leader, back);
                if (!l.touchArea.empty() && p.onBoard) l.touchArea = shifted(l.touchArea, back);
            }
            a.labels.push_back(l);
        }
        std::vector<std::vector<vel::Point>> outlines;
        for (const PlanHotspot* h : p.shows)
            outlines.push_back(shifted(h->outline, p.onBoard ? back : vel::Point{-p.offset.x, -p.offset.y}));
        thingOf(p, outlines, a);
        std::vector<std::vector<vel::Point>> liveShapes;
        std::vector<std::string> liveKeys;
        if (carriesOpeningHotspots(p)) {
            for (const PlanHotspot* h : liveOnBackdrop) liveShapes.push_back(h->outline), liveKeys.push_back(h->name + h->state);
            // A thing made only later is drawn where it goes, as far as the pictures hiding it until
            // then cover it (a door swung open, drawn beneath its shut picture).
            for (const PlanHotspot* h : drawnUnderCover)
                for (auto& ring : hiddenPart(*h).rings()) liveShapes.push_back(std::move(ring)), liveKeys.push_back(h->name + h->state);
        }
        // A picture hides the backdrop's words under it, and, while it shows, the things made only
        // later that it covers: there it shows the backdrop as the room opens without them.
        std::vector<std::vector<vel::Point>> hidden;
        std::vector<const PlanHotspot*> otherForms;
        // What of the later things under it the picture shows the bare backdrop over (its pixels).
        mg::Region showsBareOver;
        if (room && p.onBoard && p.kind == Kind::Prop && bareBackdrop) {
            const vel::Point back{-p.offset.x, -p.offset.y};
            // A picture the room shows later for a thing's other form (the lid raised) hides the
            // backdrop's outline of the form it replaces (the lid shut) where it lies over it.
            if (!p.shown)
                for (const PlanHotspot* g : p.shows)
                    for (const PlanHotspot* h : liveOnBackdrop)
                        if (h->name == g->name && h != g) {
                            otherForms.push_back(h);
                            for (const auto& ring : mg::Region::of(h->outline).meet(stageRect(p)).rings())
                                hidden.push_back(shifted(ring, back));
                        }
            // So too the picture the room swaps into its place (the lid in daylight for the lid in
            // shadow): the same size, at the same place.
            auto coversIt = [&](const PlanHotspot& h) {
                return std::any_of(h.inertUnder.begin(), h.inertUnder.end(), [&](const std::string& k) {
                    return k == p.key || std::any_of(pics.begin(), pics.end(), [&](const Pic& o) {
                               return o.key == k && o.shown && o.onBoard && stageRect(o) == stageRect(p);
                           });
                });
            };
            if (p.shown || std::any_of(drawnUnderCover.begin(), drawnUnderCover.end(), [&](const PlanHotspot* h) { return coversIt(*h); })) {
                mg::Region hides;
                for (const PlanHotspot* h : drawnUnderCover)
                    if (coversIt(*h)) hides = hides.join(hiddenPart(*h).meet(stageRect(p)));
                for (const auto& ring : hides.rings()) hidden.push_back(shifted(ring, back));
                // Only the picture the room opens with lies over the backdrop the bare one is: one
                // swapped in later may lie over another (the console lit).
                if (p.shown) showsBareOver = hides;
            }
            // The words it hides are its own shapes' to cover (coverWords); their leaders, to the dot
            // at the end, show the backdrop through it.
            for (const mg::PlacedLabel& l : backdropWordsUnder(p, true)) {
                if (l.leader.size() == 2) {
                    const vel::Point a = l.leader[0], z = l.leader[1];
                    const float len = std::hypot(z.x - a.x, z.y - a.y), nx = len > 0 ? (a.y - z.y) / len * 3 : 0,
                                ny = len > 0 ? (z.x - a.x) / len * 3 : 0;
                    hidden.push_back({{a.x + nx, a.y + ny}, {z.x + nx, z.y + ny}, {z.x - nx, z.y - ny}, {a.x - nx, a.y - ny}});
                    hidden.push_back(mg::ellipse({z.x - 7, z.y - 7, 14, 14}));
                }
            }
        }
        const auto labels = a.labels;
        const MediaPlan* pp = &plan;
        const PlanClip* clip = p.clip;
        // The backdrop's words it hides need a cover of their own, but for those on the later things
        // it already shows the bare backdrop over (a door's swung-open form under the shut door): so
        // a picture drawn as its thing's outline stays that outline, and does not fill its box.
        std::vector<vel::Rect> covered;
        for (const bool opening : {true, false})
            for (const mg::PlacedLabel& l : backdropWordsUnder(p, opening))
                if (!showsBareOver.holds(shifted(l.box, p.offset))) covered.push_back(l.box);
        std::vector<std::vector<vel::Point>> drawnRings;
        if (const auto drawn = drawnRegion(p))
            for (const auto& ring : drawn->rings()) drawnRings.push_back(shifted(ring, {-p.offset.x, -p.offset.y}));
        auto self = std::make_shared<Pic>(p);
        const auto bare = bareBackdrop;
        a.draw = [self, pp, clip, labels, outlines, liveShapes, liveKeys, covered, hidden, otherForms, bare,
                  drawnRings](mg::Canvas& c) {
            const Pic& p = *self;
            switch (p.kind) {
                case Kind::Backdrop:
                    paintBackdrop(c, *pp, p.key);
                    for (std::size_t i = 0; i < liveShapes.size(); ++i) drawHotspotShape(c, liveShapes[i], liveKeys[i], 60);
                    break;
                case Kind::Page: drawPage(c); break;
                case Kind::Blank: drawBlank(c); break;
                case Kind::Sheer: drawSheer(c, p.key, p.words); break;
                case Kind::Particle:
                case Kind::Effect:
                    if (clip) {
                        drawClipFrame(c, *clip, p.frame);
                    } else if (!drawnRings.empty()) {
                        // A ray of light along the shape the plan gives it.
                        mg::Path path;
                        for (const auto& ring : drawnRings) path.addContour(ring);
                        c.fillPath(path, mg::Color::rgb(0xFFF4B8, 215));
                        for (const auto& ring : drawnRings) c.strokePolygon(ring, 2, mg::Color::rgb(0xFFFFFF, 235));
                    } else {
                        drawEffect(c, p.key + " " + p.words, 0);
                    }
                    break;
                case Kind::Prop:
                    if (!hidden.empty()) bare->showThrough(c, hidden, p.offset, otherForms);
                    // A picture drawn as a shape of its own hides what it covers in that shape and colour.
                    if (drawnRings.empty()) coverWords(c, hueColor(p.key, 0.3f, 0.6f), covered, outlines);
                    else coverWords(c, namedColour(p.words).value_or(hueColor(p.key)), covered, drawnRings);
                    if (p.control) drawControl(c);
                    else drawProp(c, p, outlines, drawnRings);
                    break;
            }
            for (const auto& l : labels) mg::drawLabelLeader(c, l.placed, l.look);
            for (const auto& l : labels) {
                if (std::abs(std::remainder(l.turnDeg, 360.0f)) < 0.01f) {
                    mg::drawPlacedLabel(c, l.placed, l.look, {0, 0}, false);
                    continue;
                }
                drawTurnedLabel(c, l);
            }
        };
        out.pictures.push_back(std::move(a));
    }
    return out;
}

}  // namespace vellorin::media::layout
