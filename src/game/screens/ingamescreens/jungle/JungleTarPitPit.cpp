#include "screens/ingamescreens/jungle/JungleTarPitPit.hpp"

#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kJungleTarPitPitOutOfReachLine = "The other side is out of reach.";
constexpr const char* kNearPlankLine = "The plank reaches the middle rock. The other side is still out of reach.";
constexpr const char* kBothPlanksLine = "Both planks lie across the pit. I can reach the other side.";
constexpr const char* kMammothLine = "Those tusks are enormous.";
constexpr const char* kBonesOneLine = "The skeleton of some predator.";
constexpr const char* kBonesTwoLine = "The bones of a very large animal.";
constexpr const char* kJungleTarPitPitWallOneLine = "The pit wall is slick with tar and rotting leaves.";
constexpr const char* kJungleTarPitPitWallTwoLine = "The pit wall is steep and slick.";
constexpr const char* kJungleTarPitPitRockLine = "A rock sticks out of the tar.";
// For an armed item other than a plank, used on a rock. A plank used on the tar instead of a rock
// gets kBalanceLine, which hints at the right place.
constexpr const char* kRockRefusalLine = "That won't help me get across.";
constexpr const char* kBalanceLine = "The plank has to be balanced on the rocks in the middle of the pit.";
constexpr const char* kTarRefusalLine = "Putting that in the tar would serve no purpose.";
constexpr const char* kTarLine = "A primordial tar pit. Whoever falls in is stuck, and slowly sucked under.";
constexpr double kJungleTarPitPitSongAfter = 1.5;
}  // namespace

const MediaPlan JungleTarPitPit::plan = [] {
    MediaPlan p;
    p.name = "JungleTarPitPit";
    p.title = "The tar pit";
    p.files = roomFiles("JungleTarPitPit", "jungleTarPitPit",
                        {"jungleTarPitPit_bg.jpg", "JungleTarPitPit_Sprite.atf", "JungleTarPitPit_Sprite.xml"});
    p.pictures = {
        // The far rock leaves no room for a plate of its own between the far side and the far plank's
        // place: its name is drawn on it, beside that place, clear of the far plank's words.
        {"jungleTarPitPit_bg", {0, 0}, {800, 512}, "",
         "a pool of tar with a near and a far rock; a mammoth's tusks, bones, the pit's steep walls", "", {},
         PlanArt::Auto, false, {{"far rock", {492, 134}, 11}}},
        // The near plank is its hotspot while it lies across the pit.
        {"front_plank", {206, 173}, {250, 190}, "JungleTarPitPit_Sprite", "plank to the near rock", "", {{"hit_plankClose"}}},
        {"back_plank", {415, 88}, {50, 100}, "JungleTarPitPit_Sprite", "plank to the far side"},
        // The stick reaches down from the near rock into the tar, where a tap takes it: drawn down to
        // there, so that its middle lies on the stick and not on the rock it leans on.
        {"stick", {415, 182}, {80, 140}, "JungleTarPitPit_Sprite", "stick"},
        // Once the stick is taken its place is part of the pool: the tar shows there, over the stick's
        // words.
        [] {
            PlanPicture gone{"stick_gone", {436, 318}, {110, 64}, "JungleTarPitPit_Sprite", "tar, where the stick lay"};
            gone.wordsIn = {0, 0, 110, 32};  // the stick's words lie under the rest of it
            return gone;
        }(),
    };
    p.hotspots = {
        wayOut({"hit_farside", "", {{313, 0}, {506, 0}, {461, 92}, {362, 96}, {335, 77}}, "far side"}, "Jungle"),
        {"hit_plankClose", "", {{203, 304}, {401, 169}, {451, 180}, {448, 193}, {256, 359}}, "near plank"},
        {"hit_plankFar", "", {{418, 82}, {453, 85}, {463, 184}, {420, 167}}, "far plank"},
        {"hit_rock_close", "", {{360, 211}, {368, 181}, {435, 156}, {491, 188}, {499, 204}, {494, 215}, {404, 254}},
         "near rock"},
        {"hit_rock_far", "",
         {{390, 113}, {390, 110}, {412, 84}, {441, 82}, {493, 115}, {511, 142}, {465, 153}, {446, 147}, {398, 133}},
         "far rock"},
        // The stick's words stand where the tar's, once it is taken, cover them.
        {"hit_stick", "", {{386, 197}, {400, 164}, {457, 154}, {485, 193}, {522, 354}, {504, 381}, {471, 388}, {428, 360}},
         "stick", "", {"stick_gone"}},
        {"hit_mammoth", "", {{140, 153}, {211, 36}, {330, 75}, {362, 99}, {348, 141}, {180, 158}}, "mammoth"},
        {"hit_bones_one", "", {{0, 179}, {65, 159}, {182, 170}, {177, 204}, {53, 254}, {0, 252}}, "predator's bones"},
        {"hit_bones_two", "", {{566, 277}, {637, 231}, {725, 252}, {792, 300}, {791, 355}, {670, 349}}, "large bones"},
        {"hit_WallOne", "", {{0, 0}, {203, 6}, {156, 106}, {0, 154}}, "pit wall"},
        {"hit_WallTwo", "", {{495, 84}, {523, 3}, {663, 3}, {673, 115}, {715, 145}, {702, 204}, {566, 141}, {528, 112}},
         "pit wall"},
        {"hit_tar", "",
         {{0, 165}, {211, 96}, {496, 104}, {575, 152}, {703, 213}, {795, 266}, {797, 382}, {800, 512}, {685, 512},
          {464, 487}, {414, 357}, {345, 316}, {246, 296}, {116, 305}, {0, 370}},
         "tar"},
    };
    return p;
}();
static const bool kJungleTarPitPitPlan = PlanRegistry::add(JungleTarPitPit::plan);

void JungleTarPitPit::onLoadAssets() {
    setBackground("jungleTarPitPit_bg");
    // Both planks are made hidden, whatever the records say, because layPlank later needs the
    // pictures to turn them visible.
    front_plank = picture("front_plank", false);
    back_plank = picture("back_plank", false);
    stick = picture("stick", !is("TorchStick", "PickedUp"));
    // The opposite test to the stick's, so on loading exactly one of the two pictures shows.
    stick_gone = picture("stick_gone", is("TorchStick", "PickedUp"));
    unsmoothed({front_plank.get(), back_plank.get(), stick.get(), stick_gone.get()});
    if (is("PlankClose", "Attached")) {
        hit_plankClose = CreateHit("hit_plankClose");
        front_plank->visible = true;
        PlankCloseAttached = true;
    }
    if (is("PlankFar", "Attached")) {
        back_plank->visible = true;
        hit_plankFar = CreateHit("hit_plankFar");
        PlankFarAttached = true;
    }

    hit_tar = CreateHit("hit_tar");
    // Made even when the stick is already taken, because its place goes on answering, then as tar.
    hit_stick = CreateHit("hit_stick");
    hit_rock_close = CreateHit("hit_rock_close");
    hit_rock_far = CreateHit("hit_rock_far");
    hit_farside = CreateHit("hit_farside");
    hit_bones_two = CreateHit("hit_bones_two");
    hit_bones_one = CreateHit("hit_bones_one");
    hit_mammoth = CreateHit("hit_mammoth");
    hit_WallTwo = CreateHit("hit_WallTwo");
    hit_WallOne = CreateHit("hit_WallOne");
    addBackButton();

    ambient().LoadJungle_01(true, 999);
    firstVisitMusic(kJungleTarPitPitSongAfter, [&m = music()] { m.LoadBeatUpOne(true, 3); });
}

// The planks lying decide which hotspots come before the rocks; after them the order is the same.
void JungleTarPitPit::onTap(vel::Point p) {
    const bool both = PlankCloseAttached && PlankFarAttached;
    // The far side is asked first and overlaps the far rock and the far plank. With both planks
    // lying, a tap at (430, 88) is in all three shapes and crosses the pit instead of describing
    // the plank.
    if (hits(hit_farside, p)) {
        if (both) FadeOut("Jungle", true);
        else say(kJungleTarPitPitOutOfReachLine);
    } else if (PlankCloseAttached && hits(hit_plankClose, p)) {
        // The flag is tested before the shape, as hit_plankClose is not made until the plank lies.
        // The plank also covers part of the near rock, so it has to be asked before it.
        say(both ? kBothPlanksLine : kNearPlankLine);
    } else if (both && hits(hit_plankFar, p)) {
        say(kBothPlanksLine);
    } else if (hits(hit_rock_close, p)) {
        // Once the stick is gone the near rock takes planks as the far one does.
        if (is("TorchStick", "PickedUp")) RockFarHandler();
        else TorchStickHandler();
    } else if (hits(hit_rock_far, p)) {
        // The far rock takes an armed plank even while the stick still lies on the near one. A tap
        // on the near rock at that stage picks up the stick, whatever is armed.
        RockFarHandler();
    } else if (hits(hit_stick, p)) {
        // Reached for the part of the stick's shape that hangs below the near rock, such as (480,
        // 300). The stick as drawn, around (450, 193), lies inside the near rock's shape and is
        // handled there.
        TorchStickHandler();
    } else if (hits(hit_mammoth, p)) {
        say(kMammothLine);
    } else if (hits(hit_bones_one, p)) {
        say(kBonesOneLine);
    } else if (hits(hit_bones_two, p)) {
        say(kBonesTwoLine);
    } else if (hits(hit_WallOne, p)) {
        say(kJungleTarPitPitWallOneLine);
    } else if (hits(hit_WallTwo, p)) {
        say(kJungleTarPitPitWallTwoLine);
    } else if (hits(hit_tar, p)) {
        // The pool comes last because its shape also runs beneath other things, among them the
        // near rock at (430, 200); asked earlier, it would take their taps.
        TarHandler();
    }
}

// Once the stick is gone its place is part of the pool.
void JungleTarPitPit::TorchStickHandler() {
    if (is("TorchStick", "PickedUp")) {
        TarHandler();
        return;
    }
    pickUp(stick.get(), "TorchStick", "item_TorchStick", "inven_torchStick_sm");
    // On later visits onLoadAssets shows this picture from the record, but on the visit when the
    // stick is taken it has to be switched on here.
    stick_gone->visible = true;
    sfx().PlaySFX_Gurgles();
}

// A plank always goes to the near rock first, whichever rock was tapped, and then to the far one.
void JungleTarPitPit::RockFarHandler() {
    // Which plank is armed does not decide where it goes; the PlankClose record does. If
    // item_PlankTwo comes first, the record is not yet set, far is false, and it lies at the near
    // rock. item_PlankOne then finds the record set and goes to the far side.
    const std::string plank = armedPlank();
    if (!plank.empty()) layPlank(plank, is("PlankClose", "Attached"));
    else if (!armedItem().empty()) say(kRockRefusalLine);
    else say(kJungleTarPitPitRockLine);
}

void JungleTarPitPit::layPlank(const std::string& item, bool far) {
    sfx().PlaySFX_Thump();
    inventory()->removeItemFromInventory(item, item);
    if (!far) {
        front_plank->visible = true;
        hit_plankClose = CreateHit("hit_plankClose");
        PlankCloseAttached = true;
        // onLoadAssets reads back this same key and value, and the PlankFar pair below, to lay the
        // planks again on the next visit.
        save("PlankClose", "Attached");
        return;
    }
    back_plank->visible = true;
    hit_plankFar = CreateHit("hit_plankFar");
    PlankFarAttached = true;
    save("PlankFar", "Attached");
    // Only the second plank gets this far, so the sound marks the finished bridge.
    sfx().PlaySFX_SuccessLow();
}

void JungleTarPitPit::TarHandler() {
    Inventory& inv = *inventory();
    // The named items have to be tried before the general armedItem test further down, which is
    // true for them as well and would answer each with the refusal. The pool and the empty place
    // of the stick both lead here.
    if (armed("item_Torch")) {
        // The new item's names and picture come first and the item it replaces comes last; the
        // bucket's call below follows the same order.
        inv.ChangeInventoryItem("item_TorchTar", "item_TorchTar", "inven_torchTar_sm", "item_Torch", "item_Torch");
        save("TarTorch", "Yes");
    } else if (!armedPlank().empty()) {
        say(kBalanceLine);
    } else if (armed("item_Bucket")) {
        sfx().PlaySFX_WaterPour();
        sfx().PlaySFX_Gurgles();
        inv.ChangeInventoryItem("item_BucketTar", "item_BucketTar", "inven_bucketTar_sm", "item_Bucket", "item_Bucket");
        save("BucketTar", "PickedUp");
    } else if (!armedItem().empty()) {
        say(kTarRefusalLine);
    } else {
        say(kTarLine);
    }
}

std::string JungleTarPitPit::armedPlank() const {
    for (const char* plank : {"item_PlankOne", "item_PlankTwo"})
        if (armed(plank)) return plank;
    // An empty string stands for no plank, and the callers test for it with empty().
    return {};
}

VELLORIN_SCENE(JungleTarPitPit);

}  // namespace vellorin
