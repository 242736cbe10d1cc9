// Saved games as a damaged or hostile store may hold them: an inventory of junk, names of a
// megabyte or with a NUL inside. Play starts, and each kind of problem is one line, quoting briefly.
#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.hpp"
#include "engine/core/Log.hpp"

namespace vellorin {
namespace {

using testing::PlayFixture;

// One damaged inventory, the text its single log line must contain and how many entries must
// survive it.
struct BadInventory {
    const char* name;
    // A function and not a finished value, so the large lists are built when their case runs and
    // not while the suite is registered.
    vel::Value (*make)();
    const char* says;        // a piece of the one line
    std::size_t kept;        // entries the bag then holds
};
void PrintTo(const BadInventory& c, std::ostream* os) { *os << c.name; }

// The second and fourth fields stay the same, so the cases differ just in item name and slot.
vel::Value entry(const std::string& item, vel::Value slot) {
    vel::Value e = vel::Value::newList();
    e.push(item);
    e.push("inven_ladder_sm");
    e.push(slot);
    e.push(1);
    return e;
}

vel::Value manyNumbers() {
    vel::Value l = vel::Value::newList();
    for (int i = 0; i < 200000; ++i) l.push(i);
    return l;
}
// The names all differ, yet they count as one kind of problem: the first is reported and the other
// 4999 are summed up in the same line.
vel::Value manyUnknownItems() {
    vel::Value l = vel::Value::newList();
    for (int i = 0; i < 5000; ++i) l.push(entry("item_Nothing" + std::to_string(i), i % 30));
    return l;
}
// The first entry is kept, the second causes the report and the remaining 4998 are counted in it:
// 1 + 1 + 4998 = 5000.
vel::Value oneItemManyTimes() {
    vel::Value l = vel::Value::newList();
    for (int i = 0; i < 5000; ++i) l.push(entry("item_Ladder", i % 30));
    return l;
}
// The name is 1 << 20 = 1048576 bytes long, the size the line must quote in its place. The sound
// entry behind it must still reach the bag.
vel::Value aHugeName() {
    vel::Value l = vel::Value::newList();
    l.push(entry(std::string(1 << 20, 'x'), 0));
    l.push(entry("item_Ladder", 1));
    return l;
}
// The length 12 is needed: built from the bare literal, the string would end at the NUL as
// "item_Lad". It counts 8 characters, the NUL and 3 more.
vel::Value aNameWithANul() {
    vel::Value l = vel::Value::newList();
    l.push(entry(std::string("item_Lad\0der", 12), 0));
    return l;
}
// Text and a number beyond any integer type. Both items are known, so both are kept and moved to
// free slots.
vel::Value slotsThatAreNoSlots() {
    vel::Value l = vel::Value::newList();
    l.push(entry("item_Ladder", vel::Value("three")));
    l.push(entry("item_Flint", vel::Value(1e300)));
    return l;
}

class PlayFixtureStale : public PlayFixture {};

class DamagedInventory : public PlayFixture, public ::testing::WithParamInterface<BadInventory> {};

TEST_P(DamagedInventory, PlayStartsWithOneLinePerKindOfDamage) {
    const BadInventory c = GetParam();
    seed("Inventory", c.make());
    // Capturing starts before play does, because the inventory's lines are counted from the start
    // of play.
    vel::LogCapture log;
    play("RaftBox");
    ASSERT_EQ(sceneName(), "RaftBox");
    ASSERT_TRUE(manager().InventoryObj);
    EXPECT_EQ(bag().entries().size(), c.kept);
    EXPECT_EQ(log.count(c.says), 1u) << c.name;
    // The limit fails if a long name is quoted whole. The failure message is cut to 80 characters
    // for the same reason.
    for (const auto& l : log.lines()) EXPECT_LT(l.size(), 300u) << l.substr(0, 80);
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedInventory,
    ::testing::Values(BadInventory{"ManyNumbers", manyNumbers, "without an item name", 0},
                      BadInventory{"ManyUnknownItems", manyUnknownItems, "4999 more like it", 0},
                      BadInventory{"OneItemManyTimes", oneItemManyTimes, "already; it keeps its slot (and 4998 more like it)", 1},
                      BadInventory{"AHugeName", aHugeName, "(1048576 bytes)", 1},
                      BadInventory{"ANameWithANul", aNameWithANul, "\"item_Lad\\x00der\"", 0},
                      BadInventory{"SlotsThatAreNoSlots", slotsThatAreNoSlots, "no slot; it takes a free one (and 1 more", 2}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(PlayFixtureStale, AFolderNamedLikeTheStoresTempFileNoLongerStopsSaving) {
    seed("CurrentRoomClass", vel::Value("RaftBox"));
    // The inner folder makes the outer one non-empty, so a plain remove of that path fails and
    // saving has to get by with it in place.
    std::filesystem::create_directories(dataDir / "Vellorin_Save.json.tmp" / "inside");
    vel::LogCapture log;
    startPlay();
    settle();
    ASSERT_EQ(sceneName(), "RaftBox");
    EXPECT_EQ(log.count("Vellorin_Save.json.tmp"), 1u);
    EXPECT_EQ(log.count("not saved"), 0u);
    // The game is ended and launched again before the read, so the room must have outlived the run
    // that saved it.
    game->quit();
    game->launch();
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "RaftBox") << "the current room was saved beside the folder";
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Vellorin_Save.json.tmp" / "inside"));
}

}  // namespace
}  // namespace vellorin
