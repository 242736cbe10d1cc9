/*
 * Shows the beach corner as a crossroads: three outlines speak a line and four lead on to other
 * rooms. On entry StatueView condenses the saved game into a few flags, and these decide which of
 * four small pictures lie over the statue on the backdrop. No tap here changes a picture or saves
 * anything, so the statue is brought up to date just by entering again. CoastMoai builds its
 * close-up from the same view, which keeps the two statues in step.
 */
#include "screens/ingamescreens/coast/CoastCorner.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kSandLine = "The sand is warm to the touch.";
constexpr const char* kWavesLine = "The water is clear and cool.";
constexpr const char* kCoastCornerSkyLine = "The air is thick with a wet fog.";
}  // namespace

const MediaPlan CoastCorner::plan = [] {
    MediaPlan p;
    p.name = "CoastCorner";
    p.title = "The corner of the beach";
    p.files = roomFiles("CoastCorner", "CoastCorner",
                        {"coastCorner_bg.jpg", "CoastCorner_Sprite.png", "CoastCorner_Sprite.xml"});
    p.pictures = {
        {"coastCorner_bg", {0, 0}, {800, 512}, "",
         "the beach corner: the statue (mouth open, empty), the cove, the yacht, the trees"},
        {"moai_eye_eye_left", {178, 200}, {23, 18}, "CoastCorner_Sprite", "red"},
        {"moai_eye_eye_right", {201, 196}, {23, 18}, "CoastCorner_Sprite", "red"},
        {"moai_disc", {210, 262}, {28, 18}, "CoastCorner_Sprite", "disc"},
        {"moai_mouth", {196, 249}, {44, 30}, "CoastCorner_Sprite", "mouth shut"},
    };
    // The room behind an outline can't be told from its name: hit_CoastBoat leads to HeroBoat and
    // hit_Jungle to CoastJungle. Each target stands both here and in onTap, and the two have to
    // agree.
    p.hotspots = {
        {"hit_sand", "", {{73, 371}, {174, 320}, {275, 337}, {448, 386}, {323, 503}, {94, 503}}, "sand"},
        {"hit_waves", "", {{330, 512}, {455, 383}, {564, 401}, {666, 403}, {597, 512}}, "water"},
        {"hit_Sky", "", {{86, 0}, {648, 0}, {611, 145}, {540, 150}, {431, 211}, {121, 96}}, "sky"},
        wayOut({"hit_CoastMoai", "", {{136, 157}, {221, 154}, {256, 329}, {173, 317}}}, "CoastMoai"),
        wayOut({"hit_CoastCaveExterior", "", {{255, 280}, {269, 195}, {410, 219}, {471, 345}, {337, 352}, {269, 328}}},
                "CoastCaveExterior"),
        wayOut({"hit_CoastBoat", "",
                {{521, 347}, {521, 337}, {542, 297}, {535, 248}, {606, 206}, {690, 249}, {763, 311}, {762, 384}, {566, 396}}},
                "HeroBoat"),
        wayOut({"hit_Jungle", "", {{0, 73}, {98, 135}, {123, 261}, {160, 309}, {0, 346}}}, "CoastJungle"),
    };
    return p;
}();
static const bool kCoastCornerPlan = PlanRegistry::add(CoastCorner::plan);

void CoastCorner::onLoadAssets() {
    setBackground("coastCorner_bg");
    const StatueView statue = StatueView::read(game().SavedGame);
    moai_eye_left = picture("moai_eye_eye_left", statue.leftEye);
    moai_eye_right = picture("moai_eye_eye_right", statue.rightEye);
    moai_disc = picture("moai_disc", statue.discInMouth);
    // The test is negated because the backdrop paints the mouth open and this picture is the shut
    // one: with mouthOpen false it covers the painted mouth, with mouthOpen true it is hidden.
    // CoastMoai works the other way round, its picture being the open mouth.
    moai_mouth = picture("moai_mouth", !statue.mouthOpen);

    hit_CoastBoat = CreateHit("hit_CoastBoat");
    hit_CoastCaveExterior = CreateHit("hit_CoastCaveExterior");
    hit_CoastMoai = CreateHit("hit_CoastMoai");
    hit_Jungle = CreateHit("hit_Jungle");
    hit_sand = CreateHit("hit_sand");
    hit_waves = CreateHit("hit_waves");
    hit_Sky = CreateHit("hit_Sky");
    addBackButton();

    ambient().LoadWaves_01(true, 999);
}

void CoastCorner::onTap(vel::Point p) {
    if (hits(hit_sand, p)) say(kSandLine);
    else if (hits(hit_waves, p)) say(kWavesLine);
    else if (hits(hit_Sky, p)) say(kCoastCornerSkyLine);
    else if (hits(hit_CoastMoai, p)) FadeOut("CoastMoai", true);
    else if (hits(hit_CoastCaveExterior, p)) FadeOut("CoastCaveExterior", true);
    else if (hits(hit_CoastBoat, p)) FadeOut("HeroBoat", true);
    else if (hits(hit_Jungle, p)) FadeOut("CoastJungle", true);
}

VELLORIN_SCENE(CoastCorner);

}  // namespace vellorin
