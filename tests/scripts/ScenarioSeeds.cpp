// vellorin-scenario-seeds: lays into a data folder's saved game the records a scenario takes from the
// puzzles' answer tables, as the rooms write them, before the scenario runs there. A script cannot
// read a table: what it needs of an answer comes from here, so that a changed answer changes it too.
//   vellorin-scenario-seeds --data DIR SCENARIO
// A scenario that takes nothing from a table lays nothing. Status 2 for a bad call or an unwritable store.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Save.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/junk/JunkShared.hpp"

namespace vellorin {
namespace {

// The junk's dial one tap short of its answer: every coin and colour of the answer, but section 00's
// colour one step short of its own and the rotor on section 00, so that a tap on the centre sets the
// last colour.
vel::Value dialOneColourShort() {
    auto r = std::make_shared<vel::ValueMap>();
    for (int s = 0; s < kDialSections; ++s) {
        const DialSection& a = dialAnswerAt(dialSectionSide(s));
        (*r)["Pos_" + dialSection(s)] = vel::Value(a.colour);
        (*r)["Coin_Pos_" + dialSection(s)] = vel::Value(a.coin);
    }
    std::string before;
    for (const char* c : dialColours())
        if (nextDialColour(c) == dialAnswerAt(dialSectionSide(0)).colour) before = c;
    (*r)["Pos_00"] = vel::Value(before);
    (*r)["ActiveColor"] = vel::Value(before);
    (*r)["RoaterPos"] = vel::Value(dialSection(0));
    return vel::Value(r);
}

// Each scenario's records, by room.
const std::map<std::string, std::map<std::string, std::function<vel::Value()>>>& seeds() {
    static const std::map<std::string, std::map<std::string, std::function<vel::Value()>>> s{
        {"subjunk", {{"JunkPuzzle", dialOneColourShort}}},
    };
    return s;
}

}  // namespace
}  // namespace vellorin

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "--data") {
        std::fprintf(stderr, "usage: vellorin-scenario-seeds --data DIR SCENARIO\n");
        return 2;
    }
    const std::filesystem::path dir = argv[2];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "vellorin-scenario-seeds: not a folder: %s\n", argv[2]);
        return 2;
    }
    const auto& all = vellorin::seeds();
    const auto it = all.find(argv[3]);
    if (it == all.end()) return 0;
    vel::LocalStore store(dir.string(), vellorin::Save::kGameStore);
    for (const auto& [room, record] : it->second) (*store.data())[room] = record();
    if (!store.flush()) {
        std::fprintf(stderr, "vellorin-scenario-seeds: cannot write the saved game in %s\n", argv[2]);
        return 2;
    }
    return 0;
}
