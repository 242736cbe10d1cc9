// The prism: the mirror seated and turned back and forth through its five positions, the beams and
// diamonds of each, the crystals seated and lit, the sockets' answers, and the solve by the white
// crystal in the middle, whichever comes last.
#include <set>

#include "ChambersFixture.hpp"

namespace vellorin {
namespace {

using testing::Record;
using Keys = std::set<std::string>;

// The middle number names a set of pieces, not a mirror position. The cases below pair 01 with
// position 0, 02 with 1, 05 with 2, 03 with 3 and 04 with 4; 06 belongs to the solve.
const char* const kAllBeams[] = {"beam_01_p01", "beam_01_p02", "beam_02_p01", "beam_02_p02", "beam_02_p03",
                                 "beam_03_p01", "beam_03_p02", "beam_03_p03", "beam_04_p01", "beam_04_p02",
                                 "beam_05_p01", "beam_05_p02", "beam_06_p01", "beam_06_p02"};
// Only the four diamonds of the pedestal. The d_05 pictures stand for the white crystal, so
// crystalsShown() reports them instead.
const char* const kDiamonds[] = {"d_01_on", "d_02_on", "d_03_on", "d_04_on"};

// Reads the pedestal in two ways that the tests hold against each other: the pictures on screen,
// as sets of keys, and the ChamberPrism record in the saved game. Comparing whole sets catches a
// picture left on by mistake as well as a missing one.
class Prism : public testing::ChamberPlay {
protected:
    Keys beamsShown() { return shown(kAllBeams); }
    Keys diamondsShown() { return shown(kDiamonds); }
    // Taking the array by reference keeps its length, so one helper serves lists of different
    // sizes. The result is a set, so the order in which a case writes its expected keys does not
    // matter.
    template <std::size_t N>
    Keys shown(const char* const (&keys)[N]) {
        Keys out;
        for (const char* k : keys)
            if (showsKey(k)) out.insert(k);
        return out;
    }
    // The colour crystals shown, each as the picture it shows ("red_on", "green_off", ...).
    Keys crystalsShown() {
        Keys out;
        // Both forms of each crystal are looked for, so one drawn lit and unlit at once gives two
        // keys and fails the comparison. An empty socket gives none.
        for (const char* k : {"red_on", "red_off", "green_on", "green_off", "blue_on", "blue_off", "d_05_on", "d_05_off"})
            if (showsKey(k)) out.insert(k);
        return out;
    }
    std::string mirrorShown() {
        // Returns the lowest position whose picture shows, or an empty string when no mirror is
        // drawn. It would not notice a second mirror picture showing at the same time.
        for (int i = 0; i < 5; ++i) {
            const std::string k = "mirror_pos_0" + std::to_string(i);
            if (showsKey(k)) return k;
        }
        return "";
    }
    // Reads the saved record, not the screen. recordNamed throws when the room has no record yet,
    // so a test calls this only after the record was seeded or written.
    int storedPos() { return static_cast<int>(recordNamed("ChamberPrism")->at("MirrorPos").asNumber()); }
    bool storedDir() { return recordNamed("ChamberPrism")->at("MirrorDir").asBool(); }
    // Each turn is a real tap, so it needs the mirror seated and the room free to take touches.
    // The direction comes from the record: a test must know MirrorDir to predict where the turn
    // ends.
    void turn(int times = 1) {
        for (int i = 0; i < times; ++i) {
            tapFirst("hit_mirror");
            game->wait(0.1);
        }
    }
    // The waves asked for from now (each alternating play is one of the two ids).
    bool waved() { return sounds("sfx", "CrystalWave") || sounds("sfx", "CrystalWaveTwo"); }
    bool pinged() { return sounds("sfx", "CrystalPing") || sounds("sfx", "CrystalPingTwo"); }
    // Called before the tap under test, so that waved() and pinged() cannot pick up an effect
    // still sounding from the entry, the arming or an earlier tap.
    void quiet() { game->wait(1.3); }  // every effect over
};

// Each piece of the beam is drawn as a ray across its own picture; the ray of the full-light
// position, which shows whatever is seated, ends on the white socket and says so.
TEST(PrismArt, EveryRayKeepsToItsPictureAndTheFullLightRayFallsOnTheWhiteSocket) {
    // The plan alone is read here, so this case launches no game and needs no saved state.
    const MediaPlan& plan = testing::planOf("ChamberPrism");
    const PlanHotspot* white = plan.hotspot("hit_white");
    ASSERT_TRUE(white);
    const vel::Rect socket = vel::boundsOf(white->outline);
    for (const char* key : kAllBeams) {
        const PlanPicture* beam = plan.picture(key);
        ASSERT_TRUE(beam) << key;
        // The piece must still exist in the plan, which the line above has checked, but it is not
        // held to the four-point shape of a ray.
        if (std::string(key) == "beam_06_p01") continue;  // the solve's wash of light
        ASSERT_EQ(beam->drawnAs.size(), 4u) << key;
        // Corners may overshoot the picture by 8 on each side: a piece at x 100 that is 50 wide
        // admits corners from x 92 to 158.
        for (const vel::Point q : beam->drawnAs)
            EXPECT_TRUE(q.x >= beam->pos.x - 8 && q.y >= beam->pos.y - 8 && q.x <= beam->pos.x + beam->size.x + 8 &&
                        q.y <= beam->pos.y + beam->size.y + 8)
                << key << " at (" << q.x << ", " << q.y << ")";
    }
    const PlanPicture* full = plan.picture("beam_05_p01");
    ASSERT_TRUE(full && full->drawnAs.size() == 4);
    // Corners 1 and 2 bound the far end of the ray, so their midpoint is where its centre line
    // stops. Reordering the corners in the plan would make this measure another edge.
    const vel::Point end{(full->drawnAs[1].x + full->drawnAs[2].x) / 2, (full->drawnAs[1].y + full->drawnAs[2].y) / 2};
    EXPECT_TRUE(socket.contains(end)) << "the ray ends at (" << end.x << ", " << end.y << ")";
    ASSERT_EQ(full->marks.size(), 1u);
    EXPECT_NE(full->marks[0].text.find("white socket"), std::string::npos);
}

TEST_F(Prism, AFreshPedestalShowsNothingAndTheMountDescribesTheLight) {
    // Items are seeded before enter(), because the seeded inventory is what the launch reads.
    seedItems({"item_CrystalRed"});
    enter("ChamberPrism");
    EXPECT_TRUE(beamsShown().empty());
    EXPECT_TRUE(diamondsShown().empty());
    EXPECT_TRUE(crystalsShown().empty());
    EXPECT_EQ(mirrorShown(), "");
    EXPECT_NE(lineOf("hit_mirror"), "");
    // An armed crystal gets a line at the mirror's mount too, and it must stay in the bag: the
    // mount takes the mirror, not a crystal.
    arm("item_CrystalRed");
    EXPECT_NE(lineOf("hit_mirror"), "");
    EXPECT_TRUE(holds("item_CrystalRed"));
    // Looking and a refused item leave no trace: the room must not create its record before
    // something is really seated.
    EXPECT_FALSE(recordOf("ChamberPrism"));
    EXPECT_TRUE(sounds("ambient", "Darkness"));
}

// One saved record and the complete picture expected from it. An empty mirror name or an empty set
// means that nothing of that kind may show.
struct EntryCase {
    const char* what;
    Record prism;
    const char* mirror;
    Keys diamonds, beams, crystals;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

class PrismEntry : public Prism, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PrismEntry, DrawsTheStoredPosition) {
    const EntryCase& c = GetParam();
    // The record must be stored before the room is entered, since the drawing under test is the
    // one the room makes from it on entry.
    seedRecord("ChamberPrism", c.prism);
    enter("ChamberPrism");
    EXPECT_EQ(mirrorShown(), c.mirror);
    EXPECT_EQ(diamondsShown(), c.diamonds);
    EXPECT_EQ(beamsShown(), c.beams);
    EXPECT_EQ(crystalsShown(), c.crystals);
    // This matters most for saved_during_the_solve: a record that already says Solved, with the
    // mirror at 2, must not lock the room or restart the solve on entry.
    EXPECT_FALSE(busy());
}

// Builds a record with the mirror seated and its direction set to false, so the next turn goes
// down: mirrorAt(3) turns to 2. Cases that must turn upwards write their rows out in full with
// MirrorDir true.
Record mirrorAt(int pos, Record more = {}) {
    more.insert(more.begin(), {{"Mirror", "Attached"}, {"MirrorPos", pos}, {"MirrorDir", false}});
    return more;
}

// A seated crystal on the path takes the pieces beyond it. At position 1 the bare mirror shows
// p01, p02 and p03 of beam_02, while red and green together leave p01. Position 9 is drawn as 4,
// the last one, and a missing position as 1. Without a mirror the crystals are unlit and no beam
// shows.
INSTANTIATE_TEST_SUITE_P(
    Records, PrismEntry,
    ::testing::Values(
        EntryCase{"crystals_without_mirror", {{"Red", "Attached"}, {"White", "Attached"}}, "", {}, {}, {"red_off"}},
        EntryCase{"bare_mirror_at_0", mirrorAt(0), "mirror_pos_00", {"d_01_on"}, {"beam_01_p01", "beam_01_p02"}, {}},
        EntryCase{"bare_mirror_at_1", mirrorAt(1), "mirror_pos_01", {"d_02_on", "d_03_on"},
                  {"beam_02_p01", "beam_02_p02", "beam_02_p03"}, {}},
        EntryCase{"red_and_green_at_1", mirrorAt(1, {{"Red", "Attached"}, {"Green", "Attached"}}), "mirror_pos_01",
                  {"d_02_on"}, {"beam_02_p01"}, {"red_on", "green_on"}},
        EntryCase{"red_at_2", mirrorAt(2, {{"Red", "Attached"}}), "mirror_pos_02", {}, {"beam_05_p01"}, {"red_on"}},
        EntryCase{"blue_at_3", mirrorAt(3, {{"Blue", "Attached"}}), "mirror_pos_03", {"d_03_on", "d_02_on"},
                  {"beam_03_p01", "beam_03_p02"}, {"blue_on"}},
        EntryCase{"green_at_4", mirrorAt(4, {{"Green", "Attached"}}), "mirror_pos_04", {"d_04_on"},
                  {"beam_04_p01", "beam_04_p02"}, {"green_off"}},
        EntryCase{"saved_during_the_solve", mirrorAt(2, {{"Red", "Attached"}, {"Green", "Attached"}, {"Blue", "Attached"},
                                                         {"White", "Attached"}, {"Solved", "Yes"}}),
                  "mirror_pos_02", {}, {"beam_05_p01"}, {"red_on", "green_off", "blue_off", "d_05_off"}},
        EntryCase{"position_beyond_the_last", mirrorAt(9), "mirror_pos_04", {"d_04_on"}, {"beam_04_p01", "beam_04_p02"}, {}},
        EntryCase{"mirror_without_position", {{"Mirror", "Attached"}}, "mirror_pos_01", {"d_02_on", "d_03_on"},
                  {"beam_02_p01", "beam_02_p02", "beam_02_p03"}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Where the pictures overlap, the later ones cover the earlier: the mirror, the diamonds, the white
// crystal, then red, blue and green, and the beams over them all.
TEST_F(Prism, ThePedestalIsDrawnFromTheMirrorUpToTheCrystalsRedBlueGreenAndTheBeams) {
    // Every socket is filled so that each crystal has a picture to place in the order.
    seedRecord("ChamberPrism", mirrorAt(1, {{"Red", "Attached"}, {"Green", "Attached"}, {"Blue", "Attached"},
                                            {"White", "Attached"}}));
    enter("ChamberPrism");
    std::vector<int> order;
    for (const char* k : {"chamberPrism_bg", "mirror_pos_01", "d_01_on", "d_02_on", "d_03_on", "d_04_on", "d_05_off",
                          "red_on", "blue_off", "green_on", "beams"}) {
        // The picture has to exist but need not show: d_01_on, for one, is not lit at position 1
        // and must still hold its place among the children.
        const vel::DisplayObject* o = pictureOf(k);
        ASSERT_TRUE(o) << k;
        ASSERT_TRUE(o->parent()) << k;
        ASSERT_TRUE(roomView());
        // Child indexes can be compared only within one parent, so a picture moved into a
        // container of its own fails here instead of giving a meaningless order.
        ASSERT_EQ(o->parent(), roomView()) << k;
        order.push_back(roomView()->childIndex(o));
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
}

TEST_F(Prism, AMirrorFoundWithoutAPositionHasItStoredSoEveryChamberReadsTheSameLight) {
    seedRecord("ChamberPrism", {{"Mirror", "Attached"}, {"Red", "Attached"}});
    enter("ChamberPrism");
    // Entering the room is enough to write the default position; no turn is needed. ChamberLight
    // reads the saved game, so a default that was only drawn could leave other readers with a
    // different light.
    EXPECT_EQ(storedPos(), 1);
    EXPECT_TRUE(ChamberLight::read(game->game().SavedGame).lit(Colour::Red));
    EXPECT_TRUE(showsKey("red_on"));
}

TEST_F(Prism, TheMirrorSeatedComesInAtPositionOneAndIsStoredThere) {
    seedRecord("ChamberPrism", {{"Red", "Attached"}});
    // The second item is a bystander: it shows that seating the mirror removes that one item and
    // not the rest of the bag.
    seedItems({"item_Mirror", "item_Shell"});
    enter("ChamberPrism");
    arm("item_Mirror");
    tapFirst("hit_mirror");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(waved());
    EXPECT_FALSE(holds("item_Mirror"));
    EXPECT_TRUE(holds("item_Shell"));
    EXPECT_EQ(armedItem(), "");
    EXPECT_TRUE(recorded("ChamberPrism", "Mirror", "Attached"));
    EXPECT_EQ(storedPos(), 1);
    // False means downwards, which is why the first turn at the end of this test goes from 1 to 0
    // and not to 2.
    EXPECT_FALSE(storedDir());
    EXPECT_EQ(mirrorShown(), "mirror_pos_01");
    EXPECT_EQ(crystalsShown(), Keys{"red_on"});
    // Kept for comparison with the second entry, so the picture made by seating the mirror and the
    // one rebuilt from the record must agree. Red, seated beforehand, takes beam_02_p03.
    const Keys beams = beamsShown(), diamonds = diamondsShown();
    EXPECT_EQ(beams, (Keys{"beam_02_p01", "beam_02_p02"}));
    // Entered again, the pedestal is as it was left, and the red wing is lit.
    enter("ChamberPrism");
    EXPECT_EQ(mirrorShown(), "mirror_pos_01");
    EXPECT_EQ(beamsShown(), beams);
    EXPECT_EQ(diamondsShown(), diamonds);
    EXPECT_EQ(crystalsShown(), Keys{"red_on"});
    EXPECT_TRUE(ChamberLight::read(game->game().SavedGame).lit(Colour::Red));
    // The first turn goes down to 0.
    turn();
    EXPECT_EQ(storedPos(), 0);
}

TEST_F(Prism, TheMirrorTurnsBackAndForthThroughItsFivePositionsAndStoresEachTurn) {
    seedRecord("ChamberPrism", mirrorAt(1));
    enter("ChamberPrism");
    // The start is 1 going down. The direction flips on the turn that leaves an end, not on the
    // one that reaches it: the first turn stores 0 with false, the second stores 1 with true, and
    // likewise 4 is stored with true and the 3 after it with false.
    const int expected[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1};
    const bool dirs[] = {false, true, true, true, true, false, false, false, false, true};
    for (int i = 0; i < 10; ++i) {
        turn();
        EXPECT_EQ(storedPos(), expected[i]) << i;
        EXPECT_EQ(storedDir(), dirs[i]) << i;
        EXPECT_EQ(mirrorShown(), "mirror_pos_0" + std::to_string(expected[i]));
    }
    EXPECT_TRUE(sounds("sfx", "ThakThree"));
}

TEST_F(Prism, ATurnDrawsThePositionsOwnDiamondAloneAndLightsTheCrystalsOnItsPath) {
    // The start is 4 going down, so three turns pass 3, 2 and 1 with all colours seated. Red is
    // lit at each of them, blue only at 3 and green only at 1.
    seedRecord("ChamberPrism", mirrorAt(4, {{"Red", "Attached"}, {"Blue", "Attached"}, {"Green", "Attached"}}));
    enter("ChamberPrism");
    turn();  // 3
    EXPECT_EQ(diamondsShown(), Keys{"d_03_on"});
    EXPECT_EQ(beamsShown(), Keys{"beam_03_p01"});
    EXPECT_EQ(crystalsShown(), (Keys{"red_on", "green_off", "blue_on"}));
    turn();  // 2
    EXPECT_EQ(diamondsShown(), Keys{});
    EXPECT_EQ(beamsShown(), Keys{"beam_05_p01"});
    EXPECT_EQ(crystalsShown(), (Keys{"red_on", "green_off", "blue_off"}));
    turn();  // 1
    EXPECT_EQ(diamondsShown(), Keys{"d_02_on"});
    EXPECT_EQ(crystalsShown(), (Keys{"red_on", "green_on", "blue_off"}));
}

// The record is the state before the turn; the case's name gives the position that the turn
// reaches.
struct WaveCase {
    const char* what;
    Record prism;  // the mirror one turn before
    bool wave;
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.what; }

class PrismTurnWave : public Prism, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(PrismTurnWave, SwellsOnlyWhereASeatedCrystalCatchesTheBeam) {
    seedRecord("ChamberPrism", GetParam().prism);
    enter("ChamberPrism");
    // Anything heard at the entry must be over, or a wave from it would be taken for one caused by
    // the turn.
    quiet();
    turn();
    EXPECT_TRUE(sounds("sfx", "ThakThree"));
    EXPECT_EQ(waved(), GetParam().wave);
}

// The wave depends on the position reached and on the colour: green counts at 1 but not at 2, red
// at 2 but not at 4, blue at 3 and 4 but not at 1, and position 0 stays silent even with green.
// The rows that start at 0 give no direction, as the turn from there goes up to 1.
INSTANTIATE_TEST_SUITE_P(
    Turns, PrismTurnWave,
    ::testing::Values(WaveCase{"to_0_even_with_green", mirrorAt(1, {{"Green", "Attached"}}), false},
                      WaveCase{"to_1_with_green", {{"Mirror", "Attached"}, {"MirrorPos", 0}, {"Green", "Attached"}}, true},
                      WaveCase{"to_1_with_blue_only", {{"Mirror", "Attached"}, {"MirrorPos", 0}, {"Blue", "Attached"}}, false},
                      WaveCase{"to_2_with_red", {{"Mirror", "Attached"}, {"MirrorPos", 1}, {"MirrorDir", true}, {"Red", "Attached"}},
                               true},
                      WaveCase{"to_2_with_green_only",
                               {{"Mirror", "Attached"}, {"MirrorPos", 1}, {"MirrorDir", true}, {"Green", "Attached"}}, false},
                      WaveCase{"to_3_with_blue", mirrorAt(4, {{"Blue", "Attached"}}), true},
                      WaveCase{"to_4_with_blue", {{"Mirror", "Attached"}, {"MirrorPos", 3}, {"MirrorDir", true}, {"Blue", "Attached"}},
                               true},
                      WaveCase{"to_4_with_red_only",
                               {{"Mirror", "Attached"}, {"MirrorPos", 3}, {"MirrorDir", true}, {"Red", "Attached"}}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Prism, ACrystalSeatedOnTheBeamGlowsAndCatchesItsPiece) {
    seedRecord("ChamberPrism", mirrorAt(1));
    seedItems({"item_CrystalRed"});
    enter("ChamberPrism");
    // The diamond must be lit beforehand, or finding it still lit after the seating would prove
    // nothing.
    ASSERT_TRUE(diamondsShown().count("d_03_on"));
    arm("item_CrystalRed");
    quiet();
    tapFirst("hit_red");
    EXPECT_TRUE(sounds("sfx", "CrystalPing"));
    EXPECT_TRUE(waved());
    EXPECT_TRUE(showsKey("red_on"));
    // The crystal now stops the light, so the piece beyond it goes at once, while the diamond is
    // redrawn only by a turn.
    EXPECT_FALSE(showsKey("beam_02_p03"));
    EXPECT_TRUE(showsKey("d_03_on"));  // stays until the next turn
    EXPECT_TRUE(recorded("ChamberPrism", "Red", "Attached"));
    EXPECT_FALSE(holds("item_CrystalRed"));
}

TEST_F(Prism, ACrystalSeatedOffTheBeamOrBeforeTheMirrorOnlyPings) {
    // Green is off the path at 3. The direction is down, so two turns bring the mirror to 1, where
    // green catches the beam.
    seedRecord("ChamberPrism", mirrorAt(3));
    seedItems({"item_CrystalGreen"});
    enter("ChamberPrism");
    arm("item_CrystalGreen");
    quiet();
    tapFirst("hit_green");
    EXPECT_TRUE(sounds("sfx", "CrystalPing"));
    EXPECT_FALSE(waved());
    EXPECT_TRUE(showsKey("green_off"));
    turn();  // 2
    turn();  // 1: green now on the path
    EXPECT_TRUE(showsKey("green_on"));
}

TEST_F(Prism, TheRedCrystalBeforeTheMirrorLightsWhenTheMirrorComes) {
    seedItems({"item_CrystalRed", "item_Mirror"});
    enter("ChamberPrism");
    arm("item_CrystalRed");
    tapFirst("hit_red");
    // There is no light without the mirror, so the seated crystal stays unlit and silent apart
    // from its ping.
    EXPECT_FALSE(waved());
    EXPECT_TRUE(showsKey("red_off"));
    arm("item_Mirror");
    tapFirst("hit_mirror");
    // The mirror comes in at position 1, where red lies on the path: seating it must also redraw
    // crystals that were seated earlier.
    EXPECT_TRUE(showsKey("red_on"));
}

// A tap that changes nothing must answer in exactly one of two ways, by a line or by a ping.
struct AnswerCase {
    const char* socket;
    const char* item;  // "" for none
    bool line;         // a refusal or look line (else the ping of a seated crystal)
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.socket << " with " << (*c.item ? c.item : "nothing"); }

class PrismSocketAnswers : public Prism, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PrismSocketAnswers, LeaveTheStateAndTheBagAsTheyAre) {
    const AnswerCase& c = GetParam();
    // Blue is seated while a blue crystal is also in the bag. That makes hit_blue the occupied
    // socket and the other three the empty ones.
    seedRecord("ChamberPrism", mirrorAt(1, {{"Blue", "Attached"}}));
    seedItems({"item_Marble", "item_CrystalRed", "item_CrystalGreen", "item_CrystalBlue", "item_Shell"});
    enter("ChamberPrism");
    if (*c.item) arm(c.item);
    // Taken after arming and before the tap, so that the comparison covers the tap alone. It spans
    // the whole store, so a stray write to any record is caught, not just one to this room's.
    const auto before = game->store().dump();
    quiet();
    hushLine();
    tapFirst(c.socket);
    // The line and the ping exclude each other: a refusal must not ping, and an occupied socket
    // tapped with nothing armed must not speak.
    EXPECT_EQ(line() != "", c.line) << line();
    EXPECT_EQ(pinged(), !c.line);
    EXPECT_EQ(game->store().dump(), before);
    // A refused item stays armed, so the player can try it on another socket without picking it
    // again.
    EXPECT_EQ(armedItem(), c.item);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrismSocketAnswers,
                         ::testing::Values(AnswerCase{"hit_red", "item_Marble", true}, AnswerCase{"hit_red", "", true},
                                           AnswerCase{"hit_red", "item_Shell", true},
                                           AnswerCase{"hit_green", "item_Marble", true},
                                           AnswerCase{"hit_green", "item_CrystalRed", true},
                                           AnswerCase{"hit_green", "item_CrystalBlue", true},
                                           AnswerCase{"hit_blue", "item_CrystalRed", true},
                                           AnswerCase{"hit_blue", "item_CrystalGreen", true},
                                           AnswerCase{"hit_blue", "", false},
                                           AnswerCase{"hit_blue", "item_Marble", true},
                                           AnswerCase{"hit_white", "item_Marble", true},
                                           AnswerCase{"hit_white", "item_CrystalGreen", true},
                                           AnswerCase{"hit_white", "", true}),
                         [](const auto& info) {
                             // Cuts the prefixes hit_ and item_, giving names such as red_Marble
                             // or blue_nothing. Each pair of socket and item must occur once,
                             // since GoogleTest needs distinct names within a suite.
                             return std::string(info.param.socket).substr(4) + "_" +
                                    (*info.param.item ? std::string(info.param.item).substr(5) : "nothing");
                         });

// Once a crystal is seated its item is gone: tapping the socket again only pings, and nothing else in
// the bag is touched.
TEST_F(Prism, ASocketTappedAgainAfterSeatingRemovesNothingMore) {
    seedRecord("ChamberPrism", mirrorAt(1));
    seedItems({"item_CrystalRed", "item_Shell"});
    enter("ChamberPrism");
    arm("item_CrystalRed");
    tapFirst("hit_red");
    ASSERT_FALSE(holds("item_CrystalRed"));
    quiet();
    tapFirst("hit_red");
    EXPECT_TRUE(pinged());
    EXPECT_TRUE(holds("item_Shell"));
    // One entry is left, the bystander: the second tap neither removed it nor put the crystal
    // back.
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Prism, TheDiamondsPingWhateverTheStateAlternatingWithTheWaves) {
    // Nothing is seeded, so the diamonds answer even with no mirror, no crystal and no record.
    enter("ChamberPrism");
    tapFirst("hit_d_01");
    EXPECT_TRUE(sounds("sfx", "CrystalPingTwo"));
    tapFirst("hit_d_02");
    EXPECT_TRUE(sounds("sfx", "CrystalPing"));
}

TEST_F(Prism, TheWhiteCrystalInTheMiddleSolvesAndLeadsBackToTheHubFiveSecondsLater) {
    // The mirror already stands in the middle with the three colours seated, so the white crystal
    // is the last piece and its seating starts the solve.
    seedRecord("ChamberPrism", mirrorAt(2, {{"Red", "Attached"}, {"Green", "Attached"}, {"Blue", "Attached"}}));
    seedItems({"item_CrystalWhite"});
    enter("ChamberPrism");
    arm("item_CrystalWhite");
    tapFirst("hit_white");
    EXPECT_TRUE(sounds("sfx", "CrystalPing"));
    EXPECT_TRUE(waved());
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    EXPECT_TRUE(recorded("ChamberPrism", "Solved", "Yes"));
    EXPECT_TRUE(recorded("ChamberPrism", "White", "Attached"));
    EXPECT_FALSE(holds("item_CrystalWhite"));
    // The room is locked from the moment of the solve until it leaves; the taps below rely on
    // this.
    EXPECT_TRUE(busy());
    EXPECT_EQ(diamondsShown().size(), 4u);
    // The wash replaces the ray of position 2, so beam_05_p01 must be gone.
    EXPECT_EQ(beamsShown(), Keys{"beam_06_p01"});
    EXPECT_EQ(crystalsShown(), (Keys{"red_on", "green_on", "blue_on", "d_05_on"}));
    EXPECT_TRUE(ChamberLight::read(game->game().SavedGame).fullLight());

    // Both taps fall in the locked time. The back arrow must not leave early, and the mirror must
    // stay at 2, since a turn would undo the full light that was just stored.
    tapBack();
    tapFirst("hit_mirror");
    EXPECT_EQ(storedPos(), 2);
    game->wait(1.0);
    EXPECT_TRUE(sounds("music", "LightBeam"));
    EXPECT_TRUE(showsKey("beam_06_p02"));
    // With the second waited above this makes about 4.8 seconds, just short of the five; the next
    // 0.3 carries the clock past them.
    game->wait(3.8);
    EXPECT_EQ(sceneName(), "ChamberPrism");
    game->wait(0.3);
    EXPECT_EQ(sceneName(), "Chamber");
    // The snapshot exists only in a cross-fade, so this tells the room change apart from a black
    // cut.
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
}

TEST_F(Prism, TheWhiteCrystalSeatedAwayFromTheMiddleWaitsForTheMirror) {
    // Direction true at 2 sends the first turn up to 3, away from the middle. The way back then
    // runs 4, 3, 2.
    seedRecord("ChamberPrism", {{"Mirror", "Attached"}, {"MirrorPos", 2}, {"MirrorDir", true}, {"Red", "Attached"}});
    seedItems({"item_CrystalWhite"});
    enter("ChamberPrism");
    turn();  // 3
    arm("item_CrystalWhite");
    tapFirst("hit_white");
    EXPECT_TRUE(showsKey("d_05_off"));
    EXPECT_FALSE(recorded("ChamberPrism", "Solved", "Yes"));
    EXPECT_FALSE(busy());
    turn();  // 4
    turn();  // 3
    // Passing 3 a second time with the white crystal seated must not solve: only the middle
    // position does.
    EXPECT_FALSE(busy());
    turn();  // 2: solved
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    EXPECT_TRUE(recorded("ChamberPrism", "Solved", "Yes"));
    EXPECT_EQ(storedPos(), 2);
    EXPECT_TRUE(busy());
}

TEST_F(Prism, AGameSavedDuringTheSolveSolvesAgainWhenTheMirrorComesBackToTheMiddle) {
    // No colour crystal is in this record: the white crystal and the mirror at 2 are enough for
    // the solve.
    seedRecord("ChamberPrism", mirrorAt(2, {{"White", "Attached"}, {"Solved", "Yes"}}));
    enter("ChamberPrism");
    // The entry does not replay the solve although the mirror is at 2. It takes a turn that
    // arrives there, so the path runs 1, 0, 1 and back to 2.
    EXPECT_FALSE(busy());
    turn();  // 1
    turn();  // 0
    turn();  // 1
    // Checked before the last turn, so the sound found after it can only come from reaching the
    // middle.
    EXPECT_FALSE(sounds("sfx", "OhmTwo"));
    turn();  // 2
    EXPECT_TRUE(sounds("sfx", "OhmTwo"));
    game->wait(5.1);
    EXPECT_EQ(sceneName(), "Chamber");
}

TEST_F(Prism, TheBackArrowReturnsToTheHub) {
    enter("ChamberPrism");
    expectBackArrowTo("Chamber");
}

// The whole pedestal in one go: the mirror, the three colour crystals, five positions, the white crystal.
TEST_F(Prism, ScenarioFromAnEmptyPedestalToFullLight) {
    seedItems({"item_Mirror", "item_CrystalRed", "item_CrystalGreen", "item_CrystalBlue", "item_CrystalWhite"});
    enter("ChamberPrism");
    arm("item_Mirror");
    tapFirst("hit_mirror");
    arm("item_CrystalRed");
    tapFirst("hit_red");
    arm("item_CrystalGreen");
    tapFirst("hit_green");
    arm("item_CrystalBlue");
    tapFirst("hit_blue");
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        turn();
        seen.push_back(storedPos());
        // Read afresh at each position, so that the light saved for other readers and the crystals
        // drawn here must agree after every turn, not only at the end.
        const ChamberLight l = ChamberLight::read(game->game().SavedGame);
        EXPECT_EQ(l.lit(Colour::Red), showsKey("red_on"));
        EXPECT_EQ(l.lit(Colour::Green), showsKey("green_on"));
        EXPECT_EQ(l.lit(Colour::Blue), showsKey("blue_on"));
    }
    // The mirror is seated at 1 going down, hence 0 first. Position 2 is passed with all three
    // colours seated and nothing happens, as the white crystal is still in the bag.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    arm("item_CrystalWhite");
    tapFirst("hit_white");
    // The white crystal is seated at 4, so it waits for the mirror; two turns down, to 3 and then
    // 2, complete the solve.
    EXPECT_FALSE(busy());
    turn(2);  // 3, 2
    EXPECT_TRUE(busy());
    EXPECT_TRUE(ChamberLight::read(game->game().SavedGame).fullLight());
    game->wait(5.1);
    EXPECT_EQ(sceneName(), "Chamber");
    // All five items were used up by their sockets, none left behind and none returned by the
    // solve.
    EXPECT_TRUE(bag().entries().empty());
}

}  // namespace
}  // namespace vellorin
