/*
 * Runs a room whose taps pick up a mirror and a crystal, fill a gourd, lead on into the lair or
 * draw a spoken line. The plan, registered during static initialisation, names the pictures and
 * hotspots that onLoadAssets then fetches by the same names. What is shown comes from the saved
 * game: this room's own record for mirror and crystal, and LairView for the potatoes, ball and
 * eyes at the lair's mouth. onTap gives a tap to the first hotspot that contains it, and the
 * handlers for crystal and pool then decide by the armed item.
 */
#include "screens/ingamescreens/farcoast/CliffMonsterCave.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/farcoast/FarCoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kRegrowLine = "Small crystals keep growing where the big one was.";
constexpr const char* kCrystalRefusalLine = "I can't get the crystal out with that.";
constexpr const char* kCrystalLine = "A big red crystal grows out of the rock.";
constexpr const char* kPoolLine = "A little pool of water has gathered on the floor.";
constexpr const char* kLightLine = "Daylight falls in through an opening in the roof.";
constexpr const char* kRootsLine = "Roots hang in through the opening.";
constexpr const char* kRootsTwoLine = "Roots push in through cracks in the rock.";
constexpr const char* kStoneLine = "Scratches and scrapes all over the walls.";
constexpr const char* kStoneTwoLine = "Traces of old shifts in the rock.";
constexpr double kSongAfter = 1.5, kWaterfallOut = 3;

// The eyes: open a while, a blink, open again, shut a long while, a slow opening: 10.13 s a round.
const std::vector<ClipFrame>& eyeCycle() {
    // The first frame carries no time of its own and lasts one period of the clip's 3 frames a
    // second, 0.33 s. The rest add up to 9.8 s: eight short frames of 0.1 s make 0.8, and the long
    // ones 2 + 1 + 5 + 1 make 9.
    static const std::vector<ClipFrame> frames{
        {"monster_eyes_03"},      {"monster_eyes_02", 0.1}, {"monster_eyes_01", 0.1}, {"monster_eyes_00", 2},
        {"monster_eyes_01", 0.1}, {"monster_eyes_02", 0.1}, {"monster_eyes_03", 1},   {"monster_eyes_02", 0.1},
        {"monster_eyes_01", 0.1}, {"monster_eyes_00", 5},   {"monster_eyes_01", 0.1}, {"monster_eyes_02", 0.1},
        {"monster_eyes_03", 1},
    };
    return frames;
}
}  // namespace

// Built by a lambda that runs once. The names given here are the keys used in onLoadAssets, so a
// picture or hotspot renamed here must be renamed there too.
const MediaPlan CliffMonsterCave::plan = [] {
    MediaPlan p;
    p.name = "CliffMonsterCave";
    p.title = "The monster's cave";
    p.files = roomFiles("CliffMonsterCave", "cliffMonsterCave",
                        {"cliffMonsterCave_bg.jpg", "CliffMonsterCave_Sprite.png", "CliffMonsterCave_Sprite.xml"});
    const std::string sheet = "CliffMonsterCave_Sprite";
    p.pictures = {
        {"cliffMonsterCave_bg", {0, 0}, {800, 512}, "",
         "a cave lit from a hole in the roof: roots, a mirror, a red crystal, a pool, the dark mouth of a lair"},
        // Small crystals stay when the big one is taken: the rock they grow on is named beside it.
        partOfThing({"crystal", {579, 226}, {120, 140}, sheet, "a big red crystal"}),
        // Taken, the mirror's place stays and answers nothing: it is named beside it, on the rock at the left.
        wordsNaming(partOfThing({"mirror", {332, 217}, {100, 70}, sheet, "a broken mirror"}), {"hit_mirror"}),
        {"monster_potatos", {167, 234}, {80, 50}, sheet, "potatoes at the lair's mouth"},
        {"monster_dragonball", {170, 221}, {60, 60}, sheet, "a stone ball at the lair's mouth"},
    };
    static const char* const kEyes[] = {"eyes wide open", "eyes half shut", "eyes nearly shut", "eyes shut"};
    // In this set a higher number is a wider eye: i = 3 takes kEyes[0], "eyes wide open", and i =
    // 0 takes kEyes[3], "eyes shut".
    for (int i = 3; i >= 0; --i)
        p.pictures.push_back({"monster_eyes_0" + std::to_string(i), {148, 179}, {110, 50}, sheet, kEyes[3 - i]});
    p.hotspots = {
        wayOut({"hit_monster", "", {{108, 163}, {147, 82}, {233, 99}, {293, 162}, {278, 289}, {167, 295}, {119, 256}}},
                "CliffMonsterMonster"),
        wordsBeside({"hit_mirror", "", {{322, 206}, {423, 195}, {431, 272}, {316, 288}}, "mirror's place"}, {74, 273, 72, 32}),
        wordsBeside({"hit_crystal", "", {{538, 243}, {590, 188}, {656, 186}, {708, 234}, {693, 291}, {645, 351}, {600, 365}, {552, 332}},
                     "red crystals"},
                    {704, 282, 90, 22}),
        // The pool lies mostly under the open inventory bar: its name stands on the rock at the left.
        wordsBeside({"hit_pool", "", {{245, 394}, {594, 417}, {567, 478}, {290, 471}}, "pool"}, {4, 281, 100, 20}),
        {"hit_light", "", {{426, 0}, {538, 0}, {555, 48}, {468, 71}}, "daylight"},
        {"hit_roots", "", {{470, 65}, {541, 37}, {553, 184}, {472, 188}}, "roots"},
        {"hit_rootsTwo", "", {{0, 0}, {151, 0}, {93, 273}, {0, 281}}, "roots"},
        {"hit_stone", "", {{156, 0}, {644, 0}, {800, 275}, {300, 342}}, "walls"},
        {"hit_stoneTwo", "", {{0, 327}, {162, 294}, {795, 304}, {601, 512}, {0, 512}}, "floor"},
    };
    return p;
}();
// Stands below the definition of plan because static objects in one source file are initialised in
// the order of their definitions; above it, the registry would be handed a plan not yet built.
static const bool kCliffMonsterCavePlan = PlanRegistry::add(CliffMonsterCave::plan);

void CliffMonsterCave::onLoadAssets() {
    setBackground("cliffMonsterCave_bg");
    // A taken thing is still created, only hidden, so the handlers work with the same members on
    // every visit.
    crystal = picture("crystal", !is("Crystal", "PickedUp"));
    mirror = picture("mirror", !is("Mirror", "PickedUp"));
    // These three belong to the lair's state, not to this room's record. They are read once per
    // load, so they do not follow later changes while the room is open.
    const LairView lair = LairView::read(game().SavedGame);
    potatoes = picture("monster_potatos", lair.potatoes);
    dragonball = picture("monster_dragonball", lair.dragonBall);
    // The eyes blink on from entry to exit, shown or not.
    eyes = clip("monster_eyes", eyeCycle(), 3, true);
    // The same place as the eye pictures have in the plan, {148, 179}. The clip is positioned by
    // hand, so the two must change together.
    eyes->x = 148;
    eyes->y = 179;
    eyes->visible = !lair.fed;

    // Created in the exact reverse of the order in which onTap tests them: floor first, lair last.
    hit_stoneTwo = CreateHit("hit_stoneTwo");
    hit_stone = CreateHit("hit_stone");
    hit_rootsTwo = CreateHit("hit_rootsTwo");
    hit_roots = CreateHit("hit_roots");
    hit_pool = CreateHit("hit_pool");
    hit_light = CreateHit("hit_light");
    hit_crystal = CreateHit("hit_crystal");
    hit_mirror = CreateHit("hit_mirror");
    hit_monster = CreateHit("hit_monster");
    addBackButton();

    ambient().LoadCaveDripsStream(true, 999);
    fadeOutBeds({"Waterfall"}, kWaterfallOut);
    // Captures the music object and not the room, so the delayed call uses nothing of this object.
    firstVisitSong(kSongAfter, [&m = music()] { m.LoadDoom(true, 1); });
}

// The outlines overlap, so the order of the tests decides. Walls and floor come last because they
// run beneath the smaller spots; tested earlier, they would swallow the mirror and the pool.
// Neighbours overlap too: a tap at (530, 45) lies in both hit_light and hit_roots and gets the
// daylight line.
void CliffMonsterCave::onTap(vel::Point p) {
    if (hits(hit_monster, p)) FadeOut("CliffMonsterMonster", true);
    else if (hits(hit_mirror, p)) MirrorHandler();
    else if (hits(hit_crystal, p)) CrystalHandler();
    else if (hits(hit_pool, p)) PoolHandler();
    else if (hits(hit_light, p)) say(kLightLine);
    else if (hits(hit_roots, p)) say(kRootsLine);
    else if (hits(hit_rootsTwo, p)) say(kRootsTwoLine);
    else if (hits(hit_stone, p)) say(kStoneLine);
    else if (hits(hit_stoneTwo, p)) say(kStoneTwoLine);
}

// Whatever is armed; once taken, its place answers nothing.
void CliffMonsterCave::MirrorHandler() {
    pickUp(mirror.get(), "Mirror", "item_Mirror", "inven_mirror_sm");
}

// The pick-axe is needed at the mountain's excavation too: it goes at whichever place is worked second.
void CliffMonsterCave::CrystalHandler() {
    // If the crystal is worked first, the excavation's record reads neither Opened nor PickedUp,
    // so the axe stays for the mountain. If the excavation came first, the axe leaves the
    // inventory here, just before the crystal is freed.
    if (armed("item_PickAxe")) {
        if (recordIs("MountainDigExcavate", "DragonBall", "Opened") ||
            recordIs("MountainDigExcavate", "DragonBall", "PickedUp"))
            inventory()->removeItemFromInventory("item_PickAxe", "item_PickAxe");
        CrystalPickerUpper();
    } else if (!inventory()->armedItemName().empty()) {
        say(kCrystalRefusalLine);
    } else if (!is("Crystal", "PickedUp")) {
        // With an empty hand and the crystal already taken no branch applies, and the tap stays
        // silent.
        say(kCrystalLine);
    }
}

// Reached only with the pick-axe armed. The record is checked before the sounds and the pick-up,
// so working the rock again cannot hand out a second crystal.
void CliffMonsterCave::CrystalPickerUpper() {
    if (is("Crystal", "PickedUp")) {
        say(kRegrowLine);
        return;
    }
    sfx().PlaySFX_Thump();
    sfx().PlaySFX_ClinkOne();
    pickUp(crystal.get(), "Crystal", "item_CrystalRed", "inven_crystalRed_sm");
}

void CliffMonsterCave::PoolHandler() {
    if (!armed("item_Gourd")) {
        say(kPoolLine);
        return;
    }
    sfx().PlaySFX_SplashOut();
    // The full gourd replaces the empty one in the inventory; the new item's names come first and
    // the old one's last.
    inventory()->ChangeInventoryItem("item_GourdWater", "item_GourdWater", "inven_gourdWater_sm", "item_Gourd",
                                     "item_Gourd");
    save("Gourd", "Filled");
}

VELLORIN_SCENE(CliffMonsterCave);

}  // namespace vellorin
