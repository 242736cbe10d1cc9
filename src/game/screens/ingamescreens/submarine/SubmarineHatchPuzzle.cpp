/*
 * Runs a keypad of eight character wheels that a card powers, and records it as solved once the
 * word on them is accepted. Entry rebuilds the display from the record, then onTap sorts taps by
 * whether the card is in: without it they insert the card or get a spoken line, with it they turn
 * wheels, open the lid, submit, reset or take the card back. CardAttached and LidOpen mirror the
 * saved Card and Lid. The wheels' text fields are the working copy of the word, so a player's
 * change must reach both field and record, or the next entry shows a different word.
 */
#include "screens/ingamescreens/submarine/SubmarineHatchPuzzle.hpp"

#include "Game.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/Puzzles.hpp"
#include "screens/ingamescreens/submarine/SubmarineShared.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {

namespace {
constexpr const char* kSlotLine = "An empty slot, marked with an arrow. Something goes in here.";
constexpr const char* kPanelLine = "The panel won't open.";
constexpr const char* kEnterDeadLine = "The button does nothing.";
constexpr const char* kResetDeadLine = "This button doesn't work either.";
constexpr double kBirdsAfter = 0.7;
// Left edges of the text fields. The fields are 150 wide but stand 92 to 97 apart, so neighbours
// overlap; taps therefore go by kColumns, whose ranges do not.
constexpr float kWheelX[] = {35, 127, 220, 316, 413, 510, 603, 695};
constexpr float kWheelY = 200, kWheelW = 150, kWheelH = 120, kWheelSize = 120;
constexpr float kColumns[][2] = {{16, 108},  {109, 204}, {205, 295}, {296, 391},
                                 {392, 488}, {489, 580}, {582, 675}, {676, 770}};

// Gives the record key and the middle part of the hotspot names, counting from one: wheel 0 is
// "tBlock01", wheel 7 is "tBlock08". ResetHandler and CardHandler spell the same keys out, so the
// format can't change here alone.
std::string wheelKey(int i) { return "tBlock" + twoDigits(i + 1); }

// "up" over each wheel and "down" under it, clear of the symbol the wheel shows and of the heads-up
// layers at the lower right.
std::vector<PlanMark> wheelMarks() {
    std::vector<PlanMark> marks;
    for (int i = 0; i < 8; ++i) {
        // The middle of the tap column, not of the text field: wheel 0 gives (16 + 108) / 2 = 62.
        const float mid = (kColumns[i][0] + kColumns[i][1]) / 2;
        marks.push_back({"up", {mid, 150}, 18});
        const vel::Point down = i == 6 ? vel::Point{mid, 343} : i == 7 ? vel::Point{mid + 2, 384} : vel::Point{mid, 370};
        marks.push_back({"down", down, i < 6 ? 18.0f : 15.0f});
    }
    return marks;
}
}  // namespace

const MediaPlan SubmarineHatchPuzzle::plan = [] {
    MediaPlan p;
    p.name = "SubmarineHatchPuzzle";
    p.title = "The hatch's keypad";
    p.files = roomFiles("SubmarineHatchPuzzle", "submarineHatchPuzzle",
                        {"submarineHatchPuzzle_Sprite.png", "submarineHatchPuzzle_Sprite.xml"});
    const std::string s = "submarineHatchPuzzle_Sprite";
    p.pictures = {
        {"submarineHatchPuzzle_black_bg", {0, 0}, {800, 512}, s, "keypad, no power"},
        // Powered, the keypad answers at its eight wheels: each wheel's halves carry their way.
        backdropOfAnotherState({"submarineHatchPuzzle_yello_bg", {0, 0}, {800, 512}, s, "keypad, power on", {}, {},
                                PlanArt::Auto, false, wheelMarks()}),
        // Its name along its top, clear of the inventory bar when that is open.
        [&s] {
            PlanPicture frame{"hatch_forward_", {0, 400}, {800, 60}, s, "the console's frame"};
            frame.wordsIn = {180, 1, 170, 22};
            return frame;
        }(),
        {"card", {470, 10}, {160, 90}, s, "the security card"},
        {"button_enter", {80, 40}, {125, 65}, s, "ENTER"},
        {"button_reset", {232, 40}, {60, 65}, s, "RESET", {}, {}, PlanArt::Auto, false, {{"RESET", {30, 32}, 14}}},
        // The status display answers no tap: it only reads out.
        {"access_star", {320, 30}, {95, 70}, s, "status", {}, {}, PlanArt::Blank, false, {{"* * *", {47, 35}, 16, 0xF0D000}}},
        {"access_x", {320, 30}, {95, 70}, s, "status", {}, {}, PlanArt::Blank, false, {{"DENIED", {47, 35}, 16, 0xE02020}}},
        {"access_number", {320, 30}, {95, 70}, s, "status", {}, {}, PlanArt::Blank, false, {{"GRANTED", {47, 35}, 16, 0x20B040}}},
        // The shut lid is what a tap there reaches: the buttons under it answer once it is open.
        {"panel", {53, 0}, {373, 120}, s, "a lid, shut", "", {{"hit_lid"}}},
    };
    p.hotspots = {
        {"hit_card", "", boxOutline(437, 0, 666, 115), "card slot"},
        {"hit_lid", "", boxOutline(53, 0, 426, 120), "lid"},
        {"hit_enterButton", "", boxOutline(74, 36, 212, 108), "enter", "", {"panel"}},
        {"hit_resetButton", "", boxOutline(228, 37, 295, 107), "reset", "", {"panel"}},
    };
    // Upper halves span y 124 to 253 and lower halves 254 to 398. layWheels builds the same names,
    // such as "hit_tBlock01Up", so both places must change together.
    for (int i = 0; i < 8; ++i) {
        const auto [x0, x1] = kColumns[i];
        p.hotspots.push_back({"hit_" + wheelKey(i) + "Up", "", boxOutline(x0, 124, x1, 253, 0.05f), "up"});
        p.hotspots.push_back({"hit_" + wheelKey(i) + "Down", "", boxOutline(x0, 254, x1, 398, 0.05f), "down"});
    }
    return p;
}();
// Registration reads the finished plan, so it has to stay below the plan's definition: statics in
// one source file are initialised from top to bottom.
static const bool kSubmarineHatchPuzzlePlan = PlanRegistry::add(SubmarineHatchPuzzle::plan);
// The word is the submarine's name in the novel in the far coast's fishing boat: its pages name it.
static const bool kSubmarineHatchPuzzleClues = PuzzleRegistry::add({
    "the hatch's keypad",
    "SubmarineHatchPuzzle",
    [] { return hatchWord(); },
    {{"FarCoastDingyEmbedded", ClueOn::PictureText, "TwentyThousand_page_02", "", [] { return novelPage(2); }},
     {"FarCoastDingyEmbedded", ClueOn::PictureText, "TwentyThousand_page_03", "", [] { return novelPage(3); }}},
    [] { return holding<ClueOverride<std::string>>(hatchWordTable(), std::string("seahorse")); },
});

void SubmarineHatchPuzzle::onLoadAssets() {
    CardAttached = is("Card", "Attached");
    LidOpen = is("Lid", "Open");
    setBackground("submarineHatchPuzzle_black_bg");
    for (int i = 0; i < 8; ++i) {
        const vel::Value saved = rec(wheelKey(i));
        // A saved symbol counts only while the card is in and the record holds a string; otherwise
        // the wheel starts at "*".
        const std::string symbol = CardAttached && saved.isString() ? saved.asString() : "*";
        auto& w = tBlock[i];
        w = vel::make<vel::TextField>(kWheelW, kWheelH, symbol, "digital", kWheelSize, 0x000000);
        w->setAlign(vel::TextHAlign::Left, vel::TextVAlign::Top);
        w->name = wheelKey(i);
        w->x = kWheelX[i];
        w->y = kWheelY;
        // Taps are answered by the polygons from layWheels, not by the text fields.
        w->touchable = false;
        addChild(w);
    }
    hatch_forward = picture("hatch_forward_");
    card = picture("card");
    button_enter = picture("button_enter");
    button_reset = picture("button_reset");
    status = picture("access_star");
    panel = picture("panel", !LidOpen);
    // Must follow the creation of the wheels and pictures, because showPower dereferences them
    // all. The black background set above is replaced here if the card is in.
    showPower(CardAttached);

    hit_card = CreateHit("hit_card");
    hit_lid = CreateHit("hit_lid");
    hit_enterButton = CreateHit("hit_enterButton");
    hit_resetButton = CreateHit("hit_resetButton");
    layWheels(CardAttached);
    addBackButton();

    ambient().LoadWindOne(true, 999);
    // Captures the ambient player rather than the room, so the callback uses none of the room's
    // members.
    afterRoom(kBirdsAfter, [&a = ambient()] { a.LoadBirdsOne(true, 999); });
}

void SubmarineHatchPuzzle::showPower(bool on) {
    // The console's picture stays stretched over the stage.
    const char* key = on ? "submarineHatchPuzzle_yello_bg" : "submarineHatchPuzzle_black_bg";
    background()->setTexture(tex(key), true);
    background()->name = key;
    // The lid and the console's frame are left out, as they show with or without power.
    for (auto* o : {card.get(), button_enter.get(), button_reset.get(), status.get()}) o->visible = on;
    for (auto& w : tBlock) w->visible = on;
}

// The wheels' halves are there to tap only while the wheels show, with the power on.
void SubmarineHatchPuzzle::layWheels(bool on) {
    for (int i = 0; i < 8; ++i) {
        // Clearing comes first in either case, so switching off leaves no wheel polygons and
        // switching on starts from empty ones.
        clearHit(hit_up[i]);
        clearHit(hit_down[i]);
        if (!on) continue;
        hit_up[i] = CreateHit("hit_" + wheelKey(i) + "Up");
        hit_down[i] = CreateHit("hit_" + wheelKey(i) + "Down");
    }
}

void SubmarineHatchPuzzle::onTap(vel::Point p) {
    // This branch returns whatever was hit, so an unpowered console can't turn wheels, open the
    // lid or submit.
    if (!CardAttached) {
        if (hits(hit_card, p)) {
            if (armed("item_Card")) CardHandler(true);
            else say(kSlotLine);
        } else if (hits(hit_lid, p)) {
            // The lid stays open after the card is taken out, which is how the dead buttons can be
            // reached. Both button boxes lie inside the lid's box (53 to 426 across, 0 to 120
            // down), so testing them within this hit loses no taps.
            if (!LidOpen) say(kPanelLine);
            else if (hits(hit_enterButton, p)) say(kEnterDeadLine);
            else if (hits(hit_resetButton, p)) say(kResetDeadLine);
        }
        return;
    }
    if (hits(hit_card, p)) {
        // The first tap on the shut lid just opens it; the buttons beneath need a further tap.
        // Nothing in this class shuts it again.
        CardHandler(false);
    } else if (!LidOpen && hits(hit_lid, p)) {
        sfx().PlaySFX_Thump();
        LidOpen = true;
        panel->visible = false;
        save("Lid", "Open");
    } else if (LidOpen && hits(hit_enterButton, p)) {
        sfx().PlaySFX_TVBlop();
        Solve();
    } else if (LidOpen && hits(hit_resetButton, p)) {
        sfx().PlaySFX_TVBlop();
        ResetHandler();
    } else {
        Blocktouches(p);
    }
}

void SubmarineHatchPuzzle::Blocktouches(vel::Point p) {
    for (int i = 0; i < 8; ++i) {
        if (hits(hit_up[i], p)) return BlockHandler(i, false);
        if (hits(hit_down[i], p)) return BlockHandler(i, true);
    }
}

// A lower half steps the wheel forward through the ring, an upper half back.
void SubmarineHatchPuzzle::BlockHandler(int wheel, bool forward) {
    sfx().PlaySFX_Click();
    // Turning a wheel clears an earlier DENIED or GRANTED, which no longer describes the word
    // shown.
    showStatus("access_star");
    tBlock[wheel]->setText(hatchWheelStep(tBlock[wheel]->text(), forward));
    // Saves the text read back from the field, so record and screen agree after each step.
    save(wheelKey(wheel), tBlock[wheel]->text());
}

// Reads the eight fields from left to right and either rejects them or records success. Both
// outcomes set the room busy and clear it in their delayed call.
void SubmarineHatchPuzzle::Solve() {
    std::array<std::string, 8> wheels;
    for (int i = 0; i < 8; ++i) wheels[i] = tBlock[i]->text();
    if (!hatchWordAccepted(wheels)) {
        SolveRejection();
        return;
    }
    setBusy(true);
    sfx().PlaySFX_SuccessLow();
    sfx().PlaySFX_ComputerBeepsTwo();
    // Written before the delay, so the success is already recorded while the 1.5 seconds run.
    save("Solved", "yes");
    // The row reads the acceptance; the wheels' keys keep the word entered.
    delayedCall(kAcceptedLeaveAfter, [this] {
        sfx().PlaySFX_Click();
        const std::string accepted = kHatchAccepted;
        // Wheel i takes character i, so the text should have eight characters: with seven the last
        // wheel goes blank, and with fewer substr throws. These symbols are set without saving.
        for (int i = 0; i < 8; ++i) tBlock[i]->setText(accepted.substr(i, 1));
        ChangeScreenTexture(false);
        setBusy(false);
        FadeOut("JungleSubmarineDoor", true);
    });
}

// Leaves the wheels and the record as they are, so the player can correct single wheels after the
// DENIED reading.
void SubmarineHatchPuzzle::SolveRejection() {
    setBusy(true);
    sfx().PlaySFX_ComputerBeepsTwo();
    delayedCall(kRejectedAfter, [this] {
        sfx().PlaySFX_Click();
        ChangeScreenTexture(true);
        setBusy(false);
    });
}

void SubmarineHatchPuzzle::ResetHandler() {
    showStatus("access_star");
    for (auto& w : tBlock) w->setText("*");
    // One save carries all eight keys, matching the fields blanked above.
    save({{"tBlock01", "*"}, {"tBlock02", "*"}, {"tBlock03", "*"}, {"tBlock04", "*"},
          {"tBlock05", "*"}, {"tBlock06", "*"}, {"tBlock07", "*"}, {"tBlock08", "*"}});
}

void SubmarineHatchPuzzle::ChangeScreenTexture(bool rejected) { showStatus(rejected ? "access_x" : "access_number"); }

// A single image serves all three readings, so showing one replaces the last.
void SubmarineHatchPuzzle::showStatus(const char* key) { showPicture(*status, key); }

// The card switches the power; taking it back blanks the wheels, on screen and in the record.
void SubmarineHatchPuzzle::CardHandler(bool in) {
    sfx().PlaySFX_TVBlip();
    CardAttached = in;
    for (auto& w : tBlock) w->setText("*");
    showPower(in);
    layWheels(in);
    if (in) {
        // The wheels' keys need no write here: taking the card out has already blanked them, and
        // before a first insertion no wheel could be turned.
        save("Card", "Attached");
        inventory()->removeItemFromInventory("item_Card", "item_Card");
    } else {
        // Not pickUp: the one write also blanks the wheels.
        save({{"Card", "PickedUp"}, {"tBlock01", "*"}, {"tBlock02", "*"}, {"tBlock03", "*"}, {"tBlock04", "*"},
              {"tBlock05", "*"}, {"tBlock06", "*"}, {"tBlock07", "*"}, {"tBlock08", "*"}});
        inventory()->AddItemToInventory("item_Card", "item_Card", "inven_card_sm");
    }
}

VELLORIN_SCENE(SubmarineHatchPuzzle);

}  // namespace vellorin
