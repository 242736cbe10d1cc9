/*
 * Shows the jungle end of the beach, with two outlines that speak a line and four that lead to
 * other rooms. The buoy on the backdrop is painted bare; on entry BuoyView reads from the saved
 * game what is still on it, and onLoadAssets lays the matching pictures over it. No picture
 * changes while the room is open, so things taken elsewhere are gone from view at the next entry.
 */
#include "screens/ingamescreens/coast/CoastJungle.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kGroundLine = "The ground is soft and spongy underfoot.";
constexpr const char* kMountainLine = "There is a mountain in the distance.";
}  // namespace

const MediaPlan CoastJungle::plan = [] {
    MediaPlan p;
    p.name = "CoastJungle";
    p.title = "The jungle side of the beach";
    p.names = {"forest near the lifeboat"};
    p.files = roomFiles("CoastJungle", "coastJungle",
                        {"coastJungle_bg.jpg", "CoastJungle_Sprite.png", "CoastJungle_Sprite.xml"});
    p.pictures = {
        {"coastJungle_bg", {0, 0}, {800, 512}, "",
         "the jungle side: the bare buoy, the path into the jungle, the statue, the way down"},
        {"buoy_redStone", {471, 326}, {44, 30}, "CoastJungle_Sprite", "red stone"},
        // One picture, two looks: the panels until they are taken, then the bared wires.
        {"buoy_solarPanels", {257, 248}, {120, 84}, "CoastJungle_Sprite", "solar panels"},
        {"buoy_wires", {257, 248}, {120, 84}, "CoastJungle_Sprite", "bared wires"},
    };
    // The four ways out are plain outlines with words of their own, so the rooms they lead to are
    // named in onTap alone: hit_Jungle, for one, goes to JungleEdge and hit_Ravine to
    // RavineCanyon.
    p.hotspots = {
        {"hit_ground", "", {{180, 391}, {461, 413}, {558, 352}, {680, 398}, {583, 508}, {134, 508}}, "ground"},
        {"hit_mountain", "", {{231, 62}, {267, 0}, {448, 0}, {485, 76}, {460, 87}}, "the mountain"},
        {"hit_CoastMoai", "", {{635, 232}, {656, 147}, {798, 150}, {793, 365}, {672, 357}}, "the Moai statue"},
        // It closes from (68,2) back to (70,158): a sliver up to the top edge belongs to it.
        {"hit_Ravine", "",
         {{70, 158}, {117, 143}, {253, 142}, {268, 225}, {229, 247}, {241, 291}, {142, 324}, {88, 324}, {68, 2}},
         "down to the ravine"},
        {"hit_Jungle", "",
         {{471, 101}, {489, 84}, {578, 86}, {615, 111}, {615, 234}, {611, 266}, {551, 283}, {493, 241}, {461, 211},
          {425, 195}, {452, 156}, {478, 138}},
         "the path into the jungle"},
        {"hit_Buoy", "",
         {{275, 190}, {307, 145}, {346, 142}, {376, 188}, {393, 244}, {495, 274}, {538, 306}, {541, 357}, {459, 407},
          {253, 391}, {253, 330}, {273, 310}},
         "the buoy"},
    };
    return p;
}();
static const bool kCoastJunglePlan = PlanRegistry::add(CoastJungle::plan);

void CoastJungle::onLoadAssets() {
    setBackground("coastJungle_bg");
    const BuoyView buoy = BuoyView::read(game().SavedGame);
    buoyStone = picture("buoy_redStone", !buoy.stoneTaken);
    // One member serves three states, as both pictures fill the same box at (257, 248). With
    // panelsOff false the panels show; with it true the wires picture is made instead, visible
    // while wiresShow() holds. Otherwise it is made but hidden, and the bare buoy of the backdrop
    // is left.
    buoySolarPanels = buoy.panelsOff ? picture("buoy_wires", buoy.wiresShow()) : picture("buoy_solarPanels");

    hit_CoastMoai = CreateHit("hit_CoastMoai");
    hit_Jungle = CreateHit("hit_Jungle");
    hit_Buoy = CreateHit("hit_Buoy");
    hit_Ravine = CreateHit("hit_Ravine");
    hit_ground = CreateHit("hit_ground");
    hit_mountain = CreateHit("hit_mountain");
    addBackButton();

    // CoastMoai, one tap away, does the reverse: it fades the crickets and loads the waves, so the
    // two beds take turns between these rooms.
    fadeOutBeds({"Waves_01", "BirdsOne"});
    ambient().LoadCrickets_01(true, 999);
}

void CoastJungle::onTap(vel::Point p) {
    if (hits(hit_ground, p)) say(kGroundLine);
    else if (hits(hit_mountain, p)) say(kMountainLine);
    else if (hits(hit_CoastMoai, p)) FadeOut("CoastMoai", true);
    else if (hits(hit_Ravine, p)) FadeOut("RavineCanyon", true);
    else if (hits(hit_Jungle, p)) FadeOut("JungleEdge", true);
    else if (hits(hit_Buoy, p)) FadeOut("CoastBuoy", true);
}

VELLORIN_SCENE(CoastJungle);

}  // namespace vellorin
