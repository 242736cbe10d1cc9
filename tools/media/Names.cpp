// The words of things and scenes: a hotspot's words, a name run together in the code's way, a scene's
// title and the way that leads to it.
#include <algorithm>
#include <cctype>

#include "SceneLayout.hpp"
#include "screens/hints/ThingPhrases.hpp"
#include "screens/inventory/ItemCatalogue.hpp"

namespace vellorin::media::layout {

bool has(std::string_view text, std::initializer_list<const char*> words) {
    const std::string t = lower(std::string(text));
    for (const char* w : words)
        if (t.find(w) != std::string::npos) return true;
    return false;
}

// A name run together in the code's way ("RedStoneTwo", "CorrodedCylinder") as the words it is
// made of, in lower case ("red stone two"); any other word stays as it is.
std::string spokenWords(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        const std::string word = text.substr(i, j - i);
        bool joined = false;  // a capital after a small letter
        for (std::size_t k = 1; k < word.size(); ++k)
            if (std::islower(static_cast<unsigned char>(word[k - 1])) && std::isupper(static_cast<unsigned char>(word[k])))
                joined = true;
        if (joined) {
            std::string split;
            for (std::size_t k = 0; k < word.size(); ++k) {
                const unsigned char c = static_cast<unsigned char>(word[k]);
                const bool starts = k > 0 && std::isupper(c) &&
                                    (std::islower(static_cast<unsigned char>(word[k - 1])) ||
                                     (k + 1 < word.size() && std::islower(static_cast<unsigned char>(word[k + 1]))));
                if (starts && split.back() != ' ') split += ' ';
                split += static_cast<char>(std::tolower(c));
            }
            out += split;
        } else {
            out += word;
        }
        if (j < text.size()) out += ' ';
        i = j + 1;
    }
    return out;
}

// The backdrop is drawn in every state of the room: a thing the room answers only at times, with no
// picture of its own to carry its words then, shows there only its shape (the plan's title or
// clues name it), since words on it would promise an answer in the states that give none.
bool wordsOnBackdrop(const PlanHotspot& h) { return !h.answersAtTimes; }

// A thing's words carry the words the hints call it by (the thing-phrase table): a hotspot's, after
// the plan's label; a picture's, after its label, and an item's tile and close-up those of the item.
// A way out names the room it leads to by that room's title (its class name's words where no plan
// has that name, which the label walk reports).
namespace {
// The title of the room a way leads to, by its plan (its class name's words where no plan has it).
std::string titleOfRoom(const std::string& room) {
    const MediaPlan* to = PlanRegistry::find(room);
    return to ? titleOf(*to) : spokenWords(room);
}
}  // namespace

std::string hotspotWords(const MediaPlan& plan, const PlanHotspot& h) {
    std::string words;
    if (!h.leadsTo.empty()) {
        words = wayOutWords(h.label, titleOfRoom(h.leadsTo));
    } else {
        words = !h.label.empty() ? h.label : h.name.starts_with("hit_") ? h.name.substr(4) : h.name;
    }
    return hints::withPhrases(std::move(words), hints::thingPhrasesOf(plan.name, h.name, h.state));
}

namespace {
std::string lowerFirst(std::string s);
}

// A way out's shorter words: the room's name without the way's own words ("to the junk's lower
// level"), then the name alone, without its article ("junk's lower level").
std::vector<std::string> hotspotAlternatives(const MediaPlan& plan, const PlanHotspot& h) {
    if (h.leadsTo.empty()) return {};
    std::string title = titleOfRoom(h.leadsTo);
    std::vector<std::string> out;
    if (!h.label.empty()) out.push_back(wayOutWords({}, title));
    for (const char* article : {"The ", "the ", "A ", "a "})
        if (title.starts_with(article)) title = title.substr(std::string_view(article).size());
    out.push_back(lowerFirst(title));
    for (auto& o : out) o = hints::withPhrases(std::move(o), hints::thingPhrasesOf(plan.name, h.name, h.state));
    std::erase(out, hotspotWords(plan, h));
    return out;
}

std::string pictureWords(const MediaPlan& plan, const PlanPicture& p) {
    std::string words = !p.leadsTo.empty() ? wayOutWords(p.label, titleOfRoom(p.leadsTo))
                        : p.label.empty()    ? p.key
                                             : spokenWords(p.label);
    std::vector<std::string_view> phrases = hints::thingPhrasesOf(plan.name, p.key);
    for (const ItemInfo& item : itemCatalogue())
        if (p.key == item.barKey || p.key == item.detailKey)
            for (std::string_view phrase : hints::itemPhrases(item.name)) phrases.push_back(phrase);
    return hints::withPhrases(std::move(words), phrases);
}

std::string buttonWords(const MediaPlan& plan, const std::string& words, const PlanHotspot& h) {
    return hints::withPhrases(words, hints::thingPhrasesOf(plan.name, h.name, h.state));
}

namespace {
// Words that say where: a title that begins with one says where already; a way's words that end in
// one ("into", "up to") lead straight into the room's name.
constexpr const char* kWheres[] = {"inside", "in",    "on",     "at",   "under",  "behind", "beside", "below",
                                   "above",  "up",    "down",   "into", "onto",   "outside", "before", "deep",
                                   "among",  "to",    "aboard", "along", "through", "across", "over",  "past",
                                   "toward", "towards", "round", "around", "beyond"};
bool saysWhere(std::string_view word) {
    return std::any_of(std::begin(kWheres), std::end(kWheres), [&](const char* w) { return word == w; });
}
std::string firstWordOf(const std::string& s) { return lower(s.substr(0, s.find(' '))); }
std::string lastWordOf(const std::string& s) { return lower(s.substr(s.rfind(' ') + 1)); }
std::string lowerFirst(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}
}  // namespace

// "to the tar pit" for a room titled "The tar pit"; a title that says where already ("Inside the
// raft", "On the longboat") keeps its own word.
std::string wayTo(std::string title) {
    if (title.empty()) return title;
    title = lowerFirst(std::move(title));
    return saysWhere(firstWordOf(title)) && title.find(' ') != std::string::npos ? title : "to " + title;
}

}  // namespace vellorin::media::layout

namespace vellorin::media {

std::string wayOutWords(const std::string& way, const std::string& title) {
    using namespace layout;
    if (way.empty()) return wayTo(title);
    if (saysWhere(lastWordOf(way)) && !saysWhere(firstWordOf(title))) return way + " " + lowerFirst(title);
    return way + ", " + wayTo(title);
}

std::string hotspotWordsOf(const MediaPlan& plan, const PlanHotspot& h) { return layout::hotspotWords(plan, h); }

}  // namespace vellorin::media

namespace vellorin::media::layout {

// A scene's title as drawn: its plan's (its class name where it has none).
std::string titleOf(const MediaPlan& plan) { return plan.title.empty() ? plan.name : plan.title; }

// The names the hints call the scene by that its title does not carry, each once: they stand,
// smaller, beneath it ("the galleon's upper level", "the top deck" under "The galleon's upper deck").
std::vector<std::string> otherNamesOf(const MediaPlan& plan) {
    const std::string title = lower(titleOf(plan));
    std::vector<std::string> out;
    for (const std::string& n : plan.names)
        if (title.find(lower(n)) == std::string::npos && std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    return out;
}

// A scene's name for a caption that leads there: "back: to the red chamber".
std::string firstNameOf(const MediaPlan& plan) { return titleOf(plan); }

}  // namespace vellorin::media::layout
