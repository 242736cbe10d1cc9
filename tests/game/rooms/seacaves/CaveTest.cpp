// The cave behind the stone door, its bones alcove and its wall painting: the props mirrored from the
// alcove and the corridor, the gourd filled at the trench, the trench's and the hole's lines, the
// painting's clue and seen mark, the beds, and the ways out.
#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Serves three rooms, the cave, its bones alcove and its wall painting. They are tested together
// because the cave draws its props from the alcove's and the corridor's records, and the sound
// beds change between them.
class CavePlay : public testing::RoomPlay {
protected:
    // Gives null when the picture is missing or is not a clip, so callers must check it before
    // use.
    vel::MovieClip* flame() { return dynamic_cast<vel::MovieClip*>(pictureOf("corridor_fire_")); }
};

// --- the hub mirrors the alcove and the corridor

struct HubCase {
    const char* what;
    Record bones, corridor;
    // The torch flag stands for three things at once: the torch's picture, the flame's picture and
    // whether the flame is running.
    bool flint, jaw, marcasite, torch;
};
void PrintTo(const HubCase& c, std::ostream* os) { *os << c.what; }

class CaveHubMirrors : public CavePlay, public ::testing::WithParamInterface<HubCase> {};

// Seeds the alcove and the corridor but not the cave, so the props must come from the other rooms'
// records. The hotspots have to be live in each case, whatever has been taken.
TEST_P(CaveHubMirrors, TheAlcoveAndTheCorridor) {
    const HubCase& c = GetParam();
    seedRecord("CaveBones", c.bones);
    seedRecord("CaveCorridor", c.corridor);
    enter("Cave");
    EXPECT_EQ(shows("bones_flint"), c.flint);
    EXPECT_EQ(shows("bones_jaw"), c.jaw);
    EXPECT_EQ(shows("corridor_marcasite"), c.marcasite);
    EXPECT_EQ(shows("corridor_burningTorch"), c.torch);
    // The clip has to exist even with the torch unlit, when it is hidden and stopped.
    ASSERT_TRUE(flame());
    EXPECT_EQ(shows("corridor_fire_"), c.torch);
    EXPECT_EQ(flame()->isPlaying(), c.torch);
    for (const char* h : {"hit_CaveCorridor", "hit_CaveBones", "hit_painting", "hit_pool", "hit_hole"})
        EXPECT_TRUE(live(h)) << h;
}

// The words are matched with their case: "pickedup" leaves the jaw in place and "attached" leaves
// the torch unlit.
INSTANTIATE_TEST_SUITE_P(
    Records, CaveHubMirrors,
    ::testing::Values(HubCase{"untouched", {}, {}, true, true, true, false},
                      HubCase{"flint_taken", {{"Flint", "PickedUp"}}, {}, false, true, true, false},
                      HubCase{"both_bones_taken", {{"Flint", "PickedUp"}, {"Jaw", "PickedUp"}}, {}, false, false, true,
                              false},
                      HubCase{"marcasite_taken", {}, {{"Marcasite", "PickedUp"}}, true, true, false, false},
                      HubCase{"torch_burning", {}, {{"Torch", "Attached"}}, true, true, true, true},
                      HubCase{"words_in_another_case", {{"Jaw", "pickedup"}}, {{"Torch", "attached"}}, true, true, true,
                              false}),
    [](const auto& info) { return std::string(info.param.what); });

// --- the trench and the hole

TEST_F(CavePlay, TheTrenchFillsTheArmedGourdInItsOwnSlotAndKeepsTheRecord) {
    // The shell goes in first, so the gourd has the second place, slot 1, and the filled one must
    // turn up in that same slot.
    seedItems({"item_Shell", "item_Gourd"});
    enter("Cave");
    arm("item_Gourd");
    hushLine();
    tapOn("hit_pool");
    EXPECT_TRUE(sounds("sfx", "SplashOut"));
    EXPECT_FALSE(holds("item_Gourd"));
    EXPECT_EQ(armedItem(), "item_GourdWater");
    const auto entries = bag().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "item_GourdWater");
    EXPECT_EQ(entries[1].key, "inven_gourdWater_sm");
    EXPECT_EQ(entries[1].slot, 1);
    // The cave's record remembers the filling, apart from the item in the bag.
    EXPECT_EQ(text("Gourd"), "Filled");
}

// The expected order is first, second, first, then the filling, then second. A new entry after
// quitting starts from the first line again, so the place in the order is not kept.
TEST_F(CavePlay, TheTrenchAlternatesItsTwoLinesFromTheFirstOnEveryEntryAndTheGourdDoesNotDisturbThem) {
    seedItems({"item_Gourd"});
    enter("Cave");
    closeCloseUp();
    tapOn("hit_pool");
    const std::string first = line();
    hushLine();
    tapOn("hit_pool");
    const std::string second = line();
    hushLine();
    EXPECT_NE(first, "");
    EXPECT_NE(second, "");
    EXPECT_NE(first, second);
    tapOn("hit_pool");
    EXPECT_EQ(line(), first);
    hushLine();
    arm("item_Gourd");
    // Filling must not use up a turn. If it did, the next tap would give the first line instead of
    // the second.
    tapOn("hit_pool");  // fills the gourd, between two lines
    closeCloseUp();
    hushLine();
    // A gourd already full is not taken by the trench: the tap gives the ordinary line and the
    // item stays armed.
    arm("item_GourdWater");
    tapOn("hit_pool");
    EXPECT_EQ(line(), second);
    EXPECT_EQ(armedItem(), "item_GourdWater");

    game->quit();
    enter("Cave");
    tapOn("hit_pool");
    EXPECT_EQ(line(), first);
}

struct HoleCase {
    const char* armed;  // nullptr: nothing armed
    int line;           // 0 the hole's look line, 1 the ladder's, 2 the rope's
};
void PrintTo(const HoleCase& c, std::ostream* os) { *os << (c.armed ? c.armed : "nothing armed"); }

class CaveHole : public CavePlay, public ::testing::WithParamInterface<HoleCase> {};

// Collects the three reference lines in separate visits, then plays its own case in a fresh one
// and compares by index. This way the test does not depend on the wording of the lines.
TEST_P(CaveHole, AnswersTheLadderAndTheRopeAndKeepsThem) {
    std::vector<std::string> lines;
    // The order must match the numbers in HoleCase, with nothing armed at 0, the ladder at 1 and
    // the rope at 2. The cast gives the list a single element type, which a bare nullptr beside
    // strings would not.
    for (const char* item : {static_cast<const char*>(nullptr), "item_Ladder", "item_Rope"}) {
        seedItems({"item_Ladder", "item_Rope", "item_Shell"});
        enter("Cave");
        if (item) arm(item);
        hushLine();
        tapOn("hit_hole");
        lines.push_back(line());
        if (item) { EXPECT_EQ(armedItem(), item); }
        game->quit();
    }
    seedItems({"item_Ladder", "item_Rope", "item_Shell"});
    enter("Cave");
    if (GetParam().armed) arm(GetParam().armed);
    hushLine();
    tapOn("hit_hole");
    // For the armed shell the index is 0, so an item the hole does not know gets the same line as
    // an empty hand.
    EXPECT_EQ(line(), lines[GetParam().line]);
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_NE(lines[0], lines[2]);
    EXPECT_EQ(bag().entries().size(), 3u);
    EXPECT_FALSE(recordOf("Cave"));
}

// Skips the five letters of "item_", so "item_Shell" gives the test name "Shell". An armed name
// must therefore have that prefix, and the null case is named apart.
INSTANTIATE_TEST_SUITE_P(Items, CaveHole,
                         ::testing::Values(HoleCase{nullptr, 0}, HoleCase{"item_Shell", 0}, HoleCase{"item_Ladder", 1},
                                           HoleCase{"item_Rope", 2}),
                         [](const auto& info) { return info.param.armed ? std::string(info.param.armed + 5) : "nothing"; });

// --- beds

TEST_F(CavePlay, ComingInFromTheSeaCaveTheStreamStartsAndTheCoastsBedsFadeOut) {
    seedRecord("CoastCaveCombo", {{"Solved", "Yes"}});
    // The open door makes the way into the cave available and the lit fire gives the coast a bed
    // that has to fade.
    seedRecord("CoastCave", {{"Door", "open"}, {"Fire", "Lit"}});
    enter("CoastCave");
    game->wait(1);
    ASSERT_TRUE(sounds("ambient", "BurningFireOne"));
    // A further bed started by hand, which has to fade with the others on the way in.
    ambient().LoadCaveDrips(true, 999);
    game->wait(0.2);
    expectWayOut(at("hit_cave"), "Cave");
    untilBuilt("cave_bg");
    game->wait(0.1);
    EXPECT_TRUE(sounds("ambient", "CaveDripsStream"));
    // The stream is there soon after the room is built, while the old beds are still allowed to
    // fade. After this wait it must be the single bed left.
    game->wait(0.6);
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"CaveDripsStream"});
}

TEST_F(CavePlay, WithTheCorridorLitTheFireBedStartsAtOnceAndTheStreamASecondLater) {
    seedRecord("CaveCorridor", {{"Torch", "Attached"}});
    enter("Cave");
    game->wait(2);
    // Clears the beds of the first entry and puts the waves in their place, so that those heard
    // after the return must have been started anew.
    ambient().soundManager.stopAllSounds();
    ambient().LoadWaves_01(true, 999);
    game->wait(0.2);
    tapOn("hit_CaveBones");
    game->wait(1.6);
    tapBack();
    untilBuilt("cave_bg");
    // Looks at the moment between the two starts: the fire is already burning and the stream is
    // still to come, a second later.
    game->wait(0.1);
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));
    EXPECT_FALSE(sounds("ambient", "CaveDripsStream"));
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "CaveDripsStream"));
    EXPECT_FALSE(sounds("ambient", "Waves_01"));
}

// --- ways out

TEST_F(CavePlay, TheHotspotsLeadSilentlyToTheCloseUpsAndTheArrowBackToTheSeaCave) {
    const std::pair<const char*, const char*> ways[] = {
        {"hit_CaveCorridor", "CaveCorridor"}, {"hit_CaveBones", "CaveBones"}, {"hit_painting", "CavePainting"}};
    expectSilentWaysOut("Cave", ways);
    enter("Cave");
    expectBackArrowTo("CoastCave");
}

// --- the bones alcove

struct BonesCase {
    const char* what;
    // Seeded into the alcove's own record, the same one the cave reads for its small pictures of
    // the flint and the jaw.
    Record bones;
    bool flint, jaw;
};
void PrintTo(const BonesCase& c, std::ostream* os) { *os << c.what; }

class CaveBonesRestores : public CavePlay, public ::testing::WithParamInterface<BonesCase> {};

TEST_P(CaveBonesRestores, FromItsRecord) {
    seedRecord("CaveBones", GetParam().bones);
    enter("CaveBones");
    EXPECT_EQ(shows("flint"), GetParam().flint);
    EXPECT_EQ(shows("jaw"), GetParam().jaw);
}

// Taking one bone must leave the other in place, so each is seeded alone.
INSTANTIATE_TEST_SUITE_P(Records, CaveBonesRestores,
                         ::testing::Values(BonesCase{"untouched", {}, true, true},
                                           BonesCase{"flint_taken", {{"Flint", "PickedUp"}}, false, true},
                                           BonesCase{"jaw_taken", {{"Jaw", "PickedUp"}}, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CavePlay, TheFlintAndTheJawAreTakenOnceIntoOneRecordAndShowGoneInTheHub) {
    seedItems({"item_Shell"});
    enter("CaveBones");
    // With another item armed the flint can still be picked up, and it takes over as the armed
    // item.
    arm("item_Shell");
    tapOn("hit_flint");
    EXPECT_FALSE(shows("flint"));
    EXPECT_EQ(armedItem(), "item_Flint");
    EXPECT_EQ(bag().entries().back().key, "inven_flint_sm");
    // Stops before the record is read through when there is none. At this point it holds the
    // flint's word alone, and the jaw's word must later join it without replacing it.
    ASSERT_TRUE(recordOf("CaveBones"));
    ASSERT_EQ(recordOf("CaveBones")->size(), 1u);
    closeCloseUp();
    tapOn("hit_jaw");
    EXPECT_EQ(armedItem(), "item_Jaw");
    EXPECT_EQ(bag().entries().back().key, "inven_jaw_sm");
    EXPECT_EQ(text("Flint"), "PickedUp");
    EXPECT_EQ(text("Jaw"), "PickedUp");
    closeCloseUp();
    hushLine();
    // Lets the sound of picking up run out, so that silence further down speaks for the taps on
    // the empty places.
    game->wait(1.5);
    // The empty places stay deaf, also where the jaw's lies over the floor.
    tapOn("hit_jaw");
    tapOn("hit_flint");
    EXPECT_EQ(line(), "");
    // The shell, the flint and the jaw: the second round of taps added nothing.
    EXPECT_EQ(bag().entries().size(), 3u);
    EXPECT_TRUE(sounding("sfx").empty());

    tapBack();
    untilBuilt("cave_bg");
    EXPECT_FALSE(shows("bones_flint"));
    EXPECT_FALSE(shows("bones_jaw"));
}

TEST_F(CavePlay, TheAlcovesSkullsAndFloorEachHaveTheirOwnLine) {
    enter("CaveBones");
    std::vector<std::string> lines;
    for (const char* h : {"hit_trex", "hit_mammoth", "hit_bones"}) {
        // The flint and the jaw are kept out because a tap on them would pick them up, and the
        // test ends by checking that no record was made.
        tapFirst(h, {"hit_flint", "hit_jaw", "hit_trex", "hit_mammoth"});
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << h;
        hushLine();
    }
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_FALSE(recordOf("CaveBones"));
}

TEST_F(CavePlay, TheAlcoveLeavesOnlyTheDrippingBedPlaying) {
    seedRecord("CaveCorridor", {{"Torch", "Attached"}});
    enter("Cave");
    game->wait(1.2);
    // The corridor's torch gives the cave two beds, and both must be playing beforehand so that
    // their fading can be seen.
    ASSERT_TRUE(sounds("ambient", "BurningFireOne"));
    ASSERT_TRUE(sounds("ambient", "CaveDripsStream"));
    expectWayOut(at("hit_CaveBones"), "CaveBones");
    untilBuilt("caveBones_bg");
    game->wait(0.1);
    EXPECT_TRUE(sounds("ambient", "CaveDrips"));
    game->wait(0.6);
    // The dripping starts while the cave's beds are still fading, so the exact list is compared
    // after a further wait.
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"CaveDrips"});
    game->wait(1);
    expectBackArrowTo("Cave");
}

// --- the wall painting

TEST_F(CavePlay, ThePaintingCarriesTheSealedDoorsPicturesAndDiscTurnsInItsArt) {
    const MediaPlan& plan = testing::planOf("CavePainting");
    // The clues are joined with line breaks into one text, so the order in which they are drawn
    // becomes an order of positions that can be searched.
    std::string art;
    for (const auto& c : plan.clues) art += c + "\n";
    std::size_t at = 0;
    for (const auto& picture : sealDoorPictures()) {
        // Each search starts where the last picture was found, so the pictures must come in the
        // order of the sealed door's own list. A change to the door without the painting fails
        // here.
        at = art.find(picture, at);
        ASSERT_NE(at, std::string::npos) << picture << " (bottom to top) in " << art;
    }
    std::string turns;
    // Builds the turns as one comma-separated text: positions 1, 2 and 3 would give "1, 2, 3".
    // They must stand in the art as that unbroken run.
    for (int t : sealDoorPositions()) turns += (turns.empty() ? "" : ", ") + std::to_string(t);
    EXPECT_NE(art.find(turns), std::string::npos) << art;
}

TEST_F(CavePlay, ThePaintingMarksItselfSeenOnceAndOnlyLeadsBack) {
    enter("CavePainting");
    // Entering is enough to make the record, with no tap needed. It must hold the seen mark and
    // nothing else.
    ASSERT_TRUE(recordOf("CavePainting"));
    EXPECT_EQ(recordOf("CavePainting")->size(), 1u);
    EXPECT_EQ(text("SeenIt"), "Yes");
    EXPECT_TRUE(liveHotspots().empty());
    // A tap in the middle of the screen, where a hotspot's line would be heard if the painting had
    // one.
    game->tap({400, 256});
    EXPECT_EQ(line(), "");
    expectBackArrowTo("Cave");
}

TEST_F(CavePlay, ThePaintingAddsTheDripsToTheStreamInTheDarkAndLeavesTheFireAndStreamWhenLit) {
    enter("Cave");
    // In the dark a short wait is enough, as the stream starts at once. The lit visit below waits
    // 1.2 seconds because there the stream follows the fire by a second.
    game->wait(0.3);
    expectWayOut(at("hit_painting"), "CavePainting");
    game->wait(1.8);
    EXPECT_TRUE(sounds("ambient", "CaveDripsStream"));
    EXPECT_TRUE(sounds("ambient", "CaveDrips"));

    game->quit();
    // Lighting the torch between the visits changes the painting's beds: the drips are added to
    // the stream in the dark, but with the fire burning they must stay out.
    seedRecord("CaveCorridor", {{"Torch", "Attached"}});
    enter("Cave");
    game->wait(1.2);
    expectWayOut(at("hit_painting"), "CavePainting");
    game->wait(1.8);
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));
    EXPECT_TRUE(sounds("ambient", "CaveDripsStream"));
    EXPECT_FALSE(sounds("ambient", "CaveDrips"));
}

}  // namespace
}  // namespace vellorin
