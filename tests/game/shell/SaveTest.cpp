// The launch rule, the write operations and the way records are shared with the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "Save.hpp"

namespace vellorin {
namespace {

using vel::Value;

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("vellorin-save-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes a game store as a previous run would have left it.
    void seedGame(Value declare) {
        vel::LocalStore s(dir, Save::kGameStore);
        (*s.data())["DeclareSave"] = declare;
        (*s.data())["CurrentRoomClass"] = Value("Raft");
        s.flush();
    }

    std::filesystem::path dir;
};

TEST_F(SaveTest, OnlyTheBooleanTrueKeepsAGameAcrossALaunch) {
    struct Case {
        const char* what;
        Value declare;
        bool kept;
    };
    const Case cases[] = {{"boolean true", Value(true), true},
                          {"boolean false", Value(false), false},
                          {"the string \"true\"", Value("true"), false},
                          {"the number 1", Value(1), false},
                          {"null", Value(), false}};
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir);
        seedGame(c.declare);
        Save save(dir);
        EXPECT_EQ(save.game("CurrentRoomClass").isString(), c.kept) << c.what;
        if (!c.kept) {
            EXPECT_EQ(save.SavedGameObj.data()->size(), 1u) << c.what;
            EXPECT_TRUE(vel::strictEquals(save.game("DeclareSave"), Value(false))) << c.what;
        }
    }
}

TEST_F(SaveTest, ResetThenRelaunchLeavesExactlyAnUndeclaredStore) {
    seedGame(Value(true));
    {
        Save save(dir);
        save.SaveMusicVol(0.25);
        save.SaveHintsToggle(true);
        save.ClearSavedGame();
    }
    Save again(dir);
    ASSERT_EQ(again.SavedGameObj.data()->size(), 1u);
    EXPECT_TRUE(vel::strictEquals(again.game("DeclareSave"), Value(false)));
    // The volumes and the hints switch survive both the reset and the launch rule.
    EXPECT_EQ(again.sound("MusicVol").asNumber(), 0.25);
    EXPECT_TRUE(again.hintsEnabled());
}

TEST_F(SaveTest, ARecordHandedToTheStoreIsTheStoredMapItself) {
    {
        Save save(dir);
        save.DeclareSavedGame();
        auto record = std::make_shared<vel::ValueMap>();
        (*record)["Lid"] = Value("open");
        save.SaveRoomData("RaftBox", record);
        // A key set in the working map later is part of the record at once and reaches the file
        // with the next flush.
        (*record)["Handle"] = Value("PickedUp");
        EXPECT_EQ(save.record("RaftBox").get(), record.get());
        save.SaveCurrentRoom("RaftBox", "RaftBoxObj");
    }
    Save again(dir);
    auto r = again.record("RaftBox");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->at("Lid").asString(), "open");
    EXPECT_EQ(r->at("Handle").asString(), "PickedUp");
    EXPECT_EQ(again.game("CurrentRoomName").asString(), "RaftBoxObj");
}

TEST_F(SaveTest, NumbersComeBackBitForBit) {
    const double angle = 2.0943951023931957;  // a ring turned by a third, in radians
    {
        Save save(dir);
        save.DeclareSavedGame();
        auto record = std::make_shared<vel::ValueMap>();
        (*record)["RingOne"] = Value(angle);
        (*record)["Page"] = Value(3);
        save.SaveRoomData("CoastCaveCombo", record);
    }
    Save again(dir);
    EXPECT_EQ(again.record("CoastCaveCombo")->at("RingOne").asNumber(), angle);
    EXPECT_TRUE(vel::looseEquals(again.record("CoastCaveCombo")->at("Page"), Value("3")));
}

}  // namespace
}  // namespace vellorin
