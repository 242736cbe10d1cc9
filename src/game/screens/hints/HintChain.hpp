#pragma once
// The hint chain and the solution chain, held as data: for each of the story's 90 milestones an ordered
// table of rows, each row a list of tests over the saved game (room records, the inventory-combination
// record "InvenPuzzle" and the current room) and a result, evaluated first match. A result is a text,
// the result of a later milestone's table (the milestone is done), or the result of a named helper
// table. Tables and rows carry the numbers of the milestone tables they were written from, so each can
// be read against its table row by row. Evaluation only reads the store.
#include <map>
#include <string>
#include <vector>

#include "engine/store/Value.hpp"

namespace vellorin::hints {

// What the chains read: the game store's data map as it stands.
class StoreView {
public:
    explicit StoreView(vel::Value store) : store_(std::move(store)) {}
    // The record stored under `name`, when it is a map (else null: the record is absent).
    vel::Value record(const std::string& name) const;
    bool present(const std::string& name) const { return record(name).isMap(); }
    // The key's value; null when the record or the key is absent (a key stored as null is absent).
    vel::Value value(const std::string& name, const std::string& key) const { return record(name).get(key); }
    // The current room's class name, "" when none is stored (or it is no text).
    std::string room() const;
    bool hasRoom() const { return !room().empty(); }

private:
    vel::Value store_;
};

// One test of a row.
struct Test {
    enum class Kind {
        Present,    // the record is present
        Absent,     // the record is absent
        Equals,     // the record is present and its key holds exactly the text
        NotEquals,  // the opposite: also when the record or the key is absent
        Set,        // the record is present and its key holds a value
        Unset,      // the record is present and its key is absent
        NotSet,     // the record or its key is absent
        Number,     // the key holds one of the numbers (a stored number, compared as a number)
        Room,       // the current room is one of the class names
        AnyOf,      // one of the tests in `any` holds
    };
    Kind kind = Kind::Present;
    std::string record, key;
    std::vector<std::string> words;  // Equals, NotEquals: one text; Room: the class names
    std::vector<double> numbers;
    std::vector<Test> any;

    bool holds(const StoreView& s) const;
};

// Where a row leads.
struct Result {
    enum class Kind { Text, Milestone, Helper };
    Kind kind = Kind::Text;
    std::string text;    // Text: the text itself; Helper: the helper table's name
    int milestone = 0;   // Milestone: the milestone whose table decides

    Result() = default;
    Result(const char* t) : text(t) {}
    Result(std::string t) : text(std::move(t)) {}
};
// Hands over to milestone `n`'s table.
Result go(int n);
// Hands over to the helper table `name`.
Result as(std::string name);

struct Row {
    int number = 0;
    std::vector<Test> tests;  // all must hold; none: the row always holds ("otherwise")
    Result result;
};

struct Table {
    int milestone = 0;
    std::string name;  // the step's or the helper's name
    std::vector<Row> rows;
};

// What a chain answered: the text, and the table and row that gave it.
struct Answer {
    std::string text;
    int milestone = 0;   // the milestone of the table whose row gave the text
    std::string table;
    int row = 0;
};

class Chain {
public:
    // The milestone tables (each under its milestone's number) and the helper tables (under their names).
    void step(Table t);
    void helper(Table t);

    // Milestone `first`'s table's answer for the store. A hand-over to a milestone goes only forward
    // (helpers belong to their step, or, as the throttle lever's table, are a sub-step of it), so every
    // evaluation ends; a table that would break that, or in which no row holds, answers `fallback` (the
    // tables' own tests rule both out).
    Answer evaluate(const StoreView& s, int first = 1) const;

    const std::map<int, Table>& steps() const { return steps_; }
    const std::map<std::string, Table>& helpers() const { return helpers_; }
    const Table* stepTable(int milestone) const;
    const Table* helperTable(const std::string& name) const;

    std::string fallback = "No hint at this time";

private:
    std::map<int, Table> steps_;
    std::map<std::string, Table> helpers_;
};

// --- Building the tables: each test reads as the table's condition does.
namespace build {
Test present(std::string rec);
Test absent(std::string rec);
Test eq(std::string rec, std::string key, std::string word);
Test ne(std::string rec, std::string key, std::string word);
Test set(std::string rec, std::string key);
Test unset(std::string rec, std::string key);     // the record present, the key absent
Test notSet(std::string rec, std::string key);    // the record absent, or present without the key
Test num(std::string rec, std::string key, std::vector<double> numbers);
Test room(std::vector<std::string> classes);
Test any(std::vector<Test> tests);
}  // namespace build

// The two chains of the game.
const Chain& hintChain();
const Chain& solutionChain();

// The chains' answers for a game store (the store's data map), as the hint panel shows them.
Answer hintFor(const vel::Value& store);
Answer solutionFor(const vel::Value& store);

// Fixed texts.
inline constexpr const char* kNoRoomHint = "You Just Got This hint!";
inline constexpr const char* kNoRoomSolution = "No Solution at this time.";

}  // namespace vellorin::hints
