/*
 * Builds the beach room, which leads to three other rooms and answers looks at the scenery with a
 * line of text. The plan lists its files, pictures and hotspot outlines and is registered during
 * static initialisation. onLoadAssets then creates the pictures and outlines by the plan's names,
 * and onTap tests those outlines, so loading has to come first. The room only reads records, those
 * of other rooms, to decide which overlays are seen.
 */
#include "screens/ingamescreens/farcoast/FarCoast.hpp"

#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kMountainLine = "The mountain towers over the whole coast.";
constexpr const char* kWaterLine = "The sea washes gently against the shore.";
constexpr const char* kSandLine = "The sand is packed firm underfoot.";
constexpr const char* kTreesLine = "The trees thin out towards the shoreline.";
constexpr const char* kSkyLine = "Clouds, and more clouds. Is there clear sky somewhere above them?";
constexpr const char* kSheet = "FarCoast_Sprite";
}  // namespace

// The lambda runs once, when the static is initialised, and the constructor hands the result to
// Room. The picture and hotspot names are repeated as strings in onLoadAssets, so a rename has to
// be made in both places.
const MediaPlan FarCoast::plan = [] {
    MediaPlan p;
    p.name = "FarCoast";
    p.title = "The far coast";
    p.files = roomFiles("FarCoast", "farCoast", {"farCoast_bg.jpg", "FarCoast_Sprite.png", "FarCoast_Sprite.xml"});
    p.pictures = {
        {"farCoast_bg", {0, 0}, {800, 512}, "",
         "the far shore: the submarine's tail at the left, a fishing boat on the sand, the mountain behind"},
        {"digny_helmet_led", {403, 356}, {60, 45}, kSheet, "the helmet, opened"},
        {"submarine_ladder", {50, 172}, {60, 110}, kSheet, "a ladder against the submarine"},
        {"submarine_door", {71, 112}, {70, 60}, kSheet, "the hatch, open"},
    };
    // The sea's left edge and the beach's right edge run side by side, a few points apart.
    p.hotspots = {
        wayOut({"hit_JungleSubmarine", "", {{0, 60}, {150, 30}, {273, 150}, {250, 275}, {0, 260}}}, "JungleSubmarine"),
        wayOut({"hit_FarCoastDingy", "", {{264, 330}, {330, 285}, {520, 279}, {582, 320}, {560, 400}, {470, 427}, {300, 420}}},
                "FarCoastDingy"),
        wayOut({"hit_FarCoastCorner", "", {{487, 250}, {700, 184}, {795, 200}, {795, 391}, {600, 380}, {560, 300}},
                "along the shore"}, "FarCoastCorner"),
        {"hit_mountain", "", {{303, 157}, {400, 20}, {430, 0}, {480, 0}, {556, 157}}, "the mountain"},
        // Most of the sea lies under the open inventory bar: its name stands on the open beach.
        wordsBeside({"hit_water", "", {{440, 375}, {685, 380}, {670, 470}, {600, 508}, {361, 508}}, "the sea"},
                    {4, 266, 92, 24}),
        {"hit_sand", "", {{0, 319}, {250, 330}, {443, 372}, {366, 509}, {0, 509}}, "the beach"},
        {"hit_trees", "", {{268, 180}, {320, 72}, {460, 80}, {515, 200}, {480, 302}, {290, 290}}, "the trees"},
        {"hit_sky", "", {{508, 0}, {800, 0}, {800, 178}, {560, 160}}, "the sky"},
    };
    return p;
}();
// Statics in one source file are initialised from top to bottom, so this has to stay below the
// plan; above it, add would be given a plan not yet built.
static const bool kFarCoastPlan = PlanRegistry::add(FarCoast::plan);

void FarCoast::onLoadAssets() {
    setBackground("farCoast_bg");
    // The condition reads the helmet room's record: FarCoastHelmet saves Lid as "Open" or
    // "Closed", so shutting the lid there hides this overlay at the next load. The strings have to
    // match what that room writes.
    helmut = picture("digny_helmet_led", recordIs("FarCoastHelmet", "Lid", "Open"));
    ladder = picture("submarine_ladder", recordIs("JungleSubmarine", "Ladder", "Attached"));
    door = picture("submarine_door", recordIs("JungleSubmarineDoor", "Door", "open"));

    hit_JungleSubmarine = CreateHit("hit_JungleSubmarine");
    hit_FarCoastDingy = CreateHit("hit_FarCoastDingy");
    hit_FarCoastCorner = CreateHit("hit_FarCoastCorner");
    hit_mountain = CreateHit("hit_mountain");
    hit_water = CreateHit("hit_water");
    hit_sand = CreateHit("hit_sand");
    hit_trees = CreateHit("hit_trees");
    hit_sky = CreateHit("hit_sky");

    fadeOutBeds({"WindOne", "Waterfall", "BirdsOne"});
    ambient().LoadWaves_01(true, 999);
}

// The first outline containing the point wins, with the exits tried before the looks. The boat
// overlaps the sea, for example: a tap at (480, 400) lies in both and leads to FarCoastDingy.
void FarCoast::onTap(vel::Point p) {
    if (hits(hit_JungleSubmarine, p)) FadeOut("JungleSubmarine", true);
    else if (hits(hit_FarCoastDingy, p)) FadeOut("FarCoastDingy", true);
    else if (hits(hit_FarCoastCorner, p)) FadeOut("FarCoastCorner", true);
    else if (hits(hit_mountain, p)) say(kMountainLine);
    else if (hits(hit_water, p)) say(kWaterLine);
    else if (hits(hit_sand, p)) say(kSandLine);
    else if (hits(hit_trees, p)) say(kTreesLine);
    else if (hits(hit_sky, p)) say(kSkyLine);
}

VELLORIN_SCENE(FarCoast);

}  // namespace vellorin
