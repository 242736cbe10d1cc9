/*
 * Implements the parts of the dynamic value that are not inline, and two ways of turning it into
 * JSON: a recursive conversion to and from a JSON tree, and a writer that appends text straight to
 * a string. Both directions carry a depth count, starting at 0, that each list or map checks
 * before its entries are visited, so data that contains itself ends in an exception rather than
 * endless recursion. The tree builder and the text writer apply the same tagging rules for
 * non-finite numbers and tag-like maps, and the reader undoes them, so a change to one has to be
 * made in the others. Container access goes through shared pointers, so changes show in each copy
 * of a Value.
 */
#include "engine/store/Value.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

namespace vel {

using nlohmann::json;

// ---- Value -------------------------------------------------------------------------------

const std::string& Value::emptyString() {
    // The accessors return references, so the fallback for a wrong type must outlive the call; a
    // function-local static does, and is built on first use.
    static const std::string empty;
    return empty;
}

const ListPtr& Value::nullList() {
    static const ListPtr none;
    return none;
}

const MapPtr& Value::nullMap() {
    static const MapPtr none;
    return none;
}

// Returns a copy, so changing a number or string got this way leaves the map alone, while a list
// or map got this way is still the stored one. The pointer is dereferenced unchecked: the
// constructors turn a null pointer into a null Value, but a Value that was moved from must be
// assigned again first.
Value Value::get(const std::string& key) const {
    const MapPtr* m = std::get_if<MapPtr>(&v_);
    if (!m) return {};
    const auto it = (*m)->find(key);
    return it == (*m)->end() ? Value() : it->second;
}

// Writes into the shared map, so other Values holding that map see the change. Setting null keeps
// the key: has() then gives true although get() gives null. Putting a map into itself makes a
// cycle, which the JSON conversions refuse at their depth limit.
void Value::set(const std::string& key, Value v) {
    if (const MapPtr* m = std::get_if<MapPtr>(&v_)) (**m)[key] = std::move(v);
}

bool Value::has(const std::string& key) const {
    const MapPtr* m = std::get_if<MapPtr>(&v_);
    return m && (*m)->contains(key);
}

std::size_t Value::size() const {
    if (const ListPtr* l = std::get_if<ListPtr>(&v_)) return (*l)->size();
    if (const MapPtr* m = std::get_if<MapPtr>(&v_)) return (*m)->size();
    return 0;
}

// An index past the end gives null, the same as a stored null; compare with size() where the
// difference matters.
Value Value::at(std::size_t i) const {
    const ListPtr* l = std::get_if<ListPtr>(&v_);
    return l && i < (*l)->size() ? (**l)[i] : Value();
}

void Value::push(Value v) {
    if (const ListPtr* l = std::get_if<ListPtr>(&v_)) (*l)->push_back(std::move(v));
}

// ---- Comparison --------------------------------------------------------------------------

namespace {

// The whole string, less surrounding whitespace, as a decimal number. from_chars alone would
// also take "inf" and "nan", which no record ever meant as a number, and refuses a leading '+'.
std::optional<double> readNumber(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    // For "  42 " first is 2 and the last kept index is 3, so the length is 3 - 2 + 1 = 2.
    s = s.substr(first, s.find_last_not_of(kSpace) - first + 1);
    // Takes off one '+' only. "+5" goes on as "5", while "+" and "+-5" are refused here, since
    // from_chars would otherwise read the "-5" that is left.
    if (s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-') return std::nullopt;
    }
    const std::size_t lead = s.front() == '-' ? 1 : 0;
    // Demanding a digit or '.' after the optional minus is what shuts out "inf" and "nan"; "-.5"
    // passes.
    if (lead >= s.size() || !((s[lead] >= '0' && s[lead] <= '9') || s[lead] == '.')) return std::nullopt;
    double d = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    // Requires that all of the text was used: "0x10" stops at the 'x' after reading 0 and is
    // refused. A number too large for a double, such as "1e999", is refused through ec.
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return d;
}

}  // namespace

// Applies the conversions in a fixed order: null first, then equal types, then bools turned into
// numbers, then number against string. The result is not transitive: the number 1 equals both "1"
// and "1.0", yet those two strings differ.
bool looseEquals(const Value& a, const Value& b) {
    using T = Value::Type;
    const T ta = a.type(), tb = b.type();
    if (ta == T::Null || tb == T::Null) return ta == tb;
    if (ta == tb) {
        switch (ta) {
            case T::Bool: return a.asBool() == b.asBool();
            // NaN is unequal even to itself here, so a record field holding NaN matches nothing.
            case T::Number: return a.asNumber() == b.asNumber();
            case T::String: return a.asString() == b.asString();
            case T::List: return a.list() == b.list();
            case T::Map: return a.map() == b.map();
            case T::Null: break;
        }
        return true;
    }
    // Recurses at most once, because two bools were already handled above and the converted side
    // is now a number. So true equals "1" (1.0 against a parsed 1), but not "true", which does not
    // read as a number.
    if (ta == T::Bool) return looseEquals(Value(a.asBool() ? 1.0 : 0.0), b);
    if (tb == T::Bool) return looseEquals(a, Value(b.asBool() ? 1.0 : 0.0));
    if (ta == T::Number && tb == T::String) {
        const auto n = readNumber(b.asString());
        return n && *n == a.asNumber();
    }
    if (ta == T::String && tb == T::Number) {
        const auto n = readNumber(a.asString());
        return n && *n == b.asNumber();
    }
    return false;
}

// The type test comes first so that none of the conversions in looseEquals can apply: 1 and true
// are loosely equal but not strictly.
bool strictEquals(const Value& a, const Value& b) { return a.type() == b.type() && looseEquals(a, b); }

// ---- JSON --------------------------------------------------------------------------------

namespace {

constexpr std::string_view kNumberTag = "$number";
constexpr std::string_view kMapTag = "$map";

// Expects a NaN or an infinity; callers test isfinite first, as a finite number would get an
// infinity's name.
const char* nonFiniteName(double d) {
    if (std::isnan(d)) return "NaN";
    return d > 0 ? "Infinity" : "-Infinity";
}

std::optional<double> nonFiniteFromName(std::string_view name) {
    if (name == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (name == "Infinity") return std::numeric_limits<double>::infinity();
    if (name == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// A real map of this shape would read back as a tag, so it is written wrapped in {"$map": ...}.
bool looksLikeTag(const ValueMap& m) {
    // Goes by the key alone, so {"$number": 5} is wrapped too, although the reader would not take
    // it for a tag. The size test must stay first: begin() of an empty map cannot be dereferenced.
    return m.size() == 1 && (m.begin()->first == kNumberTag || m.begin()->first == kMapTag);
}

// The outermost container has depth 0, so 512 nested levels pass and the 513th throws. Scalars are
// not checked, so the deepest allowed container can still hold them.
void checkDepth(int depth) {
    if (depth >= kMaxValueDepth)
        throw std::invalid_argument("lists or maps nested deeper than " + std::to_string(kMaxValueDepth) +
                                    " levels (does one contain itself?)");
}

json toJsonAt(const Value& v, int depth) {
    switch (v.type()) {
        case Value::Type::Null: return nullptr;
        case Value::Type::Bool: return v.asBool();
        case Value::Type::Number: {
            const double d = v.asNumber();
            if (std::isfinite(d)) return d;
            json tag = json::object();
            tag[std::string(kNumberTag)] = nonFiniteName(d);
            return tag;
        }
        case Value::Type::String: return v.asString();
        case Value::Type::List: {
            checkDepth(depth);
            const ValueList& l = *v.list();
            json arr = json::array();
            auto& out = arr.get_ref<json::array_t&>();
            out.reserve(l.size());
            for (const Value& e : l) out.push_back(toJsonAt(e, depth + 1));
            return arr;
        }
        case Value::Type::Map: {
            checkDepth(depth);
            const ValueMap& m = *v.map();
            json obj = json::object();
            auto& out = obj.get_ref<json::object_t&>();
            // Both maps are ordered by key, so each new entry belongs at the end and the hint
            // spares a search per insertion.
            for (const auto& [k, e] : m) out.emplace_hint(out.end(), k, toJsonAt(e, depth + 1));
            if (!looksLikeTag(m)) return obj;
            json wrap = json::object();
            // The wrapper does not count as a level of depth, here or in the reader, so whatever
            // was accepted for writing is also within the limit when read back.
            wrap[std::string(kMapTag)] = std::move(obj);
            return wrap;
        }
    }
    return nullptr;
}

Value fromJsonAt(const json& j, int depth);

// Reads an object as a plain map without looking for a tag at this level; its entries go through
// fromJsonAt and may be tags again.
Value mapFromJson(const json& obj, int depth) {
    checkDepth(depth);
    auto m = std::make_shared<ValueMap>();
    for (const auto& [k, e] : obj.get_ref<const json::object_t&>()) m->emplace_hint(m->end(), k, fromJsonAt(e, depth + 1));
    return Value(std::move(m));
}

Value fromJsonAt(const json& j, int depth) {
    switch (j.type()) {
        case json::value_t::boolean: return j.get<bool>();
        // Integers beyond 2^53 are rounded to the nearest double: 9007199254740993 becomes
        // 9007199254740992.
        case json::value_t::number_integer: return static_cast<double>(j.get<std::int64_t>());
        case json::value_t::number_unsigned: return static_cast<double>(j.get<std::uint64_t>());
        case json::value_t::number_float: return j.get<double>();
        case json::value_t::string: return j.get_ref<const std::string&>();
        case json::value_t::array: {
            checkDepth(depth);
            auto l = std::make_shared<ValueList>();
            l->reserve(j.size());
            for (const json& e : j) l->push_back(fromJsonAt(e, depth + 1));
            return Value(std::move(l));
        }
        case json::value_t::object: {
            if (j.size() == 1) {
                const auto it = j.begin();
                if (it.key() == kNumberTag && it->is_string()) {
                    // An unknown name is no error: the object falls through to the end of the case
                    // and is read as an ordinary map with the key "$number".
                    if (const auto d = nonFiniteFromName(it->get_ref<const std::string&>())) return *d;
                } else if (it.key() == kMapTag && it->is_object()) {
                    // Goes to mapFromJson rather than fromJsonAt so that the inner object is not
                    // tested for a tag again. {"$map": {"$number": "NaN"}} thus gives back a map
                    // holding the string "NaN", not the number.
                    return mapFromJson(*it, depth);
                }
            }
            return mapFromJson(j, depth);
        }
        case json::value_t::null:
        case json::value_t::binary:
        case json::value_t::discarded: break;
    }
    return {};
}

// Length of the well-formed UTF-8 sequence starting at s[i] (a byte >= 0x80), or 0. Overlong
// forms, surrogates and code points past U+10FFFF are refused, as a JSON reader refuses them.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = byte(i);
    std::size_t n = 0;
    // The allowed range of the second byte. Narrowing it for four lead bytes below rules out the
    // remaining overlong forms (E0, F0), surrogates (ED) and values past U+10FFFF (F4); later
    // bytes need just the general 10xxxxxx test.
    unsigned lo = 0x80, hi = 0xBF;
    // Covers stray continuation bytes (80 to BF) and C0 and C1, which could only start overlong
    // two-byte forms.
    if (c < 0xC2) return 0;
    if (c < 0xE0) {
        n = 2;
    } else if (c < 0xF0) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c < 0xF5) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The length test must come first, as it keeps the byte reads inside the string when a
    // sequence is cut off at the end.
    if (s.size() - i < n || byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

std::uint64_t load8(const char* p) {
    std::uint64_t w;
    // memcpy because the text may start at any address. Byte order does not matter: the word is
    // tested as a whole and copied back unchanged.
    std::memcpy(&w, p, 8);
    return w;
}

// Whether any of the eight bytes is a control character, '"', '\\' or not ASCII.
bool needsCare(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    // XOR with a repeated character turns a matching byte into 0, and subtracting 1 from that
    // borrows into its top bit. A borrow can also mark a higher neighbour, but only when a real
    // match lies below it, so the yes-or-no answer stays right.
    const auto anyZero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
    // The same idea for control characters: 0x1F - 0x20 gives 0xFF, with the top bit set, whereas
    // 0x20 gives 0. Bytes from 0x80 up are left to the first term of the result.
    const std::uint64_t below20 = (w - 0x20 * ones) & ~w & highs;
    return (w & highs) | below20 | anyZero(w ^ ('"' * ones)) | anyZero(w ^ ('\\' * ones));
}

// Writes straight into the string's storage: the string is kept sized to its capacity while
// writing and trimmed at the end, so each token is a bounds check and a store, not a call.
class Writer {
public:
    // Remembers where the existing text ends, so that output is appended and a failure can cut
    // back to that point. Until the destructor runs, the string is longer than its real content
    // and must not be used by others.
    Writer(std::string& out, JsonLayout layout) : out_(out), layout_(layout), start_(out.size()) {
        out_.resize(std::max(out_.capacity(), start_ + 64));
        cur_ = out_.data() + start_;
        lim_ = out_.data() + out_.size();
    }
    // Drops a partial text if writing threw.
    ~Writer() { out_.resize(done_ ? static_cast<std::size_t>(cur_ - out_.data()) : start_); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    std::size_t write(const Value& v) {
        value(v, 0);
        // Set only once the whole value is written; an exception from checkDepth or from growing
        // skips it, and the destructor then restores the old length.
        done_ = true;
        return replaced_;
    }

private:
    // Scalars are written in line: they are nearly every value, and a call each would cost more
    // than writing them.
    void value(const Value& v, int depth) {
        switch (v.type()) {
            case Value::Type::Null: put("null"); break;
            case Value::Type::Bool: put(v.asBool() ? std::string_view("true") : std::string_view("false")); break;
            case Value::Type::Number: number(v.asNumber()); break;
            case Value::Type::String: string(v.asString()); break;
            case Value::Type::List: list(*v.list(), depth); break;
            case Value::Type::Map: map(*v.map(), depth); break;
        }
    }

    [[gnu::noinline]] void list(const ValueList& l, int depth) {
        checkDepth(depth);
        const bool lines = entryPerLine(depth);
        put('[');
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (i) put(',');
            if (lines) put('\n');
            value(l[i], depth + 1);
        }
        // With one entry per line, [1, 2] becomes "[", "1.0,", "2.0" and "]" on four lines, while
        // an empty list stays "[]".
        if (lines && !l.empty()) put('\n');
        put(']');
    }

    [[gnu::noinline]] void map(const ValueMap& m, int depth) {
        checkDepth(depth);
        const bool wrap = looksLikeTag(m);
        if (wrap) put("{\"$map\":");
        const bool lines = entryPerLine(depth);
        put('{');
        bool first = true;
        for (const auto& [k, e] : m) {
            if (!first) put(',');
            if (lines) put('\n');
            first = false;
            string(k);
            put(':');
            value(e, depth + 1);
        }
        if (lines && !m.empty()) put('\n');
        put('}');
        if (wrap) put('}');
    }

    bool entryPerLine(int depth) const { return layout_ == JsonLayout::EntryPerLine && depth == 0; }

    // Ensures n writable bytes at the returned position without advancing cur_; the caller does
    // that. Pointers from an earlier call may dangle afterwards, because growing can move the
    // storage.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(lim_ - cur_) < n) [[unlikely]]
            grow(n);
        return cur_;
    }
    [[gnu::noinline]] void grow(std::size_t n) {
        // The offset must be taken before the resize, which may invalidate cur_. At least doubling
        // keeps copying cheap overall; with size 64, 60 used and 100 wanted, the new size is
        // max(128, 160) = 160.
        const auto used = static_cast<std::size_t>(cur_ - out_.data());
        out_.resize(std::max(out_.size() * 2, used + n));
        cur_ = out_.data() + used;
        lim_ = out_.data() + out_.size();
    }
    void put(char c) { *room(1) = c, ++cur_; }
    void put(std::string_view s) {
        std::memcpy(room(s.size()), s.data(), s.size());
        cur_ += s.size();
    }

    void number(double d) {
        if (!std::isfinite(d)) {
            put("{\"$number\":\"");
            put(nonFiniteName(d));
            put("\"}");
            return;
        }
        char* const begin = room(32);
        char* end;
        // Whole numbers (counters, slots, pages) are most of what a store holds: print them as
        // integers, which is exact below 1e15 and much cheaper than the shortest-form search.
        // The ".0" keeps them reals in the file, and keeps -0 negative.
        if (std::fabs(d) < 1e15) {
            const auto whole = static_cast<std::int64_t>(d);
            // Fractions fail the comparison, since 2.5 becomes 2. Negative zero would pass it and
            // lose its sign as an integer, so it goes on to the general form and comes out as
            // "-0.0".
            if (static_cast<double>(whole) == d && !(whole == 0 && std::signbit(d))) {
                end = std::to_chars(begin, begin + 32, whole).ptr;
                std::memcpy(end, ".0", 2);
                cur_ = end + 2;
                return;
            }
        }
        end = std::to_chars(begin, begin + 32, d).ptr;  // shortest form that reads back bit for bit
        // Large whole numbers can come out without point or exponent: 2^53 gives
        // "9007199254740992" and needs the ".0" added, whereas 1e22 gives "1e+22" and does not.
        if (std::find_if(begin, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
            std::memcpy(end, ".0", 2);
            end += 2;
        }
        cur_ = end;
    }

    void string(std::string_view s) {
        // Worst case: every byte becomes a six-byte \u00XX escape.
        char* p = room(s.size() * 6 + 2);
        *p++ = '"';
        // No step in the loop header: each branch moves i past what it consumed. After one byte
        // handled singly, the next round tries eight at a time again.
        for (std::size_t i = 0; i < s.size();) {
            // Eight bytes at a time while none of them needs escaping or checking.
            for (std::uint64_t w; s.size() - i >= 8 && !needsCare(w = load8(s.data() + i)); i += 8, p += 8)
                std::memcpy(p, &w, 8);
            if (i == s.size()) break;
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                *p++ = static_cast<char>(c);
                ++i;
                continue;
            }
            if (c >= 0x80) {
                if (const std::size_t n = utf8Length(s, i)) {
                    std::memcpy(p, s.data() + i, n);
                    p += n;
                    i += n;
                } else {
                    std::memcpy(p, "\xEF\xBF\xBD", 3);
                    p += 3;
                    // Only one byte is skipped, so each byte of a broken sequence is judged anew:
                    // a string ending in E2 82 gives two replacement characters and adds 2 to the
                    // count.
                    ++replaced_;
                    ++i;
                }
                continue;
            }
            *p++ = '\\';
            switch (c) {
                case '"': *p++ = '"'; break;
                case '\\': *p++ = '\\'; break;
                case '\n': *p++ = 'n'; break;
                case '\r': *p++ = 'r'; break;
                case '\t': *p++ = 't'; break;
                case '\b': *p++ = 'b'; break;
                case '\f': *p++ = 'f'; break;
                default:
                    static constexpr char kHex[] = "0123456789abcdef";
                    std::memcpy(p, "u00", 3);
                    p[3] = kHex[c >> 4];
                    p[4] = kHex[c & 0xF];
                    p += 5;
            }
            ++i;
        }
        *p++ = '"';
        // Room for the worst case was reserved once up front, so p stayed valid throughout and the
        // writer's position is updated just here.
        cur_ = p;
    }

    std::string& out_;
    JsonLayout layout_;
    std::size_t start_;
    char* cur_ = nullptr;  // next byte to write
    char* lim_ = nullptr;  // end of the string's current storage
    std::size_t replaced_ = 0;
    bool done_ = false;
};

}  // namespace

json toJson(const Value& v) { return toJsonAt(v, 0); }

Value fromJson(const json& j) { return fromJsonAt(j, 0); }

// The temporary Writer is destroyed at the end of this statement, which trims out to its real
// length before the caller sees it; the count has been returned by value by then.
std::size_t appendJson(const Value& v, std::string& out, JsonLayout layout) { return Writer(out, layout).write(v); }

}  // namespace vel
