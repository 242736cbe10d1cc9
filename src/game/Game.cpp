/*
 * Owns the run's shared services and swaps the top-level screens. The constructor registers the
 * fonts and builds the asset manager and the three sound objects; the first screen waits until the
 * object is on the stage. From there each add or unload method removes the screens it replaces,
 * drops its own pointer to them and inserts the next one at index 0. A single black quad is reused
 * for every fade, and the engine's activation callbacks pause and resume the sound.
 */
#include "Game.hpp"

#include "engine/display/TextField.hpp"
#include "engine/store/FlushBatch.hpp"
#include "engine/text/EmbeddedFonts.hpp"
#include "engine/text/FontRegistry.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/MainMenu.hpp"
#include "screens/PreLoader.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
void registerFonts() {
    auto& fonts = vel::TextField::fonts();
    if (fonts.find("Arial") && fonts.find("digital")) return;  // a second root in the same process
    auto add = [&](std::string_view xml, std::span<const std::uint8_t> png) {
        // A description that fails to parse leaves its face unregistered and start-up goes on, so
        // a later find for that face returns nullptr. The font holds only a view of the PNG bytes,
        // which must outlive it.
        if (auto f = vel::text::BitmapFont::parse(xml)) {
            f->setPageImage(png);
            fonts.add(std::move(f));
        }
    };
    add(vel::text::embedded::arialXml(), vel::text::embedded::arialPng());
    add(vel::text::embedded::digitalXml(), vel::text::embedded::digitalPng());
    // The narration bar asks for a typewriter face; the sans face reads well at its size.
    fonts.alias("Underwood Champion", "Arial");
}
}  // namespace

Game::Game(vel::Engine& engine, const std::filesystem::path& dataDir)
    : SavedGame(dataDir), engine_(engine), sched_(engine.rootScheduler()) {
    registerFonts();
    assets = std::make_unique<vel::AssetManager>(engine_.assetContext(), "the shared asset manager");
    SoundFXObj = std::make_unique<SoundFX>(engine_);
    MusicObj = std::make_unique<Music>(engine_);
    AmbientObj = std::make_unique<Ambient>(engine_);
    // Only an event targeting this object counts, and the listener is dropped before the work
    // starts, so the start-up screen is made once even if the root is added to a stage again.
    on(vel::EventType::AddedToStage, [this](vel::Event& e) {
        if (e.target() == this) {
            offAll(vel::EventType::AddedToStage);
            onAddedToStage();
        }
    });
    // Covers the whole 800 by 512 logical stage. It stays out of the display tree, transparent and
    // untouchable, until a fade puts it in.
    BlackOutRect = vel::make<vel::Quad>(800.0f, 512.0f, 0x000000);
    BlackOutRect->alpha = 0;
    BlackOutRect->touchable = false;
    BlackOutRect->name = "BlackOutRect";
}

Game::~Game() {
    sched_.cancel();
    // The stores go with this object: what waits for the frame's end is saved first, and every
    // save on its way is waited for.
    vel::FlushBatch::flushPending();
}

// A tag that was never tracked and one marked false both read as not loaded. Using find keeps the
// lookup from inserting an entry, as operator[] would.
bool Game::CheckAsset(const std::string& tag) const {
    auto it = LoadedAssetArr.find(tag);
    return it != LoadedAssetArr.end() && it->second;
}

void Game::onAddedToStage() {
    SoundFXObj->LoadGlobalGamePlaySoundFX();
    screenStartUp = vel::make<StartUpScreen>(*assets, *this);
    screenStartUp->alpha = 1;
    addChildAt(screenStartUp, 0);
    // Both callbacks test the same flag, so a repeated deactivation or activation without its
    // opposite in between does nothing.
    engine_.onDeactivate([this] {
        if (!listeningForActivate_) handleDeactivate();
    });
    engine_.onActivate([this] {
        if (listeningForActivate_) handleActivate();
    });
}

void Game::addPreLoader() {
    PreLoaderObj = vel::make<PreLoader>(*assets, *this);
    addChild(PreLoaderObj);
    takeHolders(*PreLoaderObj);
}

// Copies shared pointers, so the holders survive when addMainMenu removes the preloader. A second
// call simply replaces the first set.
void Game::takeHolders(const PreLoader& p) {
    QueensBookImages = p.QueensBookImages;
    FreighterWheelImages = p.FreighterWheelImages;
    PirateTopDeckImages = p.PirateTopDeckImages;
    FarCoastDingyImages = p.FarCoastDingyImages;
    TriremeDeviceImages = p.TriremeDeviceImages;
    SubmarineCaptainsImages = p.SubmarineCaptainsImages;
    TemplePascalImages = p.TemplePascalImages;
    ChamberBlueNautilusImages = p.ChamberBlueNautilusImages;
}

// Reached from start-up, from the preloader and from play, so each earlier screen is removed only
// if it exists.
void Game::addMainMenu(bool fromGame) {
    if (screenStartUp) {
        removeChild(screenStartUp.get(), true);
        screenStartUp.reset();
    }
    if (PreLoaderObj) {
        removeChild(PreLoaderObj.get(), true);
        PreLoaderObj.reset();
    }
    MusicObj->LoadMainTheme();
    screenMainMenu = vel::make<MainMenu>(*this, *assets, fromGame);
    screenMainMenu->alpha = 1;
    addChildAt(screenMainMenu, 0);
}

void Game::addGamePlay() {
    for (int i = 1; i <= 5; ++i) {
        const std::string sheet = "MainMenuSprite_0" + std::to_string(i);
        assets->removeTexture(sheet);
        assets->removeTextureAtlas(sheet);
    }
    assets->removeTexture("mainMenu_bg");
    // Marks the tags mainMenu_01 to mainMenu_11 as not loaded, matching the textures just removed.
    // The zero is added below ten only: 9 gives mainMenu_09, 10 gives mainMenu_10.
    for (int i = 1; i <= 11; ++i) falseAsset(std::string(i < 10 ? "mainMenu_0" : "mainMenu_") + std::to_string(i));
    if (screenMainMenu) {
        removeChild(screenMainMenu.get(), true);
        screenMainMenu.reset();
    }
    screenGamePlayHandler = vel::make<GamePlayHandler>(true, *assets, *this, BlackOutRect);
    screenGamePlayHandler->alpha = 1;
    addChildAt(screenGamePlayHandler, 0);
}

void Game::unLoadGamePlay() {
    AmbientObj->currentAmbient.reset();
    if (screenGamePlayHandler) {
        removeChild(screenGamePlayHandler.get(), true);
        screenGamePlayHandler.reset();
    }
    // Back at the menu the game is on the device: what play wrote is saved now and waited for.
    vel::FlushBatch::flushPending();
    addMainMenu(true);
}

// Unlike unLoadGamePlay, this also drops the current song and stops the playing sounds, and it
// tells the menu that it was not entered from play.
void Game::addMainMenuFromFinish(bool) {
    MusicObj->currentSong.reset();
    MusicObj->soundManager.stopSound("JamLoop");
    AmbientObj->currentAmbient.reset();
    AmbientObj->soundManager.stopAllSounds();
    if (screenGamePlayHandler) {
        removeChild(screenGamePlayHandler.get(), true);
        screenGamePlayHandler.reset();
    }
    addMainMenu(false);
}

void Game::BlackOutRectangleFade(double FadeTo, double duration, std::function<void()> OnComplateCallback) {
    // The start is the opposite end of the fade: a target of 1 begins transparent, while any other
    // target begins opaque, so 0.5 would fade down from 1.
    BlackOutRect->alpha = FadeTo == 1 ? 0.0f : 1.0f;
    BlackOutRect->touchable = true;
    addChildAt(BlackOutRect, 1);
    // Drops the previous fade first, so two tweens don't drive the same alpha.
    sched_.remove(BORFadeOutTween);
    BORFadeOutTween = sched_.tween(duration)
                          .animate(BlackOutRect->propAlpha(), FadeTo)
                          .onComplete([this, cb = std::move(OnComplateCallback)] { OnCompleteBlackRectFade(cb); })
                          .id();
}

// The quad leaves the tree before the callback runs, so a callback may start another fade at once
// without its quad being removed again. It also means the black does not stay up after a fade to
// 1: the callback has to change the scene itself.
void Game::OnCompleteBlackRectFade(const std::function<void()>& callback) {
    BlackOutRect->touchable = false;
    removeChild(BlackOutRect.get());
    if (callback) callback();
}

// Exactly one of the two is listened for at any time, starting with deactivation.
void Game::handleDeactivate() {
    listeningForActivate_ = true;
    MusicObj->PauseAll();
    AmbientObj->PauseAll();
    MusicObj->soundManager.stopAllSounds();
    AmbientObj->soundManager.stopAllSounds();
}

// Resumes only the current ambient and song; other sounds stopped on deactivation are not
// restarted here.
void Game::handleActivate() {
    listeningForActivate_ = false;
    AmbientObj->resumeCurrentSong();
    MusicObj->resumeCurrentSong();
}

}  // namespace vellorin
