// The far coast: the three overlays drawn from the submarine's, its hatch's and the helmet's records
// with their own value words, the silent ways to the submarine, the boat and the corner, the look
// lines and their overlaps, and the surf.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Fixture for the shore, whose overlays depend on three other rooms' records and on none of its
// own.
class FarShore : public testing::RoomPlay {
protected:
    // All three records are reseeded at each entry, the empty ones too, so nothing left by an
    // earlier entry can draw an overlay.
    void enterWith(const Record& helmet, const Record& sub = {}, const Record& door = {}) {
        reseed("FarCoastHelmet", helmet);
        reseed("JungleSubmarine", sub);
        reseed("JungleSubmarineDoor", door);
        enter("FarCoast");
    }
};

// Three records in the order enterWith takes them, then one expected flag for each overlay they
// drive.
struct View {
    const char* what;
    Record helmet, sub, door;
    bool helmetShown, ladder, hatch;
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class FarCoastRestores : public FarShore, public ::testing::WithParamInterface<View> {};

// All three overlays are checked in each case, so a record that switched on a neighbour's overlay
// would fail as well.
TEST_P(FarCoastRestores, EachOverlayOnlyForItsRoomsOwnWord) {
    const View& c = GetParam();
    enterWith(c.helmet, c.sub, c.door);
    EXPECT_EQ(shows("digny_helmet_led"), c.helmetShown);
    EXPECT_EQ(shows("submarine_ladder"), c.ladder);
    EXPECT_EQ(shows("submarine_door"), c.hatch);
    // The point is optional, and an empty one means that no back button is on screen.
    EXPECT_FALSE(game->backButtonPoint()) << "no back button here";
}

// The words differ by room and case counts: the helmet needs "Open", the hatch needs "open", the
// ladder "Attached". The same word in the other case, such as "Open" for the hatch, draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Records, FarCoastRestores,
    ::testing::Values(View{"nothing_yet", {}, {}, {}, false, false, false},
                      View{"helmet_open", {{"Lid", "Open"}}, {}, {}, true, false, false},
                      View{"helmet_closed_again", {{"Lid", "Closed"}}, {}, {}, false, false, false},
                      View{"helmet_lower_case", {{"Lid", "open"}}, {}, {}, false, false, false},
                      View{"ladder_up", {}, {{"Ladder", "Attached"}}, {}, false, true, false},
                      View{"ladder_taken_back", {}, {{"Ladder", "PickedUp"}}, {}, false, false, false},
                      View{"hatch_open", {}, {}, {{"Door", "open"}}, false, false, true},
                      View{"hatch_capitalised", {}, {}, {{"Door", "Open"}}, false, false, false},
                      View{"hatch_closed", {}, {}, {{"Door", "closed"}}, false, false, false},
                      View{"all_three", {{"Lid", "Open"}}, {{"Ladder", "Attached"}}, {{"Door", "open"}}, true, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// The room is remembered only through CurrentRoomClass; it has nothing else to store, so no record
// may appear under its name.
TEST_F(FarShore, TheThreeWaysOutAreSilentCrossFadesAndNoRecordIsKept) {
    const std::pair<const char*, const char*> ways[] = {{"hit_JungleSubmarine", "JungleSubmarine"},
                                                        {"hit_FarCoastDingy", "FarCoastDingy"},
                                                        {"hit_FarCoastCorner", "FarCoastCorner"}};
    expectSilentWaysOut("FarCoast", ways);
    EXPECT_FALSE(recordOf("FarCoast"));
    EXPECT_EQ(stored("CurrentRoomClass").asString(), "FarCoast");
}

TEST_F(FarShore, FiveLooksEachWithItsOwnLineAndAnArmedItemChangesNothing) {
    seedItems({"item_Shell"});
    enterWith({});
    arm("item_Shell");
    auto lines = linesOf({"hit_mountain", "hit_water", "hit_sand", "hit_trees", "hit_sky"});
    // std::unique drops only equal neighbours, so the lines are sorted first. If it then returns
    // the end, nothing was dropped and the five lines all differ.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
    EXPECT_TRUE(holds("item_Shell"));
    // Looking neither uses up the armed item nor disarms it.
    EXPECT_EQ(armedItem(), "item_Shell");
}

TEST_F(FarShore, TheBoatTakesItsOverlapWithTheSeaAndTheSeaItsThinStripWithTheBeach) {
    enterWith({});
    // The sea's line is first taken at a point of its own and serves as the measure for the tap in
    // the strip shared with the beach.
    const vel::Point sea = at("hit_water");
    game->tap(sea);
    const std::string seaLine = line();
    hushLine();
    // The sea's left edge and the beach's right edge cross a few points apart at y = 440.
    game->tap({403, 440});
    EXPECT_EQ(line(), seaLine);
    hushLine();
    // This point belongs to both the boat and the sea, and the boat must win: leaving for the boat
    // shows that the tap did not end as a look at the water.
    expectWayOut({480, 400}, "FarCoastDingy");
}

TEST_F(FarShore, TheSurfStartsAndTheMountainsAndCavesBedsFadeOut) {
    enterWith({});
    // A second gives the room's sounds time to change over before the beds are compared.
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
    EXPECT_FALSE(sounds("ambient", "Waterfall"));
}

}  // namespace
}  // namespace vellorin
