// The generated media cover the game: every file a screen or room queues is there and decodes with the
// game's own loaders, every picture and clip it asks for resolves, and every sound of the players'
// tables is in the tree. A room added without its media fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../shell/PlayFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/LocalStore.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"
#include "screens/ingamescreens/RoomView.hpp"
#include "screens/sounds/SoundCatalogue.hpp"

namespace vellorin {
namespace {

namespace fs = std::filesystem;

fs::path inTree(const std::string& mediaPath) {
    std::string p = mediaPath;
    if (p.starts_with("./")) p = p.substr(2);
    if (p.starts_with("media/")) p = p.substr(6);
    return testkit::defaultMedia() / p;
}

TEST(MediaTree, EveryQueuedFileAndEverySoundIsInTheTree) {
    ASSERT_FALSE(PlanRegistry::all().empty());
    for (const MediaPlan* plan : PlanRegistry::all())
        for (const auto& f : plan->files) EXPECT_TRUE(fs::is_regular_file(inTree(f.path))) << plan->name << ": " << f.path;
    for (const auto& s : soundCatalogue()) EXPECT_TRUE(fs::is_regular_file(inTree(s.path))) << s.id << ": " << s.path;
}

// Play begins as after the start-up load bar, with the preload holders' sheets in.
class EveryScene : public testing::PlayFixture {
protected:
    EveryScene() { preloadSheets = true; }
};

// The registered scenes in groups that run as cases of their own, side by side: each area's rooms (a
// large area in parts of a few rooms), then the scenes of no area (the opening's). Every registered
// scene is in one group.
struct SceneGroup {
    std::string name;
    std::vector<std::string> scenes;
};
void PrintTo(const SceneGroup& g, std::ostream* os) { *os << g.name; }

std::vector<SceneGroup> sceneGroups() {
    struct Area {
        std::string name;
        std::vector<std::string> stems;
    };
    static const std::vector<Area> areas = {
#include "SceneAreas.inc"
    };
    constexpr std::size_t kPerCase = 10;
    std::vector<SceneGroup> out;
    std::set<std::string> rest;
    for (const auto& name : SceneRegistry::instance().names())
        if (!name.starts_with("TestRoom")) rest.insert(name);  // rooms of the shell's own tests
    for (const Area& a : areas) {
        std::vector<std::string> mine;
        for (const auto& stem : a.stems)
            if (rest.erase(stem)) mine.push_back(stem);
        const std::size_t parts = (mine.size() + kPerCase - 1) / kPerCase;
        for (std::size_t i = 0; i < parts; ++i) {
            SceneGroup g{parts > 1 ? a.name + "_" + std::to_string(i + 1) : a.name, {}};
            for (std::size_t j = i; j < mine.size(); j += parts) g.scenes.push_back(mine[j]);
            out.push_back(std::move(g));
        }
    }
    if (!rest.empty()) out.push_back({"noArea", {rest.begin(), rest.end()}});
    return out;
}

class EveryAreaScene : public EveryScene, public ::testing::WithParamInterface<SceneGroup> {};

// Entering each room from a fresh game: nothing it loads or asks for may be missing.
TEST_P(EveryAreaScene, EntersWithoutAMissingFilePictureOrSound) {
    const auto& names = GetParam().scenes;
    ASSERT_FALSE(names.empty());
    // A saved game resumes only in a play room: the opening's scenes are entered as play starts.
    std::set<std::string> rooms;
    game->launch();
    for (const auto& name : names)
        if (roomview::asRoom(SceneRegistry::instance().create(name, *game->game().assets, game->game()).get()))
            rooms.insert(name);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        game->quit();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
        fs::create_directories(dataDir);
        vel::LogCapture log;
        if (rooms.count(name)) {
            play(name);
        } else {
            play("");
            if (sceneName() != name) {
                manager().LoadScene(name);
                manager().UnloadScene();
            }
        }
        game->wait(1.5);
        EXPECT_EQ(sceneName(), name);
        for (const auto& line : log.lines()) {
            const bool missing = line.find("missing") != std::string::npos || line.find("broken") != std::string::npos ||
                                 line.find("no picture") != std::string::npos ||
                                 line.find("no frames") != std::string::npos ||
                                 line.find("not in the Sound Manager") != std::string::npos ||
                                 line.find("no outline") != std::string::npos;
            EXPECT_FALSE(missing) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryAreaScene, ::testing::ValuesIn(sceneGroups()),
                         [](const auto& i) { return i.param.name; });

// The hint layer with the switch on: its button, its panel and the walkthrough come from the tree.
TEST_F(EveryScene, TheHintLayerFindsItsPicturesAndFace) {
    {
        vel::LocalStore hintStore(dataDir, "Vellorin_Hint_Save");
        (*hintStore.data())["Enabled"] = vel::Value(true);
        hintStore.flush();
    }
    vel::LogCapture log;
    play("Raft");
    game->wait(1.2);
    ASSERT_NE(manager().HintObj, nullptr);
    game->tap({768, 338});  // the button
    game->wait(0.6);
    game->tap({395, 285});  // the title: the walkthrough
    game->wait(0.1);
    ASSERT_NE(game->find("dialogueBgImage"), nullptr);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("no picture"), std::string::npos) << line;
        EXPECT_EQ(line.find("font"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vellorin
