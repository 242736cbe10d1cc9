/*
 * Matches phrases against game texts, works out which place a name stands for, and gathers the
 * texts and art labels those checks run over. Carrying a phrase is decided on raw text, while
 * reading one at a position and finding a place work on token lists, which must be lower case as
 * the tokenizer makes them, because they compare exactly. The chain texts and drawn labels are
 * each built on first use and shared by reference for the rest of the run.
 */
#include "HintWords.hpp"

#include <cctype>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "HeadlessGame.hpp"
#include "screens/hints/HintChain.hpp"

namespace vellorin::testkit::words {

namespace fs = std::filesystem;

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

namespace {

// A hyphen joins, so "chamber" is not found inside "sub-chamber". Apostrophes are left to the
// callers, which treat them differently at each end of a word.
bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

bool carriesExactly(std::string_view text, std::string_view phrase) {
    const std::string t = lower(text), p = lower(phrase);
    if (p.empty()) return false;
    // The search resumes one character on, since an early hit inside a longer word ("ship" in
    // "shipment") must not hide a whole one later.
    for (std::size_t at = t.find(p); at != std::string::npos; at = t.find(p, at + 1)) {
        const std::size_t end = at + p.size();
        const bool startsWord = at == 0 || !(wordChar(t[at - 1]) || t[at - 1] == '\'');
        // After "ship", the "'s" of "ship's" is accepted only if no word character follows it; any
        // other apostrophe there rejects the hit, as does the "s" of "ships".
        const bool endsWord = end == t.size() || (!wordChar(t[end]) && t[end] != '\'') ||
                              (t.compare(end, 2, "'s") == 0 && (end + 2 == t.size() || !wordChar(t[end + 2])));
        if (startsWord && endsWord) return true;
    }
    return false;
}

}  // namespace

bool carries(std::string_view text, std::string_view phrase) {
    if (carriesExactly(text, phrase)) return true;
    // Only one "s" is dropped, so "caves" also tries "cave", while "glass" and words of three
    // letters or fewer stay whole. It works one way: the phrase "cave" is not found in "caves".
    return phrase.size() > 3 && phrase.ends_with('s') && !phrase.ends_with("'s") && !phrase.ends_with("ss") &&
           carriesExactly(text, phrase.substr(0, phrase.size() - 1));
}

std::vector<std::string> tokens(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) { ++i; continue; }
        std::size_t j = i;
        while (j < text.size() && (wordChar(text[j]) || text[j] == '\'')) ++j;
        // Taking one character also keeps the loop advancing, as j would otherwise stay at i
        // forever.
        if (j == i) ++j;  // a mark
        out.push_back(lower(text.substr(i, j - i)));
        i = j;
    }
    return out;
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

bool isMark(const std::string& w) { return w.empty() || !std::isalnum(static_cast<unsigned char>(w[0])); }

bool readsAt(const std::vector<std::string>& t, std::size_t at, const std::vector<std::string>& phrase) {
    if (phrase.empty() || at + phrase.size() > t.size()) return false;
    for (std::size_t k = 0; k < phrase.size(); ++k)
        if (t[at + k] != phrase[k] && !(k + 1 == phrase.size() && t[at + k] == phrase[k] + "'s")) return false;
    return true;
}

const std::vector<std::string>* longestAt(const std::vector<std::string>& t, std::size_t at,
                                          const std::vector<std::vector<std::string>>& phrases) {
    // The result points into the caller's phrases, so they must outlive it. Among equally long
    // matches the first listed wins.
    const std::vector<std::string>* best = nullptr;
    for (const auto& p : phrases)
        if (readsAt(t, at, p) && (!best || p.size() > best->size())) best = &p;
    return best;
}

const std::set<std::string> kPlacePrepositions = {"in",     "at",   "on",    "to",    "near",  "around", "behind",
                                                  "inside", "from", "into",  "under", "beside", "below", "above"};

// Lookup is by exact lower-case word, so a plural counts only where it has its own entry.
const std::set<std::string> kPlaceNouns = {
    "cave",   "caves",     "cavern",   "chamber",   "sub-chamber", "wing",  "ship",       "vessel",   "boat",
    "craft",  "yacht",     "raft",     "lifeboat",  "deck",        "decks", "level",      "levels",   "hold",
    "cabin",  "quarters",  "interior", "room",      "bridge",      "bay",   "bays",       "corridor", "tunnel",
    "temple", "jungle",    "forest",   "coast",     "shore",       "beach", "island",     "ravine",   "canyon",
    "mountain", "mountainside", "slope", "hill",    "cliff",       "ledge", "overlook",   "waterfall", "excavation",
    "dig",    "digs",      "site",     "sites",     "laboratory",  "house", "hut",        "roof",     "lair",
    "area",   "enclave",   "clearing", "crater"};

std::optional<std::vector<std::string>> placeOf(const std::vector<std::string>& name) {
    if (name.empty()) return std::nullopt;
    // A word of place after the name says where it lies, as "other" says which: "the dig below" is the dig.
    if (name.size() > 1 && kPlacePrepositions.count(name.back())) return placeOf({name.begin(), name.end() - 1});
    std::vector<std::string> a = name, b;
    // Splits at the first "of the": "the roof of the house" gives a = "the roof" and b = "house".
    for (std::size_t k = 0; k + 1 < name.size(); ++k)
        if (name[k] == "of" && name[k + 1] == "the") {
            a.assign(name.begin(), name.begin() + static_cast<long>(k));
            b.assign(name.begin() + static_cast<long>(k) + 2, name.end());
            break;
        }
    // The whole name is returned, not just a, so "the roof of the house" keeps all five words.
    if (!a.empty() && kPlaceNouns.count(a.back())) return name;
    for (std::size_t k = 0; k + 1 < a.size(); ++k) {
        std::string w = a[k];
        if (w.ends_with("'s")) w.resize(w.size() - 2);
        else if (w.ends_with("s'")) w.pop_back();
        else continue;
        // The first possessive decides: in "the captain's ship's wheel" the search ends at
        // "captain" and never tries "ship".
        if (!kPlaceNouns.count(w)) break;
        std::vector<std::string> owner(a.begin(), a.begin() + static_cast<long>(k));
        owner.push_back(w);
        return owner;
    }
    // b is shorter than the name, so the recursion ends.
    if (!b.empty()) return placeOf(b);
    return std::nullopt;
}

const std::vector<Text>& chainTexts() {
    static const std::vector<Text> texts = [] {
        std::vector<Text> out;
        const std::pair<const char*, const hints::Chain*> chains[] = {{"hint", &hints::hintChain()},
                                                                       {"solution", &hints::solutionChain()}};
        for (const auto& [name, chain] : chains) {
            auto add = [&](const hints::Table& t) {
                for (const auto& r : t.rows)
                    if (r.result.kind == hints::Result::Kind::Text) out.push_back({name, t.milestone, r.result.text});
            };
            for (const auto& [m, t] : chain->steps()) add(t);
            for (const auto& [n, t] : chain->helpers()) add(t);
        }
        return out;
    }();
    return texts;
}

std::string where(const Text& t) { return t.chain + " of milestone " + std::to_string(t.milestone); }

const std::map<std::string, std::vector<DrawnLabel>>& drawnLabels() {
    static const auto labels = [] {
        std::map<std::string, std::vector<DrawnLabel>> out;
        // Iteration order is unspecified, so labels from several files of one plan may be joined
        // in any order.
        for (const auto& e : fs::directory_iterator(defaultMedia() / "labels")) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            // With exceptions off, malformed JSON comes back as a discarded value and the file is
            // skipped.
            const auto j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_discarded() || !j.contains("plan")) continue;
            auto& plan = out[j["plan"].get<std::string>()];
            for (const auto& p : j["pictures"])
                for (const auto& l : p["labels"]) {
                    DrawnLabel d{p.value("key", ""), l.value("what", ""), l.value("hotspot", ""), l.value("state", ""),
                                 l.value("text", "")};
                    // A label's own hotspot wins; the one it points at only fills a gap.
                    if (d.hotspot.empty() && l.contains("pointsAt")) d.hotspot = l["pointsAt"].value("hotspot", "");
                    plan.push_back(std::move(d));
                }
        }
        return out;
    }();
    return labels;
}

}  // namespace vellorin::testkit::words
