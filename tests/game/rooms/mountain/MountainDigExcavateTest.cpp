// The excavation wall: the skull freed with the sculptor's tools (used up, with a song over silence)
// and the sphere with the pick-axe (kept for the red crystal unless that is taken), each then taken,
// the refusals of the other tools, the shared look counter and the overlaps.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

// Digs out two finds that share one pattern: a first tap with the right tool sets the find's word
// to Opened and swaps the full picture for the half one, and a second tap sets PickedUp and puts
// the item in the bag. They differ in what follows. The skull uses up its tools and brings on a
// song if none plays, while the sphere starts no song and its pick-axe stays or goes by the
// Crystal word in the CliffMonsterCave record. Other taps draw lines, some from a counter that
// both finds advance.
class Excavation : public testing::RoomPlay {
protected:
    // Both records are laid anew on each call, so a test may enter more than once. Items are
    // seeded only when some are given; otherwise the helper leaves the bag alone.
    void enterWith(const Record& r, std::initializer_list<std::string_view> items = {}, const Record& cave = {}) {
        reseed("MountainDigExcavate", r);
        reseed("CliffMonsterCave", cave);
        if (items.size()) seedItems(items);
        enter("MountainDigExcavate");
    }
    // The finds lie inside the wall and over the layers.
    void tapSkull() { game->tap(atOver("hit_hominid", {"hit_sedminet", "hit_shellsOne", "hit_shellsTwo"})); }
    void tapSphere() { game->tap(atOver("hit_dragonBall", {"hit_sedminet", "hit_shellsOne", "hit_shellsTwo"})); }
};

// The expected picture of each find, where nullptr means that neither its full nor its half
// picture may show.
struct View {
    const char* what;
    Record record;
    const char* skull;  // its picture, or nullptr when hidden
    const char* sphere;
};
void PrintTo(const View& c, std::ostream* os) { *os << c.what; }

class ExcavationRestores : public Excavation, public ::testing::WithParamInterface<View> {};

TEST_P(ExcavationRestores, EachFindEmbeddedFreedOrTaken) {
    const View& c = GetParam();
    enterWith(c.record);
    // The null test comes first and stops the expression there, because building a std::string
    // from a null pointer is undefined. Checking both keys also catches a full and a half picture
    // showing together.
    for (const char* k : {"hominid_full", "hominid_half"}) EXPECT_EQ(shows(k), c.skull && std::string(c.skull) == k) << k;
    for (const char* k : {"dragonball_full", "dragonball_half"}) EXPECT_EQ(shows(k), c.sphere && std::string(c.sphere) == k) << k;
}

// The last case shows that the stored words are compared exactly: "opened" in small letters and
// "x" both leave the finds embedded.
INSTANTIATE_TEST_SUITE_P(Records, ExcavationRestores,
                         ::testing::Values(View{"fresh", {}, "hominid_full", "dragonball_full"},
                                           View{"freed", {{"Hominid", "Opened"}, {"DragonBall", "Opened"}}, "hominid_half", "dragonball_half"},
                                           View{"taken", {{"Hominid", "PickedUp"}, {"DragonBall", "PickedUp"}}, nullptr, nullptr},
                                           View{"other_words", {{"Hominid", "opened"}, {"DragonBall", "x"}}, "hominid_full", "dragonball_full"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Excavation, TheSculptorsToolsFreeTheSkullAreUsedUpAndTheSongFollowsOverSilence) {
    enterWith({}, {"item_SculptTools"});
    arm("item_SculptTools");
    tapSkull();
    EXPECT_TRUE(sounds("sfx", "ShovelTwo"));
    EXPECT_EQ(text("Hominid"), "Opened");
    EXPECT_TRUE(shows("hominid_half"));
    EXPECT_FALSE(holds("item_SculptTools"));
    // No song has been set 1.3 s after the dig; by 2.8 s in all it has, so the song follows with a
    // delay in between.
    game->wait(1.3);
    EXPECT_FALSE(music().currentSong);
    game->wait(1.5);
    EXPECT_EQ(music().currentSong.value_or(""), "BeatUpOne");
    EXPECT_EQ(passesOf("BeatUpOne"), 1);
    tapSkull();
    EXPECT_EQ(text("Hominid"), "PickedUp");
    EXPECT_TRUE(holds("item_Hominid"));
    EXPECT_FALSE(shows("hominid_half"));
    closeCloseUp();
    hushLine();
    tapSkull();
    EXPECT_NE(line(), "") << "the hole where the skull lay";
    // The tools have gone and the skull has come, so the bag holds one item, and the tap on the
    // empty hole added nothing.
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Excavation, OverAPlayingSongFreeingTheSkullStartsNone) {
    enterWith({}, {"item_SculptTools"});
    // A song is put on before the dig and given half a second to start, so the skull is freed
    // while music is playing.
    music().LoadPianoOne(true, 1);
    game->wait(0.5);
    arm("item_SculptTools");
    tapSkull();
    game->wait(2);
    EXPECT_FALSE(sounds("music", "BeatUpOne"));
}

// The state of the cave and whether the pick-axe must still be in the bag after freeing the
// sphere.
struct PickAxe {
    const char* what;
    Record cave;
    bool kept;
};
void PrintTo(const PickAxe& c, std::ostream* os) { *os << c.what; }

class ExcavationPickAxe : public Excavation, public ::testing::WithParamInterface<PickAxe> {};

// The pick-axe has two uses, this sphere and the crystal in the cave. If the crystal has been
// taken, freeing the sphere is the second use and the tool goes; if not, it stays and is still
// armed.
TEST_P(ExcavationPickAxe, FreesTheSphereAndLeavesOnlyAtItsSecondUse) {
    const PickAxe& c = GetParam();
    enterWith({}, {"item_PickAxe"}, c.cave);
    arm("item_PickAxe");
    tapSphere();
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(sounds("sfx", "ClinkOne"));
    EXPECT_EQ(text("DragonBall"), "Opened");
    EXPECT_TRUE(shows("dragonball_half"));
    EXPECT_EQ(holds("item_PickAxe"), c.kept);
    if (c.kept) { EXPECT_EQ(armedItem(), "item_PickAxe"); }
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(music().currentSong);
    game->wait(1.3);
    tapSphere();
    EXPECT_EQ(text("DragonBall"), "PickedUp");
    EXPECT_TRUE(holds("item_DragonBallFive"));
}

// Only the exact word PickedUp counts as taken, so "pickedup" leaves the pick-axe in the bag.
INSTANTIATE_TEST_SUITE_P(Crystal, ExcavationPickAxe,
                         ::testing::Values(PickAxe{"crystal_still_there", {}, true},
                                           PickAxe{"crystal_taken", {{"Crystal", "PickedUp"}}, false},
                                           PickAxe{"crystal_word_in_another_case", {{"Crystal", "pickedup"}}, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Excavation, TheOtherToolsAreRefusedAndAnyOtherItemGetsTheNextLookLine) {
    enterWith({}, {"item_Trowel", "item_PickAxe", "item_SculptTools", "item_Hammer"});
    std::vector<std::string> lines;
    // The flag chooses the find: true taps the skull, false the sphere. The pairs are the tools
    // that do not fit, so the skull is asked with the trowel and the pick-axe, and the sphere with
    // the trowel and the sculptor's tools.
    const std::pair<const char*, bool> asks[] = {{"item_Trowel", true}, {"item_PickAxe", true}, {"item_Trowel", false},
                                                 {"item_SculptTools", false}};
    for (const auto& [item, skull] : asks) {
        arm(item);
        hushLine();
        skull ? tapSkull() : tapSphere();
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << item;
        EXPECT_EQ(armedItem(), item);
    }
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_EQ(lines[2], lines[3]) << "the same refusal for both soft tools at the sphere";
    // Four refusals have passed and nothing has been stored, so a wrong tool cannot change a find.
    EXPECT_FALSE(recordOf("MountainDigExcavate"));
    // The hammer is no tool here: the skull's first look line, then the sphere's second.
    arm("item_Hammer");
    hushLine();
    tapSkull();
    const std::string skullFirst = line();
    hushLine();
    tapSphere();
    const std::string sphereSecond = line();
    EXPECT_NE(skullFirst, sphereSecond);
    // A second visit without arming anything. Repeating the same two taps must give the same two
    // lines, which shows that the hammer got ordinary look lines, that the refusals had not moved
    // the counter, and that the count starts over.
    enterWith({});
    hushLine();
    tapSkull();
    EXPECT_EQ(line(), skullFirst) << "the counter starts at 0 on every visit";
    hushLine();
    tapSphere();
    EXPECT_EQ(line(), sphereSecond);
}

TEST_F(Excavation, TheFindsComeBeforeTheLayersAndTheWall) {
    enterWith({});
    std::vector<std::string> lines;
    for (const char* h : {"hit_shellsOne", "hit_shellsTwo"}) {
        game->tap(atOver(h, {"hit_sedminet"}));
        lines.push_back(line());
        hushLine();
    }
    lines.push_back(linesOf({"hit_sedminet"}).front());
    // std::unique only drops neighbours that are equal, so the lines are sorted first. It returns
    // the end of the range exactly when there was nothing to drop, that is when the three lines
    // differ.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
    hushLine();
    game->tap({600, 330});  // the sphere over the shell layers
    EXPECT_NE(line(), "");
    // The line heard at this point must be none of the three layer lines, which proves that the
    // sphere took the touch ahead of the layers below it.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), line()), lines.end());
    expectBackArrowTo("MountainDig");
}

}  // namespace
}  // namespace vellorin
