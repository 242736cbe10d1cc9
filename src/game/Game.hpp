#pragma once
// The root object: one per run, the stage's first child and the only way to the shared services.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Save.hpp"
#include "engine/app/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace vellorin {

class SoundFX;
class Music;
class Ambient;
class StartUpScreen;
class PreLoader;
class MainMenu;
class GamePlayHandler;
class PreloadHolder;

class Game : public vel::Container {
public:
    Game(vel::Engine& engine, const std::filesystem::path& dataDir);
    ~Game() override;

    vel::Engine& engine() const { return engine_; }
    vel::Scheduler& juggler() { return sched_; }

    Save SavedGame;
    std::map<std::string, bool> LoadedAssetArr;
    std::unique_ptr<vel::AssetManager> assets;
    std::unique_ptr<SoundFX> SoundFXObj;
    std::unique_ptr<Music> MusicObj;
    std::unique_ptr<Ambient> AmbientObj;
    std::shared_ptr<vel::Quad> BlackOutRect;
    vel::TaskId BORFadeOutTween = 0;

    std::shared_ptr<StartUpScreen> screenStartUp;
    std::shared_ptr<PreLoader> PreLoaderObj;
    std::shared_ptr<GamePlayHandler> screenGamePlayHandler;  // only during play
    MainMenu* mainMenu() const { return screenMainMenu.get(); }

    // The preload holders, kept for the whole run once the preloader hands them over.
    std::shared_ptr<PreloadHolder> QueensBookImages, FreighterWheelImages, PirateTopDeckImages, FarCoastDingyImages,
        TriremeDeviceImages, SubmarineCaptainsImages, TemplePascalImages, ChamberBlueNautilusImages;


    // Asset tags: a tag names one file a screen holds.
    void TrackAssets(const std::string& tag) { LoadedAssetArr[tag] = true; }
    bool CheckAsset(const std::string& tag) const;
    void falseAsset(const std::string& tag) { LoadedAssetArr[tag] = false; }

    void addPreLoader();
    void addMainMenu(bool fromGame = true);
    void addGamePlay();
    void unLoadGamePlay();
    void addMainMenuFromFinish(bool blackOut = false);
    void BlackOutRectangleFade(double FadeTo = 1, double duration = 1, std::function<void()> OnComplateCallback = {});
    void OnCompleteBlackRectFade(const std::function<void()>& callback);
    void handleDeactivate();
    void handleActivate();
    // The preloader hands its holders over (when it is added, and again when its last load is in).
    void takeHolders(const PreLoader& p);

private:
    void onAddedToStage();

    vel::Engine& engine_;
    vel::Scheduler sched_;
    std::shared_ptr<MainMenu> screenMainMenu;
    bool listeningForActivate_ = false;
};

}  // namespace vellorin
