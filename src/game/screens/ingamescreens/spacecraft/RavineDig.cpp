/*
 * Builds a dig scene whose objects change with stored progress and with the item the player has
 * armed. A media plan, registered at start-up, names the pictures and the tap areas; loading then
 * creates the images and hit shapes under those same names, choosing each picture from the saved
 * record. A tap goes to the first shape it meets, which either speaks a line or enters a handler.
 * The handlers share their state through record keys, so the skull and the hand can each see how
 * far the other has come.
 */
#include "screens/ingamescreens/spacecraft/RavineDig.hpp"

#include "Game.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSculptLine = "Sculpting tools aren't good enough to remove the soil.";
constexpr const char* kSuitLine = "The suit is of a material I've never seen. It hasn't aged at all.";
constexpr const char* kPostLine = "The posts mark out an archaeological site.";
constexpr const char* kDirtLine = "The area looks recently unearthed.";
constexpr const char* kHoleLine = "The hole the device left in the sand.";
constexpr double kCrowsAfter = 0.7, kSongAfter = 0.5;

// The skull and the hand: freed by the trowel, then taken whatever is armed.
struct Find {
    const char* key;       // "Skull" or "Hand"
    const char* otherKey;  // the other find, which decides whether the trowel is still needed
    // The art name for a find still under soil; half replaces it once the find's key reads Opened.
    const char* full;
    const char* half;
    const char* item;
    const char* barKey;
    const char* takenLine;
    const char* shovelLine;
    const char* lookLine;
};
// The order is fixed: onTap passes 0 for the skull and 1 for the hand, and skullAndHand uses the
// same indexes.
constexpr Find kFinds[] = {
    {"Skull", "Hand", "skull_full", "skull_half", "item_Alien", "inven_alien_sm",
     "How long did the skull lie in the ground?", "The shovel is too crude. It would damage the skull.",
     "An elongated and very fragile skull. The soil has to be removed before I can take it out."},
    {"Hand", "Skull", "hand_full", "hand_half", "item_AlienHand", "inven_alienHand_sm",
     "The imprint of the hand is still visible.", "The shovel would destroy the delicate hand bones.",
     "The bones are very delicate. The soil has to be removed before I can take them out."},
};
}  // namespace

const MediaPlan RavineDig::plan = [] {
    MediaPlan p;
    p.name = "RavineDig";
    p.title = "The dig";
    p.names = {"dig below the mountain", "ravine dig"};
    p.files = roomFiles("RavineDig", "ravineDig", {"ravineDig_bg.jpg", "RavineDig_Sprite.png", "RavineDig_Sprite.xml"});
    const std::string s = "RavineDig_Sprite";
    // Each find is drawn over the top of its place; the strip of the place below it, seen whether
    // the find lies there or has been taken, names the place (its hotspot answers in both).
    constexpr vel::Point find{100, 58};
    PlanPicture bg{"ravineDig_bg", {0, 0}, {800, 512}, "", "an excavation marked by posts; a skeleton in a strange suit"};
    // The words sit midway in the uncovered strip: the skull's picture spans y 190 to 248 and its
    // hotspot y 190 to 270, so its mark goes at y 259, with x 310 as the middle of 260 to 360.
    bg.marks = {{"the skull's place", {310, 259}, 10, 0x1A1A1A},
                {"the hand's place", {510, 369}, 10, 0x1A1A1A},
                {"the device's place", {650, 369}, 10, 0x1A1A1A}};
    p.pictures = {
        bg,
        // Under soil or freed, the skull and the hand answer as themselves.
        wordsNaming({"skull_full", {260, 190}, find, s, "skull under soil"}, {"hit_skull"}),
        wordsNaming({"skull_half", {260, 190}, find, s, "skull, freed"}, {"hit_skull"}),
        wordsNaming({"hand_full", {460, 300}, find, s, "hand under soil"}, {"hit_hand"}),
        wordsNaming({"hand_half", {460, 300}, find, s, "hand bones, freed"}, {"hit_hand"}),
        {"tricorder", {600, 300}, find, s, "a device in the sand"},
    };
    constexpr vel::Rect skull{260, 190, 100, 80}, hand{460, 300, 100, 80}, device{600, 300, 100, 80},
        suit{250, 180, 320, 220};
    // Skull and hand lie wholly inside the suit's box (x 250 to 570, y 180 to 400), so cutting the
    // suit out of the ground removes them too. The device starts at x 600, outside that box, and
    // has to be cut out separately.
    p.hotspots = {
        {"hit_skull", "", planBox(skull), "skull"},
        {"hit_hand", "", planBox(hand), "hand"},
        {"hit_tricorder", "", planBox(device), "device"},
        {"hit_suit", "", planBoxWithout(suit, {skull, hand}), "suit"},
        {"hit_post", "", {{10, 100}, {70, 100}, {70, 390}, {10, 390}}, "post"},
        {"hit_dirt", "", planBoxWithout({80, 150, 640, 270}, {suit, device}), "excavated ground"},
    };
    return p;
}();
// Statics in one source file initialise in the order they are defined, so this must stay below
// plan, which has to be filled before it is registered.
static const bool kRavineDigPlan = PlanRegistry::add(RavineDig::plan);

void RavineDig::onLoadAssets() {
    setBackground("ravineDig_bg");
    for (std::size_t i = 0; i < 2; ++i) {
        const Find& f = kFinds[i];
        skullAndHand[i] = picture(is(f.key, "Opened") ? f.half : f.full, !is(f.key, "PickedUp"));
    }
    device = picture("tricorder", !is("Tricorder", "PickedUp"));
    hit_skull = CreateHit("hit_skull");
    hit_hand = CreateHit("hit_hand");
    hit_tricorder = CreateHit("hit_tricorder");
    hit_suit = CreateHit("hit_suit");
    hit_post = CreateHit("hit_post");
    hit_dirt = CreateHit("hit_dirt");
    addBackButton();

    ambient().LoadBirdsOne(true, 999);
    // The callback holds the ambient object by reference and needs nothing from the room. The name
    // is assigned after LoadCrows so that BirdsOne ends up as the current ambient, whatever
    // LoadCrows left there.
    delayedCall(kCrowsAfter, [&a = ambient()] {
        a.LoadCrows(true, 999);
        a.currentAmbient = "BirdsOne";
    });
    firstVisitMusic(kSongAfter, [&m = music()] { m.LoadXFiles(true, 1); });
}

void RavineDig::onTap(vel::Point p) {
    // A tap gets at most one answer, since the chain stops at the first shape hit; outside all six
    // shapes nothing happens.
    if (hits(hit_skull, p)) FindHandler(0);
    else if (hits(hit_hand, p)) FindHandler(1);
    else if (hits(hit_tricorder, p)) TricorderHandler();
    else if (hits(hit_suit, p)) say(kSuitLine);
    else if (hits(hit_post, p)) say(kPostLine);
    else if (hits(hit_dirt, p)) say(kDirtLine);
}

void RavineDig::FindHandler(std::size_t which) {
    const Find& f = kFinds[which];
    auto& img = skullAndHand[which];
    // Stored state is tested before the armed item, so using the trowel on a freed find picks it
    // up instead of digging again.
    if (is(f.key, "PickedUp")) {
        say(f.takenLine);
    } else if (is(f.key, "Opened")) {
        sfx().PlaySFX_Thump();
        pickUp(img.get(), f.key, f.item, f.barKey);
    } else if (armed("item_Trowel")) {
        sfx().PlaySFX_ShovelTwo();
        showPicture(*img, f.half);
        // The trowel is needed twice here: it leaves at its second use.
        if (is(f.otherKey, "Opened") || is(f.otherKey, "PickedUp"))
            inventory()->removeItemFromInventory("item_Trowel", "item_Trowel");
        // The other find's trowel test reads this value. If the hand is freed first, the skull has
        // neither state and the trowel stays; freeing the skull later finds the hand Opened or
        // PickedUp and removes it.
        save(f.key, "Opened");
    } else if (armed("item_SculptTools")) {
        say(kSculptLine);
    } else if (armed("item_Shovel")) {
        say(f.shovelLine);
    } else {
        say(f.lookLine);
    }
}

void RavineDig::TricorderHandler() {
    // The hit shape stays in place after the device has gone, so this test keeps a second tap from
    // picking it up again and lets the empty spot answer with its own line.
    if (is("Tricorder", "PickedUp")) {
        say(kHoleLine);
        return;
    }
    sfx().PlaySFX_ShovelOne();
    pickUp(device.get(), "Tricorder", "item_Tricorder", "inven_tricorder_sm");
}

VELLORIN_SCENE(RavineDig);

}  // namespace vellorin
