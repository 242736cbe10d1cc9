// The labels a player reads say what a tap on them does. The whole game is walked as the walkthrough
// scenario plays it; whenever a room stands still (after every step of the scenario), every label on
// a picture the room shows is found on the stage through the display tree (the generator's label map
// gives each label's plate in its picture's pixels), and the middle of its words (or the end of its
// leader, for words beside their shape), tapped, must reach the hotspot it names as the room's own
// tests pick it (nothing, for a caption; a caption's leader, tapped, reaches the thing it stands
// beside or nothing). No label that shows may name a hotspot that is not live. All failures of the
// walk are reported together.
//
// The other half: at every look, every live hotspot has words a tap on which reaches it (its own
// words, a picture's words that name it, or a caption whose leader ends on it), the room's back
// button has words saying where it leads, and the scene shows its title. The same is asked along
// seeded random play from saves taken along the walkthrough, since players reach states the
// walkthrough never does.
//
// And where the words and pictures stand: at every look the middle of every shown picture of a thing
// the room answers for is tapped and must reach that thing; no two shown words may overlap, none may
// lie under a heads-up layer (the fixed buttons, the open inventory bar, the narration bar while it
// speaks), no plate may be empty, and no word may stand beside its thing with a leader. What is not
// so yet is listed, each line under its reason, in not-yet-placed.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Art.hpp"
#include "HeadlessGame.hpp"
#include "ScriptCommands.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/display/Stage.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/RoomView.hpp"
#include "screens/inventory/Inventory.hpp"
#include "support/ScratchFolder.hpp"

namespace vellorin::testkit {
namespace {

namespace fs = std::filesystem;

struct MapLabel {
    std::string plan, text, hotspot, what;
    vel::Rect rect;        // in the picture's pixels
    float width = 0, height = 0;  // the picture's size
    std::optional<vel::Point> stage;  // where the picture was laid out on the stage, if it was
    std::optional<vel::Point> leader;  // where its leader ends, for words that stand beside their shape
    // For a caption beside its thing: where its leader ends, and the hotspot it points at.
    std::optional<vel::Point> pointsAt;
    std::string pointsTo;
    float turn = 0;  // the plate turned about its middle, degrees clockwise
};

// A picture of a thing the room answers for, as the generator drew it: the hotspot, and the middle of
// what is drawn of it (in the picture's pixels).
struct MapThing {
    std::string plan, hotspot;
    vel::Point at;
    float width = 0, height = 0;
    std::optional<vel::Point> stage;  // where the picture was laid out on the stage, if it was
};

// Every label of every plan's map, by the texture key of its picture; `round` gets the keys of the
// pictures drawn only within the circle they hold (a round part that turns), each with the share of
// its radius its hole takes (a ring drawn only as its band).
std::multimap<std::string, MapLabel> readLabelMaps(const fs::path& folder, std::map<std::string, float>& round,
                                                   std::multimap<std::string, MapThing>& things) {
    std::multimap<std::string, MapLabel> out;
    std::set<std::string> seen;  // a holder's map repeats the room's
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) continue;
        if (j.contains("round"))
            for (const auto& k : j["round"]) round[k["key"].get<std::string>()] = k["hole"].get<float>();
        for (const auto& p : j["pictures"]) {
            const std::string key = p["key"], sheet = p["sheet"];
            if (!seen.insert(sheet + "/" + key + "@" + std::string(j["plan"])).second) continue;
            if (p.contains("thing")) {
                MapThing t{j["plan"], p["thing"]["hotspot"], {p["thing"]["at"][0], p["thing"]["at"][1]}, p["width"], p["height"]};
                if (p.contains("stage")) t.stage = vel::Point{p["stage"][0], p["stage"][1]};
                things.emplace(key, t);
            }
            for (const auto& l : p["labels"]) {
                MapLabel m;
                m.plan = j["plan"];
                m.text = l["text"];
                m.what = l["what"];
                if (l.contains("hotspot")) m.hotspot = l["hotspot"];
                const auto& r = l["rect"];
                m.rect = {r[0], r[1], r[2], r[3]};
                m.width = p["width"], m.height = p["height"];
                if (p.contains("stage")) m.stage = vel::Point{p["stage"][0], p["stage"][1]};
                if (l.contains("leader")) m.leader = vel::Point{l["leader"][0], l["leader"][1]};
                if (l.contains("turn")) m.turn = l["turn"];
                if (l.contains("pointsAt")) {
                    const auto& to = l["pointsAt"];
                    m.pointsTo = to["hotspot"];
                    m.pointsAt = vel::Point{to["at"][0], to["at"][1]};
                }
                out.emplace(key, m);
            }
        }
    }
    return out;
}

// A document (a page over the room) part way through its half-second fade: the look is on its way
// to another by itself, and taps already go where the look it is becoming says.
bool documentFading(const vel::DisplayObject& o) {
    if (o.name == "document" && o.alpha > 0.01f && o.alpha < 0.99f) return true;
    if (auto* c = dynamic_cast<const vel::Container*>(&o))
        for (const auto& ch : c->children())
            if (documentFading(*ch)) return true;
    return false;
}

bool shown(const vel::DisplayObject& o, const vel::DisplayObject* top) {
    for (const vel::DisplayObject* d = &o; d; d = d->parent()) {
        if (!d->visible || d->alpha <= 0.01f) return false;
        if (d == top) return true;
    }
    return false;
}

// The pictures drawn, in drawing order; `veiled` is how many of them a dark veil drawn after them
// over the whole stage dims (a document's backing: the room behind it answers only the document).
void visibleImages(const vel::DisplayObject& o, const vel::DisplayObject* top, std::vector<const vel::Image*>& out,
                   std::size_t& veiled) {
    if (!o.visible || o.alpha <= 0.01f) return;
    if (auto* i = dynamic_cast<const vel::Image*>(&o); i && i->texture() && shown(*i, top)) out.push_back(i);
    if (auto* v = dynamic_cast<const vel::Polygon*>(&o); v && !v->empty() && v->color == 0x000000 && shown(*v, top)) {
        float a = 1;
        for (const vel::DisplayObject* d = v; d; d = d->parent()) a *= d->alpha;
        const vel::Rect b = v->boundsIn(nullptr);
        if (a >= 0.45f && b.x <= 0 && b.y <= 0 && b.x + b.w >= 800 && b.y + b.h >= 512) veiled = out.size();
    }
    if (auto* c = dynamic_cast<const vel::Container*>(&o))
        for (const auto& ch : c->children()) visibleImages(*ch, top, out, veiled);
}

// A word shown in a look: the corners of its plate on the stage (turned as drawn), and what it is.
struct ShownWord {
    std::string text, what, key;
    std::size_t image = 0;  // which of the look's pictures carries it
    std::array<vel::Point, 4> quad;
    vel::Rect bounds;
    bool leader = false;  // it stands beside its thing with a leader to it
};

ShownWord shownWord(const vel::Image& img, std::size_t n, const std::string& key, const MapLabel& l, float sx, float sy) {
    ShownWord w{l.text, l.what, key, n, {}, {}, l.leader.has_value() || l.pointsAt.has_value()};
    const vel::Rect r = l.rect;
    const vel::Point mid{r.x + r.w / 2, r.y + r.h / 2};
    const float t = l.turn * 3.14159265f / 180, cs = std::cos(t), sn = std::sin(t);
    const vel::Point own[] = {{-r.w / 2, -r.h / 2}, {r.w / 2, -r.h / 2}, {r.w / 2, r.h / 2}, {-r.w / 2, r.h / 2}};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (std::size_t i = 0; i < 4; ++i) {
        const vel::Point c{mid.x + cs * own[i].x - sn * own[i].y, mid.y + sn * own[i].x + cs * own[i].y};
        const vel::Point q = img.localToGlobal({c.x * sx, c.y * sy});
        w.quad[i] = q;
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    w.bounds = {x0, y0, x1 - x0, y1 - y0};
    return w;
}

// Two convex plates overlap by more than a hair: along every edge's normal of either, their spans
// share more than `hair` points.
bool quadsOverlap(const std::array<vel::Point, 4>& a, const std::array<vel::Point, 4>& b, float hair = 1) {
    for (const auto* poly : {&a, &b})
        for (std::size_t i = 0; i < 4; ++i) {
            const vel::Point e0 = (*poly)[i], e1 = (*poly)[(i + 1) % 4];
            const float len = std::hypot(e1.x - e0.x, e1.y - e0.y);
            if (len < 1e-4f) continue;
            const vel::Point n{(e1.y - e0.y) / len, (e0.x - e1.x) / len};
            auto span = [&](const std::array<vel::Point, 4>& q) {
                float lo = 1e9f, hi = -1e9f;
                for (const vel::Point c : q) lo = std::min(lo, n.x * c.x + n.y * c.y), hi = std::max(hi, n.x * c.x + n.y * c.y);
                return std::make_pair(lo, hi);
            };
            const auto [alo, ahi] = span(a);
            const auto [blo, bhi] = span(b);
            if (std::min(ahi, bhi) - std::max(alo, blo) <= hair) return false;
        }
    return true;
}

// The words of a label as a line of the lists: on one line, a long text cut.
std::string quoted(std::string text) {
    for (auto& c : text)
        if (c == '\n') c = '/';
    if (text.size() > 48) text = text.substr(0, 45) + "...";
    return "\"" + text + "\"";
}

// A heads-up layer over every room, where it lies on the stage (from the heads-up plans).
struct HeadsUpArea {
    enum class When { Always, WithBack, Narrating };
    std::string name;
    vel::Rect area;
    When when = When::Always;
};

std::vector<HeadsUpArea> headsUpAreas() {
    std::vector<HeadsUpArea> out;
    auto add = [&](std::string name, vel::Rect r, HeadsUpArea::When when) {
        if (std::none_of(out.begin(), out.end(), [&](const HeadsUpArea& a) { return a.area == r; }))
            out.push_back({std::move(name), r, when});
    };
    for (const MediaPlan* plan : PlanRegistry::all())
        for (const auto& p : plan->pictures) {
            const vel::Rect r{p.pos.x, p.pos.y, p.size.x, p.size.y};
            if (p.keepClear) {
                const bool back = p.key == GoBackButton::kTexture;
                const std::string name = back                        ? "the back arrow"
                                         : p.label == "Menu"         ? "the menu button"
                                         : p.label.starts_with("bar:") ? "the bar toggle"
                                         : p.label == "armed item"   ? "the armed-item box"
                                         : p.label == "?"            ? "the hint button"
                                                                     : "the heads-up layer \"" + p.label + "\"";
                add(name, r, back ? HeadsUpArea::When::WithBack : HeadsUpArea::When::Always);
            } else if (plan->name == Inventory::kPlan.name && p.label.starts_with("inventory bar")) {
                // The player opens it at will, over any look.
                add("the open inventory bar", {Inventory::kBarX, Inventory::kBarOpenY, p.size.x, 512 - Inventory::kBarOpenY},
                    HeadsUpArea::When::Always);
            } else if (plan->name == "HUD" && p.label == "narration") {
                add("the narration bar", {0, 0, p.size.x, p.size.y}, HeadsUpArea::When::Narrating);
            }
        }
    return out;
}

class LabelWalk {
public:
    LabelWalk(std::multimap<std::string, MapLabel> labels, std::map<std::string, float> round,
              std::multimap<std::string, MapThing> things)
        : labels_(std::move(labels)), round_(std::move(round)), things_(std::move(things)), layers_(headsUpAreas()) {}
    // The game whose rooms are checked from here on.
    void watch(HeadlessGame& g) { game_ = &g; }

    // A tap about to land on stage point `p` of the room on screen (none: a tap elsewhere, the back
    // button): where the tap before it led, if anywhere, is settled first, and this one is followed
    // until the next touch, to see whether the room on screen changes meanwhile (a way out).
    void beforeTap(std::optional<vel::Point> p, const std::string& step) {
        settleTap(true);
        pending_.reset();
        Room* room = game_->room();
        if (!p || !room || roomview::busy(*room) || !roomview::asScene(*room).onStage() || !game_->reachesRoom(*p)) return;
        const std::string name = roomview::hitAt(*room, *p);
        if (name.empty() || name == "goback") return;
        // The plan's outline of the hotspot that is live there.
        const PlanHotspot* planned = nullptr;
        for (const auto& h : roomview::liveHotspots(*room)) {
            if (h.name != name || !h.shape->containsGlobal(*p)) continue;
            for (const auto& row : roomview::plan(*room).hotspots)
                if (row.name == name && row.outline == h.shape->points()) planned = &row;
        }
        if (!planned) return;
        pending_ = PendingTap{roomview::className(*room), planned, game_->touchesBegun() + 1, !game_->armed().is_null(), step};
    }

    // Just after the tap's frame: a room left at once (its tap handler left it) is noted as such.
    void afterTap() {
        if (!pending_ || game_->touchesBegun() != pending_->touch) return;
        if (Room* now = game_->room(); now && roomview::className(*now) != pending_->room)
            taps_[{pending_->room, pending_->hotspot}].atOnce.emplace(roomview::className(*now), pending_->step);
    }

    struct TapsSeen {
        std::map<std::string, std::string> ledTo;  // room led to, with the first step seen at
        std::map<std::string, std::string> atOnce;  // the same, left in the tap's own frame
        std::string stayedAt;  // the first step a tap (with nothing armed) left the room on screen
    };
    // Every planned outline tapped along the walk, with where its taps led.
    const std::map<std::pair<std::string, const PlanHotspot*>, TapsSeen>& taps() const { return taps_; }

    // The labels of the room on screen, checked once for each look the room has.
    void check(const std::string& step) {
        settleTap(false);
        Room* room = game_->room();
        if (!room || roomview::busy(*room) || !roomview::asScene(*room).onStage()) return;
        const auto live = roomview::liveHotspots(*room);
        if (live.empty() || documentFading(roomview::asScene(*room))) return;
        std::set<std::string> liveNames;
        for (const auto& h : live) liveNames.insert(h.name);
        // The hotspots some shown words lead a tap to, and whether a title and a back caption show.
        std::set<std::string> named;
        bool titled = false, backNamed = false;
        std::set<std::pair<std::string, std::string>> lyingOn;  // (hotspot, "title" or "back")
        const auto readout = game_->readout();
        const bool narrating = readout.is_object() && readout.value("shown", false);
        std::vector<const vel::Image*> images;
        std::size_t veiled = 0;
        visibleImages(roomview::asScene(*room), &roomview::asScene(*room), images, veiled);
        std::ostringstream look;
        look << roomview::className(*room);
        for (const auto& n : liveNames) look << " " << n;
        for (const vel::Image* i : images) look << " " << i->texture()->name() << "@" << i->x << "," << i->y << "," << i->rotation;
        if (!looks_.insert(look.str()).second) return;
        ++looksChecked_;
        // The stage rect of every picture, in drawing order: a label wholly under a later one is
        // hidden. A round part that turns covers only the circle its picture holds (a player reads
        // the words beside its rim, over the clear corners of its square); a glow (a plain light with
        // no words), a marker the room moves (the frame round a selected square) and a clip's frame
        // (falling water) let the words beneath read through them.
        std::vector<vel::Rect> drawn;
        for (const vel::Image* img : images) drawn.push_back(img->boundsIn(nullptr));
        auto covers = [&](std::size_t k, vel::Rect r) {
            const vel::Rect& d = drawn[k];
            if (!(d.x <= r.x && d.y <= r.y && d.x + d.w >= r.x + r.w && d.y + d.h >= r.y + r.h)) return false;
            const std::string key = images[k]->texture()->name();
            if (const PlanPicture* p = roomview::plan(*room).picture(key); p && (p->art == PlanArt::Effect || p->marker)) return false;
            // So does a clip's frame: an effect over the scene (falling water, flames), never a cover.
            for (const PlanClip& c : roomview::plan(*room).clips)
                if (key.starts_with(c.prefix)) return false;
            const auto ring = round_.find(key);
            if (ring == round_.end()) return true;
            const vel::Rect b = images[k]->localBounds();
            bool allIn = true, allInHole = true;
            for (const vel::Point c : {vel::Point{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}) {
                const vel::Point q = images[k]->globalToLocal(c);
                const float u = (q.x - b.x - b.w / 2) / (b.w / 2), v = (q.y - b.y - b.h / 2) / (b.h / 2);
                allIn &= u * u + v * v <= 1;
                allInHole &= u * u + v * v < ring->second * ring->second;
            }
            return allIn && !allInHole;
        };
        auto hidden = [&](std::size_t below, vel::Rect r) {
            for (std::size_t k = below + 1; k < drawn.size(); ++k)
                if (covers(k, r)) return true;
            return false;
        };
        std::vector<ShownWord> shownWords;
        for (std::size_t n = veiled; n < images.size(); ++n) {
            const vel::Image* img = images[n];
            const std::string key = img->texture()->name();
            const auto [from, to] = labels_.equal_range(key);
            // The room's own map holds its pictures and those of its holder's sheets it lays out
            // itself; a page it shows whole as its holder drew it (a book's) has the holder's words.
            const std::string* words = nullptr;
            for (auto it = from; it != to; ++it) {
                const MapLabel& l = it->second;
                if (l.plan == roomview::plan(*room).name) {
                    words = &roomview::plan(*room).name;
                    break;
                }
                if (const MediaPlan* lender = PlanRegistry::find(l.plan); !words && lender && lender->hotspots.empty())
                    words = &it->second.plan;
            }
            for (auto it = from; words && it != to; ++it) {
                const MapLabel& l = it->second;
                if (l.plan != *words) continue;
                const bool mark = l.what.starts_with("mark ");
                const vel::Rect b = img->localBounds();
                const float sx = l.width > 0 ? b.w / l.width : 1, sy = l.height > 0 ? b.h / l.height : 1;
                const vel::Point at = img->localToGlobal({(l.rect.x + l.rect.w / 2) * sx, (l.rect.y + l.rect.h / 2) * sy});
                const vel::Point a = img->localToGlobal({l.rect.x * sx, l.rect.y * sy});
                const vel::Point z = img->localToGlobal({(l.rect.x + l.rect.w) * sx, (l.rect.y + l.rect.h) * sy});
                if (hidden(n, {std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)})) continue;
                // Words wholly off the stage (a wheel's letters turned beyond its edge) are not seen.
                const ShownWord shown = shownWord(*img, n, key, l, sx, sy);
                if (shown.bounds.x >= 800 || shown.bounds.y >= 512 || shown.bounds.x + shown.bounds.w <= 0 ||
                    shown.bounds.y + shown.bounds.h <= 0)
                    continue;
                shownWords.push_back(shown);
                if (l.what == "page text") continue;
                // The scene's own words show whatever the heads-up layers do: clear of the narration
                // bar as it speaks and of the inventory bar when it is open.
                if (l.what == "title" || l.what == "back") {
                    const vel::Rect r{std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
                    auto meets = [&r](vel::Rect o) {
                        return r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
                    };
                    const bool seen = r.x >= 0 && r.y >= 0 && r.x + r.w <= 800 && r.y + r.h <= 512 &&
                                      !meets({0, 0, 670, 113}) && !meets({65, 424, 557, 88});
                    (l.what == "title" ? titled : backNamed) |= seen;
                }
                // Off the stage, or under a heads-up layer: not seen, not tapped. The narration bar
                // goes up by itself: what it covers as it speaks is seen a moment later.
                const bool underNarration = narrating && at.x < 670 && at.y < 113;
                if (at.x < 0 || at.y < 0 || at.x >= 800 || at.y >= 512 || (!game_->reachesRoom(at) && !underNarration))
                    continue;
                // A mark names the thing it lies on (a key's letter, a dial's reading).
                if (mark) {
                    if (const std::string on = roomview::hitAt(*room, at); !on.empty()) named.insert(on);
                    continue;
                }
                // A picture the room moves as it plays (a marker, a counter, a turning part) carries
                // its own name or value, wherever it lies: a tap there reaches what it lies on.
                const vel::Point corner = img->localToGlobal({0, 0});
                const bool moved = !l.stage || std::abs(corner.x - l.stage->x) > 2 || std::abs(corner.y - l.stage->y) > 2;
                if (moved && l.what.starts_with("prop ")) continue;
                // A title (with the scene's other names) or the back button's words may lie over a broad
                // thing of the scene (the sky, the ground) where it leaves no other room: the thing must
                // be named elsewhere.
                if (l.what == "title" || l.what == "names" || l.what == "back") {
                    if (const std::string under = roomview::hitAt(*room, at); !under.empty()) {
                        lyingOn.emplace(under, l.what);
                        continue;
                    }
                }
                ++labelsChecked_;
                std::ostringstream where;
                where << roomview::className(*room) << " (" << step << "): " << l.what << " \"" << l.text << "\" on " << key << " at ("
                      << std::lround(at.x) << ", " << std::lround(at.y) << ")";
                if (!l.hotspot.empty() && !liveNames.count(l.hotspot)) {
                    failures_.insert(where.str() + " names " + l.hotspot + ", which is not live");
                    continue;
                }
                // Words beside their shape point at it: the tap goes where the leader ends.
                const std::string reached = roomview::hitAt(*room, l.leader ? img->localToGlobal({l.leader->x * sx, l.leader->y * sy}) : at);
                // The way back's words set far from the back arrow are led to it.
                if (l.what == "back" && l.leader && reached == "goback") continue;
                if (reached != l.hotspot)
                    failures_.insert(where.str() + " names " + (l.hotspot.empty() ? "no hotspot" : l.hotspot) +
                                     ", a tap there reaches " + (reached.empty() ? "no hotspot" : reached));
                else if (!l.hotspot.empty())
                    named.insert(l.hotspot);
                // A caption's leader ends on its thing, which answers there or (in a state that
                // leaves it inert) nothing does.
                if (l.pointsAt) {
                    const std::string pointed = roomview::hitAt(*room, img->localToGlobal({l.pointsAt->x * sx, l.pointsAt->y * sy}));
                    if (!pointed.empty() && pointed != l.pointsTo)
                        failures_.insert(where.str() + " points at " + l.pointsTo + ", a tap where its leader ends reaches " + pointed);
                    else if (!pointed.empty())
                        named.insert(pointed);
                }
            }
        }
        judgePlaces(*room, step, images, veiled, shownWords, narrating, liveNames,
                    [&](std::size_t below, vel::Rect r) { return hidden(below, r); });
        const std::string at = roomview::className(*room) + " (" + step + "): ";
        for (const auto& [h, what] : lyingOn)
            if (!named.count(h)) failures_.insert(at + "the " + what + " lies on " + h + ", which no other words name");
        for (const auto& h : live)
            if (!named.count(h.name) && tapReaches(*room, h)) noWords(*room, step, h.name + " has no words a tap reaches it through");
        // Under a document's veil the back button closes the document, the document is the scene.
        if (!titled && veiled == 0) noWords(*room, step, "no title shows");
        if (!backNamed && veiled == 0 && game_->backButtonPoint() && !roomview::wayBack(*room).empty())
            noWords(*room, step, "the back button's way (to " + roomview::wayBack(*room) + ") is named nowhere");
    }

    // Where the look's words and pictures stand: each picture of a thing the room answers for reaches
    // it where it is drawn; no two words overlap, none lies under a heads-up layer, none is an empty
    // plate or stands beside its thing with a leader.
    void judgePlaces(Room& room, const std::string& step, const std::vector<const vel::Image*>& images, std::size_t veiled,
                     const std::vector<ShownWord>& words, bool narrating, const std::set<std::string>& liveNames,
                     const std::function<bool(std::size_t, vel::Rect)>& hidden) {
        const bool backShows = game_->backButtonPoint().has_value();
        auto layerOver = [&](vel::Rect r) -> const HeadsUpArea* {
            for (const auto& a : layers_) {
                if ((a.when == HeadsUpArea::When::WithBack && !backShows) || (a.when == HeadsUpArea::When::Narrating && !narrating))
                    continue;
                const vel::Rect& k = a.area;
                const float w = std::min(r.x + r.w, k.x + k.w) - std::max(r.x, k.x);
                const float h = std::min(r.y + r.h, k.y + k.h) - std::max(r.y, k.y);
                if (w >= 2 && h >= 2) return &a;
            }
            return nullptr;
        };
        for (std::size_t i = 0; i < words.size(); ++i) {
            const ShownWord& w = words[i];
            const std::string said = quoted(w.text) + " (" + w.what + ")";
            if (w.key == GoBackButton::kTexture) continue;  // the back arrow's own word
            if (std::all_of(w.text.begin(), w.text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
                misplaced(room, step, "an empty label plate (" + w.what + ") on " + w.key);
            if (const HeadsUpArea* a = layerOver(w.bounds)) misplaced(room, step, said + " lies under " + a->name);
            if (w.leader) misplaced(room, step, said + " stands beside its thing with a leader");
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const ShownWord& o = words[j];
                if (o.image == w.image || o.key == GoBackButton::kTexture || !quadsOverlap(w.quad, o.quad)) continue;
                // The scene's words drawn on each picture that may carry them, at one place, are one.
                const bool same = o.text == w.text && o.what == w.what && std::abs(o.bounds.x - w.bounds.x) < 1 &&
                                  std::abs(o.bounds.y - w.bounds.y) < 1;
                if (same) continue;
                const std::string other = quoted(o.text) + " (" + o.what + ")";
                misplaced(room, step, std::min(said, other) + " and " + std::max(said, other) + " overlap");
            }
        }
        // With an item armed, a room may take it on the whole its thing is a part of (a part armed
        // goes into the device wherever its face is tapped, a pointer on it too): where the picture's
        // middle lies on its own thing and on the one the tap reaches, the tap uses the item there.
        const bool armedItem = !game_->armed().is_null();
        // Under a document's veil the document takes every tap: the room's pictures there are not its things.
        for (std::size_t n = veiled; n < images.size(); ++n) {
            const vel::Image* img = images[n];
            const std::string key = img->texture()->name();
            const auto [from, to] = things_.equal_range(key);
            for (auto it = from; it != to; ++it) {
                const MapThing& t = it->second;
                if (t.plan != roomview::plan(room).name || !liveNames.count(t.hotspot)) continue;
                // A picture the room moves from where it was laid out (a marker over the square picked)
                // shows where a thing is, not the thing.
                const vel::Point corner = img->localToGlobal({0, 0});
                if (t.stage && (std::abs(corner.x - t.stage->x) > 2 || std::abs(corner.y - t.stage->y) > 2)) continue;
                const vel::Rect b = img->localBounds();
                const float sx = t.width > 0 ? b.w / t.width : 1, sy = t.height > 0 ? b.h / t.height : 1;
                const vel::Point at = img->localToGlobal({t.at.x * sx, t.at.y * sy});
                if (at.x < 0 || at.y < 0 || at.x >= 800 || at.y >= 512 || hidden(n, {at.x - 1, at.y - 1, 2, 2})) continue;
                const std::string what = "the picture of " + t.hotspot + " (" + key + ")";
                if (const HeadsUpArea* a = layerOver({at.x - 1, at.y - 1, 2, 2})) {
                    misplaced(room, step, what + " lies under " + a->name);
                    continue;
                }
                if (!game_->reachesRoom(at)) continue;
                const std::string reached = roomview::hitAt(room, at);
                if (reached == t.hotspot || (armedItem && onBoth(room, at, t.hotspot, reached))) continue;
                misplaced(room, step, "a tap on " + what + " reaches " + (reached.empty() ? "nothing" : reached));
            }
        }
    }

    // Whether point `p` lies on the live outlines of both `a` and `b`.
    static bool onBoth(Room& room, vel::Point p, const std::string& a, const std::string& b) {
        bool onA = false, onB = false;
        for (const auto& h : roomview::liveHotspots(room)) {
            if (!h.shape || !h.shape->containsGlobal(p)) continue;
            onA |= h.name == a;
            onB |= h.name == b;
        }
        return onA && onB;
    }

    // Somewhere a touch reaches the room, a tap reaches hotspot `h` as the room's own tests pick it
    // (a live outline that an earlier test always takes, or that lies under a layer, answers nothing).
    bool tapReaches(Room& room, const RoomHotspot& h) const {
        const vel::Rect b = h.shape->boundsIn(nullptr);
        constexpr float kStep = 6;
        for (float y = std::max(0.0f, b.y + kStep / 2); y < std::min(512.0f, b.y + b.h); y += kStep)
            for (float x = std::max(0.0f, b.x + kStep / 2); x < std::min(800.0f, b.x + b.w); x += kStep)
                if (h.shape->containsLocal(h.shape->globalToLocal({x, y})) && roomview::hitAt(room, {x, y}) == h.name &&
                    game_->reachesRoom({x, y}))
                    return true;
        return false;
    }

    const std::set<std::string>& failures() const { return failures_; }
    // What answers a tap, or where the scene is, that no words show: "Room: what", with the first
    // step it was seen at.
    const std::map<std::string, std::string>& unnamed() const { return unnamed_; }
    // Where words or pictures do not stand where they act, or are not seen: the same form.
    const std::map<std::string, std::string>& misplaced() const { return misplaced_; }
    int looksChecked() const { return looksChecked_; }
    int labelsChecked() const { return labelsChecked_; }

private:
    struct PendingTap {
        std::string room;
        const PlanHotspot* hotspot;
        std::uint64_t touch;  // the touch count once it has begun
        bool armed;
        std::string step;
    };
    // Whether the room on screen changed since the tap followed, with no other touch between: the
    // tap led there. `next`: another touch is about to begin, and a tap that led nowhere stayed.
    void settleTap(bool next) {
        if (!pending_ || game_->touchesBegun() != pending_->touch) {
            if (next) pending_.reset();
            return;
        }
        Room* now = game_->room();
        TapsSeen& seen = taps_[{pending_->room, pending_->hotspot}];
        if (now && roomview::className(*now) != pending_->room) {
            seen.ledTo.emplace(roomview::className(*now), pending_->step);
            pending_.reset();
        } else if (next && now && !pending_->armed && seen.stayedAt.empty()) {
            seen.stayedAt = pending_->step;
        }
    }
    std::optional<PendingTap> pending_;
    std::map<std::pair<std::string, const PlanHotspot*>, TapsSeen> taps_;

    HeadlessGame* game_ = nullptr;
    std::multimap<std::string, MapLabel> labels_;
    std::map<std::string, float> round_;
    std::multimap<std::string, MapThing> things_;
    std::vector<HeadsUpArea> layers_;
    std::set<std::string> looks_;
    void noWords(const Room& room, const std::string& step, const std::string& what) {
        unnamed_.emplace(roomview::className(room) + ": " + what, roomview::className(room) + " (" + step + "): " + what);
    }
    void misplaced(const Room& room, const std::string& step, std::string what) {
        std::replace(what.begin(), what.end(), '\n', '/');  // one line of the list (a mark's words may hold several)
        misplaced_.emplace(roomview::className(room) + ": " + what, roomview::className(room) + " (" + step + "): " + what);
    }

    std::set<std::string> failures_;
    std::map<std::string, std::string> unnamed_, misplaced_;
    int looksChecked_ = 0, labelsChecked_ = 0;
};

#ifdef VELLORIN_SCENARIOS
// Resumes the saved game in `dir` as a player does: the title, the menu's "Resume".
void resume(HeadlessGame& game) {
    game.launch();
    game.wait(8.5);
    game.tap({400, 256});
    game.wait(8);
    game.tap({200, 100});
    game.wait(6);
}

// Where a tap on the planned outline `row` of `room` leads as the room opens in a new game: the
// room on screen after it ("" for a tap that left the room on screen), or nullopt where the
// outline is not live then or a tap reaches it nowhere.
std::optional<std::string> ledFromAFreshEntry(const fs::path& dir, const std::string& room, const PlanHotspot& row) {
    HeadlessGame game({dir, defaultMedia(), {800, 512}, nullptr});
    if (!game.seed("CurrentRoomClass", vel::Value(room))) return std::nullopt;
    resume(game);
    Room* r = game.room();
    if (!r || roomview::className(*r) != room) return std::nullopt;
    for (const auto& h : roomview::liveHotspots(*r)) {
        if (h.name != row.name || h.shape->points() != row.outline) continue;
        const vel::Rect b = h.shape->boundsIn(nullptr);
        for (float y = b.y + 3; y < b.y + b.h; y += 6)
            for (float x = b.x + 3; x < b.x + b.w; x += 6) {
                if (!h.shape->containsGlobal({x, y}) || roomview::hitAt(*r, {x, y}) != row.name || !game.reachesRoom({x, y})) continue;
                game.tap({x, y});
                game.wait(2);
                Room* now = game.room();
                return now && roomview::className(*now) != room ? roomview::className(*now) : std::string();
            }
    }
    return std::nullopt;
}

// Random play from a save: `steps` times, a live hotspot of the room on screen (now and then the back
// button) is tapped, chosen by a seeded generator, and the room is checked once it stands still.
void playAtRandom(HeadlessGame& game, LabelWalk& walk, unsigned seed, int steps, const std::string& from) {
    std::mt19937 rng(seed);
    for (int s = 0; s < steps; ++s) {
        for (int w = 0; w < 40; ++w) {  // until the room takes taps again (a fade, an animation)
            Room* r = game.room();
            if (r && !roomview::busy(*r) && roomview::asScene(*r).onStage()) break;
            game.wait(0.25);
        }
        Room* room = game.room();
        if (!room) break;
        walk.check(from + ", random step " + std::to_string(s));
        std::vector<std::string> names;
        for (const auto& h : roomview::liveHotspots(*room))
            if (game.hotspotPoint(h.name)) names.push_back(h.name);
        const auto back = game.backButtonPoint();
        if (names.empty() && !back) break;
        std::uniform_int_distribution<std::size_t> pick(0, names.size() + (back ? names.size() / 6 : 0));
        const std::size_t k = pick(rng);
        const vel::Point at = k < names.size() ? *game.hotspotPoint(names[k]) : *back;
        walk.beforeTap(k < names.size() ? std::optional(at) : std::nullopt, from + ", random step " + std::to_string(s));
        game.tap(at);
        walk.afterTap();
        game.wait(0.5);
    }
}

// A list of what is known not to be so yet, one "Room: what" a line, each under the reason it is not
// fixed yet: a line "## REASON" heads the lines it covers.
struct ReasonedList {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    std::vector<std::string> unreasoned;  // lines above every reason
    std::set<std::string> all() const {
        std::set<std::string> out(unreasoned.begin(), unreasoned.end());
        for (const auto& g : groups) out.insert(g.second.begin(), g.second.end());
        return out;
    }
};

ReasonedList readReasoned(const fs::path& file) {
    ReasonedList out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## ")) out.groups.push_back({line.substr(3), {}});
        else if (line.empty() || line[0] == '#') continue;
        else if (out.groups.empty()) out.unreasoned.push_back(line);
        else out.groups.back().second.push_back(line);
    }
    return out;
}

// The list as the walk found it: each line still found under its reason, a new one above them all
// (the test then asks for its reason).
void writeReasoned(const fs::path& file, const std::string& header, const ReasonedList& known,
                   const std::set<std::string>& found) {
    std::ofstream out(file);
    out << header;
    const std::set<std::string> had = known.all();
    for (const auto& f : found)
        if (!had.count(f)) out << f << "\n";
    for (const auto& [why, lines] : known.groups) {
        std::vector<std::string> still;
        for (const auto& l : lines)
            if (found.count(l)) still.push_back(l);
        if (still.empty()) continue;
        out << "## " << why << "\n";
        for (const auto& l : still) out << l << "\n";
    }
}

std::string listed(const std::vector<std::string>& v) {
    std::string all;
    for (const auto& f : v) all += "\n  " + f;
    return all;
}

TEST(LabelTruth, EveryLabelShownReachesWhatItNamesAndEveryLiveThingIsNamed) {
    const fs::path maps = defaultMedia() / "labels";
    ASSERT_TRUE(fs::is_directory(maps)) << "no label maps in " << maps << " (build the media)";
    const vellorin::testing::ScratchFolder scratch("labels");
    const fs::path& dir = scratch.path();
    std::map<std::string, float> round;
    std::multimap<std::string, MapThing> things;
    auto labels = readLabelMaps(maps, round, things);
    LabelWalk walk(std::move(labels), std::move(round), std::move(things));
    std::vector<fs::path> saves;  // the saved game at points spread over the walkthrough
    {
        HeadlessGame game({dir / "walk", defaultMedia(), {800, 512}, nullptr});
        walk.watch(game);
        std::ostringstream out;
        ScriptRunner run(game, out, VELLORIN_SCENARIOS);
        int lineNo = 0;
        run.beforeLine = [&](const std::string& text) {
            std::istringstream in(text);
            std::string c, a, b;
            in >> c >> a >> b;
            std::optional<vel::Point> at;
            if (c == "tap") at = vel::Point{std::strtof(a.c_str(), nullptr), std::strtof(b.c_str(), nullptr)};
            else if (c == "hotspot" && game.running()) at = game.hotspotPoint(a);
            if (c == "tap" || c == "hotspot" || c == "back" || c == "item" || c == "drag")
                walk.beforeTap(at, "line " + std::to_string(lineNo + 1) + " \"" + text + "\"");
        };
        run.afterLine = [&](const std::string& text) {
            ++lineNo;
            if (text.starts_with("tap ") || text.starts_with("hotspot ")) walk.afterTap();
            if (text.empty() || text.starts_with("print")) return;
            // Before every fourth milestone, the game as it is then.
            if (const auto m = ScriptRunner::milestoneOf(text); m.number > 0 && !m.done && m.number % 4 == 2 && game.running()) {
                game.deactivate();
                const fs::path copy = dir / ("save-" + std::to_string(m.number));
                if (!fs::exists(dir / "walk")) {
                    // Said plainly, not as an exception out of the copy.
                    ADD_FAILURE() << "the game had saved nothing by milestone " << m.number << " (line " << lineNo << ")";
                    game.activate();
                    return;
                }
                // The stores themselves: a save of the sound store, say, may still be renaming its
                // temp file into place, which a copy of the whole folder would trip over.
                fs::create_directories(copy);
                for (const auto& e : fs::directory_iterator(dir / "walk"))
                    if (e.path().extension() == ".json") fs::copy_file(e.path(), copy / e.path().filename());
                saves.push_back(copy);
                game.activate();
            }
            if (text[0] == '#') return;
            walk.check("line " + std::to_string(lineNo) + " \"" + text + "\"");
        };
        try {
            run.file(fs::path(VELLORIN_SCENARIOS) / "walkthrough.vscript");
        } catch (const ScriptFailure& f) {
            ADD_FAILURE() << f.line;
        }
    }
    unsigned seed = 1;
    for (const fs::path& save : saves) {
        HeadlessGame game({save, defaultMedia(), {800, 512}, nullptr});
        walk.watch(game);
        resume(game);
        playAtRandom(game, walk, seed++, 120, "from " + save.filename().string());
    }
    // The ways out. A planned outline a tap on which left the room at once, for one room only, and
    // that never left the room on screen when tapped with nothing armed, is a way out: its plan says
    // where it leads (wayOut), so that its words name that room by its title. A plan's way out leads
    // only where it says, and is seen to: along the walk, or else tapped as its room opens in a new
    // game.
    std::vector<std::string> waysUnsaid, waysWrong;
    for (const auto& [at, seen] : walk.taps()) {
        const auto& [room, row] = at;
        if (row->leadsTo.empty()) {
            if (!seen.atOnce.empty() && seen.ledTo.size() == 1 && seen.stayedAt.empty())
                waysUnsaid.push_back(room + ": " + row->name + (row->state.empty() ? "" : "/" + row->state) + " leads to " +
                                     seen.ledTo.begin()->first + " (" + seen.ledTo.begin()->second + ")");
            continue;
        }
        for (const auto& [to, step] : seen.ledTo)
            if (to != row->leadsTo)
                waysWrong.push_back(room + ": " + row->name + " leads to " + row->leadsTo + " by its plan, to " + to +
                                    " at " + step);
    }
    int entries = 0;
    for (const MediaPlan* plan : PlanRegistry::all())
        for (const PlanHotspot& row : plan->hotspots) {
            if (row.leadsTo.empty()) continue;
            const std::string said = plan->name + ": " + row.name + (row.state.empty() ? "" : "/" + row.state) + " (to " +
                                     row.leadsTo + ")";
            const MediaPlan* to = PlanRegistry::find(row.leadsTo);
            if (!to) {
                waysWrong.push_back(said + " leads to no room of the game");
                continue;
            }
            // Its words name the room as the room's plan titles it.
            const std::string title = to->title.empty() ? to->name : to->title;
            if (const std::string words = media::hotspotWordsOf(*plan, row); media::lower(words).find(media::lower(title)) == std::string::npos)
                waysWrong.push_back(said + " is not named \"" + title + "\" but \"" + words + "\"");
            const auto it = walk.taps().find({plan->name, &row});
            if (it != walk.taps().end() && it->second.ledTo.count(row.leadsTo)) continue;
            const auto led = ledFromAFreshEntry(dir / ("fresh-" + std::to_string(entries++)), plan->name, row);
            if (!led)
                waysWrong.push_back(said + " was never seen to lead there: not along the walk, and not live as its room opens");
            else if (*led != row.leadsTo)
                waysWrong.push_back(said + " leads to " + (led->empty() ? "no other room" : *led) + " as its room opens");
        }
    EXPECT_TRUE(waysUnsaid.empty()) << waysUnsaid.size() << " ways out that their plans do not name (wayOut):"
                                    << listed(waysUnsaid);
    EXPECT_TRUE(waysWrong.empty()) << waysWrong.size() << " ways out that do not lead where their plans say:" << listed(waysWrong);
    EXPECT_GT(walk.labelsChecked(), 0);
    const std::vector<std::string> misleading(walk.failures().begin(), walk.failures().end());
    EXPECT_TRUE(misleading.empty()) << misleading.size() << " labels of " << walk.labelsChecked() << " (in "
                                    << walk.looksChecked() << " looks of rooms) mislead:" << listed(misleading);
    // What is known to be unnamed still is listed, one "Room: what" a line: anything else unnamed is
    // a fault, and so is a listed line that is named now (the list only shrinks).
    // VELLORIN_WRITE_UNNAMED=1 writes the list as the walk finds it.
    const fs::path listFile = fs::path(VELLORIN_MEDIA_TESTS) / "not-yet-named.txt";
    std::set<std::string> known, found;
    {
        std::ifstream in(listFile);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') known.insert(line);
    }
    std::vector<std::string> fresh;
    for (const auto& [key, first] : walk.unnamed()) {
        found.insert(key);
        if (!known.count(key)) fresh.push_back(first);
    }
    // VELLORIN_SHOW_UNNAMED=1 prints every unnamed thing with the step it was first seen at, to
    // find the state it is in.
    if (const char* w = std::getenv("VELLORIN_SHOW_UNNAMED"); w && std::string(w) == "1")
        for (const auto& [key, first] : walk.unnamed()) std::cout << "unnamed: " << first << "\n";
    std::vector<std::string> namedNow;
    for (const auto& k : known)
        if (!found.count(k)) namedNow.push_back(k);
    if (const char* w = std::getenv("VELLORIN_WRITE_UNNAMED"); w && std::string(w) == "1") {
        std::ofstream out(listFile);
        out << "# What a tap does, or where a scene is, that the placeholder art does not name yet, as the\n"
               "# label walk finds it (LabelTruthTest.cpp). It only shrinks.\n";
        for (const auto& f : found) out << f << "\n";
    } else {
        EXPECT_TRUE(fresh.empty()) << fresh.size() << " things a tap does, or scenes, have no words:" << listed(fresh);
        EXPECT_TRUE(namedNow.empty()) << namedNow.size() << " lines of " << listFile.filename()
                                      << " are named now; take them out:" << listed(namedNow);
    }
    // So too where words and pictures stand: what is known not to be so yet is listed under its reason.
    const fs::path placedFile = fs::path(VELLORIN_MEDIA_TESTS) / "not-yet-placed.txt";
    const ReasonedList knownPlaced = readReasoned(placedFile);
    std::set<std::string> foundPlaced;
    for (const auto& [key, first] : walk.misplaced()) foundPlaced.insert(key);
    if (const char* w = std::getenv("VELLORIN_SHOW_UNNAMED"); w && std::string(w) == "1")
        for (const auto& [key, first] : walk.misplaced()) std::cout << "misplaced: " << first << "\n";
    if (const char* w = std::getenv("VELLORIN_WRITE_UNNAMED"); w && std::string(w) == "1") {
        writeReasoned(placedFile,
                      "# Where the placeholder art's words or pictures do not yet stand where a tap acts, or are not\n"
                      "# seen, as the label walk finds it (LabelTruthTest.cpp), each line under the reason it stays\n"
                      "# (\"## REASON\" heads the lines it covers). It only shrinks.\n",
                      knownPlaced, foundPlaced);
    } else {
        const std::set<std::string> had = knownPlaced.all();
        std::vector<std::string> freshPlaced, fixedPlaced;
        for (const auto& [key, first] : walk.misplaced())
            if (!had.count(key)) freshPlaced.push_back(first);
        for (const auto& k : had)
            if (!foundPlaced.count(k)) fixedPlaced.push_back(k);
        EXPECT_TRUE(freshPlaced.empty()) << freshPlaced.size() << " words or pictures do not stand where they act:"
                                         << listed(freshPlaced);
        EXPECT_TRUE(fixedPlaced.empty()) << fixedPlaced.size() << " lines of " << placedFile.filename()
                                         << " are so now; take them out:" << listed(fixedPlaced);
        EXPECT_TRUE(knownPlaced.unreasoned.empty()) << knownPlaced.unreasoned.size() << " lines of "
                                                    << placedFile.filename() << " have no reason (\"## REASON\" above them):"
                                                    << listed(knownPlaced.unreasoned);
    }
}
#endif

}  // namespace
}  // namespace vellorin::testkit
