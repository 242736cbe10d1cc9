#pragma once
// The dynamic value every stored record is made of: null, bool, number, string, list or map.
// Lists and maps are shared by reference: copying a Value that holds a map aliases that map,
// so a record taken out of a store and changed later is changed in the store too.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vel {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using ListPtr = std::shared_ptr<ValueList>;
using MapPtr = std::shared_ptr<ValueMap>;

class Value {
public:
    enum class Type { Null, Bool, Number, String, List, Map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(double d) : v_(d) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(std::int64_t i) : v_(static_cast<double>(i)) {}
    // Any other integer type (unsigned, size_t, long long) would otherwise be ambiguous.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, int> && !std::same_as<T, std::int64_t>)
    Value(T i) : v_(static_cast<double>(i)) {}
    Value(const char* s) : v_(std::string(s ? s : "")) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    // A null pointer gives a null Value, so isList() always means list() can be used.
    Value(ListPtr l) : v_(std::move(l)) { if (!std::get<ListPtr>(v_)) v_ = std::monostate{}; }
    Value(MapPtr m) : v_(std::move(m)) { if (!std::get<MapPtr>(v_)) v_ = std::monostate{}; }
    // Any other pointer would silently become a bool.
    template <class T>
        requires(!std::same_as<std::remove_cv_t<T>, char>)
    Value(T*) = delete;

    static Value newList() { return Value(std::make_shared<ValueList>()); }
    static Value newMap() { return Value(std::make_shared<ValueMap>()); }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isList() const { return type() == Type::List; }
    bool isMap() const { return type() == Type::Map; }

    // Wrong type gives false, 0 or "" rather than failing: records are read by game rules that
    // treat a missing or odd value as "not set".
    bool asBool() const {
        const bool* b = std::get_if<bool>(&v_);
        return b && *b;
    }
    double asNumber() const {
        const double* d = std::get_if<double>(&v_);
        return d ? *d : 0.0;
    }
    const std::string& asString() const {
        const std::string* s = std::get_if<std::string>(&v_);
        return s ? *s : emptyString();
    }

    // The shared container itself, or a null pointer when this is not one. Copy the pointer to
    // keep the container beyond this Value.
    const ListPtr& list() const {
        const ListPtr* l = std::get_if<ListPtr>(&v_);
        return l ? *l : nullList();
    }
    const MapPtr& map() const {
        const MapPtr* m = std::get_if<MapPtr>(&v_);
        return m ? *m : nullMap();
    }

    // Map access. get() gives null when the key is absent or this is not a map; set() does
    // nothing on a non-map.
    Value get(const std::string& key) const;
    void set(const std::string& key, Value v);
    bool has(const std::string& key) const;

    // List access. size() also counts a map's entries; anything else has size 0.
    std::size_t size() const;
    Value at(std::size_t i) const;
    void push(Value v);

private:
    static const std::string& emptyString();
    static const ListPtr& nullList();
    static const MapPtr& nullMap();

    // Order matches Type.
    std::variant<std::monostate, bool, double, std::string, ListPtr, MapPtr> v_;
};

// The game's comparison rule, used whenever a room compares a record field with a value.
// Null equals only null (an absent key reads as null). A bool against another type counts as
// 1 or 0. A number against a string compares numerically when the whole string (surrounding
// whitespace allowed) reads as a decimal number. Strings compare exactly, numbers by ==, and
// lists or maps only by identity.
bool looseEquals(const Value& a, const Value& b);
// Same type, then looseEquals.
bool strictEquals(const Value& a, const Value& b);

// Lists and maps nested deeper than this are refused by the JSON conversions: deeper data is
// a list or map that contains itself, or a file that is not ours.
inline constexpr int kMaxValueDepth = 512;

// JSON form. Finite numbers are plain JSON numbers, written so that they read back bit for
// bit. NaN and the infinities, which JSON cannot hold, are the one-key object
// {"$number": "NaN" | "Infinity" | "-Infinity"}. A real map whose only key is "$number" or
// "$map" is wrapped as {"$map": {...}} so it never reads back as such a tag. Integers read as
// doubles; NaN reads back as a quiet NaN (its payload is not kept). Lists and maps shared in
// several places are written once per place and read back as separate copies. toJson copies
// strings as they are (dump() refuses invalid UTF-8; appendJson below does not). Both throw
// std::invalid_argument beyond kMaxValueDepth.
nlohmann::json toJson(const Value& v);
Value fromJson(const nlohmann::json& j);

// EntryPerLine puts each entry of the outermost list or map on its own line, so a store file
// reads (and diffs) one record per line; everything inside an entry stays compact.
enum class JsonLayout { Compact, EntryPerLine };

// Appends the JSON text of v (the document toJson(v) describes) to out without building a
// JSON tree. Invalid UTF-8 in a string is replaced by U+FFFD so the text always reads back;
// returns how many replacements were made. Throws std::invalid_argument beyond kMaxValueDepth.
std::size_t appendJson(const Value& v, std::string& out, JsonLayout layout = JsonLayout::Compact);

}  // namespace vel
