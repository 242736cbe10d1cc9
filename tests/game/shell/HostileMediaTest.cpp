// The whole game over a media folder with one damaged file: a folder, a named pipe or a file cut in
// half where a picture, an atlas or an effect should be. The game starts, reaches the main menu
// with the visible stand-in, and says so in one line naming the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Game.hpp"
#include "HeadlessGame.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "screens/MainMenu.hpp"
#include "HostileFixture.hpp"

namespace vellorin {
namespace {

namespace fs = std::filesystem;

// The first image on the stage that shows the picture `key`.
const vel::Image* showing(const vel::DisplayObject& o, const std::string& key) {
    if (auto* img = dynamic_cast<const vel::Image*>(&o); img && img->texture() && img->texture()->name() == key) return img;
    if (auto* c = dynamic_cast<const vel::Container*>(&o))
        for (const auto& ch : c->children())
            if (const vel::Image* f = showing(*ch, key)) return f;
    return nullptr;
}

enum class Damage { Folder, Pipe, CutInHalf };

struct DamagedFile {
    const char* name;
    const char* file;  // under the media folder
    Damage damage;
    const char* picture;  // a picture that must then show the stand-in ("" for none)
};
void PrintTo(const DamagedFile& c, std::ostream* os) { *os << c.name; }

class DamagedMedia : public ::testing::TestWithParam<DamagedFile> {
protected:
    // A hang ends the test program (SIGALRM) instead of the suite waiting for good.
    void SetUp() override { ::alarm(60); }
    void TearDown() override { ::alarm(0); }
    test::TempTree tree{"hostile-media"};
};

TEST_P(DamagedMedia, TheGameReachesItsMenuWithOneLineNamingTheFile) {
    const DamagedFile c = GetParam();
    const fs::path media = tree.mirrorOf(testkit::defaultMedia());
    const fs::path target = media / c.file;
    ASSERT_TRUE(fs::is_symlink(target)) << c.file;
    const fs::path original = fs::read_symlink(target);
    fs::remove(target);
    switch (c.damage) {
        case Damage::Folder: fs::create_directories(target / "inside"); break;
        case Damage::Pipe: ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0); break;
        case Damage::CutInHalf: {
            std::ifstream in(original, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            std::ofstream(target, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
            break;
        }
    }
    testkit::HeadlessGame game({tree.path() / "data", media, {800, 512}});
    vel::LogCapture log;
    game.launch();
    game.wait(13);  // the plate, the preloader and the title
    ASSERT_TRUE(game.game().mainMenu()) << c.name;
    EXPECT_EQ(log.count(fs::path(c.file).filename().string()), 1u) << c.name;
    for (const auto& l : log.lines()) EXPECT_EQ(l.find("no picture named"), std::string::npos) << l;
    if (*c.picture) {
        const vel::Image* img = showing(game.engine().stage(), c.picture);
        ASSERT_TRUE(img) << c.picture;
        EXPECT_TRUE(img->texture()->placeholder());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedMedia,
    ::testing::Values(
        DamagedFile{"AFolderForAnEffect", "audio/SoundFX/Gong/gong_v001a001.mp3", Damage::Folder, ""},
        DamagedFile{"APipeForTheMenuBackground", "graphics/MainMenu/MainMenu/mainMenu_bg.jpg", Damage::Pipe, "mainMenu_bg"},
        DamagedFile{"TheMenuBackgroundCutInHalf", "graphics/MainMenu/MainMenu/mainMenu_bg.jpg", Damage::CutInHalf,
                    "mainMenu_bg"},
        DamagedFile{"AFolderForAMenuSheet", "graphics/MainMenu/MainMenu/MainMenuSprite_01.png", Damage::Folder, ""}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace vellorin
