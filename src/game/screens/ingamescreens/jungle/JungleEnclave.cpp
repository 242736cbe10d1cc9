/*
 * Draws the enclave as a hub and turns each tap into a move to one of three close-ups or into a
 * spoken line. The plan names the files, pictures and hotspots, and onLoadAssets asks for them by
 * those same names, so a name changed in one place must change in the other. Nothing is taken or
 * saved by the code here: the saved game is read on entry, and the rock and shelf close-ups make
 * the changes it shows.
 */
#include "screens/ingamescreens/jungle/JungleEnclave.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleEnclaveRootsLine = "Roots grow down from above.";
constexpr const char* kPlantsLine = "Yet another plant I can't name.";
constexpr const char* kJungleEnclaveGroundLine = "Moss covers the rocky path.";
}  // namespace

const MediaPlan JungleEnclave::plan = [] {
    MediaPlan p;
    p.name = "JungleEnclave";
    p.title = "The enclave";
    p.files = roomFiles("JungleEnclave", "jungleEnclave",
                        {"jungleEnclave_bg.jpg", "jungleEnclave_Sprite.png", "jungleEnclave_Sprite.xml"});
    p.pictures = {
        {"jungleEnclave_bg", {0, 0}, {800, 512}, "",
         "a rock enclave: a hollow rock with a stone lid, an etched wall, a ledge; roots, plants, a mossy path"},
        {"rock_closed", {40, 196}, {230, 220}, "jungleEnclave_Sprite", "the rock's lid in place"},
        {"rock_open", {40, 196}, {230, 220}, "jungleEnclave_Sprite", "the rock's lid aside"},
        {"rock_seal", {118, 282}, {50, 46}, "jungleEnclave_Sprite", "seal"},
        {"wall_dragonball", {410, 272}, {54, 54}, "jungleEnclave_Sprite", "dragon ball"},
        {"wall_arm", {486, 292}, {100, 26}, "jungleEnclave_Sprite", "brass pointer"},
    };
    p.hotspots = {
        wayOut({"hit_rock", "", {{30, 186}, {270, 178}, {290, 420}, {40, 430}}}, "JungleEnclaveRock"),
        wayOut({"hit_wallMessage", "", {{20, 10}, {250, 10}, {260, 168}, {30, 170}}}, "JungleEnclaveMessage"),
        wayOut({"hit_wallLedge", "", {{370, 248}, {620, 248}, {630, 352}, {360, 352}}}, "JungleEnclaveWall"),
        {"hit_roots", "", {{300, 0}, {560, 0}, {540, 200}, {320, 200}}, "roots"},
        {"hit_plants", "", {{650, 50}, {800, 50}, {800, 450}, {650, 420}}, "plants"},
        // The path runs under the inventory bar: its name stands above it, led down to it.
        wordsBeside({"hit_ground", "", {{0, 440}, {800, 460}, {800, 512}, {0, 512}}, "mossy path"}, {496, 362, 100, 28}),
    };
    return p;
}();
// Must stay below the plan's definition: statics in one source file are initialised from top to
// bottom, so higher up this would register a plan not yet built.
static const bool kJungleEnclavePlan = PlanRegistry::add(JungleEnclave::plan);

void JungleEnclave::onLoadAssets() {
    setBackground("jungleEnclave_bg");
    // One reading of the saved game decides five pictures. The two lid pictures have the same
    // place and size, so they take opposite values of lidOpen and exactly one of them shows.
    const EnclaveView v = EnclaveView::read(game().SavedGame);
    rock_lid_on = picture("rock_closed", !v.lidOpen);
    rock_lid_off = picture("rock_open", v.lidOpen);
    rock_seal = picture("rock_seal", v.sealShows);
    wall_dragonball = picture("wall_dragonball", !v.dragonballTaken);
    wall_arm = picture("wall_arm", !v.armTaken);

    hit_rock = CreateHit("hit_rock");
    hit_wallMessage = CreateHit("hit_wallMessage");
    hit_wallLedge = CreateHit("hit_wallLedge");
    hit_roots = CreateHit("hit_roots");
    hit_plants = CreateHit("hit_plants");
    hit_ground = CreateHit("hit_ground");
    addBackButton();

    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 0, NameJungleBed::WithTheLayer);
}

// The six outlines don't overlap, so the order of the tests is free. The ball, the pointer and the
// seal have no outline of their own here: a tap on the ball at (430, 300) falls inside the ledge's
// outline and opens that close-up.
void JungleEnclave::onTap(vel::Point p) {
    if (hits(hit_rock, p)) FadeOut("JungleEnclaveRock", true);
    else if (hits(hit_wallMessage, p)) FadeOut("JungleEnclaveMessage", true);
    else if (hits(hit_wallLedge, p)) FadeOut("JungleEnclaveWall", true);
    else if (hits(hit_roots, p)) say(kJungleEnclaveRootsLine);
    else if (hits(hit_plants, p)) say(kPlantsLine);
    else if (hits(hit_ground, p)) say(kJungleEnclaveGroundLine);
}

VELLORIN_SCENE(JungleEnclave);

}  // namespace vellorin
