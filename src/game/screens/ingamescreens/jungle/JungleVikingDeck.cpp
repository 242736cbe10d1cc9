/*
 * Draws the deck from what its close views have saved and sends taps on to those views. On entry
 * onLoadAssets reads the trunk's record and a snapshot of the television, and from them sets which
 * overlay pictures show and which outline the trunk has. Nothing is written back and nothing is
 * read again later, so a change made in a close view appears when this room next loads.
 */
#include "screens/ingamescreens/jungle/JungleVikingDeck.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kRearLine = "Large holes have been torn through the rear of the boat.";
constexpr const char* kFloorLine = "The floor is cracked and brittle.";
constexpr vel::Point kScreenPos{512, 113};
}  // namespace

const MediaPlan JungleVikingDeck::plan = [] {
    MediaPlan p;
    p.name = "JungleVikingDeck";
    p.title = "The longboat's deck";
    p.files = roomFiles("JungleVikingDeck", "jungleVikingDeck",
                        {"jungleVikingDeck_bg.jpg", "JungleVikingDeck_Sprite.atf", "JungleVikingDeck_Sprite.xml"});
    p.pictures = {
        {"jungleVikingDeck_bg", {0, 0}, {800, 512}, "",
         "the longboat's deck: a trunk, a dragon shield, an old television on a table, the torn rear"},
        {"trunk_lid", {1, 171}, {250, 120}, "JungleVikingDeck_Sprite", "the trunk's lid, raised"},
        {"tv_potato_wires", {584, 146}, {90, 70}, "JungleVikingDeck_Sprite", "potato battery"},
        {"tv_potato", {593, 160}, {60, 50}, "JungleVikingDeck_Sprite", "potatoes"},
        {"tv_lid", {591, 145}, {60, 60}, "JungleVikingDeck_Sprite", "open panel"},
        {"tv_ball", {603, 159}, {30, 30}, "JungleVikingDeck_Sprite", "ball"},
    };
    p.clips = {{"tv_screen", 4, {110, 90}, "JungleVikingDeck_Sprite", "screen"}};
    // The trunk has two outlines under one name, told apart by the second field. The raised lid
    // reaches higher: a tap at (150, 200) lies inside the open outline but above the closed one,
    // where it falls to the torn rear instead. The room given to each wayOut repeats the target in
    // onTap, so change both together.
    p.hotspots = {
        wayOut({"hit_trunk", "closed", {{49, 294}, {248, 243}, {321, 261}, {337, 355}, {145, 440}, {72, 395}}},
                "JungleVikingTrunk"),
        wayOut({"hit_trunk", "open",
                {{44, 205}, {251, 167}, {268, 181}, {296, 272}, {321, 285}, {334, 359}, {144, 444}, {50, 373}}},
                "JungleVikingTrunk"),
        wayOut({"hit_sheild", "", {{293, 213}, {308, 160}, {378, 145}, {438, 166}, {469, 221}, {448, 288}, {375, 300}, {313, 257}}},
                "JungleVikingSheild"),
        wayOut({"hit_tv", "", {{474, 85}, {653, 53}, {768, 179}, {770, 213}, {705, 266}, {476, 263}, {471, 229}, {472, 102}}},
                "JungleVikingTV"),
        {"hit_rear", "", {{46, 176}, {91, 111}, {455, 67}, {460, 173}, {21, 283}}, "torn rear"},
        {"hit_floor", "", {{131, 449}, {392, 318}, {699, 389}, {505, 508}, {151, 508}}, "floor"},
    };
    return p;
}();
static const bool kJungleVikingDeckPlan = PlanRegistry::add(JungleVikingDeck::plan);

void JungleVikingDeck::onLoadAssets() {
    setBackground("jungleVikingDeck_bg");
    // The spelling must match the value the trunk's room saves for its lid.
    TrunkLidOpen = recordIs("JungleVikingTrunk", "Lid", "open");
    const VikingTVView tv = VikingTVView::read(game().SavedGame);

    trunk_lid = picture("trunk_lid", TrunkLidOpen);
    // The battery picture replaces the plain potatoes: with both potatoes and power recorded, only
    // the wired one is shown.
    tv_potatos_wires = picture("tv_potato_wires", tv.powered);
    tv_potatos = picture("tv_potato", tv.potatoes && !tv.powered);
    tv_lid = picture("tv_lid", tv.panelOpen);
    tv_ball = picture("tv_ball", tv.panelOpen && !tv.ballTaken);
    tv_screen = clip("tv_screen", 12, true, false);
    tv_screen->x = kScreenPos.x;
    tv_screen->y = kScreenPos.y;
    // Two fields drive the screen: stored makes it visible, powered sets it moving. The clip is
    // created without being started, hence the separate play().
    tv_screen->visible = tv.stored;
    if (tv.powered) tv_screen->play();
    unsmoothed(
        {trunk_lid.get(), tv_potatos_wires.get(), tv_potatos.get(), tv_lid.get(), tv_ball.get(), tv_screen.get()});

    hit_rear = CreateHit("hit_rear");
    hit_floor = CreateHit("hit_floor");
    hit_tv = CreateHit("hit_tv");
    hit_sheild = CreateHit("hit_sheild");
    // The lid cannot move while the player is in this room, so the outline chosen here holds until
    // the next load.
    hit_trunk = CreateHit("hit_trunk", TrunkLidOpen ? "open" : "closed");
    addBackButton();

    // Birds come in from the outside view and static from the television's rooms; both are faded
    // before the creaks take over.
    fadeOutBeds({"BirdsOne", "TVStatic"});
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadShipCreaks, 0, NameJungleBed::WithTheLayer);
}

// The three ways out are tested before the scenery behind them: (375, 160) lies in both the shield
// and the torn rear, and opens the shield.
void JungleVikingDeck::onTap(vel::Point p) {
    if (hits(hit_trunk, p)) FadeOut("JungleVikingTrunk", true);
    else if (hits(hit_sheild, p)) FadeOut("JungleVikingSheild", true);
    else if (hits(hit_tv, p)) FadeOut("JungleVikingTV", true);
    else if (hits(hit_rear, p)) say(kRearLine);
    else if (hits(hit_floor, p)) say(kFloorLine);
}

VELLORIN_SCENE(JungleVikingDeck);

}  // namespace vellorin
