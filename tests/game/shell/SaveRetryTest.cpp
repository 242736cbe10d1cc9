// Saves that fail for a while during play land by themselves once the disk takes them again: the
// whole game runs on its virtual clock, the store is never changed again, and the frame loop's retry
// timer alone puts the last values on the device, with one line as the failing starts and one as
// the store is saved again.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "Save.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/FlushBatch.hpp"
#include "engine/store/LocalStore.hpp"
#include "engine/store/StoreFiles.hpp"
#include "screens/GamePlayHandler.hpp"
#include "screens/Scene.hpp"
#include "screens/StartUpScreen.hpp"

namespace vellorin {
namespace {

namespace fs = std::filesystem;

// How the disk refuses a save while the trouble lasts, and the words the log gives it.
struct Trouble {
    const char* name;
    bool atCreate;  // no file can be made in the folder (else: a write runs out of space)
    const char* says;
};
void PrintTo(const Trouble& t, std::ostream* os) { *os << t.name; }

// The real file operations, failing as the trouble says while `failing` is set.
class TroubledDisk : public vel::StoreFiles {
public:
    explicit TroubledDisk(Trouble t) : trouble(t) {}
    const Trouble trouble;
    std::atomic<bool> failing{false};
    std::atomic<int> failed{0}, landed{0};

    std::error_code create(const fs::path& file, int& fd) override {
        if (failing && trouble.atCreate) {
            ++failed;
            return {EACCES, std::system_category()};
        }
        return StoreFiles::create(file, fd);
    }
    std::error_code write(int fd, std::string_view bytes) override {
        if (failing && !trouble.atCreate) {
            ++failed;
            return {ENOSPC, std::system_category()};
        }
        return StoreFiles::write(fd, bytes);
    }
    std::error_code rename(const fs::path& from, const fs::path& to) override {
        const std::error_code ec = StoreFiles::rename(from, to);
        if (!ec) ++landed;
        return ec;
    }
};

class SaveRetry : public ::testing::TestWithParam<Trouble> {
protected:
    void SetUp() override {
        fs::create_directories(dataDir);
        game = std::make_unique<testkit::HeadlessGame>(testkit::Options{dataDir, testkit::defaultMedia(), {800, 512}, disk});
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dataDir);
    }
    // The game store's file as the next launch would read it.
    nlohmann::json onDisk() const {
        return nlohmann::json::parse(std::ifstream(dataDir / (std::string(Save::kGameStore) + ".json")), nullptr, false);
    }
    std::string sceneName() const { return game->scene() ? game->scene()->className() : std::string(); }
    // Play resumed in the raft's box, past the start-up screen, with its arrival on the disk.
    Game& playInTheRaftBox() {
        EXPECT_TRUE(game->seed("CurrentRoomClass", vel::Value("RaftBox")));
        game->launch();
        Game& g = game->game();
        g.removeChild(g.screenStartUp.get(), true);
        g.screenStartUp.reset();
        g.addGamePlay();
        game->wait(2);
        EXPECT_EQ(sceneName(), "RaftBox");
        vel::LocalStore::waitForAllWrites();
        return g;
    }

    fs::path dataDir = fs::temp_directory_path() / ("vellorin-retry-" + std::to_string(std::random_device{}()));
    std::shared_ptr<TroubledDisk> disk = std::make_shared<TroubledDisk>(GetParam());
    std::unique_ptr<testkit::HeadlessGame> game;
};

TEST_P(SaveRetry, AFailedRoomChangeLandsByTheFrameLoopAloneOnceTheDiskTakesItAgain) {
    Game& g = playInTheRaftBox();
    ASSERT_EQ(sceneName(), "RaftBox");
    ASSERT_EQ(onDisk().value("CurrentRoomClass", ""), "RaftBox");

    // The trouble starts; the player leaves the box for the raft, which is saved as the current room.
    vel::LogCapture log;
    disk->failing = true;
    const auto back = game->backButtonPoint();
    ASSERT_TRUE(back);
    game->tap(*back);
    game->wait(2.5);
    ASSERT_EQ(sceneName(), "Raft");
    ASSERT_EQ(g.SavedGame.game("CurrentRoomClass").asString(), "Raft");
    // Play goes on long enough for the timer to try again, and fail again, without a word. The
    // writer runs on its own thread while the virtual clock races: each save is let land (or fail)
    // before play goes on, as it would in the time a real frame takes.
    vel::LocalStore::waitForAllWrites();
    for (double t = 0; t < 2 * vel::FlushBatch::kRetrySeconds + 0.5; t += 0.25) {
        game->wait(0.25);
        vel::LocalStore::waitForAllWrites();
    }
    EXPECT_EQ(onDisk().value("CurrentRoomClass", ""), "RaftBox") << "nothing landed while the trouble lasted";
    const int failures = disk->failed;
    EXPECT_GE(failures, 2) << "the room change's save, then at least one retry by the timer";
    const std::vector<std::string> failing = log.lines();

    // The disk takes writes again. No tap, nothing that writes: only frames of play.
    disk->failing = false;
    const int landedBefore = disk->landed;
    const nlohmann::json expected = game->store("game");
    game->wait(vel::FlushBatch::kRetrySeconds + 0.5);
    vel::LocalStore::waitForAllWrites();

    EXPECT_EQ(onDisk(), expected) << "the file holds the last values";
    EXPECT_EQ(onDisk().value("CurrentRoomClass", ""), "Raft");
    EXPECT_GE(disk->landed - landedBefore, 1);
    for (const auto& e : fs::directory_iterator(dataDir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " was left behind";
    std::vector<std::string> fails, again;
    for (const auto& l : log.lines()) {
        if (l.find("not saved") != std::string::npos) fails.push_back(l);
        if (l.find("saved again") != std::string::npos) again.push_back(l);
    }
    ASSERT_EQ(fails.size(), 1u) << "one line as the failing starts, whatever the retries";
    EXPECT_EQ(fails[0].rfind(std::string("store 'Vellorin_Save': not saved: cannot ") + (GetParam().atCreate ? "create " : "write "), 0), 0u)
        << fails[0];
    EXPECT_NE(fails[0].find(GetParam().says), std::string::npos) << fails[0];
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], "store 'Vellorin_Save': saved again after " + std::to_string(failures) + " failed attempt" +
                            (failures == 1 ? "" : "s"));
    EXPECT_EQ(disk->failed, failures) << "no write failed once the disk took them again";
    EXPECT_EQ(failing.size(), 1u) << "the failing run said nothing more than its first line";
}

// A room coming in beneath a transition holds the game store's saves until it takes the screen. A
// save that failed before must not be retried meanwhile: the map then holds the arrival only part
// written, and the device takes it whole, at the release, or not at all.
TEST_P(SaveRetry, AFailedSaveIsNotRetriedWhileAnArrivalIsHeld) {
    Game& g = playInTheRaftBox();
    ASSERT_EQ(sceneName(), "RaftBox");

    // A save fails; the disk takes writes again as an arrival begins, held.
    disk->failing = true;
    g.SavedGame.SaveRoomData("RaftBox", std::make_shared<vel::ValueMap>(vel::ValueMap{{"Lid", vel::Value("open")}}));
    game->wait(0.1);
    vel::LocalStore::waitForAllWrites();
    ASSERT_TRUE(g.SavedGame.SavedGameObj.unsaved());
    disk->failing = false;
    g.SavedGame.holdGameSaves();
    g.SavedGame.SaveRoomData("Raft", std::make_shared<vel::ValueMap>(vel::ValueMap{{"FirstTime", vel::Value("Yes")}}));
    for (double t = 0; t < 2 * vel::FlushBatch::kRetrySeconds; t += 0.25) {
        game->wait(0.25);
        vel::LocalStore::waitForAllWrites();
    }
    EXPECT_FALSE(onDisk().contains("Raft")) << "the held arrival reached the device part way";

    g.SavedGame.SaveCurrentRoom("Raft", "Raft");
    g.SavedGame.releaseGameSaves();
    game->wait(0.1);
    vel::LocalStore::waitForAllWrites();
    EXPECT_EQ(onDisk().value("CurrentRoomClass", ""), "Raft");
    EXPECT_TRUE(onDisk().contains("Raft"));
    EXPECT_EQ(onDisk()["RaftBox"].value("Lid", ""), "open");
}

INSTANTIATE_TEST_SUITE_P(, SaveRetry,
                         ::testing::Values(Trouble{"FullDisk", false, "No space left on device"},
                                           Trouble{"ReadOnlyFolder", true, "Permission denied"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace vellorin
