/*
 * Lays out the beach as data, one picture and five outlines, and turns a tap on an outline into a
 * spoken line or a cross-fade to a neighbouring room. The hotspot names tie the two halves
 * together: onLoadAssets makes its hit areas by the names the plan gives, and onTap tests those
 * areas. No tap here changes a record.
 */
#include "screens/ingamescreens/coast/Coast.hpp"

#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
constexpr const char* kSurfLine = "The waves break gently on the shore. At least something here is calm.";
constexpr const char* kSkyLine = "A grey, hazy sky. No planes, no ships.";
}  // namespace

const MediaPlan Coast::plan = [] {
    MediaPlan p;
    p.name = "Coast";
    p.title = "The landing beach";
    p.files = roomFiles("Coast", "coast", {"coast_bg.jpg"});
    p.pictures = {
        {"coast_bg", {0, 0}, {800, 512}, "", "the beach: the raft on the sand, the trees, the shore"},
    };
    // The room named in a wayOut stands again as a string in onTap, and the tap goes by the one in
    // onTap, so a changed destination has to be changed in both places.
    p.hotspots = {
        {"hit_CoastSurf", "", {{276, 338}, {405, 330}, {696, 374}, {587, 508}, {486, 508}, {271, 430}}, "the surf"},
        {"hit_Sky", "", {{266, 0}, {800, 0}, {800, 165}, {436, 143}, {261, 54}}, "the sky"},
        wayOut({"hit_CoastJungle", "",
                {{152, 94}, {232, 82}, {366, 128}, {405, 202}, {415, 280}, {337, 300}, {233, 256}, {207, 245}, {201, 226}, {150, 192}}},
                "CoastJungle"),
        wayOut({"hit_CoastCorner", "", {{437, 171}, {478, 159}, {654, 170}, {716, 258}, {715, 322}, {646, 339}, {439, 299}}},
                "CoastCorner"),
        wayOut({"hit_Raft", "", {{45, 213}, {66, 189}, {199, 229}, {215, 279}, {246, 335}, {76, 313}}}, "Raft"),
    };
    return p;
}();
// Must stay below the definition of the plan: statics of one source file are initialised from top
// to bottom, so the plan is complete when it is registered.
static const bool kCoastPlan = PlanRegistry::add(Coast::plan);

void Coast::onLoadAssets() {
    setBackground("coast_bg");
    hit_CoastCorner = CreateHit("hit_CoastCorner");
    hit_CoastJungle = CreateHit("hit_CoastJungle");
    hit_Raft = CreateHit("hit_Raft");
    hit_CoastSurf = CreateHit("hit_CoastSurf");
    hit_Sky = CreateHit("hit_Sky");

    // The opening fades its song to silence without stopping it, so the theme is asked for even over
    // a current song; leaving within the delay does not stop it either.
    firstVisitMusic(1.5, [&m = music()] { m.LoadBeachStrings(true, 4); }, true);

    fadeOutBeds({"Crickets_01"});
    ambient().LoadWaves_01(true, 999);
}

void Coast::onTap(vel::Point p) {
    // The five outlines do not overlap, so the order of these tests decides nothing; a new outline
    // that crosses an old one would make it matter.
    if (hits(hit_CoastSurf, p)) say(kSurfLine);
    else if (hits(hit_Sky, p)) say(kSkyLine);
    else if (hits(hit_CoastJungle, p)) FadeOut("CoastJungle", true);
    else if (hits(hit_CoastCorner, p)) FadeOut("CoastCorner", true);
    else if (hits(hit_Raft, p)) FadeOut("Raft", true);
}

VELLORIN_SCENE(Coast);

}  // namespace vellorin
