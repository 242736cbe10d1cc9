// A script for the scripted player, as anyone may write one: every line goes through the command
// parser of vellorin-script, up to the first it refuses, which it names in one short line. The game
// is not launched here (a launch line is passed over), so each command's words are read and
// checked before it finds no game to act on; `seed` writes the saved game as it does before a
// launch. An include or a screenshot only reaches files in the target's own folder.
#include <sstream>

#include "FuzzSupport.hpp"
#include "HeadlessGame.hpp"
#include "ScriptCommands.hpp"

using namespace vellorin::fuzz;
using vellorin::testkit::HeadlessGame;
using vellorin::testkit::ScriptFailure;
using vellorin::testkit::ScriptRunner;

namespace {

// A line this target does not run: a launch, or a file outside its folder.
bool passedOver(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first, second;
    words >> first >> second;
    if (first == "launch") return true;
    if (first == "include" || first == "screenshot")
        return second.empty() || second[0] == '/' || second.find("..") != std::string::npos;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = freshFolder("script");
    const std::string script = text({data, size});
    // An included file: the input itself, so that `include self.vscript` reads fuzzed lines too.
    writeFile(folder / "self.vscript", {data, size});
    vel::LogCapture log;
    HeadlessGame game({folder, vellorin::testkit::defaultMedia(), {800, 512}, nullptr});
    std::ostringstream out;
    ScriptRunner runner(game, out, folder);
    std::istringstream lines(script);
    int n = 0;
    for (std::string line; std::getline(lines, line) && n < 200; ++n) {
        if (passedOver(line)) continue;
        try {
            runner.line(line);
        } catch (const ScriptFailure& f) {
            check(!f.line.empty(), "a refused line without a reason");
            check(f.line.size() <= kLongestLine, "a refusal of " + std::to_string(f.line.size()) + " bytes: " + f.line.substr(0, 80));
            for (const char c : f.line)
                check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a refusal holding a control byte: " + f.line.substr(0, 80));
            break;
        }
    }
    check(!game.running(), "the game runs without a launch");
    checkLines(log);
    return 0;
}
