#include "Probe.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "Art.hpp"
#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/PreLoader.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/RoomView.hpp"

namespace vellorin::media {

namespace fs = std::filesystem;

namespace {

bool showsOnStage(const vel::DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible || o->alpha <= 0) return false;
    return true;
}

// Turned or scaled as the room opens (one that only may turn later lies still until then).
bool turned(const vel::DisplayObject* o) {
    for (; o; o = o->parent())
        if (o->rotation != 0 || o->scaleX != 1 || o->scaleY != 1) return true;
    return false;
}

void readPictures(const vel::DisplayObject& o, const MediaPlan& plan, StartView& v) {
    if (auto* img = dynamic_cast<const vel::Image*>(&o); img && !img->name.empty() && !plan.picture(img->name))
        v.others.push_back(img->boundsIn(nullptr));
    if (auto* img = dynamic_cast<const vel::Image*>(&o); img && plan.picture(img->name)) {
        const vel::Rect at = img->boundsIn(nullptr);
        const auto [it, first] = v.placed.insert({img->name, at});
        if (turned(img) || (!first && !(it->second == at))) v.loose.insert(img->name);
        if (showsOnStage(img)) v.shown.insert(img->name);
        if (const PlanPicture* pp = plan.picture(img->name); pp->turn.turns) {
            // Its pivot, in its own pixels scaled to the picture as shown, and the farthest corner from it.
            const vel::Rect b = img->localBounds();
            const float sx = pp->size.x > 0 ? b.w / pp->size.x : 1, sy = pp->size.y > 0 ? b.h / pp->size.y : 1;
            const vel::Point own = pp->turn.pivot.x < 0 || pp->turn.pivot.y < 0
                                       ? vel::Point{b.x + b.w / 2, b.y + b.h / 2}
                                       : vel::Point{b.x + pp->turn.pivot.x * sx, b.y + pp->turn.pivot.y * sy};
            const vel::Point centre = img->localToGlobal(own);
            // A round part (about its middle) shows only its disc; a pointer reaches its farthest corner.
            const bool round = std::abs(b.w - b.h) < std::max(b.w, b.h) * 0.35f &&
                               std::abs(own.x - (b.x + b.w / 2)) < b.w * 0.1f && std::abs(own.y - (b.y + b.h / 2)) < b.h * 0.1f;
            float radius = 0;
            if (round) {
                const vel::Point g = img->localToGlobal({own.x + std::min(b.w, b.h) / 2, own.y});
                radius = std::hypot(g.x - centre.x, g.y - centre.y);
            } else {
                for (const vel::Point c : {vel::Point{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}}) {
                    const vel::Point g = img->localToGlobal(c);
                    radius = std::max(radius, std::hypot(g.x - centre.x, g.y - centre.y));
                }
            }
            v.sweeps[img->name].push_back({centre, radius});
        }
    }
    if (auto* c = dynamic_cast<const vel::Container*>(&o))
        for (const auto& ch : c->children()) readPictures(*ch, plan, v);
}

void imageNames(const vel::DisplayObject& o, std::set<std::string>& names) {
    if (auto* img = dynamic_cast<const vel::Image*>(&o)) names.insert(img->name);
    if (auto* c = dynamic_cast<const vel::Container*>(&o))
        for (const auto& ch : c->children()) imageNames(*ch, names);
}

// The plan of the preload holder whose sheets the room shows pictures from: a plan of no scene that
// holds a picture the room shows and its own plan does not.
const MediaPlan* heldPlan(const Room& room) {
    std::set<std::string> names;
    imageNames(roomview::asScene(room), names);
    const MediaPlan& own = roomview::plan(room);
    for (const std::string& n : names) {
        if (own.picture(n)) continue;
        for (const MediaPlan* p : PlanRegistry::all())
            if (p != &own && !GamePlayHandler::hasScene(p->name) && p->picture(n)) return p;
    }
    return nullptr;
}

std::string xmlEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// A media tree of atlases alone: every sheet's regions at the sizes the plans give them, and no
// pictures, so that each stand-in a room shows takes its picture's own size on the stage (and a
// picture set to turn about its middle turns about the right point).
void writeAtlases(const fs::path& root) {
    for (const MediaPlan* plan : PlanRegistry::all()) {
        std::map<std::string, std::string> regions;  // sheet stem -> its SubTexture lines
        auto region = [&](const std::string& sheet, const std::string& key, vel::Point size) {
            regions[sheet] += "  <SubTexture name=\"" + xmlEscaped(key) + "\" x=\"0\" y=\"0\" width=\"" +
                              std::to_string(std::max(1L, std::lround(size.x))) + "\" height=\"" +
                              std::to_string(std::max(1L, std::lround(size.y))) + "\"/>\n";
        };
        for (const auto& p : plan->pictures)
            if (!p.sheet.empty()) region(p.sheet, p.key, p.size);
        for (const auto& c : plan->clips)
            for (int i = 0; i < c.frames; ++i) region(c.sheet, c.frame(i), c.size);
        for (const auto& f : plan->files) {
            const fs::path path(f.path);
            const auto it = regions.find(path.stem().string());
            if (it == regions.end() || lower(path.extension().string()) != ".xml") continue;
            std::string rel = f.path;
            if (rel.starts_with("./")) rel = rel.substr(2);
            if (rel.starts_with("media/")) rel = rel.substr(6);
            std::error_code ec;
            fs::create_directories((root / rel).parent_path(), ec);
            std::ofstream(root / rel) << "<TextureAtlas imagePath=\"" << xmlEscaped(it->first) << ".png\">\n"
                                      << it->second << "</TextureAtlas>\n";
        }
    }
}

// Asks the room's tap handler at the middle of every cell of the stage that lies in a live hotspot.
// A handler decides by which hotspots hold the point, so the cells held by the same hotspots are
// asked as one group, at three of its cells; only a group whose answers differ is asked cell by cell.
void readHits(Room& room, StartView& v) {
    const auto live = roomview::liveHotspots(room);
    if (live.empty() || live.size() > 64) return;
    constexpr int kC = StartView::kHitCols, kR = StartView::kHitRows;
    auto middle = [](std::size_t cell) {
        return vel::Point{(static_cast<float>(cell % kC) + 0.5f) * StartView::kHitCell,
                          (static_cast<float>(cell / kC) + 0.5f) * StartView::kHitCell};
    };
    std::map<std::uint64_t, std::vector<std::size_t>> groups;  // which hotspots hold it -> its cells
    for (std::size_t cell = 0; cell < std::size_t(kC) * kR; ++cell) {
        const vel::Point p = middle(cell);
        std::uint64_t holders = 0;
        for (std::size_t i = 0; i < live.size(); ++i)
            if (live[i].shape->containsGlobal(p)) holders |= std::uint64_t(1) << i;
        if (holders) groups[holders].push_back(cell);
    }
    v.hitNames = {""};
    v.hitGrid.assign(std::size_t(kC) * kR, 0);
    std::map<std::string, std::uint8_t> index;
    auto ask = [&](std::size_t cell) -> std::uint8_t {
        std::string name;
        try {
            name = roomview::hitAt(room, middle(cell));
        } catch (...) {
            return 0;  // a handler that fails as it is asked answers nothing there
        }
        if (name.empty()) return 0;
        auto [it, fresh] = index.try_emplace(name, std::uint8_t(0));
        if (fresh && v.hitNames.size() < 255) {
            it->second = static_cast<std::uint8_t>(v.hitNames.size());
            v.hitNames.push_back(name);
        }
        return it->second;
    };
    for (const auto& [holders, cells] : groups) {
        const std::uint8_t a = ask(cells.front()), b = ask(cells[cells.size() / 2]), c = ask(cells.back());
        const bool same = a == b && b == c;
        for (std::size_t cell : cells) v.hitGrid[cell] = same ? a : ask(cell);
    }
}

StartView readRoom(Room& room) {
    StartView v;
    const MediaPlan& plan = roomview::plan(room);
    v.back = roomview::wayBack(room);
    for (const auto& h : roomview::liveHotspots(room))
        for (const auto& planned : plan.hotspots)
            if (planned.name == h.name && planned.outline == h.shape->points()) v.live.insert({h.name, planned.state});
    const Scene& view = roomview::asScene(room);
    readPictures(view, plan, v);
    if (const MediaPlan* held = heldPlan(room)) {
        v.held = held->name;
        readPictures(view, *held, v);
    }
    return v;
}

}  // namespace

std::optional<std::string> StartView::reachedAt(vel::Point p) const {
    if (hitGrid.empty()) return std::nullopt;
    const int c = static_cast<int>(std::floor(p.x / kHitCell)), r = static_cast<int>(std::floor(p.y / kHitCell));
    if (c < 0 || r < 0 || c >= kHitCols || r >= kHitRows) return std::string();
    return hitNames[hitGrid[std::size_t(r) * kHitCols + c]];
}

std::map<std::string, StartView> probeRoomStarts() {
    std::map<std::string, StartView> out;
    const fs::path root = fs::temp_directory_path() / ("vellorin-mediagen-probe-" + std::to_string(std::random_device{}()));
    const fs::path atlasesOnly = root / "media", data = root / "data";
    std::error_code ec;
    fs::create_directories(atlasesOnly, ec);
    writeAtlases(atlasesOnly);
    vel::LogCapture quiet;  // every missing picture says so once; here that is expected
    for (const auto& name : SceneRegistry::instance().names()) {
        if (name.starts_with("TestRoom")) continue;  // rooms of the shell's own tests
        fs::remove_all(data, ec);
        fs::create_directories(data, ec);
        testkit::HeadlessGame game({data, atlasesOnly, {800, 512}, nullptr});
        if (!game.seed("CurrentRoomClass", vel::Value(name))) continue;
        game.launch();
        Game& g = game.game();
        if (g.screenStartUp) g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        if (g.PreLoaderObj) g.removeChild(g.PreLoaderObj.get(), true);
        g.PreLoaderObj.reset();
        g.addGamePlay();
        Room* room = nullptr;
        for (int i = 0; i < 240 && !(room && !roomview::asScene(*room).children().empty()); ++i) {
            game.frame();
            room = game.room();
        }
        if (!room || roomview::className(*room) != name) continue;
        game.wait(0.25);  // whatever the room shows a moment after it is built
        if ((room = game.room())) {
            StartView v = readRoom(*room);
            readHits(*room, v);
            out[roomview::plan(*room).name] = std::move(v);
        }
        quiet.clear();
    }
    fs::remove_all(root, ec);
    return out;
}

}  // namespace vellorin::media
