#include "screens/ingamescreens/mountain/MountainDigSupply.hpp"

#include "screens/ingamescreens/mountain/MountainShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"
#include "screens/ingamescreens/Book.hpp"

namespace vellorin {

namespace {
constexpr const char* kPullingLine = "I'm pulling the nails out of the lid.";
constexpr const char* kNailedLine = "The lid is fastened down with nails.";
constexpr const char* kEmptyBoxLine = "The box is empty.";
constexpr const char* kBoxOneLine = "This crate holds nothing any more.";
constexpr const char* kBoxTwoLine = "The crate is empty.";
constexpr double kLidOpensAfter = 3, kMountainDigSupplyCrowsAfter = 0.5;
constexpr const char* kSheetOne = "MountainDigSupply_Sprite";
constexpr const char* kSheetTwo = "MountainDigSupply_Sprite_02";
}  // namespace

const MediaPlan MountainDigSupply::plan = [] {
    MediaPlan p;
    p.name = "MountainDigSupply";
    p.title = "The supply crate";
    p.files = roomFiles("MountainDigSupply", "mountainDigSupply",
                        {"mountainDigSupply_bg.jpg", "MountainDigSupply_Sprite.atf", "MountainDigSupply_Sprite.xml",
                         "MountainDigSupply_Sprite_02.png", "MountainDigSupply_Sprite_02.xml"});
    p.pictures = {
        {"mountainDigSupply_bg", {0, 0}, {800, 512}, "",
         "a crate in front, two emptied crates behind, a diary lying at the right"},
        {"marble", {165, 226}, {90, 90}, kSheetOne, "a marble"},
        {"lid", {0, 98}, {420, 330}, kSheetOne, "the crate's lid"},
        // The trowel lies over the left of its place: the right of it, seen whether the trowel is
        // there or taken, names the place (a tap there answers as the trowel's either way).
        {"trowel", {295, 164}, {200, 85}, kSheetOne, "a trowel"},
    };
    p.pictures.front().marks = {{"trowel's", {530, 171}, 10, 0x1A1A1A}, {"place", {530, 187}, 10, 0x1A1A1A}};
    // The open diary answers only its two pages, each turning it one way: they say so at their foot.
    for (int i = 0; i < 2; ++i) {
        PlanPicture page{"doctor_book_page_0" + std::to_string(i), {0, 0}, {730, 505}, kSheetTwo,
                         i == 0 ? "the doctor's diary, first page" : "the doctor's diary, second page",
                         temple::diaryPages()[static_cast<std::size_t>(i)]};
        page.marks = {{"\u25C0 left page", {215, 402}, 13, 0x1A1A1A}, {"right page \u25B6", {520, 402}, 13, 0x1A1A1A}};
        p.pictures.push_back(page);
    }
    p.hotspots = {
        {"hit_trowel", "", {{300, 180}, {540, 149}, {570, 200}, {330, 248}}, "trowel"},
        {"hit_lid", "closed", {{111, 200}, {380, 176}, {417, 300}, {390, 422}, {130, 400}}, "the crate's lid"},
        // The lid set aside and the crate's inside answer only with the lid off: named under the lid.
        {"hit_lid", "open", {{12, 120}, {140, 105}, {160, 300}, {30, 323}}, "the lid, set aside", {}, {"lid"}},
        {"hit_diary", "", {{480, 270}, {670, 247}, {689, 400}, {490, 423}, {470, 330}}, "the diary"},
        {"hit_marble", "", {{150, 200}, {390, 193}, {398, 340}, {138, 350}}, "inside the crate", {}, {"lid"}},
        // With the lid off the room no longer answers the crates behind: they are named beside them.
        wordsBeside({"hit_boxOne", "", {{194, 20}, {380, 0}, {405, 170}, {210, 181}}, "crate behind, left"}, {6, 28, 182, 46}),
        wordsBeside({"hit_boxTwo", "", {{413, 20}, {590, 12}, {602, 160}, {420, 164}}, "crate behind, right"}, {604, 108, 84, 56}),
        {"hit_openBookBack", "", {{65, 15}, {287, 0}, {380, 7}, {385, 490}, {269, 493}, {50, 504}}, "left page"},
        {"hit_openBookNext", "", {{390, 5}, {667, 3}, {714, 384}, {395, 494}}, "right page"},
    };
    return p;
}();
static const bool kMountainDigSupplyPlan = PlanRegistry::add(MountainDigSupply::plan);

void MountainDigSupply::onLoadAssets() {
    setBackground("mountainDigSupply_bg");
    marble = picture("marble", false);
    lid = picture("lid");
    trowel = picture("trowel", !is("Trowel", "PickedUp"));
    unsmoothed({marble.get(), lid.get(), trowel.get()});
    LidUnlocked = is("LidUnlocked", "Yes");
    LidOpen = LidUnlocked && is("Lid", "Open");
    if (LidOpen) {
        lid->visible = false;
        marble->visible = !is("Marble", "PickedUp");
        hit_marble = CreateHit("hit_marble");
    }
    hit_boxOne = CreateHit("hit_boxOne");
    hit_boxTwo = CreateHit("hit_boxTwo");
    CreateLidHit(LidOpen);
    hit_trowel = CreateHit("hit_trowel");
    hit_diary = CreateHit("hit_diary");
    addBackButton();
    bookPart().restore();

    ambient().LoadWindOne(true, 999);
    delayedCall(kMountainDigSupplyCrowsAfter, [&a = ambient()] { a.LoadCrows(true, 999); });
}

void MountainDigSupply::onTap(vel::Point p) {
    if (bookPart().tap(p)) return;
    if (hits(hit_trowel, p)) {
        if (!is("Trowel", "PickedUp")) TrowelHandler();
    } else if (hits(hit_lid, p)) {
        if (LidUnlocked) LidHandler();
        else Unlocker();
    } else if (hits(hit_diary, p)) {
        bookPart().open();
    } else if (LidOpen) {
        if (hits(hit_marble, p)) MarbleHandler();
    } else if (hits(hit_boxOne, p)) {
        say(kBoxOneLine);
    } else if (hits(hit_boxTwo, p)) {
        say(kBoxTwoLine);
    }
}

// While the diary is open the back button shuts it and the room stays. Shutting it drops everything
// the room still has pending (its own, and only its own).
void MountainDigSupply::onBack() {
    if (!bookPart().isOpen()) {
        Room::onBack();
        return;
    }
    purge();
    bookPart().close();
}

void MountainDigSupply::TrowelHandler() {
    pickUp(trowel.get(), "Trowel", "item_Trowel", "inven_trowel_sm");
}

// The hammer leaves the bag here only when both of the pirate cave's barrels are open already.
void MountainDigSupply::Unlocker() {
    if (!armed("item_Hammer")) {
        say(kNailedLine);
        return;
    }
    say(kPullingLine);
    sfx().PlaySFX_RemoveNail3x();
    setBusy(true);
    LidUnlocked = true;
    save("LidUnlocked", "Yes");
    if (recordIs("CavePirateBarrels", "RightUnlocked", "Yes") && recordIs("CavePirateBarrels", "LeftUnlocked", "Yes"))
        inventory()->removeItemFromInventory("item_Hammer", "item_Hammer");
    delayedCall(kLidOpensAfter, [this] {
        sfx().PlaySFX_SuccessLow();
        setBusy(false);
        LidHandler();
    });
}

void MountainDigSupply::LidHandler() {
    sfx().PlaySFX_Thump();
    if (!LidOpen) {
        LidOpen = true;
        lid->visible = false;
        CreateLidHit(true);
        marble->visible = !is("Marble", "PickedUp");
        save("Lid", "Open");
        hit_marble = CreateHit("hit_marble");
    } else {
        LidOpen = false;
        lid->visible = true;
        marble->visible = false;
        clearHit(hit_marble);
        CreateLidHit(false);
        save("Lid", "Closed");
    }
}

void MountainDigSupply::MarbleHandler() {
    if (is("Marble", "PickedUp")) {
        say(kEmptyBoxLine);
        return;
    }
    sfx().PlaySFX_Thump();
    pickUp(marble.get(), "Marble", "item_Marble", "inven_marble_sm");
}

void MountainDigSupply::CreateLidHit(bool open) {
    layCover(hit_lid, "hit_lid", open, nullptr, {}, "open", "closed");
}

VELLORIN_SCENE(MountainDigSupply);

}  // namespace vellorin
