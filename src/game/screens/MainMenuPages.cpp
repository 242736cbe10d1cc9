// The main menu's options page (volume sliders, hints switch, reset dialogue, back to the menu) and
// its other-games page. Both are built once per opening, right after the buttons, and wait off the
// screen: the options page below it, the other-games page to its right.
#include "Game.hpp"
#include "screens/MainMenu.hpp"
#include "screens/MenuResetDialogue.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/sounds/VolSlider.hpp"

namespace vellorin {

// ---------------------------------------------------------------------------------------------
// The options page

void MainMenu::createOptions() {
    optionsSprite = vel::make<vel::Container>();
    optionsSprite->name = "optionsSprite";
    optionsSprite->touchable = false;
    optionsSprite->y = kBelowScreen;
    // Needs layBackdrop and AddOptionButton to have run: bg is child 0 and envCont child 1, so
    // inserting at 2 pushes MenuSprite up to 3.
    addChildAt(optionsSprite, 2);  // below the buttons

    ReturnToMainMenu = menuPicture(assets(), "mainMenu");
    ReturnToMainMenu->name = "ReturnToMainMenu";
    optionsSprite->addChild(ReturnToMainMenu);
    // From x 305 the 480-wide track ends at 785, and the name planned to its left still fits:
    // MusicVol at -285 comes to 20 on the page.
    const auto addSlider = [this](const char* identity, float y) {
        auto s = vel::make<VolSlider>(assets(), game(), identity);
        s->x = 305;
        s->y = y;
        s->touchable = false;
        optionsSprite->addChild(s);
        return s;
    };
    MusicVolSliderObj = addSlider("Music", 15);
    AmbientVolSliderObj = addSlider("Ambient", 110);
    SoundFXVolSliderObj = addSlider("SoundFX", 205);
    ResetButton = menuPicture(assets(), "Reset");
    ResetButton->name = "ResetButton";
    optionsSprite->addChild(ResetButton);
    // Made before showHints runs, because that dereferences HintsButton to set its texture, place
    // and size.
    HintsButton = vel::make<vel::Image>();
    HintsButton->name = "HintsButton";
    HintsButton->touchable = false;
    showHints(game().SavedGame.hintsEnabled());
    optionsSprite->addChild(HintsButton);
}

// Called once the page has slid in; removeOptionsHits drops the outlines again before it leaves,
// and hits() takes a null outline as a miss.
void MainMenu::createOptionsHits() {
    hit_ReturnToMain = pictureHit("hit_ReturnToMain", *ReturnToMainMenu);
    hit_Hints = menuHit("hit_Hints");
    hit_ResetButton = menuHit("hit_ResetButton");
    for (auto* h : {&hit_ReturnToMain, &hit_Hints, &hit_ResetButton}) optionsSprite->addChild(*h);
}

void MainMenu::removeOptionsHits() {
    dropHit(hit_ReturnToMain);
    dropHit(hit_Hints);
    dropHit(hit_ResetButton);
}

// menuPageTouch has already set animating, cleared MenuLoaded and dropped the menu's outlines.
// Backdrop and buttons both rise by 512 (-337 to -849, 0 to -512); the page comes from 512 the
// first time and from 538 after a visit.
void MainMenu::showOptions() {
    slide({{envCont->propY(), kBackdropOptions}, {MenuSprite->propY(), -512}, {optionsSprite->propY(), 0}}, [this] {
        animating = false;
        OptionsLoaded = true;
        createOptionsHits();
    });
}

void MainMenu::ReturnToMainMenuFunc() {
    removeOptionsHits();
    // The page comes to rest a little lower than where it was built; the next slide starts there.
    slide({{envCont->propY(), kBackdropMenu}, {MenuSprite->propY(), 0}, {optionsSprite->propY(), kOptionsReturned}},
          [this] {
              // Touches count again from here, so the menu's outlines, dropped on leaving it, are
              // made anew in the same callback.
              animating = false;
              MenuLoaded = true;
              CreateMenuHit();
          });
}

// The first match wins, so one touch does at most one thing. Grabbing a slider sets its flag;
// followDrag then passes later moves to it until TouchHandler clears all three flags when the
// touch ends.
void MainMenu::optionsTouch(vel::Point p) {
    if (hits(hit_ResetButton, p)) {
        openResetDialogue();
    } else if (hits(hit_ReturnToMain, p)) {
        game().SoundFXObj->PlaySFX_PowmThree();
        animating = true;
        OptionsLoaded = false;
        ReturnToMainMenuFunc();
    } else if (MusicVolSliderObj->grabs(p)) {
        MusicVolActive = true;
    } else if (SoundFXVolSliderObj->grabs(p)) {
        SoundFXVolActive = true;
    } else if (AmbientVolSliderObj->grabs(p)) {
        AmbientVolActive = true;
    } else if (hits(hit_Hints, p)) {
        game().SoundFXObj->PlaySFX_PowmThree();
        toggleHints();
    }
}

// One image serves both states, so place and size are set on each change: on is 206 wide at x 512,
// off is 230 wide at x 500. The single outline hit_Hints, x 506 to 732, answers for both.
void MainMenu::showHints(bool enabled) {
    showMenuPicture(*HintsButton, assets(), enabled ? "HintsEnabled" : "HintsDisabled", true);
}

void MainMenu::toggleHints() {
    const bool enabled = !game().SavedGame.hintsEnabled();
    game().SavedGame.SaveHintsToggle(enabled);
    showHints(enabled);
}

// Only the x is passed on, so a finger that drifts above or below the track keeps its slider. With
// no flag set a move does nothing.
void MainMenu::followDrag(float stageX) {
    if (SoundFXVolActive) SoundFXVolSliderObj->follow(stageX);
    if (MusicVolActive) MusicVolSliderObj->follow(stageX);
    if (AmbientVolActive) AmbientVolSliderObj->follow(stageX);
}

// ---------------------------------------------------------------------------------------------
// The reset dialogue

void MainMenu::openResetDialogue() {
    game().SoundFXObj->PlaySFX_PowmThree();
    animating = true;
    ResetDialogue = vel::make<MenuResetDialogue>(assets());
    ResetDialogue->alpha = 0;
    addChild(ResetDialogue);
    fade(*ResetDialogue, 1, 1).onComplete([this] {
        animating = false;
        // OptionsLoaded stays true under the dialogue: touchBegan looks at ResetLoaded inside that
        // branch and sends touches to resetTouch instead of optionsTouch.
        ResetLoaded = true;
    });
}

// Works in two stages. While the question shows, only Yes and No respond; after Yes, ResetComplete
// makes a tap on the backing close the dialogue.
void MainMenu::resetTouch(vel::Point p) {
    if (ResetComplete) {
        if (!ResetDialogue->onBacking(p)) return;
        game().SoundFXObj->PlaySFX_PowmThree();
        closeResetDialogue();
    } else if (ResetDialogue->onNo(p)) {
        game().SoundFXObj->PlaySFX_PowmThree();
        closeResetDialogue();
    } else if (ResetDialogue->onYes(p)) {
        game().SoundFXObj->PlaySFX_PowmThree();
        // The menu page is off the screen at y -512, so the swap is unseen. The same image is
        // reused and keeps its alpha and its place in MenuSprite.
        showStartButton("NewGame");
        ResetDialogue->ResetGame(game().SavedGame);
        ResetComplete = true;
    }
}

// The dialogue must stay alive until the fade ends, so it is released in the callback. Clearing
// ResetLoaded there hands touches back to optionsTouch, whose outlines were left in place.
void MainMenu::closeResetDialogue() {
    animating = true;
    fade(*ResetDialogue, 0, 1).onComplete([this] {
        animating = false;
        ResetDialogue->removeFromParent(true);
        ResetDialogue.reset();
        ResetLoaded = false;
        ResetComplete = false;
    });
}

// ---------------------------------------------------------------------------------------------
// The other-games page

void MainMenu::createQuorlanby() {
    QuorlanbySprite = vel::make<vel::Container>();
    QuorlanbySprite->name = "QuorlanbySprite";
    QuorlanbySprite->touchable = false;
    QuorlanbySprite->x = kPageRight;
    auto QuorlanbyBg = vel::make<vel::Quad>(800.0f, 512.0f, 0x000000);
    QuorlanbyBg->name = "QuorlanbyBg";
    QuorlanbySprite->addChild(QuorlanbyBg);
    // Centred on x 400 by a pivot at half the picture's own width; the icon is drawn at half size.
    const auto addCentred = [this](std::string_view key, float scale) {
        auto img = menuPicture(assets(), key);
        // The pivot is in unscaled pixels: an icon 360 wide has its pivot at 180, and at half size
        // its left edge falls at 400 - 90 = 310, the planned x. The planned y is kept as the top
        // edge.
        img->pivotX = img->localBounds().w / 2;
        img->x = 400;
        img->scaleX = img->scaleY = scale;
        QuorlanbySprite->addChild(img);
    };
    addCentred("QuorlanbyTitle", 1);
    addCentred("QuorlanbyIcon", 0.5f);
    addCentred("AvailableOnGooglePlay", 1);
    QuorlanbyBackToMainMenu = menuPicture(assets(), "back_arrow");
    QuorlanbyBackToMainMenu->name = "QuorlanbyBackToMainMenu";
    QuorlanbySprite->addChild(QuorlanbyBackToMainMenu);
    addChild(QuorlanbySprite);
}

// Moves only x, so the backdrop keeps its menu height of -337 while everything shifts 800 to the
// left.
void MainMenu::showQuorlanby() {
    slide({{envCont->propX(), -kPageRight}, {MenuSprite->propX(), -kPageRight}, {QuorlanbySprite->propX(), 0}},
          [this] {
              animating = false;
              QuorlanbyLoaded = true;
              hit_QuorlanbyBackToMainMenu = pictureHit("hit_QuorlanbyBackToMainMenu", *QuorlanbyBackToMainMenu);
              QuorlanbySprite->addChild(hit_QuorlanbyBackToMainMenu);
          });
}

void MainMenu::ReturnToMainMenuFuncFromQuorlanby() {
    dropHit(hit_QuorlanbyBackToMainMenu);
    slide({{envCont->propX(), 0}, {MenuSprite->propX(), 0}, {QuorlanbySprite->propX(), kPageRight}}, [this] {
        animating = false;
        MenuLoaded = true;
        CreateMenuHit();
    });
}

void MainMenu::quorlanbyTouch(vel::Point p) {
    if (!hits(hit_QuorlanbyBackToMainMenu, p)) return;  // the pictures and the badge lead nowhere
    animating = true;
    // The page flags must not overlap, since touchBegan takes the first one set; MenuLoaded is set
    // only when the slide back ends.
    QuorlanbyLoaded = false;
    ReturnToMainMenuFuncFromQuorlanby();
}

}  // namespace vellorin
