/*
 * Links the deep jungle to its neighbouring rooms and speaks a line for the scenery between them.
 * Nothing is picked up here: the banana bunch is only a view of what the JungleBananas record
 * says, read once while loading. Tap areas overlap widely, so the order of the tests in onTap, and
 * not the order in which the areas are made, settles what a tap means.
 */
#include "screens/ingamescreens/jungle/JungleDeep.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"

namespace vellorin {

namespace {
constexpr const char* kRocksLine = "These rocks have rolled down from higher up the hill.";
constexpr const char* kJungleDeepGroundLine = "The ground shows signs of recent mudslides.";
constexpr const char* kGroundTwoLine = "Boulders and mud lie among the leaves and plants.";
constexpr const char* kFernLine = "An unusual fern, and beside it a plant I don't recognise.";
constexpr const char* kJungleDeepForestLine = "Tall trees form a canopy so dense it blocks out most of the light.";
constexpr double kJungleDeepSongAfter = 0.5;
}  // namespace

const MediaPlan JungleDeep::plan = [] {
    MediaPlan p;
    p.name = "JungleDeep";
    p.title = "The deep jungle";
    p.names = {"deep jungle"};
    p.files = roomFiles("JungleDeep", "jungleDeep",
                        {"jungleDeep_bg.jpg", "JungleDeep_Sprite.png", "JungleDeep_Sprite.xml"});
    // The treetop point (476, 66) is above the bunch's picture, which begins at y 84, but inside
    // hit_Bananas, whose upper edge is near y 55 there. Reshaping that area must keep the point
    // inside, or a tap on it no longer climbs the tree.
    p.pictures = {
        // Above the bananas, the treetop they hang from: a tap there climbs to it, with the bananas or
        // once they are knocked down.
        {"jungleDeep_bg", {0, 0}, {800, 512}, "",
         "deep jungle: the longboat on the left, the hillside, a banana tree, the cliff on the right", "", {},
         PlanArt::Auto, false, {{"treetop", {476, 66}, 12}}},
        {"banana_banana", {427, 84}, {95, 100}, "JungleDeep_Sprite", "bananas"},
    };
    p.hotspots = {
        {"hit_MountainSide", "",
         {{241, 100}, {353, 122}, {356, 156}, {386, 172}, {380, 297}, {370, 318}, {268, 315}, {228, 275}, {242, 227}},
         "up to the junk merchant ship"},
        {"hit_JungleViking", "", {{65, 74}, {203, 70}, {234, 96}, {239, 225}, {223, 278}, {117, 278}, {48, 230}},
         "to the Viking longboat"},
        {"hit_JungleCliff", "", {{571, 71}, {650, 72}, {730, 122}, {756, 296}, {673, 350}, {574, 332}, {570, 235}},
         "the cliff"},
        {"hit_Bananas", "", {{386, 55}, {453, 44}, {528, 81}, {526, 153}, {480, 189}, {443, 191}, {396, 149}}, "bananas"},
        {"hit_rocks", "", {{125, 286}, {226, 287}, {308, 314}, {323, 380}, {145, 365}}, "rocks"},
        {"hit_tree", "", {{427, 192}, {498, 190}, {514, 328}, {434, 325}}, "banana tree"},
        {"hit_ground", "", {{211, 389}, {316, 366}, {575, 446}, {580, 506}, {255, 504}}, "ground"},
        {"hit_groundTwo", "", {{316, 58}, {313, 318}, {676, 352}, {657, 451}, {322, 362}}, "boulders and mud"},
        {"hit_fern", "", {{43, 238}, {111, 283}, {136, 368}, {201, 384}, {226, 464}, {96, 497}}, "fern"},
        {"hit_forest", "", {{78, 0}, {656, 0}, {712, 339}, {230, 282}}, "canopy"},
    };
    return p;
}();
// Runs add during static initialisation, after the plan above has been built; the order of the two
// definitions matters.
static const bool kJungleDeepPlan = PlanRegistry::add(JungleDeep::plan);

void JungleDeep::onLoadAssets() {
    setBackground("jungleDeep_bg");
    // Asks another room's record, hence recordIs with a room name where a room's own state is read
    // with is. The bunch is taken in JungleBananas, so this picture changes at the next load of
    // this room.
    bananas = picture("banana_banana", !recordIs("JungleBananas", "Bananas", "PickedUp"));

    hit_forest = CreateHit("hit_forest");
    hit_tree = CreateHit("hit_tree");
    hit_rocks = CreateHit("hit_rocks");
    hit_fern = CreateHit("hit_fern");
    hit_groundTwo = CreateHit("hit_groundTwo");
    hit_ground = CreateHit("hit_ground");
    hit_MountainSide = CreateHit("hit_MountainSide");
    hit_JungleViking = CreateHit("hit_JungleViking");
    hit_JungleCliff = CreateHit("hit_JungleCliff");
    hit_Bananas = CreateHit("hit_Bananas");
    addBackButton();

    fadeOutBeds({"Waterfall"});
    // Same layer and settings as in JungleBananas, so going between the tree and this room asks
    // for the same sounds.
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 2, NameJungleBed::AtOnce);
    // Only the reference to the music is captured; the song itself is not requested until the
    // lambda runs.
    firstVisitMusic(kJungleDeepSongAfter, [&m = music()] { m.LoadPainPitch(true, 3); });
}

// The canopy must stay last, because its area covers much of the upper picture. The point (450,
// 100) is in both hit_Bananas and hit_forest, and (300, 200) in both hit_MountainSide and
// hit_forest; with the canopy first, both taps would get a remark and not a change of room. The
// bunch and the trunk lead to the same room, whether or not the bananas are still there.
void JungleDeep::onTap(vel::Point p) {
    if (hits(hit_MountainSide, p)) FadeOut("JungleJunk", true);
    else if (hits(hit_JungleViking, p)) FadeOut("JungleViking", true);
    else if (hits(hit_JungleCliff, p)) FadeOut("FarCoastCliff", true);
    else if (hits(hit_Bananas, p)) FadeOut("JungleBananas", true);
    else if (hits(hit_rocks, p)) say(kRocksLine);
    else if (hits(hit_tree, p)) FadeOut("JungleBananas", true);
    else if (hits(hit_ground, p)) say(kJungleDeepGroundLine);
    else if (hits(hit_groundTwo, p)) say(kGroundTwoLine);
    else if (hits(hit_fern, p)) say(kFernLine);
    else if (hits(hit_forest, p)) say(kJungleDeepForestLine);
}

VELLORIN_SCENE(JungleDeep);

}  // namespace vellorin
