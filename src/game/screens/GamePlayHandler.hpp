#pragma once
// The game screen: holds the room on screen and the room being left, performs the black cut and the
// cross-fade, owns the heads-up layers and leads back to the main menu.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Image.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/registry/ClassRegistry.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class ReadOut;
class Menu;
class Inventory;
class Scene;

// Heads-up layers that parts of the game outside the shell provide, by name (the hint layer, "Hint"),
// so that the room manager builds them without knowing their code.
using HudLayerRegistry = vel::ClassRegistry<vel::Container, vel::AssetManager&, Game&>;

class GamePlayHandler : public Screen {
public:
    GamePlayHandler(bool New, vel::AssetManager& assets, Game& game, std::shared_ptr<vel::Quad> blackOutRect);
    ~GamePlayHandler() override;

    std::shared_ptr<vel::Quad> BlackOutRect;
    vel::TaskId BORFadeOutTween = 0;
    std::shared_ptr<ReadOut> ReadOutObj;
    std::shared_ptr<Menu> MenuButtonObj;
    std::shared_ptr<Inventory> InventoryObj;
    std::shared_ptr<vel::Container> HintObj;  // only when hints were on as play began

    // Adds the heads-up layers; once per play (a second call changes nothing).
    void addInventory();
    void removeInventory();
    void removeMenuButton();
    // Builds the room class `ToLoad` (by name) at the bottom. False, with one line, when no room of
    // that name exists; nothing changes then.
    bool LoadScene(const std::string& ToLoad, bool SetPrev = false);
    bool LoadSceneAlphaFade(const std::string& ToLoad, std::function<void()> callback, bool SetPrev = false);
    void AlphaFade(double FadeTo, double duration, std::function<void()> OnComplateCallback);
    void BlackOutRectangleFade(double FadeTo = 1, double duration = 1, std::function<void(bool)> OnComplateCallback = {});
    void OnCompleteBlackRectFade(const std::function<void(bool)>& callback);
    void UnloadScene(bool RmvLoaded = false);
    void FadeOut();
    void Exit();
    // Play is being left through the menu button (FadeOut has begun).
    bool leavingPlay() const { return leavingPlay_; }
    // A room has built itself: it becomes the current room (SaveCurrentRoom) at once, or, while the
    // transition that brings it in still hides it, when it takes the screen: at a black cut's turn,
    // at a cross-fade's midpoint (or once it is built, if that is later). A resume thus rebuilds the
    // room the player last saw. Meanwhile the game store's saves wait, so that what the room wrote
    // as it was built and its being the current room reach the device in one save.
    void roomBuilt(const Scene& room, const std::string& classval, const std::string& holder);

    Scene* loaded() const { return Loaded.get(); }
    Scene* prevLoaded() const { return PrevLoaded.get(); }
    // Whether a room class of that name can be built.
    static bool hasScene(const std::string& className);

    static const std::vector<TaggedFile>& hudFiles();
    // The heads-up pictures other than the inventory's, with their places on the stage.
    static const MediaPlan& hudPlan();
    // The hint layer's two pictures, among the heads-up files (queued whether or not hints are on).
    static const std::vector<TaggedFile>& hintFiles();

private:
    void onAddedToStage();
    // The play room the saved game names, built; nullptr (with one line) when it names something
    // else: no room of this build, a scene that is not a room, a value that is no name.
    std::shared_ptr<Scene> storedRoom();
    void show(std::shared_ptr<Scene> scene, bool SetPrev);
    // LoadScene's work; `covered`: a transition hides the room coming in (see roomBuilt).
    bool build(const std::string& ToLoad, bool SetPrev, bool covered);
    // The room coming in takes the screen.
    void uncover();
    // The current room as the player sees it is stored: the game store's saves go on.
    void endHold();
    void LoadIntro();

    std::shared_ptr<Scene> Loaded;
    std::shared_ptr<Scene> PrevLoaded;
    // Draws the room being left into the snapshot (the frame before AlphaFade shows it), unless the
    // snapshot already shows it as it looks now.
    void takeSnapshot();
    // Makes the snapshot's texture unless it is there at the current scale; `fresh`: a new one
    // whatever (an earlier cross-fade still shows the one there). With the software renderer, the
    // room picture's texture too (at the screen's own scale), unless the screen is stretched.
    void prepareSnapshot(bool fresh = false);
    // A frame of a cross-fade until it ends: the full pictures it needs are drawn in frames of their
    // own that do little else, before the fade shows them (see LoadSceneAlphaFade).
    void crossFadeFrame();
    // Ends the cross-fade's work: the room draws itself again.
    void endCrossFadeWork();

    std::unique_ptr<vel::RenderTexture> tmpLoadedTex;
    std::shared_ptr<vel::Image> tmpLoaded;
    float snapshotScale_ = 0;
    bool snapshotTaken_ = false;
    std::uint64_t snapshotDigest_ = 0;  // of the room being left, as the snapshot shows it
    // The room coming in, drawn once, and copied in its place while it looks the same: in the
    // screen's own pixel format, so that the copy converts nothing.
    std::unique_ptr<vel::RenderTexture> roomPicture_;
    float roomPictureScale_ = 0;
    bool roomPictureDrawn_ = false;
    bool crossFadeOver_ = false;
    bool loadedLastFrame_ = false;  // files came in the frame before
    // The digests the last frame saw (0: none yet): a picture is drawn once its room is still.
    std::uint64_t lastOldDigest_ = 0, lastNewDigest_ = 0;
    vel::TaskId crossFadeWork_ = 0;
    vel::TaskId AlphaFadeTween = 0;
    bool leavingPlay_ = false;

    // The room coming in while a transition hides it: the game store's saves wait (see roomBuilt).
    const Scene* comingIn_ = nullptr;
    bool covered_ = false;      // the transition still hides it
    bool blackingOut_ = false;  // the manager's black fade towards full black runs
    bool built_ = false;        // it has built itself, and waits to be the current room
    std::string builtClass_, builtHolder_;
};

}  // namespace vellorin
