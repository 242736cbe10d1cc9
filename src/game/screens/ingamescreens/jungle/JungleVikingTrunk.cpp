/*
 * Runs the locked trunk: the right key opens it once, and after that the lid opens and shuts at a
 * tap. onTap sends a lid tap to Unlocker or LidHandler according to Unlocked, and reaches the
 * contents only while LidOpen is set. The accepted key and the words on the keyhole come from one
 * table row, shared by the lock, the plan and the puzzle's entry. Each change of the lid has to
 * keep the flag, the pictures, the tap regions and the saved value in step.
 */
#include "screens/ingamescreens/jungle/JungleVikingTrunk.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Puzzles.hpp"

namespace vellorin {

namespace {
constexpr const char* kWrongKeyLine = "This key doesn't fit the trunk's lock.";
constexpr const char* kLockedLine = "The trunk is locked.";
constexpr double kLidGoesAfter = 1;
}  // namespace

namespace {
// The key the trunk's lock takes, and what its keyhole says of that key: the lock's words and the
// lock read the same row.
struct TrunkKey {
    std::string item;
    std::string lockWords;
};
// The table is a local static, built on first use, so the plan can read it during static
// initialisation.
ClueTable<TrunkKey>& trunkKeyTable() {
    static ClueTable<TrunkKey> key{{"item_PirateKey", "for a heavy old steel key"}};
    return key;
}
// The first call gets the table, the second its current row. With the row above the result is
// "lock: an old keyhole, for a heavy old steel key".
std::string trunkLockWords() { return "lock: an old keyhole, " + trunkKeyTable()().lockWords; }
}  // namespace

const MediaPlan JungleVikingTrunk::plan = [] {
    MediaPlan p;
    p.name = "JungleVikingTrunk";
    p.title = "The trunk";
    p.files = roomFiles("JungleVikingTrunk", "jungleVikingTrunk",
                        {"jungleVikingTrunk_bg.jpg", "JungleVikingTrunk_Sprite.atf", "JungleVikingTrunk_Sprite.xml"});
    p.pictures = {
        {"jungleVikingTrunk_bg", {0, 0}, {800, 512}, "", "the open trunk: a teddy bear, a doll"},
        // The pointer answers only while the lid is open, and is its hotspot.
        {"handle", {300, 189}, {220, 130}, "JungleVikingTrunk_Sprite", "a brass pointer", "", {{"hit_handle"}}},
        // Shut, the lid shows its lock, which says what key it wants (the slender one does not fit).
        [] {
            PlanPicture lid{"t_lid", {1, 1}, {760, 400}, "JungleVikingTrunk_Sprite", "the trunk's lid, shut"};
            lid.marks = {{trunkLockWords(), {380, 300}, 13, 0x1A1A1A}};
            return lid;
        }(),
        // Raised, the lid stands up behind the trunk, where it then answers.
        {"t_lid_open", {120, 1}, {564, 76}, "JungleVikingTrunk_Sprite", "the trunk's lid, raised", "", {{"hit_lid", "open"}}},
    };
    p.hotspots = {
        {"hit_lid", "closed", {{116, 105}, {689, 106}, {753, 291}, {726, 344}, {437, 396}, {366, 395}, {70, 346}, {43, 289}},
         "lid"},
        {"hit_lid", "open", {{119, 0}, {685, 0}, {661, 112}, {146, 108}}, "the trunk's lid, raised"},
        {"hit_handle", "", {{291, 186}, {316, 160}, {509, 268}, {496, 317}, {470, 318}, {314, 237}, {296, 209}},
         "brass pointer"},
        // The toys answer only while the lid is open; the shut lid's picture hides them until then.
        {"hit_bear", "", {{150, 114}, {290, 110}, {355, 325}, {168, 320}}, "teddy bear", "", {"t_lid"}},
        {"hit_doll", "", {{490, 241}, {585, 144}, {636, 181}, {590, 320}, {493, 320}}, "doll", "", {"t_lid"}},
    };
    return p;
}();
static const bool kJungleVikingTrunkPlan = PlanRegistry::add(JungleVikingTrunk::plan);
// The clue passes the function trunkLockWords, not its text, so the words can be asked for again
// after the row changes; the plan's own mark is fixed when the plan is built.
static const bool kJungleVikingTrunkClues = PuzzleRegistry::add({
    "the longboat's trunk",
    "JungleVikingTrunk",
    [] { return "the key its keyhole asks for (" + trunkKeyTable()().item + ")"; },
    {{"JungleVikingTrunk", ClueOn::PictureMarks, "t_lid", "", trunkLockWords}},
    [] {
        // Item and words are replaced as one row, so the keyhole still describes the key it takes.
        // With this row in force the slender key passes Unlocker's first test and no longer
        // reaches the wrong-key line.
        return holding<ClueOverride<TrunkKey>>(trunkKeyTable(), TrunkKey{"item_SlenderKey", "for a long slender key"});
    },
});

void JungleVikingTrunk::onLoadAssets() {
    setBackground("jungleVikingTrunk_bg");
    // Lock and lid are saved apart: a trunk shut again stays unlocked and needs no key.
    Unlocked = is("Unlocked", "Yes");
    LidOpen = is("Lid", "open");
    handle = picture("handle", LidOpen && !is("Handle", "PickedUp"));
    lid = picture("t_lid", !LidOpen);
    lid_open = picture("t_lid_open", LidOpen);
    unsmoothed({handle.get(), lid.get(), lid_open.get()});

    // The pointer can be tapped only while the lid is up, so its region follows the lid.
    if (LidOpen) CreateHitHandle();
    hit_bear = CreateHit("hit_bear");
    hit_doll = CreateHit("hit_doll");
    CreateidHit();
    addBackButton();

    jungleBedAndLayer(*this, ambient(), &Ambient::LoadShipCreaks, 0, NameJungleBed::WithTheLayer);
}

// Reads LidOpen to choose the outline, so set the flag first.
void JungleVikingTrunk::CreateidHit() {
    layCover(hit_lid, "hit_lid", LidOpen, nullptr, {}, "open", "closed");
}

void JungleVikingTrunk::CreateHitHandle() { hit_handle = CreateHit("hit_handle"); }

// The lid is tested first. Shut, its outline covers the toys, so (200, 200) means the lid; raised,
// it stands above them and the same tap finds the bear.
void JungleVikingTrunk::onTap(vel::Point p) {
    if (hits(hit_lid, p)) {
        if (Unlocked) LidHandler();
        else Unlocker();
    } else if (LidOpen) {
        if (hits(hit_handle, p)) HandleHandler();
        else if (hits(hit_bear, p)) say(bear.next());
        else if (hits(hit_doll, p)) say(doll.next());
    }
}

void JungleVikingTrunk::Unlocker() {
    const std::string& key = trunkKeyTable()().item;
    if (armed(key)) {
        sfx().PlaySFX_Unlock();
        // Flags, regions and record change at once, but the pictures follow a second later. The
        // room is busy in between, while the regions already fit an open trunk that still looks
        // shut.
        Unlocked = LidOpen = true;
        CreateidHit();
        CreateHitHandle();
        inventory()->removeItemFromInventory(key, key);
        save({{"Unlocked", "Yes"}, {"Lid", "open"}});
        setBusy(true);
        delayedCall(kLidGoesAfter, [this] {
            sfx().PlaySFX_ChestOpen();
            sfx().PlaySFX_SuccessLow();
            setBusy(false);
            lid->visible = false;
            lid_open->visible = true;
            // No check of the record is needed here: the pointer cannot be taken before the trunk
            // has first been opened.
            handle->visible = true;
        });
    } else if (armed("item_SlenderKey")) {
        say(kWrongKeyLine);
        sfx().PlaySFX_LockedDoor();
    } else {
        sfx().PlaySFX_LockedDoor();
        say(kLockedLine);
    }
}

// Reached from onTap only once the trunk is unlocked. In both branches LidOpen changes before
// CreateidHit, which depends on it.
void JungleVikingTrunk::LidHandler() {
    if (!LidOpen) {
        sfx().PlaySFX_DrawerOpen();
        LidOpen = true;
        lid->visible = false;
        lid_open->visible = true;
        CreateidHit();
        // The pointer may have been taken since loading, so the record decides whether it
        // reappears.
        handle->visible = !is("Handle", "PickedUp");
        CreateHitHandle();
        // The deck compares this exact value to draw its own lid raised.
        save("Lid", "open");
    } else {
        sfx().PlaySFX_DrawerClose();
        LidOpen = false;
        lid->visible = true;
        lid_open->visible = false;
        CreateidHit();
        handle->visible = false;
        clearHit(hit_handle);
        save("Lid", "closed");
    }
}

void JungleVikingTrunk::HandleHandler() {
    // The pointer's region outlives the pointer, so a second tap on the spot must stop here or the
    // item would be picked up again.
    if (is("Handle", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    // The record calls it "Handle" while the inventory item is item_ArmSun; the checks in this
    // room use the record's name.
    pickUp(handle.get(), "Handle", "item_ArmSun", "inven_armSun_sm");
}

VELLORIN_SCENE(JungleVikingTrunk);

}  // namespace vellorin
