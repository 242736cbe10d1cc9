// The pirates' cave: what it shows of the ditch, the debris pile, the barrels and the cabin door, the
// tense theme of the first visit made in silence and the seen mark, the beds, and the ways out (a black
// cut back into the corridor).
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// The cave draws its pictures from four other rooms' records and keeps two marks of its own,
// FirstTime for the theme and SeenIt for the visit. The tests seed one side or the other,
// depending on whether they look at pictures or at sound.
class PirateCave : public testing::RoomPlay {
protected:
    // Enters with the theme already played, unless the test is about it.
    void enterQuietly() {
        // Without FirstTime a silent entry would ask for the theme after a second and a half, and
        // the music would get into tests about other things.
        seedRecord("CavePirate", {{"FirstTime", "Yes"}, {"SeenIt", "Yes"}});
        enter("CavePirate");
    }
};

// The four records are seeded as they stand. A picture left out of the shown list is expected to
// be hidden, so a new picture in the cave must also be added to the keys in the test below.
struct ShoreCase {
    const char* what;
    Record ditch, junk, barrels, topDeck;
    std::vector<const char*> shown;  // of the eight pictures, those that show
};
void PrintTo(const ShoreCase& c, std::ostream* os) { *os << c.what; }

class PirateCaveMirrors : public PirateCave, public ::testing::WithParamInterface<ShoreCase> {};

TEST_P(PirateCaveMirrors, TheShoreTheDeckAndTheNiche) {
    const ShoreCase& c = GetParam();
    seedRecord("CavePirateDitch", c.ditch);
    seedRecord("CavePirateJunk", c.junk);
    seedRecord("CavePirateBarrels", c.barrels);
    seedRecord("CavePirateTopDeck", c.topDeck);
    enterQuietly();
    // Goes through the full set of keys rather than the shown list, so that a picture showing when
    // it should not is caught too.
    for (const char* key : {"ditch_mound", "ditch_plank", "ditch_jug", "topdeck_door", "deck_powder", "deck_bucket",
                            "eclave_barrel_lid_left", "eclave_barrel_lid_right"}) {
        // The keys are compared as strings, because comparing two const char* would compare their
        // addresses.
        const bool expected = std::find_if(c.shown.begin(), c.shown.end(),
                                           [&](const char* k) { return std::string(k) == key; }) != c.shown.end();
        EXPECT_EQ(shows(key), expected) << key;
    }
}

// Here ditch_plank shows on the untouched beach, unlike the picture of the same name in the
// ditch's close-up, which waits for the digging. The junk words are seeded together, so that case
// does not tell which one hides the bucket. A cabin door with "Closed" looks the same as one
// without a record.
INSTANTIATE_TEST_SUITE_P(
    Records, PirateCaveMirrors,
    ::testing::Values(
        ShoreCase{"untouched", {}, {}, {}, {}, {"ditch_plank", "ditch_jug", "deck_bucket"}},
        ShoreCase{"ditch_dug_and_emptied",
                  {{"Hole", "open"}, {"Plank", "PickedUp"}, {"Jug", "PickedUp"}},
                  {},
                  {},
                  {},
                  {"ditch_mound", "deck_bucket"}},
        ShoreCase{"barrel_holed_bucket_taken",
                  {},
                  {{"Barrel", "Open"}, {"Rope", "PickedUp"}, {"Torch", "PickedUp"}},
                  {},
                  {},
                  {"ditch_plank", "ditch_jug", "deck_powder"}},
        ShoreCase{"both_barrels_open",
                  {},
                  {},
                  {{"Left", "Open"}, {"Right", "Open"}},
                  {},
                  {"ditch_plank", "ditch_jug", "deck_bucket", "eclave_barrel_lid_left", "eclave_barrel_lid_right"}},
        ShoreCase{"a_barrel_shut_again",
                  {},
                  {},
                  {{"Left", "Closed"}, {"Right", "Open"}},
                  {},
                  {"ditch_plank", "ditch_jug", "deck_bucket", "eclave_barrel_lid_right"}},
        ShoreCase{"cabin_door_open",
                  {},
                  {},
                  {},
                  {{"DoorUnlocked", "Yes"}, {"Door", "Open"}},
                  {"ditch_plank", "ditch_jug", "deck_bucket", "topdeck_door"}},
        ShoreCase{"cabin_door_shut_again",
                  {},
                  {},
                  {},
                  {{"DoorUnlocked", "Yes"}, {"Door", "Closed"}, {"Cage", "Down"}},
                  {"ditch_plank", "ditch_jug", "deck_bucket"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PirateCave, AFirstVisitInSilenceMarksItAndAsksForTheThemeOnceAfterOneAndAHalfSeconds) {
    seedRecord("CaveCorridor", {{"Torch", "Attached"}});
    enter("CaveCorridor");
    game->tap(atFirst("hit_tunnel", {"hit_flame", "hit_marcasite"}));
    untilBuilt("cavePirate_bg");
    // Both marks are written by the time the scene is built, well before the theme is heard.
    EXPECT_EQ(text("FirstTime", "CavePirate"), "Yes");
    EXPECT_EQ(text("SeenIt", "CavePirate"), "Yes");
    // 1.4 seconds is still silent and 1.4 + 0.2 = 1.6 is past the delay, so the two checks close
    // in on the second and a half from both sides.
    game->wait(1.4);
    EXPECT_FALSE(music().currentSong);
    game->wait(0.2);
    ASSERT_EQ(music().currentSong.value_or(""), "TenseOut");
    EXPECT_EQ(passesOf("TenseOut"), 1);

    // The marks outlast quitting, and two seconds is longer than the delay, so silence here means
    // the theme is not asked for again.
    game->quit();
    enter("CavePirate");
    game->wait(2);
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(PirateCave, AVisitWhileASongPlaysOnlyMarksItSeenAndTheNextSilentOneAsksForTheTheme) {
    enter("CavePirateDitch");
    // Starts a song by hand, so that the cave is entered with music already playing.
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    ASSERT_TRUE(music().currentSong);
    expectBackArrowTo("CavePirate");
    game->wait(2);
    EXPECT_EQ(text("SeenIt", "CavePirate"), "Yes");
    // FirstTime stays empty while another song plays. That keeps the theme owed to a later silent
    // visit, which the second half of the test makes.
    EXPECT_EQ(text("FirstTime", "CavePirate"), "");
    EXPECT_FALSE(sounds("music", "TenseOut"));

    game->quit();
    enter("CavePirate");
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(1.6);
    EXPECT_EQ(music().currentSong.value_or(""), "TenseOut");
}

TEST_F(PirateCave, ComingBackFromTheDeckTheCreaksFadeOutAndTheSeaPlaysOn) {
    seedRecord("CavePirate", {{"FirstTime", "Yes"}, {"SeenIt", "Yes"}});
    enter("CavePirateDeck");
    game->wait(1.3);
    ASSERT_TRUE(sounds("ambient", "ShipCreaks"));
    // Remembered to show that the sea goes on from where it was: a restarted bed would begin again
    // from a lower position.
    const double sea = positionOf("ambient", "Waves_02");
    expectBackArrowTo("CavePirate");
    // The creaks must still sound after 0.6 seconds and be gone 0.2 seconds later, which bounds
    // the length of the fade.
    game->wait(0.6);
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    game->wait(0.2);
    // Comparing the whole list also rules out a second copy of the waves laid over the first.
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"Waves_02"});
    EXPECT_GT(positionOf("ambient", "Waves_02"), sea);
}

TEST_F(PirateCave, TheMastAndTheStreamEachHaveALine) {
    enterQuietly();
    const auto lines = linesOf({"hit_mast", "hit_stream"});
    EXPECT_NE(lines[0], lines[1]);
}

TEST_F(PirateCave, TheShoreAndTheShipAreCrossFadesAndTheArrowABlackCutToTheCorridor) {
    // Seeds the marks without entering, because the ways out are checked from the room's name.
    // Music from a first visit would not fit a test of silent exits.
    seedRecord("CavePirate", {{"FirstTime", "Yes"}, {"SeenIt", "Yes"}});
    const std::pair<const char*, const char*> ways[] = {
        {"hit_PirateDeck", "CavePirateDeck"}, {"hit_Ditch", "CavePirateDitch"}, {"hit_Enclave", "CavePirateEnclave"}};
    expectSilentWaysOut("CavePirate", ways);
    enter("CavePirate");
    tapBack();
    EXPECT_TRUE(sounds("sfx", "Powm"));
    // The arrow's sound and its black cut are checked in two separate visits, since the first tap
    // already leaves the cave.
    game->quit();
    enter("CavePirate");
    expectBlackCut(*game->backButtonPoint(), "CaveCorridor");
}

}  // namespace
}  // namespace vellorin
