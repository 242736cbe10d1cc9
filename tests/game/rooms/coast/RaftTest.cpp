// The raft and its box, the first steps of play: the box's lid and the handle, the handle on the
// latch, the door, and the letter that opens over the raft.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../shell/StandInPlay.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Polygon.hpp"
#include "screens/hud/GoBackButton.hpp"
#include "screens/hud/ReadOut.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/RoomView.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/sounds/Ambient.hpp"
#include "screens/sounds/SoundFX.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Points that lie in one hotspot only (and below the narration bar), unless named otherwise.
constexpr vel::Point kBox{640, 270}, kLatch{210, 150}, kDoor{400, 150}, kLatchAndDoor{260, 130},
    kLetter{150, 330}, kPage{350, 300};
// In the box's close-up: the shut box, the open lid, the handle, and both open lid and handle.
constexpr vel::Point kShutBox{420, 200}, kOpenLid{600, 400}, kHandle{470, 250}, kLidAndHandle{405, 388};

// Shared ground for the raft's and the close-up's tests. Its shown() hides the base one and first
// insists that the name is in the room, so a misspelt or missing picture fails the test instead of
// passing for a hidden one.
class RaftPlay : public testing::StandInPlay {
protected:
    bool shown(const std::string& name) {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so can't
        // stand in a function that returns bool.
        EXPECT_TRUE(inRoom(name)) << name << " is not in the room";
        return StandInPlay::shown(name);
    }

    // Picks an item up as a room would, puts its close-up away and lets its description go; the
    // item stays armed.
    void give(const char* item, const char* key) {
        bag().AddItemToInventory(item, item, key);
        closeCloseUp();
        // Without this wait the item's description could still be showing, and a later check on
        // line() would read it instead of the answer to the next tap.
        game->wait(3.6);
    }
};

// --- the raft

class RaftRoom : public RaftPlay {};

// One row of the restore table: the two records seeded before entry, then what the raft must show
// and which shapes its areas must have.
struct RaftRestore {
    const char* what;
    Record box, raft;
    // These four are the expected visibility of the lid picture, the handle in the box, the open
    // door and the handle on the latch. handleUp is false while the door stands open, even with
    // the handle attached.
    bool lid, handleInBox, door, handleUp;
    // The picture that lid is checked against. It is box_lift in the row with the door open and
    // box_dark in the others.
    const char* lidPicture;
    const char* boxShape;
    const char* latchShape;
};
// gtest finds this overload through the argument's namespace and prints the row's name in a
// failure, where it would otherwise dump the struct's bytes.
void PrintTo(const RaftRestore& c, std::ostream* os) { *os << c.what; }

// Builds on RaftRoom, so the rows get the same shown() and seeding helpers as the plain raft
// tests.
class RaftRestores : public RaftRoom, public ::testing::WithParamInterface<RaftRestore> {};

TEST_P(RaftRestores, FromItsOwnRecordAndTheBoxs) {
    const RaftRestore& c = GetParam();
    // Both records go in before enter(), because no tap follows: what is checked below can come
    // only from what the raft reads as it is built. The box's state is read from the box's own
    // record.
    seedRecord("RaftBox", c.box);
    seedRecord("Raft", c.raft);
    enter("Raft");
    EXPECT_EQ(shown(c.lidPicture), c.lid);
    EXPECT_EQ(shown("box_handle"), c.handleInBox);
    EXPECT_EQ(shown("doorOpen"), c.door);
    EXPECT_EQ(shown("handle_up"), c.handleUp);
    EXPECT_EQ(live("hit_box"), c.boxShape);
    EXPECT_EQ(live("hit_latch"), c.latchShape);
    // live() gives an optional, so these checks ask whether the area answers at all, whatever its
    // shape. The page and the back button belong to the open letter, and no row seeds one.
    EXPECT_TRUE(live("hit_door"));
    EXPECT_TRUE(live("hit_letter"));
    EXPECT_FALSE(live("hit_openLetter"));
    EXPECT_FALSE(game->backButtonPoint());
}

// The latch's shape follows the raft's record: "1" with no handle, "2" with the handle on and the
// door shut, "3" with the door open. An open door counts only with an attached handle, so {Door:
// open} alone restores as "1" with the door shut. Words are matched exactly: "Open" leaves the lid
// shut. Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    States, RaftRestores,
    ::testing::Values(
        RaftRestore{"new_game", {}, {}, true, false, false, false, "box_dark", "closed", "1"},
        RaftRestore{"box_open", {{"Lid", "open"}}, {}, false, true, false, false, "box_dark", "open", "1"},
        RaftRestore{"box_emptied", {{"Lid", "open"}, {"Handle", "PickedUp"}}, {}, false, false, false, false,
                    "box_dark", "open", "1"},
        RaftRestore{"box_shut_again", {{"Lid", "closed"}, {"Handle", "PickedUp"}}, {}, true, false, false, false,
                    "box_dark", "closed", "1"},
        RaftRestore{"box_word_in_the_wrong_case", {{"Lid", "Open"}}, {}, true, false, false, false, "box_dark",
                    "closed", "1"},
        RaftRestore{"handle_fitted", {}, {{"Handle", "Attached"}}, true, false, false, true, "box_dark", "closed",
                    "2"},
        RaftRestore{"door_open", {}, {{"Handle", "Attached"}, {"Door", "open"}}, true, false, true, false, "box_lift",
                    "closed", "3"},
        RaftRestore{"door_shut_again", {}, {{"Handle", "Attached"}, {"Door", "close"}}, true, false, false, true,
                    "box_dark", "closed", "2"},
        RaftRestore{"door_open_without_a_handle", {}, {{"Door", "open"}}, true, false, false, false, "box_dark",
                    "closed", "1"}),
    [](const auto& info) { return std::string(info.param.what); });

// The first tap, with nothing armed, fetches the line to compare with, so the test doesn't depend
// on its wording. With the shovel armed the same line must come back, the shovel must stay armed
// and no record may be written.
TEST_F(RaftRoom, TheLatchWithoutTheHandleArmedOnlyDescribesTheFitting) {
    enter("Raft");
    game->tap(kLatch);
    EXPECT_NE(line(), "");
    const std::string fitting = line();
    give("item_Shovel", "inven_shovel_sm");
    game->tap(kLatch);
    EXPECT_EQ(line(), fitting);
    EXPECT_FALSE(sounding("Thump"));
    EXPECT_TRUE(stored("Raft").isNull());
    EXPECT_TRUE(bag().isArmed("item_Shovel"));
    EXPECT_EQ(live("hit_latch"), "1");
}

// The handle works on the latch alone. On the sealed door it stays armed, and the tap brings a
// line but writes nothing.
TEST_F(RaftRoom, TheSealedDoorIgnoresTheArmedHandle) {
    enter("Raft");
    give("item_Handle", "inven_handle_sm");
    game->tap(kDoor);
    EXPECT_NE(line(), "");
    EXPECT_TRUE(bag().isArmed("item_Handle"));
    EXPECT_TRUE(stored("Raft").isNull());
    EXPECT_FALSE(shown("handle_up"));
}

// Fitting the handle uses it up: it leaves the bag as well as the armed slot, and no line is
// shown.
TEST_F(RaftRoom, TheArmedHandleGoesOnTheLatchAndLeavesNothingArmed) {
    enter("Raft");
    give("item_Handle", "inven_handle_sm");
    game->tap(kLatch);
    EXPECT_TRUE(sounding("Thump"));
    EXPECT_FALSE(bag().holds("item_Handle"));
    EXPECT_EQ(bag().armedItemName(), "");
    EXPECT_TRUE(shown("handle_up"));
    EXPECT_EQ(live("hit_latch"), "2");
    // The whole record is compared, so a Door entry written too early would fail here as well.
    EXPECT_EQ(game->record("Raft"), nlohmann::json({{"Handle", "Attached"}}));
    EXPECT_EQ(line(), "");
}

// Starts with the handle already fitted. After each change the game is quit and the raft entered
// again, which shows that the state was saved and not merely drawn.
TEST_F(RaftRoom, TheDoorOpensAndShutsAndEachStateComesBack) {
    seedRecord("Raft", {{"Handle", "Attached"}});
    enter("Raft");
    game->tap(kDoor);
    EXPECT_TRUE(sounding("DrawerClose"));
    EXPECT_TRUE(shown("doorOpen"));
    EXPECT_FALSE(shown("handle_up"));
    EXPECT_TRUE(shown("box_lift"));
    EXPECT_EQ(live("hit_latch"), "3");
    EXPECT_EQ(game->record("Raft")["Door"], "open");

    game->quit();
    enter("Raft");
    EXPECT_TRUE(shown("doorOpen"));
    EXPECT_TRUE(shown("box_lift"));
    // The open door is shut by the latch, since a tap on the doorway itself leaves the raft.
    game->tap(kLatch);
    EXPECT_TRUE(sounding("DrawerOpen"));
    EXPECT_FALSE(shown("doorOpen"));
    EXPECT_TRUE(shown("handle_up"));
    EXPECT_TRUE(shown("box_dark"));
    EXPECT_EQ(live("hit_latch"), "2");
    // Shutting the door writes "close", while the box's lid and the letter write "closed". The
    // handle stays attached.
    EXPECT_EQ(game->record("Raft"), nlohmann::json({{"Handle", "Attached"}, {"Door", "close"}}));

    game->quit();
    enter("Raft");
    EXPECT_FALSE(shown("doorOpen"));
    EXPECT_TRUE(shown("handle_up"));
    EXPECT_EQ(live("hit_latch"), "2");
}

// One row for a tap on the point shared by latch and door: the raft's record, whether the door is
// open afterwards, and whether the latch's line must show.
struct Overlap {
    const char* what;
    Record raft;
    bool doorAfter;
    bool fittingsLine;  // the latch's own line (and not the sealed door's)
};
void PrintTo(const Overlap& c, std::ostream* os) { *os << c.what; }

// Takes the raft's own fixture, since the rows differ just in the record seeded and the outcome
// expected.
class RaftOverlap : public RaftRoom, public ::testing::WithParamInterface<Overlap> {};

// (260,130) lies in both the latch and the door.
TEST_P(RaftOverlap, WhereLatchAndDoorOverlapTheLatchDecides) {
    // When the latch's line is expected, it is first fetched from a point in the latch alone.
    // Otherwise fitting stays empty, and the shared tap must bring no line.
    seedRecord("Raft", GetParam().raft);
    enter("Raft");
    std::string fitting;
    if (GetParam().fittingsLine) {
        game->tap(kLatch);
        fitting = line();
        // Stops here if there is no line, since two empty strings would match further down and
        // prove nothing.
        ASSERT_NE(fitting, "");
        // Lets the first line go, so that the comparison below reads the answer to the second tap.
        game->wait(3.6);
    }
    game->tap(kLatchAndDoor);
    EXPECT_EQ(shown("doorOpen"), GetParam().doorAfter);
    EXPECT_EQ(line(), fitting);
    EXPECT_EQ(sceneName(), "Raft");
}

// With the door open, the latch's answer is to shut it and the doorway's is to leave, so doorAfter
// false with the scene still "Raft" means that the latch won.
INSTANTIATE_TEST_SUITE_P(
    DoorStates, RaftOverlap,
    ::testing::Values(Overlap{"sealed_shows_the_fittings_line", {}, false, true},
                      Overlap{"open_shuts", {{"Handle", "Attached"}, {"Door", "open"}}, false, false},
                      Overlap{"shut_opens", {{"Handle", "Attached"}}, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RaftRoom, TheBoxLeadsToItsCloseUp) {
    enter("Raft");
    tapAndSettle(kBox);
    EXPECT_EQ(sceneName(), "RaftBox");
}

TEST_F(RaftRoom, TheOpenDoorwayLeadsToTheBeach) {
    seedRecord("Raft", {{"Handle", "Attached"}, {"Door", "open"}});
    enter("Raft");
    // Has to exist before the tap, so that it catches what is logged when the scene can't be
    // found.
    vel::LogCapture log;
    tapAndSettle(kDoor);
    // The beach is another part of the coast: until it is in the build the raft stays, with one line.
    if (GamePlayHandler::hasScene("Coast")) {
        EXPECT_EQ(sceneName(), "Coast");
    } else {
        EXPECT_TRUE(log.contains("Coast"));
        EXPECT_EQ(sceneName(), "Raft");
    }
}

// Follows the letter through fade in, open, fade out and gone. The record changes at the tap,
// before the fade has ended, and taps during either fade are ignored.
TEST_F(RaftRoom, TheLetterFadesInBusyThenOnlyItsPageAndTheBackButtonAnswer) {
    seedRecord("Raft", {{"Handle", "Attached"}});
    enter("Raft");
    game->tap(kLetter);
    EXPECT_TRUE(sounding("PageTurn"));
    EXPECT_EQ(game->record("Raft")["Letter"], "open");
    // An ASSERT, because the picture's parent is dereferenced below.
    ASSERT_TRUE(inRoom("printOut"));
    EXPECT_TRUE(roomview::busy(room()));
    game->tap(kPage);  // still fading in
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(live("hit_openLetter"));
    game->wait(0.5);
    EXPECT_FALSE(roomview::busy(room()));
    // The fade is on the parent that holds the page, so the alpha is read there and not on
    // printOut.
    EXPECT_FLOAT_EQ(inRoom("printOut")->parent()->alpha, 1.0f);
    EXPECT_EQ(live("hit_openLetter"), "");
    ASSERT_TRUE(game->backButtonPoint());

    tapAndSettle(kBox);  // beside the page, over the box: nothing
    EXPECT_EQ(sceneName(), "Raft");
    game->tap(kPage);
    EXPECT_NE(line(), "");

    game->wait(3.6);  // the line has gone from over the back button
    game->tap(*game->backButtonPoint());
    EXPECT_TRUE(sounding("PageTurn"));
    EXPECT_EQ(game->record("Raft")["Letter"], "closed");
    EXPECT_FALSE(live("hit_openLetter"));
    EXPECT_TRUE(roomview::busy(room()));
    // With the handle attached this tap would open the door. The same tap does so at the end, once
    // the letter has gone.
    game->tap(kDoor);  // fading out
    EXPECT_FALSE(shown("doorOpen"));
    game->wait(0.5);
    EXPECT_FALSE(roomview::busy(room()));
    EXPECT_FALSE(inRoom("printOut"));
    EXPECT_FALSE(game->backButtonPoint());
    game->tap(kDoor);
    EXPECT_TRUE(shown("doorOpen"));
}

// Comes in from the box by its back button, so the raft is built during an ordinary change of
// scene with the letter's record already open.
TEST_F(RaftRoom, ALetterLeftOpenIsOpenAtOnceOnTheNextEntry) {
    seedRecord("Raft", {{"Letter", "open"}});
    enter("RaftBox");
    game->tap(*game->backButtonPoint());
    game->wait(0.15);  // the raft has just been built under the cross-fade
    ASSERT_EQ(sceneName(), "Raft");
    ASSERT_TRUE(inRoom("printOut"));
    vel::DisplayObject* document = inRoom("printOut")->parent();
    // Full alpha and a room that isn't busy, so soon after building, show that the letter was put
    // up without its fade.
    EXPECT_FLOAT_EQ(document->alpha, 1.0f);
    EXPECT_FALSE(roomview::busy(room()));
    EXPECT_EQ(live("hit_openLetter"), "");
    GoBackButton* back = roomview::backButton(room());
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->alpha, 1.0f);
    // The back button must come after the letter among the scene's children.
    EXPECT_GT(roomview::asScene(room()).childIndex(back), roomview::asScene(room()).childIndex(document));
    game->wait(1.5);
    game->tap(kPage);
    EXPECT_NE(line(), "");
}

TEST_F(RaftRoom, TheSurfOfTheBeachFadesOutOnEntryAndNothingReplacesIt) {
    enter("RaftBox");
    // The surf is started by hand at volume 0.5 in the ambient manager, standing in for what the
    // beach would leave playing.
    SoundManager& beds = game->game().AmbientObj->soundManager;
    beds.addSound("Waves_01", std::make_shared<vel::audio::Sound>("Waves_01", 10000.0));
    beds.playSound("Waves_01", 0.5, 999);
    game->tap(*game->backButtonPoint());
    ASSERT_EQ(sceneName(), "Raft");
    game->wait(0.25);
    EXPECT_TRUE(sounding("Waves_01"));
    // Reads the first entry of sounds(), which has to be the surf. A quarter of the way through
    // the waits it must still sound, but below its starting 0.5.
    EXPECT_LT(game->sounds()[0]["volume"].get<double>(), 0.5);
    game->wait(0.75);
    EXPECT_FALSE(sounding("Waves_01"));
    // Once the surf has gone, nothing may be left on the ambient player, so the raft starts no bed
    // of its own.
    for (const auto& s : game->sounds()) EXPECT_NE(s["player"], "ambient") << s.dump();
}

// --- the box's close-up

class RaftBoxRoom : public RaftPlay {};

// One row for the close-up: the box's record, then the expected pictures and areas.
struct BoxRestore {
    const char* what;
    Record box;
    bool lid, handle;
    const char* lidShape;
    // Kept apart from handle because the area goes with the lid, not with the handle: in an open
    // box already emptied the picture is hidden but the area is still live.
    bool handleLive;
};
void PrintTo(const BoxRestore& c, std::ostream* os) { *os << c.what; }

class RaftBoxRestores : public RaftBoxRoom, public ::testing::WithParamInterface<BoxRestore> {};

TEST_P(RaftBoxRestores, FromItsRecord) {
    const BoxRestore& c = GetParam();
    seedRecord("RaftBox", c.box);
    enter("RaftBox");
    EXPECT_EQ(shown("the_lid_open"), c.lid);
    EXPECT_EQ(shown("handle"), c.handle);
    EXPECT_EQ(live("hit_lid"), c.lidShape);
    EXPECT_EQ(live("hit_handle").has_value(), c.handleLive);
    EXPECT_TRUE(game->backButtonPoint());
}

INSTANTIATE_TEST_SUITE_P(
    States, RaftBoxRestores,
    ::testing::Values(BoxRestore{"new_game", {}, false, false, "shut", false},
                      BoxRestore{"open", {{"Lid", "open"}}, true, true, "open", true},
                      BoxRestore{"open_and_emptied", {{"Lid", "open"}, {"Handle", "PickedUp"}}, true, false, "open", true},
                      BoxRestore{"shut_again", {{"Lid", "closed"}}, false, false, "shut", false}),
    [](const auto& info) { return std::string(info.param.what); });

// The handle's picture and area come and go with the lid, yet toggling writes just the Lid entry.
TEST_F(RaftBoxRoom, EachTapOnTheBoxTogglesTheLid) {
    enter("RaftBox");
    game->tap(kShutBox);
    EXPECT_TRUE(sounding("BoxOpen"));
    EXPECT_TRUE(shown("the_lid_open"));
    EXPECT_TRUE(shown("handle"));
    EXPECT_EQ(live("hit_lid"), "open");
    EXPECT_EQ(live("hit_handle"), "");
    EXPECT_EQ(game->record("RaftBox"), nlohmann::json({{"Lid", "open"}}));

    game->wait(0.2);
    game->tap(kOpenLid);
    EXPECT_TRUE(sounding("BoxClose"));
    EXPECT_FALSE(shown("the_lid_open"));
    EXPECT_FALSE(shown("handle"));
    EXPECT_EQ(live("hit_lid"), "shut");
    EXPECT_FALSE(live("hit_handle"));
    EXPECT_EQ(game->record("RaftBox"), nlohmann::json({{"Lid", "closed"}}));
}

// Had the handle answered, the record would hold Handle as "PickedUp" and the lid would still be
// open.
TEST_F(RaftBoxRoom, WhereTheOpenLidAndTheHandleOverlapTheLidShuts) {
    seedRecord("RaftBox", {{"Lid", "open"}});
    enter("RaftBox");
    game->tap(kLidAndHandle);
    EXPECT_FALSE(shown("the_lid_open"));
    EXPECT_FALSE(bag().holds("item_Handle"));
    EXPECT_EQ(game->record("RaftBox"), nlohmann::json({{"Lid", "closed"}}));
}

TEST_F(RaftBoxRoom, TheHandleIsTakenOnceAndArmed) {
    seedRecord("RaftBox", {{"Lid", "open"}});
    enter("RaftBox");
    game->tap(kHandle);
    EXPECT_FALSE(shown("handle"));
    EXPECT_EQ(game->record("RaftBox")["Handle"], "PickedUp");
    EXPECT_TRUE(bag().isArmed("item_Handle"));
    EXPECT_TRUE(sounding("ItemPickUp"));
    // Picking up opens the item's close-up, which is put away before the box is tapped again.
    closeCloseUp();

    // Shut and open again: an empty box, and the handle's place does nothing.
    game->tap(kOpenLid);
    game->wait(0.2);
    game->tap(kShutBox);
    EXPECT_TRUE(shown("the_lid_open"));
    EXPECT_FALSE(shown("handle"));
    game->wait(0.2);
    // The handle's area is live again with the lid open, so this tap lands on it and must change
    // nothing. A second pick-up would sound its effect or leave two entries in the bag.
    game->tap(kHandle);
    EXPECT_FALSE(sounding("ItemPickUp"));
    EXPECT_EQ(bag().entries().size(), 1u);
    EXPECT_TRUE(shown("the_lid_open"));
}

// One row for leaving the box: its record, then whether the raft shows the shut lid and the handle
// inside.
struct BoxLeft {
    const char* what;
    Record box;
    bool lidOnRaft, handleOnRaft;
};
void PrintTo(const BoxLeft& c, std::ostream* os) { *os << c.what; }

class RaftBoxLeaves : public RaftBoxRoom, public ::testing::WithParamInterface<BoxLeft> {};

TEST_P(RaftBoxLeaves, BackToTheRaftWhichDrawsTheBoxAsLeft) {
    // Only the box's record is seeded. The raft must work out its picture of the box from that
    // when the back button leads to it.
    seedRecord("RaftBox", GetParam().box);
    enter("RaftBox");
    tapAndSettle(*game->backButtonPoint());
    ASSERT_EQ(sceneName(), "Raft");
    EXPECT_EQ(shown("box_dark"), GetParam().lidOnRaft);
    EXPECT_EQ(shown("box_handle"), GetParam().handleOnRaft);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RaftBoxLeaves,
    ::testing::Values(BoxLeft{"lid_open_handle_in", {{"Lid", "open"}}, false, true},
                      BoxLeft{"lid_open_handle_taken", {{"Lid", "open"}, {"Handle", "PickedUp"}}, false, false},
                      BoxLeft{"lid_shut_handle_in", {{"Lid", "closed"}}, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RaftBoxRoom, TheBackButtonPlaysItsEffect) {
    enter("RaftBox");
    // A plain tap, so that the effect is checked while it is still sounding.
    game->tap(*game->backButtonPoint());
    EXPECT_TRUE(sounding("Powm"));
}

// --- the whole way out

TEST_F(RaftRoom, FromTheBoxToTheHandleToTheLatchToTheOpenDoor) {
    // Nothing is seeded here, so each step rests on what the one before it left: the lid opened,
    // the handle taken and armed, then the latch.
    enter("Raft");
    tapAndSettle(kBox);
    ASSERT_EQ(sceneName(), "RaftBox");
    game->tap(kShutBox);
    game->wait(0.2);
    game->tap(kHandle);
    closeCloseUp();
    tapAndSettle(*game->backButtonPoint());
    ASSERT_EQ(sceneName(), "Raft");
    // The lid is open and the handle taken, so the raft shows neither the shut lid nor the handle
    // in the box.
    EXPECT_TRUE(shown("box_handle") == false && shown("box_dark") == false);
    // The first tap on the latch fits the armed handle and the second opens the door.
    game->tap(kLatch);
    game->wait(0.2);
    game->tap(kLatch);
    EXPECT_TRUE(shown("doorOpen"));
    EXPECT_EQ(game->record("Raft"), nlohmann::json({{"Handle", "Attached"}, {"Door", "open"}}));
    EXPECT_FALSE(bag().holds("item_Handle"));
}

}  // namespace
}  // namespace vellorin
