#pragma once
// The commands of a vellorin-script (listed in the README), run on a headless game: the script
// driver reads them from a file, the benchmarks replay the scenarios with them.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "HeadlessGame.hpp"

namespace vellorin::testkit {

// A command that is unknown or cannot be carried out, with the one line that says why.
struct ScriptFailure {
    std::string line;
};

class ScriptRunner {
public:
    // `print` writes its JSON lines to `out`; `include` reads its files from `folder` (the folder of
    // the script being run).
    ScriptRunner(HeadlessGame& game, std::ostream& out, std::filesystem::path folder = {})
        : game_(game), out_(out), folder_(std::move(folder)) {}
    // One line of a script: `#` starts a comment, a blank line does nothing. Throws ScriptFailure.
    void line(const std::string& text);

    // Every line of a scenario file in turn; a failure names the file and the line
    // ("walkthrough.vscript line 12: ..."). `include` runs its file here.
    void file(const std::filesystem::path& path);
    // Called before and after every line that `file` runs (the benchmarks sample the game after
    // each; the label walk notes what a tap is about to reach before it).
    std::function<void(const std::string&)> beforeLine, afterLine;

    // The milestone a walkthrough's comment line names: "# NN: ..." stands before the milestone's
    // first step, "# NN (done ...): ..." after the step that finished it with the milestone before.
    // Number 0 for any other line.
    struct Milestone {
        int number = 0;
        bool done = false;
    };
    static Milestone milestoneOf(const std::string& text);

private:
    void command(const std::vector<std::string>& w, const std::string& rest);
    void hint(const std::vector<std::string>& w);
    void checkMilestoneHint(Milestone m);

    HeadlessGame& game_;
    std::ostream& out_;
    std::filesystem::path folder_;
    int includeDepth_ = 0;
    bool milestoneHints_ = false;  // `hint milestones`: the hint is checked at every milestone's comment
};

}  // namespace vellorin::testkit
