// The trireme's hold: the ladder and the rope taken once, the device drawn from its close-up's record,
// the floor's catch-all under taken things, the ways up to the deck and into the device, and the
// waterfall brought to the music level.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Tests enter the hold through enterWith with the two records they depend on, except the sound
// test, which resumes a stored game so that it can time the start from the build.
class Hold : public testing::RoomPlay {
protected:
    // The hold draws the device from TriremeDevice's record, so both records are set before the
    // room is entered. The rope test enters twice with empty ones and needs the rope back on its
    // second pass.
    void enterWith(const Record& own, const Record& device = {}) {
        reseed("TriremeInterior", own);
        reseed("TriremeDevice", device);
        enter("TriremeInterior");
    }
    void tapLid() { game->tap(atOver("hit_lid", {"hit_artifacts"})); }
};

// One case: the two records going in, then what the picture must show. The corner has its own flag
// because it depends on both the lid and the ladder.
struct View {
    const char* what;
    Record own, device;
    // A single rope flag serves both drawn parts, which come and go together.
    bool ladder, lid, corner, coin, rope;
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class HoldRestores : public Hold, public ::testing::WithParamInterface<View> {};

TEST_P(HoldRestores, ItsThingsAndTheDeviceAsTheRecordsLeftThem) {
    const View& c = GetParam();
    enterWith(c.own, c.device);
    EXPECT_EQ(shows("ladder"), c.ladder);
    EXPECT_EQ(shows("d_device_lid"), c.lid);
    EXPECT_EQ(shows("lid_corner"), c.corner);
    EXPECT_EQ(shows("d_device_coin"), c.coin);
    EXPECT_EQ(shows("rope"), c.rope);
    EXPECT_EQ(shows("rope_corner"), c.rope);
    // The lid's touch area changes shape along with the picture, so it is checked against the same
    // flag.
    EXPECT_EQ(form("hit_lid"), c.lid ? "open" : "closed");
    EXPECT_TRUE(shows("waterfallWindow_pos_"));
}

// The coin needs an open lid: with Coin PickedUp and no Lid entry, the device is simply shut. The
// lid's word is matched exactly, so "open" in small letters leaves it closed.
INSTANTIATE_TEST_SUITE_P(
    Records, HoldRestores,
    ::testing::Values(View{"nothing_yet", {}, {}, true, false, false, false, true},
                      View{"lid_open_coin_there", {}, {{"Lid", "Open"}}, true, true, true, true, true},
                      View{"lid_open_ladder_taken", {{"Ladder", "PickedUp"}}, {{"Lid", "Open"}}, false, true, false, true, true},
                      View{"coin_taken", {}, {{"Lid", "Open"}, {"Coin", "PickedUp"}}, true, true, true, false, true},
                      View{"lid_closed_again", {}, {{"Lid", "Closed"}}, true, false, false, false, true},
                      View{"coin_word_without_the_lid", {}, {{"Coin", "PickedUp"}}, true, false, false, false, true},
                      View{"rope_taken", {{"Rope", "PickedUp"}}, {}, true, false, false, false, false},
                      View{"lid_word_in_another_case", {}, {{"Lid", "open"}}, true, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Hold, AFirstVisitWritesNothingUntilSomethingIsTaken) {
    enterWith({});
    // The second's wait leaves room for a late write before the record is found absent.
    game->wait(1);
    EXPECT_FALSE(recordOf("TriremeInterior"));
}

TEST_F(Hold, TheLadderIsTakenOnceTakingTheLidsCornerPieceWithIt) {
    // The lid starts open so that its corner piece is there to lose; with a shut lid the corner
    // would be hidden anyway.
    enterWith({}, {{"Lid", "Open"}});
    game->tap(atOver("hit_ladder", {"hit_artifacts", "hit_big_rope"}));
    EXPECT_TRUE(sounds("sfx", "SplashOut"));
    EXPECT_FALSE(shows("ladder"));
    EXPECT_FALSE(shows("lid_corner"));
    EXPECT_TRUE(shows("d_device_lid"));
    EXPECT_EQ(text("Ladder"), "PickedUp");
    EXPECT_TRUE(holds("item_Ladder"));
    EXPECT_EQ(armedItem(), "item_Ladder");
}

TEST_F(Hold, EitherPartOfTheRopeTakesTheWholeRopeOnce) {
    for (const char* part : {"hit_rope", "hit_ropeTwo"}) {
        SCOPED_TRACE(part);
        enterWith({});
        game->tap(atOver(part, {"hit_artifacts", "hit_helmut"}));
        EXPECT_TRUE(sounds("sfx", "Thump"));
        EXPECT_FALSE(shows("rope"));
        EXPECT_FALSE(shows("rope_corner"));
        EXPECT_EQ(text("Rope"), "PickedUp");
        EXPECT_TRUE(holds("item_Rope"));
        // The close-up of the taken rope is put away first so that the second tap reaches the
        // room. The bag must still hold one entry, not two.
        closeCloseUp();
        game->tap(atOver(part, {"hit_artifacts", "hit_helmut"}));
        EXPECT_EQ(bag().entries().size(), 1u);
    }
}

TEST_F(Hold, WhereATakenThingStoodOnlyTheFloorAnswersNeverTheThickRope) {
    enterWith({{"Ladder", "PickedUp"}, {"Rope", "PickedUp"}});
    // A point of the ladder's place that also lies on the thick rope and the floor.
    const vel::Point p{300, 400};
    game->tap(p);
    const std::string floor = line();
    // The line must not be empty, or the comparison with the thick rope's line below would prove
    // nothing.
    EXPECT_NE(floor, "");
    hushLine();
    game->tap(atOver("hit_big_rope", {"hit_artifacts"}));
    EXPECT_NE(line(), floor) << "the thick rope has a line of its own";
    hushLine();
    game->tap({620, 20});  // the rope's place, above the floor: nothing
    EXPECT_EQ(line(), "");
}

TEST_F(Hold, EachLookHotspotHasItsOwnLine) {
    enterWith({});
    std::vector<std::string> lines;
    for (const char* h : {"hit_sheild", "hit_waterfall", "hit_oar", "hit_big_rope", "hit_helmut"}) {
        game->tap(atOver(h, {"hit_artifacts"}));
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << h;
        hushLine();
    }
    lines.push_back(linesOf({"hit_artifacts"}).front());
    // std::unique drops only neighbouring equals, hence the sort. It returns the end only if all
    // six lines differ, the five from the loop and the floor's.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
    EXPECT_TRUE(sounding("sfx").empty());
}

TEST_F(Hold, TheDeviceLeadsIntoItsCloseUpOpenOrShutAndTheArrowClimbsToTheDeckWithSteps) {
    for (const char* lid : {"Open", "Closed"}) {
        SCOPED_TRACE(lid);
        enterWith({}, {{"Lid", lid}});
        expectWayOut(atOver("hit_lid", {"hit_artifacts"}), "TriremeDevice");
        EXPECT_TRUE(sounding("sfx").empty());
    }
    // The loop's last way out left the hold, so it is entered afresh before the arrow is looked
    // up.
    enterWith({});
    const auto back = game->backButtonPoint();
    ASSERT_TRUE(back);
    expectWayOut(*back, "TriremeDeck");
    EXPECT_TRUE(sounds("sfx", "Steps"));
    EXPECT_FALSE(sounds("sfx", "Powm"));
}

TEST_F(Hold, AWaterfallThatPlaysMovesToTheMusicLevelAndOneStartedHereFadesInLate) {
    // Resumed in the hold with nothing playing: the creaks at once, the waterfall 0.7 s after the build.
    seed("CurrentRoomClass", vel::Value("TriremeInterior"));
    startPlay();
    untilBuilt("triremeInterior_bg");
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "ShipCreaks"));
    EXPECT_FALSE(sounds("ambient", "Waterfall"));
    // 0.5 s falls before the waterfall's 0.7 s start, and 0.5 + 0.4 = 0.9 s falls after it.
    game->wait(0.4);
    EXPECT_TRUE(sounds("ambient", "Waterfall"));
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "Waterfall");
    untilTheBlackIsGone();
    game->wait(2);
    // From the device, at half the music level, back to the music level.
    tapLid();
    game->wait(3);
    // Both scene checks stop the test at once, since the volume below means something only after a
    // real trip to the device and back.
    ASSERT_EQ(sceneName(), "TriremeDevice");
    tapBack();
    game->wait(3);
    ASSERT_EQ(sceneName(), "TriremeInterior");
    // The volume is compared with the music's current level, not a fixed number, and may differ by
    // 0.01.
    for (const auto& s : game->sounds())
        if (s["id"] == "Waterfall") { EXPECT_NEAR(s["volume"].get<double>(), music().globalVol, 0.01); }
}

}  // namespace
}  // namespace vellorin
