// The junk's deck: the hatch opened and shut by the stored word, the black cut down into the hold, the
// stairs, the ways back to the jungle, the looks, and its sounds.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class Deck : public testing::RoomPlay {
protected:
    // The record is taken by value, so the caller's entries stay as they were. The added
    // "FirstTime" makes the deck treat the visit as a later one; without it the room plays its
    // first-visit song and writes the key itself.
    void enterQuietly(Record kv = {}) {
        kv.emplace_back("FirstTime", "Yes");
        seedRecord("JunkDeck", kv);
        enter("JunkDeck");
    }
};

struct HatchWord {
    const char* word;
    bool open;
};
void PrintTo(const HatchWord& c, std::ostream* os) { *os << '"' << c.word << '"'; }

class DeckRestores : public Deck, public ::testing::WithParamInterface<HatchWord> {};

TEST_P(DeckRestores, OnlyTheWordOpenOpensTheHatch) {
    const auto& [word, open] = GetParam();
    // An empty word means the record has no "Hatch" entry at all, not an entry holding an empty
    // string.
    if (*word) enterQuietly({{"Hatch", word}});
    else enterQuietly();
    EXPECT_EQ(shows("hatch_open"), open);
    EXPECT_EQ(form("hit_hatch"), open ? "open" : "shut");
    EXPECT_EQ(live("hit_junkInterior"), open);
    // The picture is there even when the hatch is shut and it is hidden. The assertion stops the
    // test before the cast below could follow a null pointer.
    ASSERT_TRUE(pictureOf("hatch_open"));
    EXPECT_FALSE(static_cast<vel::Image*>(pictureOf("hatch_open"))->smoothing);
}

// The names made here become part of the test names, which gtest wants non-empty and unique, hence
// "none" for the empty word. "Open" and "open" differ only in case, and just the lower-case one
// opens the hatch.
INSTANTIATE_TEST_SUITE_P(Words, DeckRestores,
                         ::testing::Values(HatchWord{"", false}, HatchWord{"close", false}, HatchWord{"open", true},
                                           HatchWord{"Open", false}),
                         [](const auto& info) { return *info.param.word ? std::string(info.param.word) : "none"; });

TEST_F(Deck, TheHatchOpensAndShutsAsOftenAsTappedEachChangeSaved) {
    enterQuietly();
    // The point is kept while the hatch is shut, because the hotspot takes another form once the
    // lid is up.
    const vel::Point shut = atFirst("hit_hatch", {});
    tapFirst("hit_hatch", {});
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "CreakyOpen"));
    EXPECT_EQ(text("Hatch"), "open");
    EXPECT_TRUE(shows("hatch_open"));
    EXPECT_TRUE(live("hit_junkInterior"));
    game->wait(1.2);
    tapFirst("hit_hatch", {});  // the raised lid
    EXPECT_TRUE(sounds("sfx", "CreakyClose"));
    EXPECT_EQ(text("Hatch"), "close");
    EXPECT_FALSE(live("hit_junkInterior"));
    game->tap(shut);
    EXPECT_EQ(text("Hatch"), "open");
}

TEST_F(Deck, TheOpenHatchLeadsDownByABlackCutWithTheLadder) {
    enterQuietly({{"Hatch", "open"}});
    expectBlackCut(atFirst("hit_junkInterior", {}), "JunkInterior");
    // The cut above has already left the deck, so the sound is checked in a new game entered with
    // the same record.
    freshGame();
    enterQuietly({{"Hatch", "open"}});
    tapFirst("hit_junkInterior", {});
    EXPECT_TRUE(sounds("sfx", "Ladder"));
}

TEST_F(Deck, TheStairsLeadUpWithSteps) {
    enterQuietly();
    expectWayOut(at("hit_junkUpperDeck"), "JunkTopDeck");
    EXPECT_TRUE(sounds("sfx", "Steps"));
}

TEST_F(Deck, TheJungleAndTheBackButtonLeadBackToTheSlope) {
    enterQuietly();
    expectWayOut(at("hit_forest"), "JungleJunk");
    EXPECT_TRUE(sounding("sfx").empty());
    enterQuietly();  // the slope may have taken over
    expectBackArrowTo("JungleJunk");
}

TEST_F(Deck, TheAwningTheGearTheGunwaleAndThePlanksHaveLooksEitherWay) {
    enterQuietly();
    // The lines come back in the order of the names, so the loops can compare each line with those
    // before it: four lines make six pairs.
    const auto shut = linesOf({"hit_cover", "hit_stuff", "hit_railing", "hit_floor"});
    for (std::size_t i = 0; i < shut.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(shut[i], shut[j]);
    tapFirst("hit_hatch", {});
    hushLine();
    EXPECT_EQ(linesOf({"hit_cover", "hit_stuff", "hit_railing", "hit_floor"}), shut);
}

TEST_F(Deck, TheBirdsPlayTheCreaksFollowAndTheSongComesOnAFirstSilentVisit) {
    enter("JunkDeck");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    EXPECT_EQ(music().currentSong.value_or(""), "PianoOne");
}

TEST_F(Deck, AVisitOverASongWritesNothing) {
    // The room is named by hand and play started directly, so that a song can be set before the
    // room is built. With a song already on, neither "FirstTime" nor the deck's own song may
    // appear, even after two seconds.
    seed("CurrentRoomClass", vel::Value("JunkDeck"));
    startPlay();
    music().currentSong = "SubBop";
    untilBuilt("junkDeck_bg");
    game->wait(2);
    EXPECT_FALSE(recordOf("JunkDeck"));
    EXPECT_FALSE(sounds("music", "PianoOne"));
}

}  // namespace
}  // namespace vellorin
