#include "screens/ingamescreens/coast/CoastCaveDoor.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "Game.hpp"
#include "screens/ingamescreens/coast/CoastShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSlotLine = "There's a cylindrical slot built into the door.";
}  // namespace

namespace {
// The slot is cut for a cylinder: the lock from the freighter's safe.
constexpr const char* kCaveDoorSlotWords = "A slot for a cylinder is cut into the stone door.";
}  // namespace

const MediaPlan CoastCaveDoor::plan = [] {
    MediaPlan p;
    p.name = "CoastCaveDoor";
    p.title = "The slot in the stone door";
    p.files = roomFiles("CoastCaveDoor", "coastCaveDoor",
                        {"coastCaveDoor_bg.jpg", "CoastCaveDoor_Sprite.png", "CoastCaveDoor_Sprite.xml"});
    // Once in, the cylinder leads on to its close-up: its words say where, in its upper part, leaving its
    // lower part to the empty slot's words it hides.
    const auto cylinder = [](const char* key, const char* words) {
        PlanPicture c{key, {394, 148}, {160, 92}, "CoastCaveDoor_Sprite", words};
        c.wordsIn = {4, 2, 152, 50};
        return c;
    };
    p.pictures = {
        {"coastCaveDoor_bg", {0, 0}, {800, 512}, "", "the stone door: a cylindrical slot cut into it"},
        cylinder("combo_missingOne", "the cylinder: two rings, one missing; to its lock of flags"),
        cylinder("combo", "the cylinder: three rings; to its lock of flags"),
    };
    // Empty, the slot takes the cylinder; only with it in does a tap lead on to the lock.
    p.hotspots = {
        wayOut({"hit_comboLock", "", {{393, 121}, {563, 148}, {545, 248}, {358, 221}}, "the empty slot; with the cylinder set"},
               "CoastCaveCombo"),
    };
    p.clues = {kCaveDoorSlotWords};
    return p;
}();
static const bool kCoastCaveDoorPlan = PlanRegistry::add(CoastCaveDoor::plan);
static const bool kCoastCaveDoorClues = PuzzleRegistry::add({
    "the slot in the stone door",
    "CoastCaveDoor",
    [] { return std::string("the cylinder lock from the freighter's safe, put into the slot"); },
    {{"CoastCaveDoor", ClueOn::PaintedLines, "", "", [] { return std::string(kCaveDoorSlotWords); }}},
});

void CoastCaveDoor::onLoadAssets() {
    setBackground("coastCaveDoor_bg");
    const CaveView cave = CaveView::read(game().SavedGame);
    comboAttached = is("ComboLock", "Attached");
    comboLock = picture(cave.thirdRing ? "combo" : "combo_missingOne", comboAttached);
    hit_comboLock = CreateHit("hit_comboLock");
    addBackButton();

    if (cave.fireLit) ambient().LoadBurningFireOne(true, 999);
    else ambient().LoadWaves_01(true, 999);
}

void CoastCaveDoor::onTap(vel::Point p) {
    if (hits(hit_comboLock, p)) ComboHandler();
}

void CoastCaveDoor::ComboHandler() {
    if (comboAttached) {
        FadeOut("CoastCaveCombo", true);
    } else if (armed("item_PirateTubeEmpty")) {
        attach("item_PirateTubeEmpty", "combo_missingOne");
    } else if (armed("item_PirateTube")) {
        attach("item_PirateTube", "combo");
        saveInto("CoastCaveCombo", "Third", "Attached");
    } else {
        say(kSlotLine);
    }
}

// The cylinder goes in showing `picture`; the view stays, and the next tap opens the lock.
void CoastCaveDoor::attach(const char* item, const char* picture) {
    sfx().PlaySFX_GearsThree();
    inventory()->removeItemFromInventory(item, item);
    comboAttached = true;
    showPicture(*comboLock, picture);
    comboLock->visible = true;
    save("ComboLock", "Attached");
}

// Only the background is let go. (Keeping a file's tag set through Exit is something the room base
// could offer beside keepsLoaded; until then the tags of the sheet are set again here.)
void CoastCaveDoor::Exit(bool blackOut) {
    Game& g = game();
    Room::Exit(blackOut);
    for (const TaggedFile& f : plan.files)
        if (f.tag != "coastCaveDoor_01") g.TrackAssets(f.tag);
}

VELLORIN_SCENE(CoastCaveDoor);

}  // namespace vellorin
