#include "Probe.hpp"

#include <filesystem>
#include <random>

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

bool turns(const vel::DisplayObject* o) {
    for (; o; o = o->parent())
        if (o->rotation != 0 || o->pivotX != 0 || o->pivotY != 0 || o->scaleX != 1 || o->scaleY != 1) return true;
    return false;
}

void readPictures(const vel::DisplayObject& o, const MediaPlan& plan, StartView& v) {
    if (auto* img = dynamic_cast<const vel::Image*>(&o); img && plan.picture(img->name)) {
        const vel::Rect at = img->boundsIn(nullptr);
        const auto [it, first] = v.placed.insert({img->name, at});
        if (turns(img) || (!first && !(it->second == at))) v.loose.insert(img->name);
        if (showsOnStage(img)) v.shown.insert(img->name);
    }
    if (auto* c = dynamic_cast<const vel::Container*>(&o))
        for (const auto& ch : c->children()) readPictures(*ch, plan, v);
}

StartView readRoom(const Room& room) {
    StartView v;
    const MediaPlan& plan = room.plan();
    for (const auto& h : room.liveHotspots())
        for (const auto& planned : plan.hotspots)
            if (planned.name == h.name && planned.outline == h.shape->points()) v.live.insert({h.name, planned.state});
    readPictures(room, plan, v);
    return v;
}

}  // namespace

std::map<std::string, StartView> probeRoomStarts() {
    std::map<std::string, StartView> out;
    const fs::path root = fs::temp_directory_path() / ("vellorin-mediagen-probe-" + std::to_string(std::random_device{}()));
    const fs::path noMedia = root / "media", data = root / "data";
    std::error_code ec;
    fs::create_directories(noMedia, ec);
    vel::LogCapture quiet;  // every missing picture says so once; here that is expected
    for (const auto& name : SceneRegistry::instance().names()) {
        if (name.starts_with("TestRoom")) continue;  // rooms of the shell's own tests
        fs::remove_all(data, ec);
        fs::create_directories(data, ec);
        testkit::HeadlessGame game({data, noMedia, {800, 512}});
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
