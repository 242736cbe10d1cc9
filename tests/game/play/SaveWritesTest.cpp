// One action, one save. The whole walkthrough is played headless while every save of the stores is
// watched as it lands on the device: each saved game must be a state play can go on from, never half
// an action (a pick-up recorded with the bag still empty, an item gone from the bag with nothing
// recorded for it, an item fitted and still in the bag). Then the real script driver is killed dead
// at the save of a pick-up, of a use and of a combination, and the game launched again must hold
// the whole action.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGame.hpp"
#include "engine/store/LocalStore.hpp"
#include "../shell/HostileFixture.hpp"
#include "SaveRecorder.hpp"
#include "screens/Scene.hpp"
#include "ScriptCommands.hpp"

extern char** environ;

namespace vellorin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

#ifdef VELLORIN_SCENARIOS
const fs::path kWalkthrough = fs::path(VELLORIN_SCENARIOS) / "walkthrough.vscript";
#else
const fs::path kWalkthrough = fs::absolute(fs::path(__FILE__).parent_path() / ".." / ".." / "scripts" / "walkthrough.vscript");
#endif

// The keys of the game store that are not progress: the declaration, the room to resume in, the bag.
bool progressKey(const std::string& k) {
    return k != "DeclareSave" && k != "CurrentRoomClass" && k != "CurrentRoomName" && k != "Inventory";
}

std::multiset<std::string> bagOf(const json& store) {
    std::multiset<std::string> bag;
    if (auto it = store.find("Inventory"); it != store.end() && it->is_array())
        for (const auto& e : *it)
            if (e.is_array() && !e.empty() && e[0].is_string()) bag.insert(e[0].get<std::string>());
    return bag;
}

std::multiset<std::string> minus(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
    std::multiset<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

std::string list(const std::multiset<std::string>& s) {
    std::string out;
    for (const auto& x : s) out += (out.empty() ? "" : ", ") + x;
    return out;
}

// A record key that a save changed: record.key = value.
struct Change {
    std::string record, key;
    json value;
};

std::vector<Change> changes(const json& before, const json& after) {
    std::vector<Change> out;
    for (const auto& [name, rec] : after.items()) {
        if (!progressKey(name) || !rec.is_object()) continue;
        const json old = before.contains(name) && before[name].is_object() ? before[name] : json::object();
        for (const auto& [k, v] : rec.items())
            if (!old.contains(k) || old[k] != v) out.push_back({name, k, v});
    }
    return out;
}

// What one save of the game store did, against the save before it.
struct Step {
    std::size_t save = 0;  // its number among all saves, from 1
    json state;
    std::multiset<std::string> gained, lost;
    std::vector<Change> changed;

    bool pickUp() const {
        return !gained.empty() && lost.empty() &&
               std::any_of(changed.begin(), changed.end(), [](const Change& c) { return c.value == "PickedUp"; });
    }
    bool use() const { return gained.empty() && !lost.empty(); }
    bool combination() const { return !gained.empty() && !lost.empty(); }
};

// The saves of the game store as steps, each against the one before, taken in as they come.
class Steps {
public:
    void take(const std::vector<testkit::SaveRecorder::Saved>& saves) {
        for (; seen_ < saves.size(); ++seen_) {
            if (saves[seen_].store != "Vellorin_Save") continue;
            Step s;
            s.save = seen_ + 1;
            s.state = json::parse(saves[seen_].text, nullptr, false);
            if (s.state.is_discarded()) s.state = json::object();
            s.gained = minus(bagOf(s.state), bagOf(before_));
            s.lost = minus(bagOf(before_), bagOf(s.state));
            s.changed = changes(before_, s.state);
            before_ = s.state;
            steps_.push_back(std::move(s));
        }
    }
    const std::vector<Step>& all() const { return steps_; }

private:
    std::size_t seen_ = 0;
    json before_ = json::object();
    std::vector<Step> steps_;
};

std::vector<Step> stepsOf(const std::vector<testkit::SaveRecorder::Saved>& saves) {
    Steps s;
    s.take(saves);
    return s.all();
}

// Record keys that say "Attached" of something that never came out of the bag: a wire joined by the
// soldering iron (which stays in the bag until the last), the ball the creature puts out itself.
bool fittedFromElsewhere(const Change& c) {
    return (c.record == "SubmarineWirePuzzle" && c.key.starts_with("solder_")) ||
           (c.record == "CliffMonsterMonster" && c.key == "DragonBall");
}

// The faults of one saved state; empty when play can go on from it as from the whole action.
std::vector<std::string> faultsOf(const Step& s) {
    std::vector<std::string> out;
    const std::string at = "save " + std::to_string(s.save) + ": ";
    for (const auto& c : s.changed) {
        // A pick-up recorded: the thing is in the bag in the same save.
        if (c.value == "PickedUp" && s.gained.empty())
            out.push_back(at + c.record + "." + c.key + " = \"PickedUp\" but nothing came into the bag");
        // A thing fitted: it left the bag in the same save (else it is both fitted and held).
        if (c.value == "Attached" && s.lost.empty() && !fittedFromElsewhere(c))
            out.push_back(at + c.record + "." + c.key + " = \"Attached\" but nothing left the bag");
    }
    // An item used up: its effect is recorded in the same save (a combination puts its result in).
    if (s.use() && s.changed.empty()) out.push_back(at + list(s.lost) + " left the bag and nothing was recorded");
    return out;
}

// Plays the walkthrough with every save watched, until it ends or `enough` says so.
std::vector<testkit::SaveRecorder::Saved> playWatched(const fs::path& data,
                                                      const std::function<bool(const std::vector<Step>&)>& enough = {}) {
    auto recorder = std::make_shared<testkit::SaveRecorder>();
    testkit::Options opts{data, testkit::defaultMedia(), {800, 512}, recorder};
    testkit::HeadlessGame game(opts);
    std::ostringstream out;
    testkit::ScriptRunner runner(game, out, kWalkthrough.parent_path());
    struct Enough {};
    Steps steps;
    if (enough)
        runner.afterLine = [&](const std::string&) {
            // The saves of the line so far, on the device.
            vel::LocalStore::waitForAllWrites();
            steps.take(recorder->saves());
            if (enough(steps.all())) throw Enough{};
        };
    try {
        runner.file(kWalkthrough);
    } catch (const Enough&) {
    } catch (const testkit::ScriptFailure& f) {
        ADD_FAILURE() << f.line;
    }
    game.quit();
    return recorder->saves();
}

// A folder in memory where there is one: the check is about what is saved, not how fast.
struct MemoryFolder {
    fs::path path;
    MemoryFolder() {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("vellorin-saves-" + std::to_string(::getpid()));
        fs::remove_all(path, ec);
        fs::create_directories(path);
    }
    ~MemoryFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(SaveWrites, EverySaveOfTheWalkthroughHoldsWholeActions) {
    MemoryFolder data;
    const auto saves = playWatched(data.path);
    const auto steps = stepsOf(saves);
    ASSERT_GT(steps.size(), 100u) << "the walkthrough saved the game";
    std::size_t pickUps = 0, uses = 0, combinations = 0;
    std::vector<std::string> faults;
    for (const auto& s : steps) {
        pickUps += s.pickUp();
        uses += s.use();
        combinations += s.combination();
        for (auto& f : faultsOf(s)) faults.push_back(std::move(f));
    }
    for (const auto& f : faults) ADD_FAILURE() << f;
    // The walkthrough is the whole game: every kind of action is in it, many times over.
    EXPECT_GT(pickUps, 50u);
    EXPECT_GT(uses, 50u);
    EXPECT_GT(combinations, 3u);
}

#if defined(VELLORIN_SCRIPT_BINARY)

// Runs the script driver on the walkthrough with `data` as its data folder, killed dead as save
// `killAt` lands (or, `before`, as it is about to); its wait status.
int runKilledAt(const fs::path& data, std::size_t killAt, bool before) {
    const std::string env = std::string(before ? "VELLORIN_KILL_BEFORE_SAVE=" : "VELLORIN_KILL_AT_SAVE=") + std::to_string(killAt);
    std::vector<std::string> envs{env, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("VELLORIN_KILL_")) envs.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{VELLORIN_SCRIPT_BINARY, "--data", data.string(), "--media",
                                  testkit::defaultMedia().string(), kWalkthrough.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status;
}

json readStore(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

// The game launched again on `data` and resumed, as a player would: the title, then the start button.
struct Resumed {
    json inventory, store;
    std::string room;
};
Resumed resume(const fs::path& data) {
    testkit::HeadlessGame game({data, testkit::defaultMedia(), {800, 512}});
    std::ostringstream out;
    testkit::ScriptRunner runner(game, out);
    for (const char* line : {"launch", "wait 8.5", "tap 400 256", "wait 8", "tap 200 100", "wait 6"}) runner.line(line);
    Resumed r;
    r.inventory = game.inventoryEntries();
    r.store = game.store();
    if (auto* s = game.scene()) r.room = s->className();
    return r;
}

std::multiset<std::string> bagOfEntries(const json& entries) {
    json store = json::object();
    store["Inventory"] = entries.is_array() ? entries : json::array();
    return bagOf(store);
}

struct KillCase {
    const char* name;
    bool (Step::*is)() const;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KilledAtTheSave : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledAtTheSave, LeavesTheWholeActionOrNoneOfItForTheResumedGame) {
    test::TempTree tree("kill");
    // The first save of this kind, played in this process with the saves watched.
    const auto kind = GetParam().is;
    MemoryFolder watched;
    const auto saves = playWatched(watched.path, [&](const std::vector<Step>& steps) {
        return std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return (s.*kind)(); });
    });
    const auto steps = stepsOf(saves);
    const auto it = std::find_if(steps.begin(), steps.end(), [&](const Step& s) { return (s.*kind)(); });
    ASSERT_NE(it, steps.end()) << "the walkthrough has a " << GetParam().name;
    const Step& action = *it;

    EXPECT_TRUE(faultsOf(action).empty()) << faultsOf(action).front();
    // The game store as it stood before the action.
    const json before = it == steps.begin() ? json::object() : std::prev(it)->state;

    for (const bool landed : {false, true}) {
        SCOPED_TRACE(landed ? "killed as the action's save landed" : "killed as the action's save was about to land");
        const fs::path data = tree.path() / (landed ? "after" : "before");
        const int status = runKilledAt(data, action.save, !landed);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        // On the device: exactly the state after the action, or the one before it.
        const json onDisk = readStore(data / "Vellorin_Save.json");
        ASSERT_FALSE(onDisk.is_discarded());
        EXPECT_EQ(onDisk, landed ? action.state : before);

        // Launched again, the game holds all the action left (its bag and its records) or none of it.
        const Resumed r = resume(data);
        EXPECT_FALSE(r.room.empty()) << "play resumed in a room";
        const auto bag = bagOfEntries(r.inventory);
        for (const auto& item : action.gained) EXPECT_EQ(bag.count(item) > 0, landed) << item << " in the bag";
        for (const auto& item : action.lost) EXPECT_EQ(bag.count(item) > 0, !landed) << item << " in the bag";
        for (const auto& c : action.changed) {
            const json now = r.store.value(c.record, json::object()).value(c.key, json());
            if (landed) EXPECT_EQ(now, c.value) << c.record << "." << c.key;
            else EXPECT_NE(now, c.value) << c.record << "." << c.key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledAtTheSave,
                         ::testing::Values(KillCase{"PickUp", &Step::pickUp}, KillCase{"Use", &Step::use},
                                           KillCase{"Combination", &Step::combination}),
                         [](const auto& i) { return std::string(i.param.name); });

#endif

}  // namespace
}  // namespace vellorin
