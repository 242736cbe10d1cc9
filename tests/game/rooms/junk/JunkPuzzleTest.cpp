// The coin dial: coins placed and taken back, the dial turned by drags with the coins riding along,
// the rotor and the centre colouring the sections, the answer and the way back to the hold, and the
// releases that have no start section of their own.
#include <cmath>
#include <numbers>

#include "../RoomFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/junk/JunkShared.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;
// Turns radians into degrees: a rotation of pi / 2 becomes 90.
constexpr double kDeg = 180 / std::numbers::pi;
const char* const kSections[] = {"hit_section_00", "hit_section_01", "hit_section_02", "hit_section_03"};
// Room points of the four slots, indexed by section: right, bottom, left, top. Each lies 142 from
// the centre at (380, 255), and with y growing downwards a step up in index is a quarter turn
// clockwise.
const vel::Point kSlot[] = {{522, 255}, {380, 397}, {238, 255}, {380, 113}};

// Keys of the record, indexed by section: these hold the colours, the ones below the coins.
// Colours belong to the fixed sections, so a turn rewrites only the coins.
const char* const kPos[] = {"Pos_00", "Pos_01", "Pos_02", "Pos_03"};
const char* const kCoin[] = {"Coin_Pos_00", "Coin_Pos_01", "Coin_Pos_02", "Coin_Pos_03"};

// The answer's section `s`.
const DialSection& answerAt(int s) {
    // The answer is searched by section, so nothing depends on the order in which its entries are
    // listed.
    for (const auto& a : coinDialAnswer())
        if (a.section == dialSection(s)) return a;
    return coinDialAnswer()[0];
}

// The answer, as the record holds it.
Record solvedRecord() {
    Record r;
    for (int s = 0; s < kDialSections; ++s) {
        r.emplace_back(kPos[s], answerAt(s).colour);
        r.emplace_back(kCoin[s], answerAt(s).coin);
    }
    return r;
}

// The colour the centre steps to `colour` from.
std::string colourBefore(const std::string& colour) {
    // Finds the step backwards by trying each colour forwards. In the order the centre runs
    // through, "green" gives "red"; a colour that nothing leads to gives an empty string.
    for (const char* c : dialColours())
        if (nextDialColour(c) == colour) return c;
    return "";
}

// Changes only a key that is already in the record and does nothing for a missing one, so new keys
// have to be appended. Keys are compared as strings because == on two char pointers would compare
// addresses.
void set(Record& r, const char* key, const vel::Value& v) {
    for (auto& kv : r)
        if (std::string(kv.first) == key) kv.second = v;
}

class Dial : public testing::RoomPlay {
protected:
    void enterWith(const Record& kv = {}) {
        seedRecord("JunkPuzzle", kv);
        enter("JunkPuzzle");
    }
    // The coin drawn over section `s` ("" for none), wherever the ring has turned.
    std::string coinAt(int s) {
        // The coins are children of the ring and keep their places within it as it turns, so their
        // own coordinates don't tell the section. Their pivots are converted to room points and
        // matched to the slot within 3 units.
        auto* ring = dynamic_cast<vel::Container*>(pictureOf("coin_sprite"));
        for (const auto& c : ring->children()) {
            if (!c->visible) continue;
            const vel::Point at = c->localToGlobal({c->pivotX, c->pivotY});
            // What comes back is the picture's name, such as "tiger_clear", not the word "tiger"
            // that the record holds.
            if (std::hypot(at.x - kSlot[s].x, at.y - kSlot[s].y) < 3) return c->name;
        }
        return "";
    }
    std::array<std::string, 4> coins() { return {coinAt(0), coinAt(1), coinAt(2), coinAt(3)}; }
    // The colour mark shown on section `s` ("" for none).
    std::string colourAt(int s) {
        for (const char* c : {"red", "green", "purple", "white"})
            if (shows("pos_0" + std::to_string(s) + "_" + c)) return c;
        return "";
    }
    // Folded into -180 to 180, so 270 reads as -90. A half turn may come out with either sign,
    // which is why callers take the absolute value or fold the difference.
    double rotor() { return std::remainder(pictureNamed("roater_sprite").rotation * kDeg, 360); }
    // Not folded, unlike the rotor: compare two readings through std::remainder, or a step across
    // the half turn looks like almost a full one.
    double dialAngle() { return pictureNamed("dial").rotation * kDeg; }
    // Waits out the turn of about a second. The room ignores touches while the dial moves, so a
    // drag sent sooner would be lost.
    void turn(int from, int to) {
        game->drag(at(kSections[from]), at(kSections[to]));
        game->wait(1.05);
    }
    void place(const char* item, int s) {
        arm(item);
        tapOn(kSections[s]);
        hushLine();
    }
};

TEST_F(Dial, AtFirstNoColoursNoCoinsAClearCentreAndTheRotorOnTheRightSection) {
    enterWith();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(colourAt(s), "");
        EXPECT_EQ(coinAt(s), "");
    }
    EXPECT_TRUE(shows("center_clear"));
    EXPECT_NEAR(std::abs(rotor()), 180, 1e-3);
    for (const char* m : {"roater_center_red", "roater_bottom_red", "roater_left_red", "roater_top_red", "roater_right_red"})
        EXPECT_FALSE(shows(m)) << m;
    // One tap takes the rotor a quarter back, from 180 to 90 degrees, and the selection from
    // section 00 to 03.
    tapOn("hit_roater");
    EXPECT_TRUE(sounds("sfx", "GearsTwo"));
    EXPECT_NEAR(rotor(), 90, 1e-3);
    EXPECT_EQ(text("RoaterPos"), "03");
}

// A stored record and the dial it must produce. The arrays are indexed by section; colours are
// plain words, coins are picture names, and an empty string means nothing is shown there.
struct Restore {
    const char* what;
    Record record;
    std::array<std::string, 4> colours, coins;
    const char* centre;
    double rotor;
    const char* bottomMark;  // the rotor's mark of the selected section ("" for none)
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class DialRestores : public Dial, public ::testing::WithParamInterface<Restore> {};

TEST_P(DialRestores, FromTheRecordWithTheRingUnturned) {
    const Restore& c = GetParam();
    enterWith(c.record);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(colourAt(s), c.colours[s]) << s;
        EXPECT_EQ(coinAt(s), c.coins[s]) << s;
    }
    EXPECT_TRUE(shows(c.centre));
    // The difference is folded, not the two angles, so that 180 and -180 count as the same place.
    EXPECT_NEAR(std::remainder(rotor() - c.rotor, 360), 0, 1e-3);
    // An empty name means that no mark is checked for this record, not that the marks are checked
    // to be hidden.
    if (*c.bottomMark) {
        EXPECT_TRUE(shows(c.bottomMark));
    }
    ASSERT_TRUE(pictureOf("dial"));
    // Coins are put straight into the sections the record names, so a restored dial stands at zero
    // however often it was turned before.
    EXPECT_FLOAT_EQ(pictureOf("dial")->rotation, 0);
    EXPECT_FALSE(busy());
}

// The rotor's angle grows by 90 with each section from 180 at section 00: "01" gives 270, which is
// -90, and "02" gives 360, which is 0. The unknown position "7" falls back to section 00 and so to
// 180, and an unknown colour or coin leaves its section bare.
INSTANTIATE_TEST_SUITE_P(
    Records, DialRestores,
    ::testing::Values(
        Restore{"colours_and_coins",
                {{"Pos_00", "red"}, {"Pos_02", "white"}, {"Coin_Pos_01", "tiger"}, {"Coin_Pos_03", "turtle"},
                 {"ActiveColor", "white"}, {"RoaterPos", "02"}},
                {"red", "", "white", ""},
                {"", "tiger_clear", "", "turtle_clear"},
                "center_white",
                0,
                "roater_bottom_white"},
        Restore{"clear_and_empty_words", {{"Pos_01", "clear"}, {"Coin_Pos_00", "empty"}, {"RoaterPos", "01"}},
                {"", "", "", ""},
                {"", "", "", ""},
                "center_clear",
                -90,
                ""},
        Restore{"unknown_words_are_the_start", {{"Pos_03", "blue"}, {"Coin_Pos_02", "unicorn"}, {"RoaterPos", "7"}},
                {"", "", "", ""},
                {"", "", "", ""},
                "center_clear",
                180,
                ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Dial, FiveCentreTapsStepASectionThroughTheColoursAndBackToClear) {
    enterWith();
    const char* const steps[] = {"red", "green", "purple", "white", ""};
    for (const char* colour : steps) {
        tapOn("hit_center");
        EXPECT_TRUE(sounds("sfx", "PowmTwo"));
        EXPECT_EQ(colourAt(0), colour);
        // On the last step there is no colour to look for, so the red mark stands in and must be
        // hidden.
        EXPECT_EQ(shows(std::string("roater_bottom_") + (*colour ? colour : "red")), *colour != 0);
    }
    EXPECT_TRUE(shows("center_clear"));
    // Going back to the start is stored as the word "clear"; the key is not removed.
    EXPECT_EQ(text("Pos_00"), "clear");
    EXPECT_EQ(text("ActiveColor"), "clear");
}

TEST_F(Dial, TheActiveColourStaysWhenTheRotorMovesOn) {
    enterWith();
    tapOn("hit_center");  // section 00 red
    tapOn("hit_roater");  // section 03
    EXPECT_TRUE(shows("roater_left_red")) << "section 00 is now the rotor's left mark";
    // The next colour is taken from the active one, red, so section 03 goes straight to green.
    // Counting from its own clear state would have given red.
    tapOn("hit_center");
    EXPECT_EQ(colourAt(3), "green") << "the colour after the active one, not after the section's own";
    EXPECT_EQ(colourAt(0), "red");
    EXPECT_EQ(text("Pos_03"), "green");
    EXPECT_EQ(text("ActiveColor"), "green");
}

TEST_F(Dial, ACoinGoesIntoAnEmptySlotAndComesBackArmed) {
    seedItems({"item_CoinTiger", "item_CoinPhoenix"});
    enterWith();
    arm("item_CoinTiger");
    tapOn(kSections[2]);
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    EXPECT_EQ(coinAt(2), "tiger_clear");
    EXPECT_FALSE(holds("item_CoinTiger"));
    EXPECT_EQ(text("Coin_Pos_02"), "tiger");
    // Only section 02 was touched, yet section 00 now has its word as well.
    EXPECT_EQ(text("Coin_Pos_00"), "empty") << "all four written after every touch on a section";

    arm("item_CoinPhoenix");
    tapOn(kSections[2]);
    EXPECT_TRUE(sounds("sfx", "ItemPlace"));
    EXPECT_NE(line(), "") << "taken already";
    EXPECT_EQ(armedItem(), "item_CoinPhoenix");
    EXPECT_EQ(coinAt(2), "tiger_clear");
    hushLine();
    game->wait(1);

    // A coin in hand is refused by an occupied section, so the hand must be empty before the tiger
    // can be taken back.
    game->tap(*bag().nextTapFor("item_CoinPhoenix"));  // disarm
    game->wait(0.3);
    ASSERT_EQ(armedItem(), "");
    tapOn(kSections[2]);
    EXPECT_EQ(coinAt(2), "");
    EXPECT_EQ(armedItem(), "item_CoinTiger");
    EXPECT_EQ(text("Coin_Pos_02"), "empty");
    closeCloseUp();
    // The coin came back armed, so one tap sets it into another section without choosing it in the
    // bag again.
    tapOn(kSections[1]);
    EXPECT_EQ(coinAt(1), "tiger_clear");
}

TEST_F(Dial, AnArmedCoinOverAnOccupiedSectionIsRefusedAnotherItemTakesTheCoinBack) {
    seedItems({"item_CoinDragon", "item_Wrench"});
    enterWith({{"Coin_Pos_01", "turtle"}});
    std::vector<std::string> lines;
    arm("item_CoinDragon");
    tapOn(kSections[1]);
    EXPECT_NE(line(), "");
    EXPECT_EQ(coinAt(1), "turtle_clear");
    hushLine();
    // Only an armed coin is refused. Any other item, here the wrench, counts as an empty hand: the
    // turtle comes out and takes the wrench's place as the armed item.
    arm("item_Wrench");
    tapOn(kSections[1]);
    EXPECT_EQ(coinAt(1), "");
    EXPECT_TRUE(holds("item_CoinTurtle"));
    EXPECT_EQ(armedItem(), "item_CoinTurtle");
}

TEST_F(Dial, AnEmptySectionTappedWithNoCoinDoesNothingVisible) {
    enterWith();
    tapOn(kSections[3]);
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(sounding("sfx").empty());
    // Nothing is seen or heard, but the touch still writes the record: the key was not there on
    // entry.
    EXPECT_EQ(text("Coin_Pos_03"), "empty");
}

TEST_F(Dial, ADragTurnsTheDialAQuarterTheCoinsRideAndTheColoursStay) {
    enterWith({{"Pos_00", "red"}, {"Coin_Pos_00", "dragon"}, {"Coin_Pos_02", "tiger"}});
    // Dragging from 00 to 01 moves each coin one section on: the dragon from 00 to 01, the tiger
    // from 02 to 03. The red of section 00 stays where it is.
    game->drag(at(kSections[0]), at(kSections[1]));
    EXPECT_TRUE(sounds("sfx", "GearsOne"));
    EXPECT_TRUE(busy());
    EXPECT_EQ(colourAt(0), "") << "the marks are hidden while it turns";
    // The new places are saved on release, about a second before the coins get there, so the
    // record and the picture disagree during the turn.
    EXPECT_EQ(text("Coin_Pos_01"), "dragon") << "written before the turn";
    EXPECT_EQ(text("Coin_Pos_03"), "tiger");
    EXPECT_EQ(text("Coin_Pos_00"), "empty");
    game->wait(1.05);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "GearsOne"));
    EXPECT_EQ(coins(), (std::array<std::string, 4>{"", "dragon_clear", "", "tiger_clear"}));
    EXPECT_EQ(colourAt(0), "red");
    // Each coin turned back as far as the ring: upright on screen.
    const auto* coins = dynamic_cast<vel::Container*>(pictureOf("coin_sprite"));
    ASSERT_TRUE(coins);
    // The sum of the coin's and the ring's rotation is what appears on screen; it must be a whole
    // number of full turns.
    for (const auto& c : coins->children())
        EXPECT_NEAR(std::remainder((c->rotation + c->parent()->rotation) * kDeg, 360), 0, 1e-3);
}

// Neighbours turn the way of the drag; the opposite section a quarter: clockwise from 00 to 02,
// 02 to 00 and 03 to 01, anticlockwise from 01 to 03.
TEST_F(Dial, TheMoveTableTurnsEachDragAQuarterOneWayOrTheOther) {
    enterWith({{"Coin_Pos_00", "dragon"}});
    // Together the two lists hold all twelve ordered pairs of different sections. The dial is not
    // reset between drags: seven clockwise turns bring the dragon from 00 to 03, and the five
    // others then to 02.
    const std::pair<int, int> clockwise[] = {{0, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 3}, {3, 0}, {3, 1}};
    const std::pair<int, int> anticlockwise[] = {{0, 3}, {1, 0}, {1, 3}, {2, 1}, {3, 2}};
    for (const auto& [from, to] : clockwise) {
        // The coin's section is read anew before each drag, so each turn is judged by itself and
        // not by the sum of those before it.
        const int was = [&] { for (int s = 0; s < 4; ++s) if (!coinAt(s).empty()) return s; return -1; }();
        turn(from, to);
        EXPECT_EQ(coinAt((was + 1) % 4), "dragon_clear") << from << " to " << to;
    }
    for (const auto& [from, to] : anticlockwise) {
        const int was = [&] { for (int s = 0; s < 4; ++s) if (!coinAt(s).empty()) return s; return -1; }();
        turn(from, to);
        // Adding 3 modulo 4 is one step back without going negative: from 00 the coin must arrive
        // at 03.
        EXPECT_EQ(coinAt((was + 3) % 4), "dragon_clear") << from << " to " << to;
    }
}

// Every turn goes the quarter asked for from where the dial stands, also across a full turn.
TEST_F(Dial, FourTurnsOneWayBringEveryCoinHomeEachTheShortWay) {
    enterWith({{"Coin_Pos_00", "dragon"}, {"Coin_Pos_01", "phoenix"}});
    for (int i = 0; i < 4; ++i) {
        const double start = dialAngle();
        game->drag(at(kSections[2]), at(kSections[3]));
        double last = start;
        // The frames are stepped singly because the end position alone would not tell a quarter
        // forwards from three quarters backwards. 62 frames cover the whole turn.
        for (int f = 0; f < 62; ++f) {
            game->frame();
            const double now = dialAngle();
            // The step is folded, so a rotation that jumps from 180 to -180 between two frames
            // counts as no movement.
            EXPECT_GE(std::remainder(now - last, 360), -1e-3) << "turn " << i << ": clockwise all the way";
            EXPECT_LE(std::remainder(now - last, 360), 10) << "turn " << i << ": never the long way round";
            last = now;
        }
        EXPECT_NEAR(std::remainder(last - start, 360), 90, 1e-3) << "turn " << i;
        ASSERT_TRUE(pictureOf("dial"));
        // The stored rotation must stay within half a turn either way, however many turns have
        // been made. The small margin allows for float rounding.
        EXPECT_LE(std::abs(pictureOf("dial")->rotation), std::numbers::pi_v<float> + 1e-4f);
    }
    EXPECT_EQ(coins(), (std::array<std::string, 4>{"dragon_clear", "phoenix_clear", "", ""}));
    EXPECT_EQ(text("Coin_Pos_00"), "dragon");
    EXPECT_EQ(text("Coin_Pos_01"), "phoenix");
}

TEST_F(Dial, EveryTouchIsIgnoredWhileItTurns) {
    enterWith();
    game->drag(at(kSections[0]), at(kSections[1]));
    // No wait comes before these touches, so they arrive while the dial is still moving. A centre
    // or rotor tap that got through would have written its key, and the back button would have
    // changed the room.
    tapOn("hit_center");
    tapOn("hit_roater");
    tapBack();
    EXPECT_EQ(sceneName(), "JunkPuzzle");
    EXPECT_EQ(text("ActiveColor"), "");
    EXPECT_EQ(text("RoaterPos"), "");
}

TEST_F(Dial, ATouchBegunOnASectionAndEndedOnTheCentreOrTheRotorIsATapThere) {
    enterWith({{"Coin_Pos_00", "dragon"}});
    // The place of release decides: the centre steps its colour to red, and the section where the
    // touch began starts no turn.
    game->drag(at(kSections[0]), at("hit_center"));
    EXPECT_EQ(text("ActiveColor"), "red");
    EXPECT_FALSE(busy());
    // ...and forgets its start: the next touch that ends on a section without beginning on one does nothing.
    game->drag(at("hit_roater"), at(kSections[2]));
    EXPECT_FALSE(busy());
    EXPECT_EQ(coinAt(0), "dragon_clear");
}

// A release on a section whose touch did not begin on one does nothing: no turn, no write.
TEST_F(Dial, AReleaseWithoutAStartSectionOfItsOwnDoesNothing) {
    enterWith({{"Coin_Pos_00", "dragon"}});
    const vel::Point outside{720, 250};  // on the room, off the dial
    game->drag(outside, at(kSections[1]));
    EXPECT_FALSE(busy());
    ASSERT_TRUE(recordOf("JunkPuzzle"));
    // A touch accepted on a section writes all four coin keys, so the absence of this one shows
    // that the release was dropped before any saving.
    EXPECT_FALSE(recordOf("JunkPuzzle")->count("Coin_Pos_01"));
    // A start left by a touch that ended off the dial is stale for the next one.
    game->drag(at(kSections[0]), outside);
    game->drag(outside, at(kSections[2]));
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(coinAt(0), "dragon_clear");
}

TEST_F(Dial, TheLastCoinSolvesAtOnceTheRoomGoesDeafAndReturnsToTheHold) {
    Record r = solvedRecord();
    // One coin is taken out of the solved record and put into the bag instead, so placing it is
    // the single move that completes the answer.
    std::erase_if(r, [](const auto& kv) { return std::string(kv.first) == "Coin_Pos_02"; });
    const DialCoin* last = dialCoin(answerAt(2).coin);
    ASSERT_TRUE(last);
    seedItems({last->item});
    enterWith(r);
    arm(last->item);
    tapOn(kSections[2]);
    EXPECT_TRUE(sounds("sfx", "Gong"));
    // The solution is saved at once, before the pause of about three seconds. The back button is
    // dead during that pause, and the room then leaves by itself with a cross-fade.
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(busy());
    tapBack();
    EXPECT_EQ(sceneName(), "JunkPuzzle");
    game->wait(2.9);
    EXPECT_FALSE(sounds("sfx", "Unlock"));
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "Unlock"));
    EXPECT_EQ(sceneName(), "JunkInterior");
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
}

TEST_F(Dial, AColourCompletingTheAnswerSolvesAtOnce) {
    Record r = solvedRecord();
    const std::string colour = answerAt(3).colour, before = colourBefore(colour);
    set(r, "Pos_03", before);  // one step short of the answer's colour
    // The rotor must stand on section 03 and the active colour must be the one before the
    // answer's, since the centre steps on from the active colour and not from the section's. Both
    // keys are missing from the solved record, so they are appended.
    r.emplace_back("RoaterPos", "03");
    r.emplace_back("ActiveColor", before);
    enterWith(r);
    tapOn("hit_center");
    EXPECT_EQ(colourAt(3), colour);
    EXPECT_TRUE(sounds("sfx", "Gong"));
}

TEST_F(Dial, ATurnCompletingTheAnswerSolvesWhenItEnds) {
    // The answer's colours, and every coin one section anticlockwise of its place.
    Record kept;
    for (int s = 0; s < kDialSections; ++s) {
        kept.emplace_back(kPos[s], answerAt(s).colour);
        // Each coin is stored one section back: the one belonging in 00 lies in 03, as (0 + 4 - 1)
        // % 4 = 3. A single clockwise turn then puts all four right.
        kept.emplace_back(kCoin[(s + kDialSections - 1) % kDialSections], answerAt(s).coin);
    }
    enterWith(kept);
    game->drag(at(kSections[0]), at(kSections[1]));
    game->wait(0.9);
    // The record already holds the answer's coins from the moment of release, but the solution
    // waits for the dial to come to rest.
    EXPECT_FALSE(sounds("sfx", "Gong"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "Gong"));
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(Dial, AWrongLayoutStaysUnsolved) {
    // The answer with the coins of sections 00 and 03 changed over.
    Record r = solvedRecord();
    set(r, "Coin_Pos_00", answerAt(3).coin);
    set(r, "Coin_Pos_03", answerAt(0).coin);
    enterWith(r);
    // Taking the coin out and putting it back changes nothing in the layout, but it makes the room
    // test a full set of coins, which entering the room does not do.
    tapOn(kSections[1]);  // section 01's coin comes out, armed, and goes back in
    closeCloseUp();
    tapOn(kSections[1]);
    EXPECT_EQ(coinAt(1), std::string(answerAt(1).coin) + "_clear");
    // This turn is anticlockwise and leaves sections 00 to 03 with the coins that the answer gives
    // to 01, 02, 00 and 03.
    game->drag(at(kSections[0]), at(kSections[3]));
    game->wait(1.1);
    EXPECT_FALSE(sounds("sfx", "Gong"));
    EXPECT_EQ(text("Solved"), "");
}

TEST_F(Dial, ShownAgainSolvedItWaitsWithoutAGongUntilTheTestRunsAgain) {
    Record r = solvedRecord();
    r.emplace_back("Solved", "Yes");
    // The record is complete and marked as solved, but entering does not run the test: no gong, no
    // deaf pause, and the back arrow still leads to the hold.
    enterWith(r);
    game->wait(0.5);
    EXPECT_FALSE(sounds("sfx", "Gong"));
    EXPECT_FALSE(busy());
    expectBackArrowTo("JunkInterior");
}

TEST_F(Dial, TheCreaksSinkBelowTheMusicLevelButNeverBelowSilence) {
    enter("JunkInterior");
    game->wait(0.5);
    ASSERT_TRUE(sounds("ambient", "ShipCreaks"));
    // The level has to be lowered before the tap, so that it is in force when the dial's room sets
    // the volume of the creaks.
    music().globalVol = 0.2;
    tapOn("hit_dragonCabinet");
    untilBuilt("junkPuzzle_bg");
    game->wait(1.1);
    // The creaks are set some way below the music level, which from 0.2 would fall under zero; the
    // result must be held at exactly 0.
    EXPECT_DOUBLE_EQ(volumeOf("ambient", "ShipCreaks"), 0);
}

}  // namespace
}  // namespace vellorin
