#pragma once
// The title and the main menu. Two ways in: cold (the title over black waits for a first tap, then
// the painted backdrop rises into place) and back from play (the backdrop fades in at once). Then
// the menu page with its start, options and other-games buttons; the options page lies below the
// screen and the other-games page to its right. One touch handler serves every page, and while a
// transition runs (`animating`) it ignores every touch.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class VolSlider;
class MenuResetDialogue;

// The menu's files, pictures and hit outlines, registered as "MainMenu". Its pages, sliders and
// reset dialogue build from it.
const MediaPlan& mainMenuPlan();
// A picture of the plan at its planned place, not touchable, named after its key.
std::shared_ptr<vel::Image> menuPicture(vel::AssetManager& assets, std::string_view key);
// Swaps `img` to the picture `key` at its planned place; `atPlannedSize` also draws it at the
// plan's size rather than the picture's own.
void showMenuPicture(vel::Image& img, vel::AssetManager& assets, std::string_view key, bool atPlannedSize = false);
// An invisible, untouchable hit outline of the plan, named after it; the menu tests it explicitly.
std::shared_ptr<vel::Polygon> menuHit(std::string_view name);
// An invisible, untouchable hit rectangle over `picture` (which lies on a parent), in its parent's
// coordinates.
std::shared_ptr<vel::Polygon> pictureHit(std::string name, const vel::DisplayObject& picture);
// Runs `f` once, the first time `obj` is put on the stage.
void whenFirstOnStage(vel::DisplayObject& obj, std::function<void()> f);

class MainMenu : public Screen {
public:
    MainMenu(Game& game, vel::AssetManager& assets, bool fromGame = true);
    ~MainMenu() override;

    const char* kind() const override { return "MainMenu"; }

private:
    // Where the backdrop's scroll shows each page, and where the pages wait off the screen.
    static constexpr float kBackdropMenu = -337, kBackdropOptions = -849;
    static constexpr float kBelowScreen = 512, kOptionsReturned = 538, kPageRight = 800;

    // Loading and the two ways in (MainMenu.cpp).
    void onAddedToStage();
    void applySavedVolumes();
    void layBackdrop(float y, float alpha);
    void onLoadAssets();
    void addTitleElement();
    void FadeOutTapToStart();
    void FadeInTapToStart();
    void firstTap();
    void FadeOutMenuExtras();
    void FadeOutMenuExtrasOnComplete();
    void RollDown();
    void onLoadAssetsFromGame();
    void buildPages();
    void AddTouchHandler();

    // The menu page and leaving (MainMenu.cpp).
    void AddOptionButton();
    void showStartButton(std::string_view key);
    void CreateMenuHit();
    void RemoveMenuHits();
    void menuPageTouch(vel::Point p);
    void start();
    void fadeOut();
    void Exit();

    // The options page, its reset dialogue and the other-games page (MainMenuPages.cpp).
    void createOptions();
    void createOptionsHits();
    void removeOptionsHits();
    void showOptions();
    void ReturnToMainMenuFunc();
    void optionsTouch(vel::Point p);
    void showHints(bool enabled);
    void toggleHints();
    void followDrag(float stageX);
    void openResetDialogue();
    void resetTouch(vel::Point p);
    void closeResetDialogue();
    void createQuorlanby();
    void showQuorlanby();
    void ReturnToMainMenuFuncFromQuorlanby();
    void quorlanbyTouch(vel::Point p);

    void TouchHandler(vel::Event& e);
    void touchBegan(vel::Point p);

    // A fade of `obj`'s alpha on the menu's scheduler.
    vel::Tween& fade(vel::DisplayObject& obj, double to, double seconds, vel::Ease ease = vel::Ease::Linear);
    // One move between pages: every part moves together over 2 s, ease-in-out, and `arrived`
    // runs once they are all in place.
    struct Slide {
        vel::Property prop;
        double to;
    };
    void slide(std::initializer_list<Slide> moves, std::function<void()> arrived);
    static bool hits(const std::shared_ptr<vel::Polygon>& hit, vel::Point p) { return hit && hit->containsGlobal(p); }
    static void dropHit(std::shared_ptr<vel::Polygon>& hit);

    bool _fromGame;
    bool animating = false;
    bool bol_RolledDown = false;
    bool MenuLoaded = false;
    bool OptionsLoaded = false;
    bool QuorlanbyLoaded = false;
    bool ResetLoaded = false;
    bool ResetComplete = false;
    bool MusicVolActive = false, SoundFXVolActive = false, AmbientVolActive = false;
    bool listening_ = false;

    std::shared_ptr<vel::Quad> bg;
    std::shared_ptr<vel::Container> envCont;
    std::shared_ptr<vel::Image> mainBg;
    std::shared_ptr<vel::Image> title, tapToStart, copyright;

    std::shared_ptr<vel::Container> MenuSprite;
    std::shared_ptr<vel::Image> startButton, optionsButton, moreGamesButton;
    std::shared_ptr<vel::Polygon> hit_Start, hit_Options, hit_MoreGames;

    std::shared_ptr<vel::Container> optionsSprite;
    std::shared_ptr<vel::Image> ReturnToMainMenu, ResetButton, HintsButton;
    std::shared_ptr<VolSlider> MusicVolSliderObj, AmbientVolSliderObj, SoundFXVolSliderObj;
    std::shared_ptr<vel::Polygon> hit_ReturnToMain, hit_Hints, hit_ResetButton;
    std::shared_ptr<MenuResetDialogue> ResetDialogue;

    std::shared_ptr<vel::Container> QuorlanbySprite;
    std::shared_ptr<vel::Image> QuorlanbyBackToMainMenu;
    std::shared_ptr<vel::Polygon> hit_QuorlanbyBackToMainMenu;
};

}  // namespace vellorin
