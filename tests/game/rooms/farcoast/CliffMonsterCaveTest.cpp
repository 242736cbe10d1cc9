// The monster's cave: the mirror taken once, the crystal freed with the pick-axe (which goes at
// whichever place is worked second), the gourd filled, the lair's mouth as the lair left it with its
// blinking eyes, and the way on.
#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// The room reads two records, its own and the lair's, so the fixture seeds both before entering
// and the tests check what the pair of them produces.
class MonsterCave : public testing::RoomPlay {
protected:
    // The record is taken by value because FirstTime is appended to it. With FirstTime already
    // "Yes" the visit counts as a repeat, which keeps the first-visit song tested further down out
    // of the other tests.
    void enterQuietly(Record own = {}, Record lair = {}) {
        own.emplace_back("FirstTime", "Yes");
        seedRecord("CliffMonsterCave", own);
        // Seeded even when empty, and before the entry, because the pictures at the lair's mouth
        // follow the lair's record and not this room's.
        seedRecord("CliffMonsterMonster", lair);
        enter("CliffMonsterCave");
    }
    vel::MovieClip& eyes() { return pictureAs<vel::MovieClip>("monster_eyes"); }
};

// One pair of records and the pictures expected from it. The order within shown matters, since the
// test compares whole vectors and collects the names in a fixed order.
struct Restore {
    const char* what;
    Record own, lair;
    std::vector<std::string> shown;
};
// Makes GoogleTest print the case's name in failure messages in place of a dump of the struct's
// bytes.
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class MonsterCaveRestores : public MonsterCave, public ::testing::WithParamInterface<Restore> {};

TEST_P(MonsterCaveRestores, FromBothRecords) {
    const Restore& c = GetParam();
    enterQuietly(c.own, c.lair);
    std::vector<std::string> shown;
    // This is the order in which the cases must list their pictures: crystal, mirror, potatoes,
    // ball, eyes. A picture shown but not expected fails the comparison just as a missing one
    // does.
    for (const char* k : {"crystal", "mirror", "monster_potatos", "monster_dragonball", "monster_eyes"})
        if (shows(k)) shown.push_back(k);
    EXPECT_EQ(shown, c.shown);
    // The clip has to exist and run in the fed cases too, where it is hidden. The lair differs
    // here: its own eyes stand still once hidden.
    EXPECT_TRUE(eyes().isPlaying()) << "shown or not";
}

// Solved hides the eyes, while "Attached" in the lair's record shows the potatoes or the ball here
// and "PickedUp" hides them. The names become part of the test names, so they must be unique and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, MonsterCaveRestores,
    ::testing::Values(Restore{"untouched", {}, {}, {"crystal", "mirror", "monster_eyes"}},
                      Restore{"potatoes_at_the_mouth", {{"Mirror", "PickedUp"}}, {{"Potatoes", "Attached"}},
                              {"crystal", "monster_potatos", "monster_eyes"}},
                      Restore{"fed_ball_waiting", {{"Crystal", "PickedUp"}},
                              {{"Potatoes", "PickedUp"}, {"DragonBall", "Attached"}, {"Solved", "Yes"}},
                              {"mirror", "monster_dragonball"}},
                      Restore{"fed_ball_taken", {}, {{"DragonBall", "PickedUp"}, {"Solved", "Yes"}}, {"crystal", "mirror"}}),
    [](const auto& info) { return std::string(info.param.what); });

// One round of the blink: 1/3 s open, then frames of their own lengths, 10.13 s in all.
TEST_F(MonsterCave, TheEyesBlinkInACycleOfThirteenFrames) {
    enterQuietly();
    vel::MovieClip& e = eyes();
    ASSERT_EQ(e.numFrames(), 13);
    // Eight steps of 0.1 s make 0.8 s and the four long holds 2 + 1 + 5 + 1 make 9 s. With the
    // opening third of a second that is 10.133 s.
    const double lengths[] = {1.0 / 3, 0.1, 0.1, 2, 0.1, 0.1, 1, 0.1, 0.1, 5, 0.1, 0.1, 1};
    // Runs parallel to lengths: pictures 03 and 00 are the ones held, and 02 and 01 are the
    // tenth-second steps between them. Both arrays need an entry for each of the thirteen frames.
    const char* const keys[] = {"monster_eyes_03", "monster_eyes_02", "monster_eyes_01", "monster_eyes_00",
                                "monster_eyes_01", "monster_eyes_02", "monster_eyes_03", "monster_eyes_02",
                                "monster_eyes_01", "monster_eyes_00", "monster_eyes_01", "monster_eyes_02",
                                "monster_eyes_03"};
    vel::AssetManager& assets = *game->game().assets;
    double round = 0;
    for (int f = 0; f < 13; ++f) round += e.frameDuration(f);
    EXPECT_NEAR(round, 1.0 / 3 + 9.8, 1e-9);
    for (int f = 0; f < 13; ++f) {
        EXPECT_NEAR(e.frameDuration(f), lengths[f], 1e-9) << f;
        // Moving the clip by hand makes its texture that of frame f, so the pictures can be
        // checked without waiting out a round.
        e.setCurrentFrame(f);
        EXPECT_EQ(e.texture(), assets.getTexture(keys[f])) << f;
    }
    EXPECT_TRUE(e.loop);
}

// Taking the mirror puts it in the hand in place of the wrench. The second tap is made with the
// close-up shut and the line hushed, so an empty line can only mean that the place stayed silent.
TEST_F(MonsterCave, TheMirrorIsTakenWithAnythingArmedOnceAndItsPlaceThenAnswersNothing) {
    seedItems({"item_Wrench"});
    enterQuietly();
    arm("item_Wrench");
    tapFirst("hit_mirror", {});
    EXPECT_FALSE(shows("mirror"));
    EXPECT_EQ(text("Mirror"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Mirror");
    closeCloseUp();
    hushLine();
    tapFirst("hit_mirror", {});
    EXPECT_EQ(line(), "") << "not even the wall behind it";
}

// The pick-axe goes at whichever place is worked second: here once the excavation's sphere is broken.
TEST_F(MonsterCave, ThePickAxeFreesTheCrystalAndGoesOnlyIfTheSphereIsAlreadyBroken) {
    // A sphere that is "Opened" and one that is "PickedUp" both count as worked. With no
    // excavation record the pick-axe is still needed there and must stay in the bag.
    for (const char* sphere : {"", "Opened", "PickedUp"}) {
        SCOPED_TRACE(*sphere ? sphere : "unbroken");
        // Each round needs a new game, because the round before has already taken the crystal and
        // may have used up the pick-axe.
        freshGame();
        if (*sphere) seedRecord("MountainDigExcavate", {{"DragonBall", sphere}});
        seedItems({"item_PickAxe"});
        enterQuietly();
        arm("item_PickAxe");
        tapFirst("hit_crystal", {});
        EXPECT_TRUE(sounds("sfx", "Thump"));
        EXPECT_TRUE(sounds("sfx", "ClinkOne"));
        EXPECT_FALSE(shows("crystal"));
        EXPECT_EQ(text("Crystal"), "PickedUp");
        EXPECT_TRUE(holds("item_CrystalRed"));
        EXPECT_EQ(armedItem(), "item_CrystalRed");
        // The pick-axe is expected to remain in the unbroken round alone. The crystal itself is
        // won in each of the three.
        EXPECT_EQ(holds("item_PickAxe"), !*sphere);
    }
}

// Three answers from the same empty place: the pick-axe gets a line of its own, another item a
// refusal, and the bare hand silence.
TEST_F(MonsterCave, AfterTheCrystalThePickAxeFindsSmallCrystalsAndNothingArmedFindsNothing) {
    seedItems({"item_PickAxe", "item_Mirror"});
    enterQuietly({{"Crystal", "PickedUp"}});
    arm("item_PickAxe");
    tapFirst("hit_crystal", {});
    const std::string small = line();
    EXPECT_NE(small, "");
    EXPECT_FALSE(sounds("sfx", "ClinkOne"));
    hushLine();
    arm("item_Mirror");
    // Hushed once more after arming, so that the line read next comes from the tap on the
    // crystal's place and not from the change of item.
    hushLine();
    tapFirst("hit_crystal", {});
    EXPECT_NE(line(), "") << "refused, also after the crystal is gone";
    EXPECT_NE(line(), small);
    hushLine();
    // Tapping the item already in hand puts it away. The short wait lets that take effect, and the
    // assertion after it stops the test if something is still armed, since the last check would
    // then mean nothing.
    game->tap(*bag().nextTapFor("item_Mirror"));
    game->wait(0.3);
    hushLine();
    ASSERT_EQ(armedItem(), "");
    tapFirst("hit_crystal", {});
    EXPECT_EQ(line(), "");
}

// The bare-handed look and the refusal must be different lines, and a refused tool must leave both
// the picture and the record untouched.
TEST_F(MonsterCave, TheCrystalHasALookAndRefusesOtherTools) {
    seedItems({"item_Wrench"});
    enterQuietly();
    tapFirst("hit_crystal", {});
    const std::string look = line();
    EXPECT_NE(look, "");
    hushLine();
    arm("item_Wrench");
    hushLine();
    tapFirst("hit_crystal", {});
    EXPECT_NE(line(), look);
    EXPECT_TRUE(shows("crystal"));
    EXPECT_EQ(text("Crystal"), "");
}

// The wrench gets a line and changes nothing. The gourd is exchanged: item_Gourd leaves the bag,
// item_GourdWater is in the hand, and the record says "Filled".
TEST_F(MonsterCave, OnlyTheGourdIsFilledAtThePool) {
    seedItems({"item_Wrench", "item_Gourd"});
    enterQuietly();
    arm("item_Wrench");
    hushLine();
    tapFirst("hit_pool", {});
    const std::string look = line();
    EXPECT_NE(look, "");
    EXPECT_EQ(text("Gourd"), "");
    hushLine();
    arm("item_Gourd");
    hushLine();
    tapFirst("hit_pool", {});
    EXPECT_TRUE(sounds("sfx", "SplashOut"));
    EXPECT_FALSE(holds("item_Gourd"));
    EXPECT_EQ(armedItem(), "item_GourdWater");
    EXPECT_EQ(text("Gourd"), "Filled");
}

// Solved is the state in which the eyes are hidden, so this shows that the way in does not depend
// on them. It also leads on without a sound effect.
TEST_F(MonsterCave, TheLairsMouthLeadsInWhateverItsState) {
    enterQuietly({}, {{"Solved", "Yes"}});
    expectWayOut(atFirst("hit_monster", {}), "CliffMonsterMonster");
    EXPECT_TRUE(sounding("sfx").empty());
}

TEST_F(MonsterCave, TheLooksOfTheCave) {
    enterQuietly();
    std::vector<std::string> lines;
    tapFirst("hit_light", {});
    lines.push_back(line());
    hushLine();
    tapFirst("hit_roots", {"hit_light"});
    lines.push_back(line());
    hushLine();
    tapFirst("hit_rootsTwo", {"hit_monster"});
    lines.push_back(line());
    hushLine();
    for (const char* h : {"hit_stone", "hit_stoneTwo"}) lines.push_back(linesOf({h})[0]);
    // Compares each line with those before it, which covers every pair once.
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lines[i], lines[j]);
}

TEST_F(MonsterCave, TheBackButtonLeadsToTheCaveBehindTheWaterfall) {
    enterQuietly();
    expectBackArrowTo("CliffCave");
}

// Enters by startPlay with no record seeded, so this is a true first visit. Counted from the
// build, the song is still absent at 1.4 s and has begun by 1.55 s, and the waterfall is gone by
// 3.15 s, just past its 3 s fade.
TEST_F(MonsterCave, TheDripsComeInTheWaterfallDiesAwayAndTheFirstSilentVisitBringsTheSong) {
    seed("CurrentRoomClass", vel::Value("CliffMonsterCave"));
    startPlay();
    // Puts the waterfall on before the room is built, so that there is a bed for the build to fade
    // out.
    ambient().LoadWaterfall(true, 999);
    untilBuilt("cliffMonsterCave_bg");
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(1.4);
    EXPECT_TRUE(sounds("ambient", "Waterfall")) << "dying away over 3 s";
    EXPECT_FALSE(music().currentSong);
    game->wait(0.15);
    EXPECT_EQ(music().currentSong.value_or(""), "Doom");
    game->wait(1.6);
    EXPECT_FALSE(sounds("ambient", "Waterfall"));
    EXPECT_TRUE(sounds("ambient", "CaveDripsStream"));
}

// The song has to be set before the build, when the room looks for one. No record is written at
// all, so FirstTime is not used up by a visit that brought no song.
TEST_F(MonsterCave, AVisitOverASongWritesNothing) {
    seed("CurrentRoomClass", vel::Value("CliffMonsterCave"));
    startPlay();
    music().currentSong = "SunShine";
    untilBuilt("cliffMonsterCave_bg");
    game->wait(2);
    EXPECT_FALSE(recordOf("CliffMonsterCave"));
}

}  // namespace
}  // namespace vellorin
