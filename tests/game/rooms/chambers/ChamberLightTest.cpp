// The light of the chambers, read from the prism's record alone, and the answers the chambers keep
// for their puzzles, checked against the art that shows them.
#include <cmath>
#include <set>

#include "ChambersFixture.hpp"
#include "screens/ingamescreens/Clues.hpp"
#include "screens/ingamescreens/PreloadHolders.hpp"

namespace vellorin {
namespace {

using testing::Record;

// The wings and the hub read one record by different rules, so each has its own three
// expectations. With white in the middle and green not seated, lit(Green) is false while
// hubShows(Green) is true.
struct LightCase {
    const char* what;
    Record prism;  // empty: no record
    bool red, green, blue;           // the wings' rule
    bool hubRed, hubGreen, hubBlue;  // the hub's lights
    bool full;
};
void PrintTo(const LightCase& c, std::ostream* os) { *os << c.what; }

class LightRule : public testing::ChamberPlay, public ::testing::WithParamInterface<LightCase> {};

TEST_P(LightRule, ReadFromThePrismRecordAlone) {
    const LightCase& c = GetParam();
    seedRecord("ChamberPrism", c.prism);
    // The game is launched but no chamber is entered by the test, so the light has to come from
    // the stored record and not from anything a room works out or stores on entry.
    game->launch();
    const ChamberLight l = ChamberLight::read(game->game().SavedGame);
    EXPECT_EQ(l.lit(Colour::Red), c.red);
    EXPECT_EQ(l.lit(Colour::Green), c.green);
    EXPECT_EQ(l.lit(Colour::Blue), c.blue);
    EXPECT_EQ(l.hubShows(Colour::Red), c.hubRed);
    EXPECT_EQ(l.hubShows(Colour::Green), c.hubGreen);
    EXPECT_EQ(l.hubShows(Colour::Blue), c.hubBlue);
    EXPECT_EQ(l.fullLight(), c.full);
}

// There is no Mirror entry here, yet rows built on this give light: the rule goes by the seated
// crystals and MirrorPos and does not ask for the mirror itself.
const Record kAllColours = {{"Red", "Attached"}, {"Green", "Attached"}, {"Blue", "Attached"}};
// The record is taken by value, so adding to it leaves the shared kAllColours as it was for the
// next row.
Record with(Record r, std::initializer_list<std::pair<const char*, vel::Value>> more) {
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

// With all three colours seated, positions 0 to 4 light green, red and green, red, red and blue,
// then blue. White at 2 makes full light whatever else is seated, but a wing still needs its own
// crystal. A stored "4" counts as 4, 9 is taken as 4 and -3 as 0, while "up" is no position and
// leaves everything dark.
INSTANTIATE_TEST_SUITE_P(
    Records, LightRule,
    ::testing::Values(
        LightCase{"no_record", {}, false, false, false, false, false, false, false},
        LightCase{"no_position", kAllColours, false, false, false, false, false, false, false},
        LightCase{"all_at_0", with(kAllColours, {{"MirrorPos", 0}}), false, true, false, false, true, false, false},
        LightCase{"all_at_1", with(kAllColours, {{"MirrorPos", 1}}), true, true, false, true, true, false, false},
        LightCase{"all_at_2", with(kAllColours, {{"MirrorPos", 2}}), true, false, false, true, false, false, false},
        LightCase{"all_at_3", with(kAllColours, {{"MirrorPos", 3}}), true, false, true, true, false, true, false},
        LightCase{"all_at_4", with(kAllColours, {{"MirrorPos", 4}}), false, false, true, false, false, true, false},
        LightCase{"red_at_2_without_white", {{"Red", "Attached"}, {"Green", "Attached"}, {"MirrorPos", 2}}, true, false,
                  false, true, false, false, false},
        LightCase{"full_light", with(kAllColours, {{"White", "Attached"}, {"MirrorPos", 2}}), true, true, true, true, true,
                  true, true},
        LightCase{"full_light_without_green", {{"White", "Attached"}, {"Red", "Attached"}, {"MirrorPos", 2}}, true, false,
                  false, true, true, true, true},
        LightCase{"unseated_colour_at_its_position", {{"Red", "Attached"}, {"MirrorPos", 0}}, false, false, false, false,
                  false, false, false},
        LightCase{"a_word_other_than_attached", {{"Green", "attached"}, {"MirrorPos", 0}}, false, false, false, false, false,
                  false, false},
        LightCase{"position_as_text", with(kAllColours, {{"MirrorPos", "4"}}), false, false, true, false, false, true, false},
        LightCase{"position_beyond_the_last_is_the_last", with(kAllColours, {{"MirrorPos", 9}}), false, false, true, false,
                  false, true, false},
        LightCase{"position_below_the_first_is_the_first", with(kAllColours, {{"MirrorPos", -3}}), false, true, false, false,
                  true, false, false},
        LightCase{"position_not_a_number", with(kAllColours, {{"MirrorPos", "up"}}), false, false, false, false, false,
                  false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The second argument is the highest index allowed, not a count: 12 with a limit of 6 gives 6.
// Text may have spaces around its number, but "3x" is refused whole instead of being read as 3,
// and true is not taken for 1.
TEST(StoredIndex, RoundsAndClampsNumbersAndRefusesTheRest) {
    EXPECT_EQ(storedIndex(vel::Value(2), 4), 2);
    EXPECT_EQ(storedIndex(vel::Value(2.4), 4), 2);
    EXPECT_EQ(storedIndex(vel::Value(" 3 "), 4), 3);
    EXPECT_EQ(storedIndex(vel::Value(12), 6), 6);
    EXPECT_EQ(storedIndex(vel::Value(-1), 6), 0);
    // A NaN would slip through a clamp made of comparisons, and converting one to int is undefined
    // in C++, so it has to come back as no index.
    EXPECT_EQ(storedIndex(vel::Value(std::nan("")), 4), std::nullopt);
    EXPECT_EQ(storedIndex(vel::Value("3x"), 4), std::nullopt);
    EXPECT_EQ(storedIndex(vel::Value(true), 4), std::nullopt);
    EXPECT_EQ(storedIndex(vel::Value(), 4), std::nullopt);
}

// The shipped answer, on purpose: the colours from violet at the centre to cyan, each section's the
// picture after its own.
TEST(SpiralAnswer, TheShippedColoursRunFromVioletToCyanAtIndicesOneToSix) {
    EXPECT_EQ(spiralColours(), (std::array<std::string, 6>{"violet", "magenta", "red", "yellow", "green", "cyan"}));
    // Index 0 is no section's answer: section 0 wants 1 and section 5 wants 6.
    for (int s = 0; s < kSpiralSections; ++s) EXPECT_EQ(spiralTarget()[s], s + 1) << s;
}

// The target the spiral accepts is the microscope's colours, centre outwards, and the preloaded
// pictures at those indices carry those colours.
TEST(SpiralAnswer, EachSectionShowsItsColourOfTheMicroscopesSpiral) {
    const auto& colours = spiralColours();
    for (int s = 0; s < kSpiralSections; ++s) {
        const int i = spiralTarget()[s];
        // Traced for section 0: its target is 1, that index must be violet, and the picture
        // "pos0c1" must have "violet" in its label. The rule, the answer and the art are thus tied
        // together, and changing one alone fails here.
        EXPECT_EQ(spiralIndexColour(i), colours[s]);
        const std::string key = "pos" + std::to_string(s) + "c" + std::to_string(i);
        const PlanPicture* art = ChamberBlueNautilusEmbedded::kPlan.picture(key);
        ASSERT_TRUE(art) << key;
        EXPECT_NE(art->label.find(colours[s]), std::string::npos) << art->label;
    }
    // The answer needs one picture for each section, but a section can stand at other indices too,
    // so every pair must have its art, index 0 included.
    for (int s = 0; s < kSpiralSections; ++s)
        for (int i = 0; i < kSpiralIndices; ++i)
            EXPECT_TRUE(ChamberBlueNautilusEmbedded::kPlan.picture("pos" + std::to_string(s) + "c" + std::to_string(i)));
}

// The lit triangle draws the niches' order: every skull's circle once, niche by niche.
TEST(SkullAnswer, TheLitTriangleDrawsEachNichesCircleAndEverySkullOnce) {
    const PlanPicture* lit = testing::planOf("ChamberRedTriangle").picture("chamberRedTriangle_bg_lit");
    ASSERT_TRUE(lit);
    std::vector<std::string> captions;
    // Marks that are just a filled dot are skipped, which leaves the captions. They are kept in
    // the plan's order, and the loop below relies on that being the order of the niches.
    for (const auto& m : lit->marks)
        if (m.text != "\u25CF") captions.push_back(m.text);
    std::set<std::string> words;
    ASSERT_EQ(captions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Skull* s = skullByWord(skullNicheOrder()[i].skull);
        ASSERT_TRUE(s) << skullNicheOrder()[i].skull;
        // Collecting the words in a set catches a skull used for two niches: the set would then
        // end with two words instead of three.
        words.insert(s->word);
        EXPECT_EQ(captions[i], s->circle) << skullNicheOrder()[i].place;
    }
    EXPECT_EQ(words.size(), 3u);
}

}  // namespace
}  // namespace vellorin
