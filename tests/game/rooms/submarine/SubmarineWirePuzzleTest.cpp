// The wiring behind the console's panel: wires dragged along the top and clicked onto the contacts,
// sparks while a held wire touches one, the four breaks soldered, the answer and the return to the
// console, positions kept bit for bit, and the back button that drops only this room's own work.
#include <algorithm>
#include <cmath>
#include <set>

#include "SubmarineFixture.hpp"
#include "screens/ingamescreens/submarine/SubmarineInside.hpp"

namespace vellorin {
namespace {

using testing::Record;

const char* const kColours[] = {"red", "yellow", "green", "blue"};

// A record key made from a contact's colour, kept for the test's lifetime.
const char* key(const std::string& k) {
    static std::set<std::string> keys;
    return keys.insert(k).first->c_str();
}
// The wire of the contact's colour clicked onto each contact (the wires of contacts `a` and `b` changed
// over), soldered where `joined` says, then `more`.
Record wired(std::array<bool, 4> joined, Record more = {}, int a = 0, int b = 0) {
    const auto& c = wireContacts();
    Record r;
    for (int i = 0; i < 4; ++i) {
        const int on = i == a ? b : i == b ? a : i;
        r.emplace_back(key("wire_" + std::string(c[i].colour) + "_x"), c[on].snapX);
        if (joined[i]) r.emplace_back(key("solder_" + std::string(c[i].colour)), "Attached");
    }
    r.insert(r.end(), more.begin(), more.end());
    return r;
}
std::string colourOf(int contact) { return wireContacts()[contact].colour; }

class Wires : public testing::SubmarinePlay {
protected:
    void enterWith(Record kv = {}) {
        seedRecord("SubmarineWirePuzzle", kv);
        enter("SubmarineWirePuzzle");
    }
    vel::DisplayObject& wire(const std::string& c) { return pictureNamed("wire_" + c + "_sprite"); }
    double stored(const std::string& key) { return recordNamed("SubmarineWirePuzzle")->at(key).asNumber(); }
    // Holds wire `c`, moves the finger to each of `xs` in turn (the finger's height plays no part) and
    // lets go at the last.
    void drag(const std::string& c, std::initializer_list<float> xs) {
        const vel::Point grab = at("hit_wire_" + c);
        game->touchBegin(grab);
        game->frame();
        float x = grab.x;
        for (float to : xs) {
            x = to;
            game->touchMove({x, grab.y + 40});
            game->frame();
        }
        game->touchEnd({x, grab.y + 40});
        game->frame();
    }
    // Moves the wire so that it ends at `x` (the finger keeps 37 points to the right of its edge).
    void dragTo(const std::string& c, float x) { drag(c, {x + 37}); }
    bool sparks() { return shows("sparks_"); }
};

struct Restore {
    const char* what;
    Record record;
    std::array<double, 4> xs;  // red, yellow, green, blue
    std::array<bool, 4> joined;
};
void PrintTo(const Restore& c, std::ostream* os) { *os << c.what; }

class WiresRestore : public Wires, public ::testing::WithParamInterface<Restore> {};

TEST_P(WiresRestore, FromTheRecord) {
    const Restore& c = GetParam();
    enterWith(c.record);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(wire(kColours[i]).x, static_cast<float>(c.xs[i])) << kColours[i];
        EXPECT_EQ(shows(std::string("solder_") + kColours[i]), c.joined[i]) << kColours[i];
        EXPECT_TRUE(live(std::string("hit_wire_") + kColours[i]));
    }
    EXPECT_FALSE(sparks());
    EXPECT_FALSE(busy());
}

INSTANTIATE_TEST_SUITE_P(
    Records, WiresRestore,
    ::testing::Values(
        Restore{"untouched", {}, {200, 20, 500, 300}, {false, false, false, false}},
        Restore{"moved_and_joined",
                {{"wire_red_x", 49.0}, {"wire_blue_x", -12.25}, {"solder_green", "Attached"}, {"solder_red", "Attached"}},
                {49, 20, 500, -12.25},
                {true, false, true, false}},
        Restore{"a_word_for_a_place_is_no_place", {{"wire_green_x", "428"}, {"solder_blue", "attached"}},
                {200, 20, 500, 300},
                {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.what); });

// Every snap zone takes any wire strictly inside it, and clicks it to the zone's place.
TEST_F(Wires, AWireReleasedInsideAContactClicksOntoItAndAtItsBoundStaysPut) {
    enterWith();
    for (const auto& contact : wireContacts()) {
        SCOPED_TRACE(contact.snapX);
        dragTo("green", static_cast<float>(contact.above));
        EXPECT_DOUBLE_EQ(stored("wire_green_x"), contact.above) << "a bound is not inside";
        dragTo("green", static_cast<float>(contact.below));
        EXPECT_DOUBLE_EQ(stored("wire_green_x"), contact.below);
        dragTo("green", static_cast<float>(contact.above + 1));
        EXPECT_DOUBLE_EQ(stored("wire_green_x"), contact.snapX);
        EXPECT_FLOAT_EQ(wire("green").x, static_cast<float>(contact.snapX));
    }
    EXPECT_FALSE(sounds("sfx", "BigLights"));
}

TEST_F(Wires, AFingerFarRightLeavesTheWireWhereItWas) {
    enterWith();
    drag("blue", {600, 669, 670, 760});
    EXPECT_DOUBLE_EQ(stored("wire_blue_x"), 669 - 37);
    EXPECT_LT(stored("wire_blue_x"), 633);
}

TEST_F(Wires, SparksCrackleWhileAHeldWireTouchesAContactAndStopWithIt) {
    enterWith();
    const vel::Point grab = at("hit_wire_red");
    game->touchBegin(grab);
    game->frame();
    game->touchMove({603 + 37, grab.y});  // on the fourth contact
    game->frame();
    EXPECT_TRUE(sparks());
    ASSERT_TRUE(pictureOf("sparks_"));
    EXPECT_FLOAT_EQ(pictureOf("sparks_")->x, 583);
    EXPECT_TRUE(sounds("sfx", "Spark"));
    game->touchMove({605 + 37, grab.y});
    game->frame();
    EXPECT_EQ(sounding("sfx").size(), 1u) << "never a second crackle";
    game->touchMove({625 + 37, grab.y});  // past it: picture and sound go together
    game->frame();
    EXPECT_FALSE(sparks());
    EXPECT_FALSE(sounds("sfx", "Spark"));
    game->touchMove({271 + 37, grab.y});
    game->frame();
    EXPECT_TRUE(sparks());
    ASSERT_TRUE(pictureOf("sparks_"));
    EXPECT_FLOAT_EQ(pictureOf("sparks_")->x, 251);
    game->touchEnd({271 + 37, grab.y});
    game->frame();
    EXPECT_FALSE(sparks());
    EXPECT_FALSE(sounds("sfx", "Spark"));
    EXPECT_DOUBLE_EQ(stored("wire_red_x"), 271);
}

TEST_F(Wires, APlaceIsKeptBitForBit) {
    const double odd = 123.45678901234567;
    ASSERT_NE(static_cast<double>(static_cast<float>(odd)), odd);
    enterWith({{"wire_yellow_x", odd}});
    tapOn("hit_wire_yellow");  // let go where it hangs
    ASSERT_TRUE(recordOf("SubmarineWirePuzzle"));
    EXPECT_TRUE(strictEquals(recordOf("SubmarineWirePuzzle")->at("wire_yellow_x"), vel::Value(odd)));
    game->quit();
    enter("SubmarineWirePuzzle");
    tapOn("hit_wire_yellow");
    EXPECT_EQ(std::bit_cast<std::uint64_t>(stored("wire_yellow_x")), std::bit_cast<std::uint64_t>(odd));
}

TEST_F(Wires, ATapOnAWireMakesTheRecordAndThenEachBreakRefusesInItsOwnWords) {
    enterWith();
    std::vector<std::string> before;
    for (const char* c : kColours) {
        tapFirst(std::string("hit_solder_") + c, {});
        before.push_back(line());
        hushLine();
    }
    for (const auto& l : before) EXPECT_EQ(l, before[2]) << "one line before the record, the green break's";
    EXPECT_FALSE(recordOf("SubmarineWirePuzzle"));
    tapOn("hit_wire_blue");
    EXPECT_DOUBLE_EQ(stored("wire_blue_x"), 300);
    std::vector<std::string> after;
    for (const char* c : kColours) {
        tapFirst(std::string("hit_solder_") + c, {});
        after.push_back(line());
        hushLine();
    }
    EXPECT_EQ(after[2], before[2]);
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(after[i], after[j]);
}

TEST_F(Wires, TheTangleHasALook) {
    enterWith();
    tapOn("hit_bg");
    EXPECT_NE(line(), "");
}

TEST_F(Wires, TheIronJoinsEachBreakOnceAndGoesWithTheFourth) {
    seedItems({"item_Solder"});
    enterWith();
    arm("item_Solder");
    for (int i = 0; i < 4; ++i) {
        const std::string c = kColours[i];
        tapFirst("hit_solder_" + c, {});
        EXPECT_TRUE(sounds("sfx", "SizzleTwo"));
        EXPECT_TRUE(shows("solder_" + c));
        EXPECT_EQ(text("solder_" + c), "Attached");
        EXPECT_EQ(holds("item_Solder"), i < 3);
        game->wait(0.5);
    }
    EXPECT_EQ(armedItem(), "");
    hushLine();
    tapFirst("hit_solder_red", {});
    EXPECT_NE(line(), "") << "already joined";
    EXPECT_FALSE(sounds("sfx", "BigLights")) << "the wires still hang wrong";
    dragTo("red", 300);
    EXPECT_DOUBLE_EQ(stored("wire_red_x"), 300) << "still movable";
}

// A break's words lie on it, under where its patch goes, and a joined patch is the break's picture,
// its words in their place: a tap on either reaches the break, and the patch hides the break's words.
TEST(WireBreaks, EachBreaksWordsLieOnItUnderItsPatchWhoseWordsTakeTheirPlace) {
    const MediaPlan& plan = testing::planOf("SubmarineWirePuzzle");
    const PlanPicture* painting = plan.picture("submarineWirePuzzle_bg");
    ASSERT_TRUE(painting);
    for (int i = 0; i < 4; ++i) {
        const std::string c = kColours[i];
        SCOPED_TRACE(c);
        const auto mark = std::find_if(painting->marks.begin(), painting->marks.end(),
                                       [&](const PlanMark& m) { return m.text == c + "\nbreak"; });
        ASSERT_NE(mark, painting->marks.end());
        const PlanHotspot* brk = plan.hotspot("hit_solder_" + c);
        const PlanPicture* patch = plan.picture("solder_" + c);
        ASSERT_TRUE(brk && patch);
        EXPECT_TRUE(vel::Polygon::contains(brk->outline, mark->at));
        EXPECT_GT(mark->at.x - patch->pos.x, 25) << "a plate's half width clear of the patch's left";
        EXPECT_LT(mark->at.x - patch->pos.x, patch->size.x - 25);
        EXPECT_GT(mark->at.y - patch->pos.y, 18);
        EXPECT_LT(mark->at.y - patch->pos.y, patch->size.y - 18);
        ASSERT_EQ(patch->shows.size(), 1u);
        EXPECT_EQ(patch->shows[0].name, "hit_solder_" + c) << "the patch is the break's picture once joined";
        EXPECT_EQ(patch->label, c + " joined");
        EXPECT_TRUE(patch->replacesWordsUnder) << "its words stand where the break's stood";
    }
}

TEST_F(Wires, TheSmokeOfASolderingPuffsUpAndClears) {
    seedItems({"item_Solder"});
    enterWith();
    arm("item_Solder");
    tapFirst("hit_solder_yellow", {});
    const vel::DisplayObject* smoke = nullptr;
    ASSERT_TRUE(room());
    for (const auto& c : roomView()->children())
        if (c->name == "smoke" && c->x == 620) smoke = c.get();
    ASSERT_TRUE(smoke);
    game->wait(1);
    EXPECT_GT(smoke->alpha, 0.9f);
    game->wait(2.6);
    EXPECT_FLOAT_EQ(smoke->alpha, 0);
}

TEST_F(Wires, TheRightWiresWithABreakMissingAndTheWrongWiresAllJoinedBothStayOpen) {
    // The wires of the last two contacts changed over, all joined.
    enterWith(wired({true, true, true, true}, {}, 2, 3));
    // The third contact's wire onto that contact, beside the fourth's: a contact holds any number of wires.
    dragTo(colourOf(2), static_cast<float>(wireContacts()[2].snapX) + 1);
    EXPECT_EQ(text("Solved"), "");
    EXPECT_FALSE(busy());

    freshGame();
    seedItems({"item_Solder"});
    enterWith(wired({true, true, true, false}));
    dragTo(colourOf(0), static_cast<float>(wireContacts()[0].snapX) + 1);
    EXPECT_EQ(text("Solved"), "");
    arm("item_Solder");
    tapFirst("hit_solder_" + colourOf(3), {});
    EXPECT_EQ(text("Solved"), "Yes") << "the last joint completes it";
}

// From the console with the panel off: every wire to its contact and every break joined; the room
// then returns to the console, which powers up.
TEST_F(Wires, ScenarioDragsAndSolderingPowerTheConsole) {
    seedPower(testing::Power::Lights, {{"PanelUnlocked", "yes"}, {"Panel", "open"}});
    seedItems({"item_Solder"});
    enter("SubmarineConsole");
    tapOn("hit_wires");
    untilBuilt("submarineWirePuzzle_bg");
    game->wait(1.6);
    arm("item_Solder");
    for (int c : {2, 3, 1}) {
        tapFirst("hit_solder_" + colourOf(c), {});
        game->wait(0.2);
    }
    // Each wire let go a little off its contact's place, inside the contact.
    const auto& contacts = wireContacts();
    for (const auto& [c, off] : {std::pair{3, -3.0}, {1, -1.0}, {2, 2.0}, {0, -9.0}})
        dragTo(colourOf(c), static_cast<float>(contacts[c].snapX + off));
    EXPECT_EQ(text("Solved"), "");
    tapFirst("hit_solder_" + colourOf(0), {});
    EXPECT_TRUE(sounds("sfx", "BigLights"));
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_EQ(text("Solved"), "Yes");
    EXPECT_TRUE(busy());
    tapBack();
    tapFirst("hit_solder_" + colourOf(2), {});
    EXPECT_EQ(sceneName(), "SubmarineWirePuzzle") << "deaf while it waits";
    game->wait(2.9);
    EXPECT_FALSE(sounds("sfx", "EnergyPulse"));
    game->wait(0.15);
    EXPECT_TRUE(sounds("sfx", "EnergyPulse"));
    EXPECT_EQ(sceneName(), "SubmarineConsole");
    EXPECT_TRUE(game->find("crossFadeSnapshot"));
    game->wait(0.3);
    EXPECT_TRUE(busy()) << "the console's power-up";
    game->wait(2);
    EXPECT_TRUE(shows("SubmarineConsole_power_bg"));
}

TEST_F(Wires, AfterTheWinTheRoomWorksAsUsualWhenShownAgain) {
    enterWith(wired({true, true, true, true}, {{"Solved", "Yes"}}));
    EXPECT_FALSE(busy());
    dragTo(colourOf(0), 120);
    EXPECT_FALSE(sounds("sfx", "SuccessLow"));
    dragTo(colourOf(0), static_cast<float>(wireContacts()[0].snapX) + 1);
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
}

// The back button acts as the touch begins, and drops this room's own work only: a line shown
// before still hides on time.
TEST_F(Wires, TheBackButtonLeavesAtOnceAndLeavesTheNarrationItsTimedHide) {
    enterWith();
    tapOn("hit_bg");
    ASSERT_NE(line(), "");
    const auto back = game->backButtonPoint();
    ASSERT_TRUE(back);
    game->touchBegin(*back);
    game->frame();
    EXPECT_TRUE(sounds("sfx", "Powm"));
    EXPECT_EQ(sceneName(), "SubmarineConsole");
    game->touchEnd(*back);
    game->wait(3.6);
    EXPECT_EQ(line(), "") << "the bar hid itself as it always does";
}

}  // namespace
}  // namespace vellorin
