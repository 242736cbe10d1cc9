#include "screens/ingamescreens/Room.hpp"

#include <filesystem>

#include "Game.hpp"
#include "engine/core/Log.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

std::vector<TaggedFile> roomFiles(const std::string& folder, const std::string& tagPrefix,
                                  const std::vector<std::string>& fileNames, const std::vector<int>& tagNumbers) {
    std::vector<TaggedFile> out;
    for (std::size_t i = 0; i < fileNames.size(); ++i) {
        const int n = i < tagNumbers.size() ? tagNumbers[i] : static_cast<int>(i) + 1;
        out.push_back({tagPrefix + (n < 10 ? "_0" : "_") + std::to_string(n),
                       "./media/graphics/InGame/" + folder + "/" + fileNames[i]});
    }
    return out;
}

const std::string& LookLines::next() {
    static const std::string none;
    if (lines_.empty()) return none;
    const std::string& l = lines_[i_ % lines_.size()];
    ++i_;
    return l;
}

Room::Room(vel::AssetManager& assets, Game& game, const MediaPlan& plan)
    : Scene(assets, game, plan.name), plan_(plan) {
    whenAddedToStage([this] { enter(); });
}

Room::~Room() = default;

void Room::enter() {
    queueTagged(plan_.files);
    loadQueue([this] {
        onLoadAssets();
        if (!touchListener_) touchListener_ = on(vel::EventType::Touch, [this](vel::Event& e) { TouchHandler(e); });
        game().SavedGame.SaveCurrentRoom(className(), holderName());
    });
}

// --- touches

bool Room::isBackTouch(const vel::Touch& t) const {
    return goback && goback->SourceImage && t.target == goback->SourceImage.get();
}

void Room::TouchHandler(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty()) return;
    const vel::Touch& t = touches.front();
    if (t.phase != vel::TouchPhase::Ended || Animating) return;
    if (isBackTouch(t)) {
        onBack();
        return;
    }
    onTap(t.global);
}

void Room::followTouch(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty() || Animating) return;
    const vel::Touch& t = touches.front();
    switch (t.phase) {
        case vel::TouchPhase::Began: onTouchBegan(t); break;
        case vel::TouchPhase::Moved: onTouchMoved(t.global); break;
        case vel::TouchPhase::Ended: onTouchEnded(t.global); break;
    }
}

void Room::onBack() {
    const std::string parent = parentRoom();
    if (parent.empty()) return;
    sfx().PlaySFX_Powm();
    FadeOut(parent, true);
}

// --- building

std::shared_ptr<vel::Image> Room::setBackground(const std::string& key) {
    if (bg) removeChild(bg.get(), true);
    bg = vel::make<vel::Image>(tex(key));
    bg->name = key;
    // The background covers the whole stage, so that every touch on the room area reaches the room,
    // even when its picture is missing and only the stand-in shows.
    bg->setWidth(800);
    bg->setHeight(512);
    addChildAt(bg, 0);
    return bg;
}

std::shared_ptr<vel::Image> Room::picture(const std::string& key, bool visible) {
    auto img = image(key);
    if (const PlanPicture* p = plan_.picture(key)) {
        img->x = p->pos.x;
        img->y = p->pos.y;
    }
    img->visible = visible;
    addChild(img);
    return img;
}

void Room::showPicture(vel::Image& prop, const std::string& key) const {
    prop.setTexture(tex(key));
    prop.name = key;
}

std::shared_ptr<vel::MovieClip> Room::clip(const std::string& prefix, double fps, bool loop, bool play) {
    auto frames = assets().getTextures(prefix);
    if (frames.empty()) {
        vel::logLine("no frames named " + prefix + "* for " + className());
        frames.push_back(tex(prefix));
    }
    auto c = vel::make<vel::MovieClip>(std::move(frames), fps);
    c->name = prefix;
    c->loop = loop;
    c->touchable = false;
    if (!play) c->pause();
    juggler().add(*c, c->lifeToken());
    addChild(c);
    return c;
}

std::shared_ptr<vel::Polygon> Room::CreateHit(const std::string& hitName, const std::string& state) {
    const PlanHotspot* h = plan_.hotspot(hitName, state);
    if (!h) {
        vel::logLine("no outline for " + hitName + (state.empty() ? "" : " (" + state + ")") + " in " + className());
        return nullptr;
    }
    auto p = vel::make<vel::Polygon>(h->outline);
    p->name = hitName;
    p->alpha = 0;
    p->touchable = false;
    addChild(p);
    std::erase_if(hits_, [&](const auto& e) { return e.second.expired(); });
    hits_.emplace_back(hitName, p);
    return p;
}

void Room::clearHit(std::shared_ptr<vel::Polygon>& hit) {
    if (!hit) return;
    hit->clear();
    removeChild(hit.get());
    hit.reset();
}

bool Room::hits(const std::shared_ptr<vel::Polygon>& hit, vel::Point p) { return hit && hit->containsGlobal(p); }

std::vector<Room::LiveHotspot> Room::liveHotspots() const {
    std::vector<LiveHotspot> out;
    for (const auto& [n, w] : hits_)
        if (auto p = w.lock(); p && !p->empty() && p->parent()) out.push_back({n, p.get()});
    return out;
}

void Room::addBackButton() {
    if (!goback) goback = vel::make<GoBackButton>(assets(), game());
    addChild(goback);
}

void Room::removeBackButton() {
    if (goback) removeChild(goback.get());
}

// --- records

vel::MapPtr Room::record() const { return game().SavedGame.record(className()); }

vel::Value Room::rec(const std::string& key) const { return recordOf(className(), key); }

bool Room::is(const std::string& key, const vel::Value& word) const { return vel::looseEquals(rec(key), word); }

vel::Value Room::recordOf(const std::string& room, const std::string& key) const {
    auto r = game().SavedGame.record(room);
    if (!r) return {};
    auto it = r->find(key);
    return it == r->end() ? vel::Value{} : it->second;
}

bool Room::recordIs(const std::string& room, const std::string& key, const vel::Value& word) const {
    return vel::looseEquals(recordOf(room, key), word);
}

void Room::save(const std::string& key, vel::Value v) { save({{key.c_str(), std::move(v)}}); }

void Room::save(std::initializer_list<std::pair<const char*, vel::Value>> kv) {
    if (auto stored = record()) SaveArray = stored;
    for (const auto& [k, v] : kv) (*SaveArray)[k] = v;
    game().SavedGame.SaveRoomData(className(), SaveArray);
}

vel::MapPtr& Room::neighbourMap(const std::string& room) {
    for (auto& [n, m] : neighbourMaps_)
        if (n == room) return m;
    neighbourMaps_.emplace_back(room, std::make_shared<vel::ValueMap>());
    return neighbourMaps_.back().second;
}

void Room::saveInto(const std::string& room, const std::string& key, vel::Value v) {
    if (room == className()) {
        save(key, std::move(v));
        return;
    }
    vel::MapPtr& m = neighbourMap(room);
    if (auto stored = game().SavedGame.record(room)) m = stored;
    (*m)[key] = std::move(v);
    game().SavedGame.SaveRoomData(room, m);
}

void Room::markSeen() {
    if (!is("SeenIt", "Yes")) save("SeenIt", "Yes");
}

// --- leaving

void Room::FadeOut(const std::string& loadClass, bool Fade) {
    if (!GamePlayHandler::hasScene(loadClass)) {
        vel::logLine("no room named " + loadClass + " in this build; staying in " + className());
        return;
    }
    if (touchListener_) off(touchListener_);
    touchListener_ = 0;
    touchable = false;
    auto& m = manager();
    if (!Fade) {
        m.BlackOutRectangleFade(1, 0.5, [this](bool blackOut) { Exit(blackOut); });
        m.LoadScene(loadClass);
    } else {
        m.LoadSceneAlphaFade(loadClass, [this] { Exit(false); });
    }
}

void Room::Exit(bool blackOut) {
    removeBackButton();
    goback.reset();
    for (const auto& f : plan_.files) {
        const std::filesystem::path p(f.path);
        const std::string key = p.stem().string();
        if (keepsLoaded(key)) continue;
        if (p.extension() == ".xml") assets().removeTextureAtlas(key);
        else assets().removeTexture(key);
    }
    clearTags(plan_.files);
    auto& m = manager();
    if (blackOut) m.BlackOutRectangleFade(0, 0.5);
    m.UnloadScene();
    dispose();
}

// --- sound and narration

SoundFX& Room::sfx() const { return *game().SoundFXObj; }
Music& Room::music() const { return *game().MusicObj; }
Ambient& Room::ambient() const { return *game().AmbientObj; }

ReadOut* Room::readOut() const {
    auto& m = game().screenGamePlayHandler;
    return m ? m->ReadOutObj.get() : nullptr;
}

Inventory* Room::inventory() const {
    auto& m = game().screenGamePlayHandler;
    return m ? m->InventoryObj.get() : nullptr;
}

void Room::say(const std::string& line) const {
    if (auto* r = readOut()) r->ToggleReadOut(line);
}

void Room::sayInTurn(std::initializer_list<const char*> lines) {
    if (lines.size() == 0) return;
    const int n = static_cast<int>(lines.size());
    const int i = phraseCounter_ % n;
    say(lines.begin()[i]);
    phraseCounter_ = (i + 1) % n;
}

void Room::hideReadOut() const {
    if (auto* r = readOut()) r->HideReadOut();
}

void Room::firstVisitMusic(double delay, std::function<void()> startSong, bool evenOverSong) {
    if (is("FirstTime", "Yes")) return;
    if (!evenOverSong && music().currentSong) return;
    save("FirstTime", "Yes");
    afterRoom(delay, std::move(startSong));
}

void Room::songIfQuiet(double delay, std::function<void()> startSong) const {
    if (!music().currentSong) afterRoom(delay, std::move(startSong));
}

void Room::fadeOutBeds(std::initializer_list<const char*> ids, double seconds) const {
    for (const char* id : ids) ambient().soundManager.tweenVolumeComplex(id, 0, seconds, "stop");
}

void Room::afterRoom(double seconds, std::function<void()> f) const { game().juggler().delayedCall(seconds, std::move(f)); }

void Room::openDocument(const std::string& pageKey, vel::Point pagePos, bool fade, std::function<void()> opened) {
    if (document_) removeChild(document_.get(), true);
    document_ = vel::make<vel::Container>();
    document_->name = "document";
    auto backing = vel::make<vel::Polygon>(std::vector<vel::Point>{{0, 0}, {800, 0}, {800, 512}, {0, 512}}, 0x000000);
    backing->alpha = 0.5f;
    document_->addChild(backing);
    documentPage_ = image(pageKey, pagePos.x, pagePos.y);
    document_->addChild(documentPage_);
    addChild(document_);
    // A room whose back button stays on screen keeps it as it is; otherwise it comes with the page.
    backStays_ = goback && goback->parent() == this;
    addBackButton();  // on top of the document
    if (!fade) {
        document_->alpha = 1;
        goback->alpha = 1;
        if (opened) opened();
        return;
    }
    Animating = true;
    document_->alpha = 0;
    if (!backStays_) {
        goback->alpha = 0;
        tween(*goback, 0.5).animate(goback->propAlpha(), 1);
    }
    tween(*document_, 0.5).animate(document_->propAlpha(), 1).onComplete([this, opened = std::move(opened)] {
        Animating = false;
        if (opened) opened();
    });
}

void Room::closeDocument(std::function<void()> closed) {
    if (!document_) return;
    Animating = true;
    if (goback && !backStays_) tween(*goback, 0.5).animate(goback->propAlpha(), 0);
    tween(*document_, 0.5).animate(document_->propAlpha(), 0).onComplete([this, closed = std::move(closed)] {
        Animating = false;
        if (!backStays_) removeBackButton();
        if (goback) goback->alpha = 1;
        removeChild(document_.get(), true);
        document_.reset();
        documentPage_.reset();
        if (closed) closed();
    });
}

bool Room::armed(const std::string& item) const {
    const Inventory* inv = inventory();
    return inv && inv->isArmed(item);
}

}  // namespace vellorin
