/*
 * Checks that a Value turned into JSON and back is the same Value, and that one nested too deeply
 * is refused. A Value takes two roads to text: toJson builds a JSON tree that is then dumped, and
 * appendJson writes the text directly. Both are read back through json::parse and fromJson, and
 * the round-trip tests hold the two to the same result. Other tests fix the exact text: the tags
 * for numbers JSON has no form for, the layouts and the replacement of invalid UTF-8.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StoreTestSupport.hpp"
#include "engine/store/Value.hpp"

namespace vel {
namespace {

using nlohmann::json;
using test::sameValue;

std::string written(const Value& v, JsonLayout layout = JsonLayout::Compact) {
    std::string out;
    // appendJson adds to the end of out; the count of replaced bytes it returns is dropped here.
    appendJson(v, out, layout);
    return out;
}

// Both ways a Value becomes text: through the JSON tree, and written directly.
Value viaTree(const Value& v) { return fromJson(json::parse(toJson(v).dump())); }
Value viaWriter(const Value& v) { return fromJson(json::parse(written(v))); }

// Doubles that can lose bits when printed with too few digits or passed through an integer.
// 9007199254740993 lies halfway between the doubles 2^53 and 2^53 + 2 and rounds to the even one,
// 2^53.
std::vector<double> trickyDoubles() {
    return {0.0,
            -0.0,
            0.1,
            1.0 / 3.0,
            -2.5,
            1e-300,
            5e-324,  // smallest subnormal
            std::numeric_limits<double>::max(),
            -std::numeric_limits<double>::max(),
            9007199254740994.0,  // 2^53 + 2
            9007199254740993.0,  // rounds to 2^53: must stay what it rounded to
            18446744073709551616.0,  // 2^64, past every JSON integer type
            1e21,
            123456789.125,
            3.141592653589793,
            42.0};
}

TEST(Json, NumbersReadBackBitForBit) {
    for (double d : trickyDoubles()) {
        EXPECT_TRUE(sameValue(viaTree(d), d)) << "tree " << d;
        EXPECT_TRUE(sameValue(viaWriter(d), d)) << "writer " << d;
    }
}

// The written form has a fraction or an exponent, so a parser reads a float even for a whole
// number. Without it, -0 would be read as the integer 0 and lose its sign.
TEST(Json, FiniteNumbersStayPlainJsonNumbers) {
    EXPECT_TRUE(toJson(0.1).is_number_float());
    EXPECT_EQ(written(0.1), "0.1");
    EXPECT_EQ(written(42), "42.0");
    EXPECT_EQ(written(-0.0), "-0.0");
    EXPECT_EQ(written(1e21), "1e+21");
}

TEST(Json, NonFiniteNumbersUseTheNumberTag) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double d;
        const char* text;
    };
    for (const Case& c : {Case{std::numeric_limits<double>::quiet_NaN(), R"({"$number":"NaN"})"},
                          Case{inf, R"({"$number":"Infinity"})"}, Case{-inf, R"({"$number":"-Infinity"})"}}) {
        EXPECT_EQ(written(c.d), c.text);
        EXPECT_EQ(toJson(c.d), json::parse(c.text));
        for (const Value& back : {viaTree(c.d), viaWriter(c.d)}) {
            ASSERT_TRUE(back.isNumber()) << c.text;
            // NaN is unequal to itself, so EXPECT_EQ could not pass for it.
            if (std::isnan(c.d))
                EXPECT_TRUE(std::isnan(back.asNumber()));
            else
                EXPECT_EQ(back.asNumber(), c.d);
        }
    }
}

// A real map shaped like a tag must come back as that map, not as a number or its inside.
TEST(Json, MapsShapedLikeTagsRoundTrip) {
    const auto single = [](const char* key, Value v) {
        Value m = Value::newMap();
        m.set(key, std::move(v));
        return m;
    };
    // A tag has exactly one key. This map has two, so it is no tag and is written as it stands.
    Value twoKeys = single("$number", "NaN");
    twoKeys.set("other", 1);
    const std::vector<Value> cases = {
        single("$number", "NaN"),
        single("$number", "Infinity"),
        single("$number", 3),
        single("$map", Value::newMap()),
        single("$map", single("$number", "-Infinity")),
        single("$map", 5),
        twoKeys,
    };
    for (const Value& v : cases) {
        EXPECT_TRUE(sameValue(viaTree(v), v)) << written(v);
        EXPECT_TRUE(sameValue(viaWriter(v), v)) << written(v);
    }
    // A one-key map that looks like a tag is wrapped in $map, which tells the reader to take the
    // inside as a plain map. Unwrapped, this text would read back as the number NaN.
    EXPECT_EQ(written(cases[0]), R"({"$map":{"$number":"NaN"}})");
    EXPECT_EQ(written(twoKeys), R"({"$number":"NaN","other":1.0})");
}

TEST(Json, IntegersReadAsNumbers) {
    const Value v = fromJson(json::parse(R"({"a": 3, "b": -7, "c": 18446744073709551615})"));
    EXPECT_TRUE(strictEquals(v.get("a"), 3.0));
    EXPECT_TRUE(strictEquals(v.get("b"), -7.0));
    // 2^64 - 1 has no double of its own: the value read and the literal here both round to 2^64.
    EXPECT_EQ(v.get("c").asNumber(), 18446744073709551615.0);
}

TEST(Json, NestedStructureAndStringsRoundTrip) {
    Value root = Value::newMap();
    Value list = Value::newList();
    for (const char* s : {"zeta", "alpha", "mid"}) list.push(s);  // order must survive
    list.push(Value());
    list.push(false);
    Value inner = Value::newMap();
    inner.set("deeper", Value::newList());
    // get returns a handle to the same list, so this push changes the one held by inner.
    inner.get("deeper").push(Value::newMap());
    list.push(inner);
    root.set("list", list);
    root.set("text", "quote \" backslash \\ newline \n tab \t bell \x07 del \x7f e\xcc\x81 \xf0\x9f\x97\x9d");
    root.set("", "empty key");
    root.set("nothing", Value());
    root.set("yes", true);

    EXPECT_TRUE(sameValue(viaTree(root), root));
    EXPECT_TRUE(sameValue(viaWriter(root), root));
    // The writer describes the very document the tree holds.
    EXPECT_EQ(json::parse(written(root)), toJson(root));
}

TEST(Json, WriterReplacesInvalidUtf8SoTheTextAlwaysReads) {
    struct Case {
        std::string in;
        std::string out;
        std::size_t replaced;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // Each byte outside a valid sequence gets its own U+FFFD, so the count is one of bytes: the
    // surrogate's three bytes give three. In the overlong case the literal is split before the b,
    // which would otherwise be read as a further hex digit of the escape.
    const std::vector<Case> cases = {
        {"plain", "plain", 0},
        {"caf\xc3\xa9", "caf\xc3\xa9", 0},
        {"\xff", fffd, 1},
        {"a\xc0\xaf" "b", "a" + fffd + fffd + "b", 2},      // overlong '/'
        {"\xed\xa0\x80", fffd + fffd + fffd, 3},              // UTF-16 surrogate
        {"\xf4\x90\x80\x80", fffd + fffd + fffd + fffd, 4},   // past U+10FFFF
        {"end \xe2\x82", "end " + fffd + fffd, 2},            // cut short
        {"\xe2\x82\xac ok", "\xe2\x82\xac ok", 0},
        // Longer runs are scanned eight bytes at a time: a bad byte or escape deep inside one.
        {"a long run of plain text \xff then \"more\" text\x01 and a tail",
         "a long run of plain text " + fffd + " then \"more\" text\x01 and a tail", 1},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(appendJson(c.in, out), c.replaced) << out;
        EXPECT_EQ(fromJson(json::parse(out)).asString(), c.out) << out;
    }
}

// The outermost map or list is broken over lines; what is inside it stays compact, and an empty
// one gets no line break.
TEST(Json, EntryPerLinePutsEachOuterEntryOnItsOwnLine) {
    Value root = Value::newMap();
    root.set("a", 1);
    Value b = Value::newMap();
    b.set("c", Value::newList());
    b.get("c").push(1);
    b.get("c").push(2);
    root.set("b", b);
    EXPECT_EQ(written(root, JsonLayout::EntryPerLine), "{\n\"a\":1.0,\n\"b\":{\"c\":[1.0,2.0]}\n}");
    EXPECT_EQ(written(Value::newMap(), JsonLayout::EntryPerLine), "{}");
    EXPECT_EQ(written(root.get("b").get("c"), JsonLayout::EntryPerLine), "[\n1.0,\n2.0\n]");
}

// Handles share their list, so pushing through at grows the tree under root. The innermost list
// counts as a level: nested(3) gives [[[]]].
Value nested(int levels) {
    Value root = Value::newList();
    Value at = root;
    for (int i = 1; i < levels; ++i) {
        Value next = Value::newList();
        at.push(next);
        at = next;
    }
    return root;
}

TEST(Json, DepthIsLimited) {
    const Value deepest = nested(kMaxValueDepth);
    EXPECT_NO_THROW(toJson(deepest));
    EXPECT_NO_THROW(written(deepest));
    EXPECT_NO_THROW(fromJson(toJson(deepest)));

    const Value tooDeep = nested(kMaxValueDepth + 1);
    EXPECT_THROW(toJson(tooDeep), std::invalid_argument);
    EXPECT_THROW(written(tooDeep), std::invalid_argument);
    json text = json::array();
    // The array starts as one level and each turn wraps it in another, which makes kMaxValueDepth
    // + 1 levels, one too many.
    for (int i = 0; i < kMaxValueDepth; ++i) text = json::array({std::move(text)});
    EXPECT_THROW(fromJson(text), std::invalid_argument);
}

TEST(Json, MapContainingItselfIsRefusedNotRecursedForever) {
    Value room = Value::newMap();
    room.set("self", room);
    // Walking this map would never end, so both ways must throw before the stack runs out.
    EXPECT_THROW(toJson(room), std::invalid_argument);
    EXPECT_THROW(written(room), std::invalid_argument);
    room.map()->clear();  // break the cycle so the map is freed
}

}  // namespace
}  // namespace vel
