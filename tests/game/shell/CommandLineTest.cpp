// Bad option values and script commands, given to the real programs: each is refused with status 2
// and one line, at once, before anything runs for long or writes anywhere.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "HostileFixture.hpp"
#include "Main.hpp"

// Starts the built game and script programs as child processes with bad input and judges them by
// exit status and stderr text. For a case, Folder builds a temporary directory, its args() puts
// that directory's path into the arguments, and run() spawns the program there and returns an
// Outcome. The script program gets the game's option table plus cases of its own, then a table of
// bad commands, each written into a small script file. These process tests exist only when both
// binary macros are defined, while the last test calls parseScreenSize directly and is built
// either way.
extern char** environ;

namespace vellorin {
namespace {

namespace fs = std::filesystem;

#if defined(VELLORIN_GAME_BINARY) && defined(VELLORIN_SCRIPT_BINARY)

// A failed pipe, a failed spawn and a death by signal also leave status at -1, so none of them can
// pass for the expected 2 or 0.
struct Outcome {
    int status = -1;  // the exit status, or -1 when it did not exit by itself in time
    std::vector<std::string> lines;  // what it printed on stderr
};

// Runs `args` in `dir` (no window, no sound card) with a deadline.
Outcome run(const std::vector<std::string>& args, const fs::path& dir) {
    Outcome r;
    int err[2];
    if (::pipe(err) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    // Standard output is thrown away, so the line counts in the tests cover stderr alone.
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    posix_spawn_file_actions_addclose(&fa, err[0]);
    std::vector<char*> argv;
    // posix_spawn wants non-const pointers. These point into the strings of `args`, which outlive
    // the call, and the null entry added below ends the list.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const fs::path cwd = fs::current_path();
    // The child inherits the working directory, so the test process moves into `dir` for the spawn
    // and back right after it. The directory belongs to the whole process, and a relative program
    // path would be looked up from `dir`.
    fs::current_path(dir);
    pid_t pid = 0;
    // The error comes back as the return value, zero meaning success. The path is used as given,
    // with no search through PATH.
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    fs::current_path(cwd);
    posix_spawn_file_actions_destroy(&fa);
    ::close(err[1]);
    if (rc != 0) {
        ::close(err[0]);
        return r;
    }
    std::string text;
    // Drains the pipe while the main thread waits. Without it a child that prints more than the
    // pipe holds would block in its write and run into the deadline. The read loop ends when the
    // last write end closes, which is why the parent has closed its own copy above.
    std::thread reader([&] {
        char buf[4096];
        for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    });
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // With WNOHANG the call returns 0 while the child still runs and its pid once it has ended, so
    // this polls every 5 milliseconds.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // Replaces the raw status of the killed child, so that the check after the loop treats
            // a timeout as no exit at all.
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // `text` belongs to the reader thread until this join, so it must not be split into lines
    // earlier.
    reader.join();
    ::close(err[0]);
    if (status != -1 && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    // Splits at newlines without adding an empty entry for a final one: "a\n" gives one line, and
    // so does "a" with no newline. A blank line in the middle or an extra newline at the end does
    // count, so "a\n\n" gives two.
    for (std::size_t at = 0; at < text.size();) {
        const auto nl = text.find('\n', at);
        r.lines.push_back(text.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        at = nl == std::string::npos ? text.size() : nl + 1;
    }
    return r;
}

// What a case needs in its folder: a file where a folder should be, a folder where a file should be.
struct Folder {
    test::TempTree tree{"cli"};
    // Opening a pipe for plain reading blocks until somebody writes to it, so a program that
    // opened a-pipe without checking its kind would hang until the deadline in run.
    Folder() {
        std::ofstream(tree.path() / "a-file") << "x";
        fs::create_directories(tree.path() / "a-folder");
        ::mkfifo((tree.path() / "a-pipe").c_str(), 0600);
    }
    // `{dir}` in an argument stands for the case's folder.
    std::vector<std::string> args(const char* program, const std::vector<std::string>& given) const {
        std::vector<std::string> out{program};
        for (std::string a : given) {
            // Replaces the first `{dir}` in an argument, 5 being its length, so "{dir}/a-file"
            // becomes the folder's path followed by "/a-file". Other arguments pass unchanged.
            if (const auto at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, tree.path().string());
            out.push_back(a);
        }
        return out;
    }
};

// `name` becomes part of the test's name, so it must be unique within its table and hold only
// letters, digits or underscores. `says` is a piece of the expected message, not the whole line.
struct BadOption {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};
// GoogleTest finds this by overload and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const BadOption& c, std::ostream* os) { *os << c.name; }

// Both programs run these cases, so a message given here must fit both, except for UnknownOption,
// whose wording is compared for the game alone.
std::vector<BadOption> badOptions() {
    return {{"EmptyData", {"--data", ""}, "--data \"\""},
            {"DataIsAFile", {"--data", "{dir}/a-file"}, "not a folder"},
            {"DataUnderAFile", {"--data", "{dir}/a-file/inside"}, "cannot be made"},
            {"DataWithoutAValue", {"--data"}, "needs a value"},
            {"ScreenWithTrailingJunk", {"--screen", "800x600junk"}, "--screen \"800x600junk\""},
            {"ScreenTooLarge", {"--screen", "2147483647x600"}, "1 to 16384"},
            {"ScreenOfSizeZero", {"--screen", "0x600"}, "1 to 16384"},
            {"ScreenOneTooWide", {"--screen", "16385x600"}, "1 to 16384"},
            {"ScreenNegative", {"--screen", "-800x600"}, "1 to 16384"},
            {"ScreenWithSpaces", {"--screen", " 800x600"}, "1 to 16384"},
            {"ScreenHalf", {"--screen", "800x"}, "1 to 16384"},
            {"MediaMissing", {"--media", "{dir}/no-such-media"}, "there is no such folder"},
            {"MediaIsAFile", {"--media", "{dir}/a-file"}, "is not a folder"},
            {"MediaIsAPipe", {"--media", "{dir}/a-pipe"}, "is not a folder"},
            {"MediaEmpty", {"--media", ""}, "--media \"\""},
            {"UnknownOption", {"--fast"}, "unknown option"}};
}

class GameOption : public ::testing::TestWithParam<BadOption> {};

TEST_P(GameOption, IsRefusedWithStatusTwoAndOneLine) {
    Folder s;
    const Outcome r = run(s.args(VELLORIN_GAME_BINARY, GetParam().args), s.tree.path());
    EXPECT_EQ(r.status, 2);
    // Stops the test here when the count is wrong, since the next line reads lines[0].
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NE(r.lines[0].find(GetParam().says), std::string::npos) << r.lines[0];
    // A default-made iterator is the end iterator, so equality means that a-folder is still empty.
    EXPECT_EQ(fs::directory_iterator(s.tree.path() / "a-folder"), fs::directory_iterator()) << "nothing written";
    for (const auto& e : fs::directory_iterator(s.tree.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with("Vellorin_")) << "wrote into the working folder";
}

INSTANTIATE_TEST_SUITE_P(, GameOption, ::testing::ValuesIn(badOptions()), [](const auto& i) { return std::string(i.param.name); });

class ScriptOption : public ::testing::TestWithParam<BadOption> {};

TEST_P(ScriptOption, IsRefusedWithStatusTwoAndOneLine) {
    Folder s;
    std::vector<std::string> args = GetParam().args;
    if (std::string(GetParam().name) == "UnknownOption") args = {"--fast"};
    const Outcome r = run(s.args(VELLORIN_SCRIPT_BINARY, args), s.tree.path());
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.lines.size(), 1u);
    // For the unknown option the status and the single line are still checked, but not the
    // wording.
    if (std::string(GetParam().name) != "UnknownOption") {
        EXPECT_NE(r.lines[0].find(GetParam().says), std::string::npos) << r.lines[0];
    }
    for (const auto& e : fs::directory_iterator(s.tree.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with("Vellorin_")) << "wrote into the working folder";
}

std::vector<BadOption> badScriptOptions() {
    auto out = badOptions();
    // In these three the options before the script path are well formed, so the message must be
    // about the path itself.
    out.push_back({"ScriptIsAFolder", {"--data", "{dir}/data", "{dir}/a-folder"}, "a folder"});
    out.push_back({"ScriptIsAPipe", {"--data", "{dir}/data", "{dir}/a-pipe"}, "not a readable file"});
    out.push_back({"ScriptIsMissing", {"--data", "{dir}/data", "{dir}/no-such-script"}, "not a readable file"});
    return out;
}

INSTANTIATE_TEST_SUITE_P(, ScriptOption, ::testing::ValuesIn(badScriptOptions()),
                         [](const auto& i) { return std::string(i.param.name); });

// `line` is a std::string because some commands hold NUL bytes or run to a megabyte.
struct BadCommand {
    const char* name;
    std::string line;
    const char* says;
};
void PrintTo(const BadCommand& c, std::ostream* os) { *os << c.name; }

class ScriptCommand : public ::testing::TestWithParam<BadCommand> {};

TEST_P(ScriptCommand, IsRefusedAtOnceWithStatusTwoAndOneLine) {
    Folder s;
    {
        // Binary mode keeps the command's bytes as they are, and the inner scope closes the file
        // before the program reads it.
        std::ofstream script(s.tree.path() / "bad.vscript", std::ios::binary);
        script << "# a hostile script\n" << GetParam().line << "\nlaunch\nwait 1\n";
    }
    const auto t0 = std::chrono::steady_clock::now();
    const Outcome r = run(s.args(VELLORIN_SCRIPT_BINARY, {"--data", "{dir}/data", "{dir}/bad.vscript"}), s.tree.path());
    // Tighter than the 20 second deadline in run, so a program that begins to carry out a long
    // wait fails here even if it ends by itself later.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NE(r.lines[0].find("line 2: "), std::string::npos) << r.lines[0];
    EXPECT_NE(r.lines[0].find(GetParam().says), std::string::npos) << r.lines[0];
    // Holds for the megabyte commands too, so the message has to shorten what it quotes.
    EXPECT_LT(r.lines[0].size(), 300u);
}

// Strings with a NUL inside are built with an explicit length, because a plain literal would end
// at the first NUL: "la\0unch" is 7 bytes. The megabyte word is 1 << 20 letters, hence the 1048576
// bytes in its message. The script in the test is named bad.vscript, so IncludeItself depends on
// that file name.
std::vector<BadCommand> badCommands() {
    // Several cases sit just past a limit: 86400.5 seconds against 86400, milestones 0 and 91
    // against 1 to 90, and 0 drag steps against 1 to 10000.
    return {{"WaitABillionSeconds", "wait 1e9", "0 to 86400"},
            {"WaitALittleMoreThanADay", "wait 86400.5", "0 to 86400"},
            {"WaitForever", "wait inf", "not a finite decimal number"},
            {"WaitNotANumber", "wait nan", "not a finite decimal number"},
            {"WaitBackwards", "wait -1", "0 to 86400"},
            {"WaitWithJunk", "wait 5s", "not a finite decimal number"},
            {"WaitInHexadecimal", "wait 0x10", "wait: not a finite decimal number: \"0x10\""},
            {"WaitInHexadecimalFloat", "wait 0x1p3", "not a finite decimal number"},
            {"WaitInfinitySpelledOut", "wait infinity", "not a finite decimal number"},
            {"WaitBeyondADouble", "wait 1e400", "not a finite decimal number"},
            {"WaitJustAPoint", "wait .", "not a finite decimal number"},
            {"WaitAnExponentAlone", "wait 1e", "not a finite decimal number"},
            {"TapInHexadecimal", "tap 0x10 5", "tap: not a finite decimal number"},
            {"WaitWithAStrayWord", "wait 1 2", "wait: a stray word after the command: \"2\""},
            {"LaunchWithAStrayWord", "launch now", "launch: a stray word after the command: \"now\""},
            {"PrintRoomWithAStrayWord", "print room EXTRA", "print room: a stray word after the command: \"EXTRA\""},
            {"PrintInventoryWithAStrayWord", "print inventory all", "print inventory: a stray word"},
            {"PrintStoreWithTwoWords", "print store game sound", "print store: a stray word after the command: \"sound\""},
            {"PrintRecordWithAStrayWord", "print record Raft Door", "print record: a stray word"},
            {"TapWithAStrayWord", "tap 1 2 3", "tap: a stray word after the command: \"3\""},
            {"BackWithAStrayWord", "back twice", "back: a stray word"},
            {"ItemWithAStrayWord", "item item_Ladder item_Flint", "item: a stray word"},
            {"HintCloseWithAStrayWord", "hint close now", "hint close: a stray word"},
            {"QuitWithAStrayWord", "quit now", "quit: a stray word"},
            {"DragTenMillionSteps", "drag 0 0 10 10 1e7", "1 to 10000"},
            {"DragTenBillionSteps", "drag 0 0 10 10 1e10", "1 to 10000"},
            {"DragNotANumberOfSteps", "drag 0 0 10 10 nan", "not a finite decimal number"},
            {"DragNoSteps", "drag 0 0 10 10 0", "1 to 10000"},
            {"DragHalfASteps", "drag 0 0 10 10 2.5", "whole number"},
            {"DragFromNowhere", "drag nan 0 10 10", "not a finite decimal number"},
            {"TapBeyondAFloat", "tap 1e300 5", "too far off the stage"},
            {"HotspotAMillionTimes", "hotspot hit_box 1e6", "1 to 1000"},
            {"HotspotHalfATap", "hotspot hit_box 2.5", "whole number"},
            {"SeedNotJson", "seed Raft {\"Lid\": ", "not JSON"},
            {"SeedTooDeep", "seed Raft " + std::string(600, '[') + std::string(600, ']'), "deeper"},
            {"SeedAnUnknownItem", "seed items item_Ladder item_NoSuchThing", "no item named \"item_NoSuchThing\""},
            {"SeedAnItemTwice", "seed items item_Ladder item_Ladder", "given twice"},
            {"HintBeforeLaunch", "hint", "not running"},
            {"HintAnUnknownWord", "hint maybe", "usage: hint"},
            {"HintExpectNoMilestone", "hint expect 0", "not a milestone from 1 to 90"},
            {"HintExpectPastTheLast", "hint expect 91", "not a milestone from 1 to 90"},
            {"PrintTheStoreOfNothing", "print store nothing", "usage: print store"},
            {"PrintAThingOfAMegabyte", "print " + std::string(1 << 20, 'z') + " now", "print: unknown thing to print: \"zzz"},
            {"PrintAThingWithANul", std::string("print ro\0om now", 15), "print: unknown thing to print: \"ro\\x00om\""},
            {"HintAWordWithANulAndStrayWords", std::string("hint cl\0se a b c", 17), "hint: a stray word"},
            {"IncludeAMissingFile", "include no_such.vscript", "no_such.vscript\" is not a readable file"},
            {"IncludeAPipe", "include a-pipe", "a-pipe\" is not a readable file"},
            {"IncludeAFolder", "include a-folder", "a-folder\" is not a readable file"},
            {"IncludeItself", "include bad.vscript", "more than 8 files deep"},
            {"AnUnknownCommandOfAMegabyte", std::string(1 << 20, 'z'), "(1048576 bytes)"},
            {"AnUnknownCommandWithANul", std::string("la\0unch", 7), "\"la\\x00unch\""}};
}

INSTANTIATE_TEST_SUITE_P(, ScriptCommand, ::testing::ValuesIn(badCommands()), [](const auto& i) { return std::string(i.param.name); });

// The counterpart to the refusals: values at the edge of a range must run through to status 0.
// Stderr is not checked, so the program may print there.
TEST(ScriptCommands, TheLimitsThemselvesAreAccepted) {
    Folder s;
    {
        std::ofstream script(s.tree.path() / "ok.vscript");
        // Drags use 1 and 10000 steps, both ends of their range, and a wait of 0 is allowed.
        // 1e-400 is too small for a double, yet must be taken as a number, while 1e400 in the
        // table above is refused.
        script << "seed items item_Ladder item_Flint\nseed Raft {\"Lid\": \"open\"}\nlaunch\nwait 0\ndrag 0 0 10 10 1\n"
                  "drag 0 0 10 10 10000\ntap -1000000 1000000\nwait 1.5\n"
                  // Decimal numbers in every spelling: a tiny one is a number, not an error.
                  "wait 1e-320\nwait 1e-400\nwait +.5\nwait 2.\nwait 1E1\ntap -0 +3e2\ndrag 0 0 10 10 1e1\n";
    }
    // 16384x1 tries the largest width and the smallest height in one run.
    const Outcome r = run(s.args(VELLORIN_SCRIPT_BINARY, {"--data", "{dir}/data", "--screen", "16384x1", "{dir}/ok.vscript"}),
                      s.tree.path());
    EXPECT_EQ(r.status, 0);
}

#endif

// Each bad text breaks the form in its own way, among them a missing side, a zero, one past the
// limit, a trailing space, a capital X, a plus sign, a third number and a value too large for 32
// bits.
TEST(ScreenSize, IsWidthByHeightEachFromOneTo16384AndNothingElse) {
    EXPECT_EQ(parseScreenSize("1x1"), (vel::Size{1, 1}));
    EXPECT_EQ(parseScreenSize("16384x16384"), (vel::Size{16384, 16384}));
    EXPECT_EQ(parseScreenSize("1000x640"), (vel::Size{1000, 640}));
    for (const char* bad : {"", "x", "1000", "1000x", "x640", "0x640", "1000x0", "16385x1", "1000x640 ", "1000X640",
                            "+1000x640", "1000x640x2", "99999999999x1"})
        EXPECT_FALSE(parseScreenSize(bad)) << bad;
}

}  // namespace
}  // namespace vellorin
