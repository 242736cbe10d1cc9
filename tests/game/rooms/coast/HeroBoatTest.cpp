// The player's yacht: the deck (door, shovel, the helm seen from the deck, first-visit music), the
// stairs, the sea view and its three runs of lines, and the helm (lever, screwdriver, lines).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../shell/StandInPlay.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/Music.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Points inside one hotspot only (and clear of the narration bar), unless named otherwise.
// The deck:
constexpr vel::Point kStairs{100, 300}, kSteering{600, 200}, kClosedDoor{300, 150}, kOpenDoor{340, 160},
    kDoorway{280, 150}, kShovel{320, 360};
// Both the open door and the doorway: the strip along the doorway's right edge.
constexpr vel::Point kOpenDoorAndDoorway{311.2f, 150};
// The helm:
constexpr vel::Point kScrewdriver{560, 400}, kWheel{420, 200}, kLever{300, 200}, kDepthFinder{150, 150},
    kChair{100, 400};
// The stairs and the view:
constexpr vel::Point kWater{350, 250}, kSky{400, 140}, kSea{400, 230}, kNearSea{400, 400};

class BoatPlay : public testing::StandInPlay {
protected:
    // The point is dereferenced unchecked, so call this only in a room that shows a back button.
    // It also waits for the room change to settle; tests that look at the moment of the tap or at
    // the change itself tap the button directly.
    void back() { tapAndSettle(*game->backButtonPoint()); }
    vel::AssetManager& assets() { return *game->game().assets; }
    Music& music() { return *game->game().MusicObj; }
    // The song was asked for: it plays when its file is in the media folder; without it the music
    // player names the missing file.
    static bool askedForBeachStrings(const Music& m, const vel::LogCapture& log) {
        // The capture has to be running before the room asks: with no media folder the logged file
        // name is the one trace of the request, and a capture begun later would miss it.
        return m.currentSong == "BeachStrings" || log.contains("BeachStrings_01.mp3");
    }
};

// --- the deck

class HeroBoatDeck : public BoatPlay {};

// One row of the restore table: the two records seeded before entry, then what the deck must show.
// The deck draws on its own record for door and shovel and on the helm's for lever and
// screwdriver.
struct DeckRestore {
    const char* what;
    Record deck, helm;
    bool door;
    const char* shovel;  // the picture the shovel shows, or nullptr when it is gone
    const char* throttle;  // the lever's overlay, or nullptr for none
    bool screwdriver;
    // The name of the shape under which hit_door answers. A live hotspot without named shapes
    // gives an empty string, and a dead one gives no value, which is why hit_vista is compared
    // with "" elsewhere.
    const char* doorShape;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure;
// without it the parameter would come out as raw bytes.
void PrintTo(const DeckRestore& c, std::ostream* os) { *os << c.what; }

// The parameter comes in through WithParamInterface because the fixture already derives from the
// test base; TestWithParam would bring in a second one.
class HeroBoatDeckRestores : public HeroBoatDeck, public ::testing::WithParamInterface<DeckRestore> {};

TEST_P(HeroBoatDeckRestores, FromItsOwnRecordAndTheHelms) {
    const DeckRestore& c = GetParam();
    // Both records have to be in place before entry, since the restored state is checked with no
    // tap in between.
    seedRecord("HeroBoat", c.deck);
    seedRecord("HeroBoatSteering", c.helm);
    enter("HeroBoat");
    EXPECT_EQ(shown("door_closed"), c.door);
    // The null check comes first because building a std::string from nullptr is undefined; the
    // string itself makes the comparison go by text and not by address. A null row thus expects
    // both shovel pictures to be hidden.
    EXPECT_EQ(shown("shovel_door_closed"), c.shovel && std::string(c.shovel) == "shovel_door_closed");
    EXPECT_EQ(shown("shovel_door_open"), c.shovel && std::string(c.shovel) == "shovel_door_open");
    EXPECT_EQ(shown("steering_handle_up"), c.throttle && std::string(c.throttle) == "steering_handle_up");
    EXPECT_EQ(shown("steering_handle_down"), c.throttle && std::string(c.throttle) == "steering_handle_down");
    EXPECT_EQ(shown("steering_screwdriver"), c.screwdriver);
    EXPECT_EQ(live("hit_door"), c.doorShape);
    // The way to the sea view exists just while the door is open, whatever the rest of the row
    // says.
    EXPECT_EQ(live("hit_vista").has_value(), !c.door);
    // The shovel's hotspot stays live even in the rows where the shovel has been taken; only its
    // picture goes.
    EXPECT_TRUE(live("hit_stairs") && live("hit_steering") && live("hit_shovel"));
    EXPECT_TRUE(game->backButtonPoint());
}

// A missing Door word and "closed" both give the shut door. Of the lever's words, "1" shows the
// raised handle and "3" the lowered one; "0", "2", an unknown word such as "up" and no word at all
// show no overlay. A taken screwdriver leaves the lever's overlay alone, as the last row shows
// with "3".
INSTANTIATE_TEST_SUITE_P(
    States, HeroBoatDeckRestores,
    ::testing::Values(
        DeckRestore{"no_records", {}, {}, true, "shovel_door_closed", nullptr, true, "closed"},
        DeckRestore{"door_open", {{"Door", "open"}}, {}, false, "shovel_door_open", nullptr, true, "open"},
        DeckRestore{"door_closed_again", {{"Door", "closed"}}, {}, true, "shovel_door_closed", nullptr, true, "closed"},
        DeckRestore{"shovel_taken_door_open", {{"Door", "open"}, {"Shovel", "PickedUp"}}, {}, false, nullptr, nullptr,
                    true, "open"},
        DeckRestore{"shovel_taken_door_closed", {{"Shovel", "PickedUp"}}, {}, true, nullptr, nullptr, true, "closed"},
        DeckRestore{"lever_at_0", {}, {{"ThrottlePos", "0"}}, true, "shovel_door_closed", nullptr, true, "closed"},
        DeckRestore{"lever_at_1", {}, {{"ThrottlePos", "1"}}, true, "shovel_door_closed", "steering_handle_up", true,
                    "closed"},
        DeckRestore{"lever_at_2", {}, {{"ThrottlePos", "2"}}, true, "shovel_door_closed", nullptr, true, "closed"},
        DeckRestore{"lever_at_3", {}, {{"ThrottlePos", "3"}}, true, "shovel_door_closed", "steering_handle_down", true,
                    "closed"},
        DeckRestore{"lever_word_unknown", {}, {{"ThrottlePos", "up"}}, true, "shovel_door_closed", nullptr, true,
                    "closed"},
        DeckRestore{"screwdriver_taken", {}, {{"Screwdriver", "PickedUp"}}, true, "shovel_door_closed", nullptr, false,
                    "closed"},
        DeckRestore{"screwdriver_taken_lever_at_3", {}, {{"ThrottlePos", "3"}, {"Screwdriver", "PickedUp"}}, true,
                    "shovel_door_closed", "steering_handle_down", false, "closed"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeroBoatDeck, TheDoorTogglesOnEveryTapAndEachStateComesBack) {
    enter("HeroBoat");
    game->tap(kClosedDoor);
    EXPECT_TRUE(sounding("MailBox"));
    EXPECT_FALSE(shown("door_closed"));
    EXPECT_TRUE(shown("shovel_door_open"));
    EXPECT_EQ(live("hit_door"), "open");
    EXPECT_EQ(live("hit_vista"), "");
    EXPECT_EQ(game->record("HeroBoat")["Door"], "open");

    game->frame();
    game->tap(kOpenDoor);  // straight after: no busy time
    EXPECT_TRUE(sounding("MailBox"));
    EXPECT_TRUE(shown("door_closed"));
    EXPECT_TRUE(shown("shovel_door_closed"));
    EXPECT_EQ(live("hit_door"), "closed");
    EXPECT_FALSE(live("hit_vista"));
    EXPECT_EQ(game->record("HeroBoat")["Door"], "closed");

    // The third tap leaves the door open before the game is quit. A shut door would prove nothing
    // on return, as the deck also starts with one when there is no record.
    game->tap(kClosedDoor);
    game->quit();
    enter("HeroBoat");
    EXPECT_FALSE(shown("door_closed"));
    EXPECT_TRUE(shown("shovel_door_open"));
    EXPECT_EQ(live("hit_vista"), "");
}

TEST_F(HeroBoatDeck, WhereTheOpenDoorAndTheDoorwayOverlapTheDoorWins) {
    seedRecord("HeroBoat", {{"Door", "open"}});
    enter("HeroBoat");
    // Settling gives a room change time to finish, so the deck's name below shows that the doorway
    // did not take the tap as well.
    tapAndSettle(kOpenDoorAndDoorway);
    EXPECT_EQ(sceneName(), "HeroBoat");
    EXPECT_TRUE(shown("door_closed"));
}

TEST_F(HeroBoatDeck, TheShovelIsTakenOnceWhicheverItemIsArmed) {
    enter("HeroBoat");
    // The handle is put in the bag first, so the shovel is taken with another item armed, and the
    // arming must then pass to the shovel.
    bag().AddItemToInventory("item_Handle", "item_Handle", "inven_handle_sm");
    closeCloseUp();
    game->tap(kShovel);
    EXPECT_FALSE(shown("shovel_door_closed"));
    EXPECT_EQ(game->record("HeroBoat")["Shovel"], "PickedUp");
    EXPECT_TRUE(bag().isArmed("item_Shovel"));
    EXPECT_TRUE(sounding("ItemPickUp"));
    closeCloseUp();
    // After 3.6 s the shovel's description has gone, so the empty line below shows that the second
    // tap said nothing.
    game->wait(3.6);

    game->tap(kShovel);
    EXPECT_FALSE(sounding("ItemPickUp"));
    EXPECT_EQ(line(), "");
    // The handle and one shovel; a second pick-up would make three.
    EXPECT_EQ(bag().entries().size(), 2u);
}

// One way off the deck: the record it needs, the point to tap and the room it leads to.
struct DeckWay {
    const char* what;
    Record deck;
    vel::Point at;
    const char* to;
};
void PrintTo(const DeckWay& c, std::ostream* os) { *os << c.what; }

class HeroBoatDeckWays : public HeroBoatDeck, public ::testing::WithParamInterface<DeckWay> {};

TEST_P(HeroBoatDeckWays, LeadEachToItsRoomAndThatRoomsBackButtonReturns) {
    // The doorway row seeds an open door, since the hotspot of the view is dead behind a shut one;
    // the other two ways work with no record.
    seedRecord("HeroBoat", GetParam().deck);
    enter("HeroBoat");
    tapAndSettle(GetParam().at);
    // Fatal, because going back from a wrong room would make the last check meaningless.
    ASSERT_EQ(sceneName(), GetParam().to);
    back();
    EXPECT_EQ(sceneName(), "HeroBoat");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HeroBoatDeckWays,
    ::testing::Values(DeckWay{"stairs", {}, kStairs, "HeroBoatStairs"},
                      DeckWay{"helm", {}, kSteering, "HeroBoatSteering"},
                      DeckWay{"doorway", {{"Door", "open"}}, kDoorway, "HeroBoatVista"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeroBoatDeck, TheBackButtonLeadsToTheBeachCorner) {
    enter("HeroBoat");
    vel::LogCapture log;
    game->tap(*game->backButtonPoint());
    // The effect is checked straight after the tap, before the 1.6 s in which the room change
    // runs.
    EXPECT_TRUE(sounding("Powm"));
    game->wait(1.6);
    // The beach corner is another part of the coast: until it is in the build the deck stays, with one line.
    if (GamePlayHandler::hasScene("CoastCorner")) {
        EXPECT_EQ(sceneName(), "CoastCorner");
    } else {
        EXPECT_TRUE(log.contains("CoastCorner"));
        EXPECT_EQ(sceneName(), "HeroBoat");
    }
}

TEST_F(HeroBoatDeck, AFirstVisitInSilenceMarksItAtOnceAndAsksForTheSongASecondAndAHalfLater) {
    // Coming in from the stairs lets the capture start before the deck is built and the time be
    // counted from the tap.
    enter("HeroBoatStairs");
    vel::LogCapture log;
    game->tap(*game->backButtonPoint());
    game->wait(0.3);
    ASSERT_EQ(sceneName(), "HeroBoat");
    // The whole record is compared, so the visit may write its mark and nothing else, not even a
    // default door state.
    EXPECT_EQ(game->record("HeroBoat"), nlohmann::json({{"FirstTime", "Yes"}}));
    // 0.3 + 1.0 = 1.3 s after the tap is still too early for the song; another 0.5 s makes 1.8 s,
    // which leaves room for the time the deck needs to come in.
    game->wait(1.0);
    EXPECT_FALSE(askedForBeachStrings(music(), log));
    game->wait(0.5);
    EXPECT_TRUE(askedForBeachStrings(music(), log));
}

TEST_F(HeroBoatDeck, AVisitWhileASongPlaysMarksNothingAndTheNextSilentOneStartsTheSong) {
    enter("HeroBoatStairs");
    // Only the name of the current song is set and nothing is really sounding; that name alone is
    // enough to make the deck hold back.
    music().currentSong = "PianoOne";
    vel::LogCapture log;
    back();
    ASSERT_EQ(sceneName(), "HeroBoat");
    game->wait(1);
    // With no mark written the first visit stays open, which is what lets the later silent entry
    // still start the song.
    EXPECT_TRUE(game->record("HeroBoat").is_null());
    EXPECT_FALSE(askedForBeachStrings(music(), log));

    tapAndSettle(kStairs);
    music().currentSong.reset();
    back();
    game->wait(0.5);
    EXPECT_EQ(game->record("HeroBoat")["FirstTime"], "Yes");
    EXPECT_TRUE(askedForBeachStrings(music(), log));
}

TEST_F(HeroBoatDeck, AMarkedFirstVisitNeverAsksForTheSongAgain) {
    seedRecord("HeroBoat", {{"FirstTime", "Yes"}});
    // The capture starts before entry so that a request made while the deck comes in is caught
    // too.
    vel::LogCapture log;
    enter("HeroBoat");
    EXPECT_FALSE(askedForBeachStrings(music(), log));
}

TEST_F(HeroBoatDeck, TheSurfAlreadyPlayingGoesOnUnbrokenAndOtherBedsPlayBesideIt) {
    enter("HeroBoatStairs");
    SoundManager& beds = game->game().AmbientObj->soundManager;
    for (const char* id : {"Waves_01", "Crickets_01"}) {
        // A sound object made by hand needs no media file, and at 60000 ms it cannot run out
        // before the positions are read.
        beds.addSound(id, std::make_shared<vel::audio::Sound>(id, 60000.0));
        beds.playSound(id, 0.5, 999);
    }
    back();
    ASSERT_EQ(sceneName(), "HeroBoat");
    game->wait(0.5);
    for (const char* id : {"Waves_01", "Crickets_01"}) {
        // Without this flag a bed that had been stopped would be missing from the list, the inner
        // check would not run and the test would pass.
        bool found = false;
        for (const auto& s : game->sounds())
            if (s["id"] == id) {
                found = true;
                EXPECT_GT(s["position"].get<double>(), 2000) << id << " started again";
            }
        EXPECT_TRUE(found) << id;
    }
}

// --- the sheets the yacht's rooms keep

// A point to tap, or the back button.
constexpr vel::Point kBack{-1, -1};

// One room with its sheet: tagPrefix gives the three tags _01 to _03, while background and sheet
// are keys of the asset manager. The two points form a round trip that must end in the room it
// began in.
struct KeptSheet {
    const char* room;
    const char* tagPrefix;
    const char* background;
    const char* sheet;
    vel::Point leave, comeBack;  // into another room of the yacht and back again
};
void PrintTo(const KeptSheet& c, std::ostream* os) { *os << c.room; }

class YachtSheets : public BoatPlay, public ::testing::WithParamInterface<KeptSheet> {};

TEST_P(YachtSheets, StayLoadedUnderClearedTagsAndLoadAgainUnderTheSameKey) {
    const KeptSheet& c = GetParam();
    const std::string tag = c.tagPrefix;
    enter(c.room);
    // A weak pointer watches the sheet without owning it. A shared one would keep the old texture
    // alive itself, and the last check, that nothing holds it any more, could not pass.
    const std::weak_ptr<vel::Texture> first = assets().getTexture(c.sheet);
    ASSERT_FALSE(first.expired());
    // kBack is a marker off the screen and not a place to tap; it is swapped for the back button's
    // point as that stands in the current room.
    auto go = [&](vel::Point p) { tapAndSettle(p == kBack ? *game->backButtonPoint() : p); };
    go(c.leave);
    ASSERT_NE(sceneName(), c.room);
    // Leaving clears the three tags and drops the background, but the sheet stays under its key as
    // the very same object. Cleared tags therefore do not mean that the texture is gone.
    for (const char* n : {"_01", "_02", "_03"}) EXPECT_FALSE(game->game().CheckAsset(tag + n)) << n;
    EXPECT_FALSE(assets().getTexture(c.background));
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(assets().getTexture(c.sheet), first.lock());

    go(c.comeBack);
    ASSERT_EQ(sceneName(), c.room);
    for (const char* n : {"_01", "_02", "_03"}) EXPECT_TRUE(game->game().CheckAsset(tag + n)) << n;
    // Loaded again: the new sheet took the key, and nothing holds on to the one it replaced.
    EXPECT_TRUE(assets().getTexture(c.sheet));
    EXPECT_TRUE(first.expired());
}

// The deck is left by the stairs and reached again by their back button; the helm is left by its
// back button and reached again through the helm seen from the deck.
INSTANTIATE_TEST_SUITE_P(
    Rooms, YachtSheets,
    ::testing::Values(KeptSheet{"HeroBoat", "heroBoat", "heroBoat_bg", "HeroBoat_Sprite", kStairs, kBack},
                      KeptSheet{"HeroBoatSteering", "heroBoatSteering", "heroBoatSteering_bg",
                                "HeroBoatSteering_Sprite", kBack, kSteering}),
    [](const auto& info) { return std::string(info.param.room); });

// --- the stairs and the view

class HeroBoatCloseUps : public BoatPlay {};

TEST_F(HeroBoatCloseUps, TheFloodedStairsGiveTheSameLineEveryTime) {
    enter("HeroBoatStairs");
    game->tap(kWater);
    const std::string first = line();
    EXPECT_NE(first, "");
    // The second tap comes when the first line has run out, the third after 0.5 s while the second
    // line is still up; neither case may change the words.
    game->wait(3.6);
    game->tap(kWater);
    EXPECT_EQ(line(), first);
    game->wait(0.5);
    game->tap(kWater);
    EXPECT_EQ(line(), first);
}

TEST_F(HeroBoatCloseUps, EachBandOfTheViewRunsThroughItsFourLinesAndStartsAgain) {
    for (vel::Point band : {kSky, kSea, kNearSea}) {
        enter("HeroBoatVista");
        std::vector<std::string> lines;
        // No wait stands between the taps, so a new line must replace the one still showing. Five
        // taps cover the four lines and the wrap: lines[4] has to be lines[0] again.
        for (int i = 0; i < 5; ++i) {
            game->tap(band);
            lines.push_back(line());
        }
        for (int i = 0; i < 4; ++i) EXPECT_NE(lines[i], "");
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) EXPECT_NE(lines[i], lines[j]);
        EXPECT_EQ(lines[4], lines[0]);
        // The game is quit after a band so that the next one begins in a freshly entered view.
        game->quit();
    }
}

TEST_F(HeroBoatCloseUps, TheBandsCountApartAndEveryVisitStartsThemAfresh) {
    enter("HeroBoatVista");
    game->tap(kSky);
    const std::string sky1 = line();
    game->tap(kSea);
    const std::string sea1 = line();
    game->tap(kSky);
    const std::string sky2 = line();
    EXPECT_NE(sky1, sea1);
    EXPECT_NE(sky1, sky2);
    game->tap(kNearSea);
    const std::string near1 = line();
    EXPECT_NE(near1, sea1);

    // The last line has to run out first, as the narration would otherwise lie over the back
    // button.
    game->wait(3.6);
    back();
    // kOpenDoor lies inside the shut door's shape too, which is why this tap can open it.
    tapAndSettle(kOpenDoor);  // the door stood shut: open it, then through the doorway
    tapAndSettle(kDoorway);
    ASSERT_EQ(sceneName(), "HeroBoatVista");
    // The sky was tapped twice and the sea once before leaving. Counts kept across visits would
    // now give the sky's third line and the sea's second instead of their first ones.
    game->tap(kSky);
    EXPECT_EQ(line(), sky1);
    game->tap(kSea);
    EXPECT_EQ(line(), sea1);
}

TEST_F(HeroBoatCloseUps, TheBackButtonOverTheSkyLeavesWithoutASkyLine) {
    enter("HeroBoatVista");
    // The sky must be live here, or the missing line below would say nothing about which of the
    // two takes the tap.
    ASSERT_TRUE(live("hit_sky"));
    game->tap(*game->backButtonPoint());
    EXPECT_TRUE(sounding("Powm"));
    EXPECT_EQ(line(), "");
    game->wait(1.6);
    EXPECT_EQ(sceneName(), "HeroBoat");
}

// --- the helm

class HeroBoatHelm : public BoatPlay {};

// One row for the helm: its seeded record, the pictures it must give, and the word the next tap on
// the lever must save.
struct HelmRestore {
    const char* what;
    Record helm;
    const char* throttle;  // the overlay shown, or nullptr
    bool screwdriver;
    const char* nextPos;   // what the next tap on the lever writes
};
void PrintTo(const HelmRestore& c, std::ostream* os) { *os << c.what; }

class HeroBoatHelmRestores : public HeroBoatHelm, public ::testing::WithParamInterface<HelmRestore> {};

TEST_P(HeroBoatHelmRestores, FromItsRecordAndTheLeverGoesOnFromThere) {
    const HelmRestore& c = GetParam();
    seedRecord("HeroBoatSteering", c.helm);
    enter("HeroBoatSteering");
    EXPECT_EQ(shown("throttle_up"), c.throttle && std::string(c.throttle) == "throttle_up");
    EXPECT_EQ(shown("throttle_down"), c.throttle && std::string(c.throttle) == "throttle_down");
    EXPECT_EQ(shown("screwdriver"), c.screwdriver);
    // The screwdriver's hotspot is among these, so it stays live in the row where the screwdriver
    // is gone.
    for (const char* h : {"hit_screwdriver", "hit_wheel", "hit_throttle", "hit_depthFinder", "hit_chair"})
        EXPECT_TRUE(live(h)) << h;
    // The tap shows that the restored position is counted on from and not merely drawn: from "1"
    // the lever goes to "2", from "3" round to "0".
    game->tap(kLever);
    EXPECT_EQ(game->record("HeroBoatSteering")["ThrottlePos"], c.nextPos);
}

// A word outside the four positions, here "7", counts as position 0: no overlay, and the next tap
// saves "1". Taking the screwdriver does not move the lever either.
INSTANTIATE_TEST_SUITE_P(
    States, HeroBoatHelmRestores,
    ::testing::Values(HelmRestore{"no_record", {}, nullptr, true, "1"},
                      HelmRestore{"at_0", {{"ThrottlePos", "0"}}, nullptr, true, "1"},
                      HelmRestore{"at_1", {{"ThrottlePos", "1"}}, "throttle_up", true, "2"},
                      HelmRestore{"at_2", {{"ThrottlePos", "2"}}, nullptr, true, "3"},
                      HelmRestore{"at_3", {{"ThrottlePos", "3"}}, "throttle_down", true, "0"},
                      HelmRestore{"unknown_word", {{"ThrottlePos", "7"}}, nullptr, true, "1"},
                      HelmRestore{"screwdriver_taken", {{"Screwdriver", "PickedUp"}}, nullptr, false, "1"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeroBoatHelm, TheLeverStepsRoundItsFourPositionsSavingEachAndTheDeckShowsThem) {
    enter("HeroBoatSteering");
    struct Step {
        const char* pos;
        const char* overlay;
    };
    // Starting with no record, the lever passes through its positions in this order, and only the
    // odd ones have a picture of their own.
    const Step steps[] = {{"1", "throttle_up"}, {"2", nullptr}, {"3", "throttle_down"}, {"0", nullptr}};
    for (const Step& s : steps) {
        game->wait(0.1);
        game->tap(kLever);
        // Names the position in a failure, since the checks below are the same lines in all four
        // rounds.
        SCOPED_TRACE(s.pos);
        EXPECT_TRUE(sounding("GearsThree"));
        EXPECT_EQ(game->record("HeroBoatSteering"), nlohmann::json({{"ThrottlePos", s.pos}}));
        EXPECT_EQ(shown("throttle_up"), s.overlay && std::string(s.overlay) == "throttle_up");
        EXPECT_EQ(shown("throttle_down"), s.overlay && std::string(s.overlay) == "throttle_down");
    }
    // The fifth tap goes from "0" on to "1", because the deck draws nothing for "0" and the check
    // there would have no picture to find.
    game->tap(kLever);
    back();
    ASSERT_EQ(sceneName(), "HeroBoat");
    EXPECT_TRUE(shown("steering_handle_up"));
}

TEST_F(HeroBoatHelm, TheScrewdriverIsTakenOnceAndTheDeckNoLongerShowsIt) {
    enter("HeroBoatSteering");
    game->tap(kScrewdriver);
    EXPECT_FALSE(shown("screwdriver"));
    EXPECT_EQ(game->record("HeroBoatSteering"), nlohmann::json({{"Screwdriver", "PickedUp"}}));
    EXPECT_TRUE(bag().isArmed("item_Screwdriver"));
    // The pick-up opens a close-up, which has to be put away before the helm can be tapped again.
    closeCloseUp();
    game->wait(3.6);

    game->tap(kScrewdriver);
    EXPECT_FALSE(sounding("ItemPickUp"));
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);

    back();
    ASSERT_EQ(sceneName(), "HeroBoat");
    EXPECT_FALSE(shown("steering_screwdriver"));
    // The lever was not touched, so the helm's record holds the screwdriver alone and the deck
    // draws no handle.
    EXPECT_FALSE(shown("steering_handle_up") || shown("steering_handle_down"));
}

TEST_F(HeroBoatHelm, TheWheelThumpsAndTheWheelDepthFinderAndChairEachKeepTheirLine) {
    enter("HeroBoatSteering");
    std::vector<std::string> firsts;
    for (vel::Point at : {kWheel, kDepthFinder, kChair}) {
        game->tap(at);
        // The right side is true for the wheel alone, so one check covers both the thump and its
        // absence.
        EXPECT_EQ(sounding("Thump"), at == kWheel);
        firsts.push_back(line());
        EXPECT_NE(firsts.back(), "");
        game->wait(0.2);
        game->tap(at);
        EXPECT_EQ(line(), firsts.back());
        // This pause has to outlast the thump of the wheel's second tap, as the next object must
        // be heard without one.
        game->wait(0.2);
    }
    EXPECT_NE(firsts[0], firsts[1]);
    EXPECT_NE(firsts[1], firsts[2]);
    // Looking at things saves nothing: after six taps the helm still has no record.
    EXPECT_TRUE(game->record("HeroBoatSteering").is_null());
}

}  // namespace
}  // namespace vellorin
