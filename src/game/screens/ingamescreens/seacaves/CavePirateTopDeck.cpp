#include "screens/ingamescreens/seacaves/CavePirateTopDeck.hpp"

#include "screens/ingamescreens/Puzzles.hpp"
#include "Game.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/seacaves/SeaCavesShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kRopesLine = "The ropes are old and mouldy. This whole ship could collapse.";
constexpr const char* kCavePirateTopDeckShipLine = "Ships like this one are centuries old.";
constexpr const char* kGalleonLine = "A seventeenth-century galleon, if I'm not mistaken.";
constexpr const char* kCavePirateTopDeckLockedLine = "The door is locked.";
constexpr const char* kPirateKeyLine = "This key doesn't fit the lock.";
constexpr double kCreakAfter = 0.4;
constexpr vel::Point kWheelPos{482, 107};
// What the wheel works: the bird cage, out of sight above the deck until it is lowered.
constexpr const char* kTopDeckWheelWords = "The wheel lowers a bird cage.";
}  // namespace

const MediaPlan CavePirateTopDeck::plan = [] {
    MediaPlan p;
    p.name = "CavePirateTopDeck";
    p.title = "The galleon's upper deck";
    p.names = {"galleon's upper deck", "upper level of the pirate ship", "galleon's upper level", "top deck"};
    p.files = roomFiles("PirateTopDeck", "pirateTopDeck",
                        {"pirateTopDeck_bg.jpg", "CavePirateTopDeck_Sprite_Two.png", "CavePirateTopDeck_Sprite_Two.xml"});
    const std::string s = "CavePirateTopDeck_Sprite_Two";
    p.pictures = {
        {"pirateTopDeck_bg", {0, 0}, {800, 512}, "", "the upper deck: a cannon, the cabin doorway open, ropes, a wheel"},
        {"door", {234, 5}, {140, 186}, s, "the cabin door, shut"},
        // Up, the cage hangs above the scene; lowered, it hangs at the top, where the narration bar
        // comes down over it as it speaks: its one name stands on its foot, below the bar.
        {"cage", {kCageX, kCageUpY}, {82, 170}, s, "a brass bird cage", {}, {}, PlanArt::Effect, false,
         {{"bird cage", {41, 150}, 10}}},
        {"cannon_lid", {300, 250}, {70, 70}, s, "the cannon's breech open"},
    };
    // The open leaf and the doorway lie side by side; the closed door covers the doorway.
    p.hotspots = {
        {"hit_OpenDoor", "", {{237, 8}, {331, 8}, {305, 183}, {237, 183}}, "into the captain's cabin", "", {"door"}},
        {"hit_PirateCannon", "", {{35, 156}, {236, 156}, {236, 184}, {395, 184}, {395, 405}, {35, 405}}, "cannon"},
        {"hit_CabinDoor", "closed", {{234, 5}, {374, 5}, {374, 191}, {234, 191}}, "cabin door"},
        // The background shows the door swung open beside the doorway, under the shut door's picture:
        // drawn and named there, seen once the door opens (its narrow leaf by a short word).
        {"hit_CabinDoor", "open", {{333, 26}, {361, 26}, {361, 190}, {296, 190}, {306, 184}}, "door", "", {"door"}},
        {"hit_ropes", "", {{0, 0}, {253, 0}, {236, 8}, {236, 144}, {0, 144}}, "ropes"},
        // The turning wheel is drawn over its own place: its name stands on the deck below it.
        wordsBeside({"hit_Wheel", "", boxOutline(488, 119, 775, 394), "ship's steering wheel"}, {466, 396, 132, 26}),
        {"hit_Cage", "", boxOutline(391, 32, 483, 172), "bird cage"},
        {"hit_back", "", boxOutline(366, 0, 671, 288), "the ship"},
    };
    p.clues = {kTopDeckWheelWords};
    p.clueBox = {398, 356, 88, 60};  // on the deck between the cannon and the wheel, where nothing answers
    return p;
}();
static const bool kCavePirateTopDeckPlan = PlanRegistry::add(CavePirateTopDeck::plan);
static const bool kCavePirateTopDeckClues = PuzzleRegistry::add({
    "the ship's wheel",
    "CavePirateTopDeck",
    [] { return std::string("a turn of the wheel lowers the bird cage onto the deck"); },
    {{"CavePirateTopDeck", ClueOn::PaintedLines, "", "", [] { return std::string(kTopDeckWheelWords); }}},
});

void CavePirateTopDeck::onLoadAssets() {
    setBackground("pirateTopDeck_bg");
    const TopDeckView v = TopDeckView::read(game().SavedGame);
    CageDown = v.cageDown;
    DoorUnlocked = v.doorUnlocked;
    DoorOpen = v.doorOpen;

    // The wheel's frames come from the sheet preloaded at start-up, which stays loaded.
    // It never runs on the clock: each step of a turn sets its frame.
    const auto& holder = game().PirateTopDeckImages;
    wheel = clip("wheel_pos_", 12, false, false, holder ? &holder->assets : nullptr);
    wheel->smoothing = false;
    wheel->x = kWheelPos.x;
    wheel->y = kWheelPos.y;

    cannon_lid = picture("cannon_lid", CannonView::read(game().SavedGame).breechOpen);
    door = picture("door", !DoorOpen);
    cage = picture("cage", CageDown);
    cage->y = CageDown ? kCageDownY : kCageUpY;

    if (DoorOpen) hit_OpenDoor = CreateHit("hit_OpenDoor");
    hit_PirateCannon = CreateHit("hit_PirateCannon");
    CreateCabinDoorHit(DoorOpen);
    hit_ropes = CreateHit("hit_ropes");
    hit_Wheel = CreateHit("hit_Wheel");
    // The cage answers only while it is down: up, its place is the ship's.
    if (CageDown) hit_Cage = CreateHit("hit_Cage");
    hit_back = CreateHit("hit_back");
    addBackButton();
    galleonBeds(game());
}

void CavePirateTopDeck::onTap(vel::Point p) {
    if (DoorOpen && hits(hit_OpenDoor, p)) FadeOut("PirateCaptains");
    else if (hits(hit_PirateCannon, p)) FadeOut("CavePirateCannon", true);
    else if (hits(hit_CabinDoor, p)) CabinDoorHandler();
    else if (hits(hit_ropes, p)) say(kRopesLine);
    else if (hits(hit_Wheel, p)) WheelHandler();
    else if (hits(hit_Cage, p)) FadeOut("CavePirateBirdCage", true);
    else if (hits(hit_back, p)) say(CageDown ? kGalleonLine : kCavePirateTopDeckShipLine);
}

std::string CavePirateTopDeck::parentRoom() const { return "CavePirateDeck"; }

void CavePirateTopDeck::onBack() {
    sfx().PlaySFX_Steps();
    FadeOut(parentRoom(), true);
}

void CavePirateTopDeck::CabinDoorHandler() {
    if (!DoorUnlocked) {
        if (armed("item_SlenderKey")) {
            sfx().PlaySFX_Unlock();
            delayedCall(kCreakAfter, [&s = sfx()] { s.PlaySFX_CreakyDoorThree(); });
            DoorUnlocked = true;
            openDoor();
            save({{"Door", "Open"}, {"DoorUnlocked", "Yes"}});
            inventory()->removeItemFromInventory("item_SlenderKey", "item_SlenderKey");
        } else {
            sfx().PlaySFX_LockedDoor();
            say(armed("item_PirateKey") ? kPirateKeyLine : kCavePirateTopDeckLockedLine);
        }
    } else if (!DoorOpen) {
        sfx().PlaySFX_CreakyDoorThree();
        openDoor();
        save("Door", "Open");
    } else {
        sfx().PlaySFX_LockedDoorTwo();
        DoorOpen = false;
        door->visible = true;
        clearHit(hit_OpenDoor);
        CreateCabinDoorHit(false);
        save("Door", "Closed");
    }
}

void CavePirateTopDeck::openDoor() {
    DoorOpen = true;
    door->visible = false;
    CreateCabinDoorHit(true);
    hit_OpenDoor = CreateHit("hit_OpenDoor");
}

void CavePirateTopDeck::CreateCabinDoorHit(bool open) {
    layCover(hit_CabinDoor, "hit_CabinDoor", open, nullptr, {}, "open", "closed");
}

// A turn holds the busy flag from the tap to its last frame. The record says where the cage goes from
// the tap on, so a turn cut short by leaving play is restored at its end.
void CavePirateTopDeck::WheelHandler() {
    sfx().PlaySFX_WheelOne();
    setBusy(true);
    CageDown = !CageDown;
    if (CageDown) {
        cage->y = kCageUpY;
        cage->visible = true;
        hit_Cage = CreateHit("hit_Cage");
    } else {
        clearHit(hit_Cage);
    }
    save("Cage", CageDown ? "Down" : "Up");
    wheelTurn_ = juggler().everyFrame([this](double) { onWheelFrame(); });
}

// One step a frame: down the wheel runs forward through its frames, up it runs back, and each pass
// ends with a jump to the other end; the fifth time it reaches the end the turn is over.
void CavePirateTopDeck::onWheelFrame() {
    const int frame = wheel->currentFrame();
    if (CageDown) {
        if (frame == kLastFrame) {
            if (wheelRotCount == kPasses) return endTurn();
            wheel->setCurrentFrame(0);
            ++wheelRotCount;
        } else {
            wheel->setCurrentFrame(frame + 1);
        }
        cage->y += kCageStep;
    } else {
        if (frame == 0) {
            if (wheelRotCount == kPasses) return endTurn();
            wheel->setCurrentFrame(kLastFrame);
            ++wheelRotCount;
            cage->y -= kCageJump;
        } else {
            wheel->setCurrentFrame(frame - 1);
            cage->y -= kCageStep;
        }
    }
}

void CavePirateTopDeck::endTurn() {
    juggler().remove(wheelTurn_);
    wheelTurn_ = 0;
    setBusy(false);
    wheelRotCount = 0;
    if (CageDown) {
        cage->y = kCageDownY;
    } else {
        wheel->setCurrentFrame(0);
        cage->visible = false;
        cage->y = kCageUpY;
    }
    save("Cage", CageDown ? "Down" : "Up");
}

VELLORIN_SCENE(CavePirateTopDeck);

}  // namespace vellorin
