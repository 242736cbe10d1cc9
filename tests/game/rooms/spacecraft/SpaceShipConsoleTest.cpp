// The craft's console: the sensor put into the slot powers it (6 s, busy, stored at once) and swaps
// the hums; the three look-line cycles on one counter; once powered, only the face answers and leads
// to the screen.
#include "CraftPlay.hpp"

namespace vellorin {
namespace {

class Console : public testing::CraftPlay {
protected:
    float alphaOf(const char* key) { return pictureNamed(key).alpha; }
    // Quits, marks the first visit as done and enters, so the first-visit handling stays out of
    // the test. Records and items seeded before the call outlive the quit, and several tests rely
    // on this.
    void enterQuietly() {
        game->quit();
        seedRecord("SpaceShipConsole", {{"FirstTime", "Yes"}});
        enter("SpaceShipConsole");
    }
};

TEST_F(Console, UnpoweredItIsDarkHumsAndItsCyclesShareOneCounter) {
    enterQuietly();
    EXPECT_EQ(alphaOf("tricorder"), 0);
    EXPECT_EQ(alphaOf("blue"), 0);
    EXPECT_EQ(alphaOf("lights"), 0);
    EXPECT_TRUE(sounds("ambient", "SpaceHum"));
    std::vector<std::string> round;
    // One tap on each place moves the shared counter through 0, 1 and 2: the slot says its first
    // line, the keyboard its second and the blue face its third.
    for (const char* h : {"hit_tricorder", "hit_keyBoard", "hit_blue"}) {
        tapOn(h);
        round.push_back(line());
        if (std::string(h) == "hit_tricorder") {
            EXPECT_FALSE(sounds("sfx", "ThakTwo"));
        } else if (std::string(h) == "hit_keyBoard") {
            EXPECT_TRUE(sounds("sfx", "ThakTwo"));
        }
        hushLine();
    }
    tapOn("hit_keyBoard");  // the counter is back at 0: the keyboard's first line
    const std::string keyboardFirst = line();
    // round[1] was the keyboard's second line. Were the counter kept for each place, this second
    // tap on the keyboard would not be at 0.
    EXPECT_NE(keyboardFirst, round[1]);
    EXPECT_EQ(std::set<std::string>(round.begin(), round.end()).size(), 3u);
}

TEST_F(Console, TheSlotsThirdLineFollowsTheDigAtTheMomentOfTheTap) {
    std::string lines[2];
    // The first pass has no dig record, the second has the sensor picked up there; the third line
    // must differ between them.
    for (int taken = 0; taken < 2; ++taken) {
        game->quit();
        if (taken) seedRecord("RavineDig", {{"Tricorder", "PickedUp"}});
        enterQuietly();
        for (int i = 0; i < 3; ++i) {
            // Hushing before the tap, not after it, leaves the third line up to be read when the
            // loop ends.
            hushLine();
            tapOn("hit_tricorder");
        }
        lines[taken] = line();
    }
    EXPECT_NE(lines[0], lines[1]);
}

TEST_F(Console, TheSensorPowersTheCraft) {
    seedItems({"item_Tricorder"});
    enterQuietly();
    arm("item_Tricorder");
    tapOn("hit_tricorder");
    EXPECT_TRUE(sounds("sfx", "FridgeClose"));
    EXPECT_EQ(text("Tricorder"), "Attached");
    // The slot keeps the sensor, so it leaves the bag, unlike at the rock face where it stays
    // armed.
    EXPECT_FALSE(holds("item_Tricorder"));
    EXPECT_EQ(alphaOf("tricorder"), 1);
    EXPECT_TRUE(busy());
    // The waits reach 1.4, 1.6, 2.1, 3.6, 5.9 and 6.1 s after the tap. PowerUp starts between the
    // first two, the hums have changed places by 2.1, the lights are on by 3.6, and the room is
    // free between 5.9 and 6.1.
    game->wait(1.4);
    EXPECT_FALSE(sounds("sfx", "PowerUp"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "PowerUp"));
    // Tried in the middle of the power-up, the back button must not leave the room.
    tapBack();
    EXPECT_EQ(sceneName(), "SpaceShipConsole");
    game->wait(0.5);
    EXPECT_FALSE(sounds("ambient", "SpaceHum"));
    EXPECT_TRUE(sounds("ambient", "SpaceHumPower"));
    game->wait(1.5);
    EXPECT_TRUE(sounds("sfx", "CosmicWaffle"));
    EXPECT_EQ(alphaOf("lights"), 1);
    game->wait(2.3);
    EXPECT_TRUE(busy());
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "CosmicProcess"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(alphaOf("blue"), 1);
    // The song follows about 3 s after the power-up ends: not yet at 8.9 s, heard at 9.2 s.
    game->wait(2.8);
    EXPECT_FALSE(sounds("music", "SpeedDial"));
    game->wait(0.3);
    EXPECT_TRUE(sounds("music", "SpeedDial"));
}

TEST_F(Console, ASongStillPlayingAsThePowerUpEndsStopsTheSecond) {
    seedItems({"item_Tricorder"});
    enterQuietly();
    music().LoadSunShine(true, 4);
    arm("item_Tricorder");
    tapOn("hit_tricorder");
    // By 9.2 s SpeedDial would be heard in a quiet room, so its absence at 9.5 s is due to the
    // song already playing.
    game->wait(9.5);
    EXPECT_FALSE(sounds("music", "SpeedDial"));
}

TEST_F(Console, AGameLeftDuringThePowerUpComesBackPoweredWithoutEffects) {
    seedItems({"item_Tricorder"});
    enterQuietly();
    arm("item_Tricorder");
    tapOn("hit_tricorder");
    // Quits before PowerUp is due at about 1.5 s, so that sound can't be left over from the first
    // entry.
    game->wait(0.5);
    game->quit();
    enter("SpaceShipConsole");
    EXPECT_EQ(alphaOf("tricorder"), 1);
    EXPECT_EQ(alphaOf("blue"), 1);
    // The lights belong to the power-up alone: a restored console shows the sensor and the blue
    // glow but not the lights.
    EXPECT_EQ(alphaOf("lights"), 0);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounds("ambient", "SpaceHumPower"));
    EXPECT_FALSE(sounds("sfx", "PowerUp"));
}

TEST_F(Console, PoweredOnlyTheFaceAnswersAndLeadsToTheScreen) {
    seedPowered();
    enter("SpaceShipConsole");
    hushLine();
    tapOn("hit_keyBoard");
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(sounds("sfx", "ThakTwo"));
    game->tap({760, 200});  // beside the face
    EXPECT_EQ(sceneName(), "SpaceShipConsole");
    expectWayOut(at("hit_tricorder"), "SpaceShipPuzzle");
    // The check before it left for the screen, so the console is entered again for the second half
    // of the face.
    enter("SpaceShipConsole");
    expectWayOut(at("hit_blue"), "SpaceShipPuzzle");
    EXPECT_TRUE(sounding("sfx").empty());
    enter("SpaceShipConsole");
    expectBackArrowTo("SpaceShipInterior");
}

}  // namespace
}  // namespace vellorin
