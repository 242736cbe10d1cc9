// The captain's desk: the skull and the tools taken once, what their places say afterwards, the letter
// opened over the room (and restored open), closed by the back button, and the desk's look lines.
#include "../RoomFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, const char*>>;

const std::initializer_list<std::string> kBeforeTheLooks = {"hit_skull", "hit_sculptTools", "hit_letter_desk"};

class Desk : public testing::RoomPlay {
protected:
    // The fade works on the container that holds the letter's picture, so alpha and child order
    // are read from the parent. A null result is how the tests recognise a closed letter.
    vel::DisplayObject* letter() { return pictureOf("letter") ? pictureOf("letter")->parent() : nullptr; }
    // Leaves the letter fully open: the 0.55 s wait outlasts the fade, and the busy check confirms
    // it. A failed ASSERT here returns from this helper alone, so the calling test would still run
    // on.
    void openTheLetter() {
        tapFirst("hit_letter_desk", {"hit_skull", "hit_sculptTools"});
        game->wait(0.55);
        ASSERT_FALSE(busy());
    }
};

TEST_F(Desk, TheLetterIsLegibleInTheArt) {
    const PlanPicture* page = testing::planOf("PirateCaptainsTable").picture("letter");
    ASSERT_TRUE(page);
    EXPECT_NE(page->text.find("Crane"), std::string::npos);
    EXPECT_GT(page->text.size(), 200u);
}

// One saved state of the desk and what must be seen after entering with it. The label becomes part
// of the test's name, so it must be unique within the suite and made of letters, digits and
// underscores.
struct DeskCase {
    const char* what;
    Record desk;
    bool skull, tools, letterOpen;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's label; without it a
// failure would show the struct's raw bytes.
void PrintTo(const DeskCase& c, std::ostream* os) { *os << c.what; }

class DeskRestores : public Desk, public ::testing::WithParamInterface<DeskCase> {};

TEST_P(DeskRestores, FromItsRecord) {
    const DeskCase& c = GetParam();
    // The record is seeded before entering because the room sets up its pictures from it. A taken
    // thing keeps its picture in the tree at alpha 0, so the picture must be found first and its
    // alpha checked after.
    seedRecord("PirateCaptainsTable", c.desk);
    enter("PirateCaptainsTable");
    ASSERT_TRUE(pictureOf("skull"));
    EXPECT_EQ(pictureOf("skull")->alpha, c.skull ? 1.0f : 0.0f);
    ASSERT_TRUE(pictureOf("sculptTools"));
    EXPECT_EQ(pictureOf("sculptTools")->alpha, c.tools ? 1.0f : 0.0f);
    EXPECT_EQ(letter() != nullptr, c.letterOpen);
    EXPECT_EQ(live("hit_openLetter"), c.letterOpen);
    // A letter restored from the record arrives finished: full alpha at once, no deaf period and
    // no page sound, unlike one opened by a tap. The arrow needs the higher child index so that it
    // is drawn above the letter.
    if (c.letterOpen) {
        ASSERT_TRUE(letter());
        EXPECT_FLOAT_EQ(letter()->alpha, 1);
        EXPECT_FALSE(busy());
        ASSERT_TRUE(room());
        EXPECT_GT(roomView()->childIndex(backArrow()), roomView()->childIndex(letter()));
        EXPECT_FALSE(sounds("sfx", "PageTurn"));
    }
}

// The saved word is matched with its case: "open" raises the letter, while "Open" leaves it down
// just as "closed" or a missing key does. An empty record means both finds still lie on the desk.
INSTANTIATE_TEST_SUITE_P(
    Records, DeskRestores,
    ::testing::Values(DeskCase{"untouched", {}, true, true, false},
                      DeskCase{"both_taken", {{"Skull", "PickedUp"}, {"SculptTools", "PickedUp"}}, false, false, false},
                      DeskCase{"letter_open", {{"Letter", "open"}}, true, true, true},
                      DeskCase{"letter_closed", {{"Letter", "closed"}}, true, true, false},
                      DeskCase{"letter_word_in_another_case", {{"Letter", "Open"}}, true, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Desk, TheSkullIsTakenOnceThenItsPlaceShowsTheLampOrTheFalconBehindIt) {
    enter("PirateCaptainsTable");
    tapFirst("hit_skull", {});
    EXPECT_TRUE(sounds("sfx", "Thump"));
    ASSERT_TRUE(pictureOf("skull"));
    EXPECT_FLOAT_EQ(pictureOf("skull")->alpha, 0);
    EXPECT_EQ(armedItem(), "item_Human");
    EXPECT_EQ(bag().entries().back().key, "inven_human_sm");
    EXPECT_EQ(text("Skull"), "PickedUp");
    closeCloseUp();
    hushLine();
    // In both the lamp's and the falcon's place: the lamp's line.
    tapFirst("hit_lantern", {"hit_skull", "hit_sculptTools", "hit_letter_desk", "hit_head", "hit_wine", "hit_hourGlass"});
    const std::string lamp = line();
    hushLine();
    tapFirst("hit_bird", {"hit_skull", "hit_lantern"});
    const std::string falcon = line();
    hushLine();
    // The two lines serve below as marks of which outline answered a tap, so they must differ for
    // those comparisons to prove anything.
    ASSERT_NE(lamp, falcon);
    // Searches the skull's area on a 2-unit grid for the first point with exactly the wanted
    // overlap. For example, (false, true) needs a point inside hit_skull and hit_bird but outside
    // hit_lantern, with no other live outline over it. Searching keeps the test independent of
    // fixed coordinates inside the shapes.
    auto inSkullAnd = [&](bool lantern, bool bird) {
        for (float y = 194; y < 360; y += 2)
            for (float x = 506; x < 679; x += 2) {
                bool s = false, l = false, b = false, other = false;
                for (const auto& h : liveOutlines()) {
                    const bool in = h.shape->containsGlobal({x, y});
                    s = s || (h.name == "hit_skull" && in);
                    l = l || (h.name == "hit_lantern" && in);
                    b = b || (h.name == "hit_bird" && in);
                    other = other || (in && h.name != "hit_skull" && h.name != "hit_lantern" && h.name != "hit_bird");
                }
                if (s && l == lantern && b == bird && !other && reachesRoom({x, y})) return vel::Point{x, y};
            }
        // ASSERT macros cannot be used in a lambda that returns a value, so the failure is
        // recorded and the origin returned; the test then continues with a tap there.
        ADD_FAILURE() << "no such point of the skull's place";
        return vel::Point{};
    };
    game->tap(inSkullAnd(true, true));
    EXPECT_EQ(line(), lamp);
    hushLine();
    game->tap(inSkullAnd(false, true));
    EXPECT_EQ(line(), falcon);
    hushLine();
    // Where neither the lamp nor the falcon lies behind, the emptied place stays silent. The
    // single bag entry shows that the repeated taps gave no second skull.
    game->tap(inSkullAnd(false, false));
    EXPECT_EQ(line(), "");
    EXPECT_EQ(bag().entries().size(), 1u);
}

TEST_F(Desk, TheToolsAreTakenOnceThenTheirPlaceShowsTheInlay) {
    // Arming the shell first shows that the tools can be taken with another item in hand and then
    // replace it as the armed one. The shell also accounts for the bag's count of two at the end.
    seedItems({"item_Shell"});
    enter("PirateCaptainsTable");
    arm("item_Shell");
    game->wait(1.2);
    tapOn("hit_sculptTools");
    ASSERT_TRUE(pictureOf("sculptTools"));
    EXPECT_FLOAT_EQ(pictureOf("sculptTools")->alpha, 0);
    EXPECT_EQ(armedItem(), "item_SculptTools");
    EXPECT_EQ(bag().entries().back().key, "inven_sculptTools_sm");
    EXPECT_FALSE(sounds("sfx", "Thump"));
    closeCloseUp();
    hushLine();
    tapOn("hit_sculptTools");
    const std::string inlay = line();
    EXPECT_NE(inlay, "");
    hushLine();
    tapOn("hit_sculptTools");
    EXPECT_EQ(line(), inlay);
    EXPECT_EQ(bag().entries().size(), 2u);
}

TEST_F(Desk, TheLetterFadesInDeafIsSavedOpenAtOnceAndOnlyItsPageAndTheArrowAnswer) {
    enter("PirateCaptainsTable");
    const vel::Point ink{720, 300};  // beside the letter's page once it is open
    // This tap is the control: the point speaks while the letter is closed, so its silence later
    // can be put down to the open letter.
    game->tap(ink);
    ASSERT_NE(line(), "");
    hushLine();
    tapFirst("hit_letter_desk", {"hit_skull", "hit_sculptTools"});
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    // The record says "open" while the fade has barely begun, so quitting in the middle of it
    // would still bring the letter back.
    EXPECT_EQ(text("Letter"), "open");
    EXPECT_TRUE(busy());
    ASSERT_TRUE(letter());
    EXPECT_LT(letter()->alpha, 0.2f);
    EXPECT_FALSE(live("hit_openLetter"));
    tapBack();  // ignored during the fade
    game->wait(0.55);
    EXPECT_TRUE(live("hit_openLetter"));
    ASSERT_TRUE(letter());
    EXPECT_FLOAT_EQ(letter()->alpha, 1);
    game->tap(ink);  // beneath the letter: nothing
    EXPECT_EQ(line(), "");
    tapFirst("hit_openLetter", {});
    EXPECT_NE(line(), "");
}

TEST_F(Desk, TheArrowClosesTheLetterWithdrawingTheLineAndOnlyThenLeaves) {
    enter("PirateCaptainsTable");
    openTheLetter();
    tapFirst("hit_openLetter", {});
    ASSERT_NE(line(), "");
    tapBack();
    EXPECT_TRUE(sounds("sfx", "PageTurn"));
    // Powm is the sound of the arrow leaving a room; its absence shows that this tap closed the
    // letter instead.
    EXPECT_FALSE(sounds("sfx", "Powm"));
    EXPECT_EQ(text("Letter"), "closed");
    EXPECT_FALSE(live("hit_openLetter"));
    EXPECT_TRUE(busy());
    game->wait(0.3);
    EXPECT_EQ(line(), "");
    game->wait(0.3);
    EXPECT_FALSE(letter());
    EXPECT_EQ(sceneName(), "PirateCaptainsTable");
    expectBackArrowTo("PirateCaptains");
}

TEST_F(Desk, ALetterLeftOpenIsOpenOnResumeAndTakesTapsAtOnce) {
    enter("PirateCaptainsTable");
    openTheLetter();
    game->quit();
    enter("PirateCaptainsTable");
    // No wait comes between entering and the tap, so a letter that faded in again on resume would
    // be deaf here and fail the test.
    ASSERT_TRUE(letter());
    tapFirst("hit_openLetter", {});
    EXPECT_NE(line(), "");
    hushLine();
    tapBack();
    game->wait(0.55);
    EXPECT_FALSE(letter());
    EXPECT_EQ(text("Letter"), "closed");
}

TEST_F(Desk, TheDesksCuriositiesEachHaveALine) {
    enter("PirateCaptainsTable");
    std::vector<std::string> lines;
    for (const char* h : {"hit_head", "hit_wine", "hit_hourGlass", "hit_lantern", "hit_bird", "hit_ink", "hit_painting"}) {
        tapFirst(h, {"hit_skull", "hit_sculptTools", "hit_letter_desk", "hit_head", "hit_wine", "hit_hourGlass",
                     "hit_lantern", "hit_bird", "hit_ink"});
        lines.push_back(line());
        EXPECT_NE(lines.back(), "") << h;
        hushLine();
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]);
}

TEST_F(Desk, FromTheCabinTheCreaksAreTurnedDownAtOnceAndTheSeaHalfASecondLater) {
    seedRecord("PirateCaptains", {{"FirstTime", "Yes"}});
    enter("PirateCaptains");
    game->wait(2.5);
    // The ambient loops are expected to settle 0.3 below the music volume, so 0.9 gives the 0.6
    // checked below.
    music().globalVol = 0.9;
    expectWayOut(at("hit_table"), "PirateCaptainsTable");
    untilBuilt("pirateCaptainsTable_bg");
    game->wait(1.05);
    for (const auto& s : game->sounds())
        if (s["player"] == "ambient" && s["id"] == "ShipCreaks") { EXPECT_NEAR(s["volume"].get<double>(), 0.6, 0.01); }
    game->wait(0.5);
    for (const auto& s : game->sounds())
        if (s["player"] == "ambient") { EXPECT_NEAR(s["volume"].get<double>(), 0.6, 0.01) << s["id"]; }
}

}  // namespace
}  // namespace vellorin
