// The enclave and its three close-ups: the hub drawn from the rock's and the ledge's records, the
// etched message whose lines change once the submarine's power is on, the rock's lid pried with the
// screwdriver (which leaves the inventory only at its second use), the seal, and the ledge's two finds.
#include <set>

#include "JunglePlay.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/jungle/JungleShared.hpp"

namespace vellorin {
namespace {

using Rows = std::vector<std::pair<const char*, const char*>>;

class Enclave : public testing::JunglePlay {};

// --- the hub

struct HubCase {
    const char* what;
    // The rock's record decides the lid and the seal, the wall's record the ball and the arm.
    Rows rock, wall;
    bool lidOpen, seal, ball, arm;
};
void PrintTo(const HubCase& c, std::ostream* os) { *os << c.what; }

class EnclaveRestores : public Enclave, public ::testing::WithParamInterface<HubCase> {};

TEST_P(EnclaveRestores, TheRockAndTheLedgeAsTheirCloseUpsLeftThem) {
    const HubCase& c = GetParam();
    seedRecord("JungleEnclaveRock", c.rock);
    seedRecord("JungleEnclaveWall", c.wall);
    enter("JungleEnclave");
    EXPECT_EQ(shows("rock_open"), c.lidOpen);
    EXPECT_EQ(shows("rock_closed"), !c.lidOpen);
    EXPECT_EQ(shows("rock_seal"), c.seal);
    EXPECT_EQ(shows("wall_dragonball"), c.ball);
    EXPECT_EQ(shows("wall_arm"), c.arm);
    // The hub only mirrors its close-ups, so entering it must leave no record under its own name.
    EXPECT_FALSE(recordOf("JungleEnclave"));
}

// The seal shows only when the lid is open and the seal has not been taken. In
// lid_closed_seal_still_in nothing was taken, yet the seal is hidden because the lid covers it.
// The row lid_open_seal_taken has no "Unlocked" key and still expects an open lid, so the hub goes
// by "Lid" alone.
INSTANTIATE_TEST_SUITE_P(
    Records, EnclaveRestores,
    ::testing::Values(HubCase{"nothing_yet", {}, {}, false, false, true, true},
                      HubCase{"lid_open", {{"Unlocked", "Yes"}, {"Lid", "Open"}}, {}, true, true, true, true},
                      HubCase{"lid_open_seal_taken", {{"Lid", "Open"}, {"Seal", "PickedUp"}}, {}, true, false, true, true},
                      HubCase{"lid_closed_again", {{"Lid", "Closed"}, {"Seal", "PickedUp"}}, {}, false, false, true, true},
                      HubCase{"lid_closed_seal_still_in", {{"Lid", "Closed"}}, {}, false, false, true, true},
                      HubCase{"ball_taken", {}, {{"Dragonball", "PickedUp"}}, false, false, false, true},
                      HubCase{"both_taken", {}, {{"Dragonball", "PickedUp"}, {"Arm", "PickedUp"}}, false, false, false,
                              false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Enclave, TheHubsWaysLinesAndBeds) {
    const std::pair<const char*, const char*> ways[] = {{"hit_rock", "JungleEnclaveRock"},
                                                         {"hit_wallMessage", "JungleEnclaveMessage"},
                                                         {"hit_wallLedge", "JungleEnclaveWall"}};
    expectSilentWaysOut("JungleEnclave", ways);
    // The ways-out check enters the room for itself, so the looks and the beds start from an entry
    // of their own.
    enter("JungleEnclave");
    const auto lines = linesOf({"hit_roots", "hit_plants", "hit_ground"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    expectBackArrowTo("JungleJunk");
}

// --- the message

TEST_F(Enclave, TheMessageCyclesItsThreeLinesFromTheFirstOnEveryEntry) {
    enter("JungleEnclaveMessage");
    // Four taps are needed for a cycle of three: the first three lines must differ and the fourth
    // must be the first again.
    const auto lines = linesOf({"hit_message", "hit_message", "hit_message", "hit_message"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.begin() + 3).size(), 3u);
    EXPECT_EQ(lines[3], lines[0]);
    // The place in the cycle is not kept between entries. After four taps the next would give the
    // second line, but a new entry starts from the first.
    enter("JungleEnclaveMessage");
    EXPECT_EQ(linesOf({"hit_message"})[0], lines[0]);
}

TEST_F(Enclave, OnceThePowerIsOnTheMessageSpellsTheLeversAndThenWondersTwice) {
    enter("JungleEnclaveMessage");
    // The lines without power are kept as the reference for the wrong words below and for the
    // powered lines after them.
    const auto before = linesOf({"hit_message", "hit_message", "hit_message"});
    for (const char* word : {"yes", "Solved"}) {  // only "Yes" counts
        seedRecord("SubmarinePowerMain", {{"Solved", word}});
        enter("JungleEnclaveMessage");
        EXPECT_EQ(linesOf({"hit_message", "hit_message", "hit_message"}), before) << word;
    }
    seedRecord("SubmarinePowerMain", {{"Solved", "Yes"}});
    enter("JungleEnclaveMessage");
    const auto after = linesOf({"hit_message", "hit_message", "hit_message", "hit_message"});
    EXPECT_NE(after[0], before[0]);
    // The expected words come from the shared lever helper and not from a literal, so the line
    // must follow the lever setting if that changes.
    EXPECT_NE(after[0].find(leverPositionsInWords()), std::string::npos) << after[0];
    // The powered cycle still has three steps, but the second and third give the same line. The
    // fourth tap returns to the levers.
    EXPECT_EQ(after[1], after[2]);
    EXPECT_NE(after[1], after[0]);
    EXPECT_EQ(after[3], after[0]);
}

TEST_F(Enclave, TheMessageIsMarkedSeenOnceAndLeadsBackToTheEnclaveEvenFromTheLedge) {
    enter("JungleEnclaveWall");
    tapOn("hit_message");
    // The room change takes time, and the scene's name is asserted before anything is read from
    // the message's record.
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "JungleEnclaveMessage");
    EXPECT_EQ(text("SeenIt"), "Yes");
    ASSERT_TRUE(recordOf("JungleEnclaveMessage"));
    // A size of one means that "SeenIt" is the only key a visit writes.
    EXPECT_EQ(recordOf("JungleEnclaveMessage")->size(), 1u);
    // The message was reached from the ledge, yet its back arrow leads to the hub: the target is
    // fixed and does not depend on the way in.
    expectBackArrowTo("JungleEnclave");
}

// The six symbols stand for the six levers, the same symbol wherever a position repeats.
TEST(EnclaveSymbols, SpellThePowerLeversRowByRow) {
    const auto& levers = powerLeverSetting();
    std::vector<std::string> symbols;
    for (int row = 0; row < 2; ++row) {
        std::string r = leverSymbolRow(row);
        // Cuts a row at its separators of three spaces. For "A   B   C" the first pass finds one
        // at 1, takes "A" and goes on from 4; the second takes "B" and goes on from 8; the third
        // finds none, takes the rest and moves to the end, which stops the loop.
        for (std::size_t at = 0; at < r.size();) {
            const std::size_t next = r.find("   ", at);
            symbols.push_back(r.substr(at, next == std::string::npos ? std::string::npos : next - at));
            at = next == std::string::npos ? r.size() : next + 3;
        }
    }
    // The loops below index both lists up to 5, so a wrong count has to end the test here.
    ASSERT_EQ(symbols.size(), 6u);
    // Checks each pair in both directions: equal lever positions must share a symbol, and
    // different positions must not.
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(symbols[i] == symbols[j], levers[i] == levers[j]) << i << " " << j;
    const MediaPlan* plan = PlanRegistry::find("JungleEnclaveMessage");
    ASSERT_TRUE(plan);
    std::string clues;
    // The clues are joined into one text because it does not matter which of them carries which
    // row.
    for (const auto& c : plan->clues) clues += c + "\n";
    EXPECT_NE(clues.find(leverSymbolRow(0)), std::string::npos);
    EXPECT_NE(clues.find(leverSymbolRow(1)), std::string::npos);
}

// --- the rock

TEST_F(Enclave, TheLockedLidGivesTheCreaseLineTheHammerItsRefusalAndNothingIsWritten) {
    seedItems({"item_Hammer", "item_Shell"});
    enter("JungleEnclaveRock");
    tapInside("hit_lid");
    const std::string crease = said();
    // An item with no use here must give the same line as a bare tap; only the hammer has a
    // refusal of its own.
    armQuietly("item_Shell");
    tapInside("hit_lid");
    EXPECT_EQ(said(), crease);
    armQuietly("item_Hammer");
    tapInside("hit_lid");
    const std::string hammer = said();
    EXPECT_NE(hammer, crease);
    // None of the three taps on the lid may create a record, so a later visit finds the rock
    // untouched.
    EXPECT_FALSE(recordOf("JungleEnclaveRock"));
    EXPECT_TRUE(shows("lid_on"));
    tapOn("hit_rock");
    // The stone around the lid has its own line, separate from the crease in the lid.
    EXPECT_NE(said(), crease);
}

TEST_F(Enclave, TheScrewdriverHereFirstOpensTheLidAndStaysArmed) {
    seedItems({"item_Screwdriver"});
    enter("JungleEnclaveRock");
    armQuietly("item_Screwdriver");
    tapInside("hit_lid");
    // Both sounds belong to one tap: the screwdriver frees the lid and moves it aside in the same
    // step, so "Unlocked" and "Lid" are both saved.
    EXPECT_TRUE(sounds("sfx", "RemoveNail"));
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    EXPECT_EQ(text("Unlocked"), "Yes");
    EXPECT_EQ(text("Lid"), "Open");
    EXPECT_TRUE(shows("lid_off"));
    EXPECT_FALSE(shows("lid_on"));
    EXPECT_TRUE(shows("seal"));
    // The tap area changes form with the lid, and the seal's area comes alive only now that the
    // seal is uncovered.
    EXPECT_EQ(form("hit_lid"), "open");
    EXPECT_TRUE(live("hit_seal"));
    // No console record is seeded, so this is the screwdriver's first use and it has to remain for
    // the second.
    EXPECT_TRUE(holds("item_Screwdriver"));
    EXPECT_EQ(armedItem(), "item_Screwdriver");
    game->wait(1.2);
    EXPECT_EQ(music().currentSong.value_or(""), "BeatNowOne");
}

TEST_F(Enclave, TheConsoleFirstMakesThisTheSecondUseWhichTakesTheScrewdriver) {
    seedItems({"item_Screwdriver"});
    // This record stands for a first use at the submarine's console. The word there is a lowercase
    // "yes", unlike the "Yes" the rock saves for itself.
    seedRecord("SubmarineConsole", {{"PanelUnlocked", "yes"}, {"Panel", "open"}});
    enter("JungleEnclaveRock");
    armQuietly("item_Screwdriver");
    tapInside("hit_lid");
    // The item leaves the inventory and is disarmed, but the lid must still open as it does on a
    // first use.
    EXPECT_FALSE(holds("item_Screwdriver"));
    EXPECT_EQ(armedItem(), "");
    EXPECT_TRUE(shows("lid_off"));
    EXPECT_EQ(text("Unlocked"), "Yes");
}

TEST_F(Enclave, AConsoleRecordInAnotherCaseStillCountsAsScrewedShut) {
    seedItems({"item_Screwdriver"});
    // Only the capital letter differs from the test above, and it is enough to turn the lid into
    // the first use, so the screwdriver stays.
    seedRecord("SubmarineConsole", {{"PanelUnlocked", "Yes"}});
    enter("JungleEnclaveRock");
    armQuietly("item_Screwdriver");
    tapInside("hit_lid");
    EXPECT_TRUE(holds("item_Screwdriver"));
}

TEST_F(Enclave, OncePriedTheLidMovesAtAPlainTapButNeverForTheHammer) {
    seedItems({"item_Hammer"});
    seedRecord("JungleEnclaveRock", {{"Unlocked", "Yes"}, {"Lid", "Open"}});
    enter("JungleEnclaveRock");
    tapInside("hit_lid");
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    // Without the nail sound it is a plain move of the lid, not another unlocking.
    EXPECT_FALSE(sounds("sfx", "RemoveNail"));
    EXPECT_EQ(text("Lid"), "Closed");
    EXPECT_FALSE(live("hit_seal"));
    EXPECT_FALSE(shows("seal"));
    EXPECT_EQ(form("hit_lid"), "closed");
    // The hammer is refused before the lid can toggle, so the lid stays "Closed" although it was
    // pried long ago.
    armQuietly("item_Hammer");
    tapInside("hit_lid");
    EXPECT_NE(said(), "");
    EXPECT_EQ(text("Lid"), "Closed");
    game->quit();
    // Entering the hub after quitting checks that the closed lid was saved and not just drawn in
    // the close-up.
    enter("JungleEnclave");
    EXPECT_FALSE(shows("rock_open"));
}

TEST_F(Enclave, WithTheLidOpenAndTheScrewdriverArmedATapOnTheLidAsideClosesItAndUnlocksAgain) {
    seedItems({"item_Screwdriver"});
    seedRecord("JungleEnclaveRock", {{"Unlocked", "Yes"}, {"Lid", "Open"}});
    enter("JungleEnclaveRock");
    armQuietly("item_Screwdriver");
    tapInside("hit_lid");
    // An armed screwdriver takes the unlocking path even when the lid is already free: the nail
    // sound plays again and "Unlocked" stays "Yes". The lid still toggles from where it is, so
    // here it closes.
    EXPECT_TRUE(sounds("sfx", "RemoveNail"));
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    EXPECT_EQ(text("Lid"), "Closed");
    EXPECT_EQ(text("Unlocked"), "Yes");
}

TEST_F(Enclave, TheSealIsTakenOnceThenTheHollowIsEmptyAndStaysSoWhenReopened) {
    seedRecord("JungleEnclaveRock", {{"Unlocked", "Yes"}, {"Lid", "Open"}});
    enter("JungleEnclaveRock");
    const std::string recess = [&] {
        // The point lies in the rock's area but outside the seal's, which gives the line of the
        // recess without taking the seal.
        game->tap(inFirstOnly("hit_rock", "hit_seal"));
        return said();
    }();
    tapInside("hit_seal");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("seal"));
    EXPECT_EQ(text("Seal"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Seal");
    closeCloseUp();
    hushLine();
    // Once the seal is gone, the place where it lay gives a line of its own, different from that
    // of the recess beside it.
    game->tap(inBoth("hit_seal", "hit_rock"));
    const std::string empty = said();
    EXPECT_NE(empty, "");
    EXPECT_NE(empty, recess);
    EXPECT_EQ(bag().entries().size(), 1u);
    // The first tap shuts the lid and the second opens it again. The seal must not come back with
    // the open lid.
    tapInside("hit_lid");
    tapInside("hit_lid");
    EXPECT_TRUE(shows("lid_off"));
    EXPECT_FALSE(shows("seal"));
}

TEST_F(Enclave, TheRocksLineDependsOnTheLid) {
    enter("JungleEnclaveRock");
    tapOn("hit_rock");
    const std::string shut = said();
    seedRecord("JungleEnclaveRock", {{"Unlocked", "Yes"}, {"Lid", "Open"}});
    enter("JungleEnclaveRock");
    // A tap inside the seal's area would pick the seal up, so the point is chosen to reach only
    // the rock.
    game->tap(inFirstOnly("hit_rock", "hit_seal"));
    EXPECT_NE(said(), shut);
    expectBackArrowTo("JungleEnclave");
}

// --- the ledge

TEST_F(Enclave, TheBallAndTheArmAreTakenInEitherOrderAndTheHubHidesThem) {
    seedItems({"item_Shell"});
    enter("JungleEnclaveWall");
    armQuietly("item_Shell");  // the ledge does not mind what is armed
    tapOn("hit_dragonball");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("dragonball"));
    EXPECT_TRUE(shows("arms"));
    EXPECT_EQ(text("Dragonball"), "PickedUp");
    // The inventory's names are not the record's keys: "Dragonball" is saved but
    // "item_DragonBallOne" is armed, and "Arm" goes with "item_ArmMars".
    EXPECT_EQ(armedItem(), "item_DragonBallOne");
    // Quitting between the two finds shows that the first is saved by itself, without waiting for
    // the second.
    game->quit();
    enter("JungleEnclaveWall");
    EXPECT_FALSE(shows("dragonball"));
    // The arm's area overlaps the shelf's, and while the arm is there it must win the tap.
    game->tap(inBoth("hit_arm", "hit_shelf"));
    EXPECT_EQ(text("Arm"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_ArmMars");
    ASSERT_TRUE(recordOf("JungleEnclaveWall"));
    EXPECT_EQ(recordOf("JungleEnclaveWall")->size(), 2u);
    game->quit();
    enter("JungleEnclave");
    EXPECT_FALSE(shows("wall_dragonball"));
    EXPECT_FALSE(shows("wall_arm"));
}

TEST_F(Enclave, ATakenThingsPlaceGivesTheShelfsLineOnTheShelfAndNothingAboveIt) {
    seedRecord("JungleEnclaveWall", {{"Dragonball", "PickedUp"}, {"Arm", "PickedUp"}});
    enter("JungleEnclaveWall");
    tapOn("hit_shelf");
    const std::string shelf = said();
    // With the ball gone its area no longer answers, so the tap falls through to the shelf. Where
    // no shelf lies beneath, the next tap must give nothing.
    game->tap(inBoth("hit_dragonball", "hit_shelf"));
    EXPECT_EQ(said(), shelf);
    game->tap(inFirstOnly("hit_dragonball", "hit_shelf"));
    EXPECT_EQ(line(), "");
    game->tap(inBoth("hit_arm", "hit_shelf"));
    EXPECT_EQ(said(), shelf);
    // The seeded record marks the finds as taken without putting them in the bag, so a bag that is
    // still empty shows that no tap took them again.
    EXPECT_EQ(bag().entries().size(), 0u);
    tapOn("hit_roots");
    EXPECT_NE(said(), shelf);
}

TEST_F(Enclave, TheLedgesBedsAndWays) {
    enter("JungleEnclaveWall");
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
    // The birds are given 0.8 seconds to come in, while the jungle bed has to sound right after
    // entry.
    game->wait(0.8);
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    expectWayOut(at("hit_message"), "JungleEnclaveMessage");
    EXPECT_FALSE(sounds("sfx", "Powm"));
    // The way to the message has already left the ledge, so the room is entered again before the
    // back arrow is tried.
    enter("JungleEnclaveWall");
    expectBackArrowTo("JungleEnclave");
}

}  // namespace
}  // namespace vellorin
