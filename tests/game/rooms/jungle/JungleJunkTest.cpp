// The stranded junk and the oracle stone: the deck hatch drawn from the junk's deck, the ways out
// before the looks, the first-visit song, the beds, and the carvings named once the captain's book
// has been opened.
#include <set>

#include "JunglePlay.hpp"

namespace vellorin {
namespace {

class Junk : public testing::JunglePlay {
protected:
    // Marks the first visit as already made, so that tests of other things do not run into the
    // first-visit song and its record.
    void enterJunk() {
        seedRecord("JungleJunk", {{"FirstTime", "Yes"}});
        enter("JungleJunk");
    }
};

TEST_F(Junk, TheDeckHatchShowsOpenOnlyOnTheDecksOpen) {
    // Only the exact word "open" opens the hatch. The empty word stands for no deck record and
    // comes first, before any turn of the loop has seeded one.
    for (const auto& [word, open] : {std::pair{"", false}, std::pair{"close", false}, std::pair{"open", true},
                                     std::pair{"Open", false}}) {
        SCOPED_TRACE(word);
        if (*word) seedRecord("JunkDeck", {{"Hatch", word}});
        enterJunk();
        EXPECT_EQ(shows("junk_hatch_open"), open);
    }
}

TEST_F(Junk, TheWaysOutWinWhereTheyOverlapTheLooks) {
    const std::pair<const char*, const char*> ways[] = {
        {"hit_JungleOracle", "JungleOracle"}, {"hit_JungleJunkDeck", "JunkDeck"}, {"hit_JungleEnclave", "JungleEnclave"}};
    // The record is seeded directly and not through enterJunk, since the ways-out check enters the
    // room by itself.
    seedRecord("JungleJunk", {{"FirstTime", "Yes"}});
    expectSilentWaysOut("JungleJunk", ways);
    // Each row names a way out, a look whose area overlaps it, and the room that must win.
    const std::tuple<const char*, const char*, const char*> overlaps[] = {
        {"hit_JungleOracle", "hit_logs", "JungleOracle"},     {"hit_JungleOracle", "hit_ground", "JungleOracle"},
        {"hit_JungleJunkDeck", "hit_sail", "JunkDeck"},       {"hit_JungleJunkDeck", "hit_hull", "JunkDeck"},
        {"hit_JungleEnclave", "hit_ground", "JungleEnclave"},
    };
    for (const auto& [way, look, target] : overlaps) {
        SCOPED_TRACE(look);
        // The previous turn left the junk, so each overlap needs a new entry.
        enterJunk();
        expectWayOut(inBoth(way, look), target);
    }
}

TEST_F(Junk, FiveLooksTheFrontBeforeTheSailsAndTheHullAndTheWayBack) {
    enterJunk();
    const auto lines = linesOf({"hit_front", "hit_logs", "hit_sail", "hit_hull", "hit_ground"});
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 5u);
    // Where two looks overlap, the front wins over the sail and the logs over the hull. The
    // expected lines are found by their place in the list above.
    game->tap(inBoth("hit_front", "hit_sail"));
    EXPECT_EQ(line(), lines[0]);
    hushLine();
    game->tap(inBoth("hit_logs", "hit_hull"));
    EXPECT_EQ(line(), lines[1]);
    expectBackArrowTo("JungleDeep");
}

TEST_F(Junk, AFirstVisitWhileASongPlaysWritesNothingTheNextSilentOneStartsTheFlute) {
    enter("JungleDeep");
    // A song is already playing on arrival, which must keep the flute back and leave the first
    // visit unmarked for later.
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    tapOn("hit_MountainSide");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "JungleJunk");
    EXPECT_FALSE(recordOf("JungleJunk"));

    // Play starts again straight in the junk, this time without a song, so this counts as the
    // first visit.
    seed("CurrentRoomClass", "JungleJunk");
    startPlay();
    untilBuilt("jungleJunk_bg");
    // The mark is written as soon as the room is built, well before the song is heard.
    EXPECT_EQ(text("FirstTime"), "Yes");
    ASSERT_TRUE(recordOf("JungleJunk"));
    EXPECT_EQ(recordOf("JungleJunk")->size(), 1u);
    game->wait(1.3);
    // The flute comes in late: it is still silent 1.3 seconds after the room is built and must be
    // the current song by 1.7.
    EXPECT_FALSE(sounds("music", "MountainFluteOne"));
    game->wait(0.4);
    EXPECT_EQ(music().currentSong.value_or(""), "MountainFluteOne");
}

TEST_F(Junk, TheShipsCreaksFadeAndTheJungleIsNamedWhenTheBirdsComeIn) {
    // Both rooms are marked as visited, so neither treats this as a first visit while the beds are
    // being watched.
    seedRecord("JungleJunk", {{"FirstTime", "Yes"}});
    seedRecord("JungleDeep", {{"FirstTime", "Yes"}});
    enter("JungleDeep");
    ambient().LoadShipCreaks(true, 999);
    game->wait(1);
    ASSERT_TRUE(sounds("ambient", "ShipCreaks"));
    ASSERT_TRUE(sounds("ambient", "BirdsOne"));
    tapOn("hit_MountainSide");
    game->wait(0.6);
    EXPECT_FALSE(sounds("ambient", "ShipCreaks"));
    // The birds already play: their layer asks for nothing new, and the jungle bed is named with it.
    EXPECT_NE(ambient().currentAmbient.value_or(""), "Jungle_01");
    // The name changes between 0.6 and 0.8 seconds after the tap, so checking on both sides of
    // that gap pins the delay.
    game->wait(0.2);
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Jungle_01");
}

// --- the oracle

TEST_F(Junk, TheOracleNamesTheCarvingsOnlyOnceTheCaptainsBookHasBeenOpened) {
    // The four symbols lie inside the stone, which is tested after them.
    auto carvingLines = [&] {
        std::vector<std::string> lines;
        for (const char* symbol : {"hit_tiger", "hit_phoenix", "hit_dragon", "hit_turtle"}) {
            game->tap(inBoth(symbol, "hit_rock"));
            lines.push_back(line());
            hushLine();
        }
        // The stone's own line goes last, so index 0 is the tiger, 2 the dragon and 4 the stone.
        tapOn("hit_rock");
        lines.push_back(line());
        hushLine();
        return lines;
    };
    enter("JungleOracle");
    const auto puzzling = carvingLines();
    // Before the book is opened, the four symbols and the stone already have five different lines.
    EXPECT_EQ(std::set<std::string>(puzzling.begin(), puzzling.end()).size(), 5u);
    seedRecord("SubmarineCaptains", {{"Other", "x"}});  // a record without the book's key
    enter("JungleOracle");
    EXPECT_EQ(carvingLines(), puzzling);
    // A book shut again counts as much as an open one: what matters is that it was opened once, so
    // both words must give the named lines.
    for (const char* word : {"open", "closed"}) {
        SCOPED_TRACE(word);
        seedRecord("SubmarineCaptains", {{"Book", word}});
        enter("JungleOracle");
        const auto named = carvingLines();
        // All five lines change, the stone's among them, and not just those of the four symbols.
        for (int i = 0; i < 5; ++i) EXPECT_NE(named[i], puzzling[i]);
        EXPECT_NE(named[0].find("tiger"), std::string::npos);
        EXPECT_NE(named[2].find("dragon"), std::string::npos);
    }
}

TEST_F(Junk, TheOraclesSymbolsLieInsideTheStoneAndWinOverIt) {
    enter("JungleOracle");
    tapOn("hit_rock");
    const std::string stone = line();
    hushLine();
    for (const char* symbol : {"hit_tiger", "hit_phoenix", "hit_dragon", "hit_turtle"}) {
        // The point lies in both areas, so a line other than the stone's shows that the symbol was
        // asked first.
        game->tap(inBoth(symbol, "hit_rock"));
        EXPECT_NE(line(), stone) << symbol;
        hushLine();
    }
}

TEST_F(Junk, TheOracleIsMarkedSeenOnceAndPlaysItsBeds) {
    enter("JungleOracle");
    ASSERT_TRUE(recordOf("JungleOracle"));
    EXPECT_EQ(text("SeenIt"), "Yes");
    // Seeing the oracle saves this one key and nothing else.
    EXPECT_EQ(recordOf("JungleOracle")->size(), 1u);
    EXPECT_TRUE(sounds("ambient", "Jungle_01"));
    // The jungle bed sounds at once, while the birds have up to a second to follow.
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    EXPECT_TRUE(sounding("music").empty());
    expectBackArrowTo("JungleJunk");
}

}  // namespace
}  // namespace vellorin
