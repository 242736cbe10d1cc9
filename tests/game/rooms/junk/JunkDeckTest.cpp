// The junk's deck: the hatch opened and shut by the stored word, the black cut down into the hold, the
// stairs, the ways back to the jungle, the looks, and its sounds.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class Deck : public testing::RoomPlay {
protected:
    void enterQuietly(Record kv = {}) {
        kv.emplace_back("FirstTime", "Yes");
        seedRecord("JunkDeck", kv);
        enter("JunkDeck");
    }
};

class DeckRestores : public Deck, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(DeckRestores, OnlyTheWordOpenOpensTheHatch) {
    const auto& [word, open] = GetParam();
    if (*word) enterQuietly({{"Hatch", word}});
    else enterQuietly();
    EXPECT_EQ(shows("hatch_open"), open);
    EXPECT_EQ(form("hit_hatch"), open ? "open" : "shut");
    EXPECT_EQ(live("hit_junkInterior"), open);
    EXPECT_FALSE(static_cast<vel::Image*>(pictureOf("hatch_open"))->smoothing);
}

INSTANTIATE_TEST_SUITE_P(Words, DeckRestores,
                         ::testing::Values(std::pair{"", false}, std::pair{"close", false}, std::pair{"open", true},
                                           std::pair{"Open", false}),
                         [](const auto& info) { return *info.param.first ? std::string(info.param.first) : "none"; });

TEST_F(Deck, TheHatchOpensAndShutsAsOftenAsTappedEachChangeSaved) {
    enterQuietly();
    const vel::Point shut = at("hit_hatch", {"hit_floor"});
    tapOn("hit_hatch", {"hit_floor", "hit_cover", "hit_stuff"});
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "CreakyOpen"));
    EXPECT_EQ(text("Hatch"), "open");
    EXPECT_TRUE(shows("hatch_open"));
    EXPECT_TRUE(live("hit_junkInterior"));
    game->wait(1.2);
    tapOn("hit_hatch", {"hit_floor", "hit_cover", "hit_stuff"});  // the raised lid
    EXPECT_TRUE(sounds("sfx", "CreakyClose"));
    EXPECT_EQ(text("Hatch"), "close");
    EXPECT_FALSE(live("hit_junkInterior"));
    game->tap(shut);
    EXPECT_EQ(text("Hatch"), "open");
}

TEST_F(Deck, TheOpenHatchLeadsDownByABlackCutWithTheLadder) {
    enterQuietly({{"Hatch", "open"}});
    game->tap(at("hit_junkInterior", {"hit_floor"}));
    EXPECT_TRUE(sounds("sfx", "Ladder"));
    EXPECT_EQ(sceneName(), "JunkInterior");
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(manager().BlackOutRect->parent()) << "a black cut";
    game->wait(0.55);
    EXPECT_TRUE(manager().BlackOutRect->parent()) << "laid back at full black";
    EXPECT_GT(manager().BlackOutRect->alpha, 0.8f);
    game->wait(0.55);
    EXPECT_FALSE(manager().BlackOutRect->parent());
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
    expectBackArrowTo("JungleJunk");
}

TEST_F(Deck, TheAwningTheGearTheGunwaleAndThePlanksHaveLooksEitherWay) {
    enterQuietly();
    const auto shut = linesOf({"hit_cover", "hit_stuff", "hit_railing", "hit_floor"});
    for (std::size_t i = 0; i < shut.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(shut[i], shut[j]);
    tapOn("hit_hatch", {"hit_floor", "hit_cover", "hit_stuff"});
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
