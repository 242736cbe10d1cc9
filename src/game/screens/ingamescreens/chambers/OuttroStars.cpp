/*
 * Runs the star scene in one of two ways, chosen by a flag in its record. Both begin with white
 * lifting off the stars and a light that swells until the white returns. The first visit then
 * leaves for OuttroSurface, while a visit from the crater shows the title, then the credits, and
 * ends in the main menu. Each step is started by the completion of the fade before it, and taps
 * have a part only once the title stands.
 */
#include "screens/ingamescreens/chambers/OuttroStars.hpp"

#include "Game.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
constexpr double kOuttroStarsLightAfter = 2, kWhiteOut = 2, kZoom = 4.5, kWhiteIn = 2, kWhiteInTwo = 1, kTitleWhiteOut = 1,
                 kJamAfter = 2, kPageFade = 2, kSongFade = 2, kBlack = 2, kWindFade = 0.7;
constexpr double kStarsFps = 12;
constexpr vel::Point kLightPivot{142.5f, 142.5f}, kLightAt{398, 253};
constexpr float kLightSize = 285, kLightFull = 1710;

constexpr const char* kTitleText = "VELLORIN";
constexpr const char* kCreditsText =
    "VELLORIN\n\n"
    "Story, puzzles and pictures: the Vellorin team\n"
    "Music and sound: the Vellorin team\n"
    "Programming: the Vellorin team\n\n"
    "Thank you for playing.";
}  // namespace

const MediaPlan OuttroStars::plan = [] {
    MediaPlan p;
    p.name = "OuttroStars";
    p.title = "Among the stars";
    p.files = roomFiles("OuttroStars", "outtroStars",
                        {"OuttroStars_Sprite.png", "OuttroStars_Sprite.xml", "Title_Sprite.png", "Title_Sprite.xml",
                         "Light_Sprite.png", "Light_Sprite.xml"});
    p.pictures = {
        {"light", {0, 0}, {kLightSize, kLightSize}, "Light_Sprite", "a growing light"},
        {"credit", {0, 0}, {800, 512}, "Title_Sprite", "the credits", kCreditsText},
        {"Title_two", {0, 60}, {800, 300}, "Title_Sprite", "the title", kTitleText},
    };
    p.clips = {{"stars_frame__", 8, {400, 256}, "OuttroStars_Sprite", "stars"}};
    return p;
}();
static const bool kOuttroStarsPlan = PlanRegistry::add(OuttroStars::plan);

// Busy from construction on; ShowTitle() is the first to release it, so the way to the surface
// does not.
OuttroStars::OuttroStars(vel::AssetManager& assets, Game& game) : OuttroRoom(assets, game, plan) { setBusy(true); }

void OuttroStars::onLoadAssets() {
    manager().removeInventory();
    // Read before the next line stores No; a later visit then takes the way to the surface unless
    // the crater has set the flag anew.
    FromCrater = is("FromCrater", "Yes");
    game().SavedGame.SaveRoomData(className(), std::make_shared<vel::ValueMap>(vel::ValueMap{{"FromCrater", "No"}}));

    touchSurface = vel::make<vel::Quad>(800.0f, 512.0f, 0x000000);
    touchSurface->name = "touchSurface";
    touchSurface->alpha = 0;
    addChild(touchSurface);
    stars = clip("stars_frame__", kStarsFps, true);
    stars->scaleX = stars->scaleY = 2;
    lightImg = picture("light");
    // The pivot is the middle of the 285 wide picture, so the light grows evenly around kLightAt
    // and not from a corner.
    lightImg->pivotX = kLightPivot.x;
    lightImg->pivotY = kLightPivot.y;
    lightImg->x = kLightAt.x;
    lightImg->y = kLightAt.y;
    lightImg->setWidth(1);
    lightImg->setHeight(1);
    lightImg->alpha = 0;
    credits = picture("credit");
    credits->alpha = 0;
    title = picture("Title_two");
    title->alpha = 0;
    // Added last so that it lies over the stars, the light and both pages until FadeOutWhite()
    // lifts it.
    whiteout = vel::make<vel::Quad>(800.0f, 512.0f, 0xFFFFFF);
    whiteout->name = "white";
    whiteout->touchable = false;
    addChild(whiteout);

    delayedCall(kOuttroStarsLightAfter, [this] { FadeOutWhite(); });
    ambient().soundManager.tweenVolumeComplex("WindOne", 0, kWindFade, "stop");
}

vel::Tween& OuttroStars::fade(vel::DisplayObject& o, double to, double seconds) {
    return tween(o, seconds).animate(o.propAlpha(), to);
}

void OuttroStars::FadeOutWhite() { fade(*whiteout, 0, kWhiteOut).onComplete([this] { ZoomLight(); }); }

void OuttroStars::ZoomLight() {
    lightImg->alpha = 1;
    // The goal is a width of 1710, turned into a scale by the texture's own width: 1710 / 285 = 6
    // for a texture 285 wide. Without a texture the planned size is the divisor.
    const float full = kLightFull / static_cast<float>(lightImg->texture() ? lightImg->texture()->width() : kLightSize);
    tween(*lightImg, kZoom, vel::Ease::EaseIn).animate(lightImg->propScale(), full).onComplete([this] {
        if (FromCrater) FadeInWhiteTwo();
        else FadeInWhite();
    });
}

// The first visit: the surface comes out of the white.
void OuttroStars::FadeInWhite() {
    fade(*whiteout, 1, kWhiteIn).onComplete([this] { FadeOut("OuttroSurface", true); });
}

// The second: the white gives way to the title.
void OuttroStars::FadeInWhiteTwo() { fade(*whiteout, 1, kWhiteInTwo).onComplete([this] { ShowTitle(); }); }

void OuttroStars::ShowTitle() {
    manager().removeMenuButton();
    // The stars give way to the title while the white is still opaque, so the swap is not seen;
    // the white lifts afterwards.
    stars->stop();
    stars->alpha = 0;
    lightImg->visible = false;
    title->alpha = 1;
    music().soundManager.tweenVolumeComplex("LightBeam", 0, kSongFade, "stop");
    fade(*whiteout, 0, kTitleWhiteOut);
    // Counted from the same moment as the 1 s fade of the white, so the title stands clear for
    // about 1 s before the room stops being busy.
    delayedCall(kJamAfter, [this] {
        setBusy(false);
        music().LoadJamLoop(true, 999);
    });
}

void OuttroStars::onTap(vel::Point) {
    if (CreditState == "title") {
        // Changed at the tap itself, so the next tap takes the other branch and ends the credits.
        // Busy lasts through both fades, 4 s, until the credits are fully up.
        CreditState = "credit";
        setBusy(true);
        FadeTitle();
    } else {
        setBusy(true);
        FadeOutCredits();
    }
}

void OuttroStars::FadeTitle() { fade(*title, 0, kPageFade).onComplete([this] { FadeInCredits(); }); }

void OuttroStars::FadeInCredits() { fade(*credits, 1, kPageFade).onComplete([this] { setBusy(false); }); }

void OuttroStars::FadeOutCredits() { fade(*credits, 0, kPageFade).onComplete([this] { Finish(); }); }

// From here the black rectangle takes every touch until the main menu is up.
void OuttroStars::Finish() {
    music().soundManager.tweenVolumeComplex("JamLoop", 0, kSongFade, "stop");
    Game* g = &game();
    // The callback holds the Game pointer and not this screen, so it uses none of the screen's
    // members when the 2 s fade is over.
    manager().BlackOutRectangleFade(1, kBlack, [g](bool) { g->addMainMenuFromFinish(); });
    setBusy(false);
}

VELLORIN_SCENE(OuttroStars);

}  // namespace vellorin
