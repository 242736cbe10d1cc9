#pragma once
// The star field of the closing sequence. On the first visit, out of the portal, a light grows out of
// the stars until all is white, and the surface comes out of the white. On the second, after the
// crater, the white gives way to the game's title; a tap brings the credits, another ends the game and
// returns to the main menu with the saved game kept.
#include "engine/display/Image.hpp"
#include "screens/ingamescreens/chambers/ChamberRoom.hpp"

namespace vellorin {

class OuttroStars : public OuttroRoom {
public:
    static const MediaPlan plan;
    OuttroStars(vel::AssetManager& assets, Game& game);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;

    void FadeOutWhite();
    void ZoomLight();
    void FadeInWhite();
    void FadeInWhiteTwo();
    void ShowTitle();
    void FadeTitle();
    void FadeInCredits();
    void FadeOutCredits();
    void Finish();
    vel::Tween& fade(vel::DisplayObject& o, double to, double seconds);

    std::shared_ptr<vel::Quad> touchSurface, whiteout;
    std::shared_ptr<vel::MovieClip> stars;
    std::shared_ptr<vel::Image> lightImg, credits, title;
    bool FromCrater = false;
    std::string CreditState = "title";
};

}  // namespace vellorin
