// The pirate captain's cabin: the couch, the desk and the triptych drawn from their close-ups, the
// poker taken once, the look lines, the theme of the first quiet visit, the turned-down beds, and the
// ways out (a black cut back on deck).
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Each case is checked against this whole list, so a picture missing from its shown list must be
// hidden. A new couch picture has to be added here, or no case will look at it.
const char* const kCouchPictures[] = {
    "couch_left_on",      "couch_left_off",       "couch_center_on",      "couch_center_off",    "couch_right_on",
    "couch_right_off",    "couch_ry_up_left",     "couch_ry_down_left",   "couch_ry_up_center",  "couch_ry_down_center",
    "couch_gb_up_right",  "couch_gb_down_right",  "couch_gb_up_center",   "couch_gb_down_center", "couch_axe"};

class Cabin : public testing::RoomPlay {
protected:
    // With FirstTime already saved, the cabin does not treat this as a first visit and its theme
    // stays out of the test.
    void enterQuietly() {
        seedRecord("PirateCaptains", {{"FirstTime", "Yes"}});
        enter("PirateCaptains");
    }
    // The props are shown and hidden by their alpha.
    bool drawn(const char* key) {
        // EXPECT does not stop the function, so the return expression guards against a null
        // picture itself. Alpha must be exactly 1: a picture caught halfway through a fade counts
        // as not drawn.
        const vel::DisplayObject* o = pictureOf(key);
        EXPECT_TRUE(o) << key;
        return o && o->visible && o->alpha == 1;
    }
};

struct CouchCase {
    const char* what;
    Record couch;
    std::vector<const char*> shown;
};
void PrintTo(const CouchCase& c, std::ostream* os) { *os << c.what; }

class CabinDrawsTheCouch : public Cabin, public ::testing::WithParamInterface<CouchCase> {};

TEST_P(CabinDrawsTheCouch, FromItsCloseUpsRecord) {
    const CouchCase& c = GetParam();
    // The couch's state lives in its close-up's record, not in the cabin's, so that one is seeded
    // before the cabin is entered and draws from it.
    seedRecord("PirateCaptainsCouch", c.couch);
    enterQuietly();
    for (const char* key : kCouchPictures) {
        const bool expected = std::find_if(c.shown.begin(), c.shown.end(),
                                           [&](const char* k) { return std::string(k) == key; }) != c.shown.end();
        EXPECT_EQ(drawn(key), expected) << key;
    }
}

// The other keys count only once PickAxe is "PickedUp"; without it the couch is drawn untouched
// whatever they say. After that, an open section shows its "off" picture and a pillow resting on
// it shows its "down" one. With LeftOpen "Yes" and RYisCenter "No", the ry pillow is at home on
// the left, giving couch_left_off and couch_ry_down_left, while the gb pillow stays up on the
// right.
INSTANTIATE_TEST_SUITE_P(
    Records, CabinDrawsTheCouch,
    ::testing::Values(
        CouchCase{"untouched",
                  {},
                  {"couch_left_on", "couch_center_on", "couch_right_on", "couch_ry_up_left", "couch_gb_up_right",
                   "couch_axe"}},
        CouchCase{"keys_without_the_pick_axe_taken",
                  {{"LeftOpen", "Yes"}, {"RYisCenter", "Yes"}},
                  {"couch_left_on", "couch_center_on", "couch_right_on", "couch_ry_up_left", "couch_gb_up_right",
                   "couch_axe"}},
        CouchCase{"left_open_pillow_home_sunk",
                  {{"PickAxe", "PickedUp"}, {"LeftOpen", "Yes"}, {"RYisCenter", "No"}},
                  {"couch_left_off", "couch_center_on", "couch_right_on", "couch_ry_down_left", "couch_gb_up_right"}},
        CouchCase{"both_pillows_sunk_in_the_open_centre",
                  {{"PickAxe", "PickedUp"}, {"RYisCenter", "Yes"}, {"GBisCenter", "Yes"}, {"CenterOpen", "Yes"}},
                  {"couch_left_on", "couch_center_off", "couch_right_on", "couch_ry_down_center",
                   "couch_gb_down_center"}},
        CouchCase{"right_open_gb_on_the_shut_centre",
                  {{"PickAxe", "PickedUp"}, {"GBisCenter", "Yes"}, {"RightOpen", "Yes"}},
                  {"couch_left_on", "couch_center_on", "couch_right_off", "couch_ry_up_left", "couch_gb_up_center"}}),
    [](const auto& info) { return std::string(info.param.what); });

struct DeskAndTriptychCase {
    const char* what;
    Record desk, triptych;
    bool skull, tools, left, right;
};
void PrintTo(const DeskAndTriptychCase& c, std::ostream* os) { *os << c.what; }

class CabinDrawsTheDeskAndTheTriptych : public Cabin, public ::testing::WithParamInterface<DeskAndTriptychCase> {};

TEST_P(CabinDrawsTheDeskAndTheTriptych, FromTheirRecords) {
    const DeskAndTriptychCase& c = GetParam();
    seedRecord("PirateCaptainsTable", c.desk);
    seedRecord("PirateCaptainsPainting", c.triptych);
    enterQuietly();
    EXPECT_EQ(drawn("table_skull"), c.skull);
    EXPECT_EQ(drawn("table_tools"), c.tools);
    EXPECT_EQ(drawn("painting_left"), c.left);
    EXPECT_EQ(drawn("painting_right"), c.right);
    // The poker belongs to the cabin's own record, which has no Poker entry here, so neither
    // close-up's state may hide it.
    EXPECT_TRUE(drawn("poker"));
}

// A door is drawn open only for the word "Open"; "Closed" and a missing key look the same. The
// last case also leaves the desk's letter open, which must not change what the cabin shows of the
// desk.
INSTANTIATE_TEST_SUITE_P(
    Records, CabinDrawsTheDeskAndTheTriptych,
    ::testing::Values(DeskAndTriptychCase{"untouched", {}, {}, true, true, false, false},
                      DeskAndTriptychCase{"desk_emptied", {{"Skull", "PickedUp"}, {"SculptTools", "PickedUp"}}, {}, false,
                                          false, false, false},
                      DeskAndTriptychCase{"right_door_open", {}, {{"Right", "Open"}, {"Left", "Closed"}}, true, true,
                                          false, true},
                      DeskAndTriptychCase{"both_doors_open", {{"Letter", "open"}}, {{"Right", "Open"}, {"Left", "Open"}},
                                          true, true, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Cabin, ThePokerIsTakenOnceAndItsPlaceThenStaysDeafOverTheBust) {
    seedItems({"item_Shell"});
    enterQuietly();
    arm("item_Shell");
    game->wait(1.2);
    tapOn("hit_poker");
    EXPECT_FALSE(drawn("poker"));
    EXPECT_EQ(armedItem(), "item_Poker");
    EXPECT_EQ(bag().entries().back().key, "inven_poker_sm");
    EXPECT_EQ(text("Poker"), "PickedUp");
    EXPECT_TRUE(sounds("sfx", "ItemPickUp"));
    closeCloseUp();
    hushLine();
    // Called on the spot to find a point inside both the bust's and the poker's outlines. The bust
    // would speak there if the taken poker let the tap through, so the silence checked below
    // proves that the poker's outline still takes it.
    const vel::Point overTheBust = [&] {
        for (const auto& h : liveOutlines())
            if (h.name == "hit_bust")
                for (float y = 403; y < 503; y += 2)
                    for (float x = 495; x < 551; x += 2)
                        if (h.shape->containsGlobal({x, y})) {
                            for (const auto& p : liveOutlines())
                                if (p.name == "hit_poker" && p.shape->containsGlobal({x, y}) && reachesRoom({x, y}))
                                    return vel::Point{x, y};
                        }
        ADD_FAILURE() << "the poker does not lie over the bust";
        return vel::Point{};
    }();
    game->tap(overTheBust);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 2u);
    ASSERT_TRUE(recordOf("PirateCaptains"));
    // The two entries are FirstTime and Poker: the second tap on the poker's place wrote nothing
    // further.
    EXPECT_EQ(recordOf("PirateCaptains")->size(), 2u);
}

TEST_F(Cabin, EveryCuriositySpeaksAndArmedItemsChangeNothing) {
    seedItems({"item_Shell"});
    enterQuietly();
    arm("item_Shell");
    std::vector<std::string> lines;
    for (const char* h : {"hit_greek", "hit_egypt", "hit_genish", "hit_fudog", "hit_stool", "hit_fish", "hit_loot",
                          "hit_chandillier", "hit_window", "hit_bust"}) {
        tapFirst(h, {"hit_couch", "hit_table", "hit_paintings", "hit_poker", "hit_greek", "hit_egypt", "hit_genish",
                     "hit_fudog", "hit_stool", "hit_fish", "hit_loot", "hit_chandillier"});
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << h;
        hushLine();
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]) << i << " " << j;
    // The shell is still armed after ten taps, so the look lines neither use up nor disarm what is
    // in hand.
    EXPECT_EQ(armedItem(), "item_Shell");
    EXPECT_EQ(sceneName(), "PirateCaptains");
}

TEST_F(Cabin, AFirstQuietVisitMarksItAndTheThemeFollowsEvenOnDeckOnceOnly) {
    // The deck's door is seeded unlocked and open to match a player who is already inside the
    // cabin.
    seedRecord("CavePirateTopDeck", {{"DoorUnlocked", "Yes"}, {"Door", "Open"}});
    preloadSheets = true;
    enter("PirateCaptains");
    EXPECT_EQ(text("FirstTime"), "Yes");
    // The cabin is left before its theme has begun, so finding MoonBeams as the current song on
    // deck shows that the pending start survives the change of room. The pass count of one rules
    // out a second start.
    game->wait(0.6);
    expectBlackCut(*game->backButtonPoint(), "CavePirateTopDeck");  // leaves within 1.5 s
    EXPECT_EQ(music().currentSong.value_or(""), "MoonBeams");
    EXPECT_EQ(passesOf("MoonBeams"), 1);

    // The second entry finds FirstTime saved by the first, so two seconds later the theme must
    // still be silent.
    game->quit();
    enter("PirateCaptains");
    game->wait(2);
    EXPECT_FALSE(sounds("music", "MoonBeams"));
}

TEST_F(Cabin, AVisitWhileASongPlaysWritesNoFirstTime) {
    // Play starts at the desk so that a song can be running before the cabin is entered for the
    // first time. With music already playing the visit is not a quiet one, so FirstTime stays
    // unwritten and a later quiet visit can still have the theme.
    enter("PirateCaptainsTable");
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    expectBackArrowTo("PirateCaptains");
    game->wait(2);
    EXPECT_EQ(text("FirstTime", "PirateCaptains"), "");
    EXPECT_FALSE(sounds("music", "MoonBeams"));
}

TEST_F(Cabin, FromTheDeckTheBedsAreTurnedDownAndTheSeaIsNamedTheAmbience) {
    seedRecord("CavePirateTopDeck", {{"DoorUnlocked", "Yes"}, {"Door", "Open"}});
    seedRecord("PirateCaptains", {{"FirstTime", "Yes"}});
    preloadSheets = true;
    enter("CavePirateTopDeck");
    game->wait(1.2);
    ASSERT_TRUE(sounds("ambient", "ShipCreaks"));
    // The beds are turned down to 0.3 below the music volume: 0.7 gives the 0.4 expected of each
    // ambient sound.
    music().globalVol = 0.7;
    expectBlackCut(at("hit_OpenDoor"), "PirateCaptains");
    game->wait(1.2);
    for (const auto& s : game->sounds())
        if (s["player"] == "ambient") { EXPECT_NEAR(s["volume"].get<double>(), 0.4, 0.01) << s["id"]; }
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Waves_02");
}

TEST_F(Cabin, ResumedHereTheBedsStartUndimmedAndAMusicVolumeBelowTheDimKeepsThemAtSilence) {
    seedRecord("PirateCaptains", {{"FirstTime", "Yes"}});
    enter("PirateCaptains");
    game->wait(1.5);
    ASSERT_TRUE(sounds("ambient", "Waves_02"));
    ASSERT_TRUE(sounds("ambient", "ShipCreaks"));
    // On resume the loops play at the ambient player's own volume, without the reduction that
    // coming from another room brings.
    for (const auto& s : game->sounds())
        if (s["player"] == "ambient") { EXPECT_NEAR(s["volume"].get<double>(), ambient().globalVol, 0.01) << s["id"]; }
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "ShipCreaks");  // the loop that started last

    // Taking 0.3 from 0.1 would go below zero, so the volume is held at exactly 0. The trip to the
    // couch and back makes the rooms set the beds again with the new music volume.
    music().globalVol = 0.1;
    tapOn("hit_couch");
    game->wait(1.6);
    tapBack();
    game->wait(1.6);
    for (const auto& s : game->sounds())
        if (s["player"] == "ambient") { EXPECT_DOUBLE_EQ(s["volume"].get<double>(), 0) << s["id"]; }
}

TEST_F(Cabin, TheCloseUpsAreSilentCrossFadesAndTheArrowABlackCutToTheDeck) {
    seedRecord("PirateCaptains", {{"FirstTime", "Yes"}});
    const std::pair<const char*, const char*> ways[] = {{"hit_couch", "PirateCaptainsCouch"},
                                                        {"hit_table", "PirateCaptainsTable"},
                                                        {"hit_paintings", "PirateCaptainsPainting"}};
    expectSilentWaysOut("PirateCaptains", ways);
    preloadSheets = true;
    enter("PirateCaptains");
    tapBack();
    EXPECT_TRUE(sounds("sfx", "Powm"));
    // The first tap on the arrow has already begun a departure, so the cabin is entered afresh
    // before the black cut is followed from its start.
    game->quit();
    enter("PirateCaptains");
    expectBlackCut(*game->backButtonPoint(), "CavePirateTopDeck");
}

}  // namespace
}  // namespace vellorin
