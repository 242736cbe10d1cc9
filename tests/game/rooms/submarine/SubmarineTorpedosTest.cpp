// The torpedo room: unpowered, its doors refuse; powered, each opens and shuts, the left on the
// blowtorch; the wrench taken at any time; the signs' lines; and the song after the blowtorch.
#include "../DrawnOpen.hpp"
#include "SubmarineFixture.hpp"

namespace vellorin {
namespace {

using testing::Power;
using testing::Record;

// Seeds both the power and the room's own record before the room is entered, so each test starts
// from a room built out of those records and not from changes made after it stands.
class Torpedos : public testing::SubmarinePlay {
protected:
    // With the default empty `own` the room has no record at all: the refusal test below counts on
    // this when it expects to find none afterwards.
    void enterAt(Power p, Record own = {}) {
        seedPower(p);
        seedRecord("SubmarineTorpedos", own);
        enter("SubmarineTorpedos");
    }
};

// One case of restoring the room. Both lists are compared whole and in order, so `shown` must
// follow the order of `kProps` and `ways` the order torch, left tunnel, right tunnel; an extra or
// missing name fails the case.
struct Restore {
    const char* what;
    Power power;
    Record own;
    std::vector<std::string> shown;  // of the props
    std::vector<std::string> ways;   // live hotspots inside the tubes
    const char* leftDoor;            // the left door's polygon
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure, not
// the struct's raw bytes.
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

// Sets the order in which `shown` is gathered. A picture not listed here is not checked by any
// case, so a new prop needs its name both here and in the cases that show it.
const char* const kProps[] = {"wrench_red", "wrench_lit", "blowtorch", "door_left", "door_right",
                              "closed_left", "open_left",  "closed_right", "open_right"};

class TorpedosRestore : public Torpedos, public ::testing::WithParamInterface<Restore> {};

TEST_P(TorpedosRestore, FromTheRecords) {
    const Restore& c = GetParam();
    enterAt(c.power, c.own);
    std::vector<std::string> shown;
    for (const char* k : kProps)
        if (shows(k)) shown.push_back(k);
    EXPECT_EQ(shown, c.shown);
    std::vector<std::string> ways;
    for (const char* h : {"hit_blowtorch", "hit_tunnel_left", "hit_tunnel_right"})
        if (live(h)) ways.push_back(h);
    EXPECT_EQ(ways, c.ways);
    EXPECT_EQ(form("hit_door_left"), c.leftDoor);
    // Holds even where the record says the wrench was taken: its place stays live and swallows the
    // tap, which would otherwise reach the floor.
    EXPECT_TRUE(live("hit_wrench"));
}

// In the dark the wrench's word counts but the left door's does not: "open" is on record, yet the
// door is shut and nothing is shown. Lit, the same word swaps door_left and closed_left for
// open_left and bares the torch. Once the torch is taken its picture goes, but hit_blowtorch stays
// live. The names also become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, TorpedosRestore,
    ::testing::Values(
        Restore{"unpowered", Power::Dark, {}, {"wrench_red"}, {}, "shut"},
        Restore{"unpowered_the_doors_words_are_not_read", Power::Dark, {{"DoorLeft", "open"}, {"Wrench", "PickedUp"}}, {},
                {}, "shut"},
        Restore{"powered", Power::Lights, {}, {"wrench_lit", "door_left", "door_right", "closed_left", "closed_right"},
                {}, "shut"},
        Restore{"left_open_torch_there", Power::Lights, {{"DoorLeft", "open"}},
                {"wrench_lit", "blowtorch", "door_right", "open_left", "closed_right"},
                {"hit_blowtorch", "hit_tunnel_left"}, "open"},
        Restore{"left_open_torch_taken_right_open", Power::Lights,
                {{"DoorLeft", "open"}, {"DoorRight", "open"}, {"Blowtorch", "PickedUp"}, {"Wrench", "PickedUp"}},
                {"open_left", "open_right"}, {"hit_blowtorch", "hit_tunnel_left", "hit_tunnel_right"}, "open"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Torpedos, UnpoweredTheDoorsRefuseEachInItsWordsAndNothingIsWritten) {
    enterAt(Power::Dark);
    std::vector<std::string> lines;
    for (const char* door : {"hit_door_left", "hit_door_right"}) {
        tapFirst(door, {});
        EXPECT_TRUE(sounds("sfx", "LockedDoor"));
        lines.push_back(line());
        hushLine();
        // Both doors are checked for the same effect, so one still sounding from the first would
        // pass for the second's.
        game->wait(1.5);
    }
    EXPECT_NE(lines[0], "");
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_FALSE(recordOf("SubmarineTorpedos"));
}

TEST_F(Torpedos, EachSignHasItsWordsUnpoweredAndReadsItsDoorPowered) {
    // The signs hang on the wall, which is tested after them.
    auto signs = [this] {
        std::vector<std::string> lines;
        for (const char* sign : {"hit_sign_left", "hit_sign_right"}) {
            tapFirst(sign, {});
            lines.push_back(line());
            EXPECT_NE(lines.back(), "") << sign;
            // Clears the line just read, so that the next one can only come from the next sign.
            hushLine();
        }
        return lines;
    };
    enterAt(Power::Dark);
    const auto dark = signs();
    EXPECT_NE(dark[0], dark[1]);
    freshGame();
    // Only the right door is open, so lit[0] is the line for a shut door and lit[1] the one for an
    // open door.
    enterAt(Power::Lights, {{"DoorRight", "open"}});
    const auto lit = signs();
    EXPECT_NE(lit[0], lit[1]) << "closed, open";
    EXPECT_NE(lit[0], dark[0]);
    tapFirst("hit_door_left", {});
    hushLine();
    // With the left door now open, its sign gives the line the right sign gave: powered, the words
    // follow the door's state and not its side.
    EXPECT_EQ(signs()[0], lit[1]);
}

TEST_F(Torpedos, TheWrenchIsTakenOnceEvenInTheDark) {
    enterAt(Power::Dark);
    tapFirst("hit_wrench", {});
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("wrench_red"));
    EXPECT_EQ(text("Wrench"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Wrench");
    closeCloseUp();
    hushLine();
    tapFirst("hit_wrench", {});
    EXPECT_EQ(line(), "") << "its place answers nothing, even over the floor";
    // The second tap adds no second wrench.
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Torpedos, ADoorOpensShutsAndOpensWithItsEffectsKeepingTheLastWord) {
    enterAt(Power::Lights);
    tapFirst("hit_door_right", {});
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpenTwo"));
    EXPECT_EQ(text("DoorRight"), "open");
    EXPECT_TRUE(live("hit_tunnel_right"));
    game->wait(1.5);
    tapOn("hit_door_right");
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyCloseTwo"));
    EXPECT_EQ(text("DoorRight"), "closed");
    // The way into the tube lives and dies with the door's open state, while the record takes the
    // new word at each tap.
    EXPECT_FALSE(live("hit_tunnel_right"));
    EXPECT_TRUE(shows("door_right"));
    game->wait(1.5);
    tapFirst("hit_door_right", {});
    EXPECT_EQ(text("DoorRight"), "open");
    hushLine();
    tapFirst("hit_tunnel_right", {});
    EXPECT_NE(line(), "") << "the loading bay";
}

TEST_F(Torpedos, TheLeftTubeGivesTheBlowtorchAndThenOnlyALine) {
    enterAt(Power::Lights);
    tapFirst("hit_door_left", {});
    EXPECT_TRUE(shows("blowtorch"));
    tapFirst("hit_blowtorch", {});
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("blowtorch"));
    EXPECT_EQ(text("Blowtorch"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_BlowTorch");
    game->wait(0.9);
    EXPECT_FALSE(music().currentSong);
    // Brackets the song's start: silent at 0.9 seconds after the taking, playing by 1.1.
    game->wait(0.2);
    EXPECT_EQ(music().currentSong.value_or(""), "SunShine");
    closeCloseUp();
    hushLine();
    tapFirst("hit_blowtorch", {});
    const std::string spent = line();
    EXPECT_NE(spent, "");
    hushLine();
    tapFirst("hit_tunnel_left", {});
    EXPECT_NE(line(), "");
    // The torch's empty place and the tunnel around it answer with different lines, so the first
    // must still be live and lie over the second.
    EXPECT_NE(line(), spent);
}

TEST_F(Torpedos, ShuttingTheLeftDoorLeavesATorchNotTakenDrawnUntilTheRoomIsLeft) {
    enterAt(Power::Lights);
    tapFirst("hit_door_left", {});
    game->wait(1.5);
    tapFirst("hit_door_left", {});
    EXPECT_EQ(text("DoorLeft"), "closed");
    // Shutting the door takes away the torch's hotspot but not its picture. A room entered with
    // the door shut draws no torch, as the "powered" case shows.
    EXPECT_TRUE(shows("blowtorch"));
    EXPECT_FALSE(live("hit_blowtorch"));
}

TEST_F(Torpedos, TheBlowtorchTakenOverASongStartsNone) {
    enterAt(Power::Lights, {{"DoorLeft", "open"}});
    music().currentSong = "SubBop";
    tapFirst("hit_blowtorch", {});
    // Well past the 1.1 seconds by which the song starts when nothing else is playing.
    game->wait(1.5);
    EXPECT_FALSE(sounds("music", "SunShine"));
}

TEST_F(Torpedos, TheIntercomFloorAndWallHaveLooksAndTheDripsPlay) {
    enterAt(Power::Dark);
    const auto lines = linesOf({"hit_intercom", "hit_floor", "hit_wall"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_TRUE(sounds("ambient", "CaveDrips"));
}

TEST_F(Torpedos, TheBackButtonLeadsToTheLowerDeckWhichShowsTheDoors) {
    seedRecord("SubmarineLowerLevel", {{"Lights", "On"}, {"FirstTime", "Yes"}});
    enterAt(Power::Lights);
    tapFirst("hit_door_left", {});
    expectBackArrowTo("SubmarineLowerLevel");
    game->wait(0.2);
    // The lower deck draws the left door from what the tap here put on record, the open picture
    // taking the place of the shut one.
    EXPECT_TRUE(shows("torpedo_open_left"));
    EXPECT_FALSE(shows("torpedo_bay_one_door"));
}


// Lit, each tube door swung open is drawn against the wall beside its tube, under its shut picture.
TEST(TorpedoArt, EachDoorSwungOpenIsDrawnAtTheWallUnderItsShutPicture) {
    const MediaPlan& plan = testing::planOf("SubmarineTorpedos");
    for (const char* side : {"left", "right"}) {
        const PlanHotspot* open = plan.hotspot(std::string("hit_door_") + side, "open");
        // Stops the test here, since the outline is dereferenced just below.
        ASSERT_TRUE(open) << side;
        testing::expectDrawnOpenUnder(plan, "submarineTorpedos_lit_bg", std::string(side) + "\ndoor,\nopen", *open,
                             {std::string("door_") + side});
    }
}

}  // namespace
}  // namespace vellorin
