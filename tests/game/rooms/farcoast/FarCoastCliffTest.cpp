// The cliff above the waterfall: the card taken once, the tree sawn in four cuts with the jaw bone and
// felled across the gap, the cave then open, the looks of either state, and the way back to the jungle.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

class Cliff : public testing::RoomPlay {
protected:
    // Seeds before entering, since the pictures and the form of the trunk are set from the record
    // when the room is built.
    void enterWith(Record kv = {}) {
        seedRecord("FarCoastCliff", kv);
        enter("FarCoastCliff");
    }
    // The cut picture shown ("" for none).
    std::string cut() {
        for (const char* c : {"chopped_01", "chopped_02", "chopped_03"})
            if (shows(c)) return c;
        return "";
    }
    // Taps the trunk with whatever is armed, so it cuts only when a test has armed the jaw bone.
    void saw() { tapFirst("hit_trunk", {}); }
};

// Card and tree are kept apart in the record. For the tree, standing decides between the two trunk
// pictures, and cut names the picture laid over the standing one.
struct Restore {
    const char* what;
    Record record;
    bool card, standing;
    const char* cut;
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class CliffRestores : public Cliff, public ::testing::WithParamInterface<Restore> {};

TEST_P(CliffRestores, FromTheRecord) {
    const Restore& c = GetParam();
    enterWith(c.record);
    EXPECT_EQ(shows("card"), c.card);
    EXPECT_EQ(shows("trunk_up"), c.standing);
    EXPECT_EQ(shows("trunk_down"), !c.standing);
    EXPECT_EQ(cut(), c.cut);
    // The trunk's hotspot changes its form with the tree, while the card's stays live even after
    // the card is taken. A tap there is then silent.
    EXPECT_EQ(form("hit_trunk"), c.standing ? "standing" : "felled");
    EXPECT_TRUE(live("hit_card"));
}

// TrunkState counts as text: "1" to "3" are cuts and "4" is felled. The number 3 and the text "5"
// match none of these, so the tree stands uncut.
INSTANTIATE_TEST_SUITE_P(
    Records, CliffRestores,
    ::testing::Values(Restore{"untouched", {}, true, true, ""},
                      Restore{"card_taken_two_cuts", {{"Card", "PickedUp"}, {"TrunkState", "2"}}, false, true, "chopped_02"},
                      Restore{"felled", {{"TrunkState", "4"}}, true, false, ""},
                      Restore{"a_number_is_no_cut", {{"TrunkState", 3}}, true, true, ""},
                      Restore{"an_odd_word_is_no_cut", {{"TrunkState", "5"}}, true, true, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Cliff, TheCardIsTakenOnceAndItsPlaceThenAnswersNothing) {
    enterWith();
    tapFirst("hit_card", {});
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("card"));
    EXPECT_EQ(text("Card"), "PickedUp");
    EXPECT_EQ(armedItem(), "item_Card");
    closeCloseUp();
    hushLine();
    tapFirst("hit_card", {});
    EXPECT_EQ(line(), "");
    EXPECT_EQ(sceneName(), "FarCoastCliff");
    // One entry after two taps: the second has not added another card.
    EXPECT_EQ(bag().entries().size(), 1u);
}

// Each number of cuts has its own line, and an item other than the jaw gets the same line as the
// bare hand, with no sound of sawing.
TEST_F(Cliff, WithoutTheJawTheTreeOnlyShowsHowFarItIsCut) {
    seedItems({"item_Card"});
    std::vector<std::string> lines;
    for (const char* state : {"", "1", "2", "3"}) {
        // Leaves the running game so that the next state is read by a new entry.
        game->quit();
        if (*state) enterWith({{"TrunkState", state}});
        else enterWith();
        saw();
        lines.push_back(line());
        hushLine();
        arm("item_Card");
        hushLine();
        saw();
        EXPECT_EQ(line(), lines.back()) << state;
        EXPECT_EQ(armedItem(), "item_Card");
        EXPECT_FALSE(sounds("sfx", "Saw"));
        hushLine();
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lines[i], lines[j]);
}

// The first three cuts change record and picture at once and leave the jaw in the hand. The fourth
// uses up the jaw and starts the fall, during which the room is deaf.
TEST_F(Cliff, FourCutsOfTheJawFellTheTreeAndOpenTheWayIntoTheCave) {
    seedItems({"item_Jaw"});
    enterWith();
    arm("item_Jaw");
    // The cave is tried first while the tree stands: it answers with a line and does not lead on,
    // even with the jaw armed.
    tapOn("hit_cave");
    const std::string refused = line();
    EXPECT_NE(refused, "");
    EXPECT_EQ(sceneName(), "FarCoastCliff");
    hushLine();
    saw();
    EXPECT_TRUE(sounds("sfx", "Saw"));
    EXPECT_NE(line(), "") << "the first cut says so";
    EXPECT_EQ(text("TrunkState"), "1");
    EXPECT_EQ(cut(), "chopped_01");
    hushLine();
    saw();
    EXPECT_EQ(line(), "");
    EXPECT_EQ(text("TrunkState"), "2");
    saw();
    EXPECT_EQ(text("TrunkState"), "3");
    EXPECT_EQ(cut(), "chopped_03");
    EXPECT_EQ(armedItem(), "item_Jaw");
    saw();
    EXPECT_TRUE(sounds("sfx", "FallingTree"));
    EXPECT_FALSE(holds("item_Jaw"));
    // Record and hotspot change at the start of the fall, the pictures only at its end, between
    // 3.4 s and 3.55 s later. Leaving in the middle would therefore find the tree felled on
    // return.
    EXPECT_EQ(text("TrunkState"), "4");
    EXPECT_EQ(form("hit_trunk"), "felled");
    EXPECT_TRUE(busy());
    EXPECT_TRUE(shows("trunk_up"));
    EXPECT_EQ(cut(), "chopped_03") << "the standing tree and its cut stay while it falls";
    tapBack();
    EXPECT_EQ(sceneName(), "FarCoastCliff");
    game->wait(3.4);
    EXPECT_TRUE(shows("trunk_up"));
    game->wait(0.15);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(shows("trunk_up"));
    EXPECT_EQ(cut(), "");
    EXPECT_TRUE(shows("trunk_down"));
    tapFirst("hit_trunk", {});
    EXPECT_NE(line(), "");
    hushLine();
    expectWayOut(at("hit_cave"), "CliffCave");
}

// The cuts are counted in the record and not in the visit, so a tree left at "3" needs a single
// stroke.
TEST_F(Cliff, AfterThreeCutsOneTapFellsTheTreeOnTheNextVisit) {
    seedItems({"item_Jaw"});
    enterWith({{"TrunkState", "3"}});
    arm("item_Jaw");
    saw();
    EXPECT_EQ(text("TrunkState"), "4");
}

TEST_F(Cliff, TheFelledTrunkLiesOverTheRootsTopAndAnswersWhateverIsArmed) {
    seedItems({"item_Jaw"});
    enterWith({{"TrunkState", "4"}});
    // This point lies in both hotspots. The line it gives is compared below with the trunk's own,
    // which shows which of the two wins.
    game->tap({120, 225});  // trunk and roots
    const std::string trunk = line();
    EXPECT_NE(trunk, "");
    hushLine();
    arm("item_Jaw");
    hushLine();
    tapFirst("hit_trunk", {});
    EXPECT_EQ(line(), trunk);
    // The jaw can be in the bag here because the record was seeded. A felled trunk must not use it
    // up.
    EXPECT_TRUE(holds("item_Jaw"));
}

// Both lists name the hotspots in the same order, so entry i of one is the same place as entry i
// of the other.
TEST_F(Cliff, TheLooksDifferStandingAndFelled) {
    enterWith();
    const auto standing = linesOf({"hit_waterfall", "hit_roots", "hit_sky", "hit_sea"});
    game->quit();
    enterWith({{"TrunkState", "4"}});
    const auto felled = linesOf({"hit_waterfall", "hit_roots", "hit_sky", "hit_sea"});
    for (std::size_t i = 0; i < standing.size(); ++i) EXPECT_NE(standing[i], felled[i]) << i;
}

TEST_F(Cliff, TheCornerAndTheBackButtonLeadOn) {
    enterWith();
    expectWayOut(at("hit_FarCoastCorner"), "FarCoastCorner");
    EXPECT_TRUE(sounding("sfx").empty());
    // The way out has led away from the cliff, so the back arrow is tested from a new entry.
    game->quit();
    enterWith();
    expectBackArrowTo("JungleDeep");
}

// The birds are there at 0.6 s and the waterfall is not. By 1.1 s it has started, so its delay
// lies between the two.
TEST_F(Cliff, TheWaterfallFadesInAMomentAfterTheBuildBesideTheBirds) {
    seed("CurrentRoomClass", vel::Value("FarCoastCliff"));
    startPlay();
    untilBuilt("farCoastCliff_bg");
    game->wait(0.6);
    EXPECT_TRUE(sounds("ambient", "BirdsOne"));
    EXPECT_FALSE(sounds("ambient", "Waterfall"));
    game->wait(0.5);
    EXPECT_TRUE(sounds("ambient", "Waterfall"));
}

}  // namespace
}  // namespace vellorin
