#pragma once
// The preloader: a white load bar over the maker's plate while the eight preload holders load their
// sheets, strictly one after the other. Each finished sheet widens the bar by 40 points, and the end
// of the chain once more, from 10 to 410. One second after the last load the plate and the bar fade
// out together over 2 seconds. It takes no touches.
#include <functional>
#include <memory>

#include "engine/display/Polygon.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class PreloadHolder;

class PreLoader : public Screen {
public:
    static constexpr float kBarX = 195, kBarY = 308, kBarStart = 10, kBarStep = 40, kBarFull = 410;
    static constexpr double kWait = 1, kFade = 2;

    PreLoader(vel::AssetManager& assets, Game& game);

    // Each set when its holder is created, in the order of the chain.
    std::shared_ptr<PreloadHolder> QueensBookImages, FreighterWheelImages, PirateTopDeckImages,
        FarCoastDingyImages, TriremeDeviceImages, SubmarineCaptainsImages, TemplePascalImages,
        ChamberBlueNautilusImages;

    std::shared_ptr<vel::Polygon> LoadBar;  // empty until the preloader is on the stage

    // The chain: each creates the next holder, whose completion runs the following step.
    void SecondLoad();
    void ThirdLoad();
    void ForthLoad();
    void FifthLoad();
    void SixthLoad();
    void SeventhLoad();
    void EigthLoad();
    void NinthLoad();  // the last bar step, which completes the chain

    // Widens the bar by one step; with `complete`, then finishes (OnLoadComplete).
    void IncreaseBarSize(bool complete = false);
    // Fills the bar, hands the holders to the root and, a second later, starts both fades.
    void OnLoadComplete();
    // Fades from the current alpha to 0 over 2 seconds, then DisposeOf.
    void fadeOut();
    // Disposes of the preloader unless the root already has.
    void DisposeOf();

private:
    void CreateLoadBar();
    // Creates holder H into `field`; it widens the bar after each sheet and runs `next` when done.
    template <class H>
    void load(std::shared_ptr<PreloadHolder>& field, void (PreLoader::*next)());
    // `step` on this preloader, dropped once it is disposed of (the holders outlive it).
    std::function<void()> guarded(std::function<void()> step);
};

}  // namespace vellorin
