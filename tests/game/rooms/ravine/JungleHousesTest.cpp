// The hillside houses and the roof: the laboratory's door opened by a first tap and entered by the
// next, the ladder set up from the roof or the free space and taken back, the links and lines, the
// finds and the dish drawn from their rooms, the beds; the roof's tar, panels and dish in their order,
// with their sounds, lines, hum and song.
#include "RavineFixture.hpp"

namespace vellorin {
namespace {

using Record = std::vector<std::pair<const char*, vel::Value>>;

// Adds nothing of its own; it gives these tests their suite name and is the base of the two
// parameterised suites below.
class Houses : public testing::RavinePlay {};

struct HousesCase {
    const char* what;
    // The room whose record is seeded, which need not be the one entered: the houses also draw
    // from the dig's and the roof's records.
    const char* room;
    Record record;
    // Pictures left out of this list are not checked, so a case names just those its record bears
    // on.
    std::vector<std::pair<const char*, bool>> shown;
};
void PrintTo(const HousesCase& c, std::ostream* os) { *os << c.what; }

class HousesRestore : public Houses, public ::testing::WithParamInterface<HousesCase> {};

// Whatever room the record belongs to, the houses are what is entered, so the cases for the dig
// and the roof show that this room reads those records too.
TEST_P(HousesRestore, FromTheirOwnRecordTheDigsAndTheRoofs) {
    seedRecord(GetParam().room, GetParam().record);
    enter("JungleHouses");
    for (const auto& [key, on] : GetParam().shown) EXPECT_EQ(shows(key), on) << key;
}

// A find disappears when it is "PickedUp", not when it is merely "Opened", and with no record at
// all both finds are drawn. A ladder marked "NotAttached" looks the same as one never set up.
INSTANTIATE_TEST_SUITE_P(
    Records, HousesRestore,
    ::testing::Values(HousesCase{"nothing",
                                 "JungleHouses",
                                 {},
                                 {{"door", false},
                                  {"ladder", false},
                                  {"mountain_digsite_hominid", true},
                                  {"mountain_digsite_dragonball", true},
                                  {"roof_sat", false}}},
                      HousesCase{"open_with_the_ladder", "JungleHouses", {{"Door", "Open"}, {"Ladder", "Attached"}},
                                 {{"door", true}, {"ladder", true}}},
                      HousesCase{"ladder_taken_back", "JungleHouses", {{"Ladder", "NotAttached"}}, {{"ladder", false}}},
                      HousesCase{"finds_dug_and_taken", "MountainDigExcavate", {{"Hominid", "Opened"}, {"DragonBall", "PickedUp"}},
                                 {{"mountain_digsite_hominid", true}, {"mountain_digsite_dragonball", false}}},
                      HousesCase{"dish_on_the_roof", "RavineRoof", {{"SatDish", "Attached"}}, {{"roof_sat", true}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Houses, TheFirstTapOpensTheDoorForGoodAndTheNextWalksIntoTheLaboratory) {
    enter("JungleHouses");
    game->tap(within("hit_Lab"));
    EXPECT_TRUE(sounds("sfx", "Knot"));
    EXPECT_TRUE(shows("door"));
    ASSERT_TRUE(recordOf("JungleHouses"));
    // Opening the door writes its one word and nothing else.
    EXPECT_EQ(recordOf("JungleHouses")->size(), 1u);
    EXPECT_EQ(text("Door"), "Open");
    EXPECT_EQ(sceneName(), "JungleHouses");
    game->wait(1);
    expectWayOut(within("hit_Lab"), "Lab");
    EXPECT_TRUE(sounds("sfx", "Steps"));
    // Quitting and entering again makes the room draw the door from its record, not from what the
    // tap left on screen.
    game->quit();
    enter("JungleHouses");
    EXPECT_TRUE(shows("door"));
}

class HousesLadder : public Houses, public ::testing::WithParamInterface<const char*> {};

// The parameter is the hotspot tapped with the ladder armed. Whichever it was, the roof's spot is
// the one that leads up afterwards.
TEST_P(HousesLadder, IsSetUpTheSameFromTheRoofOrTheFreeSpace) {
    seedItems({"item_Ladder"});
    enter("JungleHouses");
    arm("item_Ladder");
    tapOn(GetParam());
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_TRUE(shows("ladder"));
    EXPECT_EQ(text("Ladder"), "Attached");
    EXPECT_FALSE(holds("item_Ladder"));
    EXPECT_EQ(sceneName(), "JungleHouses");
    game->wait(1);
    expectWayOut(at("hit_Roof"), "RavineRoof");
    EXPECT_TRUE(sounds("sfx", "Ladder"));
}

INSTANTIATE_TEST_SUITE_P(Spots, HousesLadder, ::testing::Values("hit_Roof", "hit_Ladder"),
                         [](const auto& info) { return std::string(info.param).substr(4); });

TEST_F(Houses, TheStandingLadderIsTakenBackArmedWhateverIsArmedAndTheRoofIsOutOfReachAgain) {
    seedRecord("JungleHouses", {{"Ladder", "Attached"}});
    seedItems({"item_Glass"});
    enter("JungleHouses");
    arm("item_Glass");
    tapOn("hit_Ladder");
    EXPECT_TRUE(sounds("sfx", "Thump"));
    EXPECT_FALSE(shows("ladder"));
    EXPECT_EQ(text("Ladder"), "NotAttached");
    // The ladder takes the place of the glass as the armed item.
    EXPECT_EQ(armedItem(), "item_Ladder");
    EXPECT_TRUE(bag().barOpen());
    closeCloseUp();
    // The ladder must not be the armed item for the next tap, as an armed ladder would be set up
    // again on the roof's spot.
    arm("item_Glass");
    // Clears what was said before, so the line checked below can only come from the tap on the
    // roof.
    hushLine();
    tapOn("hit_Roof");
    EXPECT_FALSE(line().empty());
    EXPECT_EQ(sceneName(), "JungleHouses");
}

TEST_F(Houses, WithoutTheLadderTheRoofAndTheFreeSpaceGiveTheirLines) {
    enter("JungleHouses");
    const auto lines = linesOf({"hit_Roof", "hit_Ladder"});
    EXPECT_NE(lines[0], lines[1]);
    // Looking without the ladder must not write a record, not even an empty one.
    EXPECT_FALSE(recordOf("JungleHouses"));
}

TEST_F(Houses, TheDigAndTheTempleAreSilentCrossFadesAndTheLooksHaveLines) {
    const std::pair<const char*, const char*> ways[] = {{"hit_Dig", "MountainDig"}, {"hit_Temple", "MountainTemple"}};
    // Leaves the houses by way of both spots, so the room is entered anew for the looks below.
    expectSilentWaysOut("JungleHouses", ways);
    enter("JungleHouses");
    const auto lines = linesOf({"hit_house", "hit_burntTree", "hit_ground", "hit_mountain", "hit_tree"});
    expectDistinct(lines);
    expectBackArrowTo("JungleRavine");
}

TEST_F(Houses, DownFromTheRoofTheWindAndTheHumFadeAndTheCrowsComeBack) {
    // Marks the roof as visited before, so this does not count as the first visit, which starts a
    // song.
    seedRecord("RavineRoof", {{"FirstTime", "Yes"}});
    enter("RavineRoof");
    game->wait(1);
    // Started by hand, because entering the roof does not start the hum by itself, even with the
    // panels in place.
    ambient().LoadElectricHum(true, 0);
    game->wait(0.2);
    // The wind has to be heard here, or its absence after the climb down would prove nothing.
    ASSERT_TRUE(sounds("ambient", "WindOne"));
    // Kept to compare after the change of room: a later position means the birds played on and
    // were not started afresh.
    const double birds = positionOf("ambient", "BirdsOne");
    tapBack();
    EXPECT_TRUE(sounds("sfx", "Ladder"));
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "JungleHouses");
    EXPECT_FALSE(sounds("ambient", "WindOne"));
    EXPECT_FALSE(sounds("ambient", "ElectricHum"));
    EXPECT_GT(positionOf("ambient", "BirdsOne"), birds);
    // The crows are given 0.3 s more than the change of room takes before they must be heard.
    game->wait(0.3);
    EXPECT_TRUE(sounds("ambient", "Crows"));
}

// Named by hand right after the crows are asked for; a bed that then starts is the current one.
TEST_F(Houses, WithTheCrowsAlreadyPlayingTheBirdsAreNamedTheCurrentBed) {
    enter("JungleRavine");
    game->wait(1);
    // The crows must already be the current bed on arrival, since this is the case in which asking
    // for them starts nothing new.
    ASSERT_EQ(ambient().currentAmbient.value_or(""), "Crows");
    tapOn("hit_JungleHouses");
    game->wait(1.6);
    ASSERT_EQ(sceneName(), "JungleHouses");
    // The name of the current bed and what is heard part ways here: the birds hold the name while
    // the crows still sound. The name is optional, and none reads as an empty string.
    EXPECT_EQ(ambient().currentAmbient.value_or(""), "BirdsOne");
    EXPECT_TRUE(sounds("ambient", "Crows"));
}

class Roof : public testing::RavinePlay {
protected:
    // The line is hushed after arming and before the tap, so that a line() read afterwards is the
    // hotspot's answer and not left over from an earlier step.
    void use(const char* item, const char* hotspot) {
        arm(item);
        hushLine();
        tapOn(hotspot);
    }
};

TEST_F(Roof, TheTarThenThePanelsAreSetAndUsedUpWithTheirSoundsLinesAndHum) {
    seedItems({"item_BucketTar", "item_SolarPanels"});
    enter("RavineRoof");
    EXPECT_FALSE(shows("tar"));
    // The panels come first on purpose: on bare tiles they are refused with a line and stay in the
    // bag.
    use("item_SolarPanels", "hit_roof_area");
    const std::string tooSoon = line();
    EXPECT_FALSE(tooSoon.empty());
    EXPECT_TRUE(holds("item_SolarPanels"));
    use("item_BucketTar", "hit_roof_area");
    for (const char* fx : {"RemoveNail", "SplashTwo", "Gurgles"}) EXPECT_TRUE(sounds("sfx", fx)) << fx;
    EXPECT_TRUE(shows("tar"));
    EXPECT_EQ(text("Tar"), "Attached");
    EXPECT_FALSE(holds("item_BucketTar"));
    EXPECT_FALSE(line().empty());
    game->wait(1);
    use("item_SolarPanels", "hit_roof_area");
    EXPECT_TRUE(sounds("sfx", "SuccessLow"));
    EXPECT_TRUE(shows("solar_panels"));
    EXPECT_EQ(text("SolarPanels"), "Attached");
    EXPECT_FALSE(holds("item_SolarPanels"));
    // The hum is looked for a moment after the tap, unlike the sound effects, which are checked at
    // once.
    game->wait(0.1);
    EXPECT_TRUE(sounds("ambient", "ElectricHum"));
    // The panels' success must not repeat the refusal heard on the bare tiles.
    EXPECT_NE(line(), tooSoon);
    hushLine();
    // With the panels used up, a plain look at the finished roof must still have something to say.
    tapOn("hit_roof_area");
    EXPECT_FALSE(line().empty());
}

// The panels offered to the bare tiles want something to hold them: the tiles say tar from the tar
// pit would, on the roof itself and where the tar, once poured, covers the words.
TEST(RoofClue, TheBareTilesNameTheTarWhereThePouredTarCoversTheWords) {
    // Works on the room's plan alone, without starting a game: the positions of the words, the tar
    // and the hotspot are compared as data.
    const MediaPlan* roof = PlanRegistry::find("RavineRoof");
    ASSERT_TRUE(roof);
    const PlanPicture* bg = roof->picture("ravineRoof_bg");
    const PlanPicture* tar = roof->picture("tar");
    const PlanHotspot* area = roof->hotspot("hit_roof_area");
    ASSERT_TRUE(bg && tar && area);
    // Exactly one mark is expected, which makes marks[0] below both valid and the clue meant.
    ASSERT_EQ(bg->marks.size(), 1u);
    const PlanMark& clue = bg->marks[0];
    EXPECT_NE(clue.text.find("tar pit"), std::string::npos) << clue.text;
    EXPECT_TRUE(vel::Polygon::contains(area->outline, clue.at));
    // A generous box around the words, 400 wide and three text sizes high, centred on the mark. At
    // a text size of 20 it would reach 30 above and 30 below. The four checks then require the tar
    // picture to enclose it whole.
    const float halfWidth = 200, halfHeight = clue.size * 1.5f;
    EXPECT_GE(clue.at.x - halfWidth, tar->pos.x);
    EXPECT_LE(clue.at.x + halfWidth, tar->pos.x + tar->size.x);
    EXPECT_GE(clue.at.y - halfHeight, tar->pos.y);
    EXPECT_LE(clue.at.y + halfHeight, tar->pos.y + tar->size.y);
}

TEST_F(Roof, ThePanelsStartTheFluteOnlyWhenNoSongPlays) {
    // Without the "FirstTime" word the visit would start PainPitch, and the flute would then find
    // a song already playing.
    seedRecord("RavineRoof", {{"Tar", "Attached"}, {"FirstTime", "Yes"}});
    seedItems({"item_SolarPanels"});
    enter("RavineRoof");
    use("item_SolarPanels", "hit_roof_area");
    game->wait(0.6);
    EXPECT_EQ(music().currentSong.value_or(""), "MountainFluteOne");
    game->quit();
    // The first half set the panels and used them up, so both the record and the item are put back
    // before the second half.
    seedRecord("RavineRoof", {{"Tar", "Attached"}, {"FirstTime", "Yes"}});
    seedItems({"item_SolarPanels"});
    enter("RavineRoof");
    // Doom has to be playing before the panels are set. It then keeps its place, while the hum
    // starts all the same: only the flute depends on the music.
    music().LoadDoom(true, 1);
    use("item_SolarPanels", "hit_roof_area");
    game->wait(0.6);
    EXPECT_EQ(music().currentSong.value_or(""), "Doom");
    EXPECT_TRUE(sounds("ambient", "ElectricHum"));
}

TEST_F(Roof, TheDishBeforeThePanelsHasNoSignalAndAfterThemBeeps) {
    for (const bool panels : {false, true}) {
        SCOPED_TRACE(panels);
        // Clears the dish set in the first pass, so that the second begins with the dish in the
        // bag and nothing on its spot but what the record says.
        freshGame();
        if (panels) seedRecord("RavineRoof", {{"Tar", "Attached"}, {"SolarPanels", "Attached"}});
        seedItems({"item_Satellite"});
        enter("RavineRoof");
        use("item_Satellite", "hit_sat_dish");
        EXPECT_TRUE(sounds("sfx", "BoxOpen"));
        // The dish is accepted either way; the beeps are what tells a roof with panels from one
        // without.
        EXPECT_EQ(sounds("sfx", "ComputerBeeps"), panels);
        EXPECT_TRUE(shows("sat_dish"));
        EXPECT_EQ(text("SatDish"), "Attached");
        EXPECT_FALSE(holds("item_Satellite"));
        EXPECT_FALSE(line().empty());
    }
}

TEST_F(Roof, TheWiresRefuseThePotatoesAndFollowThePanels) {
    seedItems({"item_Potatoes", "item_PotatoesWired"});
    enter("RavineRoof");
    std::vector<std::string> lines;
    // Asked first with nothing armed, so that the plain look, the raw potatoes and the wired ones
    // give three answers to compare.
    tapOn("hit_wires");
    lines.push_back(line());
    use("item_Potatoes", "hit_wires");
    lines.push_back(line());
    use("item_PotatoesWired", "hit_wires");
    lines.push_back(line());
    expectDistinct(lines);
    EXPECT_TRUE(holds("item_Potatoes"));
    game->quit();
    // The bag is not seeded again: the wired potatoes were refused before and are still there
    // after the quit.
    seedRecord("RavineRoof", {{"Tar", "Attached"}, {"SolarPanels", "Attached"}});
    enter("RavineRoof");
    use("item_PotatoesWired", "hit_wires");
    EXPECT_FALSE(line().empty());
    // With the panels up the same item must get a fourth answer, different from all three heard on
    // the bare roof.
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), line()) == lines.end());
}

struct RoofCase {
    // Used both for failure messages and as the test's name, so spaces and dashes are not allowed.
    const char* what;
    Record roof;
    const char* area;  // the roof picture shown, or nullptr
    // Kept apart from the area, because the dish stands or is missing whatever the tiles show.
    bool dish;
};
void PrintTo(const RoofCase& c, std::ostream* os) { *os << c.what; }

class RoofRestores : public Roof, public ::testing::WithParamInterface<RoofCase> {};

TEST_P(RoofRestores, FromTheRecord) {
    seedRecord("RavineRoof", GetParam().roof);
    enter("RavineRoof");
    // The null test has to come first, since a std::string must not be built from nullptr. The
    // conversion also makes this compare the text and not two pointers.
    EXPECT_EQ(shows("tar"), GetParam().area && std::string(GetParam().area) == "tar");
    EXPECT_EQ(shows("solar_panels"), GetParam().area && std::string(GetParam().area) == "solar_panels");
    EXPECT_EQ(shows("sat_dish"), GetParam().dish);
}

// Tar and panels are never drawn together: with both words the panels replace the tar, and the
// panels' word without the tar's draws neither. The dish needs no other word.
INSTANTIATE_TEST_SUITE_P(
    Records, RoofRestores,
    ::testing::Values(RoofCase{"bare", {}, nullptr, false}, RoofCase{"tarred", {{"Tar", "Attached"}}, "tar", false},
                      RoofCase{"panels", {{"Tar", "Attached"}, {"SolarPanels", "Attached"}}, "solar_panels", false},
                      RoofCase{"panels_word_without_tar", {{"SolarPanels", "Attached"}}, nullptr, false},
                      RoofCase{"dish_alone", {{"SatDish", "Attached"}}, nullptr, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Roof, TheFirstSilentVisitStartsPainPitchAndALaterVisitStartsNoHum) {
    // "FirstTime" is left out, so the visit counts as the first although the panels are already
    // up.
    seedRecord("RavineRoof", {{"Tar", "Attached"}, {"SolarPanels", "Attached"}});
    enter("RavineRoof");
    EXPECT_EQ(text("FirstTime"), "Yes");
    EXPECT_EQ(music().currentSong.value_or(""), "PainPitch");
    game->wait(0.8);
    EXPECT_TRUE(sounds("ambient", "WindOne"));
    // Panels restored from the record bring no hum; setting them during a visit does.
    EXPECT_FALSE(sounds("ambient", "ElectricHum"));
    const auto lines = linesOf({"hit_ground", "hit_tree", "hit_sat_dish"});
    EXPECT_NE(lines[0], lines[1]);
}

}  // namespace
}  // namespace vellorin
