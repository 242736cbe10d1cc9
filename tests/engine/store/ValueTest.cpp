/*
 * Checks how Value, which holds null, a bool, a number, a string, a list or a map, is built, read,
 * copied and compared. The tests share no state, so they can run in any order. Two of them are
 * tables walked by a loop, which adds the row's index or reason to the failure message because all
 * rows fail at the same few lines. Reads of the wrong type or of a missing element are expected to
 * give a default rather than fail. Lists and maps are handles: copying a Value shares the
 * container, and equality asks whether it is the same container, not whether the contents match.
 */
#include "engine/store/Value.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

namespace vel {
namespace {

using T = Value::Type;

// Null pointers differ by kind: a null const char* still gives a String, while an empty ListPtr or
// MapPtr gives Null, so a List or Map type implies a container behind it.
TEST(Value, ConstructorsPickTheIntendedType) {
    const std::string s = "text";
    const std::vector<std::pair<Value, T>> cases = {
        {Value(), T::Null},
        {Value(nullptr), T::Null},
        {Value(true), T::Bool},
        {Value(2.5), T::Number},
        {Value(7), T::Number},
        {Value(std::int64_t{1} << 40), T::Number},
        {Value(std::size_t{3}), T::Number},
        {Value(3u), T::Number},
        {Value("literal"), T::String},  // must not decay to bool
        {Value(s), T::String},
        {Value(std::string_view("view")), T::String},
        {Value(static_cast<const char*>(nullptr)), T::String},
        {Value::newList(), T::List},
        {Value::newMap(), T::Map},
        {Value(ListPtr()), T::Null},
        {Value(MapPtr()), T::Null},
    };
    // The index counts from 0, so "case 11" is the null const char* row. EXPECT rather than ASSERT
    // lets the later rows run after a mismatch.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first.type(), cases[i].second) << "case " << i;
    EXPECT_EQ(Value("literal").asString(), "literal");
    // 2^40 needs more than 32 bits, so a constructor that narrowed through int would fail here. A
    // double holds it exactly, which makes the plain equality valid.
    EXPECT_EQ(Value(std::int64_t{1} << 40).asNumber(), 1099511627776.0);
    // Any other pointer would silently have become a bool.
    static_assert(!std::is_constructible_v<Value, int*>);
    // This is checked at compile time: a constructor that accepted a forgotten dereference would
    // stop the test from building.
    static_assert(!std::is_constructible_v<Value, const Value*>);
}

TEST(Value, WrongTypeAccessGivesSafeDefaults) {
    const Value list = Value::newList();
    EXPECT_FALSE(list.asBool());
    EXPECT_EQ(list.asNumber(), 0.0);
    EXPECT_EQ(list.asString(), "");
    EXPECT_EQ(list.map(), nullptr);
    EXPECT_EQ(Value(1).list(), nullptr);
    EXPECT_TRUE(list.get("k").isNull());
    EXPECT_FALSE(list.has("k"));

    // Copy-initialisation from 5 needs the constructor to be implicit. The rows of the comparison
    // table rely on the same conversion.
    Value number = 5;
    number.set("k", 1);  // no-op on a non-map
    number.push(1);      // no-op on a non-list
    EXPECT_TRUE(number.isNumber());
    EXPECT_EQ(number.size(), 0u);
    EXPECT_TRUE(number.at(0).isNull());
}

TEST(Value, MapAndListHelpers) {
    Value m = Value::newMap();
    EXPECT_FALSE(m.has("door"));
    EXPECT_TRUE(m.get("door").isNull());
    // Setting a key again replaces its value and adds no second entry, so the size is still 1
    // after two calls.
    m.set("door", "open");
    m.set("door", "shut");
    EXPECT_TRUE(m.has("door"));
    EXPECT_EQ(m.get("door").asString(), "shut");
    EXPECT_EQ(m.size(), 1u);

    Value l = Value::newList();
    l.push("a");
    l.push(2);
    EXPECT_EQ(l.size(), 2u);
    EXPECT_EQ(l.at(0).asString(), "a");
    EXPECT_EQ(l.at(1).asNumber(), 2.0);
    // With two elements the valid indexes are 0 and 1, so 2 is the first one out of range and must
    // read as null.
    EXPECT_TRUE(l.at(2).isNull());
}

TEST(Value, CopiesShareListsAndMaps) {
    Value room = Value::newMap();
    Value handedOut = room;
    handedOut.set("lamp", true);
    EXPECT_TRUE(room.get("lamp").asBool());
    EXPECT_EQ(room.map(), handedOut.map());

    Value inventory = Value::newList();
    room.set("inventory", inventory);
    // The push goes through whatever get returns, yet it must reach the list that was stored
    // earlier. The local inventory handle sees it because storing the list did not clone its
    // elements.
    room.get("inventory").push("key");
    EXPECT_EQ(inventory.size(), 1u);
}

// The rule every room reads records by. Each row is checked both ways round.
TEST(Value, ComparisonRule) {
    // These are named once so that a row can put the same container on both sides. Each newList()
    // or newMap() call makes a separate container, which compares unequal even when both are
    // empty.
    const Value list = Value::newList();
    const Value map = Value::newMap();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Value a, b;
        // A row where strict is true also has loose true. The reverse does not hold: 4 and "4" are
        // loosely equal but differ in type.
        bool loose, strict;
        const char* why;
    };
    // Loose equality turns a bool into 0 or 1 and a string into a number only if all of it, apart
    // from surrounding whitespace, is a decimal number. So true against "1.0" becomes 1 against 1,
    // while "4x" and "" have no numeric value and match nothing numeric. Two strings are never
    // converted, which is why "4" and "4.0" differ.
    const std::vector<Case> cases = {
        {Value(), Value(), true, true, "null equals null"},
        {Value(), false, false, false, "null is not false"},
        {Value(), 0, false, false, "null is not 0"},
        {Value(), "", false, false, "null is not the empty string"},
        {Value(), Value::newMap(), false, false, "null is not an empty map"},

        {true, true, true, true, "same bool"},
        {true, false, false, false, "different bools"},
        {true, 1, true, false, "true counts as 1"},
        {false, 0, true, false, "false counts as 0"},
        {true, 2, false, false, "true is only 1"},
        {true, "1", true, false, "true against a numeric string"},
        {true, "1.0", true, false, "true against 1.0 as text"},
        {false, "0", true, false, "false against \"0\""},
        {false, "", false, false, "\"\" is not a number, so not 0"},
        {true, "true", false, false, "\"true\" is not a number"},
        {true, list, false, false, "bool against a list"},
        {false, map, false, false, "bool against a map"},

        {4, "4", true, false, "number against numeric string"},
        {4, " 4 ", true, false, "surrounding spaces allowed"},
        {4, "\t4\n", true, false, "surrounding tabs and newlines allowed"},
        {4, "4.0", true, false, "numerically equal text"},
        {4, "4x", false, false, "trailing junk"},
        {4, "4 4", false, false, "inner space"},
        {0, "", false, false, "empty string is not 0"},
        {0, "   ", false, false, "blank string is not 0"},
        {0.5, ".5", true, false, "leading point"},
        {-3, "-3", true, false, "negative"},
        {3, "+3", true, false, "explicit plus"},
        {3, "+-3", false, false, "two signs"},
        {1000, "1e3", true, false, "exponent"},
        {16, "0x10", false, false, "no hex"},
        {inf, "inf", false, false, "no inf spelled out"},
        {nan, "nan", false, false, "no nan spelled out"},
        {0, "-0", true, false, "zero either sign"},

        {"abc", "abc", true, true, "same string"},
        {"abc", "ABC", false, false, "case matters"},
        {"4", "4.0", false, false, "strings compare as text"},
        {"", "", true, true, "empty strings"},

        {1, 1, true, true, "same number"},
        {0.0, -0.0, true, true, "zero either sign"},
        {0.1 + 0.2, 0.3, false, false, "numbers compare exactly"},
        {nan, nan, false, false, "NaN equals nothing"},
        {inf, inf, true, true, "infinities"},

        {list, list, true, true, "the same list"},
        {list, Value(list.list()), true, true, "another handle on the same list"},
        {list, Value::newList(), false, false, "an equal but different list"},
        {map, map, true, true, "the same map"},
        {map, Value::newMap(), false, false, "an equal but different map"},
        {list, map, false, false, "list against map"},
        {list, "", false, false, "list against string"},
        {list, 0, false, false, "list against number"},
        {map, "", false, false, "map against string"},
    };
    // Both orders are tried because a conversion applied to only one operand would pass one way
    // and fail the other.
    for (const Case& c : cases) {
        EXPECT_EQ(looseEquals(c.a, c.b), c.loose) << c.why;
        EXPECT_EQ(looseEquals(c.b, c.a), c.loose) << c.why << " (swapped)";
        EXPECT_EQ(strictEquals(c.a, c.b), c.strict) << c.why;
        EXPECT_EQ(strictEquals(c.b, c.a), c.strict) << c.why << " (swapped)";
    }
}

// A missing key reads as null, which is not loosely equal to false, so a flag that was never set
// can be told from one set to false. The stored false still equals 0.
TEST(Value, AbsentKeyComparesAsNull) {
    Value room = Value::newMap();
    room.set("visited", false);
    EXPECT_TRUE(looseEquals(room.get("missing"), Value()));
    EXPECT_FALSE(looseEquals(room.get("missing"), false));
    EXPECT_TRUE(looseEquals(room.get("visited"), 0));
}

}  // namespace
}  // namespace vel
