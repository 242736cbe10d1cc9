/*
 * Runs the banana tree, where the answer to a tap depends on the item in hand as well as on
 * whether the bunch is still there. Loading reads the bunch's saved state for the picture, and
 * BananaHandler reads it again at each tap, so its lines change as soon as the record does. The
 * poker is the one item that leads on to the pick-up; the ladder brings a refusal.
 */
#include "screens/ingamescreens/jungle/JungleBananas.hpp"

#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"

namespace vellorin {

namespace {
constexpr const char* kNoFootingLine = "The ground below is steep and unstable. There's no safe place for the ladder.";
constexpr const char* kNoMoreLine = "There are no more bananas.";
constexpr const char* kTooHighLine = "The bananas are too high to reach.";
constexpr const char* kTrunkLine = "The trunk is long and narrow.";
constexpr const char* kLeavesOneLine = "The leaves are broad and waxy.";
constexpr const char* kMountainLine = "A summit, far off in the distance.";
constexpr const char* kLeavesTwoLine = "Water droplets roll off the leaves.";
}  // namespace

const MediaPlan JungleBananas::plan = [] {
    MediaPlan p;
    p.name = "JungleBananas";
    p.title = "The banana tree";
    p.files = roomFiles("JungleBananas", "jungleBananas",
                        {"jungleBananas_bg.jpg", "JungleBananas_Sprite.png", "JungleBananas_Sprite.xml"});
    p.pictures = {
        {"jungleBananas_bg", {0, 0}, {800, 512}, "",
         "a tall banana tree on a steep slope, broad leaves, a summit in the distance"},
        {"bananas", {330, 58}, {160, 140}, "JungleBananas_Sprite", "a bunch of bananas, high up"},
    };
    p.hotspots = {
        {"hit_bananas", "", {{312, 40}, {500, 40}, {512, 210}, {322, 212}}, "bananas"},
        {"hit_trunk", "", {{380, 212}, {452, 212}, {472, 512}, {360, 512}}, "trunk"},
        {"hit_leavesOne", "", {{0, 60}, {300, 30}, {330, 250}, {0, 330}}, "leaves"},
        {"hit_Mountain", "", {{620, 220}, {700, 150}, {800, 210}, {800, 300}, {640, 300}}, "summit"},
        {"hit_leavesTwo", "", {{520, 0}, {800, 0}, {800, 140}, {530, 190}}, "leaves"},
    };
    return p;
}();
static const bool kJungleBananasPlan = PlanRegistry::add(JungleBananas::plan);

void JungleBananas::onLoadAssets() {
    setBackground("jungleBananas_bg");
    // JungleDeep reads this same "Bananas" entry, under this room's name, to draw or leave out its
    // distant bunch. Renaming it here alone would part the two views.
    bananas = picture("bananas", !is("Bananas", "PickedUp"));
    hit_bananas = CreateHit("hit_bananas");
    hit_trunk = CreateHit("hit_trunk");
    hit_leavesOne = CreateHit("hit_leavesOne");
    hit_Mountain = CreateHit("hit_Mountain");
    hit_leavesTwo = CreateHit("hit_leavesTwo");
    addBackButton();
    // The bird layer is passed as a pointer to a member function, so calling it is left to the
    // helper.
    jungleBedAndLayer(*this, ambient(), &Ambient::LoadBirdsOne, 2, NameJungleBed::AtOnce);
}

void JungleBananas::onTap(vel::Point p) {
    if (hits(hit_bananas, p)) BananaHandler();
    else if (hits(hit_trunk, p)) TrunkHandler();
    else if (hits(hit_leavesOne, p)) say(kLeavesOneLine);
    else if (hits(hit_Mountain, p)) say(kMountainLine);
    else if (hits(hit_leavesTwo, p)) say(kLeavesTwoLine);
}

// The item in hand is tested before the state of the bunch, so the plain lines are spoken only
// when neither poker nor ladder is armed. With the bunch gone, the ladder gets no answer here,
// though the trunk still refuses it.
void JungleBananas::BananaHandler() {
    const bool gone = is("Bananas", "PickedUp");
    if (armed("item_Poker")) {
        // The poker is used up by the one knock, and leaves the inventory before the bananas are
        // picked up.
        inventory()->removeItemFromInventory("item_Poker", "item_Poker");
        BananaPickerUpper();
    } else if (armed("item_Ladder")) {
        if (!gone) say(kNoFootingLine);
    } else {
        say(gone ? kNoMoreLine : kTooHighLine);
    }
}

void JungleBananas::BananaPickerUpper() {
    pickUp(bananas.get(), "Bananas", "item_Bananas", "inven_bananas_sm");
}

void JungleBananas::TrunkHandler() { say(armed("item_Ladder") ? kNoFootingLine : kTrunkLine); }

VELLORIN_SCENE(JungleBananas);

}  // namespace vellorin
