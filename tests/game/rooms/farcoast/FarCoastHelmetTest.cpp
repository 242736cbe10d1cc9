// The diving helmet: the lid and the key as the record left them, the lid opened and shut with its
// capitalised words, the key taken only with the lid open (saved before it reaches the bag), and the
// way back to the fishing boat.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Fixture for the helmet; a test gives the whole record it starts from, and the lid and key follow
// from that.
class Helmet : public testing::RoomPlay {
protected:
    // An empty list leaves the room without a record, which the back-arrow test relies on when it
    // checks that none was written.
    void enterWith(const Record& r) {
        reseed("FarCoastHelmet", r);
        enter("FarCoastHelmet");
    }
};

// The key has two pictures, one for each state of the lid, so at most one of keyClosed and keyOpen
// is true, and neither once the key is taken. The field lid stands for the picture of the shut
// lid.
struct View {
    const char* what;
    Record record;
    bool lid, keyClosed, keyOpen;
    const char* lidForm;
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class HelmetRestores : public Helmet, public ::testing::WithParamInterface<View> {};

// A room entered with no record and one entered with Lid "Closed" must look the same.
TEST_P(HelmetRestores, TheLidAndTheKeyAsLeft) {
    const View& c = GetParam();
    enterWith(c.record);
    EXPECT_EQ(shows("d_lid"), c.lid);
    EXPECT_EQ(shows("key_close"), c.keyClosed);
    EXPECT_EQ(shows("key_open"), c.keyOpen);
    EXPECT_EQ(form("hit_lid"), c.lidForm);
}

// Only the exact word "Open" opens the lid: "open" restores as shut. Key "PickedUp" hides the key
// under either state of the lid.
INSTANTIATE_TEST_SUITE_P(
    Records, HelmetRestores,
    ::testing::Values(View{"nothing_yet", {}, true, true, false, "shut"},
                      View{"open", {{"Lid", "Open"}}, false, false, true, "open"},
                      View{"open_key_taken", {{"Lid", "Open"}, {"Key", "PickedUp"}}, false, false, false, "open"},
                      View{"shut_again", {{"Lid", "Closed"}}, true, true, false, "shut"},
                      View{"shut_key_taken", {{"Lid", "Closed"}, {"Key", "PickedUp"}}, true, false, false, "shut"},
                      View{"lower_case_open", {{"Lid", "open"}}, true, true, false, "shut"}),
    [](const auto& info) { return std::string(info.param.what); });

// One point is tapped three times and answers differently each time: it opens the lid, takes the
// key, then gives the look line.
TEST_F(Helmet, AFirstTapOnTheKeyOpensTheLidAndTheSecondTakesTheKey) {
    enterWith({});
    const vel::Point key = atOver("hit_key", {"hit_lid", "hit_helmut"});
    game->tap(key);
    EXPECT_TRUE(sounds("sfx", "MetalBoxOpen"));
    EXPECT_EQ(text("Lid"), "Open");
    // The tap that opens the lid must not take the key as well.
    EXPECT_FALSE(holds("item_PirateKey"));
    EXPECT_TRUE(shows("key_open"));
    game->wait(0.3);
    game->tap(key);
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(text("Key"), "PickedUp");
    EXPECT_TRUE(holds("item_PirateKey"));
    EXPECT_FALSE(shows("key_open"));
    // Taking the key brings up its close-up, which has to be closed before the room is tapped
    // again. Hushing the line makes sure that the one read below comes from the last tap.
    closeCloseUp();
    hushLine();
    game->tap(key);
    EXPECT_NE(line(), "") << "the look line, and no second key";
    EXPECT_EQ(bag().entries().size(), 1u);
}

// Goes from open to shut and back to open, because each turn of the lid swaps the key's picture
// and could bring a taken key back.
TEST_F(Helmet, ShuttingAndOpeningAgainAfterTheKeyIsTakenShowsNoKey) {
    enterWith({{"Lid", "Open"}, {"Key", "PickedUp"}});
    game->tap(atOver("hit_lid", {"hit_helmut"}));
    EXPECT_TRUE(sounds("sfx", "MetalBoxClose"));
    EXPECT_EQ(text("Lid"), "Closed");
    EXPECT_FALSE(shows("key_close"));
    EXPECT_FALSE(shows("key_open"));
    game->tap(atOver("hit_lid", {"hit_helmut"}));
    EXPECT_FALSE(shows("key_open"));
    EXPECT_EQ(form("hit_lid"), "open");
}

// Keeps the line heard with the lid shut and checks that the open lid brings another one, not just
// any line.
TEST_F(Helmet, TheHelmetHasALineForEachStateOfTheLid) {
    enterWith({});
    const vel::Point helmet{100, 300};
    game->tap(helmet);
    const std::string shut = line();
    EXPECT_NE(shut, "");
    hushLine();
    game->tap(atOver("hit_lid", {"hit_helmut"}));
    game->tap({650, 300});
    EXPECT_NE(line(), "");
    EXPECT_NE(line(), shut);
}

TEST_F(Helmet, TheBackArrowOnlyLeavesForTheBoat) {
    enterWith({});
    expectBackArrowTo("FarCoastDingy");
    // Entering and leaving alone must write nothing, so an untouched helmet still has no record.
    EXPECT_FALSE(recordOf("FarCoastHelmet"));
}

TEST_F(Helmet, TheSurfPlays) {
    enterWith({});
    game->wait(1);
    EXPECT_TRUE(sounds("ambient", "Waves_01"));
}

}  // namespace
}  // namespace vellorin
