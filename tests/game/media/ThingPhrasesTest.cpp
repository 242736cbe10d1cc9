// The hints' and solutions' words for items and things are the screen's words. A text that sends the
// player to a thing ("the harpoon", "the glowing green triangle") names it by words its item's tile
// and close-up, or its label in its room, carry: the catalogue's or the plan's own words, or a phrase
// of the thing-phrase table, which the placeholder art adds to the words of the thing it names. The
// checks: the joining of a phrase to a thing's words; the table names real items and things by words
// the texts use; the art draws every phrase of the table on what it names; and a scan of every text
// finds the things it names and asks that each is on the screen or in the table, so that a word added
// to a text later is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HintWords.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/hints/PlacePhrases.hpp"
#include "screens/hints/ThingPhrases.hpp"
#include "screens/inventory/ItemCatalogue.hpp"

namespace vellorin::testkit {
namespace {

using namespace words;

// --- The words of what a phrase names

// The words of a text with a hyphen read as a space: "pick-axe" is "pick axe".
std::vector<std::string> spaced(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), '-', ' ');
    std::vector<std::string> out;
    for (const auto& w : tokens(s))
        if (!isMark(w)) out.push_back(w);
    return out;
}

// Whether the drawn words name what `phrase` names: each of its words stands in them, whole and in
// its order ("glowing green triangle" names what "the glowing triangle" does); a possessive or a
// plural of a word counts as the word.
bool names(std::string_view drawn, std::string_view phrase) {
    const std::vector<std::string> d = spaced(drawn);
    std::size_t at = 0;
    for (const auto& p : spaced(phrase)) {
        const std::string stem = p.ends_with("'s") ? p.substr(0, p.size() - 2) : p;
        auto same = [&](const std::string& w) {
            const std::string ws = w.ends_with("'s") ? w.substr(0, w.size() - 2) : w;
            return ws == stem || ws + "s" == stem || ws == stem + "s";
        };
        while (at < d.size() && !same(d[at])) ++at;
        if (at == d.size()) return false;
        ++at;
    }
    return true;
}

// The labels the art drew for a thing of a plan: a hotspot's words (on the backdrop, on a picture
// that is its button, or beside it), or a picture's own words (its name, or its marks where it has
// no name); not the words of a picture that shows a thing in it, which say what that is ("alien
// skull in the lower left niche").
std::vector<const DrawnLabel*> labelsOf(const std::string& plan, const std::string& key, const std::string& state = "") {
    std::vector<const DrawnLabel*> out, marks;
    const auto it = drawnLabels().find(plan);
    if (it == drawnLabels().end()) return out;
    for (const auto& l : it->second) {
        const bool ofHotspot = !l.hotspot.empty() && l.hotspot == key && (state.empty() || l.state == state) &&
                               (l.what.starts_with("hotspot ") || l.what.starts_with("button ") || l.what.starts_with("caption "));
        const bool ofPicture = l.picture == key && (l.what == "prop " + key || l.what.starts_with("button "));
        if (ofHotspot || ofPicture) out.push_back(&l);
        else if (l.picture == key && l.what.starts_with("mark ")) marks.push_back(&l);
    }
    return out.empty() ? marks : out;
}

// Where an item's words stand: its tile in the bar and its close-up.
std::vector<const DrawnLabel*> itemLabels(const ItemInfo& item) {
    auto out = labelsOf("Inventory", std::string(item.barKey));
    for (const DrawnLabel* l : labelsOf("InventoryDetail", std::string(item.detailKey))) out.push_back(l);
    return out;
}

std::string quoted(const std::vector<const DrawnLabel*>& labels) {
    std::string out;
    for (const DrawnLabel* l : labels) out += " \"" + l->text + "\"";
    return out.empty() ? " (no words drawn)" : out;
}

// Whether the plan has that hotspot (in that form, where one is named) or picture.
bool planHas(const MediaPlan& plan, std::string_view key, std::string_view state) {
    for (const auto& h : plan.hotspots)
        if (h.name == key && (state.empty() || h.state == state)) return true;
    for (const auto& p : plan.pictures)
        if (p.key == key && state.empty()) return true;
    return false;
}

std::string target(const hints::ThingPhrase& tp) {
    return tp.item.empty() ? std::string(tp.room) + "/" + std::string(tp.key) : std::string(tp.item);
}

// --- The scan for the things a text names

// Words that end the name that follows "the": what comes after them says where the thing is or
// what to do with it ("the key beside the drone" names the key, and then the drone).
const std::set<std::string> kThingNameEnds = {
    // where it is
    "in", "at", "on", "to", "near", "around", "behind", "inside", "from", "into", "under", "beside", "below", "above",
    "by", "with", "for", "onto", "aboard", "before", "up", "down", "over", "across", "uphill", "upstairs", "of", "out",
    "off", "here", "there", "nearby", "between", "among", "against", "through", "along", "where", "straight",
    // what joins the next part of the sentence
    "and", "or", "then", "until", "so", "that", "which", "as", "when", "if", "while", "now", "again", "first", "once",
    "twice", "each", "too", "also", "clockwise", "outwards", "close", "a", "the", "its", "it", "them", "this",
    "these", "their", "you",
    // what it does or what is done to it
    "is", "are", "was", "be", "can", "could", "will", "would", "should", "must", "does", "do", "has", "have", "had",
    "holds", "hold", "helps", "help", "wait", "waits", "belongs", "look", "looks", "make", "makes", "tells", "name",
    "names", "show", "shows", "set", "gives", "give", "reads", "read", "meets", "meet", "reaches", "reach", "lights",
    "light", "falls", "fall", "hands", "oozes", "fits", "fit", "join", "joins", "matches", "comes", "leaves", "paints",
    "sits", "shines", "coming", "rising", "lying", "hanging", "resting", "buried", "running", "marked", "found",
    "pictured", "etched", "cut", "lit"};
// Words before the name that say which of several or how many, not what it is called.
const std::set<std::string> kCountWords = {"other", "nearby", "two", "three", "four", "five", "six", "seven", "both"};

struct Named {
    std::string phrase;  // the thing as the text names it, lower case
    bool known = false;  // one of the table's phrases, matched whole
};

// Every thing `text` names by "the X": a known phrase first (the longest that the words begin with),
// else the name up to where it ends, without a place that owns it ("the freighter's safe" is the
// safe); a name that is a place's is no thing.
std::vector<Named> thingsNamedIn(std::string_view text, const std::vector<std::string>& knownPhrases,
                                 const std::vector<std::string>& placePhrases = {}) {
    std::vector<std::vector<std::string>> table, places;
    for (const auto& k : knownPhrases) table.push_back(tokens(k));
    for (const auto& k : placePhrases) places.push_back(tokens(k));
    const std::vector<std::string> t = tokens(text);
    std::vector<Named> out;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != "the") continue;
        std::size_t at = i + 1;
        while (at < t.size() && kCountWords.count(t[at])) ++at;
        if (const auto* best = longestAt(t, at, table)) {
            out.push_back({joined(*best), true});
            continue;
        }
        // A place the place-phrase table knows is no thing ("the old Greek trireme"), unless it
        // owns the thing named ("the longboat's television's screen").
        if (const auto* place = longestAt(t, at, places); place && !t[at + place->size() - 1].ends_with("'s")) continue;
        std::vector<std::string> name;
        for (std::size_t k = at; k < t.size(); ++k) {
            if (isMark(t[k]) || (kThingNameEnds.count(t[k]) && !(k == at && t[k] == "light"))) break;
            // "left" is a side within a name ("the lower left niche"), not after one ("the powder left inside").
            if (t[k] == "left" && k > at && (k + 1 == t.size() || isMark(t[k + 1]) || kThingNameEnds.count(t[k + 1]))) break;
            name.push_back(t[k]);
        }
        if (name.empty() || kPlaceNouns.count(name.back())) continue;
        // An owner before the thing: "the sea cave's fire pit" names the fire pit.
        for (std::size_t k = name.size() - 1; k-- > 0;)
            if (name[k].ends_with("'s") || name[k].ends_with("s'")) {
                name.erase(name.begin(), name.begin() + static_cast<long>(k) + 1);
                while (name.size() > 1 && kCountWords.count(name.front())) name.erase(name.begin());
                break;
            }
        if (!name.empty() && (name.back().ends_with("'s") || name.back().ends_with("s'")))
            name.back().resize(name.back().size() - (name.back().ends_with("'s") ? 2 : 1));
        if (!name.empty()) out.push_back({joined(name), false});
    }
    return out;
}

std::vector<std::string> tablePhrases() {
    std::vector<std::string> out;
    for (const auto& tp : hints::thingPhrases()) out.emplace_back(tp.phrase);
    return out;
}

// Whether the screen names the thing somewhere: a drawn word of any room or item, or a phrase of the
// table (the test above holds the art to those).
bool shownAnywhere(const std::string& phrase) {
    for (const auto& [plan, labels] : drawnLabels())
        for (const auto& l : labels)
            if (l.what != "title" && l.what != "back" && names(l.text, phrase)) return true;
    for (const auto& tp : hints::thingPhrases())
        if (names(tp.phrase, phrase)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// The scan itself

TEST(ThingPhraseScan, FindsTheThingsASentenceNamesAndLeavesThePlaces) {
    struct Case {
        const char* text;
        std::vector<std::string> things;
    };
    const Case cases[] = {
        // a known phrase is taken whole, the longest that fits; a name ends where a word says where
        // the thing is or what to do with it
        {"Take the harpoon from the floor of the pirate captain's cabin.", {"harpoon", "floor"}},
        {"Press the glowing green triangle in the skull chamber.", {"glowing green triangle"}},
        // a place is no thing, by its last word or by the place-phrase table
        {"Go to the old Greek trireme by the waterfall and climb the ledge.", {}},
        // a place that owns a thing is left out of its name; so is a count before it
        {"Light it at the fire in the sea cave's fire pit and cut the freighter's two rusted wires.",
         {"fire", "fire pit", "rusted wires"}},
        // a side is part of a name, but what is left behind is not
        {"Put it in the lower left niche and take the white powder left inside.", {"lower left niche", "white powder"}},
        // a name ends at the next "the", and a possessive that owns nothing is the thing itself
        {"On the right the orange dot joins them, from the dials' first positions.", {"right", "orange dot", "dials"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (const auto& n : thingsNamedIn(c.text, {"harpoon", "glowing green triangle"}, {"old Greek trireme"}))
            got.push_back(n.phrase);
        EXPECT_EQ(got, c.things) << c.text;
    }
}

// Things the texts name that no drawn word names, and why they need none.
const std::map<std::string, std::string> kNotOnTheScreen = {
    {"anti-matter containment protocols", "a jest: nothing to tap"},
    {"broken wires", "the wire puzzle's breaks, each marked as the red, yellow, green or blue break"},
    {"stone discs", "the sealed door's discs, each named disc 1 to disc 4 at its turning buttons"},
    {"matching holes", "the recesses of the side tunnels, each marked with the dots of its sphere"},
    {"darkness", "the dark corridor itself"},
    {"different items", "the mortar's ingredients, each named on its own tile"},
    {"documents", "the desktop's icons, each named for what it opens"},
    {"flames", "the burning torch and fire, named so where they burn"},
    {"last free hole", "the white socket, the one left empty by then"},
    {"fruit", "the bananas, named so in the same sentence"},
    {"friendly monster", "gone once it has left the sphere it is named for"},
    {"gap", "the power main's empty slot for its fifth lever, named so"},
    {"left side", "a side of the geometric cave, whose passages say left and right"},
    {"right side", "a side of the geometric cave, whose passages say left and right"},
    {"letter wheels", "the keypad's wheels show their letters themselves; their halves say up and down"},
    {"mountain slopes", "the slopes around the dig sites, a stretch of places"},
    {"research", "what the laboratory found, not a thing"},
    {"right-hand ones", "the couch's cushions, named so in the same sentence"},
    {"shot", "the cannon's firing, not a thing"},
    {"time", "not a thing"},
};

TEST(ThingPhrases, EveryThingAHintOrSolutionNamesIsOnTheScreenOrInTheTable) {
    const auto known = tablePhrases();
    std::vector<std::string> places;
    for (const auto& pp : hints::placePhrases()) places.emplace_back(pp.phrase);
    std::map<std::string, std::set<std::string>> missing;  // phrase -> where the texts say it
    std::set<std::string> named;
    for (const Text& t : chainTexts())
        for (const Named& n : thingsNamedIn(t.words, known, places)) {
            named.insert(n.phrase);
            if (!n.known && !shownAnywhere(n.phrase) && !kNotOnTheScreen.count(n.phrase))
                missing[n.phrase].insert(where(t) + ": " + t.words);
        }
    for (const auto& [phrase, why] : kNotOnTheScreen) {
        EXPECT_TRUE(named.count(phrase)) << "no text names \"the " << phrase << "\" any more";
        EXPECT_FALSE(shownAnywhere(phrase)) << "\"the " << phrase << "\" is on the screen: it need not be listed";
    }
    for (const auto& [phrase, texts] : missing) {
        std::ostringstream o;
        for (const auto& s : texts) o << "\n    " << s;
        ADD_FAILURE() << "\"the " << phrase << "\" names a thing no drawn word or table phrase names:" << o.str();
    }
}

// ---------------------------------------------------------------------------------------------
// The joining

TEST(ThingPhraseWords, APhraseJoinsTheWordsThatLackIt) {
    struct Case {
        const char* words;
        std::vector<std::string_view> phrases;
        const char* drawn;
    };
    const Case cases[] = {
        // other words follow the thing's own
        {"hooked rod", {"harpoon"}, "hooked rod, the harpoon"},
        // a phrase that holds all the words takes their place, the article too
        {"an apple", {"green apple"}, "green apple"},
        {"apple", {"green apple"}, "green apple"},
        // words that already say it stay, whatever the case, the order of the words kept
        {"The glowing green triangle", {"glowing triangle", "green triangle"}, "The glowing green triangle"},
        {"slime, green", {"slime"}, "slime, green"},
        // a possessive and a plural name the same thing
        {"cannon's fuse", {"cannon fuse"}, "cannon's fuse"},
        {"plank", {"planks"}, "plank"},
        // several phrases, each once; a phrase carried by one added before is not added again
        {"mirror mount", {"pedestal", "central pedestal"}, "mirror mount, the pedestal, the central pedestal"},
        {"mirror mount", {"central pedestal", "pedestal"}, "mirror mount, the central pedestal"},
        // a note in brackets stays at the end
        {"apple (close-up)", {"green apple"}, "green apple (close-up)"},
        {"hooked rod (close-up)", {"harpoon"}, "hooked rod, the harpoon (close-up)"},
        // nothing to add
        {"hooked rod", {}, "hooked rod"},
    };
    for (const auto& c : cases) EXPECT_EQ(hints::withPhrases(c.words, c.phrases), c.drawn) << c.words;
}

// ---------------------------------------------------------------------------------------------
// The table

TEST(ThingPhrases, EveryEntryNamesAnItemOrAThingByWordsTheTextsUse) {
    const auto& texts = chainTexts();
    ASSERT_FALSE(texts.empty());
    std::set<std::string> seen;
    for (const auto& tp : hints::thingPhrases()) {
        const std::string phrase(tp.phrase);
        SCOPED_TRACE(phrase + " for " + target(tp));
        if (!tp.item.empty()) {
            EXPECT_TRUE(tp.room.empty() && tp.key.empty()) << "an item or a thing, not both";
            EXPECT_NE(findItem(tp.item), nullptr) << "no item " << tp.item;
        } else {
            const MediaPlan* plan = PlanRegistry::find(std::string(tp.room));
            EXPECT_NE(plan, nullptr) << "no room " << tp.room;
            if (plan) {
                EXPECT_TRUE(planHas(*plan, tp.key, tp.state)) << tp.room << " has no hotspot or picture " << tp.key << " "
                                                              << tp.state;
            }
        }
        EXPECT_TRUE(seen.insert(lower(phrase) + "@" + target(tp)).second) << "listed twice";
        EXPECT_FALSE(lower(phrase).starts_with("the ") || lower(phrase).starts_with("a ")) << "keep the article out";
        const bool used = std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return carries(t.words, phrase); });
        EXPECT_TRUE(used) << "no hint or solution says it";
    }
}

TEST(ThingPhrases, EveryEntryStandsOnWhatItNames) {
    for (const auto& tp : hints::thingPhrases()) {
        std::vector<const DrawnLabel*> drawn;
        if (!tp.item.empty()) {
            const ItemInfo* item = findItem(tp.item);
            if (!item) continue;  // the test above says so
            drawn = itemLabels(*item);
            EXPECT_EQ(drawn.size(), 2u) << tp.item << ": its tile and its close-up" << quoted(drawn);
        } else {
            drawn = labelsOf(std::string(tp.room), std::string(tp.key), std::string(tp.state));
            EXPECT_FALSE(drawn.empty()) << tp.room << "'s " << tp.key << " " << tp.state << " has no words drawn";
        }
        for (const DrawnLabel* l : drawn)
            EXPECT_TRUE(names(l->text, tp.phrase))
                << "\"" << tp.phrase << "\" is not on " << target(tp) << ": it reads \"" << l->text << "\"";
    }
}

}  // namespace
}  // namespace vellorin::testkit
