// The labels a player reads say what a tap on them does. The whole game is walked as the walkthrough
// scenario plays it; whenever a room stands still (after every step of the scenario), every label on
// a picture the room shows is found on the stage through the display tree (the generator's label map
// gives each label's plate in its picture's pixels), and the middle of its words (or the end of its
// leader, for words beside their shape), tapped, must reach the hotspot it names as the room's own
// tests pick it (nothing, for a caption; a caption's leader, tapped, reaches the thing it stands
// beside or nothing). No label that shows may name a hotspot that is not live. All failures of the
// walk are reported together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "HeadlessGame.hpp"
#include "ScriptCommands.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "screens/ingamescreens/Room.hpp"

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
};

// Every label of every plan's map, by the texture key of its picture.
std::multimap<std::string, MapLabel> readLabelMaps(const fs::path& folder) {
    std::multimap<std::string, MapLabel> out;
    std::set<std::string> seen;  // a holder's map repeats the room's
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) continue;
        for (const auto& p : j["pictures"]) {
            const std::string key = p["key"], sheet = p["sheet"];
            if (!seen.insert(sheet + "/" + key + "@" + std::string(j["plan"])).second) continue;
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

bool shown(const vel::DisplayObject& o, const vel::DisplayObject* top) {
    for (const vel::DisplayObject* d = &o; d; d = d->parent()) {
        if (!d->visible || d->alpha <= 0.01f) return false;
        if (d == top) return true;
    }
    return false;
}

void visibleImages(const vel::DisplayObject& o, const vel::DisplayObject* top, std::vector<const vel::Image*>& out) {
    if (!o.visible || o.alpha <= 0.01f) return;
    if (auto* i = dynamic_cast<const vel::Image*>(&o); i && i->texture() && shown(*i, top)) out.push_back(i);
    if (auto* c = dynamic_cast<const vel::Container*>(&o))
        for (const auto& ch : c->children()) visibleImages(*ch, top, out);
}

class LabelWalk {
public:
    LabelWalk(HeadlessGame& g, std::multimap<std::string, MapLabel> labels) : game_(g), labels_(std::move(labels)) {}

    // The labels of the room on screen, checked once for each look the room has.
    void check(const std::string& step) {
        Room* room = game_.room();
        if (!room || room->busy() || !room->onStage()) return;
        const auto live = room->liveHotspots();
        if (live.empty()) return;
        std::set<std::string> liveNames;
        for (const auto& h : live) liveNames.insert(h.name);
        std::vector<const vel::Image*> images;
        visibleImages(*room, room, images);
        std::ostringstream look;
        look << room->className();
        for (const auto& n : liveNames) look << " " << n;
        for (const vel::Image* i : images) look << " " << i->texture()->name() << "@" << i->x << "," << i->y << "," << i->rotation;
        if (!looks_.insert(look.str()).second) return;
        ++looksChecked_;
        // The stage rect of every picture, in drawing order: a label wholly under a later one is hidden.
        std::vector<vel::Rect> drawn;
        for (const vel::Image* img : images) drawn.push_back(img->boundsIn(nullptr));
        auto hidden = [&](std::size_t below, vel::Rect r) {
            for (std::size_t k = below + 1; k < drawn.size(); ++k) {
                const vel::Rect& d = drawn[k];
                if (d.x <= r.x && d.y <= r.y && d.x + d.w >= r.x + r.w && d.y + d.h >= r.y + r.h) return true;
            }
            return false;
        };
        for (std::size_t n = 0; n < images.size(); ++n) {
            const vel::Image* img = images[n];
            const std::string key = img->texture()->name();
            const auto [from, to] = labels_.equal_range(key);
            for (auto it = from; it != to; ++it) {
                const MapLabel& l = it->second;
                // The room's own map holds its pictures and those of its holder's sheets it shows.
                if (l.plan != room->plan().name || l.what == "page text" || l.what.starts_with("mark ")) continue;
                const vel::Rect b = img->localBounds();
                const float sx = l.width > 0 ? b.w / l.width : 1, sy = l.height > 0 ? b.h / l.height : 1;
                const vel::Point at = img->localToGlobal({(l.rect.x + l.rect.w / 2) * sx, (l.rect.y + l.rect.h / 2) * sy});
                const vel::Point a = img->localToGlobal({l.rect.x * sx, l.rect.y * sy});
                const vel::Point z = img->localToGlobal({(l.rect.x + l.rect.w) * sx, (l.rect.y + l.rect.h) * sy});
                if (hidden(n, {std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)})) continue;
                // Off the stage, or under a heads-up layer: not seen, not tapped.
                if (at.x < 0 || at.y < 0 || at.x >= 800 || at.y >= 512 || !game_.reachesRoom(at)) continue;
                // A picture the room moves as it plays (a marker, a counter, a turning part) carries
                // its own name or value, wherever it lies: a tap there reaches what it lies on.
                const vel::Point corner = img->localToGlobal({0, 0});
                const bool moved = !l.stage || std::abs(corner.x - l.stage->x) > 2 || std::abs(corner.y - l.stage->y) > 2;
                if (moved && l.what.starts_with("prop ")) continue;
                ++labelsChecked_;
                std::ostringstream where;
                where << room->className() << " (" << step << "): " << l.what << " \"" << l.text << "\" on " << key << " at ("
                      << std::lround(at.x) << ", " << std::lround(at.y) << ")";
                if (!l.hotspot.empty() && !liveNames.count(l.hotspot)) {
                    failures_.insert(where.str() + " names " + l.hotspot + ", which is not live");
                    continue;
                }
                // Words beside their shape point at it: the tap goes where the leader ends.
                const std::string reached = room->hitAt(l.leader ? img->localToGlobal({l.leader->x * sx, l.leader->y * sy}) : at);
                if (reached != l.hotspot)
                    failures_.insert(where.str() + " names " + (l.hotspot.empty() ? "no hotspot" : l.hotspot) +
                                     ", a tap there reaches " + (reached.empty() ? "no hotspot" : reached));
                // A caption's leader ends on its thing, which answers there or (in a state that
                // leaves it inert) nothing does.
                if (l.pointsAt) {
                    const std::string pointed = room->hitAt(img->localToGlobal({l.pointsAt->x * sx, l.pointsAt->y * sy}));
                    if (!pointed.empty() && pointed != l.pointsTo)
                        failures_.insert(where.str() + " points at " + l.pointsTo + ", a tap where its leader ends reaches " + pointed);
                }
            }
        }
    }

    const std::set<std::string>& failures() const { return failures_; }
    int looksChecked() const { return looksChecked_; }
    int labelsChecked() const { return labelsChecked_; }

private:
    HeadlessGame& game_;
    std::multimap<std::string, MapLabel> labels_;
    std::set<std::string> looks_;
    std::set<std::string> failures_;
    int looksChecked_ = 0, labelsChecked_ = 0;
};

#ifdef VELLORIN_SCENARIOS
TEST(LabelTruth, EveryLabelShownOnTheWalkthroughReachesWhatItNames) {
    const fs::path maps = defaultMedia() / "labels";
    ASSERT_TRUE(fs::is_directory(maps)) << "no label maps in " << maps << " (build the media)";
    const fs::path dir = fs::temp_directory_path() / ("vellorin-labels-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    {
        HeadlessGame game({dir, defaultMedia(), {800, 512}, nullptr});
        LabelWalk walk(game, readLabelMaps(maps));
        std::ostringstream out;
        ScriptRunner run(game, out, VELLORIN_SCENARIOS);
        int lineNo = 0;
        run.afterLine = [&](const std::string& text) {
            ++lineNo;
            if (text.empty() || text[0] == '#' || text.starts_with("print")) return;
            walk.check("line " + std::to_string(lineNo) + " \"" + text + "\"");
        };
        try {
            run.file(fs::path(VELLORIN_SCENARIOS) / "walkthrough.vscript");
        } catch (const ScriptFailure& f) {
            ADD_FAILURE() << f.line;
        }
        EXPECT_GT(walk.labelsChecked(), 0);
        std::string all;
        for (const auto& f : walk.failures()) all += "\n  " + f;
        EXPECT_TRUE(walk.failures().empty()) << walk.failures().size() << " labels of " << walk.labelsChecked()
                                             << " (in " << walk.looksChecked() << " looks of rooms) mislead:" << all;
    }
    fs::remove_all(dir);
}
#endif

}  // namespace
}  // namespace vellorin::testkit
