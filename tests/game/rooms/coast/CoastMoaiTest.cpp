// The statue: restoring its stones, mouth, disc and logs; the mouth opening by itself after the eyes
// are solved (busy meanwhile); the disc, the mouth toggle and the logs; its song, once per game; its
// look lines, ways out and beds.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;
// The opening and the song hang on the Solved key. Both stones without it leave the mouth hidden,
// even when the statue's own record says open.
const Record kSolved = {{"left_eye", "Attached"}, {"right_eye", "Attached"}, {"Solved", "Yes"}};

class CoastMoaiPlay : public testing::RoomPlay {};

// One pair of seeded records and the five pictures expected from it. Here mouth stands for the
// picture of the open mouth, so it is false for an untouched statue.
struct StatueCase {
    const char* name;
    Record eyes, statue;  // empty: no record
    bool logs, left, right, mouth, disc;
};
void PrintTo(const StatueCase& c, std::ostream* os) { *os << c.name; }

class CoastMoaiRestores : public CoastMoaiPlay, public ::testing::WithParamInterface<StatueCase> {};

// States that need no opening sequence: what shows once the room is in.
TEST_P(CoastMoaiRestores, FromTheEyesAndItsOwnRecord) {
    const StatueCase& c = GetParam();
    seedRecord("CoastMoaiEyes", c.eyes);
    seedRecord("CoastMoai", c.statue);
    enter("CoastMoai");
    // Each row either leaves the eyes unsolved or has MouthPopped stored, so the opening has no
    // cause to run and the room must be free at once.
    EXPECT_FALSE(busy());
    EXPECT_EQ(shows("logs"), c.logs);
    EXPECT_EQ(shows("Moai_leftEye"), c.left);
    EXPECT_EQ(shows("Moai_rightEye"), c.right);
    EXPECT_EQ(shows("mouth"), c.mouth);
    EXPECT_EQ(shows("wood_circle"), c.disc);
}

INSTANTIATE_TEST_SUITE_P(
    Records, CoastMoaiRestores,
    ::testing::Values(
        StatueCase{"untouched", {}, {}, true, false, false, false, false},
        StatueCase{"one_stone", {{"right_eye", "Attached"}}, {}, true, false, true, false, false},
        StatueCase{"logs_taken", {}, {{"Logs", "PickedUp"}}, false, false, false, false, false},
        StatueCase{"open_with_disc", kSolved, {{"MouthPopped", "Yes"}, {"Mouth", "open"}}, true, true, true, true, true},
        StatueCase{"open_and_empty", kSolved, {{"MouthPopped", "Yes"}, {"Mouth", "open"}, {"WoodCircle", "PickedUp"}},
                   true, true, true, true, false},
        StatueCase{"shut_again", kSolved, {{"MouthPopped", "Yes"}, {"Mouth", "closed"}, {"WoodCircle", "PickedUp"}},
                   true, true, true, false, false},
        StatueCase{"popped_but_eyes_unsolved", {{"left_eye", "Attached"}, {"right_eye", "Attached"}},
                   {{"MouthPopped", "Yes"}, {"Mouth", "open"}}, true, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoastMoaiPlay, TheFirstEntryAfterTheEyesAreSolvedOpensTheMouthTwoSecondsIn) {
    seedRecord("CoastMoaiEyes", kSolved);
    enter("CoastCorner");
    tapOn("hit_CoastMoai");
    // Stops as soon as the room's background exists, so the next checks see the very start of the
    // opening and the waits below count from there.
    untilBuilt("coastMoai_bg");
    EXPECT_TRUE(busy());
    // The outcome is stored first and shown later: both keys are there while the mouth and the
    // disc are still hidden.
    EXPECT_EQ(text("Mouth", "CoastMoai"), "open");
    EXPECT_EQ(text("MouthPopped", "CoastMoai"), "Yes");
    EXPECT_FALSE(shows("mouth"));
    EXPECT_FALSE(shows("wood_circle"));
    // Every touch is ignored meanwhile, the back arrow included (the cross-fade is over at 1.5 s).
    game->wait(1.6);
    tapBack();
    tapOn("hit_mouth");
    EXPECT_EQ(sceneName(), "CoastMoai");
    EXPECT_EQ(line(), "");
    // Brackets the end of the opening: busy at 1.6 + 0.25 = 1.85 s, free at 2.0 s with the stone's
    // sound on and both pictures in place.
    game->wait(0.25);
    EXPECT_TRUE(busy());
    game->wait(0.15);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounds("sfx", "StoneDrag"));
    EXPECT_TRUE(shows("mouth"));
    EXPECT_TRUE(shows("wood_circle"));
}

TEST_F(CoastMoaiPlay, QuittingDuringTheOpeningFindsTheMouthOpenAtOnceNextTime) {
    seedRecord("CoastMoaiEyes", kSolved);
    // The busy check confirms that the opening is still running when the game is quit. As
    // MouthPopped is stored before the delay, the next entry restores the result and does not play
    // the opening again.
    play("CoastMoai");
    ASSERT_TRUE(busy());
    game->quit();
    enter("CoastMoai");
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows("mouth"));
    EXPECT_TRUE(shows("wood_circle"));
    EXPECT_FALSE(sounds("sfx", "StoneDrag"));
}

TEST_F(CoastMoaiPlay, LeavingPlayDuringTheOpeningCutsItsPendingSteps) {
    seedRecord("CoastMoaiEyes", kSolved);
    seedRecord("CoastMoai", {{"Logs", "PickedUp"}});  // so the song is due 1.5 s in
    enter("CoastCorner");
    tapOn("hit_CoastMoai");
    untilBuilt("coastMoai_bg");
    ASSERT_TRUE(busy());
    tapMenuButton();
    // Four seconds cover both pending steps, the song due at 1.5 s and the mouth at 2 s. Either
    // would be heard by now if it had outlived the room.
    game->wait(4);
    EXPECT_FALSE(game->game().screenGamePlayHandler);
    EXPECT_FALSE(sounds("sfx", "StoneDrag"));
    EXPECT_FALSE(sounds("music", "BeatDownOne"));
    EXPECT_EQ(text("MouthPopped", "CoastMoai"), "Yes");
}

TEST_F(CoastMoaiPlay, TheSealedMouthHasALineUntilTheEyesAreSolved) {
    seedRecord("CoastMoaiEyes", {{"left_eye", "Attached"}});
    enter("CoastMoai");
    tapOn("hit_mouth");
    EXPECT_FALSE(line().empty());
    // The tap only speaks. A record made here would also shift the song later on, since its start
    // depends on whether the statue had a record before the opening.
    EXPECT_FALSE(recordOf("CoastMoai"));
    EXPECT_FALSE(shows("mouth"));
}

TEST_F(CoastMoaiPlay, TheDiscIsTakenThenEachTapShutsOrOpensTheMouth) {
    seedRecord("CoastMoaiEyes", kSolved);
    // MusicQue is seeded so that the statue's song stays out of this test.
    seedRecord("CoastMoai", {{"MouthPopped", "Yes"}, {"Mouth", "open"}, {"MusicQue", "Yes"}});
    enter("CoastMoai");
    // While the disc is inside, a tap takes it and leaves the mouth open; only the taps after it
    // toggle the mouth.
    tapOn("hit_mouth");
    EXPECT_FALSE(shows("wood_circle"));
    EXPECT_TRUE(shows("mouth"));
    EXPECT_EQ(text("WoodCircle"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_WoodCircle");
    EXPECT_EQ(bag().entries().back().key, "inven_woodCircle_sm");
    closeCloseUp();
    game->wait(1.5);

    // The mouth is open at this point, so the taps shut it, open it and shut it again. The middle
    // step shows that the disc does not come back, and the last one leaves closed stored for the
    // entries below.
    const std::pair<bool, const char*> steps[] = {{false, "closed"}, {true, "open"}, {false, "closed"}};
    for (const auto& [open, word] : steps) {
        tapOn("hit_mouth");
        EXPECT_TRUE(sounds("sfx", "StoneDrag"));
        EXPECT_EQ(shows("mouth"), open);
        EXPECT_FALSE(shows("wood_circle"));
        EXPECT_EQ(text("Mouth"), word);
        game->wait(1.5);
    }
    // Still one entry: the emptied mouth hands out no second disc.
    EXPECT_EQ(bag().entries().size(), 1u);

    // The shut mouth stays shut on the next entry, here and at the corner.
    enter("CoastMoai");
    EXPECT_FALSE(shows("mouth"));
    enter("CoastCorner");
    // The corner's picture has the opposite sense: moai_mouth is the shut mouth, so it shows there
    // when this room's mouth is hidden.
    EXPECT_TRUE(shows("moai_mouth"));
    EXPECT_FALSE(shows("moai_disc"));
}

TEST_F(CoastMoaiPlay, TheLogsAreTakenOnce) {
    enter("CoastMoai");
    tapOn("hit_logs");
    EXPECT_FALSE(shows("logs"));
    EXPECT_EQ(text("Logs"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Logs");
    EXPECT_EQ(bag().entries().back().key, "inven_logs_sm");
    closeCloseUp();
    // The line is cleared and the sounds of the pick-up are given time to end, so that whatever is
    // seen or heard afterwards would come from the second tap.
    hushLine();
    game->wait(1.5);
    tapOn("hit_logs");
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(sounding("sfx").empty());
    EXPECT_EQ(bag().entries().size(), 1u);
}

// The song: 1.5 s after the entry that opens the mouth when the statue's record existed before, 3.5 s
// after it when the opening made the record.
struct SongCase {
    const char* name;
    Record statue;
    // Seconds counted from the moment the room is built, not from the tap that leads to it.
    double startsAfter;
};
void PrintTo(const SongCase& c, std::ostream* os) { *os << c.name; }

class CoastMoaiSong : public CoastMoaiPlay, public ::testing::WithParamInterface<SongCase> {};

TEST_P(CoastMoaiSong, StartsOnceAfterTheSolvedEntry) {
    const SongCase& c = GetParam();
    seedRecord("CoastMoaiEyes", kSolved);
    seedRecord("CoastMoai", c.statue);
    enter("CoastCorner");
    tapOn("hit_CoastMoai");
    untilBuilt("coastMoai_bg");
    // Reads 0.2 s before and 0.2 s after the expected start: for 3.5 s that is silence at 3.3 s
    // and the song at 3.7 s.
    game->wait(c.startsAfter - 0.2);
    EXPECT_FALSE(sounds("music", "BeatDownOne"));
    game->wait(0.4);
    EXPECT_TRUE(sounds("music", "BeatDownOne"));
    EXPECT_EQ(text("MusicQue", "CoastMoai"), "Yes");
}

// The two starts lie 2 s apart, which is as long as the opening of the mouth takes.
INSTANTIATE_TEST_SUITE_P(Records, CoastMoaiSong,
                         ::testing::Values(SongCase{"statue_never_saved", {}, 3.5},
                                           SongCase{"logs_taken_before", {{"Logs", "PickedUp"}}, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoastMoaiPlay, TheSongWaitsForASilentSolvedVisitAndPlaysOnlyOnce) {
    seedRecord("CoastMoaiEyes", kSolved);
    seedRecord("CoastMoai", {{"MouthPopped", "Yes"}, {"Mouth", "open"}});
    enter("CoastCorner");
    // Only the name is set and no sound is started; that is enough for the room to hold its own
    // song back.
    music().currentSong = "BeachStrings";
    tapOn("hit_CoastMoai");
    game->wait(2);
    EXPECT_FALSE(sounds("music", "BeatDownOne"));
    // A song that was held back must not be marked as played, or the silent visit below would skip
    // it.
    EXPECT_EQ(text("MusicQue", "CoastMoai"), "");

    music().Null_CurrentSong();
    enter("CoastMoai");
    game->wait(2);
    EXPECT_TRUE(sounds("music", "BeatDownOne"));
    EXPECT_EQ(text("MusicQue"), "Yes");

    // The song is stopped and its name cleared, so the silence of the third visit can only come
    // from the stored MusicQue.
    music().soundManager.stopSound("BeatDownOne");
    music().Null_CurrentSong();
    enter("CoastMoai");
    game->wait(2);
    EXPECT_TRUE(sounding("music").empty());
}

TEST_F(CoastMoaiPlay, NoSongBeforeTheEyesAreSolved) {
    // The statue has a record here, which leaves the unsolved eyes as the only thing that keeps
    // the song away.
    seedRecord("CoastMoai", {{"Logs", "PickedUp"}});
    enter("CoastMoai");
    game->wait(2);
    EXPECT_TRUE(sounding("music").empty());
    EXPECT_EQ(text("MusicQue"), "");
}

TEST_F(CoastMoaiPlay, TheStatuesFourLookLinesDiffer) {
    enter("CoastMoai");
    std::vector<std::string> lines = linesOf({"hit_mountain", "hit_moai_nose", "hit_other_moai", "hit_moai_base"});
    // std::unique drops only equal neighbours, so the lines are sorted first. It then returns the
    // end iterator exactly when no two of the four are the same.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
}

TEST_F(CoastMoaiPlay, TheWaysOutAreSilentCrossFadesAndTheArrowReturnsToTheCorner) {
    const std::pair<const char*, const char*> ways[] = {{"hit_CoastJungle", "CoastJungle"},
                                                         {"hit_JungleEdge", "JungleEdge"},
                                                         {"hit_CoastCaveExterior", "CoastCaveExterior"},
                                                         {"hit_CoastMoaiEyes", "CoastMoaiEyes"}};
    expectSilentWaysOut("CoastMoai", ways);
    // Enters again so that the arrow is tried from the statue itself, whichever room the ways out
    // ended in.
    enter("CoastMoai");
    expectBackArrowTo("CoastCorner");
}

// The counterpart of the way to the jungle-side beach: now the crickets overlap with the surf at
// 0.3 s and must be gone at 0.7 s.
TEST_F(CoastMoaiPlay, TheCricketsFadeOutAndTheSurfStarts) {
    enter("CoastJungle");
    tapOn("hit_CoastMoai");
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
    EXPECT_TRUE(sounds("ambient", "Crickets_01"));
    game->wait(0.4);
    EXPECT_FALSE(sounds("ambient", "Crickets_01"));
}

}  // namespace
}  // namespace vellorin
