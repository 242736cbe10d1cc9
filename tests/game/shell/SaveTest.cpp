// The launch rule, the write operations and the way records are shared with the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Log.hpp"

#include "Save.hpp"
#include "support/ScratchFolder.hpp"

namespace vellorin {
namespace {

using vel::Value;

// Checks what a Save keeps, wipes or moves aside when it opens a folder that an earlier run has
// written to. A test first leaves a store on disk, either through vel::LocalStore directly or
// through a first Save, then builds a Save on the same folder to play the next launch and reads
// back through it. Writers live in an inner block or helper so that they are destroyed before the
// next Save opens the folder. The scratch folder is new for each test, so no state passes between
// tests.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace(testing::ScratchFolder::forTest("save"));
        dir = scratch->path();
    }
    void TearDown() override { scratch.reset(); }

    // Writes a game store as a previous run would have left it.
    void seedGame(Value declare) {
        vel::LocalStore s(dir, Save::kGameStore);
        (*s.data())["DeclareSave"] = declare;
        (*s.data())["CurrentRoomClass"] = Value("Raft");
        s.flush();
    }

    // Optional because the folder is made in SetUp and released in TearDown; dir is a copy of its
    // path and is of use only between the two.
    std::optional<testing::ScratchFolder> scratch;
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
        // The cases share one scratch folder, so a store left by the case before must go first.
        // The folder itself is removed too, and seeding starts from nothing.
        std::filesystem::remove_all(dir);
        seedGame(c.declare);
        Save save(dir);
        // The seeded room is the string "Raft", so a string here means the game was kept; after a
        // wipe the key must not yield one.
        EXPECT_EQ(save.game("CurrentRoomClass").isString(), c.kept) << c.what;
        if (!c.kept) {
            EXPECT_EQ(save.SavedGameObj.data()->size(), 1u) << c.what;
            EXPECT_TRUE(vel::strictEquals(save.game("DeclareSave"), Value(false))) << c.what;
        }
    }
}

// A store with more in it than the opening leaves, whose declaration is not a real true.
struct Undeclared {
    const char* name;
    std::optional<Value> declare;  // none: the key is absent
    bool records;                  // the store holds a current room and a record besides
};
// gtest finds this by argument-dependent lookup and prints the case name in failures instead of
// the raw bytes.
void PrintTo(const Undeclared& c, std::ostream* os) { *os << c.name; }

class UndeclaredStore : public SaveTest, public ::testing::WithParamInterface<Undeclared> {};

TEST_P(UndeclaredStore, IsMovedAsideWholeWithOneLineBeforeTheWipe) {
    const Undeclared c = GetParam();
    {
        vel::LocalStore s(dir, Save::kGameStore);
        // Null has an engaged optional holding an empty Value, so its key is written; Absent skips
        // this line.
        if (c.declare) (*s.data())["DeclareSave"] = *c.declare;
        if (c.records) {
            (*s.data())["CurrentRoomClass"] = Value("CoastCave");
            (*s.data())["RaftBox"] = Value::newMap();
            // The set goes through a temporary Value, so Lid reaches the store only if that copy
            // shares its map.
            Value((*s.data())["RaftBox"]).set("Lid", "open");
        }
        s.flush();
    }
    const std::filesystem::path file = dir / (std::string(Save::kGameStore) + ".json");
    std::string before;
    // Without a file, before stays empty; it is compared only in the cases with records.
    if (std::filesystem::exists(file)) {
        std::ifstream in(file, std::ios::binary);
        before.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Must exist before the Save, since the line is expected while the Save is being constructed.
    vel::LogCapture log;
    Save save(dir);
    // A clean start either way.
    ASSERT_EQ(save.SavedGameObj.data()->size(), 1u);
    EXPECT_TRUE(vel::strictEquals(save.game("DeclareSave"), Value(false)));
    std::vector<std::filesystem::path> aside;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with(std::string(Save::kGameStore) + ".json.undeclared-"))
            aside.push_back(e.path());
    // These stores hold at most a false DeclareSave, so there is nothing worth moving aside or
    // reporting.
    if (!c.records) {
        EXPECT_TRUE(aside.empty()) << "what the opening leaves is simply wiped";
        EXPECT_TRUE(log.lines().empty());
        return;
    }
    // An assertion that stops the test, because aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before) << "byte for byte";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("DeclareSave"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(aside[0].filename().string()), std::string::npos) << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(, UndeclaredStore,
                         ::testing::Values(Undeclared{"FalseWithRecords", Value(false), true},
                                           Undeclared{"TrueAsText", Value("true"), true},
                                           Undeclared{"ABitFlipped", Value("tsue"), true},
                                           Undeclared{"TheNumberOne", Value(1), true},
                                           Undeclared{"Null", Value(), true},
                                           Undeclared{"Absent", std::nullopt, true},
                                           Undeclared{"WhatTheOpeningLeaves", Value(false), false},
                                           Undeclared{"NothingAtAll", std::nullopt, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(SaveTest, ResetThenRelaunchLeavesExactlyAnUndeclaredStore) {
    // Declared true so that the first Save keeps the game and ClearSavedGame has something to
    // clear.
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
        // Without the declaration, the launch rule would wipe the record before the second Save
        // could read it.
        save.DeclareSavedGame();
        auto record = std::make_shared<vel::ValueMap>();
        (*record)["Lid"] = Value("open");
        save.SaveRoomData("RaftBox", record);
        // A key set in the working map later is part of the record at once and reaches the file
        // with the next flush.
        (*record)["Handle"] = Value("PickedUp");
        // Compares pointers, so a copy with equal contents would fail.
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
    // Exact comparison: an angle written to the file as 2.0944 would fail.
    EXPECT_EQ(again.record("CoastCaveCombo")->at("RingOne").asNumber(), angle);
    // Page was stored as the number 3 and must still match the text "3" under loose comparison.
    EXPECT_TRUE(vel::looseEquals(again.record("CoastCaveCombo")->at("Page"), Value("3")));
}

}  // namespace
}  // namespace vellorin
