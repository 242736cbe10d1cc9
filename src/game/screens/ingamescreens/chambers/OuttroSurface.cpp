#include "screens/ingamescreens/chambers/OuttroSurface.hpp"

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr double kHumFade = 1, kFluteAfter = 5;
}  // namespace

const MediaPlan OuttroSurface::plan = [] {
    MediaPlan p;
    p.name = "OuttroSurface";
    p.title = "The surface";
    p.files = roomFiles("OuttroSurface", "outtroSurface", {"outtroSurface_bg.jpg"});
    // A tap anywhere walks on to the crater ahead: the plain says so where the way runs.
    PlanPicture bg{"outtroSurface_bg", {0, 0}, {800, 512}, "", "a barren plain under a black sky full of stars; a crater ahead"};
    bg.marks = {{"on to the crater", {400, 400}, 16}};
    p.pictures = {bg};
    return p;
}();
static const bool kOuttroSurfacePlan = PlanRegistry::add(OuttroSurface::plan);

void OuttroSurface::onLoadAssets() {
    setBackground("outtroSurface_bg");
    // Only what plays stops; every effect stays registered for the screens that follow.
    sfx().soundManager.stopAllSounds();
    ambient().LoadWindOne(true, 999);
    ambient().soundManager.tweenVolumeComplex("SpaceHumPower", 0, kHumFade, "stop");
    // It comes 5 s after the surface, wherever the player is by then.
    whilePlaying(kFluteAfter, [&m = music()] { m.LoadMountainFluteOne(true, 1, 0); });
}

void OuttroSurface::onTap(vel::Point) { FadeOut("OuttroCrater", true); }

VELLORIN_SCENE(OuttroSurface);

}  // namespace vellorin
