// The clearing beyond the tar pit, the deep jungle, the banana tree and the bare cliff: the pictures
// drawn from their neighbours' records, the flower and the bananas taken once, the ways out in their
// order, the beds and the first-visit songs.
#include <set>

#include "JunglePlay.hpp"

namespace vellorin {
namespace {

using Rows = std::vector<std::pair<const char*, const char*>>;

// Adds nothing to JunglePlay; it gives this file's tests one suite name and the two parameterised
// suites a common base.
class Deep : public testing::JunglePlay {};

// --- the clearing

struct ClearingCase {
    const char* what;
    // Rows for three separate records: the clearing's own decides the flower, the submarine's the
    // ladder, and the submarine door's the hatch.
    Rows clearing, submarine, door;
    bool flower, ladder, hatch;
};
void PrintTo(const ClearingCase& c, std::ostream* os) { *os << c.what; }

class ClearingRestores : public Deep, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(ClearingRestores, TheFlowerAndTheSubmarineSeenFromAfar) {
    const ClearingCase& c = GetParam();
    seedRecord("Jungle", c.clearing);
    seedRecord("JungleSubmarine", c.submarine);
    seedRecord("JungleSubmarineDoor", c.door);
    enter("Jungle");
    EXPECT_EQ(shows("flower"), c.flower);
    EXPECT_EQ(shows("f_sub_ladder"), c.ladder);
    EXPECT_EQ(shows("f_sub_door"), c.hatch);
}

// The ladder is seen from afar only while its word is Attached; PickedUp hides it just as no entry
// does. The hatch likewise shows for open and not for closed.
INSTANTIATE_TEST_SUITE_P(
    Records, ClearingRestores,
    ::testing::Values(ClearingCase{"nothing_yet", {}, {}, {}, true, false, false},
                      ClearingCase{"flower_taken", {{"Flower", "PickedUp"}}, {}, {}, false, false, false},
                      ClearingCase{"ladder_standing", {}, {{"Ladder", "Attached"}}, {}, true, true, false},
                      ClearingCase{"ladder_taken_back", {}, {{"Ladder", "PickedUp"}}, {}, true, false, false},
                      ClearingCase{"hatch_open", {}, {}, {{"Door", "open"}}, true, false, true},
                      ClearingCase{"hatch_shut_again", {}, {}, {{"Door", "closed"}}, true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Deep, TheFlowerIsPickedOnceAndItsPlaceThenPassesNothingOn) {
    seedRecord("Jungle", {{"FirstTime", "Yes"}});
    seedItems({"item_Shell"});
    enter("Jungle");
    for (const char* under : {"hit_roots", "hit_ground"}) {
        // Each point lies in the flower's area and in the one beneath it, so silence after the
        // picking shows that the flower's place keeps the tap from the roots and the ground.
        const vel::Point p = inBoth("hit_JungleFlowers", under);
        // True only on the first pass, which picks the flower. On the second it is already gone,
        // and the tap over the ground is tried straight away.
        if (shows("flower")) {
            armQuietly("item_Shell");  // whatever is armed
            game->tap(p);
            EXPECT_FALSE(shows("flower"));
            EXPECT_EQ(text("Flower"), "PickedUp");
            EXPECT_EQ(armedItem(), "item_Flower");
            closeCloseUp();
            hushLine();
        }
        game->tap(p);
        EXPECT_EQ(line(), "") << under;
    }
    // The shell that was armed is still there beside the flower, which makes two; a second picking
    // would make three.
    EXPECT_EQ(bag().entries().size(), 2u);
}

TEST_F(Deep, TheClearingsWaysAndLines) {
    const std::pair<const char*, const char*> ways[] = {{"hit_JungleDeep", "JungleDeep"},
                                                         {"hit_JungleSubmarine", "JungleSubmarine"}};
    seedRecord("Jungle", {{"FirstTime", "Yes"}});
    expectSilentWaysOut("Jungle", ways);
    // The ways out have led away from the clearing, so a new visit is needed before its lines can
    // be read.
    game->quit();
    enter("Jungle");
    const auto lines = linesOf({"hit_tree", "hit_ground", "hit_forest", "hit_roots"});
    // A set keeps one copy of equal lines, so a size of four means that no two hotspots share one.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 4u);
    expectBackArrowTo("JungleTarPit");
}

// First the clearing is entered with a song playing and must leave no record, which keeps its
// first visit unspent. Then a silent start there must write FirstTime and play the song.
TEST_F(Deep, TheClearingsSongWaitsForASilentVisitAndPlaysTwice) {
    seedRecord("JungleDeep", {{"FirstTime", "Yes"}});
    enter("JungleDeep");
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    // Without a song really playing here, the missing record below would not show that the music
    // held it back.
    ASSERT_TRUE(music().currentSong);
    tapBack();
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "Jungle");
    EXPECT_FALSE(recordOf("Jungle"));

    seed("CurrentRoomClass", "Jungle");
    startPlay();
    untilBuilt("jungle_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    // The song starts between the two checks: absent at 0.4 s, playing at 0.4 + 0.3 = 0.7 s.
    game->wait(0.4);
    EXPECT_FALSE(sounds("music", "MoonBeams"));
    game->wait(0.3);
    EXPECT_EQ(music().currentSong.value_or(""), "MoonBeams");
    EXPECT_EQ(passesOf("MoonBeams"), 2);
}

TEST_F(Deep, FromTheDeepJungleTheBirdsFadeOutInTheClearing) {
    // With FirstTime in both records neither room starts its first-visit song, and only the beds
    // are in play.
    seedRecord("JungleDeep", {{"FirstTime", "Yes"}});
    seedRecord("Jungle", {{"FirstTime", "Yes"}});
    enter("JungleDeep");
    // The second's wait gives the jungle bed a head start, so a bed begun again on the way back
    // would read lower than the position noted here.
    game->wait(1);
    ASSERT_TRUE(sounds("ambient", "BirdsOne"));
    const double jungle = positionOf("ambient", "Jungle_01");
    tapBack();
    game->wait(0.7);
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    EXPECT_GT(positionOf("ambient", "Jungle_01"), jungle);  // not restarted
}

// --- the deep jungle

TEST_F(Deep, TheBananasShowUntilTakenAndTheirPlaceStillLeadsToTheTree) {
    seedRecord("JungleDeep", {{"FirstTime", "Yes"}});
    enter("JungleDeep");
    EXPECT_TRUE(shows("banana_banana"));
    game->quit();
    // The bunch in the deep jungle's picture follows the banana tree's record, not the deep
    // jungle's own.
    seedRecord("JungleBananas", {{"Bananas", "PickedUp"}});
    enter("JungleDeep");
    EXPECT_FALSE(shows("banana_banana"));
    expectWayOut(inBoth("hit_Bananas", "hit_forest"), "JungleBananas");
}

TEST_F(Deep, FiveWaysOutAndTheWaysWinOverTheLooks) {
    // Four ways by hotspot; the back arrow at the end of the test is the fifth.
    const std::pair<const char*, const char*> ways[] = {{"hit_MountainSide", "JungleJunk"},
                                                         {"hit_JungleViking", "JungleViking"},
                                                         {"hit_JungleCliff", "FarCoastCliff"},
                                                         {"hit_tree", "JungleBananas"}};
    seedRecord("JungleDeep", {{"FirstTime", "Yes"}});
    expectSilentWaysOut("JungleDeep", ways);
    game->quit();
    enter("JungleDeep");
    expectWayOut(inBoth("hit_Bananas", "hit_forest"), "JungleBananas");  // the bunch lies in the canopy
    // Each look overlaps the mountainside, and the tap must leave the room instead of speaking.
    // Every successful try ends in another room, hence the new entry each time.
    for (const char* look : {"hit_forest", "hit_groundTwo"}) {
        game->quit();
        enter("JungleDeep");
        expectWayOut(inBoth("hit_MountainSide", look), "JungleJunk");
    }
    game->quit();
    enter("JungleDeep");
    expectBackArrowTo("Jungle");
}

TEST_F(Deep, TheDeepJunglesLines) {
    seedRecord("JungleDeep", {{"FirstTime", "Yes"}});
    enter("JungleDeep");
    const auto lines = linesOf({"hit_rocks", "hit_ground", "hit_fern", "hit_groundTwo", "hit_forest"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 5u);
}

TEST_F(Deep, TheWaterfallFadesTheJungleGoesOnNamedAndTheBirdsComeLater) {
    seedRecord("JungleDeep", {{"FirstTime", "Yes"}});
    enter("JungleBananas");
    ambient().LoadWaterfall(true, 999);
    game->wait(1.2);
    const double jungle = positionOf("ambient", "Jungle_01");
    // The jungle bed must already be running, or the later comparison could not tell going on from
    // starting.
    ASSERT_GT(jungle, 0);
    tapBack();
    game->wait(0.1);
    game->wait(0.5);
    EXPECT_FALSE(sounds("ambient", "Waterfall"));
    EXPECT_GT(positionOf("ambient", "Jungle_01"), jungle);
    // About 0.6 s after the tap the jungle bed still holds the current name; the birds have not
    // yet taken it over.
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Jungle_01");
}

TEST_F(Deep, TheFirstSilentEntryStartsPainPitchOnceAndNeverAgain) {
    seed("CurrentRoomClass", "JungleDeep");
    startPlay();
    untilBuilt("jungleDeep_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    ASSERT_TRUE(recordOf("JungleDeep"));
    // FirstTime is the record's only entry; merely arriving notes nothing else.
    EXPECT_EQ(recordOf("JungleDeep")->size(), 1u);
    game->wait(0.3);
    EXPECT_FALSE(sounds("music", "PainPitch"));
    game->wait(0.4);
    EXPECT_EQ(music().currentSong.value_or(""), "PainPitch");
    EXPECT_EQ(passesOf("PainPitch"), 3);
    game->quit();
    enter("JungleDeep");
    // 1.5 s is more than twice the time within which the song began on the first visit, so a late
    // start would be caught.
    game->wait(1.5);
    EXPECT_TRUE(sounding("music").empty());
}

// --- the banana tree

struct BananaCase {
    // One case: whether the bunch is already taken, which item is armed, and whether the tap gets
    // an answer. Which line it is does not matter here; the ladder test compares the wording.
    const char* what;
    bool taken;
    const char* armed;
    bool line;  // a line at all
};
void PrintTo(const BananaCase& c, std::ostream* os) { *os << c.what; }

class Bananas : public Deep, public ::testing::WithParamInterface<BananaCase> {};

TEST_P(Bananas, WhatTheBunchSays) {
    const BananaCase& c = GetParam();
    if (c.taken) seedRecord("JungleBananas", {{"Bananas", "PickedUp"}});
    seedItems({"item_Ladder", "item_Shell"});
    enter("JungleBananas");
    EXPECT_EQ(shows("bananas"), !c.taken);
    // Tests the name's first character, so an empty name arms nothing. The pointer itself must not
    // be null.
    if (*c.armed) armQuietly(c.armed);
    tapOn("hit_bananas");
    EXPECT_EQ(line().empty(), !c.line);
    // Both items stay in the bag whatever the answer: neither the ladder nor the shell brings the
    // bunch down or is used up.
    EXPECT_EQ(bag().entries().size(), 2u);
    EXPECT_EQ(shows("bananas"), !c.taken);
}

// Only the ladder on the empty place gets silence. The shell there still gets a line, as does a
// tap with nothing armed.
INSTANTIATE_TEST_SUITE_P(Cases, Bananas,
                         ::testing::Values(BananaCase{"hanging_nothing_armed", false, "", true},
                                           BananaCase{"hanging_ladder", false, "item_Ladder", true},
                                           BananaCase{"hanging_shell", false, "item_Shell", true},
                                           BananaCase{"gone_nothing_armed", true, "", true},
                                           BananaCase{"gone_ladder", true, "item_Ladder", false},
                                           BananaCase{"gone_shell", true, "item_Shell", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Deep, TheLadderIsRefusedOnTheTrunkInEveryStateAndOnTheBunchWhileItHangs) {
    seedItems({"item_Ladder"});
    enter("JungleBananas");
    tapOn("hit_bananas");
    const std::string tooHigh = said();
    tapOn("hit_trunk");
    const std::string trunk = said();
    // Armed once for two taps: the trunk gives the refusal and not its own line, so the ladder
    // stays armed after being refused on the bunch.
    armQuietly("item_Ladder");
    tapOn("hit_bananas");
    const std::string refusal = said();
    tapOn("hit_trunk");
    EXPECT_EQ(said(), refusal);
    // Three different lines: the bunch without an item, the trunk without one, and the ladder's
    // refusal.
    EXPECT_EQ(std::set<std::string>({tooHigh, trunk, refusal}).size(), 3u);

    // From here the bunch is gone. Its place has a new line, while the trunk refuses the ladder in
    // the same words as before.
    seedRecord("JungleBananas", {{"Bananas", "PickedUp"}});
    enter("JungleBananas");
    tapOn("hit_bananas");
    const std::string gone = said();
    EXPECT_NE(gone, tooHigh);
    armQuietly("item_Ladder");
    tapOn("hit_trunk");
    EXPECT_EQ(said(), refusal);
    EXPECT_TRUE(holds("item_Ladder"));
}

TEST_F(Deep, ThePokerKnocksTheBunchDownAndIsUsedUp) {
    seedItems({"item_Poker"});
    enter("JungleBananas");
    tapOn("hit_trunk");  // the poker on the tree's trunk is no use
    hushLine();
    armQuietly("item_Poker");
    tapOn("hit_trunk");
    // The trunk must not use the poker up, since the same arming serves for the tap on the bunch
    // that follows.
    EXPECT_TRUE(holds("item_Poker"));
    hushLine();
    tapOn("hit_bananas");
    EXPECT_FALSE(holds("item_Poker"));
    EXPECT_FALSE(shows("bananas"));
    EXPECT_EQ(text("Bananas"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Bananas");
    closeCloseUp();
    hushLine();
    // The empty place still answers, but yields no second bunch: the bag ends with one entry, the
    // bananas in place of the poker.
    tapOn("hit_bananas");
    EXPECT_NE(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Deep, TheTreesLinesItsBedsAndTheWayBack) {
    enter("JungleBananas");
    const auto lines = linesOf({"hit_trunk", "hit_leavesOne", "hit_Mountain", "hit_leavesTwo"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 4u);
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "BirdsOne");  // the later layer, once it has started
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
    // Looking about writes no record for this room, unlike the clearing and the deep jungle, which
    // note a silent first visit.
    EXPECT_FALSE(recordOf("JungleBananas"));
    expectBackArrowTo("JungleDeep");
}

// --- the cliff

TEST_F(Deep, TheCliffComesBackFromASavedGameStartsNoSoundAndLeadsToTheDeepJungle) {
    // The test ends in the deep jungle, where the seeded FirstTime keeps the first-visit song from
    // starting.
    seedRecord("JungleDeep", {{"FirstTime", "Yes"}});
    enter("JungleCliff");
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "JungleCliff");
    EXPECT_EQ(stored("CurrentRoomName").asString(), "JungleCliffObj");
    EXPECT_TRUE(shows("jungleCliff_bg"));
    game->wait(1);
    EXPECT_TRUE(sounding("ambient").empty());
    EXPECT_TRUE(sounding("music").empty());
    // Two taps well apart on the picture must neither leave the room nor bring up a line.
    for (vel::Point p : {vel::Point{100, 100}, vel::Point{400, 300}}) game->tap(p);
    EXPECT_EQ(sceneName(), "JungleCliff");
    EXPECT_EQ(line(), "");
    expectBackArrowTo("JungleDeep");
    // The jungle bed is heard again only after the return, which shows that the silence belonged
    // to the cliff.
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
}

}  // namespace
}  // namespace vellorin
