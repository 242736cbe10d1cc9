#pragma once
// The opening: a cabin with the sea drifting behind it and an e-mail of four pages read on its
// screen (one tap a page), then a storm at sea that plays by itself and hands over to the first room.
#include "engine/display/Polygon.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Scene.hpp"

namespace vellorin {

class IntroSequence : public Scene {
public:
    IntroSequence(vel::AssetManager& assets, Game& game);
    void Exit(bool blackOut = false) override;

    static const MediaPlan plan;
    int emailCurrentPage = 0;
    bool animating = true;

private:
    void onLoadAssets();
    void FadeInCabinComputer();
    void CreateEmail();
    void TouchHandler(vel::Event& e);
    void changePage(int page);
    void FadeOut();

    std::shared_ptr<vel::Container> cabinSprite, emailSprite;
    std::shared_ptr<vel::Image> cabin_ocean, cabin_bg, cabin_screen, cabin_screenShot, email_text;
    std::shared_ptr<vel::Polygon> hit_area;
    vel::ListenerId drift_ = 0, touch_ = 0;
};

class IntroSequencePartTwo : public Scene {
public:
    IntroSequencePartTwo(vel::AssetManager& assets, Game& game);
    void Exit(bool blackOut = false) override;

    static const MediaPlan plan;

private:
    void onLoadAssets();
    void LightningFade();
    void fade(vel::DisplayObject& o, double to, double seconds, vel::Ease ease, std::function<void()> done = {});
    void FadeOut();
    void delayExit();

    std::shared_ptr<vel::Image> bg, bgTwo, lightning_one;
    std::shared_ptr<vel::ParticleSystem> rain;
};

}  // namespace vellorin
