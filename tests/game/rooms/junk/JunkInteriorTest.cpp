// The junk's hold: the garden cabinet's doors and the potatoes, the dragon cabinet that leads to the
// dial until it is solved and then opens by itself once, the stone ball, the looks and the ladder.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class Hold : public testing::RoomPlay {
protected:
    // Whether the dial is solved stands in the dial room's record, not the hold's, so it is seeded
    // separately. Both records must be there before the room is entered, since the hold builds
    // itself from them.
    void enterWith(Record own = {}, bool solved = false) {
        seedRecord("JunkInterior", own);
        if (solved) seedRecord("JunkPuzzle", {{"Solved", "Yes"}});
        enter("JunkInterior");
    }
    // Names come out in the order of this list, not in drawing order. Expected vectors must follow
    // it, with "potatos" first and the lid last, or equal sets compare as different.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const char* k : {"potatos", "garden_cabinet_left", "garden_cabinet_right", "garden_cabinet_nub",
                              "dragon_ball", "dragon_cabinet_lid"})
            if (shows(k)) out.push_back(k);
        return out;
    }
};

// A record to enter with and what the hold must make of it. `what` is also the test's name, so it
// may hold only letters, digits and underscores and must be unique among the values.
struct Restore {
    const char* what;
    Record own;
    bool solved;
    std::vector<std::string> shown;
    std::vector<std::string> hits;  // of the potato and ball hotspots
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class HoldRestores : public Hold, public ::testing::WithParamInterface<Restore> {};

TEST_P(HoldRestores, FromTheRecords) {
    const Restore& c = GetParam();
    enterWith(c.own, c.solved);
    EXPECT_EQ(shown(), c.shown);
    std::vector<std::string> hits;
    for (const char* h : {"hit_potatoLeft", "hit_potatoRight", "hit_potatoRight_Two", "hit_dragonBall"})
        if (live(h)) hits.push_back(h);
    EXPECT_EQ(hits, c.hits);
    // None of the records joins a solved dial with a missing "DragonCabinet" word, the pair that
    // makes the cabinet open by itself, so the room must be ready at once.
    EXPECT_FALSE(busy());
    EXPECT_FALSE(game->backButtonPoint());
}

// A stored "closed" for the right door is enough to count the potatoes as taken, because that door
// refuses to shut on them; no "Potatoes" entry is needed. An "open" dragon cabinet is shown shut
// while the dial is unsolved. The ball's hotspot stays live after the ball is gone, as long as the
// cabinet is open.
INSTANTIATE_TEST_SUITE_P(
    Records, HoldRestores,
    ::testing::Values(
        Restore{"untouched", {}, false, {"garden_cabinet_left", "garden_cabinet_right", "garden_cabinet_nub", "dragon_cabinet_lid"}, {}},
        Restore{"both_doors_open", {{"GardenCabinetLeft", "open"}, {"GardenCabinetRight", "open"}}, false,
                {"potatos", "dragon_cabinet_lid"}, {"hit_potatoLeft", "hit_potatoRight", "hit_potatoRight_Two"}},
        Restore{"right_shut_again_potatoes_counted_taken", {{"GardenCabinetRight", "closed"}}, false,
                {"garden_cabinet_left", "garden_cabinet_right", "dragon_cabinet_lid"}, {"hit_potatoRight_Two"}},
        Restore{"cabinet_open_too_early", {{"DragonCabinet", "open"}}, false,
                {"garden_cabinet_left", "garden_cabinet_right", "garden_cabinet_nub", "dragon_cabinet_lid"}, {}},
        Restore{"solved_cabinet_open", {{"DragonCabinet", "open"}}, true,
                {"garden_cabinet_left", "garden_cabinet_right", "garden_cabinet_nub", "dragon_ball"}, {"hit_dragonBall"}},
        Restore{"solved_cabinet_open_ball_taken", {{"DragonCabinet", "open"}, {"DragonBall", "PickedUp"}}, true,
                {"garden_cabinet_left", "garden_cabinet_right", "garden_cabinet_nub"}, {"hit_dragonBall"}},
        Restore{"solved_cabinet_shut", {{"DragonCabinet", "closed"}}, true,
                {"garden_cabinet_left", "garden_cabinet_right", "garden_cabinet_nub", "dragon_cabinet_lid"}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Hold, UnsolvedTheDragonCabinetAlwaysLeadsToTheDial) {
    // Even with a stored "closed", a tap goes to the dial while it is unsolved and does not open
    // the door.
    enterWith({{"DragonCabinet", "closed"}});
    expectWayOut(at("hit_dragonCabinet"), "JunkPuzzle");
    EXPECT_TRUE(sounding("sfx").empty());
}

TEST_F(Hold, TheFirstEntryAfterTheSolutionOpensTheCabinetByItselfOnce) {
    // Solved with no "DragonCabinet" word is the state that starts the opening. The word is
    // written on entry, before the lid moves, so leaving during the wait does not bring the
    // opening back on the next visit.
    enterWith({}, true);
    EXPECT_EQ(text("DragonCabinet"), "open") << "written at once";
    EXPECT_TRUE(busy());
    EXPECT_TRUE(shows("dragon_cabinet_lid"));
    EXPECT_TRUE(shows("dragon_ball")) << "beneath the lid";
    EXPECT_EQ(form("hit_dragonCabinet"), "open");
}

TEST_F(Hold, TheSolvedCabinetCreaksOpenTwoSecondsAfterTheBuildAndTheSongFollows) {
    // The hold gets no record of its own here, so its cabinet has no stored word and will open by
    // itself.
    seedRecord("JunkPuzzle", {{"Solved", "Yes"}});
    seedRecord("JunkDeck", {{"FirstTime", "Yes"}});  // no song of the deck's
    enter("JunkDeck");
    tapFirst("hit_hatch", {});
    game->wait(1.1);
    tapFirst("hit_junkInterior", {});
    untilBuilt("junkInterior_bg");
    game->wait(1.1);  // the black cut's rectangle is gone
    // The vase has a line when the room listens, so an empty line here shows that the tap was
    // dropped.
    tapOn("hit_vase");
    EXPECT_EQ(line(), "") << "deaf while it waits";
    // With the 1.1 seconds above this makes 1.85 since the build, just short of the two seconds;
    // the next 0.15 reaches them.
    game->wait(0.75);
    EXPECT_FALSE(sounds("sfx", "CreakyDoorTwo"));
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "CreakyDoorTwo"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(shows("dragon_cabinet_lid"));
    EXPECT_TRUE(shows("dragon_ball"));
    // The song is bracketed in the same way: nothing 1.4 seconds after the creak, but there by
    // 1.55.
    game->wait(1.4);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(music().currentSong.value_or(""), "TenseOut");

    // The second entry finds the "open" word saved by the first, so the room is free at once. The
    // wait of 2.2 seconds goes past the moment at which the creak would have come.
    game->quit();
    enter("JunkInterior");
    EXPECT_FALSE(busy());
    game->wait(2.2);
    EXPECT_FALSE(sounds("sfx", "CreakyDoorTwo"));
}

TEST_F(Hold, TheOpeningTapOnlyOpensTheBallIsTakenByTheNext) {
    enterWith({{"DragonCabinet", "closed"}}, true);
    // The same point is tapped three times with three results: it opens the cabinet, then takes
    // the ball, then does nothing. The first tap must not fall through to the ball it has just
    // uncovered.
    game->tap({160, 150});  // where the ball lies, inside the shut cabinet
    EXPECT_TRUE(sounds("sfx", "CreakyOpen"));
    EXPECT_TRUE(shows("dragon_ball"));
    EXPECT_EQ(text("DragonCabinet"), "open");
    game->tap({160, 150});
    EXPECT_FALSE(shows("dragon_ball"));
    EXPECT_EQ(text("DragonBall"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_DragonBallThree");
    closeCloseUp();
    game->tap({160, 150});
    // The hotspot is still live over the empty place, so the bag is counted to show that the ball
    // is not handed out twice.
    EXPECT_EQ(bag().entries().size(), 1u);
    tapFirst("hit_dragonCabinet", {});
    EXPECT_TRUE(sounds("sfx", "CreakyClose"));
    EXPECT_TRUE(shows("dragon_cabinet_lid"));
    EXPECT_FALSE(live("hit_dragonBall"));
    EXPECT_EQ(text("DragonCabinet"), "closed");
}

TEST_F(Hold, TheOpenCabinetDoorLiesOverTheStatue) {
    enterWith({{"DragonCabinet", "open"}}, true);
    // The point lies within both hotspots. The door must win: the cabinet shuts and the statue's
    // line stays unspoken.
    game->tap({320, 200});  // statue and door
    EXPECT_EQ(text("DragonCabinet"), "closed");
    EXPECT_EQ(line(), "");
}

TEST_F(Hold, TheLeftDoorOpensAndShutsAtWillAndHidesNothing) {
    enterWith();
    tapOn("hit_GardenCabinetLeftDoor");
    EXPECT_TRUE(sounds("sfx", "DrawerOpen"));
    EXPECT_EQ(text("GardenCabinetLeft"), "open");
    EXPECT_FALSE(shows("garden_cabinet_left"));
    hushLine();
    // The hotspot behind the left door is live while that door is open, yet a tap on it says
    // nothing here. Shutting the door takes it away again.
    tapOn("hit_potatoLeft");
    EXPECT_EQ(line(), "");
    game->wait(1.2);
    tapOn("hit_GardenCabinetLeftDoor");
    EXPECT_TRUE(sounds("sfx", "DrawerClose"));
    EXPECT_EQ(text("GardenCabinetLeft"), "closed");
    EXPECT_FALSE(live("hit_potatoLeft"));
}

TEST_F(Hold, TheRightDoorWillNotShutOnThePotatoes) {
    enterWith();
    tapOn("hit_GardenCabinetRightDoor");
    EXPECT_TRUE(sounds("sfx", "DrawerOpen"));
    EXPECT_TRUE(shows("potatos"));
    EXPECT_FALSE(shows("garden_cabinet_nub"));
    EXPECT_EQ(text("GardenCabinetRight"), "open");
    game->wait(1.2);
    // Two attempts show that the refusal does not wear off: each gives a line, and the door stays
    // open both in sound and in the record.
    for (int i = 0; i < 2; ++i) {
        tapOn("hit_GardenCabinetRightDoor");
        EXPECT_NE(line(), "");
        EXPECT_FALSE(sounds("sfx", "DrawerClose"));
        hushLine();
    }
    EXPECT_EQ(text("GardenCabinetRight"), "open");
}

TEST_F(Hold, ThePotatoesAreTakenOnceAndTheSproutsAnswerOnlyAfterTheDoorWasShut) {
    enterWith();
    tapOn("hit_GardenCabinetRightDoor");
    hushLine();
    tapOn("hit_potatoRight_Two");
    EXPECT_EQ(line(), "") << "silent in the visit in which the door was first opened";
    EXPECT_FALSE(holds("item_Potatoes"));
    tapOn("hit_potatoRight");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("potatos"));
    EXPECT_EQ(text("Potatoes"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Potatoes");
    closeCloseUp();
    hushLine();
    tapOn("hit_potatoRight");
    // The line is kept because the second hotspot must later answer with the very same one.
    const std::string enough = line();
    EXPECT_NE(enough, "");
    hushLine();
    // With the potatoes gone the door now shuts. That also wakes "hit_potatoRight_Two", which was
    // silent earlier in this visit.
    tapOn("hit_GardenCabinetRightDoor");
    EXPECT_TRUE(sounds("sfx", "DrawerClose"));
    EXPECT_TRUE(shows("garden_cabinet_right"));
    EXPECT_FALSE(shows("garden_cabinet_nub")) << "gone for good";
    EXPECT_EQ(text("GardenCabinetRight"), "closed");
    tapOn("hit_potatoRight_Two");
    EXPECT_EQ(line(), enough);
    hushLine();
    game->wait(1);
    tapOn("hit_GardenCabinetRightDoor");
    EXPECT_FALSE(shows("potatos")) << "none left behind the door";
    // Opening the door again after the potatoes were taken must not add a second lot to the bag.
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Hold, TheFloorTheStatueAndTheVaseHaveLooks) {
    enterWith();
    const auto lines = linesOf({"hit_vase", "hit_statue", "hit_painting"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
}

TEST_F(Hold, TheLadderClimbsBackToTheDeckAndTheBirdsGiveWayToTheCreaks) {
    // The way in goes through the deck, not straight to the hold, so that the birds are already
    // playing and have to stop, while the creaks carry on across the change of room.
    enter("JunkDeck");
    tapFirst("hit_hatch", {});
    game->wait(1.1);
    tapFirst("hit_junkInterior", {});
    untilBuilt("junkInterior_bg");
    game->wait(1.2);
    EXPECT_FALSE(sounds("ambient", "BirdsOne"));
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    expectWayOut(at("hit_JunkDeck"), "JunkDeck");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
}

}  // namespace
}  // namespace vellorin
