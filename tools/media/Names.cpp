// The words of things and scenes: a hotspot's words, a name run together in the code's way, a scene's
// title and the way that leads to it.
#include <cctype>

#include "SceneLayout.hpp"
#include "screens/hints/PlacePhrases.hpp"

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

std::string hotspotWords(const PlanHotspot& h) {
    if (!h.label.empty()) return h.label;
    return h.name.starts_with("hit_") ? h.name.substr(4) : h.name;
}

// "to the tar pit" for a room titled "The tar pit"; a title that says where already ("Inside the
// raft", "On the longboat") keeps its own word.
std::string wayTo(std::string title) {
    if (title.empty()) return title;
    title[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[0])));
    static const char* const kWheres[] = {"inside ", "in ", "on ", "at ", "under ", "behind ", "beside ", "below ",
                                          "above ", "up ", "down ", "into ", "onto ", "outside ", "before ", "deep "};
    for (const char* w : kWheres)
        if (title.starts_with(w)) return title;
    return "to " + title;
}

namespace {

// A scene's names: the plan's title, whether it carries one of the words the hints call the place by,
// and those it does not carry.
struct SceneNames {
    std::string planned;
    bool carriesOne = false;
    std::vector<std::string> missing;
};
SceneNames namesOf(const MediaPlan& plan) {
    SceneNames n{plan.title.empty() ? plan.name : plan.title, false, {}};
    for (const auto& pp : hints::placePhrases()) {
        if (pp.room != plan.name) continue;
        if (lower(n.planned).find(lower(std::string(pp.phrase))) != std::string::npos) n.carriesOne = true;
        else n.missing.emplace_back(pp.phrase);
    }
    return n;
}

}  // namespace

// A scene's title as drawn: the plan's, with the words the hints call the place by that it does not
// carry after it ("The galleon's upper deck, the top deck"); where it carries none of them, those
// words alone ("The junk merchant ship").
std::string titleOf(const MediaPlan& plan) {
    const SceneNames n = namesOf(plan);
    if (n.missing.empty()) return n.planned;
    std::string all;
    for (const auto& m : n.missing) all += (all.empty() ? "" : ", the ") + m;
    return n.carriesOne ? n.planned + ", the " + all : "The " + all;
}

// The first of a scene's names as its title gives them, for a caption that leads there: "back: to the
// red chamber" (its title carries the rest).
std::string firstNameOf(const MediaPlan& plan) {
    const SceneNames n = namesOf(plan);
    return n.carriesOne || n.missing.empty() ? n.planned : "The " + n.missing.front();
}

}  // namespace vellorin::media::layout
