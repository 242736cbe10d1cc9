#pragma once
// What the place-phrase and thing-phrase tests share: the texts of both hint chains, their words as
// tokens, whether a text carries a phrase, where a name stands for a place, and the words the
// generated art drew for each plan (read from the label maps the generator writes).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vellorin::testkit::words {

std::string lower(std::string_view s);

// Whether `text` carries `phrase` as whole words, whatever their case. A possessive after the phrase
// still carries it ("The junk's deck" carries "junk"), and a name carries its plural ("The torpedo
// bay" carries "torpedo bays").
bool carries(std::string_view text, std::string_view phrase);

// The text's words and marks, lower case: "the junk's deck." is "the", "junk's", "deck", ".".
std::vector<std::string> tokens(std::string_view text);
std::string joined(const std::vector<std::string>& words);
bool isMark(const std::string& w);
// Whether the tokens `t` read `phrase` (as tokens) from `at` on; its last word may stand as an owner
// ("the Viking ship's TV" reads "Viking ship").
bool readsAt(const std::vector<std::string>& t, std::size_t at, const std::vector<std::string>& phrase);
// The longest of `phrases` that the tokens read from `at` on, or nullptr.
const std::vector<std::string>* longestAt(const std::vector<std::string>& t, std::size_t at,
                                          const std::vector<std::vector<std::string>>& phrases);

// "the X" after these words names where something is or where to go.
extern const std::set<std::string> kPlacePrepositions;
// The words that make a name a place's: its last word (or its owner's, "the sea cave's painting").
extern const std::set<std::string> kPlaceNouns;

// The place a name stands for, if it names one: the whole name when its last word is a place's
// ("the freighter's lower level"), else its owner when that is a place ("the sea cave's fire pit"
// is in the sea cave); for "A of the B", A when it is a place ("the roof of the house"), else B
// ("the floor of the torpedo bay").
std::optional<std::vector<std::string>> placeOf(const std::vector<std::string>& name);

// Every text either chain can answer with.
struct Text {
    std::string chain;  // "hint" or "solution"
    int milestone = 0;
    std::string words;
};
const std::vector<Text>& chainTexts();
std::string where(const Text& t);

// One label of the generated art, as its plan's label map records it.
struct DrawnLabel {
    std::string picture;  // the picture it stands on
    std::string what;     // "title", "back", "prop KEY", "hotspot hit_x", "mark ...", ...
    std::string hotspot;  // the hotspot it names, if any
    std::string state;    // and the form of it
    std::string text;
};
// Every plan's labels, by plan name.
const std::map<std::string, std::vector<DrawnLabel>>& drawnLabels();

}  // namespace vellorin::testkit::words
