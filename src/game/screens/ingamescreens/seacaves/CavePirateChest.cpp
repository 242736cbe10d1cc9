#include "screens/ingamescreens/seacaves/CavePirateChest.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "Game.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kLockedLine = "The chest is locked. That skull on the lid is creepy.";
constexpr const char* kOneCoinLine = "A coin sits in one socket of the skull, but nothing happens.";
constexpr const char* kLidLine = "The lid won't open.";
constexpr double kSongAfter = 0.5;
// The skull says what unlocks it; the hammer inside says what it is for (the nailed barrels).
constexpr const char* kChestSkullWords = "skull: two coin sockets";
}  // namespace

// The hammer says what it is for: the nails of the barrels.
static std::string chestHammerWords() { return "a " + barrelNailsFit().word + ", for pulling nails"; }

const MediaPlan CavePirateChest::plan = [] {
    MediaPlan p;
    p.name = "CavePirateChest";
    p.title = "The skull chest";
    p.files = roomFiles("CavePirateChest", "cavePirateChest",
                        {"cavePirateChest_bg.jpg", "CavePirateChest_Sprite.atf", "CavePirateChest_Sprite.xml"});
    const std::string s = "CavePirateChest_Sprite";
    // The chest's own right socket lies on the viewer's left. The skull is on the lid, so the lid's
    // picture carries it and its sockets: with the lid raised neither answers. A coin set in a socket
    // is tapped as the skull.
    p.pictures = {
        {"cavePirateChest_bg", {0, 0}, {800, 512}, "", "the pirates' chest, open and empty"},
        {"hammer", {150, 110}, {160, 150}, s, chestHammerWords()},
        {"iridium", {400, 160}, {160, 170}, s, "an iridium bar"},
        // Shut, the lid also hides the background's lid raised behind it.
        {"lid", {58, 0}, {694, 327}, s, "the chest's lid with a skull", {}, {{"hit_lid", "closed"}, {"hit_skull"}}},
        wordsNaming({"coin_right", {330, 200}, {60, 60}, s, "coin in the right socket"}, {"hit_skull"}),
        wordsNaming({"coin_left", {430, 200}, {60, 60}, s, "coin in the left socket"}, {"hit_skull"}),
    };
    // In the order the room tests them.
    p.hotspots = {
        {"hit_iridium", "", boxOutline(388, 144, 571, 346), "iridium bar"},
        {"hit_hammer", "", boxOutline(140, 101, 320, 270), "hammer"},
        {"hit_skull", "", boxOutline(271, 108, 546, 378), kChestSkullWords},
        {"hit_lid", "closed", boxOutline(58, 12, 752, 327), "the chest's lid"},
        // The background shows the lid raised, under the shut lid's picture: it is drawn and named
        // there, seen once the lid opens.
        {"hit_lid", "open", boxOutline(156, 0, 683, 220), "the chest's lid, raised", "", {"lid"}},
    };
    return p;
}();
static const bool kCavePirateChestPlan = PlanRegistry::add(CavePirateChest::plan);
static const bool kCavePirateChestClues = PuzzleRegistry::add({
    "the skull chest",
    "CavePirateChest",
    [] { return std::string("the two ancient coins, from the bird cage and the couch, in the skull's sockets"); },
    {{"CavePirateChest", ClueOn::HotspotLabel, "hit_skull", "", [] { return std::string(kChestSkullWords); }}},
});
static const bool kCavePirateBarrelsClues = PuzzleRegistry::add({
    "the nailed barrels",
    "CavePirateBarrels",
    [] { return "the " + barrelNailsFit().word + " from the skull chest pulls each lid's nails"; },
    {{"CavePirateChest", ClueOn::PictureLabel, "hammer", "", chestHammerWords}},
    [] { return holding<ClueOverride<ItemFit>>(barrelNailsFitTable(), ItemFit{"item_Poker", "hooked rod"}); },
});

void CavePirateChest::onLoadAssets() {
    setBackground("cavePirateChest_bg");
    const ChestView v = ChestView::read(game().SavedGame);
    unlocked = v.unlocked;
    lidOpen = v.lidOpen;
    rightPlaced = !lidOpen && v.coinRight;
    leftPlaced = !lidOpen && v.coinLeft;
    hammer = picture("hammer", lidOpen && !v.hammerTaken);
    iridium = picture("iridium", lidOpen && !v.iridiumTaken);
    lid = picture("lid", !lidOpen);
    coin_right = picture("coin_right", rightPlaced);
    coin_left = picture("coin_left", leftPlaced);
    if (lidOpen) {
        hit_hammer = CreateHit("hit_hammer");
        hit_iridium = CreateHit("hit_iridium");
    }
    CreateLidHit(lidOpen);
    hit_skull = CreateHit("hit_skull");
    addBackButton();
    ambient().LoadWaves_02(true, 999);
}

void CavePirateChest::onTap(vel::Point p) {
    if (lidOpen) {
        if (hits(hit_iridium, p)) pickUp(iridium.get(), "Iridium", "item_Iridium", "inven_iridium_sm");
        else if (hits(hit_hammer, p)) pickUp(hammer.get(), "Hammer", "item_Hammer", "inven_hammer_sm");
        else if (hits(hit_lid, p)) CloseLid();
        return;
    }
    if (hits(hit_skull, p)) {
        SkullHandler();
    } else if (hits(hit_lid, p)) {
        if (unlocked) {
            OpenLid();
        } else {
            sfx().PlaySFX_LockedDoor();
            say(kLidLine);
        }
    }
}

void CavePirateChest::SkullHandler() {
    if (unlocked) {
        OpenLid();
    } else if (armed("item_AncientCoinOne")) {
        PlaceCoin(true);
    } else if (armed("item_AncientCoinTwo")) {
        PlaceCoin(false);
    } else {
        sfx().PlaySFX_LockedDoor();
        say(rightPlaced || leftPlaced ? kOneCoinLine : kLockedLine);
    }
}

void CavePirateChest::PlaceCoin(bool right) {
    (right ? rightPlaced : leftPlaced) = true;
    (right ? coin_right : coin_left)->visible = true;
    sfx().PlaySFX_ItemPlace();
    const char* key = right ? "CoinRight" : "CoinLeft";
    const char* item = right ? "item_AncientCoinOne" : "item_AncientCoinTwo";
    if (rightPlaced && leftPlaced) {
        unlocked = true;
        sfx().PlaySFX_SuccessLow();
        songIfQuiet(kSongAfter, [&m = music()] { m.LoadBeachStrings(true, 2); });
        save({{key, "Attached"}, {"Unlocked", "Yes"}});
    } else {
        save(key, "Attached");
    }
    inventory()->removeItemFromInventory(item, item);
}

void CavePirateChest::OpenLid() {
    lidOpen = true;
    lid->visible = coin_right->visible = coin_left->visible = false;
    CreateLidHit(true);
    sfx().PlaySFX_ChestOpen();
    sfx().PlaySFX_DrawerClose();
    hammer->visible = !is("Hammer", "PickedUp");
    iridium->visible = !is("Iridium", "PickedUp");
    hit_iridium = CreateHit("hit_iridium");
    hit_hammer = CreateHit("hit_hammer");
    save("Lid", "Open");
}

// The coins sit in the lid's sockets, so they come back with it.
void CavePirateChest::CloseLid() {
    sfx().PlaySFX_DrawerClose();
    lidOpen = false;
    rightPlaced = rightPlaced || is("CoinRight", "Attached");
    leftPlaced = leftPlaced || is("CoinLeft", "Attached");
    lid->visible = true;
    coin_right->visible = rightPlaced;
    coin_left->visible = leftPlaced;
    CreateLidHit(false);
    clearHit(hit_iridium);
    clearHit(hit_hammer);
    save("Lid", "Closed");
}

void CavePirateChest::CreateLidHit(bool open) {
    layCover(hit_lid, "hit_lid", open, nullptr, {}, "open", "closed");
}

VELLORIN_SCENE(CavePirateChest);

}  // namespace vellorin
