#include "Probe.hpp"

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
#include "screens/ingamescreens/Room.hpp"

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
    if (auto* img = dynamic_cast<const vel::Image*>(&o); img && plan.picture(img->name)) {
        const vel::Rect at = img->boundsIn(nullptr);
        const auto [it, first] = v.placed.insert({img->name, at});
        if (turned(img) || (!first && !(it->second == at))) v.loose.insert(img->name);
        if (showsOnStage(img)) v.shown.insert(img->name);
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
    imageNames(room, names);
    for (const std::string& n : names) {
        if (room.plan().picture(n)) continue;
        for (const MediaPlan* p : PlanRegistry::all())
            if (p != &room.plan() && !GamePlayHandler::hasScene(p->name) && p->picture(n)) return p;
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

StartView readRoom(const Room& room) {
    StartView v;
    const MediaPlan& plan = room.plan();
    for (const auto& h : room.liveHotspots())
        for (const auto& planned : plan.hotspots)
            if (planned.name == h.name && planned.outline == h.shape->points()) v.live.insert({h.name, planned.state});
    readPictures(room, plan, v);
    if (const MediaPlan* held = heldPlan(room)) {
        v.held = held->name;
        readPictures(room, *held, v);
    }
    return v;
}

}  // namespace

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
        testkit::HeadlessGame game({data, atlasesOnly, {800, 512}});
        if (!game.seed("CurrentRoomClass", vel::Value(name))) continue;
        game.launch();
        Game& g = game.game();
        if (g.screenStartUp) g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        if (g.PreLoaderObj) g.removeChild(g.PreLoaderObj.get(), true);
        g.PreLoaderObj.reset();
        g.addGamePlay();
        Room* room = nullptr;
        for (int i = 0; i < 240 && !(room && !room->children().empty()); ++i) {
            game.frame();
            room = game.room();
        }
        if (!room || room->className() != name) continue;
        game.wait(0.25);  // whatever the room shows a moment after it is built
        if ((room = game.room())) out[room->plan().name] = readRoom(*room);
        quiet.clear();
    }
    fs::remove_all(root, ec);
    return out;
}

}  // namespace vellorin::media
