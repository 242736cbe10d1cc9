// The freighter's cabin: the lockers and the table drawn as their close-ups left them, the look lines,
// the ways out (a black cut in from the deck), and the ship's groans three times over.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

struct CabinCase {
    const char* what;
    Record locker, table;
    // True means that the picture of the shut door is drawn. The locker's own close-up works the
    // other way round, with pictures for the open doors.
    std::array<bool, 3> doorsShut;
    bool celtic, lever;
};
void PrintTo(const CabinCase& c, std::ostream* os) { *os << c.what; }

class CabinRestores : public testing::RavinePlay, public ::testing::WithParamInterface<CabinCase> {};

TEST_P(CabinRestores, FromTheLockersAndTheTablesRecords) {
    const CabinCase& c = GetParam();
    // Both records belong to other rooms: the cabin only reads them, and the last check makes sure
    // that entering it stores no record of its own.
    seedRecord("FreighterLocker", c.locker);
    seedRecord("FreighterTable", c.table);
    enter("FreighterInterior");
    const char* doors[] = {"locker_door_one", "locker_door_two", "locker_door_three"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shows(doors[i]), c.doorsShut[i]) << doors[i];
    EXPECT_EQ(shows("locker_celtic"), c.celtic);
    EXPECT_EQ(shows("table_puller"), c.lever);
    EXPECT_FALSE(recordOf("FreighterInterior"));
}

// In these rows the medallion's picture goes only when it is PickedUp and the first door is open.
// With DoorOne at "close" it stays drawn even though it was taken, so a change to one condition
// has to keep the other.
INSTANTIATE_TEST_SUITE_P(
    Records, CabinRestores,
    ::testing::Values(
        CabinCase{"nothing", {}, {}, {true, true, true}, true, true},
        CabinCase{"first_open", {{"DoorOne", "open"}}, {}, {false, true, true}, true, true},
        CabinCase{"first_open_medallion_taken", {{"DoorOne", "open"}, {"CelticTriangle", "PickedUp"}}, {},
                  {false, true, true}, false, true},
        CabinCase{"medallion_taken_behind_a_shut_door", {{"DoorOne", "close"}, {"CelticTriangle", "PickedUp"}}, {},
                  {true, true, true}, true, true},
        CabinCase{"others_open", {{"DoorTwo", "open"}, {"DoorThree", "open"}}, {}, {true, false, false}, true, true},
        CabinCase{"lever_taken", {}, {{"Puller", "PickedUp"}}, {true, true, true}, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

class Cabin : public testing::RavinePlay {};

TEST_F(Cabin, TheLockerAndTheTableAreSilentCrossFadesAndTheLadderClimbsToTheBridge) {
    const std::pair<const char*, const char*> ways[] = {{"hit_FreighterLocker", "FreighterLocker"},
                                                         {"hit_FreighterTable", "FreighterTable"}};
    expectSilentWaysOut("FreighterInterior", ways);
    // The helper above has already gone through the ways out, so the cabin is entered again for
    // the ladder, and once more below for the arrow.
    enter("FreighterInterior");
    expectWayOut(at("hit_FreighterUpper"), "FreighterUpper");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
    enter("FreighterInterior");
    expectBackArrowTo("RavineFreighterDeck");
}

TEST_F(Cabin, TheBlockedStairwayAndTheChairGiveLinesAndLeadNowhere) {
    enter("FreighterInterior");
    // Two different lines show that each place has its own, and the unchanged scene that neither
    // tap leads out.
    const auto lines = linesOf({"hit_lowerlevel", "hit_Chair"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_EQ(sceneName(), "FreighterInterior");
}

TEST_F(Cabin, TheBirdsFadeAndTheShipGroansThreeTimesWithoutRestarting) {
    // The test starts on the deck and walks in through its door, because the birds must already be
    // playing there for their fade to be seen.
    enter("RavineFreighterDeck");
    ASSERT_TRUE(sounds("ambient", "BirdsOne"));
    tapOn("hit_door");
    tapOn("hit_FreighterInterior");
    game->wait(1.1);
    ASSERT_EQ(sceneName(), "FreighterInterior");
    EXPECT_TRUE(sounds("ambient", "ShipGroansOne"));
    // The groans are heard 1.1 s after the tap, but the birds are only required to be gone after
    // 1.7 s in all.
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    // Taken before the visit to the locker, which lasts 3.2 s there and back. A run that goes on
    // through it must be further along on return, while one begun again in the cabin would have
    // lost that time.
    const double pos = positionOf("ambient", "ShipGroansOne");
    tapOn("hit_FreighterLocker");
    game->wait(1.6);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "FreighterInterior");
    EXPECT_GT(positionOf("ambient", "ShipGroansOne"), pos);  // still the first run, not restarted
}

}  // namespace
}  // namespace vellorin
