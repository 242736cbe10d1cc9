// The sea cave: the door, its cylinder and the passage drawn from the lock's records, the door opening
// by itself after the lock is solved, the fire pit filled and lit, the torches lit at the fire, the
// box shown as its close-up left it, the beds, the ways out, and the sheets the cave's rooms keep.

#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// The cave is drawn from several records: those of the slot, the lock and the box, and its own,
// which keeps the door's and the fire's words. Tests seed these, enter, and check what shows, what
// is live and what is stored.
class SeaCave : public testing::RoomPlay {
protected:
    // Back from the box's close-up, until the cave has just been built (its timed steps start then).
    void walkInFromTheBox() {
        // Coming in from a neighbouring room leaves the cross-fade still running on return, so a
        // caller that needs to tap has to reckon with it.
        enter("CoastCaveBox");
        tapBack();
        untilBuilt("coastCave_bg");
    }
    // Null when the picture is missing or is not a movie clip, so callers assert it before use.
    vel::MovieClip* flames() { return dynamic_cast<vel::MovieClip*>(pictureOf("fire_")); }
    // Names the cave's record outright and gives "" while no Fire word is stored.
    std::string fire() { return text("Fire", "CoastCave"); }
};

// --- the door

struct DoorCase {
    const char* what;
    // The records of the slot, of the lock and of the cave itself, in that order.
    Record door, combo, cave;
    bool doorShown;
    const char* cylinder;  // the cylinder's picture when it shows, else nullptr
    const char* doorForm;
    // The passage is open when hit_cave is live; busy means the room is still waiting to open the
    // door by itself.
    bool passage, busy;
};
void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.what; }

class StoneDoorRestores : public SeaCave, public ::testing::WithParamInterface<DoorCase> {};

// The door is restored in two steps of reasoning: the lock's Solved word decides whether the
// cave's Door word counts at all, and the slot's ComboLock with the lock's Third picks the
// cylinder, which shows only while the door does.
TEST_P(StoneDoorRestores, FromTheLocksRecordsAndItsOwn) {
    const DoorCase& c = GetParam();
    seedRecord("CoastCaveDoor", c.door);
    seedRecord("CoastCaveCombo", c.combo);
    seedRecord("CoastCave", c.cave);
    play("CoastCave");  // at once: the door's own wait starts with the build
    ASSERT_EQ(sceneName(), "CoastCave");
    EXPECT_EQ(shows("door_door"), c.doorShown);
    // Both pictures are checked, so the wrong one showing beside the right one fails. The null
    // test comes first because a std::string must not be built from a null pointer.
    for (const char* key : {"door_comboLock", "door_comboLock_missingOne"})
        EXPECT_EQ(shows(key), c.cylinder && std::string(c.cylinder) == key) << key;
    EXPECT_EQ(form("hit_door"), c.doorForm);
    EXPECT_EQ(live("hit_cave"), c.passage);
    EXPECT_EQ(busy(), c.busy);
}

// Solved must be exactly "Yes". With "yes", or with no Solved, a stored Door of "open" is ignored
// and the door stays shut. Solved with no Door word is the one state that is busy: the door is
// about to open.
INSTANTIATE_TEST_SUITE_P(
    Records, StoneDoorRestores,
    ::testing::Values(
        DoorCase{"nothing_yet", {}, {}, {}, true, nullptr, "shut", false, false},
        DoorCase{"two_rings_in_the_slot", {{"ComboLock", "Attached"}}, {}, {}, true, "door_comboLock_missingOne", "shut",
                 false, false},
        DoorCase{"three_rings_in_the_slot", {{"ComboLock", "Attached"}}, {{"Third", "Attached"}}, {}, true,
                 "door_comboLock", "shut", false, false},
        DoorCase{"third_ring_but_no_cylinder", {}, {{"Third", "Attached"}}, {}, true, nullptr, "shut", false, false},
        DoorCase{"unsolved_door_word_ignored", {{"ComboLock", "Attached"}}, {}, {{"Door", "open"}}, true,
                 "door_comboLock_missingOne", "shut", false, false},
        DoorCase{"solved_and_open", {{"ComboLock", "Attached"}}, {{"Third", "Attached"}, {"Solved", "Yes"}},
                 {{"Door", "open"}}, false, nullptr, "open", true, false},
        DoorCase{"solved_and_shut_again", {{"ComboLock", "Attached"}}, {{"Third", "Attached"}, {"Solved", "Yes"}},
                 {{"Door", "closed"}}, true, "door_comboLock", "shut", false, false},
        DoorCase{"just_solved", {{"ComboLock", "Attached"}}, {{"Third", "Attached"}, {"Solved", "Yes"}}, {}, true,
                 "door_comboLock", "shut", false, true},
        DoorCase{"solved_word_in_another_case", {{"ComboLock", "Attached"}}, {{"Third", "Attached"}, {"Solved", "yes"}},
                 {{"Door", "open"}}, true, "door_comboLock", "shut", false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Follows the whole opening by the clock: the word is stored at the build, the door opens at two
// seconds, and the song comes about a second after that.
TEST_F(SeaCave, TheFirstEntryAfterTheLockIsSolvedWaitsTwoSecondsDeafThenOpensTheDoor) {
    seedRecord("CoastCaveDoor", {{"ComboLock", "Attached"}});
    seedRecord("CoastCaveCombo", {{"Third", "Attached"}, {"Solved", "Yes"}});
    walkInFromTheBox();
    // "open" is stored before the door is seen to move, so a game left during the wait finds it
    // open on return.
    EXPECT_EQ(text("Door"), "open");
    EXPECT_TRUE(busy());
    game->wait(1.6);  // the cross-fade is over
    // Both taps fall within the wait and must be ignored: neither the back button nor the door may
    // change the room.
    tapBack();
    tapOn("hit_door");
    EXPECT_EQ(sceneName(), "CoastCave");
    EXPECT_TRUE(shows("door_door"));
    EXPECT_FALSE(sounds("sfx", "LockedDoorTwo"));
    // Together with the 1.6 seconds above this makes the two seconds after which the door opens.
    game->wait(0.4);
    EXPECT_TRUE(sounds("sfx", "LockedDoorTwo"));
    EXPECT_TRUE(sounds("sfx", "HeavyStoneDrag"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(shows("door_door"));
    EXPECT_FALSE(shows("door_comboLock"));
    EXPECT_EQ(form("hit_door"), "open");
    EXPECT_TRUE(live("hit_cave"));
    // No song yet at the moment of opening; it is playing 1.1 seconds later.
    EXPECT_FALSE(music().currentSong);
    game->wait(1.1);
    EXPECT_EQ(music().currentSong.value_or(""), "BeatNowOne");
}

TEST_F(SeaCave, TheDoorOpeningOverASongStartsNoOther) {
    // Solved alone is enough for the door to open; no cylinder need be recorded in the slot.
    seedRecord("CoastCaveCombo", {{"Solved", "Yes"}});
    walkInFromTheBox();
    // The song is started during the wait, so it is already playing when the door would start its
    // own.
    music().LoadPianoOne(true, 1);
    // Past the 3.1 seconds at which BeatNowOne is heard in the test before, so a second song would
    // have shown itself.
    game->wait(3.5);
    EXPECT_EQ(form("hit_door"), "open");
    EXPECT_EQ(music().currentSong.value_or(""), "PianoOne");
    EXPECT_FALSE(sounds("music", "BeatNowOne"));
}

TEST_F(SeaCave, AGameQuitDuringTheWaitResumesWithTheDoorOpen) {
    seedRecord("CoastCaveCombo", {{"Solved", "Yes"}});
    // Entered without waiting, to catch the room while it is still busy.
    play("CoastCave");
    ASSERT_TRUE(busy());
    game->quit();
    enter("CoastCave");
    EXPECT_FALSE(busy());
    EXPECT_EQ(form("hit_door"), "open");
    EXPECT_FALSE(shows("door_door"));
    // Longer than the two-second wait, so an opening that ran again on return would be heard.
    game->wait(2.5);
    EXPECT_FALSE(sounds("sfx", "LockedDoorTwo"));
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(SeaCave, WhileTheLockIsUnsolvedTheDoorLeadsToItsSlot) {
    enter("CoastCave");
    expectWayOut(at("hit_door"), "CoastCaveDoor");
}

// After the first opening the door is a plain toggle: each tap swaps the pictures, the hotspot's
// form and the stored word together, and none of them leaves the room.
TEST_F(SeaCave, ASolvedDoorShutsAndOpensSilentlyAtATapAndThePassageLeadsOnWhileOpen) {
    seedRecord("CoastCaveDoor", {{"ComboLock", "Attached"}});
    // Third is left out, so the cylinder that returns with the shut door is the one missing a
    // ring.
    seedRecord("CoastCaveCombo", {{"Solved", "Yes"}});
    // A stored Door word means that the first opening is past, so the room is not busy and takes
    // the tap at once.
    seedRecord("CoastCave", {{"Door", "closed"}});
    enter("CoastCave");
    tapOn("hit_door");
    EXPECT_FALSE(shows("door_door"));
    EXPECT_FALSE(shows("door_comboLock_missingOne"));
    EXPECT_EQ(form("hit_door"), "open");
    EXPECT_EQ(text("Door"), "open");
    tapOn("hit_door");
    EXPECT_TRUE(shows("door_door"));
    EXPECT_TRUE(shows("door_comboLock_missingOne"));
    EXPECT_EQ(form("hit_door"), "shut");
    EXPECT_FALSE(live("hit_cave"));
    EXPECT_EQ(text("Door"), "closed");
    EXPECT_EQ(sceneName(), "CoastCave");
    EXPECT_TRUE(sounding("sfx").empty());
    // The passage went dead when the door shut, so the door is opened once more before the way out
    // is tried.
    tapOn("hit_door");
    expectWayOut(at("hit_cave"), "Cave");
}

// --- the fire pit

struct PileCase {
    const char* what;
    // Null seeds no record at all, which is the empty pit.
    const char* fire;
    const char* pile;  // the pile's picture, or nullptr for none
    bool burning;
};
void PrintTo(const PileCase& c, std::ostream* os) { *os << c.what; }

class CaveFireRestores : public SeaCave, public ::testing::WithParamInterface<PileCase> {};

// The Fire word alone decides which pile lies in the pit and whether it burns.
TEST_P(CaveFireRestores, FromTheRecord) {
    const PileCase& c = GetParam();
    if (c.fire) seedRecord("CoastCave", {{"Fire", c.fire}});
    enter("CoastCave");
    // All three piles are checked, so at most the expected one may show; with null none may.
    for (const char* key : {"sticks", "logs", "sticks_and_logs"})
        EXPECT_EQ(shows(key), c.pile && std::string(c.pile) == key) << key;
    EXPECT_EQ(shows("buring_logs"), c.burning);
    // The flames' clip exists even in an unlit pit, hidden and standing still, so it can be asked
    // whether it plays.
    ASSERT_TRUE(flames());
    EXPECT_EQ(shows("fire_"), c.burning);
    EXPECT_EQ(flames()->isPlaying(), c.burning);
}

// "lit" in small letters matches no state: neither a pile nor a flame shows.
INSTANTIATE_TEST_SUITE_P(Records, CaveFireRestores,
                         ::testing::Values(PileCase{"empty", nullptr, nullptr, false},
                                           PileCase{"sticks", "Sticks", "sticks", false},
                                           PileCase{"logs", "Logs", "logs", false},
                                           PileCase{"both", "LogsAndSticks", "sticks_and_logs", false},
                                           PileCase{"lit", "Lit", nullptr, true},
                                           PileCase{"word_in_another_case", "lit", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// One tap on the pit: its state before, the item armed, and what must have changed or stayed.
struct PitCase {
    const char* what;
    const char* fire;          // before (nullptr: empty pit)
    const char* armed;         // the one item held, armed; nullptr: nothing
    const char* after;         // the stored Fire afterwards ("" for none)
    const char* effect;        // the effect played, or nullptr
    bool usedUp, line;
};
void PrintTo(const PitCase& c, std::ostream* os) { *os << c.what; }

class CaveFirePit : public SeaCave, public ::testing::WithParamInterface<PitCase> {};

// A tap that fits the pit's state stores the next word, plays its effect and uses the item up
// without a line. Any other tap leaves word and item alone and answers with a line.
TEST_P(CaveFirePit, TakesWhatFitsItsStateAndRefusesTheRest) {
    const PitCase& c = GetParam();
    if (c.fire) seedRecord("CoastCave", {{"Fire", c.fire}});
    if (c.armed) seedItems({c.armed});
    enter("CoastCave");
    if (c.armed) arm(c.armed);
    hushLine();
    tapOn("hit_fire");
    EXPECT_EQ(fire(), c.after);
    // Without an effect the room must be silent, except that ClickTiny alone may be sounding.
    if (c.effect) EXPECT_TRUE(sounds("sfx", c.effect)) << c.effect;
    else EXPECT_TRUE(sounding("sfx").empty() || sounding("sfx") == std::vector<std::string>{"ClickTiny"});
    // There is an item to look for only when one was seeded.
    if (c.armed) {
        EXPECT_EQ(holds(c.armed), !c.usedUp);
    }
    // Checks both ways: a refusal must speak and a success must not.
    EXPECT_EQ(line() != "", c.line);
}

// The pit goes from empty to Sticks or Logs, then to LogsAndSticks, then to Lit. The flint works
// only on the full pile: at Sticks or Logs it is refused and kept. The bare torch is refused even
// by a burning fire.
INSTANTIATE_TEST_SUITE_P(
    Items, CaveFirePit,
    ::testing::Values(
        PitCase{"empty_takes_sticks", nullptr, "item_Sticks", "Sticks", "Thump", true, false},
        PitCase{"empty_takes_logs", nullptr, "item_Logs", "Logs", "Thump", true, false},
        PitCase{"empty_with_the_flint", nullptr, "item_FlintAndMarcasite", "", nullptr,
                false, true},
        PitCase{"empty_with_nothing", nullptr, nullptr, "", nullptr, false, true},
        PitCase{"sticks_take_logs", "Sticks", "item_Logs", "LogsAndSticks", "Thump", true, false},
        PitCase{"sticks_refuse_the_flint", "Sticks", "item_FlintAndMarcasite", "Sticks",
                nullptr, false, true},
        PitCase{"sticks_with_a_shell", "Sticks", "item_Shell", "Sticks", nullptr, false, true},
        PitCase{"logs_take_sticks", "Logs", "item_Sticks", "LogsAndSticks", "Thump", true, false},
        PitCase{"logs_refuse_the_flint", "Logs", "item_FlintAndMarcasite", "Logs", nullptr,
                false, true},
        PitCase{"logs_with_nothing", "Logs", nullptr, "Logs", nullptr, false, true},
        PitCase{"ready_with_a_shell", "LogsAndSticks", "item_Shell", "LogsAndSticks", nullptr, false,
                true},
        PitCase{"ready_takes_the_flint", "LogsAndSticks", "item_FlintAndMarcasite", "Lit",
                "Match", true, false},
        PitCase{"lit_refuses_the_bare_torch", "Lit", "item_Torch", "Lit", nullptr, false, true},
        PitCase{"lit_with_the_sticks", "Lit", "item_Sticks", "Lit", nullptr, false, true},
        PitCase{"lit_with_nothing", "Lit", nullptr, "Lit", nullptr, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SeaCave, EachStateOfThePitHasItsOwnLookAndRefusalLines) {
    // A state of the pit and the item armed for the tap, null standing for an empty pit or a bare
    // hand.
    struct Ask {
        const char* fire;
        const char* armed;
    };
    const Ask asks[] = {{nullptr, nullptr},      {"Sticks", nullptr},    {"Sticks", "item_FlintAndMarcasite"},
                        {"Logs", nullptr},       {"Logs", "item_FlintAndMarcasite"}, {"LogsAndSticks", nullptr},
                        {"Lit", nullptr},        {"Lit", "item_Torch"}};
    std::vector<std::string> lines;
    for (const Ask& a : asks) {
        if (a.fire) seedRecord("CoastCave", {{"Fire", a.fire}});
        // Both items are held in every round, so whichever one the round arms is in the bag.
        seedItems({"item_FlintAndMarcasite", "item_Torch"});
        enter("CoastCave");
        if (a.armed) arm(a.armed);
        hushLine();
        tapOn("hit_fire");
        lines.push_back(line());
        // The game is quit before its data directory is emptied and made again, so each round
        // starts from nothing but what it seeds.
        game->quit();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    // The eight lines must each say something and all differ, which makes 28 pairs.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i], "") << i;
        for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]) << i << " " << j;
    }
}

// The unlit torch, the burning one it turns into, and the key stored in the cave's record for it.
struct TorchCase {
    const char* torch;
    const char* burning;
    const char* key;
};
void PrintTo(const TorchCase& c, std::ostream* os) { *os << c.torch; }

class CaveTorches : public SeaCave, public ::testing::WithParamInterface<TorchCase> {};

TEST_P(CaveTorches, TheFireLightsTheTorchInItsOwnSlot) {
    const TorchCase& c = GetParam();
    seedRecord("CoastCave", {{"Fire", "Lit"}});
    // The shell fills the first slot, so the burning torch must be found in slot 1, where the
    // unlit one was.
    seedItems({"item_Shell", c.torch});
    enter("CoastCave");
    arm(c.torch);
    tapOn("hit_fire");
    EXPECT_TRUE(sounds("sfx", "FireBall"));
    EXPECT_FALSE(holds(c.torch));
    // The burning torch is armed straight away, without the player choosing it.
    EXPECT_EQ(armedItem(), c.burning);
    const auto entries = bag().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, c.burning);
    EXPECT_EQ(entries[1].slot, 1);
    EXPECT_EQ(text(c.key), "Yes");
    // Lighting a torch leaves the fire burning, so it can be used again.
    EXPECT_EQ(fire(), "Lit");
}

// Named by the record's key, so the cases read TorchTar and CannonTorch.
INSTANTIATE_TEST_SUITE_P(Torches, CaveTorches,
                         ::testing::Values(TorchCase{"item_TorchTar", "item_TorchBurning", "TorchTar"},
                                           TorchCase{"item_CannonTorch", "item_CannonTorchBurning", "CannonTorch"}),
                         [](const auto& info) { return std::string(info.param.key); });

// Sticks and logs in either order, then the flint and marcasite.
struct FireOrder {
    const char* first;
    const char* second;
};
void PrintTo(const FireOrder& c, std::ostream* os) { *os << c.first << " first"; }

// Plays the pit through in one visit, where the cases above each start from a seeded state.
class CaveFireScenario : public SeaCave, public ::testing::WithParamInterface<FireOrder> {};

TEST_P(CaveFireScenario, FillAndLightThePit) {
    const auto [first, second] = GetParam();
    seedItems({"item_Sticks", "item_Logs", "item_FlintAndMarcasite"});
    enter("CoastCave");
    arm(first);
    tapOn("hit_fire");
    // The name is made a std::string because comparing two char pointers would compare addresses
    // and not text.
    EXPECT_TRUE(shows(std::string(first) == "item_Sticks" ? "sticks" : "logs"));
    EXPECT_FALSE(holds(first));
    game->wait(1);
    arm(second);
    tapOn("hit_fire");
    EXPECT_TRUE(shows("sticks_and_logs"));
    EXPECT_EQ(fire(), "LogsAndSticks");
    EXPECT_FALSE(holds(second));
    game->wait(1);

    arm("item_FlintAndMarcasite");
    tapOn("hit_fire");
    EXPECT_TRUE(sounds("sfx", "Match"));
    EXPECT_FALSE(holds("item_FlintAndMarcasite"));
    // All three items are used up by now, so the bag must be empty.
    EXPECT_TRUE(bag().entries().empty());
    EXPECT_EQ(fire(), "Lit");
    EXPECT_TRUE(shows("buring_logs"));
    EXPECT_FALSE(shows("sticks_and_logs"));
    ASSERT_TRUE(shows("fire_"));
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));
    ASSERT_TRUE(flames());
    // Read at the moment of lighting, as the start for the count of frames half a second later.
    const int frame = flames()->currentFrame();
    EXPECT_FALSE(sounds("sfx", "FireBall"));
    game->wait(0.5);
    EXPECT_TRUE(sounds("sfx", "FireBall"));
    // The clip loops, so the difference is taken modulo its length: in a clip of ten frames, going
    // from 9 to 2 gives (2 - 9 + 10) % 10 = 3. Three frames in half a second is a rate of six a
    // second.
    EXPECT_EQ((flames()->currentFrame() - frame + flames()->numFrames()) % flames()->numFrames(), 3);
    EXPECT_FALSE(music().currentSong);
    // Brings the time since lighting to 1.05 seconds: the song was not there at 0.5 and must be
    // there now.
    game->wait(0.55);
    EXPECT_EQ(music().currentSong.value_or(""), "PianoOne");

    // Entered again from the saved record, the fire must burn without being lit a second time.
    game->quit();
    enter("CoastCave");
    EXPECT_TRUE(shows("fire_"));
    ASSERT_TRUE(flames());
    EXPECT_TRUE(flames()->isPlaying());
}

// Cutting "item_" off the first item gives the names Sticks_first and Logs_first.
INSTANTIATE_TEST_SUITE_P(Orders, CaveFireScenario,
                         ::testing::Values(FireOrder{"item_Sticks", "item_Logs"}, FireOrder{"item_Logs", "item_Sticks"}),
                         [](const auto& info) { return std::string(info.param.first).substr(5) + "_first"; });

TEST_F(SeaCave, LightingTheFireOverASongStartsNoOtherButTheFireBedAtOnce) {
    seedRecord("CoastCave", {{"Fire", "LogsAndSticks"}});
    seedItems({"item_FlintAndMarcasite"});
    enter("CoastCave");
    // Started before the fire is lit, so the lighting finds a song already playing and must leave
    // it alone.
    music().LoadBeachStrings(true, 1);
    arm("item_FlintAndMarcasite");
    tapOn("hit_fire");
    // The fire's bed does not wait for anything: it is heard right after the tap, song or no song.
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));
    // PianoOne is heard within 1.05 seconds when nothing else plays, so 1.5 is enough to see that
    // it stays away.
    game->wait(1.5);
    EXPECT_EQ(music().currentSong.value_or(""), "BeachStrings");
    EXPECT_FALSE(sounds("music", "PianoOne"));
}

// --- the box, the rock, the lantern

struct BoxCase {
    const char* what;
    Record box;
    // Whether box_open and box_celtic show; no case expects both.
    bool open, celtic;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

class CaveBoxShown : public SeaCave, public ::testing::WithParamInterface<BoxCase> {};

// The cave only reads the box's record here: the pictures follow from what is stored under
// CoastCaveBox.
TEST_P(CaveBoxShown, AsItsCloseUpLeftIt) {
    seedRecord("CoastCaveBox", GetParam().box);
    enter("CoastCave");
    EXPECT_EQ(shows("box_open"), GetParam().open);
    EXPECT_EQ(shows("box_celtic"), GetParam().celtic);
}

// Celtic must be stored for either picture to show. With it, a Lid of "open" shows the open box
// and anything else here the shut one with its piece; "open" without Celtic shows neither.
INSTANTIATE_TEST_SUITE_P(
    Records, CaveBoxShown,
    ::testing::Values(BoxCase{"locked", {}, false, false}, BoxCase{"unlocked", {{"Celtic", "Attached"}}, false, true},
                      BoxCase{"open", {{"Celtic", "Attached"}, {"Lid", "open"}}, true, false},
                      BoxCase{"shut_again", {{"Celtic", "Attached"}, {"Lid", "close"}}, false, true},
                      BoxCase{"open_but_locked", {{"Lid", "open"}}, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SeaCave, TheRockAndTheLanternEachHaveALine) {
    enter("CoastCave");
    tapOn("hit_rock");
    const std::string rock = line();
    // Hushed between the taps, so that the second line cannot be the rock's still standing there.
    hushLine();
    tapOn("hit_lanter");
    EXPECT_NE(rock, "");
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), rock);
}

TEST_F(SeaCave, TheBoxAndTheBackButtonLeadOut) {
    enter("CoastCave");
    expectWayOut(at("hit_box"), "CoastCaveBox");
    EXPECT_TRUE(sounding("sfx").empty());
    // The first way out has left the cave, so a new game is started for the second.
    game->quit();
    enter("CoastCave");
    expectWayOut(*game->backButtonPoint(), "CoastCaveExterior");
    EXPECT_TRUE(sounds("sfx", "Powm"));
}

// --- beds

TEST_F(SeaCave, WithNoFireOnlyTheSurfStartsAndTheCaveDripsFadeOut) {
    enter("CoastCaveBox");
    // Started by hand in the close-up, so that there is a bed playing which the cave has to end.
    ambient().LoadCaveDripsStream(true, 999);
    game->wait(0.3);
    ASSERT_TRUE(sounds("ambient", "CaveDripsStream"));
    tapBack();
    // The drips are still heard half a second after the tap and gone at 0.8, so they fade and are
    // not cut off.
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "CaveDripsStream"));
    game->wait(0.3);
    EXPECT_FALSE(sounds("ambient", "CaveDripsStream"));
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"Waves_01"});
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(SeaCave, WithTheFireLitItsBedStartsAtOnceAndTheSurfHalfASecondLater) {
    seedRecord("CoastCave", {{"Fire", "Lit"}});
    enter("CoastCaveBox");
    game->wait(1.2);
    // The surf is stopped before going back, so that when it is heard again the cave must have
    // started it.
    ambient().soundManager.stopSound("Waves_01");
    tapBack();
    // At 0.3 seconds the fire plays alone; at 0.6 the surf has joined it.
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));
    EXPECT_FALSE(sounds("ambient", "Waves_01"));
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
}

// --- sheets the rooms of the cave keep in the manager when they go

struct KeptSheets {
    // A room, what it loads, and the way out of it and back again.
    const char* room;
    const char* tagPrefix;
    // How many numbered tags the room has, counted from 01.
    int files;
    const char* background;
    std::vector<const char*> sheets;
    const char* leave;     // a hotspot, or "back"
    const char* comeBack;  // the same, in the room left to
};
void PrintTo(const KeptSheets& c, std::ostream* os) { *os << c.room; }

class CaveSheets : public SeaCave, public ::testing::WithParamInterface<KeptSheets> {};

// These rooms clear all their tags on leaving but keep the sheets in the manager. Coming back
// therefore loads each sheet anew and puts it in the old one's place, unlike the door's slot,
// which takes its sheet as it is.
TEST_P(CaveSheets, StayLoadedUnderClearedTagsAndLoadAgainUnderTheSameKey) {
    const KeptSheets& c = GetParam();
    seedRecord("CoastCaveDoor", {{"ComboLock", "Attached"}});  // so that the slot leads to the lock
    enter(c.room);
    vel::AssetManager& assets = *game->game().assets;
    // Weak pointers watch the first textures without owning them; a shared pointer here would keep
    // them alive and expired() could never turn true.
    std::vector<std::weak_ptr<vel::Texture>> first;
    for (const char* s : c.sheets) {
        first.push_back(assets.getTexture(s));
        ASSERT_FALSE(first.back().expired()) << s;
    }
    // Waits out the cross-fade after either kind of way out, so the next checks see the new room
    // settled and the old one gone.
    auto go = [&](const char* where) {
        if (std::string(where) == "back") tapBack();
        else tapOn(where);
        game->wait(1.6);
    };
    go(c.leave);
    ASSERT_NE(sceneName(), c.room);
    // Tags have two digits: 3 becomes "_03" and 10 would become "_10".
    for (int n = 1; n <= c.files; ++n)
        EXPECT_FALSE(game->game().CheckAsset(c.tagPrefix + std::string(n < 10 ? "_0" : "_") + std::to_string(n))) << n;
    EXPECT_FALSE(assets.getTexture(c.background));
    // While the room is away its sheets are still under their keys, and they are the very textures
    // seen before.
    for (std::size_t i = 0; i < c.sheets.size(); ++i) EXPECT_EQ(assets.getTexture(c.sheets[i]), first[i].lock());

    go(c.comeBack);
    ASSERT_EQ(sceneName(), c.room);
    for (std::size_t i = 0; i < c.sheets.size(); ++i) {
        // The key has a texture again, but the first one has expired, so the sheet was replaced
        // and the old copy was not left behind.
        EXPECT_TRUE(assets.getTexture(c.sheets[i])) << c.sheets[i];
        EXPECT_TRUE(first[i].expired()) << c.sheets[i];
    }
}

// Each way back starts in the room the way out led to: the lock goes back to the slot and returns
// through hit_comboLock, the box goes back to the cave and returns through hit_box.
INSTANTIATE_TEST_SUITE_P(
    Rooms, CaveSheets,
    ::testing::Values(
        KeptSheets{"CoastCaveExterior", "coastCaveExterior", 3, "coastCaveExterior_bg", {"CoastCaveExterior_Sprite"},
                   "hit_CoastSkeleton", "back"},
        KeptSheets{"CoastCave", "coastCave", 5, "coastCave_bg", {"CoastCave_SpriteSheet", "Fire_SpriteSheet"}, "hit_box",
                   "back"},
        KeptSheets{"CoastCaveBox", "coastCaveBox", 3, "coastCaveBox_bg", {"CoastCaveBox_Sprite"}, "back", "hit_box"},
        KeptSheets{"CoastCaveCombo", "coastCaveCombo", 3, "coastCaveCombo_bg", {"CoastCaveCombo_Sprite"}, "back",
                   "hit_comboLock"}),
    [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace vellorin
