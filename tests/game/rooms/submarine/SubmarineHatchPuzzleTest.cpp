// The hatch keypad: restored from its record, the card giving and taking power, the lid, the wheels
// stepping round their ring and saved as they turn, the answer spelt by taps on the wheels and a wrong
// word refused, the reset, the status screen, the beds and the way back.
#include <algorithm>

#include "../RoomFixture.hpp"
#include "engine/display/TextField.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/submarine/SubmarineShared.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Wheels count from 0 in the tests and from 1 in the keys: 0 gives "tBlock01", 7 gives "tBlock08".
// The same string names the wheel's text field, its key in the record and, with "hit_" before it
// and "Up" or "Down" after it, its two hotspots.
std::string wheelKey(int i) { return std::string("tBlock0") + std::to_string(i + 1); }

class Keypad : public testing::RoomPlay {
protected:
    // Puts the card and the open lid ahead of the pairs in `r`. A test that needs the lid shut or
    // the card out seeds the record itself instead.
    void enterPowered(Record r = {}) {
        r.insert(r.begin(), {{"Card", "Attached"}, {"Lid", "Open"}});
        seedRecord("SubmarineHatchPuzzle", r);
        enter("SubmarineHatchPuzzle");
    }
    // The keypad's wheels; `keypad` is the keypad room when it is being left (a cross-fade holds it).
    vel::TextField& wheel(int i, vel::Container* keypad = nullptr) {
        // With `keypad` given the search stays inside that container, so a keypad on its way out
        // can still be read once another room is current.
        auto* f = dynamic_cast<vel::TextField*>(keypad ? findIn(keypad, wheelKey(i)) : pictureOf(wheelKey(i)));
        EXPECT_TRUE(f) << wheelKey(i);
        // The return is a reference, so a missing wheel needs an object that outlives the call.
        // The failure is already recorded above, and the caller goes on with an empty text instead
        // of a null pointer.
        static vel::TextField none(1, 1, "", "Arial", 12);
        return f ? *f : none;
    }
    std::string row(vel::Container* keypad = nullptr) {
        std::string s;
        for (int i = 0; i < 8; ++i) s += wheel(i, keypad).text();
        return s;
    }
    // The "Down" half steps forward along the ring ("*" to "9"), the "Up" half backward ("*" to
    // "z").
    void step(int i, bool forward) { tapOn("hit_" + wheelKey(i) + (forward ? "Down" : "Up")); }
    // Turns wheel `i` from where it stands to `symbol`, the shorter way round, as a player would.
    void turnTo(int i, const std::string& symbol) {
        const auto& ring = hatchWheelRing();
        // A symbol that is not on the ring gets the index ring.size(). Turning from or to one ends
        // in the failed check below, not in an endless loop.
        const auto at = [&](const std::string& s) { return std::find(ring.begin(), ring.end(), s) - ring.begin(); };
        const int n = static_cast<int>(ring.size());
        // The number of forward steps, brought into 0 to n - 1; the second % is needed because C++
        // keeps the sign of a negative remainder. On a ring of 37, from index 36 to index 1: -35 %
        // 37 is -35, plus 37 is 2, so two steps forward.
        const int on = static_cast<int>(((at(symbol) - at(wheel(i).text())) % n + n) % n);
        // Forward when that is no longer than backward. On a ring of 37 with `on` at 35, this
        // makes two backward steps. A wheel already at the symbol gets no tap.
        for (int k = 0; k < std::min(on, n - on); ++k) step(i, on <= n - on);
        // ASSERT leaves only this helper, so `spell` still goes on to the next wheel after a
        // failure here.
        ASSERT_EQ(wheel(i).text(), symbol);
    }
    // `word` must have eight characters, one for each wheel.
    void spell(const std::string& word) {
        for (int i = 0; i < 8; ++i) turnTo(i, word.substr(i, 1));
    }
    // The name of the first of the three status pictures found, or "" when there is none. It asks
    // whether the picture exists, not whether it is shown.
    std::string status(vel::Container* keypad = nullptr) {
        for (const char* key : {"access_star", "access_x", "access_number"})
            if (keypad ? findIn(keypad, key) : pictureOf(key)) return key;
        return "";
    }
    // The underscore keeps this apart from the inherited `enter`, which opens a room and would be
    // hidden by a method of the same name.
    void enter_() { tapFirst("hit_enterButton", {"hit_card"}); }
};

TEST_F(Keypad, TheRingRunsFromTheBlankThroughTheDigitsDownAndTheLettersAndWrapsBothWays) {
    const auto& ring = hatchWheelRing();
    EXPECT_EQ(ring.front(), "*");
    EXPECT_EQ(hatchWheelStep("*", true), "9");
    EXPECT_EQ(hatchWheelStep("*", false), "z");
    EXPECT_EQ(hatchWheelStep("0", true), "a");
    EXPECT_EQ(hatchWheelStep("a", false), "0");
    EXPECT_EQ(hatchWheelStep("z", true), "*");
    // A symbol foreign to the ring stays as it is.
    EXPECT_EQ(hatchWheelStep("#", true), "#");
    EXPECT_EQ(std::string(hatchWord()).size(), 8u);
    // The answer holds letters only, which is what lets a later test count on a blank or a digit
    // being wrong.
    for (char c : std::string(hatchWord())) EXPECT_TRUE(c >= 'a' && c <= 'z') << c;
}

struct KeypadCase {
    // Also the suffix of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* what;
    Record keypad;
    bool power, lid;
    const char* row;  // what the wheels show (while shown)
};
// GoogleTest finds this by its name and prints the case's label in its messages.
void PrintTo(const KeypadCase& c, std::ostream* os) { *os << c.what; }

class KeypadRestores : public Keypad, public ::testing::WithParamInterface<KeypadCase> {};

TEST_P(KeypadRestores, FromItsRecord) {
    const KeypadCase& c = GetParam();
    seedRecord("SubmarineHatchPuzzle", c.keypad);
    enter("SubmarineHatchPuzzle");
    EXPECT_EQ(shows("submarineHatchPuzzle_yello_bg"), c.power);
    EXPECT_EQ(shows("submarineHatchPuzzle_black_bg"), !c.power);
    for (const char* key : {"card", "button_enter", "button_reset", "access_star"}) EXPECT_EQ(shows(key), c.power) << key;
    EXPECT_EQ(shows(wheelKey(0)), c.power);
    EXPECT_EQ(shows("panel"), !c.lid);
    EXPECT_TRUE(shows("hatch_forward_"));
    // The wheels and the star are looked up by name, so they are read in the cases without power
    // too, where `shows` is false for them.
    EXPECT_EQ(row(), c.row);
    EXPECT_EQ(wheel(0).face(), "digital");
    EXPECT_FLOAT_EQ(wheel(0).fontSize(), 120);
    EXPECT_EQ(status(), "access_star");
}

// A saved symbol appears only with the card in: "n" under tBlock01 gives "n*9*****" with power but
// all blanks once the card is taken back. A solved record still shows its saved wheels.
INSTANTIATE_TEST_SUITE_P(
    Records, KeypadRestores,
    ::testing::Values(KeypadCase{"untouched", {}, false, false, "********"},
                      KeypadCase{"powered", {{"Card", "Attached"}, {"tBlock01", "n"}, {"tBlock03", "9"}}, true, false,
                                 "n*9*****"},
                      KeypadCase{"powered_lid_open", {{"Card", "Attached"}, {"Lid", "Open"}}, true, true, "********"},
                      KeypadCase{"card_taken_back_lid_open", {{"Card", "PickedUp"}, {"Lid", "Open"}, {"tBlock01", "n"}},
                                 false, true, "********"},
                      KeypadCase{"solved_and_left", {{"Card", "Attached"}, {"Solved", "yes"}, {"tBlock01", "q"}}, true,
                                 false, "q*******"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Keypad, EachStepClicksResetsTheScreenAndIsSavedUnderItsOwnKey) {
    enterPowered({{"tBlock02", "0"}, {"tBlock08", "#"}});
    step(0, true);
    EXPECT_TRUE(sounds("sfx", "Click"));
    EXPECT_EQ(wheel(0).text(), "9");
    EXPECT_EQ(text("tBlock01"), "9");
    // Two steps back from "9" pass the blank and wrap to "z".
    step(0, false);
    step(0, false);
    EXPECT_EQ(wheel(0).text(), "z");
    step(1, true);
    EXPECT_EQ(wheel(1).text(), "a");
    EXPECT_EQ(text("tBlock02"), "a");
    step(7, true);  // a foreign symbol does not move, but is saved as it stands
    EXPECT_EQ(wheel(7).text(), "#");
    EXPECT_EQ(text("tBlock08"), "#");
    // A wheel that was never stepped has no key of its own yet.
    EXPECT_EQ(text("tBlock03"), "");
}

TEST_F(Keypad, TheAnswerSpeltOnTheWheelsIsAcceptedAndLeadsBackToTheHatch) {
    seedRecord("SubmarineHatchPuzzle", {{"Card", "Attached"}});
    enter("SubmarineHatchPuzzle");
    step(0, true);  // the wheels turn before the lid is open
    EXPECT_EQ(wheel(0).text(), "9");
    hushLine();
    tapFirst("hit_lid", {"hit_card"});  // the first tap on the lid only opens it
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("panel"));
    EXPECT_EQ(text("Lid"), "Open");
    // The enter button sounds this when pressed, as checked below, so its absence shows the tap
    // went no further than the lid.
    EXPECT_FALSE(sounds("sfx", "TVBlop"));

    spell(hatchWord());
    EXPECT_EQ(text("tBlock08"), std::string(hatchWord()).substr(7));
    game->wait(0.6);
    testkit::RoomRequests asked;
    enter_();
    EXPECT_TRUE(sounds("sfx", "TVBlop"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(sounds("sfx", "ComputerBeepsTwo"));
    EXPECT_EQ(text("Solved"), "yes");
    EXPECT_TRUE(busy());
    tapBack();  // ignored
    // Taken while the keypad is still the current room; after the change `roomView` would give the
    // next one.
    vel::Container* keypad = roomView();
    game->wait(1.4);
    // The word still stands after 1.4 seconds and has given way 0.15 seconds later, so the two
    // waits bracket the moment of the change.
    EXPECT_EQ(row(), hatchWord());
    game->wait(0.15);
    EXPECT_EQ(row(keypad), kHatchAccepted);  // shown as the keypad is left
    EXPECT_EQ(status(keypad), "access_number");
    EXPECT_EQ(text("tBlock01", "SubmarineHatchPuzzle"), std::string(hatchWord()).substr(0, 1));  // the keys keep the word
    // Where the door's scene is registered the game must arrive there; otherwise only the request
    // for it is checked, and that the keypad is free again.
    if (GamePlayHandler::hasScene("JungleSubmarineDoor")) {
        EXPECT_EQ(sceneName(), "JungleSubmarineDoor");
    } else {
        EXPECT_EQ(asked.last(), "JungleSubmarineDoor");
        EXPECT_FALSE(busy());
    }
}

TEST_F(Keypad, AWordWrongInItsLastWheelIsRefusedAfterASecondAndTheWheelsStay) {
    std::string wrong = hatchWord();
    // Swaps the last letter for another letter, so that one wheel alone is wrong and the refusal
    // can't come from a blank or a digit.
    wrong.back() = wrong.back() == 'a' ? 'b' : 'a';
    enterPowered();
    spell(wrong);
    enter_();
    EXPECT_TRUE(sounds("sfx", "ComputerBeepsTwo"));
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(busy());
    // The star still stands at 0.9 seconds and the cross is there at 1.05, which brackets the
    // one-second delay.
    game->wait(0.9);
    EXPECT_EQ(status(), "access_star");
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "Click"));
    EXPECT_EQ(status(), "access_x");
    EXPECT_FALSE(busy());
    EXPECT_EQ(row(), wrong);
    EXPECT_EQ(text("Solved"), "");
    EXPECT_EQ(sceneName(), "SubmarineHatchPuzzle");

    // The screen keeps its refusal through the card going out and in, until a wheel steps.
    tapOn("hit_card");
    EXPECT_EQ(armedItem(), "item_Card");
    closeCloseUp();
    hushLine();
    tapOn("hit_card");
    EXPECT_EQ(status(), "access_x");
    step(0, true);
    EXPECT_EQ(status(), "access_star");
}

TEST_F(Keypad, ABlankOrADigitIsAlwaysRefused) {
    enterPowered();
    spell(std::string(hatchWord()).substr(0, 7) + "*");
    enter_();
    game->wait(1.1);
    EXPECT_EQ(status(), "access_x");
    // Stepping the wheel brings the star back, so the cross checked next belongs to the second
    // attempt and is not left from the first.
    turnTo(7, "9");
    enter_();
    game->wait(1.1);
    EXPECT_EQ(status(), "access_x");
    EXPECT_EQ(text("Solved"), "");
}

TEST_F(Keypad, ResetBlanksTheWheelsAndTheirKeysInOneSave) {
    enterPowered({{"tBlock01", "n"}, {"tBlock05", "q"}});
    tapFirst("hit_resetButton", {"hit_card"});
    EXPECT_TRUE(sounds("sfx", "TVBlop"));
    EXPECT_EQ(row(), "********");
    // Reset writes "*" under all eight keys, including the six that had none before.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(text(wheelKey(i)), "*") << i;
    EXPECT_EQ(status(), "access_star");
}

TEST_F(Keypad, TheCardGivesPowerAndTakingItBackBlanksTheWheelsOnScreenAndInTheRecord) {
    seedItems({"item_Card"});
    enter("SubmarineHatchPuzzle");
    hushLine();
    tapOn("hit_card");
    EXPECT_NE(line(), "");  // an empty slot
    EXPECT_FALSE(shows("submarineHatchPuzzle_yello_bg"));
    arm("item_Card");
    hushLine();
    tapOn("hit_card");
    EXPECT_TRUE(sounds("sfx", "TVBlip"));
    EXPECT_TRUE(shows("submarineHatchPuzzle_yello_bg"));
    ASSERT_TRUE(room());
    // Index 0 puts the lit background behind everything else in the room.
    EXPECT_FLOAT_EQ(roomView()->childIndex(pictureOf("submarineHatchPuzzle_yello_bg")), 0);
    ASSERT_TRUE(pictureOf("submarineHatchPuzzle_yello_bg"));
    EXPECT_FLOAT_EQ(pictureOf("submarineHatchPuzzle_yello_bg")->width(), 800);
    EXPECT_TRUE(shows("card"));
    EXPECT_EQ(text("Card"), "Attached");
    EXPECT_FALSE(holds("item_Card"));
    step(2, true);
    step(3, false);
    // The third wheel went one step forward from the blank and the fourth one step back.
    EXPECT_EQ(row(), "**9z****");

    tapOn("hit_card");
    EXPECT_TRUE(sounds("sfx", "TVBlip"));
    EXPECT_FALSE(shows("submarineHatchPuzzle_yello_bg"));
    EXPECT_FALSE(shows(wheelKey(0)));
    EXPECT_FALSE(live("hit_tBlock01Down"));
    EXPECT_EQ(text("Card"), "PickedUp");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(text(wheelKey(i)), "*") << i;
    EXPECT_EQ(armedItem(), "item_Card");
    EXPECT_EQ(bag().entries().back().key, "inven_card_sm");
    closeCloseUp();
    hushLine();
    // The card is still armed from being taken out, so this tap puts it back. The wheels come up
    // blank because their keys were overwritten, not merely hidden.
    tapOn("hit_card");
    EXPECT_EQ(row(), "********");
}

TEST_F(Keypad, WithoutPowerTheWheelsAreDeafTheLidStaysShutAndTheButtonsDoNothing) {
    enter("SubmarineHatchPuzzle");
    // The wheels' halves are not there to tap while the wheels are dark.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(live("hit_" + wheelKey(i) + "Up") || live("hit_" + wheelKey(i) + "Down")) << i;
    game->tap({62, 320});  // where the first wheel's lower half lies with the power on
    EXPECT_FALSE(sounds("sfx", "Click"));
    EXPECT_EQ(row(), "********");
    hushLine();
    tapFirst("hit_lid", {"hit_card"});
    EXPECT_NE(line(), "");
    EXPECT_TRUE(shows("panel"));
    // Taps refused for want of power must not create a record.
    EXPECT_FALSE(recordOf("SubmarineHatchPuzzle"));
    game->quit();

    // An open lid without power, so that the taps meet the buttons and not the panel.
    seedRecord("SubmarineHatchPuzzle", {{"Card", "PickedUp"}, {"Lid", "Open"}});
    enter("SubmarineHatchPuzzle");
    hushLine();
    tapFirst("hit_enterButton", {"hit_card"});
    // Kept so that the two buttons can be shown to answer with different lines.
    const std::string enter = line();
    hushLine();
    tapFirst("hit_resetButton", {"hit_card"});
    EXPECT_NE(enter, "");
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), enter);
    EXPECT_FALSE(sounds("sfx", "TVBlop"));
    EXPECT_FALSE(shows(wheelKey(0)));
}

TEST_F(Keypad, TheWindAtOnceTheBirdsAMomentLaterAndTheArrowBackToTheHatch) {
    // Starts play straight in this room and stops once its background is laid, so that the waits
    // below are timed from there: the birds must be silent at 0.1 seconds and heard by 0.8.
    seed("CurrentRoomClass", vel::Value("SubmarineHatchPuzzle"));
    startPlay();
    untilBuilt("submarineHatchPuzzle_black_bg");
    game->wait(0.1);
    EXPECT_TRUE(sounds("ambient", "WindOne"));
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    game->wait(0.7);
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    untilTheBlackIsGone();
    game->wait(2);
    expectBackArrowTo("JungleSubmarineDoor");
}

}  // namespace
}  // namespace vellorin
