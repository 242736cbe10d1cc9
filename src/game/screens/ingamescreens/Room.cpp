/*
 * The base that rooms are built on: it loads a room's files, lays its pictures, clips and tap
 * outlines by its MediaPlan, and reads and writes its saved record. Being added to the stage
 * starts enter, whose load ends in onLoadAssets and then the touch listener; a finished touch goes
 * through TouchHandler to onBack or onTap. Outlines from CreateHit are kept weakly in hits_, which
 * liveHotspots and hitAt read. Leaving runs from FadeOut to Exit, which releases the files and
 * ends with dispose.
 */
#include "screens/ingamescreens/Room.hpp"

#include <algorithm>
#include <filesystem>

#include "Game.hpp"
#include "engine/core/Log.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/ingamescreens/Book.hpp"
#include "screens/ingamescreens/DocumentOverlay.hpp"
#include "screens/ingamescreens/Letter.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

std::vector<TaggedFile> roomFiles(const std::string& folder, const std::string& tagPrefix,
                                  const std::vector<std::string>& fileNames, const std::vector<int>& tagNumbers) {
    std::vector<TaggedFile> out;
    for (std::size_t i = 0; i < fileNames.size(); ++i) {
        // A file without a number of its own takes its place counted from 1: the third file gets
        // "_03", and a given 12 makes "_12".
        const int n = i < tagNumbers.size() ? tagNumbers[i] : static_cast<int>(i) + 1;
        out.push_back({tagPrefix + (n < 10 ? "_0" : "_") + std::to_string(n),
                       "./media/graphics/InGame/" + folder + "/" + fileNames[i]});
    }
    return out;
}

// Goes round the list: with three lines the fourth call gives the first again. The result is a
// reference, so an empty list answers with a static string that outlives the call.
const std::string& LookLines::next() {
    static const std::string none;
    if (lines_.empty()) return none;
    const std::string& l = lines_[i_ % lines_.size()];
    ++i_;
    return l;
}

Room::Room(vel::AssetManager& assets, Game& game, const MediaPlan& plan)
    : Scene(assets, game, plan.name), TimedMusic(*this), plan_(plan) {
    // A derived room's overrides cannot be reached from this constructor, so the loading waits
    // until the room is added to the stage.
    whenAddedToStage([this] { enter(); });
}

Room::~Room() = default;

// A part's address is listed at most once, so however often it takes hold, one release ends it,
// and releasing a part that holds nothing changes nothing.
void Room::holdBusy(const void* part, bool held) {
    const auto at = std::find(busyParts_.begin(), busyParts_.end(), part);
    if (held && at == busyParts_.end()) busyParts_.push_back(part);
    if (!held && at != busyParts_.end()) busyParts_.erase(at);
}

void Room::enter() {
    if (const MediaPlan* held = preloaded())
        for (std::size_t i = 0; i + 1 < held->files.size(); i += 2) {
            const std::string sheet = std::filesystem::path(held->files[i + 1].path).stem().string();
            if (assets().getTextureAtlas(sheet)) continue;
            vel::logLine("the preloaded sheet " + sheet + " is not loaded; " + className() + " loads it");
            assets().enqueue(held->files[i].path);
            assets().enqueue(held->files[i + 1].path);
        }
    queueTagged(plan_.files);
    loadQueue([this] {
        onLoadAssets();
        // Listening starts after onLoadAssets, so no tap reaches a room whose props are not laid
        // yet. The check keeps it to one listener however often enter runs.
        if (!touchListener_) touchListener_ = on(vel::EventType::Touch, [this](vel::Event& e) { TouchHandler(e); });
        manager().roomBuilt(*this, currentRoomClass(), holderName());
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
    // Only the end of a touch counts, so one press makes one tap. A tap on a busy room is dropped,
    // not kept for later.
    if (t.phase != vel::TouchPhase::Ended || busy()) return;
    if (isBackTouch(t)) {
        onBack();
        return;
    }
    onTap(t.global);
}

void Room::followTouch(vel::Event& e) {
    const auto touches = e.touchesOn(this);
    if (touches.empty() || busy()) return;
    const vel::Touch& t = touches.front();
    switch (t.phase) {
        case vel::TouchPhase::Began: onTouchBegan(t); break;
        case vel::TouchPhase::Moved: onTouchMoved(t.global); break;
        case vel::TouchPhase::Ended: onTouchEnded(t.global); break;
    }
}

// The defaults of what a room states about itself, here once rather than in every room's file.
std::string Room::parentRoom() const { return {}; }
std::string Room::currentRoomClass() const { return className(); }
// Built on currentRoomClass, so a room that states another class there changes its holder's name
// too: "Attic" gives "AtticObj".
std::string Room::holderName() const { return currentRoomClass() + "Obj"; }

void Room::onBack() {
    const std::string parent = parentRoom();
    if (parent.empty()) return;
    sfx().PlaySFX_Powm();
    FadeOut(parent, true);
}

// --- building

std::shared_ptr<vel::Image> Room::setBackground(const std::string& key) {
    // Taking the old picture away first lets a room call this again to change its background;
    // index 0 then lays the new one beneath the props already there.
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

void Room::unsmoothed(std::initializer_list<vel::Image*> images) {
    for (vel::Image* i : images)
        if (i) i->smoothing = false;
}

void Room::showPicture(vel::Image& prop, const std::string& key) const {
    prop.setTexture(tex(key));
    prop.name = key;
}

std::shared_ptr<vel::MovieClip> Room::clip(const std::string& prefix, double fps, bool loop, bool play,
                                           const vel::AssetManager* from) {
    auto frames = (from ? *from : assets()).getTextures(prefix);
    if (frames.empty()) {
        vel::logLine("no frames named " + prefix + "* for " + className());
        // One frame from tex keeps the promise that callers get a clip they can place and play,
        // never null.
        frames.push_back(tex(prefix));
    }
    return addClip(vel::make<vel::MovieClip>(std::move(frames), fps), prefix, loop, play);
}

std::shared_ptr<vel::MovieClip> Room::clip(const std::string& clipName, const std::vector<ClipFrame>& frames,
                                           double fps, bool loop, bool play) {
    auto c = vel::make<vel::MovieClip>(std::vector<vel::TexturePtr>{}, fps);
    for (const auto& f : frames) c->addFrame(tex(f.key), f.seconds);
    return addClip(std::move(c), clipName, loop, play);
}

std::shared_ptr<vel::MovieClip> Room::addClip(std::shared_ptr<vel::MovieClip> c, const std::string& clipName, bool loop,
                                              bool play) {
    c->name = clipName;
    c->loop = loop;
    c->touchable = false;
    if (!play) c->pause();
    // The juggler gets the clip even when it starts paused, so a later play is all that is needed
    // to run it.
    juggler().add(*c, c->lifeToken());
    addChild(c);
    return c;
}

std::shared_ptr<vel::Image> Room::heldPicture(const std::string& key, bool visible) {
    auto img = image(key);
    // The place comes from the preloaded holder's plan, not from the room's own, because that is
    // where the regions of a held sheet are listed.
    if (const MediaPlan* held = preloaded())
        if (const PlanPicture* p = held->picture(key)) {
            img->x = p->pos.x;
            img->y = p->pos.y;
        }
    img->visible = visible;
    addChild(img);
    return img;
}

std::shared_ptr<vel::Polygon> Room::CreateHit(const std::string& hitName, const std::string& state) {
    return CreateHitIn(*this, hitName, state);
}

std::shared_ptr<vel::Polygon> Room::CreateHitIn(vel::Container& holder, const std::string& hitName,
                                                const std::string& state) {
    const PlanHotspot* h = plan_.hotspot(hitName, state);
    // A missing outline gives null, which hits and clearHit both accept, so the room goes on
    // without that hotspot.
    if (!h) {
        vel::logLine("no outline for " + hitName + (state.empty() ? "" : " (" + state + ")") + " in " + className());
        return nullptr;
    }
    auto p = vel::make<vel::Polygon>(h->outline);
    p->name = hitName;
    p->alpha = 0;
    // The outline takes no touches itself: they go to the room, which tests the point against the
    // shape through hits.
    p->touchable = false;
    holder.addChild(p);
    // Entries whose polygon is gone are dropped at each addition, so the list does not grow as
    // outlines are laid and cleared over and over.
    std::erase_if(hits_, [&](const auto& e) { return e.second.expired(); });
    hits_.emplace_back(hitName, p);
    return p;
}

void Room::clearHit(std::shared_ptr<vel::Polygon>& hit) {
    if (!hit) return;
    // Emptied as well as removed, so that liveHotspots passes it over even while someone else
    // still holds the pointer.
    hit->clear();
    hit->removeFromParent();
    hit.reset();
}

// Clears the old outlines before laying new ones, so repeated calls leave one of each. Open lays
// the cover in openState and then what lies behind it; shut lays the cover in shutState and leaves
// the behind pointer null.
void Room::layCover(std::shared_ptr<vel::Polygon>& hit, const std::string& name, bool open,
                    std::shared_ptr<vel::Polygon>* behind, const std::string& behindName,
                    const std::string& openState, const std::string& shutState) {
    clearHit(hit);
    hit = CreateHit(name, open ? openState : shutState);
    if (!behind) return;
    clearHit(*behind);
    if (open) *behind = CreateHit(behindName);
}

namespace {
// While hitAt asks the room's tap handler: the first test that holds the point ends the handler
// with that hotspot's name, so that nothing of its answer runs.
thread_local bool tAskingHit = false;
thread_local int tTests = 0;  // the tests the handler made while asked
struct HitFound {
    std::string name;
};
}  // namespace

bool Room::hits(const std::shared_ptr<vel::Polygon>& hit, vel::Point p) {
    const bool in = hit && hit->containsGlobal(p);
    if (tAskingHit) ++tTests;
    // The throw leaves onTap at the first match. Whatever the handler does before that test has
    // already run, so a handler must change nothing until one of its tests has matched.
    if (in && tAskingHit) throw HitFound{hit->name};
    return in;
}

// A marker known by its address, not its shape: touchedAt returns it to say that the point takes
// nothing, while null leaves the choice to the order of laying.
const vel::Polygon* Room::nothingHere() {
    static const vel::Polygon none;
    return &none;
}

std::string Room::hitAt(vel::Point p) {
    if (goback && goback->parent() && goback->SourceImage && goback->SourceImage->alpha > 0 &&
        goback->SourceImage->boundsIn(nullptr).contains(p))
        return "goback";
    const auto live = liveHotspots();
    // A point outside all live outlines is answered here without calling onTap, so an answer the
    // handler gives to a tap on nothing does not run.
    if (std::none_of(live.begin(), live.end(), [&](const LiveHotspot& h) { return h.shape->containsGlobal(p); }))
        return {};
    tAskingHit = true;
    tTests = 0;
    try {
        onTap(p);
    } catch (const HitFound& f) {
        tAskingHit = false;
        return f.name;
    } catch (...) {
        // The flag must be down on every way out; left up, the next real tap would throw from hits
        // instead of being answered.
        tAskingHit = false;
        throw;
    }
    tAskingHit = false;
    // A room that follows its touches itself (a drag puzzle) tests none here: the hotspot a touch
    // beginning there takes, where the room says, else its hotspots in the order it laid them.
    if (tTests == 0) {
        if (const vel::Polygon* h = touchedAt(p)) return h == nothingHere() ? std::string() : h->name;
    }
    if (tTests == 0)
        for (const LiveHotspot& h : live)
            if (h.shape->containsGlobal(p)) return h.name;
    return {};
}

std::vector<Room::LiveHotspot> Room::liveHotspots() const {
    std::vector<LiveHotspot> out;
    // Counts an outline only while it exists, has points and hangs on a parent. The pointers
    // handed out own nothing, so use them before an outline is cleared.
    for (const auto& [n, w] : hits_)
        if (auto p = w.lock(); p && !p->empty() && p->parent()) out.push_back({n, p.get()});
    return out;
}

void Room::addBackButton() {
    if (!goback) goback = vel::make<GoBackButton>(assets(), game());
    addChild(goback);
}

void Room::removeBackButton() {
    // The button object is kept, so addBackButton puts the same one back; Exit is what lets go of
    // it.
    if (goback) removeChild(goback.get());
}

// --- records

vel::MapPtr Room::record() const { return game().SavedGame.record(className()); }

vel::Value Room::rec(const std::string& key) const { return recordOf(className(), key); }

bool Room::is(const std::string& key, const vel::Value& word) const { return vel::looseEquals(rec(key), word); }

// A room without a record and a record without the key both give an empty Value, so callers need
// not tell them apart.
vel::Value Room::recordOf(const std::string& room, const std::string& key) const {
    auto r = game().SavedGame.record(room);
    if (!r) return {};
    auto it = r->find(key);
    return it == r->end() ? vel::Value{} : it->second;
}

bool Room::recordIs(const std::string& room, const std::string& key, const vel::Value& word) const {
    return game().SavedGame.recordIs(room, key, word);
}

void Room::save(const std::string& key, vel::Value v) { save({{key.c_str(), std::move(v)}}); }

void Room::save(std::initializer_list<std::pair<const char*, vel::Value>> kv) {
    save(std::vector<std::pair<std::string, vel::Value>>(kv.begin(), kv.end()));
}

void Room::save(const std::vector<std::pair<std::string, vel::Value>>& kv) {
    // Taking up the stored map first makes the save add to the record as it is now, keeping its
    // other keys. With nothing stored, SaveArray becomes the first record.
    if (auto stored = record()) SaveArray = stored;
    for (const auto& [k, v] : kv) (*SaveArray)[k] = v;
    game().SavedGame.SaveRoomData(className(), SaveArray);
}

// The reference goes into a vector, and a call for a new room may move its entries, so use it
// before asking for another.
vel::MapPtr& Room::neighbourMap(const std::string& room) {
    for (auto& [n, m] : neighbourMaps_)
        if (n == room) return m;
    neighbourMaps_.emplace_back(room, std::make_shared<vel::ValueMap>());
    return neighbourMaps_.back().second;
}

void Room::saveInto(const std::string& room, const std::string& key, vel::Value v) {
    saveInto(room, {{key.c_str(), std::move(v)}});
}

void Room::saveInto(const std::string& room, std::initializer_list<std::pair<const char*, vel::Value>> kv) {
    // The room's own record goes through save, so that SaveArray stays the map that is stored.
    if (room == className()) {
        save(kv);
        return;
    }
    vel::MapPtr& m = neighbourMap(room);
    if (auto stored = game().SavedGame.record(room)) m = stored;
    for (const auto& [k, v] : kv) (*m)[k] = v;
    game().SavedGame.SaveRoomData(room, m);
}

void Room::markSeen() {
    if (!is("SeenIt", "Yes")) save("SeenIt", "Yes");
}

bool Room::pickUp(vel::Image* prop, const std::string& key, const std::string& item, const std::string& barKey,
                  const std::string& takenWord) {
    // A second tap on a thing already taken stops here, so the item enters the inventory once.
    if (is(key, takenWord)) return false;
    if (prop) prop->visible = false;
    save(key, takenWord);
    if (auto* inv = inventory()) inv->AddItemToInventory(item, item, barKey);
    return true;
}

// True whenever the item is marked "PickedUp", even if no line was spoken, so the caller can end
// its tap on it. The first of the things beneath that holds the point speaks.
bool Room::handedOver(const std::string& key, vel::Point p, std::initializer_list<Beneath> beneath) {
    if (!is(key, "PickedUp")) return false;
    for (const Beneath& b : beneath)
        if (hits(b.hit, p)) {
            say(std::string(b.line));
            break;
        }
    return true;
}

// --- leaving

void Room::FadeOut(const std::string& loadClass, bool Fade) {
    // Tested before anything is taken down, so a refused move leaves the room listening and
    // usable.
    if (!GamePlayHandler::hasScene(loadClass)) {
        vel::logLine("no room named " + loadClass + " in this build; staying in " + className());
        return;
    }
    onLeaving();
    // Touches end before the fade starts, so a second tap during it cannot start another leave.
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
    std::vector<TaggedFile> released;
    for (const auto& f : plan_.files) {
        const std::filesystem::path p(f.path);
        const std::string key = p.stem().string();
        // A held file keeps both its tag and its asset. One that keepsLoaded names loses its tag
        // but stays in the asset manager.
        if (keepsHeld(key)) continue;
        released.push_back(f);
        if (keepsLoaded(key)) continue;
        // A sheet's picture and atlas share a stem, so "desk.png" and "desk.xml" both give the key
        // "desk" and the extension decides which is removed.
        if (p.extension() == ".xml") assets().removeTextureAtlas(key);
        else assets().removeTexture(key);
    }
    clearTags(released);
    auto& m = manager();
    if (blackOut) m.BlackOutRectangleFade(0, 0.5);
    m.UnloadScene();
    // Comes last, since the steps above still use the room.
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
    // One counter serves all the lists a room speaks from, so it is brought into range first: at 2
    // with a list of two, the first line is spoken and the counter becomes 1.
    const int i = PhraseCounter % n;
    say(lines.begin()[i]);
    PhraseCounter = (i + 1) % n;
}

void Room::hideReadOut() const {
    if (auto* r = readOut()) r->HideReadOut();
}

bool Room::armed(const std::string& item) const {
    const Inventory* inv = inventory();
    return inv && inv->isArmed(item);
}

std::string Room::armedItem() const {
    const Inventory* inv = inventory();
    return inv ? inv->armedItemName() : std::string();
}

// --- parts

DocumentOverlay& Room::documentPart() {
    if (!documents_) documents_ = std::make_unique<DocumentOverlay>(*this);
    return *documents_;
}

Book& Room::bookPart() {
    if (!book_) book_ = std::make_unique<Book>(*this);
    return *book_;
}

// Asks without bookPart, which would make a book just to find it shut.
bool Room::bookShown() const { return book_ && book_->isOpen(); }

Letter& Room::letterPart() {
    if (!letter_) letter_ = std::make_unique<Letter>(*this);
    return *letter_;
}

}  // namespace vellorin
