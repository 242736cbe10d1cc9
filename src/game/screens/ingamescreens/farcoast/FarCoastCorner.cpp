/*
 * Runs the room under the waterfall, a crossing point between the ship and the cliff top with
 * looks at the scenery between them. The plan supplies the pictures, clip and outlines;
 * onLoadAssets creates them by name and sets up the sound, and onTap tests the outlines. The name
 * of the current ambient bed is shared with other rooms and decides how the waterfall's sound
 * begins here. The room itself saves nothing.
 */
#include "screens/ingamescreens/farcoast/FarCoastCorner.hpp"

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kFarCoastCornerWaterfallLine = "The waterfall pours into the sea, raising a fine mist.";
constexpr const char* kCaveLine = "The water rushes out of an opening in the cliffs.";
constexpr const char* kFarCoastCornerWaterLine = "The water churns under the falls.";
constexpr const char* kFarCoastCornerSandLine = "The sand here is made of the remains of sea creatures.";
constexpr const char* kFarCoastCornerSkyLine = "Trees line the rim of the cliffs.";
// The first two are the delay and fade-in for a waterfall that is not yet the current bed;
// kBedsOut is the fade time passed for the beds being left.
constexpr double kFarCoastCornerWaterfallAfter = 0.7, kFarCoastCornerWaterfallFadeIn = 2, kBedsOut = 0.2;
constexpr float kFarCoastCornerFallAlpha = 0.8f;
}  // namespace

// The ship and the cliff are part of the background, so they need only outlines; the falling water
// is the one thing drawn over it.
const MediaPlan FarCoastCorner::plan = [] {
    MediaPlan p;
    p.name = "FarCoastCorner";
    p.title = "Under the waterfall";
    p.files = roomFiles("FarCoastCorner", "farCoastCorner",
                        {"farCoastCorner_bg.jpg", "FarCoastCorner_Sprite.png", "FarCoastCorner_Sprite.xml"});
    p.pictures = {{"farCoastCorner_bg", {0, 0}, {800, 512}, "",
                   "a waterfall pours from the cliffs into the sea; an ancient ship in the water; the cliff's foot"}};
    // The width and height are repeated in onLoadAssets and have to be kept equal to these.
    p.clips = {{"waterfall_", 4, {420, 304}, "FarCoastCorner_Sprite", "falling water"}};
    p.hotspots = {
        wayOut({"hit_TriremeDeck", "",
                {{425, 179}, {559, 140}, {703, 220}, {744, 301}, {793, 341}, {783, 375}, {547, 352}, {450, 334}},
                "aboard"}, "TriremeDeck"),
        wayOut({"hit_FarCoastCliff", "",
                {{0, 83}, {68, 105}, {123, 182}, {169, 296}, {206, 372}, {170, 402}, {96, 379}, {0, 370}},
                "up to"}, "FarCoastCliff"),
        // The falling water is drawn over the waterfall and the sand: their names stand beside it.
        wordsBeside({"hit_waterfall", "", {{208, 154}, {331, 161}, {401, 335}, {378, 366}, {244, 307}, {206, 234}},
                     "waterfall"},
                    {334, 88, 100, 24}),
        {"hit_cave", "", {{158, 64}, {233, 17}, {317, 44}, {326, 149}, {240, 161}, {172, 126}}, "opening"},
        {"hit_water", "", {{436, 374}, {523, 355}, {791, 386}, {605, 505}, {437, 508}, {514, 425}}, "water"},
        wordsBeside({"hit_sand", "", {{93, 419}, {216, 387}, {336, 416}, {411, 512}, {0, 512}}, "sand"}, {20, 380, 100, 20}),
        {"hit_sky", "", {{383, 0}, {657, 0}, {666, 122}, {525, 122}, {387, 40}}, "cliff tops"},
    };
    return p;
}();
// Kept below the plan so that the plan is already built when it is registered.
static const bool kFarCoastCornerPlan = PlanRegistry::add(FarCoastCorner::plan);

void FarCoastCorner::onLoadAssets() {
    setBackground("farCoastCorner_bg");
    waterFall_mc = clip("waterfall_", 3, true);
    waterFall_mc->x = 142;
    waterFall_mc->y = 120;
    waterFall_mc->setWidth(420);
    waterFall_mc->setHeight(304);
    waterFall_mc->alpha = kFarCoastCornerFallAlpha;

    // The order in which the outlines are created does not set their priority; the order of the
    // tests in onTap does.
    hit_cave = CreateHit("hit_cave");
    hit_sand = CreateHit("hit_sand");
    hit_waterfall = CreateHit("hit_waterfall");
    hit_water = CreateHit("hit_water");
    hit_sky = CreateHit("hit_sky");
    hit_TriremeDeck = CreateHit("hit_TriremeDeck");
    hit_FarCoastCliff = CreateHit("hit_FarCoastCliff");
    addBackButton();

    // Passes its own fade time, where FarCoast and FarCoastCliff leave it to the default.
    fadeOutBeds({"BirdsOne", "ShipCreaks"}, kBedsOut);
    // Named the current bed, the waterfall comes back at once; otherwise it fades in a little later.
    if (ambient().currentAmbient == "Waterfall")
        ambient().LoadWaterfall(true, 999);
    else
        delayedCall(kFarCoastCornerWaterfallAfter, [&a = ambient()] { a.LoadWaterfall(true, 999, kFarCoastCornerWaterfallFadeIn); });
    ambient().LoadWaves_01(true, 999);
    // Has to stay after the test above: set earlier, the name would always match and the delayed
    // fade-in would never be used. FarCoastCliff sets the same name, so coming straight from there
    // the sound starts without the delay.
    ambient().currentAmbient = "Waterfall";
}

// The first match wins, exits before looks. The waterfall and the opening overlap a little: a tap
// at (240, 158) lies in both and gets the waterfall's line.
void FarCoastCorner::onTap(vel::Point p) {
    if (hits(hit_TriremeDeck, p)) {
        // Only the way to the ship has a sound of its own here; it is started before the fade.
        sfx().PlaySFX_SplashOut();
        FadeOut("TriremeDeck", true);
    } else if (hits(hit_FarCoastCliff, p)) {
        FadeOut("FarCoastCliff", true);
    } else if (hits(hit_waterfall, p)) {
        say(kFarCoastCornerWaterfallLine);
    } else if (hits(hit_cave, p)) {
        say(kCaveLine);
    } else if (hits(hit_water, p)) {
        say(kFarCoastCornerWaterLine);
    } else if (hits(hit_sand, p)) {
        say(kFarCoastCornerSandLine);
    } else if (hits(hit_sky, p)) {
        say(kFarCoastCornerSkyLine);
    }
}

VELLORIN_SCENE(FarCoastCorner);

}  // namespace vellorin
