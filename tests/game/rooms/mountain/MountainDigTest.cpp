// The dig site: the crate's lid and trowel and the excavation's finds mirrored from their rooms'
// records, the two ways on in every state, the look lines and the beds.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

class Dig : public testing::RoomPlay {
protected:
    // Both records go in before the room is entered, since the dig site takes its pictures from
    // what the two side rooms have saved.
    void enterWith(const Record& supply, const Record& excavate) {
        reseed("MountainDigSupply", supply);
        reseed("MountainDigExcavate", excavate);
        enter("MountainDig");
    }
};

// One row of the table: the records to seed and the pictures the dig site should then show. An
// empty record stands for a side room where nothing has been done yet.
struct View {
    const char* what;
    Record supply, excavate;
    bool trowel, lid;
    const char* sphere;  // the sphere's picture when shown, else nullptr
    const char* skull;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class DigMirrors : public Dig, public ::testing::WithParamInterface<View> {};

TEST_P(DigMirrors, TheCrateAndTheExcavationAsTheirRoomsSavedThem) {
    const View& c = GetParam();
    enterWith(c.supply, c.excavate);
    EXPECT_EQ(shows("supply_trowel"), c.trowel);
    EXPECT_EQ(shows("supply_boxLid"), c.lid);
    // Both pictures of a find are checked, so showing the right one together with the wrong one
    // fails too. A null expectation stops at the && before a std::string is built from it, and
    // then neither picture may show.
    for (const char* k : {"excavate_dragonball_full", "excavate_dragonball_out"})
        EXPECT_EQ(shows(k), c.sphere && std::string(c.sphere) == k) << k;
    for (const char* k : {"excavate_hominid_full", "excavate_hominid_half"})
        EXPECT_EQ(shows(k), c.skull && std::string(c.skull) == k) << k;
}

// The trowel goes on "PickedUp" and the lid on "Open", while LidUnlocked and Marble change nothing
// here. For the finds, "Opened" swaps the full picture for the freed one and "PickedUp" removes
// both, each find on its own.
INSTANTIATE_TEST_SUITE_P(
    Records, DigMirrors,
    ::testing::Values(
        View{"fresh", {}, {}, true, true, "excavate_dragonball_full", "excavate_hominid_full"},
        View{"trowel_taken_lid_open", {{"Trowel", "PickedUp"}, {"Lid", "Open"}}, {}, false, false, "excavate_dragonball_full",
             "excavate_hominid_full"},
        View{"lid_closed_again", {{"LidUnlocked", "Yes"}, {"Lid", "Closed"}, {"Marble", "PickedUp"}}, {}, true, true,
             "excavate_dragonball_full", "excavate_hominid_full"},
        View{"both_freed", {}, {{"Hominid", "Opened"}, {"DragonBall", "Opened"}}, true, true, "excavate_dragonball_out",
             "excavate_hominid_half"},
        View{"both_taken", {}, {{"Hominid", "PickedUp"}, {"DragonBall", "PickedUp"}}, true, true, nullptr, nullptr},
        View{"skull_taken_sphere_freed", {}, {{"Hominid", "PickedUp"}, {"DragonBall", "Opened"}}, true, true,
             "excavate_dragonball_out", nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Dig, BothWaysLeadOnInEveryStateAndTheArrowBackToTheHouses) {
    for (const Record& excavate : {Record{}, Record{{"Hominid", "PickedUp"}, {"DragonBall", "PickedUp"}}}) {
        // Each way out leaves the room, so the room is entered afresh before the next one is
        // tried.
        enterWith({}, excavate);
        expectWayOut(atOver("hit_excavate", {"hit_sediment", "hit_topWood"}), "MountainDigExcavate");
        enterWith({{"Lid", "Open"}}, excavate);
        expectWayOut(atOver("hit_supply", {"hit_sediment", "hit_topWood"}), "MountainDigSupply");
        EXPECT_TRUE(sounding("sfx").empty());
    }
    enterWith({}, {});
    expectBackArrowTo("JungleHouses");
    // Visiting and leaving write no record for the dig site itself; its state lives in the two
    // side rooms' records.
    EXPECT_FALSE(recordOf("MountainDig"));
}

TEST_F(Dig, TheSedimentAndTheTimberHaveTheirLines) {
    enterWith({}, {});
    const auto lines = linesOf({"hit_sediment", "hit_topWood"});
    EXPECT_NE(lines[0], lines[1]);
}

TEST_F(Dig, TheBirdsFadeTheWindStartsAndTheCrowsComeLater) {
    enterWith({}, {});
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "WindOne"));
    EXPECT_TRUE(sounds("ambient", "Crows"));
}

}  // namespace
}  // namespace vellorin
