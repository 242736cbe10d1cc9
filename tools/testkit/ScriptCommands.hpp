#pragma once
// The commands of a vellorin-script (listed in the README), run on a headless game: the script
// driver reads them from a file, the benchmarks replay the scenarios with them.
#include <ostream>
#include <string>

#include "HeadlessGame.hpp"

namespace vellorin::testkit {

// A command that is unknown or cannot be carried out, with the one line that says why.
struct ScriptFailure {
    std::string line;
};

class ScriptRunner {
public:
    // `print` writes its JSON lines to `out`.
    ScriptRunner(HeadlessGame& game, std::ostream& out) : game_(game), out_(out) {}
    // One line of a script: `#` starts a comment, a blank line does nothing. Throws ScriptFailure.
    void line(const std::string& text);

private:
    HeadlessGame& game_;
    std::ostream& out_;
};

}  // namespace vellorin::testkit
