#pragma once
// The maker's plate: loads the plate as soon as it is built, fades it in over 2 seconds and then
// asks the root for the preloader. Once the preloader has finished it fades the whole screen out
// and opens the main menu. It takes no touches.
#include <memory>

#include "engine/display/Image.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Screen.hpp"

namespace vellorin {

class StartUpScreen : public Screen {
public:
    static constexpr const char* kPlate = "plate_Pellawick_v003a001";
    static constexpr double kFade = 2;
    static const MediaPlan kPlan;

    StartUpScreen(vel::AssetManager& assets, Game& game);

    // Fades the screen from its current alpha to 0 over 2 seconds, then runs Exit.
    void fadeOutCompany();
    // Releases the plate and opens the main menu as a cold start, which disposes of this screen.
    void Exit();

    std::shared_ptr<vel::Image> CompanyPlate;  // empty until the plate has loaded, and after Exit

private:
    void onLoadAssets();
};

}  // namespace vellorin
