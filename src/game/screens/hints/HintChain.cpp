/*
 * Walks linked tables of rows against the saved game and returns the first text it reaches.
 * Callers come in through hintFor or solutionFor, which wrap the store in a StoreView, give a
 * fixed text when no room is stored, and otherwise start evaluate at milestone 1. There the first
 * row whose tests hold either supplies the text or names the next table to search. Both chains are
 * built once, on first use, and are handed out as const.
 */
#include "screens/hints/HintChain.hpp"

#include <algorithm>

#include "screens/hints/HintTables.hpp"

namespace vellorin::hints {

// A stored value that is not a map counts as no record, so present() and value() treat it like a
// missing one.
vel::Value StoreView::record(const std::string& name) const {
    vel::Value r = store_.get(name);
    return r.isMap() ? r : vel::Value();
}

std::string StoreView::room() const {
    const vel::Value r = store_.get("CurrentRoomClass");
    return r.isString() ? r.asString() : std::string();
}

// NotEquals is the exact negation of Equals, so it also holds for a value that is not text. Both
// read words.front() and need at least one word. AnyOf recurses and is false for an empty list.
bool Test::holds(const StoreView& s) const {
    switch (kind) {
        case Kind::Present: return s.present(record);
        case Kind::Absent: return !s.present(record);
        case Kind::Equals: {
            const vel::Value v = s.value(record, key);
            return v.isString() && v.asString() == words.front();
        }
        case Kind::NotEquals: {
            const vel::Value v = s.value(record, key);
            return !(v.isString() && v.asString() == words.front());
        }
        case Kind::Set: return !s.value(record, key).isNull();
        case Kind::Unset: return s.present(record) && s.value(record, key).isNull();
        case Kind::NotSet: return s.value(record, key).isNull();
        // The comparison is exact, without tolerance, and a number stored as text does not match.
        case Kind::Number: {
            const vel::Value v = s.value(record, key);
            return v.isNumber() && std::find(numbers.begin(), numbers.end(), v.asNumber()) != numbers.end();
        }
        case Kind::Room: {
            const std::string r = s.room();
            return std::find(words.begin(), words.end(), r) != words.end();
        }
        case Kind::AnyOf:
            return std::any_of(any.begin(), any.end(), [&](const Test& t) { return t.holds(s); });
    }
    return false;
}

Result go(int n) {
    Result r;
    r.kind = Result::Kind::Milestone;
    r.milestone = n;
    return r;
}

// A helper's name has to go through here: a bare string converts to a Text result, and the name
// itself would be shown to the player.
Result as(std::string name) {
    Result r;
    r.kind = Result::Kind::Helper;
    r.text = std::move(name);
    return r;
}

// A second table with the same milestone number replaces the first.
void Chain::step(Table t) {
    const int n = t.milestone;
    steps_[n] = std::move(t);
}

void Chain::helper(Table t) {
    std::string name = t.name;
    helpers_[name] = std::move(t);
}

const Table* Chain::stepTable(int milestone) const {
    auto it = steps_.find(milestone);
    return it == steps_.end() ? nullptr : &it->second;
}

const Table* Chain::helperTable(const std::string& name) const {
    auto it = helpers_.find(name);
    return it == helpers_.end() ? nullptr : &it->second;
}

// For example, with a Door value in Raft and no FreighterWheel record, the hint chain goes from
// table 1 to table 3 and on to the helper FreighterPullerText, so the answer carries that helper's
// milestone, 2.
Answer Chain::evaluate(const StoreView& s, int first) const {
    const Table* table = stepTable(first);
    // Each hand-over moves to a later milestone's table or to a helper, and no helper hands back to the
    // table that led to it, so every table is visited at most once; the count bounds it all the same.
    for (std::size_t hops = 0; table && hops <= steps_.size() + helpers_.size(); ++hops) {
        const Row* hit = nullptr;
        for (const Row& row : table->rows)
            if (std::all_of(row.tests.begin(), row.tests.end(), [&](const Test& t) { return t.holds(s); })) {
                hit = &row;
                break;
            }
        if (!hit) break;
        const Result& r = hit->result;
        if (r.kind == Result::Kind::Text) return {r.text, table->milestone, table->name, hit->number};
        const bool step = r.kind == Result::Kind::Milestone;
        const Table* next = step ? stepTable(r.milestone) : helperTable(r.text);
        // Only a hand-over to a milestone must go forward. A helper may carry the same number as
        // the table that names it, or a lower one.
        if (!next || next == table || (step && next->milestone <= table->milestone)) break;
        table = next;
    }
    // Row 0 marks the fallback. The table named is the last one reached, or none if `first` has no
    // table.
    return {fallback, table ? table->milestone : first, table ? table->name : std::string(), 0};
}

namespace build {
// The braces fill Test in member order: kind, record, key, words, numbers, any. Reordering those
// members would misplace the values in all these builders.
Test present(std::string rec) { return {Test::Kind::Present, std::move(rec), {}, {}, {}, {}}; }
Test absent(std::string rec) { return {Test::Kind::Absent, std::move(rec), {}, {}, {}, {}}; }
Test eq(std::string rec, std::string key, std::string word) {
    return {Test::Kind::Equals, std::move(rec), std::move(key), {std::move(word)}, {}, {}};
}
Test ne(std::string rec, std::string key, std::string word) {
    return {Test::Kind::NotEquals, std::move(rec), std::move(key), {std::move(word)}, {}, {}};
}
Test set(std::string rec, std::string key) { return {Test::Kind::Set, std::move(rec), std::move(key), {}, {}, {}}; }
Test unset(std::string rec, std::string key) { return {Test::Kind::Unset, std::move(rec), std::move(key), {}, {}, {}}; }
Test notSet(std::string rec, std::string key) { return {Test::Kind::NotSet, std::move(rec), std::move(key), {}, {}, {}}; }
Test num(std::string rec, std::string key, std::vector<double> numbers) {
    return {Test::Kind::Number, std::move(rec), std::move(key), {}, std::move(numbers), {}};
}
Test room(std::vector<std::string> classes) { return {Test::Kind::Room, {}, {}, std::move(classes), {}, {}}; }
Test any(std::vector<Test> tests) { return {Test::Kind::AnyOf, {}, {}, {}, {}, std::move(tests)}; }
}  // namespace build

namespace rooms {
std::vector<std::string> but(const std::vector<std::string>& all, std::initializer_list<const char*> leaveOut,
                             std::initializer_list<const char*> plus) {
    std::vector<std::string> out;
    for (const auto& r : all)
        if (std::none_of(leaveOut.begin(), leaveOut.end(), [&](const char* b) { return r == b; })) out.push_back(r);
    out.insert(out.end(), plus.begin(), plus.end());
    return out;
}
}  // namespace rooms

const Chain& hintChain() {
    static const Chain chain = [] {
        Chain c;
        addHints01to16(c);
        addHints17to31(c);
        addHints32to46(c);
        addHints47to61(c);
        addHints62to76(c);
        addHints77to90(c);
        return c;
    }();
    return chain;
}

const Chain& solutionChain() {
    static const Chain chain = [] {
        Chain c;
        addSolutions(c);
        return c;
    }();
    return chain;
}

Answer hintFor(const vel::Value& store) {
    const StoreView s(store);
    // Without a room the chain is not consulted, and milestone 0 tells this answer from a table's.
    if (!s.hasRoom()) return {kNoRoomHint, 0, "GetHint", 1};
    return hintChain().evaluate(s);
}

Answer solutionFor(const vel::Value& store) {
    const StoreView s(store);
    if (!s.hasRoom()) return {kNoRoomSolution, 0, "GetSolution", 1};
    return solutionChain().evaluate(s);
}

}  // namespace vellorin::hints
