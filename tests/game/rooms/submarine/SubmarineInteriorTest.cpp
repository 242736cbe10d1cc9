// The submarine's control room: its four power stages drawn from the records, the hatch and the rope
// down, the cabin door and the periscope by stage, the look lines, its sounds on entry, and the ways out.
#include <algorithm>
#include <vector>

#include "SubmarineFixture.hpp"
#include "support/LabelMap.hpp"

namespace vellorin {
namespace {

using testing::Power;
using testing::Record;

// Fixture for the tests of the room itself. Each of them puts records in place, enters, and then
// reads the drawn pictures, the hotspots, the spoken line, the sounds and the saved record. The
// tests about the song or the entry sounds come in through the console instead of through
// enterQuietly.
class ControlRoom : public testing::SubmarinePlay {
protected:
    // Enters with the song already played, unless the test is about it.
    void enterQuietly(Power p = Power::Dark, Record own = {}, Record console = {}) {
        // The record is taken by value, so adding the key here leaves a caller's table row
        // unchanged. Even a case with an empty own record therefore enters with one key stored.
        own.emplace_back("FirstTime", "Yes");
        // Both records have to be stored before the room is entered, because the tests check what
        // it restores from them as it comes up.
        seedPower(p, std::move(console));
        seedRecord("SubmarineInterior", own);
        enter("SubmarineInterior");
    }
};

// One row of the restore table: the power and the two records are the input, and everything from
// the backdrop on is what must be seen. Rows are filled by position, so a new field or a changed
// order means going through every row; neighbouring flags would swap without a compile error.
struct Stage {
    const char* what;
    Power power;
    Record own, console;
    const char* bg;
    bool consoleLit, screensDark, door;
    const char* wires;  // the console's wiring drawn, by its picture ("" for none)
    const char* hatch;  // the open hatch drawn, by its picture ("" for shut)
    const char* rope;   // the rope drawn, by its picture ("" for none)
    bool periscope;
    // A name listed here must be live and one left out must not be, but only for the names the
    // test loops over. Another hotspot that depends on the state has to be added to that loop as
    // well.
    std::vector<const char*> ways;  // the hotspots that depend on the state
};
// GoogleTest finds this by the argument's type and prints the row's name in a failure instead of
// its raw bytes.
void PrintTo(const Stage& c, std::ostream* os) { *os << c.what; }

class ControlRoomRestores : public ControlRoom, public ::testing::WithParamInterface<Stage> {};

TEST_P(ControlRoomRestores, FromTheRecords) {
    const Stage& c = GetParam();
    enterQuietly(c.power, c.own, c.console);
    EXPECT_TRUE(shows(c.bg));
    EXPECT_EQ(shows("console_lit"), c.consoleLit);
    EXPECT_EQ(shows("console_screen"), c.screensDark);
    EXPECT_EQ(shows("door"), c.door);
    // Each picture of a group is compared with the one expected, so the others must be absent too.
    // With "wires_lit_on" expected, wires_red and wires_lit_off must not show; with "" no name
    // matches and all three must be missing.
    for (const char* w : {"wires_red", "wires_lit_off", "wires_lit_on"}) EXPECT_EQ(shows(w), std::string(w) == c.wires) << w;
    for (const char* h : {"hatch_open_red", "hatch_open_lit"}) EXPECT_EQ(shows(h), std::string(h) == c.hatch) << h;
    for (const char* r : {"rope_red_lidOpen", "rope_red_lidClose"}) EXPECT_EQ(shows(r), std::string(r) == c.rope) << r;
    EXPECT_EQ(shows("periscope"), c.periscope);
    // The first character of the hatch picture's name stands for the whole state: it is zero for
    // "", which means shut. One field thus decides the picture, the hotspot's form and whether the
    // way down is live.
    EXPECT_EQ(form("hit_hatch"), *c.hatch ? "open" : "closed");
    EXPECT_EQ(live("hit_SubmarineLowerLevel"), *c.hatch != 0);
    for (const char* h : {"hit_SubmarineCaptains"})
        EXPECT_EQ(live(h), std::find(c.ways.begin(), c.ways.end(), std::string_view(h)) != c.ways.end()) << h;
    EXPECT_FALSE(game->backButtonPoint()) << "the right edge is the way out";
}

// Rows come in pairs that differ in one condition. A stored "Down" draws no periscope with only
// the lights on, but does once the screens are on; a tied rope has its own picture in the dark and
// none when lit; "Yes" for ScreensOn leaves the screens dark. Each row's name becomes part of a
// test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, ControlRoomRestores,
    ::testing::Values(
        Stage{"dark", Power::Dark, {}, {}, "submarineInterior_bg_red", false, false, false, "", "", "", false, {}},
        Stage{"dark_hatch_open_rope_tied", Power::Dark, {{"Hatch", "Open"}, {"Rope", "Attached"}}, {},
              "submarineInterior_bg_red", false, false, false, "", "hatch_open_red", "rope_red_lidOpen", false, {}},
        Stage{"dark_rope_tied_hatch_shut", Power::Dark, {{"Hatch", "Closed"}, {"Rope", "Attached"}}, {},
              "submarineInterior_bg_red", false, false, false, "", "", "rope_red_lidClose", false, {}},
        Stage{"dark_panel_open", Power::Dark, {}, {{"Panel", "open"}}, "submarineInterior_bg_red", false, false, false,
              "wires_red", "", "", false, {}},
        Stage{"lit_the_rope_is_in_the_painting", Power::Lights, {{"Hatch", "Open"}, {"Rope", "Attached"}},
              {{"Panel", "open"}}, "submarineInterior_bg_lit", false, false, true, "wires_lit_off", "hatch_open_lit", "",
              false, {}},
        Stage{"periscope_down_too_early", Power::Lights, {{"Periscope", "Down"}}, {},
              "submarineInterior_bg_lit", false, false, true, "", "", "", false, {}},
        Stage{"wires_solved_without_a_console_record", Power::Wires, {}, {}, "submarineInterior_bg_lit", true, true,
              true, "", "", "", false, {}},
        Stage{"wires_solved_panel_open", Power::Wires, {}, {{"Panel", "open"}}, "submarineInterior_bg_lit", true, true,
              true, "wires_lit_on", "", "", false, {}},
        Stage{"screens_on_door_open_periscope_down", Power::Screens, {{"Door", "open"}, {"Periscope", "Down"}}, {},
              "submarineInterior_bg_lit", true, false, false, "", "", "", true, {"hit_SubmarineCaptains"}},
        Stage{"screens_on_door_closed_again", Power::Screens, {{"Door", "closed"}}, {}, "submarineInterior_bg_lit", true,
              false, true, "", "", "", false, {}},
        Stage{"screens_word_in_another_case", Power::Wires, {}, {{"ScreensOn", "Yes"}}, "submarineInterior_bg_lit", true,
              true, true, "", "", "", false, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Comes in through the console with no FirstTime key stored. The two waits bracket the start of
// the song: still nothing after 0.35 seconds, playing by 0.45.
TEST_F(ControlRoom, FirstVisitInSilenceMarksItAndAsksForTheSongAfterAMoment) {
    walkIn("SubmarineConsole", "", "submarineInterior_bg_red");
    EXPECT_EQ(text("FirstTime"), "Yes");
    game->wait(0.35);
    EXPECT_FALSE(music().currentSong);
    game->wait(0.1);
    EXPECT_EQ(music().currentSong.value_or(""), "SubBop");
}

TEST_F(ControlRoom, FirstVisitOverASongWritesNothing) {
    enter("SubmarineConsole");
    music().currentSong = "MoonBeams";
    tapBack();
    untilBuilt("submarineInterior_bg_red");
    // Longer than the 0.45 seconds within which a silent first visit has its song, so a late start
    // would be caught here. The whole record must be absent, not just the key.
    game->wait(0.6);
    EXPECT_FALSE(recordOf("SubmarineInterior"));
    EXPECT_FALSE(sounds("music", "SubBop"));
}

TEST_F(ControlRoom, TheDripsPlayAtOnceAndTheGroansAMomentLater) {
    // Seeded by hand because the room is reached from the console here; the stored key keeps the
    // first visit's song out of the test.
    seedRecord("SubmarineInterior", {{"FirstTime", "Yes"}});
    walkIn("SubmarineConsole", "", "submarineInterior_bg_red");
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "CaveDrips"));
    EXPECT_FALSE(sounds("ambient", "ShipGroansOne"));
    game->wait(0.6);
    EXPECT_TRUE(sounds("ambient", "ShipGroansOne"));
}

// One tap changes the effect, the picture, the hotspot's form, the way down and the record
// together, and the second tap must turn all of them back. The key is then "Closed", not removed.
TEST_F(ControlRoom, TheHatchOpensAndShutsWhateverThePower) {
    enterQuietly();
    tapOn("hit_hatch");
    EXPECT_TRUE(sounds("sfx", "MetalBoxOpen"));
    EXPECT_TRUE(shows("hatch_open_red"));
    EXPECT_EQ(form("hit_hatch"), "open");
    EXPECT_TRUE(live("hit_SubmarineLowerLevel"));
    EXPECT_EQ(text("Hatch"), "Open");
    game->wait(1.2);
    tapOn("hit_hatch");
    EXPECT_TRUE(sounds("sfx", "MetalBoxClose"));
    EXPECT_FALSE(shows("hatch_open_red"));
    EXPECT_EQ(form("hit_hatch"), "closed");
    EXPECT_FALSE(live("hit_SubmarineLowerLevel"));
    EXPECT_EQ(text("Hatch"), "Closed");
}

TEST_F(ControlRoom, TheRopeIsTiedOnlyOverTheOpenHatchAndStaysTied) {
    seedItems({"item_Rope"});
    enterQuietly();
    arm("item_Rope");
    tapOn("hit_beam");
    // A refusal must cost nothing: the rope stays armed and no key is written, so the same tap
    // works once the hatch is open.
    EXPECT_NE(line(), "") << "the hatch must be opened first";
    EXPECT_EQ(armedItem(), "item_Rope");
    EXPECT_EQ(text("Rope"), "");
    hushLine();

    tapOn("hit_hatch");
    tapOn("hit_beam");
    EXPECT_TRUE(sounds("sfx", "Knot"));
    EXPECT_TRUE(shows("rope_red_lidOpen"));
    EXPECT_EQ(text("Rope"), "Attached");
    EXPECT_FALSE(holds("item_Rope"));
    EXPECT_EQ(armedItem(), "");

    tapOn("hit_beam");
    // With the rope used up, the beam answers with a line again and does not tie a second time.
    const std::string tied = line();
    EXPECT_NE(tied, "");
    hushLine();
    tapOn("hit_hatch");  // shut: the rope stays, drawn over the shut lid
    EXPECT_TRUE(shows("rope_red_lidClose"));
    EXPECT_EQ(text("Rope"), "Attached");
    EXPECT_FALSE(live("hit_SubmarineLowerLevel"));
    tapOn("hit_hatch");
    EXPECT_TRUE(shows("rope_red_lidOpen"));
    EXPECT_TRUE(live("hit_SubmarineLowerLevel"));
}

TEST_F(ControlRoom, TheBeamWithoutTheRopeDescribesThePipes) {
    seedItems({"item_Wrench"});
    enterQuietly(Power::Dark, {{"Hatch", "Open"}});
    tapOn("hit_beam");
    const std::string plain = line();
    EXPECT_NE(plain, "");
    // Without this the first line could still be standing and would pass for the answer to the
    // wrench.
    hushLine();
    arm("item_Wrench");
    tapOn("hit_beam");
    EXPECT_EQ(line(), plain);
    EXPECT_EQ(armedItem(), "item_Wrench");
}

// The open hatch before the rope is tied: a line for each kind of armed item, nothing taken.
TEST_F(ControlRoom, TheOpeningAnswersTheArmedItemUntilTheRopeIsTied) {
    seedItems({"item_Rope", "item_CannonTorchBurning", "item_Wrench"});
    enterQuietly(Power::Dark, {{"Hatch", "Open"}});
    std::vector<std::string> lines;
    tapOn("hit_SubmarineLowerLevel");
    lines.push_back(line());
    hushLine();
    for (const char* item : {"item_Rope", "item_CannonTorchBurning", "item_Wrench"}) {
        arm(item);
        // Hushed after arming too, so that the line read next can only come from the tap on the
        // opening.
        hushLine();
        tapOn("hit_SubmarineLowerLevel");
        lines.push_back(line());
        hushLine();
        EXPECT_TRUE(holds(item));
    }
    EXPECT_EQ(sceneName(), "SubmarineInterior");
    // Index 0 is the empty hand, then rope, burning torch and wrench. Four lines make six pairs,
    // and no two may be equal.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i], "") << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lines[i], lines[j]) << i << " " << j;
    }
}

TEST_F(ControlRoom, TheTiedRopeLeadsDownWithItsEffect) {
    // Both keys are needed: with the hatch open but no rope tied, the same tap only brings a line.
    enterQuietly(Power::Dark, {{"Hatch", "Open"}, {"Rope", "Attached"}});
    expectWayOut(at("hit_SubmarineLowerLevel"), "SubmarineLowerLevel");
    EXPECT_TRUE(sounds("sfx", "RopeClimb"));
}

// Dark, lit and wired, the door refuses with a line of its stage and the locked-door effect.
TEST_F(ControlRoom, TheCabinDoorRefusesUntilTheScreensAreOn) {
    std::vector<std::string> lines;
    for (Power p : {Power::Dark, Power::Lights, Power::Wires}) {
        // Each stage starts from a new game, so nothing stored or spoken in the stage before can
        // reach this one.
        freshGame();
        enterQuietly(p);
        tapOn("hit_door");
        EXPECT_TRUE(sounds("sfx", "LockedDoor"));
        lines.push_back(line());
        EXPECT_EQ(text("Door"), "");
        EXPECT_EQ(form("hit_door"), "closed");
    }
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_NE(lines[0], lines[2]);
}

TEST_F(ControlRoom, WithTheScreensOnTheDoorOpensAndShutsAndTheDoorwayLeadsToTheCabin) {
    enterQuietly(Power::Screens);
    tapOn("hit_door");
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyOpenTwo"));
    EXPECT_FALSE(shows("door"));
    EXPECT_EQ(form("hit_door"), "open");
    EXPECT_TRUE(live("hit_SubmarineCaptains"));
    EXPECT_EQ(text("Door"), "open");
    game->wait(1.5);
    tapOn("hit_door");
    EXPECT_TRUE(sounds("sfx", "DoorMetalRustyCloseTwo"));
    EXPECT_TRUE(shows("door"));
    EXPECT_FALSE(live("hit_SubmarineCaptains"));
    // A door never opened has no key at all, while one shut again holds "closed".
    EXPECT_EQ(text("Door"), "closed") << "once opened, the key stays";
    // The doorway is dead while the door is shut, so it has to be opened again before the way out
    // can be tried.
    tapOn("hit_door");
    expectWayOut(at("hit_SubmarineCaptains"), "SubmarineCaptains");
}

TEST_F(ControlRoom, ThePeriscopeIsLockedUntilTheScreensAreOnThenGoesUpAndDown) {
    std::vector<std::string> lines;
    for (Power p : {Power::Dark, Power::Lights}) {
        freshGame();
        enterQuietly(p);
        tapOn("hit_periscopeTop");
        lines.push_back(line());
        EXPECT_FALSE(shows("periscope"));
        EXPECT_FALSE(sounds("sfx", "Machine"));
    }
    EXPECT_NE(lines[0], "");
    EXPECT_NE(lines[0], lines[1]);

    freshGame();
    enterQuietly(Power::Screens);
    tapOn("hit_periscopeTop");
    EXPECT_TRUE(sounds("sfx", "Machine"));
    EXPECT_TRUE(shows("periscope"));
    EXPECT_EQ(text("Periscope"), "Down");
    // Clears anything said while the periscope came down, so the next line belongs to its lower
    // part.
    hushLine();
    tapOn("hit_periscopeDown");
    EXPECT_NE(line(), "") << "only darkness in it";
    tapOn("hit_periscopeTop");
    EXPECT_FALSE(shows("periscope"));
    EXPECT_EQ(text("Periscope"), "Up");
}

TEST_F(ControlRoom, TheLowerPeriscopeAnswersOnlyWhileItIsDown) {
    enterQuietly(Power::Screens);
    // No periscope key is seeded, so it is up. The tap goes straight to the point where the lower
    // part would be, and silence is the right answer.
    const vel::Point p = at("hit_periscopeDown");
    game->tap(p);
    EXPECT_EQ(line(), "");
}

TEST_F(ControlRoom, EachThingHasItsOwnLook) {
    enterQuietly();
    const auto lines = linesOf({"hit_wires", "hit_gage", "hit_pipes", "hit_instrument"});
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lines[i], lines[j]);
}

TEST_F(ControlRoom, TheRightEdgeLeadsOutByABlackCutWithSteps) {
    enterQuietly(Power::Screens);
    // Here the hotspot's name and the scene it leads to differ, unlike the other ways out of this
    // room.
    expectBlackCut(at("hit_SubmarineDoor"), "JungleSubmarineDoor");
    EXPECT_TRUE(sounds("sfx", "MetalSteps"));
}

TEST_F(ControlRoom, TheConsoleIsACrossFadeInEveryStage) {
    enterQuietly();
    expectWayOut(at("hit_console"), "SubmarineConsole");
    // Going to the console is silent, where the rope and the right edge each have an effect of
    // their own.
    EXPECT_TRUE(sounding("sfx").empty());
}

// The shut hatch's name stands on it where a tap reaches it, on both backdrops, wholly where the open
// hatch's pictures lie (so that it goes when the hatch opens), off the rope tied beside it and above
// the open inventory bar, and once: as the generated art draws it.
TEST(ControlRoomArt, TheShutHatchIsNamedOnItUnderTheOpenHatch) {
    const MediaPlan& plan = testing::planOf("SubmarineInterior");
    const PlanHotspot* shut = plan.hotspot("hit_hatch", "closed");
    ASSERT_TRUE(shut);
    // A picture missing from the plan gives an empty rectangle, which cannot hold a point with a
    // margin of 30, so a missing open hatch fails the check below.
    auto rectOf = [&](const char* key) {
        const PlanPicture* p = plan.picture(key);
        return p ? vel::Rect{p->pos.x, p->pos.y, p->size.x, p->size.y} : vel::Rect{};
    };
    // A positive margin shrinks the rectangle and a negative one widens it. For x 100 and width
    // 200, a margin of 30 accepts 130 to 270, and -30 accepts 70 to 330.
    auto holds = [](vel::Rect r, vel::Point q, float margin) {
        return q.x - margin >= r.x && q.y - margin >= r.y && q.x + margin <= r.x + r.w && q.y + margin <= r.y + r.h;
    };
    const auto map = testing::labelMapOf("SubmarineInterior");
    // Stops here if the map could not be parsed, before anything is looked up in it.
    ASSERT_FALSE(map.is_discarded()) << "no label map of the control room (build the media)";
    for (const char* backdrop : {"submarineInterior_bg_red", "submarineInterior_bg_lit"}) {
        SCOPED_TRACE(backdrop);
        std::vector<vel::Rect> hatchWords;
        for (const auto& pic : map["pictures"])
            if (pic.value("key", "") == backdrop)
                for (const auto& l : pic["labels"])
                    if (l.value("text", "") == "hatch")
                        hatchWords.push_back({l["rect"][0], l["rect"][1], l["rect"][2], l["rect"][3]});
        // Has to be an ASSERT, since the first entry is read straight after; it also rules out a
        // second label with the same word.
        ASSERT_EQ(hatchWords.size(), 1u) << "the shut hatch is named once";
        const vel::Rect w = hatchWords[0];
        const vel::Point mid{w.x + w.w / 2, w.y + w.h / 2};
        EXPECT_TRUE(vel::Polygon::contains(shut->outline, mid));
        // The label's middle must lie at least 30 inside both open pictures, but more than 30
        // clear of both rope pictures.
        for (const char* open : {"hatch_open_red", "hatch_open_lit"}) EXPECT_TRUE(holds(rectOf(open), mid, 30)) << open;
        for (const char* rope : {"rope_red_lidOpen", "rope_red_lidClose"}) EXPECT_FALSE(holds(rectOf(rope), mid, -30)) << rope;
        // Heights grow downwards, so this is the label's lower edge, not its middle.
        EXPECT_LT(w.y + w.h, 424) << "above the open inventory bar";
    }
}

}  // namespace
}  // namespace vellorin
