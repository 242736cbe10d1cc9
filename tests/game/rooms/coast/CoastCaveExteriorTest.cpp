// The cove in front of the sea cave: the shell it shows from the skeleton's record, its look lines,
// its ways out (the coast's one black cut into the cave) and its beds.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

// Inside the shell's picture, which lies within the skeleton's outline.
constexpr vel::Point kShell{110, 318};

// Adds nothing to the room fixture but a suite name; the tests judge the cove by its pictures,
// hotspots, lines, sounds and the room it leads to.
class CaveExterior : public testing::RoomPlay {};

// One state of the skeleton's record and whether the shell then shows in the cove.
struct ShellCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> skeleton;
    bool shell;
};
void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.what; }

class ExteriorShell : public CaveExterior, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(ExteriorShell, ShowsUnlessTakenAtTheSkeleton) {
    const ShellCase& c = GetParam();
    // With no pairs nothing is seeded, so "no_record" means a missing record and not an empty one.
    if (!c.skeleton.empty()) {
        auto m = std::make_shared<vel::ValueMap>();
        for (const auto& [k, v] : c.skeleton) (*m)[k] = vel::Value(v);
        seed("CoastSkeleton", vel::Value(m));
    }
    enter("CoastCaveExterior");
    // The picture must exist even when the shell is taken; otherwise a missing picture would pass
    // for a hidden one.
    ASSERT_TRUE(pictureOf("skeleton_shell"));
    EXPECT_EQ(shows("skeleton_shell"), c.shell);
    // The hotspots do not depend on the shell: all six are live in each case.
    for (const char* h : {"hit_CoastSkeleton", "hit_CoastCave", "hit_shore", "hit_rockCoast", "hit_tree", "hit_rockwall"})
        EXPECT_TRUE(live(h)) << h;
    EXPECT_TRUE(game->backButtonPoint());
    // Drawing the shell from the skeleton's record must not give the cove a record of its own.
    EXPECT_TRUE(recordOf("CoastCaveExterior") == nullptr);
}

// The word is matched exactly, so "pickedup" leaves the shell in place, as does a record without
// the Shell key.
INSTANTIATE_TEST_SUITE_P(
    Records, ExteriorShell,
    ::testing::Values(ShellCase{"no_record", {}, true}, ShellCase{"taken", {{"Shell", "PickedUp"}}, false},
                      ShellCase{"other_keys_only", {{"Book", "open"}}, true},
                      ShellCase{"word_in_another_case", {{"Shell", "pickedup"}}, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CaveExterior, TheShoreRocksForestAndWallEachHaveTheirOwnLine) {
    enter("CoastCaveExterior");
    std::vector<std::string> lines = linesOf({"hit_shore", "hit_rockCoast", "hit_tree", "hit_rockwall"});
    // Each pair is compared once, six comparisons for the four lines.
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]);
    EXPECT_EQ(sceneName(), "CoastCaveExterior");
    EXPECT_TRUE(sounding("sfx").empty());
}

TEST_F(CaveExterior, TheSkeletonAndTheShellOnItLeadToTheCloseUpSilently) {
    // One point on the shell and one elsewhere on the skeleton must lead to the same room. The
    // game is quit after each, as the way out leaves the cove.
    for (vel::Point p : {kShell, vel::Point{180, 260}}) {
        enter("CoastCaveExterior");
        expectWayOut(p, "CoastSkeleton");
        EXPECT_TRUE(sounding("sfx").empty());
        game->quit();
    }
}

TEST_F(CaveExterior, TheBackButtonCrossFadesToTheCorner) {
    enter("CoastCaveExterior");
    expectWayOut(*game->backButtonPoint(), "CoastCorner");
    EXPECT_TRUE(sounds("sfx", "Powm"));
}

TEST_F(CaveExterior, TheCaveIsReachedThroughFullBlackOverEverything) {
    enter("CoastCaveExterior");
    tapOn("hit_CoastCave");
    const vel::Quad& black = *manager().BlackOutRect;
    // The last child is drawn over its siblings, so on top means the highest index in the parent.
    // Without a parent the answer is false. It is asked again after the rooms have changed.
    auto onTop = [&] {
        return black.parent() &&
               black.parent()->childIndex(&black) == static_cast<int>(black.parent()->children().size()) - 1;
    };
    ASSERT_TRUE(onTop());
    EXPECT_LT(black.alpha, 0.1);
    // No snapshot means that this way out is not a cross-fade.
    EXPECT_FALSE(game->find("crossFadeSnapshot"));
    EXPECT_TRUE(sounding("sfx").empty());
    // The cove goes at full black, half a second in.
    double t = 1 / 60.0;
    // Runs frame by frame until the old room is gone, with two seconds as a limit. Twenty-nine
    // frames from the start value of 1/60 make t 0.5; the tolerance of 0.04 allows about two
    // frames either way.
    for (; manager().prevLoaded() && t < 2; t += 1 / 60.0) game->frame();
    EXPECT_NEAR(t, 0.5, 0.04);
    EXPECT_EQ(sceneName(), "CoastCave");
    EXPECT_TRUE(onTop());
    EXPECT_GT(black.alpha, 0.95);
    // A quarter of a second after full black the rectangle is half clear; at 0.55 seconds the fade
    // is over and it has been taken off its parent.
    game->wait(0.25);
    EXPECT_NEAR(black.alpha, 0.5, 0.06);
    game->wait(0.3);
    EXPECT_FALSE(black.parent());
}

TEST_F(CaveExterior, ComingOutOfTheLitCaveTheFireFadesOutAndTheSurfPlaysOn) {
    seedRecord("CoastCave", {{"Fire", "Lit"}});
    enter("CoastCave");
    // In a lit cave the surf starts half a second after the fire, so 0.6 seconds are needed before
    // both can be heard.
    game->wait(0.6);
    ASSERT_TRUE(sounds("ambient", "BurningFireOne"));
    ASSERT_TRUE(sounds("ambient", "Waves_01"));
    const double waves = positionOf("ambient", "Waves_01");
    tapBack();
    game->wait(0.1);
    ASSERT_EQ(sceneName(), "CoastCaveExterior");
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));  // fading
    // Brings the time since the tap to 0.6 seconds, by which the fire's fade must have ended.
    game->wait(0.5);
    EXPECT_FALSE(sounds("ambient", "BurningFireOne"));
    EXPECT_GT(positionOf("ambient", "Waves_01"), waves + 400);  // not started again
}

TEST_F(CaveExterior, FromTheCornerTheSurfStartsAndNoSongWithIt) {
    enter("CoastCaveExterior");
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"Waves_01"});
    // Gives a song that starts late the time to be noticed.
    game->wait(2);
    EXPECT_TRUE(sounding("music").empty());
}

}  // namespace
}  // namespace vellorin
