#include "screens/GamePlayHandler.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "Game.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/store/Value.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Scene.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/Menu.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/ingamescreens/Room.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
// The heads-up pictures other than the inventory's (which the inventory's own tables describe).
const MediaPlan kHudPlan = [] {
    MediaPlan p;
    p.name = "HUD";
    p.files = {{"hud_readOut", "./media/graphics/HUD/ReadOut/readOutBar_v003a001.png"},
               {"hud_menu", "./media/graphics/HUD/Menu/element_hud_menu_v003a001.png"},
               {"goback", GoBackButton::kPath}};
    // Positions are on the stage. The narration bar's stand-in is a bare panel: the bar writes its own
    // line on it. The menu button and the back arrow stay fixed on the stage, so no room lays a label
    // under them.
    PlanPicture bar{"readOutBar_v003a001", {0, -113}, {670, 113}, "", "narration"};
    bar.art = PlanArt::Blank;
    PlanPicture menu{"element_hud_menu_v003a001", {695, 407}, {100, 100}, "", "Menu"};
    menu.keepClear = true;
    PlanPicture back{GoBackButton::kTexture, {690, 0}, {110, 80}, "", "Back"};
    back.keepClear = true;
    p.pictures = {bar, menu, back};
    return p;
}();
const bool kHudPlanAdded = PlanRegistry::add(kHudPlan);
}  // namespace

const MediaPlan& GamePlayHandler::hudPlan() { return kHudPlan; }

const std::vector<TaggedFile>& GamePlayHandler::hintFiles() {
    static const std::vector<TaggedFile> files = {{"hud_hint_01", "./media/graphics/HUD/Hint/questionMake_v001a001.png"},
                                                  {"hud_hint_02", "./media/graphics/HUD/Hint/hint_bg_03a002.png"}};
    return files;
}

const std::vector<TaggedFile>& GamePlayHandler::hudFiles() {
    static const std::vector<TaggedFile> files = [] {
        std::vector<TaggedFile> f = {
            {"inventory_01", "./media/graphics/HUD/Inventory/Inventory_SpriteSheet_01.png"},
            {"inventory_02", "./media/graphics/HUD/Inventory/Inventory_SpriteSheet_01.xml"},
            {"inventory_03", "./media/graphics/HUD/Inventory/Inventory_SpriteSheet_02.png"},
            {"inventory_04", "./media/graphics/HUD/Inventory/Inventory_SpriteSheet_02.xml"},
            {"inventory_05", "./media/graphics/HUD/Inventory/armedItem_bg_v002a001.png"},
        };
        // The narration bar, the menu button and the hint layer's two pictures; the back arrow loads itself.
        for (const auto& h : kHudPlan.files)
            if (h.tag != "goback") f.push_back(h);
        f.insert(f.end(), hintFiles().begin(), hintFiles().end());
        for (int i = 1; i <= 7; ++i) {
            const std::string sheet = "./media/graphics/HUD/InventoryDetails/InvenDetails_SpriteSheet_v00" + std::to_string(i);
            const auto tag = [](int n) { return std::string(n < 10 ? "inven_detail_0" : "inven_detail_") + std::to_string(n); };
            f.push_back({tag(2 * i - 1), sheet + ".png"});
            f.push_back({tag(2 * i), sheet + ".xml"});
        }
        return f;
    }();
    return files;
}

GamePlayHandler::GamePlayHandler(bool, vel::AssetManager& assets, Game& game, std::shared_ptr<vel::Quad> blackOutRect)
    : Screen(assets, game), BlackOutRect(std::move(blackOutRect)) {
    name = "GamePlayHandler";
    // The first room's first-visit music must be able to start.
    game.MusicObj->currentSong.reset();
    // A play that ended while a room was still coming in leaves no hold on the saves behind.
    game.SavedGame.releaseGameSaves();
    whenAddedToStage([this] { onAddedToStage(); });
}

GamePlayHandler::~GamePlayHandler() = default;

bool GamePlayHandler::hasScene(const std::string& className) { return SceneRegistry::instance().has(className); }

void GamePlayHandler::onAddedToStage() {
    queueTagged(hudFiles());
    loadQueue([this] {
        if (auto room = storedRoom()) {
            prepareSnapshot();  // under the fade from black, not in the first cross-fade
            addInventory();
            show(std::move(room), true);
            BlackOutRectangleFade(0, 1);
            return;
        }
        LoadIntro();
    });
}

std::shared_ptr<Scene> GamePlayHandler::storedRoom() {
    const vel::Value stored = game().SavedGame.game("CurrentRoomClass");
    if (stored.isNull()) return nullptr;
    const std::string name = stored.isString() ? stored.asString() : vel::toJson(stored).dump();
    // Only a play room is resumed in: the opening's scenes are registered scenes too, but a game
    // is never declared during them, and they add the heads-up layers themselves.
    std::shared_ptr<Scene> scene = stored.isString() ? SceneRegistry::instance().create(name, assets(), game()) : nullptr;
    if (scene && dynamic_cast<Room*>(scene.get())) return scene;
    vel::logLine("the saved game names " + vel::quote(name) + (scene ? ", which is not a room to resume in" : ", no room of this build") +
                 "; starting the opening sequence");
    return nullptr;
}

void GamePlayHandler::LoadIntro() {
    auto intro = SceneRegistry::instance().create("IntroSequence", assets(), game());
    if (!intro) {
        vel::logLine("the opening sequence is not available in this build");
        return;
    }
    Loaded = PrevLoaded = intro;
    addChild(intro);
}

void GamePlayHandler::addInventory() {
    if (InventoryObj) return;  // the layers are already there (they are added once per play)
    ReadOutObj = vel::make<ReadOut>(assets());
    MenuButtonObj = vel::make<Menu>(assets(), game());
    InventoryObj = vel::make<Inventory>(game(), assets());
    if (game().SavedGame.hintsEnabled()) HintObj = HudLayerRegistry::instance().create("Hint", assets(), game());
    addChildAt(ReadOutObj, 0);
    const vel::Point at = kHudPlan.picture("element_hud_menu_v003a001")->pos;
    MenuButtonObj->x = at.x;
    MenuButtonObj->y = at.y;
    addChildAt(MenuButtonObj, 0);
    if (HintObj) addChildAt(HintObj, 0);
    addChildAt(InventoryObj, 0);
}

void GamePlayHandler::removeInventory() {
    if (InventoryObj) removeChild(InventoryObj.get());
    if (ReadOutObj) removeChild(ReadOutObj.get());
    if (HintObj && game().SavedGame.hintsEnabled()) removeChild(HintObj.get());
}

void GamePlayHandler::removeMenuButton() {
    if (MenuButtonObj) removeChild(MenuButtonObj.get());
}

bool GamePlayHandler::LoadScene(const std::string& ToLoad, bool SetPrev) {
    // A black cut builds the next room under the darkening rectangle; a resume (SetPrev) or the
    // opening's end builds it where it is seen at once.
    return build(ToLoad, SetPrev, blackingOut_ && !SetPrev);
}

bool GamePlayHandler::build(const std::string& ToLoad, bool SetPrev, bool covered) {
    if (ToLoad.empty()) return false;
    auto scene = SceneRegistry::instance().create(ToLoad, assets(), game());
    if (!scene) {
        vel::logLine("no room named " + vel::quote(ToLoad) + " in this build");
        return false;
    }
    if (covered) {
        // Set before the room is added: a room whose files are all in builds itself as it is added.
        comingIn_ = scene.get();
        covered_ = true;
        built_ = false;
        game().SavedGame.holdGameSaves();
    }
    show(std::move(scene), SetPrev);
    return true;
}

void GamePlayHandler::roomBuilt(const Scene& room, const std::string& classval, const std::string& holder) {
    if (&room == comingIn_ && covered_) {
        built_ = true;
        builtClass_ = classval;
        builtHolder_ = holder;
        return;
    }
    game().SavedGame.SaveCurrentRoom(classval, holder);
    if (&room == comingIn_) endHold();
}

void GamePlayHandler::uncover() {
    if (!comingIn_) return;
    covered_ = false;
    if (!built_) return;  // it is stored as soon as it has built itself
    game().SavedGame.SaveCurrentRoom(builtClass_, builtHolder_);
    endHold();
}

void GamePlayHandler::endHold() {
    comingIn_ = nullptr;
    covered_ = built_ = false;
    game().SavedGame.releaseGameSaves();
}

void GamePlayHandler::show(std::shared_ptr<Scene> scene, bool SetPrev) {
    PrevLoaded = Loaded;
    Loaded = scene;
    addChildAt(scene, 0);
    if (SetPrev) PrevLoaded = scene;
}

bool GamePlayHandler::LoadSceneAlphaFade(const std::string& ToLoad, std::function<void()> callback, bool SetPrev) {
    if (!build(ToLoad, SetPrev, callback != nullptr && !SetPrev)) return false;
    if (!callback) return true;
    // The snapshot's texture is made once and drawn into again by each cross-fade (a fresh one only
    // while an earlier fade still shows its own), so that no fade pays for making and first
    // filling a full-screen texture.
    endCrossFadeWork();  // an earlier fade's room is the one being left now
    prepareSnapshot(tmpLoaded != nullptr);
    tmpLoaded = vel::make<vel::Image>(tmpLoadedTex->texture());
    tmpLoaded->name = "crossFadeSnapshot";
    tmpLoaded->blend = vel::BlendMode::Replace;  // at full alpha it is copied, not blended: the same pixels
    tmpLoaded->alpha = 0;  // empty until the old room is drawn into it; it already takes the touches
    addChildAt(tmpLoaded, 1);
    // The old room's picture is taken one frame before it replaces the room, so that no frame both
    // draws the room into the snapshot and draws the stage: the frame that swaps them shows the
    // same picture and draws little. Before that, while the next room loads beneath it, the frames
    // draw nothing: the first of them in which the old room looks as it did the frame before, and
    // no file comes in, draws it into the snapshot already (the frame before the swap then only
    // checks that it still looks so); a later such frame draws the new room once, and the fade's
    // frames copy that picture instead of drawing the room while it looks the same.
    snapshotTaken_ = false;
    roomPictureDrawn_ = false;
    crossFadeOver_ = false;
    loadedLastFrame_ = true;
    lastOldDigest_ = lastNewDigest_ = 0;
    crossFadeWork_ = juggler().everyFrame([this](double) { crossFadeFrame(); });
    delayedCall(0.5 - vel::Engine::kFrame, [this] { takeSnapshot(); });
    delayedCall(0.5, [this, callback = std::move(callback)] { AlphaFade(0, 1, callback); });
    return true;
}

void GamePlayHandler::prepareSnapshot(bool fresh) {
    vel::Renderer& r = game().engine().renderer();
    const float scale = std::min(1.0f, game().engine().contentScaleFactor());
    if (fresh || !tmpLoadedTex || snapshotScale_ != scale) {
        // A room covers the stage, so its snapshot is opaque: black wherever the room drew nothing, as
        // the screen itself would show.
        tmpLoadedTex = std::make_unique<vel::RenderTexture>(r, 800.0f, 512.0f, scale, true);
        snapshotScale_ = scale;
    }
    // The room's picture must put each of its pixels on one pixel of the screen: at the screen's
    // own scale, the same on both axes. Drawing it pays only where every pixel costs the main thread.
    const vel::Rect vp = r.viewport();
    const float screenScale = vp.w / 800.0f;
    const bool fits = r.software() && screenScale > 0 && std::abs(vp.h - 512.0f * screenScale) < 1e-3f &&
                      vp.x == std::floor(vp.x) && vp.y == std::floor(vp.y);
    if (!fits) {
        roomPicture_.reset();
        return;
    }
    if (roomPicture_ && roomPictureScale_ == screenScale) return;
    // In the screen's own pixel format, so that its copy converts nothing.
    roomPicture_ = std::make_unique<vel::RenderTexture>(r, 800.0f, 512.0f, screenScale, vel::RenderTexture::Pixels::Screen);
    if (!roomPicture_->valid()) roomPicture_.reset();
    roomPictureScale_ = screenScale;
}

void GamePlayHandler::takeSnapshot() {
    if (!PrevLoaded || !tmpLoadedTex) return;
    vel::Renderer& r = game().engine().renderer();
    if (snapshotTaken_ && vel::digestOf(r, *PrevLoaded) == snapshotDigest_) return;  // it shows the room as it is
    tmpLoadedTex->redraw(*PrevLoaded);  // over what the last cross-fade left in it
    snapshotDigest_ = vel::digestOf(r, *PrevLoaded);
    snapshotTaken_ = true;
}

void GamePlayHandler::crossFadeFrame() {
    // The fade is over: the room draws itself again from the next change on (the last frame, which
    // takes the snapshot away, still copied its picture).
    if (crossFadeOver_) {
        endCrossFadeWork();
        return;
    }
    // One full picture a frame at most, and none in a frame that takes files in or follows one
    // (the room is built as its last file comes in).
    const bool quiet = !assets().loading() && !loadedLastFrame_;
    loadedLastFrame_ = assets().loading();
    if (!quiet) return;
    vel::Renderer& r = game().engine().renderer();
    const bool before = tmpLoaded && tmpLoaded->alpha <= 0.0f && PrevLoaded && PrevLoaded->alpha > 0.0f;
    if (before && !snapshotTaken_ && tmpLoadedTex) {
        const std::uint64_t d = vel::digestOf(r, *PrevLoaded);
        if (d == lastOldDigest_) {
            tmpLoadedTex->redraw(*PrevLoaded);
            snapshotDigest_ = d;
            snapshotTaken_ = true;
            return;
        }
        lastOldDigest_ = d;
    }
    if (!roomPictureDrawn_ && roomPicture_ && Loaded && Loaded->visible && Loaded->alpha >= 1.0f &&
        Loaded->covers(vel::Matrix{}, {0, 0, 800, 512})) {
        const std::uint64_t d = vel::digestOf(r, *Loaded);
        if (d == lastNewDigest_) {
            // It covers the stage: every pixel of the picture is drawn over, none left see-through.
            roomPicture_->redraw(*Loaded);
            Loaded->setStandIn(roomPicture_->texture(), d);
            roomPictureDrawn_ = true;
            return;
        }
        lastNewDigest_ = d;
    }
}

void GamePlayHandler::endCrossFadeWork() {
    if (crossFadeWork_) juggler().remove(crossFadeWork_);
    crossFadeWork_ = 0;
    for (Scene* s : {Loaded.get(), PrevLoaded.get()})
        if (s) s->setStandIn(nullptr, 0);
    roomPictureDrawn_ = false;
}

void GamePlayHandler::AlphaFade(double FadeTo, double duration, std::function<void()> OnComplateCallback) {
    takeSnapshot();
    snapshotTaken_ = false;
    if (PrevLoaded) PrevLoaded->alpha = 0;
    if (!tmpLoaded) return;
    tmpLoaded->alpha = 1;
    // Half way through, the room coming in shows more than the picture of the one left.
    delayedCall(duration / 2, [this] { uncover(); });
    AlphaFadeTween = tween(*tmpLoaded, duration)
                         .animate(tmpLoaded->propAlpha(), FadeTo)
                         .onComplete([this, cb = std::move(OnComplateCallback)] {
                             crossFadeOver_ = true;
                             if (cb) cb();
                             if (tmpLoaded) removeChild(tmpLoaded.get(), true);
                             tmpLoaded.reset();  // the texture stays for the next cross-fade
                         })
                         .id();
}

void GamePlayHandler::BlackOutRectangleFade(double FadeTo, double duration, std::function<void(bool)> OnComplateCallback) {
    BlackOutRect->alpha = FadeTo == 1 ? 0.0f : 1.0f;
    BlackOutRect->touchable = true;
    addChild(BlackOutRect);  // on top of everything; taken off the root if it lay there
    const bool toBlack = FadeTo == 1;
    if (toBlack) blackingOut_ = true;
    BORFadeOutTween = juggler()
                          .tween(duration)
                          .animate(BlackOutRect->propAlpha(), FadeTo)
                          .onComplete([this, toBlack, cb = std::move(OnComplateCallback)] {
                              // At full black the room built beneath is the one that will show.
                              if (toBlack) {
                                  blackingOut_ = false;
                                  uncover();
                              }
                              OnCompleteBlackRectFade(cb);
                          })
                          .id();
}

void GamePlayHandler::OnCompleteBlackRectFade(const std::function<void(bool)>& callback) {
    BlackOutRect->touchable = false;
    removeChild(BlackOutRect.get());
    if (callback) callback(true);
}

void GamePlayHandler::UnloadScene(bool RmvLoaded) {
    if (!RmvLoaded) {
        if (PrevLoaded) removeChild(PrevLoaded.get());
        PrevLoaded.reset();
        return;
    }
    if (Loaded) removeChild(Loaded.get(), true);
    Loaded.reset();
    PrevLoaded.reset();
}

void GamePlayHandler::FadeOut() {
    leavingPlay_ = true;
    auto& music = *game().MusicObj;
    auto& ambient = *game().AmbientObj;
    if (music.currentSong) music.soundManager.tweenVolumeComplex(*music.currentSong, 0, 1, "stop");
    if (ambient.currentAmbient) ambient.soundManager.tweenVolumeComplex(*ambient.currentAmbient, 0, 1, "stop");
    // The stop outlives this screen only by being on the players' side: it is cut off if the players go.
    Game* g = &game();
    g->juggler().delayedCall(0.75, [g] {
        g->MusicObj->soundManager.stopAllSounds();
        g->AmbientObj->soundManager.stopAllSounds();
    });
    g->BlackOutRectangleFade(1, 1, [this] { Exit(); });
}

void GamePlayHandler::Exit() {
    // A room still coming in is not seen: the current room stays the one left, and what was
    // written meanwhile is saved.
    if (comingIn_) endHold();
    if (MenuButtonObj) removeChild(MenuButtonObj.get());
    MenuButtonObj.reset();
    removeChild(BlackOutRect.get());
    BORFadeOutTween = 0;
    if (InventoryObj) removeChild(InventoryObj.get());
    InventoryObj.reset();
    UnloadScene(true);
    game().unLoadGamePlay();
}

}  // namespace vellorin
