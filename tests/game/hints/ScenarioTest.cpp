// The chains against the real rooms: each area's scenario is played through vellorin-script on a fresh
// data folder, and the records its rooms wrote must complete the milestones the scenario plays. Laid over
// a store in which every other milestone up to the scenario's last is done, they leave both chains at
// the next milestone, never at one the scenario did.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "HintStores.hpp"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

struct Scenario {
    const char* file;
    std::set<int> plays;   // milestones whose records only the scenario's rooms write
    int hint;              // the milestone the hint chain then stands at
    int solution;          // and the solution chain
    std::vector<Put> also = {};  // records of a milestone the scenario does only in part (it seeds the rest)
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.file; }

const Scenario kScenarios[] = {
    {"landing", {1}, 2, 2},
    {"jungle", {6, 14, 31, 34}, 35, 35},
    {"ravine", {2, 3, 22, 24}, 25, 25},
    // The cannon is fired but its white powder left in the breech: the hint asks for it, the walkthrough
    // goes on past the fired cannon to the chest, whose hammer is not taken.
    {"seacaves", {13, 19, 21, 52, 54}, 19, 54},
    // The dial's coins and all but its last colour are laid from its answer table by the seeds.
    {"subjunk", {26, 27, 41, 42, 43, 44, 46, 49}, 50, 50},
    // The number-triangle wall is begun, not finished.
    {"trireme", {35, 36, 40, 64}, 64, 64},
    {"lab", {72, 74, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85}, 86, 86},
    // The white crystal is seeded into the bag: the blue chamber's record that gave it is laid beside.
    {"chambers", {89}, 90, 90, {{"ChamberBlue", "Crystal", "PickedUp"}}},
};

#if defined(VELLORIN_SCRIPT_BINARY) && defined(VELLORIN_SCENARIO_SEEDS) && defined(VELLORIN_SCENARIOS)
class AreaScenarios : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vellorin-hints-" + std::to_string(std::random_device{}()) + "-" + GetParam().file);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Plays the scenario; the game store its rooms left.
    vel::Value play(const std::string& name) {
        const fs::path script = fs::path(VELLORIN_SCENARIOS) / (name + ".vscript");
        // What the scenario takes from the answer tables first, as its runner lays it.
        const std::string seeds = "'" + std::string(VELLORIN_SCENARIO_SEEDS) + "' --data '" + (dir / "data").string() + "' " + name;
        EXPECT_EQ(std::system(seeds.c_str()), 0) << name;
        const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(VELLORIN_SCRIPT_BINARY) + "' --data '" +
                                (dir / "data").string() + "' '" + script.string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << name;
        std::ifstream in(dir / "data" / "Vellorin_Save.json");
        EXPECT_TRUE(in) << "no saved game";
        const auto j = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(j.is_discarded());
        return j.is_discarded() ? vel::Value() : vel::fromJson(j);
    }

    fs::path dir;
};

TEST_P(AreaScenarios, TheRoomsRecordsLeaveBothChainsAtTheNextMilestone) {
    const Scenario& sc = GetParam();
    const vel::Value played = play(sc.file);
    ASSERT_TRUE(played.isMap());
    StoreBuilder s;
    const int last = *sc.plays.rbegin();
    s.doneThrough(last, sc.plays).put(sc.also).overlay(played);
    const auto hint = s.hint(), solution = s.solution();
    EXPECT_EQ(hint.milestone, sc.hint) << hint.table << " row " << hint.row << ": " << hint.text;
    EXPECT_EQ(solution.milestone, sc.solution) << solution.text;
    // The hint is for a milestone the scenario left to do, in whatever room it ended.
    if (sc.hint == 90) return;  // the last milestone is never done
    StoreBuilder past(s.store());
    past.put(milestoneWrites()[static_cast<std::size_t>(sc.hint - 1)]);
    EXPECT_GT(past.hint().milestone, sc.hint);
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaScenarios, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& i) { return std::string(i.param.file); });
#endif

}  // namespace
}  // namespace vellorin::testing
