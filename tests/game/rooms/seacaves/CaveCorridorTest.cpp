// The dark corridor: the marcasite taken in the dark or the light, the two dark lines, the burning
// torch set at the tunnel or the bracket, the lit tunnel leading on, the hand torch lit at the flame,
// and the beds.
#include "../RoomFixture.hpp"
#include "engine/display/MovieClip.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

class Corridor : public testing::RoomPlay {
protected:
    // The cast gives null when the picture is missing or is not a movie clip, so the tests assert
    // the result before they ask whether it plays.
    vel::MovieClip* flame() { return dynamic_cast<vel::MovieClip*>(pictureOf("fire_")); }
    // A point of the tunnel outside the bracket.
    vel::Point tunnel() { return atFirst("hit_tunnel", {"hit_flame", "hit_marcasite"}); }
};

struct CorridorCase {
    const char* what;
    Record corridor;
    bool marcasite, lit;
};
void PrintTo(const CorridorCase& c, std::ostream* os) { *os << c.what; }

class CorridorRestores : public Corridor, public ::testing::WithParamInterface<CorridorCase> {};

TEST_P(CorridorRestores, FromItsRecord) {
    const CorridorCase& c = GetParam();
    seedRecord("CaveCorridor", c.corridor);
    enter("CaveCorridor");
    EXPECT_EQ(shows("marcasite"), c.marcasite);
    EXPECT_EQ(shows("torch"), c.lit);
    ASSERT_TRUE(flame());
    // The fire must exist in the dark too, hidden and stopped. Checking both the picture and the
    // playing state catches a clip that runs on unseen.
    EXPECT_EQ(shows("fire_"), c.lit);
    EXPECT_EQ(flame()->isPlaying(), c.lit);
    for (const char* key : {"marcasite", "torch", "fire_"}) {
        ASSERT_TRUE(pictureOf(key)) << key;
        // The cast is unchecked and relies on these pictures being images. The assertion above it
        // guards only against a missing one.
        EXPECT_FALSE(static_cast<vel::Image*>(pictureOf(key))->smoothing) << key;
    }
}

// Only Torch as "Attached" lights the corridor. CannonTorch records that the hand torch was lit
// here and must leave the tunnel dark when it stands alone.
INSTANTIATE_TEST_SUITE_P(Records, CorridorRestores,
                         ::testing::Values(CorridorCase{"dark", {}, true, false},
                                           CorridorCase{"marcasite_taken", {{"Marcasite", "PickedUp"}}, false, false},
                                           CorridorCase{"lit", {{"Torch", "Attached"}}, true, true},
                                           CorridorCase{"hand_torch_lit_only", {{"CannonTorch", "Yes"}}, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The dark tunnel's line depends on whether the marcasite has been taken, so the first line is
// kept and compared with the one given afterwards. The marcasite is armed during the second tap
// and must stay armed.
TEST_F(Corridor, InTheDarkTheTunnelGivesTheFirstLineThenAfterTheMarcasiteTheSecond) {
    enter("CaveCorridor");
    game->tap(tunnel());
    const std::string first = line();
    EXPECT_NE(first, "");
    EXPECT_EQ(sceneName(), "CaveCorridor");
    hushLine();
    tapOn("hit_marcasite");
    EXPECT_FALSE(shows("marcasite"));
    EXPECT_EQ(armedItem(), "item_Marcasite");
    EXPECT_EQ(bag().entries().back().key, "inven_marcasite_sm");
    EXPECT_EQ(text("Marcasite"), "PickedUp");
    closeCloseUp();
    hushLine();
    game->tap(tunnel());
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), first);
    EXPECT_EQ(armedItem(), "item_Marcasite");
    hushLine();
    tapOn("hit_marcasite");  // its empty place stays deaf
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

// The parameter chooses where the torch is set: true is the bracket, false the tunnel. Both must
// end in the same record, sounds and pictures.
class CorridorPlacesTheTorch : public Corridor, public ::testing::WithParamInterface<bool> {};

TEST_P(CorridorPlacesTheTorch, AtTheTunnelOrTheUnlitBracketAndTheNextTunnelTapLeadsOn) {
    seedItems({"item_TorchBurning"});
    enter("CaveCorridor");
    arm("item_TorchBurning");
    if (GetParam()) tapFirst("hit_flame", {});
    else game->tap(tunnel());
    EXPECT_TRUE(sounds("sfx", "FireBall"));
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));
    EXPECT_FALSE(holds("item_TorchBurning"));
    EXPECT_EQ(armedItem(), "");
    EXPECT_EQ(text("Torch"), "Attached");
    EXPECT_TRUE(shows("torch"));
    ASSERT_TRUE(flame());
    EXPECT_TRUE(flame()->isPlaying());
    // Setting the torch at the tunnel must not lead on with the same tap. Only a later tap there,
    // once the corridor is lit, is a way out.
    EXPECT_EQ(sceneName(), "CaveCorridor");
    hushLine();
    tapFirst("hit_flame", {});  // now the bracket only describes the light
    EXPECT_NE(line(), "");
    EXPECT_EQ(sceneName(), "CaveCorridor");
    expectWayOut(tunnel(), "CavePirate");
    EXPECT_FALSE(sounds("sfx", "Powm"));
}

INSTANTIATE_TEST_SUITE_P(Places, CorridorPlacesTheTorch, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "bracket" : "tunnel"; });

TEST_F(Corridor, OtherItemsAtTheDarkTunnelGiveItsLineAndStayArmed) {
    seedItems({"item_Torch", "item_CannonTorchBurning"});
    for (const char* item : {"item_Torch", "item_CannonTorchBurning"}) {
        enter("CaveCorridor");
        arm(item);
        hushLine();
        game->tap(tunnel());
        EXPECT_NE(line(), "") << item;
        EXPECT_EQ(armedItem(), item);
        // Nothing was written, so the second item of the loop meets the same dark corridor as the
        // first without a new game.
        EXPECT_FALSE(recordOf("CaveCorridor"));
    }
}

TEST_F(Corridor, TheFlameLightsTheHandTorchInItsSlotAndALitOneOnlyGetsTheLine) {
    seedRecord("CaveCorridor", {{"Torch", "Attached"}});
    // The shell goes in first so that the hand torch sits in the second slot. The lit torch must
    // then be found in slot 1 with two entries in the bag, which shows a swap in place and not a
    // removal followed by an append.
    seedItems({"item_Shell", "item_CannonTorch"});
    enter("CaveCorridor");
    arm("item_CannonTorch");
    tapFirst("hit_flame", {});
    EXPECT_TRUE(sounds("sfx", "FireBall"));
    EXPECT_EQ(armedItem(), "item_CannonTorchBurning");
    const auto entries = bag().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].slot, 1);
    EXPECT_EQ(entries[1].key, "inven_cannonTorchBurning_sm");
    EXPECT_EQ(text("CannonTorch"), "Yes");
    closeCloseUp();
    hushLine();
    // The lit hand torch is tapped at the same flame again. It must get only the line, stay armed
    // and leave the player in the corridor.
    tapFirst("hit_flame", {});
    EXPECT_NE(line(), "");
    EXPECT_EQ(armedItem(), "item_CannonTorchBurning");
    EXPECT_EQ(sceneName(), "CaveCorridor");
}

TEST_F(Corridor, LitTheFireBedStartsAtOnceAndTheStreamOneAndAHalfSecondsLaterDarkOnlyTheStream) {
    enter("CaveCorridor");
    game->wait(0.3);
    EXPECT_EQ(sounding("ambient"), std::vector<std::string>{"CaveDripsStream"});
    // The dark half ends here. The lit half starts in the next cave so that the corridor is
    // entered through a real change of room, with waves playing that have to stop.
    game->quit();

    seedRecord("CaveCorridor", {{"Torch", "Attached"}});
    enter("CavePirate");
    game->wait(0.5);
    ASSERT_TRUE(sounds("ambient", "Waves_02"));
    expectBlackCut(*game->backButtonPoint(), "CaveCorridor");
    EXPECT_TRUE(sounds("ambient", "BurningFireOne"));
    // The stream must still be silent just after the cut, when the fire is already heard, and play
    // half a second later. In the dark half it has no fire to wait behind and is the only bed.
    EXPECT_FALSE(sounds("ambient", "CaveDripsStream"));
    EXPECT_FALSE(sounds("ambient", "Waves_02"));
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "CaveDripsStream"));
}

TEST_F(Corridor, TheArrowLeadsBackToTheCave) {
    enter("CaveCorridor");
    expectBackArrowTo("Cave");
}

}  // namespace
}  // namespace vellorin
