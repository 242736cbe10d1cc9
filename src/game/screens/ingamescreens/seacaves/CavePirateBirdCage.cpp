/*
 * Handles a locked gate, the lock that holds it and a coin behind it. Unlocked and LidOpen carry
 * the state: LockHandler sets both when the compass is used, and from then on LidHandler swings
 * the gate from a tap on gate or lock. Both go through showGate, which keeps the flag, the gate's
 * picture, the coin's art and the gate's tap region in step, and they save the result after it.
 * The coin can be taken while the gate is open.
 */
#include "screens/ingamescreens/seacaves/CavePirateBirdCage.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kBrassLine = "The cage is made of brass.";
constexpr const char* kPickedLine = "The thin compass needle tripped the lock!";
constexpr const char* kKeyTooBigLine = "This key is far too large for such a small lock.";
constexpr const char* kTooThickLine = "The metal is too thick to cut.";
constexpr const char* kLockLine = "A very small lock. Simple, but sturdy.";
constexpr const char* kCoinOutOfReachLine = "An old coin lies inside, out of reach.";
constexpr const char* kNeedleLine = "The needle might pick the lock itself.";
constexpr const char* kGateLockedLine = "The gate is locked.";
}  // namespace

const MediaPlan CavePirateBirdCage::plan = [] {
    MediaPlan p;
    p.name = "CavePirateBirdCage";
    p.title = "The bird cage";
    p.files = roomFiles("PirateBirdCage", "pirateBirdCage",
                        {"pirateBirdCage_bg.jpg", "PirateBirdCage_Sprite.atf", "PirateBirdCage_Sprite.xml"});
    const std::string s = "PirateBirdCage_Sprite";
    // The coin has two pieces of art at the same place and size, one behind bars and one free, and
    // a single image switches between them.
    p.pictures = {
        {"pirateBirdCage_bg", {0, 0}, {800, 512}, "", "a brass bird cage, its gate swung open"},
        // Shut, the gate also hides the background's gate swung open beside the cage.
        {"lid", {1, 91}, {494, 364}, s, "the cage's gate, shut", "", {{"hit_lid", "closed"}}},
        {"coin_lid", {300, 235}, {120, 80}, s, "a coin behind the bars"},
        {"coin", {300, 235}, {120, 80}, s, "an ancient coin"},
    };
    // The lock overlaps the shut gate's right edge; the cage's body keeps clear of both.
    p.hotspots = {
        {"hit_cage", "", {{497, 1}, {665, 1}, {665, 446}, {495, 446}, {495, 332}, {537, 332}, {537, 170}, {497, 170}},
         "brass cage"},
        {"hit_lock", "", boxOutline(451, 172, 536, 278), "lock"},
        {"hit_coin", "", boxOutline(288, 225, 430, 323), "coin"},
        {"hit_lid", "closed", boxOutline(231, 93, 496, 330), "gate"},
        // The background shows the gate swung open, under the shut gate's picture: it is drawn and
        // named there, seen once the gate opens.
        {"hit_lid", "open", boxOutline(3, 95, 273, 453), "the gate, swung open", "", {"lid"}},
    };
    return p;
}();
static const bool kCavePirateBirdCagePlan = PlanRegistry::add(CavePirateBirdCage::plan);

void CavePirateBirdCage::onLoadAssets() {
    setBackground("pirateBirdCage_bg");
    Unlocked = is("Unlocked", "Yes");
    // The saved gate position counts once the lock is open; otherwise the cage loads shut.
    LidOpen = Unlocked && is("Lid", "Open");
    lid = picture("lid", !LidOpen);
    coin = picture(LidOpen ? "coin" : "coin_lid", !is("Coin", "PickedUp"));
    unsmoothed({lid.get(), coin.get()});
    hit_cage = CreateHit("hit_cage");
    hit_lock = CreateHit("hit_lock");
    hit_coin = CreateHit("hit_coin");
    CreateLidHit(LidOpen);
    addBackButton();
    galleonBeds(game());
}

void CavePirateBirdCage::onTap(vel::Point p) {
    // The cage's outline has a notch from x 497 to 537 and y 170 to 332, where the lock sticks out
    // past the gate, so testing the cage first takes nothing from the lock.
    if (hits(hit_cage, p)) {
        say(kBrassLine);
    } else if (hits(hit_lock, p)) {
        // The lock keeps its region after it is picked and then serves as a second handle for the
        // gate.
        if (Unlocked) LidHandler();
        else LockHandler();
    } else if (hits(hit_coin, p)) {
        if (LidOpen) CoinHandler();
        else if (Unlocked) LidHandler();
        else say(kCoinOutOfReachLine);
    } else if (hits(hit_lid, p)) {
        if (Unlocked) {
            LidHandler();
        } else if (armed("item_Compass")) {
            say(kNeedleLine);
        } else {
            sfx().PlaySFX_RattleOne();
            say(kGateLockedLine);
        }
    }
}

void CavePirateBirdCage::LockHandler() {
    if (armed("item_Compass")) {
        sfx().PlaySFX_ItemPlace();
        sfx().PlaySFX_DoorMetalRustyOpenTwo();
        // The flute starts when no song is playing, so music already running is not cut off.
        if (!music().currentSong) music().LoadMountainFluteOne(true, 1);
        Unlocked = true;
        showGate(true);
        // Both values go in together because onLoadAssets needs both to show the gate open.
        save({{"Unlocked", "Yes"}, {"Lid", "Open"}});
        inventory()->removeItemFromInventory("item_Compass", "item_Compass");
        say(kPickedLine);
        return;
    }
    // Reached with anything but the compass armed: the lock rattles, and the line depends on the
    // item tried.
    sfx().PlaySFX_RattleOne();
    if (armed("item_PirateKey") || armed("item_SlenderKey")) say(kKeyTooBigLine);
    else if (armed("item_WireCutters")) say(kTooThickLine);
    else say(kLockLine);
}

// The gate's creaks are the other way round: the opening one sounds as it closes, and the reverse.
void CavePirateBirdCage::LidHandler() {
    if (LidOpen) sfx().PlaySFX_DoorMetalRustyOpenTwo();
    else sfx().PlaySFX_DoorMetalRustyCloseTwo();
    showGate(!LidOpen);
    // Reads LidOpen after showGate has flipped it: from a shut gate, showGate(true) sets it to
    // true and "Open" is saved.
    save("Lid", LidOpen ? "Open" : "Closed");
}

void CavePirateBirdCage::showGate(bool open) {
    LidOpen = open;
    lid->visible = !open;
    // The coin's visibility is carried across the change of art, so a coin already taken stays
    // hidden however often the gate is swung.
    const bool coinShown = coin->visible;
    showPicture(*coin, open ? "coin" : "coin_lid");
    coin->visible = coinShown;
    CreateLidHit(open);
}

void CavePirateBirdCage::CreateLidHit(bool open) {
    // The region moves with the gate, from x 231 to 496 when shut to x 3 to 273 when open, which
    // leaves the coin's box free.
    layCover(hit_lid, "hit_lid", open, nullptr, {}, "open", "closed");
}

void CavePirateBirdCage::CoinHandler() {
    // The coin's region remains after the coin is gone. Without this return an empty cage would
    // still thump at each tap.
    if (is("Coin", "PickedUp")) return;
    sfx().PlaySFX_Thump();
    pickUp(coin.get(), "Coin", "item_AncientCoinOne", "inven_ancientCoinOne_sm");
}

VELLORIN_SCENE(CavePirateBirdCage);

}  // namespace vellorin
