// The pointer device: its parts and arms restored from the record, the three parts attached, arms
// turned by drags about the pivot and by the dial, the windows' exact edges, the solve and the lid
// opening two seconds later, the lid and the coin afterwards, and the book's clue agreeing with the
// windows.
#include <cmath>
#include <map>
#include <numbers>

#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/farcoast/TriremeDevice.hpp"
#include "screens/ingamescreens/farcoast/TriremeShared.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;
// The pin the arms turn on, in stage coordinates. Touch angles are measured round it, so it has to
// agree with the room's own pivot.
constexpr vel::Point kPivot{353, 257};
// Where the dial is taken hold of; only the vertical way of the finger is varied from here.
constexpr vel::Point kDial{735, 240};
constexpr vel::Point kFace{200, 420};  // on the face, on no arm, away from the bar

double rad(double degrees) { return degrees * std::numbers::pi / 180; }

// Fixture for the device. Arms are numbered from 0 here but from 1 in picture, hotspot and record
// names. Angles are read in degrees, while the room keeps whole tenths and the record stores
// radians.
class Device : public testing::RoomPlay {
protected:
    // Null whenever another room is on screen.
    TriremeDevice* device() { return dynamic_cast<TriremeDevice*>(room()); }
    // Arm `arm` (0 to 5) in degrees.
    double angle(int arm) {
        // Throws because the helper returns a value, and GoogleTest's ASSERT macros work only in
        // functions returning void.
        if (!device()) throw std::runtime_error("no device on screen");
        return device()->armAngles()[static_cast<std::size_t>(arm)] / 10.0;
    }
    // A point `along` below the pin of arm `arm`, as the arm stands now.
    vel::Point onArm(int arm, float along = 90) {
        // Zero hangs straight down and positive angles turn clockwise, towards the left. Arm 1
        // (index 0) at 60 degrees and 90 along gives about (275, 302): 78 left of the pin and 45
        // below it.
        const double a = rad(angle(arm));
        // The pin of the arm with index 2 sits three points to the left of the others.
        const float x = arm == 2 ? 350 : kPivot.x;
        return {x - static_cast<float>(std::sin(a)) * along, kPivot.y + static_cast<float>(std::cos(a)) * along};
    }
    // The stage point at touch angle `alpha` (degrees: 0 left of the pivot, 90 above, 180 right).
    static vel::Point around(double alpha, float r = 120) {
        // At 270 the cosine is 0 and the sine -1, which gives (353, 377), straight below the pin.
        // Growing angles therefore go clockwise, from below over the left to above.
        return {kPivot.x - r * static_cast<float>(std::cos(rad(alpha))), kPivot.y - r * static_cast<float>(std::sin(rad(alpha)))};
    }
    // Each touch helper runs a frame after its event, so the room sees one step at a time and the
    // moves of a drag are not merged.
    void begin(vel::Point p) {
        game->touchBegin(p);
        game->frame();
    }
    void move(vel::Point p) {
        game->touchMove(p);
        game->frame();
    }
    void end(vel::Point p) {
        game->touchEnd(p);
        game->frame();
    }
    // Takes hold of arm `arm` and moves the finger round the pivot `moves` times by `by` degrees each
    // (positive: clockwise), then lets go.
    void dragArm(int arm, int moves, double by = 0.5) {
        const vel::Point start = onArm(arm);
        // The reverse of around(): atan2 plus 180 gives the touch angle of the starting point. An
        // arm hanging down starts at 90 + 180 = 270.
        const double a0 = std::atan2(start.y - kPivot.y, start.x - kPivot.x) * 180 / std::numbers::pi + 180;
        begin(start);
        // An arm turns one degree for each move whatever the distance, so `moves` is also the
        // number of degrees turned. The small default step keeps the finger near the arm and
        // usually clear of the jump at 360.
        for (int i = 1; i <= moves; ++i) move(around(a0 + by * i));
        end(around(a0 + by * moves));
    }
    // Drags the dial `moves` times, `dy` points each (negative: up).
    void dragDial(int moves, float dy) {
        begin(kDial);
        // Positions are counted from the start, so ten moves of -4 end 40 points above it. The
        // dial steps once for each move, whatever dy is.
        for (int i = 1; i <= moves; ++i) move({kDial.x, kDial.y + dy * static_cast<float>(i)});
        end({kDial.x, kDial.y + dy * static_cast<float>(moves)});
    }
    void tapFace() { game->tap(kFace); }
    void enterWith(const Record& r, std::initializer_list<std::string_view> items = {}) {
        reseed("TriremeDevice", r);
        // The bag is seeded before the room is entered, and only when items are given.
        if (items.size()) seedItems(items);
        enter("TriremeDevice");
    }
    vel::MovieClip* moon() { return dynamic_cast<vel::MovieClip*>(pictureOf("anima_")); }
    bool armShows(int arm) { return shows("arm_0" + std::to_string(arm + 1)); }
    // The angle as stored, in radians, from a name counted from 1: arm 0 is read from
    // "arm_01_pos".
    double saved(int arm) { return recordNamed("TriremeDevice")->at("arm_0" + std::to_string(arm + 1) + "_pos").asNumber(); }
};

// All three loose parts in place but not yet solved. With the starting angles, the end of the next
// touch on the face would solve it, so tests that start from here move an arm first or add
// "Solved".
const Record kAllParts = {{"Ball", "Attached"}, {"Mars", "Attached"}, {"Sun", "Attached"}};

// --- restoring

struct Restore {
    const char* what;
    Record record;
    // arm3 and arm4 are the two pointers that have to be attached. works covers the other four
    // arms, the disc, the cross, the lid and the cap, which all disappear together when the lid
    // stands open.
    bool moon, arm3, arm4, works, lidOpen, coin;
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class DeviceRestores : public Device, public ::testing::WithParamInterface<Restore> {};

// Checks pictures, hotspot forms and live hotspots together, because the lid's state decides all
// three.
TEST_P(DeviceRestores, ItsPartsLidAndCoinFromTheRecord) {
    const Restore& c = GetParam();
    enterWith(c.record);
    EXPECT_EQ(shows("anima_"), c.moon);
    EXPECT_EQ(armShows(2), c.arm3);
    EXPECT_EQ(armShows(3), c.arm4);
    // These four arms belong to the device from the start, so they depend only on the lid and
    // never on the parts attached.
    for (int arm : {0, 1, 4, 5}) EXPECT_EQ(armShows(arm), c.works) << arm;
    for (const char* key : {"trireme_device_disc", "cross", "trireme_device_lid", "trireme_device_cap"})
        EXPECT_EQ(shows(key), c.works) << key;
    // The gears are seen in every state, with the lid open as well.
    for (const char* key : {"gear_one", "gear_two", "gear_three", "gear_four"}) EXPECT_TRUE(shows(key)) << key;
    EXPECT_EQ(shows("trireme_device_lid_open"), c.lidOpen);
    EXPECT_EQ(form("hit_face"), c.lidOpen ? "open" : "closed");
    EXPECT_EQ(live("hit_coin"), c.lidOpen);
    EXPECT_EQ(shows("trireme_device_coin"), c.coin);
    ASSERT_TRUE(moon());
    // The moon rests on frame 55 at each entry. It is stepped by the arms and the dial and does
    // not play by itself.
    EXPECT_EQ(moon()->currentFrame(), 55);
    EXPECT_FALSE(moon()->isPlaying());
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(live("hit_arm_0" + std::to_string(i))) << "hidden arms keep their strips";
}

// The lid stands open only with both "Solved" and Lid "Open"; the last case has the lid's word
// alone and stays shut. An open lid hides the attached parts too, although the record still has
// them. "attached" in lower case does not count as attached.
INSTANTIATE_TEST_SUITE_P(
    Records, DeviceRestores,
    ::testing::Values(
        Restore{"nothing_yet", {}, false, false, false, true, false, true},
        Restore{"ball_only", {{"Ball", "Attached"}}, true, false, false, true, false, true},
        Restore{"pointers_only", {{"Mars", "Attached"}, {"Sun", "Attached"}}, false, true, true, true, false, true},
        Restore{"word_in_another_case", {{"Ball", "attached"}}, false, false, false, true, false, true},
        Restore{"solved_lid_never_opened", {{"Ball", "Attached"}, {"Mars", "Attached"}, {"Sun", "Attached"}, {"Solved", "Yes"}},
                true, true, true, true, false, true},
        Restore{"solved_lid_open",
                {{"Ball", "Attached"}, {"Mars", "Attached"}, {"Sun", "Attached"}, {"Solved", "Yes"}, {"Lid", "Open"}},
                false, false, false, false, true, true},
        Restore{"solved_lid_closed_coin_taken",
                {{"Ball", "Attached"}, {"Mars", "Attached"}, {"Sun", "Attached"}, {"Solved", "Yes"}, {"Lid", "Closed"},
                 {"Coin", "PickedUp"}},
                true, true, true, true, false, false},
        Restore{"lid_open_but_never_solved", {{"Lid", "Open"}}, false, false, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

// Three entries: no record, all six angles, and a lone angle for arm 1. The saved angles must come
// back exact to the tenth of a degree, so they are compared without a wider tolerance.
TEST_F(Device, TheArmsStartAtTheirAnglesOrComeBackExactlyAsSaved) {
    enterWith({});
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(angle(i), (std::array{0, 60, -60, 120, -120, 180})[i]) << i;
    EXPECT_FALSE(recordOf("TriremeDevice")) << "nothing written until a touch ends";

    // Stored as radians and turned back into tenths on loading: -112.1 degrees has to return as
    // exactly that, not as a value close by.
    enterWith({{"arm_01_pos", rad(-20.5)}, {"arm_02_pos", rad(42)}, {"arm_03_pos", rad(-75.9)}, {"arm_04_pos", rad(126)},
               {"arm_05_pos", rad(-112.1)}, {"arm_06_pos", rad(-174)}});
    const double want[] = {-20.5, 42, -75.9, 126, -112.1, -174};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(angle(i), want[i]) << i;
    ASSERT_TRUE(pictureOf("arm_01"));
    // The arm's picture hangs in a holder and the holder is what turns. Its rotation is a float,
    // hence the tolerance here.
    EXPECT_NEAR(pictureOf("arm_01")->parent()->rotation, rad(-20.5), 1e-6);

    // The set of angles is taken whole or not at all, so the 30 degrees for arm 1 are ignored.
    enterWith({{"arm_01_pos", rad(30)}});
    EXPECT_DOUBLE_EQ(angle(0), 0) << "without arm 6's angle the starting angles hold";
}

// --- attaching

struct Part {
    const char* item;
    // The record's key is not the item's name: item_ArmMars is stored under "Mars".
    const char* key;
    const char* effect;
    int arm;  // the arm it shows, -1 for the moon
};
void PrintTo(const Part& c, std::ostream* os) { *os << c.item; }

class DeviceTakesParts : public Device, public ::testing::WithParamInterface<Part> {};

// The touch starts on arm 1 with an item armed, a place where it could mean either. Attaching
// wins, and it happens when the finger goes down, before the touch ends.
TEST_P(DeviceTakesParts, AtATouchOnTheFaceEvenOverAnArm) {
    const Part& c = GetParam();
    enterWith({}, {c.item});
    arm(c.item);
    const double before = angle(0);
    const vel::Point p = onArm(0);
    begin(p);
    EXPECT_TRUE(sounds("sfx", c.effect));
    EXPECT_EQ(text(c.key), "Attached");
    EXPECT_FALSE(holds(c.item));
    if (c.arm < 0) EXPECT_TRUE(shows("anima_"));
    else EXPECT_TRUE(armShows(c.arm));
    // If the touch had taken hold of the arm, these two moves would turn it by two degrees.
    move(around(280));
    move(around(300));
    end(around(300));
    EXPECT_DOUBLE_EQ(angle(0), before) << "attaching takes hold of no arm";
    // With a single part in place the device cannot be solved, although the arms stand in their
    // windows.
    EXPECT_NE(text("Solved"), "Yes");
}

// The Mars pointer is the arm with index 3 and the Sun pointer the one with index 2, so the
// picture shown is arm_04 or arm_03.
INSTANTIATE_TEST_SUITE_P(Parts, DeviceTakesParts,
                         ::testing::Values(Part{"item_Ball", "Ball", "Thump", -1}, Part{"item_ArmMars", "Mars", "GearsThree", 3},
                                           Part{"item_ArmSun", "Sun", "GearsThree", 2}),
                         [](const auto& info) { return std::string(info.param.key); });

// Three moves give three degrees, just as with nothing armed, and the item stays in the bag.
TEST_F(Device, AWrongItemOnTheFaceGetsNoLineAndTheArmIsTakenAsWithNothingArmed) {
    enterWith({}, {"item_Shell"});
    arm("item_Shell");
    hushLine();
    dragArm(0, 3);
    EXPECT_EQ(line(), "");
    EXPECT_DOUBLE_EQ(angle(0), 3);
    EXPECT_TRUE(holds("item_Shell"));
}

// The same point is tapped with and without the ball, so only the ball can account for the missing
// line.
TEST_F(Device, TheEmptyHoleHasALineUntilTheBallSitsInIt) {
    enterWith({});
    // A point of the hole on no arm's strip.
    game->tap({430, 250});
    EXPECT_NE(line(), "");
    hushLine();
    enterWith({{"Ball", "Attached"}});
    game->tap({430, 250});
    EXPECT_EQ(line(), "");
}

// --- the solve

TEST_F(Device, TheThirdPartAtTheStartingAnglesSolvesItAtTheEndOfItsTouchAndTheLidOpensTwoSecondsLater) {
    // The arms start inside their windows, so the touch that attaches the last part solves the device.
    EXPECT_TRUE(trireme::allInWindows(trireme::startingAngles()));
    // Two parts come from the record and the third from the bag, so a single touch completes the
    // set.
    enterWith({{"Ball", "Attached"}, {"Mars", "Attached"}}, {"item_ArmSun"});
    arm("item_ArmSun");
    begin(kFace);
    // The finger has attached the part but not yet let go; the check for the solution waits for
    // the end of the touch.
    EXPECT_NE(text("Solved"), "Yes");
    end(kFace);
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(busy());
    ASSERT_TRUE(recordOf("TriremeDevice"));
    ASSERT_TRUE(recordOf("TriremeDevice")->count("arm_06_pos")) << "the same touch stores the angles";
    // Deaf meanwhile, the back button included.
    tapBack();
    game->tap(kFace);
    EXPECT_EQ(sceneName(), "TriremeDevice");
    EXPECT_FALSE(shows("trireme_device_lid_open"));
    // 1.85 and then 2.05 seconds in all: the two waits bracket the two-second delay with a little
    // room for frame steps.
    game->wait(1.85);
    EXPECT_FALSE(sounds("sfx", "DrawerOpen"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "DrawerOpen"));
    EXPECT_TRUE(sounds("sfx", "ClockChime"));
    EXPECT_TRUE(shows("trireme_device_lid_open"));
    EXPECT_EQ(text("Lid"), "Open");
    EXPECT_EQ(form("hit_face"), "open");
    EXPECT_TRUE(live("hit_coin"));
    // The room answers again once the lid has opened.
    EXPECT_FALSE(busy());
}

// Each tap is a complete touch and so is checked when it ends; after Mars and the ball that check
// must still fail.
TEST_F(Device, AllThreePartsAreNeededAndAnyOrderDoes) {
    enterWith({}, {"item_ArmMars", "item_Ball", "item_ArmSun"});
    for (const char* part : {"item_ArmMars", "item_Ball"}) {
        arm(part);
        tapFace();
        EXPECT_NE(text("Solved"), "Yes") << part;
    }
    arm("item_ArmSun");
    tapFace();
    EXPECT_EQ(text("Solved"), "Yes");
}

TEST_F(Device, AnArmTurnedOutOfItsWindowKeepsItUnsolvedUntilTurnedBack) {
    enterWith(kAllParts);
    const int last = pointerWindows()[0].to;  // arm 1's window ends there
    // With the window ending at 10 and the arm at 0, this is 12 moves, which leaves the arm at 12,
    // two degrees outside.
    dragArm(0, last + 2 - static_cast<int>(angle(0)));  // out by two
    EXPECT_DOUBLE_EQ(angle(0), last + 2);
    EXPECT_NE(text("Solved"), "Yes");
    // Two steps back put the arm on the last degree itself, so this also shows that the window's
    // end belongs to it.
    dragArm(0, 2, -0.5);
    EXPECT_EQ(text("Solved"), "Yes");
}

// Arm 6's window crosses the half turn; its bounds hold exactly however many steps lead there.
struct Edge {
    const char* what;
    // How many one-degree steps to make; the sign of `by` gives their direction, and `degrees` is
    // where the arm must then stand.
    int moves;
    double by;
    double degrees;
    bool solves;
};
void PrintTo(const Edge& c, std::ostream* os) { *os << c.what; }

class ArmSixEdges : public Device, public ::testing::WithParamInterface<Edge> {};

// The arm is turned before the last part is attached, because a touch ending inside the window
// with all parts in place would solve the device too early. Attaching the Sun pointer afterwards
// is what brings on the check.
TEST_P(ArmSixEdges, HoldExactlyAfterOneDegreeSteps) {
    const Edge& c = GetParam();
    enterWith({{"Ball", "Attached"}, {"Mars", "Attached"}}, {"item_ArmSun"});
    dragArm(5, c.moves, c.by);
    EXPECT_DOUBLE_EQ(angle(5), c.degrees);
    // Goes through the record: the radians are turned back into tenths and must fall on the same
    // side of the edge as the live angle.
    EXPECT_EQ(trireme::inWindow(5, trireme::tenthsOf(saved(5))), c.solves) << "the stored radians read back the same";
    arm("item_ArmSun");
    tapFace();
    EXPECT_EQ(text("Solved") == "Yes", c.solves);
}

// From its starting angle, arm 6 steps counter-clockwise to the first degree of its window and one
// past it, and clockwise across the half turn to the last degree and one past it.
std::vector<Edge> armSixEdges() {
    const int start = trireme::startingAngles()[5] / trireme::kTenths;
    const ArmWindow& w = pointerWindows()[5];
    // The % operator keeps the sign of its left side, so 360 is added before the second one. With
    // a start of 180 and a window from 157 to -174, back is 23, and on is -354 brought round to 6.
    const int back = ((start - w.from) % 360 + 360) % 360, on = ((w.to - start) % 360 + 360) % 360;
    // Brings a degree into the half-turn range, working in tenths as normalised() expects.
    const auto degrees = [](int d) { return trireme::normalised(d * trireme::kTenths) / trireme::kTenths; };
    // With those numbers the arm ends at 157 and 156 one way, at -174 and -173 the other; the
    // second of each pair is just outside.
    return {Edge{"counter_clockwise_to_the_window", back, -0.5, static_cast<double>(w.from), true},
            Edge{"counter_clockwise_past_the_window", back + 1, -0.5, static_cast<double>(degrees(w.from - 1)), false},
            Edge{"clockwise_to_the_window", on, 0.5, static_cast<double>(w.to), true},
            Edge{"clockwise_past_the_window", on + 1, 0.5, static_cast<double>(degrees(w.to + 1)), false}};
}

INSTANTIATE_TEST_SUITE_P(Steps, ArmSixEdges, ::testing::ValuesIn(armSixEdges()),
                         [](const auto& info) { return std::string(info.param.what); });

// --- turning

TEST_F(Device, AnArmStepIsOneDegreeHoweverFarTheFingerMovesAndNoneForAnUnchangedAngle) {
    // The arm goes 1, 2, 2, 1: only the direction of each change counts. The jump from 271 to 330
    // is one degree like the small one before it, and the move back to 300 takes one off.
    enterWith({});
    const vel::Point start = onArm(0);  // arm 1 hangs down: touch angle 270
    begin(start);
    move(around(271));
    EXPECT_DOUBLE_EQ(angle(0), 1);
    EXPECT_TRUE(sounds("sfx", "WindUp"));
    move(around(330, 60));  // far, and nearer the pin
    EXPECT_DOUBLE_EQ(angle(0), 2);
    move(around(330, 60));  // the touch angle unchanged
    EXPECT_DOUBLE_EQ(angle(0), 2);
    move(around(300));
    EXPECT_DOUBLE_EQ(angle(0), 1);
    end(around(300));
    EXPECT_FALSE(sounds("sfx", "WindUp")) << "stopped at the end of the touch";
    // The end of the touch stores every arm, not only the one held: arm 6 was not moved and is
    // written at its starting half turn.
    EXPECT_NEAR(saved(0), rad(1), 1e-12);
    EXPECT_NEAR(saved(5), std::numbers::pi, 1e-12);
}

TEST_F(Device, CrossingTheDirectionLeftOfThePivotTurnsTheArmOneDegreeBack) {
    enterWith({});
    begin(onArm(1));  // arm 2 at 60 degrees: touch angle 330
    // 340, 350 and 355 add three degrees. 365 is the same direction as 5, so the touch angle seems
    // to fall and one degree comes off; from there to 10 adds one again. The arm ends at 63.
    for (double a : {340.0, 350.0, 355.0, 365.0, 370.0}) move(around(a));
    end(around(370));
    EXPECT_DOUBLE_EQ(angle(1), 60 + 3 - 1 + 1);
}

// One step on from 180 would be 181, which is kept as -179, so the stored radians stay between
// minus pi and pi.
TEST_F(Device, StepsPastTheHalfTurnWrapIntoTheOtherSign) {
    enterWith({});
    dragArm(5, 1);
    EXPECT_DOUBLE_EQ(angle(5), -179);
    EXPECT_GE(saved(5), -std::numbers::pi);
    EXPECT_LE(saved(5), std::numbers::pi);
}

TEST_F(Device, HiddenArmsTurnThroughTheirStripsBeforeTheirPointersComeAndCanLeaveTheirWindows) {
    enterWith({{"Ball", "Attached"}}, {"item_ArmSun", "item_ArmMars"});
    dragArm(3, 10);  // arm 4, not yet attached, from 120 to 130
    // The hotspot turns the holder even without a pointer in it; only the picture is missing.
    EXPECT_DOUBLE_EQ(angle(3), 130);
    EXPECT_FALSE(armShows(3));
    arm("item_ArmMars");
    tapFace();
    EXPECT_TRUE(armShows(3));
    EXPECT_DOUBLE_EQ(angle(3), 130) << "a pointer shows at the angle its holder has";
    arm("item_ArmSun");
    tapFace();
    // All three parts are in place now, but arm 4 at 130 is outside its window, so the end of the
    // touch does not solve the device.
    EXPECT_NE(text("Solved"), "Yes");
}

TEST_F(Device, TheDialTurnsEveryArmAtItsOwnRateWithTheMoonSteppingAndWrapping) {
    enterWith({});
    dragDial(10, -4);  // up: counter-clockwise, the moon on a frame each move
    // In one move the arms turn by 1, 0.8, 0.6, 0.4, 0.2 and 0.1 degrees, from the first to the
    // sixth; ten moves make the whole numbers used here. The smallest rate is exactly one tenth,
    // the unit the angles are kept in.
    const double up[] = {-10, 60 - 8, -60 - 6, 120 - 4, -120 - 2, 180 - 1};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(angle(i), up[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(std::abs(angle(0)), 10 * std::abs(angle(5) - 180));
    ASSERT_TRUE(moon());
    // The modulo allows for a clip with too few frames to reach 65 without starting over.
    EXPECT_EQ(moon()->currentFrame(), (55 + 10) % moon()->numFrames());
    ASSERT_TRUE(pictureOf("cross"));
    EXPECT_NEAR(pictureOf("cross")->rotation, rad(-10), 1e-5);
    ASSERT_TRUE(pictureOf("gear_one"));
    // The gear turns half as far as the cross, which goes along with arm 1.
    EXPECT_NEAR(pictureOf("gear_one")->rotation, rad(-5), 1e-5);
    dragDial(10, 4);  // down: back where they were
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(angle(i), (std::array{0, 60, -60, 120, -120, 180})[i], 1e-9) << i;
    ASSERT_TRUE(moon());
    EXPECT_EQ(moon()->currentFrame(), 55);
    // From frame 55, 55 steps lead to frame 0 and the 56th goes round to the last frame.
    dragDial(56, 2);  // down: the moon steps back through its first frame to the last
    ASSERT_TRUE(moon());
    EXPECT_EQ(moon()->currentFrame(), moon()->numFrames() - 1);
}

// Two steps counter-clockwise lead from 55 to 57, then three clockwise lead to 54. An arm drives
// the moon as the dial does, one frame for each step.
TEST_F(Device, TheMoonStepsOnAtACounterClockwiseArmStepAndBackAtAClockwiseOne) {
    enterWith({{"Ball", "Attached"}});
    dragArm(0, 2, -0.5);
    ASSERT_TRUE(moon());
    EXPECT_EQ(moon()->currentFrame(), 57);
    dragArm(0, 3);
    ASSERT_TRUE(moon());
    EXPECT_EQ(moon()->currentFrame(), 54);
}

// --- after the solve

TEST_F(Device, OnceSolvedTheFaceWorksTheLidAndTheCoinIsTakenOnce) {
    // A copy of the shared parts with "Solved" added and no word for the lid, so the room starts
    // solved and shut.
    Record r = kAllParts;
    r.emplace_back("Solved", "Yes");
    enterWith(r);
    // On a solved device the start of this drag works the lid instead of taking the arm, so the
    // five moves turn nothing.
    dragArm(0, 5);
    EXPECT_DOUBLE_EQ(angle(0), 0) << "no arm can be held any more";
    EXPECT_TRUE(shows("trireme_device_lid_open")) << "the touch on the face opened the lid";
    EXPECT_EQ(text("Lid"), "Open");
    tapOn("hit_coin");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Coin"), "PickedUp");
    EXPECT_TRUE(holds("item_CoinTurtle"));
    EXPECT_FALSE(shows("trireme_device_coin"));
    // The coin's close-up has to go before the room is tapped again; the second tap on the coin's
    // place then adds nothing to the bag.
    closeCloseUp();
    tapOn("hit_coin");
    EXPECT_EQ(bag().entries().size(), 1u);
    // Shut: the works show again, the veil is back; open again: the coin's place is empty.
    tapOn("hit_face");
    // Shutting the lid also switches off the coin's hotspot and brings the arms back.
    EXPECT_TRUE(sounds("sfx", "DrawerClose"));
    EXPECT_EQ(text("Lid"), "Closed");
    EXPECT_EQ(form("hit_face"), "closed");
    EXPECT_FALSE(live("hit_coin"));
    EXPECT_TRUE(armShows(0));
    tapOn("hit_face");
    EXPECT_FALSE(shows("trireme_device_coin"));
}

TEST_F(Device, WithTheLidOpenTheDialStillTurnsTheHiddenArmsAndTheDeviceStaysSolved) {
    Record r = kAllParts;
    r.emplace_back("Solved", "Yes");
    r.emplace_back("Lid", "Open");
    enterWith(r);
    // Thirty moves down turn arm 1 to 30 degrees, well outside its window. "Solved" must stay all
    // the same: it is not taken back when the arms leave their places.
    dragDial(30, 3);
    EXPECT_DOUBLE_EQ(angle(0), 30);
    EXPECT_FALSE(armShows(0));
    tapOn("hit_face");
    EXPECT_TRUE(armShows(0));
    ASSERT_TRUE(pictureOf("arm_01"));
    // The hidden holder was turned along with its angle, so the arm shows at 30 as soon as the lid
    // is shut.
    EXPECT_NEAR(pictureOf("arm_01")->parent()->rotation, rad(30), 1e-5);
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_DOUBLE_EQ(saved(0), rad(30));
}

TEST_F(Device, AMenuReturnDuringTheWaitLeavesItSolvedWithTheLidShut) {
    enterWith({{"Ball", "Attached"}, {"Mars", "Attached"}}, {"item_ArmSun"});
    arm("item_ArmSun");
    tapFace();
    ASSERT_TRUE(busy());
    // The menu button still answers during the wait, when the back button does not.
    tapMenuButton();
    // Well past the two seconds, so an opening still pending after the room was left would be
    // heard here.
    game->wait(4);
    EXPECT_FALSE(sounds("sfx", "DrawerOpen"));
    // The solution was stored at the end of the touch and the lid's word only comes with its
    // opening, so the device comes back solved and shut with its parts in view.
    enter("TriremeDevice");
    EXPECT_FALSE(busy());
    EXPECT_FALSE(shows("trireme_device_lid_open"));
    EXPECT_EQ(form("hit_face"), "closed");
    EXPECT_TRUE(shows("anima_"));
    EXPECT_TRUE(armShows(2) && armShows(3));
}

// --- ways and beds

TEST_F(Device, TheBackArrowLeadsToTheHoldAndACameBackDeviceIsAsLeft) {
    enterWith({{"Ball", "Attached"}});
    dragArm(4, 7);
    // Three moves up take 3 degrees off arm 1 and 0.6 off arm 5, which explains the sums checked
    // below.
    dragDial(3, -5);
    expectBackArrowTo("TriremeInterior");
    game->wait(2);
    game->tap(atOver("hit_lid", {"hit_artifacts"}));
    game->wait(2);
    ASSERT_EQ(sceneName(), "TriremeDevice");
    EXPECT_DOUBLE_EQ(angle(4), -120 + 7 - 0.6);
    EXPECT_DOUBLE_EQ(angle(0), -3);
    ASSERT_TRUE(pictureOf("cross"));
    // Only the arm angles are stored. The cross and the moon start again at 0 and frame 55,
    // whatever the dial had done to them.
    EXPECT_FLOAT_EQ(pictureOf("cross")->rotation, 0);
    ASSERT_TRUE(moon());
    EXPECT_EQ(moon()->currentFrame(), 55);
}

TEST_F(Device, TheWaterfallComesToHalfTheMusicLevelWithTheCreaks) {
    // Begins in the hold so that the waterfall is already running when the device is entered; what
    // is tested is the change of its level, not its start.
    enter("TriremeInterior");
    game->wait(3);
    ASSERT_TRUE(sounds("ambient", "Waterfall"));
    game->tap(atOver("hit_lid", {"hit_artifacts"}));
    game->wait(3);
    ASSERT_EQ(sceneName(), "TriremeDevice");
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Waterfall");
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    // Measured against the game's current music level, so the test holds for other settings of it.
    for (const auto& s : game->sounds())
        if (s["id"] == "Waterfall") { EXPECT_NEAR(s["volume"].get<double>(), music().globalVol / 2, 0.01); }
}

// --- the clue

// The device's face carries the twelve hours the book reads its pointers on, round the pin, twelve at
// the top: each arm's hour stands where the arm points when it is in its window.
TEST(PointerClue, TheFaceCarriesTheHoursWhereEachArmPointsInItsWindow) {
    const PlanPicture* lid = TriremeDeviceEmbedded::kPlan.picture("trireme_device_lid");
    ASSERT_TRUE(lid);
    // The marks are placed relative to the lid's picture, so the pin is moved from stage
    // coordinates into the picture's.
    const vel::Point pin{353 - lid->pos.x, 257 - lid->pos.y};
    std::map<std::string, vel::Point> hours;
    for (const auto& m : lid->marks) hours[m.text] = m.at;
    for (int i = 0; i < trireme::kArms; ++i) {
        const std::string hour = std::to_string(trireme::windowHour(i));
        // Checked before the lookup below, because operator[] would quietly add an hour at a
        // default point.
        ASSERT_TRUE(hours.count(hour)) << "no hour " << hour;
        // The device's measure: 0 straight down from the pin, growing clockwise on the screen.
        const vel::Point at = hours[hour];
        // Both differences are arranged so that a point straight left of the pin gives 90 and one
        // straight above gives 180, as the arms are measured.
        const double deg = std::atan2(-(at.x - pin.x), at.y - pin.y) * 180 / std::numbers::pi;
        EXPECT_TRUE(trireme::inWindow(i, trireme::normalised(static_cast<int>(std::lround(deg * 10))))) << "arm " << i + 1;
    }
    // Fixes how the dial is laid out, with 12 above the pin, 3 to its right and 6 below.
    EXPECT_LT(hours["12"].y, pin.y);
    EXPECT_GT(hours["3"].x, pin.x);
    EXPECT_GT(hours["6"].y, pin.y);
}

TEST(PointerClue, TheBookGivesEachArmAnHourInsideItsWindowAndTheStartingAnglesStandInThem) {
    const auto& pages = trireme::deckBookPages();
    for (int i = 0; i < trireme::kArms; ++i) {
        const int hour = trireme::windowHour(i);
        ASSERT_GT(hour, 0) << i;
        // An hour is 30 degrees or 300 tenths, counted from 6 at the bottom. So 6 gives 0, 9 gives
        // 900, 3 gives -900 and 12 gives 1800.
        EXPECT_TRUE(trireme::inWindow(i, trireme::normalised((hour - 6) * 300))) << i;
        std::string planet = trireme::armPlanets()[static_cast<std::size_t>(i)];
        // The second page has the planet's name capitalised, while the first has it as
        // armPlanets() spells it.
        planet[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(planet[0])));
        EXPECT_NE(pages[1].find(planet + " at the " + std::to_string(hour)), std::string::npos) << planet;
        EXPECT_NE(pages[0].find(trireme::armPlanets()[static_cast<std::size_t>(i)]), std::string::npos);
    }
}

// The shipped windows, on purpose: whole degrees, arm 6's across the half turn.
TEST(PointerClue, TheShippedWindowsAreWholeDegreesArmSixsAcrossTheHalfTurn) {
    // These numbers are written out so that a change to the windows is noticed here, since other
    // tests take their values from the table.
    const auto& w = pointerWindows();
    EXPECT_EQ(w[0].from, -21);
    EXPECT_EQ(w[0].to, 10);
    EXPECT_EQ(w[5].from, 157);
    EXPECT_EQ(w[5].to, -174);
    // From 157 up to 180 and on from -180 to -174: a start greater than the end marks a window
    // across the half turn. Both spellings of the half turn lie inside it, and 0 does not.
    EXPECT_TRUE(trireme::inWindow(5, 1800));
    EXPECT_TRUE(trireme::inWindow(5, -1800));
    EXPECT_FALSE(trireme::inWindow(5, 0));
}

// A whole turn is 3600 tenths, so 3000 becomes -600, and three full turns back plus 5 leave 5. The
// last check takes -123.5 degrees into radians and back without losing a tenth.
TEST(PointerAngles, NormaliseIntoTheHalfTurnBothWays) {
    EXPECT_EQ(trireme::normalised(1800), 1800);
    EXPECT_EQ(trireme::normalised(1810), -1790);
    EXPECT_EQ(trireme::normalised(-1810), 1790);
    EXPECT_EQ(trireme::normalised(3000), -600);
    EXPECT_EQ(trireme::normalised(-3600 * 3 + 5), 5);
    EXPECT_EQ(trireme::tenthsOf(trireme::radians(-1235)), -1235);
}

}  // namespace
}  // namespace vellorin
