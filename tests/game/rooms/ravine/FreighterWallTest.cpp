// The hull wall: cut by the burning blowtorch in five glowing pieces along the panel (6.75 s, deaf,
// ending by dropping only the room's own pending calls), knocked down, and left through; the holes
// answering as spots of their own before the cut and as the outline after it; its own cut pieces even
// with the sea cave's flames still loaded.
#include "RavineFixture.hpp"
#include "engine/assets/AssetManager.hpp"
#include "screens/Scene.hpp"
#include "screens/ingamescreens/RoomView.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;
// In the order of the cut: the timing test pairs each index with the moment that piece is
// complete.
constexpr const char* kPieces[] = {"fire_00", "fire_01", "fire_02", "fire_03", "fire_04"};

class HullWall : public testing::RavinePlay {
protected:
    // Each shown piece adds one, so 5 means the whole outline is there.
    int piecesShown() {
        int n = 0;
        for (const char* k : kPieces) n += shows(k);
        return n;
    }
    // Returns right after the tap, with the cut just begun and the room deaf; the tests do their
    // own waiting.
    void cut() {
        seedItems({"item_BlowTorchLit"});
        enter("FreighterWall");
        arm("item_BlowTorchLit");
        tapOn("hit_door");
    }
};

// The glowing pieces belong to the state between the cut and the fall: none before it, five once
// "BlowTorch" is "Used", none in a room restored with the panel down. "Door" as "open" counts only
// together with the cut.
struct WallCase {
    const char* what;
    Record wall;
    bool open;
    int pieces;
};
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.what; }

class WallRestores : public HullWall, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallRestores, FromTheRecord) {
    seedRecord("FreighterWall", GetParam().wall);
    enter("FreighterWall");
    EXPECT_EQ(shows("wallOpen"), GetParam().open);
    EXPECT_EQ(piecesShown(), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(Records, WallRestores,
                         ::testing::Values(WallCase{"corroded", {}, false, 0},
                                           WallCase{"cut", {{"BlowTorch", "Used"}}, false, 5},
                                           WallCase{"open", {{"BlowTorch", "Used"}, {"Door", "open"}}, true, 0},
                                           WallCase{"open_word_without_the_cut", {{"Door", "open"}}, false, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HullWall, TheTorchCutsThePanelPieceByPieceInSixAndThreeQuarterSeconds) {
    cut();
    EXPECT_TRUE(sounds("sfx", "FireBall"));
    EXPECT_TRUE(sounds("sfx", "BlowTorch"));
    EXPECT_FALSE(holds("item_BlowTorchLit"));
    // Stored when the cut starts, not when it ends, and the torch leaves the bag at the same
    // moment.
    EXPECT_EQ(text("BlowTorch"), "Used");
    EXPECT_TRUE(busy());
    // The first piece takes 0.75 s and each of the other four 1.5 s: 0.75 + 4 * 1.5 = 6.75.
    const double ends[] = {0.75, 2.25, 3.75, 5.25, 6.75};
    // The tap has already used up one displayed frame, so the clock does not start at 0.
    double t = 1 / 60.0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kPieces[i]);
        // Stops 0.1 s before the piece is complete, and the next wait ends 0.1 s after it. For the
        // second piece t is 0.85, so the wait is 2.25 - 0.85 - 0.1 = 1.3 s and ends at 2.15 s.
        game->wait(ends[i] - t - 0.1);
        ASSERT_TRUE(pictureOf(kPieces[i]));
        EXPECT_LT(pictureOf(kPieces[i])->alpha, 1);
        // The pieces do not overlap in time: the next one stays hidden until this one is complete.
        if (i + 1 < 5) { EXPECT_FALSE(shows(kPieces[i + 1])); }
        game->wait(0.2);
        t = ends[i] + 0.1;
        EXPECT_FLOAT_EQ(pictureOf(kPieces[i])->alpha, 1);
    }
    EXPECT_FALSE(busy());
    EXPECT_EQ(piecesShown(), 5);
}

TEST_F(HullWall, TheTorchSoundsAgainAtTheLeftSide) {
    cut();
    // The third piece is complete at 3.75 s. The checks at about 3.6 s and 3.9 s lie on either
    // side of it, so the first torch sound has ended before the second is heard.
    game->wait(3.6);
    EXPECT_FALSE(sounds("sfx", "BlowTorch"));
    game->wait(0.3);
    EXPECT_TRUE(sounds("sfx", "BlowTorch"));
}

TEST_F(HullWall, TapsDuringTheCutAreIgnoredTheBackButtonIncluded) {
    cut();
    // Well inside the cut, during the second piece. On a finished cut the same tap on the door
    // would knock the panel down.
    game->wait(2);
    tapBack();
    tapOn("hit_door");
    EXPECT_EQ(sceneName(), "FreighterWall");
    EXPECT_FALSE(shows("wallOpen"));
}

TEST_F(HullWall, TheEndOfTheCutLeavesCallsOutsideTheRoomAlone) {
    cut();
    // Due at 7 s, so it is still pending when the cut ends at 6.75 s and drops the room's own
    // calls; the extra half second then carries the clock past it.
    auto ran = outsideCall(7);
    untilFree();
    game->wait(0.5);
    EXPECT_TRUE(*ran);
}

TEST_F(HullWall, TheCutPanelFallsAtATapAndTheOpeningThenLeadsOutAtOnce) {
    seedRecord("FreighterWall", {{"BlowTorch", "Used"}});
    enter("FreighterWall");
    tapOn("hit_door");
    EXPECT_TRUE(sounds("sfx", "MetalDropHeavy"));
    EXPECT_TRUE(shows("wallOpen"));
    // The pieces stay up while the room is open, unlike in a room restored with the panel already
    // down, which shows none.
    EXPECT_EQ(piecesShown(), 5);
    EXPECT_EQ(text("Door"), "open");
    EXPECT_FALSE(busy());
    // The lighter sound follows the fall by about 1.5 s, yet the room is not busy meanwhile.
    game->wait(1.4);
    EXPECT_FALSE(sounds("sfx", "MetalDropLight"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("sfx", "MetalDropLight"));
    expectWayOut(at("hit_door"), "RavineCanyonRear");
}

TEST_F(HullWall, TheCutStartsFromEitherHole) {
    for (const char* hole : {"hit_hole_one", "hit_hole_two"}) {
        SCOPED_TRACE(hole);
        seedItems({"item_BlowTorchLit"});
        enter("FreighterWall");
        arm("item_BlowTorchLit");
        tapOn(hole);
        EXPECT_EQ(text("BlowTorch"), "Used");
        // Clears the "Used" word, or the second hole would be tapped on a wall already cut.
        freshGame();
    }
}

TEST_F(HullWall, BeforeTheCutEachSpotHasItsLineWhateverElseIsArmed) {
    // The unlit torch is a different item from the burning one: it gets the plain lines, stays
    // armed and leaves no record.
    seedItems({"item_BlowTorch"});
    enter("FreighterWall");
    arm("item_BlowTorch");
    const auto lines = linesOf({"hit_hole_one", "hit_hole_two", "hit_door"});
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_EQ(armedItem(), "item_BlowTorch");
    EXPECT_FALSE(recordOf("FreighterWall"));
}

TEST_F(HullWall, OnceCutAHoleCountsOnlyWhereItLiesInsideTheOutline) {
    seedRecord("FreighterWall", {{"BlowTorch", "Used"}});
    enter("FreighterWall");
    // Both points are on hole one at the same height. At x = 580 the tap falls outside the outline
    // and does nothing, not even a line; at x = 500 it is inside and knocks the panel down.
    game->tap({580, 130});  // hole one, right of the panel
    EXPECT_FALSE(shows("wallOpen"));
    EXPECT_TRUE(line().empty());
    game->tap({500, 130});  // hole one, over the panel
    EXPECT_TRUE(shows("wallOpen"));
}

// The sea cave keeps its flames' sheet loaded when it goes; their regions share the cut pieces' names.
TEST_F(HullWall, TheCutPiecesAreItsOwnEvenWhileTheSeaCavesFlamesStayLoaded) {
    seedRecord("FreighterWall", {{"BlowTorch", "Used"}});
    enter("CoastCave");
    Scene* cave = &roomview::asScene(theRoom());
    // The cave is left through the fade's callback, so it has to be fetched before the scene
    // changes.
    manager().LoadSceneAlphaFade("FreighterWall", [cave] { cave->Exit(false); });
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "FreighterWall");
    vel::AssetManager& assets = *game->game().assets;
    // The condition the test rests on: without the cave's sheet still loaded there would be no
    // second set of the same names to confuse.
    ASSERT_TRUE(assets.getTextureAtlas("Fire_SpriteSheet"));
    const auto own = assets.getTextureAtlas("FreighterWall_Sprite_02");
    ASSERT_TRUE(own);
    // Compares the texture objects themselves, since the names alone could not tell the two sheets
    // apart.
    for (const char* k : kPieces) EXPECT_EQ(textureOf(k), own->texture(k).get()) << k;
}

TEST_F(HullWall, TheArrowLeadsBackToTheLowerDeck) {
    enter("FreighterWall");
    expectBackArrowTo("FreighterLower");
}

}  // namespace
}  // namespace vellorin
