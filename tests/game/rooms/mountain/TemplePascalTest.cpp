// The number-triangle wall: the stones lit from the side tunnels' records, the stone rule, squares
// selected and written, the clearing controls, the record with its real nulls across a relaunch, the
// triangle filled by taps and its 13.5-second solve sequence, the solved wall on entry, the bottom row
// under the open inventory bar, and the tables the diary and the hints read.
#include <map>

#include "../RoomFixture.hpp"
#include "screens/ingamescreens/mountain/MountainShared.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;
// The left tunnel's balls light stones 1, 2 and 3 and the right tunnel's light 5 and 7, so both
// records together light the whole set.
const Record kLeftBalls = {{"BallOne", "Attached"}, {"BallTwo", "Attached"}, {"BallThree", "Attached"}};
const Record kRightBalls = {{"BallFive", "Attached"}, {"BallSeven", "Attached"}};

// The stones that compose each number word.
const std::map<std::string, std::vector<int>> kFactors = {
    {"01", {1}}, {"02", {2}}, {"03", {3}},    {"04", {2, 2}}, {"05", {5}},    {"06", {2, 3}},
    {"07", {7}}, {"10", {2, 5}}, {"15", {3, 5}}, {"20", {2, 2, 5}}, {"21", {3, 7}}, {"35", {5, 7}}};

// Fits one-digit stones only, because the zero is fixed in the name: 5 gives "hit_control_05".
std::string stoneHit(int n) { return "hit_control_0" + std::to_string(n); }

// Drives the wall through its hotspots as a player would and reads the results back from the saved
// record and the pictures on show.
class Wall : public testing::RoomPlay {
protected:
    // The tunnels' records decide which stones are lit, and `own` is the wall's saved state. All
    // three are seeded before entry because the room reads them as it opens.
    void enterWith(const Record& left, const Record& right, const std::vector<std::pair<const char*, vel::Value>>& own = {}) {
        reseed("TempleTunnelLeft", left);
        reseed("TempleTunnelRight", right);
        reseed("TemplePascal", own);
        enter("TemplePascal");
    }
    void enterLit() { enterWith(kLeftBalls, kRightBalls); }
    void stone(int n) { tapOn(stoneHit(n)); }
    // Clears first because a stone multiplies whatever the display already holds. "20" taps 2, 2
    // and 5, passing through "02" and "04". The stones needed must be lit, and a word missing from
    // kFactors makes at() throw.
    void compose(const std::string& word) {
        tapOn("hit_clear_combo");
        for (int n : kFactors.at(word)) stone(n);
    }
    void select(const std::string& key) { tapOn("hit_sq" + key); }
    // Writes whatever the display holds at that moment, so with a cleared combo this empties the
    // square. The square stays selected afterwards.
    void write(const std::string& key) {
        select(key);
        tapOn("hit_combo");
    }
    // Writes every square's answer, word by word; `except` is left out.
    void fillAll(const std::string& except = "") {
        // Grouping by answer lets one composed number fill all its squares, since a combo survives
        // being written. The map runs in word order, so with nothing left out the "35" squares
        // come last and the final one of them completes the triangle.
        std::map<std::string, std::vector<std::string>> byWord;
        for (const auto& s : temple::triangleSquares())
            if (s.key != except) byWord[s.answer].push_back(s.key);
        for (const auto& [word, keys] : byWord) {
            compose(word);
            for (const auto& k : keys) write(k);
        }
    }
    std::string combo() { return text("ComboFlag"); }
    // A key missing from the array comes back as the text "absent", so a test for a real null
    // cannot pass just because the square was never stored.
    vel::Value square(const std::string& key) {
        const auto r = recordOf("TemplePascal");
        if (!r || !r->count("SQArray")) return {};
        const vel::MapPtr m = r->at("SQArray").map();
        return m && m->count(key) ? m->at(key) : vel::Value("absent");
    }
    // A missing picture gives -1, which matches neither the 0 of a hidden picture nor the 1 of a
    // shown one.
    float alphaOf(const std::string& key) { return pictureOf(key) ? pictureOf(key)->alpha : -1; }
    // A square's picture is named after the number it displays, so the name cannot tell which
    // square it belongs to. It is found by order instead: the eighth "dot_" child beside the
    // clear_combo picture belongs to the eighth square, "08". This holds only while the dots keep
    // the order of triangleSquares().
    vel::DisplayObject* squarePicture(const std::string& key) {
        const auto& sq = temple::triangleSquares();
        for (std::size_t i = 0; i < sq.size(); ++i)
            if (sq[i].key == key) {
                int n = 0;
                // The counter moves only for names starting with "dot_", because the && skips the
                // increment for the rest, so other children in between do not shift the count.
                for (const auto& c : pictureNamed("clear_combo").parent()->children())
                    if (c->name.starts_with("dot_") && n++ == static_cast<int>(i)) return c.get();
            }
        return nullptr;
    }
};

// --- the stones

struct Stones {
    // One row: the balls seated in each tunnel and the stones that should be lit, in the order 1,
    // 2, 3, 5, 7 rather than by the stone's number.
    const char* what;
    Record left, right;
    std::array<bool, 5> lit;
};
void PrintTo(const Stones& c, std::ostream* os) { *os << c.what; }

class WallStones : public Wall, public ::testing::WithParamInterface<Stones> {};

TEST_P(WallStones, LightExactlyFromTheSeatedBalls) {
    const Stones& c = GetParam();
    enterWith(c.left, c.right);
    const int numbers[] = {1, 2, 3, 5, 7};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(numbers[i]);
        EXPECT_FLOAT_EQ(alphaOf("control_0" + std::to_string(numbers[i])), c.lit[i] ? 1.0f : 0.0f);
        // Silences the previous stone's line, so that line() below can only report this tap.
        hushLine();
        stone(numbers[i]);
        EXPECT_EQ(sounds("sfx", "ThakOne"), c.lit[i]);
        EXPECT_EQ(line().empty(), c.lit[i]) << "an unlit stone gives a line";
        // Without this pause, an unlit stone tapped after a lit one would still find ThakOne
        // sounding and fail.
        game->wait(1.3);  // the knock dies away
    }
}

// The rows cover each tunnel alone, a mix of both, and "attached" in lower case, which lights
// nothing because the word must match exactly.
INSTANTIATE_TEST_SUITE_P(Records, WallStones,
                         ::testing::Values(Stones{"no_ball", {}, {}, {false, false, false, false, false}},
                                           Stones{"left_only", kLeftBalls, {}, {true, true, true, false, false}},
                                           Stones{"seven_only", {}, {{"BallSeven", "Attached"}}, {false, false, false, false, true}},
                                           Stones{"two_and_five", {{"BallTwo", "Attached"}}, {{"BallFive", "Attached"}},
                                                  {false, true, false, true, false}},
                                           Stones{"word_in_another_case", {{"BallOne", "attached"}}, {}, {false, false, false, false, false}},
                                           Stones{"all_five", kLeftBalls, kRightBalls, {true, true, true, true, true}}),
                         [](const auto& info) { return std::string(info.param.what); });

// The same stone is tapped both times, so the difference between the lines can come only from
// whether some other stone is lit.
TEST_F(Wall, AnUnlitStoneSaysItStaysDarkWhenAnotherIsLitAndLooksWhenNoneIs) {
    enterWith({{"BallTwo", "Attached"}}, {});
    stone(1);
    const std::string dark = line();
    hushLine();
    enterWith({}, {});
    stone(1);
    EXPECT_NE(line(), dark);
    EXPECT_NE(line(), "");
}

TEST(StoneRule, MultipliesWithinTheTwelveWords) {
    using temple::stoneRule;
    // An empty optional means nothing is on the display, and the first stone then becomes the
    // number itself.
    const std::optional<std::string> empty;
    EXPECT_EQ(stoneRule(empty, 1), "01");
    EXPECT_EQ(stoneRule(empty, 7), "07");
    const struct {
        const char* combo;
        // A product that is no number word leaves the combo as it was. From "02", stone 5 gives
        // "10", but stone 7 would give 14, so "02" stays. "06", "15", "20", "21" and "35" can only
        // be left by clearing.
        std::array<const char*, 5> after;  // stones 1, 2, 3, 5, 7
    } table[] = {
        {"01", {"01", "02", "03", "05", "07"}}, {"02", {"02", "04", "06", "10", "02"}},
        {"03", {"03", "06", "03", "15", "21"}}, {"04", {"04", "04", "04", "20", "04"}},
        {"05", {"05", "10", "15", "05", "35"}}, {"06", {"06", "06", "06", "06", "06"}},
        {"07", {"07", "07", "21", "35", "07"}}, {"10", {"10", "20", "10", "10", "10"}},
        {"15", {"15", "15", "15", "15", "15"}}, {"20", {"20", "20", "20", "20", "20"}},
        {"21", {"21", "21", "21", "21", "21"}}, {"35", {"35", "35", "35", "35", "35"}},
    };
    const int stones[] = {1, 2, 3, 5, 7};
    for (const auto& row : table)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(stoneRule(std::string(row.combo), stones[i]), row.after[i]) << row.combo << " x " << stones[i];
}

TEST(TriangleTable, HoldsTheBinomialRowsAtTheirPlaces) {
    // Keys count from "01" while the indices count from 0, so sq[27] is square "28".
    const auto& sq = temple::triangleSquares();
    EXPECT_EQ(sq[0].key, "01");
    EXPECT_EQ(sq[0].answer, "01");
    EXPECT_EQ(sq[0].pos, (vel::Point{371, 1}));
    EXPECT_EQ(sq[27].key, "28");
    EXPECT_EQ(sq[27].pos, (vel::Point{581, 361}));
    // Rows 0 to 6 fill the first 28 places, so the last row starts at index 28. It leaves out the
    // two 1s at its ends, which is why the triangle has 34 squares and not 36.
    const char* lastRow[] = {"07", "21", "35", "35", "21", "07"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sq[28 + i].answer, lastRow[i]);
        // The columns are 70 apart, putting the six squares at x = 196, 266, 336, 406, 476 and
        // 546.
        EXPECT_EQ(sq[28 + i].pos, (vel::Point{196.0f + 70 * i, 421}));
    }
    EXPECT_EQ(sq[18].answer, "10");  // row 5, place 2
    // An answer outside the number words could never appear on the display, and the triangle could
    // then not be solved.
    for (const auto& s : sq) EXPECT_TRUE(temple::isNumberWord(s.answer)) << s.key;
    // Every word can be composed from the five stones.
    for (const auto& w : temple::numberWords()) EXPECT_TRUE(kFactors.count(w)) << w;
}

TEST_F(Wall, TheStoneRuleOnTheDisplayAndInTheRecord) {
    enterLit();
    stone(2);
    EXPECT_EQ(combo(), "02");
    EXPECT_FLOAT_EQ(alphaOf("combo_02"), 1.0f);
    stone(2);
    EXPECT_EQ(combo(), "04");
    stone(2);
    EXPECT_EQ(combo(), "04") << "8 is no number word";
    EXPECT_TRUE(sounds("sfx", "ThakOne"));
    // The order of the stones does not matter as long as every step is a number word: 2, 5, 2 goes
    // through "10", and 2, 2, 5 goes through "04".
    for (const auto& seq : std::vector<std::vector<int>>{{2, 5, 2}, {5, 2, 2}, {2, 2, 5}}) {
        tapOn("hit_clear_combo");
        for (int n : seq) stone(n);
        EXPECT_EQ(combo(), "20");
    }
    tapOn("hit_clear_combo");
    stone(7);
    stone(5);
    EXPECT_EQ(combo(), "35");
    stone(1);
    // 35 times 1 is still 35, so the stone changes nothing.
    EXPECT_EQ(combo(), "35");
    tapOn("hit_clear_combo");
    stone(3);
    stone(3);
    // 9 is no number word, so the second tap leaves "03" standing.
    EXPECT_EQ(combo(), "03");
}

TEST_F(Wall, ClearComboStoresTheWordNullAndTheNextStoneStartsAfresh) {
    enterLit();
    stone(5);
    tapOn("hit_clear_combo");
    EXPECT_TRUE(sounds("sfx", "ThakThree"));
    EXPECT_EQ(combo(), "null");
    ASSERT_TRUE(recordOf("TemplePascal"));
    // The cleared combo is the four-letter text "null", unlike an emptied square, which holds a
    // real null. Code reading the record has to tell the two apart.
    EXPECT_TRUE(recordOf("TemplePascal")->at("ComboFlag").isString());
    EXPECT_FALSE(shows("combo_05"));
    stone(3);
    EXPECT_EQ(combo(), "03");
}

TEST_F(Wall, ASelectedSquareTakesTheComboAndOneComboFillsSeveralSquares) {
    enterLit();
    tapOn("hit_combo");  // nothing selected: nothing at all
    // Tapping the display with no square selected must not even create the record.
    EXPECT_FALSE(recordOf("TemplePascal"));
    select("05");
    EXPECT_TRUE(sounds("sfx", "ThakTwo"));
    EXPECT_EQ(text("SQFlag"), "05");
    ASSERT_TRUE(pictureOf("outline"));
    EXPECT_FLOAT_EQ(pictureOf("outline")->alpha, 1.0f);
    // The outline's corner sits 2 to the left of the square's corner and 1 above it, so the square
    // at (371, 121) has its outline at (369, 120).
    EXPECT_FLOAT_EQ(pictureOf("outline")->x, 371 - 2);  // row 2, place 1
    EXPECT_FLOAT_EQ(pictureOf("outline")->y, 121 - 1);
    stone(2);
    tapOn("hit_combo");
    EXPECT_TRUE(sounds("sfx", "Bung"));
    // The square keeps the two-digit text, leading zero included, just as the combo does.
    EXPECT_TRUE(strictEquals(square("05"), vel::Value("02")));
    write("12");
    EXPECT_TRUE(strictEquals(square("12"), vel::Value("02")));
    // The first write stores the untouched squares as well, as real nulls.
    EXPECT_TRUE(square("01").isNull());
    EXPECT_EQ(text("SQFlag"), "12");
    EXPECT_EQ(combo(), "02") << "the combo stays";
}

TEST_F(Wall, WritingAnEmptyComboEmptiesTheSquareAsARealNullThatSurvivesARelaunch) {
    enterLit();
    stone(3);
    write("07");
    write("08");
    tapOn("hit_clear_combo");
    // Square 08 keeps its "03", so the relaunch below has a written square and an emptied one to
    // tell apart.
    write("07");
    EXPECT_TRUE(sounds("sfx", "ThakThree"));
    ASSERT_TRUE(square("07").isNull());
    // The room is entered again without reseeding, so everything checked from here on comes from
    // what was saved before the quit.
    game->quit();
    enter("TemplePascal");
    ASSERT_TRUE(recordOf("TemplePascal"));
    const vel::MapPtr m = recordOf("TemplePascal")->at("SQArray").map();
    ASSERT_TRUE(m);
    // All 34 keys must survive, empty squares included; a save that dropped nulls would leave only
    // square 08.
    EXPECT_EQ(m->size(), 34u);
    ASSERT_TRUE(m->count("07")) << "a real null, not a missing key";
    EXPECT_TRUE(m->at("07").isNull());
    EXPECT_TRUE(m->at("20").isNull());
    EXPECT_TRUE(strictEquals(m->at("08"), vel::Value("03")));
    // And the wall comes back as it was: the number, the empty combo, the selection.
    EXPECT_EQ(text("ComboFlag"), "null");
    EXPECT_FALSE(shows("combo_03"));
    ASSERT_TRUE(pictureOf("outline"));
    EXPECT_FLOAT_EQ(pictureOf("outline")->alpha, 1.0f);
    EXPECT_FLOAT_EQ(pictureOf("outline")->x, 266 - 2);  // square 07, selected last
    const auto* eight = squarePicture("08");
    ASSERT_TRUE(eight);
    // The square's picture takes the name of the number it shows, while the emptied square 07
    // keeps a picture at alpha 0.
    EXPECT_EQ(eight->name, "dot_03");
    EXPECT_FLOAT_EQ(eight->alpha, 1.0f);
    ASSERT_TRUE(squarePicture("07"));
    EXPECT_FLOAT_EQ(squarePicture("07")->alpha, 0.0f);
}

TEST_F(Wall, ClearTriangleEmptiesEverySquareHidesTheOutlineAndKeepsTheCombo) {
    enterLit();
    stone(5);
    write("20");
    write("21");
    tapOn("hit_clear_triangle");
    EXPECT_TRUE(sounds("sfx", "Bung"));
    EXPECT_TRUE(square("20").isNull());
    EXPECT_TRUE(square("21").isNull());
    EXPECT_EQ(text("SQFlag"), "null");
    ASSERT_TRUE(pictureOf("outline"));
    EXPECT_FLOAT_EQ(pictureOf("outline")->alpha, 0.0f);
    EXPECT_EQ(combo(), "05");
    // The combo is still "05", so a selection left over from before the clearing would write it
    // into a square here.
    tapOn("hit_combo");  // no selection any more
    EXPECT_TRUE(square("20").isNull());
}

TEST_F(Wall, WithNoStoneLitTheSquaresLookAndTheClearingControlsStillWork) {
    enterWith({}, {});
    // One square from the upper part and one from the bottom row, since the two areas give
    // different lines. With no stone lit, a tap only looks: it selects nothing and writes no
    // record.
    select("03");
    const std::string upper = line();
    hushLine();
    select("30");
    const std::string lower = line();
    EXPECT_NE(upper, "");
    EXPECT_NE(lower, "");
    EXPECT_NE(upper, lower);
    EXPECT_FALSE(recordOf("TemplePascal"));
    // The clearing controls do write with every stone dark, so the record first comes into being
    // here.
    tapOn("hit_clear_combo");
    EXPECT_EQ(combo(), "null");
    tapOn("hit_clear_triangle");
    EXPECT_EQ(text("SQFlag"), "null");
}

TEST_F(Wall, ThirtyThreeRightAndOneWrongLeaveItUnsolvedAndCorrectingTheLastSolvesIt) {
    enterLit();
    // Everything but square 17 is right, so the next two writes alone decide between unsolved and
    // solved.
    fillAll("17");
    compose("04");
    write("17");  // row 5, place 1 wants "05"
    EXPECT_NE(text("Solved"), "Yes");
    compose("05");
    write("17");
    // The check runs on the write itself: the square that completes the triangle sets Solved and
    // starts the sequence at once.
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(busy());
}

TEST_F(Wall, TheFilledTriangleDissolvesOverThirteenAndAHalfSecondsAndOpensTheWay) {
    enterLit();
    fillAll();
    ASSERT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(busy());
    // The waits add up from the win, and each check falls just after its mark: 0.3, 2.05, 4.55,
    // 9.65, 11.85 and 13.65 seconds. Changing one wait moves all the later checks.
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "SpaceHum"));
    tapBack();
    EXPECT_EQ(sceneName(), "TemplePascal") << "deaf through the whole sequence";
    game->wait(1.75);  // 2 s after the win
    EXPECT_TRUE(sounds("sfx", "EnergyPulse"));
    game->wait(2.5);   // 4.5 s
    EXPECT_TRUE(sounds("sfx", "Ohm"));
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    EXPECT_FLOAT_EQ(alphaOf("face_triangle"), 1.0f);
    game->wait(5.1);   // 9.6 s
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    EXPECT_FLOAT_EQ(alphaOf("face_triangle"), 0.0f);
    EXPECT_TRUE(busy());
    // The squares' hotspots outlast the faded triangle; they give way to the chamber's only when
    // the sequence ends.
    EXPECT_TRUE(live("hit_sq01"));
    game->wait(2.2);   // 11.8 s
    EXPECT_TRUE(sounds("ambient", "Darkness"));
    game->wait(1.8);   // 13.6 s
    EXPECT_FALSE(busy());
    EXPECT_FALSE(live("hit_sq01"));
    EXPECT_TRUE(live("hit_Chamber"));
    EXPECT_FLOAT_EQ(alphaOf("face_fade_03"), 0.0f);
    // The song is not part of the sequence, so it gets another second to come in.
    game->wait(1);
    EXPECT_EQ(music().currentSong.value_or(""), "SubBop");
    expectWayOut(at("hit_Chamber"), "Chamber");
}

TEST_F(Wall, ASolvedWallOnEntryIsOpenAtOnceSilentlyAndAnswersItsSolvedLines) {
    enterWith(kLeftBalls, kRightBalls, {{"Solved", "Yes"}, {"ComboFlag", "05"}});
    EXPECT_FALSE(busy());
    EXPECT_TRUE(live("hit_Chamber"));
    EXPECT_FALSE(live("hit_sq01"));
    ASSERT_TRUE(pictureOf("face_squares"));
    // The squares and the display are hidden through the alpha of their parent, so the check reads
    // the parent rather than the picture.
    EXPECT_FLOAT_EQ(pictureOf("face_squares")->parent()->alpha, 0.0f);
    ASSERT_TRUE(pictureOf("combo_05"));
    EXPECT_FLOAT_EQ(pictureOf("combo_05")->parent()->alpha, 0.0f);
    EXPECT_FALSE(sounds("sfx", "EnergyPulse"));
    EXPECT_FALSE(music().currentSong);
    std::vector<std::string> lines;
    for (int n : {1, 2, 3, 5, 7}) {
        // The stones lie over the chamber's opening and must still answer first; otherwise the tap
        // would leave the room.
        game->tap(atOver(stoneHit(n), {"hit_Chamber"}));
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << n;
        hushLine();
    }
    EXPECT_EQ(lines[1], lines[4]) << "stone 7 says what stone 2 says";
    // The clearing control also lies over the opening and swallows the tap: no line, no way out
    // and no change to the record.
    game->tap(atOver("hit_clear_triangle", {"hit_Chamber"}));
    EXPECT_EQ(line(), "");
    EXPECT_EQ(text("ComboFlag"), "05") << "nothing written once solved";
    expectWayOut(at("hit_Chamber"), "Chamber");
}

TEST_F(Wall, TheBottomRowLiesUnderTheOpenBarWhichTakesTheTapsOnIt) {
    seedItems({"item_Shell"});
    enterLit();
    // Square 29 has its corner at (196, 421), so this point is (229, 449), well inside it.
    const vel::Point middle{196 + 33, 421 + 28};  // square 29
    game->tap(middle);
    EXPECT_EQ(text("SQFlag"), "29") << "the bar is shut";
    // Moves the selection away from 29, so a tap that slipped through the bar would show up as
    // "29" again.
    tapOn("hit_sq30");
    game->tap(*bag().nextTapFor("item_Shell"));  // opens the bar
    game->wait(0.4);
    ASSERT_TRUE(bag().barOpen());
    game->tap(middle);
    EXPECT_EQ(text("SQFlag"), "30") << "the open bar takes the tap";
    // This is one unit below the square's top edge at 421. The bar covers the middle at 449 but
    // not this strip, so its upper edge lies between the two.
    game->tap({middle.x, 422});  // the strip of the square above the bar still reaches the wall
    EXPECT_EQ(text("SQFlag"), "29");
}

TEST_F(Wall, EntryFadesTheChambersDarknessAndAsksForTheWind) {
    enterLit();
    // Darkness is started by hand after the first entry, because it is the next entry that has to
    // fade it. The test therefore walks out to the tunnel and back in.
    ambient().LoadDarkness(true, 999);
    game->wait(1);
    ASSERT_TRUE(sounds("ambient", "Darkness"));
    EXPECT_TRUE(sounds("ambient", "WindOne"));
    tapBack();
    game->wait(2);
    ASSERT_EQ(sceneName(), "TempleTunnel");
    tapOn("hit_TemplePascal");
    game->wait(2.2);
    ASSERT_EQ(sceneName(), "TemplePascal");
    EXPECT_FALSE(sounds("ambient", "Darkness"));
    EXPECT_TRUE(sounds("ambient", "WindOne"));
}

// Every number the wall takes reads as itself on the display (the first one too, which is the
// display's own picture) and on a square where it is written; each square's own answer stands in the
// part of the square the armed item's box leaves in view.
TEST(WallArt, EveryNumberReadsOnTheDisplayAndEachAnswerOnItsSquareClearOfTheArmedItemsBox) {
    const MediaPlan& room = testing::planOf("TemplePascal");
    const MediaPlan* held = PlanRegistry::find("TemplePascalEmbedded");
    ASSERT_TRUE(held);
    const vel::Rect armedBox{601, 382, 94, 130};
    for (const std::string& w : temple::numberWords()) {
        SCOPED_TRACE(w);
        // Going through the integer drops the leading zero: the word "05" must read as "5".
        const std::string number = std::to_string(std::stoi(w));
        const PlanPicture* display = room.picture("combo_" + w);
        // The display's first number is not among the room's own pictures, so it is looked up in
        // the embedded plan.
        if (!display) display = held->picture("combo_" + w);
        ASSERT_TRUE(display);
        EXPECT_EQ(display->label, number);
        const PlanPicture* dot = room.picture("dot_" + w);
        ASSERT_TRUE(dot);
        ASSERT_EQ(dot->marks.size(), 1u);
        EXPECT_EQ(dot->marks[0].text, number);
        for (const auto& s : temple::triangleSquares()) {
            if (s.answer != w) continue;
            // The plate round the mark's point: a digit is some 8 wide, with 4 of margin each side.
            const vel::Point at{s.pos.x + dot->marks[0].at.x, s.pos.y + dot->marks[0].at.y};
            // Half the plate is 8.5 wide for one digit and 13 for two. The height takes the mark's
            // full size on each side, which errs on the large side.
            const float halfWide = 4 + 4.5f * static_cast<float>(number.size()), halfHigh = dot->marks[0].size;
            // The number is clear when its plate ends left of the box or above it; touching the
            // edge still counts. On square 34, at x = 546, a "7" clears the box to the left when
            // its mark sits at most 46.5 into the square.
            const bool clear = at.x + halfWide <= armedBox.x || at.y + halfHigh <= armedBox.y;
            EXPECT_TRUE(clear) << "square " << s.key << " shows its number at (" << at.x << ", " << at.y << ")";
        }
    }
}

TEST(Diary, CarriesTheRuleTheFirstRowsAndTheStones) {
    // The searches match the exact wording and the triple spaces of the row, so rewording or
    // respacing a page means changing these too.
    const auto& pages = temple::diaryPages();
    EXPECT_NE(pages[0].find("sum of the two squares above"), std::string::npos);
    EXPECT_NE(pages[0].find("1   3   3   1"), std::string::npos);
    EXPECT_NE(pages[1].find("1, 2, 3, 5 and 7"), std::string::npos);
    EXPECT_NE(pages[1].find("multiplies"), std::string::npos);
}

}  // namespace
}  // namespace vellorin
