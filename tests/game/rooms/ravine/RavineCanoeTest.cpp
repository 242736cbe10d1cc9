// The canoe: the gourd and the pestle taken in either order, once each, the red phoenix and the look
// lines, and the record holding its seen mark from the first entry.
#include "RavineFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {
namespace {

class Canoe : public testing::RavinePlay {};

// The size check matters as much as the mark. One key after entry means the room has written no
// state for the gourd or the pestle, so both are shown on the strength of missing keys alone.
TEST_F(Canoe, TheFirstEntryLeavesOnlyItsSeenMark) {
    enter("RavineCanoe");
    ASSERT_TRUE(recordOf("RavineCanoe"));
    EXPECT_EQ(recordOf("RavineCanoe")->size(), 1u);
    EXPECT_EQ(text("SeenIt"), "Yes");
    EXPECT_TRUE(shows("pestal"));
    EXPECT_TRUE(shows("gourd"));
}

// One find and the four names it goes by. They need not match: the pestle is tapped as hit_Motor,
// recorded under Motor, carried as item_Pestle and drawn as pestal.
struct Take {
    const char* hotspot;
    const char* key;
    const char* item;
    const char* picture;
};

struct TakeOrder {
    Take first, second;
};
void PrintTo(const TakeOrder& c, std::ostream* os) { *os << c.first.item << " first"; }

class CanoeFinds : public Canoe, public ::testing::WithParamInterface<TakeOrder> {};

// Each round takes one find, then quits and enters again, so the second is taken in a room
// restored from the record. The last re-entry sets up the closing checks, with both already gone.
TEST_P(CanoeFinds, AreTakenInEitherOrderOnceEach) {
    const auto [first, second] = GetParam();
    enter("RavineCanoe");
    for (const Take& t : {first, second}) {
        SCOPED_TRACE(t.item);
        tapOn(t.hotspot);
        EXPECT_FALSE(shows(t.picture));
        EXPECT_EQ(armedItem(), t.item);
        EXPECT_EQ(text(t.key), "PickedUp");
        EXPECT_EQ(text("SeenIt"), "Yes");
        closeCloseUp();
        game->quit();
        enter("RavineCanoe");
    }
    // Clears any line still held, so the empty line below proves that tapping the two emptied
    // spots says nothing.
    hushLine();
    tapOn(first.hotspot);
    tapOn(second.hotspot);
    EXPECT_TRUE(line().empty());
    // A second take would show here as a third or fourth entry.
    EXPECT_EQ(bag().entries().size(), 2u);
    EXPECT_FALSE(shows("pestal"));
    EXPECT_FALSE(shows("gourd"));
}

const Take kGourd{"hit_Gourd", "Gourd", "item_Gourd", "gourd"};
const Take kPestle{"hit_Motor", "Motor", "item_Pestle", "pestal"};

INSTANTIATE_TEST_SUITE_P(Orders, CanoeFinds,
                         ::testing::Values(TakeOrder{kGourd, kPestle}, TakeOrder{kPestle, kGourd}),
                         [](const auto& info) { return std::string(info.param.first.key) + "_first"; });

TEST_F(Canoe, TheBirdIsThePhoenixInItsColourAndTheCanoeHasTwoLines) {
    enter("RavineCanoe");
    const auto lines = linesOf({"hit_bird", "hit_canoeOne", "hit_canoeTwo"});
    EXPECT_NE(lines[0].find(beastColour("phoenix")), std::string::npos);
    EXPECT_NE(lines[1], lines[2]);
    expectBackArrowTo("RavineCanyon");
}

}  // namespace
}  // namespace vellorin
