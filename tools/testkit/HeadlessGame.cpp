/*
 * Runs the game in-process on a headless platform, for scripts and tests to drive. A launch builds
 * the platform and then the root object on it. Input goes to the platform, and the code here moves
 * game time in frame() alone, which wait(), tap() and drag() build on. The queries walk the live
 * display tree, stores and sound players, and answer null or empty when no game is running,
 * whereas game() and engine() throw. Hotspot and inventory helpers turn names into stage points
 * that a real touch would reach, so a test acts through the same hit testing as a player.
 */
#include "HeadlessGame.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Game.hpp"
#include "Main.hpp"
#include "Save.hpp"
#include "engine/store/FlushBatch.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/inventory/ItemCatalogue.hpp"
#include "engine/app/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "engine/display/TextField.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/store/Value.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/Scene.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/ingamescreens/RoomView.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/inventory/InventoryDetail.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin::testkit {

// A variable that is set but empty counts as unset, so the built-in path still applies.
std::filesystem::path defaultMedia() {
    if (const char* env = std::getenv("VELLORIN_MEDIA"); env && *env) return env;
    return VELLORIN_BUILD_MEDIA;  // the tree the build generated
}

// Cuts the names out of the log lines, so it depends on their exact wording: a line phrased
// otherwise is skipped silently. Repeated requests are kept, in log order, which last() relies on.
std::vector<std::string> RoomRequests::missing() const {
    // "no room named Cave in this build; staying in …" from a room's way out, and the room manager's
    // own "no room named "Cave" in this build".
    static constexpr std::string_view kHead = "no room named ", kTail = " in this build";
    std::vector<std::string> out;
    for (const std::string& l : log_.lines()) {
        if (!l.starts_with(kHead)) continue;
        // The search starts behind the 14 characters of the head. In "no room named Cave in this
        // build" the tail is found at 18, and 18 - 14 gives the 4 letters of the name.
        const auto end = l.find(kTail, kHead.size());
        if (end == std::string::npos) continue;
        std::string name = l.substr(kHead.size(), end - kHead.size());
        // The length test keeps front() and back() off an empty name, and keeps a lone quote mark,
        // which is both first and last, from making size() - 2 wrap round.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        out.push_back(std::move(name));
    }
    return out;
}

std::string RoomRequests::last() const {
    const auto all = missing();
    return all.empty() ? std::string() : all.back();
}

HeadlessGame::HeadlessGame(Options opts) : opts_(std::move(opts)) {}

HeadlessGame::~HeadlessGame() { quit(); }

void HeadlessGame::launch() { launchWith({}); }

// Any running game is torn down first, so the old root object is gone before the new one opens
// stores in the same data folder.
void HeadlessGame::launchWith(const std::function<void(vel::Engine&)>& configure) {
    quit();
    platform_ = std::make_unique<vel::HeadlessPlatform>(opts_.screen);
    // The stores are opened as the root object is made.
    vel::ScopedStoreFiles files(opts_.storeFiles);
    // The scoped store files above stay in force until this function returns, so they cover the
    // whole construction.
    main_ = std::make_unique<Main>(*platform_, opts_.mediaDir, opts_.dataDir, configure);
}

// The root object was built on a reference to the platform, so it must go first. Calling this with
// nothing running does nothing, which launchWith() and the destructor count on.
void HeadlessGame::quit() {
    main_.reset();
    platform_.reset();
}

Game& HeadlessGame::game() {
    if (!main_) throw std::logic_error("the game is not running");
    return main_->game();
}

vel::Engine& HeadlessGame::engine() {
    if (!main_) throw std::logic_error("the game is not running");
    return main_->engine();
}

// The clock moves before the step and by the same amount, so the platform's time and the engine's
// elapsed time stay together. Frames asked for while no game runs are not counted.
void HeadlessGame::frame() {
    if (!main_) return;
    ++framesRun_;
    platform_->advanceClock(vel::Engine::kFrame);
    main_->engine().step(vel::Engine::kFrame);
}

// Time is rounded to the nearest whole frame, so less than half a frame runs none. The negated
// comparison also turns NaN away.
void HeadlessGame::wait(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;  // no time, or none that can be counted in frames
    const long n = std::lround(seconds / vel::Engine::kFrame);
    for (long i = 0; i < n && main_; ++i) frame();
}

// Hands over the touch without running a frame; the caller decides when the game gets to see it.
// Only touches that had a platform to go to are counted.
void HeadlessGame::touchBegin(vel::Point p, int id) {
    if (!platform_) return;
    ++touches_;
    platform_->touch(vel::PlatformEventKind::TouchBegan, id, p);
}
void HeadlessGame::touchMove(vel::Point p, int id) {
    if (platform_) platform_->touch(vel::PlatformEventKind::TouchMoved, id, p);
}
void HeadlessGame::touchEnd(vel::Point p, int id) {
    if (platform_) platform_->touch(vel::PlatformEventKind::TouchEnded, id, p);
}

// Press and release are both handed over before the single frame, unlike drag(), which runs a
// frame between them.
void HeadlessGame::tap(vel::Point p) {
    touchBegin(p);
    touchEnd(p);
    frame();
}

// Takes steps + 2 frames: one after the press, one per move and one after the release. From x = 0
// to 100 in 4 steps the moves land on 25, 50, 75 and 100, so the finger is already at the end when
// it lifts.
void HeadlessGame::drag(vel::Point from, vel::Point to, int steps) {
    // At least one step, or a zero or negative count would skip the moves and release at a point
    // the finger never travelled to.
    steps = std::max(1, steps);
    touchBegin(from);
    frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frame();
    }
    touchEnd(to);
    frame();
}

void HeadlessGame::deactivate() {
    if (platform_) platform_->lifecycle(vel::PlatformEventKind::Deactivated);
    frame();
}
void HeadlessGame::activate() {
    if (platform_) platform_->lifecycle(vel::PlatformEventKind::Activated);
    frame();
}

// Draws the current state without stepping, so taking a picture does not use up a frame of game
// time.
bool HeadlessGame::screenshot(const std::filesystem::path& file) {
    if (!main_) return false;
    main_->engine().render();
    return main_->engine().renderer().writePng(file);
}

// Builds the inventory in its saved form, filling slots from 0 in the order given. It is all or
// nothing: the first name not in the catalogue ends it with nullopt and is passed back through
// `unknown` when that is given. Duplicates are not merged; each takes a slot of its own.
std::optional<vel::Value> savedInventory(const std::vector<std::string>& items, std::string* unknown) {
    auto list = std::make_shared<vel::ValueList>();
    int slot = 0;
    for (const std::string& name : items) {
        const ItemInfo* info = findItem(name);
        if (!info) {
            if (unknown) *unknown = name;
            return std::nullopt;
        }
        vel::Value e = vel::Value::newList();
        e.push(name);
        e.push(info->barKey);
        e.push(slot);
        // Slots count from 0 across all pages, but pages count from 1: if a page held 5 slots,
        // slot 4 would be on page 1 and slot 5 on page 2. The order name, key, slot, page is the
        // one inventoryEntries() reports.
        e.push(slot / Inventory::kSlotsPerPage + 1);
        list->push_back(e);
        ++slot;
    }
    return vel::Value(list);
}

// Writes straight to the game's store on disk, so it is refused while a game is running and has
// that store in use. False therefore means either a running game or a failed flush.
bool HeadlessGame::seed(const std::string& key, vel::Value v) {
    if (running()) return false;
    vel::LocalStore s(opts_.dataDir, Save::kGameStore);
    (*s.data())["DeclareSave"] = vel::Value(true);
    (*s.data())[key] = std::move(v);
    return s.flush();
}

namespace {
// Usual values are left out to keep the tree short: no "alpha" means 1, and no "visible" or
// "touchable" means true. Hidden objects are still listed with their children, and a container has
// "children" even when it is empty.
nlohmann::json dump(const vel::DisplayObject& o) {
    nlohmann::json j;
    j["kind"] = o.kind();
    if (!o.name.empty()) j["name"] = o.name;
    j["x"] = o.x;
    j["y"] = o.y;
    if (o.alpha != 1) j["alpha"] = o.alpha;
    if (!o.visible) j["visible"] = false;
    if (!o.touchable) j["touchable"] = false;
    if (auto* t = dynamic_cast<const vel::TextField*>(&o)) j["text"] = t->text();
    if (auto* i = dynamic_cast<const vel::Image*>(&o); i && i->texture() && !i->texture()->name().empty())
        j["texture"] = i->texture()->name();
    if (auto* c = dynamic_cast<const vel::Container*>(&o)) {
        auto& kids = j["children"] = nlohmann::json::array();
        for (const auto& ch : c->children()) kids.push_back(dump(*ch));
    }
    return j;
}
}  // namespace

// Depth first, the object itself before its children, so of several objects with one name the
// first in child order wins. `o` must not be null.
vel::DisplayObject* findIn(vel::DisplayObject* o, const std::string& name) {
    if (o->name == name) return o;
    if (auto* c = dynamic_cast<vel::Container*>(o))
        for (const auto& ch : c->children())
            if (auto* f = findIn(ch.get(), name)) return f;
    return nullptr;
}

nlohmann::json HeadlessGame::tree() const {
    if (!main_) return nullptr;
    return dump(main_->engine().stage());
}

// The pointer belongs to the display tree, so it should not be kept across frames or a quit.
vel::DisplayObject* HeadlessGame::find(const std::string& name) const {
    return main_ ? findIn(&main_->engine().stage(), name) : nullptr;
}

// Any name other than "sound" or "hint" gives the main game store, so a misspelt one is not
// reported.
nlohmann::json HeadlessGame::store(const std::string& which) const {
    if (!main_) return nullptr;
    auto& save = main_->game().SavedGame;
    const auto& s = which == "sound" ? save.SavedSoundObj : which == "hint" ? save.SavedHintObj : save.SavedGameObj;
    return vel::toJson(vel::Value(s.data()));
}

nlohmann::json HeadlessGame::record(const std::string& name) const {
    if (!main_) return nullptr;
    return vel::toJson(main_->game().SavedGame.game(name));
}

// Gives an empty array, not null, when no game is running, so that case looks the same as silence.
nlohmann::json HeadlessGame::sounds() const {
    nlohmann::json out = nlohmann::json::array();
    if (!main_) return out;
    auto& g = main_->game();
    auto add = [&](const char* player, const SoundManager& m) {
        for (const auto& s : m.playing())
            out.push_back({{"player", player}, {"id", s.id}, {"volume", s.volume}, {"position", s.positionMs}});
    };
    add("sfx", g.SoundFXObj->soundManager);
    add("music", g.MusicObj->soundManager);
    add("ambient", g.AmbientObj->soundManager);
    return out;
}

Scene* HeadlessGame::scene() const {
    if (!main_) return nullptr;
    auto& m = main_->game().screenGamePlayHandler;
    return m ? m->loaded() : nullptr;
}

Room* HeadlessGame::room() const { return roomview::asRoom(scene()); }

// Outline points are converted from the shape's own coordinates to global ones, the same space
// hotspotPoint() searches.
nlohmann::json HeadlessGame::hotspots() const {
    nlohmann::json out = nlohmann::json::array();
    Room* r = room();
    if (!r) return out;
    for (const auto& h : roomview::liveHotspots(*r)) {
        nlohmann::json pts = nlohmann::json::array();
        for (const auto& p : h.shape->points()) {
            const vel::Point g = h.shape->localToGlobal(p);
            pts.push_back({g.x, g.y});
        }
        out.push_back({{"name", h.name}, {"outline", pts}});
    }
    return out;
}

// Nullopt means that there is no such live hotspot, or that no grid point inside it can be
// touched, as when a layer covers it. If several share the name, the last one listed is the target
// and the others count as overlapping neighbours.
std::optional<vel::Point> HeadlessGame::hotspotPoint(const std::string& name) const {
    Room* r = room();
    if (!r) return std::nullopt;
    const auto live = roomview::liveHotspots(*r);
    const vel::Polygon* target = nullptr;
    for (const auto& h : live)
        if (h.name == name) target = h.shape;
    if (!target) return std::nullopt;
    const vel::Rect b = target->boundsIn(nullptr);
    std::optional<vel::Point> fallback;
    // A fine grid over the outline's bounds: the first point inside it and no other live hotspot wins.
    // Only points where a touch reaches the room count: not under a heads-up layer or the back arrow.
    constexpr int n = 40;
    // Starting at 1 and stopping before n keeps off the edges of the bounds and leaves 39 x 39
    // points, tried row by row from the top.
    for (int j = 1; j < n; ++j)
        for (int i = 1; i < n; ++i) {
            // With b.x = 100 and b.w = 80 the columns are 2 apart, running from 102 to 178.
            const vel::Point p{b.x + b.w * static_cast<float>(i) / n, b.y + b.h * static_cast<float>(j) / n};
            if (!target->containsGlobal(p) || !reachesRoom(p)) continue;
            bool alone = true;
            for (const auto& h : live)
                if (h.shape != target && h.shape->containsGlobal(p)) alone = false;
            if (alone) return p;
            // The first reachable point shared with another hotspot is kept in case no point
            // belongs to the target alone; a tap there may go to the neighbour.
            if (!fallback) fallback = p;
        }
    return fallback;
}

// Tells only that the hotspot is live. It may still be covered, in which case hotspotPoint() finds
// nothing.
bool HeadlessGame::hotspotLive(const std::string& name) const {
    if (Room* r = room())
        for (const auto& h : roomview::liveHotspots(*r))
            if (h.name == name) return true;
    return false;
}

// Climbs from the topmost object hit towards the stage. Reaching the room's scene means the touch
// lands in the room, unless the back arrow was passed on the way: the arrow can sit inside that
// scene, so finding the scene alone would not be enough.
bool HeadlessGame::reachesRoom(vel::Point p) const {
    Room* r = room();
    if (!r || !main_) return false;
    const vel::DisplayObject* hit = main_->engine().stage().hitTest(p);
    const vel::DisplayObject* back = roomview::backButton(*r);
    const vel::DisplayObject* view = &roomview::asScene(*r);
    bool onBack = false;
    for (const vel::DisplayObject* o = hit; o; o = o->parent()) {
        if (back && o == back) onBack = true;
        if (o == view) return !onBack;
    }
    return false;
}

// The middle of the arrow's image, provided the arrow is on the stage. When the close-up's arrow
// gives no point, the room's own is tried.
std::optional<vel::Point> HeadlessGame::backButtonPoint() const {
    auto centre = [](const GoBackButton* b) -> std::optional<vel::Point> {
        if (!b || !b->SourceImage || !b->onStage()) return std::nullopt;
        const vel::Rect r = b->SourceImage->boundsIn(nullptr);
        return vel::Point{r.x + r.w / 2, r.y + r.h / 2};
    };
    // An open close-up lies over the room: its own arrow comes first.
    if (const Inventory* inv = inventory(); inv && inv->closeUpOpen() && inv->DetailObj)
        if (auto p = centre(inv->DetailObj->goback.get())) return p;
    Room* r = room();
    return r ? centre(roomview::backButton(*r)) : std::nullopt;
}

nlohmann::json HeadlessGame::readout() const {
    if (!main_) return nullptr;
    auto& m = main_->game().screenGamePlayHandler;
    if (!m || !m->ReadOutObj) return nullptr;
    return {{"shown", m->ReadOutObj->shown()}, {"text", m->ReadOutObj->text()}};
}

Inventory* HeadlessGame::inventory() const {
    if (!main_) return nullptr;
    auto& m = main_->game().screenGamePlayHandler;
    return m ? m->InventoryObj.get() : nullptr;
}

// Null means there is no inventory at all; an inventory holding nothing gives an empty array.
nlohmann::json HeadlessGame::inventoryEntries() const {
    const Inventory* inv = inventory();
    if (!inv) return nullptr;
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : inv->entries()) out.push_back({e.name, e.key, e.slot, e.page});
    return out;
}

nlohmann::json HeadlessGame::armed() const {
    const Inventory* inv = inventory();
    if (!inv || inv->armedItemName().empty()) return nullptr;
    return inv->armedItemName();
}

namespace {
// What lies on top where a touch at `p` lands, in words: the nearest named object and what it is.
std::string whatIsHit(vel::Engine& engine, vel::Point p) {
    // The whole chain of parents is climbed even after a name is found, because an enclosing fade,
    // menu or hint layer explains more than the part hit: a button named "Yes" inside "Menu" is
    // reported as the in-game menu.
    const vel::DisplayObject* hit = engine.stage().hitTest(p);
    std::string name;
    for (const vel::DisplayObject* o = hit; o; o = o->parent()) {
        if (o->name == "BlackOutRect") return "the black fade (the game is leaving the room or the play)";
        if (o->name == "Menu") return "the in-game menu";
        if (o->name == "Hint") return "the hint layer (its panel is open)";
        if (name.empty() && !o->name.empty()) name = o->name;
    }
    return hit ? (name.empty() ? std::string("an unnamed ") + hit->kind() : vel::quote(name)) : std::string("nothing");
}
}  // namespace

// `why` is written on success too, and is then empty, so an old reason does not linger.
bool HeadlessGame::tapItem(const std::string& name, std::string* why) {
    std::string reason = tapItemOrWhy(name);
    if (why) *why = reason;
    return reason.empty();
}

// Brings the item up one tap at a time, asking the inventory afresh before each for the next place
// to touch, and returns an empty string once the item itself was tapped. That says the tap was
// made, not that the item is now armed, which armed() tells. The limit of 8 taps ends the loop if
// the bar never gets there.
std::string HeadlessGame::tapItemOrWhy(const std::string& name) {
    for (int step = 0; step < 8; ++step) {
        Inventory* inv = inventory();
        if (!inv) return "cannot be tapped: there is no inventory";
        if (!inv->holds(name)) return "is not held";
        const auto p = inv->nextTapFor(name);
        if (!p) return "is held but has no place in the bar (every slot is taken)";
        // The toggle button, an arrow or the item: a touch there must reach the inventory.
        bool reaches = false;
        // The hit is often a child of the bar, so its parents are climbed until the inventory
        // turns up. Without this check a tap could land on a layer above and set off something
        // else.
        for (const vel::DisplayObject* o = main_->engine().stage().hitTest(*p); o && !reaches; o = o->parent())
            reaches = o == inv;
        if (!reaches)
            return "is held but cannot be tapped: a touch on the bar reaches " + whatIsHit(main_->engine(), *p) +
                   " over it";
        // Read before the tap, since the tap may move the bar. If the point just touched is the
        // item's own place, the work is done; otherwise it was a toggle or an arrow, and another
        // round follows.
        const auto target = inv->stagePointOf(name);
        tap(*p);
        wait(0.3);
        if (target && target->x == p->x && target->y == p->y) return {};
    }
    return "is held but the taps on the bar did not bring it up (the bar does not answer)";
}

}  // namespace vellorin::testkit
