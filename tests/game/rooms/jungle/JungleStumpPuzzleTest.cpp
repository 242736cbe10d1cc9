// The stump's four rings: turned by dragging a finger round their centre (one step per move past the
// threshold, no correction across the ray on the left), the wooden disc put into the centre, the win
// judged when a touch ends, the lid opening two seconds later, the pirate disc, the lid opened and
// shut afterwards, angles stored bit for bit, and the win's timed step after the room has gone.
#include <cmath>
#include <numbers>

#include "JunglePlay.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"
#include "screens/ingamescreens/jungle/JungleStumpPuzzle.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

constexpr double kPi = std::numbers::pi;
double rad(double deg) { return deg / 180 * kPi; }

// Radii at which the finger takes each ring (inside its outline, outside the next one in).
constexpr double kRadius[] = {30, 100, 165, 225};
// Turning the rings from their defaults to 0 degrees, counter-clockwise: the steps each needs.
constexpr int kStepsToZero[] = {80, 240, 200, 80};
constexpr const char* kTextures[] = {"ringOne", "ringTwo", "ringThree", "ringFour"};

class RingPuzzle : public testing::JunglePlay {
protected:
    // The stage point at touch angle `deg` and `radius` from the rings' centre.
    static vel::Point onCircle(double deg, double radius) {
        const double a = rad(deg - 180);
        return {static_cast<float>(kStumpCentre.x + radius * std::cos(a)),
                static_cast<float>(kStumpCentre.y + radius * std::sin(a))};
    }
    // A drag that begins on ring `ring` at touch angle `from` and makes `moves` moves of `by` degrees
    // each (negative: counter-clockwise), then lifts.
    void circle(int ring, int moves, double by = -0.5, double from = 180) {
        const double r = kRadius[ring];
        game->touchBegin(onCircle(from, r));
        game->frame();
        double a = from;
        for (int i = 0; i < moves; ++i) {
            a += by;
            game->touchMove(onCircle(a, r));
            game->frame();
        }
        game->touchEnd(onCircle(a, r));
        game->frame();
    }
    vel::DisplayObject* ring(int i) {
        if (i == 0 && pictureOf("ringOne_empty")) return pictureOf("ringOne_empty");
        return pictureOf(kTextures[i]);
    }
    float rotation(int i) {
        if (vel::DisplayObject* r = ring(i)) return r->rotation;
        throw std::runtime_error("no ring " + std::to_string(i + 1));
    }
    double stored(const std::string& key) { return recordNamed("JungleStumpPuzzle")->at(key).asNumber(); }
    void enterWithDisc(Record kv = {}) {
        kv.emplace_back("WoodCircle", "Attached");
        seedRecord("JungleStumpPuzzle", kv);
        enter("JungleStumpPuzzle");
    }
    bool lidOpen() { return shows("lid_open"); }
    // The lamps lit, centre ring first.
    std::vector<int> litLamps() {
        std::vector<int> lit;
        for (int i = 0; i < 4; ++i)
            if (shows("lamp_" + twoDigits(i + 1))) lit.push_back(i);
        return lit;
    }
};

// --- restoring

struct Restore {
    const char* what;
    Record record;
    const char* centre;
    bool lidOpen, disc;
    std::array<double, 4> degrees;  // ring 1 to ring 4
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class RingPuzzleRestores : public RingPuzzle, public ::testing::WithParamInterface<Restore> {};

TEST_P(RingPuzzleRestores, FromItsRecord) {
    const Restore& c = GetParam();
    seedRecord("JungleStumpPuzzle", c.record);
    enter("JungleStumpPuzzle");
    EXPECT_TRUE(pictureOf(c.centre)) << c.centre;
    EXPECT_EQ(lidOpen(), c.lidOpen);
    EXPECT_EQ(shows("pirateDisc"), c.disc);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rotation(i), static_cast<float>(rad(c.degrees[i]))) << "ring " << i + 1;
        ASSERT_TRUE(ring(i));
        EXPECT_EQ(shows(ring(i)->name), !c.lidOpen) << "ring " << i + 1;
    }
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "ChestOpen"));
}

const Record kSolvedAngles{{"WoodCircle", "Attached"}, {"Solved", "Yes"}, {"ring_01_pos", rad(1)},
                           {"ring_02_pos", rad(-1.5)}, {"ring_03_pos", rad(2)}, {"ring_04_pos", rad(-3)}};
Record with(Record r, std::initializer_list<std::pair<const char*, vel::Value>> more) {
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Records, RingPuzzleRestores,
    ::testing::Values(
        Restore{"no_record", {}, "ringOne_empty", false, false, {80, 180, 100, 20}},
        Restore{"rings_turned_before_the_disc", {{"ring_02_pos", rad(10)}, {"ring_04_pos", rad(-50)}}, "ringOne_empty",
                false, true, {80, 10, 100, -50}},
        Restore{"disc_in", {{"WoodCircle", "Attached"}}, "ringOne", false, true, {80, 180, 100, 20}},
        Restore{"solved_lid_closed", with(kSolvedAngles, {{"Lid", "closed"}}), "ringOne", false, true, {1, -1.5, 2, -3}},
        Restore{"solved_without_a_lid_key", kSolvedAngles, "ringOne", false, true, {1, -1.5, 2, -3}},
        Restore{"solved_lid_open", with(kSolvedAngles, {{"Lid", "open"}}), "ringOne", true, true, {1, -1.5, 2, -3}},
        Restore{"solved_lid_open_disc_taken", with(kSolvedAngles, {{"Lid", "open"}, {"PirateDisc", "PickedUp"}}),
                "ringOne", true, false, {1, -1.5, 2, -3}},
        Restore{"lid_word_in_another_case", with(kSolvedAngles, {{"Lid", "Open"}}), "ringOne", false, true,
                {1, -1.5, 2, -3}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RingPuzzle, AnOpenLidIsWrittenAgainOnEntryWithoutItsSound) {
    seedRecord("JungleStumpPuzzle", with(kSolvedAngles, {{"Lid", "open"}}));
    enter("JungleStumpPuzzle");
    EXPECT_EQ(text("Lid"), "open");
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
    EXPECT_TRUE(sounding("music").empty());
}

// --- the centre

TEST_F(RingPuzzle, TheEmptyCentreGivesALookLineOrARefusalAndTakesNoRing) {
    seedItems({"item_Shell"});
    enter("JungleStumpPuzzle");
    circle(0, 20);
    const std::string look = line();
    EXPECT_FALSE(look.empty());
    EXPECT_EQ(rotation(0), static_cast<float>(rad(80)));
    hushLine();
    arm("item_Shell");
    closeCloseUp();
    hushLine();
    circle(0, 20);
    EXPECT_FALSE(line().empty());
    EXPECT_NE(line(), look);
    EXPECT_FALSE(recordOf("JungleStumpPuzzle"));
    EXPECT_TRUE(holds("item_Shell"));
    EXPECT_FALSE(sounds("sfx", "WindUp"));
}

TEST_F(RingPuzzle, TheWoodenDiscGoesInAtOnceButThatTouchTurnsNothing) {
    seedItems({"item_WoodCircle"});
    enter("JungleStumpPuzzle");
    arm("item_WoodCircle");
    closeCloseUp();
    game->touchBegin(onCircle(180, kRadius[0]));
    game->frame();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    for (int i = 1; i <= 30; ++i) {
        game->touchMove(onCircle(180 - i, kRadius[0]));
        game->frame();
    }
    game->touchEnd(onCircle(150, kRadius[0]));
    game->frame();
    EXPECT_FALSE(holds("item_WoodCircle"));
    EXPECT_EQ(armedItem(), "");
    EXPECT_EQ(text("WoodCircle"), "Attached");
    EXPECT_TRUE(pictureOf("ringOne"));
    EXPECT_FALSE(pictureOf("ringOne_empty"));
    EXPECT_EQ(rotation(0), static_cast<float>(rad(80)));
    ASSERT_TRUE(recordOf("JungleStumpPuzzle"));
    EXPECT_FALSE(recordOf("JungleStumpPuzzle")->count("ring_01_pos"));
    circle(0, 3);  // from the next touch on it turns
    EXPECT_EQ(rotation(0), static_cast<float>(rad(77)));
    EXPECT_DOUBLE_EQ(stored("ring_01_pos"), rad(77));
}

// --- dragging

TEST_F(RingPuzzle, EveryRingDraggedIntoItsWindowWithTheDiscInSolvesAndTheLidOpensTwoSecondsLater) {
    seedItems({"item_WoodCircle"});
    enter("JungleStumpPuzzle");
    arm("item_WoodCircle");
    closeCloseUp();
    circle(0, 0);  // the disc goes into the centre
    for (int i : {3, 2, 1}) {
        circle(i, kStepsToZero[i]);
        EXPECT_NEAR(rotation(i), 0, 1e-6) << "ring " << i + 1;
        EXPECT_FALSE(busy());
    }
    EXPECT_EQ(text("Solved"), "");
    circle(0, kStepsToZero[0]);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(busy());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(stored(std::string(stumpRings()[i].field) + "_pos"), 0, 1e-9);

    game->wait(1.9);
    EXPECT_FALSE(lidOpen());
    EXPECT_FALSE(sounds("sfx", "ChestOpen"));
    game->wait(0.2);
    EXPECT_TRUE(lidOpen());
    EXPECT_TRUE(sounds("sfx", "ChestOpen"));
    EXPECT_EQ(text("Lid"), "open");
    EXPECT_TRUE(shows("pirateDisc"));
    EXPECT_FALSE(shows("ringFour"));
    EXPECT_FALSE(busy());
    game->wait(0.5);
    EXPECT_EQ(music().currentSong.value_or(""), "BeatUpOne");
}

TEST_F(RingPuzzle, EachMovePastTheThresholdIsOneStepTheWayTheFingerGoes) {
    enterWithDisc();
    circle(3, 4, -3);  // counter-clockwise, however far each move goes
    EXPECT_EQ(rotation(3), static_cast<float>(rad(20 - 4 * 0.25)));
    circle(2, 3, +0.5);  // clockwise turns it clockwise
    EXPECT_EQ(rotation(2), static_cast<float>(rad(100 + 3 * 0.5)));
    circle(1, 1, +1);  // from 180 one step clockwise wraps to -179.25
    EXPECT_EQ(rotation(1), static_cast<float>(rad(-179.25)));
    EXPECT_DOUBLE_EQ(stored("ring_02_pos"), rad(180) + rad(0.75) - 2 * kPi);
}

struct SlowDrag {
    int ring;
    double by;
};
void PrintTo(const SlowDrag& c, std::ostream* os) { *os << "ring " << c.ring << " by " << c.by; }

class RingPuzzleSlowDrags : public RingPuzzle, public ::testing::WithParamInterface<SlowDrag> {};

TEST_P(RingPuzzleSlowDrags, AtOrBelowTheThresholdNeverTurnTheRingNorWindItUp) {
    enterWithDisc();
    const auto [ring_, by] = GetParam();
    const float before = rotation(ring_);
    circle(ring_, 40, by);
    EXPECT_EQ(rotation(ring_), before);
    EXPECT_FALSE(sounds("sfx", "WindUp"));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, RingPuzzleSlowDrags,
                         ::testing::Values(SlowDrag{3, -0.09}, SlowDrag{2, 0.19}, SlowDrag{1, -0.29}, SlowDrag{0, 0.39}));

TEST_F(RingPuzzle, TheTurningSoundLoopsFromTheFirstStepAndStopsWhenTheFingerLifts) {
    enterWithDisc();
    const vel::Point start = onCircle(180, kRadius[3]);
    game->touchBegin(start);
    game->frame();
    game->touchMove(onCircle(179.95, kRadius[3]));  // below the threshold: no sound yet
    game->frame();
    EXPECT_FALSE(sounds("sfx", "WindUp"));
    game->touchMove(onCircle(179, kRadius[3]));
    game->frame();
    EXPECT_TRUE(sounds("sfx", "WindUp"));
    game->wait(3);  // it loops while the finger stays down
    EXPECT_TRUE(sounds("sfx", "WindUp"));
    game->touchEnd(onCircle(179, kRadius[3]));
    game->frame();
    EXPECT_FALSE(sounds("sfx", "WindUp"));
}

TEST_F(RingPuzzle, AMoveAcrossTheRayOnTheLeftTurnsTheRingOneStepAgainstTheFinger) {
    enterWithDisc();
    // Clockwise through the left ray: 358.5 to 359.5, 0.5 and 1.5 degrees.
    circle(3, 3, 1, 358.5);
    EXPECT_EQ(rotation(3), static_cast<float>(rad(20) + rad(0.25) - rad(0.25) + rad(0.25)));
    EXPECT_NEAR(stored("ring_04_pos"), rad(20.25), 1e-12);
}

TEST_F(RingPuzzle, AReleaseOutsideEveryWindowLeavesTheRingsWhereTheyStopped) {
    enterWithDisc();
    circle(3, 40);
    circle(2, 30);
    EXPECT_EQ(text("Solved"), "");
    EXPECT_FALSE(busy());
    EXPECT_NEAR(rotation(3), rad(10), 1e-6);
    EXPECT_NEAR(rotation(2), rad(85), 1e-6);
    const double four = stored("ring_04_pos"), three = stored("ring_03_pos");
    game->quit();
    enter("JungleStumpPuzzle");
    EXPECT_EQ(rotation(3), static_cast<float>(four));
    EXPECT_EQ(rotation(2), static_cast<float>(three));
}

TEST_F(RingPuzzle, ARingDraggedThroughItsWindowAndOutBeforeTheFingerLiftsDoesNotCount) {
    enterWithDisc({{"ring_01_pos", 0.0}, {"ring_02_pos", 0.0}, {"ring_03_pos", 0.0}});
    circle(3, 120);  // 20 degrees down to -10, past the window
    EXPECT_EQ(text("Solved"), "");
    EXPECT_FALSE(busy());
    circle(3, 40, +0.5);  // back to 0 and lifted there
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(RingPuzzle, ARingLeftInItsWindowOnAnEarlierVisitStillCounts) {
    enterWithDisc({{"ring_02_pos", 0.0}, {"ring_03_pos", 0.0}, {"ring_04_pos", 0.0}});
    circle(0, 79);  // 80 to 1 degree
    EXPECT_EQ(text("Solved"), "Yes");
}

// Whole steps from 80 degrees: only 2 to -4 lie inside (-4.75, 2.25).
TEST_F(RingPuzzle, TheCentreRingStandsInsideItsWindowAtExactlySevenWholeDegrees) {
    enterWithDisc({{"ring_02_pos", 0.0}, {"ring_03_pos", 0.0}, {"ring_04_pos", 0.0}});
    circle(0, 77);  // 3 degrees: outside
    EXPECT_EQ(text("Solved"), "");
    circle(0, 1);  // 2 degrees: inside
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(RingPuzzle, StoredAnglesReadBackBitForBit) {
    enterWithDisc();
    circle(3, 37, -0.5);
    circle(3, 11, +0.5);
    ASSERT_TRUE(recordOf("JungleStumpPuzzle"));
    const vel::Value first = recordOf("JungleStumpPuzzle")->at("ring_04_pos");
    ASSERT_TRUE(first.isNumber());
    game->quit();
    enter("JungleStumpPuzzle");
    ASSERT_TRUE(recordOf("JungleStumpPuzzle"));
    const vel::Value restored = recordOf("JungleStumpPuzzle")->at("ring_04_pos");
    EXPECT_EQ(restored.asNumber(), first.asNumber());
    EXPECT_EQ(rotation(3), static_cast<float>(first.asNumber()));
    circle(3, 0);  // a touch that selects the ring writes its angle as it stands
    EXPECT_EQ(recordOf("JungleStumpPuzzle")->at("ring_04_pos").asNumber(), first.asNumber());
}

TEST_F(RingPuzzle, ATouchEndSavesOnlyTheRingItTook) {
    enterWithDisc({{"ring_03_pos", 0.5}});
    circle(3, 2);
    const auto r = recordOf("JungleStumpPuzzle");
    EXPECT_TRUE(r->count("ring_04_pos"));
    EXPECT_FALSE(r->count("ring_02_pos"));
    EXPECT_EQ(r->at("ring_03_pos").asNumber(), 0.5);
}

// --- after the win

TEST_F(RingPuzzle, ForTwoSecondsAfterTheWinEveryTouchIsIgnoredTheBackButtonsToo) {
    enterWithDisc({{"ring_02_pos", 0.0}, {"ring_03_pos", 0.0}, {"ring_04_pos", 0.0}});
    circle(0, 80);
    ASSERT_TRUE(busy());
    tapBack();
    game->wait(0.5);
    EXPECT_EQ(sceneName(), "JungleStumpPuzzle");
    circle(3, 20);
    EXPECT_NEAR(rotation(3), 0, 1e-6);
    game->wait(1.6);
    EXPECT_TRUE(lidOpen());
}

TEST_F(RingPuzzle, TheWinsSongWaitsForSilence) {
    enterWithDisc({{"ring_02_pos", 0.0}, {"ring_03_pos", 0.0}, {"ring_04_pos", 0.0}});
    music().LoadPianoOne(true, 1);
    game->wait(0.3);
    circle(0, 80);
    game->wait(2.5);
    EXPECT_TRUE(lidOpen());
    EXPECT_EQ(music().currentSong.value_or(""), "PianoOne");
    EXPECT_FALSE(sounds("music", "BeatUpOne"));
}

TEST_F(RingPuzzle, SolvedWithTheLidShutTheRingsNoLongerTurnAndTheFaceOpensTheLid) {
    seedRecord("JungleStumpPuzzle", with(kSolvedAngles, {{"Lid", "closed"}}));
    enter("JungleStumpPuzzle");
    circle(3, 30);
    EXPECT_TRUE(lidOpen());  // the touch on the ring face opened it as it began
    EXPECT_TRUE(sounds("sfx", "ChestOpen"));
    EXPECT_EQ(text("Lid"), "open");
    EXPECT_EQ(rotation(3), static_cast<float>(rad(-3)));
    EXPECT_EQ(stored("ring_04_pos"), rad(-3));
}

TEST_F(RingPuzzle, WithTheLidOpenTheDiscIsTakenOnceAndTheLeftStripShutsTheLid) {
    seedRecord("JungleStumpPuzzle", with(kSolvedAngles, {{"Lid", "open"}}));
    enter("JungleStumpPuzzle");
    game->tap(onCircle(180, kRadius[0]));  // the centre lies inside ring 2's outline: the disc
    EXPECT_FALSE(shows("pirateDisc"));
    EXPECT_EQ(text("PirateDisc"), "PickedUp");
    EXPECT_TRUE(holds("item_PirateDisc"));
    closeCloseUp();
    game->tap(onCircle(180, kRadius[1]));
    EXPECT_EQ(bag().entries().size(), 1u);
    EXPECT_TRUE(lidOpen());

    tapOn("hit_openLid");
    EXPECT_TRUE(sounds("sfx", "BoxOpen"));
    EXPECT_FALSE(lidOpen());
    EXPECT_EQ(text("Lid"), "closed");
    EXPECT_TRUE(shows("ringFour"));
    EXPECT_FALSE(shows("pirateDisc"));
    tapOn("hit_ring_04");
    EXPECT_TRUE(lidOpen());
    EXPECT_FALSE(shows("pirateDisc"));  // taken: the hollow stays empty

    tapOn("hit_openLid");
    game->quit();
    enter("JungleStump");
    EXPECT_TRUE(shows("rings"));
    EXPECT_FALSE(shows("rings_open"));
}

// --- what the face shows of the rings' setting

// A ring's lamp lights as the drag brings it into its window and goes out as it leaves, before the
// finger lifts; the centre ring's stays dark while its disc is missing.
TEST_F(RingPuzzle, ARingsLampIsLitWhileItStandsInItsWindowAsItTurns) {
    seedRecord("JungleStumpPuzzle", {{"ring_01_pos", 0.0}, {"ring_02_pos", 0.0}, {"ring_03_pos", 0.0}});
    enter("JungleStumpPuzzle");
    EXPECT_TRUE(shows("lamps"));
    EXPECT_EQ(litLamps(), (std::vector<int>{1, 2})) << "the empty centre ring lights nothing";
    // Ring 4 from 20 degrees, a quarter degree a step: inside (-3.5, 3.5) from 3.25 to -3.25 (the edges
    // themselves fall either way).
    const vel::Point start = onCircle(180, kRadius[3]);
    game->touchBegin(start);
    game->frame();
    double a = 180;
    std::vector<std::pair<int, bool>> seen;  // (steps, lit)
    for (int i = 1; i <= 100; ++i) {
        a -= 0.5;
        game->touchMove(onCircle(a, kRadius[3]));
        game->frame();
        if (i == 65 || i == 67 || i == 93 || i == 95) seen.emplace_back(i, shows("lamp_04"));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{65, false}, {67, true}, {93, true}, {95, false}}));
    game->touchEnd(onCircle(a, kRadius[3]));
    game->frame();
    EXPECT_EQ(litLamps(), (std::vector<int>{1, 2}));
}

// Set, the rings are the shut lid and say so; opened, the lid's picture shows and nothing of the rings.
TEST_F(RingPuzzle, SetTheRingsSayTheyAreTheLidAndOpenedNoneOfTheirWordsShow) {
    seedRecord("JungleStumpPuzzle", with(kSolvedAngles, {{"Lid", "closed"}}));
    enter("JungleStumpPuzzle");
    EXPECT_EQ(litLamps(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(shows("lid_shut"));
    tapOn("hit_ring_04");
    EXPECT_TRUE(lidOpen());
    EXPECT_TRUE(litLamps().empty());
    for (const char* k : {"lid_shut", "lamps", "ringFour", "ringThree", "ringTwo", "ringOne"}) EXPECT_FALSE(shows(k)) << k;
    tapOn("hit_openLid");
    EXPECT_TRUE(shows("lid_shut"));
    EXPECT_TRUE(shows("lamps"));
}

// The face's clue and where the notches meet it: the mark at the rim's right, where each notch points
// at nought.
TEST(RingPuzzleClue, TheFaceMarksWhereEveryNotchPointsInItsWindow) {
    const MediaPlan* plan = PlanRegistry::find("JungleStumpPuzzle");
    ASSERT_TRUE(plan);
    EXPECT_NE(std::find(plan->clues.begin(), plan->clues.end(), stumpNotchClue()), plan->clues.end());
    const PlanPicture* bg = plan->picture("jungleStumpPuzzle_bg");
    ASSERT_TRUE(bg);
    ASSERT_EQ(bg->marks.size(), 1u);
    EXPECT_EQ(bg->marks[0].text, stumpNotchMark());
    EXPECT_STREQ(stumpNotchSide(), "right");
    // On the ray from the centre to the right, beyond the outer ring's rim.
    EXPECT_NEAR(bg->marks[0].at.y, kStumpCentre.y, 4);
    EXPECT_GT(bg->marks[0].at.x, stumpRings()[3].pos.x + stumpRings()[3].pivot);
    for (const StumpRing& r : stumpRings()) {
        EXPECT_LT(r.windowFromDeg, 0) << r.field;
        EXPECT_GT(r.windowToDeg, 0) << r.field;
        const PlanPicture* ring = plan->picture(r.texture);
        ASSERT_TRUE(ring) << r.texture;
        EXPECT_EQ(ring->turn.markDeg, 0) << r.texture << ": its notch points right at nought";
    }
}

TEST_F(RingPuzzle, TheBackButtonLeavesForTheStumpAsTheTouchBegins) {
    enter("JungleStumpPuzzle");
    const auto back = game->backButtonPoint();
    ASSERT_TRUE(back);
    game->touchBegin(*back);
    game->frame();
    EXPECT_EQ(sceneName(), "JungleStump");
    EXPECT_TRUE(sounds("sfx", "Powm"));
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
}

// The win's timed step falls due after the menu has taken the room down: it does nothing, and the
// record restores the solved stump with its lid shut.
TEST_F(RingPuzzle, LeavingPlayBeforeTheLidOpensLeavesTheLidShut) {
    enterWithDisc({{"ring_02_pos", 0.0}, {"ring_03_pos", 0.0}, {"ring_04_pos", 0.0}});
    circle(0, 80);
    ASSERT_EQ(text("Solved"), "Yes");
    tapMenuButton();
    game->wait(3);
    EXPECT_FALSE(game->game().screenGamePlayHandler);
    EXPECT_EQ(text("Lid", "JungleStumpPuzzle"), "");
    EXPECT_FALSE(sounds("sfx", "ChestOpen"));
    game->quit();
    enter("JungleStumpPuzzle");
    EXPECT_FALSE(lidOpen());
    EXPECT_EQ(rotation(3), 0.0f);
    circle(3, 10);
    EXPECT_TRUE(lidOpen());
}

TEST(RingPuzzleAngle, RunsFromTheRayOnTheLeftClockwise) {
    EXPECT_NEAR(JungleStumpPuzzle::touchAngle({304, 251.999f}), 0, 0.01);
    EXPECT_NEAR(JungleStumpPuzzle::touchAngle({304, 252.001f}), 360, 0.01);
    EXPECT_NEAR(JungleStumpPuzzle::touchAngle({404, 152}), 90, 1e-9);
    EXPECT_NEAR(JungleStumpPuzzle::touchAngle({504, 252}), 180, 1e-9);
    EXPECT_NEAR(JungleStumpPuzzle::touchAngle({404, 352}), 270, 1e-9);
}

}  // namespace
}  // namespace vellorin
