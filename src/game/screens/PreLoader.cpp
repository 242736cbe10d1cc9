/*
 * Runs the preload as a chain of callbacks. Each step creates one holder through load, and that
 * holder's completion calls the next step, so a holder is not created before the one ahead of it
 * reports done. The last step fills the bar, passes the holders on and schedules the closing
 * fades.
 */
#include "screens/PreLoader.hpp"

#include "Game.hpp"
#include "screens/StartUpScreen.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"

namespace vellorin {

PreLoader::PreLoader(vel::AssetManager& assets, Game& game) : Screen(assets, game) {
    name = "PreLoader";
    touchable = false;
    whenAddedToStage([this] {
        CreateLoadBar();
        load<QueensBookEmbedded>(QueensBookImages, &PreLoader::SecondLoad);
    });
}

void PreLoader::CreateLoadBar() {
    LoadBar = vel::make<vel::Polygon>(
        std::vector<vel::Point>{{0, 0}, {kBarStart, 0}, {kBarStart, kBarStart}, {0, kBarStart}}, 0xFFFFFF);
    LoadBar->name = "LoadBar";
    LoadBar->alpha = 1;
    LoadBar->touchable = false;
    LoadBar->x = kBarX;
    LoadBar->y = kBarY;
    addChild(LoadBar);
}

// The life token is tested first, because once it has expired `this` must not be touched, not even
// to ask disposed(). The second test stops a preloader that is disposed of but still held by
// somebody.
std::function<void()> PreLoader::guarded(std::function<void()> step) {
    return [this, life = lifeToken(), step = std::move(step)] {
        if (!life.expired() && !disposed()) step();
    };
}

// H appears in no argument, so each caller has to name it.
template <class H>
void PreLoader::load(std::shared_ptr<PreloadHolder>& field, void (PreLoader::*next)()) {
    field = std::make_shared<H>(assets(), guarded([this] { IncreaseBarSize(); }),
                                guarded([this, next] { (this->*next)(); }));
}

void PreLoader::SecondLoad() { load<FreightWheelEmbedded>(FreighterWheelImages, &PreLoader::ThirdLoad); }
void PreLoader::ThirdLoad() { load<PirateTopDeckEmbedded>(PirateTopDeckImages, &PreLoader::ForthLoad); }
void PreLoader::ForthLoad() { load<FarCoastDingyEmbedded>(FarCoastDingyImages, &PreLoader::FifthLoad); }
void PreLoader::FifthLoad() { load<TriremeDeviceEmbedded>(TriremeDeviceImages, &PreLoader::SixthLoad); }
void PreLoader::SixthLoad() { load<SubmarineCaptainsEmbedded>(SubmarineCaptainsImages, &PreLoader::SeventhLoad); }
void PreLoader::SeventhLoad() { load<TemplePascalEmbedded>(TemplePascalImages, &PreLoader::EigthLoad); }
void PreLoader::EigthLoad() { load<ChamberBlueNautilusEmbedded>(ChamberBlueNautilusImages, &PreLoader::NinthLoad); }
void PreLoader::NinthLoad() { IncreaseBarSize(true); }

// The first step takes the bar from 10 to 50.
void PreLoader::IncreaseBarSize(bool complete) {
    LoadBar->setWidth(LoadBar->width() + kBarStep);
    if (complete) OnLoadComplete();
}

void PreLoader::OnLoadComplete() {
    // Set outright, so the final width does not depend on how many steps were reported.
    LoadBar->setWidth(kBarFull);
    // Handed over before the fade, whose end disposes of this screen.
    game().takeHolders(*this);
    // Runs on this screen's own scheduler, so the fades never start if the preloader goes first.
    delayedCall(kWait, [this] {
        // The plate's fade is started first, so that its completion (which opens the menu) runs first.
        if (auto plate = game().screenStartUp) plate->fadeOutCompany();
        fadeOut();
    });
}

void PreLoader::fadeOut() {
    tween(*this, kFade).animate(propAlpha(), 0).onComplete([this] { DisposeOf(); });
}

void PreLoader::DisposeOf() {
    if (!disposed()) dispose();
}

}  // namespace vellorin
