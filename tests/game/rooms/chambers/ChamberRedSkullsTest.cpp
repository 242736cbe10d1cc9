// The skull wall: skulls put into the niches and taken out, the solve under red light only, the
// triangle and the slime, and what stays busy when.
#include "ChambersFixture.hpp"

namespace vellorin {
namespace {

using testing::Record;

// Plays the skull wall's room through hotspots and checks the stored record, the bag, the armed
// item, the pictures and the sounds. Tests seed the light, the wall and the items before they
// enter the room. Placing a skull moves it from the bag into a niche's key, and the right three in
// red light add Solved, then the triangle press adds Slimed, and taking the slime adds Slime. This
// array and skullNicheOrder() are indexed together, so both must keep the same order.
const char* const kNiches[] = {"hit_pos_01", "hit_pos_02", "hit_pos_03"};

// The answer's skulls, each in its niche, then `more`.
Record answerWall(Record more = {}) {
    Record r;
    // Record keeps each key as a bare pointer, so the keys must outlive the record.
    for (const SkullNiche& n : skullNicheOrder()) r.emplace_back(n.key, n.skull);
    r.insert(r.end(), more.begin(), more.end());
    return r;
}
// Their pictures in that light ("red" or "white"), then `more`.
std::vector<std::string> answerPictures(const char* light, std::vector<std::string> more = {}) {
    std::vector<std::string> keys;
    // Picture numbers start at 1 and the order's index at 0: n = 0 with "red" gives pos_01_, the
    // skull's word, then _red.
    for (int n = 0; n < 3; ++n)
        keys.push_back("pos_0" + std::to_string(n + 1) + "_" + skullNicheOrder()[n].skull + "_" + light);
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

class Skulls : public testing::ChamberPlay {
protected:
    void seedWall(const Record& r) { seedRecord("ChamberRedSkulls", r); }
    // Gives "" when the record or its key is missing, which differs from the word "empty" stored
    // once a skull has been taken out.
    std::string niche(int n) {
        const auto r = recordOf("ChamberRedSkulls");
        if (!r || !r->count(skullNicheOrder()[n].key)) return "";
        return r->at(skullNicheOrder()[n].key).asString();
    }
    // Sets each skull into its right niche.
    void placeAnswer() {
        // Needs the room entered and all three skulls in the bag; each tap uses the item armed
        // just before it.
        for (int n = 0; n < 3; ++n) {
            arm(skullByWord(skullNicheOrder()[n].skull)->item);
            tapFirst(kNiches[n]);
        }
    }
    void seedAllSkulls() { seedItems({"item_Alien", "item_Human", "item_Hominid"}); }
};

// `what` also becomes the test's name, so it must be unique and hold only letters, digits and
// underscores. `shown` must list every skull, triangle and slime picture expected, without
// repeats, because the test compares its size with a count.
struct WallCase {
    const char* what;
    bool red;
    Record wall;
    std::vector<std::string> shown;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WallCase; failures then print the case's name.
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.what; }

class SkullWallRestores : public Skulls, public ::testing::WithParamInterface<WallCase> {};

TEST_P(SkullWallRestores, FromItsRecordInTheLightOfTheVisit) {
    const WallCase& c = GetParam();
    if (c.red) seedLit(Colour::Red);
    seedWall(c.wall);
    enter("ChamberRedSkulls");
    EXPECT_TRUE(showsKey(c.red ? "chamberRedSkulls_bg_lit" : "chamberRedSkulls_bg"));
    for (const auto& k : c.shown) EXPECT_TRUE(showsKey(k)) << k;
    // Counts what is shown among all 40 key combinations, including ones that name no picture.
    // With the loop above, an equal count means nothing extra is shown: solved_and_slimed_dark
    // expects three skulls, triangle and slime, so 5.
    int pictures = 0;
    for (const char* k : {"pos_01", "pos_02", "pos_03", "triangle", "slime"})
        for (const char* s : {"alien", "human", "hominid", ""})
            for (const char* v : {"_red", "_white"}) {
                // An empty `s` drops the middle part with its underscore, so "triangle" gives
                // triangle_red, not triangle__red.
                const std::string key = std::string(k) + (*s ? std::string("_") + s : "") + v;
                if (showsKey(key)) ++pictures;
            }
    EXPECT_EQ(pictures, static_cast<int>(c.shown.size()));
    // Restoring starts no solve and no fade that would hold the room.
    EXPECT_FALSE(busy());
}

// Words are matched with their case: "Alien" shows nothing while "hominid" does, and the absent
// Pos03 is empty too. The right skulls without Solved show no triangle, even in red light.
INSTANTIATE_TEST_SUITE_P(
    Records, SkullWallRestores,
    ::testing::Values(
        WallCase{"no_record", true, {}, {}},
        WallCase{"mixed_dark", false, {{"Pos01", "human"}, {"Pos02", "empty"}, {"Pos03", "alien"}},
                 {"pos_01_human_white", "pos_03_alien_white"}},
        WallCase{"an_odd_word_is_an_empty_niche", true, {{"Pos01", "Alien"}, {"Pos02", "hominid"}}, {"pos_02_hominid_red"}},
        WallCase{"right_but_unsolved_stays_open", true, answerWall(), answerPictures("red")},
        WallCase{"solved_and_slimed_dark", false, answerWall({{"Solved", "Yes"}, {"Slimed", "Yes"}}),
                 answerPictures("white", {"triangle_white", "slime_white"})}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Skulls, ASkullGoesInAndComesBackOutAtATapWithNothingOrAnythingElseArmed) {
    seedItems({"item_Human", "item_Shell"});
    enter("ChamberRedSkulls");
    arm("item_Human");
    tapFirst("hit_pos_01");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_EQ(niche(0), "human");
    EXPECT_FALSE(holds("item_Human"));
    EXPECT_EQ(armedItem(), "");
    EXPECT_TRUE(showsKey("pos_01_human_white"));
    // On an occupied niche the armed shell is not used: the skull comes out and takes its place as
    // the armed item.
    arm("item_Shell");
    tapFirst("hit_pos_01");
    EXPECT_EQ(niche(0), "empty");
    EXPECT_TRUE(holds("item_Human"));
    EXPECT_EQ(armedItem(), "item_Human");
    EXPECT_FALSE(showsKey("pos_01_human_white"));
    closeCloseUp();
    arm("item_Shell");
    // Clears the bar, so the line read after the tap can only come from that tap.
    hushLine();
    tapFirst("hit_pos_01");
    EXPECT_NE(line(), "");  // the empty niche's look line
    EXPECT_EQ(niche(0), "empty");
}

TEST_F(Skulls, ASkullArmedOnAnOccupiedNicheIsRefusedAndStaysArmed) {
    seedWall({{"Pos02", "alien"}});
    seedItems({"item_Human"});
    enter("ChamberRedSkulls");
    arm("item_Human");
    // The whole store is compared, so a refusal that wrote to any record would fail here, not just
    // one that changed the niche.
    const auto before = game->store().dump();
    tapFirst("hit_pos_02");
    EXPECT_NE(line(), "");
    EXPECT_EQ(armedItem(), "item_Human");
    EXPECT_EQ(game->store().dump(), before);
}

TEST_F(Skulls, EachEmptyNicheHasItsOwnLookLine) {
    enter("ChamberRedSkulls");
    const std::string a = lineOf("hit_pos_01"), b = lineOf("hit_pos_02"), c = lineOf("hit_pos_03");
    // All three pairs are compared, since a differing from b and b from c would still let a equal
    // c.
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    EXPECT_EQ(lineOf("hit_triangle"), "");  // nothing before the solve
}

TEST_F(Skulls, TheRightSkullsInTheDarkAreStoredButDoNotSolve) {
    // No light is seeded, so the room is dark; the niches must still be written, just without
    // Solved.
    seedAllSkulls();
    enter("ChamberRedSkulls");
    placeAnswer();
    for (int n = 0; n < 3; ++n) EXPECT_EQ(niche(n), skullNicheOrder()[n].skull) << n;
    EXPECT_FALSE(recorded("ChamberRedSkulls", "Solved", "Yes"));
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
}

TEST_F(Skulls, TheWrongNichesInRedLightDoNotSolve) {
    seedLit(Colour::Red);
    seedAllSkulls();
    enter("ChamberRedSkulls");
    for (int n = 0; n < 3; ++n) {  // each skull in the niche after its own
        // Niches 0, 1 and 2 receive skulls 2, 0 and 1, so the wall is full but no skull is at
        // home.
        arm(skullByWord(skullNicheOrder()[(n + 2) % 3].skull)->item);
        tapFirst(kNiches[n]);
    }
    EXPECT_FALSE(recorded("ChamberRedSkulls", "Solved", "Yes"));
    EXPECT_FALSE(busy());
}

TEST_F(Skulls, RestoredRightSkullsSolveOnlyWhenOneIsPutBackInRedLight) {
    seedLit(Colour::Red);
    seedWall(answerWall());
    enter("ChamberRedSkulls");
    // Entering does not check the answer; only putting a skull in does, so a full and right wall
    // can stand unsolved in red light.
    EXPECT_FALSE(recorded("ChamberRedSkulls", "Solved", "Yes"));
    tapFirst("hit_pos_03");  // out
    // The skull taken out is armed by that same tap, which is why the second tap puts it back with
    // no arm() between.
    ASSERT_EQ(armedItem(), skullByWord(skullNicheOrder()[2].skull)->item);
    closeCloseUp();
    tapFirst("hit_pos_03");  // back in
    EXPECT_TRUE(recorded("ChamberRedSkulls", "Solved", "Yes"));
}

TEST_F(Skulls, TheSolveLocksTheSkullsAndFadesInTheTriangleThatCanBePressedAtOnce) {
    seedLit(Colour::Red);
    seedAllSkulls();
    enter("ChamberRedSkulls");
    placeAnswer();
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(recorded("ChamberRedSkulls", "Solved", "Yes"));
    EXPECT_TRUE(busy());
    // The back arrow must do nothing while the solve holds the room.
    tapBack();
    EXPECT_EQ(sceneName(), "ChamberRedSkulls");
    game->wait(1.05);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sounds("sfx", "Ohm"));
    // showsKey accepts any alpha above 0, so this passes while the triangle is still fading in.
    EXPECT_TRUE(showsKey("triangle_red"));
    // The skulls stay where they are now.
    hushLine();
    tapFirst("hit_pos_01");
    EXPECT_NE(line(), "");
    EXPECT_EQ(niche(0), skullNicheOrder()[0].skull);
    // All three skulls went into the wall, so an empty bag shows that the tap took none back.
    EXPECT_TRUE(bag().entries().empty());
    // Pressed while it still fades in: the slime oozes, and the room is busy until the triangle's
    // fade completes, though the slime's goes on.
    game->wait(1);
    tapFirst("hit_triangle");
    EXPECT_TRUE(sounds("sfx", "Gurgles"));
    EXPECT_TRUE(recorded("ChamberRedSkulls", "Slimed", "Yes"));
    EXPECT_TRUE(busy());
    // The same tap that takes the slime later is ignored here, because the room is still busy.
    tapFirst("hit_triangle");
    EXPECT_FALSE(holds("item_Slime"));
    game->wait(2.2);  // the triangle's fade is over by now, the slime's is not
    EXPECT_FALSE(busy());
    const vel::DisplayObject* slime = pictureOf("slime_red");
    ASSERT_TRUE(slime);
    // Alpha is read directly, as showsKey could not tell a half-faded picture from a full one. The
    // slime can be taken in this state: being busy blocks the tap, not the fade.
    EXPECT_LT(slime->alpha, 1.0f) << "the slime still fades in";
    tapFirst("hit_triangle");
    EXPECT_TRUE(holds("item_Slime"));
}

TEST_F(Skulls, TheTrianglePressedInTheDarkOnlyRemarksOnIt) {
    // Solved but not slimed, with no light seeded: the press needs red light, so it gives a line
    // and leaves the record without Slimed.
    seedWall(answerWall({{"Solved", "Yes"}}));
    enter("ChamberRedSkulls");
    EXPECT_NE(lineOf("hit_triangle"), "");
    EXPECT_FALSE(recorded("ChamberRedSkulls", "Slimed", "Yes"));
    EXPECT_FALSE(sounds("sfx", "Gurgles"));
}

TEST_F(Skulls, TheSlimeIsTakenOnceEvenInTheDarkWithItsSongWhenNoneIsPlaying) {
    seedWall(answerWall({{"Solved", "Yes"}, {"Slimed", "Yes"}}));
    // Walking in stops at the frame that builds the room, so time has to pass before the first
    // tap.
    walkInto("ChamberRed", "chamberRedSkulls_bg", "hit_skulls");
    game->wait(1.6);
    tapFirst("hit_triangle");
    EXPECT_TRUE(holds("item_Slime"));
    EXPECT_TRUE(recorded("ChamberRedSkulls", "Slime", "PickedUp"));
    // Taking the slime leaves its picture on the wall; the PickedUp entry is what tells that it is
    // gone.
    EXPECT_TRUE(showsKey("slime_white"));
    // The two waits bracket the song's start: still silent 1.4 s after the tap, playing by 1.6 s.
    game->wait(1.4);
    EXPECT_FALSE(sounds("music", "TenseOut"));
    game->wait(0.2);
    EXPECT_TRUE(sounds("music", "TenseOut"));
    closeCloseUp();
    hushLine();
    tapFirst("hit_triangle");
    EXPECT_NE(line(), "");
    // The second tap only gives a line, so the bag still holds a single entry.
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Skulls, TheBackArrowReturnsToTheRedChamber) {
    enter("ChamberRedSkulls");
    expectBackArrowTo("ChamberRed");
}

}  // namespace
}  // namespace vellorin
