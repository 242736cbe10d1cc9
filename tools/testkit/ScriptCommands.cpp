/*
 * Plays text scripts against a headless game, one line at a time. `file` feeds its lines to
 * `line`, which cuts the comment, splits the words and hands them to `command`; that one handles
 * `hint`, `include` and `print hint` itself and passes the rest to `basicCommand`. A command that
 * cannot be carried out throws ScriptFailure, and each `file` it passes through puts its file name
 * and line number in front. `launch` has to precede the commands that touch or read the game,
 * while `seed` is taken only when the game is not running.
 */
#include "ScriptCommands.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game.hpp"
#include "Save.hpp"
#include "engine/core/Log.hpp"
#include "screens/Scene.hpp"
#include "screens/hints/Hint.hpp"
#include "screens/hints/HintChain.hpp"

namespace vellorin::testkit {

namespace {

// Being noreturn lets functions such as `number` end in a call to it without a return value.
[[noreturn]] void fail(const std::string& why) { throw ScriptFailure{why}; }

// Digits with an optional sign, point and decimal exponent: no hexadecimal, no "inf" or "nan".
bool decimal(const std::string& s) {
    std::size_t i = 0;
    // Moves the shared index past a run of digits and tells whether there was at least one.
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        return i > from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool whole = digits(), fraction = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        fraction = digits();
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "+" do not.
    if (!whole && !fraction) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!digits()) return false;
    }
    // The whole word has to be used up: "12x" stops at index 2 of 3 and is refused.
    return i == s.size();
}

double number(const std::string& s, const std::string& cmd) {
    if (decimal(s)) {
        // strtod, not stod: a number too small for a double is the tiny (or zero) value it rounds to,
        // not an error; one too large comes back infinite.
        const double v = std::strtod(s.c_str(), nullptr);
        // "1e999" has a valid form but comes back infinite, so it falls through to the same
        // failure as a malformed word.
        if (std::isfinite(v)) return v;
    }
    fail(cmd + ": not a finite decimal number: " + vel::quote(s));
}

// A stage coordinate: finite, and not so far off the stage that it leaves a float's range.
float coordinate(const std::string& s, const std::string& cmd) {
    constexpr double kFar = 1e6;
    const double v = number(s, cmd);
    // Tested on the double, before the narrowing to float; exactly 1000000 either way still
    // passes.
    if (std::abs(v) > kFar) fail(cmd + ": " + vel::quote(s) + " lies too far off the stage (at most 1000000 points)");
    return static_cast<float>(v);
}

constexpr double kMaxWait = 24 * 60 * 60;  // one day of game time
constexpr int kMaxDragSteps = 10000;
constexpr int kMaxTaps = 1000;

// The command's words: too few gives its usage, a word beyond the last it takes is refused by name.
void need(const std::vector<std::string>& w, std::size_t min, std::size_t max, const std::string& usage) {
    // `min` and `max` count the command word too, so `wait SECONDS` is 2, 2. For "wait 5 6" the
    // stray word is w[2], "6".
    if (w.size() < min) fail("usage: " + usage);
    if (w.size() > max) {
        // "print room", "hint close": the words that name the command (a second word that is no
        // command's word, of any length or bytes, is left out: it is quoted where it is refused).
        const bool plain = w.size() > 1 && w[1].size() <= 16 &&
                           std::all_of(w[1].begin(), w[1].end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
        // With `max` 1 the second word is itself the stray one, so it must not be shown as part of
        // the command's name.
        const bool twoWords = (w[0] == "print" || w[0] == "hint") && plain && max >= 2;
        fail((twoWords ? w[0] + " " + w[1] : w[0]) + ": a stray word after the command: " + vel::quote(w[max], 40) +
             " (usage: " + usage + ")");
    }
}

void needRunning(HeadlessGame& g, const std::string& cmd) {
    if (!g.running()) fail(cmd + ": the game is not running (use launch)");
}

[[noreturn]] void notAvailable(const std::string& cmd) { fail(cmd + ": not available in this build yet"); }

// Numeric arguments are parsed before `needRunning`, so a mistyped number is reported as such
// whether or not the game is up.
void basicCommand(HeadlessGame& g, std::ostream& out, const std::vector<std::string>& w, const std::string& rest) {
    const std::string& c = w[0];
    if (c == "seed") {
        // The upper limit is wide because JSON containing spaces arrives here split into many
        // words.
        need(w, 3, 1000, "seed KEY JSON | seed items NAME...");
        if (g.running()) fail("seed: only before launch (or after quit)");
        if (w[1] == "items") {
            const std::vector<std::string> names(w.begin() + 2, w.end());
            // Looks for each name among those before it: for "a b a", index 2 searches "a b",
            // finds "a" and fails.
            for (std::size_t i = 0; i < names.size(); ++i)
                if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) != names.begin() + static_cast<std::ptrdiff_t>(i))
                    fail("seed items: " + vel::quote(names[i]) + " is given twice");
            std::string unknown;
            const auto items = vellorin::testkit::savedInventory(names, &unknown);
            if (!items) fail("seed items: no item named " + vel::quote(unknown));
            if (!g.seed("Inventory", *items)) fail("seed: cannot write the saved game");
            return;
        }
        // The JSON is the rest of the line after the key.
        const std::size_t at = rest.find(w[1], rest.find("seed") + 4) + w[1].size();
        // The last argument turns parse exceptions off; bad JSON comes back as a discarded value,
        // tested next.
        nlohmann::json j = nlohmann::json::parse(rest.substr(at), nullptr, false);
        if (j.is_discarded()) fail("seed " + vel::quote(w[1]) + ": not JSON: " + vel::quote(rest.substr(at), 40));
        vel::Value v;
        // Turned into a ScriptFailure because `file` adds its name and line number to that type
        // only.
        try {
            v = vel::fromJson(j);
        } catch (const std::invalid_argument& e) {
            fail("seed " + vel::quote(w[1]) + ": " + e.what());
        }
        if (!g.seed(w[1], std::move(v))) fail("seed: cannot write the saved game");
    } else if (c == "launch") {
        need(w, 1, 1, "launch");
        g.launch();
    } else if (c == "wait") {
        need(w, 2, 2, "wait SECONDS");
        const double s = number(w[1], c);
        if (s < 0 || s > kMaxWait) fail("wait: " + vel::quote(w[1]) + " is not 0 to 86400 seconds (one day)");
        needRunning(g, c);
        g.wait(s);
    } else if (c == "tap") {
        need(w, 3, 3, "tap X Y");
        const vel::Point p{coordinate(w[1], c), coordinate(w[2], c)};
        needRunning(g, c);
        g.tap(p);
    } else if (c == "drag") {
        need(w, 5, 6, "drag X1 Y1 X2 Y2 [STEPS]");
        const vel::Point from{coordinate(w[1], c), coordinate(w[2], c)}, to{coordinate(w[3], c), coordinate(w[4], c)};
        int steps = 10;
        if (w.size() == 6) {
            const double n = number(w[5], c);
            // 2.5 is refused since its floor is 2, while "1e3" passes as 1000. The range test also
            // has to come before the cast, as converting a double beyond int's range is undefined.
            if (n != std::floor(n) || n < 1 || n > kMaxDragSteps)
                fail("drag: " + vel::quote(w[5]) + " is not a whole number of steps from 1 to 10000");
            steps = static_cast<int>(n);
        }
        needRunning(g, c);
        g.drag(from, to, steps);
    } else if (c == "deactivate" || c == "activate") {
        need(w, 1, 1, c);
        needRunning(g, c);
        if (c == "deactivate") g.deactivate();
        else g.activate();
    } else if (c == "quit") {
        need(w, 1, 1, "quit");
        g.quit();
    } else if (c == "screenshot") {
        need(w, 2, 2, "screenshot FILE");
        needRunning(g, c);
        // FILE is handed on as written, not resolved against the script's folder as the path of
        // `include` is.
        if (!g.screenshot(w[1])) fail("screenshot: cannot write " + vel::quote(w[1]));
    } else if (c == "hotspot") {
        need(w, 2, 3, "hotspot NAME [TIMES]");
        int times = 1;
        if (w.size() == 3) {
            const double n = number(w[2], c);
            if (n != std::floor(n) || n < 1 || n > kMaxTaps)
                fail("hotspot: " + vel::quote(w[2]) + " is not a whole number of taps from 1 to 1000");
            times = static_cast<int>(n);
        }
        needRunning(g, c);
        for (int i = 0; i < times; ++i) {
            // Asked again before every tap, since the tap before may have changed the room or
            // covered the hotspot. A failure on the third tap leaves the first two done.
            const auto p = g.hotspotPoint(w[1]);
            if (!p)
                fail("hotspot: " + vel::quote(w[1]) +
                     (g.hotspotLive(w[1]) ? " has no point a touch reaches (a heads-up layer, the back arrow or a transition lies over it)"
                                          : " is not a live hotspot of the room on screen"));
            g.tap(*p);
        }
    } else if (c == "back") {
        need(w, 1, 1, "back");
        needRunning(g, c);
        const auto p = g.backButtonPoint();
        if (!p) fail("back: no back button is shown");
        g.tap(*p);
    } else if (c == "item") {
        need(w, 2, 2, "item NAME");
        needRunning(g, c);
        if (!g.inventory()) notAvailable("item (no inventory outside play)");
        if (std::string why; !g.tapItem(w[1], &why)) fail("item: " + vel::quote(w[1]) + " " + why);
    } else if (c == "print") {
        need(w, 2, 3, "print room|record NAME|store [game|sound|hint]|inventory|armed|readout|sounds|hotspots|tree|hint");
        // `hint` is absent because `command` answers `print hint` before it gets here.
        static const std::set<std::string> kThings = {"room",  "record",  "store",    "inventory", "armed",
                                                      "readout", "sounds", "hotspots", "tree"};
        if (!kThings.count(w[1])) fail("print: unknown thing to print: " + vel::quote(w[1]));
        if (w[1] != "store" && w[1] != "record") need(w, 2, 2, "print " + w[1]);
        // Only `store` reads its third word as a store name; for `record` that word is the
        // record's name, and `which` stays "game" so that the next check lets it by.
        const std::string which = w[1] == "store" && w.size() == 3 ? w[2] : "game";
        if (which != "game" && which != "sound" && which != "hint") fail("usage: print store [game|sound|hint]");
        needRunning(g, c);
        const std::string& what = w[1];
        nlohmann::json json;
        if (what == "store") json = g.store(which);
        else if (what == "record") {
            // The first count allows two words for the sake of the other things, so a bare `print
            // record` is caught here.
            need(w, 3, 3, "print record NAME");
            json = g.record(w[2]);
        } else if (what == "sounds") json = g.sounds();
        else if (what == "tree") json = g.tree();
        else if (what == "room") {
            auto* scene = g.scene();
            json = scene ? nlohmann::json(scene->className()) : nlohmann::json(nullptr);
        } else if (what == "hotspots") json = g.hotspots();
        else if (what == "readout") json = g.readout();
        else if (what == "inventory") json = g.inventoryEntries();
        else if (what == "armed") json = g.armed();
        else fail("print: unknown thing to print: " + vel::quote(what));
        // One print gives one line, as dump() without an indent adds no line breaks. The flush
        // lets a reader see it before the next command runs.
        out << json.dump() << '\n' << std::flush;
    } else {
        fail("unknown command: " + vel::quote(c));
    }
}

// The texts milestone `n` of the hint chain can give: the text results of its table and of the helper
// tables that belong to it.
std::set<std::string> hintTexts(int n) {
    std::set<std::string> texts;
    auto add = [&](const hints::Table& t) {
        for (const auto& row : t.rows)
            if (row.result.kind == hints::Result::Kind::Text) texts.insert(row.result.text);
    };
    const auto& chain = hints::hintChain();
    if (const auto* t = chain.stepTable(n)) add(*t);
    for (const auto& [name, t] : chain.helpers())
        if (t.milestone == n) add(t);
    return texts;
}

int lastMilestone() {
    // Zero for an empty chain, which makes `hint expect` refuse every number and leaves
    // `milestonesWith` with nothing to loop over.
    const auto& steps = hints::hintChain().steps();
    return steps.empty() ? 0 : steps.rbegin()->first;
}


// The milestones whose tables hold `text`, as "07" or "07, 08" (empty when none does).
std::string milestonesWith(const std::string& text) {
    std::string out;
    // Builds the texts of every milestone anew, a cost met only when `hint expect` has already
    // failed and needs its message.
    for (int n = 1; n <= lastMilestone(); ++n)
        if (hintTexts(n).count(text)) out += (out.empty() ? "" : ", ") + twoDigits(n);
    return out;
}

const std::string kNoButton = "there is no hint button (the hints switch was off as play began, or play is not on)";
const std::string kHintUsage = "hint [solution|close|milestones] | hint expect [past] NN";

}  // namespace

ScriptRunner::Milestone ScriptRunner::milestoneOf(const std::string& text) {
    // "# NN: ..." or "# NN (done ...): ..." at the start of the line, NN two digits.
    const std::size_t i = text.find_first_not_of(" \t");
    // At least one character must follow the two digits, because text[i + 4] is read below.
    if (i == std::string::npos || text.compare(i, 2, "# ") != 0 || i + 5 > text.size()) return {};
    const char a = text[i + 2], b = text[i + 3];
    if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b))) return {};
    const int n = (a - '0') * 10 + (b - '0');
    // "# 07: ..." gives {7, false} and "# 07 (done ...): ..." gives {7, true}. "# 00:" yields
    // number 0, which `line` treats as no milestone.
    if (text[i + 4] == ':') return {n, false};
    if (text.compare(i + 4, 7, " (done ") == 0) return {n, true};
    return {};
}

void ScriptRunner::hint(const std::vector<std::string>& w) {
    need(w, 1, 4, kHintUsage);
    const std::string what = w.size() > 1 ? w[1] : "";
    // Handled ahead of the running check, so a script may ask for it before `launch`. It stays on
    // for the rest of the runner's life, included files too.
    if (what == "milestones") {
        need(w, 2, 2, "hint milestones");
        milestoneHints_ = true;
        return;
    }
    if (!what.empty() && what != "solution" && what != "close" && what != "expect") fail("usage: " + kHintUsage);
    // The milestone of `hint expect [past] NN`, checked before the game is.
    const bool past = what == "expect" && w.size() == 4 && w[2] == "past";
    int milestone = 0;
    if (what == "expect") {
        if (w.size() != (past ? 4u : 3u)) fail("usage: hint expect [past] NN");
        const std::string& nn = w.back();
        const double n = number(nn, "hint expect");
        if (n != std::floor(n) || n < 1 || n > lastMilestone())
            fail("hint expect: " + vel::quote(nn) + " is not a milestone from 1 to " + std::to_string(lastMilestone()));
        milestone = static_cast<int>(n);
    } else if (!what.empty()) {
        need(w, 2, 2, "hint " + what);
    }
    needRunning(game_, "hint");
    Hint* h = game_.hintLayer();
    if (!h) fail("hint: " + kNoButton);
    if (what.empty()) {
        const auto p = game_.hintButtonPoint();
        if (!p) fail("hint: no touch reaches the hint button (the panel is open, or a layer lies over it)");
        game_.tap(*p);
        // Without this wait a `hint expect` on the next line could find the panel still busy and
        // fail.
        game_.wait(Hint::kFade + 0.05);  // the panel fades in; then its title answers
        return;
    }
    if (!h->panelShown() || h->busy()) fail("hint " + what + ": the hint panel is not open (use hint)");
    if (what == "solution") {
        if (h->solutionShown()) fail("hint solution: the solution shows already");
        const auto p = game_.hintTitlePoint();
        if (!p) fail("hint solution: no touch reaches the panel's title");
        game_.tap(*p);
    } else if (what == "close") {
        const auto p = game_.hintPanelClosePoint();
        if (!p) fail("hint close: no touch reaches the panel's backdrop");
        game_.tap(*p);
        game_.wait(Hint::kFade + 0.05);  // the panel fades out and leaves the display
    } else {
        if (h->solutionShown()) fail("hint expect: the panel shows the solution, not the hint");
        const std::string shown = h->hintText();
        // Works the hint out afresh from the saved game's present data, so a panel whose text no
        // longer fits that data fails even if the text belongs to the expected milestone.
        const auto chain = hints::hintFor(vel::Value(game_.game().SavedGame.SavedGameObj.data()));
        if (shown != chain.text)
            fail("hint expect: the panel shows " + vel::quote(shown, 80) + " but the hint chain now gives " + vel::quote(chain.text, 80));
        const std::string nn = twoDigits(milestone);
        if (past) {
            // The chain has to be strictly beyond NN: `past 07` fails while it gives milestone 7
            // and passes from 8 on.
            if (chain.milestone <= milestone)
                fail("hint expect past " + nn + ": the panel shows " + vel::quote(shown, 80) + ", the hint of milestone " +
                     twoDigits(chain.milestone) + " (" + chain.table + " row " + std::to_string(chain.row) + ")");
        } else if (!hintTexts(milestone).count(shown)) {
            const std::string owners = milestonesWith(shown);
            fail("hint expect " + nn + ": the panel shows " + vel::quote(shown, 80) + ", " +
                 (owners.empty() ? std::string("no milestone's hint") : "the hint of milestone " + owners) + " (" + chain.table +
                 " row " + std::to_string(chain.row) + ")");
        }
    }
}

// Goes through the same steps a script would write, so the panel must be closed beforehand, and
// the two fades add game time to the scenario. When a check fails the panel is left open.
void ScriptRunner::checkMilestoneHint(Milestone m) {
    const std::string nn = twoDigits(m.number);
    try {
        hint({"hint"});
        // A "done" comment stands after the finishing step, so the hint must have moved on; a
        // plain one stands before the first step, so the hint must still be that milestone's.
        if (m.done) hint({"hint", "expect", "past", nn});
        else hint({"hint", "expect", nn});
        hint({"hint", "close"});
    } catch (const ScriptFailure& f) {
        fail("at milestone " + nn + ": " + f.line);
    }
}

void ScriptRunner::command(const std::vector<std::string>& w, const std::string& rest) {
    const std::string& c = w[0];
    if (c == "hint") return hint(w);
    if (c == "include") {
        need(w, 2, 2, "include FILE");
        constexpr int kMaxDepth = 8;
        // The depth is 0 in the outermost script, so eight nested includes run and the ninth is
        // refused.
        if (includeDepth_ >= kMaxDepth) fail("include: more than 8 files deep (does a file include itself?)");
        // `folder_` is the folder of the file now running, so a nested include is found relative
        // to the file that names it.
        const std::filesystem::path path = std::filesystem::path(w[1]).is_absolute() ? std::filesystem::path(w[1]) : folder_ / w[1];
        ++includeDepth_;
        // The count has to drop on failure as well, or a caller that goes on after one would reach
        // the limit too early.
        try {
            file(path);
        } catch (...) {
            --includeDepth_;
            throw;
        }
        --includeDepth_;
        return;
    }
    if (c == "print" && w.size() >= 2 && w[1] == "hint") {
        need(w, 2, 2, "print hint");
        needRunning(game_, "print");
        nlohmann::json json = nullptr;  // no hint layer
        if (const Hint* h = game_.hintLayer()) {
            if (!h->panelShown()) json = {{"panel", "closed"}};
            else if (h->solutionShown()) json = {{"panel", "solution"}, {"text", h->solutionText()}};
            else json = {{"panel", "hint"}, {"text", h->hintText()}};
        }
        out_ << json.dump() << '\n' << std::flush;
        return;
    }
    basicCommand(game_, out_, w, rest);
}

void ScriptRunner::file(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code form reports a missing path as false instead of throwing a filesystem error.
    if (!std::filesystem::is_regular_file(path, ec)) fail(vel::quote(path.string(), 160) + " is not a readable file");
    std::ifstream in(path);
    if (!in) fail("cannot read " + vel::quote(path.string(), 160));
    // Kept so that, once an included file ends or fails, relative paths again start from the
    // including file's folder.
    const auto folder = folder_;
    folder_ = path.parent_path();
    int n = 0;
    try {
        for (std::string text; std::getline(in, text);) {
            // Counted before the line runs, so the first line is 1 in messages.
            ++n;
            line(text);
            // Also called for blank and comment lines, but not for a line that failed.
            if (afterLine) afterLine(text);
        }
    } catch (const ScriptFailure& f) {
        folder_ = folder;
        fail(path.filename().string() + " line " + std::to_string(n) + ": " + f.line);
    }
    folder_ = folder;
}

void ScriptRunner::line(const std::string& text) {
    // Looks at the raw text, since the milestone is named in the very comment that is cut off
    // below. The check plays the game, so such a comment fails if the game is not running.
    if (milestoneHints_)
        if (const Milestone m = milestoneOf(text); m.number) checkMilestoneHint(m);
    std::string code = text;
    if (const auto hash = code.find('#'); hash != std::string::npos) code.erase(hash);
    // Words split at whitespace with no quoting, so a file or item name containing a space cannot
    // be given as one word.
    std::istringstream words(code);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    // An empty list must not reach `command`, which reads w[0] at once. `code` goes along for
    // `seed`, which needs the text unsplit.
    if (!w.empty()) command(w, code);
}

}  // namespace vellorin::testkit
