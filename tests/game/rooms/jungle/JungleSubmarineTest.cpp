// The buried submarine and the door at the top of its ladder: the ladder leant and taken back (the one
// ladder of the game), the overlapping spots decided in the room's order, the hatch door locked by the
// keypad, opening by itself on the first visit after the keypad, shutting and opening at a tap, and
// the black cut into the submarine.
#include <set>

#include "JunglePlay.hpp"

namespace vellorin {
namespace {

using Rows = std::vector<std::pair<const char*, const char*>>;

// Where the ladder's spot overlaps the hatch, and where it overlaps the way to the far coast; a point
// of the spot in neither; the hatch where it overlaps the tail.
constexpr vel::Point kSpotOnHatch{540, 268}, kSpotOnCoast{560, 340}, kSpotAlone{515, 420}, kHatchOnTail{490, 200};

// Both rooms share this fixture because each reads the other's state: the room below shows the
// open hatch from the door's record, and the door opens only once the keypad's record says so.
// Records and items have to be seeded before the room is entered, since a room sets itself up from
// them as it is built.
class Submarine : public testing::JunglePlay {
protected:
    bool ladderShows() { return shows("ladder"); }
    // `door` is taken by value so that the extra row stays out of the caller's list. The
    // `FirstTime` row makes this a later visit, which keeps the first visit's song out of the
    // tests. Passing false for `keypadSolved` only leaves the keypad's record alone; it does not
    // clear one seeded earlier in the same test.
    void enterDoor(Rows door, bool keypadSolved) {
        door.emplace_back("FirstTime", "Yes");
        seedRecord("JungleSubmarineDoor", door);
        // The keypad's word is a lower-case "yes", unlike the stump's "Yes".
        if (keypadSolved) seedRecord("SubmarineHatchPuzzle", {{"Solved", "yes"}});
        enter("JungleSubmarineDoor");
    }
};

// `sub` and `door` are the rows of the two rooms' records before entry; `ladder` and `hatch` say
// which pictures must then show.
struct SubCase {
    const char* what;
    Rows sub, door;
    bool ladder, hatch;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const SubCase& c, std::ostream* os) { *os << c.what; }

class SubmarineRestores : public Submarine, public ::testing::WithParamInterface<SubCase> {};

TEST_P(SubmarineRestores, TheLadderAndTheOpenHatch) {
    const SubCase& c = GetParam();
    seedRecord("JungleSubmarine", c.sub);
    seedRecord("JungleSubmarineDoor", c.door);
    enter("JungleSubmarine");
    EXPECT_EQ(ladderShows(), c.ladder);
    EXPECT_EQ(shows("sub_door"), c.hatch);
    // The count is the same in every case, so the ladder's spot stays live with no ladder there;
    // what a tap on it does is decided when the tap comes.
    EXPECT_EQ(liveHotspots().size(), 8u);
}

// A ladder taken back leaves "PickedUp" behind, which must look the same as no key at all. The
// case names become parts of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Records, SubmarineRestores,
                         ::testing::Values(SubCase{"nothing_yet", {}, {}, false, false},
                                           SubCase{"ladder_standing", {{"Ladder", "Attached"}}, {}, true, false},
                                           SubCase{"ladder_taken_back", {{"Ladder", "PickedUp"}}, {}, false, false},
                                           SubCase{"hatch_open", {}, {{"Door", "open"}}, false, true},
                                           SubCase{"hatch_shut", {}, {{"Door", "closed"}}, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Submarine, WithoutTheLadderTheHatchIsTooHighWhateverIsArmed) {
    seedItems({"item_Shell"});
    enter("JungleSubmarine");
    tapOn("hit_JungleSubmarineDoor");
    const std::string tooHigh = line();
    EXPECT_NE(tooHigh, "");
    // Arming may put words in the bar, so it is hushed here and again after the next tap;
    // otherwise an old line could satisfy the comparison.
    armQuietly("item_Shell");
    game->tap(kHatchOnTail);
    EXPECT_EQ(line(), tooHigh);
    hushLine();
    game->tap(kSpotOnHatch);
    EXPECT_EQ(line(), tooHigh);
    EXPECT_EQ(armedItem(), "item_Shell");
    // A refused tap must write nothing: the room still has no record after three of them.
    EXPECT_FALSE(recordOf("JungleSubmarine"));
}

class SubmarinePlacing : public Submarine, public ::testing::WithParamInterface<const char*> {};

// Either hotspot gives the same result: the item leaves the bag and the hand, the record says
// "Attached", and no line is spoken.
TEST_P(SubmarinePlacing, TheLadderArmedOnTheHatchOrItsSpotIsLeantThere) {
    seedItems({"item_Ladder"});
    enter("JungleSubmarine");
    armQuietly("item_Ladder");
    tapOn(GetParam());
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(ladderShows());
    EXPECT_EQ(text("Ladder"), "Attached");
    EXPECT_FALSE(holds("item_Ladder"));
    EXPECT_EQ(armedItem(), "");
    EXPECT_EQ(line(), "");
}

INSTANTIATE_TEST_SUITE_P(Places, SubmarinePlacing, ::testing::Values("hit_JungleSubmarineDoor", "hit_Ladder"));

TEST_F(Submarine, WithTheLadderUpItsSpotTakesItBackEvenOverTheHatchAndTheHatchIsClimbed) {
    seedRecord("JungleSubmarine", {{"Ladder", "Attached"}});
    enter("JungleSubmarine");
    // The same point gave the hatch's "too high" line while no ladder stood. With the ladder up
    // its spot is tested first, so the tap takes the ladder and does not climb.
    game->tap(kSpotOnHatch);
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(ladderShows());
    EXPECT_EQ(text("Ladder"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Ladder");
    // Leaving and coming back checks that the taking was stored in both places, the room's record
    // and the bag, and not just shown.
    game->quit();
    enter("JungleSubmarine");
    EXPECT_FALSE(ladderShows());
    EXPECT_TRUE(holds("item_Ladder"));

    seedRecord("JungleSubmarine", {{"Ladder", "Attached"}});
    enter("JungleSubmarine");
    expectWayOut(kHatchOnTail, "JungleSubmarineDoor");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
}

TEST_F(Submarine, WithNoLadderTheSpotPassesOnToTheFarCoastOrDoesNothing) {
    enter("JungleSubmarine");
    // This tap must leave the room standing, because the next one is made in the same visit. With
    // no ladder up or armed, the spot lets a tap through to whatever lies beneath it, here nothing
    // and then the coast.
    game->tap(kSpotAlone);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(sceneName(), "JungleSubmarine");
    expectWayOut(kSpotOnCoast, "FarCoast");
}

TEST_F(Submarine, TwoWaysToTheFarCoastFourLooksAndTheWayBack) {
    const std::pair<const char*, const char*> ways[] = {{"hit_FarCoast", "FarCoast"}, {"hit_FarCoastRight", "FarCoast"}};
    expectSilentWaysOut("JungleSubmarine", ways);
    game->quit();
    enter("JungleSubmarine");
    const auto lines = linesOf({"hit_body", "hit_rocks", "hit_trees", "hit_base"});
    // A set drops duplicates, so a size of four means that no two of the looks share a line.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 4u);
    expectBackArrowTo("Jungle");
}

TEST_F(Submarine, TheBirdsStartAndTheJungleTheSurfAndTheWindFadeOut) {
    // The walk starts in the clearing so that its own sounds are already running when the tap
    // leads on; the wind is added by hand to give the room another one to fade.
    enter("Jungle");
    ambient().LoadWindOne(true, 999);
    game->wait(0.3);
    tapOn("hit_JungleSubmarine");
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    // The old sounds may still be fading at the first check, so their silence is asserted only 0.7
    // seconds after the tap.
    game->wait(0.4);
    EXPECT_FALSE(sounds("ambient", "Jungle_01"));
    EXPECT_FALSE(sounds("ambient", "WindOne"));
}

// The ladder is the same item wherever it stands: taken back here it can be leant elsewhere, and the
// clearing sees it stand only while this room's record says so.
TEST_F(Submarine, TheClearingSeesTheLadderStandOnlyWhileItIsAttachedHere) {
    // The ladder is leant by a real tap rather than by a seeded record, so the test covers the
    // whole way from the placing, through the stored word, to the other room's picture.
    seedItems({"item_Ladder"});
    enter("JungleSubmarine");
    armQuietly("item_Ladder");
    tapOn("hit_Ladder");
    game->quit();
    enter("Jungle");
    EXPECT_TRUE(shows("f_sub_ladder"));
    EXPECT_FALSE(holds("item_Ladder"));
}

// --- the door at the top of the ladder

struct DoorCase {
    // `doorShown` is the shut door's picture, `form` the outline `hit_Door` is using, and
    // `hatchway` whether the way down can be tapped. They are kept apart because they disagree
    // during the opening: the outline is already "open" while the shut picture still shows and the
    // hatchway is not yet live.
    const char* what;
    Rows door;
    bool keypad;
    bool doorShown;
    const char* form;
    bool hatchway, busy;
};
void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.what; }

class DoorRestores : public Submarine, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorRestores, FromTheKeypadsRecordAndItsOwn) {
    const DoorCase& c = GetParam();
    Rows door = c.door;
    door.emplace_back("FirstTime", "Yes");
    seedRecord("JungleSubmarineDoor", door);
    if (c.keypad) seedRecord("SubmarineHatchPuzzle", {{"Solved", "yes"}});
    seed("CurrentRoomClass", "JungleSubmarineDoor");
    // Play is started by hand and examined as soon as the background is built, so that the busy
    // state of a door about to open by itself can still be seen.
    startPlay();
    untilBuilt("jungleSubmarineDoor_bg");
    EXPECT_EQ(shows("hatch_closed"), c.doorShown);
    EXPECT_EQ(form("hit_Door"), c.form);
    EXPECT_EQ(live("hit_interior"), c.hatchway);
    EXPECT_EQ(busy(), c.busy);
}

// The keypad outranks the door's own word: "open" without it is still locked. With the keypad
// solved, only the exact words "open" and "closed" settle the door at once; a missing key or
// "Open" in another case starts the timed opening.
INSTANTIATE_TEST_SUITE_P(
    Records, DoorRestores,
    ::testing::Values(DoorCase{"locked", {}, false, true, "closed", false, false},
                      DoorCase{"locked_whatever_its_own_record", {{"Door", "open"}}, false, true, "closed", false, false},
                      DoorCase{"open", {{"Door", "open"}}, true, false, "open", true, false},
                      DoorCase{"shut", {{"Door", "closed"}}, true, true, "closed", false, false},
                      DoorCase{"first_visit_after_the_keypad", {}, true, true, "open", false, true},
                      DoorCase{"odd_word", {{"Door", "Open"}}, true, true, "open", false, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Submarine, LockedTheDoorLeadsToTheKeypad) {
    enterDoor({}, false);
    expectWayOut(at("hit_Door"), "SubmarineHatchPuzzle");
}

TEST_F(Submarine, TheFirstVisitAfterTheKeypadIsDeafForTwoSecondsThenTheDoorOpens) {
    seedRecord("SubmarineHatchPuzzle", {{"Solved", "yes"}});
    seedRecord("JungleSubmarineDoor", {{"FirstTime", "Yes"}});
    seed("CurrentRoomClass", "JungleSubmarineDoor");
    startPlay();
    untilBuilt("jungleSubmarineDoor_bg");
    // The word is stored when the room is built, about two seconds before the picture changes.
    EXPECT_EQ(text("Door"), "open");
    game->wait(1.2);  // the black has lifted: still deaf
    // With the black gone, the ignored taps below can only be due to the room's own wait.
    ASSERT_FALSE(manager().BlackOutRect->parent());
    tapBack();
    game->tap({500, 100});
    EXPECT_EQ(sceneName(), "JungleSubmarineDoor");
    EXPECT_EQ(line(), "");
    // 1.2 and 0.9 seconds make 2.1, just past the two-second opening.
    game->wait(0.9);
    EXPECT_TRUE(sounds("sfx", "MetalBoxOpen"));
    EXPECT_TRUE(sounds("sfx", "AirRelease"));
    EXPECT_FALSE(shows("hatch_closed"));
    EXPECT_TRUE(live("hit_interior"));
    EXPECT_FALSE(busy());
}

TEST_F(Submarine, ARestartDuringTheOpeningResumesOpenAtOnce) {
    seedRecord("SubmarineHatchPuzzle", {{"Solved", "yes"}});
    play("JungleSubmarineDoor");
    // Half a second is well inside the opening, but "open" is already on record, so the next entry
    // takes the plain open case with no wait and no sound.
    game->wait(0.5);
    game->quit();
    enter("JungleSubmarineDoor");
    EXPECT_FALSE(shows("hatch_closed"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(sounds("sfx", "MetalBoxOpen"));
}

TEST_F(Submarine, ATapShutsTheOpenDoorAndAnotherOpensItTheShutDoorStaysShut) {
    enterDoor({{"Door", "open"}}, true);
    tapOn("hit_Door");
    EXPECT_TRUE(sounds("sfx", "MetalBoxClose"));
    EXPECT_TRUE(shows("hatch_closed"));
    EXPECT_EQ(form("hit_Door"), "closed");
    EXPECT_FALSE(live("hit_interior"));
    EXPECT_EQ(text("Door"), "closed");
    game->wait(1);
    tapOn("hit_Door");  // the closed door covers the hatchway
    EXPECT_TRUE(sounds("sfx", "MetalBoxOpen"));
    EXPECT_FALSE(shows("hatch_closed"));
    EXPECT_EQ(form("hit_Door"), "open");
    EXPECT_EQ(text("Door"), "open");
    // Shut once more, the door must stay so on both sides: "closed" keeps it from opening by
    // itself on re-entry, and the room below shows no open hatch.
    tapOn("hit_Door");
    game->quit();
    enter("JungleSubmarineDoor");
    EXPECT_TRUE(shows("hatch_closed"));
    EXPECT_FALSE(busy());
    game->quit();
    enter("JungleSubmarine");
    EXPECT_FALSE(shows("sub_door"));
}

TEST_F(Submarine, WhereTheOpenDoorOverlapsTheHatchwayATapShutsItElsewhereTheHatchwayLeadsDownThroughBlack) {
    enterDoor({{"Door", "open"}}, true);
    // The point lies in both outlines. The open door is tested before the hatchway, so the first
    // tap shuts it and the second, on the same point, opens it again.
    game->tap({244, 200});
    EXPECT_EQ(text("Door"), "closed");
    game->tap({244, 200});  // open again
    game->wait(0.5);
    testkit::RoomRequests asked;
    game->tap(at("hit_interior"));
    EXPECT_TRUE(sounds("sfx", "MetalSteps"));
    // Where the interior is registered as a scene, the change must go through the black with no
    // cross-fade snapshot. Otherwise only the request can be checked, and the player stays at the
    // door.
    if (GamePlayHandler::hasScene("SubmarineInterior")) {
        EXPECT_FALSE(game->find("crossFadeSnapshot"));
        EXPECT_EQ(manager().BlackOutRect->parent(), &manager());
    } else {
        EXPECT_EQ(asked.last(), "SubmarineInterior");
        EXPECT_EQ(sceneName(), "JungleSubmarineDoor");
    }
}

TEST_F(Submarine, TheBeachTheLinesAndTheLadderDown) {
    enterDoor({}, false);
    const auto lines = linesOf({"hit_sub", "hit_sky"});
    EXPECT_NE(lines[0], lines[1]);
    expectWayOut(at("hit_beach"), "FarCoast");
    enterDoor({}, false);  // the beach may have led away
    const auto back = game->backButtonPoint();
    ASSERT_TRUE(back);
    expectWayOut(*back, "JungleSubmarine");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
    // The back arrow here plays the ladder's sound in place of the usual one.
    EXPECT_FALSE(sounds("sfx", "Powm"));
}

TEST_F(Submarine, TheWindStartsTheCavesBedsFadeAndTheFirstSilentVisitStartsTheSong) {
    seedRecord("SubmarineHatchPuzzle", {{"Solved", "yes"}});
    // "closed" keeps the door from opening by itself, while the absent `FirstTime` makes this the
    // first visit. The ladder must be up for the hatch to be climbed from below.
    seedRecord("JungleSubmarineDoor", {{"Door", "closed"}});
    seedRecord("JungleSubmarine", {{"Ladder", "Attached"}});
    enter("JungleSubmarine");
    ambient().LoadCaveDrips(true, 999);
    game->wait(0.5);
    ASSERT_TRUE(sounds("ambient", "CaveDrips"));
    game->tap(kHatchOnTail);
    untilBuilt("jungleSubmarineDoor_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    // The song comes in late: not yet 0.2 seconds after the room is built, but current by 0.5. The
    // cave's drips get until 0.7 to fade.
    game->wait(0.2);
    EXPECT_FALSE(sounds("music", "MountainFluteOne"));
    game->wait(0.3);
    EXPECT_EQ(music().currentSong.value_or(""), "MountainFluteOne");
    EXPECT_TRUE(sounds("ambient", "WindOne"));
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));  // from below, going on
    game->wait(0.2);
    EXPECT_FALSE(sounds("ambient", "CaveDrips"));
}

}  // namespace
}  // namespace vellorin
