// The hints' and solutions' words for places are the screen's words. Every text of both chains that
// sends the player somewhere names the place by words a room's title (or the way back to it) carries:
// the plan's own title, or one of the names its plan lists (MediaPlan::names), which the placeholder
// art writes beneath the title. Three checks: the names are real rooms' by words the texts use; the
// art draws every name on its room; and a scan of every text finds the places it names and asks that
// each is on the screen or among the names, so that a phrase added to a text later is caught (the
// scan knows a place by the words the game's places go by: cave, deck, chamber, ship and so on).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HintWords.hpp"
#include "Probe.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/hints/PlacePhrases.hpp"

namespace vellorin::testkit {
namespace {

using namespace words;

// --- The scan for the places a text names

// Words that end the name that follows "the": what comes after them is another thing or place
// ("the cave above the waterfall" names the cave, and the waterfall after "above").
const std::set<std::string> kNameEnds = {"in",    "at",    "on",     "to",     "near",  "around", "behind", "inside",
                                         "from",  "into",  "under",  "beside", "below", "above",  "by",     "with",
                                         "for",   "onto",  "aboard", "before", "close", "up",     "down",   "over",
                                         "across", "uphill", "and",  "or",     "then",  "until",  "so",     "that",
                                         "there", "is",    "are",    "was",    "can",   "could",  "holds",  "hold",
                                         "helps", "help",  "where",  "which",  "it",    "as",     "when",   "if",
                                         "while", "now",   "wait",   "waits",  "belongs", "look", "looks",  "make",
                                         "makes", "has",   "have",   "had",    "you",   "tells",  "name",   "names",
                                         "show",  "shows", "set",    "again",  "first"};
// Words before the name that say which of several, not what it is called ("the other dig site").
const std::set<std::string> kRelativeWords = {"other", "nearby"};

struct Named {
    std::string phrase;  // the place as the text names it, lower case
    bool known = false;  // one of the known phrases, matched whole
};

// Every place `text` names by "the X" after a word of place: a known phrase first (the longest that
// the words begin with), else the name up to where it ends, read as placeOf reads it.
std::vector<Named> placesNamedIn(std::string_view text, const std::vector<std::string>& knownPhrases) {
    std::vector<std::vector<std::string>> table;
    for (const auto& k : knownPhrases) table.push_back(tokens(k));
    const std::vector<std::string> t = tokens(text);
    std::vector<Named> out;
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (!kPlacePrepositions.count(t[i]) || t[i + 1] != "the") continue;
        std::size_t at = i + 2;
        // A known phrase may stand as the owner of a thing ("the Viking ship's TV").
        if (const auto* best = longestAt(t, at, table)) {
            out.push_back({joined(*best), true});
            i = at + best->size() - 1;  // its own words are read as part of it
            continue;
        }
        while (at < t.size() && kRelativeWords.count(t[at])) ++at;
        std::vector<std::string> name;
        for (std::size_t k = at; k < t.size(); ++k) {
            const std::string& w = t[k];
            if (isMark(w)) break;
            if (w == "of" && k + 1 < t.size() && (t[k + 1] == "the" || t[k + 1] == "this")) {
                name.insert(name.end(), {"of", "the"});  // "of this cave" reads as "of the cave"
                ++k;
                continue;
            }
            if (kNameEnds.count(w)) {
                // A word of place that closes the sentence's part goes with the name ("the dig below,").
                if (kPlacePrepositions.count(w) && (k + 1 == t.size() || isMark(t[k + 1])) && !name.empty())
                    name.push_back(w);
                break;
            }
            name.push_back(w);
        }
        if (const auto place = placeOf(name)) out.push_back({joined(*place), false});
    }
    return out;
}

// --- What the screen shows

struct ScreenWords {
    std::map<std::string, std::vector<std::string>> titles;  // by plan: every title the art drew
    std::map<std::string, std::vector<std::string>> backs;   // by plan: its back button's words
};

const ScreenWords& screenWords() {
    static const ScreenWords words = [] {
        ScreenWords w;
        for (const auto& [plan, labels] : drawnLabels())
            for (const auto& l : labels) {
                // The scene's other names stand beneath its title: both name it.
                if (l.what == "title" || l.what == "names") w.titles[plan].push_back(l.text);
                if (l.what == "back") w.backs[plan].push_back(l.text);
            }
        return w;
    }();
    return words;
}

// Where each room's back button leads, as the room itself says on a fresh game.
const std::map<std::string, media::StartView>& roomStarts() {
    static const auto starts = media::probeRoomStarts();
    return starts;
}

// Whether the screen shows `phrase` as `room`'s name: on a title the art drew for it, or on the back
// button of a room whose way back leads to it.
bool roomShows(const std::string& room, std::string_view phrase) {
    const ScreenWords& w = screenWords();
    if (auto it = w.titles.find(room); it != w.titles.end())
        for (const auto& t : it->second)
            if (carries(t, phrase)) return true;
    for (const auto& [from, start] : roomStarts()) {
        if (start.back != room) continue;
        if (auto it = w.backs.find(from); it != w.backs.end())
            for (const auto& b : it->second)
                if (carries(b, phrase)) return true;
    }
    return false;
}


// ---------------------------------------------------------------------------------------------
// The scan itself

struct ScanCase {
    const char* text;
    std::vector<std::string> places;
};

TEST(PlacePhraseScan, FindsThePlacesASentenceNamesAndLeavesTheThings) {
    const ScanCase cases[] = {
        // a known phrase is taken whole, not cut where a name would end
        {"There is something to do in the forest near the lifeboat.", {"forest near the lifeboat"}},
        // the name ends at a word of place; what follows is read on its own
        {"The monster in the cave above the waterfall is hungry.", {"cave", "waterfall"}},
        // a word of place that closes the sentence's part says where the place lies, not what it is
        {"Take the trowel to the dig below, clear the soil.", {"dig"}},
        // a thing's owner is the place ("the sea cave's fire pit"); a thing alone is no place
        {"Lay both in the sea cave's fire pit and the logs on the table.", {"sea cave"}},
        // "A of the B": A when it is a place, else B
        {"Climb onto the roof of the house in the ravine.", {"ravine"}},
        {"Climb up to the roof of the house; take the wrench from the floor of the torpedo bay.",
         {"roof of the house", "torpedo bay"}},
        // which of several is not part of the name; a verb ends it
        {"Look at the other excavation site, on the mountainside. Go to the lower level: there is a puzzle to find.",
         {"excavation site", "mountainside", "lower level"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (const auto& n : placesNamedIn(c.text, {"forest near the lifeboat"})) got.push_back(n.phrase);
        EXPECT_EQ(got, c.places) << c.text;
    }
}

// ---------------------------------------------------------------------------------------------
// The table

TEST(PlacePhrases, EveryEntryNamesARoomByWordsTheTextsUse) {
    const auto texts = chainTexts();
    ASSERT_FALSE(texts.empty());
    std::set<std::string> seen;
    for (const auto& pp : hints::placePhrases()) {
        const std::string phrase(pp.phrase);
        SCOPED_TRACE(phrase);
        EXPECT_NE(PlanRegistry::find(pp.room), nullptr) << "no room " << pp.room;
        EXPECT_TRUE(seen.insert(lower(phrase)).second) << "listed twice";
        EXPECT_FALSE(lower(phrase).starts_with("the ") || lower(phrase).starts_with("a ")) << "keep the article out";
        const bool used =
            std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return carries(t.words, phrase); });
        EXPECT_TRUE(used) << "no hint or solution says it";
    }
}

TEST(PlacePhrases, EveryEntryIsOnItsRoomsTitleOrItsWayBack) {
    for (const auto& pp : hints::placePhrases()) {
        const std::string room(pp.room);
        const auto& titles = screenWords().titles;
        std::string drawn;
        if (auto it = titles.find(room); it != titles.end())
            for (const auto& t : it->second) drawn += " \"" + t + "\"";
        EXPECT_TRUE(roomShows(room, pp.phrase))
            << "\"" << pp.phrase << "\" is not on " << room << "'s title"
            << (drawn.empty() ? " (no title drawn)" : drawn) << " nor on a way back to it";
    }
}

// Places the texts name that are no one room: the whole island, or a stretch of rooms that the
// texts name together.
const std::set<std::string> kNoOneRoom = {
    "island",                    // "There is more to discover on the island."
    "mountain slope",            // "the dig on the mountain slope", as above
    "archaeological digs",       // the mountain's dig and the one below it
    "decks of the merchant ship",  // the junk's decks
    "ship's upper levels",       // the freighter's bridge and cabin
    "submarine's upper decks",   // the submarine's control room and captain's cabin
};

TEST(PlacePhrases, EveryPlaceAHintOrSolutionNamesIsOnTheScreenOrInTheTable) {
    std::vector<std::string> tablePhrases;
    for (const auto& pp : hints::placePhrases()) tablePhrases.emplace_back(pp.phrase);
    auto shown = [&](const std::string& phrase) {
        for (const auto& [room, titles] : screenWords().titles)
            for (const auto& t : titles)
                if (carries(t, phrase)) return true;
        for (const auto& [room, backs] : screenWords().backs)
            for (const auto& b : backs)
                if (carries(b, phrase)) return true;
        // The art draws the table's phrases as titles (the test above holds it to that).
        return std::any_of(tablePhrases.begin(), tablePhrases.end(),
                           [&](const std::string& p) { return carries(p, phrase); });
    };
    std::vector<std::string> known = tablePhrases;
    std::map<std::string, std::set<std::string>> missing;  // phrase -> where the texts say it
    std::set<std::string> named;
    for (const Text& t : chainTexts())
        for (const Named& n : placesNamedIn(t.words, known)) {
            named.insert(n.phrase);
            if (!n.known && !shown(n.phrase) && !kNoOneRoom.count(n.phrase))
                missing[n.phrase].insert(where(t) + ": " + t.words);
        }
    for (const auto& phrase : kNoOneRoom) {
        EXPECT_TRUE(named.count(phrase)) << "no text names \"the " << phrase << "\" any more";
        EXPECT_FALSE(shown(phrase)) << "\"the " << phrase << "\" is on the screen: it need not be listed";
    }
    for (const auto& [phrase, texts] : missing) {
        std::ostringstream o;
        for (const auto& s : texts) o << "\n    " << s;
        ADD_FAILURE() << "\"the " << phrase << "\" names a place no title, way back or table phrase carries:"
                      << o.str();
    }
}

}  // namespace
}  // namespace vellorin::testkit
