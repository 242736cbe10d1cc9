#include "screens/MainMenu.hpp"

#include <stdexcept>
#include <utility>

#include "Game.hpp"
#include "engine/core/Log.hpp"
#include "screens/MenuResetDialogue.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/sounds/SoundManager.hpp"
#include "screens/sounds/VolSlider.hpp"

namespace vellorin {

namespace {

MediaPlan makePlan() {
    const std::string dir = "./media/graphics/MainMenu/MainMenu/";
    MediaPlan p;
    p.name = "MainMenu";
    p.title = "Main menu";
    p.files = {
        {"mainMenu_01", dir + "MainMenuSprite_01.png"}, {"mainMenu_02", dir + "MainMenuSprite_01.xml"},
        {"mainMenu_03", dir + "MainMenuSprite_02.png"}, {"mainMenu_04", dir + "MainMenuSprite_02.xml"},
        {"mainMenu_05", dir + "MainMenuSprite_03.png"}, {"mainMenu_06", dir + "MainMenuSprite_03.xml"},
        {"mainMenu_07", dir + "mainMenu_bg.jpg"},       {"mainMenu_08", dir + "MainMenuSprite_04.png"},
        {"mainMenu_09", dir + "MainMenuSprite_04.xml"}, {"mainMenu_10", dir + "MainMenuSprite_05.png"},
        {"mainMenu_11", dir + "MainMenuSprite_05.xml"},
    };
    // Positions are in the coordinates of the layer that holds each picture: the menu's own (stage
    // points), the options page, a slider, the reset dialogue, or the other-games page.
    p.pictures = {
        // The backdrop scrolls: rows 0..337 pass by only while it rises on the cold way, rows
        // 337..849 lie behind the menu page and rows 849..1361 behind the options page.
        // Coming back from play it fades in alone over 2 s before the buttons follow: the part behind
        // the menu page says where the player is and what comes, right of the buttons.
        [] {
            PlanPicture bg{"mainMenu_bg", {0, 0}, {800, 1361}, "", "mainMenu_bg"};
            bg.marks = {{"Main menu", {610, 337 + 215}, 34, 0x1A1A1A},
                        {"its buttons fade in after it", {610, 337 + 262}, 16, 0x1A1A1A}};
            return bg;
        }(),
        // The title over black, before the first tap.
        {"Title_three", {0, 35}, {800, 260}, "MainMenuSprite_01", "Vellorin"},
        {"TapToStart", {169, 358}, {462, 64}, "MainMenuSprite_01", "Tap to start"},
        {"copyright", {78, 478}, {644, 28}, "MainMenuSprite_01", "copyright"},
        // The menu page.
        // The buttons show their touch areas, which overlap a little where the start button's corner
        // reaches down beside the options button; the pictures themselves do not.
        {"Resume", {55, 50}, {365, 120}, "MainMenuSprite_02", "Resume", "", {{"hit_Start"}}},
        {"NewGame", {30, 40}, {390, 130}, "MainMenuSprite_02", "New game", "", {{"hit_Start"}}},
        {"Options", {85, 170}, {262, 116}, "MainMenuSprite_02", "Options", "", {{"hit_Options"}}},
        {"OtherGames", {40, 400}, {300, 80}, "MainMenuSprite_02", "OtherGames"},
        // The options page.
        {"mainMenu", {85, 415}, {230, 76}, "MainMenuSprite_03", "mainMenu"},
        {"Reset", {25, 315}, {400, 78}, "MainMenuSprite_03", "Reset the game", "", {{"hit_ResetButton"}}},
        {"HintsEnabled", {512, 330}, {206, 122}, "MainMenuSprite_03", "Hints: on", "", {{"hit_Hints"}}},
        {"HintsDisabled", {500, 330}, {230, 122}, "MainMenuSprite_03", "Hints: off", "", {{"hit_Hints"}}},
        // A volume slider: the track, the knob inside its holder, and the three labels. The track
        // carries no words: the knob slides over it, and the slider's name stands beside it.
        {"VolBG", {0, 0}, {480, 88}, "MainMenuSprite_03", "VolBG", "", {}, PlanArt::Blank},
        {"VolButton", {27, 28}, {49, 51}, "MainMenuSprite_03", "VolButton"},
        {"MusicVol", {-285, 20}, {250, 56}, "MainMenuSprite_03", "MusicVol"},
        {"SoundFXVol", {-270, 20}, {250, 56}, "MainMenuSprite_03", "SoundFXVol"},
        {"AmbientVol", {-300, 0}, {280, 90}, "MainMenuSprite_03", "AmbientVol"},
        // The reset dialogue.
        {"Reset_bg", {0, 35}, {800, 440}, "MainMenuSprite_04", "Reset_bg", "", {}, PlanArt::Blank},
        // The question, and the answers inside their own touch areas.
        {"Reset_Dialog", {140, 157}, {560, 150}, "MainMenuSprite_04", "Reset_Dialog", "Erase the saved game?",
         {{"hit_yes"}, {"hit_no"}}},
        {"Reset_Confim", {225, 165}, {350, 130}, "MainMenuSprite_04", "Reset_Confim", "The saved game is erased"},
        // The other-games page: the title, the icon (drawn at half size) and the badge are centred
        // on x 400; these are their top left corners there.
        {"QuorlanbyTitle", {100, 0}, {600, 120}, "MainMenuSprite_05", "QuorlanbyTitle"},
        {"QuorlanbyIcon", {310, 305}, {360, 280}, "MainMenuSprite_05", "QuorlanbyIcon"},
        {"AvailableOnGooglePlay", {300, 450}, {200, 58}, "MainMenuSprite_05", "AvailableOnGooglePlay"},
        {"back_arrow", {20, 390}, {100, 90}, "MainMenuSprite_05", "back_arrow"},
    };
    // The rest of the hit areas follow their pictures' sizes and are made from them.
    p.hotspots = {
        {"hit_Start", "", {{28, 39}, {119, 40}, {420, 128}, {420, 192}, {340, 191}, {30, 138}}, "start"},
        {"hit_Options", "", {{79, 181}, {103, 161}, {346, 211}, {344, 285}, {83, 262}, {76, 229}}, "options"},
        {"hit_Hints", "", {{506, 326}, {732, 326}, {732, 468}, {506, 468}}, "hints switch"},
        {"hit_ResetButton", "", {{40, 326}, {423, 326}, {423, 384}, {40, 384}}, "reset"},
        {"hit_slider", "", {{-20, -15}, {70, -15}, {70, 75}, {-20, 75}}, "knob"},
        {"hit_yes", "", {{119, 213}, {388, 214}, {380, 282}, {114, 284}}, "Yes"},
        {"hit_no", "", {{400, 212}, {692, 218}, {688, 293}, {394, 288}}, "No"},
    };
    return p;
}

const PlanPicture& plannedPicture(std::string_view key) {
    if (const PlanPicture* p = mainMenuPlan().picture(key)) return *p;
    throw std::out_of_range("the main menu has no picture " + std::string(key));
}

}  // namespace

const MediaPlan& mainMenuPlan() {
    static const MediaPlan plan = makePlan();
    return plan;
}

namespace {
const bool kPlanRegistered = PlanRegistry::add(mainMenuPlan());
}

void showMenuPicture(vel::Image& img, vel::AssetManager& assets, std::string_view key, bool atPlannedSize) {
    const PlanPicture& pic = plannedPicture(key);
    img.setTexture(assets.textureOrPlaceholder(pic.key));
    img.x = pic.pos.x;
    img.y = pic.pos.y;
    if (atPlannedSize) {
        img.setWidth(pic.size.x);
        img.setHeight(pic.size.y);
    }
}

std::shared_ptr<vel::Image> menuPicture(vel::AssetManager& assets, std::string_view key) {
    auto img = vel::make<vel::Image>();
    showMenuPicture(*img, assets, key);
    img->touchable = false;
    img->name = std::string(key);
    return img;
}

namespace {
std::shared_ptr<vel::Polygon> invisibleHit(std::string name, std::vector<vel::Point> outline) {
    auto hit = vel::make<vel::Polygon>(std::move(outline));
    hit->name = std::move(name);
    hit->alpha = 0;
    hit->touchable = false;
    return hit;
}
}  // namespace

std::shared_ptr<vel::Polygon> menuHit(std::string_view name) {
    const PlanHotspot* h = mainMenuPlan().hotspot(name);
    if (!h) throw std::out_of_range("the main menu has no hit outline " + std::string(name));
    return invisibleHit(h->name, h->outline);
}

std::shared_ptr<vel::Polygon> pictureHit(std::string name, const vel::DisplayObject& picture) {
    const vel::Rect r = picture.boundsIn(picture.parent());
    return invisibleHit(std::move(name), {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}});
}

void whenFirstOnStage(vel::DisplayObject& obj, std::function<void()> f) {
    auto id = std::make_shared<vel::ListenerId>(0);
    *id = obj.on(vel::EventType::AddedToStage, [&obj, id, f = std::move(f)](vel::Event& e) {
        if (e.target() != &obj) return;
        obj.off(*id);
        f();
    });
}

// ---------------------------------------------------------------------------------------------
// Loading and the two ways in

MainMenu::MainMenu(Game& game, vel::AssetManager& assets, bool fromGame) : Screen(assets, game), _fromGame(fromGame) {
    name = "MainMenu";
    whenAddedToStage([this] { onAddedToStage(); });
}

MainMenu::~MainMenu() = default;

void MainMenu::onAddedToStage() {
    queueTagged(mainMenuPlan().files);
    loadQueue([this] {
        applySavedVolumes();
        // A theme still on its way starts as soon as the music player has it.
        game().MusicObj->Play_MainTheme(999);
        if (_fromGame) onLoadAssetsFromGame();
        else onLoadAssets();
    });
}

void MainMenu::applySavedVolumes() {
    for (const VolumeChannel& c : volumeChannels()) {
        const auto v = storedVolume(game().SavedGame, c);
        if (!v && !game().SavedGame.sound(std::string(c.storeKey)).isNull())
            vel::logLine("the stored " + std::string(c.storeKey) + " is not a volume; using 0.5");
        c.manager(game()).setGlobalVolume(v.value_or(0.5));
        if (v) c.level(game()) = *v;
    }
}

void MainMenu::layBackdrop(float y, float alpha) {
    bg = vel::make<vel::Quad>(800.0f, 512.0f, 0x000000);
    bg->name = "bg";
    addChild(bg);
    envCont = vel::make<vel::Container>();
    envCont->name = "envCont";
    envCont->touchable = false;
    envCont->y = y;
    envCont->alpha = alpha;
    mainBg = menuPicture(assets(), "mainMenu_bg");
    mainBg->name = "mainBg";
    envCont->addChild(mainBg);
    addChild(envCont);
}

vel::Tween& MainMenu::fade(vel::DisplayObject& obj, double to, double seconds, vel::Ease ease) {
    return tween(obj, seconds, ease).animate(obj.propAlpha(), to);
}

void MainMenu::slide(std::initializer_list<Slide> moves, std::function<void()> arrived) {
    vel::Tween& t = juggler().tween(2.0, vel::Ease::EaseInOut);
    for (const Slide& m : moves) t.animate(m.prop, m.to);
    t.onComplete(std::move(arrived));
}

void MainMenu::dropHit(std::shared_ptr<vel::Polygon>& hit) {
    if (hit) hit->removeFromParent(true);
    hit.reset();
}

// Cold way: the title fades in over black, then the tap-to-start picture pulses.
void MainMenu::onLoadAssets() {
    animating = true;
    layBackdrop(kBelowScreen, 1);
    const auto addHidden = [this](std::string_view key) {
        auto img = menuPicture(assets(), key);
        img->alpha = 0;
        addChild(img);
        return img;
    };
    title = addHidden("Title_three");
    tapToStart = addHidden("TapToStart");
    copyright = addHidden("copyright");
    fade(*title, 1, 2).onComplete([this] { addTitleElement(); });
}

void MainMenu::addTitleElement() {
    animating = false;
    fade(*tapToStart, 1, 2).onComplete([this] { FadeOutTapToStart(); });
    fade(*copyright, 1, 2);
    AddTouchHandler();
}

void MainMenu::FadeOutTapToStart() {
    fade(*tapToStart, 0, 2, vel::Ease::EaseIn).onComplete([this] { FadeInTapToStart(); });
}

void MainMenu::FadeInTapToStart() {
    fade(*tapToStart, 1, 2, vel::Ease::EaseOut).onComplete([this] { FadeOutTapToStart(); });
}

void MainMenu::firstTap() {
    bol_RolledDown = true;
    animating = true;
    purge();  // ends the pulse and a fade-in still under way
    FadeOutMenuExtras();
}

void MainMenu::FadeOutMenuExtras() {
    fade(*tapToStart, 0, 1, vel::Ease::EaseIn);
    fade(*copyright, 0, 1).onComplete([this] { FadeOutMenuExtrasOnComplete(); });
}

void MainMenu::FadeOutMenuExtrasOnComplete() {
    tapToStart->removeFromParent(true);
    copyright->removeFromParent(true);
    tapToStart.reset();
    copyright.reset();
    fade(*title, 0, 1.5).onComplete([this] {
        purge();
        title->removeFromParent(true);
        title.reset();
        RollDown();
    });
}

void MainMenu::RollDown() {
    tween(*envCont, 3, vel::Ease::EaseOut).animate(envCont->propY(), kBackdropMenu).onComplete([this] { buildPages(); });
}

// From the game: the backdrop fades in where the menu page shows.
void MainMenu::onLoadAssetsFromGame() {
    bol_RolledDown = true;
    animating = true;
    layBackdrop(kBackdropMenu, 0);
    fade(*envCont, 1, 2).onComplete([this] {
        purge();
        buildPages();
        AddTouchHandler();
    });
}

void MainMenu::buildPages() {
    AddOptionButton();
    createOptions();
    createQuorlanby();
}

void MainMenu::AddTouchHandler() {
    if (listening_) return;
    listening_ = true;
    on(vel::EventType::Touch, [this](vel::Event& e) { TouchHandler(e); });
}

// ---------------------------------------------------------------------------------------------
// The menu page

void MainMenu::AddOptionButton() {
    MenuSprite = vel::make<vel::Container>();
    MenuSprite->name = "MenuSprite";
    MenuSprite->touchable = false;
    addChildAt(MenuSprite, 2);

    showStartButton(game().SavedGame.declared() ? "Resume" : "NewGame");
    optionsButton = menuPicture(assets(), "Options");
    optionsButton->name = "optionsButton";
    moreGamesButton = menuPicture(assets(), "OtherGames");
    moreGamesButton->name = "moreGamesButton";
    for (const auto& b : {startButton, optionsButton, moreGamesButton}) {
        b->alpha = 0;
        MenuSprite->addChild(b);
    }
    fade(*optionsButton, 1, 2);
    fade(*startButton, 1, 1.5);
    fade(*moreGamesButton, 1, 2).onComplete([this] {
        CreateMenuHit();
        animating = false;
        MenuLoaded = true;
    });
}

void MainMenu::showStartButton(std::string_view key) {
    if (!startButton) {
        startButton = vel::make<vel::Image>();
        startButton->name = "startButton";
        startButton->touchable = false;
    }
    showMenuPicture(*startButton, assets(), key);
}

void MainMenu::CreateMenuHit() {
    hit_Start = menuHit("hit_Start");
    hit_Options = menuHit("hit_Options");
    hit_MoreGames = pictureHit("hit_MoreGames", *moreGamesButton);
    for (auto* h : {&hit_Start, &hit_Options, &hit_MoreGames}) MenuSprite->addChild(*h);
}

void MainMenu::RemoveMenuHits() {
    dropHit(hit_Start);
    dropHit(hit_Options);
    dropHit(hit_MoreGames);
}

void MainMenu::menuPageTouch(vel::Point p) {
    const auto leavePage = [this](void (SoundFX::*sound)(), void (MainMenu::*next)()) {
        (game().SoundFXObj.get()->*sound)();
        animating = true;
        MenuLoaded = false;
        RemoveMenuHits();
        (this->*next)();
    };
    if (hits(hit_Start, p)) leavePage(&SoundFX::PlaySFX_Gong, &MainMenu::start);
    else if (hits(hit_Options, p)) leavePage(&SoundFX::PlaySFX_PowmThree, &MainMenu::showOptions);
    else if (hits(hit_MoreGames, p)) leavePage(&SoundFX::PlaySFX_PowmThree, &MainMenu::showQuorlanby);
}

// ---------------------------------------------------------------------------------------------
// Touches

void MainMenu::TouchHandler(vel::Event& e) {
    const std::vector<vel::Touch> touches = e.touchesOn(this);
    if (animating || touches.empty()) return;
    const vel::Touch& t = touches.front();  // further fingers of the same event are not looked at
    switch (t.phase) {
        case vel::TouchPhase::Began:
            touchBegan(t.global);
            break;
        case vel::TouchPhase::Moved:
            followDrag(t.global.x);
            break;
        case vel::TouchPhase::Ended:
            MusicVolActive = SoundFXVolActive = AmbientVolActive = false;
            break;
    }
}

void MainMenu::touchBegan(vel::Point p) {
    if (!bol_RolledDown) firstTap();
    else if (MenuLoaded) menuPageTouch(p);
    else if (OptionsLoaded) ResetLoaded ? resetTouch(p) : optionsTouch(p);
    else if (QuorlanbyLoaded) quorlanbyTouch(p);
}

// ---------------------------------------------------------------------------------------------
// Leaving for play

void MainMenu::start() {
    if (game().SavedGame.declared()) {
        fadeOut();
        return;
    }
    // A new game first rolls the menu down off the screen.
    slide({{MenuSprite->propY(), kBelowScreen}, {envCont->propY(), kBelowScreen}}, [this] { fadeOut(); });
}

void MainMenu::fadeOut() {
    game().MusicObj->soundManager.tweenVolumeComplex("MainTheme", 0, 2, "stop");
    std::weak_ptr<vel::DisplayObject> self = weak_from_this();
    game().BlackOutRectangleFade(1, 1, [this, self] {
        if (auto alive = self.lock(); alive && !disposed()) Exit();
    });
}

void MainMenu::Exit() {
    offAll();
    removeChildren(true);
    game().addGamePlay();
}

}  // namespace vellorin
